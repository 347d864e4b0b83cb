// The stand-in's home dashboard (moduller/ana_sayfa), built at every request from the books the
// other modules keep, so each figure is the sum of a module's own list of the same period:
//   ciro, ciro_adet   the month's sales up to today (demo_satislar.h): the marketplace hub's and
//                     the channel screens' orders neither cancelled nor returned, the web store's
//                     orders not cancelled, the till's receipts less their returns, the cafe's
//                     tickets not cancelled, each as its own list or report sums them;
//   kesilen           the outgoing invoices of the month the reports count (DemoFaturalar::
//                     kesilenler: the general report's income of the month, gross), so a
//                     cancelled, refused or faulty e-invoice is left out of both alike;
//   masraf            the incoming invoices of the month as "Gelen Faturalar" totals them plus
//                     the expenses entered by hand in the month (the expense list's total);
//   masraf_adet       those incoming invoices; masraf_manuel_adet those expenses;
//   stok_deger        on hand times unit cost over the warehouse's cards;
//   kanallar          each connected channel of the channel table (demo_kanallar.h): today's
//                     orders, those waiting for shipment, the late among them, the last 30 days'
//                     and the last synchronisation, from the same orders.
// The figures follow the user's rights as the server's do: the money only to the owner and to
// users with "finance.view" or "reports.view", the channels to those who see orders or the store,
// the stock lists to the warehouse's users. The user's name, stock warning lists from the
// warehouse's cards (odd ids stand for the products sold online; padded to --ana-sayfa-stok) and
// shortcuts of every width class (an in-app route, https links, a "file:" address, an unknown icon).
//
// GET "/dashboard/ana-sayfa"; POST "/_demo/ana_sayfa" {"eticaret_aktif", "eski_sunucu"}: the
// channels off, or every answer an HTML 404 as a server without the dashboard gives. Reads only.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_yanit.h"

#include <QDate>

#include <cmath>
#include <initializer_list>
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

double kurus(double x) {
    return std::round(x * 100) / 100;
}

const Json &erisim(const DemoIstek &i) {
    static const Json kBos = Json::object();
    if (!i.kullanici.is_object())
        return kBos;
    const auto it = i.kullanici.find("access");
    return it != i.kullanici.end() && it->is_object() ? *it : kBos;
}

// The owner, a super administrator, or a user holding one of the rights.
bool yetkili(const DemoIstek &i, std::initializer_list<const char *> haklar) {
    const Json &e = erisim(i);
    if (e.value("is_owner", false) || e.value("is_super_admin", false))
        return true;
    for (const char *h : haklar)
        if (demoYetkili(i, h))
            return true;
    return false;
}

// The month's figures, from the first of the month to today.
Json finans(DemoSunucu &s, double stokDeger) {
    const QDate bugun = demoBugun();
    const QDate ilk(bugun.year(), bugun.month(), 1);
    DemoToplam satis;
    for (DemoSatislar *k : s.satislar()) {
        const DemoToplam t = k->donem(ilk, bugun);
        satis.tutar += t.tutar;
        satis.adet += t.adet;
    }
    DemoFaturalar::Donem faturalar;
    DemoToplam kesilen;
    if (DemoFaturalar *f = s.faturalar()) {
        faturalar = f->donem(ilk, bugun);
        kesilen = f->kesilenler(ilk, bugun);
    }
    const DemoToplam elle = s.finans() ? s.finans()->masraflar(ilk, bugun) : DemoToplam();
    return {{"ciro", kurus(satis.tutar)},
            {"kesilen", kurus(kesilen.tutar)},
            {"masraf", kurus(faturalar.gelen.tutar + elle.tutar)},
            {"stok_deger", kurus(stokDeger)},
            {"ciro_adet", satis.adet},
            {"masraf_adet", faturalar.gelen.adet},
            {"masraf_manuel_adet", elle.adet}};
}

// The connected channels of the table, with their orders' figures.
Json kanallar(DemoSunucu &s) {
    Json l = Json::array();
    for (const auto &[k, sayi] : bagliKanalSayilari(s))
        l.push_back({{"kod", s8(k.kod)},
                     {"bugun", sayi.bugun},
                     {"bekleyen", sayi.bekleyen},
                     {"bekleyen_kritik", sayi.kritik},
                     {"son30", sayi.son30},
                     {"son_sync", s8(sayi.sonSenkron)}});
    return l;
}

Json urunSatiri(const Json &kart, double miktar) {
    return {{"id", kart.value("id", qint64(0))},
            {"ad", kart.value("ad", std::string())},
            {"kod", kart.value("kod", std::string())},
            {"birim", kart.value("birim", std::string())},
            {"gorsel", ""},
            {"mevcut_miktar", miktar}};
}

// The stock's value at cost over the cards on hand.
double stokDegeri(const Durum &d) {
    double deger = 0;
    if (const DemoStok *stok = d.sunucu->stok())
        for (const DemoStok::Miktar &m : stok->miktarlar())
            if (m.mevcut > 0)
                deger += m.mevcut * m.birimMaliyet;
    return deger;
}

// The cards out of stock (zero or below) and low (1 to 4), the odd ids standing for the products
// sold online; padded with made-up rows to stokSatiri when asked for a large set.
Json stokUyarilari(const Durum &d) {
    Json listeler = {{"et_yok", Json::array()},
                     {"et_az", Json::array()},
                     {"dp_yok", Json::array()},
                     {"dp_az", Json::array()}};
    const int sinir = d.stokSatiri > 0 ? d.stokSatiri : 30;
    if (const DemoStok *stok = d.sunucu->stok())
        for (const DemoStok::Miktar &m : stok->miktarlar()) {
            if (m.mevcut > 4)
                continue;
            Json &liste =
                listeler[std::string(m.id % 2 == 1 ? "et_" : "dp_") + (m.mevcut <= 0 ? "yok" : "az")];
            if (int(liste.size()) < sinir)
                if (const std::optional<Json> kart = stok->kart(m.id))
                    liste.push_back(urunSatiri(*kart, m.mevcut));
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
    const bool kanalGorur = yetkili(i, {"orders.view", "marketplace.view", "ecommerce.view"});
    Json veri = {{"kullanici_ad", s8(ilkAd(i))},
                 {"eticaret_aktif", d.eticaretAktif && kanalGorur},
                 {"kisayollar", kisayollar()}};
    if (yetkili(i, {"depo.view", "depo.edit"}))
        veri["stok_uyarilari"] = stokUyarilari(d);
    if (yetkili(i, {"finance.view", "reports.view"}))
        veri["finans"] = finans(*d.sunucu, stokDegeri(d));
    if (d.eticaretAktif && kanalGorur) {
        veri["kanallar"] = kanallar(*d.sunucu);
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
