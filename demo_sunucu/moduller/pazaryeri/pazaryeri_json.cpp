// The hub's JSON of the stand-in's compact records.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <algorithm>
#include <cmath>

namespace tarvix::demo::pazaryeri {

namespace {

// Two decimals, with halves going away from zero: 10.0 / 3 becomes 3.33. Every derived amount in
// the JSON below passes through here, so totals don't show binary residue.
double yuvarla(double v) {
    return std::round(v * 100) / 100;
}

std::string s8(const QString &s) {
    return s.toStdString();
}

// A chain with a fallback: any status not listed, an empty one included, comes out as UnSupplied.
// A new status therefore needs its own line here, and also in durumGrubu and durumEtiketi, which
// have their own fallbacks.
const char *hamDurum(const QString &d) {
    if (d == u"yeni")
        return "Created";
    if (d == u"hazirlaniyor")
        return "Picking";
    if (d == u"kargoda")
        return "Shipped";
    if (d == u"teslim_edildi")
        return "Delivered";
    if (d == u"teslim_edilemedi")
        return "UnDelivered";
    if (d == u"iptal")
        return "Cancelled";
    if (d == u"iade")
        return "Returned";
    return "UnSupplied";
}

// The reason is dropped when the action is open, so callers can pass one unconditionally.
Json aksiyon(bool acik, const char *neden) {
    return Json{{"acik", acik}, {"neden", acik ? "" : neden}};
}

} // namespace

// Folds statuses into the keys that the month counters use: teslim_edildi becomes teslim, five
// statuses keep their name, and teslim_edilemedi, tedarik_edilemedi or anything unknown falls to
// diger. The counters look their key up by this text, so renaming a group here silently stops its
// count.
QString durumGrubu(const QString &d) {
    if (d == u"teslim_edildi")
        return QStringLiteral("teslim");
    if (d == u"yeni" || d == u"hazirlaniyor" || d == u"kargoda" || d == u"iptal" || d == u"iade")
        return d;
    return QStringLiteral("diger");
}

QString durumEtiketi(const QString &d) {
    static const QHash<QString, QString> k{
        {QStringLiteral("yeni"), QStringLiteral("Yeni")},
        {QStringLiteral("hazirlaniyor"), QStringLiteral("Hazırlanıyor")},
        {QStringLiteral("kargoda"), QStringLiteral("Kargoda")},
        {QStringLiteral("teslim_edildi"), QStringLiteral("Teslim Edildi")},
        {QStringLiteral("teslim_edilemedi"), QStringLiteral("Teslim Edilemedi")},
        {QStringLiteral("tedarik_edilemedi"), QStringLiteral("Tedarik Edilemedi")},
        {QStringLiteral("iptal"), QStringLiteral("İptal")},
        {QStringLiteral("iade"), QStringLiteral("İade")},
    };
    // An unknown status yields an empty label, not the raw status.
    return k.value(d);
}

QString faturaGecikme(const Siparis &s, const QDate &bugun) {
    // The validity check has to precede the comparisons: an invalid QDate sorts before every real
    // date and would read as overdue. With a deadline on the 10th, the 9th gives an empty string,
    // the 10th son_gun and the 11th gecikmis.
    if (s.kanal != u"trendyol" || s.fatura != u"bekliyor" || !s.faturaSonGun.isValid())
        return {};
    if (s.faturaSonGun < bugun)
        return QStringLiteral("gecikmis");
    if (s.faturaSonGun == bugun)
        return QStringLiteral("son_gun");
    return {};
}

// Each part is rounded before the profits are taken from the rounded parts, so the figures on a
// card add up to the cent. A line of 120 with commission rate 0.15, cost 50, shipping 10 and
// service 2 gives commission 18, VAT 20 and withholding 1, hence araKar 120 - 18 - 10 - 2 - 50 =
// 40 and netKar 40 - 20 - 1 = 19.
KalemFinansi kalemFinansi(const Kalem &k) {
    const double tutar = k.tutar();
    KalemFinansi f;
    f.fiyat = yuvarla(tutar);
    f.komisyon = yuvarla(tutar * k.komisyonOran);
    // Cost is per unit and multiplied by the count, while shipping and service below are taken as
    // amounts for the whole line.
    f.maliyet = yuvarla(k.birimMaliyet * k.adet);
    // The sale amount includes 20 percent VAT, so dividing by 1.2 gives the net and the difference
    // is the tax. The rate is also written as kdv_orani in kalemFinansJson; the two must change
    // together.
    f.kdv = yuvarla(tutar - tutar / 1.2);
    // One percent of the amount without VAT: 120 / 1.2 * 0.01 = 1.
    f.stopaj = yuvarla(tutar / 1.2 * 0.01);
    f.kargo = yuvarla(k.kargo);
    f.hizmet = yuvarla(k.hizmet);
    // As the order card reads them top down: the sale less commission, shipping, service and
    // cost is the profit before tax; less the VAT and the withholding shown under it, what is
    // left in the pocket.
    f.araKar = yuvarla(f.fiyat - f.komisyon - f.kargo - f.hizmet - f.maliyet);
    f.netKar = yuvarla(f.araKar - f.kdv - f.stopaj);
    return f;
}

Json kalemFinansJson(const Kalem &k) {
    const KalemFinansi f = kalemFinansi(k);
    // The commission rate is held as a fraction and sent as a percentage, so 0.15 goes out as 15.
    return Json{{"adet", k.adet},
                {"kar_adet", k.adet},
                {"iade_adet", 0},
                {"acik_adet", 0},
                {"siparis_fiyati", f.fiyat},
                {"komisyon", f.komisyon},
                {"komisyon_oran", yuvarla(k.komisyonOran * 100)},
                {"birim_maliyet", k.birimMaliyet},
                {"maliyet", f.maliyet},
                {"kdv_orani", 20},
                {"kdv", f.kdv},
                {"kargo", f.kargo},
                {"hizmet", f.hizmet},
                {"stopaj", f.stopaj},
                {"ara_kar", f.araKar},
                {"net_kar", f.netKar},
                {"komisyon_tahmini", k.komisyonTahmini},
                {"kargo_tahmini", k.kargoTahmini},
                {"maliyet_kaynak", "stok_karti"}};
}

// Adds up the already rounded line figures instead of recomputing from raw amounts, so the order
// total equals the sum of the lines shown. The totals are rounded once more on output only to
// clear floating point drift.
Json siparisFinansJson(const Siparis &s) {
    Json kalemler = Json::array();
    double fiyat = 0, komisyon = 0, kargo = 0, hizmet = 0, maliyet = 0, kdv = 0, stopaj = 0, araKar = 0,
           netKar = 0;
    int adet = 0;
    for (const Kalem &k : s.kalemler) {
        const KalemFinansi f = kalemFinansi(k);
        fiyat += f.fiyat;
        komisyon += f.komisyon;
        kargo += f.kargo;
        hizmet += f.hizmet;
        maliyet += f.maliyet;
        kdv += f.kdv;
        stopaj += f.stopaj;
        araKar += f.araKar;
        netKar += f.netKar;
        adet += k.adet;
        kalemler.push_back(Json{{"id", k.id},
                                {"adet", k.adet},
                                {"kar_adet", k.adet},
                                {"baslik", s8(k.baslik)},
                                {"birim_fiyat", k.fiyat},
                                {"komisyon_oran", yuvarla(k.komisyonOran * 100)},
                                {"birim_maliyet", k.birimMaliyet},
                                {"kargo", f.kargo},
                                {"hizmet", f.hizmet},
                                {"net_kar", f.netKar},
                                {"komisyon_tahmini", k.komisyonTahmini},
                                {"maliyet_kaynak", "stok_karti"}});
    }
    // This only sets a flag and a note; the totals below are still filled with the order's
    // amounts. Returned orders are not flagged here, unlike in anaSayfaOzeti, where the variable
    // of the same name means cancelled or returned.
    const bool disi = s.durum == u"iptal" || s.durum == u"tedarik_edilemedi";
    Json uyarilar = Json::array();
    // One estimated line is enough for the warning, and the break keeps it from being repeated for
    // each further line.
    for (const Kalem &k : s.kalemler)
        if (k.kargoTahmini) {
            uyarilar.push_back("Kargo tutarı tahminidir; fatura gelince kesinleşir.");
            break;
        }
    // The margin is net profit over the sale in percent: 19 of 120 gives 15.83. An order with no
    // sale amount gets 0 instead of a division by zero. A returned order reports its full unit
    // count as iade_adet.
    return Json{{"kar_kalitesi", s.kanal == u"trendyol" || s.kanal == u"hepsiburada" ? "gercek" : "tahmini"},
                {"durum_notu", disi ? "İptal edilen sipariş kâr hesabına girmez." : ""},
                {"kar_disi", disi},
                {"toplam",
                 {{"siparis_fiyati", yuvarla(fiyat)},
                  {"kar_fiyati", yuvarla(fiyat)},
                  {"komisyon", yuvarla(komisyon)},
                  {"kargo", yuvarla(kargo)},
                  {"hizmet", yuvarla(hizmet)},
                  {"maliyet", yuvarla(maliyet)},
                  {"kdv", yuvarla(kdv)},
                  {"stopaj", yuvarla(stopaj)},
                  {"ara_kar", yuvarla(araKar)},
                  {"net_kar", yuvarla(netKar)},
                  {"kar_marji", fiyat > 0 ? yuvarla(netKar / fiyat * 100) : 0.0},
                  {"musteri_odedi", yuvarla(fiyat)},
                  {"toplam_adet", adet},
                  {"iade_adet", s.durum == u"iade" ? adet : 0},
                  {"acik_iade_adet", 0}}},
                {"kalemler", kalemler},
                {"iade_kalemleri", Json::array()},
                {"uyarilar", uyarilar}};
}

// Builds one row of the order list. Without karGor the finans key of each line and the kar key of
// the order are left out entirely, while sale amounts stay visible.
Json satirJson(const Durum &d, const Siparis &s, bool karGor) {
    const Alici &a = d.alici(s);
    const QDate bugun = demoBugun();
    Json kalemler = Json::array();
    int adet = 0;
    for (const Kalem &k : s.kalemler) {
        Json kj{{"adet", k.adet},       {"baslik", s8(k.baslik)},     {"barkod", s8(k.barkod)},
                {"sku", s8(k.sku)},     {"gorsel_url", s8(k.gorsel)}, {"fiyat", k.fiyat},
                {"indirim", k.indirim}, {"tutar", yuvarla(k.tutar())}};
        if (karGor)
            kj["finans"] = kalemFinansJson(k);
        kalemler.push_back(std::move(kj));
        adet += k.adet;
    }
    const bool yeni = s.durum == u"yeni";
    // Combined with the !yeni test in the label action below, this leaves only hazirlaniyor open
    // for printing; a new order gets the reason that it must be taken into processing first.
    const bool etiketlik = yeni || s.durum == u"hazirlaniyor";
    // Taking an order into processing is offered for these two channels only. A new order
    // elsewhere gets the channel reason, and an order past that stage gets the reason that it
    // isn't new, whatever its channel.
    const bool islemeli = s.kanal == u"trendyol" || s.kanal == u"pazarama";
    // kritik means still new after more than 24 hours; exactly 24 hours doesn't count yet.
    // Satislar uses its own limit of 48 hours and also counts orders being prepared.
    Json j{{"siparis_no", s8(s.no)},
           {"tarih", s8(s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
           {"musteri", s8(a.ad)},
           {"durum", s8(s.durum)},
           {"durum_etiket", s8(durumEtiketi(s.durum))},
           {"durum_grubu", s8(durumGrubu(s.durum))},
           {"durum_ham", hamDurum(s.durum)},
           {"tutar", s.tutar()},
           {"para_birimi", "TRY"},
           {"kargo_firma", s8(s.kargo)},
           {"kargo_takip", s8(s.takip)},
           {"kargo_url", ""},
           {"il", s8(a.il)},
           {"ilce", s8(a.ilce)},
           {"bekliyor", yeni},
           {"kritik", yeni && s.tarih.secsTo(demoSimdi()) > 24 * 3600},
           {"fatura_durumu", s8(s.fatura)},
           {"fatura_gecikme", s8(faturaGecikme(s, bugun))},
           {"etiket_basildi", {{"sayi", s.etiketSayisi}, {"son", s8(s.etiketSon)}}},
           {"aksiyonlar",
            {{"isleme_al", aksiyon(yeni && islemeli, yeni ? "Bu pazaryerinde İşleme Al masaüstünde yok."
                                                          : "Sipariş yeni değil.")},
             {"etiket", aksiyon(etiketlik && !yeni, yeni ? "Etiket için sipariş önce işleme alınmalı."
                                                         : "Etiket yalnız hazırlanan siparişlere basılır.")},
             {"fatura", aksiyon(s.fatura == u"bekliyor", "Fatura kesilmiş ya da kesilemez.")}}},
           {"toplam_adet", adet},
           {"kalemler", kalemler}};
    if (karGor) {
        // f is const, and reading a missing key from a const Json is undefined, so each key picked
        // below must stay in what siparisFinansJson returns. The same holds for the first warning,
        // which is read only after the empty check.
        const Json f = siparisFinansJson(s);
        j["kar"] = Json{{"net_kar", f["toplam"]["net_kar"]},
                        {"ara_kar", f["toplam"]["ara_kar"]},
                        {"kar_marji", f["toplam"]["kar_marji"]},
                        {"kar_kalitesi", f["kar_kalitesi"]},
                        {"kar_disi", f["kar_disi"]},
                        {"uyari_var", !f["uyarilar"].empty()},
                        {"uyari", f["uyarilar"].empty() ? Json("") : f["uyarilar"][0]}};
    }
    // Earlier orders of the same buyer on this channel.
    int onceki = 0;
    // The strict date comparison keeps the order from counting itself. Status isn't looked at, so
    // cancelled orders count too. Each row scans the whole channel, so a list costs rows times
    // orders.
    if (const auto it = d.siparisler.constFind(s.kanal); it != d.siparisler.constEnd())
        for (const Siparis &o : *it)
            if (o.musteri == s.musteri && o.tarih < s.tarih)
                ++onceki;
    // A first-time buyer gets no key at all, not a zero.
    if (onceki > 0)
        j["tekrar_musteri"] = Json{{"onceki_siparis", onceki}};
    return j;
}

} // namespace tarvix::demo::pazaryeri

namespace tarvix::demo::pazaryeri {

namespace {

// Running totals of one day. It does no filtering: the caller decides which orders belong, and the
// sums stay unrounded until json.
struct GunToplami {
    int siparis = 0;
    double ciro = 0, komisyon = 0, kargo = 0, hizmet = 0, maliyet = 0, kdv = 0, stopaj = 0, araKar = 0,
           netKar = 0;
    void ekle(const Siparis &s) {
        ++siparis;
        for (const Kalem &k : s.kalemler) {
            const KalemFinansi f = kalemFinansi(k);
            ciro += f.fiyat;
            komisyon += f.komisyon;
            kargo += f.kargo;
            hizmet += f.hizmet;
            maliyet += f.maliyet;
            kdv += f.kdv;
            stopaj += f.stopaj;
            araKar += f.araKar;
            netKar += f.netKar;
        }
    }
    Json json(bool karGor) const {
        Json g{{"siparis", siparis}, {"ciro", yuvarla(ciro)}};
        if (!karGor)
            return g;
        g["net_kar"] = yuvarla(netKar);
        g["ara_kar"] = yuvarla(araKar);
        g["komisyon"] = yuvarla(komisyon);
        g["kargo"] = yuvarla(kargo);
        g["hizmet"] = yuvarla(hizmet);
        g["maliyet"] = yuvarla(maliyet);
        g["kdv"] = yuvarla(kdv);
        g["stopaj"] = yuvarla(stopaj);
        // Here the expenses include cost, VAT and withholding, so turnover minus this is the net
        // profit: 120 - (18 + 10 + 2 + 50 + 20 + 1) = 19. The gider_toplam of siparisOzeti covers
        // only commission, shipping and service.
        g["gider_toplam"] = yuvarla(komisyon + kargo + hizmet + maliyet + kdv + stopaj);
        return g;
    }
};

} // namespace

Json anaSayfaOzeti(const Durum &d, const QString &kanal, const QString &ay, bool karGor) {
    const QDate bugun = demoBugun();
    // ay is expected as yyyy-MM. Empty or malformed text gives an invalid date and falls back to
    // the current month.
    QDate ilk = QDate::fromString(ay + QStringLiteral("-01"), Qt::ISODate);
    if (!ilk.isValid())
        ilk = QDate(bugun.year(), bugun.month(), 1);
    // First day of the next month, used as an exclusive end, so month lengths need no handling.
    const QDate son = ilk.addMonths(1);
    Json sayim{{"toplam", 0}, {"yeni", 0}, {"hazirlaniyor", 0}, {"kargoda", 0},
               {"teslim", 0}, {"iade", 0}, {"iptal", 0}};
    int bekleyen = 0, sonGun = 0, gecikmis = 0;
    GunToplami bugunT, dunT;
    bool kargoTahmini = false;
    struct Satan {
        QString baslik, barkod, sku, gorsel;
        int adet = 0;
        double ciro = 0;
    };
    QHash<QString, Satan> satanlar;
    QStringList sira; // the order a product first sold in, for equal counts
    for (const Siparis &s : d.kanalSiparisleri(kanal)) {
        const QDate gun = s.tarih.date();
        const bool disi = s.durum == u"iptal" || s.durum == u"iade";
        // Today and yesterday are collected before the month filter, so they are filled whichever
        // month is asked for. On the 1st, yesterday lies in the previous month and would be lost
        // if this came after the continue.
        if (gun == bugun && !disi)
            bugunT.ekle(s);
        if (gun == bugun.addDays(-1) && !disi)
            dunT.ekle(s);
        if (gun < ilk || gun >= son)
            continue;
        sayim["toplam"] = sayim["toplam"].get<int>() + 1;
        // diger is not among the counters, so such orders raise only toplam. The contains check
        // also stops the assignment from adding a new key.
        if (const std::string g = s8(durumGrubu(s.durum)); sayim.contains(g))
            sayim[g] = sayim[g].get<int>() + 1;
        // Only delivered orders count as awaiting an invoice, while the deadline counts below take
        // any status that faturaGecikme accepts.
        if (s.fatura == u"bekliyor" && s.durum == u"teslim_edildi")
            ++bekleyen;
        const QString gecikme = faturaGecikme(s, bugun);
        sonGun += gecikme == u"son_gun";
        gecikmis += gecikme == u"gecikmis";
        // Cancelled and returned orders are counted above but add nothing to the best sellers.
        if (disi)
            continue;
        for (const Kalem &k : s.kalemler) {
            kargoTahmini = kargoTahmini || k.kargoTahmini;
            // Lines without a barcode are grouped by SKU. The title and picture are overwritten
            // each time, so the last line visited decides them, while count and turnover
            // accumulate.
            const QString anahtar = k.barkod.isEmpty() ? k.sku : k.barkod;
            if (!satanlar.contains(anahtar))
                sira << anahtar;
            Satan &st = satanlar[anahtar];
            st.baslik = k.baslik;
            st.barkod = k.barkod;
            st.sku = k.sku;
            st.gorsel = k.gorsel;
            st.adet += k.adet;
            st.ciro += k.tutar();
        }
    }
    // QHash has no dependable order, so ranking works on the separate key list. The stable sort
    // keeps products with equal counts in the order they were first met.
    std::stable_sort(sira.begin(), sira.end(),
                     [&](const QString &a, const QString &b) { return satanlar[a].adet > satanlar[b].adet; });
    Json enCok = Json::array();
    for (const QString &a : sira.mid(0, 5)) {
        const Satan &st = satanlar[a];
        // Stays 0 when the product has no barcode or no card matches. The loop doesn't stop at a
        // match, so the last matching card wins.
        qint64 kartId = 0;
        for (const Json &kart : d.kartlar)
            if (!st.barkod.isEmpty() && kart.value("barkod", std::string()) == s8(st.barkod))
                kartId = kart.value("id", qint64(0));
        enCok.push_back(Json{{"stok_kart_id", kartId},
                             {"barkod", s8(st.barkod)},
                             {"sku", s8(st.sku)},
                             {"gorsel", s8(st.gorsel)},
                             {"baslik", s8(st.baslik)},
                             {"adet", st.adet},
                             {"ciro", yuvarla(st.ciro)}});
    }
    Json fatura{{"bekleyen", bekleyen}, {"gecikmis", gecikmis}};
    // Only trendyol counts invoice deadlines; elsewhere the deadline card does not show.
    fatura["son_gun"] = kanal == u"trendyol" ? Json(sonGun) : Json();
    // ay returns the month actually used, which tells the caller when the fallback applied.
    return Json{{"ay", s8(ilk.toString(QStringLiteral("yyyy-MM")))},
                {"sayim", sayim},
                {"fatura", fatura},
                {"bugun", bugunT.json(karGor)},
                {"dun", dunT.json(karGor)},
                {"en_cok_satan", enCok},
                {"ciro_fark", yuvarla(bugunT.ciro - dunT.ciro)},
                {"kar_gor", karGor},
                {"kargo_tahmini", karGor && kargoTahmini}};
}

} // namespace tarvix::demo::pazaryeri
