// The idefix finance month: per day of the asked month the orders, products, turnover, discount,
// commission, estimated shipping, cost, VAT share and net profit of the idefix orders (cancelled
// and returned ones apart, counted in their own totals), the matching day of the month before as
// the comparison, and each day's orders. The profit rule is the one the order list shows, so a
// day's net profit is the sum of its orders'. Owners and marketplace.finance only.
#include "demo_sunucu/moduller/pazaryeri/idefix_finans.h"

#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <cmath>

namespace tarvix::demo::pazaryeri {

namespace {

const char *const kAyAdlari[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                 "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// Rounds to two decimals, 10.126 to 10.13. It is applied only when values are written out; the
// sums stay unrounded, so rounded day figures may add up to slightly more or less than the
// month's.
double yuvarla(double v) {
    return std::round(v * 100) / 100;
}

// Running sums over orders. The same type serves one order, one day, the delivered orders and the
// whole month, which keeps their figures on one rule.
struct Rakam {
    int orders = 0, products = 0;
    double gross = 0, discount = 0, commission = 0, cargo = 0, cost = 0, vat = 0;
    double satis() const { return gross - discount; }
    // With gross 200, discount 20, commission 18, cargo 10, cost 90 and vat 9, satis() is 180 and
    // net() is 53.
    double net() const { return satis() - commission - cargo - cost - vat; }
    void ekle(const Siparis &s) {
        ++orders;
        for (const Kalem &k : s.kalemler) {
            products += k.adet;
            gross += k.fiyat * k.adet;
            // The discount is taken once per line, not per piece, unlike price and unit cost; the
            // shipping below is also per line.
            discount += k.indirim;
            const double t = k.tutar();
            commission += t * k.komisyonOran;
            cargo += k.kargo / 2;
            cost += k.birimMaliyet * k.adet;
            // Works out at 5% of the line's amount: 120 gives 20, then 6.
            vat += t * 0.2 / 1.2 * 0.3;
        }
    }
    // Adds its keys to the object passed in and leaves the others alone, so the caller can set the
    // day's date before and the comparison after.
    void json(Json &j) const {
        j["orders"] = orders;
        j["products"] = products;
        j["gross_sales"] = yuvarla(gross);
        j["discount"] = yuvarla(discount);
        j["net_sales"] = yuvarla(satis());
        j["commission"] = yuvarla(commission);
        j["cargo"] = yuvarla(cargo);
        j["product_cost"] = yuvarla(cost);
        j["vat"] = yuvarla(vat);
        j["stopaj"] = 0.0;
        j["net_profit"] = yuvarla(net());
    }
};

bool disarida(const Siparis &s) {
    return s.durum == u"iptal" || s.durum == u"iade";
}

// Excluded orders keep their sales and cost figures in the row, but net is 0 and kar_disi is true,
// so adding up the rows' net matches the day's profit.
Json siparisJson(const Siparis &s) {
    Rakam r;
    r.ekle(s);
    // front() on an empty list is undefined, so an order without lines gets an empty title.
    const QString urun = s.kalemler.empty() ? QString() : s.kalemler.front().baslik;
    int adet = 0;
    for (const Kalem &k : s.kalemler)
        adet += k.adet;
    return Json{{"no", s.no.toStdString()},
                {"gorunen", s.no.toStdString()},
                {"urun", urun.toStdString()},
                {"kalem", int(s.kalemler.size())},
                {"saat", s.tarih.toString(QStringLiteral("HH:mm")).toStdString()},
                {"durum", s.durum.toStdString()},
                {"adet", adet},
                {"satis", yuvarla(r.satis())},
                {"komisyon", yuvarla(r.commission)},
                {"kargo", yuvarla(r.cargo)},
                {"maliyet", yuvarla(r.cost)},
                {"stopaj", 0.0},
                {"kdv", yuvarla(r.vat)},
                {"net", disarida(s) ? 0.0 : yuvarla(r.net())},
                {"kar_disi", disarida(s)}};
}

bool finansGorur(const DemoIstek &i) {
    // value() throws on anything but an object, hence the type checks; a user without "access"
    // falls through to the ordinary right check.
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    if (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false)))
        return true;
    return demoYetkili(i, "marketplace.finance");
}

} // namespace

// siparisler is called anew for each request, so the answer follows the current orders. It must
// return a valid pointer, and the list must stay unchanged while the loop runs.
void idefixFinansKaydet(DemoSunucu &sunucu, std::function<const std::vector<Siparis> *()> siparisler) {
    sunucu.yol("GET", "/kanal-idefix/finans", [siparisler](const DemoIstek &i) {
        if (!finansGorur(i))
            return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
        const QDate bugun = demoBugun();
        int ay = i.sorguDegeri(QStringLiteral("ay")).toInt(),
            yil = i.sorguDegeri(QStringLiteral("yil")).toInt();
        // Missing or non-numeric values read as 0. One bad value replaces both: ay=13 with
        // yil=2024 shows the current month of the current year.
        if (ay < 1 || ay > 12 || yil < 2000 || yil > 2100) {
            ay = bugun.month();
            yil = bugun.year();
        }
        // When given, the number must match exactly and narrows everything below, the previous
        // month's figures included.
        const QString no = i.sorguDegeri(QStringLiteral("siparis_no")).trimmed();
        const QDate bas(yil, ay, 1);
        const QDate onceki = bas.addMonths(-1);
        const int gunSayisi = bas.daysInMonth();
        // Day d sits at index d - 1, and each month's vector has that month's own length.
        std::vector<Rakam> gunler(static_cast<size_t>(gunSayisi));
        std::vector<Rakam> oncekiGunler(static_cast<size_t>(onceki.daysInMonth()));
        std::vector<Json> gunSiparisleri(static_cast<size_t>(gunSayisi), Json::array());
        std::vector<bool> iadeli(static_cast<size_t>(gunSayisi), false);
        Rakam toplam, teslimEdilen;
        int iade = 0, iptal = 0, teslim = 0, bekleyen = 0;
        double iadeTutar = 0, iptalTutar = 0;
        for (const Siparis &s : *siparisler()) {
            if (!no.isEmpty() && s.no != no)
                continue;
            const QDate g = s.tarih.date();
            // This must come before the month check below, which skips every order of the previous
            // month.
            if (g.year() == onceki.year() && g.month() == onceki.month() && !disarida(s))
                oncekiGunler[size_t(g.day() - 1)].ekle(s);
            if (g.year() != yil || g.month() != ay)
                continue;
            const size_t k = size_t(g.day() - 1);
            // Listed before the exclusion below, so cancelled and returned orders still show up
            // under their day.
            gunSiparisleri[k].push_back(siparisJson(s));
            if (s.durum == u"iade" || s.durum == u"iptal") {
                iadeli[k] = true;
                (s.durum == u"iade" ? iade : iptal) += 1;
                (s.durum == u"iade" ? iadeTutar : iptalTutar) += s.tutar();
                continue;
            }
            // Only orders that count reach this point. Any status other than teslim_edildi goes to
            // bekleyen, so teslim and bekleyen together equal toplam.orders.
            gunler[k].ekle(s);
            toplam.ekle(s);
            (s.durum == u"teslim_edildi" ? teslim : bekleyen) += 1;
            if (s.durum == u"teslim_edildi")
                teslimEdilen.ekle(s);
        }
        Json liste = Json::array();
        int aktif = 0;
        for (int d = 0; d < gunSayisi; ++d) {
            const QDate gun = bas.addDays(d);
            Json j{{"gun", gun.toString(Qt::ISODate).toStdString()}, {"day", d + 1}};
            gunler[size_t(d)].json(j);
            // The previous month may be shorter: 30 March has no partner in February and is
            // compared with zero.
            const Rakam o = size_t(d) < oncekiGunler.size() ? oncekiGunler[size_t(d)] : Rakam{};
            j["prev_net_profit"] = yuvarla(o.net());
            j["has_returns"] = bool(iadeli[size_t(d)]);
            j["siparisler"] = gunSiparisleri[size_t(d)];
            aktif += gunler[size_t(d)].orders > 0;
            liste.push_back(j);
        }
        // Sums the whole previous month, even days no row is paired with: for February, 29 to 31
        // January still count here.
        double oncekiNet = 0;
        for (const Rakam &o : oncekiGunler)
            oncekiNet += o.net();
        Json ozet = Json::object();
        toplam.json(ozet);
        ozet["prev_net_profit"] = yuvarla(oncekiNet);
        // Profit before the VAT share; taking off toplam.vat gives net_profit.
        ozet["ara_kar"] = yuvarla(toplam.satis() - toplam.commission - toplam.cargo - toplam.cost);
        ozet["teslim"] = teslim;
        ozet["bekleyen"] = bekleyen;
        // Every commission here comes from the lines' own records.
        ozet["komisyon_api_siparis"] = toplam.orders;
        // The payout covers the delivered orders.
        ozet["hakedis"] = yuvarla(teslimEdilen.satis() - teslimEdilen.commission - teslimEdilen.cargo);
        ozet["hakedis_siparis"] = teslim;
        ozet["iade"] = iade;
        ozet["iade_tutar"] = yuvarla(iadeTutar);
        ozet["iptal"] = iptal;
        ozet["iptal_tutar"] = yuvarla(iptalTutar);
        // Averages are per day with counted orders, not per calendar day: 300 net over 3 such days
        // gives 100. The floor of 1 avoids dividing by zero in an empty month.
        const int bolen = std::max(1, aktif);
        const bool buAy = bugun.year() == yil && bugun.month() == ay;
        // The day to open first is today in the current month, otherwise the first of the month.
        const QString varsayilan = (buAy ? bugun : bas).toString(Qt::ISODate);
        const QString baslik = QString::fromUtf8(kAyAdlari[ay - 1]) + u' ' + QString::number(yil);
        const QString oncekiBaslik =
            QString::fromUtf8(kAyAdlari[onceki.month() - 1]) + u' ' + QString::number(onceki.year());
        return zarfBasari(Json{{"ay", ay},
                               {"yil", yil},
                               {"ay_baslik", baslik.toStdString()},
                               {"onceki_baslik", oncekiBaslik.toStdString()},
                               {"varsayilan_gun", varsayilan.toStdString()},
                               {"bugun", bugun.toString(Qt::ISODate).toStdString()},
                               {"aktif_gun", aktif},
                               {"ozet", ozet},
                               {"ortalama",
                                {{"net_profit", yuvarla(toplam.net() / bolen)},
                                 {"net_sales", yuvarla(toplam.satis() / bolen)},
                                 {"orders", double(toplam.orders) / bolen}}},
                               {"gunler", liste}});
    });
}

} // namespace tarvix::demo::pazaryeri
