/*
 * Reads and writes the barcode station's two settings through YerelAyar. The warehouse choices
 * share one JSON object keyed by station id, so a write stores that whole object again. Reads
 * check the stored type and fall back to nullopt or "acik" when it does not fit.
 */
#include "app/ekranlar/depo/depo_ayarlari.h"

#include "app/core/yerel_ayar.h"

#include <limits>
#include <string>

namespace tarvix {

std::optional<int> istasyonDepo(const YerelAyar &ayar, int istasyonId) {
    const Json *d = ayar.deger(kIstasyonDepo);
    if (!d || !d->is_object())
        return std::nullopt;
    const auto it = d->find(std::to_string(istasyonId));
    if (it == d->end())
        return std::nullopt;
    // Tested before the signed case because is_number_integer also holds for unsigned values:
    // 18446744073709551615 read as int64 would become -1 and pass the range check below.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        return v <= std::uint64_t(std::numeric_limits<int>::max()) ? std::optional<int>(int(v))
                                                                   : std::nullopt;
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return int(v);
    }
    return std::nullopt;
}

QCoro::Task<bool> istasyonDepoAyarla(YerelAyar &ayar, int istasyonId, int depoId) {
    const Json *eski = ayar.deger(kIstasyonDepo);
    // Works on a copy, so the other stations' entries survive; a stored value that is not an
    // object is replaced by a fresh one.
    Json nesne = eski && eski->is_object() ? *eski : Json::object();
    nesne[std::to_string(istasyonId)] = depoId;
    return ayar.ayarla(kIstasyonDepo, std::move(nesne));
}

QString istasyonDurumu(const YerelAyar &ayar) {
    const Json *d = ayar.deger(kIstasyonDurumu);
    if (d && d->is_string()) {
        const std::string &s = d->get_ref<const std::string &>();
        if (s == "dar" || s == "kapali")
            return QString::fromStdString(s);
    }
    return QStringLiteral("acik");
}

QCoro::Task<bool> istasyonDurumuAyarla(YerelAyar &ayar, const QString &durum) {
    return ayar.ayarla(kIstasyonDurumu, durum.toStdString());
}

} // namespace tarvix
