/*
 * Checks the rules by which loosely typed JSON becomes label data and template settings. The
 * lowest layer is the readers for numbers, text, truth values and lists; EtiketSablonAyari and
 * EtiketVerisi are then read from whole maps, and the same leniency shows up in their fields. Bad
 * input is expected to give a default, a clamped value or an empty result, not an error. The tests
 * share no state and can run in any order.
 */
#include "app/yazdirma/etiket/etiket_okuyuculari.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/etiket/etiket_verisi.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <limits>

using namespace tarvix;

namespace tst_etiket_modeli {

namespace {

// For values that are easier to write as JSON text. The text has to be valid, because a parse
// error is not handled here.
Json j(const char *metin) {
    return Json::parse(metin);
}

} // namespace

// A slot with _data in its name supplies the rows for the slot of the same name without it. The
// slots metinOku and mantikOku share their names with the functions they test, which matters for
// the calls inside them.
class TestEtiketModeli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayiVeTamSayi_data();
    void sayiVeTamSayi();
    void metinOku_data();
    void metinOku();
    void mantikOku_data();
    void mantikOku();
    void listeler();
    void sablonAyari_data();
    void sablonAyari();
    void varsayilanlar();
    void alanlar_data();
    void alanlar();
    void resmiPng_data();
    void resmiPng();
    void basilabilir_data();
    void basilabilir();
    void metinAlanlari();
};

void TestEtiketModeli::sayiVeTamSayi_data() {
    QTest::addColumn<Json>("deger");
    QTest::addColumn<double>("sayi");
    QTest::addColumn<qint64>("tamSayi");
    QTest::newRow("virgüllü metin") << Json("12,5") << 12.5 << qint64(12);
    // The comma is read as a decimal point, so this text would hold two points and is no number.
    // Thousands separators are not supported, and the default comes back.
    QTest::newRow("iki nokta bozulur") << Json("1.234,5") << -1.0 << qint64(-1);
    QTest::newRow("metin 12.9") << Json(" 12.9 ") << 12.9 << qint64(12);
    // The fraction is cut towards zero: -3.7 becomes -3, not -4.
    QTest::newRow("metin -3.7") << Json("-3.7") << -3.7 << qint64(-3);
    QTest::newRow("true") << Json(true) << 1.0 << qint64(1);
    // False is a real value and gives 0, while null in the next row counts as missing and gives
    // the default.
    QTest::newRow("false") << Json(false) << 0.0 << qint64(0);
    QTest::newRow("null") << Json() << -1.0 << qint64(-1);
    QTest::newRow("liste") << j("[1]") << -1.0 << qint64(-1);
    QTest::newRow("abc") << Json("abc") << -1.0 << qint64(-1);
    // Text that overflows to infinity, or that spells NaN, is treated as unreadable, so no such
    // value can reach the size calculations.
    QTest::newRow("sonsuz metin") << Json("1e999") << -1.0 << qint64(-1);
    QTest::newRow("NaN metni") << Json("nan") << -1.0 << qint64(-1);
    QTest::newRow("gerçek sayı") << Json(7.75) << 7.75 << qint64(7);
    QTest::newRow("tam sayı") << Json(42) << 42.0 << qint64(42);
}

void TestEtiketModeli::sayiVeTamSayi() {
    QFETCH(Json, deger);
    QFETCH(double, sayi);
    QFETCH(qint64, tamSayi);
    // The default is -1 because it differs from each readable value in the rows; a result of -1
    // therefore means that the default was used.
    QCOMPARE(sayiOku(deger, -1), sayi);
    QCOMPARE(tamSayiOku(deger, -1), tamSayi);
}

void TestEtiketModeli::metinOku_data() {
    QTest::addColumn<Json>("deger");
    QTest::addColumn<QString>("beklenen");
    // A whole real number loses its ".0", so an order number that arrives as 7.0 is printed as 7.
    QTest::newRow("7.0") << Json(7.0) << QStringLiteral("7");
    QTest::newRow("7.25") << Json(7.25) << QStringLiteral("7.25");
    QTest::newRow("0.0") << Json(0.0) << QStringLiteral("0");
    // At this magnitude the ".0" is kept, unlike in the 7.0 row, so the shortening applies only to
    // smaller numbers.
    QTest::newRow("1e15") << Json(1e15) << QStringLiteral("1000000000000000.0");
    QTest::newRow("çok küçük") << Json(1.5e-7) << QStringLiteral("1.5e-7");
    QTest::newRow("true") << Json(true) << QStringLiteral("1");
    // True and false are not mirror images here: true gives "1" but false gives empty text, the
    // same as null.
    QTest::newRow("false") << Json(false) << QString();
    QTest::newRow("null") << Json() << QString();
    QTest::newRow("tam sayı") << Json(-12) << QStringLiteral("-12");
    // Text is passed through with its spaces. Fields that need trimming do it themselves, as
    // metinAlanlari shows for the firm name.
    QTest::newRow("metin kırpılmaz") << Json(" a ") << QStringLiteral(" a ");
    QTest::newRow("harita") << j(R"({"a":1})") << QString();
    QTest::newRow("liste") << j("[1,2]") << QString();
}

void TestEtiketModeli::metinOku() {
    QFETCH(Json, deger);
    QFETCH(QString, beklenen);
    // The namespace is needed: inside this class the plain name would find the test slot, which
    // takes no arguments, and the call would not compile.
    QCOMPARE(tarvix::metinOku(deger), beklenen);
}

void TestEtiketModeli::mantikOku_data() {
    QTest::addColumn<Json>("deger");
    QTest::addColumn<bool>("beklenen");
    // Text is trimmed and compared without regard to case before it is matched against the words
    // for no.
    QTest::newRow("' False '") << Json(" False ") << false;
    QTest::newRow("evet") << Json("evet") << true;
    QTest::newRow("0.0") << Json(0.0) << false;
    QTest::newRow("boş liste") << j("[]") << false;
    // For lists and maps only emptiness counts. The 0 inside this map does not make it false.
    QTest::newRow("dolu harita") << j(R"({"a":0})") << true;
    // Spelled with an ASCII I, whereas the next row uses the dotless ı. These are different
    // letters, so both spellings have to be recognised as no.
    QTest::newRow("HAYIR") << Json("HAYIR") << false;
    QTest::newRow("hayır") << Json("hay\u0131r") << false;
    QTest::newRow("'0'") << Json("0") << false;
    QTest::newRow("boş metin") << Json("  ") << false;
    // Whatever is not empty, zero or a known word for no counts as yes, including words that make
    // no sense as an answer.
    QTest::newRow("herhangi kelime") << Json("belki") << true;
    QTest::newRow("null") << Json() << false;
    QTest::newRow("-1") << Json(-1) << true;
}

void TestEtiketModeli::mantikOku() {
    QFETCH(Json, deger);
    QFETCH(bool, beklenen);
    QCOMPARE(tarvix::mantikOku(deger), beklenen);
}

void TestEtiketModeli::listeler() {
    // Entries are trimmed and turned into text, and those left empty are dropped, so four entries
    // give two. The extra parentheses around the list keep its comma from splitting the macro's
    // arguments.
    QCOMPARE(metinListesiOku(j(R"([" a ", "", null, 3])")),
             (QList<QString>{QStringLiteral("a"), QStringLiteral("3")}));
    QVERIFY(metinListesiOku(j(R"({"x":"a"})")).isEmpty());

    // Entries that are not maps are skipped without an error, so positions shift: the map at index
    // 3 of the input ends up at index 1.
    const QList<Json> listeden = haritaListesiOku(j(R"([{"a":1}, 2, "x", {"b":2}])"));
    QCOMPARE(listeden.size(), 2);
    QCOMPARE(listeden.at(1), j(R"({"b":2})"));
    // A map is accepted in place of a list. Its values are taken, its keys are lost, and the same
    // filter drops k2.
    const QList<Json> haritadan = haritaListesiOku(j(R"({"k1":{"a":1},"k2":5,"k3":{"c":3}})"));
    QCOMPARE(haritadan.size(), 2);
    QCOMPARE(haritadan.at(1), j(R"({"c":3})"));
    QVERIFY(haritaListesiOku(Json("x")).isEmpty());

    // A caller gets a map in each case, an empty one for anything else, and can look up keys
    // without checking the type first.
    QCOMPARE(haritaOku(j(R"({"a":1})")), j(R"({"a":1})"));
    QCOMPARE(haritaOku(j("[1]")), Json::object());
    QCOMPARE(haritaOku(Json()), Json::object());
}

void TestEtiketModeli::sablonAyari_data() {
    QTest::addColumn<Json>("harita");
    QTest::addColumn<double>("en");
    QTest::addColumn<double>("yazi");
    QTest::addColumn<bool>("kalin");
    QTest::addColumn<QString>("konum");
    QTest::addColumn<int>("barkod");
    // Widths are clamped to 40 to 300 mm, also when they arrive as text: "350" gives 300, and "25"
    // in the next row gives 40.
    QTest::newRow("en 350 metni") << j(R"({"en_mm":"350"})") << 300.0 << 10.0 << true
                                  << QStringLiteral("sol_ust") << 78;
    QTest::newRow("en 25 metni") << j(R"({"en_mm":"25"})") << 40.0 << 10.0 << true
                                 << QStringLiteral("sol_ust") << 78;
    // Unreadable text gives the default of 100, not the lower limit of 40.
    QTest::newRow("en abc") << j(R"({"en_mm":"abc"})") << 100.0 << 10.0 << true << QStringLiteral("sol_ust")
                            << 78;
    // Lengths in mm are cut to whole numbers, unlike the font size two rows on, which keeps its
    // half point.
    QTest::newRow("en 120.7 metni") << j(R"({"en_mm":"120.7"})") << 120.0 << 10.0 << true
                                    << QStringLiteral("sol_ust") << 78;
    QTest::newRow("yazı 9,5") << j(R"({"yazi_pt":"9,5"})") << 100.0 << 9.5 << true
                              << QStringLiteral("sol_ust") << 78;
    QTest::newRow("yazı 20") << j(R"({"yazi_pt":20})") << 100.0 << 16.0 << true << QStringLiteral("sol_ust")
                             << 78;
    // True reads as the number 1, which is then raised to the lower limit of 6. The default of 10
    // applies only when nothing can be read.
    QTest::newRow("yazı true") << j(R"({"yazi_pt":true})") << 100.0 << 6.0 << true
                               << QStringLiteral("sol_ust") << 78;
    // A key that is present with null means no, whereas a missing key, tested two rows below,
    // keeps the default of bold.
    QTest::newRow("kalın null") << j(R"({"kalin":null})") << 100.0 << 10.0 << false
                                << QStringLiteral("sol_ust") << 78;
    QTest::newRow("kalın HAYIR") << j(R"({"kalin":"HAYIR"})") << 100.0 << 10.0 << false
                                 << QStringLiteral("sol_ust") << 78;
    QTest::newRow("kalın yok") << j(R"({"en_mm":100})") << 100.0 << 10.0 << true << QStringLiteral("sol_ust")
                               << 78;
    QTest::newRow("konum ' orta '") << j(R"({"logo_konum":" orta "})") << 100.0 << 10.0 << true
                                    << QStringLiteral("orta") << 78;
    // The position is trimmed but must match in case; an unknown word falls back to sol_ust.
    QTest::newRow("konum ORTA") << j(R"({"logo_konum":"ORTA"})") << 100.0 << 10.0 << true
                                << QStringLiteral("sol_ust") << 78;
    QTest::newRow("konum sag_ust") << j(R"({"logo_konum":"sag_ust"})") << 100.0 << 10.0 << true
                                   << QStringLiteral("sag_ust") << 78;
    QTest::newRow("barkod 150") << j(R"({"barkod_en":150})") << 100.0 << 10.0 << true
                                << QStringLiteral("sol_ust") << 100;
    // The barcode width is clamped to 40 to 100, so 39 gives 40 just as 150 gives 100 in the row
    // above.
    QTest::newRow("barkod '39'") << j(R"({"barkod_en":"39"})") << 100.0 << 10.0 << true
                                 << QStringLiteral("sol_ust") << 40;
}

void TestEtiketModeli::sablonAyari() {
    QFETCH(Json, harita);
    QFETCH(double, en);
    QFETCH(double, yazi);
    QFETCH(bool, kalin);
    QFETCH(QString, konum);
    QFETCH(int, barkod);
    const EtiketSablonAyari ayar = EtiketSablonAyari::oku(harita);
    QCOMPARE(ayar.enMm(), en);
    // No row sets the height or the logo height, so both must keep their defaults whatever the
    // other keys contain.
    QCOMPARE(ayar.boyMm(), 100.0);
    QCOMPARE(ayar.yaziPt(), yazi);
    QCOMPARE(ayar.kalin(), kalin);
    QCOMPARE(ayar.logoKonum(), konum);
    QCOMPARE(ayar.barkodEn(), barkod);
    QCOMPARE(ayar.logoBoyMm(), 12.0);
}

void TestEtiketModeli::varsayilanlar() {
    const EtiketSablonAyari bos = EtiketSablonAyari::oku(Json::object());
    QCOMPARE(bos.enMm(), 100.0);
    QCOMPARE(bos.boyMm(), 100.0);
    QCOMPARE(bos.yaziPt(), 10.0);
    QVERIFY(bos.kalin());
    QCOMPARE(bos.logoBoyMm(), 12.0);
    QCOMPARE(bos.logoKonum(), QStringLiteral("sol_ust"));
    QCOMPARE(bos.barkodEn(), 78);
    // The postal code and the phone are hidden only when the template is completely empty. One
    // unrelated key is enough to show them, as the second half of this test checks.
    QVERIFY(!bos.acik(QStringLiteral("posta_kodu")));
    QVERIFY(!bos.acik(QStringLiteral("telefon")));
    for (const char *alan : {"logo", "firma_adi", "mahalle", "ilce_il", "siparis_no", "kargo_firma",
                             "pazaryeri", "dikey_barkod", "hediye"})
        QVERIFY2(bos.acik(QString::fromLatin1(alan)), alan);
    // A map that is not empty but names no fields shows them all.
    const EtiketSablonAyari dolu = EtiketSablonAyari::oku(j(R"({"ad":"Şablon"})"));
    QVERIFY(dolu.acik(QStringLiteral("posta_kodu")));
    QVERIFY(dolu.acik(QStringLiteral("telefon")));
    QVERIFY(dolu.alanlar().isEmpty());
    // Logo heights are clamped and whole.
    QCOMPARE(EtiketSablonAyari::oku(j(R"({"logo_boy_mm":"4"})")).logoBoyMm(), 6.0);
    QCOMPARE(EtiketSablonAyari::oku(j(R"({"logo_boy_mm":30.9})")).logoBoyMm(), 30.0);
    // Something that is not a map is read like an empty template.
    QCOMPARE(EtiketSablonAyari::oku(Json("x")).enMm(), 100.0);
}

void TestEtiketModeli::alanlar_data() {
    QTest::addColumn<Json>("harita");
    QTest::addColumn<QStringList>("gizli");
    // The switches follow the same truth rules as mantikOku: the text "1" shows a field and the
    // number 0 hides it.
    QTest::newRow("harita, metin 1 ve sayı 0")
        << j(R"({"alanlar":{"telefon":"1","mahalle":0}})") << QStringList{QStringLiteral("mahalle")};
    QTest::newRow("JSON metni") << j(R"({"alanlar_json":"{\"logo\":false,\"hediye\":\"hayır\"}"})")
                                << QStringList{QStringLiteral("logo"), QStringLiteral("hediye")};
    // If the text cannot be parsed, no field is hidden, so a damaged template prints too much
    // rather than too little.
    QTest::newRow("bozuk JSON her şeyi gösterir") << j(R"({"alanlar_json":"{bozuk"})") << QStringList{};
    QTest::newRow("boş JSON metni") << j(R"({"alanlar_json":"   "})") << QStringList{};
    // When both forms are present the map wins outright; the two are not merged, so the phone
    // stays visible.
    QTest::newRow("harita metne üstün")
        << j(R"({"alanlar":{"logo":false},"alanlar_json":"{\"telefon\":false}"})")
        << QStringList{QStringLiteral("logo")};
    QTest::newRow("liste sayılmaz") << j(R"({"alanlar":["logo"]})") << QStringList{};
    // Null hides the field, while leaving the name out shows it.
    QTest::newRow("null gizler") << j(R"({"alanlar":{"siparis_no":null}})")
                                 << QStringList{QStringLiteral("siparis_no")};
}

void TestEtiketModeli::alanlar() {
    QFETCH(Json, harita);
    QFETCH(QStringList, gizli);
    const EtiketSablonAyari ayar = EtiketSablonAyari::oku(harita);
    // Goes through the fields in both directions: those in gizli must be off and the others on, so
    // a switch that affects a neighbouring field is caught too.
    for (const char *alan : {"logo", "firma_adi", "pazaryeri", "mahalle", "ilce_il", "posta_kodu", "telefon",
                             "siparis_no", "kargo_firma", "dikey_barkod", "hediye"}) {
        const QString ad = QString::fromLatin1(alan);
        QVERIFY2(ayar.acik(ad) == !gizli.contains(ad), alan);
    }
}

void TestEtiketModeli::resmiPng_data() {
    // The length is given by hand and must be changed with the text. 22 bytes encode to 32
    // characters with one slash and two padding signs, so the URL-safe and percent rows below have
    // something to rewrite.
    const QByteArray ham("\x89PNG\r\n\x1a\n-label-bytes?>", 22);
    const QString temiz = QString::fromLatin1(ham.toBase64());
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QByteArray>("beklenen");
    QTest::addColumn<bool>("var");
    QTest::newRow("düz") << temiz << ham << true;
    QString kirli = QStringLiteral("data:image/png;base64,") + temiz;
    // The prefix is 22 characters long, so this break falls 8 characters into the Base64 text. The
    // next one falls 11 in, in the middle of a group of four.
    kirli.insert(30, u'\n');
    kirli.insert(12 + 22, QStringLiteral("\r\n "));
    // Removes both padding signs; decoding has to cope without them.
    while (kirli.endsWith(u'='))
        kirli.chop(1);
    QTest::newRow("veri adresi, satır sonu, dolgusuz") << kirli << ham << true;
    QTest::newRow("URL-güvenli") << QString::fromLatin1(ham.toBase64(QByteArray::Base64UrlEncoding)) << ham
                                 << true;
    QString yuzde = temiz;
    yuzde.replace(u'+', QStringLiteral("%2B"))
        .replace(u'/', QStringLiteral("%2f"))
        .replace(u'=', QStringLiteral("%3D"));
    QTest::newRow("yüzde kaçışları") << yuzde << ham << true;
    // One character outside the alphabet makes the whole text undecodable; it is not skipped. The
    // field still counts as present, hence the true at the end.
    QTest::newRow("alfabe dışı karakter") << temiz.left(8) + u'*' + temiz.mid(8) << QByteArray() << true;
    QTest::newRow("boş") << QStringLiteral("   ") << QByteArray() << false;
    // A word meaning no counts as no image at all, unlike the damaged text two rows above.
    QTest::newRow("hayır") << QStringLiteral("hayır") << QByteArray() << false;
}

void TestEtiketModeli::resmiPng() {
    QFETCH(QString, metin);
    QFETCH(QByteArray, beklenen);
    QFETCH(bool, var);
    const Json harita = {{"resmi_png", metin.toStdString()}};
    const EtiketVerisi veri = EtiketVerisi::oku(harita);
    QCOMPARE(veri.resmiVar(), var);
    // Having an official image is enough to be printable even when its text does not decode. That
    // failure only shows when the label is drawn.
    QCOMPARE(veri.basilabilir(), var);
    const std::optional<QByteArray> bayt = veri.resmiPng();
    // An empty expectation stands for no value, so damaged text must give an empty optional and
    // not an empty byte array.
    QCOMPARE(bayt.has_value(), !beklenen.isEmpty());
    if (bayt)
        QCOMPARE(*bayt, beklenen);
}

void TestEtiketModeli::basilabilir_data() {
    QTest::addColumn<Json>("harita");
    QTest::addColumn<bool>("beklenen");
    // Line breaks and tabs count as blank, so a number made up only of whitespace does not make a
    // label printable.
    QTest::newRow("yalnız boşluklar") << Json{{"takip_no", " \t\r\n"}} << false;
    QTest::newRow("takip numarası") << Json{{"takip_no", " 123 "}} << true;
    // A number is turned into text before the check, so the value does not have to be a JSON
    // string.
    QTest::newRow("sayı olarak") << Json{{"takip_no", 42}} << true;
    QTest::newRow("hiçbiri") << Json::object() << false;
    QTest::newRow("liste harita yerine") << j("[1]") << false;
}

void TestEtiketModeli::basilabilir() {
    QFETCH(Json, harita);
    QFETCH(bool, beklenen);
    QCOMPARE(EtiketVerisi::oku(harita).basilabilir(), beklenen);
}

// Trimming differs by field: the firm name and logo address lose their outer spaces, while the
// recipient's name keeps them. Numbers become text, and a missing key gives empty text.
void TestEtiketModeli::metinAlanlari() {
    const Json harita = {{"firma_adi", "  Tarvix Ltd  "}, {"logo_url", " https://x/l.png\n"},
                         {"ad_soyad", " Ayşe "},          {"posta_kodu", 34000},
                         {"hediye_paketi", "evet"},       {"siparis_no", 7.0}};
    const EtiketVerisi veri = EtiketVerisi::oku(harita);
    QCOMPARE(veri.firmaAdi(), QStringLiteral("Tarvix Ltd"));
    QCOMPARE(veri.logoUrl(), QStringLiteral("https://x/l.png"));
    QCOMPARE(veri.adSoyad(), QStringLiteral(" Ayşe "));
    QCOMPARE(veri.postaKodu(), QStringLiteral("34000"));
    QCOMPARE(veri.siparisNo(), QStringLiteral("7"));
    QVERIFY(veri.hediyePaketi());
    QCOMPARE(veri.telefon(), QString());
}

} // namespace tst_etiket_modeli

#include "tests/destek/test_kaydi.h"
// The variant without a GUI is enough because nothing here draws or needs a font; a test that does
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_etiket_modeli::TestEtiketModeli)
#include "tst_etiket_modeli.moc"
