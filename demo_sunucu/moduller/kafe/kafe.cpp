// The cafe: halls and tables, the menu, open tickets with their lines, the kitchen send, the QR
// queue and the register setting (veri/kafe/…), under "/kafe/". Every write needs its cafe right
// (403 otherwise: a waiter adds and moves lines, sends to the kitchen, handles QR orders and calls
// and cancels an empty ticket; a cashier makes lines complimentary, discounts and cancels sent
// lines or a ticket with lines; a manager edits the menu, halls, tables and the register), carries
// "istek_id" with the same id in "X-Istek-Kimligi", and is carried out once per id (demo_tekrar.h:
// a repeat answers the first data with "tekrar", another body under a used id 409
// "ISTEK_ID_CAKISMA"). "rev" changes with every write. POST "/_demo/kafe" {"eski_sunucu": true}
// makes every "/kafe/" path answer a server's HTML 404 page, as a server without the cafe does.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace tarvix::demo::kafe {

namespace {

const TekrarKurali kIstekler{.belge = QStringLiteral("kafe/istekler"),
                             .alan = "istek_id",
                             .cakismaKodu = QStringLiteral("ISTEK_ID_CAKISMA"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu işlem numarası başka bir işlemde kullanıldı."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

qint64 tam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number())
        return qint64(v.get<double>());
    return metin(v).toLongLong();
}

double sayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    bool tamam = false;
    const double d = metin(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    return tamam ? d : 0.0;
}

double yuvarla(double x) {
    return std::round(x * 100.0) / 100.0;
}

bool idGecerli(const QString &id) {
    static const QRegularExpression kalip(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return kalip.match(id).hasMatch();
}

QString zamanMetni(const QDateTime &z) {
    return z.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// ---- Rights ----

enum class Hak { gor, garson, kasiyer, yonetici, qrYonetici };

bool hakVar(const DemoIstek &istek, Hak hak) {
    const Json &k = istek.kullanici;
    const Json erisim = k.is_object() ? k.value("access", Json::object()) : Json::object();
    if (erisim.value("is_owner", false) || erisim.value("is_super_admin", false))
        return true;
    if (erisim.value("version", 0) != 2)
        return false;
    const Json moduller = erisim.value("modules", Json::array());
    const bool modul = std::find(moduller.begin(), moduller.end(), Json("zelpa_kafem")) != moduller.end() ||
                       std::find(moduller.begin(), moduller.end(), Json("kafe")) != moduller.end();
    if (!modul)
        return false;
    const Json izinler = erisim.value("permissions", Json::array());
    const auto izin = [&](const char *kelime) {
        const std::string a = std::string("zelpa_kafem.") + kelime;
        const std::string b = std::string("kafe.") + kelime;
        return std::find(izinler.begin(), izinler.end(), Json(a)) != izinler.end() ||
               std::find(izinler.begin(), izinler.end(), Json(b)) != izinler.end();
    };
    switch (hak) {
    case Hak::gor:
        return izin("view") || izin("waiter") || izin("cashier") || izin("kitchen") || izin("manage");
    case Hak::garson:
        return izin("waiter");
    case Hak::kasiyer:
        return izin("cashier");
    case Hak::yonetici:
        return izin("manage");
    case Hak::qrYonetici:
        return izin("qr_manage");
    }
    return false;
}

DemoYanit yetkiYok() {
    return zarfHata(403, QStringLiteral("Bu işlem için Zelpa Kafe yetkiniz yok."),
                    Json{{"code", "YETKI_YOK"}});
}

// ---- State ----

struct Kafe {
    DemoSunucu *sunucu = nullptr;
    bool eskiSunucu = false;
    qint64 rev = 1;
    QDateTime acilis = QDateTime::currentDateTime();

    Json &salonlar() { return sunucu->veri().belge(QStringLiteral("kafe/salonlar"))["salonlar"]; }
    Json &menu() { return sunucu->veri().belge(QStringLiteral("kafe/menu")); }
    Json &adisyonBelgesi() { return sunucu->veri().belge(QStringLiteral("kafe/adisyonlar")); }
    Json &adisyonlar() { return adisyonBelgesi()["adisyonlar"]; }
    Json &qr() { return sunucu->veri().belge(QStringLiteral("kafe/qr")); }
    Json &ayarlar() { return sunucu->veri().belge(QStringLiteral("kafe/ayarlar")); }

    qint64 yeniId(const char *sayac) {
        Json &b = adisyonBelgesi();
        const qint64 id = tam(b.value(sayac, Json(0))) + 1;
        b[sayac] = id;
        return id;
    }

    Json *masa(qint64 id, Json **salon = nullptr) {
        for (Json &s : salonlar())
            for (Json &m : s["masalar"])
                if (tam(m.value("id", Json())) == id) {
                    if (salon)
                        *salon = &s;
                    return &m;
                }
        return nullptr;
    }
    Json *salon(qint64 id) {
        for (Json &s : salonlar())
            if (tam(s.value("id", Json())) == id)
                return &s;
        return nullptr;
    }
    Json *adisyon(qint64 id) {
        for (Json &a : adisyonlar())
            if (tam(a.value("id", Json())) == id)
                return &a;
        return nullptr;
    }
    Json *masaninAdisyonu(qint64 masaId) {
        for (Json &a : adisyonlar())
            if (tam(a.value("masa_id", Json())) == masaId)
                return &a;
        return nullptr;
    }
    // The line and its ticket.
    Json *kalem(qint64 id, Json **adisyonu) {
        for (Json &a : adisyonlar())
            for (Json &k : a["kalemler"])
                if (tam(k.value("id", Json())) == id) {
                    *adisyonu = &a;
                    return &k;
                }
        return nullptr;
    }
    Json *urun(qint64 id) {
        for (Json &u : menu()["urunler"])
            if (tam(u.value("id", Json())) == id)
                return &u;
        return nullptr;
    }

    // The seed's opening times are minutes before the server started.
    void tohumla() {
        // A data folder without the cafe (the tests' own) gets no cafe documents.
        if (!sunucu->veri().belgeVar(QStringLiteral("kafe/adisyonlar")))
            return;
        // The counters exist from the start: a key added later would move the tickets that
        // handlers hold.
        for (const char *sayac : {"son_adisyon_id", "son_kalem_id", "son_fis_id"})
            if (!adisyonBelgesi().contains(sayac))
                adisyonBelgesi()[sayac] = 0;
        for (Json &a : adisyonlar())
            if (a.contains("acilis_dk_once")) {
                a["acilis"] = zamanMetni(acilis.addSecs(-60 * tam(a["acilis_dk_once"]))).toStdString();
                a.erase("acilis_dk_once");
            }
    }

    // The ticket with its totals, as the client reads it.
    Json adisyonJson(const Json &a) {
        double brut = 0, ikram = 0;
        Json kalemler = Json::array();
        for (const Json &k : a.value("kalemler", Json::array())) {
            if (!k.value("iptal", false)) {
                brut += sayi(k.value("tutar", Json()));
                if (k.value("ikram", false))
                    ikram += sayi(k.value("tutar", Json()));
            }
            kalemler.push_back(k);
        }
        const Json indirim = a.value("indirim", Json::object());
        double indirimTutari = sayi(indirim.value("tutar", Json()));
        if (sayi(indirim.value("oran", Json())) > 0)
            indirimTutari = (brut - ikram) * sayi(indirim.value("oran", Json())) / 100.0;
        indirimTutari = yuvarla(std::min(indirimTutari, brut - ikram));
        const double toplam = yuvarla(brut - ikram - indirimTutari);
        double odenen = 0;
        for (const Json &o : a.value("odemeler", Json::array()))
            odenen += sayi(o.value("tutar", Json()));
        const qint64 masaId = tam(a.value("masa_id", Json()));
        Json *salonu = nullptr;
        const Json *m = masa(masaId, &salonu);
        const QDateTime acildi =
            QDateTime::fromString(metin(a.value("acilis", Json())), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        Json sonuc{{"id", a["id"]},
                   {"no", a.value("no", Json(""))},
                   {"masa_id", masaId},
                   {"masa_ad", m ? m->value("ad", Json("")) : Json("")},
                   {"salon_ad", salonu ? salonu->value("ad", Json("")) : Json("")},
                   {"durum", a.value("durum", Json("acik"))},
                   {"garson", a.value("garson", Json(""))},
                   {"acilis", a.value("acilis", Json(""))},
                   {"acilis_dk", acildi.isValid() ? acildi.secsTo(QDateTime::currentDateTime()) / 60 : 0},
                   {"misafir", a.value("misafir", Json(0))},
                   {"brut", yuvarla(brut)},
                   {"indirim", indirimTutari},
                   {"ikram", yuvarla(ikram)},
                   {"kdv", yuvarla(toplam * 10.0 / 110.0)},
                   {"toplam", toplam},
                   {"odenen", yuvarla(odenen)},
                   {"kalan", yuvarla(toplam - odenen)},
                   {"kalemler", kalemler},
                   {"odemeler", a.value("odemeler", Json::array())},
                   {"fisler", a.value("fisler", Json::array())},
                   {"rev", QString::number(rev).toStdString()}};
        return sonuc;
    }

    Json ozet(const Json &a) {
        const Json j = adisyonJson(a);
        return Json{{"id", j["id"]},          {"no", j["no"]},         {"toplam", j["toplam"]},
                    {"garson", j["garson"]},  {"acilis", j["acilis"]}, {"acilis_dk", j["acilis_dk"]},
                    {"misafir", j["misafir"]}};
    }

    Json salonlarJson() {
        Json liste = Json::array();
        for (const Json &s : salonlar()) {
            Json kopya = s;
            for (Json &m : kopya["masalar"])
                if (Json *a = masaninAdisyonu(tam(m.value("id", Json()))))
                    m["adisyon"] = ozet(*a);
            liste.push_back(kopya);
        }
        return Json{{"salonlar", liste},
                    {"rev", QString::number(rev).toStdString()},
                    {"sunucu_zamani", zamanMetni(QDateTime::currentDateTime()).toStdString()}};
    }

    Json revJson() {
        qint64 qrBekleyen = 0, cagri = 0, mutfakYeni = 0, hazir = 0;
        for (const Json &s : qr().value("siparisler", Json::array()))
            if (s.value("durum", "") == "bekliyor")
                ++qrBekleyen;
        for (const Json &c : qr().value("cagrilar", Json::array()))
            if (c.value("durum", "") == "acik")
                ++cagri;
        for (const Json &a : adisyonlar())
            for (const Json &k : a.value("kalemler", Json::array())) {
                if (!k.value("gonderildi", false) || k.value("iptal", false))
                    continue;
                const std::string d = k.value("durum", std::string("yeni"));
                if (d == "yeni" || d == "hazirlaniyor")
                    ++mutfakYeni;
                else if (d == "hazir")
                    ++hazir;
            }
        return Json{{"rev", QString::number(rev).toStdString()},
                    {"qr_bekleyen", qrBekleyen},
                    {"mutfak_yeni", mutfakYeni},
                    {"hazir_bekleyen", hazir},
                    {"cagri_bekleyen", cagri},
                    {"sunucu_zamani", zamanMetni(QDateTime::currentDateTime()).toStdString()}};
    }

    // A new open ticket on the table.
    Json &adisyonAc(qint64 masaId, const DemoIstek &istek) {
        const qint64 id = yeniId("son_adisyon_id");
        const Json *m = masa(masaId);
        Json yeni{
            {"id", id},
            {"no", ("A-" + QString::number(id)).toStdString()},
            {"masa_id", masaId},
            {"garson", istek.kullanici.is_object() ? istek.kullanici.value("name", Json("")) : Json("")},
            {"acilis", zamanMetni(QDateTime::currentDateTime()).toStdString()},
            {"misafir", m ? m->value("kapasite", Json(0)) : Json(0)},
            {"indirim", Json{{"tutar", 0}, {"oran", 0}, {"sebep", ""}}},
            {"kalemler", Json::array()},
            {"odemeler", Json::array()}};
        adisyonlar().push_back(yeni);
        if (Json *t = masa(masaId))
            (*t)["durum"] = "dolu";
        return adisyonlar().back();
    }

    void adisyonKapat(qint64 id) {
        Json &liste = adisyonlar();
        for (auto it = liste.begin(); it != liste.end(); ++it)
            if (tam(it->value("id", Json())) == id) {
                if (Json *t = masa(tam(it->value("masa_id", Json()))))
                    (*t)["durum"] = "bos";
                liste.erase(it);
                return;
            }
    }

    // The line of a menu product with its variant and options; an error text when it cannot be.
    std::optional<QString> kalemEkle(Json &a, qint64 urunId, double adet, qint64 varyantId,
                                     const Json &opsiyonIds, const QString &not_) {
        const Json *u = urun(urunId);
        if (!u || !u->value("aktif", true))
            return QStringLiteral("Ürün satışta değil.");
        if (!(adet > 0))
            return QStringLiteral("Adet sıfırdan büyük olmalı.");
        double fiyat = sayi(u->value("indirimli_fiyat", Json())) > 0 ? sayi((*u)["indirimli_fiyat"])
                                                                     : sayi(u->value("fiyat", Json()));
        QString ad = metin(u->value("ad", Json()));
        QString varyant;
        if (varyantId > 0) {
            for (const Json &v : u->value("varyantlar", Json::array()))
                if (tam(v.value("id", Json())) == varyantId) {
                    varyant = metin(v.value("ad", Json()));
                    fiyat += sayi(v.value("fiyat_farki", Json()));
                }
            if (varyant.isEmpty())
                return QStringLiteral("Seçilen boy bu ürüne ait değil.");
            ad += QStringLiteral(" (") + varyant + QLatin1Char(')');
        }
        Json opsiyonlar = Json::array();
        if (opsiyonIds.is_array())
            for (const Json &oid : opsiyonIds)
                for (const Json &o : u->value("opsiyonlar", Json::array()))
                    if (tam(o.value("id", Json())) == tam(oid)) {
                        opsiyonlar.push_back(Json{{"id", o["id"]}, {"ad", o.value("ad", Json(""))}});
                        fiyat += sayi(o.value("fiyat_farki", Json()));
                    }
        const qint64 id = yeniId("son_kalem_id");
        a["kalemler"].push_back(Json{{"id", id},
                                     {"menu_urun_id", urunId},
                                     {"ad", ad.toStdString()},
                                     {"adet", adet},
                                     {"birim_fiyat", fiyat},
                                     {"tutar", yuvarla(fiyat * adet)},
                                     {"varyant", varyant.toStdString()},
                                     {"varyant_id", varyantId},
                                     {"opsiyonlar", opsiyonlar},
                                     {"not", not_.toStdString()},
                                     {"istasyon", u->value("istasyon", Json("mutfak"))},
                                     {"gonderildi", false},
                                     {"durum", "yeni"},
                                     {"ikram", false},
                                     {"iptal", false}});
        return std::nullopt;
    }

    // The unsent lines go to their stations: one kitchen ticket per station.
    Json mutfagaGonder(Json &a) {
        Json fisIdleri = Json::array();
        std::map<std::string, qint64> istasyonFisi;
        // Before the loop: a new key would move the ticket's members under the loop's feet.
        if (!a.contains("fisler"))
            a["fisler"] = Json::array();
        for (Json &k : a["kalemler"]) {
            if (k.value("gonderildi", false) || k.value("iptal", false))
                continue;
            const std::string istasyon = k.value("istasyon", std::string("mutfak"));
            if (!istasyonFisi.count(istasyon)) {
                const qint64 fis = yeniId("son_fis_id");
                istasyonFisi[istasyon] = fis;
                fisIdleri.push_back(fis);
                a["fisler"].push_back(
                    Json{{"id", fis},
                         {"no", ("M-" + QString::number(fis)).toStdString()},
                         {"istasyon", istasyon},
                         {"basim_durumu", "bekliyor"},
                         {"tarih", zamanMetni(QDateTime::currentDateTime()).toStdString()}});
            }
            k["gonderildi"] = true;
            k["gonderim_at"] = zamanMetni(QDateTime::currentDateTime()).toStdString();
            k["fis_id"] = istasyonFisi[istasyon];
        }
        return fisIdleri;
    }
};

using Uretici = std::function<DemoYanit(Kafe &, const DemoIstek &)>;

DemoYanit eskiSunucuSayfasi() {
    return DemoYanit::ham(QByteArrayLiteral("<!DOCTYPE html><html><head><title>404 Not Found</title></head>"
                                            "<body><h1>Not Found</h1></body></html>"),
                          QByteArrayLiteral("text/html; charset=utf-8"), 404);
}

// A read: the old-server switch, then the view right.
DemoIsleyici okuma(std::shared_ptr<Kafe> k, Uretici uret) {
    return [k, uret](const DemoIstek &istek) {
        if (k->eskiSunucu)
            return eskiSunucuSayfasi();
        if (!hakVar(istek, Hak::gor))
            return yetkiYok();
        return uret(*k, istek);
    };
}

// A write: the old-server switch, the id checks, the right (hakSec may decide by the data), then
// once per id; a success moves "rev".
DemoIsleyici yazma(std::shared_ptr<Kafe> k, QString tur, std::function<Hak(Kafe &, const DemoIstek &)> hakSec,
                   Uretici uret) {
    return [k, tur, hakSec, uret](const DemoIstek &istek) {
        if (k->eskiSunucu)
            return eskiSunucuSayfasi();
        const QString id = metin(istek.alan("istek_id"));
        if (!idGecerli(id) || QString::fromUtf8(istek.baslik("X-Istek-Kimligi")) != id)
            return zarfHata(422, QStringLiteral("Geçersiz istek_id."), Json{{"code", "ISTEK_ID_GECERSIZ"}});
        if (!hakVar(istek, hakSec(*k, istek)))
            return yetkiYok();
        return tekrarsizYaz(k->sunucu->veri(), kIstekler, tur, id, istek, QString(), [&] {
            DemoYanit y = uret(*k, istek);
            if (y.durum < 400)
                ++k->rev;
            return y;
        });
    };
}

auto sabit(Hak hak) {
    return [hak](Kafe &, const DemoIstek &) {
        return hak;
    };
}

DemoYanit adisyonYaniti(Kafe &k, const Json &a, Json ek = Json::object()) {
    Json veri = k.adisyonJson(a);
    veri["rev"] = QString::number(k.rev + 1).toStdString();
    for (auto it = ek.begin(); it != ek.end(); ++it)
        veri[it.key()] = it.value();
    return zarfBasari(veri);
}

DemoYanit adisyonYok() {
    return zarfHata(404, QStringLiteral("Adisyon bulunamadı."), Json{{"code", "ADISYON_YOK"}});
}

DemoYanit kalemYok() {
    return zarfHata(404, QStringLiteral("Kalem bulunamadı."), Json{{"code", "KALEM_YOK"}});
}

qint64 parametre(const DemoIstek &istek) {
    return istek.parametre(QStringLiteral("id")).toLongLong();
}

void okumalariKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    sunucu.yol("GET", "/kafe/salonlar",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(k.salonlarJson()); }));
    sunucu.yol("GET", "/kafe/menu",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(k.menu()); }));
    sunucu.yol("GET", "/kafe/adisyon/:id", okuma(k, [](Kafe &k, const DemoIstek &istek) {
                   const Json *a = k.adisyon(parametre(istek));
                   return a ? zarfBasari(k.adisyonJson(*a)) : adisyonYok();
               }));
    sunucu.yol("GET", "/kafe/rev",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(k.revJson()); }));
    sunucu.yol("GET", "/kafe/ozet", okuma(k, [](Kafe &k, const DemoIstek &) {
                   double acikToplam = 0;
                   for (const Json &a : k.adisyonlar())
                       acikToplam += sayi(k.adisyonJson(a)["toplam"]);
                   qint64 dolu = 0, toplamMasa = 0;
                   for (const Json &s : k.salonlar())
                       for (const Json &m : s.value("masalar", Json::array())) {
                           ++toplamMasa;
                           if (k.masaninAdisyonu(tam(m.value("id", Json()))))
                               ++dolu;
                       }
                   return zarfBasari(Json{{"acik_adisyon", k.adisyonlar().size()},
                                          {"acik_toplam", yuvarla(acikToplam)},
                                          {"dolu_masa", dolu},
                                          {"bos_masa", toplamMasa - dolu},
                                          {"rev", QString::number(k.rev).toStdString()}});
               }));
    sunucu.yol("GET", "/kafe/ayarlar",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(k.ayarlar()); }));
}

void adisyonYazmalariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    const auto kalemEkle = [](Kafe &k, Json &a, const DemoIstek &istek) {
        if (std::optional<QString> hata = k.kalemEkle(
                a, tam(istek.alan("menu_urun_id")),
                istek.alan("adet").is_null() ? 1.0 : sayi(istek.alan("adet")), tam(istek.alan("varyant_id")),
                istek.alan("opsiyon_ids"), metin(istek.alan("not"))))
            return zarfHata(422, *hata);
        return adisyonYaniti(k, a);
    };
    sunucu.yol(
        "POST", "/kafe/adisyon/:id/kalem",
        yazma(k, QStringLiteral("kalem"), sabit(Hak::garson), [kalemEkle](Kafe &k, const DemoIstek &istek) {
            Json *a = k.adisyon(parametre(istek));
            return a ? kalemEkle(k, *a, istek) : adisyonYok();
        }));
    sunucu.yol(
        "POST", "/kafe/masa/:id/kalem",
        yazma(k, QStringLiteral("masa-kalem"), sabit(Hak::garson),
              [kalemEkle](Kafe &k, const DemoIstek &istek) {
                  const qint64 masaId = parametre(istek);
                  if (!k.masa(masaId))
                      return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
                  Json *a = k.masaninAdisyonu(masaId);
                  Json &hedef = a ? *a : k.adisyonAc(masaId, istek);
                  return kalemEkle(k, hedef, istek);
              }));
    sunucu.yol("POST", "/kafe/kalem/:id/adet",
               yazma(k, QStringLiteral("adet"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = nullptr;
                   Json *kalem = k.kalem(parametre(istek), &a);
                   if (!kalem)
                       return kalemYok();
                   const double adet = sayi(istek.alan("adet"));
                   if (!(adet > 0))
                       return zarfHata(422, QStringLiteral("Adet sıfırdan büyük olmalı."));
                   if ((*kalem).value("gonderildi", false) && adet < sayi((*kalem)["adet"]))
                       return zarfHata(409,
                                       QStringLiteral("Mutfağa gönderilen kalem azaltılamaz; iptal edin."),
                                       Json{{"code", "KALEM_GONDERILDI"}});
                   (*kalem)["adet"] = adet;
                   (*kalem)["tutar"] = yuvarla(adet * sayi((*kalem)["birim_fiyat"]));
                   return adisyonYaniti(k, *a);
               }));
    sunucu.yol("POST", "/kafe/kalem/:id/iptal",
               yazma(
                   k, QStringLiteral("kalem-iptal"),
                   [](Kafe &k, const DemoIstek &istek) {
                       Json *a = nullptr;
                       const Json *kalem = k.kalem(parametre(istek), &a);
                       return kalem && kalem->value("gonderildi", false) ? Hak::kasiyer : Hak::garson;
                   },
                   [](Kafe &k, const DemoIstek &istek) {
                       Json *a = nullptr;
                       Json *kalem = k.kalem(parametre(istek), &a);
                       if (!kalem)
                           return kalemYok();
                       const double adet = sayi((*kalem)["adet"]);
                       const double iptal = istek.alan("adet").is_null() ? adet : sayi(istek.alan("adet"));
                       if (!(iptal > 0) || iptal > adet)
                           return zarfHata(422, QStringLiteral("İptal adedi geçersiz."));
                       if (iptal < adet) {
                           (*kalem)["adet"] = adet - iptal;
                           (*kalem)["tutar"] = yuvarla((adet - iptal) * sayi((*kalem)["birim_fiyat"]));
                       } else {
                           (*kalem)["iptal"] = true;
                           (*kalem)["durum"] = "iptal";
                           (*kalem)["iptal_sebep"] = metin(istek.alan("sebep")).toStdString();
                       }
                       return adisyonYaniti(k, *a);
                   }));
    sunucu.yol("POST", "/kafe/kalem/:id/ikram",
               yazma(k, QStringLiteral("ikram"), sabit(Hak::kasiyer), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = nullptr;
                   Json *kalem = k.kalem(parametre(istek), &a);
                   if (!kalem)
                       return kalemYok();
                   (*kalem)["ikram"] = true;
                   return adisyonYaniti(k, *a);
               }));
    sunucu.yol("POST", "/kafe/adisyon/:id/indirim",
               yazma(k, QStringLiteral("indirim"), sabit(Hak::kasiyer), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   (*a)["indirim"] = Json{{"tutar", sayi(istek.alan("tutar"))},
                                          {"oran", sayi(istek.alan("oran"))},
                                          {"sebep", metin(istek.alan("sebep")).toStdString()}};
                   return adisyonYaniti(k, *a);
               }));
    sunucu.yol("POST", "/kafe/adisyon/:id/bilgi",
               yazma(k, QStringLiteral("bilgi"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   (*a)["misafir"] = std::clamp<qint64>(tam(istek.alan("misafir")), 1, 500);
                   return adisyonYaniti(k, *a);
               }));
    sunucu.yol("POST", "/kafe/adisyon/:id/tasi",
               yazma(k, QStringLiteral("tasi"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   const qint64 hedef = tam(istek.alan("hedef_masa_id"));
                   if (!k.masa(hedef))
                       return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
                   if (k.masaninAdisyonu(hedef))
                       return zarfHata(409, QStringLiteral("Hedef masada açık adisyon var."),
                                       Json{{"code", "MASA_DOLU"}});
                   if (Json *eski = k.masa(tam((*a)["masa_id"])))
                       (*eski)["durum"] = "bos";
                   (*a)["masa_id"] = hedef;
                   (*k.masa(hedef))["durum"] = "dolu";
                   return adisyonYaniti(k, *a);
               }));
    sunucu.yol("POST", "/kafe/adisyon/:id/birlestir",
               yazma(k, QStringLiteral("birlestir"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   Json *kaynak = k.masaninAdisyonu(tam(istek.alan("kaynak_masa_id")));
                   if (!kaynak || kaynak == a)
                       return zarfHata(409, QStringLiteral("Kaynak masada açık adisyon yok."),
                                       Json{{"code", "DURUM_DEGISTI"}});
                   for (const Json &kalem : (*kaynak)["kalemler"])
                       (*a)["kalemler"].push_back(kalem);
                   for (const Json &o : kaynak->value("odemeler", Json::array()))
                       (*a)["odemeler"].push_back(o);
                   const qint64 kaynakId = tam((*kaynak)["id"]);
                   const qint64 hedefId = tam((*a)["id"]);
                   k.adisyonKapat(kaynakId);
                   return adisyonYaniti(k, *k.adisyon(hedefId));
               }));
    sunucu.yol("POST", "/kafe/adisyon/:id/iptal",
               yazma(
                   k, QStringLiteral("adisyon-iptal"),
                   [](Kafe &k, const DemoIstek &istek) {
                       const Json *a = k.adisyon(parametre(istek));
                       bool kalemli = false;
                       if (a)
                           for (const Json &kalem : a->value("kalemler", Json::array()))
                               kalemli = kalemli || !kalem.value("iptal", false);
                       return kalemli ? Hak::kasiyer : Hak::garson;
                   },
                   [](Kafe &k, const DemoIstek &istek) {
                       if (!k.adisyon(parametre(istek)))
                           return adisyonYok();
                       k.adisyonKapat(parametre(istek));
                       return zarfBasari(Json{{"iptal", true}});
                   }));
    sunucu.yol(
        "POST", "/kafe/adisyon/:id/mutfaga-gonder",
        yazma(k, QStringLiteral("mutfaga-gonder"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
            Json *a = k.adisyon(parametre(istek));
            if (!a)
                return adisyonYok();
            const Json fisler = k.mutfagaGonder(*a);
            return adisyonYaniti(k, *a, Json{{"fis_ids", fisler}});
        }));
}

void yonetimYazmalariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    sunucu.yol("POST", "/kafe/ayarlar",
               yazma(k, QStringLiteral("ayarlar"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
                   Json &a = k.ayarlar();
                   if (istek.alan("kasa_olustur").is_boolean() && istek.alan("kasa_olustur").get<bool>()) {
                       qint64 yeni = 0;
                       for (const Json &kasa : a["kasalar"])
                           yeni = std::max(yeni, tam(kasa.value("id", Json())));
                       ++yeni;
                       QString ad = metin(istek.alan("kasa_adi"));
                       if (ad.isEmpty())
                           ad = QStringLiteral("Kafe Kasası ") + QString::number(yeni);
                       a["kasalar"].push_back(Json{{"id", yeni}, {"ad", ad.toStdString()}, {"aktif", true}});
                       a["kasa_id"] = yeni;
                       a["etkin_kasa_id"] = yeni;
                   } else {
                       const qint64 id = tam(istek.alan("kasa_id"));
                       if (id == 1)
                           return zarfHata(
                               409, QStringLiteral("Bu kasa Market ile ortak."),
                               Json{{"code", "KASA_PAYLASIMLI"}, {"data", {{"sebep", "market_varsayilan"}}}});
                       a["kasa_id"] = id > 0 ? Json(id) : Json(nullptr);
                       a["etkin_kasa_id"] = id > 0 ? Json(id) : Json(nullptr);
                   }
                   return zarfBasari(a);
               }));
    sunucu.yol("POST", "/kafe/menu/sirala",
               yazma(k, QStringLiteral("sirala"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
                   const bool kategori = metin(istek.alan("tur")) == u"kategori";
                   Json &liste = k.menu()[kategori ? "kategoriler" : "urunler"];
                   qint64 sira = 1;
                   if (istek.alan("ids").is_array())
                       for (const Json &id : istek.alan("ids"))
                           for (Json &e : liste)
                               if (tam(e.value("id", Json())) == tam(id))
                                   e["sira"] = sira++;
                   return zarfBasari(Json::object());
               }));
    sunucu.yol(
        "POST", "/kafe/menu/kategori/:id/sil",
        yazma(k, QStringLiteral("kategori-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            const qint64 id = parametre(istek);
            for (const Json &u : k.menu()["urunler"])
                if (tam(u.value("kategori_id", Json())) == id)
                    return zarfHata(422, QStringLiteral("Kategoride ürün var; önce ürünleri taşıyın."));
            Json &liste = k.menu()["kategoriler"];
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == id) {
                    liste.erase(it);
                    return zarfBasari(Json::object());
                }
            return zarfHata(404, QStringLiteral("Kategori bulunamadı."), Json{{"code", "KATEGORI_YOK"}});
        }));
    sunucu.yol(
        "POST", "/kafe/menu/urun/:id/durum",
        yazma(k, QStringLiteral("urun-durum"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json *u = k.urun(parametre(istek));
            if (!u)
                return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
            if (istek.alan("aktif").is_boolean())
                (*u)["aktif"] = istek.alan("aktif");
            if (istek.alan("qr_goster").is_boolean())
                (*u)["qr_goster"] = istek.alan("qr_goster");
            return zarfBasari(Json::object());
        }));
    sunucu.yol(
        "POST", "/kafe/menu/urun/:id/sil",
        yazma(k, QStringLiteral("urun-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json &liste = k.menu()["urunler"];
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == parametre(istek)) {
                    liste.erase(it);
                    return zarfBasari(Json::object());
                }
            return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
        }));

    const auto salonKaydet = [](Kafe &k, const DemoIstek &istek, std::optional<qint64> id) {
        const QString ad = metin(istek.alan("ad"));
        if (ad.isEmpty())
            return zarfHata(422, QStringLiteral("Salon adı boş olamaz."));
        Json *s = nullptr;
        if (id) {
            s = k.salon(*id);
            if (!s)
                return zarfHata(404, QStringLiteral("Salon bulunamadı."), Json{{"code", "SALON_YOK"}});
        } else {
            qint64 yeni = 0;
            for (const Json &e : k.salonlar())
                yeni = std::max(yeni, tam(e.value("id", Json())));
            k.salonlar().push_back(Json{{"id", yeni + 1}, {"masalar", Json::array()}, {"sira", yeni + 1}});
            s = &k.salonlar().back();
        }
        (*s)["ad"] = ad.toStdString();
        (*s)["aciklama"] = metin(istek.alan("aciklama")).toStdString();
        if (!istek.alan("sira").is_null())
            (*s)["sira"] = tam(istek.alan("sira"));
        return zarfBasari(Json{{"salon", *s}});
    };
    sunucu.yol("POST", "/kafe/salon",
               yazma(k, QStringLiteral("salon"), sabit(Hak::yonetici),
                     [salonKaydet](Kafe &k, const DemoIstek &istek) {
                         return salonKaydet(k, istek, std::nullopt);
                     }));
    sunucu.yol("POST", "/kafe/salon/:id",
               yazma(k, QStringLiteral("salon-duzenle"), sabit(Hak::yonetici),
                     [salonKaydet](Kafe &k, const DemoIstek &istek) {
                         return salonKaydet(k, istek, parametre(istek));
                     }));
    sunucu.yol(
        "POST", "/kafe/salon/:id/sil",
        yazma(k, QStringLiteral("salon-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json &liste = k.salonlar();
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == parametre(istek)) {
                    for (const Json &m : it->value("masalar", Json::array()))
                        if (k.masaninAdisyonu(tam(m.value("id", Json()))))
                            return zarfHata(409, QStringLiteral("Salonda açık adisyonlu masa var."),
                                            Json{{"code", "ACIK_ADISYON"}});
                    liste.erase(it);
                    return zarfBasari(Json::object());
                }
            return zarfHata(404, QStringLiteral("Salon bulunamadı."), Json{{"code", "SALON_YOK"}});
        }));

    const auto masaKaydet = [](Kafe &k, const DemoIstek &istek, std::optional<qint64> id) {
        Json *salon = k.salon(tam(istek.alan("salon_id")));
        if (!salon)
            return zarfHata(422, QStringLiteral("Salon bulunamadı."));
        Json m = Json::object();
        if (id) {
            Json *eskiSalon = nullptr;
            Json *eski = k.masa(*id, &eskiSalon);
            if (!eski)
                return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
            m = *eski;
            Json &liste = (*eskiSalon)["masalar"];
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == *id) {
                    liste.erase(it);
                    break;
                }
        } else {
            qint64 yeni = 0;
            for (const Json &s : k.salonlar())
                for (const Json &e : s.value("masalar", Json::array()))
                    yeni = std::max(yeni, tam(e.value("id", Json())));
            m = Json{{"id", yeni + 1},
                     {"durum", "bos"},
                     {"sira", (*salon)["masalar"].size() + 1},
                     {"kapasite", 4}};
        }
        const QString ad = metin(istek.alan("ad"));
        m["ad"] = (ad.isEmpty() ? QStringLiteral("Masa ") + QString::number(tam(m["id"])) : ad).toStdString();
        if (!istek.alan("kod").is_null())
            m["kod"] = metin(istek.alan("kod")).toStdString();
        if (tam(istek.alan("kapasite")) > 0)
            m["kapasite"] = tam(istek.alan("kapasite"));
        m["salon_id"] = (*salon)["id"];
        (*salon)["masalar"].push_back(m);
        return zarfBasari(Json{{"masa", m}});
    };
    sunucu.yol(
        "POST", "/kafe/masa",
        yazma(k, QStringLiteral("masa"), sabit(Hak::yonetici),
              [masaKaydet](Kafe &k, const DemoIstek &istek) { return masaKaydet(k, istek, std::nullopt); }));
    sunucu.yol(
        "POST", "/kafe/masa/toplu",
        yazma(k, QStringLiteral("masa-toplu"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json *salon = k.salon(tam(istek.alan("salon_id")));
            const qint64 adet = tam(istek.alan("adet"));
            if (!salon)
                return zarfHata(422, QStringLiteral("Salon bulunamadı."));
            if (adet < 1 || adet > 100)
                return zarfHata(422, QStringLiteral("Adet 1 ile 100 arasında olmalı."));
            qint64 yeni = 0;
            for (const Json &s : k.salonlar())
                for (const Json &e : s.value("masalar", Json::array()))
                    yeni = std::max(yeni, tam(e.value("id", Json())));
            const QString onek = metin(istek.alan("onek"));
            const qint64 bas = tam(istek.alan("baslangic"));
            Json yeniler = Json::array();
            for (qint64 i = 0; i < adet; ++i) {
                Json m{{"id", ++yeni},
                       {"ad", (onek + QLatin1Char(' ') + QString::number(bas + i)).toStdString()},
                       {"kod", ""},
                       {"kapasite", tam(istek.alan("kapasite"))},
                       {"sira", (*salon)["masalar"].size() + 1},
                       {"durum", "bos"},
                       {"salon_id", (*salon)["id"]}};
                (*salon)["masalar"].push_back(m);
                yeniler.push_back(m);
            }
            return zarfBasari(Json{{"masalar", yeniler}});
        }));
    sunucu.yol("POST", "/kafe/masa/:id",
               yazma(k, QStringLiteral("masa-duzenle"), sabit(Hak::yonetici),
                     [masaKaydet](Kafe &k, const DemoIstek &istek) {
                         return masaKaydet(k, istek, parametre(istek));
                     }));
    sunucu.yol(
        "POST", "/kafe/masa/:id/sil",
        yazma(k, QStringLiteral("masa-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json *salon = nullptr;
            if (!k.masa(parametre(istek), &salon))
                return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
            if (k.masaninAdisyonu(parametre(istek)))
                return zarfHata(409, QStringLiteral("Masada açık adisyon var."),
                                Json{{"code", "ACIK_ADISYON"}});
            Json &liste = (*salon)["masalar"];
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == parametre(istek)) {
                    liste.erase(it);
                    break;
                }
            return zarfBasari(Json::object());
        }));
}

void qrYazmalariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    const auto cagri = [](Kafe &k, const DemoIstek &istek, const char *durum) {
        for (Json &c : k.qr()["cagrilar"])
            if (tam(c.value("id", Json())) == parametre(istek)) {
                c["durum"] = durum;
                return zarfBasari(Json::object());
            }
        return zarfHata(404, QStringLiteral("Çağrı bulunamadı."), Json{{"code", "CAGRI_YOK"}});
    };
    sunucu.yol("POST", "/kafe/qr-cagri/:id/kapat",
               yazma(k, QStringLiteral("cagri-kapat"), sabit(Hak::garson),
                     [cagri](Kafe &k, const DemoIstek &istek) { return cagri(k, istek, "kapali"); }));
    sunucu.yol("POST", "/kafe/qr-cagri/:id/gordum",
               yazma(k, QStringLiteral("cagri-gordum"), sabit(Hak::garson),
                     [cagri](Kafe &k, const DemoIstek &istek) { return cagri(k, istek, "goruldu"); }));
    // A waiting QR order decided by karar: unknown 404, decided already 409.
    const auto bekleyen = [](Kafe &k, const DemoIstek &istek, const std::function<DemoYanit(Json &)> &karar) {
        for (Json &s : k.qr()["siparisler"])
            if (tam(s.value("id", Json())) == parametre(istek)) {
                if (s.value("durum", "") != "bekliyor")
                    return zarfHata(409, QStringLiteral("Sipariş zaten sonuçlandı."),
                                    Json{{"code", "DURUM_DEGISTI"}});
                return karar(s);
            }
        return zarfHata(404, QStringLiteral("QR siparişi bulunamadı."), Json{{"code", "SIPARIS_YOK"}});
    };
    sunucu.yol("POST", "/kafe/qr-siparis/:id/reddet",
               yazma(k, QStringLiteral("qr-reddet"), sabit(Hak::garson),
                     [bekleyen](Kafe &k, const DemoIstek &istek) {
                         return bekleyen(k, istek, [&](Json &s) {
                             s["durum"] = "reddedildi";
                             s["sebep"] = metin(istek.alan("sebep")).toStdString();
                             return zarfBasari(Json::object());
                         });
                     }));
    sunucu.yol("POST", "/kafe/qr-siparis/:id/onayla",
               yazma(k, QStringLiteral("qr-onayla"), sabit(Hak::garson),
                     [bekleyen](Kafe &k, const DemoIstek &istek) {
                         return bekleyen(k, istek, [&](Json &siparis) {
                             Json *s = &siparis;
                             const qint64 masaId = tam((*s)["masa_id"]);
                             Json *a = k.masaninAdisyonu(masaId);
                             Json &hedef = a ? *a : k.adisyonAc(masaId, istek);
                             for (const Json &kalem : s->value("kalemler", Json::array()))
                                 k.kalemEkle(hedef, tam(kalem.value("menu_urun_id", Json())),
                                             sayi(kalem.value("adet", Json(1))), 0, Json::array(),
                                             metin(s->value("not", Json())));
                             (*s)["durum"] = "onaylandi";
                             const bool mutfaga =
                                 istek.alan("mutfaga").is_boolean() && istek.alan("mutfaga").get<bool>();
                             const Json fisler = mutfaga ? k.mutfagaGonder(hedef) : Json::array();
                             return adisyonYaniti(k, hedef, Json{{"fis_ids", fisler}});
                         });
                     }));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    auto k = std::make_shared<Kafe>();
    k->sunucu = &sunucu;
    sunucu.yuklenince([k](DemoVeri &) { k->tohumla(); });

    okumalariKaydet(sunucu, k);
    adisyonYazmalariniKaydet(sunucu, k);
    yonetimYazmalariniKaydet(sunucu, k);
    qrYazmalariniKaydet(sunucu, k);

    // The old-server switch and a look at one ticket, for tests and trials.
    sunucu.kokYol("POST", "/_demo/kafe", [k](const DemoIstek &istek) {
        // A root route gets its body unread.
        const Json govde = jsonOku(istek.govde);
        if (govde.is_object() && govde.value("eski_sunucu", Json()).is_boolean())
            k->eskiSunucu = govde["eski_sunucu"].get<bool>();
        return zarfBasari(Json{{"eski_sunucu", k->eskiSunucu}, {"rev", k->rev}});
    });
}

} // namespace tarvix::demo::kafe
