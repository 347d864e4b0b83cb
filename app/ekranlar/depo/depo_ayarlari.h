#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class YerelAyar;

// The barcode station's settings on this computer, kept in the local settings file.

// The stored keys: files written by earlier versions rely on them.
inline constexpr const char *kIstasyonDepo = "istasyon_depo";
inline constexpr const char *kIstasyonDurumu = "istasyon_durumu";

// The warehouse chosen for a station: its entry under the station id in decimal, only when that
// entry is an integer within int's range.
std::optional<int> istasyonDepo(const YerelAyar &ayar, int istasyonId);
// Keeps the other stations' entries.
QCoro::Task<bool> istasyonDepoAyarla(YerelAyar &ayar, int istasyonId, int depoId);

// The station panel: "dar" or "kapali" when stored so, anything else "acik".
QString istasyonDurumu(const YerelAyar &ayar);
// Stores the text as given.
QCoro::Task<bool> istasyonDurumuAyarla(YerelAyar &ayar, const QString &durum);

} // namespace tarvix
