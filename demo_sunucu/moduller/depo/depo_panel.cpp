// The warehouse dashboard and a warehouse's detail, computed from the live cards, balances and
// movements at every request. At load the first three warehouses get a capacity (one nearly full,
// one filling up, one with room) and a few generated cards a stock that their warehouse rows do
// not add up to, as old movements written without a warehouse leave it; no random number is drawn.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvix::demo::depo {

namespace {

// These caps bound the lists only. The counts beside them still cover every card, so the dashboard
// can report 30 critical cards while it lists 12.
constexpr int kKritikSayisi = 12;
constexpr int kSonHareket = 10;
constexpr int kDetayStok = 200;
constexpr int kDetayHareket = 15;

// Halves round away from zero, as std::round does: 0.125 at two places gives 0.13. Sums elsewhere
// are kept unrounded and pass through here only on their way into the answer.
double yuvarla(double x, int basamak = 2) {
    const double olcek = std::pow(10.0, basamak);
    return std::round(x * olcek) / olcek;
}

// A card without "durum", or with a null one, counts as active; only a value that reads as 0 makes
// it passive.
bool pasif(const Json &kart) {
    const Json &durum = kart.contains("durum") ? kart["durum"] : Json();
    return !durum.is_null() && dTam(durum) == 0;
}

// The limits belong to the higher class: 90 is already "err" and 75 already "warn". Callers pass
// the unrounded percentage, so 89.96 is "warn" although it is shown as 90.0.
QString dolulukSinifi(double yuzde) {
    if (yuzde >= 90)
        return QStringLiteral("err");
    if (yuzde >= 75)
        return QStringLiteral("warn");
    return QStringLiteral("ok");
}

// A warehouse as the dashboard, the form and the detail read it: "aktif" a real flag.
Json depoKimligi(const Json &depo) {
    // Works on a copy, so the flag goes into the answer and the stored warehouse stays as it was.
    // A warehouse without "aktif" counts as active.
    Json j = depo;
    j["aktif"] = dTam(depo.value("aktif", Json(1))) == 1;
    return j;
}

struct DepoToplami {
    // "kart" counts cards with a non-zero balance, and "negatif" those of them below zero.
    qint64 kart = 0, negatif = 0;
    // "miktar" is a net sum that negative balances lower, while "deger" leaves them out.
    double miktar = 0, deger = 0;
};

// Each warehouse's cards, units and value from the cards' rows; value only of what is there.
std::vector<DepoToplami> depoToplamlari(const DepoDurumu &d) {
    // The result runs parallel to d.depolar: entry i belongs to warehouse i, and callers index
    // both with the same number. The hash turns a row's warehouse id into that position.
    std::vector<DepoToplami> t(d.depolar.size());
    QHash<qint64, size_t> sira;
    for (size_t i = 0; i < d.depolar.size(); ++i)
        sira.insert(dTam(d.depolar[i].value("id", Json())), i);
    for (const Json &kart : d.kartlar) {
        const double maliyet = dSayi(kart.value("birim_maliyet", Json()));
        for (const Json &b : kart.value("depolar", Json::array())) {
            const auto it = sira.constFind(dTam(b.value("depo_id", Json())));
            // A row naming a warehouse that is not in d.depolar is left out of all totals.
            if (it == sira.constEnd())
                continue;
            const double miktar = dSayi(b.value("miktar", Json()));
            // An emptied row stays on the card but no longer makes the card one of the warehouse's
            // products.
            if (miktar == 0)
                continue;
            DepoToplami &dt = t[*it];
            ++dt.kart;
            dt.negatif += miktar < 0;
            dt.miktar += miktar;
            // At a cost of 10, balances of 5 and -3 give 2 units but a value of 50: missing stock
            // is not worth a negative amount.
            dt.deger += std::max(0.0, miktar) * maliyet;
        }
    }
    return t;
}

// The warehouse where the card has least, the one a storekeeper would fill first.
QString enAzDepo(const DepoDurumu &d, const Json &kart) {
    // Id 0 means that no row has been taken yet, so the first row is accepted whatever it holds.
    // Later rows must be strictly lower, which leaves a tie with the earlier one; a negative
    // balance beats an empty warehouse. A card without rows gives an empty name.
    qint64 depoId = 0;
    double enAz = 0;
    for (const Json &b : kart.value("depolar", Json::array())) {
        const double miktar = dSayi(b.value("miktar", Json()));
        if (depoId == 0 || miktar < enAz) {
            depoId = dTam(b.value("depo_id", Json()));
            enAz = miktar;
        }
    }
    return depoId ? d.depoAdi(depoId) : QString();
}

void yukle(DepoDurumu &d) {
    // The totals come from the warehouse rows alone, so raising "mevcut_miktar" further down has
    // no effect on the capacities.
    const std::vector<DepoToplami> t = depoToplamlari(d);
    // Room to spare, filling up, nearly full: each tone of the fill bar once.
    constexpr double kPaylar[] = {1.38, 1.06, 1.22};
    // The limit of three also keeps i inside kPaylar; further warehouses get no capacity here.
    for (size_t i = 0; i < std::min<size_t>(3, d.depolar.size()); ++i) {
        // Rounded up to a full thousand. With 10000 units each, the three shares give 14000, 11000
        // and 13000, which is 71.4, 90.9 and 76.9 percent full: "ok", "err" and "warn". An empty
        // warehouse is treated as holding one unit and gets 1000 instead of 0.
        const double kapasite = std::ceil(std::max(1.0, t[i].miktar) * kPaylar[i] / 1000) * 1000;
        d.depolar[i]["kapasite_adet"] = qint64(kapasite);
    }
    // Cards that say more than their warehouse rows hold.
    int n = 0;
    for (Json &kart : d.kartlar) {
        const qint64 id = dTam(kart.value("id", Json()));
        // Picks ids 1402, 2103, 2804 and so on; 701 itself falls under the lower limit.
        if (id <= 1000 || id % 701 != 0)
            continue;
        // Adds 4, 7 and 10 in turn. The rows in "depolar" are left alone, and this gap is what
        // panel reports as "bakiye_sapmasi". The amount is added to what is there, so a second run
        // over the same cards would raise them again.
        kart["mevcut_miktar"] = dSayi(kart.value("mevcut_miktar", Json())) + 4 + 3 * (n++ % 3);
    }
}

DemoYanit panel(DepoDurumu &d, const DemoIstek &istek) {
    const std::vector<DepoToplami> t = depoToplamlari(d);
    qint64 kritik = 0, yok = 0, sapan = 0;
    double kartDegeri = 0;
    struct Kritik {
        // Points into d.kartlar, so the cards must not be added to, removed or reordered while the
        // list is in use.
        const Json *kart;
        double eksik;
    };
    std::vector<Kritik> kritikler;
    for (const Json &kart : d.kartlar) {
        const double stok = dSayi(kart.value("mevcut_miktar", Json()));
        const double maliyet = dSayi(kart.value("birim_maliyet", Json()));
        // This value follows the card's own total, while defterDegeri further down follows the
        // warehouse rows. The two are kept apart so that their difference can be shown.
        kartDegeri += std::max(0.0, stok) * maliyet;
        double satirlar = 0;
        for (const Json &b : kart.value("depolar", Json::array()))
            satirlar += dSayi(b.value("miktar", Json()));
        // The small tolerance keeps the rounding noise of adding doubles from counting as a
        // deviation. It is tested before the passive check, so passive cards enter the value and
        // the deviations but not the critical and out-of-stock counts.
        sapan += std::abs(satirlar - stok) > 1e-6;
        if (pasif(kart))
            continue;
        const double minStok = dSayi(kart.value("min_stok", Json()));
        // Exactly zero: a negative stock is not counted as out of stock, though it can still be
        // critical.
        yok += stok == 0;
        // A minimum of 0 means that the card has no limit. Reaching the limit is enough: with a
        // minimum of 10, a stock of 10 is critical with a shortage of 0, and a stock of 4 has a
        // shortage of 6.
        if (minStok > 0 && stok <= minStok) {
            ++kritik;
            kritikler.push_back({&kart, minStok - stok});
        }
    }
    // Largest shortage first; the stable sort leaves equal shortages in card order, so the list
    // does not shift between requests.
    std::stable_sort(kritikler.begin(), kritikler.end(),
                     [](const Kritik &a, const Kritik &b) { return a.eksik > b.eksik; });
    Json kritikListesi = Json::array();
    for (size_t i = 0; i < std::min<size_t>(kKritikSayisi, kritikler.size()); ++i) {
        const Json &k = *kritikler[i].kart;
        kritikListesi.push_back({{"id", k.value("id", Json())},
                                 {"ad", k.value("ad", Json(""))},
                                 {"kod", k.value("kod", Json(""))},
                                 {"birim", k.value("birim", Json(""))},
                                 {"depo_ad", std8(enAzDepo(d, k))},
                                 {"mevcut_miktar", k.value("mevcut_miktar", Json(0))},
                                 {"min_stok", k.value("min_stok", Json(0))},
                                 {"eksik", yuvarla(kritikler[i].eksik, 4)}});
    }

    Json depolar = Json::array();
    Json dilimler = Json::array();
    double defterDegeri = 0, toplamMiktar = 0, kapasiteliMiktar = 0, kapasite = 0;
    qint64 toplamKart = 0;
    for (size_t i = 0; i < d.depolar.size(); ++i) {
        const Json &depo = d.depolar[i];
        const DepoToplami &dt = t[i];
        Json satir = depoKimligi(depo);
        satir["kart_sayisi"] = dt.kart;
        satir["negatif_sayisi"] = dt.negatif;
        satir["toplam_miktar"] = yuvarla(dt.miktar, 4);
        satir["stok_degeri"] = yuvarla(dt.deger);
        const Json &kap = depo.value("kapasite_adet", Json());
        // Without a positive capacity there is no fill rate: the answer carries null, not 0, which
        // would read as an empty warehouse. Such a warehouse also stays out of both sums for the
        // overall rate. With 900 of 1000 in one and 500 in another without capacity, the total is
        // 90 percent, not 140.
        if (!kap.is_null() && dTam(kap) > 0) {
            const double yuzde = dt.miktar / double(dTam(kap)) * 100;
            satir["doluluk"] = yuvarla(yuzde, 1);
            satir["doluluk_sinif"] = std8(dolulukSinifi(yuzde));
            kapasiteliMiktar += dt.miktar;
            kapasite += double(dTam(kap));
        } else {
            satir["doluluk"] = nullptr;
            satir["doluluk_sinif"] = "";
        }
        depolar.push_back(satir);
        defterDegeri += dt.deger;
        toplamMiktar += dt.miktar;
        toplamKart += dt.kart;
    }
    // A second pass, because each share needs the finished defterDegeri. Only positive values get
    // a slice, so when all are zero the list is empty and nothing is divided.
    for (size_t i = 0; i < d.depolar.size(); ++i)
        if (t[i].deger > 0)
            dilimler.push_back({{"ad", d.depolar[i].value("ad", Json(""))},
                                {"deger", yuvarla(t[i].deger)},
                                {"pay", yuvarla(t[i].deger / defterDegeri * 100, 2)}});
    Json toplam{{"kart_sayisi", toplamKart},
                {"toplam_miktar", yuvarla(toplamMiktar, 4)},
                {"stok_degeri", yuvarla(defterDegeri)}};
    if (kapasite > 0) {
        const double yuzde = kapasiteliMiktar / kapasite * 100;
        toplam["doluluk"] = yuvarla(yuzde, 1);
        toplam["doluluk_sinif"] = std8(dolulukSinifi(yuzde));
    } else {
        toplam["doluluk"] = nullptr;
        toplam["doluluk_sinif"] = "";
    }

    // An ISO date is the beginning of "created_at", so a prefix test is enough to tell whether a
    // movement is from today.
    const std::string bugun = demoBugun().toString(Qt::ISODate).toStdString();
    qint64 bugunku = 0;
    for (const Json &h : d.hareketler) {
        // Stopping here relies on d.hareketler staying newest first; an older movement put in
        // front would hide today's others from the count.
        if (h.value("created_at", std::string()).rfind(bugun, 0) != 0)
            break; // newest first: the rest is older
        ++bugunku;
    }
    Json son = Json::array();
    for (size_t i = 0; i < std::min<size_t>(kSonHareket, d.hareketler.size()); ++i)
        son.push_back(hareketSatiri(d, d.hareketler[i]));

    // The two counters for transfers and zimmet may be unset and then read as 0. "bakiye_sapmasi"
    // is null while all cards agree with their rows. Otherwise "fark" is the rows' value minus the
    // cards': a card saying 14 with rows of 10 at cost 5 gives 50 - 70 = -20.
    Json data{{"kpi",
               {{"toplam_kart", qint64(d.kartlar.size())},
                {"kritik", kritik},
                {"stokta_yok", yok},
                {"toplam_deger", yuvarla(defterDegeri)},
                {"bugun_hareket", bugunku},
                {"acik_transfer", d.acikTransferSayisi ? d.acikTransferSayisi() : 0},
                {"aktif_zimmet", d.aktifZimmetSayisi ? d.aktifZimmetSayisi() : 0}}},
              {"depolar", depolar},
              {"depo_toplam", toplam},
              {"dagilim", {{"toplam", yuvarla(defterDegeri)}, {"dilimler", dilimler}}},
              {"kritik", kritikListesi},
              {"bakiye_sapmasi", sapan > 0 ? Json{{"adet", sapan},
                                                  {"kart", yuvarla(kartDegeri)},
                                                  {"fark", yuvarla(defterDegeri - kartDegeri)}}
                                           : Json()},
              {"son_hareketler", son},
              {"yazabilir", depoYazabilir(istek)}};
    return zarfBasari(data);
}

DemoYanit detay(DepoDurumu &d, const DemoIstek &istek) {
    // A missing or unreadable id becomes 0 and goes through the same lookup as any other id.
    const qint64 id = istek.sorguDegeri(QStringLiteral("id")).toLongLong();
    const Json *depo = d.depo(id);
    if (!depo)
        return zarfHata(404, QStringLiteral("Depo bulunamadı."));
    const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
    qint64 kartSayisi = 0, negatif = 0;
    double toplam = 0;
    Json stoklar = Json::array();
    // Runs by index because kartAnahtarlari[i] holds the search keys of kartlar[i]; the two must
    // stay in the same order.
    for (size_t i = 0; i < d.kartlar.size(); ++i) {
        const Json &kart = d.kartlar[i];
        const double miktar = DepoDurumu::bakiye(kart, id);
        bool var = false;
        for (const Json &b : kart.value("depolar", Json::array()))
            var = var || dTam(b.value("depo_id", Json())) == id;
        if (!var || miktar == 0)
            continue;
        // Counted before the search and the list limit are applied, so "ozet" describes the whole
        // warehouse even when "stoklar" shows a few matches or stops at 200.
        ++kartSayisi;
        negatif += miktar < 0;
        toplam += miktar;
        if (int(stoklar.size()) >= kDetayStok || (!q.isEmpty() && !eslesir(d.kartAnahtarlari[i], q)))
            continue;
        stoklar.push_back({{"id", kart.value("id", Json())},
                           {"ad", kart.value("ad", Json(""))},
                           {"kod", kart.value("kod", Json(""))},
                           {"barkod", kart.value("barkod", Json(""))},
                           {"birim", kart.value("birim", Json(""))},
                           {"min_stok", kart.value("min_stok", Json(0))},
                           {"genel_toplam", kart.value("mevcut_miktar", Json(0))},
                           {"miktar", miktar}});
    }
    const QString ad = d.depoAdi(id);
    Json hareketler = Json::array();
    for (const Json &h : d.hareketler) {
        if (int(hareketler.size()) >= kDetayHareket)
            break;
        // A movement belongs here as its own warehouse by id, or as its target by name, which
        // brings in transfers arriving from elsewhere. The match by name means that two warehouses
        // with the same name would share these.
        if (dTam(h.value("depo_id", Json())) == id || dMetin(h.value("hedef_depo_ad", Json())) == ad)
            hareketler.push_back(hareketSatiri(d, h));
    }
    return zarfBasari(
        {{"depo", depoKimligi(*depo)},
         {"ozet",
          {{"kart_sayisi", kartSayisi}, {"toplam_miktar", yuvarla(toplam, 4)}, {"negatif_sayisi", negatif}}},
         {"stoklar", stoklar},
         {"hareketler", hareketler},
         {"yazabilir", depoYazabilir(istek)}});
}

} // namespace

void panelKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    // The callbacks keep this pointer, so d must outlive the server's use of them.
    DepoDurumu *dp = &d;
    // yukle works on what d already holds, so the cards and warehouses must be in place when this
    // callback runs. The two routes below change neither.
    sunucu.yuklenince([dp](DemoVeri &) { yukle(*dp); });
    sunucu.yol("GET", "/depo/panel", [dp](const DemoIstek &istek) { return panel(*dp, istek); });
    sunucu.yol("GET", "/depo/detay", [dp](const DemoIstek &istek) { return detay(*dp, istek); });
}

} // namespace tarvix::demo::depo
