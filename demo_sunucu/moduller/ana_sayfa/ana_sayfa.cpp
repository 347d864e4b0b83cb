// The stand-in's home dashboard (moduller/ana_sayfa), built at every request: the signed-in
// user's name, this month's figures from the demo invoices (a fixed seed where there are none),
// the sales channels with their last synchronisation (some with a zone, to show the local-time
// rule), the four stock warning lists from the warehouse's cards and shortcuts of every width
// class, among them an in-app route, an https link, a "file:" address and an unknown icon.
//
// GET "/dashboard/ana-sayfa"; POST "/_demo/ana_sayfa" {"eticaret_aktif", "eski_sunucu"}: the
// channels off, or every answer an HTML 404 as a server without the dashboard gives. Reads only.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_yanit.h"

#include <QDate>

#include <memory>

namespace tarvix::demo::ana_sayfa {

namespace {

struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool eticaretAktif = true;
    bool eskiSunucu = false;
    int stokSatiri = 0; // rows per stock list; 0: as many as the cards give, at most 30
};
using D = std::shared_ptr<Durum>;

std::string s8(const QString &m) {
    return m.toStdString();
}

QString ilkAd(const DemoIstek &i) {
    if (!i.kullanici.is_object())
        return {};
    const Json ad = i.kullanici.value("name", Json());
    return ad.is_string() ? QString::fromStdString(ad.get<std::string>()) : QString();
}

// The month's figures: sales and purchase invoices dated in the current month.
Json finans(const DemoSunucu &s) {
    const QDate bugun = demoBugun();
    const int gunSayisi = bugun.day(); // days of this month so far, today included
    double ciro = 0, masraf = 0;
    qint64 ciroAdet = 0, masrafAdet = 0;
    const Json &faturalar = s.veri().belge(QStringLiteral("faturalar"));
    if (faturalar.is_array())
        for (const Json &f : faturalar) {
            const qint64 gunOnce = f.value("gun_once", qint64(-1));
            if (gunOnce < 0 || gunOnce >= gunSayisi)
                continue;
            const double tutar = f.value("tutar", 0.0);
            if (f.value("tur", std::string()) == "satis") {
                ciro += tutar;
                ++ciroAdet;
            } else {
                masraf += tutar;
                ++masrafAdet;
            }
        }
    if (ciroAdet == 0 && masrafAdet == 0) {
        ciro = 184250.75;
        ciroAdet = 42;
        masraf = 63120.4;
        masrafAdet = 11;
    }
    return {{"ciro", ciro},           {"kesilen", ciro * 0.86}, {"masraf", masraf + 2350.0},
            {"stok_deger", 0.0},      {"ciro_adet", ciroAdet},  {"masraf_adet", masrafAdet},
            {"masraf_manuel_adet", 3}};
}

Json kanallar() {
    const QDate bugun = demoBugun();
    const QString dun = bugun.addDays(-1).toString(Qt::ISODate);
    const QString gun = bugun.toString(Qt::ISODate);
    Json k = Json::array();
    const auto ekle = [&k](const char *kod, int bugunAdet, int bekleyen, int kritik, int son30, Json sync) {
        k.push_back({{"kod", kod},
                     {"bugun", bugunAdet},
                     {"bekleyen", bekleyen},
                     {"bekleyen_kritik", kritik},
                     {"son30", son30},
                     {"son_sync", std::move(sync)}});
    };
    ekle("trendyol", 14, 9, 2, 412, s8(gun + QStringLiteral("T06:45:00Z")));
    ekle("hepsiburada", 6, 4, 0, 188, s8(gun + QStringLiteral(" 09:12:00")));
    ekle("n11", 3, 0, 0, 96, s8(gun + QStringLiteral("T08:30:00+03:00")));
    ekle("web", 3, 1, 0, 71, s8(dun + QStringLiteral(" 23:55:10")));
    ekle("pazarama", 0, 0, 0, 12, "");
    ekle("ciceksepeti", 2, 1, 0, 20, nullptr); // a channel this desktop has no card for
    return k;
}

Json urunSatiri(const Json &kart, double miktar) {
    return {{"id", kart.value("id", qint64(0))},
            {"ad", kart.value("ad", std::string())},
            {"kod", kart.value("kod", std::string())},
            {"birim", kart.value("birim", std::string())},
            {"gorsel", ""},
            {"mevcut_miktar", miktar}};
}

// The cards out of stock (zero or below) and low (1 to 4), the odd ids standing for the products
// sold online; padded with made-up rows to stokSatiri when asked for a large set.
Json stokUyarilari(const Durum &d, double &stokDeger) {
    Json listeler = {{"et_yok", Json::array()},
                     {"et_az", Json::array()},
                     {"dp_yok", Json::array()},
                     {"dp_az", Json::array()}};
    const int sinir = d.stokSatiri > 0 ? d.stokSatiri : 30;
    if (const DemoStok *stok = d.sunucu->stok())
        for (const Json &kart : stok->kartlar()) {
            const double mevcut = kart.value("mevcut", 0.0);
            if (mevcut > 0)
                stokDeger += mevcut * kart.value("birim_maliyet", 0.0);
            if (mevcut > 4)
                continue;
            const bool et = kart.value("id", qint64(0)) % 2 == 1;
            Json &liste = listeler[std::string(et ? "et_" : "dp_") + (mevcut <= 0 ? "yok" : "az")];
            if (int(liste.size()) < sinir)
                liste.push_back(urunSatiri(kart, mevcut));
        }
    if (d.stokSatiri > 0)
        for (auto &[anahtar, liste] : listeler.items()) {
            const bool yok = anahtar.ends_with("yok");
            for (int n = int(liste.size()); n < d.stokSatiri; ++n)
                liste.push_back({{"id", 900000 + n},
                                 {"ad", s8(QStringLiteral("Deneme ürünü %1").arg(n + 1))},
                                 {"kod", s8(QStringLiteral("DN-%1").arg(n + 1, 5, 10, QLatin1Char('0')))},
                                 {"birim", n % 3 ? "adet" : ""},
                                 {"gorsel", ""},
                                 {"mevcut_miktar", yok ? -(n % 3) : 1 + n % 4}});
        }
    return listeler;
}

Json kisayollar() {
    const auto k = [](const char *baslik, const char *ikon, const char *renk, const char *tur,
                      const char *hedef, const char *url, const char *genislik) {
        Json j = {{"id", 0},
                  {"baslik", baslik},
                  {"ikon", ikon},
                  {"renk", renk},
                  {"metin_renk", "#FFFFFF"},
                  {"link_tur", tur},
                  {"hedef", hedef},
                  {"url", url},
                  {"yeni_sekme", false}};
        if (genislik)
            j["genislik"] = genislik;
        return j;
    };
    Json l = Json::array();
    l.push_back(k("Faturalar", "fa-solid fa-file-invoice", "#2563EB", "ic", "/faturalar", "", "md"));
    l.push_back(k("Stok", "fa-solid fa-boxes-stacked", "#059669", "ic", "/depo", "", "sm"));
    l.push_back(k("Kargo takibi", "fa-solid fa-truck-fast", "#D97706", "dis", "",
                  "https://www.example.com/kargo", "lg"));
    l.push_back(k("Paylaşılan klasör", "fa-solid fa-folder-open", "#7C3AED", "dis", "",
                  "file:///C:/Windows/System32/calc.exe", "xl"));
    // An icon the program does not know (it shows its stand-in) and a colour without its "#".
    l.push_back(k("Takvim", "fa-solid fa-unicorn-sparkle", "3F3F46", "ic", "/takvim", "", nullptr));
    l.push_back(
        k("WhatsApp", "fa-brands fa-whatsapp", "#16A34A", "dis", "", "https://web.whatsapp.com", "md"));
    l.push_back(k("Tüm raporlar", "fa-solid fa-chart-line", "#0F172A", "ic", "/raporlar", "", "full"));
    return l;
}

DemoYanit anaSayfa(const Durum &d, const DemoIstek &i) {
    if (d.eskiSunucu)
        return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>", "text/html; charset=utf-8",
                              404);
    double stokDeger = 0;
    Json veri = {{"kullanici_ad", s8(ilkAd(i))},
                 {"finans", finans(*d.sunucu)},
                 {"eticaret_aktif", d.eticaretAktif},
                 {"stok_uyarilari", stokUyarilari(d, stokDeger)},
                 {"kisayollar", kisayollar()}};
    veri["finans"]["stok_deger"] = stokDeger > 0 ? stokDeger : 512340.9;
    if (d.eticaretAktif) {
        veri["kanallar"] = kanallar();
        veri["kargo_hedef"] = "/eticaret/siparisler";
    }
    return zarfBasari(std::move(veri));
}

} // namespace

void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    d->sunucu = &s;
    d->stokSatiri = s.ayarlar().anaSayfaStokSatiri;
    s.yol("GET", "/dashboard/ana-sayfa", [d](const DemoIstek &i) { return anaSayfa(*d, i); });
    s.yol(
        "POST", "/_demo/ana_sayfa",
        [d](const DemoIstek &i) {
            if (const Json &a = i.alan("eticaret_aktif"); a.is_boolean())
                d->eticaretAktif = a.get<bool>();
            if (const Json &e = i.alan("eski_sunucu"); e.is_boolean())
                d->eskiSunucu = e.get<bool>();
            return zarfBasari({{"eticaret_aktif", d->eticaretAktif}, {"eski_sunucu", d->eskiSunucu}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::ana_sayfa
