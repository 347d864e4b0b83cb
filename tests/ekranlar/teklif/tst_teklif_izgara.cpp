// The line grid's rules without pixels: a typed value per column and line type to the change sent
// or the message that refuses it, the cells' texts, money and profit, the Tab and Enter walks, the
// column widths, the currency of a new line and a new line's body.
#include "app/ekranlar/teklif/izgara/tkl_sutun.h"
#include "app/ekranlar/teklif/tkl_taslak.h"

#include <QtTest>

using namespace tarvix;

namespace tst_teklif_izgara {

namespace {

// Feeds lines parsed from JSON into the grid's free functions and compares what they return, so no
// widget or server takes part. For an existing cell the functions form a circle: one decides
// whether it opens, others give the text or choice the editor starts with, and tklHucreGovdesi
// turns the typed text back into a change, into nothing, or into a thrown message. The shown text
// is a separate path with its own formatting. A new line skips the cells: KalemTaslagi builds its
// whole body at once. The four sample lines are shared by many tests, so changing a value in them
// changes expectations far below.
TeklifKalem satir(const char *json) {
    return TeklifKalem(Json::parse(json));
}

// The "aynı" rows depend on these stored values: typing 12,5 as price, %20 as tax, V1 as code or
// USD as currency must count as no change.
const char *kUrun =
    R"({"id":1,"kalem_tipi":"urun","urun_adi":"Vida","urun_kodu":"V1","miktar":2,"birim":"Adet",
                        "fiyat":12.5,"para_birimi":"USD","iskonto_orani":5,"kdv_orani":20,"alis_fiyati":8})";
// A recurring service, the kind of line whose period cells open. "opsiyonel" is stored as the
// number 1, so the tests also cover reading a number as a yes.
const char *kHizmet = R"({"id":2,"kalem_tipi":"hizmet","urun_adi":"Bakım","miktar":1,"fiyat":100,
                          "periyot":"aylik","periyot_adet":3,"kdv_orani":20,"opsiyonel":1})";
// The short name and the long text differ on purpose, to show which of the two a cell uses.
const char *kMetin = R"({"id":3,"kalem_tipi":"metin","urun_adi":"Not","serbest_metin":"Not uzun"})";
const char *kBaslik = R"({"id":4,"kalem_tipi":"baslik","urun_adi":"Bölüm","fiyat":0})";

} // namespace

} // namespace tst_teklif_izgara

// TklSutun is a column type in the tables, so it needs a meta type; the declaration stands outside
// the test's namespace because the macro requires global scope.
Q_DECLARE_METATYPE(tarvix::TklSutun)

namespace tst_teklif_izgara {

// The slots share nothing but the constant sample lines, so they can run alone or in any order.
class TstTeklifIzgara : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (column, line, typed text) → the change map, none ("-"), or the message.
    void hucreGovdesi_data() {
        QTest::addColumn<TklSutun>("sutun");
        QTest::addColumn<QByteArray>("kalem");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("sonuc"); // the JSON, "-" for none, "!message" for a refusal
        // Copies as QByteArray, the type of the "kalem" column; a plain const char * would be
        // stored as a QString and not match it.
        const QByteArray u(kUrun), h(kHizmet), m(kMetin), b(kBaslik);
        // A rate typed as a fraction is read as a percentage: 0,18 becomes 18, the same change as
        // typing 18 in the next row.
        QTest::newRow("kdv oran") << TklSutun::kdv << u << "0,18"
                                  << R"({"kdv_orani":18.0})";
        QTest::newRow("kdv tam") << TklSutun::kdv << u << "18"
                                 << R"({"kdv_orani":18.0})";
        // The percent sign is ignored, and the 20 that remains equals the stored rate, so nothing
        // is sent.
        QTest::newRow("kdv aynı") << TklSutun::kdv << u << "%20"
                                  << "-";
        // The upper limit is 100. The message quotes the typed text, so the user sees which input
        // was refused.
        QTest::newRow("kdv 101") << TklSutun::kdv << u << "101"
                                 << "!“101” kabul edilmez: KDV %0 ile %100 arasında olmalı.";
        // Emptying the tax means a rate of 0, and emptying the price below means 0 too. An empty
        // quantity is refused instead.
        QTest::newRow("kdv boş") << TklSutun::kdv << u << ""
                                 << R"({"kdv_orani":0.0})";
        QTest::newRow("fiyat boş") << TklSutun::fiyat << u << " "
                                   << R"({"fiyat":0.0})";
        // The point groups thousands and the comma starts the decimals: 1.234,5 becomes 1234.5.
        QTest::newRow("fiyat türkçe") << TklSutun::fiyat << u << "1.234,5"
                                      << R"({"fiyat":1234.5})";
        QTest::newRow("fiyat aynı") << TklSutun::fiyat << u << "12,5"
                                    << "-";
        QTest::newRow("fiyat eksi") << TklSutun::fiyat << u << "-1"
                                    << "!“-1” kabul edilmez: fiyat eksi olamaz.";
        // The text is trimmed before it is quoted: " abc " appears as “abc”.
        QTest::newRow("fiyat yazı")
            << TklSutun::fiyat << u << " abc "
            << "!“abc” okunamadı: yalnız rakam, binlik için nokta, ondalık için virgül yazın "
               "(ör. 1.250,50).";
        // A repeated comma has a message of its own, apart from the one for text that is no number
        // at all.
        QTest::newRow("fiyat iki virgül")
            << TklSutun::fiyat << u << "1,234,56"
            << "!“1,234,56” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50).";
        QTest::newRow("miktar boş") << TklSutun::miktar << u << ""
                                    << "!Miktar boş bırakılamaz.";
        QTest::newRow("miktar eksi") << TklSutun::miktar << u << "-2"
                                     << "!“-2” kabul edilmez: miktar eksi olamaz.";
        QTest::newRow("miktar") << TklSutun::miktar << u << "3"
                                << R"({"miktar":3.0})";
        QTest::newRow("iskonto 100 üstü") << TklSutun::iskonto << u << "100,5"
                                          << "!“100,5” kabul edilmez: iskonto %0 ile %100 arasında olmalı.";
        // A typed zero is refused, but an empty period count in the next row falls back to 1,
        // because a recurring line always covers at least one period.
        QTest::newRow("dönem sıfır") << TklSutun::periyotAdet << h << "0"
                                     << "!“0” kabul edilmez: dönem adedi sıfırdan büyük olmalı.";
        QTest::newRow("dönem boş") << TklSutun::periyotAdet << h << ""
                                   << R"({"periyot_adet":1.0})";
        QTest::newRow("maliyet eksi") << TklSutun::maliyet << u << "-3"
                                      << "!“-3” kabul edilmez: maliyet eksi olamaz.";
        QTest::newRow("ad boş") << TklSutun::ad << u << "  "
                                << "!Ad boş bırakılamaz.";
        // One character above the limit of 300; a product's name is refused, never cut.
        QTest::newRow("ad 301") << TklSutun::ad << u << QString(301, QLatin1Char('a'))
                                << "!Ad en çok 300 karakter olabilir.";
        // The spaces are removed before comparing, so " Vida " equals the stored name and sends
        // nothing.
        QTest::newRow("ad aynı") << TklSutun::ad << u << " Vida "
                                 << "-";
        QTest::newRow("ad") << TklSutun::ad << u << "Somun"
                            << R"({"urun_adi":"Somun"})";
        // A text line accepts what a product refuses. The name is cut to its first 300 characters
        // while "serbest_metin" keeps all 301, so nothing the user typed is lost.
        QTest::newRow("metin ad") << TklSutun::ad << m << QString(301, QLatin1Char('b'))
                                  << QStringLiteral(R"({"urun_adi":"%1","serbest_metin":"%2"})")
                                         .arg(QString(300, QLatin1Char('b')), QString(301, QLatin1Char('b')));
        // An empty unit is quietly left as it was, with neither a change nor a message.
        QTest::newRow("birim boş") << TklSutun::birim << u << ""
                                   << "-";
        QTest::newRow("birim uzun") << TklSutun::birim << u << QString(31, QLatin1Char('k'))
                                    << "!Birim en çok 30 karakter olabilir.";
        QTest::newRow("kod") << TklSutun::kod << u << " V2 "
                             << R"({"urun_kodu":"V2"})";
        QTest::newRow("kod aynı") << TklSutun::kod << u << "V1"
                                  << "-";
        // A product has no period, so leaving the service type also resets both period fields in
        // the same change. Going the other way, in the next row, sends the type alone.
        QTest::newRow("tip hizmetten")
            << TklSutun::tip << h << "urun"
            << R"({"kalem_tipi":"urun","periyot":"tek_seferlik","periyot_adet":1})";
        QTest::newRow("tip hizmete") << TklSutun::tip << u << "hizmet"
                                     << R"({"kalem_tipi":"hizmet"})";
        // Choice cells take the stored code, not the shown label: "urun" passes above, while the
        // label "Ürün" is refused.
        QTest::newRow("tip geçersiz") << TklSutun::tip << u << "Ürün"
                                      << "!Geçersiz seçim: Ürün";
        // Switching to a one-time period also sets the count to 1; otherwise the sample's count of
        // 3 would stay behind in a cell that no longer opens.
        QTest::newRow("periyot tek") << TklSutun::periyot << h << "tek_seferlik"
                                     << R"({"periyot":"tek_seferlik","periyot_adet":1})";
        QTest::newRow("para") << TklSutun::para << u << "EUR"
                              << R"({"para_birimi":"EUR"})";
        QTest::newRow("para aynı") << TklSutun::para << u << "USD"
                                   << "-";
        // The typed "0" is sent as a JSON boolean, although the line stores a number.
        QTest::newRow("ops kapat") << TklSutun::opsiyonel << h << "0"
                                   << R"({"opsiyonel":false})";
        // "true" and the stored 1 mean the same, so there is no change to send.
        QTest::newRow("ops aynı") << TklSutun::opsiyonel << h << "true"
                                  << "-";
        // The product has no "vergi_dahil" field; its absence counts as off, so turning it on is a
        // change.
        QTest::newRow("kdv dahil aç") << TklSutun::vergiDahil << u << "1"
                                      << R"({"vergi_dahil":true})";
        // The amount is calculated and not entered, so text for this column gives no change.
        QTest::newRow("tutar alanı yok") << TklSutun::tutar << u << "5"
                                         << "-";
        // A heading sends its name alone; "serbest_metin" goes along only for a text line.
        QTest::newRow("başlık ad") << TklSutun::ad << b << "Yeni bölüm"
                                   << R"({"urun_adi":"Yeni bölüm"})";
    }
    void hucreGovdesi() {
        QFETCH(TklSutun, sutun);
        QFETCH(QByteArray, kalem);
        QFETCH(QString, metin);
        QFETCH(QString, sonuc);
        const TeklifKalem k = satir(kalem.constData());
        // A refusal arrives as an exception, while "nothing to send" is an empty optional. The two
        // must stay apart, since only the first has something to tell the user.
        try {
            const std::optional<Json> g = tklHucreGovdesi(sutun, k, metin);
            // The body is dumped only when there is one, so a failure shows the change that was
            // not expected.
            if (sonuc == QLatin1String("-"))
                QVERIFY2(!g, g ? g->dump().c_str() : "");
            else {
                QVERIFY(g);
                QCOMPARE(*g, Json::parse(sonuc.toStdString()));
            }
        } catch (const TklHucreHatasi &h) {
            // The added "!" means a thrown message can only match a row that expects a refusal; a
            // row expecting JSON or "-" fails here.
            QCOMPARE(QLatin1Char('!') + h.mesaj(), sonuc);
        }
    }

    // Which cells open, per line type.
    void duzenlenir() {
        const TeklifKalem u = satir(kUrun), h = satir(kHizmet), m = satir(kMetin);
        // A one-time service, to separate the line type from the period: it is a service, yet it
        // has no count to edit.
        const TeklifKalem tek = satir(R"({"kalem_tipi":"hizmet","periyot":"tek_seferlik"})");
        QVERIFY(!tklDuzenlenir(TklSutun::tutar, u));
        QVERIFY(!tklDuzenlenir(TklSutun::periyot, u));
        QVERIFY(tklDuzenlenir(TklSutun::periyot, h));
        QVERIFY(tklDuzenlenir(TklSutun::periyotAdet, h));
        // The count opens only for a recurring period; for a one-time line it is fixed at 1, as
        // the "periyot tek" change shows.
        QVERIFY(!tklDuzenlenir(TklSutun::periyotAdet, tek));
        // A text line keeps its name and type open, so it can be turned into another type, while
        // the price and the optional mark stay closed.
        QVERIFY(tklDuzenlenir(TklSutun::ad, m) && tklDuzenlenir(TklSutun::tip, m));
        QVERIFY(!tklDuzenlenir(TklSutun::fiyat, m));
        QVERIFY(!tklDuzenlenir(TklSutun::opsiyonel, m));
    }

    // The editor's opening texts and the number input form.
    void girdiler() {
        const TeklifKalem u = satir(kUrun);
        QCOMPARE(tklHucreGirdisi(TklSutun::fiyat, u), QStringLiteral("12,5"));
        // The editor gets at most four decimals, rounded, and no thousands point: 1234.56789 opens
        // as 1234,5679.
        QCOMPARE(tklHucreGirdisi(TklSutun::fiyat, satir(R"({"fiyat":1234.56789})")),
                 QStringLiteral("1234,5679"));
        // A price of 0 opens empty, and an empty price is read back as 0, so opening and closing
        // the cell changes nothing. A tax of 0 opens as "0", being a real rate.
        QCOMPARE(tklHucreGirdisi(TklSutun::fiyat, satir(R"({"fiyat":0})")), QString());
        QCOMPARE(tklHucreGirdisi(TklSutun::kdv, satir(R"({"kdv_orani":0})")), QStringLiteral("0"));
        // Missing fields open with the defaults a new line also gets, 1 and "Adet".
        QCOMPARE(tklHucreGirdisi(TklSutun::miktar, satir("{}")), QStringLiteral("1"));
        QCOMPARE(tklHucreGirdisi(TklSutun::birim, satir("{}")), QStringLiteral("Adet"));
        // The long text opens, not the short name; editing the name could otherwise overwrite the
        // full text with a shortened one.
        QCOMPARE(tklHucreGirdisi(TklSutun::ad, satir(kMetin)), QStringLiteral("Not uzun"));
        // Four decimals round 0.00004 down to 0. The negative twin in the next line must not come
        // out as "-0".
        QCOMPARE(tklSayiGirdisi(0.00004), QStringLiteral("0"));
        QCOMPARE(tklSayiGirdisi(-0.00004), QStringLiteral("0"));
        QCOMPARE(tklSayiGirdisi(1234.5), QStringLiteral("1234,5"));
        // A choice editor is given the code it should select, in the form tklHucreGovdesi accepts,
        // and not the shown word.
        QCOMPARE(tklHucreSecimi(TklSutun::opsiyonel, satir(kHizmet)), QStringLiteral("1"));
        QCOMPARE(tklHucreSecimi(TklSutun::periyot, satir(kHizmet)), QStringLiteral("aylik"));
    }

    // The shown texts of cells, money and profit.
    void metinler_data() {
        QTest::addColumn<TklSutun>("sutun");
        QTest::addColumn<QByteArray>("kalem");
        QTest::addColumn<QByteArray>("hesap"); // "" for none
        QTest::addColumn<QString>("metin");
        // The shown price has two decimals, 12,50, where the editor opens the same value as 12,5.
        QTest::newRow("fiyat") << TklSutun::fiyat << QByteArray(kUrun) << QByteArray() << "12,50";
        // A price of 0 is shown as an empty cell, even when the purchase price is known.
        QTest::newRow("fiyat eksik") << TklSutun::fiyat << QByteArray(R"({"fiyat":0,"alis_fiyati":80})")
                                     << QByteArray() << "";
        QTest::newRow("iskonto") << TklSutun::iskonto << QByteArray(kUrun) << QByteArray() << "5";
        // A heading carries no tax, so the cell stays empty and does not fall back to a rate.
        QTest::newRow("başlık fiyat") << TklSutun::kdv << QByteArray(kBaslik) << QByteArray() << "";
        QTest::newRow("periyot") << TklSutun::periyot << QByteArray(kHizmet) << QByteArray() << "Aylık";
        QTest::newRow("dönem") << TklSutun::periyotAdet << QByteArray(kHizmet) << QByteArray() << "3";
        QTest::newRow("tip") << TklSutun::tip << QByteArray(kBaslik) << QByteArray() << "Başlık";
        // A text line's stored HTML reads as its words; a product's name is its own.
        QTest::newRow("metin satırı html")
            << TklSutun::ad
            << QByteArray(
                   R"({"kalem_tipi":"metin","urun_adi":"<p>Fiyatlara","serbest_metin":"<p>Fiyatlara <b>montaj</b> &amp; nakliye dahil</p>"})")
            << QByteArray() << "Fiyatlara montaj & nakliye dahil";
        // Without a long text the name is used, and its tags are removed in the same way.
        QTest::newRow("metin satırı yalnız ad")
            << TklSutun::ad << QByteArray(R"({"kalem_tipi":"metin","urun_adi":"<b>Not</b>"})") << QByteArray()
            << "Not";
        // Only text lines hold HTML. A product's name may contain such characters itself, so it is
        // shown unchanged.
        QTest::newRow("ürün adı olduğu gibi")
            << TklSutun::ad << QByteArray(R"({"kalem_tipi":"urun","urun_adi":"Vida <b>M8</b>"})")
            << QByteArray() << "Vida <b>M8</b>";
        // The amount comes from the calculation and not from the line: 1234.5 becomes 1.234,50
        // with the sign of the calculation's currency. Without a calculation, in the next row, the
        // cell is empty.
        QTest::newRow("tutar") << TklSutun::tutar << QByteArray(kUrun)
                               << QByteArray(R"({"toplam":1234.5,"para":"USD"})") << "1.234,50 $";
        QTest::newRow("tutar hesapsız") << TklSutun::tutar << QByteArray(kUrun) << QByteArray() << "";
        // Profit is measured against cost: 2 pieces at 50 cost 100, a net of 140 leaves 40, so
        // %40. In the next row a net of 90 leaves -10, shown as %-10.
        QTest::newRow("kâr %40") << TklSutun::kar << QByteArray(R"({"alis_fiyati":50,"miktar":2})")
                                 << QByteArray(R"({"net":140,"miktar":2})") << "%40";
        QTest::newRow("kâr eksi") << TklSutun::kar << QByteArray(R"({"alis_fiyati":50,"miktar":2})")
                                  << QByteArray(R"({"net":90,"miktar":2})") << "%-10";
        // A percentage sent by the server takes precedence over the local calculation and is shown
        // with one decimal: 12.345 becomes %12,3.
        QTest::newRow("kâr sunucunun")
            << TklSutun::kar
            << QByteArray(R"({"alis_fiyati":50,"kar":{"kar_yuzde":12.345},"hesap":{"net":1000}})")
            << QByteArray(R"({"net":140})") << "%12,3";
        // With no cost there is nothing to divide by, so the cell is empty and shows no
        // percentage.
        QTest::newRow("kâr maliyetsiz")
            << TklSutun::kar << QByteArray(R"({"alis_fiyati":0})") << QByteArray(R"({"net":140})") << "";
        // The periods count towards the cost: 10 for 1 piece over 3 months is 30, and a net of 60
        // leaves 30, which is %100. Without the periods the cost would be 10 and the result %500.
        QTest::newRow("kâr aylık") << TklSutun::kar
                                   << QByteArray(
                                          R"({"kalem_tipi":"hizmet","periyot":"aylik","alis_fiyati":10})")
                                   << QByteArray(R"({"net":60,"miktar":1,"periyot_adet":3})") << "%100";
    }
    void metinler() {
        QFETCH(TklSutun, sutun);
        QFETCH(QByteArray, kalem);
        QFETCH(QByteArray, hesap);
        QFETCH(QString, metin);
        std::optional<TeklifSatirHesap> h;
        // An empty column leaves the optional unset, which stands for a line that has not been
        // calculated yet.
        if (!hesap.isEmpty())
            h = TeklifSatirHesap::json(Json::parse(hesap.toStdString()));
        QCOMPARE(tklHucreMetni(sutun, satir(kalem.constData()), h), metin);
    }

    // Tab and Enter over a product, a heading and a recurring service.
    void gezinme() {
        // The heading in the middle has few open cells, so the walks have something to skip. The
        // last argument of both functions reverses the direction.
        const QList<TeklifKalem> l{satir(kUrun), satir(kBaslik), satir(kHizmet)};
        using S = TklSutun;
        // The cost is the last open cell of the product, so Tab moves on to the type of the next
        // line.
        QCOMPARE(tklSonrakiHucre(l, 0, S::maliyet, false), (TklHucre{1, S::tip}));
        // Nothing after the name opens on a heading, so Tab leaves the line at once.
        QCOMPARE(tklSonrakiHucre(l, 1, S::ad, false), (TklHucre{2, S::tip}));
        // Before the first cell and after the last one there is no target; the caller gets nothing
        // rather than a wrap to the other end.
        QCOMPARE(tklSonrakiHucre(l, 0, S::tip, true), std::nullopt);
        QCOMPARE(tklSonrakiHucre(l, 2, S::maliyet, false), std::nullopt);
        // From the draft row backwards: the last editable cell of the last line.
        QCOMPARE(tklSonrakiHucre(l, 3, S::sil, true), (TklHucre{2, S::maliyet}));
        // A product line has no period cells: Tab from kdv skips them.
        QCOMPARE(tklSonrakiHucre(l, 0, S::kdv, false), (TklHucre{0, S::opsiyonel}));
        // An empty list must not be indexed; the answer is simply no cell.
        QCOMPARE(tklSonrakiHucre({}, 0, S::ad, false), std::nullopt);
        // Enter keeps the column where it can. The heading has no price cell, so the walk lands on
        // its name and does not skip the line.
        QCOMPARE(tklAsagiHucre(l, 0, S::fiyat, false), (TklHucre{1, S::ad}));
        QCOMPARE(tklAsagiHucre(l, 1, S::ad, false), (TklHucre{2, S::ad}));
        QCOMPARE(tklAsagiHucre(l, 2, S::fiyat, false), std::nullopt);
        QCOMPARE(tklAsagiHucre(l, 0, S::fiyat, true), std::nullopt);
    }

    // Checks the layout arithmetic: fixed columns, one elastic name column, and a smallest total
    // width.
    void genislikler() {
        int toplam = 0;
        // The cast assumes that the columns are numbered from 0 without gaps. Changing one
        // column's width without the base constant fails this sum.
        for (int i = 0; i < kTklSutunSayisi; ++i)
            toplam += tklSutunGenisligi(TklSutun(i), 0);
        QCOMPARE(toplam, kTklTabanGenislik);
        // The name column takes all the spare width: 1800 is 224 more than the smallest grid of
        // 1576, and 240 + 224 = 464. At 1200 there is no spare width, so it stays at 240.
        QCOMPARE(tklSutunGenisligi(TklSutun::ad, 1800), 464);
        QCOMPARE(tklSutunGenisligi(TklSutun::ad, 1200), 240);
        // A narrower view does not squeeze the grid, which stays at 1576; a wider view is filled
        // completely.
        QCOMPARE(tklIzgaraGenisligi(1000), 1576);
        QCOMPARE(tklIzgaraGenisligi(1800), 1800);
        // A left edge is the sum of the widths before it, so the stretched name column, 464 here,
        // pushes the code column to the right.
        QCOMPARE(tklSutunSolu(TklSutun::kod, 1800), 30 + 50 + 88 + 464);
        // The last column is 38 wide and must end exactly at the grid's right edge.
        QCOMPARE(tklSutunSolu(TklSutun::sil, 1576), 1576 - 38);
        QVERIFY(tklSutunBilgisi(TklSutun::tutar).sayiMi && !tklSutunBilgisi(TklSutun::ad).sayiMi);
    }

    // The currency of a new line and its request body.
    void yeniKalem() {
        // Mixes the ways a line can state its currency, by "para_birimi" or by "fiyat_turu", with
        // a text line and a heading. EUR stands on two lines and is the expected choice.
        const QList<TeklifKalem> l{satir(R"({"para_birimi":"EUR"})"), satir(R"({"fiyat_turu":"tl"})"),
                                   satir(R"({"para_birimi":"EUR"})"), satir(R"({"kalem_tipi":"metin"})"),
                                   satir(R"({"kalem_tipi":"baslik","para_birimi":"USD"})")};
        QCOMPARE(tklVarsayilanPara(l), QStringLiteral("EUR"));
        // With one line each, the currency of the first line is taken.
        QCOMPARE(tklVarsayilanPara({satir(R"({"para_birimi":"USD"})"), satir(R"({"para_birimi":"EUR"})")}),
                 QStringLiteral("USD"));
        // When no line offers a currency, the default is TRY.
        QCOMPARE(tklVarsayilanPara({satir(R"({"kalem_tipi":"metin"})")}), QStringLiteral("TRY"));
        KalemTaslagi t;
        t.ad = QStringLiteral("  Vida  ");
        t.paraBirimi = QStringLiteral("GBP");
        // With no price, the body has no "fiyat" field at all, which differs from sending 0, and
        // the currency goes out as TRY although the draft holds GBP.
        t.fiyatYok = true;
        t.kaynakId = 7;
        // The whole body is compared, so an additional field fails too. The name is trimmed,
        // fields the draft leaves alone get their defaults, and the key for a repeated creation
        // goes into the same body.
        QCOMPARE(t.govde(QStringLiteral("k")),
                 Json::parse(R"({"kalem_tipi":"urun","urun_adi":"Vida","urun_kaynak":"manuel","kaynak_id":7,
                    "miktar":1,"birim":"Adet","alis_fiyati":0,"kdv_orani":20,"iskonto_orani":0,
                    "para_birimi":"TRY","periyot":"tek_seferlik","periyot_adet":1,"opsiyonel":0,"vergi_dahil":0,
                    "istemci_anahtari":"k"})"));
        KalemTaslagi m;
        m.kalemTipi = QStringLiteral("metin");
        // Ten characters over the name's limit: the name is cut to 300 and the full 310 go into
        // "serbest_metin", the same split that editing a text line makes.
        m.ad = QString(310, QLatin1Char('x'));
        const Json g = m.govde(QStringLiteral("k"));
        QCOMPARE(g.value("urun_adi", "").size(), size_t(300));
        QCOMPARE(g.value("serbest_metin", "").size(), size_t(310));
        // A text line is not counted or priced, so the quantity must be absent and not zero.
        QVERIFY(!g.contains("miktar"));
        KalemTaslagi h;
        h.kalemTipi = QStringLiteral("hizmet");
        h.periyot = QStringLiteral("aylik");
        // A count of 0 is raised to 1 in the body. The draft corrects it silently, while the same
        // zero typed into a cell is refused with a message.
        h.periyotAdet = 0;
        QCOMPARE(h.govde(QStringLiteral("k"))["periyot_adet"], Json(1));
        QCOMPARE(h.govde(QStringLiteral("k"))["periyot"], Json("aylik"));
    }
};

} // namespace tst_teklif_izgara

#include "tests/destek/test_kaydi.h"
// Provides main for this test class; the moc output included below it defines the meta object that
// QTest uses to find the slots.
QTEST_MAIN(tst_teklif_izgara::TstTeklifIzgara)
#include "tst_teklif_izgara.moc"
