// The till of the demo company: its start-up payload per user (tills "Merkez Kasa" and "Kasa 2",
// scale prefixes, receipt settings, the user's till rights), the settings reads, the favourites,
// and the two idempotent back-office writes (return and day-end close) with the outcome query.
// Every till write and management call checks the user's right first (kasa_yetkisi.h) and
// refuses with 403 "KASA_YETKI", whatever the client showed. A write is recorded once per
// transaction id: the same id again gives the first answer back.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDateTime>
#include <QRegularExpression>

#include <map>
#include <memory>

namespace tarvix::demo::kasa {

namespace {

struct KayitliIslem {
    QString tur;
    Json yanit;
};

struct Kayitlar {
    std::map<QString, KayitliIslem> islemler;
    qint64 sonIade = 0;
    qint64 sonZ = 0;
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
        k->islemler[id] = KayitliIslem{.tur = tur, .yanit = veri};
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

    sunucu.yol("GET", "/kasa/islem", kasaYetkili(KasaHakki::erisim, [kayitlar](const DemoIstek &istek) {
                   const QString id = istek.sorguDegeri(QStringLiteral("islem_id"));
                   if (!islemIdGecerli(id))
                       return zarfHata(422, QStringLiteral("Geçersiz işlem numarası."),
                                       Json{{"code", "ISLEM_ID_GECERSIZ"}});
                   const auto it = kayitlar->islemler.find(id);
                   if (it == kayitlar->islemler.end())
                       return zarfBasari(Json{{"durum", "yok"}});
                   return zarfBasari(Json{{"durum", "tamamlandi"},
                                          {"tur", it->second.tur.toStdString()},
                                          {"yanit", it->second.yanit}});
               }));
}

} // namespace tarvix::demo::kasa
