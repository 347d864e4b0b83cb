/*
 * Checks the rules by which the update gate merges checks, user choices, server demands and
 * install progress into one state. SahteServis takes the place of the update service: bagla()
 * plugs its check and install into the gate, and the tests script the answers and count the calls.
 * Time and the browser opener are injected as well, so nothing depends on the real clock or opens
 * a window. Each test binds the service before the first call that needs it, and waits for the
 * gate's tasks before reading the state.
 */
#include "app/guncelleme/guncelleme_kapisi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/meta_tipleri.h"

#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_guncelleme_kapisi {

namespace {

// "Kurulabilir" needs an allowed host: the API host of a build without TARVIX_API_URL.
const QString kAdres = QStringLiteral("https://api.tarvix.com.tr/guncelleme/Tarvix-Beta-0.9.0-linux.tar.gz");

// The digest is the only difference between the two kinds of offer: with kurulabilir false it is
// empty, while address, size and notes stay the same.
GuncellemeBilgisi teklif(const QString &surum, bool kurulabilir = true) {
    GuncellemeBilgisi b;
    b.guncellemeVar = true;
    b.surum = surum;
    b.indirmeAdresi = kAdres;
    b.ozet = kurulabilir ? QString(64, u'A') : QString();
    b.dosyaBoyutu = 2 * 1048576;
    b.notlar = QStringLiteral("notlar");
    return b;
}

// An update service the test scripts: each check answers the next value (none: the check
// fails); the install reports what the test set and then fails or comes back.
struct SahteServis {
    QList<std::optional<GuncellemeBilgisi>> cevaplar;
    // Serves both as the count of checks begun and as the index of the next answer. Setting it to
    // 0 therefore also restarts the script.
    int denetim = 0;
    QList<GuncellemeIlerleme> raporlar;
    std::optional<QString> kurulumHatasi; // GuncellemeHatasi
    bool baskaHata = false;
    // The offers handed to the install, noted before anything can fail, so a failing install
    // leaves its entry too.
    QList<GuncellemeBilgisi> kurulanlar;

    // The last answer repeats when the list runs out, and an empty list means "no update". With
    // three answers the checks use index 0, 1 and 2, and a fourth uses min(3, 2) = 2 again. The
    // count goes up before the throw, so failed checks are counted.
    static QCoro::Task<GuncellemeBilgisi> denetle(SahteServis *s) {
        const int sira = s->denetim++;
        const std::optional<GuncellemeBilgisi> c =
            s->cevaplar.isEmpty() ? std::optional<GuncellemeBilgisi>(GuncellemeBilgisi{})
                                  : s->cevaplar.at(std::min<int>(sira, int(s->cevaplar.size()) - 1));
        if (!c)
            throw GuncellemeHatasi(QStringLiteral("bağlantı yok"));
        co_return *c;
    }
    // kurulumHatasi wins over baskaHata. The second throws a plain std::runtime_error, to reach
    // the gate's handling of errors that carry no message meant for the user.
    static QCoro::Task<> kur(SahteServis *s, GuncellemeBilgisi bilgi,
                             GuncellemeKapisi::IlerlemeBildirimi ilerleme) {
        s->kurulanlar << bilgi;
        for (const GuncellemeIlerleme &r : s->raporlar)
            ilerleme(r);
        if (s->kurulumHatasi)
            throw GuncellemeHatasi(*s->kurulumHatasi);
        if (s->baskaHata)
            throw std::runtime_error("disk dolu");
        co_return;
    }
    // The lambdas keep a pointer to this object, so it must stay in place while a check or install
    // can run. Changes to its fields take effect without binding again.
    void bagla(GuncellemeKapisi &kapi) {
        kapi.denetleyiciAyarla([this] { return denetle(this); });
        kapi.kurucuAyarla([this](GuncellemeBilgisi b, GuncellemeKapisi::IlerlemeBildirimi i) {
            return kur(this, std::move(b), std::move(i));
        });
    }
};

} // namespace

class TstGuncellemeKapisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Focus checks wait ten minutes after the last check began, by the gate's own clock.
    void odakSinirlamasi() {
        GuncellemeKapisi kapi;
        SahteServis servis;
        servis.bagla(kapi);
        qint64 simdi = 1000000;
        // Set before the first check, because the wait is measured from the time this clock gave
        // when that check began.
        kapi.saatAyarla([&simdi] { return simdi; });
        QVERIFY(bekle(kapi.denetle()));
        QCOMPARE(servis.denetim, 1);
        // Ten steps of 59000 ms make 590000 ms, still short of 600000. The refused focus events
        // must not restart the wait: if they did, the one at 600 s would come only 10 s after the
        // last and be refused as well.
        for (int i = 0; i < 10; ++i) {
            simdi += 59000;
            kapi.odakDenetimi();
        }
        // Lets a check that was wrongly queued run before the count is compared; without it the
        // comparison could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(servis.denetim, 1);
        simdi += 10000; // 600 s after the check began
        kapi.odakDenetimi();
        QTRY_COMPARE(servis.denetim, 2);
        kapi.odakDenetimi();
        QCoreApplication::processEvents();
        QCOMPARE(servis.denetim, 2);
    }

    // The first focus before any check checks at once; a manual check restarts the wait too.
    void elleDenetimDeSayilir() {
        GuncellemeKapisi kapi;
        SahteServis servis;
        servis.bagla(kapi);
        // Starting at 0 makes sure that "no check yet" is not confused with a check begun at time
        // 0.
        qint64 simdi = 0;
        kapi.saatAyarla([&simdi] { return simdi; });
        kapi.odakDenetimi();
        QTRY_COMPARE(servis.denetim, 1);
        // The manual check runs at 700000 and the last focus comes at 1000000. That is 1000000 ms
        // after the focus check but only 300000 after the manual one, so the refusal can only come
        // from the manual check.
        simdi += 700000;
        QCOMPARE(bekle(kapi.elleDenetle()), ElleDenetimSonucu::guncel);
        QCOMPARE(servis.denetim, 2);
        simdi += 300000;
        kapi.odakDenetimi();
        QCoreApplication::processEvents();
        QCOMPARE(servis.denetim, 2);
    }

    void ertelemeSurumeBagli_data() {
        QTest::addColumn<QString>("sonraki");
        QTest::addColumn<bool>("ertelenmis");
        QTest::newRow("aynı sürüm ertelenmiş kalır") << "0.9.0" << true;
        QTest::newRow("daha yeni sürüm yeniden gösterilir") << "0.9.1" << false;
    }
    void ertelemeSurumeBagli() {
        QFETCH(QString, sonraki);
        QFETCH(bool, ertelenmis);
        GuncellemeKapisi kapi;
        SahteServis servis;
        // One answer for each of the three checks; the last one has no value and makes the service
        // throw.
        servis.cevaplar = {teklif(QStringLiteral("0.9.0")), teklif(sonraki), std::nullopt};
        servis.bagla(kapi);
        QVERIFY(bekle(kapi.denetle()));
        kapi.ertele();
        QVERIFY(kapi.durum().ertelendi);
        QVERIFY(bekle(kapi.denetle()));
        QCOMPARE(kapi.durum().ertelendi, ertelenmis);
        QCOMPARE(kapi.durum().bilgi.surum, sonraki);
        // A failing check changes nothing.
        const GuncellemeDurumu once = kapi.durum();
        // The gate must absorb the failure: the task finishes normally, and the deferral and the
        // known version are as they were.
        QVERIFY(bekle(kapi.denetle()));
        QCOMPARE(kapi.durum(), once);
    }

    // An automatic check that finds the same version keeps the deferral, as ertelemeSurumeBagli()
    // shows. A manual check lifts it, because the user asked. If a manual check fails, the result
    // says so, but the version known before stays and denetleniyor is cleared.
    void elleDenetimErtelemeyiKaldirir() {
        GuncellemeKapisi kapi;
        SahteServis servis;
        servis.cevaplar = {teklif(QStringLiteral("0.9.0")), teklif(QStringLiteral("0.9.0")), std::nullopt};
        servis.bagla(kapi);
        QVERIFY(bekle(kapi.denetle()));
        kapi.ertele();
        QCOMPARE(bekle(kapi.elleDenetle()), ElleDenetimSonucu::yeniSurum);
        QVERIFY(!kapi.durum().ertelendi);
        QCOMPARE(bekle(kapi.elleDenetle()), ElleDenetimSonucu::denetlenemedi);
        QVERIFY(!kapi.durum().denetleniyor);
        QCOMPARE(kapi.durum().bilgi.surum, QStringLiteral("0.9.0"));
    }

    // A check that can only offer the version for the browser never replaces one that installs.
    void kurulabilirBilgiKorunur() {
        GuncellemeKapisi kapi;
        SahteServis servis;
        // The second offer is newer but has no digest, so the gate stays with 0.9.0, which it can
        // install.
        servis.cevaplar = {teklif(QStringLiteral("0.9.0")), teklif(QStringLiteral("0.9.1"), false)};
        servis.bagla(kapi);
        QVERIFY(bekle(kapi.denetle()));
        QVERIFY(bekle(kapi.denetle()));
        QCOMPARE(kapi.durum().bilgi.surum, QStringLiteral("0.9.0"));
        QVERIFY(kapi.durum().bilgi.kurulabilir());
    }

    // Once an update is mandatory it stays so. ertele() has no effect, and a later optional offer
    // may bring a new version but cannot clear the flag, neither in the state nor in the offer it
    // holds.
    void zorunluGeriAlinmaz() {
        GuncellemeKapisi kapi;
        SahteServis servis;
        GuncellemeBilgisi zorunlu = teklif(QStringLiteral("0.9.0"));
        zorunlu.zorunlu = true;
        servis.cevaplar = {zorunlu, teklif(QStringLiteral("0.9.1"))};
        servis.bagla(kapi);
        QVERIFY(bekle(kapi.denetle()));
        QVERIFY(kapi.durum().zorunlu);
        kapi.ertele();
        QVERIFY(!kapi.durum().ertelendi);
        QVERIFY(bekle(kapi.denetle()));
        QVERIFY(kapi.durum().zorunlu);
        QVERIFY(kapi.durum().bilgi.zorunlu);
        QCOMPARE(kapi.durum().bilgi.surum, QStringLiteral("0.9.1"));
    }

    void sunucuGuncellemeIster_data() {
        QTest::addColumn<QString>("bilinen"); // empty: nothing known
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("surum");
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("ozetKaldi");
        QTest::addColumn<int>("denetim"); // checks it started
        // The demand names the version already known, so the digest still fits and no new check is
        // needed.
        QTest::newRow("bilinen isteğe bağlı sürüm")
            << "0.9.0" << QByteArray(R"({"guncelleme_gerekli":true,"version":"0.9.0"})") << "0.9.0" << kAdres
            << true << 0;
        // min_version alone is enough to count as a demand; the known offer is kept and only
        // becomes mandatory.
        QTest::newRow("sürümsüz talep bilineni zorunlu yapar")
            << "0.9.0" << QByteArray(R"({"min_version":"0.9.0"})") << "0.9.0" << kAdres << true << 0;
        // The known digest belongs to 0.9.0 and must not be used for 1.0.0, so it is dropped and a
        // check is started to get the right one.
        QTest::newRow("başka sürüm") << "0.9.0"
                                     << QByteArray::fromStdString(Json{
                                            {"guncelleme_gerekli", true},
                                            {"version", "1.0.0"},
                                            {"download_url",
                                             kAdres.toStdString()}}.dump())
                                     << "1.0.0" << kAdres << false << 1;
        // The version is taken over but the plain http address is not, which leaves the address
        // empty until a check supplies one.
        QTest::newRow("düz http adresi alınmaz")
            << ""
            << QByteArray::fromStdString(Json{
                   {"guncelleme_gerekli", true}, {"version", "0.9.0"}, {"download_url", "http://x.example/a"}}
                                             .dump())
            << "0.9.0"
            << "" << false << 1;
    }
    void sunucuGuncellemeIster() {
        QFETCH(QString, bilinen);
        QFETCH(QByteArray, data);
        QFETCH(QString, surum);
        QFETCH(QString, adres);
        QFETCH(bool, ozetKaldi);
        QFETCH(int, denetim);
        GuncellemeKapisi kapi;
        SahteServis servis;
        // The known offer is put off first, so that the demand also has to undo a deferral.
        if (!bilinen.isEmpty()) {
            servis.cevaplar = {teklif(bilinen)};
            servis.bagla(kapi);
            QVERIFY(bekle(kapi.denetle()));
            kapi.ertele();
        }
        // The check the demand starts finds nothing: what the demand said stays.
        servis.cevaplar = {GuncellemeBilgisi{}};
        // Leaves out the check made above, so the count covers only what the demand starts.
        servis.denetim = 0;
        servis.bagla(kapi);
        kapi.guncellemeGerekliBildir(Json::parse(data.toStdString()));
        // Read without waiting: a check started by the demand must have begun before
        // guncellemeGerekliBildir() returns.
        QCOMPARE(servis.denetim, denetim);
        QTRY_VERIFY(!kapi.durum().denetleniyor);
        QVERIFY(kapi.durum().zorunlu);
        QVERIFY(!kapi.durum().ertelendi);
        QVERIFY(kapi.durum().bilgi.zorunlu);
        QCOMPARE(kapi.durum().bilgi.surum, surum);
        QCOMPARE(kapi.durum().bilgi.indirmeAdresi, adres);
        QCOMPARE(!kapi.durum().bilgi.ozet.isEmpty(), ozetKaldi);
        // A second demand keeps the state as it is.
        const GuncellemeDurumu once = kapi.durum();
        kapi.guncellemeGerekliBildir(Json::parse(R"({"guncelleme_gerekli":true,"version":"2.0.0"})"));
        QTRY_VERIFY(!kapi.durum().denetleniyor);
        QCOMPARE(kapi.durum().bilgi.surum, once.bilgi.surum);
    }

    // Progress reaches the state once per whole percent and once per stage.
    void ilerlemeYuzdeBasina() {
        GuncellemeKapisi kapi;
        SahteServis servis;
        servis.cevaplar = {teklif(QStringLiteral("0.9.0"))};
        // 1001 reports in steps of 0.1 %, about ten to each whole percent, so passing every report
        // on would be visible in the signal count.
        for (int i = 0; i <= 1000; ++i)
            servis.raporlar << GuncellemeIlerleme{GuncellemeAsamasi::indiriliyor, i / 1000.0, i * 2097,
                                                  2097152};
        // The verifying stage is reported twice, and the second report must not cause another
        // change.
        servis.raporlar << GuncellemeIlerleme{GuncellemeAsamasi::dogrulaniyor, 1.0, 0, 0}
                        << GuncellemeIlerleme{GuncellemeAsamasi::dogrulaniyor, 1.0, 0, 0}
                        << GuncellemeIlerleme{GuncellemeAsamasi::baslatiliyor, 1.0, 0, 0};
        servis.bagla(kapi);
        QVERIFY(bekle(kapi.denetle()));
        // Attached after the check, so only changes made by the install are counted. The expected
        // total is 103: one for the start, 100 for the download and one for each later stage.
        QSignalSpy degisim(&kapi, &GuncellemeKapisi::durumDegisti);
        QVERIFY(bekle(kapi.kur()));
        // The start (stage set), 0 … 100 %, verifying, starting.
        QCOMPARE(degisim.count(), 1 + 100 + 2);
        QCOMPARE(kapi.durum().asama, GuncellemeAsamasi::baslatiliyor);
        // The later stages report 0 of 0 bytes, yet the state keeps the sizes of the download. The
        // last download report, i = 1000, must be the one kept: i = 999 is 99.9 % and still counts
        // as 99.
        QCOMPARE(kapi.durum().toplam, 2097152);
        QCOMPARE(kapi.durum().alinan, 1000 * 2097);
    }

    void kurulumHatasi_data() {
        QTest::addColumn<std::optional<QString>>("servisHatasi");
        QTest::addColumn<QString>("hata");
        QTest::newRow("kullanıcıya yönelik")
            << std::optional<QString>(QStringLiteral("İndirme başarısız: x")) << "İndirme başarısız: x";
        QTest::newRow("başka bir hata") << std::optional<QString>() << "Güncelleme tamamlanamadı: disk dolu";
    }
    // A GuncellemeHatasi is shown with its own text, while another exception gets a general
    // sentence in front of its what(). In both cases kur() finishes without throwing and clears
    // the stage.
    void kurulumHatasi() {
        QFETCH(std::optional<QString>, servisHatasi);
        QFETCH(QString, hata);
        GuncellemeKapisi kapi;
        SahteServis servis;
        servis.cevaplar = {teklif(QStringLiteral("0.9.0"))};
        servis.kurulumHatasi = servisHatasi;
        // Exactly one of the two failures is set in each row.
        servis.baskaHata = !servisHatasi;
        servis.bagla(kapi);
        QVERIFY(bekle(kapi.denetle()));
        QVERIFY(bekle(kapi.kur()));
        QVERIFY(!kapi.durum().asama);
        QCOMPARE(kapi.durum().hata, std::optional<QString>(hata));
        // "Sonra" clears the failure of an optional update.
        kapi.ertele();
        QVERIFY(!kapi.durum().hata);
        QVERIFY(kapi.durum().ertelendi);
    }

    // A version known only from a 426 has no digest: the install asks for it first.
    void zorunluKurulumDigestiDenetimdenAlir() {
        GuncellemeKapisi kapi;
        SahteServis servis;
        servis.cevaplar = {teklif(QStringLiteral("0.9.0"))};
        // Stops the install after the offer has been noted, which is all this test needs.
        servis.kurulumHatasi = QStringLiteral("dur");
        servis.bagla(kapi);
        kapi.guncellemeGerekliBildir(Json::parse(R"({"guncelleme_gerekli":true,"version":"0.9.0"})"));
        QTRY_VERIFY(!kapi.durum().denetleniyor);
        QVERIFY(bekle(kapi.kur()));
        QCOMPARE(servis.kurulanlar.size(), 1);
        QVERIFY(servis.kurulanlar.at(0).kurulabilir());
        // The service's answer is optional, so this flag comes from the demand, while the digest
        // checked above comes from the service.
        QVERIFY(servis.kurulanlar.at(0).zorunlu);
    }

    void tarayicidanIndir_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("acilir");
        QTest::addColumn<bool>("acildi");
        QTest::addColumn<QString>("hata");
        QTest::newRow("izinli https") << kAdres << true << true << "";
        // The opener is called but returns false. The message then carries the address, so the
        // user can still open it by hand.
        QTest::newRow("tarayıcı açılamadı")
            << kAdres << false << true << "Tarayıcı açılamadı. Adres: " + kAdres;
        // The gate refuses a host outside its list before the opener is called, and sets no error
        // text.
        QTest::newRow("izinsiz host") << "https://kotu.example/a" << true << false << "";
    }
    void tarayicidanIndir() {
        QFETCH(QString, adres);
        QFETCH(bool, acilir);
        QFETCH(bool, acildi);
        QFETCH(QString, hata);
        GuncellemeKapisi kapi;
        SahteServis servis;
        GuncellemeBilgisi b = teklif(QStringLiteral("0.9.0"));
        b.indirmeAdresi = adres;
        servis.cevaplar = {b};
        servis.bagla(kapi);
        QVERIFY(bekle(kapi.denetle()));
        // What the check rejects cannot be known; set the state through a 426 to reach the gate.
        if (!kapi.durum().bilgi.guncellemeVar)
            kapi.guncellemeGerekliBildir(Json{
                {"guncelleme_gerekli", true}, {"version", "0.9.0"}, {"download_url", adres.toStdString()}});
        QList<QUrl> acilan;
        // Stands in for the system browser: it records the address and returns what the row
        // prescribes, so the test can tell "not tried" from "tried and failed".
        kapi.tarayiciAciciAyarla([&](const QUrl &u) {
            acilan << u;
            return acilir;
        });
        kapi.tarayicidanIndir();
        QCOMPARE(!acilan.isEmpty(), acildi);
        QCOMPARE(kapi.durum().hata.value_or(QString()), hata);
    }
};

} // namespace tst_guncelleme_kapisi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_guncelleme_kapisi::TstGuncellemeKapisi)
#include "tst_guncelleme_kapisi.moc"
