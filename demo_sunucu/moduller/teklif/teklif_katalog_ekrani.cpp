// The quote stand-in's catalogue screen under "/teklif-ek/katalog": the products (searched, cut at
// 500 with "kesildi"), the brands and the categories of the very catalogue the editor's picker
// searches, so a product saved here is found there at once. Reading needs the quote view right;
// "izinler"."settings" is the quote-settings right, which every write needs (403 otherwise).
// Writes are carried out once per "X-Istek-Kimligi". A category is never moved under itself or
// one of its own subcategories (422).
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <algorithm>

namespace tarvix::demo::teklif {

namespace {

const TekrarKurali kKatalogIstekleri{.belge = QStringLiteral("teklif/katalog_istekler"),
                                     .alan = "",
                                     .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                     .cakismaMesaji =
                                         QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                                     .govdeyleKarsilastir = true,
                                     .tekrarIsaretle = true};

// Counts matching products, not products looked at; brands and categories are sent uncut.
constexpr int kEnFazlaSatir = 500;

// Reads a whole number sent as a number or as text: 12 and " 12 " both give 12. A missing field,
// another type or text such as "abc" gives 0, which the callers take as "none" or "new".
qint64 tam(const Json &v, const char *a) {
    const auto it = v.find(a);
    if (it == v.end())
        return 0;
    if (it->is_number())
        return it->get<qint64>();
    return it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed().toLongLong() : 0;
}

// As tam, for fractions. Text needs a decimal point: "12.5" is read, while "12,5" gives 0.
double ondalik(const Json &v, const char *a) {
    const auto it = v.find(a);
    if (it == v.end())
        return 0;
    if (it->is_number())
        return it->get<double>();
    return it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed().toDouble() : 0;
}

// Trimmed, so a name of blanks counts as empty in the checks below. A value that is not a string
// is read as empty too.
std::string metin(const Json &v, const char *a) {
    const auto it = v.find(a);
    return it != v.end() && it->is_string()
               ? QString::fromStdString(it->get<std::string>()).trimmed().toStdString()
               : std::string();
}

// The pointer leads into the vector and is lost as soon as an entry is added or erased there.
Json *bul(std::vector<Json> &l, qint64 id) {
    for (Json &e : l)
        if (e.value("id", 0) == id)
            return &e;
    return nullptr;
}

// Empty when the id is 0 or belongs to no entry.
std::string ad(std::vector<Json> &l, qint64 id) {
    const Json *e = bul(l, id);
    return e ? e->value("baslik", "") : "";
}

// Matches by the same folding as the picker but builds each row's text afresh instead of using the
// shared index. The brand and category lists go out whole whatever the query.
Json liste(Durum &d, const DemoIstek &i) {
    katalogHazirla(d);
    Durum::Katalog &c = d.katalog;
    const QStringList kelimeler =
        katla(i.sorguDegeri(QStringLiteral("q")).trimmed()).split(u' ', Qt::SkipEmptyParts);
    Json urunler = Json::array();
    bool kesildi = false;
    // The brand and category tabs get an empty product list, which spares the search; any other or
    // missing tab gets the products.
    if (i.sorguDegeri(QStringLiteral("sekme")) != u"markalar" &&
        i.sorguDegeri(QStringLiteral("sekme")) != u"kategoriler")
        for (const Json &u : c.urunler) {
            // A copy, so the names added for the screen do not end up in the stored product.
            Json satir = u;
            satir["marka_ad"] = ad(c.markalar, u.value("marka_id", 0));
            satir["kategori_ad"] = ad(c.kategoriler, u.value("kategori_id", 0));
            const QString aranan = katla(QString::fromStdString(
                satir.value("baslik", "") + ' ' + satir.value("kod", "") + ' ' + satir.value("barkod", "") +
                ' ' + satir.value("marka_ad", "") + ' ' + satir.value("kategori_ad", "")));
            bool var = true;
            for (const QString &k : kelimeler)
                var = var && aranan.contains(k);
            if (!var)
                continue;
            // Checked before adding, so "kesildi" is set by the 501st match and 500 matches are a
            // complete answer.
            if (int(urunler.size()) == kEnFazlaSatir) {
                kesildi = true;
                break;
            }
            urunler.push_back(std::move(satir));
        }
    return {{"urunler", urunler},
            {"kesildi", kesildi},
            {"markalar", c.markalar},
            {"kategoriler", c.kategoriler},
            {"izinler", {{"settings", teklifYetkili(i, "quotes.settings")}}}};
}

// Adds or updates a product. All checks come before the list is touched, so a refused request
// leaves no half-made entry.
DemoYanit urunKaydet(Durum &d, const Json &g) {
    katalogHazirla(d);
    Durum::Katalog &c = d.katalog;
    const std::string baslik = metin(g, "baslik");
    if (baslik.empty())
        return zarfHata(422, QStringLiteral("Ürün adı gerekli."));
    // Compared exactly: "try" or a missing currency is refused.
    const std::string para = metin(g, "para_birimi");
    if (para != "TRY" && para != "EUR" && para != "USD")
        return zarfHata(422, QStringLiteral("Para birimi TRY, EUR ya da USD olmalıdır."));
    // A missing, zero or negative id means a new product; a positive one has to exist.
    const qint64 id = tam(g, "id");
    Json *u = nullptr;
    if (id > 0) {
        u = bul(c.urunler, id);
        if (!u)
            return zarfHata(404, QStringLiteral("Ürün bulunamadı."));
    } else {
        // The counter only rises, so the id of a deleted product is not given out again. The
        // picture's path starts empty, and an update leaves the stored one as it is.
        c.urunler.push_back({{"id", ++c.sonUrun}, {"gorsel_url", ""}});
        u = &c.urunler.back();
    }
    (*u)["baslik"] = baslik;
    // The body replaces the whole record: a field left out is stored empty, or as 0 for the
    // numbers below, and does not keep its old value.
    for (const char *a : {"kod", "barkod", "birim", "aciklama"})
        (*u)[a] = metin(g, a);
    // An id that matches no entry is stored as 0 instead of being refused, so a product never
    // points to a missing category or brand when it is saved.
    const qint64 kat = tam(g, "kategori_id"), marka = tam(g, "marka_id");
    (*u)["kategori_id"] = bul(c.kategoriler, kat) ? kat : 0;
    (*u)["marka_id"] = bul(c.markalar, marka) ? marka : 0;
    (*u)["sira"] = tam(g, "sira");
    (*u)["fiyat"] = ondalik(g, "fiyat");
    (*u)["para_birimi"] = para;
    (*u)["iskonto_orani"] = ondalik(g, "iskonto_orani");
    (*u)["kdv_orani"] = ondalik(g, "kdv_orani");
    return zarfBasari({{"id", u->value("id", 0)}},
                      id > 0 ? QStringLiteral("Ürün güncellendi.") : QStringLiteral("Ürün eklendi."));
}

// Brands and categories share this path; they differ in the list, the counter, the messages and
// the parent, which only categories have.
DemoYanit sinifKaydet(Durum &d, const Json &g, bool kategori) {
    katalogHazirla(d);
    Durum::Katalog &c = d.katalog;
    std::vector<Json> &l = kategori ? c.kategoriler : c.markalar;
    const std::string baslik = metin(g, "baslik");
    if (baslik.empty())
        return zarfHata(422, kategori ? QStringLiteral("Kategori adı gerekli.")
                                      : QStringLiteral("Marka adı gerekli."));
    const qint64 id = tam(g, "id");
    if (kategori) {
        // The new parent's chain may not reach the category itself.
        qint64 ust = tam(g, "ust_id");
        // A parent of 0 means top level and needs no lookup.
        if (ust > 0 && !bul(l, ust))
            return zarfHata(422, QStringLiteral("Üst kategori bulunamadı."));
        // Climbs from the new parent to the top. Moving "Donanım" (1) under its own "Yazıcılar"
        // (2) starts at 2, whose parent is 1, the category itself, and is refused. A new category
        // has nothing below it and skips the walk; the step limit ends it even if the stored
        // parents formed a ring.
        for (int adim = 0; id > 0 && ust > 0 && adim <= int(l.size()); ++adim) {
            if (ust == id)
                return zarfHata(
                    422, QStringLiteral("Kategori kendisinin ya da bir alt kategorisinin altına taşınamaz."));
            const Json *e = bul(l, ust);
            ust = e ? e->value("ust_id", 0) : 0;
        }
    }
    Json *e = nullptr;
    if (id > 0) {
        e = bul(l, id);
        if (!e)
            return zarfHata(404, kategori ? QStringLiteral("Kategori bulunamadı.")
                                          : QStringLiteral("Marka bulunamadı."));
    } else {
        // Only the counter of the chosen kind moves on.
        l.push_back({{"id", kategori ? ++c.sonKategori : ++c.sonMarka}});
        e = &l.back();
    }
    (*e)["baslik"] = baslik;
    (*e)["sira"] = tam(g, "sira");
    // Read from the body again, because the walk above has used up its own copy. An update without
    // "ust_id" moves the category to the top level.
    if (kategori)
        (*e)["ust_id"] = tam(g, "ust_id");
    const QString isim = kategori ? QStringLiteral("Kategori") : QStringLiteral("Marka");
    return zarfBasari({{"id", e->value("id", 0)}},
                      isim + (id > 0 ? QStringLiteral(" güncellendi.") : QStringLiteral(" eklendi.")));
}

// Deletes by kind: "urun", "marka", and anything else as a category. Nothing is deleted along with
// it; references to the entry are set to 0.
DemoYanit sil(Durum &d, const Json &g, const char *tur) {
    katalogHazirla(d);
    Durum::Katalog &c = d.katalog;
    // A std::string, so that == below compares the text and not the pointers.
    const std::string t = tur;
    std::vector<Json> &l = t == "urun" ? c.urunler : t == "marka" ? c.markalar : c.kategoriler;
    const qint64 id = tam(g, "id");
    const auto it = std::find_if(l.begin(), l.end(), [id](const Json &e) { return e.value("id", 0) == id; });
    if (it == l.end())
        return zarfHata(404, QStringLiteral("Kayıt bulunamadı."));
    l.erase(it);
    // What pointed at it is left empty.
    if (t != "urun")
        for (Json &u : c.urunler)
            if (u.value(t == "marka" ? "marka_id" : "kategori_id", 0) == id)
                u[t == "marka" ? "marka_id" : "kategori_id"] = 0;
    // Only direct children are changed: deleting "Donanım" (1) makes "Yazıcılar" (2) a top
    // category, while anything under 2 stays there.
    if (t == "kategori")
        for (Json &k : c.kategoriler)
            if (k.value("ust_id", 0) == id)
                k["ust_id"] = 0;
    return zarfBasari(Json::object(), t == "urun"    ? QStringLiteral("Ürün silindi.")
                                      : t == "marka" ? QStringLiteral("Marka silindi.")
                                                     : QStringLiteral("Kategori silindi."));
}

} // namespace

// Registers the one reading route and the writes. The handlers keep the server's address and share
// the state, so the server has to outlive them.
void katalogEkraniniKaydet(DemoSunucu &s, std::shared_ptr<Durum> d) {
    s.yol("GET", "/teklif-ek/katalog", teklifRotasi(s, d, "quotes.view", [](Durum &d, const DemoIstek &i) {
              return zarfBasari(liste(d, i));
          }));
    // Wraps a write with the settings right, the renewal of the search index and the request id.
    // The handler keeps tur as a bare pointer, so it must be given text that lasts, such as a
    // literal.
    const auto yazma = [&s, d](const char *tur, std::function<DemoYanit(Durum &, const Json &)> is) {
        return teklifRotasi(s, d, "quotes.settings", [sunucu = &s, tur, is](Durum &d, const DemoIstek &i) {
            // Any write may change a name the search reads.
            d.katalog.dizinGecerli = false;
            const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
            // Without a request id there is nothing to recognise a repeat by, so the write is
            // carried out each time.
            if (kimlik.isEmpty())
                return is(d, i.govdeJson);
            return tekrarsizYaz(sunucu->veri(), kKatalogIstekleri, QString::fromLatin1(tur), kimlik, i,
                                QString(), [&] { return is(d, i.govdeJson); });
        });
    };
    s.yol("POST", "/teklif-ek/katalog/urun-kaydet", yazma("urun-kaydet", urunKaydet));
    s.yol("POST", "/teklif-ek/katalog/marka-kaydet",
          yazma("marka-kaydet", [](Durum &d, const Json &g) { return sinifKaydet(d, g, false); }));
    s.yol("POST", "/teklif-ek/katalog/kategori-kaydet",
          yazma("kategori-kaydet", [](Durum &d, const Json &g) { return sinifKaydet(d, g, true); }));
    // The first text is the kind sil expects, the second both the end of the route and the
    // operation's name.
    static const char *const kSilmeler[][2] = {
        {"urun", "urun-sil"}, {"marka", "marka-sil"}, {"kategori", "kategori-sil"}};
    for (const auto &t : kSilmeler) {
        // Copied out so that the handler holds the pointer to the literal and not the loop's
        // reference.
        const char *tur = t[0];
        s.yol("POST", QStringLiteral("/teklif-ek/katalog/") + QLatin1String(t[1]),
              yazma(t[1], [tur](Durum &d, const Json &g) { return sil(d, g, tur); }));
    }
}

} // namespace tarvix::demo::teklif
