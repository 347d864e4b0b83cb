// The production endpoints of the server, as the stand-in plays them, all under "/uretim/": the
// summary with the user's rights, recipe and order lists (50 a page, "sayfa" from 0, counts by
// state), a recipe with its components, cost lines, versions and expanded tree, an order with the
// moves it allows now ("gecisler"), its material check, records and history, the material needs,
// the product search and the warehouses. A production record writes real warehouse movements
// through DemoStok (the finished good in, the components out by the recipe), its undo the
// reverse. Every write is carried out once per "X-Istek-Kimligi" (the same id answers its first
// result marked "tekrar"; another body under it gets 409 "istek_kimligi_cakisma").
//
// Rights ("uretim.<key>" through demoYetkili; the owner holds all): bom_manage, bom_activate,
// order_manage, order_release, order_execute, order_reverse; a read needs one of them (else 403,
// which the module shows as its rights card). A refused write is a 403 naming the key in
// "data"."yetki".
//
// GET "/_demo/uretim/kayitlar" lists the production records written under a request id, for tests.
// POST "/_demo/uretim" {"eski_sunucu": true} (or --uretim-eski-sunucu) answers every production
// path with an HTML 404, as a server without the module.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/uretim/uretim_ic.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace tarvix::demo::uretim {

namespace {

// One rule serves every write registered through yazma; the path's own name travels beside it as
// tur, so a new write path needs no rule of its own.
const TekrarKurali kUrIstekler{.belge = QStringLiteral("uretim/istekler"),
                               .alan = "",
                               .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                               .cakismaMesaji =
                                   QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                               .govdeyleKarsilastir = true,
                               .tekrarIsaretle = true};

// Also sent to the client as "per_page", so the page count it works out and the slice cut here
// stay in step.
constexpr int kSayfa = 50;

using D = std::shared_ptr<Durum>;
using Is = std::function<DemoYanit(Durum &d, const DemoIstek &i)>;

std::string s8(const QString &t) {
    return t.toStdString();
}

// Rounds to four decimals, 1.23456 to 1.2346. Quantities pass through it after being multiplied or
// added, so that binary fractions such as 0.1 + 0.2 do not leave a tail in totals that are added
// to and subtracted from over and over.
double y4(double x) {
    return std::round(x * 10000) / 10000;
}

// Takes text or a whole number, so an id sent as "12" or as 12 reads the same. Null, booleans,
// fractions, arrays and objects give an empty text.
QString urMetin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

// Reads a JSON number, or text with a decimal comma or point: "2,5" gives 2.5. Text with a
// thousands mark fails, since "1.234,5" becomes "1.234.5". What can't be read, and the texts "inf"
// and "nan", give 0, which the callers' checks for a positive amount then refuse.
double urSayiAl(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    bool tamam = false;
    const double x = urMetin(v).replace(u',', u'.').toDouble(&tamam);
    return tamam && std::isfinite(x) ? x : 0;
}

// A fraction sent as a number loses its decimals (3.9 gives 3), while text must be a whole number,
// so "3.9" gives 0. Callers treat 0 as no id or nothing chosen.
qint64 urTamAl(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    return urMetin(v).toLongLong();
}

// The object test comes first because value() throws on a Json that is not an object, such as the
// null of a request without a user.
bool sahip(const DemoIstek &i) {
    return i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
}

// The owner is let through before the single right is looked up, so an owner needs no "uretim."
// entries. Callers pass the bare key without the prefix.
bool hakVar(const DemoIstek &i, const char *hak) {
    const std::string tam = std::string("uretim.") + hak;
    return sahip(i) || demoYetkili(i, tam.c_str());
}

DemoYanit yetkiYok(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."), Json{{"data", {{"yetki", hak}}}});
}

QString kullaniciAdi(const DemoIstek &i) {
    return i.kullanici.is_object() ? QString::fromStdString(i.kullanici.value("name", std::string()))
                                   : QString();
}

// Taken from the demo clock, not the system's, so records and logs agree with the due dates that
// are worked out from demoBugun.
QString simdi() {
    return demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Common shell of the production routes. The old-server switch is read at each request, so
// flipping it works without registering the routes again, and uret runs before the handler so that
// the handler finds the state prepared. The copied shared_ptr keeps Durum alive for as long as the
// route exists.
DemoIsleyici sar(D d, Is is) {
    return [d, is](const DemoIstek &i) {
        if (d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        uret(*d);
        return is(*d, i);
    };
}

// A read: any production right.
DemoIsleyici okuma(D d, Is is) {
    return sar(d, [is](Durum &dd, const DemoIstek &i) {
        // The first right held is enough and ends the loop, so the handler runs once even for a
        // user with several. The same six keys are listed again in ozetIsle; a new right has to go
        // into both.
        for (const char *h : {"bom_manage", "bom_activate", "order_manage", "order_release", "order_execute",
                              "order_reverse"})
            if (hakVar(i, h))
                return is(dd, i);
        return zarfHata(403, QStringLiteral("Üretim modülü için yetkiniz yok."));
    });
}

// A write under its right (none: decided by the handler) and its request id.
DemoIsleyici yazma(D d, const char *hak, const QString &tur, Is is) {
    return sar(d, [hak, tur, is](Durum &dd, const DemoIstek &i) {
        // The right is tested before the request id is looked at, so a user without it gets the
        // 403 even for an id that already has a stored result. A null hak leaves the choice to the
        // handler.
        if (hak && !hakVar(i, hak))
            return yetkiYok(hak);
        // One rising counter orders recipes and orders by last touch. It moves here even if the
        // write is refused or repeated, and handlers raise it again; the gaps do no harm, as the
        // lists here only compare which value is larger.
        ++dd.sira;
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is nothing to recognise a repeat by, so the write is carried out
        // each time it is sent.
        if (kimlik.isEmpty())
            return is(dd, i);
        // The handler is handed over as a callback, so it's up to tekrarsizYaz whether it runs at
        // all. The callback holds references to this call's locals and must not be kept beyond it.
        return tekrarsizYaz(dd.sunucu->veri(), kUrIstekler, tur, kimlik, i, QString(),
                            [&] { return is(dd, i); });
    });
}

// A null Json stands for both no stock module and no such card. receteKaydet refuses a recipe on
// it, and genislet turns it into a warning.
Json kartGorunumu(const Durum &d, qint64 kartId) {
    if (DemoStok *s = d.stok())
        if (std::optional<Json> k = s->kart(kartId))
            return *k;
    return Json();
}

// Both sides of a search must go through this: the query is folded once by the list handler, the
// fields by the search helpers.
QString katla(const QString &t) {
    return t.toCaseFolded();
}

// ---- recipes ----

Json receteSatiri(const Durum &d, const Recete &r) {
    // Name, code, unit and stock are read from the product's card at each call, while output_unit
    // is the copy that the recipe took when it was created.
    const Json k = kartGorunumu(d, r.kartId);
    return Json{{"id", r.id},
                {"stock_card_id", r.kartId},
                {"version", r.versiyon},
                {"name", s8(r.ad)},
                {"status", s8(r.durum)},
                {"kalem_sayisi", qint64(r.kalemler.size())},
                {"urun_ad", k.value("ad", std::string())},
                {"urun_kod", k.value("kod", std::string())},
                {"urun_birim", k.value("birim", std::string())},
                {"output_unit", s8(r.ciktiBirim)},
                {"output_quantity", r.ciktiMiktar},
                {"urun_stok", k.value("mevcut", 0.0)}};
}

// Gathers the result of one whole expansion, shared by every level of the recursion. toplam is the
// material cost and gider the expenses, both unrounded. eksik here means that the cost is
// incomplete (a card missing or without a price), not that stock is short.
struct Agac {
    Json hammaddeler = Json::array();
    Json yari = Json::array();
    Json uyarilar = Json::array();
    double toplam = 0;
    double gider = 0;
    bool eksik = false;
};

// Breaks a quantity of a recipe's product down to raw materials, calling itself for components
// that have an active recipe. Example: a recipe gives 10 pieces from 2 kg with 5% scrap; for 50
// pieces kosu is 5 and the need is 2 * 1.05 * 5 = 10.5 kg.
void genislet(const Durum &d, const Recete &r, double miktar, bool stokDus, int derinlik, Agac &a) {
    // Runs may be fractional, as nothing is rounded up to whole batches. An output of zero or less
    // counts as 1, which keeps the division defined.
    const double kosu = miktar / (r.ciktiMiktar > 0 ? r.ciktiMiktar : 1);
    // Done at each level with that level's own run count, so the expenses of half-products end up
    // in the same sum as those of the product.
    for (const Gider &g : r.giderler)
        a.gider += g.miktar * g.birimFiyat * kosu;
    for (const Kalem &kl : r.kalemler) {
        const double gerekli = y4(kl.miktar * (1 + kl.fire / 100) * kosu);
        const Json k = kartGorunumu(d, kl.kartId);
        // Without a card there is neither price nor stock, so the line is left out of the lists
        // and the total, and eksik tells the reader that the total is too low.
        if (k.is_null()) {
            a.uyarilar.push_back(
                {{"mesaj", s8(QStringLiteral("%1: malzeme kartı bulunamadı").arg(kl.kartAd))}});
            a.eksik = true;
            continue;
        }
        const double stok = k.value("mevcut", 0.0);
        const Recete *alt = d.aktifRecete(kl.kartId);
        // The product's own recipe is level 0 and the deepest one opened is level 5. The limit
        // also ends the recursion when recipes contain each other, such as A made from B and B
        // from A.
        if (alt && derinlik < 5) {
            // With a need of 10 and a stock of 4, 4 come from stock and 6 are to be made. Negative
            // stock counts as 0, so it can't raise the amount to make above the need. With stokDus
            // off the full need is made.
            const double stoktan = stokDus ? std::min(std::max(stok, 0.0), gerekli) : 0;
            a.yari.push_back({{"ad", k.value("ad", std::string())},
                              {"birim", k.value("birim", std::string())},
                              {"uretilecek", y4(gerekli - stoktan)},
                              {"stoktan", y4(stoktan)}});
            // Only the part to be made is opened, so a half-product fully covered by stock adds no
            // materials and no cost.
            if (gerekli - stoktan > 0)
                genislet(d, *alt, gerekli - stoktan, stokDus, derinlik + 1, a);
            continue;
        }
        // Reached only when the depth limit stopped the expansion. The half-product then goes on
        // below as if it were a raw material, priced by its card.
        if (alt)
            a.uyarilar.push_back(s8(QStringLiteral("%1: ağaç çok derin, açılmadı").arg(kl.kartAd)));
        const double maliyet = k.value("birim_maliyet", 0.0);
        // A line without a price still adds its quantity to the list but 0 to the total, so the
        // total has to be flagged as incomplete.
        if (maliyet <= 0)
            a.eksik = true;
        a.toplam += gerekli * maliyet;
        // "eksik" in a row is the quantity short: a need of 10.5 against a stock of 3 gives 7.5.
        // "tutar" is rounded for show only; the total keeps the unrounded amounts, so the rows may
        // add up to a slightly different figure.
        a.hammaddeler.push_back({{"ad", k.value("ad", std::string())},
                                 {"kod", k.value("kod", std::string())},
                                 {"birim", k.value("birim", std::string())},
                                 {"gerekli", gerekli},
                                 {"kullanilabilir", y4(std::max(stok, 0.0))},
                                 {"eksik", y4(std::max(0.0, gerekli - std::max(stok, 0.0)))},
                                 {"tutar", std::round(gerekli * maliyet * 100) / 100}});
    }
}

// Starts the expansion at level 0 and rounds only at the end. With 100 of material and 20 of
// expenses for 10 pieces, "toplam" is 120, "birim" 12 and "gider_birim" 2. For a quantity of zero
// the per-piece values are null instead of a division by zero.
Json agacJson(const Durum &d, const Recete &r, double miktar, bool stokDus) {
    Agac a;
    genislet(d, r, miktar, stokDus, 0, a);
    const double toplam = a.toplam + a.gider;
    return Json{{"ok", true},
                {"miktar", miktar},
                {"hammaddeler", a.hammaddeler},
                {"yari_mamuller", a.yari},
                {"uyarilar", a.uyarilar},
                {"maliyet",
                 {{"toplam", std::round(toplam * 100) / 100},
                  {"birim", miktar > 0 ? Json(std::round(toplam / miktar * 100) / 100) : Json()},
                  {"gider_birim", miktar > 0 ? Json(std::round(a.gider / miktar * 100) / 100) : Json()},
                  {"eksik", a.eksik}}}};
}

Json receteDetayi(const Durum &d, const Recete &r) {
    Json bom = receteSatiri(d, r);
    const Json urun = kartGorunumu(d, r.kartId);
    bom["notes"] = s8(r.notlar);
    bom["aktiflestiren_ad"] = s8(r.aktiflestiren);
    bom["activated_at"] = s8(r.aktiflestirme);
    bom["urun_birim_maliyet"] = urun.value("birim_maliyet", 0.0);
    Json kalemler = Json::array();
    for (const Kalem &kl : r.kalemler) {
        const Json k = kartGorunumu(d, kl.kartId);
        kalemler.push_back({{"component_stock_card_id", kl.kartId},
                            {"kart_ad", k.is_null() ? s8(kl.kartAd) : k.value("ad", std::string())},
                            {"kart_kod", k.value("kod", std::string())},
                            {"kart_birim", k.value("birim", std::string())},
                            {"unit", s8(kl.birim)},
                            {"notes", s8(kl.not_)},
                            {"quantity", kl.miktar},
                            {"scrap_percentage", kl.fire},
                            {"kart_stok", k.value("mevcut", 0.0)},
                            {"kart_birim_maliyet", k.value("birim_maliyet", 0.0)},
                            {"is_optional", kl.opsiyonel},
                            {"kart_var", !k.is_null()}});
    }
    // Holds the versions of the same product, this recipe included, newest first. Pointers are
    // enough, since nothing is added to or removed from d.receteler while they are in use.
    std::vector<const Recete *> surumler;
    for (const Recete &o : d.receteler)
        if (o.kartId == r.kartId)
            surumler.push_back(&o);
    std::sort(surumler.begin(), surumler.end(), [](auto *a, auto *b) { return a->versiyon > b->versiyon; });
    Json versiyonlar = Json::array();
    for (const Recete *o : surumler)
        versiyonlar.push_back(receteSatiri(d, *o));
    Json giderler = Json::array();
    for (const Gider &g : r.giderler)
        giderler.push_back({{"ad", s8(g.ad)},
                            {"miktar", g.miktar},
                            {"birim", s8(g.birim)},
                            {"birim_fiyat", g.birimFiyat},
                            {"tutar", std::round(g.miktar * g.birimFiyat * 100) / 100}});
    // The tree is worked out for one run with stock not deducted, the same arguments receteDurum
    // uses for the product's cost, so the cost on the page doesn't move with the stock at hand.
    return Json{{"bom", bom},
                {"kalemler", kalemler},
                {"versiyonlar", versiyonlar},
                {"giderler", giderler},
                {"agac", agacJson(d, r, r.ciktiMiktar, false)}};
}

// ---- orders ----

Json emirSatiri(const Durum &d, const Emir &e) {
    const Json k = kartGorunumu(d, e.kartId);
    return Json{{"id", e.id},
                {"stock_card_id", e.kartId},
                {"order_number", s8(e.no)},
                {"status", s8(e.durum)},
                {"priority", e.oncelik},
                {"planned_quantity", e.planlanan},
                {"produced_quantity", e.uretilen},
                {"rejected_quantity", e.hatali},
                {"unit", k.value("birim", std::string())},
                {"urun_ad", k.value("ad", std::string())},
                {"urun_kod", k.value("kod", std::string())},
                {"planned_end_at", s8(e.planBitis.toString(QStringLiteral("yyyy-MM-dd")))},
                {"ust_no", s8(e.ustNo)},
                {"alt_sayisi", e.altSayisi}};
}

// An id of zero or less means that no warehouse was chosen for the order; the name is then empty,
// as it is for an id that isn't in the list.
QString depoAdi(const Durum &d, qint64 id) {
    if (id <= 0 || !d.stok())
        return {};
    for (const Json &dp : d.stok()->depolar())
        if (qint64(dp.value("id", 0)) == id)
            return QString::fromStdString(dp.value("ad", std::string()));
    return {};
}

// The first warehouse of the list is the default; 0 means there is none. uretimKaydi falls back on
// it for orders without a warehouse of their own.
qint64 varsayilanDepo(const Durum &d) {
    if (!d.stok())
        return 0;
    const Json l = d.stok()->depolar();
    return l.empty() ? 0 : qint64(l[0].value("id", 0));
}

// Material check of an order, one level deep: a half-product counts as a material here and its
// recipe is not opened. eksikVar is only ever set to true, so the caller has to start it at false;
// a null pointer is allowed when just the rows are wanted.
Json kontrolSatirlari(const Durum &d, const Emir &e, bool *eksikVar) {
    Json satirlar = Json::array();
    const Recete *r = nullptr;
    for (const Recete &o : d.receteler)
        if (o.id == e.receteId)
            r = &o;
    if (!r)
        return satirlar;
    // Only sound pieces reduce what is left, as rejected ones still have to be made again. An
    // order that produced more than planned has 0 left, not a negative need.
    const double kalan = std::max(0.0, e.planlanan - e.uretilen);
    const double kosu = 1 / (r->ciktiMiktar > 0 ? r->ciktiMiktar : 1);
    for (const Kalem &kl : r->kalemler) {
        const Json k = kartGorunumu(d, kl.kartId);
        const double gerekli = y4(kl.miktar * (1 + kl.fire / 100) * kosu * kalan);
        const double stok = k.value("mevcut", 0.0);
        // Only 80% of the stock counts as free. With 100 planned, 30 made and 2 per piece, 140 are
        // needed; a stock of 150 gives 120 free, so 20 are short although the full stock would do.
        const double serbest = y4(std::max(0.0, stok * 0.8));
        const double eksik = y4(std::max(0.0, gerekli - serbest));
        // An optional component shows its shortage in its row but doesn't make the order count as
        // short.
        if (eksik > 0 && !kl.opsiyonel && eksikVar)
            *eksikVar = true;
        // Planned and consumed amounts are worked out from the recipe, not read from the stock
        // movements. Consumption takes the rejected pieces in as well, since they used up material
        // too.
        satirlar.push_back(
            {{"kart_ad", k.is_null() ? s8(kl.kartAd) : k.value("ad", std::string())},
             {"kart_kod", k.value("kod", std::string())},
             {"gerekli_kalan", gerekli},
             {"required_quantity", y4(kl.miktar * (1 + kl.fire / 100) * kosu * e.planlanan)},
             {"unit",
              s8(kl.birim.isEmpty() ? QString::fromStdString(k.value("birim", std::string())) : kl.birim)},
             {"stok", stok},
             {"serbest", serbest},
             {"eksik", eksik},
             {"consumed_quantity", y4(kl.miktar * (1 + kl.fire / 100) * kosu * (e.uretilen + e.hatali))}});
    }
    return satirlar;
}

Json emirDetayi(const Durum &d, const Emir &e) {
    Json emir = emirSatiri(d, e);
    for (const Recete &r : d.receteler)
        if (r.id == e.receteId) {
            emir["bom_name"] = s8(r.ad.isEmpty() ? QStringLiteral("Reçete") : r.ad);
            emir["bom_version"] = r.versiyon;
        }
    emir["depo_ad"] = s8(depoAdi(d, e.depoId));
    emir["malzeme_depo_ad"] = s8(depoAdi(d, e.malzemeDepoId));
    emir["notes"] = s8(e.not_);
    Json gec = Json::array();
    // The same gecisler list that emirDurum checks against, so the moves offered to the client are
    // those the write accepts.
    for (const QString &g : gecisler(e.durum))
        gec.push_back(s8(g));
    Json kayitlar = Json::array();
    // Undone records stay in the list. The filled reversal time marks them, sent as reversed 1
    // with its time; for a standing record reversed is 0 and the time null.
    for (const Kayit &k : e.kayitlar)
        kayitlar.push_back({{"id", k.id},
                            {"created_at", s8(k.zaman)},
                            {"good_quantity", k.saglam},
                            {"rejected_quantity", k.hatali},
                            {"notes", s8(k.not_)},
                            {"kullanici", s8(k.kullanici)},
                            {"reversed", k.geriAlinma.isEmpty() ? 0 : 1},
                            {"reversed_at", k.geriAlinma.isEmpty() ? Json() : Json(s8(k.geriAlinma))},
                            {"hareket_idleri", k.hareketler}});
    Json loglar = Json::array();
    for (const Log &l : e.loglar)
        loglar.push_back({{"created_at", s8(l.zaman)}, {"message", s8(l.mesaj)}});
    // "durum" is the outcome stored by the last emirKontrol, while the rows are worked out afresh
    // on each read. The two can differ once stock or output has changed since that check; a read
    // does not update the stored state.
    return Json{{"emir", emir},
                {"gecisler", gec},
                {"kontrol", {{"durum", s8(e.kontrol)}, {"satirlar", kontrolSatirlari(d, e, nullptr)}}},
                {"loglar", loglar},
                {"kayitlar", kayitlar}};
}

// Puts the newest entry first, the order in which emirDetayi sends the log.
void logla(Emir &e, const QString &mesaj) {
    e.loglar.insert(e.loglar.begin(), {simdi(), mesaj});
}

// ---- lists ----

int sayfaOku(const DemoIstek &i) {
    // Missing or unreadable text gives page 0. Negative pages are raised to 0 because the callers
    // turn the page into a size_t, where -1 would become a huge index.
    return std::max(0, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
}

// Folded "name code" text of a card, made on first use and kept, so a search over many orders asks
// the stock once per product. The returned reference points into the hash and a later insert may
// move it, so use it at once and don't store it.
const QString &kartAramasi(const Durum &d, qint64 kartId) {
    auto it = d.kartAramasi.find(kartId);
    if (it == d.kartAramasi.end()) {
        const Json k = kartGorunumu(d, kartId);
        it = d.kartAramasi.insert(kartId, katla(QString::fromStdString(k.value("ad", std::string())) + u' ' +
                                                QString::fromStdString(k.value("kod", std::string()))));
    }
    return *it;
}

// Folds the fields but not q, so the caller has to pass the query already folded. An empty query
// matches.
bool aramaUyar(const QString &q, std::initializer_list<QString> alanlar) {
    if (q.isEmpty())
        return true;
    for (const QString &a : alanlar)
        if (katla(a).contains(q))
            return true;
    return false;
}

DemoYanit recetelerIsle(Durum &d, const DemoIstek &i) {
    const QString durum = i.sorguDegeri(QStringLiteral("durum")).trimmed();
    const QString q = katla(i.sorguDegeri(QStringLiteral("q")).trimmed());
    const qint64 kart = i.sorguDegeri(QStringLiteral("kart_id")).toLongLong();
    std::vector<const Recete *> uyan;
    Json sayac = Json::object();
    for (const Recete &r : d.receteler) {
        if (kart > 0 && r.kartId != kart)
            continue;
        // The recipe's own name is tried before the product's card, which saves a lookup when it
        // already matches.
        if (!q.isEmpty() && !aramaUyar(q, {r.ad}) && !kartAramasi(d, r.kartId).contains(q))
            continue;
        // Counted after the search and product filters but before the state filter, so the counts
        // of the other states stay visible while one state is chosen.
        sayac[s8(r.durum)] = sayac.value(s8(r.durum), 0) + 1;
        if (durum.isEmpty() || r.durum == durum)
            uyan.push_back(&r);
    }
    std::sort(uyan.begin(), uyan.end(), [](auto *a, auto *b) { return a->sira > b->sira; });
    const int sayfa = sayfaOku(i);
    Json rows = Json::array();
    // Page 2 covers the indexes 100 to 149. A page past the end gives no rows, while "total" still
    // tells the full number of matches.
    for (size_t k = size_t(sayfa) * kSayfa; k < uyan.size() && rows.size() < kSayfa; ++k)
        rows.push_back(receteSatiri(d, *uyan[k]));
    return zarfBasari(
        Json{{"rows", rows}, {"total", qint64(uyan.size())}, {"per_page", kSayfa}, {"sayac", sayac}});
}

DemoYanit emirlerIsle(Durum &d, const DemoIstek &i) {
    const QString durum = i.sorguDegeri(QStringLiteral("durum")).trimmed();
    const QString q = katla(i.sorguDegeri(QStringLiteral("q")).trimmed());
    // With 50,000 orders each request walks them all: the counts go into a small table and into
    // the answer once, the order numbers are folded once, and only the rows up to the page asked
    // for are put in order.
    std::vector<const Emir *> uyan;
    QHash<QString, qint64> sayilar;
    for (const Emir &e : d.emirler) {
        if (!q.isEmpty()) {
            // Filled on the first search that meets the order. This relies on the number staying
            // as yeniEmir set it; code that changes it would have to clear aramaNo as well.
            if (e.aramaNo.isEmpty())
                e.aramaNo = katla(e.no);
            if (!e.aramaNo.contains(q) && !kartAramasi(d, e.kartId).contains(q))
                continue;
        }
        // As in the recipe list, the count comes before the state filter, so choosing one state
        // doesn't empty the counts of the others.
        ++sayilar[e.durum];
        if (durum.isEmpty() || e.durum == durum)
            uyan.push_back(&e);
    }
    Json sayac = Json::object();
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
        sayac[s8(it.key())] = it.value();
    const int sayfa = sayfaOku(i);
    const auto sonra = [](const Emir *a, const Emir *b) {
        return a->sira > b->sira;
    };
    // For page 2 the first 150 orders are put in order and the rest left as they fall. The cap at
    // the list's size keeps the middle iterator of partial_sort inside the range when the page is
    // short or past the end.
    const size_t gereken = std::min(uyan.size(), (size_t(sayfa) + 1) * kSayfa);
    std::partial_sort(uyan.begin(), uyan.begin() + std::ptrdiff_t(gereken), uyan.end(), sonra);
    Json rows = Json::array();
    for (size_t k = size_t(sayfa) * kSayfa; k < uyan.size() && rows.size() < kSayfa; ++k)
        rows.push_back(emirSatiri(d, *uyan[k]));
    return zarfBasari(
        Json{{"rows", rows}, {"total", qint64(uyan.size())}, {"per_page", kSayfa}, {"sayac", sayac}});
}

Json emirKisa(const Durum &d, const Emir &e) {
    const Json k = kartGorunumu(d, e.kartId);
    return Json{{"id", e.id},
                {"order_number", s8(e.no)},
                {"urun_ad", k.value("ad", std::string())},
                {"planned_end_at", s8(e.planBitis.toString(QStringLiteral("yyyy-MM-dd")))}};
}

DemoYanit ozetIsle(Durum &d, const DemoIstek &i) {
    Json durum = Json::object();
    std::set<qint64> urunler;
    for (const Recete &r : d.receteler) {
        durum[s8(r.durum)] = durum.value(s8(r.durum), 0) + 1;
        // A set, because several versions of one product's recipe must count as a single product
        // with a recipe.
        urunler.insert(r.kartId);
    }
    std::vector<const Recete *> son;
    for (const Recete &r : d.receteler)
        son.push_back(&r);
    std::sort(son.begin(), son.end(), [](auto *a, auto *b) { return a->sira > b->sira; });
    Json sonJson = Json::array();
    for (size_t k = 0; k < son.size() && k < 8; ++k)
        sonJson.push_back({{"id", son[k]->id},
                           {"urun_ad", kartGorunumu(d, son[k]->kartId).value("ad", std::string())},
                           {"urun_kod", kartGorunumu(d, son[k]->kartId).value("kod", std::string())},
                           {"version", son[k]->versiyon},
                           {"status", s8(son[k]->durum)}});
    const QDate bugun = demoBugun();
    qint64 acik = 0;
    std::vector<const Emir *> gec, yak;
    for (const Emir &e : d.emirler) {
        // Finished and cancelled orders can't be late, so they leave before the count of open
        // orders and the date checks.
        if (e.durum == u"completed" || e.durum == u"cancelled")
            continue;
        ++acik;
        // An order due today is not late yet. If today is the 10th, the 9th is late, the 10th to
        // the 17th are coming up, and the 18th shows only in the open count.
        if (e.planBitis < bugun)
            gec.push_back(&e);
        else if (e.planBitis <= bugun.addDays(7))
            yak.push_back(&e);
    }
    // The orders touched last come first, so an order just opened or moved is at hand.
    Json geciken = Json::array(), yaklasan = Json::array();
    // Both lists get the same treatment through pointers to the originals, so the sort and the
    // push_back act on gec, yak and their answers rather than on copies.
    for (auto [liste, json] : {std::pair{&gec, &geciken}, std::pair{&yak, &yaklasan}}) {
        std::sort(liste->begin(), liste->end(), [](auto *a, auto *b) { return a->sira > b->sira; });
        for (size_t k = 0; k < liste->size() && k < 10; ++k)
            json->push_back(emirKisa(d, *(*liste)[k]));
    }
    Json yetki = Json::object();
    // Every key is sent with true or false, so the client can tell a right that is refused from
    // one it doesn't know.
    for (const char *h :
         {"bom_manage", "bom_activate", "order_manage", "order_release", "order_execute", "order_reverse"})
        yetki[h] = hakVar(i, h);
    return zarfBasari(
        Json{{"recete", {{"durum", durum}, {"recetel_urun", qint64(urunler.size())}, {"son", sonJson}}},
             {"emir", {{"acik", acik}, {"geciken", geciken}, {"yaklasan", yaklasan}}},
             {"yetki", yetki},
             {"oncelikler", {{"1", "Düşük"}, {"2", "Normal"}, {"3", "Yüksek"}, {"4", "Acil"}}}});
}

// ---- writes ----

DemoYanit hataMetni(int durum, const QString &mesaj) {
    return zarfHata(durum, mesaj);
}

// Creates a recipe when id is zero or less, otherwise edits that one. The input is checked in full
// before d.receteler is touched, so a refused request leaves no half-written recipe. On an edit
// the sent product is checked but the recipe keeps its own.
DemoYanit receteKaydet(Durum &d, const DemoIstek &i) {
    const qint64 id = urTamAl(i.alan("id"));
    const qint64 kart = urTamAl(i.alan("stock_card_id"));
    if (kartGorunumu(d, kart).is_null())
        return hataMetni(422, QStringLiteral("Üretilecek ürün bulunamadı."));
    const Json kalemler = i.alan("kalemler");
    if (!kalemler.is_array() || kalemler.empty())
        return hataMetni(422, QStringLiteral("En az bir malzeme gerekli."));
    Recete yeni;
    for (const Json &k : kalemler) {
        Kalem kl{.kartId = urTamAl(k.value("component_stock_card_id", Json())),
                 .miktar = urSayiAl(k.value("quantity", Json())),
                 .birim = urMetin(k.value("unit", Json())),
                 .fire = urSayiAl(k.value("scrap_percentage", Json())),
                 .opsiyonel = k.value("is_optional", false) == true};
        const Json kj = kartGorunumu(d, kl.kartId);
        // An unreadable quantity has become 0 by now and is refused here too. One bad line rejects
        // the whole recipe.
        if (kj.is_null() || kl.miktar <= 0)
            return hataMetni(422, QStringLiteral("Malzeme satırlarını kontrol edin."));
        // The name is copied into the line so that genislet and the detail view can still name the
        // material when its card is gone.
        kl.kartAd = QString::fromStdString(kj.value("ad", std::string()));
        yeni.kalemler.push_back(kl);
    }
    const double cikti = urSayiAl(i.alan("output_quantity"));
    if (cikti <= 0)
        return hataMetni(422, QStringLiteral("Çıktı miktarı sıfırdan büyük olmalı."));
    Recete *r = nullptr;
    if (id > 0) {
        r = d.recete(id);
        if (!r)
            return hataMetni(404, QStringLiteral("Reçete bulunamadı."));
        // A recipe that was activated or retired stays as it was, since orders refer to it by id.
        // Changes to it go through receteVersiyon, which opens a draft copy.
        if (r->durum != u"draft")
            return hataMetni(409, QStringLiteral("Yalnızca taslak reçete düzenlenebilir."));
    } else {
        int surum = 0;
        // The next version follows the highest one in use, not the number of recipes: with
        // versions 1 and 3 left after a deletion the new one is 4, not a second 3.
        for (const Recete &o : d.receteler)
            if (o.kartId == kart)
                surum = std::max(surum, o.versiyon);
        Recete t;
        t.id = ++d.sonRecete;
        t.kartId = kart;
        t.versiyon = surum + 1;
        t.ciktiBirim = QString::fromStdString(kartGorunumu(d, kart).value("birim", std::string()));
        d.receteler.push_back(t);
        // Taken after the push_back, so the fields below are written to the stored recipe and not
        // to the local t.
        r = &d.receteler.back();
    }
    r->ad = urMetin(i.alan("name"));
    r->notlar = urMetin(i.alan("notes"));
    r->ciktiMiktar = cikti;
    // The sent lines replace the old ones as a whole; a line that the client leaves out is thereby
    // removed.
    r->kalemler = yeni.kalemler;
    r->sira = ++d.sira;
    return zarfBasari(Json{{"id", r->id}, {"version", r->versiyon}}, QStringLiteral("Reçete kaydedildi"));
}

DemoYanit receteSil(Durum &d, const DemoIstek &i) {
    const qint64 id = urTamAl(i.alan("id"));
    const auto it =
        std::find_if(d.receteler.begin(), d.receteler.end(), [id](const Recete &r) { return r.id == id; });
    if (it == d.receteler.end())
        return hataMetni(404, QStringLiteral("Reçete bulunamadı."));
    // receteDurum sets only active or passive and never goes back to draft, so a recipe that was
    // once activated can't be deleted here.
    if (it->durum != u"draft")
        return hataMetni(409, QStringLiteral("Yalnızca taslak reçete silinebilir."));
    d.receteler.erase(it);
    return zarfBasari(Json{{"id", id}}, QStringLiteral("Reçete silindi"));
}

DemoYanit receteDurum(Durum &d, const DemoIstek &i) {
    Recete *r = d.recete(urTamAl(i.alan("id")));
    if (!r)
        return hataMetni(404, QStringLiteral("Reçete bulunamadı."));
    const QString hedef = urMetin(i.alan("durum"));
    if (hedef != u"active" && hedef != u"passive")
        return hataMetni(422, QStringLiteral("Geçersiz reçete durumu."));
    if (hedef == u"active") {
        // Keeps to one active recipe per product: the others of the same product are retired
        // before this one is set. Orders already opened are not affected, as they hold the id of
        // their recipe.
        for (Recete &o : d.receteler)
            if (o.kartId == r->kartId && o.durum == u"active" && o.id != r->id)
                o.durum = QStringLiteral("passive");
        r->aktiflestiren = kullaniciAdi(i);
        r->aktiflestirme = simdi();
        // The product's cost follows its active recipe.
        if (DemoStok *s = d.stok()) {
            // Cost of one piece from a full run, materials and expenses together, without
            // deducting stock. Deducting it would make the price depend on what happened to be on
            // the shelf.
            const Json agac = agacJson(d, *r, r->ciktiMiktar, false);
            const Json birim = agac["maliyet"]["birim"];
            // agacJson gives null here when the output quantity is not above zero; the card then
            // keeps the cost it had.
            if (birim.is_number())
                s->maliyetKoy(r->kartId, birim.get<double>());
        }
    }
    // Passive takes the same way but skips the block above, so it leaves the name and time of the
    // last activation in place and doesn't touch the product's cost.
    r->durum = hedef;
    r->sira = ++d.sira;
    return zarfBasari(Json{{"id", r->id}, {"status", s8(hedef)}},
                      hedef == u"active" ? QStringLiteral("Reçete aktif") : QStringLiteral("Reçete pasif"));
}

DemoYanit receteVersiyon(Durum &d, const DemoIstek &i) {
    const Recete *r = d.recete(urTamAl(i.alan("id")));
    if (!r)
        return hataMetni(404, QStringLiteral("Reçete bulunamadı."));
    int surum = 0;
    for (const Recete &o : d.receteler)
        if (o.kartId == r->kartId)
            surum = std::max(surum, o.versiyon);
    // A full copy, taken before the push_back, which may move the stored recipes and leave r
    // pointing nowhere. Lines, expenses and notes come along; the fields below are what sets the
    // new version apart.
    Recete yeni = *r;
    yeni.id = ++d.sonRecete;
    yeni.versiyon = surum + 1;
    yeni.durum = QStringLiteral("draft");
    // The draft has not been activated by anyone yet, so it must not carry the name and time of
    // the version it was copied from.
    yeni.aktiflestiren.clear();
    yeni.aktiflestirme.clear();
    yeni.sira = ++d.sira;
    d.receteler.push_back(yeni);
    return zarfBasari(Json{{"id", yeni.id}, {"version", yeni.versiyon}},
                      QStringLiteral("v%1 taslak olarak açıldı").arg(yeni.versiyon));
}

// Only builds the order; the caller has to add it to d.emirler. The id and the touch counter are
// already used up by then, so build it after the checks have passed.
Emir yeniEmir(Durum &d, const Recete &r, double miktar, int oncelik, qint64 depo, qint64 malzemeDepo,
              const QString &not_) {
    Emir e;
    e.id = ++d.sonEmir;
    // Padded to five digits: id 42 gives UE-00042. Longer ids are not cut, so 123456 gives
    // UE-123456.
    e.no = QStringLiteral("UE-%1").arg(e.id, 5, 10, QChar(u'0'));
    e.kartId = r.kartId;
    e.receteId = r.id;
    e.planlanan = miktar;
    e.oncelik = oncelik;
    e.depoId = depo;
    e.malzemeDepoId = malzemeDepo;
    e.not_ = not_;
    e.planBitis = demoBugun().addDays(7);
    e.sira = ++d.sira;
    logla(e, QStringLiteral("Emir oluşturuldu."));
    return e;
}

DemoYanit emirOlustur(Durum &d, const DemoIstek &i) {
    const qint64 kart = urTamAl(i.alan("kart_id"));
    const double miktar = urSayiAl(i.alan("miktar"));
    if (miktar <= 0)
        return hataMetni(422, QStringLiteral("Miktar sıfırdan büyük olmalı."));
    const Recete *r = d.aktifRecete(kart);
    if (!r)
        return hataMetni(422, QStringLiteral("Ürünün aktif reçetesi yok."));
    // An unreadable or unknown priority doesn't refuse the order; it falls back to 2, the "Normal"
    // of the list that ozetIsle sends.
    int oncelik = int(urTamAl(i.alan("oncelik")));
    if (oncelik < 1 || oncelik > 4)
        oncelik = 2;
    const qint64 depo = urTamAl(i.alan("depo_id"));
    const qint64 malzemeDepo = urTamAl(i.alan("malzeme_depo_id"));
    const Recete recete = *r;
    Emir ust = yeniEmir(d, recete, miktar, oncelik, depo, malzemeDepo, urMetin(i.alan("not")));
    // From here on the main order is found again by its id. Adding the sub-orders may move the
    // stored orders, so a pointer to it must not be held across a push_back.
    const qint64 ustId = ust.id;
    d.emirler.push_back(ust);
    int alt = 0;
    // Opens sub-orders for half-products that stock doesn't cover, one level deep: the components
    // of a sub-order get none of their own. Only a JSON true asks for it, not the text "true".
    if (i.alan("alt_emir") == Json(true)) {
        const double kosu = miktar / (recete.ciktiMiktar > 0 ? recete.ciktiMiktar : 1);
        for (const Kalem &kl : recete.kalemler) {
            const Recete *yari = d.aktifRecete(kl.kartId);
            if (!yari)
                continue;
            // Example: 100 pieces from a recipe giving 10, with 2 of the half-product per run and
            // no scrap, need 20. A stock of 5 leads to a sub-order for 15; a stock of 20 or more
            // to none.
            const double gerekli = kl.miktar * (1 + kl.fire / 100) * kosu;
            const double stok = kartGorunumu(d, kl.kartId).value("mevcut", 0.0);
            if (gerekli <= stok)
                continue;
            Emir a = yeniEmir(d, *yari, y4(gerekli - std::max(stok, 0.0)), oncelik, depo, malzemeDepo, {});
            a.ustId = ustId;
            // The parent's number is copied beside its id, so the order list can show it without
            // looking the parent up for each row.
            a.ustNo = d.emir(ustId)->no;
            d.emirler.push_back(a);
            ++alt;
        }
        d.emir(ustId)->altSayisi = alt;
    }
    const Emir &e = *d.emir(ustId);
    return zarfBasari(Json{{"id", e.id}, {"order_number", s8(e.no)}, {"alt_emir_sayisi", alt}},
                      alt ? QStringLiteral("Üretim emri %1 ve %2 alt emir oluşturuldu").arg(e.no).arg(alt)
                          : QStringLiteral("Üretim emri %1 oluşturuldu").arg(e.no));
}

// Maps the state asked for to the right it needs. Unknown names fall to order_manage as well; for
// a user who holds it, emirDurum then refuses them through gecisler.
const char *gecisHakki(const QString &hedef) {
    if (hedef == u"released" || hedef == u"ready")
        return "order_release";
    if (hedef == u"in_progress" || hedef == u"paused" || hedef == u"quality_control" || hedef == u"completed")
        return "order_execute";
    return "order_manage";
}

DemoYanit emirDurum(Durum &d, const DemoIstek &i) {
    const QString hedef = urMetin(i.alan("hedef"));
    // The right depends on the target state in the body, which is why this path is registered
    // without one. It is tested before the order is looked up, so a user without the right gets
    // the 403 whether or not the order exists.
    if (const char *hak = gecisHakki(hedef); !hakVar(i, hak))
        return yetkiYok(hak);
    Emir *e = d.emir(urTamAl(i.alan("id")));
    if (!e)
        return hataMetni(404, QStringLiteral("Emir bulunamadı."));
    if (!gecisler(e->durum).contains(hedef))
        return hataMetni(409, QStringLiteral("Emir bu durumdan %1 durumuna geçemez.").arg(hedef));
    e->durum = hedef;
    e->sira = ++d.sira;
    // Starting production only changes the log text. No stock movement is written here; materials
    // leave the stock with the production records.
    if (hedef == u"in_progress")
        logla(*e, QStringLiteral("Üretime başlandı; malzemeler rezerve edildi (%1).").arg(kullaniciAdi(i)));
    else
        logla(*e, QStringLiteral("Durum %1 olarak değişti (%2).").arg(hedef, kullaniciAdi(i)));
    return zarfBasari(Json{{"id", e->id}, {"status", s8(hedef)}}, QStringLiteral("Durum güncellendi"));
}

DemoYanit uretimKaydi(Durum &d, const DemoIstek &i) {
    Emir *e = d.emir(urTamAl(i.alan("id")));
    if (!e)
        return hataMetni(404, QStringLiteral("Emir bulunamadı."));
    if (e->durum != u"in_progress" && e->durum != u"paused" && e->durum != u"quality_control")
        return hataMetni(409, QStringLiteral("Üretim kaydı yalnızca üretimdeki emre girilir."));
    const double saglam = urSayiAl(i.alan("saglam"));
    const double hatali = urSayiAl(i.alan("hatali"));
    // One of the two may be zero, so a record with rejected pieces alone is accepted, but not one
    // without pieces.
    if (saglam < 0 || hatali < 0 || saglam + hatali <= 0)
        return hataMetni(422, QStringLiteral("Sağlam ya da hatalı miktar girin."));
    const Recete *r = d.recete(e->receteId);
    DemoStok *stok = d.stok();
    // Checked before the first movement is written, so that a record never stops halfway with some
    // of its stock already booked.
    if (!r || !stok)
        return hataMetni(409, QStringLiteral("Emrin reçetesi bulunamadı."));
    Kayit k;
    k.id = ++d.sonKayit;
    k.zaman = simdi();
    k.saglam = saglam;
    k.hatali = hatali;
    k.not_ = urMetin(i.alan("not"));
    k.kullanici = kullaniciAdi(i);
    // Kept on the record so that the listing under "/_demo/uretim/kayitlar" can show which request
    // wrote it; empty when the request had no id.
    k.islemId = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
    const QString ref = e->no;
    const qint64 mamulDepo = e->depoId > 0 ? e->depoId : varsayilanDepo(d);
    const qint64 malzemeDepo = e->malzemeDepoId > 0 ? e->malzemeDepoId : varsayilanDepo(d);
    // Writes one movement and notes it on the record. It uses k.id in the description, so it may
    // only be called once the id is set.
    const auto yaz = [&](qint64 kart, qint64 depo, double miktar, bool giris) {
        DemoStok::Hareket h{.kartId = kart,
                            .depoId = depo,
                            .miktar = miktar,
                            .giris = giris,
                            .aciklama = QStringLiteral("Üretim kaydı %1 · #%2").arg(ref).arg(k.id),
                            .tip = giris ? QStringLiteral("uretim_giris") : QStringLiteral("uretim_cikis"),
                            .kaynak = QStringLiteral("uretim"),
                            .kaynakEtiketi = QStringLiteral("Üretim"),
                            .kaynakReferans = ref};
        // A zero id counts as not written and is left out. The ids go to the client, while
        // yazilanlar keeps card, warehouse, quantity and direction for kayitGeriAl.
        if (const qint64 id = stok->hareketYaz(h)) {
            k.hareketler.push_back(id);
            k.yazilanlar.push_back({kart, depo, miktar, giris});
        }
    };
    // Only sound pieces enter the stock; rejected ones appear in the order's figures alone.
    if (saglam > 0)
        yaz(e->kartId, mamulDepo, saglam, true);
    // Rejected pieces used material too. With 8 sound and 2 rejected from a recipe giving 5, kosu
    // is 2, and a line of 3 kg with 10% scrap takes out 6.6 kg.
    const double kosu = (saglam + hatali) / (r->ciktiMiktar > 0 ? r->ciktiMiktar : 1);
    // Optional components are not assumed to have been used, and a card the stock doesn't know
    // can't be booked; both are passed over without failing the record.
    for (const Kalem &kl : r->kalemler)
        if (!kl.opsiyonel && stok->kart(kl.kartId))
            yaz(kl.kartId, malzemeDepo, y4(kl.miktar * (1 + kl.fire / 100) * kosu), false);
    e->uretilen = y4(e->uretilen + saglam);
    e->hatali = y4(e->hatali + hatali);
    e->sira = ++d.sira;
    // Stored only now, after the movements, because this is a copy: what yaz added to k later
    // would not reach it. The newest record comes first.
    e->kayitlar.insert(e->kayitlar.begin(), k);
    logla(*e, QStringLiteral("Üretim kaydı: sağlam %1, hatalı %2.").arg(saglam).arg(hatali));
    return zarfBasari(Json{{"kayit_id", k.id}, {"hareket_idleri", k.hareketler}},
                      QStringLiteral("Üretim kaydedildi"));
}

DemoYanit kayitGeriAl(Durum &d, const DemoIstek &i) {
    const qint64 id = urTamAl(i.alan("kayit_id"));
    // The request names only the record, so the orders are walked until one holds it; record ids
    // come from one counter shared by all orders.
    for (Emir &e : d.emirler)
        for (Kayit &k : e.kayitlar) {
            if (k.id != id)
                continue;
            // Without this a second undo under a new request id would move the stock back twice.
            if (!k.geriAlinma.isEmpty())
                return hataMetni(409, QStringLiteral("Kayıt zaten geri alınmış."));
            // Reverses the movements noted when the record was written, not what the recipe would
            // give, so the same quantities return to the same warehouses. Each one is booked as a
            // new movement in the opposite direction; the first ones stay.
            if (DemoStok *stok = d.stok())
                for (const Kayit::Hareket &h : k.yazilanlar)
                    stok->hareketYaz(
                        {.kartId = h.kartId,
                         .depoId = h.depoId,
                         .miktar = h.miktar,
                         .giris = !h.giris,
                         .aciklama = QStringLiteral("Üretim kaydı geri alındı %1 · #%2").arg(e.no).arg(k.id),
                         .tip = h.giris ? QStringLiteral("uretim_cikis") : QStringLiteral("uretim_giris"),
                         .kaynak = QStringLiteral("uretim"),
                         .kaynakEtiketi = QStringLiteral("Üretim"),
                         .kaynakReferans = e.no});
            // Marks the record as undone but keeps it in the order, so the history stays complete
            // and the check above can refuse a repeat.
            k.geriAlinma = simdi();
            // The totals stop at zero, so rounding can't leave a small negative quantity.
            e.uretilen = y4(std::max(0.0, e.uretilen - k.saglam));
            e.hatali = y4(std::max(0.0, e.hatali - k.hatali));
            e.sira = ++d.sira;
            logla(e, QStringLiteral("Üretim kaydı #%1 geri alındı.").arg(k.id));
            return zarfBasari(Json{{"kayit_id", id}}, QStringLiteral("Kayıt geri alındı"));
        }
    return hataMetni(404, QStringLiteral("Kayıt bulunamadı."));
}

DemoYanit emirSil(Durum &d, const DemoIstek &i) {
    const qint64 id = urTamAl(i.alan("id"));
    // Searched by hand because erase needs an iterator, where d.emir gives a pointer.
    const auto it =
        std::find_if(d.emirler.begin(), d.emirler.end(), [id](const Emir &e) { return e.id == id; });
    if (it == d.emirler.end())
        return hataMetni(404, QStringLiteral("Emir bulunamadı."));
    if (it->durum != u"draft")
        return hataMetni(409, QStringLiteral("Yalnızca taslak emir silinebilir."));
    d.emirler.erase(it);
    return zarfBasari(Json{{"id", id}}, QStringLiteral("Emir silindi"));
}

DemoYanit emirKontrol(Durum &d, const DemoIstek &i) {
    Emir *e = d.emir(urTamAl(i.alan("id")));
    if (!e)
        return hataMetni(404, QStringLiteral("Emir bulunamadı."));
    bool eksik = false;
    // Only the flag is wanted here; the rows are dropped and worked out again when the order is
    // read.
    kontrolSatirlari(d, *e, &eksik);
    e->kontrol = eksik ? QStringLiteral("eksik") : QStringLiteral("yeterli");
    // A shortage moves a planned order to waiting, and enough material moves a waiting one to
    // ready. In other states only the outcome is stored, so checking an order in production
    // doesn't set it back.
    if (eksik && e->durum == u"planned")
        e->durum = QStringLiteral("material_waiting");
    else if (!eksik && e->durum == u"material_waiting")
        e->durum = QStringLiteral("ready");
    e->sira = ++d.sira;
    logla(*e, eksik ? QStringLiteral("Malzeme kontrolü: eksik var.")
                    : QStringLiteral("Malzeme kontrolü: yeterli."));
    return zarfBasari(Json{{"id", e->id}, {"durum", s8(e->kontrol)}},
                      QStringLiteral("Malzeme kontrol edildi"));
}

} // namespace

void kaydet(DemoSunucu &s) {
    // One state shared by all the routes below; each handler holds its own shared_ptr, so it
    // outlives this function.
    auto d = std::make_shared<Durum>();
    d->sunucu = &s;
    d->eskiSunucu = s.ayarlar().uretimEskiSunucu;
    d->buyuk = s.ayarlar().uretimBuyuk;
    // A named local, so it lives until kaydet returns and spans the registrations below; an
    // unnamed one would end on this line.
    const DemoSunucu::IlkIstekte ilkIstekte(s);
    // uret is called here and again by sar on each request, so it has to stand being run many
    // times on the same state.
    s.yuklenince([d](DemoVeri &) { uret(*d); });

    s.yol("GET", "/uretim/ozet", okuma(d, ozetIsle));
    s.yol("GET", "/uretim/receteler", okuma(d, recetelerIsle));
    // An id that is missing or can't be read becomes 0 and goes through the same lookup, ending in
    // the 404 if there is no such recipe.
    s.yol("GET", "/uretim/recete", okuma(d, [](Durum &d, const DemoIstek &i) {
              const Recete *r = d.recete(i.sorguDegeri(QStringLiteral("id")).toLongLong());
              return r ? zarfBasari(receteDetayi(d, *r))
                       : hataMetni(404, QStringLiteral("Reçete bulunamadı."));
          }));
    s.yol("GET", "/uretim/emirler", okuma(d, emirlerIsle));
    s.yol("GET", "/uretim/emir", okuma(d, [](Durum &d, const DemoIstek &i) {
              const Emir *e = d.emir(i.sorguDegeri(QStringLiteral("id")).toLongLong());
              return e ? zarfBasari(emirDetayi(d, *e)) : hataMetni(404, QStringLiteral("Emir bulunamadı."));
          }));
    s.yol("GET", "/uretim/ihtiyac", okuma(d, [](Durum &d, const DemoIstek &i) {
              const qint64 kart = i.sorguDegeri(QStringLiteral("kart_id")).toLongLong();
              const Recete *r = d.aktifRecete(kart);
              // Having no active recipe is an answer, not a failed request: it goes out as a
              // success whose data says "ok" false, where agacJson says true.
              if (!r)
                  return zarfBasari(Json{{"ok", false}, {"hata", "Ürünün aktif reçetesi yok."}});
              // The query text is wrapped in Json so that urSayiAl reads it like a body field,
              // decimal comma included. A missing, unreadable or negative quantity counts as 1.
              const double miktar = urSayiAl(Json(s8(i.sorguDegeri(QStringLiteral("miktar")))));
              return zarfBasari(agacJson(d, *r, miktar > 0 ? miktar : 1,
                                         i.sorguDegeri(QStringLiteral("stok_dus")) == u"true"));
          }));
    s.yol("GET", "/uretim/kart-ara", okuma(d, [](Durum &d, const DemoIstek &i) {
              Json items = Json::array();
              if (DemoStok *stok = d.stok())
                  for (const Json &k : stok->kartAra(i.sorguDegeri(QStringLiteral("q")), 20)) {
                      const qint64 id = k.value("id", 0);
                      qint64 sayi = 0;
                      // Adds 1 for each recipe of the card, whatever its state, so the count can
                      // be above zero while "aktif_recete_id" is 0, which stands for no active
                      // recipe.
                      for (const Recete &r : d.receteler)
                          sayi += r.kartId == id;
                      const Recete *aktif = d.aktifRecete(id);
                      items.push_back({{"id", id},
                                       {"ad", k.value("ad", std::string())},
                                       {"kod", k.value("kod", std::string())},
                                       {"birim", k.value("birim", std::string())},
                                       {"mevcut_miktar", k.value("mevcut", 0.0)},
                                       {"recete_sayisi", sayi},
                                       {"aktif_recete_id", aktif ? aktif->id : 0}});
                  }
              return zarfBasari(Json{{"items", items}});
          }));
    s.yol("GET", "/uretim/depolar", okuma(d, [](Durum &d, const DemoIstek &) {
              Json items = d.stok() ? d.stok()->depolar() : Json::array();
              return zarfBasari(Json{{"items", items}, {"varsayilan", varsayilanDepo(d)}});
          }));

    s.yol("POST", "/uretim/recete-kaydet",
          yazma(d, "bom_manage", QStringLiteral("recete-kaydet"), receteKaydet));
    s.yol("POST", "/uretim/recete-sil", yazma(d, "bom_manage", QStringLiteral("recete-sil"), receteSil));
    s.yol("POST", "/uretim/recete-durum",
          yazma(d, "bom_activate", QStringLiteral("recete-durum"), receteDurum));
    s.yol("POST", "/uretim/recete-versiyon",
          yazma(d, "bom_manage", QStringLiteral("recete-versiyon"), receteVersiyon));
    s.yol("POST", "/uretim/emir-olustur",
          yazma(d, "order_manage", QStringLiteral("emir-olustur"), emirOlustur));
    // Registered without a right because the one needed depends on the target state; emirDurum
    // picks and tests it itself.
    s.yol("POST", "/uretim/emir-durum", yazma(d, nullptr, QStringLiteral("emir-durum"), emirDurum));
    s.yol("POST", "/uretim/emir-uretim-kaydi",
          yazma(d, "order_execute", QStringLiteral("emir-uretim-kaydi"), uretimKaydi));
    s.yol("POST", "/uretim/kayit-geri-al",
          yazma(d, "order_reverse", QStringLiteral("kayit-geri-al"), kayitGeriAl));
    s.yol("POST", "/uretim/emir-sil", yazma(d, "order_manage", QStringLiteral("emir-sil"), emirSil));
    s.yol("POST", "/uretim/emir-kontrol",
          yazma(d, "order_manage", QStringLiteral("emir-kontrol"), emirKontrol));

    // What production records were written under which request id, for the tests that count them.
    s.kokYol("GET", "/_demo/uretim/kayitlar", [d](const DemoIstek &) {
        // These test paths don't go through sar, so uret has to be called here, and they keep
        // answering while the old-server switch is on. Undone records are listed too.
        uret(*d);
        Json liste = Json::array();
        for (const Emir &e : d->emirler)
            for (const Kayit &k : e.kayitlar)
                if (!k.islemId.isEmpty())
                    liste.push_back({{"islem_id", s8(k.islemId)}, {"emir_id", e.id}, {"kayit_id", k.id}});
        return zarfBasari(Json{{"kayitlar", liste}});
    });
    s.kokYol("POST", "/_demo/uretim", [d](const DemoIstek &i) {
        const Json g = jsonOku(i.govde);
        // A body without the key changes nothing and just reports the current setting. With the
        // key, a JSON true turns the switch on and other values turn it off.
        if (g.is_object() && g.contains("eski_sunucu"))
            d->eskiSunucu = g["eski_sunucu"] == Json(true);
        return zarfBasari(Json{{"eski_sunucu", d->eskiSunucu}});
    });
}

} // namespace tarvix::demo::uretim
