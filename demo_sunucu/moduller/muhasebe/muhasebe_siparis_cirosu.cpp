// The general report's marketplace order turnover: for each channel of the channel table
// (demo_kanallar.h) the sum of the period's orders as the channel's own order list shows them,
// from the module that keeps them (DemoSatislar::siparisCirosu: VAT included, the cancelled,
// returned and never completed orders left out). A channel not set up is marked
// "yapilandirilmamis", a passive one without orders in the period "kapali"; a channel whose order
// list a fault switch of the stand-in fails is marked "hata", left out of the total and named in a
// warning, as a server that could not reach that marketplace would answer.
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_satislar.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/muhasebe/muhasebe_ic.h"

#include <cmath>

namespace tarvix::demo::muhasebe {

namespace siparis_cirosu {
namespace {

double yuvarla(double x) {
    return std::round(x * 100) / 100;
}

// A switch that makes a read of the path fail (the delay and the tagged texts do not).
bool okunamaz(DemoAnahtarlari &a, const QString &yol) {
    return !yol.isEmpty() && (a.hata.uyar(yol) || a.yazVeDusur.uyar(yol) || a.yazVeHata.uyar(yol) ||
                              a.yazVeYarimKes.uyar(yol) || a.yazVeBozukGovde.uyar(yol));
}

// The code the report's readers know the company's own store by.
std::string kanalKodu(const DemoKanal &k) {
    return k.kod == u"web" ? std::string("site") : k.kod.toStdString();
}

} // namespace
} // namespace siparis_cirosu

Json siparisCirosu(DemoSunucu &s, const QDate &bas, const QDate &bit) {
    namespace sc = siparis_cirosu;
    const QList<DemoSatislar *> kaynaklar = s.satislar();
    double ciro = 0;
    qint64 adet = 0;
    Json kanallar = Json::array();
    Json uyarilar = Json::array();
    for (const DemoKanal &k : demoKanallar(s.veri())) {
        Json satir{{"kanal", sc::kanalKodu(k)}, {"ad", k.ad.toStdString()}};
        std::optional<DemoToplam> toplam;
        QString yol;
        if (k.kurulu())
            for (DemoSatislar *kaynak : kaynaklar)
                if (toplam = kaynak->siparisCirosu(k.kod, bas, bit); toplam) {
                    yol = kaynak->siparisYolu(k.kod);
                    break;
                }
        if (!toplam) {
            satir["durum"] = "yapilandirilmamis";
        } else if (sc::okunamaz(s.anahtarlar(), yol)) {
            satir["durum"] = "hata";
            uyarilar.push_back(k.ad.toStdString() + " siparişleri alınamadı; toplam eksik olabilir.");
        } else if (!k.bagli() && toplam->adet == 0) {
            satir["durum"] = "kapali";
        } else {
            satir["durum"] = k.bagli() ? "ok" : "pasif";
            satir["ciro"] = sc::yuvarla(toplam->tutar);
            satir["adet"] = toplam->adet;
            ciro += toplam->tutar;
            adet += toplam->adet;
        }
        kanallar.push_back(std::move(satir));
    }
    return {{"toplam", {{"ciro", sc::yuvarla(ciro)}, {"adet", adet}}},
            {"kanallar", kanallar},
            {"uyarilar", uyarilar}};
}

} // namespace tarvix::demo::muhasebe
