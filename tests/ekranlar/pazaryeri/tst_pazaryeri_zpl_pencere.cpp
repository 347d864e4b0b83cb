// The ZPL windows offscreen: the set-up window's first choice, test print and answers; the print
// window's buttons over its run (countdown, process, hand-over) and Enter swallowed; the label
// entry's path choice (no ZPL, refused, asked once, cancelled).
#include "app/ekranlar/pazaryeri/pzm_etiket_bas.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_zpl.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_pencereleri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_zpl_pencere {

namespace {

using Yazicilar = QList<YaziciBilgisi>;

// Keeps the setting in memory and counts reads and writes, so yol can prove that a path did not
// touch the setting at all.
class BellekDeposu final : public PzmZplAyarDeposu {
public:
    PzmZplAyari ayar;
    int okuma = 0, yazma = 0;
    PzmZplAyari oku() const override {
        // The interface makes oku const, but counting changes the object. The cast is valid
        // because the store is created non-const.
        ++const_cast<BellekDeposu *>(this)->okuma;
        return ayar;
    }
    void yaz(const PzmZplAyari &a) override {
        ayar = a;
        ++yazma;
    }
};

// The order of the members matters: auth needs the server's address and depo needs auth's
// container, and members are built from top to bottom.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    // The container owns the store; this is a reference to the same object, so a test can set the
    // setting that the code under test will read.
    BellekDeposu &depo = static_cast<BellekDeposu &>(
        auth.kapsayici.koy<PzmZplAyarDeposu>(std::unique_ptr<PzmZplAyarDeposu>(new BellekDeposu)));
    QList<std::pair<QString, QList<QString>>> kargoya;
    Ortam() {
        // Stands in for the shipping-label path: each hand-over is noted with its channel and
        // orders as soon as it is called, and the returned task has nothing to do. It captures
        // this, so the Ortam has to stay where it was built.
        auth.kapsayici.koy(std::make_unique<PzmKargoEtiketiAc>(
            [this](QWidget *, Kapsayici &, QString kanal, QList<QString> nolar) -> QCoro::Task<> {
                kargoya.append({kanal, nolar});
                return []() -> QCoro::Task<> {
                    co_return;
                }();
            }));
    }
};

// With false the actions keep their defaults, which pzmEtiketBas takes as a channel without ZPL.
PzmKanal kanal(bool zpl) {
    PzmKanal k;
    k.kod = QStringLiteral("trendyol");
    if (zpl) {
        k.eylemler.etiketTuru = QStringLiteral("ty_ortak_zpl");
        k.eylemler.ortakEtiket = QStringLiteral("acik");
    }
    return k;
}

// Lets a test start a task and go on clicking while it waits for an answer. The flag is shared
// because the coroutine can outlive a test that returned early on a failed check. If the task
// throws, the flag stays false and the wait for it times out.
QCoro::Task<> topla(QCoro::Task<> t, std::shared_ptr<bool> bitti) {
    co_await t;
    *bitti = true;
}

} // namespace

class TstPazaryeriZplPencere : public QObject {
    Q_OBJECT
private:
    std::shared_ptr<KayitliYaziciSistemi> sistem_;

private Q_SLOTS:
    // The default printer is the plain "Ofis" and it is also added first, so when the window picks
    // "ZDesigner GK420" it must have chosen by name.
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Ofis"));
        sistem_->yaziciEkle(QStringLiteral("ZDesigner GK420"));
        sistem_->varsayilaniAyarla(QStringLiteral("Ofis"));
        yaziciSisteminiAyarla(sistem_);
    }
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    void ilkSecim_data() {
        QTest::addColumn<QString>("kayitli");
        QTest::addColumn<QList<QString>>("adlar");
        QTest::addColumn<QString>("secim");
        // A saved printer that is still present wins.
        QTest::newRow("kayıtlı listede")
            << QStringLiteral("Ofis") << QList<QString>{"Ofis", "Zebra"} << QStringLiteral("Ofis");
        // "Eski" is no longer in the list, so the choice falls to the name containing ZPL,
        // although "Ofis" comes first.
        QTest::newRow("kayıtlı yok, zpl adı")
            << QStringLiteral("Eski") << QList<QString>{"Ofis", "Depo ZPL"} << QStringLiteral("Depo ZPL");
        QTest::newRow("zdesigner") << QString() << QList<QString>{"Ofis", "ZDesigner GK420"}
                                   << QStringLiteral("ZDesigner GK420");
        // With nothing saved and no telling name, the first printer is taken.
        QTest::newRow("ilk") << QString() << QList<QString>{"Ofis", "Kasa"} << QStringLiteral("Ofis");
        // Without printers the result is empty; a saved name is not returned when it is not in the
        // list.
        QTest::newRow("boş") << QStringLiteral("Ofis") << QList<QString>{} << QString();
    }
    void ilkSecim() {
        QFETCH(QString, kayitli);
        QFETCH(QList<QString>, adlar);
        QFETCH(QString, secim);
        Yazicilar y;
        for (const QString &a : adlar)
            y.append(YaziciBilgisi{.ad = a});
        QCOMPARE(PzmZplKurulumPenceresi::ilkSecim(PzmZplAyari{.yazici = kayitli}, y), secim);
    }

    void kurulumPenceresi() {
        PzmZplYazici yazici;
        PzmZplKurulumPenceresi p({}, yazici);
        p.show();
        QCOMPARE(p.secili(), QStringLiteral("ZDesigner GK420"));
        // The yes and no answers are hidden until a test has been sent, so a printer cannot be
        // confirmed untested.
        QVERIFY(p.testDugmesi()->isVisible() && !p.evetDugmesi()->isVisible());
        // A paused printer: the error band, and the test can be tried again.
        YaziciDurumBilgisi durdu;
        durdu.durum = YaziciDurumBilgisi::Durum::Durdu;
        sistem_->durumAyarla(QStringLiteral("ZDesigner GK420"), durdu);
        QVERIFY(tiklandi(p.testDugmesi()));
        // The test print finishes through the event loop, so the result is waited for rather than
        // read right after the click.
        QVERIFY(QTest::qWaitFor([&] { return !p.mesgul(); }, 5000));
        QVERIFY(!p.hata().isEmpty());
        QVERIFY(!p.testGonderildi() && p.testDugmesi()->isVisible());
        // The failed test left no job behind, so the count of one further down belongs to the
        // second try.
        QVERIFY(sistem_->hamIsler().isEmpty());

        // A default state replaces the paused one; the same button then works without reopening
        // the window.
        sistem_->durumAyarla(QStringLiteral("ZDesigner GK420"), YaziciDurumBilgisi{});
        QVERIFY(tiklandi(p.testDugmesi()));
        QVERIFY(QTest::qWaitFor([&] { return p.testGonderildi(); }, 5000));
        QCOMPARE(sistem_->hamIsler().size(), 1);
        QCOMPARE(sistem_->hamIsler().first().veri, QByteArray(kPzmZplTestEtiketi));
        QVERIFY(p.evetDugmesi()->isVisible() && p.hayirDugmesi()->isVisible() &&
                !p.testDugmesi()->isVisible());
        std::optional<PzmZplAyari> secilen;
        connect(&p, &PzmZplKurulumPenceresi::secildi, this, [&](const PzmZplAyari &a) { secilen = a; });
        QVERIFY(tiklandi(p.evetDugmesi()));
        // Answering yes is what marks the printer as confirmed; the signal carries the printer's
        // name together with that mark.
        QCOMPARE(secilen, (PzmZplAyari{.yazici = QStringLiteral("ZDesigner GK420"), .dogrulandi = true}));
        // Another printer asks for a test again.
        p.sec(QStringLiteral("Ofis"));
        QVERIFY(!p.testGonderildi() && p.testDugmesi()->isVisible());
    }

    void baskiPenceresi() {
        PzmZplYazici yazici;
        // One order for each outcome the buttons depend on: 1 prints, 2 can be retried after 5
        // seconds, 3 must be processed first.
        auto *baski = new PzmZplBaski(
            QStringLiteral("trendyol"), QStringLiteral("ZDesigner GK420"),
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
            [](QString, QString no) -> QCoro::Task<PzmOrtakEtiket> {
                if (no == u"2")
                    throw PzmHata::yanittan(
                        409, Json{{"success", false},
                                  {"message", "Hazır değil."},
                                  {"data", {{"kod", "etiket_hazir_degil"}, {"tekrar_sn", 5}}}});
                if (no == u"3")
                    throw PzmHata::yanittan(409, Json{{"success", false},
                                                      {"message", "Önce işleme alın."},
                                                      {"data", {{"kod", "once_isleme_al"}}}});
                co_return PzmOrtakEtiket{.etiketler = {QStringLiteral("^XA^FD1^FS^XZ")}};
            },
            yazici, [](QString, QList<QString>) -> QCoro::Task<> { co_return; });
        PzmZplBaskiPenceresi p(baski);
        std::optional<PzmZplSonucu> sonuc;
        connect(&p, &PzmZplBaskiPenceresi::kapandi, this, [&](const PzmZplSonucu &s) { sonuc = s; });
        p.show();
        // The window refuses to close while the run is busy.
        QVERIFY(!p.kapatilabilir());
        QVERIFY(QTest::qWaitFor([&] { return !p.baski().mesgul(); }, 5000));
        QCOMPARE(p.yenidenDugmesi()->etiket(), QStringLiteral("Yeniden dene · 5 sn"));
        QVERIFY(!p.yenidenDugmesi()->isEnabled());
        QCOMPARE(p.isleDugmesi()->etiket(), QStringLiteral("İşleme Al ve bas (1)"));
        // The one order is 2: a retryable order can be handed over, while 3 belongs to the process
        // button. The yedek check at the end confirms it.
        QCOMPARE(p.kargoDugmesi()->etiket(), QStringLiteral("Kargo Etiketi ile bas (1)"));
        QVERIFY(p.kapatDugmesi()->isVisible());
        QCoreApplication::processEvents();
        QStringList yazilar;
        // Hidden labels are skipped, so text that the user cannot see does not satisfy the check.
        for (QLabel *l : p.findChildren<QLabel *>())
            if (l->isVisible())
                yazilar << l->text();
        QVERIFY2(
            yazilar.contains(QStringLiteral("Basılan: 1 · Önce işleme alınacak: 1 · Basılamayan: 0 · Yeniden "
                                            "denenebilir: 1")),
            qPrintable(yazilar.join(u'|')));
        // Five ticks by hand take the countdown from 5 to 0. The button then changes from the
        // seconds left to the number of orders it would retry.
        for (int i = 0; i < 5; ++i)
            p.baski().saniye();
        QCOMPARE(p.yenidenDugmesi()->etiket(), QStringLiteral("Yeniden dene (1)"));
        QVERIFY(p.yenidenDugmesi()->isEnabled());
        // Enter on the focused button does nothing.
        p.isleDugmesi()->setFocus();
        // Return and the keypad's Enter are different keys in Qt, so each is sent.
        QTest::keyClick(p.isleDugmesi(), Qt::Key_Return);
        QTest::keyClick(p.isleDugmesi(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!sonuc);
        // The same button works by mouse, which shows that the keys were swallowed and the button
        // was not simply dead.
        QVERIFY(tiklandi(p.isleDugmesi()));
        QVERIFY(sonuc);
        QCOMPARE(sonuc->eylem, QStringLiteral("isle"));
        // The result keeps the three outcomes apart, so the caller can process 3 without printing
        // 1 again.
        QCOMPARE(sonuc->basilanlar, QList<QString>{QStringLiteral("1")});
        QCOMPARE(sonuc->islemeAlinacaklar, QList<QString>{QStringLiteral("3")});
        QCOMPARE(sonuc->yedek, QList<QString>{QStringLiteral("2")});
    }

    // The path: no ZPL for the channel → the shipping-label path without reading the setting; a
    // refused setting → the same without asking; a setting not ready asks once, and "ZPL yazıcım
    // yok" stores the refusal and hands the orders over; cancelling prints and stores nothing.
    void yol() {
        Ortam o;
        QWidget w;
        w.resize(1100, 700);
        w.show();
        // Untidy on purpose: " 10 " is trimmed and then equals the second entry, and the empty one
        // is dropped, which leaves 10 and 11.
        const QList<QString> nolar{QStringLiteral(" 10 "), QStringLiteral("10"), QString(),
                                   QStringLiteral("11")};
        const QList<QString> temiz{QStringLiteral("10"), QStringLiteral("11")};
        auto bitti = std::make_shared<bool>(false);
        topla(pzmEtiketBas(&w, o.auth.kapsayici, kanal(false), nolar), bitti);
        QVERIFY(QTest::qWaitFor([&] { return *bitti; }, 2000));
        QCOMPARE(o.kargoya.size(), 1);
        QCOMPARE(o.kargoya.last().second, temiz);
        // The channel is checked before the setting, so the store has not been read.
        QCOMPARE(o.depo.okuma, 0);

        // The flag is shared by all four passes and has to be reset before each, or the next wait
        // would end at once.
        o.depo.ayar = PzmZplAyari{.reddedildi = true};
        *bitti = false;
        topla(pzmEtiketBas(&w, o.auth.kapsayici, kanal(true), nolar), bitti);
        QVERIFY(QTest::qWaitFor([&] { return *bitti; }, 2000));
        QCOMPARE(o.kargoya.size(), 2);
        // No dialog is open, so the stored refusal was respected without a question.
        QVERIFY(!DpxDiyalogKatmani::enUstteki(&w));

        // Not ready: the set-up window; cancelling does nothing at all.
        o.depo.ayar = PzmZplAyari{};
        *bitti = false;
        topla(pzmEtiketBas(&w, o.auth.kapsayici, kanal(true), nolar), bitti);
        // The task is now suspended on the window's answer, so the window is looked up among the
        // children of w and clicked from outside.
        QVERIFY(QTest::qWaitFor([&] { return w.findChild<PzmZplKurulumPenceresi *>() != nullptr; }, 2000));
        QVERIFY(tiklandi(w.findChild<PzmZplKurulumPenceresi *>()->vazgecDugmesi()));
        QVERIFY(QTest::qWaitFor([&] { return *bitti; }, 2000));
        // Still two hand-overs and no write: cancelling is not taken as a refusal, so the next
        // pass asks again.
        QCOMPARE(o.kargoya.size(), 2);
        QCOMPARE(o.depo.yazma, 0);

        *bitti = false;
        topla(pzmEtiketBas(&w, o.auth.kapsayici, kanal(true), nolar), bitti);
        // Relies on the cancelled window no longer being a child of w; otherwise the click would
        // go to that one.
        QVERIFY(QTest::qWaitFor([&] { return w.findChild<PzmZplKurulumPenceresi *>() != nullptr; }, 2000));
        QVERIFY(tiklandi(w.findChild<PzmZplKurulumPenceresi *>()->yokDugmesi()));
        QVERIFY(QTest::qWaitFor([&] { return *bitti; }, 2000));
        QCOMPARE(o.kargoya.size(), 3);
        QCOMPARE(o.kargoya.last().second, temiz);
        // The refusal is written to the store, so later prints take the path of the second pass
        // and skip the question.
        QCOMPARE(o.depo.ayar, PzmZplAyari{.reddedildi = true});
        // Covers all four passes: none of them sent a raw job to a printer.
        QVERIFY(sistem_->hamIsler().isEmpty());
    }
};

} // namespace tst_pazaryeri_zpl_pencere

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_zpl_pencere::TstPazaryeriZplPencere)
#include "tst_pazaryeri_zpl_pencere.moc"
