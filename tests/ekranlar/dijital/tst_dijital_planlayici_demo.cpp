// The planner and the bulk plan window over the stand-in: a bulk save whose reply the stand-in
// drops after storing it, sent again with "Tekrar dene" under the same id (one set of plans), or
// read back with "Durumu sorgula" (the stored rows marked as existing plans, nothing stored
// twice); a month visited before shown from its cache on return; the view-only user's planner.
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dijital_planlayici_ekrani.h"
#include "app/ekranlar/dijital/plan/dijital_toplu_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tablo_sigar.h"

#include <QVBoxLayout>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_planlayici_demo {

namespace {

constexpr qint64 kSahip = 1, kIzleyici = 171;

struct Ortam : DemoOturumu {
    Ortam() : DemoOturumu(DemoOturumu::ogleAyarlari()) {}
    QWidget pencere;
    std::optional<std::optional<QString>> sonuc; // before the task: the window's end writes here
    std::optional<QCoro::Task<>> gorev;

    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    int planSayisi(const QString &ay, qint64 cari, qint64 platform) {
        return int(bekle(istemci().planlar(ay, cari, platform)).size());
    }
    static QCoro::Task<> calistir(QWidget *b, Kapsayici *k, QString ay, qint64 cari,
                                  std::optional<std::optional<QString>> *s) {
        *s = co_await dijitalTopluPlanPenceresi(b, *k, std::move(ay), cari, 1);
    }
    // The bulk window for the client on Instagram, its preview asked and shown.
    bool onizle(qint64 cari) {
        pencere.resize(1400, 860);
        pencere.show();
        gorev.emplace(calistir(&pencere, oturum.get(), demo::demoBugun().toString(QStringLiteral("yyyy-MM")),
                               cari, &sonuc));
        if (!QTest::qWaitFor([this] { return bul<DpxDugme>("onizle") != nullptr; }, 5000))
            return false;
        bul<DpxDugme>("onizle")->click();
        return QTest::qWaitFor([this] { return bul<DpxTablo>("onizlemeTablosu") != nullptr; }, 5000);
    }
    template <class T> T *bul(const char *ad) {
        for (T *w : pencere.findChildren<T *>(QLatin1String(ad)))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    int satirSayisi() { return bul<DpxTablo>("onizlemeTablosu")->tabloModeli()->veriSatiriSayisi(); }
    bool kaydetVeOnayla() {
        DjPlanKabugu *k = pencere.findChild<DjPlanKabugu *>();
        if (!k || !k->birincilEylemVar())
            return false;
        k->birincilDugme()->click();
        if (!QTest::qWaitFor([this] { return gorunenSoru(&pencere) != nullptr; }, 3000))
            return false;
        return soruyaBas(&pencere, "onay");
    }
};

} // namespace

class TstDijitalPlanlayiciDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program's font and style before any widget: the plans' table is measured and laid out
    // in the widths a user meets (the kit keeps its fonts from their first use).
    void initTestCase() { temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance())); }

    // The reply lost after the stand-in stored the month: the band offers only the three ways;
    // "Tekrar dene" sends the unchanged rows under the same id and the stand-in answers with the
    // first result: one set of plans, the window closing with the month.
    void kayipYanitTekrarDene() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const qint64 cari = bekle(o.istemci().planlayiciMeta()).musteriler.at(3).id;
        const QString ay = demo::demoBugun().toString(QStringLiteral("yyyy-MM"));
        const int once = o.planSayisi(ay, cari, 1);
        QVERIFY(o.onizle(cari));
        const int n = o.satirSayisi();
        QVERIFY(n > 0);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/plan/toplu-kaydet"}, {"kalan", 1}});
        QVERIFY(o.kaydetVeOnayla());
        QTRY_VERIFY(o.bul<BelirsizBant>("belirsizBandi"));
        BelirsizBant *bant = o.bul<BelirsizBant>("belirsizBandi");
        QCOMPARE(bant->dugmeler().size(), 3);
        QVERIFY(!o.sonuc.has_value());
        QVERIFY(!o.pencere.findChild<DjPlanKabugu *>()->birincilEylemVar()); // nothing else goes meanwhile
        QCOMPARE(o.planSayisi(ay, cari, 1), once + n);                       // stored, the reply lost
        bant->dugme(QStringLiteral("tekrarDene"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(o.sonuc.has_value(), 8000);
        QCOMPARE(o.sonuc->value_or(QString()), ay);
        QCOMPARE(o.planSayisi(ay, cari, 1), once + n);
    }

    // "Durumu sorgula" reads the month back: the rows now stored show as existing plans, the band
    // goes, and "Tamam" closes with the month; nothing was stored twice.
    void kayipYanitDurumuSorgula() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const qint64 cari = bekle(o.istemci().planlayiciMeta()).musteriler.at(4).id;
        const QString ay = demo::demoBugun().toString(QStringLiteral("yyyy-MM"));
        const int once = o.planSayisi(ay, cari, 1);
        QVERIFY(o.onizle(cari));
        const int n = o.satirSayisi();
        QVERIFY(!o.bul<DpxPill>("mukerrerPili"));
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/plan/toplu-kaydet"}, {"kalan", 1}});
        QVERIFY(o.kaydetVeOnayla());
        QTRY_VERIFY(o.bul<BelirsizBant>("belirsizBandi"));
        o.bul<BelirsizBant>("belirsizBandi")->dugme(QStringLiteral("durumuSorgula"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(o.bul<QWidget>("kayitliBilgisi"), 8000);
        QVERIFY(!o.bul<BelirsizBant>("belirsizBandi"));
        QTRY_VERIFY(o.bul<DpxPill>("mukerrerPili"));
        QCOMPARE(o.bul<DpxPill>("mukerrerPili")->veri().metin, QStringLiteral("%1 mükerrer olabilir").arg(n));
        QCOMPARE(o.planSayisi(ay, cari, 1), once + n);
        DjPlanKabugu *k = o.pencere.findChild<DjPlanKabugu *>();
        QCOMPARE(k->birincilDugme()->etiket(), QStringLiteral("Tamam"));
        k->birincilDugme()->click();
        QTRY_VERIFY(o.sonuc.has_value());
        QCOMPARE(o.sonuc->value_or(QString()), ay);
    }

    // A month seen before shows its cached list at once on return, without a read; F5 reads it
    // again with the list kept on show.
    void onbellekliAy() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        o.pencere.resize(1400, 860);
        auto *d = new QVBoxLayout(&o.pencere);
        auto *ekran = new DijitalPlanlayiciEkrani(*o.oturum, QString(), 0, &o.pencere);
        d->addWidget(ekran);
        o.pencere.show();
        QTRY_VERIFY(ekran->tablo());
        const QString buAy = ekran->ay();
        const int gorunen = int(ekran->gorunen().size());
        const auto okumalar = [&o] {
            return int(std::count_if(o.istekler.cbegin(), o.istekler.cend(), [](const QString &s) {
                return s.startsWith(QStringLiteral("GET /api/mobile/dijital/planlar"));
            }));
        };
        const int ilk = okumalar();
        ekran->aySec(djAyKaydir(buAy, 1));
        QTRY_COMPARE(okumalar(), ilk + 1);
        ekran->aySec(buAy);
        QVERIFY(ekran->tablo()); // at once
        QCOMPARE(int(ekran->gorunen().size()), gorunen);
        QTest::qWait(100);
        QCOMPARE(okumalar(), ilk + 1);
        ekran->tazele();
        QVERIFY(ekran->tablo()); // kept while it reads
        QTRY_COMPARE(okumalar(), ilk + 2);
    }

    // The view-only user sees the month without a write control.
    void izleyici() {
        Ortam o;
        QVERIFY(o.kur(kIzleyici));
        auto *d = new QVBoxLayout(&o.pencere);
        auto *ekran = new DijitalPlanlayiciEkrani(*o.oturum, QString(), 0, &o.pencere);
        d->addWidget(ekran);
        o.pencere.resize(1400, 860);
        o.pencere.show();
        QTRY_VERIFY(ekran->tablo());
        QVERIFY(!ekran->gorunen().isEmpty());
        QTest::qWait(200);
        QVERIFY(!o.pencere.findChild<QWidget *>(QStringLiteral("yeniPlan")));
        QVERIFY(!o.pencere.findChild<QWidget *>(QStringLiteral("topluPlan")));
        QVERIFY(o.pencere.findChild<QWidget *>(QStringLiteral("takvimdeGor")));
    }

    // The month's plans in the room the shell leaves a 1100×700 window and a 1400×860 one: the
    // table does not scroll sideways, no column lies under the row actions' column, the dates,
    // platforms, types, states and buttons of every row are drawn whole (rows made as they come
    // into view included) and the client, title and owner keep a width to be read in.
    void planTablosuSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("esnekEnAz");
        QTest::newRow("1100×700") << QSize(884, 596) << 60;
        QTest::newRow("1400×860") << QSize(1184, 756) << 120;
    }
    void planTablosuSigar() {
        QFETCH(QSize, boyut);
        QFETCH(int, esnekEnAz);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto *d = new QVBoxLayout(&o.pencere);
        d->setContentsMargins(0, 0, 0, 0);
        auto *ekran = new DijitalPlanlayiciEkrani(*o.oturum, QString(), 0, &o.pencere);
        d->addWidget(ekran);
        o.pencere.resize(boyut);
        o.pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.pencere));
        QTRY_VERIFY(ekran->tablo() && ekran->tablo()->isVisible() &&
                    ekran->tablo()->tabloModeli()->veriSatiriSayisi() > 0);
        QTest::qWait(50);
        DpxTablo &t = *ekran->tablo();
        QVERIFY(t.sagdaKalanSutun() >= 0);
        const QString sigmiyor = tabloSigmiyor(t, esnekEnAz);
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
    }
};

} // namespace tst_dijital_planlayici_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_planlayici_demo::TstDijitalPlanlayiciDemo)
#include "tst_dijital_planlayici_demo.moc"
