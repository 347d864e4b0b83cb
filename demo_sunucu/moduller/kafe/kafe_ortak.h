#pragma once

// What the stand-in's cafe routes share: the readers of the documents, the cafe rights, the
// cafe's state (halls, menu, tickets, QR queue, register and the kitchen's tickets, printers and
// leases) and the read and write wrappers every route goes through.

#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tarvix::demo::kafe {

extern const TekrarKurali kIstekler;

QString metin(const Json &v);
qint64 tam(const Json &v);
double sayi(const Json &v);
double yuvarla(double x);
bool idGecerli(const QString &id);
QString zamanMetni(const QDateTime &z);

// ---- Rights ----

// servis: a waiter or a cashier; kasiyerVeyaYonetici: a cashier or a manager.
enum class Hak { gor, garson, kasiyer, yonetici, qrYonetici, mutfak, servis, kasiyerVeyaYonetici, rapor };

bool hakVar(const DemoIstek &istek, Hak hak);
DemoYanit yetkiYok();
// The signed-in user's company (1 for a user without one).
qint64 firmaId(const DemoIstek &istek);

// ---- State ----

struct Kafe {
    DemoSunucu *sunucu = nullptr;
    bool eskiSunucu = false;
    qint64 rev = 1;
    QDateTime acilis = demoSimdi();

    Json &salonlar() { return sunucu->veri().belge(QStringLiteral("kafe/salonlar"))["salonlar"]; }
    Json &menu() { return sunucu->veri().belge(QStringLiteral("kafe/menu")); }
    Json &adisyonBelgesi() { return sunucu->veri().belge(QStringLiteral("kafe/adisyonlar")); }
    Json &adisyonlar() { return adisyonBelgesi()["adisyonlar"]; }
    Json &qr() { return sunucu->veri().belge(QStringLiteral("kafe/qr")); }
    Json &ayarlar() { return sunucu->veri().belge(QStringLiteral("kafe/ayarlar")); }
    // The register's stored Z closings, newest last, each {"satir", "z", "finans"} (kafe_z.cpp); the
    // reports read them too.
    std::function<const Json &()> zKapanislari;
    // The cafe's one book, its tickets as the day report counts them (kafe_rapor.cpp): `gunOzeti`
    // is a day's report summary ("ciro", "adisyon_adedi", "misafir", ...), `gununSatislari` that
    // day's tickets not cancelled, each {"tarih", "toplam", "misafir", "garson", "odemeler"
    // [{"yontem", "tutar"}], "kdv" [{"oran", "matrah", "kdv"}]}. The point of sale's today and the
    // register's periods read them, so no cafe figure is summed from a list of its own.
    std::function<Json(const QDate &)> gunOzeti;
    std::function<Json(const QDate &)> gununSatislari;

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
        for (Json &a : adisyonlar()) {
            if (a.contains("acilis_dk_once")) {
                a["acilis"] = zamanMetni(acilis.addSecs(-60 * tam(a["acilis_dk_once"]))).toStdString();
                a.erase("acilis_dk_once");
            }
            // Every ticket carries its own change counter from the start, raised by its writes.
            if (!a.contains("rev"))
                a["rev"] = QString::number(rev).toStdString();
        }
        if (!adisyonBelgesi().contains("kapanislar"))
            adisyonBelgesi()["kapanislar"] = Json::array();
        for (Json &c : adisyonBelgesi()["kapanislar"])
            if (c.contains("dk_once")) {
                c["tarih"] = zamanMetni(acilis.addSecs(-60 * tam(c["dk_once"]))).toStdString();
                c.erase("dk_once");
            }
        mutfakTohumla();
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
                   {"acilis_dk", acildi.isValid() ? acildi.secsTo(demoSimdi()) / 60 : 0},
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
                   {"rev", a.value("rev", Json(QString::number(rev).toStdString()))}};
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
                    {"sunucu_zamani", zamanMetni(demoSimdi()).toStdString()}};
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
                    {"sunucu_zamani", zamanMetni(demoSimdi()).toStdString()}};
    }

    // A new open ticket on the table.
    Json &adisyonAc(qint64 masaId, const DemoIstek &istek) {
        return adisyonAc(masaId,
                         istek.kullanici.is_object() ? istek.kullanici.value("name", Json("")) : Json(""));
    }
    Json &adisyonAc(qint64 masaId, const Json &garson) {
        const qint64 id = yeniId("son_adisyon_id");
        const Json *m = masa(masaId);
        Json yeni{{"id", id},
                  {"no", ("A-" + QString::number(id)).toStdString()},
                  {"masa_id", masaId},
                  {"garson", garson},
                  {"acilis", zamanMetni(demoSimdi()).toStdString()},
                  {"misafir", m ? m->value("kapasite", Json(0)) : Json(0)},
                  {"indirim", Json{{"tutar", 0}, {"oran", 0}, {"sebep", ""}}},
                  {"kalemler", Json::array()},
                  {"odemeler", Json::array()},
                  {"fisler", Json::array()},
                  {"rev", QString::number(rev).toStdString()}};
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
    Json mutfagaGonder(Json &a, qint64 firma = 1) {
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
                a["fisler"].push_back(Json{{"id", fis},
                                           {"no", ("M-" + QString::number(fis)).toStdString()},
                                           {"istasyon", istasyon},
                                           {"basim_durumu", "bekliyor"},
                                           {"tarih", zamanMetni(demoSimdi()).toStdString()}});
            }
            k["gonderildi"] = true;
            k["gonderim_at"] = zamanMetni(demoSimdi()).toStdString();
            k["fis_id"] = istasyonFisi[istasyon];
        }
        for (const auto &[istasyon, fis] : istasyonFisi)
            mutfakFisiKaydet(a, fis, QString::fromStdString(istasyon), Json(), firma);
        return fisIdleri;
    }

    // ---- The kitchen: its tickets, printer computers and leases (kafe_mutfak.cpp) ----

    // Who took a ticket to print, and when.
    struct Kira {
        QString cihaz;
        QDateTime zaman;
    };
    // The printer computer of a station, since when.
    struct Atama {
        QString cihaz;
        QString ad;
        QDateTime zaman;
    };
    // A take is handed to another device once it went this long unreported.
    static constexpr qint64 kKiraSn = 60;

    Json mutfakFisleri = Json::array(); // every kitchen ticket, oldest first
    std::map<qint64, Kira> kiralar;     // ticket id → its lease
    // (company, printing station "mutfak" or "bar") → its printer computer
    std::map<std::pair<qint64, QString>, Atama> yazicilar;
    // (company, device) → its print service's last take or report; reads of the assignment (the
    // display's, the settings dialog's) are no sign that it prints.
    std::map<std::pair<qint64, QString>, QDateTime> sonGorulme;
    qint64 mutfakRev = 1;
    QString sonSoranCihaz; // the last device that asked for the printer assignment
    bool otomatikAta = false;

    // Records the kitchen ticket fisId of the ticket a: its sent lines of that ticket id, or for a
    // cancellation ticket the lines given.
    void mutfakFisiKaydet(const Json &a, qint64 fisId, const QString &istasyon, const Json &iptalKalemleri,
                          qint64 firma);
    // A cancellation ticket for lines that had gone to the kitchen; its id.
    qint64 iptalFisiAc(Json &a, const Json &kalemler, qint64 firma);
    // The tickets of lines sent before the server started, as printed ones.
    void mutfakTohumla();
    // An order of a few products on a table, sent to the kitchen (--kafe-mutfak-demo).
    void demoSiparisi();
};

using Uretici = std::function<DemoYanit(Kafe &, const DemoIstek &)>;

DemoYanit eskiSunucuSayfasi();
// A read: the old-server switch, then the right (the view right by default).
DemoIsleyici okuma(std::shared_ptr<Kafe> k, Uretici uret, Hak hak = Hak::gor);
// A write: the old-server switch, the id checks, the right (hakSec may decide by the data), then
// once per id; a success moves "rev".
DemoIsleyici yazma(std::shared_ptr<Kafe> k, QString tur, std::function<Hak(Kafe &, const DemoIstek &)> hakSec,
                   Uretici uret);
std::function<Hak(Kafe &, const DemoIstek &)> sabit(Hak hak);
// The ticket after a write, its own counter raised with the write.
DemoYanit adisyonYaniti(Kafe &k, Json &a, Json ek = Json::object());
DemoYanit adisyonYok();
DemoYanit kalemYok();
qint64 parametre(const DemoIstek &istek);

// The kitchen's routes (kafe_mutfak.cpp).
void mutfakYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);
// The reservation book's routes (kafe_rezervasyon.cpp).
void rezervasyonYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);
// The close with its payments and its demo switches (kafe_odeme.cpp).
void odemeYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);
// Menu management (kafe_menu_yonetim.cpp).
void menuYonetimYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);
// The QR settings and table codes (kafe_qr_ayar.cpp).
void qrAyarYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);
// The QR queue's read and its demo orders and calls (kafe_qr.cpp).
void qrKuyrukYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);
// The register's cash session and Z closings (kafe_z.cpp).
void zYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);
// The reports' routes (kafe_rapor.cpp).
void raporYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k);

} // namespace tarvix::demo::kafe
