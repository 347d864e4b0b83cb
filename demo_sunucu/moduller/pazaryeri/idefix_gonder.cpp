// The submission of new products to idefix as the server answers it: the preparation of a
// warehouse card ("urun/hazirla", read through DemoStok only), a Turkish category tree with its
// attributes (some mandatory, some with value lists, some free), brand search, the tree refresh,
// the submission ("urun/gonder", once per "X-Istek-Kimligi", adding the product to the pool), and
// the bulk window's card list and joint preparation. Every "/kanal-idefix/urun…" route and the
// tree refresh need marketplace.edit. POST "/_demo/kanal-idefix" switches {"ozellik_hatasi": true}
// (the attribute read answers 503), {"agac_yok": true} (the tree is missing until a refresh) and
// {"gonder_gecikme_kart": id, "gonder_gecikme_ms": ms} (that card's submission is carried out and
// its answer held back, 140 s by default: past the client's limit).
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_urun.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::pazaryeri {

namespace {

// Answers each request from fixed category, attribute and brand tables plus values worked out from
// the card id, so the same card gives the same picture until a submission or a load changes it.
// The handlers share one GonderDurumu through a shared pointer: the switch route writes its flags,
// a successful submission writes the category and brand bindings, and kartBilgisi reads those back
// for the next preparation. Single and joint preparation both go through kartBilgisi, while the
// submission checks the client's own fields in gonderimHatasi before it touches any state. The
// pool, passed in from outside, decides whether a product counts as already sent. Both writes with
// a request id run under the rule declared here.
const TekrarKurali kGonderIstekleri{.belge = QStringLiteral("pazaryeri/idefix_gonder_istekler"),
                                    .alan = "",
                                    .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                    .cakismaMesaji =
                                        QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                    .govdeyleKarsilastir = true};

// An attribute as categories refer to it. With ozel set, free text is accepted in place of a
// listed value; varyant is only passed on to the client.
struct Ozellik {
    int id;
    const char *ad;
    bool zorunlu, ozel, varyant;
    // Values have no stored id: it is derived from the position as id * 100 + index + 1, so
    // "Siyah" of 101 is 10101. Reordering or inserting a value changes the ids of those after it.
    QStringList degerler;
};

const QList<Ozellik> &ozellikler() {
    // Attribute 103 is mandatory and has no list, so a submission can satisfy it only with free
    // text. 101 is the opposite case: a listed value is required, because ozel is off.
    static const QList<Ozellik> l{
        {101, "Renk", true, false, true, {"Siyah", "Beyaz", "Kırmızı", "Mavi", "Yeşil", "Gri"}},
        {102, "Malzeme", true, true, false, {"Paslanmaz çelik", "Cam", "Plastik", "Seramik", "Ahşap"}},
        {103, "Hacim", true, true, false, {}},
        {104, "Garanti süresi", false, false, false, {"6 ay", "1 yıl", "2 yıl"}},
        {105, "Menşei", false, false, false, {}},
        {106, "Beden", true, false, true, {"S", "M", "L", "XL"}},
        {107, "Yaş grubu", true, false, false, {"Yetişkin", "Çocuk", "Bebek"}},
        {108, "Güç (W)", false, true, false, {}},
    };
    return l;
}

// The pointer leads into the static list and stays valid for the whole run. Callers that walk a
// category's attributes dereference it unchecked, so each id named in kategoriler() must exist in
// ozellikler().
const Ozellik *ozellikBul(int id) {
    for (const Ozellik &o : ozellikler())
        if (o.id == id)
            return &o;
    return nullptr;
}

// The path is written with " > " between its levels; the category search cuts it at that separator
// to get the leaf name.
struct Kategori {
    const char *id, *yol;
    QList<int> ozellikler;
};

// kartBilgisi picks an entry by card id modulo 10, so the list must keep at least ten entries, and
// reordering them moves cards to other categories.
const QList<Kategori> &kategoriler() {
    static const QList<Kategori> l{
        {"4010", "Ev & Yaşam > Mutfak > Termos ve Matara", {101, 102, 103, 104}},
        {"4011", "Ev & Yaşam > Mutfak > Tencere ve Tava", {102, 103, 104, 105}},
        {"4020", "Ev & Yaşam > Dekorasyon > Vazo", {101, 102, 105}},
        {"5010", "Giyim > Kadın > Tişört", {101, 106, 107}},
        {"5011", "Giyim > Erkek > Gömlek", {101, 106, 107}},
        {"6010", "Elektronik > Küçük Ev Aletleri > Kettle", {101, 103, 104, 108}},
        {"6011", "Elektronik > Aksesuar > Şarj Kablosu", {101, 104}},
        {"7010", "Kırtasiye > Defter ve Ajanda", {101, 107}},
        {"7011", "Kitap > Çocuk Kitapları", {107}},
        {"8010", "Oyuncak > Eğitici Oyuncaklar", {107, 102}},
    };
    return l;
}

// An empty or unknown id gives nullptr, which the preparation routes report as a missing category
// and the submission refuses.
const Kategori *kategoriBul(const QString &id) {
    for (const Kategori &k : kategoriler())
        if (id == QLatin1String(k.id))
            return &k;
    return nullptr;
}

// A brand's id follows from its place here, so new names belong at the end. kartBilgisi takes the
// card id modulo 15, the present length; a longer list would leave the added brands without cards
// by default.
const QStringList &markalar() {
    static const QStringList l{"Evka",          "Mutfakhan", "Demirtaş Home", "Lina",
                               "Kuzey Tekstil", "Atlas",     "Pırıl",         "Zeytin Dalı",
                               "Nova Elektrik", "Kalem Evi", "Minik Adım",    "Toprak Seramik",
                               "Mavi Koy",      "Yıldız",    "Ekin"};
    return l;
}

QString markaId(int i) {
    return QString::number(1001 + i);
}

int markaSirasi(const QString &id) {
    // Text that is no number becomes 0 and so a negative place. Comparing markaId(n) with the
    // input also refuses other spellings of a valid number: "1006" gives 5, "01006" gives -1.
    const int n = id.toInt() - 1001;
    return n >= 0 && n < markalar().size() && markaId(n) == id ? n : -1;
}

// Lives as long as the handlers that hold it. The default values are the state after a load,
// because the load assigns a fresh object over it.
struct GonderDurumu {
    bool ozellikHatasi = false, agacYok = false;
    // Zero means that no card is delayed.
    qint64 gecikmeKart = 0;
    int gecikmeMs = 140000;
    // What a successful submission bound to a card.
    QHash<qint64, QString> kategori, marka;
};

using D = std::shared_ptr<GonderDurumu>;

// Lets a field arrive as text or as a whole number. Anything else, including a fraction, a
// boolean, an array or a missing value, becomes empty text and then fails the check of the field
// that needs it.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

Json j(const QString &s) {
    return s.toStdString();
}

// An owner or super admin passes whatever key is asked for; other users are decided by
// demoYetkili. A user without an access object is treated as having neither flag.
bool yetkili(const DemoIstek &i, const char *anahtar) {
    const Json &e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false))) ||
           demoYetkili(i, anahtar);
}

DemoYanit yetkisiz() {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
}

// What the server knows of a card for idefix, made from its id so that it holds on any day.
struct KartBilgisi {
    // The card as DemoStok returned it, kept so that callers can read its name without asking
    // again.
    Json kart;
    QString katId, markaId, kdv;
    double fiyat = 0;
    qint64 stok = 0;
    QStringList gorseller;
    bool kapakAyni = false;
};

// Card 65 shows the arithmetic: category index 5 ("6010"), brand index 5 ("1006"), VAT 18 and 12
// images. An id below 1, a missing stock module or an unknown card gives nullopt, which each
// caller must handle.
std::optional<KartBilgisi> kartBilgisi(const GonderDurumu &d, DemoStok *stok, qint64 id) {
    const std::optional<Json> k = stok && id > 0 ? stok->kart(id) : std::nullopt;
    if (!k)
        return std::nullopt;
    KartBilgisi b;
    b.kart = *k;
    const qint64 h = id;
    // The binding left by a submission wins over the derived default. Without one, each fourth id
    // has no category, which is how the need_category answer comes about.
    b.katId = d.kategori.value(id, h % 4 == 0 ? QString() : QLatin1String(kategoriler()[int(h % 10)].id));
    b.markaId = d.marka.value(id, h % 3 == 0 ? QString() : markaId(int(h % 15)));
    // The test for 13 comes first, so card 65, divisible by both 13 and 5, gets 18 and not 10.
    b.kdv = h % 13 == 0 ? QStringLiteral("18") : h % 5 == 0 ? QStringLiteral("10") : QStringLiteral("20");
    const double maliyet = k->value("birim_maliyet", 0.0);
    // The cost is raised by 45 percent and rounded to two decimals, with 19.9 as the floor: a cost
    // of 100 gives 145, a cost of 10 gives 19.9 instead of 14.5. Multiples of 17 have no price,
    // which topluUrun lists as a gap.
    b.fiyat = h % 17 == 0 ? 0 : std::max(19.9, std::round(maliyet * 145) / 100);
    // Rounds down, so 3.7 on hand is offered as 3 pieces.
    b.stok = qint64(std::floor(k->value("mevcut", 0.0)));
    // Ids 5, 22, 39 and so on have no image. The others have 2 to 12, so some exceed the eight
    // that a submission may carry.
    const int adet = h % 17 == 5 ? 0 : 2 + int(h % 11);
    for (int n = 1; n <= adet; ++n)
        b.gorseller << QStringLiteral("https://cdn.idefix-demo.example/kart/%1/%2.jpg").arg(id).arg(n);
    b.kapakAyni = h % 7 == 0;
    return b;
}

// Suggests three different brands, four places apart and wrapping at the end: card 14 gives places
// 14, 3 and 7, that is 1015, 1004 and 1008. The id must not be negative, since it becomes a list
// index.
Json secenekler(qint64 id) {
    Json l = Json::array();
    for (int n = 0; n < 3; ++n) {
        const int i = int((id + n * 4) % markalar().size());
        l.push_back({{"id", j(markaId(i))}, {"name", j(markalar()[i])}});
    }
    return l;
}

// The value ids use the same formula as topluUrun, and gonderimHatasi reverses it. A change to one
// of the three must be made in all of them, or the ids offered here are refused on submission.
Json ozellikJson(const Ozellik &o) {
    Json degerler = Json::array();
    for (int k = 0; k < o.degerler.size(); ++k)
        degerler.push_back({{"id", o.id * 100 + k + 1}, {"ad", j(o.degerler[k])}});
    return {{"id", o.id},     {"ad", o.ad},           {"zorunlu", o.zorunlu},
            {"ozel", o.ozel}, {"varyant", o.varyant}, {"degerler", degerler}};
}

// Empty text means that the pool does not know the card; topluListe relies on that for its two
// filters. A product in the inventory reads as on sale whatever its own status says.
QString mevcutMetni(IdfUrunHavuzu &havuz, qint64 kart) {
    const std::optional<IdfUrunHavuzu::Mevcut> m = havuz.mevcut(kart);
    if (!m)
        return {};
    return m->envanterde ? QStringLiteral("satışta") : m->durum;
}

DemoYanit hazirlaYaniti(GonderDurumu &d, DemoStok *stok, IdfUrunHavuzu &havuz, const DemoIstek &i) {
    // Missing or non-numeric text becomes 0, which kartBilgisi refuses, so it ends in the same 404
    // as an unknown card.
    const qint64 id = i.sorguDegeri(QStringLiteral("stok_kart_id")).toLongLong();
    std::optional<KartBilgisi> b = kartBilgisi(d, stok, id);
    if (!b)
        return zarfHata(404, QStringLiteral("Stok kartı bulunamadı."));
    // A known category chosen by the client replaces the card's own for this answer only; it is
    // bound to the card when the product is submitted. An unknown one is ignored and the card's
    // own stays.
    const QString secilen = i.sorguDegeri(QStringLiteral("kat_id"));
    if (kategoriBul(secilen))
        b->katId = secilen;
    const Kategori *kat = kategoriBul(b->katId);
    // The two keys beginning with n11_ carry the category found above and are empty when there is
    // none.
    Json urun{{"baslik", b->kart.value("ad", std::string())},
              {"fiyat", b->fiyat},
              {"kdv_oran", j(b->kdv)},
              {"stok", b->stok},
              {"n11_kat_id", kat ? kat->id : ""},
              {"n11_kat_isim", kat ? kat->yol : ""}};
    const int m = markaSirasi(b->markaId);
    // A missing category is no error here: the answer succeeds with need_category set and the
    // message filled, so the client can ask again with kat_id. The brand suggestions are sent even
    // when a brand is already matched.
    Json veri{
        {"need_category", kat == nullptr},
        {"hata_mesaji", kat ? "" : "Bu ürünün idefix kategorisi yok; önce en alt seviye bir kategori seçin."},
        {"urun", urun},
        {"defaults", {{"desi", id % 6 == 0 ? "3" : "1"}, {"teslim_gun", id % 2 ? "1" : "2"}}},
        {"gorseller", Json::array()},
        {"marka",
         {{"brand_id", m >= 0 ? j(b->markaId) : ""},
          {"ad", m >= 0 ? j(markalar()[m]) : ""},
          {"uyari", m >= 0 ? "" : "Marka idefix'te eşleşmedi; öneriden ya da aramadan seçin."},
          {"secenekler", secenekler(id)}}},
        {"paket_not", "Paket ölçüsü stok kartının desisinden alınır."},
        {"ozellik_uyari",
         kat && kat->ozellikler.size() > 3 ? "Varyant özellikleri aynı ürünün seçeneklerini ayırır." : ""},
        {"gorsel_uyari", "idefix en az 1, en çok 8 https görsel kabul eder."}};
    // Every image goes out, even beyond eight, so the choice is left to the client; topluUrun cuts
    // its list instead. as_const keeps the loop from detaching the list.
    for (const QString &g : std::as_const(b->gorseller))
        veri["gorseller"].push_back(j(g));
    // The key is present only when the pool knows the card, so its absence means not yet
    // submitted.
    if (const std::optional<IdfUrunHavuzu::Mevcut> mv = havuz.mevcut(id))
        veri["already"] = {{"status", j(mv->durum)}, {"envanterde", mv->envanterde}};
    return zarfBasari(veri);
}

// The checks of a submission; empty when it may go.
QString gonderimHatasi(const DemoIstek &i, const Kategori **kat) {
    // Requires a dot and exactly two decimals: "199.90" passes, "199,90" and "199.9" do not.
    // "0.00" fits the pattern and is caught by the comparison with zero below.
    static const QRegularExpression kFiyat(QStringLiteral("^\\d{1,9}\\.\\d{2}$"));
    const QString fiyat = metin(i.alan("salePrice"));
    if (!kFiyat.match(fiyat).hasMatch() || fiyat.toDouble() <= 0)
        return QStringLiteral("Satış fiyatı geçersiz.");
    if (!QStringList{"0", "1", "8", "10", "18", "20"}.contains(metin(i.alan("kdv"))))
        return QStringLiteral("KDV oranı geçersiz.");
    // The images arrive as text that holds a JSON array. Parsing with exceptions off turns
    // malformed text into a discarded value, which is_array() then refuses; a real array in the
    // field fails too, as metin returns nothing for it.
    const Json gorseller = Json::parse(metin(i.alan("images")).toStdString(), nullptr, false);
    bool gorselIyi = gorseller.is_array() && !gorseller.empty() && gorseller.size() <= 8;
    if (gorselIyi)
        for (const Json &g : gorseller)
            gorselIyi = gorselIyi && g.is_string() && metin(g).startsWith(u"https://");
    if (!gorselIyi)
        return QStringLiteral("Görseller geçersiz: en az 1, en çok 8 https adresi gönderin.");
    *kat = kategoriBul(metin(i.alan("kat_id")));
    // Past this point *kat is set, so an empty result guarantees the caller a category.
    if (!*kat)
        return QStringLiteral("idefix kategorisi geçersiz (en alt seviye seçin).");
    if (markaSirasi(metin(i.alan("brand_id"))) < 0)
        return QStringLiteral("idefix markası geçersiz.");
    // A decimal comma is accepted, so "1,5" counts as 1.5. Text that is no number becomes 0 and
    // falls under the check below, for the weight as for the days.
    const double desi = metin(i.alan("desi")).replace(u',', u'.').toDouble();
    const int gun = metin(i.alan("teslim_gun")).toInt();
    if (desi <= 0 || gun < 1 || gun > 30)
        return QStringLiteral("Desi ya da kargoya veriliş günü geçersiz.");
    // Also JSON inside text: an object keyed by attribute id, whose entries hold the value in "v"
    // and "1" in "c" for free text, such as {"101": {"v": "10103", "c": "0"}}.
    const Json attrs = Json::parse(metin(i.alan("idf_attrs")).toStdString(), nullptr, false);
    if (!attrs.is_object())
        return QStringLiteral("Özellikler okunamadı.");
    QStringList eksik;
    // Walks the category's attributes and not the client's, so entries for attributes outside the
    // category are ignored.
    for (int oid : (*kat)->ozellikler) {
        const Ozellik *o = ozellikBul(oid);
        const Json e = attrs.value(std::to_string(oid), Json::object());
        const QString v = metin(e.value("v", Json()));
        const bool ozel = metin(e.value("c", Json())) == u"1";
        bool iyi = !v.isEmpty();
        if (iyi && !ozel) {
            // Turns the value id back into a place in the list: for attribute 101, 10103 gives 2
            // ("Kırmızı"), while 10107 gives 6 and is out of range. Text that is no number ends up
            // negative.
            const int k = v.toInt() - oid * 100 - 1;
            iyi = k >= 0 && k < o->degerler.size();
        }
        // Free text counts only where the attribute allows it: it passes for 102 and not for 101.
        if (iyi && ozel)
            iyi = o->ozel;
        // A bad value of an optional attribute is passed over without an error. The mandatory ones
        // are gathered first, so that the client sees them in one message.
        if (!iyi && o->zorunlu)
            eksik << QString::fromUtf8(o->ad);
    }
    if (!eksik.isEmpty())
        return QStringLiteral("Zorunlu özellik eksik: ") + eksik.join(QStringLiteral(", "));
    return {};
}

// Builds one row of the joint preparation and adds the card's category to the map that the rows of
// one request share. Gaps are listed in the row and do not fail the request, so one bad card
// leaves the others usable.
Json topluUrun(GonderDurumu &d, DemoStok *stok, IdfUrunHavuzu &havuz, qint64 id, Json &kategoriHaritasi) {
    const std::optional<KartBilgisi> b = kartBilgisi(d, stok, id);
    // This row has neither price nor category keys; a reader has to look at eksikler first.
    if (!b)
        return {{"kart_id", id}, {"ad", "#" + std::to_string(id)}, {"eksikler", {"Stok kartı bulunamadı."}}};
    const Kategori *kat = kategoriBul(b->katId);
    const int m = markaSirasi(b->markaId);
    Json eksikler = Json::array();
    if (!kat)
        eksikler.push_back("idefix kategorisi bağlı değil; tek gönderin.");
    if (b->fiyat <= 0)
        eksikler.push_back("Satış fiyatı yok.");
    if (b->gorseller.isEmpty())
        eksikler.push_back("Görsel yok.");
    Json gorseller = Json::array();
    for (const QString &g : b->gorseller.mid(0, 8))
        gorseller.push_back(j(g));
    // Several cards may share a category; it is described for the first and found in the map for
    // the rest.
    if (kat && !kategoriHaritasi.contains(kat->id)) {
        Json zorunlu = Json::array();
        for (int oid : kat->ozellikler) {
            const Ozellik *o = ozellikBul(oid);
            // The joint window gets just the attributes that a submission insists on.
            if (!o->zorunlu)
                continue;
            Json degerler = Json::array();
            for (int k = 0; k < o->degerler.size(); ++k)
                degerler.push_back({{"id", o->id * 100 + k + 1}, {"value", j(o->degerler[k])}});
            // Free entry is announced only where there is no list: 103 gives true, 102 gives false
            // because its values can be chosen.
            zorunlu.push_back(
                {{"id", o->id}, {"name", o->ad}, {"custom", o->degerler.isEmpty()}, {"values", degerler}});
        }
        kategoriHaritasi[kat->id] = {{"yol", kat->yol},
                                     {"uyari", kat->ozellikler.contains(106)
                                                   ? "Beden seçimi bu kategorideki bütün ürünlere uygulanır."
                                                   : ""},
                                     {"mandatory", zorunlu}};
    }
    // An unmatched brand is not among the gaps; it shows only as an empty brand_id. Ids such as 6
    // and 11 get no suggestions either, which leaves the brand search.
    return {{"kart_id", id},
            {"baslik", b->kart.value("ad", std::string())},
            {"ad", b->kart.value("ad", std::string())},
            {"fiyat", b->fiyat},
            {"stok", b->stok},
            {"kdv", j(b->kdv)},
            {"desi", id % 6 == 0 ? "3" : "1"},
            {"kat_id", kat ? kat->id : ""},
            {"kat_yol", kat ? kat->yol : ""},
            {"marka",
             {{"brand_id", m >= 0 ? j(b->markaId) : ""},
              {"ad", m >= 0 ? j(markalar()[m]) : ""},
              {"secenekler", id % 5 == 1 ? Json::array() : secenekler(id)}}},
            {"gorseller", gorseller},
            {"kapak_ayni", b->kapakAyni && b->gorseller.size() > 1},
            {"eksikler", eksikler},
            {"mevcut", j(mevcutMetni(havuz, id))},
            {"gorsel_uyari", b->gorseller.size() > 8 ? "İlk 8 görsel gönderilir." : ""}};
}

Json topluListe(DemoStok *stok, IdfUrunHavuzu &havuz, const DemoIstek &i) {
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    const QString f = i.sorguDegeri(QStringLiteral("filtre"));
    // Pages count from 1; missing, non-numeric or negative input falls back to the first.
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    constexpr int kAdet = 20;
    const QList<Json> kartlar =
        stok ? (q.isEmpty() ? stok->kartlar() : stok->kartAra(q, 2000)) : QList<Json>{};
    Json satirlar = Json::array();
    qint64 toplam = 0;
    for (const Json &k : kartlar) {
        // Cards without a barcode are left out before counting, so they affect neither the total
        // nor the pages.
        if (k.value("barkod", std::string()).empty())
            continue;
        const qint64 id = k.value("id", qint64(0));
        const QString durum = mevcutMetni(havuz, id);
        // A filter value other than these two lets every card through.
        if ((f == u"gonderilmemis" && !durum.isEmpty()) || (f == u"idefixte" && durum.isEmpty()))
            continue;
        // Counts each match and keeps the ones on the wanted page. The 21st match sees 20, and 20
        // / 20 is 1, so it opens page 2. The loop runs on after the page is full, since the total
        // needs every match; filters must therefore stay above this line.
        if (toplam++ / kAdet != sayfa - 1)
            continue;
        satirlar.push_back({{"id", id},
                            {"ad", k.value("ad", std::string())},
                            {"barkod", k.value("barkod", std::string())},
                            {"stok", qint64(std::floor(k.value("mevcut", 0.0)))},
                            {"idefix_durum", j(durum)}});
    }
    return {{"satirlar", satirlar}, {"toplam", toplam}, {"adet", kAdet}, {"sayfa", sayfa}};
}

} // namespace

// The handlers keep a plain pointer to the server, which must outlive them, and ask it for the
// stock module at each request.
void idefixGonderKaydet(DemoSunucu &sunucu, std::shared_ptr<IdfUrunHavuzu> havuz) {
    auto d = std::make_shared<GonderDurumu>();
    DemoSunucu *s = &sunucu;
    // Assigns into the shared object and does not replace the pointer, since the handlers hold
    // their own copies of it. Switches and bindings are lost together.
    sunucu.yuklenince([d](DemoVeri &) { *d = GonderDurumu{}; });

    sunucu.yol("GET", "/kanal-idefix/urun/hazirla", [d, s, havuz](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.edit"))
            return yetkisiz();
        return hazirlaYaniti(*d, s->stok(), *havuz, i);
    });
    sunucu.yol("GET", "/kanal-idefix/kategori/ara", [d](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.view"))
            return yetkisiz();
        const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
        Json l = Json::array();
        if (!d->agacYok)
            for (const Kategori &k : kategoriler()) {
                const QString yol = QString::fromUtf8(k.yol);
                // Fewer than two characters find nothing. The whole path is searched, so a parent
                // level such as "Giyim" brings up its leaves.
                if (q.size() >= 2 && yol.toLower().contains(q.toLower()))
                    l.push_back(
                        {{"id", k.id}, {"ad", j(yol.section(QStringLiteral(" > "), -1))}, {"yol", k.yol}});
            }
        // The total is the size of the tree and not the number of hits; that lets a client tell an
        // empty search from a missing tree.
        return zarfBasari({{"kategoriler", l}, {"toplam", d->agacYok ? 0 : qint64(kategoriler().size())}});
    });
    sunucu.yol("GET", "/kanal-idefix/kategori/ozellik", [d](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.view"))
            return yetkisiz();
        // Checked before the category, so with the switch on even an unknown category answers 503.
        if (d->ozellikHatasi)
            return zarfHata(503, QStringLiteral("idefix özellik servisi yanıt vermedi."));
        const Kategori *k = kategoriBul(i.sorguDegeri(QStringLiteral("kategori_id")));
        if (!k)
            return zarfHata(404, QStringLiteral("Kategori bulunamadı."));
        Json l = Json::array();
        for (int oid : k->ozellikler)
            l.push_back(ozellikJson(*ozellikBul(oid)));
        return zarfBasari({{"ozellikler", l}});
    });
    sunucu.yol("GET", "/kanal-idefix/marka/ara", [](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.view"))
            return yetkisiz();
        const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
        Json l = Json::array();
        for (int n = 0; n < markalar().size(); ++n)
            if (q.size() >= 2 && markalar()[n].toLower().contains(q))
                l.push_back({{"id", j(markaId(n))}, {"ad", j(markalar()[n])}});
        return zarfBasari({{"markalar", l}});
    });
    sunucu.yol("POST", "/kanal-idefix/kategori/senkron", [d, s](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.edit"))
            return yetkisiz();
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        const auto is = [d] {
            d->agacYok = false;
            return zarfBasari(
                Json::object(),
                QStringLiteral("Kategori ağacı yenilendi: %1 kategori.").arg(kategoriler().size()));
        };
        // Without a request id there is nothing to recognise a repeat by, so the work runs each
        // time.
        if (id.isEmpty())
            return is();
        return tekrarsizYaz(s->veri(), kGonderIstekleri, QStringLiteral("kategori-senkron"), id, i,
                            QStringLiteral("Bu istek daha önce işlendi."), is);
    });
    sunucu.yol("POST", "/kanal-idefix/urun/gonder", [d, s, havuz](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.edit"))
            return yetkisiz();
        // Read outside the work below because the delay needs it too, whichever way the answer
        // came about.
        const qint64 kart = metin(i.alan("stok_kart_id")).toLongLong();
        // Captures the request and the card by reference, so it has to run before this handler
        // returns. The order of checks sets the answer: card (404), fields (422), then already on
        // sale (409); nothing is stored until they have passed.
        const auto is = [&] {
            const std::optional<KartBilgisi> b = kartBilgisi(*d, s->stok(), kart);
            if (!b)
                return zarfHata(404, QStringLiteral("Stok kartı bulunamadı."));
            const Kategori *kat = nullptr;
            const QString hata = gonderimHatasi(i, &kat);
            if (!hata.isEmpty())
                return zarfHata(422, hata);
            // Being in the pool is not enough to refuse: a product that is not yet in the
            // inventory may be submitted again.
            if (const std::optional<IdfUrunHavuzu::Mevcut> m = havuz->mevcut(kart); m && m->envanterde)
                return zarfHata(409,
                                QStringLiteral("Bu ürün idefix'te zaten satışta; yeniden gönderilemez."));
            // From here on kartBilgisi returns this category and brand for the card in place of
            // the derived ones.
            d->kategori.insert(kart, QLatin1String(kat->id));
            d->marka.insert(kart, metin(i.alan("brand_id")));
            // gonderimHatasi has already accepted the same text as a non-empty array, so front()
            // exists.
            const Json gorseller = Json::parse(metin(i.alan("images")).toStdString(), nullptr, false);
            havuz->havuzaEkle(kart, metin(gorseller.front()));
            return zarfBasari(Json::object(), QStringLiteral("Ürün oluşturma isteği idefix'e iletildi; sonuç "
                                                             "birkaç dakikada Ürünler sekmesine düşer."));
        };
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        DemoYanit y = id.isEmpty() ? is()
                                   : tekrarsizYaz(s->veri(), kGonderIstekleri, QStringLiteral("gonder"), id,
                                                  i, QStringLiteral("Bu istek daha önce işlendi."), is);
        // Set after the work, so a client that gives up waiting finds the product in the pool.
        // Refusals for that card are held back as well.
        if (d->gecikmeKart > 0 && kart == d->gecikmeKart)
            y.gecikmeMs = d->gecikmeMs;
        return y;
    });
    sunucu.yol("GET", "/kanal-idefix/urun/toplu-liste", [s, havuz](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.edit"))
            return yetkisiz();
        return zarfBasari(topluListe(s->stok(), *havuz, i));
    });
    sunucu.yol("POST", "/kanal-idefix/urun/toplu-hazirla", [d, s, havuz](const DemoIstek &i) {
        if (!yetkili(i, "marketplace.edit"))
            return yetkisiz();
        // A comma-separated text; a single card may also come as a plain number, which metin turns
        // into text. A part that is no number becomes 0 and yields a row saying the card was not
        // found.
        const QStringList ids = metin(i.alan("ids")).split(u',', Qt::SkipEmptyParts);
        if (ids.isEmpty() || ids.size() > 10)
            return zarfHata(422, QStringLiteral("1 ile 10 arasında ürün seçin."));
        Json urunler = Json::array(), kats = Json::object();
        for (const QString &id : ids)
            urunler.push_back(topluUrun(*d, s->stok(), *havuz, id.trimmed().toLongLong(), kats));
        return zarfBasari({{"urunler", urunler}, {"kategoriler", kats}});
    });
    sunucu.yol(
        "POST", "/_demo/kanal-idefix",
        [d](const DemoIstek &i) {
            // A switch changes only when its field has the right type, so a body without fields
            // just reads the current state.
            if (i.alan("ozellik_hatasi").is_boolean())
                d->ozellikHatasi = i.alan("ozellik_hatasi") == Json(true);
            if (i.alan("agac_yok").is_boolean())
                d->agacYok = i.alan("agac_yok") == Json(true);
            if (i.alan("gonder_gecikme_kart").is_number_integer())
                d->gecikmeKart = i.alan("gonder_gecikme_kart").get<qint64>();
            // Keeps the delay between none and five minutes.
            if (i.alan("gonder_gecikme_ms").is_number_integer())
                d->gecikmeMs = std::clamp(i.alan("gonder_gecikme_ms").get<int>(), 0, 300000);
            return zarfBasari({{"ozellik_hatasi", d->ozellikHatasi},
                               {"agac_yok", d->agacYok},
                               {"gonder_gecikme_kart", d->gecikmeKart},
                               {"gonder_gecikme_ms", d->gecikmeMs}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::pazaryeri
