#pragma once

#include <QString>

namespace tarvix {

// Upper-cases a caption for display (table headers, field captions, KPI titles). In Turkish
// "i" becomes "İ" and "ı" becomes "I", which the default rule gets wrong; with the language
// "en" only the default rule applies. The one-argument form follows the language setting.
QString buyukHarf(const QString &metin);
QString buyukHarf(const QString &metin, const QString &dil);
// Lower-cases a search key the Turkish way whatever the language: "I" → "ı", "İ" → "i" first.
QString kucukHarfTr(const QString &metin);

} // namespace tarvix
