// The top bar's summary: the central bank's rates from the company's one bulletin
// (demo_kur_bulteni.h, the same rates the tools, the warehouse's currency prices and the expenses
// use), the invoices waiting for the user's approval as the approval box counts them, the
// marketplace connections from the channel table (demo_kanallar.h), the user's avatar and the
// downloadable software (veri/ust_cubuk.json).
#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace tarvix::demo::ust_cubuk {

namespace {

Json kur(const DemoKurBulteni &bulten) {
    const QDate bugun = DemoKurBulteni::bultenGunu(demoBugun());
    const QDate onceki = DemoKurBulteni::bultenGunu(bugun.addDays(-1));
    Json kurlar = Json::object();
    for (const char *kod : {"USD", "EUR", "GBP"}) {
        const std::optional<DemoKur> k = bulten.kur(QString::fromLatin1(kod), bugun);
        const std::optional<DemoKur> o = bulten.kur(QString::fromLatin1(kod), onceki);
        if (!k)
            continue;
        Json satir{{"alis", k->dovizAlis}, {"satis", k->dovizSatis}, {"ef_s", k->efektifSatis}};
        if (o && o->dovizSatis > 0)
            satir["yuzde"] = std::round((k->dovizSatis - o->dovizSatis) / o->dovizSatis * 10000.0) / 100.0;
        kurlar[kod] = satir;
    }
    return {{"kurlar", kurlar},
            {"tarih", std8(bugun.toString(Qt::ISODate))},
            {"onceki", std8(onceki.toString(Qt::ISODate))},
            {"cekildi", std8(bugun.toString(Qt::ISODate) + QStringLiteral(" 15:31:04"))}};
}

// The channels' entries of the sidebar ("et-trendyol" …) and whether each is connected.
Json baglantilar(const DemoVeri &veri) {
    Json m = Json::object();
    for (const DemoKanal &k : demoKanallar(veri))
        if (!k.menuAnahtari.isEmpty())
            m[std8(k.menuAnahtari)] = {{"bagli", k.bagli()}};
    return m;
}

Json ozet(DemoSunucu &s, const DemoIstek &istek) {
    Json data = s.veri().belge(QStringLiteral("ust_cubuk"));
    if (!data.is_object())
        data = Json::object();
    data["kur"] = kur(s.kurBulteni());
    data["mp_baglanti"] = baglantilar(s.veri());
    // What the approval box would count for the user; nothing for one who has no box.
    data.erase("fatura_onay");
    const Json erisim =
        istek.kullanici.is_object() ? istek.kullanici.value("access", Json::object()) : Json();
    const bool yonetici =
        erisim.is_object() && (erisim.value("is_owner", false) || erisim.value("is_super_admin", false));
    if (DemoFaturalar *f = s.faturalar())
        if (yonetici || demoYetkili(istek, "notifications.view") || demoYetkili(istek, "invoices.approve"))
            data["fatura_onay"] = f->onaylar(istek, 0).karar;
    // A user record may carry its own picture; otherwise the client shows initials.
    const Json avatar = istek.kullanici.is_object() ? istek.kullanici.value("avatar", Json()) : Json();
    if (avatar.is_string())
        data["avatar"] = avatar;
    return data;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/ust-cubuk",
               [&sunucu](const DemoIstek &istek) { return zarfBasari(ozet(sunucu, istek)); });
}

} // namespace tarvix::demo::ust_cubuk
