/*
 * Tests the search palette from text folding up to the painted list. Some cases call the folding,
 * the answer reader and the route builder directly. Others drive AramaState, which joins commands
 * and menu screens with the answers of two searches, one for products and one for records. The
 * rest type into a real Arama widget and measure what it shows. Text enters through metinDegisti,
 * a wait passes, both requests go out, and sonuclar() gives the rows that can be run. Running a
 * row changes objects in the shared container, where the tests read the effect.
 */
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/arama_alani.h"
#include "app/core/arama_normal.h"
#include "app/kabuk/arama_state.h"
#include "app/kabuk/genel_arama.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/kabuk/kabuk_ust_ortami.h"
#include "tests/destek/meta_tipleri.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_genel_arama {

namespace {

const QString kArama = KabukOrtami::api("/arama");
const QString kKart = KabukOrtami::api("/depo/kart-ara");

// Code and barcode are derived from the id, so expected subtitles can be worked out: id 1 gives
// "K1" and "8691", id 55 gives "K55" and "86955". The stock of 12.5 has a fraction so that the
// decimal comma shows.
Json kartJson(int id, const char *ad) {
    return {{"id", id},
            {"ad", ad},
            {"kod", "K" + std::to_string(id)},
            {"barkod", "869" + std::to_string(id)},
            {"birim", "Adet"},
            {"mevcut_miktar", 12.5},
            {"durum", 1}};
}

// The smallest useful answer of the record search: one group "cari" with one item. Its title is
// the caller's, while the url is fixed, so running the row must lead to "/musteriler/detay?id=7".
Json aramaVerisi(const char *cariBasligi) {
    return {{"gruplar", Json::array({{{"key", "cari"},
                                      {"items", Json::array({{{"title", cariBasligi},
                                                              {"sub", "İstanbul"},
                                                              {"badge", "Müşteri"},
                                                              {"url", "/musteriler/detay?id=7"}}})}}})}};
}

// Flattens the rows to their titles, in order, so that one comparison checks content, count and
// sequence together.
QStringList basliklar(const QList<Komut> &liste) {
    QStringList sonuc;
    for (const Komut &k : liste)
        sonuc << k.baslik;
    return sonuc;
}

// The counterpart for group names, with one entry per row and not per group: two products give
// "ÜRÜNLER" twice, which lets the tests count rows by group.
QStringList gruplar(const QList<Komut> &liste) {
    QStringList sonuc;
    for (const Komut &k : liste)
        sonuc << k.grup;
    return sonuc;
}

// The palette over a container whose menu is ornekMenu; searches wait 20 ms unless told.
struct PaletOrtami : KabukOrtami {
    // Built in the constructor's body, once the module list and the menu stand in the container.
    // As a member of the derived struct it is destroyed before the container in the base, which it
    // was built on.
    std::unique_ptr<AramaState> durum;

    explicit PaletOrtami(std::chrono::milliseconds bekleme = 20ms) {
        // The warehouse module's record: its product search is a source of the palette.
        modulListesiniKoy(kapsayici, {depoKaydi()});
        QVERIFY(menuKur());
        durum = std::make_unique<AramaState>(kapsayici);
        durum->beklemeAyarla(bekleme);
        // Without focus sonuclar() stays empty, so every test on this fixture starts as if the
        // field had been entered.
        durum->odakAyarla(true);
    }
    // A later call replaces the answer set before it, which lets a test change the products
    // between two searches. The delay is in milliseconds.
    void urunlerYanitla(const Json &items, int gecikme = 0) {
        sunucu.yanitla("GET", kKart,
                       Yanit::zarf(200, true, QString(), {{"items", items}}).gecikmeli(gecikme));
    }
    void aramaYanitla(const Json &veri, int gecikme = 0) {
        sunucu.yanitla("GET", kArama, Yanit::zarf(200, true, QString(), veri).gecikmeli(gecikme));
    }
    // Types the text and waits until the search for it has settled.
    bool yazVeBekle(const QString &metin, int ms = 3000) {
        // Waiting on araniyor() works because metinDegisti raises it at once for a text that will
        // be searched, before any request has gone out. For a single letter it stays false and the
        // wait ends immediately. The result is false when the search has not settled within ms.
        durum->metinDegisti(metin);
        return QTest::qWaitFor([this] { return !durum->araniyor(); }, ms);
    }
};

} // namespace

// Qt Test runs these slots in the order of their declaration and calls a slot ending in _data
// first, to supply the rows of its namesake. Each test builds its own container and server, so
// none depends on what an earlier one left behind.
class TstGenelArama : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void katlama_data();
    void katlama();
    void sunucuYanitiOkunur();
    void siparisRotasi_data();
    void siparisRotasi();

    void bosAlanKomutlarVeIlkEkranlar();
    void yerelEslesme_data();
    void yerelEslesme();
    void tireliBaslikKelimeyleBulunur();
    void ekranSiniri();
    void tekHarfIstekYapmazVeSonuclariSiler();
    void urunVeKayitBirlikteBulunur();
    void beklemeSonTustan300ms();
    void eskiYanitGosterilmez();
    void birKaynakHataVerinceDigeriGorunur_data();
    void birKaynakHataVerinceDigeriGorunur();
    void tuslar();
    void satirCalistirilinca();
    void komutlarinEylemleri();
    void demoSunucudaUrunVeCari();
    void listeEkrandaGorunur_data();
    void listeEkrandaGorunur();
    void yenidenAcilincaSatirlarTamGenislikte_data();
    void yenidenAcilincaSatirlarTamGenislikte();
    void duranImlecVurguyuAlmaz();
    void darAlanTiklanincaYazilir();
};

void TstGenelArama::katlama_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("noktali büyük İ") << QStringLiteral("İSTANBUL") << QStringLiteral("istanbul");
    // Both Turkish letters i end up as a plain "i": the dotless "ı" and the capital "I" fold
    // alike, so a search typed on either keyboard layout meets the same text.
    QTest::newRow("noktasız ı ve büyük I") << QStringLiteral("ılık IRMAK") << QStringLiteral("ilik irmak");
    QTest::newRow("ş ğ ü ö ç küçük") << QStringLiteral("şğüöç") << QStringLiteral("sguoc");
    QTest::newRow("Ş Ğ Ü Ö Ç büyük") << QStringLiteral("ŞĞÜÖÇ") << QStringLiteral("sguoc");
    QTest::newRow("şapkalı küçükler") << QStringLiteral("kâr îmaj") << QStringLiteral("kar imaj");
    // Pins an asymmetry: small "â" and "î" lose the circumflex, but the capitals are only lowered
    // and keep it. "ÂÎ" therefore does not fold to "ai", and text in capitals with a circumflex
    // does not match its plain spelling.
    QTest::newRow("şapkalı büyükler yalnız küçülür") << QStringLiteral("ÂÎ") << QStringLiteral("âî");
    QTest::newRow("üç yazım aynı") << QStringLiteral("ŞUBE") << QStringLiteral("sube");
    // Folding neither trims nor joins blanks; trimming the query is a separate step, checked in
    // urunVeKayitBirlikteBulunur.
    QTest::newRow("boşluklar korunur")
        << QStringLiteral("  Stok  Giriş ") << QStringLiteral("  stok  giris ");
    QTest::newRow("boş") << QString() << QString();
    QTest::newRow("rakam ve işaret") << QStringLiteral("A-12/B") << QStringLiteral("a-12/b");
}

void TstGenelArama::katlama() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(aramaNormal(metin), beklenen);
}

void TstGenelArama::sunucuYanitiOkunur() {
    const Json cari = {{"title", "Şahin Market"},
                       {"sub", "İstanbul"},
                       {"badge", "Müşteri"},
                       {"url", "/musteriler/detay?id=1"}};
    // Values of other types than text, to fix how each is read: null becomes an empty string, 2.5
    // becomes "2.5" and true becomes "true".
    const Json siparis = {{"title", "A1"}, {"kanal", "n11"}, {"badge", nullptr}, {"sub", 2.5}, {"url", true}};
    // Of five groups, three results survive. "cari" gives two, since the bare 5 is no object and
    // is dropped while the title 42 is read as text. The string "bozuk" is no group, "urun" is
    // left out even with a well-formed item, "fatura" has no list, and "siparis" gives the third.
    const Json data = {
        {"gruplar", Json::array({{{"key", "cari"}, {"items", Json::array({cari, 5, {{"title", 42}}})}},
                                 "bozuk",
                                 {{"key", "urun"}, {"items", Json::array({{{"title", "atlanır"}}})}},
                                 {{"key", "fatura"}, {"items", "liste değil"}},
                                 {{"key", "siparis"}, {"items", Json::array({siparis})}}})}};
    const QList<AramaSonucu> sonuc = genelAramaOku(data);
    QCOMPARE(sonuc.size(), 3);
    // The fields stand in the order group, title, sub, badge, url, kanal. The last is empty here
    // because the item names no kanal.
    QCOMPARE(sonuc[0],
             (AramaSonucu{"cari", "Şahin Market", "İstanbul", "Müşteri", "/musteriler/detay?id=1", ""}));
    QCOMPARE(sonuc[1].title, QStringLiteral("42"));
    QCOMPARE(sonuc[2], (AramaSonucu{"siparis", "A1", "2.5", "", "true", "n11"}));
    // A root that is no object, or a "gruplar" that is no list, reads as no results and not as an
    // error.
    QVERIFY(genelAramaOku(Json::array()).isEmpty());
    QVERIFY(genelAramaOku(Json{{"gruplar", "x"}}).isEmpty());
}

void TstGenelArama::siparisRotasi_data() {
    QTest::addColumn<QString>("grup");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("kanal");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("rota");
    // With both a title and a kanal, an order's route is built from these two and the url "/x" is
    // ignored. The title is form-encoded, so the blank in "123 456" becomes "+".
    QTest::newRow("kanallı sipariş") << "siparis"
                                     << "123 456"
                                     << "trendyol"
                                     << "/x"
                                     << "/trendyol?sekme=siparisler&siparis=123+456";
    // Characters with a meaning in a query must be escaped, or the order number would end at the
    // "&". The "ç" goes out as its two UTF-8 bytes, %C3%A7.
    QTest::newRow("özel karakterler") << "siparis"
                                      << "A&B=ç"
                                      << "n11"
                                      << ""
                                      << "/n11?sekme=siparisler&siparis=A%26B%3D%C3%A7";
    // Without a kanal there is no marketplace page to build a route to, so the url from the server
    // is used unchanged.
    QTest::newRow("kanalsız sipariş") << "siparis"
                                      << "W1"
                                      << ""
                                      << "/eticaret/siparisler"
                                      << "/eticaret/siparisler";
    // An empty title would give a route with an empty order number, so this case falls back to the
    // url too.
    QTest::newRow("başlıksız sipariş") << "siparis"
                                       << ""
                                       << "n11"
                                       << "/u"
                                       << "/u";
    // The rule is for the group "siparis" alone: the same title and kanal under "cari" leave the
    // url as it came.
    QTest::newRow("cari url aynen") << "cari"
                                    << "123 456"
                                    << "trendyol"
                                    << "/musteriler/detay?id=3"
                                    << "/musteriler/detay?id=3";
}

void TstGenelArama::siparisRotasi() {
    QFETCH(QString, grup);
    QFETCH(QString, title);
    QFETCH(QString, kanal);
    QFETCH(QString, url);
    QFETCH(QString, rota);
    QCOMPARE((AramaSonucu{grup, title, {}, {}, url, kanal}).rota(), rota);
}

void TstGenelArama::bosAlanKomutlarVeIlkEkranlar() {
    PaletOrtami o;
    const QList<Komut> liste = o.durum->sonuclar();
    // The empty text lists everything: five commands at indexes 0 to 4, then six screens at 5 to
    // 10. The indexed checks below count on this layout, so a new command or menu entry shifts
    // them.
    QCOMPARE(basliklar(liste).first(5),
             (QStringList{"Zelpa AI Asistan", "Zelpa Teams", "Menüyü daralt", "Panelde aç", "Çıkış yap"}));
    QCOMPARE(basliklar(liste).sliced(5), (QStringList{"Stok Girişi", "Stok Çıkışı", "Şube Transferi",
                                                      "Müşteriler", "Trendyol", "Yardım Merkezi"}));
    QCOMPARE(gruplar(liste), QStringList(5, "KOMUTLAR") + QStringList(6, "EKRANLAR"));
    // Subtitles: the module of a sub item, the group label of a module, "Yardım" for support.
    QCOMPARE(liste[5].altBaslik, QStringLiteral("Stok"));
    QCOMPARE(liste[8].altBaslik, QStringLiteral("Temel İşlemler"));
    QCOMPARE(liste[10].altBaslik, QStringLiteral("Yardım"));
    // Index 9 is Trendyol, which is drawn with a chip, while the stock entry at index 5 has an SVG
    // icon.
    QCOMPARE(liste[9].ikon.tur, KomutIkonu::Tur::cip);
    QCOMPARE(liste[5].ikon.tur, KomutIkonu::Tur::svg);

    // The title of the third command depends on the sidebar's state and is worked out when
    // sonuclar() is called; no text has to change for it to follow.
    o.kapsayici.al<KenarDar>().degistir();
    QCOMPARE(o.durum->sonuclar()[2].baslik, QStringLiteral("Menüyü genişlet"));
    // Losing the focus empties the list even though the menu and the commands are still there.
    o.durum->odakAyarla(false);
    QVERIFY(o.durum->sonuclar().isEmpty());
}

void TstGenelArama::yerelEslesme_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("beklenen");
    // Each typed word has to be found, but a part of a word is enough: "giri" matches "Girişi".
    // "Stok Çıkışı" has only the first word and drops out.
    QTest::newRow("iki kelime, ayraç ve kapalı hariç") << "stok giri" << QStringList{"Stok Girişi"};
    QTest::newRow("büyük harf ve Türkçe") << "ŞUBE" << QStringList{"Şube Transferi"};
    QTest::newRow("noktasız yazım") << "sube" << QStringList{"Şube Transferi"};
    // Titles that start with the text come first. "Şube Transferi" does not contain "stok" in its
    // title, is found by its other text, and so comes last.
    QTest::newRow("başlığı başlayan önce")
        << "stok" << QStringList{"Stok Girişi", "Stok Çıkışı", "Şube Transferi"};
    // None of these three titles contains "ctrl"; they are found by their subtitles.
    QTest::newRow("alt başlık da aranır")
        << "ctrl" << QStringList{"Zelpa AI Asistan", "Zelpa Teams", "Menüyü daralt"};
    QTest::newRow("çıkış alt başlıkla") << "oturum" << QStringList{"Çıkış yap"};
    QTest::newRow("grup etiketi alt başlık") << "temel" << QStringList{"Müşteriler"};
    QTest::newRow("eşleşme yok") << "xyzq" << QStringList{};
}

void TstGenelArama::yerelEslesme() {
    QFETCH(QString, metin);
    QFETCH(QStringList, beklenen);
    PaletOrtami o(1h); // no search runs: only the menu and the commands
    o.durum->metinDegisti(metin);
    // Read right after typing, with no wait: local matches do not depend on the servers, so they
    // show while a search is still pending.
    QCOMPARE(basliklar(o.durum->sonuclar()), beklenen);
}

// A title written with a hyphen is found by its words typed without it, as with it.
void TstGenelArama::tireliBaslikKelimeyleBulunur() {
    Json menu = ornekMenu();
    menu["surum"] = "t3";
    menu["moduller"].push_back({{"anahtar", "eticaret"},
                                {"etiket", "E-Ticaret"},
                                {"rota", "/eticaret"},
                                {"grup", "satis"},
                                {"acik", true},
                                {"altlar", Json::array({{{"anahtar", "ssy"},
                                                         {"etiket", "E-Ticaret SSY"},
                                                         {"rota", "/eticaret/ssy"},
                                                         {"acik", true}}})}});
    // The fixture has already installed its own menu, and the next line puts another in its place
    // under the finished AramaState. The results must therefore come from the menu as it is now,
    // not from a copy taken at construction.
    PaletOrtami o(1h);
    QVERIFY(o.menuKur(menu));
    // For "eticaret" to be found in "E-Ticaret", the hyphen has to vanish from the compared text;
    // replaced by a blank it would leave "e ticaret", which does not contain the word. The
    // spelling with the hyphen must keep matching as well, and so must capitals with the dotted
    // "İ".
    for (const QString &metin : {QStringLiteral("ssy"), QStringLiteral("eticaret ssy"),
                                 QStringLiteral("e-ticaret ssy"), QStringLiteral("ETİCARET SSY")}) {
        o.durum->metinDegisti(metin);
        QVERIFY2(basliklar(o.durum->sonuclar()).contains(QStringLiteral("E-Ticaret SSY")), qPrintable(metin));
    }
    // Ignoring the hyphen must not loosen the rule that all words match: "eticaret" fits, "xyz"
    // does not, so the title stays out.
    o.durum->metinDegisti(QStringLiteral("eticaret xyz"));
    QVERIFY(!basliklar(o.durum->sonuclar()).contains(QStringLiteral("E-Ticaret SSY")));
}

void TstGenelArama::ekranSiniri() {
    Json altlar = Json::array();
    // Twenty screens that all match "rapor", well above both limits checked below.
    for (int i = 1; i <= 20; ++i)
        altlar.push_back({{"anahtar", "r" + std::to_string(i)},
                          {"etiket", "Rapor " + std::to_string(i)},
                          {"rota", "/rapor/" + std::to_string(i)},
                          {"acik", true}});
    Json menu = ornekMenu();
    menu["surum"] = "t2";
    menu["moduller"].push_back({{"anahtar", "rapor"},
                                {"etiket", "Raporlar"},
                                {"rota", "/rapor"},
                                {"acik", true},
                                {"altlar", altlar}});
    PaletOrtami o;
    QVERIFY(o.menuKur(menu));
    o.urunlerYanitla(Json::array());
    o.aramaYanitla({{"gruplar", Json::array()}});
    QVERIFY(o.yazVeBekle("rapor"));
    // With no hits from the servers, the screens may fill twelve rows.
    QCOMPARE(o.durum->sonuclar().size(), 12);

    o.urunlerYanitla(Json::array({kartJson(1, "Rapor Kağıdı")}));
    // A new text brings a new search, which picks up the changed answer; "rapo" still matches all
    // twenty screens. One product is now found, so the screens shrink from twelve rows to five to
    // leave room, and the list has 5 + 1 = 6 rows.
    QVERIFY(o.yazVeBekle("rapo"));
    const QList<Komut> liste = o.durum->sonuclar();
    QCOMPARE(liste.size(), 6);
    QCOMPARE(gruplar(liste), QStringList(5, "EKRANLAR") << "ÜRÜNLER");
}

void TstGenelArama::tekHarfIstekYapmazVeSonuclariSiler() {
    PaletOrtami o;
    o.urunlerYanitla(Json::array({kartJson(1, "Stok Kalemi")}));
    o.aramaYanitla(aramaVerisi("Stok A.Ş."));
    // Two letters are enough for a search. It fills both kinds of results first, so that the
    // emptiness checked later is a real change.
    QVERIFY(o.yazVeBekle("st"));
    QCOMPARE(o.durum->kayitlar().size(), 1);
    // Forgets the requests counted so far but keeps the prepared answers, so the count at the end
    // covers the single letter alone.
    o.sunucu.temizle();

    o.durum->metinDegisti("s");
    // Checked without waiting: going below two letters drops the old results at once and does not
    // leave them standing under a text they do not belong to.
    QVERIFY(!o.durum->araniyor());
    QVERIFY(o.durum->kayitlar().isEmpty());
    QVERIFY(o.durum->sunucuSonuclari().isEmpty());
    QCOMPARE(o.durum->gosterilenSorgu(), QString());
    QCOMPARE(gruplar(o.durum->sonuclar()).count("ÜRÜNLER"), 0);
    QVERIFY(gruplar(o.durum->sonuclar()).contains("EKRANLAR")); // the menu still filters
    // Four times the fixture's 20 ms wait, long enough for a search that was scheduled after all
    // to reach the server and be counted.
    QTest::qWait(80);
    QCOMPARE(o.sunucu.istekSayisi(), 0);
}

void TstGenelArama::urunVeKayitBirlikteBulunur() {
    PaletOrtami o;
    // This card takes the other branch of each subtitle part: not active, a barcode equal to its
    // code, and no unit.
    Json pasif = kartJson(2, "Stok Rafı");
    pasif["durum"] = 0;
    pasif["barkod"] = pasif["kod"];
    pasif["birim"] = "";
    o.urunlerYanitla(Json::array({kartJson(1, "Stok Kalemi"), pasif}), 50);
    o.aramaYanitla(aramaVerisi("Stok Market"), 50);
    // The blanks around the word check the trimming; the servers must see "stok".
    QVERIFY(o.yazVeBekle("  stok "));
    // Both went out together, with the trimmed query.
    QCOMPARE(o.sunucu.istekler("GET", kKart).size(), 1);
    QCOMPARE(o.sunucu.istekler("GET", kArama).size(), 1);
    QCOMPARE(o.sunucu.istekler("GET", kArama).first().sorguDegeri("q"), QStringLiteral("stok"));
    QCOMPARE(o.sunucu.istekler("GET", kKart).first().sorguDegeri("q"), QStringLiteral("stok"));

    const QList<Komut> liste = o.durum->sonuclar();
    // The order of the sources is fixed: screens from the menu, then products, then records,
    // whichever answer arrives first.
    QCOMPARE(basliklar(liste), (QStringList{"Stok Girişi", "Stok Çıkışı", "Şube Transferi", "Stok Kalemi",
                                            "Stok Rafı", "Stok Market"}));
    QCOMPARE(gruplar(liste).sliced(3), (QStringList{"ÜRÜNLER", "ÜRÜNLER", "CARİLER"}));
    QCOMPARE(liste[3].altBaslik, QStringLiteral("K1 · 8691 · Stok: 12,5 Adet"));
    // The barcode is left out because it only repeats the code "K2", the missing unit leaves no
    // trailing blank, and "Pasif" is added. The active card in the line before shows all its parts
    // and no state.
    QCOMPARE(liste[4].altBaslik, QStringLiteral("K2 · Stok: 12,5 · Pasif"));
    QCOMPARE(liste[5].altBaslik, QStringLiteral("Müşteri · İstanbul"));
}

void TstGenelArama::beklemeSonTustan300ms() {
    PaletOrtami o(AramaState::kBekleme);
    o.urunlerYanitla(Json::array());
    o.aramaYanitla({{"gruplar", Json::array()}});
    o.sunucu.temizle();
    QElapsedTimer saat;
    saat.start();
    // Overwritten on each pass, so after the loop it holds the moment of the last text, from which
    // the wait is measured.
    qint64 sonTus = 0;
    for (const char *metin : {"s", "st", "sto", "stok", "stok ", "stok g"}) {
        o.durum->metinDegisti(QString::fromUtf8(metin));
        sonTus = saat.elapsed();
        // The 60 ms pauses are shorter than the wait, so each text must restart it. Six of them
        // add up to 360 ms: a wait counted from the first key would already have run out during
        // the typing and would fail the check on the elapsed time.
        QTest::qWait(60);
    }
    // The state counts as searching from the key press on, although no request has been sent yet.
    QVERIFY(o.durum->araniyor());
    QVERIFY(o.sunucu.istekBekle(2, 3000));
    const qint64 ilkIstek = saat.elapsed();
    // Time for a second pair to turn up, in case an earlier text had kept a wait of its own.
    QTest::qWait(150);
    QCOMPARE(o.sunucu.istekSayisi(), 2); // one pair, for the last text only
    QCOMPARE(o.sunucu.istekler("GET", kArama).first().sorguDegeri("q"), QStringLiteral("stok g"));
    // The bound is 290 and not 300 to leave 10 ms for the imprecision of timers.
    QVERIFY2(ilkIstek - sonTus >= 290, qPrintable(QString::number(ilkIstek - sonTus)));
    QVERIFY(QTest::qWaitFor([&] { return !o.durum->araniyor(); }, 2000));
}

void TstGenelArama::eskiYanitGosterilmez() {
    PaletOrtami o;
    // The delay depends on the query, so the answers overtake each other: "sto" takes 300 ms and
    // any other text 20 ms. The temporary bytes behind constData() live until the return
    // expression ends, by which time the Json has been built.
    o.sunucu.isle("GET", kArama, [](const AlinanIstek &istek) {
        const QString q = istek.sorguDegeri("q");
        return Yanit::zarf(200, true, QString(), aramaVerisi(("Cari " + q).toUtf8().constData()))
            .gecikmeli(q == u"sto" ? 300 : 20);
    });
    o.urunlerYanitla(Json::array());
    o.sunucu.temizle();
    o.durum->metinDegisti("sto");
    QVERIFY(o.sunucu.istekBekle(2, 2000)); // the slow search for "sto" is on its way
    o.durum->metinDegisti("stok");
    // Two requests per text: the pair for "stok" brings the total to four while the one for "sto"
    // is still unanswered.
    QVERIFY(QTest::qWaitFor([&] { return o.sunucu.istekSayisi() == 4; }, 2000));
    // Becomes false with the answers for "stok" alone; the late one for "sto" must not hold the
    // state in searching.
    QVERIFY(QTest::qWaitFor([&] { return !o.durum->araniyor(); }, 2000));
    QCOMPARE(o.durum->gosterilenSorgu(), QStringLiteral("stok"));
    QTest::qWait(400); // the answer for "sto" arrives now and is dropped
    QCOMPARE(o.durum->gosterilenSorgu(), QStringLiteral("stok"));
    QCOMPARE(o.durum->sunucuSonuclari().size(), 1);
    QCOMPARE(o.durum->sunucuSonuclari().first().title, QStringLiteral("Cari stok"));

    // An answer for an older text while the newer one is still searching: still "Aranıyor".
    o.durum->metinDegisti("sto");
    // Longer than the 20 ms wait, so the requests for "sto" are out, and much shorter than the 300
    // ms its answer takes. The next text thus arrives while the old search is in flight.
    QTest::qWait(40);
    o.durum->metinDegisti("stoka");
    QVERIFY(o.durum->araniyor());
    QVERIFY(QTest::qWaitFor([&] { return !o.durum->araniyor(); }, 2000));
    QCOMPARE(o.durum->gosterilenSorgu(), QStringLiteral("stoka"));
    // Outlasts what is left of the 300 ms, so the old answer has come in by now and must have
    // changed nothing.
    QTest::qWait(350);
    QCOMPARE(o.durum->gosterilenSorgu(), QStringLiteral("stoka"));
}

// The rows cover the ways a source can fail: an error status, an envelope that reports failure
// under status 200, a body of the wrong shape and a dropped connection.
void TstGenelArama::birKaynakHataVerinceDigeriGorunur_data() {
    QTest::addColumn<bool>("urunBozuk");
    QTest::addColumn<Yanit>("hata");
    QTest::newRow("ürün 500") << true << Yanit::zarf(500, false, "Sunucu hatası");
    QTest::newRow("ürün başarısız zarf") << true << Yanit::zarf(200, false, "Yetki yok");
    QTest::newRow("ürün bağlantı koptu") << true << Yanit::dusur();
    QTest::newRow("arama 500") << false << Yanit::zarf(500, false, "Sunucu hatası");
    QTest::newRow("arama zarf değil") << false << Yanit::json(200, Json::array({1, 2}));
    // The data is complete and would give one record, but "success" is the text "true" and not a
    // boolean, so the whole answer has to be rejected.
    QTest::newRow("arama success yazı")
        << false << Yanit::json(200, Json{{"success", "true"}, {"data", aramaVerisi("X")}});
    QTest::newRow("arama bağlantı koptu") << false << Yanit::dusur();
}

void TstGenelArama::birKaynakHataVerinceDigeriGorunur() {
    QFETCH(bool, urunBozuk);
    QFETCH(Yanit, hata);
    PaletOrtami o;
    o.urunlerYanitla(Json::array({kartJson(1, "Stok Kalemi")}));
    o.aramaYanitla(aramaVerisi("Stok Market"));
    // Replaces one of the two good answers just set; the other source keeps its own.
    o.sunucu.yanitla("GET", urunBozuk ? kKart : kArama, hata);
    QVERIFY(o.yazVeBekle("stok"));
    const QStringList g = gruplar(o.durum->sonuclar());
    QCOMPARE(g.count("ÜRÜNLER"), urunBozuk ? 0 : 1);
    QCOMPARE(g.count("CARİLER"), urunBozuk ? 1 : 0);
    // The query counts as answered even if one half failed, so the palette does not stay in its
    // searching state.
    QCOMPARE(o.durum->gosterilenSorgu(), QStringLiteral("stok"));
}

void TstGenelArama::tuslar() {
    PaletOrtami o(1h);
    // Counts only texts set by the state itself. What is reported through metinDegisti is not sent
    // back: the count is still 0 after three typed texts and becomes 1 when Esc empties the field.
    QSignalSpy metin(o.durum.get(), &AramaState::metinAyarlandi);
    QSignalSpy odak(o.durum.get(), &AramaState::odakBirakildi);
    o.durum->metinDegisti("stok");
    QCOMPARE(o.durum->sonuclar().size(), 3);
    QVERIFY(o.durum->tusIsle(Qt::Key_Up));
    // Up from row 0 wraps round to the last of the three rows, index 2, and Down from there wraps
    // back to 0.
    QCOMPARE(o.durum->vurgulu(), 2);
    QVERIFY(o.durum->tusIsle(Qt::Key_Down));
    QCOMPARE(o.durum->vurgulu(), 0);
    QVERIFY(o.durum->tusIsle(Qt::Key_Down));
    QCOMPARE(o.durum->vurgulu(), 1);
    // False means the key was not used, so a letter is left to the text field.
    QVERIFY(!o.durum->tusIsle(Qt::Key_A));
    // Typing puts the highlight back on the first row.
    o.durum->metinDegisti("stok ");
    QCOMPARE(o.durum->vurgulu(), 0);

    o.durum->metinDegisti("xyzq");
    // With no rows there is nothing to wrap round: the arrow is still consumed, but the index
    // stays at 0.
    QVERIFY(o.durum->tusIsle(Qt::Key_Down));
    QCOMPARE(o.durum->vurgulu(), 0);
    QVERIFY(o.durum->tusIsle(Qt::Key_Return)); // nothing to run: the text stays
    QCOMPARE(o.durum->metin(), QStringLiteral("xyzq"));
    QCOMPARE(metin.size(), 0);
    QCOMPARE(odak.size(), 0);
    QCOMPARE(o.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/dashboard"));

    // Esc does two things at once: it empties the text and gives up the focus, each with a signal
    // of its own, and without focus the list is empty.
    QVERIFY(o.durum->tusIsle(Qt::Key_Escape));
    QCOMPARE(o.durum->metin(), QString());
    QCOMPARE(metin.size(), 1);
    QCOMPARE(odak.size(), 1);
    QVERIFY(!o.durum->odakta());
    QVERIFY(o.durum->sonuclar().isEmpty());
}

void TstGenelArama::satirCalistirilinca() {
    PaletOrtami o;
    QList<qint64> acilan;
    // Running a product hands its id to this callback instead of changing the route, so the test
    // collects ids where the other rows are checked by route.
    o.durum->kayitAciciAyarla([&acilan](const PaletKaynagi &, qint64 id) { acilan << id; });
    QSignalSpy odak(o.durum.get(), &AramaState::odakBirakildi);
    SeciliRota &rota = o.kapsayici.al<SeciliRota>();

    // Enter runs the highlighted row, its index held within the list.
    o.durum->metinDegisti("stok");
    // Three rows match, so index 7 is brought down to 2, the last one, "Şube Transferi". No event
    // loop runs between the typing and the key, so server hits cannot lengthen the list first.
    o.durum->vurguAyarla(7);
    QVERIFY(o.durum->tusIsle(Qt::Key_Enter));
    QCOMPARE(rota.deger(), QStringLiteral("/depo/transfer"));
    QCOMPARE(o.durum->metin(), QString());
    QVERIFY(!o.durum->odakta());
    QCOMPARE(odak.size(), 1);

    Json hitler = aramaVerisi("Stok Market");
    // Two orders for two outcomes: the first has a kanal and no url, so its route is built from
    // the title; the second has neither a kanal nor a url, so it leads nowhere.
    hitler["gruplar"].push_back({{"key", "siparis"},
                                 {"items", Json::array({{{"title", "123 456"}, {"kanal", "trendyol"}},
                                                        {{"title", "Stok boş"}, {"url", ""}}})}});
    o.urunlerYanitla(Json::array({kartJson(55, "Stok Kalemi")}));
    o.aramaYanitla(hitler);
    // Finds a row by its title and runs it by its index. The focus is set again each time because
    // running a row gives it up, and a state without focus lists nothing. False means that the
    // search did not settle or the title was not found.
    const auto calistir = [&](const QString &baslik) {
        o.durum->odakAyarla(true);
        if (!o.yazVeBekle("stok"))
            return false;
        const QList<Komut> liste = o.durum->sonuclar();
        for (int i = 0; i < liste.size(); ++i)
            if (liste[i].baslik == baslik) {
                o.durum->calistir(i);
                return true;
            }
        return false;
    };
    QVERIFY(calistir("Stok Kalemi"));
    QCOMPARE(acilan, QList<qint64>{55});
    QCOMPARE(o.durum->metin(), QString());
    QVERIFY(!o.durum->odakta());

    QVERIFY(calistir("Stok Market"));
    QCOMPARE(rota.deger(), QStringLiteral("/musteriler/detay?id=7"));
    QVERIFY(calistir("123 456"));
    QCOMPARE(rota.deger(), QStringLiteral("/trendyol?sekme=siparisler&siparis=123+456"));
    QVERIFY(calistir("Stok boş")); // no route: only the field is emptied
    // Still the route of the previous row: a hit without a target closes the palette but does not
    // move the user.
    QCOMPARE(rota.deger(), QStringLiteral("/trendyol?sekme=siparisler&siparis=123+456"));
    QCOMPARE(o.durum->metin(), QString());
}

namespace {

// Stands in for the browser. QDesktopServices calls its handler by the slot's name, so the class
// needs Q_OBJECT and ac must remain a slot that takes a QUrl.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresler;
public Q_SLOTS:
    void ac(const QUrl &adres) { adresler << adres; }
};

} // namespace

void TstGenelArama::komutlarinEylemleri() {
    PaletOrtami o;
    AdresYakalayici yakalayici;
    // From here on https addresses opened by the application land in the list of yakalayici, and
    // no browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &yakalayici, "ac");
    // Empties the text first, because the commands are all listed only then. It matches the title
    // as shown at that moment, so a command whose title follows the state must be asked for by its
    // current one.
    const auto komutuCalistir = [&](const QString &baslik) {
        o.durum->odakAyarla(true);
        o.durum->metinDegisti(QString());
        for (const Komut &k : o.durum->sonuclar())
            if (k.baslik == baslik) {
                o.durum->calistir(k);
                return true;
            }
        return false;
    };
    SagPanelDurumu &panel = o.kapsayici.al<SagPanelDurumu>();
    QVERIFY(komutuCalistir("Zelpa AI Asistan"));
    QCOMPARE(panel.deger(), SagPanel::asistan);
    QVERIFY(komutuCalistir("Zelpa AI Asistan")); // sets, never toggles
    QCOMPARE(panel.deger(), SagPanel::asistan);
    QVERIFY(komutuCalistir("Zelpa Teams"));
    QCOMPARE(panel.deger(), SagPanel::teams);

    // One command under two titles: after it has run, the sidebar is narrow and the same entry has
    // to be looked up as "Menüyü genişlet".
    QVERIFY(komutuCalistir("Menüyü daralt"));
    QVERIFY(o.kapsayici.al<KenarDar>().deger());
    QVERIFY(komutuCalistir("Menüyü genişlet"));
    QVERIFY(!o.kapsayici.al<KenarDar>().deger());

    ekranaGit(o.kapsayici, "/musteriler?tip=musteri");
    QVERIFY(komutuCalistir("Panelde aç"));
    QCOMPARE(yakalayici.adresler.size(), 1);
    // Path and query are compared apart from the host; the query of the current screen has to
    // reach the web panel as well.
    QCOMPARE(yakalayici.adresler.first().path(), QStringLiteral("/musteriler"));
    QCOMPARE(yakalayici.adresler.first().query(), QStringLiteral("tip=musteri"));
    // Gives https back to the platform, so that later tests do not go through this local object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    o.sunucu.zarfYanitla("POST", KabukOrtami::api("/auth/logout"), 200, true, QString());
    QVERIFY(komutuCalistir("Çıkış yap"));
    // Checked without waiting, as the panel closes at the start of the sign-out. The route returns
    // to "/dashboard" only after the server's answer, so the next check has to wait.
    QCOMPARE(panel.deger(), SagPanel::yok);
    QVERIFY(QTest::qWaitFor([&] { return o.kapsayici.al<SeciliRota>().deger() == u"/dashboard"; }, 5000));
    QCOMPARE(o.sunucu.istekSayisi("POST", KabukOrtami::api("/auth/logout")), 1);
}

void TstGenelArama::demoSunucudaUrunVeCari() {
    demo::DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    demo::DemoSunucu demo(ayarlar);
    QString hata;
    QVERIFY2(demo.baslat(0, &hata), qPrintable(hata));
    KabukOrtami o(demo.apiAdresi());
    modulListesiniKoy(o.kapsayici, {depoKaydi()});
    QVERIFY(bekle(o.depo->yaz(TokenStorage::kTokenAnahtari, demo.oturumAc(1))).isEmpty());
    AramaState durum(o.kapsayici);
    durum.beklemeAyarla(10ms);
    durum.odakAyarla(true);
    const auto ara = [&](const QString &q) {
        durum.metinDegisti(q);
        return QTest::qWaitFor([&] { return !durum.araniyor(); }, 5000);
    };

    // Typed with a plain "S" and a dotted capital "İ", yet the "Ş" in the stored name is found.
    QVERIFY(ara("SAHİN"));
    QList<Komut> liste = durum.sonuclar();
    QVERIFY(basliklar(liste).contains("Şahin Market Ltd. Şti."));
    QVERIFY(gruplar(liste).contains("CARİLER"));

    QVERIFY(ara("yag"));
    liste = durum.sonuclar();
    QVERIFY(basliklar(liste).contains("Ayçiçek Yağı 5 L"));
    // The match may lie inside a word: "yag" is found in the middle of "Zeytinyağı".
    QVERIFY(basliklar(liste).contains("Zeytinyağı Sızma 1 L"));
    QVERIFY(gruplar(liste).contains("ÜRÜNLER"));

    QVERIFY(ara("10458822731"));
    liste = durum.sonuclar();
    // Comparing with a list of one entry says more than contains() would: the order is the only
    // row, so index 0 below is certain to run it.
    QCOMPARE(gruplar(liste), QStringList{"SİPARİŞLER"});
    durum.calistir(0);
    QCOMPARE(o.kapsayici.al<SeciliRota>().deger(),
             QStringLiteral("/trendyol?sekme=siparisler&siparis=10458822731"));
}

namespace {

// Dark pixels (text) inside r of the picture: a row that shows its title has some.
int koyuNokta(const QImage &resim, const QRect &r) {
    int sayi = 0;
    for (int y = std::max(0, r.top()); y <= std::min(resim.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(resim.width() - 1, r.right()); ++x)
            if (qGray(resim.pixel(x, y)) < 110)
                ++sayi;
    return sayi;
}

} // namespace

void TstGenelArama::listeEkrandaGorunur_data() {
    QTest::addColumn<QSize>("pencere");
    QTest::addColumn<bool>("onceAc"); // the list is already open (empty text) when typing starts
    QTest::newRow("1100×700, önce açık") << QSize(1100, 700) << true;
    QTest::newRow("1400×860, önce açık") << QSize(1400, 860) << true;
    QTest::newRow("1400×860, doğrudan yazılır") << QSize(1400, 860) << false;
    // At 320 px not all rows can fit, so this row checks that the list stays inside the window and
    // scrolls.
    QTest::newRow("alçak pencere") << QSize(1100, 320) << true;
}

// What the user sees, not the model: after typing, every hit is a visible row of full height in a
// list that lies inside the window and shows the rows' text.
void TstGenelArama::listeEkrandaGorunur() {
    QFETCH(QSize, pencere);
    QFETCH(bool, onceAc);
    KabukOrtami o;
    modulListesiniKoy(o.kapsayici, {depoKaydi()});
    QVERIFY(o.menuKur());
    const Json urunler =
        Json::array({kartJson(1, "Ayçiçek Yağı 5 L"), kartJson(2, "Ayran 1 L"), kartJson(3, "Ayva Reçeli"),
                     kartJson(4, "Kaymak 200 g"), kartJson(5, "Bayram Şekeri"), kartJson(6, "Mayalı Hamur")});
    o.sunucu.yanitla("GET", kKart, Yanit::zarf(200, true, QString(), {{"items", urunler}}));
    o.sunucu.yanitla("GET", kArama, Yanit::zarf(200, true, QString(), aramaVerisi("Ayşe Kaya")));
    QWidget kok;
    // Owned by kok through the parent link and deleted with it. Since kok is declared after o, the
    // widget goes before the container it was built on.
    auto *arama = new Arama(o.kapsayici, &kok);
    arama->durum().beklemeAyarla(20ms);
    arama->setGeometry(300, 10, Arama::kEnFazlaGenislik, Arama::kYukseklik);
    kok.resize(pencere);
    kok.show();
    // Keyboard focus needs an active window; without this wait the hasFocus() check could fail for
    // reasons outside the palette.
    QVERIFY(QTest::qWaitForWindowActive(&kok));
    o.kapsayici.al<AramaIstegi>().iste();
    QVERIFY(arama->girdi()->hasFocus());
    if (onceAc)
        QTRY_VERIFY(arama->liste());
    QTest::keyClicks(arama->girdi(), QStringLiteral("ay"));
    // Both conditions are needed: the search has to be over, and the results shown have to be the
    // ones for "ay".
    QTRY_VERIFY(!arama->durum().araniyor() && arama->durum().gosterilenSorgu() == u"ay");
    // Lets pending layout and paint events run, since the geometry is measured next.
    QApplication::processEvents();

    AramaSonuclari *liste = arama->liste();
    QVERIFY(liste);
    QVERIFY(liste->isVisible());
    // Works without mapping because the list is placed in kok's coordinates, as the check of its
    // position further down also shows.
    QVERIFY2(kok.rect().contains(liste->geometry()), qPrintable(QStringLiteral("liste %1,%2 %3×%4")
                                                                    .arg(liste->x())
                                                                    .arg(liste->y())
                                                                    .arg(liste->width())
                                                                    .arg(liste->height())));
    const QList<QWidget *> satirlar = liste->satirlar();
    QCOMPARE(satirlar.size(), arama->durum().sonuclar().size());
    QVERIFY(liste->satirBasliklari().contains(QStringLiteral("Ayçiçek Yağı 5 L")));
    QVERIFY(liste->satirBasliklari().contains(QStringLiteral("Ayşe Kaya")));
    // Room for one row per hit, as far as the window allows; it scrolls beyond.
    const int satirYuksekligi = satirlar.first()->height();
    QCOMPARE(satirYuksekligi, 48);
    const int alan = liste->findChild<QScrollArea *>()->viewport()->height();
    // The smaller of two heights is the least the list must offer: room for all rows, or what the
    // window leaves below the list's top. Seven rows, for example, need 7 × 48 = 336 px, more than
    // the whole 320 px window, so there the second value decides.
    QVERIFY2(alan >= std::min(int(satirlar.size()) * satirYuksekligi, kok.height() - liste->y() - 12 - 14),
             qPrintable(QStringLiteral("%1 px for %2 rows").arg(alan).arg(satirlar.size())));

    // The rows in view are on screen and draw their titles.
    const QImage resim = liste->grab().toImage();
    int gorunen = 0;
    for (QWidget *satir : satirlar) {
        QVERIFY(satir->isVisible());
        // A row's own position is relative to the inside of the scroll area; mapTo turns it into
        // the coordinates of the grabbed picture.
        const QRect r(satir->mapTo(liste, QPoint(0, 0)), satir->size());
        // Rows that are scrolled out or cut off are skipped, since their text need not show in
        // full. The count below ensures that not too many are passed over.
        if (!liste->rect().adjusted(0, 0, 0, -8).contains(r))
            continue;
        ++gorunen;
        QVERIFY2(koyuNokta(resim, r) > 20, qPrintable(satir->accessibleName()));
    }
    // Without this the loop could skip all rows and still pass: three rows must be in view, or all
    // of them if there are fewer.
    QVERIFY(gorunen >= std::min<qsizetype>(satirlar.size(), 3));

    // The list follows the field when the bar moves it (the sidebar narrows, for one).
    arama->move(arama->x() - 100, arama->y());
    // Read straight after the move, with no event loop in between, so the list has to follow at
    // once. It sits 8 px below the field.
    QCOMPARE(liste->pos(), arama->mapTo(&kok, QPoint(0, arama->height() + 8)));

    // Enter runs the highlighted row: the first one, which the user sees.
    QVERIFY(gorunen > 0);
    QTest::keyClick(arama->girdi(), Qt::Key_Return);
    QVERIFY(!arama->liste());
    QCOMPARE(arama->girdi()->text(), QString());
}

void TstGenelArama::yenidenAcilincaSatirlarTamGenislikte_data() {
    QTest::addColumn<QString>("sorgu");
    QTest::newRow("ay") << "ay";
    QTest::newRow("stok") << "stok";
    QTest::newRow("kasa") << "kasa";
}

// A query with hits, Esc, and the palette opened again: the empty query's rows take the list's
// whole width, as they did the first time.
void TstGenelArama::yenidenAcilincaSatirlarTamGenislikte() {
    QFETCH(QString, sorgu);
    KabukOrtami o;
    modulListesiniKoy(o.kapsayici, {depoKaydi()});
    QVERIFY(o.menuKur());
    o.sunucu.yanitla("GET", kKart,
                     Yanit::zarf(200, true, QString(),
                                 {{"items", Json::array({kartJson(1, "Ayran 1 L"), kartJson(2, "Stok Kalemi"),
                                                         kartJson(3, "Kasa Rulosu")})}}));
    o.sunucu.yanitla("GET", kArama, Yanit::zarf(200, true, QString(), aramaVerisi("Ayşe Kaya")));
    QWidget kok;
    auto *arama = new Arama(o.kapsayici, &kok);
    arama->durum().beklemeAyarla(20ms);
    arama->setGeometry(300, 10, Arama::kEnFazlaGenislik, Arama::kYukseklik);
    kok.resize(1400, 860);
    kok.show();
    QVERIFY(QTest::qWaitForWindowActive(&kok));
    // Returns an empty string when all is well and otherwise a description, so that QCOMPARE with
    // QString() prints which row was too narrow and at which stage, given by an.
    const auto satirlarTamMi = [arama](const char *an) {
        AramaSonuclari *liste = arama->liste();
        if (!liste || liste->satirlar().isEmpty())
            return QStringLiteral("%1: liste yok").arg(QLatin1String(an));
        // Measured against the viewport and not the list, because the viewport is the area the
        // rows can really fill.
        const int genislik = liste->findChild<QScrollArea *>()->viewport()->width();
        for (QWidget *satir : liste->satirlar())
            if (satir->width() != genislik)
                return QStringLiteral("%1: %2 satırı %3 px, liste %4 px")
                    .arg(QLatin1String(an), satir->accessibleName())
                    .arg(satir->width())
                    .arg(genislik);
        return QString();
    };
    // The second round is the point of the test: it opens the palette after a query and an Esc,
    // while the first sets the standard with a fresh one.
    for (int tur = 0; tur < 2; ++tur) {
        o.kapsayici.al<AramaIstegi>().iste();
        QTRY_VERIFY(arama->liste());
        QApplication::processEvents();
        QCOMPARE(satirlarTamMi("açılış"), QString());
        QTest::keyClicks(arama->girdi(), sorgu);
        QTRY_VERIFY(!arama->durum().araniyor() && arama->durum().gosterilenSorgu() == sorgu);
        QApplication::processEvents();
        QCOMPARE(satirlarTamMi("sorgu"), QString());
        QTest::keyClick(arama->girdi(), Qt::Key_Escape);
        QVERIFY(!arama->liste());
        // Lets the events left over from closing run before the palette is opened again.
        QApplication::processEvents();
    }
}

// The rows are rebuilt under a pointer resting on the list: the Enter they get without the
// pointer moving leaves the highlight on the first row, so the Enter key runs what the user sees
// highlighted; a pointer that moves takes the highlight to its row.
// In a small window the field is only its glass: a click on it still gives the text box the
// focus, and the palette opens.
void TstGenelArama::darAlanTiklanincaYazilir() {
    KabukOrtami o;
    QVERIFY(o.menuKur());
    QWidget kok;
    auto *arama = new Arama(o.kapsayici, &kok);
    // At 42 px the field is in its narrow form; the click below at x = 21 hits its middle.
    arama->setGeometry(300, 10, 42, Arama::kYukseklik);
    kok.resize(900, 600);
    kok.show();
    QVERIFY(QTest::qWaitForWindowActive(&kok));
    // The starting point has to be without focus, or the check after the click would prove
    // nothing.
    QVERIFY(!arama->girdi()->hasFocus());
    // Sent to the Arama widget itself and not to its text box, so the focus must be passed on from
    // there.
    QTest::mouseClick(arama, Qt::LeftButton, {}, QPoint(21, Arama::kYukseklik / 2));
    QVERIFY(arama->girdi()->hasFocus());
    QTRY_VERIFY(arama->liste());
}

// Enter and move events are built by hand and sent straight to a row, so the outcome does not hang
// on when the window system would deliver them.
void TstGenelArama::duranImlecVurguyuAlmaz() {
    KabukOrtami o;
    modulListesiniKoy(o.kapsayici, {depoKaydi()});
    QVERIFY(o.menuKur());
    const Json urunler = Json::array({kartJson(1, "Ayçiçek Yağı 5 L"), kartJson(2, "Ayran 1 L"),
                                      kartJson(3, "Ayva Reçeli"), kartJson(4, "Kaymak 200 g")});
    o.sunucu.yanitla("GET", kKart, Yanit::zarf(200, true, QString(), {{"items", urunler}}));
    o.sunucu.yanitla("GET", kArama, Yanit::zarf(200, true, QString(), aramaVerisi("Ayşe Kaya")));
    QWidget kok;
    auto *arama = new Arama(o.kapsayici, &kok);
    arama->durum().beklemeAyarla(20ms);
    arama->setGeometry(300, 10, Arama::kEnFazlaGenislik, Arama::kYukseklik);
    kok.resize(1400, 860);
    kok.show();
    QVERIFY(QTest::qWaitForWindowActive(&kok));
    o.kapsayici.al<AramaIstegi>().iste();
    QTRY_VERIFY(arama->liste());
    // The pointer rests where the rows will lie, then the query rebuilds them beneath it.
    QCursor::setPos(kok.mapToGlobal(QPoint(500, 200)));
    QTest::keyClicks(arama->girdi(), QStringLiteral("ay"));
    QTRY_VERIFY(!arama->durum().araniyor() && arama->durum().gosterilenSorgu() == u"ay");
    QApplication::processEvents();
    const QList<QWidget *> satirlar = arama->liste()->satirlar();
    QVERIFY(satirlar.size() >= 3);
    // The third row, so a highlight that jumps to it can be told from the first row's index 0.
    QWidget *altindaki = satirlar.at(2);
    // Read back instead of reusing the point set above, since the platform decides where the
    // pointer really ends up. The Enter event must carry exactly this resting place to count as a
    // pointer that has not moved.
    const QPoint durulan = QCursor::pos();
    QEnterEvent giris(altindaki->mapFromGlobal(durulan), altindaki->mapFromGlobal(durulan), durulan);
    QApplication::sendEvent(altindaki, &giris);
    QCOMPARE(arama->durum().vurgulu(), 0);

    // A small shift is enough to count as a real movement; from here on the highlight may follow
    // the pointer to index 2.
    const QPoint yeni = durulan + QPoint(6, 2);
    QMouseEvent hareket(QEvent::MouseMove, altindaki->mapFromGlobal(yeni), yeni, Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(altindaki, &hareket);
    QCOMPARE(arama->durum().vurgulu(), 2);
}

} // namespace tst_genel_arama

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_genel_arama::TstGenelArama)
#include "tst_genel_arama.moc"
