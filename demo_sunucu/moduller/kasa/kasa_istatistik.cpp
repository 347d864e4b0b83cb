// GET "/kasa/istatistik" ("bas", "bit": yyyy-MM-dd, both days included; without them the current
// month): the till's totals, per-user figures and the ten best-selling products over the receipts
// of "kasa/fisler" (kasa_ortak.h), for users with the reports right. The demo keeps no purchase
// prices: the estimated profit is a quarter of the net revenue. VAT comes from the catalogue's
// rate of each product (none for a manual line).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDate>
#include <QHash>

#include <map>

namespace tarvix::demo::kasa_istatistik {

namespace {

using kasa::metin;
using kasa::sayi;
using kasa::yuvarla;

// Applied to revenue after VAT: 100 net gives an estimated profit of 25.
constexpr double kKarOrani = 0.25;

// Used once for the whole period and once per user. Returns are summed as positive amounts in
// iadeTutari and taken off net and kdv, while brut, indirim and satisToplami count sales only.
struct Toplam {
    qint64 satis = 0, iade = 0;
    double brut = 0, iadeTutari = 0, net = 0, kdv = 0, indirim = 0, satisToplami = 0;
};

// Sums over sales only; returned goods don't lower a product's figures. ciro includes VAT, netCiro
// doesn't.
struct UrunToplami {
    std::string ad, barkod;
    double miktar = 0, ciro = 0, netCiro = 0;
};

// Makes one pass over the receipts, filling the period, user and product totals together, then
// sorts the products and builds the reply. Sums stay unrounded until output so that small rounding
// differences don't add up.
DemoYanit istatistik(DemoSunucu &s, const DemoIstek &istek) {
    const QDate bugun = demoBugun();
    QDate bas = QDate::fromString(istek.sorguDegeri(QStringLiteral("bas")), Qt::ISODate);
    QDate bit = QDate::fromString(istek.sorguDegeri(QStringLiteral("bit")), Qt::ISODate);
    // An absent or unreadable date parses as invalid, and each bound falls back on its own: the
    // start to the first of the month, the end to today.
    if (!bas.isValid())
        bas = QDate(bugun.year(), bugun.month(), 1);
    if (!bit.isValid())
        bit = bugun;
    if (bit < bas)
        return zarfHata(422, QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));

    // Index by product id, so each receipt line finds its VAT rate without searching the catalogue
    // again. The pointers hold only while the catalogue is unchanged, which is the case for this
    // call.
    QHash<qint64, const Json *> katalog;
    const Json &urunler = s.veri().belge(QStringLiteral("kasa/urunler"));
    // Pointers into the document itself, not into a copy of the list.
    if (urunler.is_object() && urunler.contains("urunler") && urunler["urunler"].is_array())
        for (const Json &u : urunler["urunler"])
            if (u.is_object() && u.value("id", Json(0)).is_number_integer())
                katalog.insert(u.value("id", Json(0)).get<qint64>(), &u);

    Toplam genel;
    std::map<std::string, Toplam> kisiler; // by name: the table shows names
    // Remembers users in the order their first receipt appears; the map alone would list them
    // alphabetically.
    std::vector<std::string> kisiSirasi;
    std::map<std::string, UrunToplami> urunToplamlari;
    for (const Json &f : kasa::fisler(s)) {
        if (!f.is_object())
            continue;
        // The first ten characters of the timestamp are the day; the time is cut off so that both
        // end days count in full. A receipt without a readable day is skipped.
        const QDate gun = QDate::fromString(metin(f.value("created_at", Json())).left(10), Qt::ISODate);
        if (!gun.isValid() || gun < bas || gun > bit)
            continue;
        const bool iade = metin(f.value("tip", Json())) == u"iade";
        double kdv = 0;
        for (const Json &satir : f.value("lines", Json::array())) {
            if (!satir.is_object())
                continue;
            const double tutar = sayi(satir.value("total", Json()));
            const qint64 urunId = satir.value("product_id", Json(0)).is_number_integer()
                                      ? satir.value("product_id", Json(0)).get<qint64>()
                                      : 0;
            const Json *urun = katalog.value(urunId);
            const double oran = urun ? sayi(urun->value("kdv", Json(0))) : 0;
            // Line totals include VAT, so the tax is taken out of them: 120 at 20 percent is 120 -
            // 120 / 1.2 = 20. A rate of 0 gives 0.
            const double satirKdv = tutar - tutar / (1 + oran / 100);
            kdv += satirKdv;
            // Placed after the VAT sum on purpose: a return's tax is still needed below, but its
            // goods stay out of the best-seller list.
            if (iade)
                continue;
            // Manual lines have no id and are grouped by name; the "el:" prefix keeps a manual
            // line named "15" apart from product 15.
            const std::string anahtar = urunId > 0 ? std::to_string(urunId)
                                                   : "el:" + metin(satir.value("name", Json())).toStdString();
            UrunToplami &u = urunToplamlari[anahtar];
            // Overwritten on each sale, so the name on the last receipt read is the one shown.
            u.ad = metin(satir.value("name", Json())).toStdString();
            u.barkod = urun ? metin(urun->value("barcode", Json())).toStdString() : std::string();
            u.miktar += sayi(satir.value("quantity", Json()));
            u.ciro += tutar;
            u.netCiro += tutar - satirKdv;
        }
        const double toplam = sayi(f.value("total", Json()));
        const std::string kisi = metin(f.value("kullanici_adi", Json())).toStdString();
        // Must precede the kisiler[kisi] below, which creates the entry and would make every user
        // look already known.
        if (!kisiler.count(kisi))
            kisiSirasi.push_back(kisi);
        // Updates the overall and the user's totals in one step, so the two can't drift apart. The
        // branch on iade is needed because return receipts store positive totals.
        for (Toplam *t : {&genel, &kisiler[kisi]}) {
            if (iade) {
                ++t->iade;
                t->iadeTutari += toplam;
                t->net -= toplam;
                t->kdv -= kdv;
            } else {
                ++t->satis;
                t->brut += sayi(f.value("subtotal", Json()));
                t->indirim += sayi(f.value("discount", Json()));
                t->satisToplami += toplam;
                t->net += toplam;
                t->kdv += kdv;
            }
        }
    }

    // Revenue without VAT: net 120 with 20 tax gives 100. It turns negative when returns outweigh
    // sales.
    const auto netCiro = [](const Toplam &t) {
        return yuvarla(t.net - t.kdv);
    };
    Json kullanicilar = Json::array();
    for (const std::string &ad : kisiSirasi) {
        const Toplam &t = kisiler[ad];
        kullanicilar.push_back({{"kullanici_adi", ad},
                                {"sale_count", t.satis},
                                {"refund_count", t.iade},
                                {"net_total", yuvarla(t.net)},
                                {"net_revenue", netCiro(t)},
                                {"estimated_profit", yuvarla(netCiro(t) * kKarOrani)}});
    }
    std::vector<UrunToplami> sirali;
    for (const auto &[anahtar, u] : urunToplamlari)
        sirali.push_back(u);
    // Highest turnover first. Stable sorting leaves equal products in the map's key order, so the
    // same data gives the same list each time.
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const UrunToplami &a, const UrunToplami &b) { return a.ciro > b.ciro; });
    Json enCok = Json::array();
    for (std::size_t i = 0; i < sirali.size() && i < 10; ++i) {
        const UrunToplami &u = sirali[i];
        enCok.push_back({{"urun_adi", u.ad},
                         {"barkod", u.barkod},
                         {"miktar", u.miktar},
                         {"ciro", yuvarla(u.ciro)},
                         {"net_ciro", yuvarla(u.netCiro)},
                         {"tahmini_kar", yuvarla(u.netCiro * kKarOrani)}});
    }
    // The average ticket divides sales by the number of sales, so returns don't pull it down: 300
    // over 4 sales is 75 even if one was refunded. With no sales it is 0 rather than a division by
    // zero.
    Json ozet{{"sale_count", genel.satis},
              {"refund_count", genel.iade},
              {"gross_total", yuvarla(genel.brut)},
              {"refund_total", yuvarla(genel.iadeTutari)},
              {"net_total", yuvarla(genel.net)},
              {"tax_total", yuvarla(genel.kdv)},
              {"net_revenue", netCiro(genel)},
              {"discount_total", yuvarla(genel.indirim)},
              {"estimated_profit", yuvarla(netCiro(genel) * kKarOrani)},
              {"avg_ticket", genel.satis ? yuvarla(genel.satisToplami / double(genel.satis)) : 0.0}};
    return zarfBasari(
        Json{{"summary", std::move(ozet)}, {"users", std::move(kullanicilar)}, {"top", std::move(enCok)}});
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    DemoSunucu *s = &sunucu;
    // kasaYetkili guards the route with the reports right, so istatistik itself makes no rights
    // check.
    sunucu.yol("GET", "/kasa/istatistik",
               kasa::kasaYetkili(kasa::KasaHakki::rapor,
                                 [s](const DemoIstek &istek) { return istatistik(*s, istek); }));
}

} // namespace tarvix::demo::kasa_istatistik
