// The top bar's summary: the central bank's rates, invoices awaiting approval, marketplace
// connections, the user's avatar and the downloadable software (veri/ust_cubuk.json). The
// bulletin dates follow the calendar, so the rates never look stale in the demo.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDate>
#include <QDateTime>

namespace tarvix::demo::ust_cubuk {

namespace {

// The last working day up to that day: the bank publishes no bulletin at weekends.
QDate isGunu(QDate gun) {
    while (gun.dayOfWeek() > 5)
        gun = gun.addDays(-1);
    return gun;
}

Json ozet(const DemoVeri &veri, const Json &kullanici) {
    Json data = veri.belge(QStringLiteral("ust_cubuk"));
    if (!data.is_object())
        data = Json::object();
    if (!data["kur"].is_object())
        data["kur"] = Json::object();
    Json &kur = data["kur"];
    const QDate bugun = isGunu(demoBugun());
    if (!kur.contains("tarih"))
        kur["tarih"] = std8(bugun.toString(Qt::ISODate));
    if (!kur.contains("onceki"))
        kur["onceki"] = std8(isGunu(bugun.addDays(-1)).toString(Qt::ISODate));
    if (!kur.contains("cekildi"))
        kur["cekildi"] = std8(bugun.toString(Qt::ISODate) + QStringLiteral(" 15:31:04"));
    // A user record may carry its own picture; otherwise the client shows initials.
    const Json avatar = kullanici.is_object() ? kullanici.value("avatar", Json()) : Json();
    if (avatar.is_string())
        data["avatar"] = avatar;
    return data;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/ust-cubuk", [&sunucu](const DemoIstek &istek) {
        return zarfBasari(ozet(sunucu.veri(), istek.kullanici));
    });
}

} // namespace tarvix::demo::ust_cubuk
