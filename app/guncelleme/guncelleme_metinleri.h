#pragma once

#include <QString>
#include <QtGlobal>

namespace tarvix {

struct GuncellemeDurumu;

// A size in MB: one decimal below 100 MB, none from 100 on, "," as the decimal sign; empty for
// less than one byte. 1048576 bytes give "1,0 MB".
QString mbMetni(qint64 bayt);

// The progress line under the bar: "İndiriliyor  %42  ·  1,0 MB / 2,0 MB", "Hazırlanıyor…",
// "Dosya doğrulanıyor…", the start message, or empty when no stage runs.
QString ilerlemeMetni(const GuncellemeDurumu &durum);

// The update card's second line: "Tarvix 0.9.0  ·  2,0 MB  (şu an 0.8.3)".
QString kartSurumSatiri(const GuncellemeDurumu &durum);

// The download bar shows the ratio only while downloading with some of it done; otherwise it runs
// as an indeterminate bar.
bool ilerlemeBelirli(const GuncellemeDurumu &durum);

} // namespace tarvix
