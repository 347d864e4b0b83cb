// The İşleme Al window on the scripted server: it sends once by itself, shows the per-order
// result, and after a lost answer offers only the status check, then the resend under the same id.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_pill.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_isleme_penceresi {

namespace {

// Used both to script the answers and to count the requests, so the two cannot drift apart.
const QString kYol = QStringLiteral("/api/mobile/pazaryeri/trendyol/siparis/isleme-al");

// The window is the last member and therefore goes first on destruction, while the container and
// the server it works with still exist.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    std::unique_ptr<PzmIslemeAlPenceresi> p;

    // The server's answers must be set before this call, since the window sends its request
    // without a click. The returned reference is valid until the next call or the end of the
    // Ortam.
    PzmIslemeAlPenceresi &ac(QList<QString> nolar) {
        p = std::make_unique<PzmIslemeAlPenceresi>(auth.kapsayici, QStringLiteral("trendyol"),
                                                   std::move(nolar));
        p->show();
        return *p;
    }
    // Runs the event loop until the flow reaches the phase and gives up after 5 s. It returns at
    // once when the phase already holds, so it cannot by itself tell a new failure from an earlier
    // one.
    bool asamada(PzmYazmaAsamasi a) {
        return QTest::qWaitFor([&] { return p->akis().asama() == a; }, 5000);
    }
    // Collects the texts of the bands that are not hidden. isHidden looks at the band's own flag,
    // so the result does not depend on whether its parents are on screen.
    QStringList bantlar() const {
        QStringList l;
        for (PzmBant *b : p->govde()->findChildren<PzmBant *>())
            if (!b->isHidden())
                l << b->metin();
        return l;
    }
};

// bitti is needed beside sonuc: an empty sonuc alone could mean either that the call is still
// running or that it ended without a result.
struct Donen {
    bool bitti = false;
    std::optional<PzmIslemeAlSonucu> sonuc;
};

// Callers drop the returned task and watch the Donen instead. The shared pointer is held by the
// coroutine itself, so its writes stay valid even if the test has already left its scope. The
// result is stored before bitti is set, so whoever sees bitti can read it.
QCoro::Task<> topla(QCoro::Task<std::optional<PzmIslemeAlSonucu>> t, std::shared_ptr<Donen> d) {
    d->sonuc = co_await t;
    d->bitti = true;
}

// Accepts null and gives an empty list for it, so a missing dialog fails the text check rather
// than crashing the test.
QStringList yazilar(QWidget *w) {
    QStringList l;
    if (w)
        for (QLabel *e : w->findChildren<QLabel *>())
            l << e->text();
    return l;
}

} // namespace

class TstPazaryeriIslemePenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The answer's counters, the failures and skips with their reasons, the earlier-result band.
    void sonuc() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kYol, 200, true, {}, Json::parse(R"({"islenen":["1","2"],
            "atlanan":[{"no":"3","durum":"iptal","mesaj":"Sipariş yeni değil."}],
            "hatali":[{"siparis_no":"4","mesaj":"Zaman aşımı","tekrar_denenebilir":true}],"tekrar":true})"));
        PzmIslemeAlPenceresi &p = o.ac({"1", "2", "3", "4"});
        QVERIFY(o.asamada(PzmYazmaAsamasi::basarili));
        // No button has been clicked by now, so this one request is the window's own.
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 1);
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"siparis_nolar", {"1", "2", "3", "4"}}}));
        // The id on the wire has to be the one the flow keeps, because a later resend reuses it.
        QCOMPARE(QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi")), p.akis().istekKimligi());
        // This band comes from "tekrar": true in the answer, not from anything the window counted
        // itself.
        QVERIFY(o.bantlar().first().startsWith(QStringLiteral("Bu istek daha önce işlenmişti")));
        // The counters are found by object name, "pzm-sayac-" followed by the label. A missing one
        // gives an empty text, which the comparison reports. fromUtf8 is needed for the Turkish
        // letters in the labels.
        const auto pill = [&](const char *ad) {
            auto *x = p.govde()->findChild<DpxPill *>(QStringLiteral("pzm-sayac-") + QString::fromUtf8(ad));
            return x ? x->veri().metin : QString();
        };
        QCOMPARE(pill("İşlenen"), QStringLiteral("İşlenen: 2"));
        QCOMPARE(pill("Atlanan"), QStringLiteral("Atlanan: 1"));
        QCOMPARE(pill("Hatalı"), QStringLiteral("Hatalı: 1"));
        QStringList metinler;
        for (QLabel *l : p.govde()->findChildren<QLabel *>())
            metinler << l->text();
        // The reason is extended from the row's other fields: "tekrar_denenebilir" adds the retry
        // note, and the status "iptal" adds its label in brackets.
        QVERIFY(metinler.contains(QStringLiteral("Zaman aşımı (yeniden denenebilir)")));
        QVERIFY(metinler.contains(QStringLiteral("Sipariş yeni değil. (İptal)")));
        QVERIFY(metinler.contains(QStringLiteral("İşlenen: 1, 2")));
        // The request as a whole succeeded, so the resend stays hidden even though one of the
        // failed orders is marked as retryable.
        QVERIFY(p.tekrar()->isHidden());
        QVERIFY(p.kapat()->isEnabled());
    }

    // A lost answer: the warning and "Durumu sorgula"; a check that finds an order still new lets
    // the same id go again; the resend's answer is the newest outcome shown.
    void belirsizVeKontrol() {
        Ortam o;
        // One answer per POST, in this order: the 504 leaves the outcome unknown, the 409 is a
        // definite but passing failure, and the 200 ends it.
        o.sunucu.yanitla("POST", kYol,
                         QList<Yanit>{Yanit::zarf(504, false, {}),
                                      Yanit::zarf(409, false, QStringLiteral("Pazaryeri meşgul."),
                                                  Json{{"kod", "pazaryeri_mesgul"}}),
                                      Yanit::zarf(200, true, {}, Json{{"islenen", {"12"}}})});
        // One order has moved on and the other is still new, which gives the "1 and 1" message and
        // makes a resend worthwhile.
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/orders/trendyol/11"), 200, true, {},
                             Json{{"durum", "kargoda"}});
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/orders/trendyol/12"), 200, true, {},
                             Json{{"durum", "yeni"}});
        PzmIslemeAlPenceresi &p = o.ac({"11", "12"});
        QVERIFY(o.asamada(PzmYazmaAsamasi::belirsiz));
        // While the outcome is unknown the status check is the only way forward. The resend must
        // stay hidden, but the window may still be closed.
        QVERIFY(p.sorgula() && p.sorgula()->isEnabled());
        QVERIFY(p.tekrar()->isHidden());
        QVERIFY(p.kapat()->isEnabled());
        QVERIFY(p.kapatilabilir());
        QVERIFY(tiklandi(p.sorgula()));
        // The check settles the unknown outcome: with an order still new the flow goes from
        // belirsiz to hata, the phase in which the resend is offered.
        QVERIFY(o.asamada(PzmYazmaAsamasi::hata));
        QVERIFY(QTest::qWaitFor([&] { return p.akis().kontrol().has_value(); }, 5000));
        QCOMPARE(o.bantlar().first(),
                 QStringLiteral("Doğrulandı: 1 sipariş işleme alınmış, 1 sipariş hâlâ \"Yeni\". "
                                "İsterseniz aynı istekle yeniden deneyin."));
        QVERIFY(!p.tekrar()->isHidden());
        // A resend that fails shows its own failure, not the earlier check.
        QVERIFY(tiklandi(p.tekrar()));
        // The phase is already hata from the check, so waiting for it alone would pass before the
        // resend had gone out. The second POST is awaited first.
        QVERIFY(QTest::qWaitFor([&] { return o.sunucu.istekSayisi("POST", kYol) == 2; }, 5000));
        QVERIFY(o.asamada(PzmYazmaAsamasi::hata));
        // The resend discards the stored check. Its band may be replaced a little later than the
        // phase changes, hence the wait below, which also guards first() against an empty list.
        QVERIFY(!p.akis().kontrol());
        QVERIFY(QTest::qWaitFor(
            [&] { return !o.bantlar().isEmpty() && !o.bantlar().first().startsWith(u"Doğrulandı"); }, 2000));
        QVERIFY(!p.tekrar()->isHidden());
        QVERIFY(tiklandi(p.tekrar()));
        QVERIFY(o.asamada(PzmYazmaAsamasi::basarili));
        const QList<AlinanIstek> gonderilen = o.sunucu.istekler("POST", kYol);
        QCOMPARE(gonderilen.size(), 3);
        // All three requests carry the first one's id, so the server can recognise a resend as the
        // same request instead of taking it for a new one.
        QCOMPARE(gonderilen.at(1).baslik("X-Istek-Kimligi"), gonderilen.at(0).baslik("X-Istek-Kimligi"));
        QCOMPARE(gonderilen.at(2).baslik("X-Istek-Kimligi"), gonderilen.at(0).baslik("X-Istek-Kimligi"));
        QVERIFY(p.akis().sonuc());
    }

    // The entry: nothing for an empty list, the limit's refusal over it, the confirmation, then
    // the window; only "Kapat" hands the answer back, and nothing goes out before the confirmation.
    void giris() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kYol, 200, true, {}, Json{{"islenen", {"100", "200"}}});
        QWidget w;
        w.resize(1100, 700);
        w.show();
        // Gives the topmost dialog layer over the host widget, or null when none is open; the
        // steps below use both answers.
        const auto katman = [&w] {
            return DpxDiyalogKatmani::enUstteki(&w);
        };
        // Starts the entry point and returns straight away. The call goes on in the event loop,
        // and each run has its own Donen, so the four runs cannot mix their results.
        const auto calistir = [&](QList<QString> nolar, qint64 azami = 100) {
            auto d = std::make_shared<Donen>();
            topla(pzmIslemeAl(&w, o.auth.kapsayici, QStringLiteral("trendyol"), std::move(nolar), azami), d);
            return d;
        };
        // Blank numbers are cleaned away to an empty list, and the call ends before it ever waits.
        // That is why bitti is checked without running the event loop.
        auto bos = calistir({QStringLiteral("  "), QString()});
        QVERIFY(bos->bitti && !bos->sonuc);
        QVERIFY(!katman());

        QList<QString> cok;
        // 101 different numbers, 5000 to 5100, one over the default limit of 100. They must
        // differ, as duplicates would be removed.
        for (int i = 0; i < 101; ++i)
            cok << QString::number(5000 + i);
        auto sinir = calistir(cok);
        QVERIFY(QTest::qWaitFor([&] { return katman() != nullptr; }, 2000));
        QVERIFY(yazilar(katman()->kutu()).contains(QStringLiteral("En çok 100 sipariş")));
        // Closing the refusal with Escape ends the call with no result; nothing leads on to the
        // confirmation.
        QTest::keyClick(katman(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return sinir->bitti; }, 2000));
        QVERIFY(!sinir->sonuc);

        // Three entries clean down to two orders, and the title counts those two, so the cleaning
        // is done before the question is put.
        auto vazgec = calistir({QStringLiteral(" 100 "), QStringLiteral("100"), QStringLiteral("200")});
        QVERIFY(QTest::qWaitFor([&] { return katman() != nullptr; }, 2000));
        QVERIFY(yazilar(katman()->kutu()).contains(QStringLiteral("2 sipariş işleme alınsın mı?")));
        QTest::keyClick(katman(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return vazgec->bitti; }, 2000));
        QVERIFY(!vazgec->sonuc);
        // Covers all three runs so far: the empty list, the refused one and the abandoned
        // confirmation.
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 0);

        auto onay = calistir({QStringLiteral(" 100 "), QStringLiteral("200")});
        QVERIFY(QTest::qWaitFor([&] { return katman() != nullptr; }, 2000));
        QVERIFY(tiklandi(katman()->kutu()->findChild<QAbstractButton *>(QStringLiteral("onay"))));
        QVERIFY(QTest::qWaitFor([&] { return w.findChild<PzmIslemeAlPenceresi *>() != nullptr; }, 2000));
        // The window is a child of the host widget, so it can be looked up there once the
        // confirmation has been accepted. The pointer is not used again after "Kapat" is clicked.
        auto *p = w.findChild<PzmIslemeAlPenceresi *>();
        QVERIFY(QTest::qWaitFor([&] { return p->akis().asama() == PzmYazmaAsamasi::basarili; }, 5000));
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"siparis_nolar", {"100", "200"}}}));
        QVERIFY(tiklandi(p->kapat()));
        QVERIFY(QTest::qWaitFor([&] { return onay->bitti; }, 2000));
        QVERIFY(onay->sonuc);
        QCOMPARE(onay->sonuc->islenen, QList<QString>({"100", "200"}));
    }

    // A lost answer settled by the status check: "Kapat" hands back the orders the check found
    // processed as the answer would have (a selection lets them go, their labels follow).
    void kontrolunIslenenleriDoner_data() {
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<QList<QString>>("islenen");
        // The POST itself reports nothing, so the list comes from the statuses read: "kargoda" for
        // 200 adds it to the result, "yeni" leaves 100 alone.
        QTest::newRow("ikisi de işlenmiş") << "kargoda" << QList<QString>{"100", "200"};
        QTest::newRow("biri hâlâ yeni") << "yeni" << QList<QString>{"100"};
    }
    void kontrolunIslenenleriDoner() {
        QFETCH(QString, ikinci);
        QFETCH(QList<QString>, islenen);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kYol, 504, false, {});
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/orders/trendyol/100"), 200, true, {},
                             Json{{"durum", "kargoda"}});
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/orders/trendyol/200"), 200, true, {},
                             Json{{"durum", ikinci.toStdString()}});
        QWidget w;
        w.resize(1100, 700);
        w.show();
        auto d = std::make_shared<Donen>();
        topla(pzmIslemeAl(&w, o.auth.kapsayici, QStringLiteral("trendyol"), {"100", "200"}), d);
        QVERIFY(QTest::qWaitFor([&] { return DpxDiyalogKatmani::enUstteki(&w) != nullptr; }, 2000));
        QVERIFY(tiklandi(
            DpxDiyalogKatmani::enUstteki(&w)->kutu()->findChild<QAbstractButton *>(QStringLiteral("onay"))));
        QVERIFY(QTest::qWaitFor([&] { return w.findChild<PzmIslemeAlPenceresi *>() != nullptr; }, 2000));
        auto *p = w.findChild<PzmIslemeAlPenceresi *>();
        QVERIFY(QTest::qWaitFor([&] { return p->akis().asama() == PzmYazmaAsamasi::belirsiz; }, 5000));
        QVERIFY(tiklandi(p->sorgula()));
        QVERIFY(QTest::qWaitFor([&] { return p->akis().kontrol().has_value(); }, 5000));
        // The button is awaited separately from the stored check, since a click on a disabled
        // button would do nothing and the call would not end.
        QVERIFY(QTest::qWaitFor([&] { return p->kapat()->isEnabled(); }, 2000));
        QVERIFY(tiklandi(p->kapat()));
        QVERIFY(QTest::qWaitFor([&] { return d->bitti; }, 2000));
        QVERIFY(d->sonuc);
        QCOMPARE(d->sonuc->islenen, islenen);
        // Still one POST, so the orders handed back come from the check and not from a second
        // attempt.
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 1);
    }

    // A refusal that resending cannot change leaves only "Kapat"; a passing failure offers the resend.
    void hatalar_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("tekrar");
        // The status alone does not decide. This 409 carries "istek_kimligi_cakisma" and bars the
        // resend, while the 409 with "pazaryeri_mesgul" in belirsizVeKontrol allows it.
        QTest::newRow("403") << 403 << "" << false;
        QTest::newRow("501") << 501 << "" << false;
        QTest::newRow("cakisma") << 409 << "istek_kimligi_cakisma" << false;
        QTest::newRow("429") << 429 << "" << true;
        QTest::newRow("çok fazla") << 422 << "cok_fazla" << false;
    }
    void hatalar() {
        QFETCH(int, durum);
        QFETCH(QString, kod);
        Ortam o;
        // The same body shape is sent in every row, with an empty "kod" where the row has none, so
        // the 403, 501 and 429 rows are decided without a code.
        o.sunucu.zarfYanitla("POST", kYol, durum, false, QStringLiteral("Olmadı"),
                             Json{{"kod", kod.toStdString()}, {"azami", 100}});
        PzmIslemeAlPenceresi &p = o.ac({"1"});
        QVERIFY(o.asamada(PzmYazmaAsamasi::hata));
        QTEST(!p.tekrar()->isHidden(), "tekrar");
        // The status check does not even exist after a definite failure: sorgula() gives null
        // here, not a hidden button.
        QVERIFY(!p.sorgula());
        QVERIFY(p.kapat()->isEnabled());
        // Even the passing 429 is not sent again by the window itself; a resend takes a click.
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 1);
    }
};

} // namespace tst_pazaryeri_isleme_penceresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_isleme_penceresi::TstPazaryeriIslemePenceresi)
#include "tst_pazaryeri_isleme_penceresi.moc"
