// The hub's route grammar over the web panel's paths, and the links the alert cards open.
#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/ekranlar/pazaryeri/pzm_rota.h"

#include <QtTest>

using namespace tarvix;

namespace tst_pazaryeri_rota {

// Feeds route texts through RotaParcalari::ayristir into pzmRotaCoz and checks the optional
// result: empty means the hub does not open that route, a value carries the channel, tab, order,
// date, question id and orders query. The large table fixes which rests a channel accepts and how
// bad query values fall back. The other slots check that the links of pyKanallar and pyDetayYolu,
// and the routes pzmRota builds, can be read by that same parser. The slots share no state, so
// they can run in any order.
class TstPazaryeriRota : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each rest with a matching and a non-matching channel, the query's edge cases, the day filter.
    void coz_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("hub");
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<QString>("siparis");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<qint64>("soru");
        // The defaults let a rejected route be written with three arguments. For an accepted route
        // they are real expectations: a field left out must come back empty, or 0 for soru. The
        // streaming order below must match the order of addColumn.
        const auto r = [](const char *ad, const char *rota, bool hub, const char *sekme = "",
                          const char *siparis = "", const char *tarih = "", qint64 soru = 0) {
            QTest::newRow(ad) << QString::fromUtf8(rota) << hub << QString::fromUtf8(sekme)
                              << QString::fromUtf8(siparis) << QString::fromUtf8(tarih) << soru;
        };
        r("kanal", "/trendyol", true, "anasayfa");
        r("sondaki egik", "/trendyol/", true, "anasayfa");
        // An order number without a sekme is enough to move the result from anasayfa to
        // siparisler.
        r("siparis sorgusu", "/trendyol?siparis=123", true, "siparisler", "123");
        // %20%20 decodes to two blanks, which trim to nothing. With no order number left, the tab
        // stays anasayfa.
        r("bos siparis", "/trendyol?siparis=%20%20", true, "anasayfa");
        r("bilinmeyen sekme", "/trendyol?sekme=iadeler", true, "anasayfa");
        // The unknown tab is ignored, then siparis=7 picks the orders tab. soru=4 is dropped
        // there, so the expected id is the default 0.
        r("bilinmeyen sekme siparisle", "/n11?sekme=xx&siparis=7&soru=4", true, "siparisler", "7");
        r("finans gunu", "/trendyol?sekme=finans&tarih=2024-05-07", true, "finans", "", "2024-05-07");
        // A date that is not in the 2024-05-07 form is dropped by itself; the finance tab still
        // opens, without a day.
        r("finans gunu bozuk", "/trendyol?sekme=finans&tarih=7.5.2024", true, "finans");
        r("sekme soru", "/trendyol?sekme=sorular&soru=12", true, "sorular", "", "", 12);
        // A question id that is not a number becomes 0 and does not reject the route.
        r("sekme soru bozuk", "/trendyol?sekme=sorular&soru=on2", true, "sorular");
        r("siparisler", "/pazarama/siparisler?siparis=%2055%20", true, "siparisler", "55");
        r("siparisler-finans ty", "/trendyol/siparisler-finans?siparis=8", true, "siparisler", "8");
        r("siparisler-finans hb", "/hepsiburada/siparisler-finans", true, "siparisler");
        // An unsupported rest rejects the whole route; it does not fall back to the channel's
        // anasayfa.
        r("siparisler-finans n11", "/n11/siparisler-finans", false);
        r("urunler", "/pttavm/urunler", true, "urunler");
        r("finans", "/trendruum/finans", true, "finans");
        r("gun detay hb", "/hepsiburada/finans/gun-detay?tarih=2024-05-07", true, "finans", "", "2024-05-07");
        r("gun detay n11", "/n11/finans/gun-detay?tarih=2024-05-07", false);
        r("sorular ty", "/trendyol/sorular", true, "sorular");
        r("sorular n11", "/n11/sorular", false);
        r("soru detay id", "/trendyol/soru-detay?id=41", true, "sorular", "", "", 41);
        r("soru detay soru_id", "/trendyol/soru-detay?soru_id=5", true, "sorular", "", "", 5);
        // A present but unreadable id gives 0. The parser does not go on to soru_id, or this row
        // would yield 5.
        r("soru detay bozuk id", "/trendyol/soru-detay?id=x&soru_id=5", true, "sorular");
        r("soru detay hb", "/hepsiburada/soru-detay?id=41", false);
        r("urun satis ty", "/trendyol/urun-satis-detay", true, "urun_satis_detay");
        r("urun satis hb", "/hepsiburada/urun-satis-detay", false);
        r("reklam ty", "/trendyol/reklam-analizi", true, "reklam");
        r("reklam n11", "/n11/reklam-analizi", false);
        r("siparis detay ty", "/trendyol/siparis-detay?no=77", true, "siparisler", "77");
        r("siparis detay ptt", "/pttavm/siparis-detay?siparis_no=9", true, "siparisler", "9");
        // The name of the order parameter depends on the channel: pttavm reads siparis_no, so no=9
        // opens the orders tab with no order selected.
        r("siparis detay ptt no", "/pttavm/siparis-detay?no=9", true, "siparisler");
        r("siparis detay hb", "/hepsiburada/siparis-detay?siparis_no=9", false);
        r("detay sayfa hb", "/hepsiburada/siparis/detay-sayfa?siparis_no=9", true, "siparisler", "9");
        r("detay sayfa n11", "/n11/siparis/detay-sayfa?siparis_no=9", true, "siparisler", "9");
        r("detay sayfa pazarama", "/pazarama/siparis/detay-sayfa?siparis_no=9", true, "siparisler", "9");
        r("detay sayfa ty", "/trendyol/siparis/detay-sayfa?siparis_no=9", false);
        r("bilinmeyen alt yol", "/trendyol/ayarlar", false);
        r("idefix", "/idefix", false);
        r("shopier", "/shopier/siparisler", false);
        r("kok", "/", false);
        // Channel codes are matched case-sensitively.
        r("buyuk harf", "/Trendyol", false);
    }
    void coz() {
        QFETCH(QString, rota);
        QFETCH(bool, hub);
        const std::optional<PzmMerkezGirdisi> g = pzmRotaCoz(RotaParcalari::ayristir(rota));
        // The return below is needed because QCOMPARE passes when both sides are false, and
        // reading g's fields would then access an empty optional.
        QCOMPARE(g.has_value(), hub);
        if (!g)
            return;
        QTEST(g->sekme, "sekme");
        QTEST(g->siparis, "siparis");
        QTEST(g->tarih, "tarih");
        QTEST(g->soru, "soru");
        // The expected channel is cut from the route itself. For "/trendyol?siparis=123" the first
        // cut gives "trendyol?siparis=123" and the second drops the query.
        QCOMPARE(g->kanal, rota.section(u'/', 1, 1).section(u'?', 0, 0));
    }

    // The orders tab takes its query from the whole route, whatever the rest was.
    void siparisSorgusu() {
        const auto g = pzmRotaCoz(RotaParcalari::ayristir(
            QStringLiteral("/trendyol/siparisler?durum=yeni&fatura=gecikmis&tarih=7g")));
        QVERIFY(g);
        QCOMPARE(g->sorgu.durum, QStringLiteral("yeni"));
        QCOMPARE(g->sorgu.fatura, QStringLiteral("gecikmis"));
        QCOMPARE(g->sorgu.tarih, QStringLiteral("7g"));
        // The deadline filters are trendyol's only.
        const auto n = pzmRotaCoz(RotaParcalari::ayristir(QStringLiteral("/n11/siparisler?fatura=gecikmis")));
        QVERIFY(n);
        QVERIFY(n->sorgu.fatura.isEmpty());
        // Comparing with a default query shows that the dropped filter left nothing behind in
        // another field.
        QCOMPARE(n->sorgu, PzmSiparisSorgusu{});
    }

    // Every path an alert card opens lands on the channel's orders, with the order when it names one.
    void uyariKartlari_data() {
        QTest::addColumn<QString>("kanal");
        // Rows come from the channel table, so a new channel is tested without an edit here.
        // Channels whose bare path the hub does not open get no row.
        for (const PyKanal &k : pyKanallar())
            if (pzmRotaCoz(RotaParcalari::ayristir(u'/' + QString::fromLatin1(k.kod))))
                QTest::newRow(k.kod) << QString::fromLatin1(k.kod);
    }
    void uyariKartlari() {
        QFETCH(QString, kanal);
        const PyKanal *k = pyKanal(kanal);
        QVERIFY(k);
        const auto liste = pzmRotaCoz(RotaParcalari::ayristir(QString::fromLatin1(k->liste)));
        QVERIFY2(liste, k->liste);
        QCOMPARE(liste->sekme, QStringLiteral("siparisler"));
        QCOMPARE(liste->kanal, kanal);
        // The blank and the slash make this number sensitive to escaping: it must survive being
        // written into a path and parsed out again.
        const QString detay = pyDetayYolu(*k, QStringLiteral("TY 42/7"));
        // A channel with an empty detail path has just its list link to check.
        if (detay.isEmpty())
            return;
        const auto d = pzmRotaCoz(RotaParcalari::ayristir(detay));
        QVERIFY2(d, qPrintable(detay));
        QCOMPARE(d->sekme, QStringLiteral("siparisler"));
        QCOMPARE(d->siparis, QStringLiteral("TY 42/7"));
    }

    void rota() {
        QCOMPARE(pzmRota(QStringLiteral("n11")), QStringLiteral("/n11"));
        QCOMPARE(pzmRota(QStringLiteral("trendyol"), QStringLiteral("urun_satis_detay")),
                 QStringLiteral("/trendyol?sekme=urun_satis_detay"));
        // Unescaped, the & would end the value and the tab would read back as "a".
        QCOMPARE(pzmRota(QStringLiteral("n11"), QStringLiteral("a&b")), QStringLiteral("/n11?sekme=a%26b"));
        // What pzmRota builds reads back as the same tab.
        const auto g =
            pzmRotaCoz(RotaParcalari::ayristir(pzmRota(QStringLiteral("pttavm"), QStringLiteral("finans"))));
        QVERIFY(g);
        QCOMPARE(g->sekme, QStringLiteral("finans"));
    }
};

} // namespace tst_pazaryeri_rota

#include "tests/destek/test_kaydi.h"
// The macro stands outside the namespace, so the class name is qualified. The moc include after it
// is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(tst_pazaryeri_rota::TstPazaryeriRota)
#include "tst_pazaryeri_rota.moc"
