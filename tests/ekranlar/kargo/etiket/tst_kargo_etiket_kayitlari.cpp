// The label module's records read leniently: templates (clamps, field maps, comparisons, checks,
// the bodies), the metadata and the list, the print job with its leases and merges, the print
// records, and the number and channel helpers.
#include "app/ekranlar/kargo/etiket/etiket_sablonu.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kargo_etiket_kayitlari {

namespace {

// Malformed text throws, so a slip in a literal fails the test instead of being read as an empty
// record.
Json j(const char *metin) {
    return Json::parse(metin);
}

// Goes through the lenient reader, so what a literal leaves out is filled with the defaults that
// bosSablon() pins down.
EtiketSablonu sablon(const char *metin) {
    return EtiketSablonu::json(j(metin));
}

} // namespace

// Tests of the label records without server or session. Each test reads JSON text into a record
// and compares the fields, texts or bodies that come out. The class has no members, so the tests
// do not depend on their order.
class TstKargoEtiketKayitlari : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty object is a usable template: every value missing from the answer falls back to a
    // default. Other tests here rely on these numbers.
    void bosSablon() {
        const EtiketSablonu s = EtiketSablonu::json(Json::object());
        QCOMPARE(s.id(), 0);
        QCOMPARE(s.ad(), QStringLiteral("Standart Kargo Etiketi"));
        QCOMPARE(s.enMm(), 100);
        QCOMPARE(s.boyMm(), 100);
        QCOMPARE(s.logoKonum(), QStringLiteral("sol_ust"));
        QCOMPARE(s.logoBoyMm(), 12);
        QCOMPARE(s.barkodEn(), 78);
        QCOMPARE(s.yaziPt(), 10.0);
        QVERIFY(s.kalin() && s.aktif() && !s.varsayilan());
        // These two fields are off unless the server turns them on. A name the template does not
        // know counts as on.
        QVERIFY(!s.acik(QStringLiteral("posta_kodu")) && !s.acik(QStringLiteral("telefon")));
        QVERIFY(s.acik(QStringLiteral("logo")) && s.acik(QStringLiteral("bilinmeyen")));
        // The built-in fields are all listed even though the object named none.
        QCOMPARE(s.alanlar().size(), 11);
    }

    // Each row sends one odd value, and alan names the getter whose result is compared as text.
    // Numbers out of range are pulled to the nearest limit instead of being refused.
    void sablonOkuma_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("width clamped") << QByteArray(R"({"en_mm":500})") << "en"
                                       << "300";
        // Text that is no number gives the default of 100, not the lower limit.
        QTest::newRow("width letters") << QByteArray(R"({"en_mm":"abc"})") << "en"
                                       << "100";
        // Whole millimetres are cut, not rounded: 99.7 becomes 99.
        QTest::newRow("width text real") << QByteArray(R"({"en_mm":"99.7"})") << "en"
                                         << "99";
        QTest::newRow("barcode low") << QByteArray(R"({"barkod_en":20})") << "barkod"
                                     << "40";
        QTest::newRow("logo high") << QByteArray(R"({"logo_boy_mm":31})") << "logoBoy"
                                   << "30";
        // Font sizes go to the nearest half: 10.26 doubled is 20.52, rounded 21, halved 10.5.
        QTest::newRow("font halves") << QByteArray(R"({"yazi_pt":10.26})") << "pt"
                                     << "10.5";
        // The comma counts as a decimal sign: 11.2 doubled is 22.4, rounded 22, halved 11.
        QTest::newRow("font comma") << QByteArray(R"({"yazi_pt":"11,2"})") << "pt"
                                    << "11";
        // Without a stored path the template has no logo, so a lone address is dropped. The next
        // row has both and keeps the address, trimmed.
        QTest::newRow("logo url without path") << QByteArray(R"({"logo_url":"x.png"})") << "url"
                                               << "";
        QTest::newRow("logo url with path") << QByteArray(R"({"logo_yol":"a","logo_url":" u "})") << "url"
                                            << "u";
        // The field map may also arrive as JSON text inside a string. The phone field shows that
        // it was read, because it is off by default; with unreadable text, as in the next row, it
        // stays off.
        QTest::newRow("json fields") << QByteArray("{\"alanlar_json\":\"{\\\"telefon\\\":1}\"}") << "telefon"
                                     << "1";
        QTest::newRow("bad json fields") << QByteArray("{\"alanlar_json\":\"(telefon\"}") << "telefon"
                                         << "0";
        // When both keys are present "varsayilan_mi" decides, even with 0; "varsayilan" counts
        // only when the first is missing.
        QTest::newRow("default flag first")
            << QByteArray(R"({"varsayilan_mi":0,"varsayilan":1})") << "varsayilan"
            << "0";
        // Flags also come as Turkish words: "evet" is true here, and "Hayır" with its capital is
        // false in the next row.
        QTest::newRow("default second") << QByteArray(R"({"varsayilan":"evet"})") << "varsayilan"
                                        << "1";
        QTest::newRow("bold text no") << QByteArray(R"({"kalin":"Hayır"})") << "kalin"
                                      << "0";
        QTest::newRow("blank name") << QByteArray(R"({"ad":"  "})") << "ad"
                                    << "Standart Kargo Etiketi";
    }

    void sablonOkuma() {
        QFETCH(QByteArray, govde);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        const EtiketSablonu s = EtiketSablonu::json(Json::parse(govde.toStdString()));
        // All getters are read for every row and one is picked. A new row must use one of these
        // keys, because value() returns an empty string for an unknown one.
        const QHash<QString, QString> degerler{{"en", QString::number(s.enMm())},
                                               {"barkod", QString::number(s.barkodEn())},
                                               {"logoBoy", QString::number(s.logoBoyMm())},
                                               {"pt", QString::number(s.yaziPt())},
                                               {"url", s.logoUrl()},
                                               {"telefon", s.acik(QStringLiteral("telefon")) ? "1" : "0"},
                                               {"varsayilan", s.varsayilan() ? "1" : "0"},
                                               {"kalin", s.kalin() ? "1" : "0"},
                                               {"ad", s.ad()}};
        QCOMPARE(degerler.value(alan), beklenen);
    }

    // Rounds to the nearest half and keeps the result between 6 and 16: 10.3 doubled is 20.6, so
    // 21 and then 10.5, while 10.2 gives 20.4, so 20 and then 10.0. A NaN has no nearest half and
    // becomes the default 10.
    void puntoDuzelt_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("10.3") << 10.3 << 10.5;
        QTest::newRow("10.2") << 10.2 << 10.0;
        QTest::newRow("3") << 3.0 << 6.0;
        QTest::newRow("40") << 40.0 << 16.0;
        QTest::newRow("nan") << std::nan("") << 10.0;
    }

    void puntoDuzelt() {
        QFETCH(double, x);
        QFETCH(double, beklenen);
        QCOMPARE(EtiketSablonu::puntoDuzelt(x), beklenen);
    }

    // The order of the built-in fields does not follow the JSON: "ozel" is sent first but lands at
    // the end, and "logo" stays at the front. Unknown fields are kept, so they survive into the
    // map for drawing, where flags are written as 0 or 1.
    void bilinmeyenAlanSonaEklenir() {
        const EtiketSablonu s = sablon(R"({"alanlar":{"ozel":0,"logo":0}})");
        QCOMPARE(s.alanlar().last(), (std::pair<QString, bool>{"ozel", false}));
        QCOMPARE(s.alanlar().first(), (std::pair<QString, bool>{"logo", false}));
        QCOMPARE(s.cizimHaritasi()["alanlar"]["ozel"], Json(0));
    }

    void karsilastirma() {
        const EtiketSablonu a = sablon(R"({"id":3,"ad":"A","logo_boy_mm":12})");
        // farklar() names groups of settings and not single fields, so a new logo height shows up
        // as the logo layout.
        QCOMPARE(a.farklar(a.copyWith({.logoBoyMm = 20})), QList<QString>{"logo yerleşimi"});
        // Names are compared without outer blanks, so retyping a name with spaces is no change.
        QVERIFY(a.farklar(a.copyWith({.ad = QStringLiteral("  A ")})).isEmpty());
        // Being active is not a setting of the label: ayarlarAyni() ignores it, while operator==
        // sees it.
        const EtiketSablonu pasif = a.copyWith({.aktif = false});
        QVERIFY(a.ayarlarAyni(pasif));
        QVERIFY(!(a == pasif));
        // The groups come in a fixed order, and one group is named once however many of its fields
        // changed.
        QCOMPARE(a.farklar(a.copyWith({.enMm = 150, .yaziPt = 11, .alanlar = AlanHaritasi{}})),
                 (QList<QString>{"ölçü", "yazı", "alanlar"}));
        // The hash leaves the logo address out. A hash may ignore a field, but two equal templates
        // must never get different hashes.
        QCOMPARE(qHash(a), qHash(a.copyWith({.logoUrl = QStringLiteral("x")})));
        QCOMPARE(sablon(R"({"en_mm":100,"boy_mm":150,"kalin":1,"logo_yol":"a"})").ozet(),
                 QStringLiteral("100 x 150 mm · kalın · özel logo"));
        // The copy starts as a new template: id 0, no logo path, not the default, and active even
        // though its source is passive. The new name is trimmed.
        const EtiketSablonu kopya =
            sablon(R"({"id":4,"logo_yol":"a","logo_url":"b","varsayilan_mi":1,"aktif":0})")
                .yeniKopya(QStringLiteral(" Kopya "));
        QVERIFY(kopya.id() == 0 && kopya.logoYol().isEmpty() && !kopya.varsayilan() && kopya.aktif());
        QCOMPARE(kopya.ad(), QStringLiteral("Kopya"));
    }

    void govdeler() {
        const EtiketSablonu yeni =
            sablon(R"({"ad":" Yeni ","logo_yol":"l","logo_url":"u","varsayilan_mi":1})");
        // The body of an unsaved template leaves out the id. It also omits the logo address and
        // the default mark, although the template read both.
        const Json g = yeni.kayitGovdesi();
        QVERIFY(!g.contains("id") && !g.contains("logo_url") && !g.contains("varsayilan_mi"));
        QCOMPARE(g["ad"], Json("Yeni"));
        QCOMPARE(g["aktif"], Json(1));
        QCOMPARE(g["kalin"], Json(1));
        // With an id the body is an update and drops "aktif", so saving the settings of a stored
        // template does not send a change of its state.
        const Json kayitli = yeni.copyWith({.id = 5}).kayitGovdesi();
        QCOMPARE(kayitli["id"], Json(5));
        QVERIFY(!kayitli.contains("aktif"));
        // The drawing map differs from the save body: it keeps the default mark but still leaves
        // the address out.
        const Json c = yeni.cizimHaritasi();
        QVERIFY(!c.contains("logo_url"));
        QCOMPARE(c["varsayilan_mi"], Json(1));
        // The size must stay a real number in the JSON even when it is whole, as the default 10 is
        // here.
        QVERIFY(c["yazi_pt"].is_number_float());
        // Keys keep the order in which they were written. In a sorted map "ad" would come before
        // "id" and this would fail.
        QCOMPARE(c.begin().key(), std::string("id"));
    }

    void sablonHatalari() {
        // The prefix is needed because this slot has the same name and would hide the free
        // function. The name is emptied through copyWith, since the reader would replace a blank
        // one by the default. The sizes are passed as typed text, so text such as "1a0" can be
        // refused before it becomes a number.
        const auto h = tarvix::sablonHatalari(sablon(R"({"ad":"x"})").copyWith({.ad = QString()}),
                                              QStringLiteral("1a0"), QStringLiteral("150"));
        // Two entries, keyed by field: the height "150" is in order and adds none.
        QCOMPARE(h.size(), 2);
        QCOMPARE(h[0], (std::pair<QString, QString>{"ad", "Şablon adı boş olamaz."}));
        QCOMPARE(h[1], (std::pair<QString, QString>{"en_mm", "En: tam sayı (mm) girin."}));
        QCOMPARE(olcuHatasi(QStringLiteral(" ")), std::optional<QString>(QStringLiteral("bir değer girin.")));
        // Both limits are allowed: 301 is refused here and 40 passes below.
        QCOMPARE(olcuHatasi(QStringLiteral("301")),
                 std::optional<QString>(QStringLiteral("40–300 mm arasında olmalı.")));
        QVERIFY(!olcuHatasi(QStringLiteral("40")));
    }

    // Each row is a file name, a size in bytes, the server's metadata and the expected sentence,
    // which is empty when the file is accepted. With empty metadata the built-in types and the 2
    // MB limit apply.
    void logoDosyasi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<QString>("beklenen");
        const QString liste = QStringLiteral("Yalnız PNG, JPG, WEBP, SVG yükleyebilirsiniz.");
        // The ending is compared without regard to case, and "jpeg" is accepted although the
        // message lists only JPG.
        QTest::newRow("JPEG capitals") << "logo.JPEG" << qint64(10) << QByteArray("{}") << QString();
        QTest::newRow("no dot") << "logo" << qint64(10) << QByteArray("{}") << liste;
        QTest::newRow("gif") << "logo.gif" << qint64(10) << QByteArray("{}") << liste;
        QTest::newRow("empty png") << "a.png" << qint64(0) << QByteArray("{}") << "Dosya boş.";
        // One byte above the limit: 2 x 1024 x 1024 is 2097152.
        QTest::newRow("too big") << "a.png" << qint64(2097153) << QByteArray("{}")
                                 << "Logo en fazla 2 MB olabilir.";
        // The limit of the server replaces the built-in one: 1572864 / 1048576 is 1.5, and 2000000
        // bytes exceed it.
        QTest::newRow("1.5 MiB") << "a.png" << qint64(2000000)
                                 << QByteArray(R"({"logo":{"azami_bayt":1572864}})")
                                 << "Logo en fazla 1.5 MB olabilir.";
        // Types the module does not support are dropped from the server's list, so GIF disappears
        // and PNG alone remains in the message.
        QTest::newRow("only png") << "a.svg" << qint64(5)
                                  << QByteArray(R"({"logo":{"turler":["GIF","png"]}})")
                                  << "Yalnız PNG yükleyebilirsiniz.";
    }

    void logoDosyasi() {
        QFETCH(QString, ad);
        QFETCH(qint64, boyut);
        QFETCH(QByteArray, meta);
        QFETCH(QString, beklenen);
        const auto h = logoDosyaHatasi(ad, boyut, SablonMeta::json(Json::parse(meta.toStdString())));
        QCOMPARE(h.value_or(QString()), beklenen);
    }

    void meta() {
        // The key in capitals is read too. A field may be a list of name, description and default,
        // or an object; the plain 3 under "bos" is neither and is skipped, which leaves two
        // fields.
        const SablonMeta m = SablonMeta::json(j(R"({
            "ALANLAR": {"telefon": ["Telefon", "", true], "yeni": {"baslik": "Yeni alan"}, "bos": 3},
            "hazir_olculer": [["A5", 148, 210], ["Küçük", 30, 50]],
            "logo_konumlari": [{"kod": "orta", "ad": ""}]})"));
        QCOMPARE(m.alanlar.size(), 2);
        // The server sent an empty description, so the reader supplies its own text.
        QCOMPARE(m.alanlar[0].aciklama,
                 QStringLiteral("Pazaryerlerinin çoğu telefonu vermez; veri yoksa basılmaz."));
        QVERIFY(m.alanlar[0].varsayilan);
        QCOMPARE(m.alanlar[1].ad, QStringLiteral("Yeni alan"));
        // A field without a default flag counts as on.
        QVERIFY(m.alanlar[1].varsayilan);
        // The 30 mm wide size is dropped because it lies below the 40 mm minimum. A size without a
        // code gets one from its measures, "148x210".
        QCOMPARE(m.hazirOlculer, (QList<HazirOlcu>{{"148x210", "A5", 148, 210}}));
        // A blank name falls back to the code.
        QCOMPARE(m.logoKonumlari, (QList<std::pair<QString, QString>>{{"orta", "orta"}}));
        // Sizes may also be an object whose keys are the codes; a missing name is then built from
        // the measures. An answer without fields gives the built-in ones.
        const SablonMeta o = SablonMeta::json(j(R"({"hazir_olculer": {"kare": {"en": 60, "boy": 40}}})"));
        QCOMPARE(o.hazirOlculer, (QList<HazirOlcu>{{"kare", "60 x 40 mm", 60, 40}}));
        QCOMPARE(o.alanlar, SablonAlani::yerlesik());
        QCOMPARE(o.logoUzantilari(), (QList<QString>{"png", "jpg", "jpeg", "webp", "svg"}));
    }

    void liste() {
        const SablonListesi l = SablonListesi::json(j(R"({
            "sablonlar": [{"id": 0, "ad": "Sunucu Standardı", "en_mm": 120, "logo_yol": "x"},
                          {"id": 7, "ad": "Yedi", "aktif": 0},
                          {"id": 8, "ad": "Sekiz", "varsayilan_mi": 1},
                          {"id": 9, "ad": "Dokuz"}],
            "varsayilan_id": 99, "firma_logo_url": " l/f.png "})"));
        // Four rows are sent and three remain: the row with id 0 is the server's standard template
        // and moves to standart().
        QCOMPARE(l.sablonlar().size(), 3);
        QCOMPARE(l.standart().ad(), QStringLiteral("Sunucu Standardı"));
        QCOMPARE(l.standart().enMm(), 120);
        // The standard template is made default and active, and it loses the logo path "x" that
        // its row carried.
        QVERIFY(l.standart().varsayilan() && l.standart().aktif() && l.standart().logoYol().isEmpty());
        QCOMPARE(l.varsayilanSablon()->id(), 8); // 99 is unknown: the first marked default
        // Template 7 is passive, so 8 and 9 remain.
        QCOMPARE(l.aktifler().size(), 2);
        QCOMPARE(l.aktifler().first().id(), 8);
        QVERIFY(l.kayitli());
        QCOMPARE(l.firmaLogoUrl(), QStringLiteral("l/f.png"));
        // Id 0 cannot be looked up; the standard template is reached through standart().
        QVERIFY(!l.bul(0));
        // Being named as the default does not bring a passive template into the active list.
        const SablonListesi pasifVarsayilan = SablonListesi::json(
            j(R"({"sablonlar": [{"id": 7, "aktif": 0}, {"id": 9}], "varsayilan_id": 7})"));
        QCOMPARE(pasifVarsayilan.aktifler().size(), 1);
        QCOMPARE(pasifVarsayilan.aktifler().first().id(), 9);
        // When no row has id 0, the standard template is read from the metadata's own default.
        QCOMPARE(SablonListesi::json(j(R"({"meta":{"varsayilan":{"ad":"M"}}})")).standart().ad(),
                 QStringLiteral("M"));
    }

    // ---- print jobs

    void isOkuma() {
        // Reading a job adds its orders to this set, and orders already in it are dropped, as the
        // client's print-job test shows. The set starts empty, so both orders survive.
        QSet<QString> goruldu;
        const ManuelBaskiIsi is = ManuelBaskiIsi::json(j(R"({
            "etiketler": [{"siparis_no": "1", "takip_no": "t"}, {"pazaryeri": "n11", "siparis_no": "2"},
                          {"siparis_no": "1", "takip_no": "u"}],
            "sablon": {"id": 3, "en_mm": 100},
            "uyarilar": [" 1: otomatik yazdırmada ", "", "2: eksik", "3: genel"],
            "eksikler": [{"barkod": "2", "sebep": "takip_yok"}, {"kanal": "", "no": "", "sebep": "", "mesaj": ""}],
            "oto_kirada": {"trendyol": ["1", " "], "n11": "x"},
            "basimlar": {"trendyol": {"1": {"sayi": 2}, "4": 0}}})"),
                                                       goruldu, QStringLiteral("trendyol"));
        // Labels are grouped by order even when they are not adjacent: the first and third entry
        // both belong to order 1.
        QCOMPARE(is.siparisler.size(), 2);
        QCOMPARE(is.siparisler[0].etiketler.size(), 2);
        // A label's own "pazaryeri" wins over the channel passed in, which order 1 takes.
        QCOMPARE(is.siparisler[1].kanal, QStringLiteral("n11"));
        QCOMPARE(goruldu, (QSet<QString>{"trendyol|1", "n11|2"}));
        // A missing entry in which every part is blank says nothing and is skipped.
        QCOMPARE(is.eksikler.size(), 1);
        // Without a message from the server, the known reason code is turned into a sentence.
        QCOMPARE(
            is.eksikler[0].aciklama(),
            QStringLiteral("Kargo takip numarası yok; etiket basılamaz (önce siparişi senkronize edin)."));
        // The blank number is skipped, and so is "n11", whose value is not a list.
        QCOMPARE(is.otoKiralar, (QList<OtoKira>{{"trendyol", "1"}}));
        QVERIFY(!is.otoKirada);
        // Print counts are keyed by channel and number, and the zero for order 4 is no record.
        QCOMPARE(is.basimlar.keys(), QList<QString>{"trendyol|1"});
        QVERIFY(is.basimlarVar);
        // The lease already tells about order 1 and the missing list about number 2, so their
        // warnings are not repeated; the blank one is dropped. Only the third says something new.
        QCOMPARE(is.gosterilecekUyarilar(), QList<QString>{"3: genel"});
        // A label without a tracking number cannot be printed, so order 2 is not printable.
        QVERIFY(!is.siparisler[1].basilabilir());
        QVERIFY(is.siparisler[0].basilabilir());
        // Besides numbers, the lease may be a bare true or a count such as 2. An object whose
        // values are not lists yields no lease.
        QVERIFY(ManuelBaskiIsi::json(j(R"({"oto_kirada": true})"), goruldu, {}).otoKirada);
        QVERIFY(ManuelBaskiIsi::json(j(R"({"oto_kirada": 2})"), goruldu, {}).otoKiraVar());
        QVERIFY(!ManuelBaskiIsi::json(j(R"({"oto_kirada": {"a": 1}})"), goruldu, {}).otoKiraVar());
    }

    // Both warnings start with the leased number 5, yet only the one about automatic printing
    // repeats the lease. The address warning must stay visible.
    void kiraUyarisiYalnizOtomatikIcin() {
        QSet<QString> g;
        const ManuelBaskiIsi is = ManuelBaskiIsi::json(
            j(R"({"uyarilar": ["5: adres kısa", "5: otomatik yazdırma sırasında"], "oto_kirada": ["5"]})"), g,
            "n11");
        QCOMPARE(is.gosterilecekUyarilar(), QList<QString>{"5: adres kısa"});
    }

    // Joins the pieces of one job. Scalars come from the first piece, lists are joined in order of
    // first appearance without repeats.
    void birlestirme() {
        QSet<QString> g;
        const ManuelBaskiIsi a = ManuelBaskiIsi::json(j(R"({
            "etiketler": [{"siparis_no": "1"}], "sablon": {"id": 1}, "uyarilar": ["u", "v"],
            "eksikler": [{"no": "9", "sebep": "bulunamadi"}, {"no": "", "sebep": "no_yok"}],
            "oto_kirada": ["1"], "basimlar": {"k": {"1": 1}}})"),
                                                      g, "k");
        const ManuelBaskiIsi b = ManuelBaskiIsi::json(j(R"({
            "etiketler": [{"siparis_no": "2"}], "sablon": {"id": 2}, "uyarilar": ["v", "w"],
            "eksikler": [{"no": "9", "sebep": "bulunamadi", "mesaj": "başka"}, {"no": "9", "sebep": "coklu"},
                         {"no": "", "sebep": "no_yok"}],
            "oto_kirada": ["1", "2"]})"),
                                                      g, "k");
        const ManuelBaskiIsi m = ManuelBaskiIsi::birlestir({a, b});
        QCOMPARE(m.sablon, j(R"({"id": 1})"));
        QCOMPARE(m.uyarilar, (QList<QString>{"u", "v", "w"}));
        // The first piece gives two entries. From the second, number 9 with "bulunamadi" is a
        // repeat despite its other message, while "coklu" is a new reason. An entry without a
        // number cannot be matched to another, so the second "no_yok" stays: 2 + 2 = 4.
        QCOMPARE(m.eksikler.size(), 4);
        QCOMPARE(m.otoKiralar.size(), 2);
        QCOMPARE(m.siparisler.size(), 2);
        // The counts are known for the whole job only if every piece brought them, and the second
        // did not. Joining no pieces also gives false.
        QVERIFY(!m.basimlarVar);
        QVERIFY(!ManuelBaskiIsi::birlestir({}).basimlarVar);
        QVERIFY(ManuelBaskiIsi::birlestir({a}).basimlarVar);
    }

    // A print record may be an object, a number or a boolean. Zero and false mean no record, true
    // counts as one print, and the object form accepts "basim_sayisi" and "son_basim" as other
    // keys, with text trimmed.
    void basimBilgisi_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<int>("sayi"); // 0: none
        QTest::addColumn<QString>("son");
        QTest::newRow("zero count") << QByteArray(R"({"sayi":0})") << 0 << QString();
        QTest::newRow("number") << QByteArray("3") << 3 << QString();
        QTest::newRow("true") << QByteArray("true") << 1 << QString();
        QTest::newRow("false") << QByteArray("false") << 0 << QString();
        QTest::newRow("text count") << QByteArray(R"({"basim_sayisi":"2","son_basim":" 2024-03-05 14:07 "})")
                                    << 2 << "2024-03-05 14:07";
    }

    void basimBilgisi() {
        QFETCH(QByteArray, deger);
        QFETCH(int, sayi);
        QFETCH(QString, son);
        const auto b = BasimBilgisi::oku(Json::parse(deger.toStdString()));
        // An absent record is compared as 0 and an empty date, which is how the rows write it.
        QCOMPARE(b ? b->sayi : 0, sayi);
        QCOMPARE(b ? b->son : QString(), son);
    }

    void yardimcilar() {
        // Typed text is split at commas, semicolons, line breaks and spaces, and a number given
        // twice is kept once.
        const TemizNumaralar iki = numaralariTemizle({QStringLiteral("12,\n34 ;12")});
        QCOMPARE(iki.nolar, (QList<QString>{"12", "34"}));
        QVERIFY(!iki.kesildi);
        QList<QString> yuzElli, yuz;
        for (int i = 0; i < 150; ++i)
            yuzElli << QString::number(i);
        // The limit is 100 numbers: 150 are cut to the first 100 and marked as cut, while exactly
        // 100 pass unmarked.
        yuz = yuzElli.mid(0, 100);
        QVERIFY(numaralariTemizle(yuzElli).kesildi);
        QCOMPARE(numaralariTemizle(yuzElli).nolar, yuz);
        QVERIFY(!numaralariTemizle(yuz).kesildi);
        // A number the server listed keeps its space: split, "HB 4417720915" would print nothing.
        const TemizNumaralar listeden = numaralariTemizle(
            {QStringLiteral(" HB 4417720915 "), QStringLiteral("HB 4417720915"), QStringLiteral("12,34")},
            NumaraKaynagi::listeden);
        QCOMPARE(listeden.nolar, (QList<QString>{"HB 4417720915", "12,34"}));
        // The same text from the default source is split at the space, because there a space
        // separates two numbers.
        QCOMPARE(numaralariTemizle({QStringLiteral("HB 4417720915")}).nolar,
                 (QList<QString>{"HB", "4417720915"}));
        // 45 items in pieces of 20 give 20, 20 and 5. An empty list gives no piece, and a piece
        // size of 0 throws, since it could never use up the list.
        const QList<int> kirkBes(45, 1);
        const auto p = parcalara(kirkBes, 20);
        QCOMPARE(p.size(), 3);
        QCOMPARE(p[2].size(), 5);
        QVERIFY(parcalara(QList<int>{}, 20).isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parcalara(kirkBes, 0));
        QCOMPARE(kargoKanalAdi(QStringLiteral("pttavm")), QStringLiteral("PTT AVM"));
        // A channel without a known name is shown as it was given.
        QCOMPARE(kargoKanalAdi(QStringLiteral("idefix")), QStringLiteral("idefix"));
        QCOMPARE(kargoKanalAdi(QStringLiteral("Trendyol")), QStringLiteral("Trendyol"));
        // The date is turned round to day, month and year and loses its seconds. Without a date
        // the wording changes, and a text that is no date is shown unchanged.
        QCOMPARE(basimMetni({2, QStringLiteral("2024-03-05 14:07:33")}),
                 QStringLiteral("2 kez · son 05.03.2024 14:07"));
        QCOMPARE(basimMetni({1, QString()}), QStringLiteral("1 kez basıldı"));
        QCOMPARE(basimMetni({4, QStringLiteral("dün")}), QStringLiteral("4 kez · son dün"));
    }

    void kayitlar() {
        const BasimGecmisiSatiri s = BasimGecmisiSatiri::json(
            j(R"({"siparis_no":" 5 ","basim_sayisi":"3","son_basim":"t","son_kullanici":"Ali"})"));
        QCOMPARE(s.siparisNo, QStringLiteral("5"));
        QCOMPARE(s.sayi, 3);
        QCOMPARE(s.son, QStringLiteral("t"));
        QCOMPARE(s.kullanici, QStringLiteral("Ali"));
        // An empty label is replaced by the built-in sample, and the preview is then marked as a
        // sample even though the answer says false. With a filled label the mark depends on the
        // flag, which may also sit inside the label.
        const OnizlemeVerisi ornek = OnizlemeVerisi::json(j(R"({"etiket":{}, "ornek_mi": false})"));
        QVERIFY(ornek.ornekMi);
        QCOMPARE(ornek.etiket["takip_no"], Json("7330036841908240"));
        QVERIFY(!OnizlemeVerisi::json(j(R"({"etiket":{"a":1}})")).ornekMi);
        QVERIFY(OnizlemeVerisi::json(j(R"({"etiket":{"ornek_mi":1}})")).ornekMi);
        // Four rows, of which the one with a blank number is dropped; "no" is accepted for
        // "siparis_no". Order 2 is printed, so 1 and 3 are unprinted, but 3 has no tracking number
        // and only order 1 is left to print.
        const YeniSiparisListesi y = YeniSiparisListesi::json(j(R"({"ogeler":[
            {"no":"1"}, {"siparis_no":"2","basim":2}, {"siparis_no":"3","takip_var":0}, {"siparis_no":""}]})"));
        QCOMPARE(y.ogeler.size(), 3);
        QCOMPARE(y.toplam, 3);
        QCOMPARE(y.basilmis, 1);
        QCOMPARE(y.basilmamis, 2);
        QCOMPARE(y.basilacaklar().size(), 1);
        // An unknown reason code without a message is shown as it is, so a new code from the
        // server still says something.
        QCOMPARE(EksikEtiket::json(j(R"({"sebep":"yeni_kod"})")).aciklama(), QStringLiteral("yeni_kod"));
        // The message does not count in the comparison; birlestirme() shows the same rule when it
        // drops a repeat with another text.
        QVERIFY((EksikEtiket{"a", "1", "s", "x"} == EksikEtiket{"a", "1", "s", "y"}));
    }
};

} // namespace tst_kargo_etiket_kayitlari

#include "tests/destek/test_kaydi.h"
// As in the client's tests, the moc file has to follow because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_GUILESS_MAIN(tst_kargo_etiket_kayitlari::TstKargoEtiketKayitlari)
#include "tst_kargo_etiket_kayitlari.moc"
