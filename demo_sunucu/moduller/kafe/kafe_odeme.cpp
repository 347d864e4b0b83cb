// The cafe's close: POST "/kafe/adisyon/{id}/kapat" takes a ticket's payments at once and closes
// it, once per "istek_id" (a repeat answers the first result with "tekrar"). A closed ticket is
// 409 "ADISYON_KAPALI"; a "beklenen_toplam" other than what is left to pay is 409
// "TUTAR_DEGISTI" with the amount due now as "toplam" and "kalan"; the payments must add up to
// it. An on-account line names its account by "cari_id": only an active account of the
// signed-in company, and only for a cashier who may see the accounts ("customers.view"), else
// 403. Stock products of the ticket
// count down and a close that leaves five or fewer answers "stok_uyarilari". POST
// "/_demo/kafe/odeme" sets the register switch ("kasa": "paylasimli", "pasif", "yok" or null,
// answered 409 "KASA_PAYLASIMLI", "KASA_PASIF", "KASA_YOK") and whether closes carry the server's
// receipt ("fis": true); GET "/_demo/kafe/kapanislar" lists the closes.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include <QDateTime>

#include <cmath>
#include <map>
#include <memory>

namespace tarvix::demo::kafe {

namespace {

struct OdemeDurumu {
    QString kasa;                  // the register switch: empty, "paylasimli", "pasif" or "yok"
    bool fis = false;              // closes answer with the server's receipt
    std::map<qint64, double> stok; // stock products: menu id → on hand
    qint64 sonOdeme = 0;
};

const char *const kYontemler[] = {"nakit", "kart", "yemek_karti", "havale", "cari", "diger"};

bool yontemGecerli(const std::string &y) {
    for (const char *g : kYontemler)
        if (y == g)
            return true;
    return false;
}

QString yontemEtiketi(const std::string &y) {
    if (y == "nakit")
        return QStringLiteral("Nakit");
    if (y == "kart")
        return QStringLiteral("Kart");
    if (y == "yemek_karti")
        return QStringLiteral("Yemek kartı");
    if (y == "havale")
        return QStringLiteral("Havale / EFT");
    if (y == "cari")
        return QStringLiteral("Cari hesap");
    return QStringLiteral("Diğer");
}

DemoYanit kasaHatasi(const QString &kasa) {
    if (kasa == u"paylasimli")
        return zarfHata(409, QStringLiteral("Kafe kasası başka bir kasayla paylaşılıyor."),
                        Json{{"code", "KASA_PAYLASIMLI"}});
    if (kasa == u"pasif")
        return zarfHata(409, QStringLiteral("Kafe kasası pasif."), Json{{"code", "KASA_PASIF"}});
    return zarfHata(409, QStringLiteral("Kafe kasası tanımlı değil."), Json{{"code", "KASA_YOK"}});
}

// The account a cari line may name: active, of the signed-in company (a record without
// "firma_id" is the demo company's, 1).
const Json *cariHesabi(DemoVeri &veri, qint64 id, qint64 firma) {
    for (const Json &c : veri.belge(QStringLiteral("cariler")))
        if (tam(c.value("id", Json())) == id) {
            const qint64 sahibi = c.contains("firma_id") ? tam(c["firma_id"]) : 1;
            if (sahibi != firma || c.value("durum", std::string("aktif")) != "aktif")
                return nullptr;
            return &c;
        }
    return nullptr;
}

QString cariAdi(const Json &c) {
    for (const char *a : {"baslik", "unvan", "adi_soyadi"}) {
        const QString s = metin(c.value(a, Json()));
        if (!s.isEmpty())
            return s;
    }
    return {};
}

DemoYanit kapat(Kafe &k, OdemeDurumu &o, const DemoIstek &istek) {
    const qint64 id = parametre(istek);
    Json *a = k.adisyon(id);
    if (!a) {
        for (const Json &c : k.adisyonBelgesi().value("kapanislar", Json::array()))
            if (tam(c.value("adisyon_id", Json())) == id)
                return zarfHata(409, QStringLiteral("Adisyon zaten kapatılmış."),
                                Json{{"code", "ADISYON_KAPALI"}});
        return adisyonYok();
    }
    if (!o.kasa.isEmpty())
        return kasaHatasi(o.kasa);
    const Json j = k.adisyonJson(*a);
    const double kalan = sayi(j["kalan"]);
    const Json beklenen = istek.alan("beklenen_toplam");
    if (!beklenen.is_null() && std::abs(sayi(beklenen) - kalan) > 0.009)
        return zarfHata(409, QStringLiteral("Adisyon tutarı değişti; yeniden onaylayın."),
                        Json{{"code", "TUTAR_DEGISTI"}, {"toplam", kalan}, {"kalan", kalan}});
    const Json odemeler = istek.alan("odemeler");
    if (!odemeler.is_array())
        return zarfHata(422, QStringLiteral("Ödemeler eksik."), Json{{"code", "ODEME_GECERSIZ"}});
    double toplam = 0, alinan = 0, nakit = 0;
    bool cariVar = false;
    for (const Json &p : odemeler) {
        const std::string y = p.is_object() ? p.value("yontem", std::string()) : std::string();
        const double t = p.is_object() ? sayi(p.value("tutar", Json())) : 0;
        if (!yontemGecerli(y) || !(t > 0))
            return zarfHata(422, QStringLiteral("Geçersiz ödeme satırı."), Json{{"code", "ODEME_GECERSIZ"}});
        toplam += t;
        if (y == "nakit") {
            nakit += t;
            alinan += p.contains("alinan") ? sayi(p["alinan"]) : t;
        }
        cariVar = cariVar || y == "cari";
    }
    if (std::abs(yuvarla(toplam) - kalan) > 0.009)
        return zarfHata(422, QStringLiteral("Ödemeler toplamı kalan tutarı tutmuyor."),
                        Json{{"code", "ODEME_TUTMUYOR"}, {"kalan", kalan}});
    QString cari;
    if (cariVar) {
        const qint64 cariId = tam(istek.alan("cari_id"));
        if (!demoYetkili(istek, "customers.view"))
            return zarfHata(403, QStringLiteral("Cariye borç yazma yetkiniz yok."),
                            Json{{"code", "YETKI_YOK"}});
        const Json *c = cariId > 0 ? cariHesabi(k.sunucu->veri(), cariId, firmaId(istek)) : nullptr;
        if (!c)
            return zarfHata(403, QStringLiteral("Bu cari hesaba borç yazılamaz."),
                            Json{{"code", "CARI_GECERSIZ"}});
        cari = cariAdi(*c);
    }

    // Stock products count down; five or fewer left is a warning.
    Json uyarilar = Json::array();
    std::map<qint64, double> dusen;
    for (const Json &kalem : a->value("kalemler", Json::array()))
        if (!kalem.value("iptal", false))
            dusen[tam(kalem.value("menu_urun_id", Json()))] += sayi(kalem.value("adet", Json()));
    for (const auto &[urunId, adet] : dusen) {
        auto it = o.stok.find(urunId);
        if (it == o.stok.end())
            continue;
        it->second -= adet;
        if (it->second <= 5) {
            const Json *u = k.urun(urunId);
            const QString ad = u ? metin(u->value("ad", Json())) : QStringLiteral("Ürün");
            uyarilar.push_back(Json{{"urun_id", urunId},
                                    {"mesaj", (ad + QStringLiteral(": stokta ") +
                                               QString::number(it->second) + QStringLiteral(" kaldı"))
                                                  .toStdString()}});
        }
    }

    const qint64 no = ++o.sonOdeme;
    const QString odemeNo = QStringLiteral("KO-%1").arg(1000 + no);
    const double paraUstu = yuvarla(std::max(0.0, alinan - nakit));
    std::string yontem = "ikram";
    if (odemeler.size() == 1)
        yontem = odemeler[0].value("yontem", std::string());
    else if (odemeler.size() > 1)
        yontem = "karma";
    const QString simdi = zamanMetni(demoSimdi());
    // The sale is the waiter's who opened the ticket; one opened without a name is the cashier's
    // who takes the payment.
    QString garson = metin(j.value("garson", Json()));
    if (garson.trimmed().isEmpty() && istek.kullanici.is_object())
        garson = metin(istek.kullanici.value("name", Json()));
    Json kayit{{"adisyon_id", id},
               {"no", j["no"]},
               {"masa_id", j["masa_id"]},
               {"masa_ad", j["masa_ad"]},
               {"garson", garson.toStdString()},
               {"odeme_no", odemeNo.toStdString()},
               {"toplam", yuvarla(toplam)},
               {"misafir", j["misafir"]},
               {"odemeler", odemeler},
               {"odeme_yontemi", yontem},
               {"istek_id", metin(istek.alan("istek_id")).toStdString()},
               {"tarih", simdi.toStdString()}};
    if (!cari.isEmpty())
        kayit["cari"] = Json{{"id", tam(istek.alan("cari_id"))}, {"ad", cari.toStdString()}};
    k.adisyonBelgesi()["kapanislar"].push_back(kayit);
    k.adisyonKapat(id);

    Json veri{{"odeme_no", odemeNo.toStdString()}, {"satis_id", 7000 + no},
              {"toplam", yuvarla(toplam)},         {"para_ustu", paraUstu},
              {"odeme_yontemi", yontem},           {"stok_uyarilari", uyarilar}};
    if (o.fis) {
        Json kalemler = Json::array();
        for (const Json &kalem : j["kalemler"])
            if (!kalem.value("iptal", false))
                kalemler.push_back(Json{{"ad", kalem.value("ad", Json(""))},
                                        {"miktar", kalem.value("adet", Json(1))},
                                        {"birim_fiyat", kalem.value("birim_fiyat", Json(0))},
                                        {"tutar", kalem.value("tutar", Json(0))}});
        Json odemeSatirlari = Json::array();
        for (const Json &p : odemeler)
            odemeSatirlari.push_back(
                Json{{"etiket", yontemEtiketi(p.value("yontem", std::string())).toStdString()},
                     {"tutar", p.value("tutar", Json(0))}});
        veri["fis"] = Json{{"baslik", "ZELPA KAFE"},
                           {"ust_satirlar", Json::array({"Moda Cad. No:12 Kadıköy", "Sunucu fişi"})},
                           {"fis_no", odemeNo.toStdString()},
                           {"tarih", simdi.toStdString()},
                           {"kalemler", kalemler},
                           {"toplam", yuvarla(toplam)},
                           {"para_ustu", paraUstu},
                           {"odemeler", odemeSatirlari},
                           {"alt_satirlar", Json::array({"Afiyet olsun.", "Mali değeri yoktur."})}};
    }
    return zarfBasari(veri);
}

} // namespace

void odemeYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    auto o = std::make_shared<OdemeDurumu>();
    // Ayran and the breakfast platter are counted stock; a few closes bring the warnings.
    o->stok = {{7, 12}, {10, 7}};
    sunucu.yol("POST", "/kafe/adisyon/:id/kapat",
               yazma(k, QStringLiteral("kapat"), sabit(Hak::kasiyer),
                     [o](Kafe &k, const DemoIstek &istek) { return kapat(k, *o, istek); }));
    sunucu.kokYol("POST", "/_demo/kafe/odeme", [o](const DemoIstek &istek) {
        const Json govde = jsonOku(istek.govde);
        if (govde.is_object()) {
            if (govde.contains("kasa"))
                o->kasa = metin(govde["kasa"]);
            if (govde.value("fis", Json()).is_boolean())
                o->fis = govde["fis"].get<bool>();
        }
        return zarfBasari(Json{{"kasa", o->kasa.toStdString()}, {"fis", o->fis}});
    });
    sunucu.kokYol("GET", "/_demo/kafe/kapanislar", [k](const DemoIstek &) {
        return zarfBasari(Json{{"kapanislar", k->adisyonBelgesi().value("kapanislar", Json::array())}});
    });
}

} // namespace tarvix::demo::kafe
