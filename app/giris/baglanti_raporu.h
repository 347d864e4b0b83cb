#pragma once

#include <QString>

#include <functional>

namespace tarvix {

// Writes the connection test's report to "logs/baglanti_testi.txt" in the application-data
// folder (as UTF-8, replacing an earlier one, flushed to disk) and gives the file's full path.
// A file-system failure throws std::runtime_error with a Turkish reason.
QString baglantiRaporunuKaydet(const QString &rapor);

// What the connection test window saves its report with.
using RaporKaydedici = std::function<QString(const QString &rapor)>;

} // namespace tarvix
