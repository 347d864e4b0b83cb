// The orders tab's month summary of the stand-in, computed from the channel's orders.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <algorithm>
#include <cmath>

namespace tarvix::demo::pazaryeri {

namespace {

double yuvarla(double v) {
    return std::round(v * 100) / 100;
}

// Holds the sums for one class of orders; siparisOzeti keeps three of them. Net profit isn't
// summed but derived at the end from araKar, kdv and stopaj. The discount is added as the line
// carries it, without rounding.
struct Toplam {
    double fiyat = 0, komisyon = 0, kargo = 0, hizmet = 0, maliyet = 0, kdv = 0, stopaj = 0, araKar = 0,
           indirim = 0;
    int siparis = 0, urun = 0;
    void ekle(const Siparis &s) {
        ++siparis;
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
            indirim += k.indirim;
            urun += k.adet;
        }
    }
};

} // namespace

Json siparisOzeti(const Durum &d, const QString &kanal, const QString &ay, const QString &q,
                  const QString &durum, bool karGor) {
    const QDate bugun = demoBugun();
    // As in anaSayfaOzeti, an unreadable month falls back to the current one, and the range runs
    // up to but not including the next month's first day.
    QDate ilk = QDate::fromString(ay + QStringLiteral("-01"), Qt::ISODate);
    if (!ilk.isValid())
        ilk = QDate(bugun.year(), bugun.month(), 1);
    const QDate son = ilk.addMonths(1);
    const QString ara = q.trimmed().toLower();
    // There are no counters for iptal, iade or diger, so these orders show up only in the two
    // totals.
    Json sayim{{"toplam_siparis", 0}, {"toplam_urun", 0}, {"yeni", 0},
               {"hazirlaniyor", 0},   {"kargoda", 0},     {"teslim", 0}};
    Toplam aktif, iptal, iade;
    struct Satan {
        QString baslik, barkod, sku, gorsel;
        int adet = 0;
    };
    QHash<QString, Satan> satanlar;
    QStringList sira;
    for (const Siparis &s : d.kanalSiparisleri(kanal)) {
        const QDate gun = s.tarih.date();
        if (gun < ilk || gun >= son)
            continue;
        const QString grup = durumGrubu(s.durum);
        // The filter is compared with the group, not the raw status: teslim finds delivered
        // orders, whereas teslim_edildi would match nothing. Filtered orders are left out of
        // everything below, the money included.
        if (!durum.isEmpty() && grup != durum)
            continue;
        // A search text matches if it occurs in the order number or in the buyer's name, ignoring
        // case.
        if (!ara.isEmpty() && !s.no.toLower().contains(ara) && !d.alici(s).ad.toLower().contains(ara))
            continue;
        int adet = 0;
        for (const Kalem &k : s.kalemler)
            adet += k.adet;
        sayim["toplam_siparis"] = sayim["toplam_siparis"].get<int>() + 1;
        sayim["toplam_urun"] = sayim["toplam_urun"].get<int>() + adet;
        if (const std::string g = grup.toStdString(); sayim.contains(g))
            sayim[g] = sayim[g].get<int>() + 1;
        // Cancelled and returned orders go to their own sums and skip the best sellers. Everything
        // else is active, including the diger group.
        if (grup == u"iptal") {
            iptal.ekle(s);
            continue;
        }
        if (grup == u"iade") {
            iade.ekle(s);
            continue;
        }
        aktif.ekle(s);
        for (const Kalem &k : s.kalemler) {
            const QString anahtar = k.barkod.isEmpty() ? k.sku : k.barkod;
            if (!satanlar.contains(anahtar))
                sira << anahtar;
            Satan &st = satanlar[anahtar];
            // The new value is built in full before it is assigned, so st.adet on the right is
            // still the old count: 2 sold plus a line of 3 gives 5.
            st = {k.baslik, k.barkod, k.sku, k.gorsel, st.adet + k.adet};
        }
    }
    // Equal counts keep the order of first appearance, which sira records because the hash
    // doesn't.
    std::stable_sort(sira.begin(), sira.end(),
                     [&](const QString &a, const QString &b) { return satanlar[a].adet > satanlar[b].adet; });
    Json enCok = Json::array();
    for (const QString &a : sira.mid(0, 5)) {
        const Satan &st = satanlar[a];
        enCok.push_back(Json{{"gorsel", st.gorsel.toStdString()},
                             {"baslik", st.baslik.toStdString()},
                             {"barkod", st.barkod.toStdString()},
                             {"sku", st.sku.toStdString()},
                             {"adet", st.adet}});
    }
    Json veri{{"ay", ilk.toString(QStringLiteral("yyyy-MM")).toStdString()},
              {"sayim", sayim},
              {"en_cok_satan", enCok}};
    // Revenue, costs and profit only for a reader who may see them: without the right the desktop
    // shows "—", never zeros.
    if (!karGor)
        return veri;
    // Product cost and taxes are left out here and sent under their own keys.
    const double gider = aktif.komisyon + aktif.kargo + aktif.hizmet;
    // Prices are already net of discount, so ciro adds it back: lines of 120 with a discount of 30
    // give ciro 150 and net_ciro 120. The net profit uses the sums before rounding.
    veri["finans"] = Json{{"ciro", yuvarla(aktif.fiyat + aktif.indirim)},
                          {"net_ciro", yuvarla(aktif.fiyat)},
                          {"indirim", yuvarla(aktif.indirim)},
                          {"komisyon", yuvarla(aktif.komisyon)},
                          {"kargo", yuvarla(aktif.kargo)},
                          {"hizmet", yuvarla(aktif.hizmet)},
                          {"diger", 0},
                          {"gider_toplam", yuvarla(gider)},
                          {"maliyet", yuvarla(aktif.maliyet)},
                          {"ara_kar", yuvarla(aktif.araKar)},
                          {"kdv", yuvarla(aktif.kdv)},
                          {"stopaj", yuvarla(aktif.stopaj)},
                          {"net_kar", yuvarla(aktif.araKar - aktif.kdv - aktif.stopaj)}};
    // The profit missed on cancelled orders is the sale less commission and cost; shipping and
    // service aren't deducted, unlike for returns below.
    veri["iptal"] = Json{{"siparis_fiyati", yuvarla(iptal.fiyat)},
                         {"siparis_adet", iptal.siparis},
                         {"urun_adet", iptal.urun},
                         {"ceza", 0},
                         {"potansiyel_kar", yuvarla(iptal.fiyat - iptal.komisyon - iptal.maliyet)}};
    // Shipping counts twice, once out and once back, the return leg being taken as equal: shipping
    // 15 and service 3 make a loss of 33. The same figure is therefore sent as both kargo and
    // iade_kargo.
    const double zarar = iade.kargo * 2 + iade.hizmet;
    veri["iade"] = Json{
        {"siparis_fiyati", yuvarla(iade.fiyat)},
        {"siparis_adet", iade.siparis},
        {"urun_adet", iade.urun},
        {"kargo", yuvarla(iade.kargo)},
        {"iade_kargo", yuvarla(iade.kargo)},
        {"hizmet", yuvarla(iade.hizmet)},
        {"zarar_toplam", yuvarla(zarar)},
        {"potansiyel_kar", yuvarla(iade.fiyat - iade.komisyon - iade.kargo - iade.hizmet - iade.maliyet)}};
    return veri;
}

} // namespace tarvix::demo::pazaryeri
