/*
 * Drives the notification preference client over a real sign-in to the demo server and checks
 * reads, saves, refusals and the fallback when reading fails. Each test builds its own Ortam, so
 * the choices one test saves are not there for the next. kur() has to succeed first, because
 * istemci is null until then.
 */
#include "app/bildirim/bildirim_tercih_hatasi.h"
#include "app/bildirim/bildirim_tercih_istemci.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_bildirim_tercihleri_demo {

namespace {

// The preference client against the stand-in server, signed in as its first demo user.
struct Ortam : DemoOturumu {
    std::unique_ptr<BildirimTercihIstemci> istemci;

    // The order is fixed: the server starts, the user gets a token, and only then is the client
    // built on that session. If baslat() fails, auth and istemci are left untouched, so callers
    // check the result before going on.
    bool kur(qint64 kullanici = 1) {
        if (!baslat())
            return false;
        auth = tokenli(kullanici);
        istemci = std::make_unique<BildirimTercihIstemci>(*auth->client);
        return true;
    }
};

} // namespace

class TstBildirimTercihleriDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuVeKaydet() {
        Ortam o;
        QVERIFY(o.kur());
        BildirimTercihleri t = bekle(o.istemci->oku());
        QVERIFY(t.sunucudan);
        QCOMPARE(t.takvimSesi, QStringLiteral("nazik"));
        QCOMPARE(t.sesler, bildirimSesleri());
        QCOMPARE(t.sesi(QStringLiteral("siparis_sesi")), QStringLiteral("kasa"));

        // The first check looks at what kaydet() itself yields, the last one at a new read. That
        // read comes after genel_sesi was saved too, so it also shows that saving one kind leaves
        // the other at zil.
        t = bekle(o.istemci->kaydet(QStringLiteral("siparis_sesi"), QStringLiteral("zil")));
        QCOMPARE(t.kayitli(QStringLiteral("siparis_sesi")), QStringLiteral("zil"));
        t = bekle(o.istemci->kaydet(QStringLiteral("genel_sesi"), QStringLiteral("sistem")));
        QCOMPARE(t.kayitli(QStringLiteral("genel_sesi")), QStringLiteral("sistem"));
        QCOMPARE(bekle(o.istemci->oku()).kayitli(QStringLiteral("siparis_sesi")), QStringLiteral("zil"));
    }

    void gecersizSecim_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("bilinmeyen ses") << "siparis_sesi"
                                        << "davul"
                                        << "Geçersiz ses seçimi: \"davul\"";
        // sistem is a valid code for genel_sesi, as okuVeKaydet shows, but not for the calendar
        // sound.
        QTest::newRow("takvim sistem olamaz") << "takvim_sesi"
                                              << "sistem"
                                              << "Geçersiz ses seçimi: \"sistem\"";
        // zil is a known sound, so this row can only fail on the kind, and the message names the
        // kind.
        QTest::newRow("bilinmeyen tur") << "kargo_sesi"
                                        << "zil"
                                        << "Bilinmeyen bildirim türü: kargo_sesi";
    }
    void gecersizSecim() {
        QFETCH(QString, tur);
        QFETCH(QString, kod);
        QFETCH(QString, mesaj);
        Ortam o;
        QVERIFY(o.kur());
        const auto h = istisna<BildirimTercihHatasi>(bekle(hatasi(o.istemci->kaydet(tur, kod))));
        QVERIFY(h);
        QCOMPARE(h->message(), mesaj);
        QCOMPARE(h->kind(), ApiErrorKind::validation);
        // A refused save must change nothing: the order sound is still the initial kasa.
        QCOMPARE(bekle(o.istemci->oku()).kayitli(QStringLiteral("siparis_sesi")), QStringLiteral("kasa"));
    }

    // Each user has their own choices.
    void kullaniciBasina() {
        Ortam o;
        QVERIFY(o.kur(1));
        bekle(o.istemci->kaydet(QStringLiteral("takvim_sesi"), QStringLiteral("gong")));
        // Only the stored token changes, the client object stays the same. The next read must
        // therefore go out as user 2, who still has nazik although user 1 has just chosen gong.
        o.auth->depo->degerler.insert(TokenStorage::kTokenAnahtari, o.sunucu.oturumAc(2));
        QCOMPARE(bekle(o.istemci->oku()).takvimSesi, QStringLiteral("nazik"));
    }

    void hataAnahtari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("gunluk");
        QTest::newRow("404") << 404 << "[bildirim-tercih] uç sunucuda yok (404): varsayılan ses";
        QTest::newRow("503") << 503 << "[bildirim-tercih] okunamadı (HTTP 503): varsayılan ses";
    }
    void hataAnahtari() {
        QFETCH(int, durum);
        QFETCH(QString, gunluk);
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.anahtarlar().hata.deger = durum;
        o.sunucu.anahtarlar().hata.yolOneki = QStringLiteral("/bildirim-tercihleri");
        // The expected log line has to be announced before the read that writes it; QtTest fails
        // the test if it never comes.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(gunluk));
        // A failed read is no error for the caller, unlike a failed save: it yields default-built
        // preferences.
        QVERIFY(bekle(o.istemci->oku()) == BildirimTercihleri{});
    }
};

} // namespace tst_bildirim_tercihleri_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_bildirim_tercihleri_demo::TstBildirimTercihleriDemo)
#include "tst_bildirim_tercihleri_demo.moc"
