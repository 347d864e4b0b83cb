// The hub's uncertain-write flow: its transition table, one id across any run of sends and
// checks, and a late answer after the owner let it go.
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "tests/destek/bekle.h"

#include <QRandomGenerator>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_pazaryeri_yazma {

namespace {

using Akis = PzmYazmaAkisi<int>;

// What one send meets: a result (0 and above) or a failure.
struct Cikis {
    // Meaningful only while hata is null; a failing outcome leaves it at -1, and that value is
    // never returned because gonder rethrows first.
    int sonuc = -1;
    std::exception_ptr hata{};
};

// The body goes through Json::parse, so every row must supply valid JSON. That is why the "200
// html" row passes its text as a quoted JSON string rather than as bare markup.
Cikis yanit(int durum, const char *govde = "{}") {
    return {-1, std::make_exception_ptr(PzmHata::yanittan(durum, Json::parse(govde), true))};
}

Cikis aktarim(HttpHataTuru tur) {
    return {-1, std::make_exception_ptr(PzmHata::aktarimdan(HttpHatasi(tur), true))};
}

// The action and the check of a test: each call takes the next outcome and records the id.
struct Sahne {
    // Taken from the front, one per send. Once the list is empty a send succeeds with 1, and the
    // resend in gecis relies on that.
    QList<Cikis> gonderimler;
    QList<std::optional<PzmKontrol>> kontroller; // none: the check itself fails
    // Filled as soon as a send starts, before the delay and the outcome, so failed sends are
    // recorded as well.
    QStringList idler;
    std::chrono::milliseconds gecikme{0};

    // The coroutine is a static function taking a pointer and its own copy of the id, so both live
    // in its frame across the sleep. The Sahne itself must outlive any send still running.
    static QCoro::Task<int> gonder(Sahne *s, QString id) {
        s->idler << id;
        // With no delay the timer is skipped altogether, so the send runs to its end without
        // suspending.
        if (s->gecikme.count() > 0)
            co_await QCoro::sleepFor(s->gecikme);
        const Cikis c = s->gonderimler.isEmpty() ? Cikis{1} : s->gonderimler.takeFirst();
        // Thrown inside the coroutine, so the failure reaches the flow when it awaits the task,
        // just as a real request's would.
        if (c.hata)
            std::rethrow_exception(c.hata);
        co_return c.sonuc;
    }
    static QCoro::Task<PzmKontrol> kontrol(Sahne *s) {
        // An exhausted list and an explicit nullopt mean the same thing: the check itself fails
        // with a connection error.
        const std::optional<PzmKontrol> k =
            s->kontroller.isEmpty() ? std::nullopt : s->kontroller.takeFirst();
        if (!k)
            throw PzmHata::aktarimdan(HttpHatasi(HttpHataTuru::baglantiHatasi));
        co_return *k;
    }
    std::unique_ptr<Akis> akis() {
        // Both lambdas hold this, so the Sahne must stay where it is and be destroyed after the
        // flow. The tests declare it first for that reason. The lambdas only forward to the static
        // coroutines and are not coroutines themselves.
        return std::make_unique<Akis>([this](QString id) { return gonder(this, std::move(id)); },
                                      [this] { return kontrol(this); });
    }
};

// The enumerator's value is the index, so the names must stay in the order of PzmYazmaAsamasi, and
// a new stage needs its name at the same position.
QString asamaAdi(PzmYazmaAsamasi a) {
    static const char *const kAdlar[] = {"bekliyor", "gonderiliyor",    "basarili",  "hata",
                                         "belirsiz", "kontrolEdiliyor", "dogrulandi"};
    return QLatin1String(kAdlar[int(a)]);
}

} // namespace

class TstPazaryeriYazma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gecis_data() {
        QTest::addColumn<int>("tur"); // 0 answer, 1 transport, 2 success
        // The meaning of durum depends on tur: an HTTP status for 0, an HttpHataTuru cast to int
        // for 1, unused for 2.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("asama");
        QTest::addColumn<bool>("gonderebilir");
        QTest::addColumn<bool>("kontrolEdilebilir");
        QTest::addColumn<bool>("engelli");
        QTest::newRow("başarı") << 2 << 0 << QByteArray() << "basarili" << false << false << false;
        // The request may have reached the server before the answer was lost, so the outcome is
        // open: only the check is offered, and a resend stays shut until it has answered.
        QTest::newRow("alım zaman aşımı")
            << 1 << int(HttpHataTuru::alimZamanAsimi) << QByteArray() << "belirsiz" << false << true << false;
        QTest::newRow("koptu") << 1 << int(HttpHataTuru::yanitsizKoptu) << QByteArray() << "belirsiz" << false
                               << true << false;
        // No connection was made, so the server cannot have processed anything. This is a plain
        // failure and can be resent at once, unlike the receive timeout above.
        QTest::newRow("bağlanamadı") << 1 << int(HttpHataTuru::baglantiZamanAsimi) << QByteArray() << "hata"
                                     << true << false << false;
        QTest::newRow("502") << 0 << 502 << QByteArray("{}") << "belirsiz" << false << true << false;
        QTest::newRow("500 json") << 0 << 500 << QByteArray(R"({"message":"x"})") << "belirsiz" << false
                                  << true << false;
        QTest::newRow("200 html") << 0 << 200 << QByteArray("\"<html>\"") << "belirsiz" << false << true
                                  << false;
        // The one kind of row that ends in hata yet still offers the check: the server says the
        // same request is still running, so a resend stays shut.
        QTest::newRow("istek_suruyor") << 0 << 409 << QByteArray(R"({"data":{"kod":"istek_suruyor"}})")
                                       << "hata" << false << true << false;
        for (int d : {401, 403, 404, 422, 426, 501})
            QTest::newRow(qPrintable(QString::number(d)))
                << 0 << d << QByteArray("{}") << "hata" << false << false << true;
        QTest::newRow("istek_kimligi_cakisma")
            << 0 << 409 << QByteArray(R"({"data":{"kod":"istek_kimligi_cakisma"}})") << "hata" << false
            << false << true;
        // Here kod stands at the top level of the body, while the row above has it under data.
        // Both places must be read.
        QTest::newRow("entegrasyon_kapali")
            << 0 << 409 << QByteArray(R"({"kod":"entegrasyon_kapali"})") << "hata" << false << false << true;
        // Same status as the rows above with an unknown kod, and the resend stays open: for a 409
        // it is the code that decides, not the status.
        QTest::newRow("409 başka") << 0 << 409 << QByteArray(R"({"data":{"kod":"baska"}})") << "hata" << true
                                   << false << false;
        QTest::newRow("429") << 0 << 429 << QByteArray("{}") << "hata" << true << false << false;
    }
    void gecis() {
        QFETCH(int, tur);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Sahne s;
        // Just one outcome is queued, so a resend further down falls through to the default
        // success.
        s.gonderimler << (tur == 2   ? Cikis{7}
                          : tur == 1 ? aktarim(HttpHataTuru(durum))
                                     : yanit(durum, govde.constData()));
        auto akis = s.akis();
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::bekliyor);
        QVERIFY(akis->gonderebilir());
        // The wait succeeds on failure rows too: the flow keeps the error for sonHata() instead of
        // throwing it at the caller.
        QVERIFY(bekle(akis->gonder()));
        QTEST(asamaAdi(akis->asama()), "asama");
        QTEST(akis->gonderebilir(), "gonderebilir");
        QTEST(akis->kontrolEdilebilir(), "kontrolEdilebilir");
        QTEST(akis->engelli(), "engelli");
        // Holds for every settled stage, an uncertain one included; only a running send is shown
        // to block closing, in eszamanli.
        QVERIFY(akis->kapatilabilir());
        QCOMPARE(akis->deneme(), 1);
        if (tur == 2)
            QCOMPARE(akis->sonuc(), std::optional<int>(7));
        else
            QVERIFY(akis->sonHata());
        // A resend, where one is open, carries the same id.
        if (akis->gonderebilir()) {
            QVERIFY(bekle(akis->gonder()));
            QCOMPARE(akis->deneme(), 2);
            QCOMPARE(s.idler, QStringList(2, akis->istekKimligi()));
            QCOMPARE(akis->asama(), PzmYazmaAsamasi::basarili);
        }
    }

    // The checks of an open outcome: a check that fails keeps it open with its message, one that
    // finds it half done reopens the resend, one that finds it done verifies it.
    void kontrol() {
        Sahne s;
        // Two timeouts are queued because the second send must also end uncertain, giving the last
        // check something to verify.
        s.gonderimler << aktarim(HttpHataTuru::alimZamanAsimi) << aktarim(HttpHataTuru::alimZamanAsimi);
        s.kontroller << std::nullopt
                     << PzmKontrol{.tamam = false, .mesaj = QStringLiteral("1 sipariş işlenmedi.")}
                     << PzmKontrol{.tamam = true, .mesaj = QStringLiteral("Tamam")};
        auto akis = s.akis();
        bekle(akis->gonder());
        bekle(akis->kontrolEt());
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::belirsiz);
        QVERIFY(
            akis->kontrolMesaji().startsWith(QStringLiteral("Durum sorgulanamadı: Sunucuya bağlanılamadı")));
        QVERIFY(akis->kontrolEdilebilir());
        bekle(akis->kontrolEt());
        // An answered check with tamam false turns the open outcome into an ordinary failure. Its
        // message becomes the last error, and the text of the earlier failed check is cleared.
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::hata);
        QCOMPARE(akis->sonHata()->message(), QStringLiteral("1 sipariş işlenmedi."));
        QVERIFY(akis->kontrolMesaji().isEmpty());
        QVERIFY(akis->gonderebilir() && !akis->kontrolGerekli());
        bekle(akis->gonder());
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::belirsiz);
        // The earlier verdict stays beside the new failure.
        QCOMPARE(akis->kontrol()->mesaj, QStringLiteral("1 sipariş işlenmedi."));
        bekle(akis->kontrolEt());
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::dogrulandi);
        QVERIFY(!akis->gonderebilir() && !akis->kontrolEdilebilir());
        // Two sends and three checks ran, and only the sends recorded an id, the same one both
        // times.
        QCOMPARE(s.idler, QStringList(2, akis->istekKimligi()));
        // Without a check function the check cannot be made.
        Sahne t;
        t.gonderimler << aktarim(HttpHataTuru::alimZamanAsimi);
        Akis yalniz([&t](QString id) { return Sahne::gonder(&t, std::move(id)); });
        bekle(yalniz.gonder());
        // The call still completes normally. It leaves the stage uncertain and reports through
        // kontrolMesaji.
        bekle(yalniz.kontrolEt());
        QCOMPARE(yalniz.asama(), PzmYazmaAsamasi::belirsiz);
        QVERIFY(yalniz.kontrolMesaji().startsWith(PzmYazmaAkisi<int>::kSorgulanamadi));
    }

    // Two quick sends send once; a check asked during a send does nothing; closing waits.
    void eszamanli() {
        Sahne s;
        // Keeps the first send suspended in its timer while the calls below run against it.
        s.gecikme = 30ms;
        s.gonderimler << aktarim(HttpHataTuru::alimZamanAsimi);
        auto akis = s.akis();
        // A QCoro task starts running when it is called, so the stage has already changed by the
        // next line.
        QCoro::Task<> bir = akis->gonder();
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::gonderiliyor);
        QVERIFY(!akis->kapatilabilir());
        // Returns without sending. Had it gone through, it would have recorded a second id and
        // taken the default success instead of the timeout.
        QVERIFY(bekle(akis->gonder()));
        QVERIFY(bekle(akis->kontrolEt()));
        QVERIFY(bekle(std::move(bir)));
        QCOMPARE(s.idler.size(), 1);
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::belirsiz);
    }

    // Whatever the run of sends and checks, every send goes under the flow's one id.
    void tekKimlik() {
        // The fixed seed gives the same 40 runs each time, so a failure can be repeated.
        QRandomGenerator r(91);
        for (int tur = 0; tur < 40; ++tur) {
            Sahne s;
            const Cikis cikislar[] = {Cikis{1},
                                      aktarim(HttpHataTuru::alimZamanAsimi),
                                      yanit(503),
                                      yanit(429),
                                      yanit(409, R"({"data":{"kod":"istek_suruyor"}})"),
                                      yanit(409)};
            for (int i = 0; i < 12; ++i) {
                // The bound must equal the number of entries in cikislar. Twelve outcomes and
                // twelve checks are queued for twelve steps of at most one call each, so neither
                // list runs dry.
                s.gonderimler << cikislar[r.bounded(6)];
                const quint32 k = r.bounded(3);
                // 0 makes the check fail, 1 finds the work half done and 2 finds it done.
                s.kontroller << (k == 0 ? std::nullopt
                                        : std::optional<PzmKontrol>(PzmKontrol{.tamam = k == 2}));
            }
            auto akis = s.akis();
            for (int adim = 0; adim < 12; ++adim) {
                // A resend is preferred where it is open. Once the flow is finished or blocked
                // neither branch applies and the remaining steps do nothing.
                if (akis->gonderebilir())
                    bekle(akis->gonder());
                else if (akis->kontrolEdilebilir())
                    bekle(akis->kontrolEt());
            }
            QCOMPARE(s.idler, QStringList(s.idler.size(), akis->istekKimligi()));
            // The attempt count follows sends alone; checks do not raise it.
            QCOMPARE(akis->deneme(), s.idler.size());
        }
        Sahne a, b;
        QVERIFY(a.akis()->istekKimligi() != b.akis()->istekKimligi());
        QVERIFY(a.akis()->istekKimligi().startsWith(QStringLiteral("pzm-")));
    }

    // A late answer after dispose updates the flow and tells no one.
    void gecYanit() {
        Sahne s;
        s.gecikme = 30ms;
        auto akis = s.akis();
        int bildirim = 0;
        connect(akis.get(), &YazmaAkisiTemeli::degisti, this, [&bildirim] { ++bildirim; });
        QCoro::Task<> gorev = akis->gonder();
        // Read after the send has started, so the signals of entering the sending stage are
        // already counted and only later ones would show.
        const int once = bildirim;
        // Called while the send sleeps. The flow object stays alive in akis, so the answer still
        // has somewhere to land.
        akis->dispose();
        QVERIFY(bekle(std::move(gorev)));
        QCOMPARE(bildirim, once);
        QCOMPARE(akis->asama(), PzmYazmaAsamasi::basarili);
    }
};

} // namespace tst_pazaryeri_yazma

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_yazma::TstPazaryeriYazma)
#include "tst_pazaryeri_yazma.moc"
