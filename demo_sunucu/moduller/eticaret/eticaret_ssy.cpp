// Stock synchronisation of the web store stand-in ("/eticaret/ssy"): the marketplaces, the
// warehouse's cards (through DemoStok) as the warehouse products, the products each marketplace
// lists (some with only an ERP barcode, some with neither barcode nor stock code), the mappings in
// every state the cells know, channel alerts and protection records, and the writes: a match, its
// removal, a quick price, a synchronisation run, and sending a product to a marketplace
// (prepared, with category and brand searches). Made from a fixed seed on the first request.
// Reads need "ecommerce.view", writes "ecommerce.edit"; every write with "X-Istek-Kimligi" is
// carried out once per id (the repeat answers the first data with "tekrar").
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace tarvix::demo::eticaret::ssy {

namespace {

// Answers the store's stock-matching screen from memory. kaydet creates one state object and hands
// it to the route handlers through Baglam; the first handler to need it fills it through uret, and
// later requests read and change that same object. Each route is wrapped by okuma or yazma, which
// build the state and check the permission before the inner function runs; only the stock push has
// an extra step that may pass it to another handler first. Products and mappings are joined by
// marketplace, product id and variant id, and mappings reach a warehouse card by its id.
struct Durumu {
    // Set by uret on its first call and never cleared; the stock push route also reads it to see
    // whether the state exists yet.
    bool hazir = false;
    Json pazaryerleri = Json::array();
    Json depo = Json::array();
    std::vector<Json> urunler;   // marketplace products
    // Removed entries stay in place as null, so a loop over the mappings can drop one without
    // disturbing its own iteration. Readers must test is_null() before touching a key, since
    // operator[] on a non-const null Json turns it into an object.
    std::vector<Json> eslemeler; // mappings; a removed one is null
    Json alarmlar = Json::array();
    // Last mapping id given out. It is raised before use, so ids start at 1, and it never goes
    // down, so the id of a removed mapping is not given to a new one.
    qint64 sonEslemeId = 0;
    // Counts the products made by gonder over all marketplaces together and becomes the number in
    // their ids.
    qint64 sonUrunNo = 0;
    int senkronSayisi = 0;
};

using DurumuP = std::shared_ptr<Durumu>;

// One rule serves all the write routes here; yazma passes the route's own kind beside it.
const TekrarKurali kSsyIstekleri{.belge = QStringLiteral("eticaret/ssy_istekler"),
                                 .alan = "",
                                 .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                 .cakismaMesaji =
                                     QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                                 .govdeyleKarsilastir = true,
                                 .tekrarIsaretle = true};

struct Kanal {
    // Compared with plain numbers in the code below: 3 moves barcodes to the ERP field, 6 adds the
    // Shopier fields, 1 and 5 ask for a brand on sending, and 6 and up get no stock in a run.
    // Renumbering a channel means changing those tests too.
    qint64 id;
    const char *kod;
    const char *ad;
    int sira;
    int yuzde; // of the warehouse products this channel lists
};

// The columns' order differs from the ids' on purpose: the client sorts by "sort_order".
const Kanal kKanallar[] = {{1, "trendyol", "Trendyol", 1, 75},
                           {2, "hepsiburada", "Hepsiburada", 2, 60},
                           {3, "n11", "n11", 4, 45},
                           {4, "pttavm", "PTT AVM", 3, 25},
                           {5, "pazarama", "Pazarama", 5, 20},
                           {6, "shopier", "Shopier", 6, 15},
                           {7, "other_marketplaces", "Diğer", 99, 3}};

// Brings the mixed types of JSON fields to one text form, so that 5 and " 5 " compare equal. Null,
// booleans, arrays and objects give an empty string, which the callers treat as not given.
QString ssyQ(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

// A JSON number is cut toward zero (2.9 gives 2), while text must be a whole number: "12" gives
// 12, but "2.9" and "abc" give 0. Since 0 is no valid id here, a bad id simply finds nothing.
qint64 ssyTam(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    bool ok = false;
    const qint64 n = ssyQ(v).toLongLong(&ok);
    return ok ? n : 0;
}

// Rounds to two decimals, so a computed price such as 88.806 is stored as 88.81.
double kurus(double x) {
    return std::round(x * 100) / 100;
}

// Owners and super admins pass okuma and yazma without the named permission. A user or access
// value that is not an object counts as neither.
bool sahibi(const DemoIstek &i) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
}

// The data part repeats the missing permission in machine-readable form, so a client need not
// parse the message.
DemoYanit yetkisiz(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (%1).").arg(QLatin1String(hak)),
                    Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", hak}}}});
}

// Turns a stock card into a warehouse product. n is the card's zero-based position and picks the
// odd cases by remainder, so they fall on the same positions for the same card list; only the
// shelf uses the random engine.
Json kart(const Json &k, int n, std::mt19937 &m) {
    const qint64 id = ssyTam(k.value("id", Json()));
    const double maliyet =
        k.value("birim_maliyet", Json(0)).is_number() ? k.value("birim_maliyet", 0.0) : 0.0;
    const double mevcut = k.value("mevcut", Json(0)).is_number() ? k.value("mevcut", 0.0) : 0.0;
    static const char *const kRaflar[] = {"A", "B", "C", "D"};
    Json j{{"id", id},
           {"stock_qty",
            n % 37 == 5 ? Json(std8(QString::number(mevcut, 'f', 1).replace(u'.', u','))) : Json(mevcut)},
           {"name", k.value("ad", Json(""))},
           {"barcode", k.value("barkod", Json(""))},
           {"sku", k.value("kod", Json(""))},
           {"warehouse_info", n % 9 == 4 ? std::string()
                                         : std8(QStringLiteral("Ana Depo / Raf %1-%2")
                                                    .arg(QLatin1String(kRaflar[m() % 4]))
                                                    .arg(1 + m() % 24))},
           {"image", n % 5 == 0 ? std::string() : "/uploads/urun/" + std::to_string(id) + ".jpg"},
           {"sale_price", maliyet > 0 ? kurus(maliyet * 1.9) : 149.9}};
    return j;
}

// Fills the state once and returns at once on later calls, which lets each handler call it without
// asking first.
void uret(Durumu &d, DemoSunucu &sunucu) {
    if (d.hazir)
        return;
    d.hazir = true;
    // The C++ standard fixes the output of mt19937 for a given seed, and the code takes plain
    // remainders instead of library distributions, whose results may differ between
    // implementations. The order of the draws matters too: one added or removed m() call shifts
    // each value drawn after it.
    std::mt19937 m{20250305u};
    const auto yuzde = [&](int p) {
        return int(m() % 100) < p;
    };
    for (const Kanal &k : kKanallar)
        d.pazaryerleri.push_back({{"id", k.id}, {"sort_order", k.sira}, {"code", k.kod}, {"name", k.ad}});
    QList<Json> kartlar;
    // Both a server without a stock module and one with no cards leave the list empty, and then
    // the sixty made-up cards below step in.
    if (DemoStok *stok = sunucu.stok())
        kartlar = stok->kartlar();
    if (kartlar.isEmpty())
        for (int n = 1; n <= 60; ++n)
            kartlar.append(Json{{"id", n},
                                {"ad", std8(QStringLiteral("Demo Ürün %1").arg(n))},
                                {"kod", std8(QStringLiteral("DU-%1").arg(n, 3, 10, QChar(u'0')))},
                                {"barkod", std8(QStringLiteral("86900%1").arg(n, 8, 10, QChar(u'0')))},
                                {"mevcut", n % 7 == 0 ? 0 : n * 3},
                                {"birim_maliyet", 40 + n}});
    int n = 0;
    for (const Json &k : kartlar) {
        // n is raised here, so kart sees the position from 0 while the tests at the end of the
        // loop body see it from 1. The first card is 0 to kart and 1 to those tests.
        Json w = kart(k, n++, m);
        const qint64 wid = w["id"].get<qint64>();
        // The whole number of pieces, with fractions cut off and a negative stock raised to 0; the
        // listings and alerts below build on it.
        const qint64 stok = std::max<qint64>(
            0, qint64(k.value("mevcut", Json(0)).is_number() ? k.value("mevcut", 0.0) : 0.0));
        const QString barkod = ssyQ(w["barcode"]);
        const QString sku = ssyQ(w["sku"]);
        for (const Kanal &c : kKanallar) {
            // One draw is spent on each channel, listed or not. A listed product then draws tur,
            // and a matched one also draws hal.
            if (!yuzde(c.yuzde))
                continue;
            // Seven times the card id plus a channel id from 1 to 7 gives a different number for
            // each card and channel pair, provided card ids are unique. Card 1 on channel 1
            // becomes "TR-8", card 2 on the same channel "TR-15".
            const QString pid =
                QStringLiteral("%1-%2").arg(QString::fromLatin1(c.kod).left(2).toUpper()).arg(wid * 7 + c.id);
            // This single draw from 0 to 99 decides most traits of the listing, so they come in
            // fixed combinations. For 0 the product has variant "V0", the name suffix, status
            // "review" and listed stock 0; for 9 it has none of the first three, lists two pieces
            // too many, and a card price of 77.9 becomes 77.9 * 1.14, stored as 88.81.
            const int tur = int(m() % 100);
            Json u{
                {"marketplace_id", c.id},
                {"suggested_warehouse_product_id", 0},
                {"external_product_id", std8(pid)},
                {"external_variant_id", tur % 4 == 0 ? std8(QStringLiteral("V%1").arg(tur)) : std::string()},
                {"name", std8(ssyQ(w["name"]) + (tur % 3 == 0 ? QStringLiteral(" - Orijinal") : QString()))},
                {"barcode", std8(barkod)},
                {"sku", std8(sku)},
                {"external_sku",
                 std8(QStringLiteral("%1-%2").arg(QString::fromLatin1(c.kod).toUpper(), sku))},
                {"erp_barkod", ""},
                {"match_status", tur < 4 ? "review" : ""},
                {"sale_price", kurus(w["sale_price"].get<double>() * (1.05 + double(tur % 10) / 100))},
                {"platform_stock", tur < 8 ? Json(0) : Json(tur < 14 ? stok + 2 : stok)}};
            // n11 returns no barcode: the ERP side knows it.
            if (c.id == 3 && tur % 2 == 0) {
                // Copied before it is cleared. Both happen before the mapping is built below, so a
                // mapping made for such a listing has an empty barcode as well.
                u["erp_barkod"] = u["barcode"];
                u["barcode"] = "";
            }
            // Some listings carry neither barcode nor stock code.
            if (tur >= 96) {
                // With tur at 96 or more the product is also past the limit for a mapping and,
                // having no codes, gets no suggestion. It can only be matched by hand.
                u["barcode"] = "";
                u["sku"] = "";
                u["external_sku"] = "";
            }
            // The key is removed altogether, which is a different case from a listed stock of 0. A
            // later quick stock or synchronisation run adds it back.
            if (tur % 11 == 3)
                u.erase("platform_stock");
            // Of the hundred values of tur, 64 give a mapping: the 80 below 80, less the 16 that
            // divide by five.
            const bool eslesmis = tur % 5 != 0 && tur < 80;
            if (eslesmis) {
                // A second draw sets the mapping's state. For 49 the last run was a success, stock
                // synchronisation and sending are both off, the price is not synchronised, minimum
                // and safety stock are 1, and the multiplier is 1.1.
                const int hal = int(m() % 100);
                Json e{{"id", ++d.sonEslemeId},
                       {"marketplace_id", c.id},
                       {"warehouse_product_id", wid},
                       {"external_product_id", u["external_product_id"]},
                       {"external_variant_id", u["external_variant_id"]},
                       {"barcode", u["barcode"]},
                       {"sku", u["sku"]},
                       {"last_sync_status", hal < 8    ? "failed"
                                            : hal < 70 ? "success"
                                                       : ""},
                       {"last_sync_message", hal < 8 ? "Pazaryeri stok güncellemesini reddetti." : ""},
                       {"is_active", hal < 95   ? Json(1)
                                     : hal < 97 ? Json("0")
                                                : Json(false)},
                       {"sync_stock", hal % 10 == 9 ? 0 : 1},
                       {"send_stock_to_platform", hal % 10 >= 8 ? 0 : 1},
                       {"sync_price", hal % 4 == 0 ? 1 : 0},
                       {"min_stock", hal % 6},
                       {"safety_stock", hal % 3},
                       {"price_multiplier", hal % 7 == 0 ? Json(1.1) : Json(nullptr)}};
                // The Shopier state follows the remainder of hal while last_sync_status follows
                // its size, so the two need not agree: 5 gives "failed" beside "senkron", and 10
                // gives "success" beside the same state.
                if (c.id == 6) {
                    static const char *const kHaller[] = {"senkron", "izin_yok", "silinmis", "hata", ""};
                    e["kaynak"] = "shopier";
                    e["shopier_durum"] = kHaller[hal % 5];
                    e["shopier_url"] =
                        "https://www.shopier.com/ShowProductNew/products.php?id=" + std::to_string(wid);
                }
                if (c.id == 3 && hal % 13 == 0)
                    e["salt_okunur"] = 1;
                // e is moved away here, so nothing after this line may read it. The product u is
                // still intact because the mapping took copies of its fields.
                d.eslemeler.push_back(std::move(e));
            } else if (u["barcode"] != "" || u["sku"] != "") {
                // Two thirds of the tur values suggest this card as a match; the others keep 0,
                // which stands for no suggestion.
                if (tur % 3 != 1)
                    u["suggested_warehouse_product_id"] = wid;
            }
            d.urunler.push_back(std::move(u));
        }
        // A product sent from the desktop that the marketplace has not approved yet.
        if (n % 97 == 13)
            d.eslemeler.push_back({{"id", ++d.sonEslemeId},
                                   {"marketplace_id", 2},
                                   {"warehouse_product_id", wid},
                                   {"external_product_id", "HB-BEKLEYEN-" + std::to_string(wid)},
                                   {"external_variant_id", ""},
                                   {"barcode", std8(barkod)},
                                   {"sku", std8(sku)},
                                   {"last_sync_status", ""},
                                   {"last_sync_message", "PENDING_SEND: pazaryeri onayı bekleniyor"},
                                   {"is_active", 1},
                                   {"sync_stock", 1},
                                   {"send_stock_to_platform", 1},
                                   {"sync_price", 0}});
        // Counted from 1, cards 7, 404 and so on get a channel alert, and cards 11, 612 and so on
        // a protection record. With the sixty made-up cards that is one of each. If both tests
        // hold, the protection record wins. Card 7 also shows an alert without a name, as 7 % 5 is
        // 2.
        if (n % 397 == 7 || n % 601 == 11) {
            const bool koruma = n % 601 == 11;
            d.alarmlar.push_back(
                {{"channel_code", koruma ? "stok_koruma" : (n % 2 ? "trendyol" : "n11")},
                 {"urun_adi", n % 5 == 2 ? Json("") : w["name"]},
                 {"barkod", std8(barkod)},
                 {"updated_at", std8(demoSimdi().addSecs(-3600 * (n % 30)).toString(Qt::ISODate))},
                 {"message", koruma ? "Son 2 saatte bu kadar sipariş yok." : ""},
                 {"warehouse_product_id", wid},
                 {"warehouse_stock", stok},
                 {"channel_stock", koruma ? Json(0) : Json(std::max<qint64>(0, stok - 3))}});
        }
        // Comes last because w is moved, and the listings and alerts above still read its name,
        // price and codes.
        d.depo.push_back(std::move(w));
    }
}

// Builds the full answer from copies, so the state stays as it is. Removed mappings are left out
// here, and a client never sees the null places.
Json belge(const Durumu &d) {
    Json urunler = Json::array();
    for (const Json &u : d.urunler)
        urunler.push_back(u);
    Json eslemeler = Json::array();
    for (const Json &e : d.eslemeler)
        if (!e.is_null())
            eslemeler.push_back(e);
    return {{"marketplaces", d.pazaryerleri},
            {"marketplace_products", std::move(urunler)},
            {"warehouse_products", d.depo},
            {"mappings", std::move(eslemeler)},
            {"stock_sync_alerts", d.alarmlar}};
}

// Scans for the first product with all three parts equal; an empty variant matches only an empty
// variant. The pointer leads into the vector, so it must not be kept across a push_back on
// d.urunler.
Json *urunBul(Durumu &d, qint64 pazaryeri, const QString &urun, const QString &varyant) {
    for (Json &u : d.urunler)
        if (ssyTam(u["marketplace_id"]) == pazaryeri && ssyQ(u["external_product_id"]) == urun &&
            ssyQ(u["external_variant_id"]) == varyant)
            return &u;
    return nullptr;
}

Json *eslemeBul(Durumu &d, qint64 id) {
    // The null test must come first, as reading e["id"] on a removed entry would turn it into an
    // object and bring it back to life. A missing or unreadable id arrives as 0 and finds nothing,
    // since ids start at 1.
    for (Json &e : d.eslemeler)
        if (!e.is_null() && ssyTam(e["id"]) == id)
            return &e;
    return nullptr;
}

// The marketplace product a mapping points to.
Json *eslemeUrunu(Durumu &d, const Json &e) {
    // e is const, so operator[] cannot add a missing key and these three must be present; each
    // place that makes a mapping sets them. The result is null for a mapping whose product is not
    // listed yet.
    return urunBul(d, ssyTam(e["marketplace_id"]), ssyQ(e["external_product_id"]),
                   ssyQ(e["external_variant_id"]));
}

// Reads both forms that kart writes: "12,0" becomes "12.0" and then 12. Text that is no number
// gives 0, and a negative stock is raised to 0.
qint64 kartStogu(const Json &w) {
    const QString s = ssyQ(w["stock_qty"]).replace(u',', u'.');
    return std::max<qint64>(0, qint64(s.toDouble()));
}

// An unknown card counts as having no stock.
qint64 depoStogu(const Durumu &d, qint64 wid) {
    for (const Json &w : d.depo)
        if (ssyTam(w["id"]) == wid)
            return kartStogu(w);
    return 0;
}

// The control character keeps the parts apart. Without it marketplace 1 with product "23" and
// marketplace 12 with product "3" would both give "123".
QString urunAnahtari(qint64 pazaryeri, const QString &urun, const QString &varyant) {
    return QString::number(pazaryeri) + QChar(0x1f) + urun + QChar(0x1f) + varyant;
}

using Is = std::function<DemoYanit(Durumu &, const DemoIstek &)>;

// Copied into each handler. The shared pointer keeps the state alive as long as a handler exists,
// while the server is only pointed to and must outlive them.
struct Baglam {
    DemoSunucu *sunucu;
    DurumuP d;
};

// Wraps a read. The state is made before the permission is checked, so even a refused first
// request builds it.
DemoIsleyici okuma(Baglam b, Is is) {
    return [b, is](const DemoIstek &i) {
        uret(*b.d, *b.sunucu);
        if (!sahibi(i) && !demoYetkili(i, "ecommerce.view"))
            return yetkisiz("ecommerce.view");
        return is(*b.d, i);
    };
}

// Wraps a write. The permission is checked before the request id is looked at, so a user without
// it gets 403 even when repeating an id already carried out. Without an id, or with a blank one,
// the write runs each time it is sent.
DemoIsleyici yazma(Baglam b, QString tur, Is is) {
    return [b, tur, is](const DemoIstek &i) {
        uret(*b.d, *b.sunucu);
        if (!sahibi(i) && !demoYetkili(i, "ecommerce.edit"))
            return yetkisiz("ecommerce.edit");
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(*b.d, i);
        return tekrarsizYaz(b.sunucu->veri(), kSsyIstekleri, tur, kimlik, i, QString(),
                            [&] { return is(*b.d, i); });
    };
}

// Links a listed product to a card so that, on that marketplace, neither keeps another mapping. If
// "TR-8" is linked to card 1 and "TR-15" to card 2, matching "TR-8" with card 2 removes both links
// and adds one new mapping; "TR-15" and card 1 are then free. The checks come first, so a refused
// request removes nothing.
DemoYanit esle(Durumu &d, const DemoIstek &i) {
    const qint64 pid = ssyTam(i.alan("marketplace_id"));
    const qint64 wid = ssyTam(i.alan("warehouse_product_id"));
    const QString urun = ssyQ(i.alan("external_product_id"));
    const QString varyant = ssyQ(i.alan("external_variant_id"));
    if (pid <= 0 || wid <= 0 || urun.isEmpty())
        return zarfHata(422, QStringLiteral("Pazaryeri, stok ürünü ve pazaryeri ürünü gerekli."));
    if (!urunBul(d, pid, urun, varyant))
        return zarfHata(404, QStringLiteral("Pazaryeri ürünü bulunamadı."));
    // The product's earlier link moves here; the cell's earlier link on that marketplace goes.
    for (Json &e : d.eslemeler)
        if (!e.is_null() && ssyTam(e["marketplace_id"]) == pid &&
            ((ssyQ(e["external_product_id"]) == urun && ssyQ(e["external_variant_id"]) == varyant) ||
             ssyTam(e["warehouse_product_id"]) == wid))
            e = nullptr;
    Json e{{"id", ++d.sonEslemeId},
           {"marketplace_id", pid},
           {"warehouse_product_id", wid},
           {"external_product_id", std8(urun)},
           {"external_variant_id", std8(varyant)},
           {"barcode", std8(ssyQ(i.alan("barcode")))},
           {"sku", std8(ssyQ(i.alan("sku")))},
           {"last_sync_status", ""},
           {"last_sync_message", ""},
           {"is_active", 1},
           {"sync_stock", ssyTam(i.alan("sync_stock"))},
           {"send_stock_to_platform", ssyTam(i.alan("send_stock_to_platform"))},
           {"sync_price", ssyTam(i.alan("sync_price"))},
           {"min_stock", ssyTam(i.alan("min_stock"))},
           {"safety_stock", ssyTam(i.alan("safety_stock"))},
           {"price_multiplier", i.alan("price_multiplier").is_null()
                                    ? Json(1.0)
                                    : Json(ssyQ(i.alan("price_multiplier")).toDouble())}};
    // Pushed as a copy, since the answer below still reads the new id from e.
    d.eslemeler.push_back(e);
    return zarfBasari({{"mapping_id", e["id"]}}, QStringLiteral("Eşleşme kaydedildi."));
}

// Takes a cell, meaning a marketplace and a card, not a mapping id.
DemoYanit kaldir(Durumu &d, const DemoIstek &i) {
    const qint64 pid = ssyTam(i.alan("marketplace_id"));
    const qint64 wid = ssyTam(i.alan("warehouse_product_id"));
    // May go above 1: a product waiting for approval and an ordinary mapping can share a cell, and
    // both are removed.
    int kalkan = 0;
    for (Json &e : d.eslemeler)
        if (!e.is_null() && ssyTam(e["marketplace_id"]) == pid && ssyTam(e["warehouse_product_id"]) == wid) {
            e = nullptr;
            ++kalkan;
        }
    if (kalkan == 0)
        return zarfHata(404, QStringLiteral("Bu hücrede eşleme yok."));
    return zarfBasari({{"kaldirilan", kalkan}}, QStringLiteral("Eşleşme kaldırıldı."));
}

// A quick price goes live to the marketplace product of the mapping.
DemoYanit fiyat(Durumu &d, const DemoIstek &i) {
    // The price belongs to the listed product, not to the mapping, so the mapping is only the way
    // to find it. A mapping without a listed product ends in the second 404.
    Json *e = eslemeBul(d, ssyTam(i.alan("mapping_id")));
    if (!e)
        return zarfHata(404, QStringLiteral("Eşleme bulunamadı."));
    Json *u = eslemeUrunu(d, *e);
    if (!u)
        return zarfHata(404, QStringLiteral("Pazaryeri ürünü bulunamadı."));
    bool ok = false;
    const double f = ssyQ(i.alan("price")).toDouble(&ok);
    // Written as !(f > 0) so that NaN is refused too, which f <= 0 would let through. A decimal
    // comma, as in "12,5", does not parse and is refused as well.
    if (!ok || !(f > 0))
        return zarfHata(422, QStringLiteral("Geçerli bir fiyat girin."));
    (*u)["sale_price"] = kurus(f);
    return zarfBasari(
        {{"price", kurus(f)}},
        QStringLiteral("Fiyat pazaryerine gönderildi: %1").arg(QString::number(kurus(f), 'f', 2)));
}

// A quick stock of one of these mappings sets the listed stock.
DemoYanit stok(Durumu &d, const DemoIstek &i) {
    Json *e = eslemeBul(d, ssyTam(i.alan("mapping_id")));
    // A missing mapping and a missing product end in the same answer.
    Json *u = e ? eslemeUrunu(d, *e) : nullptr;
    if (!u)
        return zarfHata(404, QStringLiteral("Pazaryeri ürünü bulunamadı."));
    bool ok = false;
    // Going through text accepts 3 and "3", and also 3.0, which prints as "3"; 3.5 is refused
    // instead of being cut.
    const qint64 s = ssyQ(i.alan("stock")).toLongLong(&ok);
    if (!ok || s < 0)
        return zarfHata(422, QStringLiteral("Stok 0 veya daha büyük bir tam sayı olmalı."));
    (*u)["platform_stock"] = s;
    return zarfBasari({{"new_stock", s}}, QStringLiteral("Stok pazaryerine gönderildi: %1").arg(s));
}

// Whether a stock push names one of these mappings (its id, marketplace and product).
bool bizim(Durumu &d, const DemoIstek &i) {
    // The id alone is not enough, because another handler may serve the same route with mapping
    // ids of its own; a push counts as ours only if marketplace and product agree too.
    const Json *e = eslemeBul(d, ssyTam(i.alan("mapping_id")));
    return e && ssyTam((*e)["marketplace_id"]) == ssyTam(i.alan("marketplace_id")) &&
           ssyQ((*e)["external_product_id"]) == ssyQ(i.alan("external_product_id"));
}

// A run: every active mapping with stock synchronisation gets the warehouse stock; Shopier and
// the other marketplaces are not supported, every seventh fails.
DemoYanit senkron(Durumu &d, const DemoIstek &) {
    ++d.senkronSayisi;
    qint64 basarili = 0, hatali = 0, atlanan = 0, desteksiz = 0;
    Json ayrinti = Json::array();
    // Counts only mappings that get as far as sending, because it is raised in the third condition
    // below. Twenty such mappings give two failures, the 7th and the 14th, however many were
    // skipped between them. It starts at 0 in each run, so an unchanged list fails at the same
    // places.
    int n = 0;
    // Every mapping looks up its card and its listed product: indexed once here (the first of
    // each key, as the lookups by scan find), so a run over thousands of mappings stays linear.
    QHash<qint64, qint64> stoklar;
    stoklar.reserve(qsizetype(d.depo.size()));
    for (const Json &w : d.depo)
        if (const qint64 id = ssyTam(w["id"]); !stoklar.contains(id))
            stoklar.insert(id, kartStogu(w));
    // Holds pointers into d.urunler, which is sound because nothing in this run adds or removes
    // products.
    QHash<QString, Json *> urunler;
    urunler.reserve(qsizetype(d.urunler.size()));
    for (Json &u : d.urunler) {
        const Json &c = u; // read only: a missing key is not added
        const QString k = urunAnahtari(ssyTam(c["marketplace_id"]), ssyQ(c["external_product_id"]),
                                       ssyQ(c["external_variant_id"]));
        if (!urunler.contains(k))
            urunler.insert(k, &u);
    }
    for (Json &e : d.eslemeler) {
        if (e.is_null())
            continue;
        const qint64 pid = ssyTam(e["marketplace_id"]);
        Json satir{{"marketplace_id", pid},
                   {"external_product_id", e["external_product_id"]},
                   {"external_variant_id", e["external_variant_id"]}};
        // Tested before the channel, so a switched-off Shopier mapping counts as skipped and not
        // as unsupported. Neither case touches the mapping's last status.
        if (ssyTam(e["sync_stock"]) != 1 || e.value("is_active", Json(1)) != Json(1)) {
            ++atlanan;
            satir["status"] = "skipped";
            satir["message"] = "Stok senkronu kapalı.";
            satir["publish_qty"] = nullptr;
        } else if (pid >= 6) {
            ++desteksiz;
            satir["status"] = "unsupported";
            satir["message"] = "Bu kanal için stok gönderimi desteklenmiyor.";
            satir["publish_qty"] = nullptr;
        } else if (++n % 7 == 0) {
            ++hatali;
            e["last_sync_status"] = "failed";
            e["last_sync_message"] = "Pazaryeri geçici olarak yanıt vermedi.";
            satir["status"] = "failed";
            satir["message"] = e["last_sync_message"];
            satir["publish_qty"] = nullptr;
        } else {
            ++basarili;
            // The safety stock is held back: 12 pieces with a safety stock of 2 publish 10, and 1
            // piece with 2 publishes 0. A card that is not found counts as 0, and a mapping
            // without the key holds nothing back.
            const qint64 stok = std::max<qint64>(0, stoklar.value(ssyTam(e["warehouse_product_id"])) -
                                                        ssyTam(e.value("safety_stock", Json(0))));
            // The listed stock changes only if the product exists and sending is switched on.
            // Otherwise the mapping still counts as a success and its row still shows the
            // quantity.
            if (Json *u = urunler.value(
                    urunAnahtari(pid, ssyQ(e["external_product_id"]), ssyQ(e["external_variant_id"])));
                u && ssyTam(e["send_stock_to_platform"]) == 1)
                (*u)["platform_stock"] = stok;
            e["last_sync_status"] = "success";
            e["last_sync_message"] = "";
            satir["status"] = "success";
            satir["message"] = "";
            satir["publish_qty"] = stok;
        }
        // Caps the rows, not the work: with 800 mappings the answer has 500 rows while the totals
        // cover all 800.
        if (ayrinti.size() < 500)
            ayrinti.push_back(std::move(satir));
    }
    const qint64 toplam = basarili + hatali + atlanan + desteksiz;
    return zarfBasari({{"stats",
                        {{"total", toplam},
                         {"success", basarili},
                         {"failed", hatali},
                         {"skipped", atlanan},
                         {"unsupported", desteksiz}}},
                       {"details", std::move(ayrinti)}},
                      QStringLiteral("Stok senkronu tamamlandı (%1 kayıt).").arg(toplam));
}

// Sending a product to a marketplace. Every fifth product has no category the server can place
// (422 "kategori_secimi" with a suggestion) until one is given; mandatory attributes come with
// value lists; a product the marketplace lists already is said to be so.
const Json *depoKarti(const Durumu &d, qint64 id) {
    for (const Json &w : d.depo)
        if (ssyTam(w.value("id", Json())) == id)
            return &w;
    return nullptr;
}

// Maps the client's short codes to channels. Shopier and the last channel have no code, so nothing
// can be sent there; an unknown code gives id 0, which no channel has, and so null.
const Kanal *platformKanali(const QString &platform) {
    static const QHash<QString, qint64> kKimlik{{QStringLiteral("ty"), 1},
                                                {QStringLiteral("hb"), 2},
                                                {QStringLiteral("n11"), 3},
                                                {QStringLiteral("pttavm"), 4},
                                                {QStringLiteral("pazarama"), 5}};
    const qint64 id = kKimlik.value(platform, 0);
    for (const Kanal &k : kKanallar)
        if (k.id == id)
            return &k;
    return nullptr;
}

// Judges by mappings, not by products: a product the marketplace lists but that nobody has matched
// yet does not count.
const Json *listedeki(const Durumu &d, qint64 pazaryeri, qint64 wid) {
    for (const Json &e : d.eslemeler)
        if (!e.is_null() && ssyTam(e["marketplace_id"]) == pazaryeri &&
            ssyTam(e["warehouse_product_id"]) == wid)
            return &e;
    return nullptr;
}

DemoYanit hazirla(Durumu &d, const DemoIstek &i) {
    const Kanal *k = platformKanali(i.sorguDegeri(QStringLiteral("platform")));
    // The query text is wrapped in Json to reuse ssyTam, so a missing or unreadable number becomes
    // 0.
    const qint64 wid = ssyTam(Json(std8(i.sorguDegeri(QStringLiteral("stok_kart_id")))));
    const Json *w = depoKarti(d, wid);
    if (!k || !w)
        return zarfHata(404, QStringLiteral("Ürün ya da pazaryeri bulunamadı."));
    const QString katId = i.sorguDegeri(QStringLiteral("kat_id"));
    // Card 10 is refused here until the client asks again with a kat_id; the answer then carries
    // that category and "secim" as its source.
    if (wid % 5 == 0 && katId.isEmpty())
        return zarfHata(422, QStringLiteral("Bu ürün için pazaryeri kategorisi seçin."),
                        Json{{"data",
                              {{"kategori_secimi", true},
                               {"zelpa_neden", "karsiligi_yok"},
                               {"kat_ad", "Mutfak"},
                               {"kategori_onerisi",
                                {{"mp_kat_id", "4410"}, {"mp_kat_yol", "Ev & Yaşam > Mutfak > Kupa"}}}}}});
    const Json *zaten = listedeki(d, k->id, wid);
    const QString ad = ssyQ(w->value("name", Json()));
    Json gorseller = Json::array();
    // A card with a picture offers two, the second name being derived from the first:
    // "/uploads/urun/4.jpg" also gives "/uploads/urun/4-2.jpg". Without a picture the list stays
    // empty.
    if (const QString g = ssyQ(w->value("image", Json())); !g.isEmpty()) {
        gorseller.push_back(std8(g));
        gorseller.push_back(std8(QString(g).replace(QStringLiteral(".jpg"), QStringLiteral("-2.jpg"))));
    }
    const double fiyat = w->value("sale_price", Json(0)).is_number() ? w->value("sale_price", 0.0) : 0.0;
    // Remainders of the card id choose the variants, so a given card shows the same form each
    // time. Card 21 has VAT 0 and commission 0; on Trendyol, being odd, it has no brand id and a
    // warning, while on the others it gets "1021". The empty brand id leads to the refusal in
    // gonder unless the user picks one.
    return zarfBasari(
        {{"urun",
          {{"baslik", std8(ad)},
           {"urun_kod", w->value("sku", Json(""))},
           {"gorsel", w->value("image", Json(""))},
           {"n11_kat_id", katId.isEmpty() ? "1021" : std8(katId)},
           {"n11_kat_isim",
            katId.isEmpty() ? "Kupa & Bardak" : std8(i.sorguDegeri(QStringLiteral("kat_isim")))},
           {"marka_ad", std8(ad.section(u' ', 0, 0))},
           {"fiyat", fiyat},
           {"stok", 10},
           {"kdv_oran", wid % 7 == 0 ? 0 : 20}}},
         {"maliyet", kurus(fiyat / 1.9)},
         {"komisyon_oran", wid % 3 == 0 ? 0 : 18},
         {"kargo_tutar", 34.9},
         {"gorseller", gorseller},
         {"mandatory", Json::array({{{"id", "renk"}, {"name", "Renk"}, {"custom", true}, {"prefill", ""}},
                                    {{"id", "mensei"},
                                     {"name", "Menşei"},
                                     {"custom", false},
                                     {"values", Json::array({{{"id", "90"}, {"value", "Türkiye"}},
                                                             {{"id", "86"}, {"value", "Çin"}}})}}})},
         {"defaults", {{"desi", "2"}, {"preparingDay", "2"}, {"cargoCompanyId", "17"}}},
         {"already", zaten ? Json{{"id", (*zaten)["external_product_id"]}} : Json(false)},
         {"marka",
          {{"ad", std8(ad.section(u' ', 0, 0))},
           {"brand_id", k->id == 1 && wid % 2 ? Json("") : Json(std::to_string(1000 + wid % 50))},
           {"uyari", k->id == 1 && wid % 2 ? "Marka Trendyol'da bulunamadı; listeden seçin." : ""},
           {"secenekler", Json::array()}}},
         {"paket_kaynak", wid % 4 == 0 ? "erp" : "site"},
         {"kat_kaynak", katId.isEmpty() ? "zelpa" : "secim"}});
}

DemoYanit kategoriAra(const DemoIstek &i) {
    static const char *const kYollar[] = {"Ev & Yaşam > Mutfak > Kupa",        "Ev & Yaşam > Mutfak > Bardak",
                                          "Ev & Yaşam > Banyo > Havlu",        "Kırtasiye > Kalem",
                                          "Süpermarket > Temizlik > Deterjan", "Yapı Market > Ampul"};
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
    Json l = Json::array();
    int n = 0;
    for (const char *y : kYollar) {
        // Raised before the filter, so an id belongs to the path and not to its place in the
        // result: the fourth path is "4404" whatever was searched.
        ++n;
        // An empty search text is contained in any string, so a request without "q" returns the
        // full list.
        if (QString::fromUtf8(y).toLower().contains(q))
            l.push_back({{"id", std::to_string(4400 + n)},
                         {"path", y},
                         {"name", QString::fromUtf8(y).section(u'>', -1).trimmed().toStdString()}});
    }
    return zarfBasari({{"sonuclar", l}});
}

DemoYanit markaAra(const DemoIstek &i) {
    static const char *const kMarkalar[] = {"Ege", "Ege Doğal", "Marmara", "Toros", "Uludağ", "Boğaziçi"};
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
    Json l = Json::array();
    int n = 0;
    for (const char *m : kMarkalar) {
        // As in the category search, the number is fixed by position: "ege" finds "Ege" as "1001"
        // and "Ege Doğal" as "1002".
        ++n;
        if (QString::fromUtf8(m).toLower().contains(q))
            l.push_back({{"id", std::to_string(1000 + n)}, {"name", m}});
    }
    return zarfBasari({{"secenekler", l}});
}

// The send: the marketplace product and its mapping are made (or only the mapping, when listed
// already); the stand-in's marketplace approves at once.
DemoYanit gonder(Durumu &d, const DemoIstek &i) {
    const Kanal *k = platformKanali(ssyQ(i.alan("platform")));
    const qint64 wid = ssyTam(i.alan("stok_kart_id"));
    // Points into d.depo, which only uret fills, so it stays valid while products and mappings are
    // added below.
    const Json *w = depoKarti(d, wid);
    if (!k || !w)
        return zarfHata(404, QStringLiteral("Ürün ya da pazaryeri bulunamadı."));
    bool ok = false;
    const double fiyat = ssyQ(i.alan("salePrice")).toDouble(&ok);
    if (!ok || !(fiyat > 0))
        return zarfHata(422, QStringLiteral("Geçerli bir satış fiyatı girin."));
    // A product already matched there needs no brand, so it passes on to the answer below instead
    // of being refused.
    if ((k->id == 1 || k->id == 5) && ssyQ(i.alan("brand_id")).isEmpty() && !listedeki(d, k->id, wid))
        return zarfHata(422, QStringLiteral("Marka seçilmeden ürün açılamaz."));
    // Returns before the counters move, so sending the same card again makes no second product and
    // keeps the first id. The price given is not applied in this case.
    if (const Json *zaten = listedeki(d, k->id, wid))
        return zarfBasari(
            {{"esleme", {{"var", true}, {"yeni", false}}}, {"tracking_id", (*zaten)["external_product_id"]}},
            QStringLiteral("Ürün pazaryerinde zaten kayıtlı; eşleme korunuyor."));
    // The "G" keeps these ids apart from the seeded ones, which have only digits after the dash:
    // the first product sent to Trendyol is "TR-G1".
    const std::string pid = QStringLiteral("%1-G%2")
                                .arg(QString::fromLatin1(k->kod).left(2).toUpper())
                                .arg(++d.sonUrunNo)
                                .toStdString();
    // The stock goes through depoStogu because the card may hold it as text with a comma; the
    // listing gets a plain number.
    d.urunler.push_back({{"marketplace_id", k->id},
                         {"suggested_warehouse_product_id", 0},
                         {"external_product_id", pid},
                         {"external_variant_id", ""},
                         {"name", w->value("name", Json(""))},
                         {"barcode", w->value("barcode", Json(""))},
                         {"sku", w->value("sku", Json(""))},
                         {"external_sku", w->value("sku", Json(""))},
                         {"erp_barkod", ""},
                         {"match_status", ""},
                         {"sale_price", kurus(fiyat)},
                         {"platform_stock", depoStogu(d, wid)}});
    // Product id and empty variant must equal those of the product just added, or a quick price
    // and a run would not find it.
    d.eslemeler.push_back({{"id", ++d.sonEslemeId},
                           {"marketplace_id", k->id},
                           {"warehouse_product_id", wid},
                           {"external_product_id", pid},
                           {"external_variant_id", ""},
                           {"barcode", w->value("barcode", Json(""))},
                           {"sku", w->value("sku", Json(""))},
                           {"last_sync_status", "success"},
                           {"last_sync_message", ""},
                           {"is_active", 1},
                           {"sync_stock", 1},
                           {"send_stock_to_platform", 1},
                           {"sync_price", 0}});
    Json veri{{"esleme", {{"var", true}, {"yeni", true}}}, {"tracking_id", pid}};
    if (k->id == 3)
        veri["n11_product_id"] = pid;
    return zarfBasari(veri, QStringLiteral("%1 için gönderim tamamlandı.").arg(QString::fromUtf8(k->ad)));
}

} // namespace

// Must run after the warehouse module has registered its routes if stock pushes are to be shared,
// since its handler is looked up here only once.
void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durumu>();
    const Baglam b{&s, d};
    s.yol("GET", "/eticaret/ssy",
          okuma(b, [](Durumu &d, const DemoIstek &) { return zarfBasari(belge(d)); }));
    s.yol("POST", "/eticaret/ssy/esle", yazma(b, QStringLiteral("ssy-esle"), esle));
    s.yol("POST", "/eticaret/ssy/esle-kaldir", yazma(b, QStringLiteral("ssy-kaldir"), kaldir));
    s.yol("POST", "/eticaret/ssy/fiyat", yazma(b, QStringLiteral("ssy-fiyat"), fiyat));
    // The warehouse stand-in's marketplace matrix pushes its stocks through the same route and form:
    // a push that names none of these mappings goes on to its handler.
    DemoIsleyici depodaki;
    // Done before this module registers the same route, otherwise the search could find the
    // handler made below. If several rules match, the last one is taken; if none does, depodaki
    // stays empty.
    for (const DemoYonlendirici::Kural &k : s.yonlendirici().kurallar())
        if (k.yontem == u"POST" && k.kalip == u"/eticaret/ssy/stok")
            depodaki = k.isleyici;
    s.yol("POST", "/eticaret/ssy/stok",
          [b, depodaki, burada = yazma(b, QStringLiteral("ssy-stok"), stok)](const DemoIstek &i) {
              // Before the state is made no client can name one of its mappings: the warehouse's
              // push goes on without making it (over 50,000 cards that takes seconds).
              if (!b.d->hazir && depodaki)
                  return depodaki(i);
              uret(*b.d, *b.sunucu);
              // A push that is ours, or that has nowhere else to go, runs through yazma with its
              // permission and repeat checks; in the second case stok answers 404 if the mapping
              // is unknown. Otherwise the request goes on unchanged.
              return bizim(*b.d, i) || !depodaki ? burada(i) : depodaki(i);
          });
    s.yol("POST", "/eticaret/ssy/stok-senkron", yazma(b, QStringLiteral("ssy-senkron"), senkron));
    s.yol("GET", "/eticaret/ssy/gonder/hazirla", okuma(b, hazirla));
    s.yol("GET", "/eticaret/ssy/gonder/kategori-ara",
          okuma(b, [](Durumu &, const DemoIstek &i) { return kategoriAra(i); }));
    s.yol("GET", "/eticaret/ssy/gonder/marka-ara",
          okuma(b, [](Durumu &, const DemoIstek &i) { return markaAra(i); }));
    s.yol("POST", "/eticaret/ssy/gonder", yazma(b, QStringLiteral("ssy-gonder"), gonder));
}

} // namespace tarvix::demo::eticaret::ssy
