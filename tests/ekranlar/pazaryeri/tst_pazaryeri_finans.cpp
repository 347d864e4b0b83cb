// The finance records read leniently, the finance month's derived texts and CSV, the day's read on
// the scripted server, and the stand-in's finance reads for the owner and refused to the clerk.
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_fgun.h"
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_finans {

namespace {

// Both the client's base address and the scripted paths start with this prefix, so an answer
// registered without yol() would miss the request it is meant for.
const QString kApi = QStringLiteral("/api/mobile");
const QString kTy = QStringLiteral("trendyol");

// Malformed text makes the parse throw, so a typo in a test literal stops the test instead of
// passing as an empty record.
Json js(const char *metin) {
    return Json::parse(metin);
}

// Members are built in this order and destroyed in reverse: auth needs the server's address and
// istemci needs auth's container, so neither may move above what it uses.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    PzmIstemci istemci{auth.kapsayici};
    QString yol(const QString &alt) const { return kApi + alt; }
};

} // namespace

class TstPazaryeriFinans : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One order's finance line: the two profit figures only beside "ara_kar".
    void siparis_data() {
        // The column names and types must match the QFETCH lines of siparis(), which looks them up
        // at run time; a mismatch compiles and fails only when the test runs.
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<double>("kar");
        QTest::addColumn<bool>("netVar");
        QTest::addColumn<double>("net");
        QTest::newRow("ara ve net") << QByteArray(R"({"ara_kar":120,"net_kar":95})") << 120.0 << true << 95.0;
        // Without an "ara_kar" key the 95 of "net_kar" becomes araKar, and netKar stays without a
        // value.
        QTest::newRow("yalniz net") << QByteArray(R"({"net_kar":95})") << 95.0 << false << 0.0;
        // An empty text counts as no figure, so netKar has no value here rather than 0.
        QTest::newRow("net bos") << QByteArray(R"({"ara_kar":120,"net_kar":""})") << 120.0 << false << 0.0;
        // Text numbers are read with either decimal mark: "12,5" gives 12.5 and "7.5" gives 7.5.
        QTest::newRow("metin sayilar")
            << QByteArray(R"({"ara_kar":"12,5","net_kar":"7.5"})") << 12.5 << true << 7.5;
        // A null "ara_kar" still counts as present: araKar is 0 and the 3 stays in netKar, unlike
        // the row where the key is missing.
        QTest::newRow("ara null") << QByteArray(R"({"ara_kar":null,"net_kar":3})") << 0.0 << true << 3.0;
        QTest::newRow("nesne degil") << QByteArray(R"([1,2])") << 0.0 << false << 0.0;
    }
    void siparis() {
        QFETCH(QByteArray, ham);
        QFETCH(double, kar);
        QFETCH(bool, netVar);
        QFETCH(double, net);
        const PzmFinansSiparisi s = PzmFinansSiparisi::json(Json::parse(ham.toStdString()));
        QCOMPARE(s.araKar, kar);
        QCOMPARE(s.netKar.has_value(), netVar);
        // Rows without a net figure carry 0.0 only as a filler; reading the empty optional for
        // them would be undefined.
        if (netVar)
            QCOMPARE(*s.netKar, net);
    }

    // The month answer over wrong types: numbers as text, missing days and months, stray items.
    void ay_data() {
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<int>("gunSayisi");
        QTest::addColumn<QStringList>("aylar");
        QTest::addColumn<double>("netKar");
        QTest::addColumn<qint64>("teslimUrun");
        // The blank month is dropped and " 2026-02 " is trimmed, leaving two months. The stray 7
        // among the days is skipped, while the day without "net_kar" still counts, so two days
        // remain.
        QTest::newRow("tam") << QByteArray(R"({"ay":"2026-03","aylar":["2026-03"," 2026-02 ",""],
            "toplam":{"net_kar":"1234,5","siparis":"7"},"durum":{"teslim_urun":4,"iptal_ciro":"10"},
            "gunler":[{"tarih":"2026-03-01","net_kar":5},7,{"tarih":"2026-03-02"}]})")
                             << 2 << QStringList{QStringLiteral("2026-03"), QStringLiteral("2026-02")}
                             << 1234.5 << qint64(4);
        QTest::newRow("gunsuz aysiz")
            << QByteArray(R"({"ay":"2026-03"})") << 0 << QStringList() << 0.0 << qint64(0);
        // A value of the wrong type is treated like a missing one: the text "2026-03" under
        // "aylar" does not become a list of one month.
        QTest::newRow("yanlis turler")
            << QByteArray(R"({"aylar":"2026-03","toplam":[],"durum":"x","gunler":{}})") << 0 << QStringList()
            << 0.0 << qint64(0);
        QTest::newRow("dizi") << QByteArray(R"([])") << 0 << QStringList() << 0.0 << qint64(0);
    }
    void ay() {
        QFETCH(QByteArray, ham);
        QFETCH(int, gunSayisi);
        QFETCH(QStringList, aylar);
        QFETCH(double, netKar);
        QFETCH(qint64, teslimUrun);
        // The month's days, month list and totals land in the nested ay record, while
        // "teslim_urun" from "durum" is read into the outer one.
        const PzmFinansTam t = PzmFinansTam::json(Json::parse(ham.toStdString()));
        QCOMPARE(t.ay.gunler.size(), gunSayisi);
        QCOMPARE(t.ay.aylar, aylar);
        QCOMPARE(t.ay.toplam.netKar, netKar);
        QCOMPARE(t.teslimUrun, teslimUrun);
    }

    // The month choice, the stale band and the comparison card's edges.
    void metinler() {
        // The months are deliberately out of order here: the choices come back newest first, and
        // only the answer's own month shows "ay_etiket", the others their key.
        PzmFinansAyi a = PzmFinansAyi::json(js(R"({"ay":"2026-03","ay_etiket":"Mart 2026",
            "aylar":["2026-01","2026-03","2026-02"]})"));
        using S = QList<std::pair<QString, QString>>;
        // The parentheses around S{...} keep the commas of the braced list from being read as
        // further macro arguments.
        QCOMPARE(pzmFinansAySecenekleri(a, QString()),
                 (S{{"2026-03", "Mart 2026"}, {"2026-02", "2026-02"}, {"2026-01", "2026-01"}}));
        // A chosen month missing from the list is still offered, by its key.
        QCOMPARE(pzmFinansAySecenekleri(a, QStringLiteral("2025-11")).last(),
                 (std::pair<QString, QString>{"2025-11", "2025-11"}));
        // An empty choice and the month already on screen both give the general title; the title
        // names a month only when a different one was asked for.
        QCOMPARE(pzmFinansEskiBaslik(a, QString()), QStringLiteral("Güncel veriler alınamadı"));
        QCOMPARE(pzmFinansEskiBaslik(a, QStringLiteral("2026-03")),
                 QStringLiteral("Güncel veriler alınamadı"));
        QCOMPARE(pzmFinansEskiBaslik(a, QStringLiteral("2026-02")),
                 QStringLiteral("2026-02 verileri alınamadı"));
        QCOMPARE(pzmFinansEskiDetay(a),
                 QStringLiteral("Aşağıda Mart 2026 için son alınan veriler gösteriliyor."));
        // With the label gone, the detail text falls back to the month key.
        a.ayEtiket.clear();
        QCOMPARE(pzmFinansEskiDetay(a),
                 QStringLiteral("Aşağıda 2026-03 için son alınan veriler gösteriliyor."));

        // Equal amounts count as artis with a plus sign, but take the neutral grey rather than
        // green; without a month name the lower text starts with "Bu ay ".
        PzmOncekiAyMetni m = pzmOncekiAyMetni(100, 100, QString());
        QVERIFY(m.artis);
        QCOMPARE(m.renk, QColor(0x64748B));
        QCOMPARE(m.deger, QStringLiteral("+") + crPara(0));
        QVERIFY(m.alt.startsWith(QStringLiteral("Bu ay ")));
        // A previous month of 0 gives no base for a percentage, so that text stays empty while the
        // rise is still green.
        m = pzmOncekiAyMetni(50, 0, QStringLiteral("Mart"));
        QVERIFY(m.yuzde.isEmpty());
        QCOMPARE(m.renk, QColor(0x15803D));
        // 75 against 100 is a fall of 25 percent, written with the minus sign U+2212 and a decimal
        // comma; a plain hyphen would fail the comparison.
        m = pzmOncekiAyMetni(75, 100, QStringLiteral("Mart"));
        QVERIFY(!m.artis);
        QCOMPARE(m.yuzde, QStringLiteral("\u2212%25,0"));
        QCOMPARE(m.renk, QColor(0xDC2626));
        // These two values pin the edge of the neutral band: 0.004 still gets the neutral colour,
        // -0.0041 is already red.
        QCOMPARE(pzmIsaretRengi(0.004), QColor(0x0F172A));
        QCOMPARE(pzmIsaretRengi(-0.0041), QColor(0xDC2626));

        // Only a full year-month-day date yields a month; a bare month or a dotted date gives an
        // empty text.
        QCOMPARE(pzmFinansRotaAyi(QStringLiteral("2025-03-07")), QStringLiteral("2025-03"));
        QCOMPARE(pzmFinansRotaAyi(QStringLiteral("2025-03")), QString());
        QCOMPARE(pzmFinansRotaAyi(QStringLiteral("03.03.2025")), QString());
    }

    // The CSV: dates as DD.MM.YYYY, numbers stay numbers, a text cell is guarded.
    void csv() {
        const PzmFinansAyi a = PzmFinansAyi::json(js(R"({"ay":"2026-03","gunler":[
            {"tarih":"2026-03-07","siparis":3,"urun":4,"brut_satis":1234.5,"net_kar":-12.25}]})"));
        const QString c = pzmFinansCsv(a);
        // Skipping empty parts keeps a closing line break from counting as a row, so the two rows
        // are the header and the single day.
        const QStringList satirlar = c.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(satirlar.size(), 2);
        QVERIFY(satirlar[0].contains(QStringLiteral("Net kâr")));
        QVERIFY2(satirlar[1].startsWith(QStringLiteral("\"07.03.2026\";\"3\";\"4\";\"1.234,50\"")),
                 qPrintable(c));
        // The negative amount is the last cell and nothing is put before its minus.
        QVERIFY2(satirlar[1].endsWith(QStringLiteral("\"-12,25\"")), qPrintable(satirlar[1]));
        QCOMPARE(pzmFinansCsvAdi(kTy, a), QStringLiteral("trendyol-finans-2026-03.csv"));
    }

    // The reads' requests: "ay" only when given, "tarih" always, a 403 reaches the hook.
    void istekler() {
        Ortam o;
        // This one answer serves both month reads below. The second asks for 2026-02 and still
        // receives 2026-03, as only its query is checked.
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans"), 200, true, {},
                             js(R"({"ay":"2026-03"})"));
        QCOMPARE(bekle(pzmFinansTamGetir(o.istemci, kTy, QString())).ay.ay, QStringLiteral("2026-03"));
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());
        bekle(pzmFinansTamGetir(o.istemci, kTy, QStringLiteral("2026-02")));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("ay")), QStringLiteral("2026-02"));

        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans/gun"), 200, true, {},
                             js(R"({"siparisler":[{"siparis_no":"A1","net_kar":5},{"siparis_no":"A2"}]})"));
        const PzmFinansGunDetayi g = bekle(finansGun(o.istemci, kTy, QString()));
        QCOMPARE(g.siparisler.size(), 2);
        // Presence is checked apart from the value, because an empty value alone would not show
        // that the key was sent.
        QVERIFY(o.sunucu.sonIstek().sorgu.hasQueryItem(QStringLiteral("tarih")));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("tarih")), QString());

        // Registering the same path again replaces the earlier 200 answer, so this must come after
        // the successful reads.
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans"), 403, false,
                             QStringLiteral("Yetki yok"),
                             js(R"({"kod":"yetki_yok","yetenek":"marketplace.finance"})"));
        const auto e = istisna<PzmHata>(bekle(hatasi(pzmFinansTamGetir(o.istemci, kTy, QString()))));
        QVERIFY(e);
        QCOMPARE(e->kod(), std::optional<int>(403));
        // A bad channel key never leaves the computer.
        const int once = o.sunucu.istekSayisi();
        // The key "../x" fails with a PzmHata before a request is made, which the unchanged
        // request count proves.
        QVERIFY(istisna<PzmHata>(bekle(hatasi(finansGun(o.istemci, QStringLiteral("../x"), QString())))));
        QCOMPARE(o.sunucu.istekSayisi(), once);
    }

    // The stand-in: the owner's month adds up to its days, a day lists its orders; the clerk
    // (orders and marketplace, no finance) is refused every finance read, naming the right.
    void demo() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(1));
        PzmIstemci sahip(d.k());
        const PzmFinansTam t = bekle(pzmFinansTamGetir(sahip, kTy, QString()));
        QCOMPARE(t.ay.ay, demo::demoBugun().toString(QStringLiteral("yyyy-MM")));
        double net = 0;
        qint64 siparis = 0;
        QString dolu;
        for (const PzmFinansGunu &g : t.ay.gunler) {
            net += g.netKar;
            siparis += g.siparis;
            if (g.siparis > 0 && dolu.isEmpty())
                dolu = g.tarih;
        }
        QCOMPARE(siparis, t.ay.toplam.siparis);
        // Order counts must match exactly, but the money may differ by 0.05 for each listed day
        // plus one more: 31 days allow 1.60.
        QVERIFY(qAbs(net - t.ay.toplam.netKar) < 0.05 * double(t.ay.gunler.size() + 1));
        // The previous month has delivered orders whatever the day.
        const PzmFinansTam onceki = bekle(pzmFinansTamGetir(sahip, kTy, t.ay.aylar.value(1)));
        // The second entry of aylar is taken as the previous month, which relies on the
        // newest-first order. With fewer than two entries value(1) is empty and the current month
        // would be read again.
        QVERIFY(onceki.ay.toplam.siparis > 0);
        // A day with delivered orders: this month's first, else the previous month's (early in a
        // month this one may have none yet).
        for (const PzmFinansGunu &g : onceki.ay.gunler)
            if (dolu.isEmpty() && g.siparis > 0)
                dolu = g.tarih;
        const QString gun = dolu;
        QVERIFY(!bekle(finansGun(sahip, kTy, gun)).siparisler.isEmpty());

        // The clerk signs in on the same DemoOturumu, so the owner's reads have to be finished by
        // here.
        QVERIFY(d.girisYap(12));
        PzmIstemci katip(d.k());
        // The error type is tested first, so e is not dereferenced when another error, or none,
        // came back.
        const auto reddedildi = [](const YakalananHata &h) {
            const auto e = istisna<PzmHata>(h);
            return e && e->kod() == std::optional<int>(403) && e->yetenek() == u"marketplace.finance";
        };
        QVERIFY(reddedildi(bekle(hatasi(pzmFinansTamGetir(katip, kTy, QString())))));
        QVERIFY(reddedildi(bekle(hatasi(finansGun(katip, kTy, gun)))));
        // Product sales and the campaign analysis are refused under the same finance right as the
        // month and day reads.
        QVERIFY(reddedildi(bekle(hatasi(katip.urunSatis(kTy, QString(), QString(), QString())))));
        QVERIFY(reddedildi(
            bekle(hatasi(PzmKampanyaIstemci(katip).kampanyaAnalizi(kTy, 0, QString(), QString())))));
    }
};

} // namespace tst_pazaryeri_finans

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp, so the .moc include below must stay; without it
// the meta-object code is missing at link time.
QTEST_MAIN(tst_pazaryeri_finans::TstPazaryeriFinans)
#include "tst_pazaryeri_finans.moc"
