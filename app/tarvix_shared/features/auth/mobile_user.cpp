#include "app/tarvix_shared/features/auth/mobile_user.h"

#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/features/auth/yanit_bicimi_hatasi.h"

#include <cmath>
#include <limits>
#include <optional>

namespace tarvix {

namespace {

QString alanAdi(const char *ad) {
    return QStringLiteral("kullanıcı kaydında \"%1\"").arg(QLatin1String(ad));
}

// A JSON number as an integer, a real one cut towards zero; none for a value out of range.
std::optional<qint64> tamsayi(const Json &deger) {
    if (deger.is_number_integer() && !deger.is_number_unsigned())
        return deger.get<qint64>();
    if (deger.is_number_unsigned()) {
        const auto sayi = deger.get<quint64>();
        if (sayi > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(sayi);
    }
    if (deger.is_number_float()) {
        const double sayi = std::trunc(deger.get<double>());
        // 2^63 itself does not fit: the bound is exclusive.
        if (!std::isfinite(sayi) || sayi < -9223372036854775808.0 || sayi >= 9223372036854775808.0)
            return std::nullopt;
        return qint64(sayi);
    }
    return std::nullopt;
}

qint64 gerekliTamsayi(const Json &nesne, const char *ad) {
    const auto it = nesne.find(ad);
    if (it == nesne.end() || !it->is_number())
        throw YanitBicimiHatasi(alanAdi(ad) + QStringLiteral(" sayı değil"));
    const std::optional<qint64> sayi = tamsayi(*it);
    if (!sayi)
        throw YanitBicimiHatasi(alanAdi(ad) + QStringLiteral(" aralık dışında"));
    return *sayi;
}

// A missing or null text reads as empty; any other type is a fault of the reply.
QString metin(const Json &nesne, const char *ad) {
    const auto it = nesne.find(ad);
    if (it == nesne.end() || it->is_null())
        return QString();
    if (!it->is_string())
        throw YanitBicimiHatasi(alanAdi(ad) + QStringLiteral(" metin değil"));
    return QString::fromStdString(it->get<std::string>());
}

bool tamDogru(const Json &nesne, const char *ad) {
    const auto it = nesne.find(ad);
    return it != nesne.end() && it->is_boolean() && it->get<bool>();
}

QString metinBicimi(const Json &deger) {
    if (deger.is_string())
        return QString::fromStdString(deger.get<std::string>());
    return QString::fromStdString(deger.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QSet<QString> metinKumesi(const Json &nesne, const char *ad) {
    QSet<QString> kume;
    const auto it = nesne.find(ad);
    if (it == nesne.end() || !it->is_array())
        return kume;
    for (const Json &eleman : *it) {
        const QString metin = metinBicimi(eleman);
        if (!metin.isEmpty())
            kume.insert(metin);
    }
    return kume;
}

} // namespace

MobileUser MobileUser::fromJson(const Json &json) {
    if (!json.is_object())
        throw YanitBicimiHatasi(QStringLiteral("kullanıcı kaydı bir nesne değil"));
    MobileUser kullanici;
    kullanici.id = gerekliTamsayi(json, "id");
    kullanici.companyId = gerekliTamsayi(json, "company_id");
    kullanici.email = metin(json, "email");
    kullanici.name = metin(json, "name");

    static const Json kBos = Json::object();
    const auto erisimIt = json.find("access");
    const Json &erisim = erisimIt != json.end() && erisimIt->is_object() ? *erisimIt : kBos;
    if (const auto surum = erisim.find("version"); surum != erisim.end() && !surum->is_null()) {
        if (!surum->is_number())
            throw YanitBicimiHatasi(alanAdi("access.version") + QStringLiteral(" sayı değil"));
        kullanici.granular = tamsayi(*surum) == 2;
    }
    kullanici.isOwner = tamDogru(erisim, "is_owner");
    kullanici.isSuperAdmin = tamDogru(erisim, "is_super_admin");
    kullanici.isKasaPersoneli = tamDogru(erisim, "is_kasa_personeli");
    kullanici.modules = metinKumesi(erisim, "modules");
    kullanici.permissions = metinKumesi(erisim, "permissions");
    return kullanici;
}

} // namespace tarvix
