// The payment records as tables: what a reply reads as (pages, counts, the effective state, the
// period), the item's label and the collection state's pill; and the page read's query on the
// scripted server.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_odeme {

namespace {

// QtTest tables feed literal JSON to DjOdemeSayfasi::json and DjOdeme::json and compare the fields
// read, then check two display helpers on hand-set values. A slot ending in _data declares the
// columns and rows, and QtTest runs the slot of the same name once per row, so column names and
// types must match its QFETCH lines. The last slot, sorgu, has no table: it sets up its own
// server, awaits odemeSayfasi, and checks both the page read and the request the server recorded.
// No state passes between slots.
Json j(const char *metin) {
    // Json::parse throws on malformed text, so a typo in a row's JSON surfaces as an exception and
    // not as a failed compare.
    return Json::parse(metin);
}

} // namespace

class TstDijitalOdeme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayfa_data() {
        QTest::addColumn<QString>("veri");
        QTest::addColumn<qint64>("kayit");
        QTest::addColumn<qint64>("sayfa");
        QTest::addColumn<qint64>("toplamSayfa");
        // A missing count reads as -1, which keeps it apart from the null count of the next row,
        // read as 0. Both page numbers fall back to 1 in either case.
        QTest::newRow("no count, no pages") << "{}" << qint64(-1) << qint64(1) << qint64(1);
        QTest::newRow("null count, null pages")
            << "{\"kayit_sayisi\":null,\"sayfa\":null,\"toplam_sayfa\":null}" << qint64(0) << qint64(1)
            << qint64(1);
        // The count comes as text and the pages as numbers: "57" must still read as 57.
        QTest::newRow("given") << "{\"kayit_sayisi\":\"57\",\"sayfa\":2,\"toplam_sayfa\":3}" << qint64(57)
                               << qint64(2) << qint64(3);
    }
    void sayfa() {
        QFETCH(QString, veri);
        QFETCH(qint64, kayit);
        QFETCH(qint64, sayfa);
        QFETCH(qint64, toplamSayfa);
        // The QByteArray from toUtf8 lives until the end of this full expression, so the pointer
        // stays valid while j parses it.
        const DjOdemeSayfasi s = DjOdemeSayfasi::json(j(veri.toUtf8().constData()));
        QCOMPARE(s.kayitSayisi, kayit);
        QCOMPARE(s.liste.sayfa, sayfa);
        QCOMPARE(s.liste.toplamSayfa, toplamSayfa);
    }

    void odeme_data() {
        QTest::addColumn<QString>("kayit");
        QTest::addColumn<QString>("efektif");
        QTest::addColumn<QString>("donem");
        QTest::addColumn<double>("tutar");
        // The effective state wins over the stored one ("gecikti" over "bekliyor"), month 3 is
        // padded to "03", and the amount sent as text reads as 1250.5.
        QTest::newRow("overdue by the server")
            << "{\"durum\":\"bekliyor\",\"efektif_durum\":\"gecikti\",\"donem_ay\":3,"
               "\"donem_yil\":2025,\"tutar\":\"1250.5\"}"
            << "gecikti"
            << "03/2025" << 1250.5;
        // An empty effective state gives way to "bekliyor", month 0 means no period and shows the
        // dash, and the missing amount reads as 0.
        QTest::newRow("empty effective falls back")
            << "{\"durum\":\"bekliyor\",\"efektif_durum\":\"\",\"donem_ay\":0}"
            << "bekliyor"
            << "—" << 0.0;
        // A text is the value's text form, as every agency text reads.
        QTest::newRow("wrong types never throw") << "{\"durum\":[1],\"donem_ay\":\"x\",\"tutar\":{}}"
                                                 << "[1]"
                                                 << "—" << 0.0;
    }
    void odeme() {
        QFETCH(QString, kayit);
        QFETCH(QString, efektif);
        QFETCH(QString, donem);
        QFETCH(double, tutar);
        const DjOdeme o = DjOdeme::json(j(kayit.toUtf8().constData()));
        QCOMPARE(o.efektifDurum, efektif);
        QCOMPARE(o.donemMetni(), donem);
        // QCOMPARE on doubles allows a relative tolerance, so an expected 0.0 matches exact zero
        // only.
        QCOMPARE(o.tutar, tutar);
    }

    void kalemAdi_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("kendi");
        QTest::addColumn<bool>("sozluklu");
        QTest::addColumn<QString>("ad");
        QTest::newRow("built-in") << "reklam_butcesi"
                                  << "" << false << "Reklam Bütçesi";
        // The record's own name comes before the built-in one for the same code, with its outer
        // spaces cut.
        QTest::newRow("the payment's own, trimmed") << "reklam_butcesi"
                                                    << "  Meta bütçesi " << false << "Meta bütçesi";
        QTest::newRow("the list's dictionary") << "danismanlik"
                                               << "" << true << "Danışmanlık";
        // A code with no name anywhere is shown as it stands; the dash is kept for an empty code.
        QTest::newRow("unknown code") << "ozel_kalem"
                                      << "" << false << "ozel_kalem";
        QTest::newRow("no code") << ""
                                 << "" << false << "—";
    }
    void kalemAdi() {
        QFETCH(QString, kod);
        QFETCH(QString, kendi);
        QFETCH(bool, sozluklu);
        QFETCH(QString, ad);
        DjOdeme o;
        o.odemeKalemi = kod;
        o.odemeKalemiAd = kendi;
        const DjSozluk sozluk{{QStringLiteral("danismanlik"), QStringLiteral("Danışmanlık")}};
        QCOMPARE(djOdemeKalemAdi(o, sozluklu ? sozluk : DjSozluk{}), ad);
    }

    void durumPili_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ton");
        QTest::newRow("overdue") << "gecikti"
                                 << ""
                                 << "Gecikti"
                                 << "cikis";
        // A label from the server replaces the text and is trimmed, while the colours still follow
        // the code.
        QTest::newRow("collected, server's label") << "tahsil_edildi"
                                                   << " Ödendi "
                                                   << "Ödendi"
                                                   << "giris";
        QTest::newRow("none on record") << "yok"
                                        << ""
                                        << "Kayıt yok"
                                        << "muted";
        // An unlisted code becomes its own text in the muted tone, so a new state from the server
        // stays readable.
        QTest::newRow("another code") << "kismi"
                                      << ""
                                      << "kismi"
                                      << "muted";
        QTest::newRow("empty") << ""
                               << ""
                               << "—"
                               << "muted";
    }
    void durumPili() {
        QFETCH(QString, durum);
        QFETCH(QString, etiket);
        QFETCH(QString, metin);
        QFETCH(QString, ton);
        const DpxPill::Veri v = djOdemeDurumPiliVerisi(durum, etiket);
        QCOMPARE(v.metin, metin);
        // The expected colours are taken from pillRenkleri, so this checks which tone a state
        // gets; a palette change alone does not break it.
        QCOMPARE(v.arka, DpxPill::pillRenkleri(ton).first);
        QCOMPARE(v.yazi, DpxPill::pillRenkleri(ton).second);
    }

    // The query: the client and the state only when given, a page below 1 as 1; the totals and
    // the lists read from the data.
    void sorgu() {
        // Declaration order matters: auth is built from the server's address, and locals are
        // destroyed in reverse, so the server and the folder outlive it.
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
        // The bare 5 among the items is no record: the list must come out with one payment, the
        // malformed entry dropped without failing the page.
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/dijital/odemeler"), 200, true, QString(),
                           {{"items", {{{"id", 4}, {"tutar", 100}}, 5}},
                            {"toplam", {{"bekleyen", 10.5}, {"geciken", 2}, {"tahsil_edilen_bu_ay", 7}}},
                            {"kalemler", {{"diger", "Diğer"}}},
                            {"kayit_sayisi", 1}});
        const DijitalIstemci &c = dijitalIstemciProvider(auth.kapsayici);
        const DjOdemeSayfasi s = bekle(odemeSayfasi(c, 0, QString(), 0));
        QCOMPARE(s.liste.odemeler.size(), 1);
        QCOMPARE(s.liste.toplam.bekleyen, 10.5);
        QCOMPARE(s.liste.toplam.tahsilEdilenBuAy, 7.0);
        QCOMPARE(s.kayitSayisi, 1);
        AlinanIstek i = sunucu.istekler("GET", QStringLiteral("/api/mobile/dijital/odemeler")).last();
        // The whole query string is compared, which also proves that cari_id and durum are absent
        // and not merely empty.
        QCOMPARE(i.sorgu.query(), QStringLiteral("sayfa=1"));
        bekle(odemeSayfasi(c, 12, QStringLiteral("gecikti"), 3));
        // i is a copy of the earlier request, so the newest one has to be fetched again after the
        // second call.
        i = sunucu.istekler("GET", QStringLiteral("/api/mobile/dijital/odemeler")).last();
        // Values are looked up by key here, leaving the order of the parameters free.
        QCOMPARE(i.sorguDegeri(QStringLiteral("cari_id")), QStringLiteral("12"));
        QCOMPARE(i.sorguDegeri(QStringLiteral("durum")), QStringLiteral("gecikti"));
        QCOMPARE(i.sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("3"));
    }
};

} // namespace tst_dijital_odeme

#include "tests/destek/test_kaydi.h"
// The macro stands outside the namespace, hence the qualified name. The class has Q_OBJECT in a
// .cpp, so the .moc include must follow its definition.
QTEST_MAIN(tst_dijital_odeme::TstDijitalOdeme)
#include "tst_dijital_odeme.moc"
