// The finance screens offscreen: the chart's day under the pointer and its painting, the finance
// tab on the scripted server (a route's day, a refusal, a failed reload), the product sales
// filters' pause, and the profit board's months, thresholds, hidden figures and kept settings.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_fgun_cekmece.h"
#include "app/ekranlar/pazaryeri/pzm_finans_grafik.h"
#include "app/ekranlar/pazaryeri/pzm_finans_sekmesi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kar_panosu.h"
#include "app/ekranlar/pazaryeri/pzm_kar_tablo.h"
#include "app/ekranlar/pazaryeri/pzm_urun_satis.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_finans_ekrani {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// The members build on one another, so their order counts: auth needs the server's address, and
// ret is placed in auth's container and kept as a reference to it. Destruction runs backwards, so
// the server outlives the client that talks to it. The tests declare their Ortam first for the
// same reason, ahead of the screens using it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    // Prefixes a route as the client requests it: "/pazaryeri/kar-panosu" becomes
    // "/api/mobile/pazaryeri/kar-panosu". Scripting an answer and counting requests must use the
    // same full path.
    QString yol(const QString &alt) const { return kApi + alt; }
};

PzmKanal trendyol() {
    PzmKanal k;
    k.kod = QStringLiteral("trendyol");
    k.ad = QStringLiteral("Trendyol");
    return k;
}

// Builds a month's answer whose figures follow from the day number, so a test can work them out.
// Net profit is g * 10 - 50: day 1 gives -40, day 5 gives 0 and day 9 gives 40, so even a one-day
// month holds a loss. The day is padded to two digits, turning 7 into "2026-03-07". The number of
// days is not checked against the calendar.
Json ay(const char *anahtar, int gunSayisi) {
    Json gunler = Json::array();
    for (int g = 1; g <= gunSayisi; ++g)
        gunler.push_back(Json{{"tarih", QStringLiteral("%1-%2")
                                            .arg(QString::fromLatin1(anahtar))
                                            .arg(g, 2, 10, QChar(u'0'))
                                            .toStdString()},
                              {"gun", g},
                              {"siparis", g},
                              {"net_kar", g * 10 - 50},
                              {"brut_satis", g * 100}});
    return Json{{"ay", anahtar}, {"ay_etiket", "Etiket"}, {"aylar", {anahtar}}, {"gunler", gunler}};
}

// The same days as the screen's own records, read through PzmFinansGunu::json so that the painter
// tests share the server's format.
QList<PzmFinansGunu> gunler(int n) {
    QList<PzmFinansGunu> l;
    // The month needs a name of its own: the loop below walks a reference into it, and a temporary
    // inside the range expression could be gone before the first step.
    const Json a = ay("2026-03", n);
    for (const Json &g : a["gunler"])
        l << PzmFinansGunu::json(g);
    return l;
}

} // namespace

// Each slot builds its own Ortam or plain data, so the slots share no state and can run alone. The
// screen tests script an answer, build the screen, wait with QTRY_ macros while the event loop
// delivers the reply, then compare the controller's state, the widgets found by object name and
// the requests the server recorded.
class TstPazaryeriFinansEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The day under the pointer: left of the plot none, the bars' edges, one day, no day.
    void gunIndeksi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("genislik");
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("beklenen"); // -1: none
        // With a width of 368 the plot runs from 58 to the right edge, 310 units, so 31 days get
        // 10 each. 57.9 is still on the axis side and gives none.
        QTest::newRow("eksenin solu") << 57.9 << 368.0 << 31 << -1;
        QTest::newRow("ilk sutunun basi") << 58.0 << 368.0 << 31 << 0;
        // (67.99 - 58) / 10 is just under 1, so it stays on index 0; at 68.0 the second bar
        // begins. Each bar owns its left edge.
        QTest::newRow("ilk sutunun sonu") << 67.99 << 368.0 << 31 << 0;
        QTest::newRow("ikinci sutun") << 68.0 << 368.0 << 31 << 1;
        // The right edge would work out as index 31, one past the end, and is held at 30. The next
        // row shows the same for a pointer far outside.
        QTest::newRow("sag kenar") << 368.0 << 368.0 << 31 << 30;
        QTest::newRow("disari") << 900.0 << 368.0 << 31 << 30;
        QTest::newRow("tek gun") << 300.0 << 368.0 << 1 << 0;
        QTest::newRow("bos ay") << 300.0 << 368.0 << 0 << -1;
        // The width of 50 is smaller than the 58 taken by the axis, so no plot is left and the
        // answer is none, even though x is beyond 58.
        QTest::newRow("dar alan") << 60.0 << 50.0 << 5 << -1;
    }
    void gunIndeksi() {
        QFETCH(double, x);
        QFETCH(double, genislik);
        QFETCH(int, adet);
        QFETCH(int, beklenen);
        // The index is optional; -1 can stand for none in the table because a real index starts at
        // 0.
        QCOMPARE(PzmGrafikBoyayici::gunIndeksi(x, genislik, adet).value_or(-1), beklenen);
    }

    // Axis texts and the three views painted at 1 and 31 days, also all-zero and negative.
    void boyama() {
        // Short axis texts keep one decimal with a comma: 1234567 is cut to 1,2 million and 1500
        // to 1,5 thousand.
        QCOMPARE(PzmGrafikBoyayici::_kisa(1234567), QStringLiteral("1,2 Mn"));
        QCOMPARE(PzmGrafikBoyayici::_kisa(1500), QStringLiteral("1,5 B"));
        // Below a thousand the number stays whole. The sign is U+2212, the typographic minus, so a
        // plain hyphen would not compare equal.
        QCOMPARE(PzmGrafikBoyayici::_kisa(-950), QStringLiteral("\u2212"
                                                                "950"));
        QList<PzmFinansGunu> sifir = gunler(3);
        // Each day keeps its date and falls back to the default for every other field, which gives
        // a month without any figures.
        for (PzmFinansGunu &g : sifir)
            g = PzmFinansGunu{.tarih = g.tarih};
        // A month of zeros still needs a scale with some height. The five labels fit quarters of a
        // top value of 1 rounded to whole numbers: 0, 0.25, 0.5, 0.75 and 1 read as 0, 0, 1, 1, 1.
        for (PzmGrafikTuru t : {PzmGrafikTuru::gelir, PzmGrafikTuru::siparis, PzmGrafikTuru::urun})
            QCOMPARE(
                PzmGrafikBoyayici(std::make_shared<const QList<PzmFinansGunu>>(sifir), t, Qt::red, false, {})
                    .izgaraEtiketleri(),
                (QStringList{"0", "0", "1", "1", "1"}));
        for (int n : {1, 31})
            for (PzmGrafikTuru t : {PzmGrafikTuru::gelir, PzmGrafikTuru::siparis, PzmGrafikTuru::urun}) {
                // The same 368 width as in the index table, so the bar positions there hold here
                // too.
                QImage resim(368, 240, QImage::Format_ARGB32);
                resim.fill(Qt::white);
                QPainter p(&resim);
                const auto g = std::make_shared<const QList<PzmFinansGunu>>(gunler(n));
                // The last argument is the hovered day, here the last one. At 31 days x = 365
                // falls on (365 - 58) / 10, index 30; at one day the single column fills the plot.
                // The pixel tested below is therefore in the hovered column both times.
                PzmGrafikBoyayici b(g, t, QColor(0xF27A1A), true, n - 1);
                b.paint(p, resim.size());
                // The painter is ended before the image is read, so that no painting is still open
                // on it.
                p.end();
                // The hovered column is tinted; a negative day puts the zero line inside the plot.
                QVERIFY2(resim.pixelColor(365, 30) != QColor(Qt::white),
                         qPrintable(resim.pixelColor(365, 30).name()));
                // The same shared list, view, colour and hover ask for no repaint; dropping the
                // hover alone does.
                QVERIFY(!b.shouldRepaint(PzmGrafikBoyayici(g, t, QColor(0xF27A1A), true, n - 1)));
                QVERIFY(b.shouldRepaint(PzmGrafikBoyayici(g, t, QColor(0xF27A1A), true, std::nullopt)));
            }
        const QList<PzmFinansGunu> s = pzmGrafikGunleri(gunler(3));
        // Index 5 is past the three days, so the caption falls back to the general hint instead of
        // reading outside the list.
        QCOMPARE(pzmGrafikAltYazi(s, 5, false),
                 QStringLiteral("Bir güne tıklayarak gün dökümünü açabilirsiniz"));
        // Index 1 is 2 March. The last argument decides whether the caption opens with the day and
        // its net profit, and without it no comparison with the previous month is mentioned.
        QVERIFY(!pzmGrafikAltYazi(s, 1, false).contains(QStringLiteral("önceki ay")));
        QVERIFY(pzmGrafikAltYazi(s, 1, true).startsWith(QStringLiteral("02.03.2026 · net kâr ")));
    }

    // A route's day picks its month and opens its drawer once; an order chosen there goes on.
    void rotaGunu() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans"), 200, true, {}, ay("2026-03", 9));
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans/gun"), 200, true, {},
                             Json{{"siparisler", {{{"siparis_no", "TY-7"}, {"net_kar", 4}}}}});
        QWidget pencere;
        pencere.resize(1100, 700);
        auto *l = new QVBoxLayout(&pencere);
        QString acilan;
        auto *t = new PzmFinansSekmesi(o.auth.kapsayici, trendyol(), QStringLiteral("2026-03-07"),
                                       [&acilan](const QString &no) { acilan = no; });
        l->addWidget(t);
        // Checked before the window is shown: the month is taken from the route's day during
        // construction, without waiting for the server.
        QCOMPARE(t->denetleyici().secilen(), QStringLiteral("2026-03"));
        pencere.show();
        QTRY_VERIFY(t->cekmeceAcik());
        QTRY_COMPARE(o.sunucu.istekler("GET", o.yol("/pazaryeri/trendyol/finans/gun")).size(), 1);
        // The first month request already carries the month, so no load without a month went ahead
        // of it.
        QCOMPARE(o.sunucu.istekler("GET", o.yol("/pazaryeri/trendyol/finans")).first().sorguDegeri("ay"),
                 QStringLiteral("2026-03"));
        QCOMPARE(
            o.sunucu.istekler("GET", o.yol("/pazaryeri/trendyol/finans/gun")).first().sorguDegeri("tarih"),
            QStringLiteral("2026-03-07"));
        // The drawer may hang under the test's window or under whichever window is active, so both
        // are searched. activeWindow() can be null while the drawer is still coming up, hence the
        // guard. The pointer is assigned inside the polled condition and is set once the wait
        // succeeds.
        PzmFinansGunCekmecesi *c = nullptr;
        QTRY_VERIFY((c = pencere.findChild<PzmFinansGunCekmecesi *>()) ||
                    (c = QApplication::activeWindow()
                             ? QApplication::activeWindow()->findChild<PzmFinansGunCekmecesi *>()
                             : nullptr));
        // Closing the drawer with an order number as its result is how a chosen order leaves it;
        // the tab then hands that number to the callback given at construction.
        dpxDiyalogKapat(c, QStringLiteral("TY-7"));
        QTRY_COMPARE(acilan, QStringLiteral("TY-7"));
        QVERIFY(!t->cekmeceAcik());
        // Not a day: no month chosen, nothing opened.
        PzmFinansSekmesi baska(o.auth.kapsayici, trendyol(), QStringLiteral("2026-03"), {});
        QVERIFY(baska.denetleyici().secilen().isEmpty());
    }

    // A refusal drops the kept figures for the card; any other failure keeps them under the band.
    void eskiVeri() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans"), 200, true, {}, ay("2026-03", 3));
        PzmFinansSekmesi t(o.auth.kapsayici, trendyol(), QString(), {});
        t.resize(1100, 700);
        t.show();
        QTRY_VERIFY(t.denetleyici().son());
        QTRY_VERIFY(t.findChild<QWidget *>(QStringLiteral("pzm-fn-gunler")));
        // Scripting the route again replaces its answer for the requests that follow, so the tab
        // first loads well and then fails.
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans"), 404, false,
                             QStringLiteral("Bulunamadı"));
        t.denetleyici().aySec(QStringLiteral("2026-02"));
        QTRY_VERIFY(t.denetleyici().hata());
        // The error and the last good figures stand side by side, which is what lets the band
        // appear above the old days.
        QVERIFY(t.denetleyici().son());
        // The band names the month that was asked for, 2026-02, while the days below it are still
        // those of 2026-03.
        QCOMPARE(t.denetleyici().eskiBaslik(), QStringLiteral("2026-02 verileri alınamadı"));
        QTRY_VERIFY(t.findChild<PzmBant *>(QStringLiteral("pzm-fn-eski")));
        QVERIFY(t.findChild<QWidget *>(QStringLiteral("pzm-fn-gunler")));
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/finans"), 403, false,
                             QStringLiteral("Yetki yok"),
                             Json{{"kod", "yetki_yok"}, {"yetenek", "marketplace.finance"}});
        // The retry now meets the 403. Figures the user may no longer see must go, so son() is
        // emptied and the card takes the place of the day list.
        t.denetleyici().tekrarDene();
        QTRY_VERIFY(!t.denetleyici().son());
        QTRY_VERIFY(t.findChild<QWidget *>(QStringLiteral("pzm-fn-durum-karti")));
        QTRY_VERIFY(!t.findChild<QWidget *>(QStringLiteral("pzm-fn-gunler")));
    }

    // The filters: a change restored within the pause asks nothing, "Temizle" stops the timer.
    void urunSatisSuzgeci() {
        Ortam o;
        const QString yol = o.yol("/pazaryeri/trendyol/urun-satis");
        o.sunucu.zarfYanitla("GET", yol, 200, true, {}, Json{{"ay", "2026-03"}});
        PzmUrunSatisDenetleyici d(o.auth.kapsayici, trendyol());
        // The controller loads on construction; this first request is the one the counts below
        // start from.
        QTRY_VERIFY(d.son());
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), 1);
        d._yazildi(QStringLiteral("un"), {});
        // Both fields are trimmed before they are compared. Blanks equal the empty filters already
        // loaded, so the change to "un" is taken back and nothing is left to ask.
        d._yazildi(QStringLiteral("  "), QStringLiteral(" "));
        // The wait is longer than the pause by 150 ms, so a timer still running would have fired
        // and shown up in the count.
        QTest::qWait(PzmUrunSatisDenetleyici::kGecikmeMs + 150);
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), 1);
        d._yazildi(QStringLiteral("  un "), {});
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", yol), 2);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("un"));
        QVERIFY(d.suzgecli());
        // The second field changes while "un" is loaded, which starts the pause again and gives
        // the clearing below a waiting timer to stop.
        d._yazildi(QStringLiteral("un"), QStringLiteral("TY-1"));
        QVERIFY(d.zamanlayiciBekliyor());
        d._temizle();
        QVERIFY(!d.zamanlayiciBekliyor());
        // Clearing asks at once, with an empty query, instead of going through the pause.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", yol), 3);
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());
        // A second full pause shows that the stopped timer does not send the old text "TY-1"
        // afterwards.
        QTest::qWait(PzmUrunSatisDenetleyici::kGecikmeMs + 150);
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), 3);
        // A chosen month missing from the list is offered by its key.
        d.aySec(QStringLiteral("2025-11"));
        QCOMPARE(d.aySecenekleri().last(), (std::pair<QString, QString>{"2025-11", "2025-11"}));
    }

    // The board: months from the route, the next month's button on the current month, a
    // threshold typed recolours without a request, and the setting is there after a restart.
    void pano() {
        Ortam o;
        const QString yol = o.yol("/pazaryeri/kar-panosu");
        // Channel hb has figures on 2 March alone, so that is the one day with both channels. Its
        // net profit is 500 + 100 = 600, against 5000 on 3 March.
        o.sunucu.zarfYanitla("GET", yol, 200, true, {},
                             Json::parse(R"({"kanallar":{"ty":{"ad":"Trendyol"},"hb":{"ad":"HB"}},"gunler":[
              {"gun":"2026-03-02","kanallar":{"ty":{"siparis":1,"net_kar":500},"hb":{"siparis":1,"net_kar":100}}},
              {"gun":"2026-03-03","kanallar":{"ty":{"siparis":2,"net_kar":5000}}}]})"));
        QTemporaryDir k;
        const QString dosya = k.filePath(QStringLiteral("kar_panosu.json"));
        // A fixed today keeps the month rules independent of the machine's clock.
        const QDate bugun(2026, 3, 15);
        // Each call makes a new screen with its own store over the same file, so what one screen
        // passes to the next can travel through that file alone.
        const auto ekran = [&](const QString &ay) {
            return std::make_unique<KarPanosuEkrani>(o.auth.kapsayici, ay, nullptr, bugun,
                                                     std::make_shared<KpAyarDosyaDeposu>(dosya));
        };
        // An empty text, a month without its zero, a month after today's and plain nonsense all
        // fall back to the current month.
        for (const char *a : {"", "2026-3", "2026-04", "bozuk"})
            QCOMPARE(ekran(QString::fromLatin1(a))->denetleyici().ay(), QStringLiteral("2026-03"));
        auto e = ekran(QStringLiteral("2025-11"));
        QCOMPARE(e->denetleyici().ay(), QStringLiteral("2025-11"));
        e = ekran(QString());
        e->resize(1400, 860);
        e->show();
        QTRY_VERIFY(e->denetleyici().pano());
        // The screens built above may have sent requests too, so later checks compare with this
        // count rather than with a fixed number.
        const int istek = o.sunucu.istekSayisi("GET", yol);
        auto *sonraki = e->findChild<QWidget *>(QStringLiteral("kp-sonraki"));
        QVERIFY(sonraki && !sonraki->isEnabled());
        // The shown month again is no reload.
        e->denetleyici()._ayDegis(QStringLiteral("2026-03"));
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), istek);
        QTRY_VERIFY(e->findChild<KpTabloGorunumu *>());
        // The threshold starts at 1000. 2 March with 600 is below it and counts, 3 March with 5000
        // does not.
        QCOMPARE(e->denetleyici().tablo()->bordoSayisi, 1);
        auto *esik = e->findChild<DpxGirdi *>(QStringLiteral("kp-bordo"));
        QVERIFY(esik);
        QTRY_COMPARE(esik->metin(), QStringLiteral("1000"));
        esik->alan()->setFocus();
        // Three backspaces turn "1000" into "1". With that threshold 600 is no longer below it, so
        // the count drops from 1 to 0 on figures already loaded.
        QTest::keyClick(esik->alan(), Qt::Key_Backspace);
        QTest::keyClick(esik->alan(), Qt::Key_Backspace);
        QTest::keyClick(esik->alan(), Qt::Key_Backspace);
        QCOMPARE(e->denetleyici().ayar().bordo, QStringLiteral("1"));
        QCOMPARE(e->denetleyici().tablo()->bordoSayisi, 0);
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), istek);
        // Two channels: a day with both opens into them.
        const QString gun = QStringLiteral("2026-03-02");
        e->denetleyici().gunAcKapa(gun);
        QTRY_VERIFY(e->findChild<KpTabloGorunumu *>() &&
                    e->findChild<KpTabloGorunumu *>()->satirAnahtarlari().contains(
                        QStringLiteral("kp-kanal-2026-03-02-hb")));
        // Narrowing the board to one channel also closes the opened days, whose rows showed the
        // split between channels.
        e->denetleyici()._cip(QStringLiteral("ty"));
        QVERIFY(e->denetleyici().acikGunler().isEmpty());
        // The old screen must be gone before the next is built. Plain assignment would build the
        // new one first, while the old one was still alive.
        e.reset();
        // Opened again: the typed threshold and the choice are read back.
        e = ekran(QString());
        QTRY_COMPARE(e->denetleyici().ayar().bordo, QStringLiteral("1"));
        QCOMPARE(e->denetleyici().secim(), KpSecim(QStringList{"ty"}));
    }

    // A hidden board: turnover only, the measure fixed on it, and a failed load can be retried
    // by choosing the same month.
    void gizliVeHata() {
        Ortam o;
        const QString yol = o.yol("/pazaryeri/kar-panosu");
        o.sunucu.zarfYanitla("GET", yol, 404, false, QStringLiteral("Yok"));
        QTemporaryDir k;
        KarPanosuEkrani e(o.auth.kapsayici, QString(), nullptr, QDate(2026, 3, 15),
                          std::make_shared<KpAyarDosyaDeposu>(k.filePath(QStringLiteral("k.json"))));
        QTRY_VERIFY(e.denetleyici().hata());
        o.sunucu.zarfYanitla("GET", yol, 200, true, {}, Json::parse(R"({"gizli":true,"kanallar":{"ty":{}},
                                 "gunler":[{"gun":"2026-03-02","kanallar":{"ty":{"siparis":1,"ciro":50}}}]})"));
        // The month is the one already chosen. After a failure that counts as a retry, whereas in
        // pano() the same call on a loaded board sent nothing.
        e.denetleyici()._ayDegis(QStringLiteral("2026-03"));
        QTRY_VERIFY(e.denetleyici().pano());
        // With hidden figures the answer holds turnover without net profit, so the table measures
        // "ciro" and the measure control is disabled.
        QCOMPARE(e.denetleyici().tablo()->alan, QStringLiteral("ciro"));
        QCOMPARE(kpSutunlar(*e.denetleyici().tablo()).size(), 3);
        QTRY_VERIFY(!e.findChild<QWidget *>(QStringLiteral("kp-olcut"))->isEnabled());
    }
};

} // namespace tst_pazaryeri_finans_ekrani

#include "tests/destek/test_kaydi.h"
// Expands to main(), which creates the application object the widgets need and runs the private
// slots. A slot with a matching _data slot runs once per row.
QTEST_MAIN(tst_pazaryeri_finans_ekrani::TstPazaryeriFinansEkrani)
#include "tst_pazaryeri_finans_ekrani.moc"
