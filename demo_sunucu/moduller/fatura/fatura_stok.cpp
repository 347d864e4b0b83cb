// Posting incoming invoices to stock, "/fatura-stok/…": the preparation of an invoice (its lines
// with scored suggestions from the matches remembered before and from the cards' names), the card
// search, the posting, its undo and marking the invoice as outside stock. Goods go in through the
// warehouse module's stock (DemoSunucu::stok), so they show in its cards and movements. Each
// invoice keeps its posting in "stok": {"durum", "islem_at", "not", "otomatik", "depo_id",
// "kalemler": {"<line id>": {"karar", "hareketler": [{"hareket_id", "kart_id", "miktar",
// "onceki_maliyet", "yeni_maliyet"}]}}}. A line's id is the invoice's id × 100 + its number. The
// invoice's own version stays: its documents and its note are what they were.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace tarvix::demo::fatura {

namespace {

using Durum = std::shared_ptr<FaturaDurumu>;

// Four decimals for quantities and costs: 10 / 3 becomes 3.3333. It keeps the tail of a division
// out of the stored values.
double yuvarla4(double x) {
    return std::round(x * 10000) / 10000;
}

QString simdi() {
    return demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A few cards and two warehouses of this module's own, for a server without the warehouse.
class YedekStok final : public DemoStok {
public:
    // The cards get the ids 901 to 906, since the counter is raised before use. They start with no
    // stock and no cost.
    YedekStok() {
        const char *const adlar[][3] = {
            {"Ayçiçek Yağı 5 L", "YAG-005", "Adet"},    {"Kağıt Havlu 12'li", "TEM-012", "Paket"},
            {"A4 Fotokopi Kağıdı", "KIR-004", "Paket"}, {"Koli Bandı 45 mm", "AMB-045", "Adet"},
            {"Streç Film", "AMB-100", "Adet"},          {"Çay 1 kg", "ICE-001", "Paket"}};
        qint64 id = 900;
        for (const auto &a : adlar)
            kartlar_.push_back({{"id", ++id},
                                {"ad", a[0]},
                                {"kod", a[1]},
                                {"barkod", ""},
                                {"birim", a[2]},
                                {"mevcut", 0.0},
                                {"birim_maliyet", 0.0}});
    }
    Json depolar() const override {
        return Json::array({{{"id", 1}, {"ad", "Merkez Depo"}}, {{"id", 2}, {"ad", "Şube Depo"}}});
    }
    // The card is handed out as a copy; changes go through hareketYaz and maliyetKoy.
    std::optional<Json> kart(qint64 id) const override {
        for (const Json &k : kartlar_)
            if (k["id"] == Json(id))
                return k;
        return std::nullopt;
    }
    // Name and code are searched as one text, so a query can match either. The hits come in the
    // order of the list, cut at enFazla.
    QList<Json> kartAra(const QString &metin, int enFazla) const override {
        QList<Json> l;
        for (const Json &k : kartlar_)
            if (l.size() < enFazla && eslesir(jsonMetni(k["ad"]) + u' ' + jsonMetni(k["kod"]), metin))
                l.append(k);
        return l;
    }
    QList<Json> kartlar() const override { return {kartlar_.begin(), kartlar_.end()}; }
    // The last card has the highest id, as cards are only appended, and the list is never empty
    // after the constructor; the first new card is 907. The stock type is not kept here.
    qint64 kartAc(const QString &ad, const QString &birim, const QString &) override {
        const qint64 id = kartlar_.back()["id"].get<qint64>() + 1;
        kartlar_.push_back({{"id", id},
                            {"ad", std8(ad)},
                            {"kod", ""},
                            {"barkod", ""},
                            {"birim", std8(birim)},
                            {"mevcut", 0.0},
                            {"birim_maliyet", 0.0}});
        return id;
    }
    // The movement only changes the card's one total; it is not stored, and its number just counts
    // up from 1. An unknown card changes nothing and gives 0. The total may fall below zero.
    qint64 hareketYaz(const Hareket &h) override {
        for (Json &k : kartlar_)
            if (k["id"] == Json(h.kartId)) {
                k["mevcut"] = yuvarla4(k["mevcut"].get<double>() + (h.giris ? h.miktar : -h.miktar));
                return ++sonHareket_;
            }
        return 0;
    }
    // An unknown card costs 0, the same as one without a cost yet.
    double maliyet(qint64 kartId) const override {
        const std::optional<Json> k = kart(kartId);
        return k ? (*k)["birim_maliyet"].get<double>() : 0;
    }
    void maliyetKoy(qint64 kartId, double maliyet) override {
        for (Json &k : kartlar_)
            if (k["id"] == Json(kartId))
                k["birim_maliyet"] = maliyet;
    }

private:
    std::vector<Json> kartlar_;
    qint64 sonHareket_ = 0;
};

// The warehouse's stock is asked for at each call and goes first. The substitute is made when
// first needed and kept in the shared state, so what was posted is still there at the next
// request.
DemoStok &stok(DemoSunucu &s, FaturaDurumu &d) {
    if (DemoStok *depo = s.stok())
        return *depo;
    if (!d.yedekStok)
        d.yedekStok = std::make_shared<YedekStok>();
    return *d.yedekStok;
}

// Whatever is neither letter nor digit separates words, so "Koli Bandı 45 mm" gives four words and
// an apostrophe splits "12'li" in two. The text is folded first, so both sides of a comparison
// must come through here.
QStringList kelimeler(const QString &metin) {
    static const QRegularExpression kAyrac(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString k = katla(metin);
    k.replace(kAyrac, QStringLiteral(" "));
    return k.split(u' ', Qt::SkipEmptyParts);
}

// The cards' names are matched on every preparation: their words are kept by name.
const QStringList &kartKelimeleri(FaturaDurumu &d, const QString &ad) {
    // The name itself is the key, so a renamed card gets a new entry and no old words are used for
    // it.
    auto it = d.kartKelimeleri.find(ad);
    if (it == d.kartKelimeleri.end())
        it = d.kartKelimeleri.insert(ad, kelimeler(ad));
    return *it;
}

// How much of the two names is the same, in percent of the longer one's words.
int benzerlik(const QStringList &a, const QStringList &b) {
    // "Koli Bandı" against "Koli Bandı 45 mm" shares two words of four, which is 50. Dividing by
    // the longer name keeps a short one from scoring 100 just because a long one contains it. An
    // empty side gives 0, which also avoids dividing by zero.
    if (a.isEmpty() || b.isEmpty())
        return 0;
    int ortak = 0;
    for (const QString &k : a)
        ortak += b.contains(k);
    return int(std::lround(100.0 * ortak / std::max(a.size(), b.size())));
}

// The name is folded, so the words sought are written without Turkish letters. They match inside
// longer words too.
bool hizmet(const QString &ad) {
    const QString k = katla(ad);
    return k.contains(u"hizmet") || k.contains(u"lisans") || k.contains(u"danismanlik");
}

// "12'li" in a name: the pack size.
qint64 paketAdedi(const QString &ad) {
    // The number must be followed by a lower-case l and a vowel: "Kağıt Havlu 12'li" gives 12,
    // "Ayçiçek Yağı 5 L" gives 0, which stands for no pack size.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(\\d+)\\s*'?\\s*l[iıuü]\\b")).match(ad);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// A match is remembered per supplier, by tax number or else by title, since the same words can
// mean another product elsewhere. Only the words of the line count, so other punctuation or
// spacing finds the same rule, but another word order does not.
QString kuralAnahtari(const Json &f, const QString &ad) {
    QString taraf = fMetin(f["karsi"], "vkn");
    if (taraf.isEmpty())
        taraf = fMetin(f["karsi"], "unvan");
    return taraf + u'|' + kelimeler(ad).join(u' ');
}

qint64 kalemId(const Json &f, const Json &satir) {
    return fTam(f, "id") * 100 + fTam(satir, "sira");
}

// This creates the record when there is none, so it is for code about to write. Readers use durumu
// and kayit, which leave the invoice as it is.
Json &islem(Json &f) {
    if (!f["stok"].is_object())
        f["stok"] = {{"durum", "bekliyor"}, {"kalemler", Json::object()}};
    return f["stok"];
}

// No record and an empty state both read as "bekliyor", so callers need not tell them apart.
QString durumu(const Json &f) {
    const QString d = f.contains("stok") ? fMetin(f["stok"], "durum") : QString();
    return d.isEmpty() ? QStringLiteral("bekliyor") : d;
}

// Null means the line was not posted. "stok" is tested first because a const lookup must not name
// a missing key. The pointer leads into the invoice and ends when "stok" is erased.
const Json *kayit(const Json &f, qint64 id) {
    if (!f.contains("stok"))
        return nullptr;
    const Json &k = f["stok"]["kalemler"];
    const auto it = k.find(std::to_string(id));
    return it == k.end() ? nullptr : &*it;
}

// A card that no longer exists still gives all the fields, blank but with its id, so old postings
// can be shown.
Json kartJson(DemoStok &st, qint64 id) {
    const std::optional<Json> k = st.kart(id);
    return k ? *k : Json{{"id", id}, {"ad", ""}, {"kod", ""}, {"barkod", ""}, {"birim", ""}, {"mevcut", 0}};
}

// At most four suggestions, best first: the remembered match at 98, "outside stock" at 80 for a
// service, and up to two cards by their names. A card with exactly the same words scores 100 and
// stands before the remembered match.
Json oneriler(FaturaDurumu &d, DemoStok &st, const Json &f, const Json &satir) {
    const QString ad = fMetin(satir, "ad");
    Json liste = Json::array();
    if (const auto it = d.stokKurallari.constFind(kuralAnahtari(f, ad)); it != d.stokKurallari.constEnd()) {
        const Json &r = *it;
        // The remembered factor comes along, so a line bought by the box is suggested in pieces
        // again. The card is null if the rule says "stok_disi".
        Json o{{"karar", r["karar"]}, {"skor", 98}, {"kural_id", r["kural_id"]}, {"carpan", r["carpan"]}};
        o["kart"] = r["karar"] == "kart" ? kartJson(st, fTam(r, "kart_id")) : Json();
        liste.push_back(o);
    }
    if (hizmet(ad))
        liste.push_back(
            {{"karar", "stok_disi"}, {"kart", nullptr}, {"skor", 80}, {"kural_id", 0}, {"carpan", 1}});
    // The two cards whose names are most alike.
    const QStringList aranan = kelimeler(ad);
    std::vector<std::pair<int, Json>> adaylar;
    for (const Json &k : st.kartlar()) {
        const int skor = benzerlik(aranan, kartKelimeleri(d, jsonMetni(k["ad"])));
        // One word of three in common is 33 and stays; one of four is 25 and drops out.
        if (skor >= 30)
            adaylar.emplace_back(skor, k);
    }
    std::stable_sort(adaylar.begin(), adaylar.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    // Only the two best are looked at. If one is already there through the remembered match it is
    // skipped, and no third moves up.
    for (size_t i = 0; i < adaylar.size() && i < 2; ++i) {
        bool var = false;
        for (const Json &o : liste)
            var = var || (o["kart"].is_object() && o["kart"]["id"] == adaylar[i].second["id"]);
        if (!var)
            liste.push_back({{"karar", "kart"},
                             {"kart", adaylar[i].second},
                             {"skor", adaylar[i].first},
                             {"kural_id", 0},
                             {"carpan", 1}});
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Json &a, const Json &b) { return fTam(a, "skor") > fTam(b, "skor"); });
    return liste;
}

// Nothing is written to the invoice here. Lines already posted show their movements and get no
// suggestions; open ones get suggestions and an empty "karar".
Json hazirlik(FaturaDurumu &d, DemoStok &st, const Json &f) {
    // The empty object lets the defaults below stand in for an invoice that was never posted.
    const Json &s = f.contains("stok") ? f["stok"] : Json::object();
    const Json depolar = st.depolar();
    Json kalemler = Json::array();
    for (const Json &satir : f["satirlar"]) {
        const qint64 id = kalemId(f, satir);
        const Json *k = kayit(f, id);
        Json hareketler = Json::array();
        // The card is shown as it is now, the quantity as it was posted.
        if (k)
            for (const Json &h : (*k)["hareketler"])
                hareketler.push_back({{"kart", kartJson(st, fTam(h, "kart_id"))}, {"miktar", h["miktar"]}});
        const QString ad = fMetin(satir, "ad");
        // The code is worked out from the folded name: the remainder lies between 0 and 89999, so
        // adding 10000 always gives five digits after the U. It is not stored, and two names can
        // share one.
        kalemler.push_back({{"id", id},
                            {"sira", satir["sira"]},
                            {"kod", std8(QStringLiteral("U%1").arg(qHash(katla(ad)) % 90000 + 10000))},
                            {"ad", satir["ad"]},
                            {"birim", satir["birim"]},
                            {"karar", k ? (*k)["karar"] : Json("")},
                            {"miktar", satir["miktar"]},
                            {"birim_fiyat", satir["birim_fiyat"]},
                            {"paket_adedi", paketAdedi(ad)},
                            {"islendi", k != nullptr},
                            {"elle", f["kaynak"] == "MANUAL"},
                            {"hareketler", hareketler},
                            {"oneriler", k ? Json::array() : oneriler(d, st, f, satir)}});
    }
    // "tl" tells whether the prices are in lira, the condition under which isle updates costs.
    // Without any warehouse the default is 0, an id for "none".
    return {{"fatura",
             {{"id", f["id"]},
              {"no", f["no"]},
              {"tedarikci", f["karsi"]["unvan"]},
              {"para", f["para_birimi"]},
              {"tl", f["para_birimi"] == "TRY"},
              {"gecersiz", faturaGecersiz(f)},
              {"net", f["matrah"]}}},
            {"islem",
             {{"durum", std8(durumu(f))},
              {"islem_at", s.value("islem_at", Json(""))},
              {"not", s.value("not", Json(""))},
              {"otomatik", s.value("otomatik", Json(false))}}},
            {"ayar", {{"maliyet_guncelle", true}}},
            {"varsayilan_depo", depolar.empty() ? Json(0) : depolar[0]["id"]},
            {"depolar", depolar},
            {"kalemler", kalemler}};
}

DemoYanit yok() {
    return zarfHata(404, QStringLiteral("Fatura bulunamadı."), Json{{"data", {{"kod", "bulunamadi"}}}});
}

// The invoice of the body's "fatura_id" if it may be posted at all, else the refusal.
Json *gelenFatura(DemoVeri &veri, qint64 id, DemoYanit &ret) {
    // Null means ret holds the answer to send, and the caller must return it at once.
    Json *f = faturaBul(veri, id);
    if (!f) {
        ret = yok();
        return nullptr;
    }
    if ((*f)["yon"] != "gelen") {
        ret = zarfHata(422, QStringLiteral("Yalnızca gelen faturalar stoğa işlenir."));
        return nullptr;
    }
    return f;
}

// It works in two stages. The checks first refuse the request as a whole and change nothing; then
// each line is posted by itself, and a bad line goes into "hatalar" while the others go on. So a
// success answer can still carry errors, and the open lines can be posted later.
DemoYanit isle(FaturaDurumu &d, DemoStok &st, DemoVeri &veri, const DemoIstek &i) {
    DemoYanit ret;
    Json *fp = gelenFatura(veri, fTam(i.govdeJson, "fatura_id"), ret);
    if (!fp)
        return ret;
    Json &f = *fp;
    if (faturaGecersiz(f))
        return zarfHata(409, QStringLiteral("İptal edilmiş ya da reddedilmiş fatura stoğa işlenemez."),
                        Json{{"data", {{"kod", "gecersiz_fatura"}}}});
    if (durumu(f) == u"stok_disi")
        return zarfHata(409, QStringLiteral("Fatura stok dışı işaretli; önce geri alın."),
                        Json{{"data", {{"kod", "stok_disi"}}}});
    // The warehouse must be one the stock knows; a missing or unknown id is refused before any
    // goods move.
    const qint64 depoId = fTam(i.govdeJson, "depo_id");
    bool depoVar = false;
    for (const Json &dp : st.depolar())
        depoVar = depoVar || dp["id"] == Json(depoId);
    if (!depoVar)
        return zarfHata(422, QStringLiteral("Depo seçin."), Json{{"data", {{"kod", "depo_gerekli"}}}});
    const Json gelen = i.alan("kalemler");
    if (!gelen.is_array() || gelen.empty())
        return zarfHata(422, QStringLiteral("İşlenecek kalem yok."));

    // The map points into the invoice's lines. The loop below changes fields of lines but adds and
    // removes none, which keeps the pointers valid.
    std::map<qint64, const Json *> satirlar;
    for (const Json &s : f["satirlar"])
        satirlar[kalemId(f, s)] = &s;
    // Lines posted already are refused as a whole: the posting was made before.
    Json zaten = Json::array();
    QStringList zatenSira;
    // This runs before the first movement: one posted line stops the whole request, so sending the
    // same posting again does not add the goods twice. The id 4203 is shown as "3. kalem".
    for (const Json &k : gelen)
        if (const qint64 id = fTam(k, "kalem_id"); kayit(f, id)) {
            zaten.push_back(id);
            zatenSira << QString::number(id % 100) + QStringLiteral(". kalem");
        }
    if (!zaten.empty())
        return zarfHata(
            409,
            QStringLiteral("Bu kalemler zaten stoğa işlenmiş: %1.").arg(zatenSira.join(QStringLiteral(", "))),
            Json{{"data", {{"kod", "zaten_islendi"}, {"kalem_idler", zaten}}}});

    // The unit price is in the invoice's currency and a card's cost has none of its own, so a
    // foreign price would be stored as if it were lira. Goods of such an invoice still go in, with
    // the cost unchanged.
    const bool maliyet = i.alan("maliyet_guncelle") == Json(true) && f["para_birimi"] == "TRY";
    Json hatalar = Json::array();
    int islenen = 0, disarida = 0;
    Json &is = islem(f);
    for (const Json &k : gelen) {
        const qint64 id = fTam(k, "kalem_id");
        const auto it = satirlar.find(id);
        const QString karar = fMetin(k, "karar");
        const QString sira = QString::number(id % 100) + QStringLiteral(". kalem: ");
        // The id comes from the request and may belong to another invoice.
        if (it == satirlar.end()) {
            hatalar.push_back(std8(sira + QStringLiteral("faturada yok.")));
            continue;
        }
        const Json &satir = *it->second;
        // A missing, zero or negative factor counts as 1; the cost is divided by it below.
        const double carpan = fSayi(k, "carpan") > 0 ? fSayi(k, "carpan") : 1;
        qint64 kartId = 0;
        if (karar == u"kart") {
            kartId = fTam(k, "kart_id");
            if (!st.kart(kartId)) {
                hatalar.push_back(std8(sira + QStringLiteral("stok kartı bulunamadı.")));
                continue;
            }
        } else if (karar == u"yeni") {
            // A new card takes the line's name if the request gives none. Its id is then used just
            // like that of a chosen card.
            const Json &y = k.contains("yeni") ? k["yeni"] : Json::object();
            const QString ad = fMetin(y, "ad").isEmpty() ? fMetin(satir, "ad") : fMetin(y, "ad");
            kartId = st.kartAc(ad, fMetin(y, "birim"), fMetin(y, "stok_tipi"));
        } else if (karar != u"stok_disi") {
            hatalar.push_back(std8(sira + QStringLiteral("geçersiz karar.")));
            continue;
        }
        Json kayitJson{{"karar", std8(karar)}, {"hareketler", Json::array()}};
        // For "stok_disi" the id is still 0: no movement is written, but the line gets its record
        // and counts as dealt with.
        if (kartId > 0) {
            // Three boxes at 240 with the factor 12 go in as 36 pieces at 20 each: the quantity is
            // multiplied and the price divided, so the value stays 720.
            const double miktar = yuvarla4(fSayi(satir, "miktar") * carpan);
            // Read before the new cost is set, as geriAl needs it to go back. Without a cost
            // update both values are the same, and the undo leaves the cost as it is.
            const double onceki = st.maliyet(kartId);
            const double yeni = maliyet ? yuvarla4(fSayi(satir, "birim_fiyat") / carpan) : onceki;
            const qint64 hareket = st.hareketYaz({.kartId = kartId,
                                                  .depoId = depoId,
                                                  .miktar = miktar,
                                                  .giris = true,
                                                  .faturaId = fTam(f, "id"),
                                                  .faturaNo = fMetin(f, "no"),
                                                  .aciklama = QStringLiteral("Alış faturası")});
            if (maliyet)
                st.maliyetKoy(kartId, yeni);
            // The movement keeps what geriAl needs: the card, the quantity in the card's unit and
            // both costs. The line's own quantity would not do, as the factor is not stored here.
            kayitJson["hareketler"].push_back({{"hareket_id", hareket},
                                               {"kart_id", kartId},
                                               {"miktar", miktar},
                                               {"onceki_maliyet", onceki},
                                               {"yeni_maliyet", yeni}});
            // The line now names the card it went to.
            for (Json &s : f["satirlar"])
                if (kalemId(f, s) == id) {
                    // The card named before the posting is kept once and not overwritten by a
                    // later one; 0 means the line had none.
                    if (!s.contains("stok_kart_ilk"))
                        s["stok_kart_ilk"] = s.value("stok_kart_id", Json(0));
                    s["stok_kart_id"] = kartId;
                    const Json kart = kartJson(st, kartId);
                    s["stok_kart"] = {{"ad", kart["ad"]}, {"kod", kart["kod"]}, {"barkod", kart["barkod"]}};
                }
            ++islenen;
        } else {
            ++disarida;
        }
        // A line marked as outside stock can be remembered as well, with the card id 0.
        if (fTam(k, "hatirla") == 1) {
            const QString anahtar = kuralAnahtari(f, fMetin(satir, "ad"));
            // A rule that exists keeps its id and gets the new content; only a new one takes the
            // next number.
            const qint64 kural = d.stokKurallari.contains(anahtar)
                                     ? fTam(d.stokKurallari[anahtar], "kural_id")
                                     : ++d.sonKuralId;
            // "yeni" is remembered as "kart" with the new card's id; otherwise the next invoice
            // would suggest opening the same card again.
            d.stokKurallari.insert(anahtar,
                                   {{"kural_id", kural},
                                    {"karar", std8(karar == u"yeni" ? QStringLiteral("kart") : karar)},
                                    {"kart_id", kartId},
                                    {"carpan", carpan}});
        }
        // The record is what makes the line count as posted. Its key is a text because JSON
        // objects have no other keys, and kayit builds it the same way.
        is["kalemler"][std::to_string(id)] = kayitJson;
    }
    // Nothing was posted or marked, so the errors are the answer and "durum" is not moved on.
    if (islenen + disarida == 0)
        return zarfHata(422, QStringLiteral("Hiçbir kalem işlenemedi."),
                        Json{{"data", {{"hatalar", hatalar}}}});
    // All lines of the invoice are looked at, not just those of this request: with three lines,
    // two posted earlier and one now give "islendi"; with one still open it is "kismi".
    bool hepsi = true;
    for (const Json &s : f["satirlar"])
        hepsi = hepsi && kayit(f, kalemId(f, s));
    is["durum"] = hepsi ? "islendi" : "kismi";
    is["islem_at"] = std8(simdi());
    is["otomatik"] = false;
    is["not"] = "";
    is["depo_id"] = depoId;
    QString mesaj = QStringLiteral("%1 kalem stoğa işlendi.").arg(islenen);
    if (disarida > 0)
        mesaj += QStringLiteral(" %1 kalem stok dışı işaretlendi.").arg(disarida);
    return zarfBasari(
        {{"durum", is["durum"]}, {"islenen", islenen}, {"stok_disi", disarida}, {"hatalar", hatalar}}, mesaj);
}

// It undoes the whole invoice, not single lines, and also takes back the "outside stock" mark,
// which has no movements to reverse. A cost posted from 18 to 20 returns to 18 if the card still
// has 20, but stays if it has become 21; the tolerance is half of the fourth decimal kept by
// yuvarla4.
DemoYanit geriAl(DemoStok &st, DemoVeri &veri, const DemoIstek &i) {
    DemoYanit ret;
    Json *fp = gelenFatura(veri, fTam(i.govdeJson, "fatura_id"), ret);
    if (!fp)
        return ret;
    Json &f = *fp;
    if (durumu(f) == u"bekliyor")
        return zarfHata(409, QStringLiteral("Bu faturada geri alınacak stok işlemi yok."),
                        Json{{"data", {{"kod", "islem_yok"}}}});
    Json &is = islem(f);
    const qint64 depoId = fTam(is, "depo_id");
    for (const auto &[anahtar, k] : is["kalemler"].items())
        for (const Json &h : k["hareketler"]) {
            const qint64 kartId = fTam(h, "kart_id");
            // The goods leave by an opposite movement with the posted quantity; the first movement
            // is not deleted, so the card's movements show both.
            st.hareketYaz({.kartId = kartId,
                           .depoId = depoId,
                           .miktar = fSayi(h, "miktar"),
                           .giris = false,
                           .faturaId = fTam(f, "id"),
                           .faturaNo = fMetin(f, "no"),
                           .aciklama = QStringLiteral("Fatura stok işlemi geri alındı")});
            // The card's cost goes back unless something changed it since.
            if (std::abs(st.maliyet(kartId) - fSayi(h, "yeni_maliyet")) < 0.00005)
                st.maliyetKoy(kartId, fSayi(h, "onceki_maliyet"));
        }
    // Only lines that a posting gave a card carry "stok_kart_ilk"; the others are left alone.
    // Erasing it lets the next posting save the card afresh.
    for (Json &s : f["satirlar"])
        if (s.contains("stok_kart_ilk")) {
            s["stok_kart_id"] = s["stok_kart_ilk"];
            s.erase("stok_kart_ilk");
            s.erase("stok_kart");
        }
    // Without "stok" the invoice reads as "bekliyor" and no line as posted, so it can be posted
    // again. The matches remembered in the meantime stay.
    f.erase("stok");
    return zarfBasari({{"durum", "bekliyor"}}, QStringLiteral("Stok işlemi geri alındı."));
}

// Only an untouched invoice can be marked, since one with posted lines would lose track of goods
// already in stock. No goods move and no line gets a record; isle refuses the invoice until geriAl
// takes the mark away.
DemoYanit stokDisi(DemoVeri &veri, const DemoIstek &i) {
    DemoYanit ret;
    Json *fp = gelenFatura(veri, fTam(i.govdeJson, "fatura_id"), ret);
    if (!fp)
        return ret;
    Json &f = *fp;
    if (durumu(f) != u"bekliyor")
        return zarfHata(409, QStringLiteral("Faturanın stok işlemi var; önce geri alın."),
                        Json{{"data", {{"kod", "islem_var"}}}});
    Json &is = islem(f);
    is["durum"] = "stok_disi";
    is["islem_at"] = std8(simdi());
    // This mark was set by a user; stokDisiTohumla writes true for its own.
    is["otomatik"] = false;
    is["not"] = "Hizmet / gider faturası";
    return zarfBasari({{"durum", "stok_disi"}}, QStringLiteral("Fatura stok dışı işaretlendi."));
}

// The service invoices start outside stock, by the server's own rule: cheap enough for every start.
void stokDisiTohumla(DemoVeri &veri) {
    // A data folder without the invoices (a test's own) gets no document made here.
    if (!veri.belgeVar(QString::fromLatin1(kBelge)))
        return;
    Json &liste = veri.belge(QString::fromLatin1(kBelge));
    if (!liste.is_array())
        return;
    for (Json &f : liste) {
        // An invoice without lines is skipped, as the test below would otherwise take it for one
        // made up of services.
        if (f["yon"] != "gelen" || !f["satirlar"].is_array() || f["satirlar"].empty() || faturaGecersiz(f))
            continue;
        // One line of goods is enough to keep the invoice waiting for its posting.
        bool hepsiHizmet = true;
        for (const Json &s : f["satirlar"])
            hepsiHizmet = hepsiHizmet && hizmet(fMetin(s, "ad"));
        if (hepsiHizmet)
            f["stok"] = {{"durum", "stok_disi"},
                         {"islem_at", f["olusturma"]},
                         {"otomatik", true},
                         {"not", "Hizmet faturası: otomatik stok dışı"},
                         {"kalemler", Json::object()}};
    }
}

// A few matches remembered before: every fifth supplier's first line, a "Koli" line as twelve
// pieces. Made at the first preparation asked for, since it matches every card's name.
void kurallariTohumla(FaturaDurumu &d, DemoStok &st, DemoVeri &veri) {
    if (d.kurallarTohumlandi)
        return;
    // Set before the work, so the matches are made at most once, even if there was no list to
    // read. Otherwise each preparation would go through all cards again and overwrite what users
    // have had remembered.
    d.kurallarTohumlandi = true;
    const Json &liste = std::as_const(veri).belge(QString::fromLatin1(kBelge));
    if (!liste.is_array())
        return;
    const QList<Json> kartlar = st.kartlar();
    int kural = 0;
    for (const Json &f : liste) {
        // Forty matches are enough; the remaining invoices are not compared.
        if (kural >= 40)
            break;
        // The invoice's id decides, so 15 and 20 are taken and 16 is not. Invoices with a stock
        // record are passed over, among them the service invoices marked at loading.
        if (f["yon"] != "gelen" || !f["satirlar"].is_array() || f["satirlar"].empty() || f.contains("stok") ||
            fTam(f, "id") % 5 != 0)
            continue;
        const Json &s = f["satirlar"][0];
        const QStringList aranan = kelimeler(fMetin(s, "ad"));
        const Json *enIyi = nullptr;
        int enYuksek = 0;
        // A card must score higher than the best so far, so the first of equals stays.
        for (const Json &k : kartlar)
            if (const int b = benzerlik(aranan, kartKelimeleri(d, jsonMetni(k["ad"]))); b > enYuksek) {
                enYuksek = b;
                enIyi = &k;
            }
        // Stricter than the 30 of oneriler, as a remembered match is shown with 98: two words of
        // five just pass, one of three does not.
        if (!enIyi || enYuksek < 40)
            continue;
        // The key is built as in oneriler, or the match would never be found there. A later
        // invoice with the same supplier and words replaces the earlier match.
        d.stokKurallari.insert(kuralAnahtari(f, fMetin(s, "ad")),
                               {{"kural_id", ++d.sonKuralId},
                                {"karar", "kart"},
                                {"kart_id", (*enIyi)["id"]},
                                {"carpan", fMetin(s, "birim") == u"Koli" ? 12 : 1}});
        ++kural;
    }
}

} // namespace

// The stock is looked up inside the handlers, at each request, so the warehouse module need not be
// there when the routes are registered. The server and its data are kept as plain pointers and
// must outlive the routes.
void stokKaydet(DemoSunucu &s, Durum d) {
    DemoSunucu *sunucu = &s;
    DemoVeri *veri = &s.veri();
    s.yuklenince([](DemoVeri &v) { stokDisiTohumla(v); });
    s.yol("GET", "/fatura-stok/hazirla", [d, sunucu, veri](const DemoIstek &i) {
        if (!faturaYetkili(i, "invoices.view"))
            return yetkiYok("invoices.view");
        DemoYanit ret;
        const Json *f = gelenFatura(*veri, i.sorguDegeri(QStringLiteral("id")).toLongLong(), ret);
        if (!f)
            return ret;
        // The matches come first, so that the first preparation already shows them; later calls
        // return at once.
        kurallariTohumla(*d, stok(*sunucu, *d), *veri);
        return zarfBasari(hazirlik(*d, stok(*sunucu, *d), *f));
    });
    s.yol("GET", "/fatura-stok/kart-ara", [d, sunucu](const DemoIstek &i) {
        if (!faturaYetkili(i, "invoices.view"))
            return yetkiYok("invoices.view");
        // Fewer than two characters give an empty list, not an error, so a page can ask while the
        // user is still typing.
        const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
        Json items = Json::array();
        if (q.size() >= 2)
            for (const Json &k : stok(*sunucu, *d).kartAra(q, 20))
                items.push_back(k);
        return zarfBasari({{"items", items}});
    });
    // The three changing routes go through the write wrapper with "invoices.update", while looking
    // needs only "invoices.view". They take the invoice from the body's "fatura_id", not from the
    // path.
    s.yol("POST", "/fatura-stok/isle",
          faturaYazma(d, "invoices.update", [d, sunucu, veri](const DemoIstek &i) {
              return isle(*d, stok(*sunucu, *d), *veri, i);
          }));
    s.yol("POST", "/fatura-stok/geri-al",
          faturaYazma(d, "invoices.update",
                      [d, sunucu, veri](const DemoIstek &i) { return geriAl(stok(*sunucu, *d), *veri, i); }));
    s.yol("POST", "/fatura-stok/stok-disi",
          faturaYazma(d, "invoices.update", [veri](const DemoIstek &i) { return stokDisi(*veri, i); }));
}

} // namespace tarvix::demo::fatura
