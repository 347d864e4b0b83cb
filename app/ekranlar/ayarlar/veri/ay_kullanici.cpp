/*
 * Reads one user of the company from JSON and offers the name and search text built from it.
 * AyKullanici::json fills the record field by field and passes the two optional ids through
 * pozitifKimlik. Searching folds the query and the user's text with the same function, so letter
 * case does not decide a match.
 */
#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// A positive id, or none for a missing, empty, zero or unreadable value.
std::optional<qint64> pozitifKimlik(const Json &v) {
    if (crS(v).isEmpty())
        return std::nullopt;
    const qint64 id = crI(v);
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

AyKullanici AyKullanici::json(const Json &j) {
    AyKullanici k;
    k.id = crI(azAlan(j, "id"));
    k.ad = crS(azAlan(j, "first_name"));
    k.soyad = crS(azAlan(j, "last_name"));
    k.eposta = crS(azAlan(j, "email"));
    // An empty status keeps the default "active", which aktif() then reports as true.
    const QString durum = crS(azAlan(j, "status"));
    if (!durum.isEmpty())
        k.durum = durum;
    k.grupAdi = crS(azAlan(j, "role_name"));
    k.kullaniciKodu = crS(azAlan(j, "user_login_id"));
    k.sicilNo = crS(azAlan(j, "employee_no"));
    k.departmanAdi = crS(azAlan(j, "department_name"));
    k.sonGiris = crS(azAlan(j, "last_login_at"));
    k.sahip = crB(azAlan(j, "is_owner"));
    k.grupId = pozitifKimlik(azAlan(j, "role_id"));
    k.departmanId = pozitifKimlik(azAlan(j, "department_id"));
    return k;
}

QString AyKullanici::adSoyad() const {
    // Trimming also removes the joining space when one of the names is empty.
    return (ad + u' ' + soyad).trimmed();
}

bool AyKullanici::eslesir(const QString &sorgu) const {
    const QString q = crKucuk(sorgu.trimmed());
    if (q.isEmpty())
        return true;
    // The spaces keep neighbouring fields apart, yet let a query such as "name surname" match
    // across them.
    const QString metin = ad + u' ' + soyad + u' ' + kullaniciKodu + u' ' + eposta;
    return crKucuk(metin).contains(q);
}

} // namespace tarvix
