// Menu management for the cafe manager: the whole menu with passive items and recipe counts, the
// product and category saves (a key the body leaves out stays as it was, so a bulk price sends
// only {"fiyat"}), the recipes over the warehouse's stock cards, and product pictures kept in
// memory and served back under "/kafe-gorsel/". Every write needs the manage right and goes once
// per "istek_id". POST "/_demo/kafe/menu" {"urun_sayisi": N} fills the menu up to N products.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_gorsel.h"

#include <QHash>

#include <algorithm>

namespace tarvix::demo::kafe {

namespace {

// One instance is made in menuYonetimYollariniKaydet and shared by the upload handler, which fills
// it, and the picture route, which reads it. Their captured pointers keep it alive.
struct Gorseller {
    QHash<QString, std::pair<QByteArray, QByteArray>> dosyalar; // name → (bytes, type)
    // Counts uploads over all products and is not reset, so a replaced picture gets a new address:
    // product 12 may go from "12-1" to "12-4". The earlier bytes stay in the table under the old
    // name.
    qint64 sayac = 0;
};

// Starts from 0, so an empty list yields 0 and a caller that adds one begins numbering at 1.
qint64 enBuyukId(const Json &liste) {
    qint64 m = 0;
    for (const Json &e : liste)
        m = std::max(m, tam(e.value("id", Json())));
    return m;
}

// Recipes live inside the menu document, keyed by the product id as text ("12" → array of lines).
// The reference points into that document, so assigning through it changes the menu; a missing or
// malformed entry is first replaced by an empty object, even when the caller only reads.
Json &receteler(Kafe &k) {
    Json &m = k.menu();
    if (!m.contains("receteler") || !m["receteler"].is_object())
        m["receteler"] = Json::object();
    return m["receteler"];
}

// The warehouse card's name and unit, for a recipe line the client shows.
std::pair<std::string, std::string> kartBilgisi(Kafe &k, qint64 id) {
    // The cafe's own cards are searched first, so an id present in both documents takes its name
    // and unit from the cafe's.
    for (const char *belge : {"depo/kafe_kartlari", "depo/kartlar"}) {
        if (!k.sunucu->veri().belgeVar(QString::fromLatin1(belge)))
            continue;
        for (const Json &c : k.sunucu->veri().belge(QString::fromLatin1(belge)))
            if (tam(c.value("id", Json())) == id)
                return {c.value("ad", std::string()), c.value("birim", std::string())};
    }
    // An unknown card gives two empty strings, so its recipe line is still listed, with an empty
    // name.
    return {};
}

// Joins the stored lines with their cards at read time. The name is not part of what the recipe
// save stores, so a renamed card shows its new name on the next read.
Json receteJson(Kafe &k, qint64 urunId) {
    Json liste = Json::array();
    for (const Json &s : receteler(k).value(std::to_string(urunId), Json::array())) {
        Json satir = s;
        const auto [ad, birim] = kartBilgisi(k, tam(s.value("stok_kart_id", Json())));
        satir["ad"] = ad;
        // The line's own unit wins; the card's unit only fills an empty one, which is what the
        // recipe save stores when the body sends no "birim".
        if (metin(satir.value("birim", Json())).isEmpty())
            satir["birim"] = birim;
        liste.push_back(satir);
    }
    return liste;
}

// A product as the management view reads it: its recipe count and a whole picture address.
Json yonetimUrunu(Kafe &k, const Json &u, const QUrl &adres) {
    Json j = kasaGidenUrun(u, adres);
    const qint64 id = tam(u.value("id", Json()));
    // Read through a const reference, indexing does not add a missing key, so the key must be
    // known to exist before it is used.
    const Json &r = receteler(k);
    // A recipe saved with no lines is still an entry and counts as 0; a product without an entry
    // gets no count set here.
    if (r.contains(std::to_string(id)))
        j["recete_bilesen_sayisi"] = r[std::to_string(id)].size();
    return j;
}

// Variant and option rows without an id get the next one of their list.
void satirlariNumarala(Json &liste, qint64 &sonId) {
    // Advances on every row, numbered or not, so a filled-in "sira" is the row's position counted
    // from 1.
    qint64 sira = 0;
    for (Json &s : liste) {
        ++sira;
        // An id of 0 counts as none. With sonId at 7, rows with ids 3, 0 and 0 end up as 3, 8 and
        // 9, and sonId is left at 9 for the caller's next list.
        if (tam(s.value("id", Json())) < 1)
            s["id"] = ++sonId;
        if (tam(s.value("sira", Json())) < 1)
            s["sira"] = sira;
    }
}

// Variants and options of all products share one number range, so the largest id is sought across
// both lists of the whole menu.
qint64 sonSecenekId(Kafe &k) {
    qint64 m = 0;
    for (const Json &u : k.menu()["urunler"])
        for (const char *alan : {"varyantlar", "opsiyonlar"})
            m = std::max(m, enBuyukId(u.value(alan, Json::array())));
    return m;
}

// Serves both creating and editing: without an id a product is appended with defaults, with one
// the existing product is looked up. Either way u points into the stored menu, so the field copies
// below change it directly.
DemoYanit urunYaz(Kafe &k, const DemoIstek &istek, std::optional<qint64> id) {
    Json &urunler = k.menu()["urunler"];
    Json *u = nullptr;
    if (id) {
        u = k.urun(*id);
        if (!u)
            return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
    } else {
        if (metin(istek.alan("ad")).isEmpty())
            return zarfHata(422, QStringLiteral("Ürün adı boş olamaz."));
        // Ids and display order grow separately: with ids 1, 2, 7 and a highest "sira" of 3, the
        // new product gets id 8 and "sira" 4.
        const qint64 yeni = enBuyukId(urunler) + 1;
        qint64 sira = 0;
        for (const Json &e : urunler)
            sira = std::max(sira, tam(e.value("sira", Json())));
        urunler.push_back(Json{{"id", yeni},
                               {"sira", sira + 1},
                               {"aktif", true},
                               {"qr_goster", true},
                               {"kdv", 10},
                               {"tip", "no_stock"},
                               {"istasyon", "kitchen"}});
        // Taken after the append, since growing the array may move its elements; nothing may be
        // appended to the list while u is in use.
        u = &urunler.back();
    }
    if (istek.alan("fiyat").is_number() && sayi(istek.alan("fiyat")) <= 0)
        return zarfHata(422, QStringLiteral("Fiyat sıfırdan büyük olmalı."));
    // Only these keys are copied as they come; others in the body, such as "gorsel" or "sira", are
    // ignored here. Testing for the key rather than its value lets an explicit null overwrite the
    // old value.
    for (const char *alan :
         {"ad", "kategori_id", "fiyat", "kdv", "istasyon", "aciklama", "tip", "stok_kart_id"})
        if (istek.govdeJson.is_object() && istek.govdeJson.contains(alan))
            (*u)[alan] = istek.alan(alan);
    // Three cases: a missing key keeps the discount, a positive number such as 45 sets it, and
    // anything else, such as null or 0, removes it.
    if (istek.govdeJson.is_object() && istek.govdeJson.contains("indirimli_fiyat")) {
        if (istek.alan("indirimli_fiyat").is_number() && sayi(istek.alan("indirimli_fiyat")) > 0)
            (*u)["indirimli_fiyat"] = istek.alan("indirimli_fiyat");
        else
            u->erase("indirimli_fiyat");
    }
    // Read once before either list is replaced and then carried through both. If the largest id is
    // 12, two new variants become 13 and 14 and a new option 15.
    qint64 sonId = sonSecenekId(k);
    for (const char *alan : {"varyantlar", "opsiyonlar"})
        if (istek.alan(alan).is_array()) {
            // Numbering works on a copy, which then replaces the stored list whole: rows the
            // body's array leaves out are gone.
            Json liste = istek.alan(alan);
            satirlariNumarala(liste, sonId);
            (*u)[alan] = liste;
        }
    // Runs after the copy so that it judges the final "tip": a product moved to another type loses
    // its stock card, even if the same body sent one. Both spellings of the direct type are
    // accepted.
    if (metin(u->value("tip", Json())) != u"direct_stock" && metin(u->value("tip", Json())) != u"direkt")
        u->erase("stok_kart_id");
    return zarfBasari(Json{{"urun", yonetimUrunu(k, *u, k.sunucu->adres())}});
}

DemoYanit kategoriYaz(Kafe &k, const DemoIstek &istek, std::optional<qint64> id) {
    Json &liste = k.menu()["kategoriler"];
    Json *c = nullptr;
    if (id) {
        for (Json &e : liste)
            if (tam(e.value("id", Json())) == *id)
                c = &e;
        if (!c)
            return zarfHata(404, QStringLiteral("Kategori bulunamadı."), Json{{"code", "KATEGORI_YOK"}});
    } else {
        if (metin(istek.alan("ad")).isEmpty())
            return zarfHata(422, QStringLiteral("Kategori adı boş olamaz."));
        // The new number serves as both id and display order, so a category created after id 4
        // gets 5 for both.
        const qint64 yeni = enBuyukId(liste) + 1;
        liste.push_back(Json{{"id", yeni}, {"sira", yeni}, {"aktif", true}, {"qr_goster", true}});
        c = &liste.back();
    }
    for (const char *alan : {"ad", "istasyon", "aktif", "qr_goster"})
        if (istek.govdeJson.is_object() && istek.govdeJson.contains(alan))
            (*c)[alan] = istek.alan(alan);
    return zarfBasari(Json{{"kategori", *c}});
}

// The picture upload is a form: its id comes as a part, not as a JSON field.
DemoIsleyici gorselYukleme(std::shared_ptr<Kafe> k, std::shared_ptr<Gorseller> g) {
    // This handler is registered without the yazma wrapper, so it carries out the old-server,
    // request id and right checks itself, in that order, before the write.
    return [k, g](const DemoIstek &istek) {
        if (k->eskiSunucu)
            return eskiSunucuSayfasi();
        const std::optional<QList<DemoParca>> parcalar = cokParca(istek);
        QString id;
        // Points into parcalar, which must therefore outlive the write below. With several file
        // parts the last one is used.
        const DemoParca *dosya = nullptr;
        if (parcalar)
            for (const DemoParca &p : *parcalar) {
                if (p.ad == u"istek_id")
                    id = QString::fromUtf8(p.veri).trimmed();
                else if (p.dosyaAdi)
                    dosya = &p;
            }
        // The id in the form must also match the X-Istek-Kimligi header; a body that is not a
        // readable form leaves the id empty.
        if (!idGecerli(id) || QString::fromUtf8(istek.baslik("X-Istek-Kimligi")) != id)
            return zarfHata(422, QStringLiteral("Geçersiz istek_id."), Json{{"code", "ISTEK_ID_GECERSIZ"}});
        if (!hakVar(istek, Hak::yonetici))
            return yetkiYok();
        return tekrarsizYaz(
            k->sunucu->veri(), kIstekler, QStringLiteral("urun-gorsel"), id, istek, QString(), [&] {
                Json *u = k->urun(parametre(istek));
                if (!u)
                    return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
                // The type comes from the bytes, not from the file name. A missing file gives an
                // empty type too, so past the next check dosya is known to be set.
                const QByteArray tur = dosya ? resimTuru(dosya->veri) : QByteArray();
                if (tur.isEmpty())
                    return zarfHata(422, QStringLiteral("Görsel PNG, JPEG, WEBP ya da GIF olmalı."));
                // The limit is 5,242,880 bytes, and a file of exactly that size passes. A large
                // file that is no picture has already been answered with 422.
                if (dosya->veri.size() > 5 * 1024 * 1024)
                    return zarfHata(413, QStringLiteral("Görsel en çok 5 MB olabilir."));
                const QString ad = QStringLiteral("%1-%2").arg(tam(u->value("id", Json()))).arg(++g->sayac);
                g->dosyalar.insert(ad, {dosya->veri, tur});
                (*u)["gorsel"] = QStringLiteral("/kafe-gorsel/%1").arg(ad).toStdString();
                // Reached only once the picture is stored and linked, so a refused upload leaves
                // the revision as it was.
                ++k->rev;
                return zarfBasari(Json{{"urun", yonetimUrunu(*k, *u, k->sunucu->adres())}});
            });
    };
}

// Names for the large menu's generated products.
constexpr const char *kUretilenler[] = {"Kahve",  "Çay",     "Tost",     "Sandviç",  "Pasta",   "Kurabiye",
                                        "Salata", "Makarna", "Limonata", "Smoothie", "Gözleme", "Börek"};

} // namespace

void menuYonetimYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    auto g = std::make_shared<Gorseller>();
    sunucu.yol("GET", "/kafe/menu/yonetim",
               okuma(
                   k,
                   [&sunucu](Kafe &k, const DemoIstek &) {
                       // Built from copies, so the computed fields do not reach the stored menu,
                       // and the recipes themselves are left out.
                       Json menu = Json::object();
                       menu["kategoriler"] = k.menu()["kategoriler"];
                       Json urunler = Json::array();
                       for (const Json &u : k.menu()["urunler"])
                           urunler.push_back(yonetimUrunu(k, u, sunucu.adres()));
                       menu["urunler"] = urunler;
                       return zarfBasari(menu);
                   },
                   Hak::yonetici));
    sunucu.yol("POST", "/kafe/menu/urun",
               yazma(k, QStringLiteral("urun-kaydet"), sabit(Hak::yonetici),
                     [](Kafe &k, const DemoIstek &istek) { return urunYaz(k, istek, std::nullopt); }));
    sunucu.yol("POST", "/kafe/menu/urun/:id",
               yazma(k, QStringLiteral("urun-kaydet"), sabit(Hak::yonetici),
                     [](Kafe &k, const DemoIstek &istek) { return urunYaz(k, istek, parametre(istek)); }));
    sunucu.yol("POST", "/kafe/menu/kategori",
               yazma(k, QStringLiteral("kategori-kaydet"), sabit(Hak::yonetici),
                     [](Kafe &k, const DemoIstek &istek) { return kategoriYaz(k, istek, std::nullopt); }));
    sunucu.yol(
        "POST", "/kafe/menu/kategori/:id",
        yazma(k, QStringLiteral("kategori-kaydet"), sabit(Hak::yonetici),
              [](Kafe &k, const DemoIstek &istek) { return kategoriYaz(k, istek, parametre(istek)); }));
    sunucu.yol(
        "GET", "/kafe/menu/urun/:id/recete",
        okuma(
            k,
            [](Kafe &k, const DemoIstek &istek) {
                // Tells an unknown product (404) from one without a recipe, which gets an empty
                // list.
                if (!k.urun(parametre(istek)))
                    return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
                return zarfBasari(Json{{"bilesenler", receteJson(k, parametre(istek))}});
            },
            Hak::yonetici));
    sunucu.yol("POST", "/kafe/menu/urun/:id/recete",
               yazma(k, QStringLiteral("recete"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
                   const qint64 id = parametre(istek);
                   if (!k.urun(id))
                       return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
                   // The recipe is rebuilt rather than merged: lines without a card or with a
                   // quantity of 0 or less are dropped without an error, and only the five keys
                   // below are kept. A body whose "bilesenler" is not an array yields an empty
                   // recipe.
                   Json satirlar = Json::array();
                   for (const Json &s :
                        istek.alan("bilesenler").is_array() ? istek.alan("bilesenler") : Json::array())
                       if (tam(s.value("stok_kart_id", Json())) > 0 && sayi(s.value("miktar", Json())) > 0)
                           satirlar.push_back(Json{{"stok_kart_id", tam(s.value("stok_kart_id", Json()))},
                                                   {"miktar", sayi(s.value("miktar", Json()))},
                                                   {"birim", s.value("birim", Json(""))},
                                                   {"fire_orani", sayi(s.value("fire_orani", Json()))},
                                                   {"opsiyonel", s.value("opsiyonel", Json(false))}});
                   receteler(k)[std::to_string(id)] = satirlar;
                   return zarfBasari(Json{{"bilesenler", receteJson(k, id)}});
               }));
    sunucu.yol("POST", "/kafe/menu/urun/:id/gorsel", gorselYukleme(k, g));
    sunucu.kokYol("GET", "/kafe-gorsel/:ad", [g](const DemoIstek &istek) {
        const auto it = g->dosyalar.constFind(istek.parametre(QStringLiteral("ad")));
        // Answers in plain text instead of the JSON envelope, as this route otherwise returns raw
        // picture bytes.
        if (it == g->dosyalar.constEnd())
            return DemoYanit::ham(QByteArrayLiteral("Bulunamadı."), "text/plain", 404);
        return DemoYanit::ham(it->first, it->second);
    });
    sunucu.kokYol("POST", "/_demo/kafe/menu", [k](const DemoIstek &istek) {
        const Json govde = jsonOku(istek.govde);
        // A body that is not an object counts as 0: nothing is added and the reply just gives the
        // current product count.
        const qint64 hedef = govde.is_object() ? tam(govde.value("urun_sayisi", Json())) : 0;
        Json &urunler = k->menu()["urunler"];
        const Json &kategoriler = k->menu()["kategoriler"];
        // Generated ids start at 1001 or above the largest existing id, whichever is higher.
        qint64 id = std::max<qint64>(enBuyukId(urunler), 1000);
        // Starts at the current size, so the menu only grows: with 30 products and a target of
        // 100, i runs from 30 to 99 and adds 70. Targets are capped at 20000, and the test for
        // categories also keeps the remainder below from dividing by zero.
        for (qint64 i = qint64(urunler.size()); i < std::min<qint64>(hedef, 20000) && !kategoriler.empty();
             ++i) {
            const Json &kat = kategoriler[size_t(i) % kategoriler.size()];
            const char *ad = kUretilenler[size_t(i) % std::size(kUretilenler)];
            // Values follow from i alone, so they repeat from run to run: i = 30 gives "Salata 31"
            // at 250, active but hidden from the QR menu. Prices stay between 40 and 299, and
            // every ninth product is passive, so lists have both kinds.
            urunler.push_back(Json{{"id", ++id},
                                   {"kategori_id", kat.value("id", Json(0))},
                                   {"ad", std::string(ad) + " " + std::to_string(i + 1)},
                                   {"fiyat", 40 + (i * 7) % 260},
                                   {"kdv", 10},
                                   {"istasyon", kat.value("istasyon", Json("mutfak"))},
                                   {"sira", id},
                                   {"aktif", i % 9 != 0},
                                   {"qr_goster", i % 5 != 0},
                                   {"tip", "no_stock"}});
        }
        ++k->rev;
        return zarfBasari(Json{{"urun_sayisi", urunler.size()}});
    });
}

} // namespace tarvix::demo::kafe
