// The catalogue's records and tree read from tables of answers (lists sent as objects, the active
// flags, logos, the home-page strip's none against false, channel pairs with "0", orphans and
// self-parents, ties of order, cycles, the parent choices), and its client against the scripted
// server: each write's body as sent (keys, order, flags as numbers), the override with and without
// its default flag, and its 409 with and without "onay".
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/katalog_veri.h"
#include "app/ekranlar/eticaret/kt_onay_gerekli.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

// Lets a whole catalogue be a column of a data table. The macro specialises a Qt template, so it
// has to stand at global scope and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(tarvix::KtKatalog)

using namespace tarvix;
using namespace tarvix::test;

namespace tst_katalog_veri {

namespace {

// Parses literal text, which keeps shapes such as [] and null exactly as a server would send them.
// A malformed literal throws, so a typing error in a test does not pass as an empty value.
Json js(const char *m) {
    return Json::parse(m);
}

// A catalogue of categories given as (id, parent, order, title).
KtKatalog agacli(std::initializer_list<std::tuple<int, int, int, const char *>> l) {
    // Only "kategoriler" is filled; brands and the summary stay at what their absence gives. The
    // rows keep the order of the call, so any other order seen later comes from the tree.
    Json k = Json::array();
    for (const auto &[id, ust, sira, baslik] : l)
        k.push_back({{"id", id}, {"ust_id", ust}, {"sira", sira}, {"baslik", baslik}});
    return KtKatalog::json(Json{{"kategoriler", k}});
}

// The children of one parent as ids joined by commas, in the tree's own order, so a comparison
// checks the order as well as the members. A parent without children gives an empty text.
QString cocuklar(const KtKatalog &k, qint64 ust) {
    QStringList l;
    for (const KtKategori &c : k.agac().value(ust))
        l << QString::number(c.id);
    return l.join(u',');
}

const QString kApi = QStringLiteral("/api/mobile");

// Each member depends on one above it: the auth environment on the server's address, the shop
// client on the container, the catalogue client on the shop client's transport. No login is made,
// as the tests call the client directly.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    SsIstemci ss{auth.kapsayici};
    KatalogIstemci istemci{ss.aktarim()};

    // An empty suffix gives the path of the catalogue itself, which is what the first row of
    // istekler_data uses.
    QString yol(const QString &alt) const { return kApi + KatalogIstemci::kYol + alt; }
};

using Islem = std::function<QCoro::Task<>(Ortam &)>;

// Waits for a task and drops its value, so client calls with different results fit the single type
// Islem. The task is taken by value and lives in the coroutine's frame until it ends; an exception
// still passes through.
template <typename T> QCoro::Task<> bosalt(QCoro::Task<T> t) {
    co_await std::move(t);
}

} // namespace

} // namespace tst_katalog_veri

// The namespace is closed above and opened again below because this macro, too, is only valid at
// global scope. Islem sits in an unnamed namespace but can still be named through the enclosing
// one.
Q_DECLARE_METATYPE(tst_katalog_veri::Islem)

namespace tst_katalog_veri {

// The first half reads records and trees from literals and needs no server. From istekler on, each
// test builds an Ortam and checks the client's requests, results and errors against scripted
// answers.
class TstKatalogVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The whole answer's shapes: lists as objects, odd elements, no data, the summary's presence.
    void katalogBicimleri() {
        // A text where an object belongs yields an empty catalogue, not an exception.
        const KtKatalog bos = KtKatalog::json(Json("yok"));
        QVERIFY(bos.kategoriler.isEmpty() && bos.markalar.isEmpty() && bos.uyari.isEmpty() &&
                !bos.markaSerit && !bos.zelpa);
        // One answer mixes the odd shapes: lists sent as objects, ids and flags as text, elements
        // that are no records. The reader must keep what is usable and drop the rest without
        // failing.
        const KtKatalog k = KtKatalog::json(js(R"({
            "uyari": " eksik ", "marka_serit": "1",
            "kategoriler": {"7": {"id": 7, "baslik": "A"}, "x": 3, "9": {"id": "9", "baslik": "B"}},
            "markalar": [{"baslik": "b"}, 5, {"baslik": "Z"}, {"baslik": "a"}],
            "zelpa": {"kok_id": "1", "kanallar": {"0": {"kod": "TY", "kurulu": 1}, "1": {"kod": "TR"}},
                      "kategoriler": {"7": {"kok": true, "kanallar": {"TY": 3}}, "ab": {"grup": 1}, "9": []}}})"));
        QCOMPARE(k.uyari, QStringLiteral("eksik"));
        QVERIFY(k.markaSerit);
        // The 3 under "x" is no record and is dropped. The other two keep their order, and the id
        // "9" sent as text becomes a number.
        QCOMPARE(k.kategoriler.size(), 2);
        QCOMPARE(k.kategoriler[1].id, 9);
        // Brands by plain character codes: capitals first.
        QStringList adlar;
        for (const KtMarka &m : k.markalar)
            adlar << m.baslik;
        // "Z" has a lower character code than "a", so it comes first; an order that ignored case
        // would give a, b, Z. The bare 5 in the list is skipped.
        QCOMPARE(adlar, QStringList({"Z", "a", "b"}));
        QVERIFY(k.zelpa);
        QCOMPARE(k.zelpa->kokId, 1);
        QCOMPARE(k.zelpa->kanallar.size(), 2);
        // Both channels are read, but "TR" has no "kurulu" and a missing flag counts as not set,
        // so only "TY" remains.
        QCOMPARE(k.zelpa->kurulular().size(), 1);
        QCOMPARE(k.zelpa->kurulular()[0].kod, QStringLiteral("TY"));
        QVERIFY(k.zelpa->satir(7) && k.zelpa->satir(7)->kok);
        // The channel's state was sent as the number 3. Reading it has to end in an empty state,
        // not in an error.
        QCOMPARE(k.zelpa->satir(7)->kanallar.value(QStringLiteral("TY")).durum, QString());
        QVERIFY(k.zelpa->satir(0) && k.zelpa->satir(0)->grup); // an unparsable key is 0
        // A row sent as [] still counts as a row with nothing set. The whole summary sent as [],
        // checked next, counts as no summary, so the two levels treat an empty list differently.
        QVERIFY(k.zelpa->satir(9) && !k.zelpa->satir(9)->kok);
        QVERIFY(!KtKatalog::json(js(R"({"zelpa": []})")).zelpa);
    }

    void durum_data() {
        QTest::addColumn<QByteArray>("deger"); // the JSON of "durum"; empty: no key
        QTest::addColumn<bool>("aktif");
        QTest::newRow("yok") << QByteArray() << true;
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("boş") << QByteArray(R"("")") << true;
        QTest::newRow("boşluk") << QByteArray(R"(" ")") << true;
        QTest::newRow("1") << QByteArray(R"("1")") << true;
        QTest::newRow("evet") << QByteArray(R"("Evet")") << true;
        // The number 2 stays active, so the flag is not a test for 1. Among the rows here only
        // "0", false and "pasif" switch it off; blank and missing values do not.
        QTest::newRow("sayı 2") << QByteArray("2") << true;
        QTest::newRow("0") << QByteArray(R"("0")") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("pasif") << QByteArray(R"("pasif")") << false;
    }
    // The category's and the brand's active flag read alike.
    void durum() {
        QFETCH(QByteArray, deger);
        QFETCH(bool, aktif);
        Json j{{"id", 1}};
        // An empty cell leaves the key out, which is a different case from the JSON null that has
        // its own row.
        if (!deger.isEmpty())
            j["durum"] = Json::parse(deger.toStdString());
        QCOMPARE(KtKategori::json(j).durum, aktif);
        QCOMPARE(KtMarka::json(j).durum, aktif);
    }

    void marka() {
        // The id arrives as text and becomes 4, the title loses its blanks, and the "0" of the
        // home-page strip becomes a set false.
        const KtMarka m = KtMarka::json(Json{{"id", "4"},
                                             {"baslik", " Ege "},
                                             {"gorsel_url", "https://x/l.png"},
                                             {"anasayfa", "0"},
                                             {"sira", 9}});
        QCOMPARE(m.id, 4);
        QCOMPARE(m.baslik, QStringLiteral("Ege"));
        QCOMPARE(m.gorselUrl.value_or(QString()), QStringLiteral("https://x/l.png"));
        QCOMPARE(m.anasayfa, std::optional<bool>(false));
        // A relative path is not taken as a logo address, so the logo stays none; the full address
        // above is kept as sent.
        const KtMarka g = KtMarka::json(js(R"({"gorsel_url": "uploads/l.png"})"));
        QVERIFY(!g.gorselUrl);
        QVERIFY(!g.anasayfa); // no key: none, not false
        // A present null gives false, where the missing key above gives none. Code using this
        // field therefore has to tell three states apart.
        QCOMPARE(KtMarka::json(js(R"({"anasayfa": null})")).anasayfa, std::optional<bool>(false));
    }

    // The six pairs always, in their order; a "0" or empty id is no pair.
    void kanalCiftleri() {
        // The keys do not share one pattern: the first pair uses "ty_kat" and "ty_kat_adi", the
        // second "hb_kat_id" and "hb_kat_isim". The number 120 is turned into text.
        const KtKategori k = KtKategori::json(js(R"({"ty_kat": 120, "ty_kat_adi": "Avize", "hb_kat_id": "0",
            "hb_kat_isim": "X", "n11_kat_id": " ", "pttavm_kat_id": "P9", "pazarama_kat_id": "55"})"));
        // Six entries come back although the literal has no key at all for "TR". A channel without
        // a match is an entry with no usable id, not a gap.
        QCOMPARE(k.kanallar.size(), 6);
        QStringList kodlar;
        for (const KtKanalEslesme &e : k.kanallar)
            kodlar << e.kod;
        QCOMPARE(kodlar, QStringList({"TY", "HB", "n11", "PTT", "TR", "PZ"}));
        QStringList esli;
        // The filter drops HB for its "0", n11 for its blank and TR for its missing id. "P9"
        // stays, so a channel id need not be a number.
        for (const KtKanalEslesme &e : k.esliKanallar())
            esli << e.kod + u'=' + e.id;
        QCOMPARE(esli, QStringList({"TY=120", "PTT=P9", "PZ=55"}));
        QCOMPARE(k.kanallar[3].ad, QStringLiteral("PTT AVM"));
    }

    void etiket_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("etiket");
        // Qt Test stores a plain character literal as a QString, so these cells fit the QString
        // columns without a wrapper.
        QTest::newRow("zelpa") << "zelpa"
                               << "Zelpa varsayılanı";
        QTest::newRow("ozel") << "ozel"
                              << "Sizin seçiminiz";
        QTest::newRow("hazirlaniyor") << "hazirlaniyor"
                                      << "Zelpa hazırlıyor";
        QTest::newRow("karsiligi_yok") << "karsiligi_yok"
                                       << "Bu pazaryerinde karşılığı yok";
        QTest::newRow("kopuk") << "kopuk"
                               << "Zelpa eşlemesi güncelleniyor";
        QTest::newRow("kontrol") << "kontrol"
                                 << "Kontrol gerekli";
        QTest::newRow("bagli_degil") << "bagli_degil"
                                     << "Bağlı değil";
        // An empty state has a label of its own, while a code the table does not know, as in the
        // last row, is shown unchanged. A new state from the server thus stays visible.
        QTest::newRow("boş") << ""
                             << "Bilinmiyor";
        QTest::newRow("başka") << "yeni_hal"
                               << "yeni_hal";
    }
    void etiket() {
        QFETCH(QString, durum);
        QFETCH(QString, etiket);
        Json j{{"durum", durum.toStdString()}, {"kaynak", "x"}};
        QCOMPARE(KtKanalDurum::json(j).etiket(), etiket);
    }

    void agac_data() {
        QTest::addColumn<KtKatalog>("katalog");
        QTest::addColumn<QString>("kok");     // the root's children
        QTest::addColumn<QString>("alti");    // children of 1
        QTest::addColumn<QString>("altAgac"); // altAgac(1), sorted
        // Ties of "sira" by title in character codes: "Zeytin" before "armut".
        QTest::newRow("sıra eşit")
            << agacli({{1, 0, 1, "Kök"}, {2, 1, 5, "armut"}, {3, 1, 5, "Zeytin"}, {4, 1, 1, "b"}}) << "1"
            << "4,3,2"
            << "1,2,3,4";
        // 5 names the parent 99, which is not in the list, and 6 names itself. Both move up to the
        // root's children, ordered by "sira" behind 1, so neither vanishes from the tree.
        QTest::newRow("yetim ve kendine üst")
            << agacli({{1, 0, 1, "Kök"}, {5, 99, 2, "Yetim"}, {6, 6, 3, "Kendi"}, {7, 1, 1, "Alt"}})
            << "1,5,6"
            << "7"
            << "1,7";
        // 3 and 4 name each other: neither reaches the root; altAgac still ends.
        QTest::newRow("döngü")
            << agacli({{1, 0, 1, "Kök"}, {3, 4, 1, "C"}, {4, 3, 1, "D"}, {2, 1, 1, "B"}, {4, 1, 9, "D2"}})
            << "1"
            << "2,4"
            << "1,2,3,4";
    }
    // In the last row id 4 appears twice, under 3 and under 1. From 1 the walk reaches 2 and 4,
    // from 4 it reaches 3, and 3 leads back to 4, which is already seen; without that check it
    // would not end.
    void agac() {
        QFETCH(KtKatalog, katalog);
        QFETCH(QString, kok);
        QFETCH(QString, alti);
        QFETCH(QString, altAgac);
        // Key 0 holds the categories without a usable parent, so it stands for the level above the
        // tree.
        QCOMPARE(cocuklar(katalog, 0), kok);
        QCOMPARE(cocuklar(katalog, 1), alti);
        QList<qint64> l = katalog.altAgac(1).values();
        // The subtree is compared as a set of ids. Sorting keeps the test from depending on the
        // order in which values() lists them.
        std::sort(l.begin(), l.end());
        QStringList s;
        for (qint64 x : l)
            s << QString::number(x);
        QCOMPARE(s.join(u','), altAgac);
    }

    // Tree order, labels by depth, a subtree left out, a cycle never listed, depth capped at 30.
    void ustSecenekleri() {
        const KtKatalog k = agacli({{1, 0, 1, "Tüm"},
                                    {2, 1, 1, "Ev"},
                                    {3, 2, 1, "Avize"},
                                    {4, 1, 2, "Moda"},
                                    {8, 9, 1, "X"},
                                    {9, 8, 1, "Y"}});
        const auto l = k.ustSecenekleri();
        // Six categories go in and four come out: 8 and 9 name each other, so no path from the top
        // leads to them.
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[0], std::make_pair(qint64(1), QStringLiteral("Tüm")));
        // Each level adds three blanks before the corner sign: "Ev" at depth 1 has three, "Avize"
        // at depth 2 has six, and the top has neither blanks nor sign.
        QCOMPARE(l[1], std::make_pair(qint64(2), QStringLiteral("   └ Ev")));
        QCOMPARE(l[2], std::make_pair(qint64(3), QStringLiteral("      └ Avize")));
        QCOMPARE(l[3].first, 4);
        // altAgac(2) holds 2 and 3, so 1 and 4 remain. This pairing is how a category is kept from
        // being offered itself or a descendant as its parent.
        const auto d = k.ustSecenekleri(k.altAgac(2));
        QCOMPARE(d.size(), 2);
        QCOMPARE(d[1].first, 4);
        // A chain of 40: labels go to depth 30 and no further.
        Json zincir = Json::array();
        // Each category hangs below the one before it, and the first names 0, so id 1 is at depth
        // 0 and id 31 at depth 30.
        for (int i = 1; i <= 40; ++i)
            zincir.push_back({{"id", i}, {"ust_id", i - 1}, {"baslik", "k"}});
        const auto z = KtKatalog::json(Json{{"kategoriler", zincir}}).ustSecenekleri();
        // Depths 0 to 30 make 31 entries; the nine deeper categories are not listed. The last
        // label is indented by 30 times 3, which is 90 blanks.
        QCOMPARE(z.size(), 31);
        QVERIFY(z.last().second.startsWith(QString(90, u' ') + QStringLiteral("└ ")));
        QCOMPARE(k.kategori(3)->baslik, QStringLiteral("Avize"));
        // An id that is not in the catalogue gives none, so callers have to check before they use
        // the result.
        QVERIFY(!k.kategori(77));
    }

    void istekler_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<Islem>("islem");
        // Builds one row from plain literals. Path and query go through fromUtf8 and the body
        // stays as bytes, since it is compared with the dumped JSON byte by byte.
        const auto satir = [](const char *ad, const char *yontem, const char *yol, const char *sorgu,
                              const char *govde, Islem islem) {
            QTest::newRow(ad) << QByteArray(yontem) << QString::fromUtf8(yol) << QString::fromUtf8(sorgu)
                              << QByteArray(govde) << std::move(islem);
        };
        // The id each write passes and the header check in istekler expects. The lambdas copy it,
        // because they run later, when this function has returned.
        const QString k = QStringLiteral("kt-1");
        satir("katalog", "GET", "", "", "", [](Ortam &o) { return bosalt(o.istemci.katalog()); });
        // The blanks around the query are cut and the one inside is kept. The source parameter is
        // added by the client, not by the caller.
        satir("zelpa ara", "GET", "/ara", "kaynak=zelpa&q=avize 3", "",
              [](Ortam &o) { return bosalt(o.istemci.zelpaAra(QStringLiteral(" avize 3 "))); });
        satir("kanal ara", "GET", "/kanal-ara", "kanal=HB&q=lamba", "", [](Ortam &o) {
            return bosalt(o.istemci.kanalAra(QStringLiteral("HB"), QStringLiteral("lamba ")));
        });
        // "durum" and "grup" go in as booleans and leave as 1 and 0. The other values and the
        // order of the keys stay as the caller gave them.
        satir("kategori bayraklar", "POST", "/kategori", "",
              R"({"id":4,"baslik":"Avize","durum":1,"grup":0,"google_taxonomy_id":"","ust_id":2})",
              [k](Ortam &o) {
                  Json a{{"id", 4},       {"baslik", "Avize"},        {"durum", true},
                         {"grup", false}, {"google_taxonomy_id", ""}, {"ust_id", 2}};
                  return bosalt(o.istemci.kategoriKaydet(std::move(a), k));
              });
        satir("kategori sil", "POST", "/kategori-sil", "", R"({"id":12})",
              [k](Ortam &o) { return bosalt(o.istemci.kategoriSil(12, k)); });
        // An id of 0 means a new brand, and the body then has no "id" key at all. The next row
        // passes 7 and gets one.
        satir("yeni marka", "POST", "/marka", "", R"({"baslik":"Ege Işık","durum":0})", [k](Ortam &o) {
            return bosalt(o.istemci.markaKaydet(false, QStringLiteral(" Ege Işık "), 0, k));
        });
        satir("marka", "POST", "/marka", "", R"({"id":7,"baslik":"Ege","durum":1})",
              [k](Ortam &o) { return bosalt(o.istemci.markaKaydet(true, QStringLiteral("Ege"), 7, k)); });
        satir("marka sil", "POST", "/marka-sil", "", R"({"id":7})",
              [k](Ortam &o) { return bosalt(o.istemci.markaSil(7, k)); });
        // Without a path "mp_kat_isim" is still sent, as an empty text. The default flag and
        // "onay" are left out when false, not sent as 0.
        satir("ezme", "POST", "/kanal-ezme", "",
              R"({"kategori_id":5,"kanal":"TY","mp_kat_id":"88","mp_kat_isim":""})", [k](Ortam &o) {
                  return bosalt(o.istemci.kanalEzme({.kategoriId = 5, .kanal = "TY", .mpKatId = "88"}, k));
              });
        // Going back to the default leaves out the category id and the path even though both are
        // set here, so the server gets no contradicting pair.
        satir("ezme varsayılan onaylı", "POST", "/kanal-ezme", "",
              R"({"kategori_id":5,"kanal":"HB","varsayilan":1,"onay":1})", [k](Ortam &o) {
                  return bosalt(o.istemci.kanalEzme({.kategoriId = 5,
                                                     .kanal = "HB",
                                                     .mpKatId = "88",
                                                     .varsayilan = true,
                                                     .yol = "a",
                                                     .onay = true},
                                                    k));
              });
    }
    void istekler() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, sorgu);
        QFETCH(QByteArray, govde);
        QFETCH(Islem, islem);
        Ortam o;
        // The wildcard answers each path of the table, and the method comes from the row, so a
        // call with the wrong method gets no answer. The data is an empty list, a shape each
        // tabled call has to read without failing.
        o.sunucu.isle(yontem, kApi + QStringLiteral("/eticaret/katalog*"), [](const AlinanIstek &) {
            return Yanit::json(200, Json{{"success", true}, {"data", Json::array()}});
        });
        QVERIFY(bekle(islem(o)));
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yontem, yontem);
        QCOMPARE(i.yol, o.yol(yol));
        // Compared in decoded form, so the way the blank in "avize 3" is escaped in the address
        // does not matter.
        QCOMPARE(i.sorgu.toString(QUrl::FullyDecoded), sorgu);
        // The GET rows have an empty body cell, which means that the body is not checked.
        if (!govde.isEmpty())
            QCOMPARE(QByteArray::fromStdString(i.json().dump()), govde);
        // Only writes carry the request id. For reads the header is expected to be empty, so an id
        // sent with a search fails here.
        QCOMPARE(i.baslik("X-Istek-Kimligi"), yontem == "POST" ? QByteArray("kt-1") : QByteArray());
    }

    // The searches skip hits without an id; the save's notes in their order; the fallbacks.
    void yanitlar() {
        Ortam o;
        o.sunucu.zarfYanitla(
            "GET", o.yol(QStringLiteral("/ara")), 200, true, QString(),
            js(R"([{"id": 0, "path": "a"}, {"id": -3}, {"id": "x"}, 4, {"id": "12", "path": " A > B "}])"));
        const QList<KtZelpaDugum> z = bekle(o.istemci.zelpaAra(QStringLiteral("ab")));
        // 0, -3 and "x" give no positive id and the bare 4 is no record, so four of the five hits
        // go. The text "12" is read as a number and its path is trimmed.
        QCOMPARE(z.size(), 1);
        QCOMPARE(z[0], (KtZelpaDugum{12, QStringLiteral("A > B")}));
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/kanal-ara")), 200, true, QString(),
                             js(R"([{"id": " ", "ad": "x"}, {"ad": "y"}, {"id": 5, "ad": " Avize "}])"));
        const QList<KtKanalKategori> c =
            bekle(o.istemci.kanalAra(QStringLiteral("TY"), QStringLiteral("av")));
        // Channel ids are text: a blank or missing one drops the hit, while the number 5 is kept
        // as "5".
        QCOMPARE(c.size(), 1);
        QCOMPARE(c[0].id, QStringLiteral("5"));
        QCOMPARE(c[0].ad, QStringLiteral("Avize"));
        o.sunucu.zarfYanitla(
            "POST", o.yol(QStringLiteral("/kategori")), 200, true, QStringLiteral("  "),
            js(R"({"id": 9, "zelpa_mesaj": "Z", "ust_bag_mesaj": " U ", "ust_bag_kaldirildi": true})"));
        const KtKayitSonucu s =
            bekle(o.istemci.kategoriKaydet(js(R"({"baslik": "a"})"), QStringLiteral("kt-2")));
        // The server's message was only blanks, which counts as none, so the client's own sentence
        // takes its place.
        QCOMPARE(s.mesaj, QStringLiteral("Kategori kaydedildi."));
        // The order is fixed whatever the server sends first: the Zelpa note, the parent's note,
        // then the client's own sentence for a removed parent binding.
        QCOMPARE(s.notlar, QStringList({"Z", "U", KatalogIstemci::kUstBagNotu}));
        // The message and its three notes make four lines, hence three breaks.
        QCOMPARE(s.metin().count(u'\n'), 3);
        // "ust_bag_kaldirildi" counts only as the boolean true.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/kategori")), 200, true, QStringLiteral("Açıldı"),
                             js(R"({"ust_bag_kaldirildi": 1})"));
        // The newly scripted answer is used in place of the earlier one for the same path, and the
        // next save reads it.
        const KtKayitSonucu t =
            bekle(o.istemci.kategoriKaydet(js(R"({"baslik": "a"})"), QStringLiteral("kt-3")));
        QCOMPARE(t.mesaj, QStringLiteral("Açıldı"));
        QVERIFY(t.notlar.isEmpty());
        // No message and no data: the call still succeeds and returns the client's fallback.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/marka-sil")), 200, true, QString());
        QCOMPARE(bekle(o.istemci.markaSil(3, QStringLiteral("kt-4"))), QStringLiteral("Marka silindi."));
    }

    void onay_data() {
        QTest::addColumn<bool>("onay");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("onayGerekli");
        QTest::addColumn<QString>("metin");
        QTest::newRow("sorar") << false << "12 ürün var" << true << "12 ürün var";
        // A 409 with an empty message still has to put a question to the user, so a general text
        // about the conflict fills in.
        QTest::newRow("metinsiz") << false << "" << true << "İşlem mevcut verilerle çakışıyor.";
        QTest::newRow("onaylıyken") << true << "Yine çakışıyor" << false << "Yine çakışıyor";
    }
    // A 409 asks for confirmation only while "onay" was not sent.
    void onay() {
        QFETCH(bool, onay);
        QFETCH(QString, mesaj);
        QFETCH(bool, onayGerekli);
        QFETCH(QString, metin);
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/kanal-ezme")), 409, false, mesaj);
        // hatasi runs the failing call and hands back its exception as a value, so the test can
        // look at the type and fields instead of stopping there.
        const YakalananHata h = bekle(hatasi(o.istemci.kanalEzme(
            {.kategoriId = 1, .kanal = "TY", .mpKatId = "2", .onay = onay}, QStringLiteral("kt-5"))));
        QCOMPARE(bool(istisna<KtOnayGerekli>(h)), onayGerekli);
        // In the asking rows the same error passes both casts, so KtOnayGerekli is a kind of
        // EtHata. Code that catches both has to name KtOnayGerekli first, or the question is lost
        // as a plain failure.
        const auto e = istisna<EtHata>(h);
        QVERIFY(e);
        QCOMPARE(e->message(), metin);
        QCOMPARE(e->kod(), std::optional<int>(409));
        // Another refusal is never a question.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/kanal-ezme")), 422, false, QStringLiteral("Yok"));
        // "onay" is not sent here either, so the status alone makes the difference: a 422 is an
        // EtHata and nothing more.
        const YakalananHata g =
            bekle(hatasi(o.istemci.kanalEzme({.kategoriId = 1, .kanal = "TY"}, QStringLiteral("kt-6"))));
        QVERIFY(!istisna<KtOnayGerekli>(g) && istisna<EtHata>(g));
    }

    // A refused write joins the session's refused rights.
    void reddedilenYetki() {
        Ortam o;
        // The 403 has two effects, checked in turn: the error reports itself as refused, and the
        // edit right is noted in the store shared through the container.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/marka")), 403, false,
                             QStringLiteral("Yetki yok"));
        const auto h = istisna<EtHata>(
            bekle(hatasi(o.istemci.markaKaydet(true, QStringLiteral("a"), 0, QStringLiteral("kt-7")))));
        QVERIFY(h && h->reddedildi());
        // This is the object the fixture put into the container, so other code that looks there
        // sees the refusal as well, not just the caller that got the error.
        QVERIFY(o.ret.reddedildi(kEtDuzenleme));
    }
};

} // namespace tst_katalog_veri

#include "tests/destek/test_kaydi.h"
// As the Q_OBJECT class is defined in a source file, its .moc is included after it; without that
// include the generated meta-object code would be missing at link time.
QTEST_MAIN(tst_katalog_veri::TstKatalogVeri)
#include "tst_katalog_veri.moc"
