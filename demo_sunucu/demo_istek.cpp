/*
 * Looks things up in a request that is already split and parsed: a missing header, query value or
 * body field comes back empty or null, so a handler need not test for it first. The rights test
 * reads the user record the request carries.
 */
#include "demo_sunucu/demo_istek.h"

#include <algorithm>

namespace tarvix::demo {

QByteArray DemoIstek::baslik(QByteArrayView ad) const {
    for (const auto &[anahtar, deger] : basliklar) {
        if (anahtar.compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    }
    return {};
}

bool demoYetkili(const DemoIstek &istek, const char *yetki) {
    const Json &erisim = istek.kullanici.is_object() && istek.kullanici.contains("access")
                             ? istek.kullanici["access"]
                             : Json::object();
    if (!erisim.is_object() || erisim.value("version", 0) != 2)
        return true;
    const Json izinler = erisim.value("permissions", Json::array());
    // Under version 2 a missing list counts as empty, so no right is held; names must match whole,
    // letter case included.
    return std::find(izinler.begin(), izinler.end(), Json(yetki)) != izinler.end();
}

QString DemoIstek::sorguDegeri(const QString &ad) const {
    return sorgu.queryItemValue(ad, QUrl::FullyDecoded);
}

Json DemoIstek::alan(const std::string &ad) const {
    if (!govdeJson.is_object())
        return nullptr;
    const auto bulunan = govdeJson.find(ad);
    return bulunan == govdeJson.end() ? Json(nullptr) : *bulunan;
}

QString bearerToken(QByteArrayView authorizationDegeri) {
    const QByteArray deger = authorizationDegeri.trimmed().toByteArray();
    static constexpr QByteArrayView sema("bearer ");
    // The value was trimmed, so "Bearer " alone is 6 characters against the scheme's 7 and gives
    // an empty token.
    if (deger.size() <= sema.size() ||
        QByteArrayView(deger).first(sema.size()).compare(sema, Qt::CaseInsensitive) != 0)
        return {};
    return QString::fromLatin1(deger.mid(sema.size()).trimmed());
}

} // namespace tarvix::demo
