// The warehouse: product cards, warehouses, locations and stock movements. The data is made at
// start (depo_uretici.cpp) from "depo/kartlar" and a fixed seed; writes change memory only.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <memory>

namespace tarvix::demo::depo {

// The stored movement is copied and the copy extended, so card and warehouse names are looked up
// at each read and a renamed card shows its new name on old movements. When the card is no longer
// found, the three card fields are simply not added.
Json hareketSatiri(DepoDurumu &d, const Json &h) {
    Json satir = h;
    if (const Json *kart = d.kart(dTam(h.value("kart_id", Json())))) {
        satir["kart_ad"] = kart->value("ad", Json(""));
        satir["kart_kod"] = kart->value("kod", Json(""));
        satir["birim"] = kart->value("birim", Json(""));
    }
    satir["depo_ad"] = std8(d.depoAdi(dTam(h.value("depo_id", Json()))));
    // The operation a movement was written under (null for those written without one).
    if (!satir.contains("islem_id"))
        satir["islem_id"] = nullptr;
    return satir;
}

namespace {

// The ceiling for the search routes that feed pickers: card, supplier and invoice search stop
// there. The movement list pages instead and does not use it.
constexpr int kEnFazla = 20;

// The query is folded before it is split, and runs of blanks give no empty words. A query of
// blanks alone therefore gives an empty list, which callers test for.
QStringList kelimeler(const QString &q) {
    return katla(q).split(u' ', Qt::SkipEmptyParts);
}

// Words may stand in any order and match inside longer words. An empty word list gives true, so
// the search routes check for it first; otherwise a blank query would return the first cards of
// the catalogue.
bool hepsiVar(const QString &anahtar, const QStringList &kelime) {
    for (const QString &k : kelime)
        if (!anahtar.contains(k))
            return false;
    return true;
}

// The filters are joined with "and", and an absent or empty parameter lets every movement through.
// The cheap field comparisons come before the card lookup of the word search.
bool hareketUyar(DepoDurumu &d, const Json &h, const DemoIstek &istek, const QStringList &kelime) {
    const QString tip = istek.sorguDegeri(QStringLiteral("tip"));
    if (!tip.isEmpty() && dMetin(h.value("hareket_tipi", Json())) != tip)
        return false;
    const QString kaynak = istek.sorguDegeri(QStringLiteral("kaynak"));
    if (!kaynak.isEmpty() && dMetin(h.value("kaynak", Json())) != kaynak)
        return false;
    // The first ten characters are the day part, year first, so plain text comparison orders days
    // correctly. Both ends are inclusive: a movement on the day of "tarih2" still passes.
    const QString gun = dMetin(h.value("created_at", Json())).left(10);
    const QString t1 = istek.sorguDegeri(QStringLiteral("tarih1"));
    const QString t2 = istek.sorguDegeri(QStringLiteral("tarih2"));
    if ((!t1.isEmpty() && gun < t1) || (!t2.isEmpty() && gun > t2))
        return false;
    const qint64 depoId = istek.sorguDegeri(QStringLiteral("depo_id")).toLongLong();
    // A transfer also belongs to the warehouse it went to, which the movement keeps by name, so
    // that name is compared when the id differs. The empty check matters for an unknown id: its
    // name would be empty and would equal the missing target of ordinary movements.
    if (depoId > 0 && dTam(h.value("depo_id", Json())) != depoId) {
        const QString ad = d.depoAdi(depoId);
        if (dMetin(h.value("hedef_depo_ad", Json())) != ad || ad.isEmpty())
            return false;
    }
    // The words are searched in the card's prepared key, reached through its index in the
    // catalogue. A movement whose card is not in the index cannot match words and drops out.
    if (!kelime.isEmpty()) {
        const auto it = d.kartSirasi.constFind(dTam(h.value("kart_id", Json())));
        if (it == d.kartSirasi.constEnd() || !hepsiVar(d.kartAnahtarlari[size_t(*it)], kelime))
            return false;
    }
    return true;
}

// Filter lists need only id and name, so the other fields of a record stay out of the answer.
Json idAdListesi(const Json &liste) {
    Json sonuc = Json::array();
    for (const Json &o : liste)
        sonuc.push_back({{"id", o.value("id", Json())}, {"ad", o.value("ad", Json(""))}});
    return sonuc;
}

// The product count is taken from the cards at each call, so a card moved to another location is
// counted right without a stored counter. Each location costs one pass over the whole catalogue.
Json lokasyonJson(DepoDurumu &d, const Json &l) {
    Json sonuc = l;
    const qint64 id = dTam(l.value("id", Json()));
    qint64 sayi = 0;
    for (const Json &k : d.kartlar)
        if (dTam(k.value("lokasyon_id", Json())) == id)
            ++sayi;
    sonuc["urun_sayisi"] = sayi;
    return sonuc;
}

// "deger" is the text hareketUyar compares with a movement's "kaynak"; a value spelled differently
// here would filter everything out. "etiket" is only for display.
const Json kKaynaklar = Json::array({{{"deger", "manuel"}, {"etiket", "Elle"}},
                                     {{"deger", "istasyon"}, {"etiket", "Barkod İstasyonu"}},
                                     {{"deger", "fatura"}, {"etiket", "Alış Faturası"}},
                                     {{"deger", "transfer"}, {"etiket", "Transfer"}},
                                     {{"deger", "sayim"}, {"etiket", "Sayım"}},
                                     {{"deger", "uretim"}, {"etiket", "Üretim"}},
                                     {{"deger", "siparis"}, {"etiket", "Sipariş"}},
                                     {{"deger", "zimmet"}, {"etiket", "Zimmet"}}});

} // namespace

// The handlers keep a plain pointer to the state, not a copy, so they see later writes; the state
// must outlive the routes. kaydet ensures this through its shared pointer.
void okumalariKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    DepoDurumu *dp = &d;
    // Name, code and barcode are searched; at most 20 cards, in the catalogue's order.
    sunucu.yol("GET", "/depo/kart-ara", [dp](const DemoIstek &istek) {
        const QStringList kelime = kelimeler(istek.sorguDegeri(QStringLiteral("q")));
        Json items = Json::array();
        if (!kelime.isEmpty())
            for (size_t i = 0; i < dp->kartlar.size() && int(items.size()) < kEnFazla; ++i)
                if (hepsiVar(dp->kartAnahtarlari[i], kelime))
                    items.push_back(dp->kartlar[i]);
        return zarfBasari({{"items", items}});
    });

    // A scanned or typed code: an exact barcode or code (from the index) finds its card, or its
    // cards when several carry it; else the name search offers up to ten candidates.
    sunucu.yol("GET", "/depo/kart-coz", [dp](const DemoIstek &istek) {
        // A card id goes before the text: when it is given, "q" is not looked at, and an unknown
        // id answers "bulundu" false with a null item.
        const qint64 kartId = istek.sorguDegeri(QStringLiteral("kart_id")).toLongLong();
        if (kartId > 0) {
            const Json *kart = dp->kart(kartId);
            return zarfBasari(
                {{"bulundu", kart != nullptr}, {"item", kart ? *kart : Json()}, {"coklu", false}});
        }
        const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
        if (const QList<const Json *> tasiyan = dp->koduTasiyanlar(q); tasiyan.size() == 1) {
            return zarfBasari({{"bulundu", true}, {"item", *tasiyan.first()}, {"coklu", false}});
        } else if (tasiyan.size() > 1) {
            // Several cards share the code, so none is chosen: "bulundu" stays false and "coklu"
            // tells the client to let the user pick from "adaylar".
            Json ayni = Json::array();
            for (const Json *k : tasiyan)
                ayni.push_back(*k);
            return zarfBasari({{"bulundu", false}, {"coklu", true}, {"adaylar", ayni}});
        }
        const QStringList kelime = kelimeler(q);
        Json adaylar = Json::array();
        if (!kelime.isEmpty())
            for (size_t i = 0; i < dp->kartlar.size() && adaylar.size() < 10; ++i)
                if (hepsiVar(dp->kartAnahtarlari[i], kelime))
                    adaylar.push_back(dp->kartlar[i]);
        // A single name match counts as found, like an exact code. With none, the last answer has
        // "bulundu" and "coklu" both false and an empty list.
        if (adaylar.size() == 1)
            return zarfBasari({{"bulundu", true}, {"item", adaylar[0]}, {"coklu", false}});
        return zarfBasari({{"bulundu", false}, {"coklu", !adaylar.empty()}, {"adaylar", adaylar}});
    });

    // With "partial" = "1" only the page; otherwise the filter options and the write right too.
    sunucu.yol("GET", "/depo/hareketler", [dp](const DemoIstek &istek) {
        const QStringList kelime = kelimeler(istek.sorguDegeri(QStringLiteral("q")));
        // A missing or unreadable number reads as 0 and is raised to 1, so the page size stays
        // within 1 to 200 and the page number never falls below 1.
        const int adet = std::clamp(istek.sorguDegeri(QStringLiteral("adet")).toInt(), 1, 200);
        const int sayfa = std::max(1, istek.sorguDegeri(QStringLiteral("sayfa")).toInt());
        Json items = Json::array();
        qint64 toplam = 0;
        // Widened before multiplying so that a huge page number cannot overflow int. Page 3 with
        // 50 rows starts at 100 and takes matches 100 to 149.
        const qint64 ilk = qint64(sayfa - 1) * adet;
        for (const Json &h : dp->hareketler)
            if (hareketUyar(*dp, h, istek, kelime)) {
                if (toplam >= ilk && toplam < ilk + adet)
                    items.push_back(hareketSatiri(*dp, h));
                // Counted for matches outside the page too, which is why the loop runs to the end:
                // "toplam" is the size of the whole filtered list. Only rows on the page pay for
                // hareketSatiri.
                ++toplam;
            }
        Json data{{"items", items}, {"toplam", toplam}, {"sayfa", sayfa}, {"adet", adet}};
        if (istek.sorguDegeri(QStringLiteral("partial")) != u"1") {
            data["secenekler"] = {{"depolar", idAdListesi(dp->depolar)}, {"kaynaklar", kKaynaklar}};
            data["yazabilir"] = depoYazabilir(istek);
        }
        return zarfBasari(data);
    });

    sunucu.yol("GET", "/depo/istasyon", [dp](const DemoIstek &) {
        return zarfBasari({{"depolar", idAdListesi(dp->depolar)},
                           {"projeler", dp->projeler},
                           {"verilis_yerleri", dp->verilisYerleri}});
    });

    sunucu.yol("GET", "/depo/lokasyonlar", [dp](const DemoIstek &istek) {
        // Without a warehouse, or with one that is not a positive number, the locations of all
        // warehouses are listed.
        const qint64 depoId = istek.sorguDegeri(QStringLiteral("depo_id")).toLongLong();
        Json items = Json::array();
        for (const Json &l : dp->lokasyonlar)
            if (depoId <= 0 || dTam(l.value("depo_id", Json())) == depoId)
                items.push_back(lokasyonJson(*dp, l));
        return zarfBasari({{"items", items}});
    });

    // Suppliers of the demo accounts (customers too, when they also supply).
    sunucu.yol("GET", "/depo/cari-ara", [&sunucu](const DemoIstek &istek) {
        const QString q = istek.sorguDegeri(QStringLiteral("q"));
        Json items = Json::array();
        // Accounts belong to the server's shared documents, not to the warehouse state, so they
        // are read at request time. The array check covers a document that is absent or of another
        // shape.
        const Json &cariler = sunucu.veri().belge(QStringLiteral("cariler"));
        if (cariler.is_array())
            for (const Json &c : cariler) {
                const QString tip = dMetin(c.value("cari_tipi", Json()));
                // Only pure customers are left out; an account of any other type passes and its
                // type is returned with it.
                if (tip == u"musteri" || !eslesir(dMetin(c.value("unvan", Json())), q))
                    continue;
                items.push_back({{"id", c.value("id", Json())},
                                 {"ad", c.value("unvan", Json(""))},
                                 {"cari_tipi", std8(tip)}});
                if (int(items.size()) >= kEnFazla)
                    break;
            }
        return zarfBasari({{"items", items}});
    });

    // Invoices of the demo, by number or account name.
    sunucu.yol("GET", "/depo/fatura-ara", [&sunucu](const DemoIstek &istek) {
        const QString q = istek.sorguDegeri(QStringLiteral("q"));
        Json items = Json::array();
        const Json &faturalar = sunucu.veri().belge(QStringLiteral("faturalar"));
        const DemoVeri &veri = sunucu.veri();
        if (faturalar.is_array())
            for (const Json &f : faturalar) {
                // An invoice whose account is not found is still listed, with an empty account
                // name, and can be found by its number.
                const Json *cari = veri.kayit(QStringLiteral("cariler"), f.value("cari_id", Json()));
                const QString cariAd = cari ? dMetin(cari->value("unvan", Json())) : QString();
                if (!eslesir(dMetin(f.value("no", Json())) + u' ' + cariAd, q))
                    continue;
                // Invoices store their age in days, not a date: with "gun_once" 5 the issue date
                // is five days before the demo's today and moves along with it.
                const QDate gun = demoBugun().addDays(-dTam(f.value("gun_once", Json())));
                items.push_back({{"id", f.value("id", Json())},
                                 {"fatura_no", f.value("no", Json(""))},
                                 {"issue_date", std8(gun.toString(Qt::ISODate))},
                                 {"cari_ad", std8(cariAd)},
                                 {"cari_id", f.value("cari_id", Json())}});
                if (int(items.size()) >= kEnFazla)
                    break;
            }
        return zarfBasari({{"items", items}});
    });
}

void kaydet(DemoSunucu &sunucu) {
    // The catalogue, movements, prices and cards are made on the first warehouse request: most
    // stand-ins never get one, and the thousands of generated cards are most of a start.
    const DemoSunucu::IlkIstekte ilkIstekte(sunucu);
    // The server keeps its load steps as long as it lives, and with this one the state the
    // routes point to.
    auto durum = std::make_shared<DepoDurumu>();
    // Generation fills the existing object in place rather than replacing it, so the references
    // handed to the registrations below stay valid although the data comes later.
    sunucu.yuklenince(
        [durum, &sunucu](DemoVeri &veri) { depoVerisiUret(*durum, veri, sunucu.ayarlar().depoUrunSayisi); });
    okumalariKaydet(sunucu, *durum);
    yazmalariKaydet(sunucu, *durum);
    urunleriKaydet(sunucu, *durum);
    urunKayitKaydet(sunucu, *durum);
    aktarimKaydet(sunucu, *durum);
    fiyatKaydet(sunucu, *durum);
    kartKaydet(sunucu, *durum);
    transferKaydet(sunucu, *durum);
    sayimKaydet(sunucu, *durum);
    zimmetKaydet(sunucu, *durum);
    panelKaydet(sunucu, *durum);
    dovizKaydet(sunucu, *durum);
    // The stock view gets the shared pointer itself, so other modules that ask the server for
    // stock work on the same cards these routes change.
    sunucu.stokKoy(depoStoku(durum));
}

} // namespace tarvix::demo::depo
