// The till of the demo company: its start-up payload per user (tills "Merkez Kasa" and "Kasa 2",
// scale prefixes, receipt settings, the user's till rights), the settings reads, the favourites,
// the sale (POST "/kasa/complete") and the two idempotent back-office writes (return and day-end
// close) with the outcome query, and GET "/_demo/kasa/satislar", the sales recorded so far.
// Every till write and management call checks the user's right first (kasa_yetkisi.h) and
// refuses with 403 "KASA_YETKI", whatever the client showed. A write is recorded once per
// transaction id: the same id again gives the first answer back.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <vector>

#include <map>
#include <memory>

namespace tarvix::demo::kasa {

namespace {

struct KayitliIslem {
    QString tur;
    Json yanit;
    std::string govde;  // the body without its id: the same id must bring the same sale
    qint64 hazirMs = 0; // until then the first request's answer is still on its way
};

struct Kayitlar {
    std::map<QString, KayitliIslem> islemler;
    qint64 sonIade = 0;
    qint64 sonZ = 0;
    qint64 sonSatis = 0;
    Json satislar = Json::array(); // what "/_demo/kasa/satislar" lists
};

bool islemIdGecerli(const QString &id) {
    static const QRegularExpression desen(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    return desen.match(id).hasMatch();
}

QString metin(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get_ref<const std::string &>()) : QString();
}

double sayi(const Json &v) {
    return v.is_number() ? v.get<double>() : 0.0;
}

double yuvarla(double x) {
    return std::round(x * 100.0) / 100.0;
}

std::string kimliksiz(const Json &govde) {
    Json kopya = govde;
    if (kopya.is_object())
        kopya.erase("islem_id");
    return kopya.dump();
}

DemoYanit kalemHatasi(int durum, const char *kod, const QString &mesaj, const Json &urunId) {
    return zarfHata(durum, mesaj, Json{{"code", kod}, {"data", {{"stok_kart_id", urunId}}}});
}

Json *urunBul(Json &katalog, const Json &id) {
    if (!katalog.is_object() || !katalog.contains("urunler") || !id.is_number_integer())
        return nullptr;
    for (Json &u : katalog["urunler"])
        if (u.value("id", Json(0)) == id)
            return &u;
    return nullptr;
}

// One sale: priced here from the catalogue, refused when a line cannot be sold or the total the
// till showed differs, recorded once per transaction id.
DemoYanit satisYap(DemoSunucu &s, Kayitlar &k, const DemoIstek &istek) {
    const QString id = metin(istek.alan("islem_id"));
    if (!islemIdGecerli(id))
        return zarfHata(422, QStringLiteral("Geçersiz işlem numarası."), Json{{"code", "ISLEM_ID_GECERSIZ"}});
    if (QString::fromUtf8(istek.baslik("X-Istek-Kimligi")) != id)
        return zarfHata(422, QStringLiteral("İstek kimliği işlem numarasıyla aynı değil."),
                        Json{{"code", "ISLEM_ID_GECERSIZ"}});
    const std::string govde = kimliksiz(istek.govdeJson);
    const qint64 simdi = QDateTime::currentMSecsSinceEpoch();
    if (const auto it = k.islemler.find(id); it != k.islemler.end()) {
        if (it->second.tur != u"satis" || it->second.govde != govde)
            return zarfHata(409, QStringLiteral("Bu işlem numarasıyla başka bir kayıt var."),
                            Json{{"code", "ISLEM_ID_CAKISMA"}});
        if (simdi < it->second.hazirMs)
            return zarfHata(409, QStringLiteral("Bu satış hâlâ işleniyor; biraz sonra sorun."),
                            Json{{"code", "ISLEM_SURUYOR"}, {"data", {{"sebep", "devam_ediyor"}}}});
        Json yanit = it->second.yanit;
        yanit["tekrar"] = true;
        return zarfBasari(std::move(yanit), QStringLiteral("Satış daha önce kaydedildi."));
    }

    const Json kalemler = istek.alan("items");
    if (!kalemler.is_array() || kalemler.empty())
        return zarfHata(422, QStringLiteral("Sepet boş."), Json{{"code", "SEPET_BOS"}});
    Json &katalog = s.veri().belge(QStringLiteral("kasa/urunler"));
    Json fisKalemleri = Json::array();
    std::vector<std::pair<Json *, double>> dusulecek;
    double araToplam = 0;
    for (const Json &kalem : kalemler) {
        const Json urunId = kalem.value("product_id", Json());
        const double miktar = sayi(kalem.value("quantity", Json()));
        Json *urun = urunBul(katalog, urunId);
        if (!urun || miktar <= 0)
            return kalemHatasi(422, "URUN_YOK", QStringLiteral("Ürün bulunamadı."), urunId);
        const QString ad = metin(urun->value("title", Json()));
        if (!urun->value("satisa_acik", true))
            return kalemHatasi(422, "SATISA_KAPALI", ad + QStringLiteral(" satışa kapalı."), urunId);
        if (!urun->value("fiyat_tanimli", true))
            return kalemHatasi(422, "FIYAT_TANIMSIZ", ad + QStringLiteral(" için fiyat tanımlı değil."),
                               urunId);
        if (sayi(urun->value("stock", Json())) + 1e-9 < miktar)
            return kalemHatasi(422, "STOK_YETERSIZ", ad + QStringLiteral(" için stok yetersiz."), urunId);
        const double fiyat = sayi(urun->value("price", Json()));
        const double tutar = yuvarla(fiyat * miktar);
        araToplam += tutar;
        dusulecek.emplace_back(urun, miktar);
        fisKalemleri.push_back({{"ad", ad.toStdString()},
                                {"miktar", miktar},
                                {"birim", urun->value("unit", "Adet")},
                                {"birim_fiyat", fiyat},
                                {"tutar", tutar}});
    }
    const double indirim = yuvarla(sayi(istek.alan("discount")));
    const double toplam = yuvarla(araToplam - indirim);
    const Json beklenen = istek.alan("expected_total");
    if (beklenen.is_number() && std::abs(beklenen.get<double>() - toplam) > 0.005)
        return zarfHata(409, QStringLiteral("Satış tutarı değişti; yeni tutar %1 ₺.").arg(toplam, 0, 'f', 2),
                        Json{{"code", "TUTAR_DEGISTI"}, {"data", {{"toplam", toplam}}}});

    for (auto &[urun, miktar] : dusulecek)
        (*urun)["stock"] = sayi(urun->value("stock", Json())) - miktar;
    const qint64 satisId = ++k.sonSatis;
    const std::string no = QStringLiteral("S-%1").arg(satisId, 6, 10, QLatin1Char('0')).toStdString();
    const std::string tarih =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    const Json odemeler = istek.alan("payments").is_array() ? istek.alan("payments") : Json::array();
    double odenen = 0;
    for (const Json &o : odemeler)
        odenen += sayi(o.value("received", o.value("amount", Json(0))));
    const double paraUstu = std::max(0.0, yuvarla(odenen - toplam));
    const Json yontem = odemeler.size() == 1 ? odemeler[0].value("type", Json("nakit")) : Json("karma");
    Json yanit{{"sale_id", satisId},
               {"sale_no", no},
               {"total", toplam},
               {"discount", indirim},
               {"change", paraUstu},
               {"payment_method", yontem},
               {"created_at", tarih},
               {"tekrar", false},
               {"fis",
                {{"fis_no", no},
                 {"tarih", tarih},
                 {"kasiyer", istek.kullanici.value("name", "")},
                 {"kalemler", fisKalemleri},
                 {"indirim", indirim},
                 {"toplam", toplam},
                 {"odemeler", odemeler},
                 {"para_ustu", paraUstu}}}};
    k.islemler[id] = KayitliIslem{.tur = QStringLiteral("satis"),
                                  .yanit = yanit,
                                  .govde = govde,
                                  .hazirMs = simdi + istek.yanitGecikmesiMs};
    k.satislar.push_back({{"islem_id", id.toStdString()},
                          {"sale_id", satisId},
                          {"sale_no", no},
                          {"total", toplam},
                          {"kullanici", istek.kullaniciId.value_or(0)},
                          {"created_at", tarih}});
    return zarfBasari(std::move(yanit), QStringLiteral("Satış kaydedildi."));
}

Json yetkiler(const DemoIstek &istek) {
    return Json{{"sell", kasaHakkiVar(istek, KasaHakki::satis)},
                {"refund", kasaHakkiVar(istek, KasaHakki::iade)},
                {"day_close", kasaHakkiVar(istek, KasaHakki::gunSonu)},
                {"reports", kasaHakkiVar(istek, KasaHakki::rapor)},
                {"manage", kasaHakkiVar(istek, KasaHakki::yonetim)}};
}

using Uretici = std::function<Json(const DemoIstek &, Kayitlar &)>;

// An idempotent write: the id of the body, also in "X-Istek-Kimligi", records it once.
DemoIsleyici idempotent(std::shared_ptr<Kayitlar> k, QString tur, QString mesaj, Uretici uret) {
    return [k, tur, mesaj, uret](const DemoIstek &istek) {
        const QString id = metin(istek.alan("islem_id"));
        if (!islemIdGecerli(id))
            return zarfHata(422, QStringLiteral("Geçersiz işlem numarası."),
                            Json{{"code", "ISLEM_ID_GECERSIZ"}});
        if (QString::fromUtf8(istek.baslik("X-Istek-Kimligi")) != id)
            return zarfHata(422, QStringLiteral("İstek kimliği işlem numarasıyla aynı değil."),
                            Json{{"code", "ISLEM_ID_GECERSIZ"}});
        if (const auto it = k->islemler.find(id); it != k->islemler.end()) {
            if (it->second.tur != tur)
                return zarfHata(409, QStringLiteral("Bu işlem numarasıyla başka bir kayıt var."),
                                Json{{"code", "ISLEM_ID_CAKISMA"}});
            return zarfBasari(it->second.yanit, mesaj);
        }
        Json veri = uret(istek, *k);
        k->islemler[id] = KayitliIslem{.tur = tur, .yanit = veri, .govde = {}, .hazirMs = 0};
        return zarfBasari(std::move(veri), mesaj);
    };
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    auto kayitlar = std::make_shared<Kayitlar>();
    DemoSunucu *s = &sunucu;

    sunucu.yol("GET", "/kasa/baslangic", kasaYetkili(KasaHakki::erisim, [s](const DemoIstek &istek) {
                   Json veri = s->veri().belge(QStringLiteral("kasa/baslangic"));
                   if (!veri.is_object())
                       veri = Json::object();
                   veri["kullanici"] = Json{{"id", *istek.kullaniciId},
                                            {"ad", istek.kullanici.value("name", "")},
                                            {"pin_tanimli", false}};
                   veri["yetkiler"] = yetkiler(istek);
                   return zarfBasari(std::move(veri));
               }));

    sunucu.yol("GET", "/kasa/ayarlar/:tur", kasaYetkili(KasaHakki::erisim, [s](const DemoIstek &istek) {
                   const Json &baslangic = s->veri().belge(QStringLiteral("kasa/baslangic"));
                   const QString tur = istek.parametre(QStringLiteral("tur"));
                   const char *anahtar = tur == u"fis"      ? "fis_ayarlari"
                                         : tur == u"barkod" ? "satis_kurallari"
                                                            : nullptr;
                   if (!anahtar)
                       return zarfHata(404, QStringLiteral("Böyle bir kasa ayarı yok."));
                   const Json ayarlar =
                       baslangic.is_object() ? baslangic.value(anahtar, Json::object()) : Json::object();
                   return zarfBasari(Json{{"ayarlar", ayarlar}});
               }));

    sunucu.yol(
        "POST", "/kasa/urun-yonetimi/favoriler", kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &istek) {
            const Json ids = istek.alan("ids");
            if (!ids.is_array())
                return zarfHata(422, QStringLiteral("Favori ürünler bir liste olmalı."));
            s->veri().belge(QStringLiteral("kasa/favoriler")) = ids;
            return zarfBasari(Json{{"favori_sayisi", ids.size()}}, QStringLiteral("Favoriler kaydedildi."));
        }));

    sunucu.yol(
        "POST", "/kasa/refund",
        kasaYetkili(
            KasaHakki::iade,
            idempotent(kayitlar, QStringLiteral("iade"), QStringLiteral("İade kaydedildi."),
                       [](const DemoIstek &istek, Kayitlar &k) {
                           const std::string no =
                               QStringLiteral("I-%1").arg(++k.sonIade, 5, 10, QLatin1Char('0')).toStdString();
                           const Json odeme = istek.alan("odeme_tipi");
                           return Json{{"iade", {{"id", k.sonIade}, {"fis_no", no}}},
                                       {"fis_no", no},
                                       {"iade_tutari", sayi(istek.alan("tutar"))},
                                       {"odeme_tipi", odeme.is_string() ? odeme : Json("nakit")}};
                       })));

    sunucu.yol(
        "POST", "/kasa/day-end/kapat",
        kasaYetkili(
            KasaHakki::gunSonu,
            idempotent(kayitlar, QStringLiteral("kapanis"), QStringLiteral("Gün sonu kapatıldı."),
                       [](const DemoIstek &istek, Kayitlar &k) {
                           const std::string no =
                               QStringLiteral("Z-%1").arg(++k.sonZ, 4, 10, QLatin1Char('0')).toStdString();
                           const QString simdi =
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                           return Json{{"kapanis",
                                        {{"z_no", no},
                                         {"sayilan_nakit", sayi(istek.alan("sayilan_nakit"))},
                                         {"kapatan", istek.kullanici.value("name", "")},
                                         {"tarih", simdi.toStdString()}}}};
                       })));

    sunucu.yol("POST", "/kasa/complete", kasaYetkili(KasaHakki::satis, [s, kayitlar](const DemoIstek &istek) {
                   return satisYap(*s, *kayitlar, istek);
               }));

    sunucu.kokYol("GET", "/_demo/kasa/satislar", [kayitlar](const DemoIstek &) {
        return zarfBasari(Json{{"satislar", kayitlar->satislar}, {"adet", kayitlar->satislar.size()}});
    });

    sunucu.yol("GET", "/kasa/islem", kasaYetkili(KasaHakki::erisim, [kayitlar](const DemoIstek &istek) {
                   const QString id = istek.sorguDegeri(QStringLiteral("islem_id"));
                   if (!islemIdGecerli(id))
                       return zarfHata(422, QStringLiteral("Geçersiz işlem numarası."),
                                       Json{{"code", "ISLEM_ID_GECERSIZ"}});
                   const auto it = kayitlar->islemler.find(id);
                   if (it == kayitlar->islemler.end())
                       return zarfBasari(Json{{"durum", "yok"}});
                   Json veri{{"durum", "tamamlandi"},
                             {"tur", it->second.tur.toStdString()},
                             {"yanit", it->second.yanit}};
                   if (it->second.tur == u"satis")
                       veri["satis_id"] = it->second.yanit.value("sale_id", Json(0));
                   return zarfBasari(std::move(veri));
               }));
}

} // namespace tarvix::demo::kasa
