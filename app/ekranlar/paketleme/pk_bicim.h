#pragma once

// The small texts every packing screen shows: sizes, durations, clock times, days, the stopwatch
// and the marketplace's name.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace tarvix {

// "1023 B", "2 KB", "1,5 MB", "3,00 GB".
QString boyutMetni(qint64 bayt);
// "45sn", "2dk 5sn"; "—" for nothing or a negative count.
QString sureMetni(std::optional<qint64> saniye);
// "05.03 09:07" of the date-time's own fields; "—" for nothing.
QString kisaZaman(const std::optional<QDateTime> &zaman);
// "2024-03-05".
QString gunMetni(const QDate &gun);
// "07:05" under an hour, "1:02:03" from one; whole seconds, a negative duration as 0.
QString kronometre(std::chrono::milliseconds sure);
// "Trendyol", "PTT AVM" …; "—" for an empty key; another key with its first letter upper-cased.
QString pazaryeriAdi(const QString &anahtar);

} // namespace tarvix
