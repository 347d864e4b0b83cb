/*
 * Runs hatirlanmayanOturumuKapat against a scripted local server and a token store filled by hand,
 * checking when a logout request goes out and whether the token stays stored. A table covers the
 * remember-me choice, the state of the token and the server's status; a separate test covers a
 * server that never answers. Both go through the shared YerelAyar instance, so each case sets the
 * remember-me choice before it builds its AuthOrtami.
 */
#include "app/baslangic/hatirlanmayan_oturum.h"
#include "app/core/yerel_ayar.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_hatirlanmayan_oturum {

class TstHatirlanmayanOturum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void oturumKapanirMi_data();
    void oturumKapanirMi();
    void sunucuYanitlamazsaSinirdaTokenSilinir();

private:
    std::unique_ptr<GeciciVeriKlasoru> klasor_;
};

void TstHatirlanmayanOturum::initTestCase() {
    // Created before the settings load and kept in a member, so the folder outlasts this function
    // and serves the later tests.
    klasor_ = std::make_unique<GeciciVeriKlasoru>();
    YerelAyar::instance().yukle();
}

// beniHatirla: -1 never chosen, 0 off, 1 on. token: empty = none stored; "!" = the store can't
// be read.
void TstHatirlanmayanOturum::oturumKapanirMi_data() {
    QTest::addColumn<int>("beniHatirla");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("cikisDurumu");
    QTest::addColumn<bool>("istekGider");
    QTest::addColumn<bool>("tokenKalir");
    QTest::newRow("seçim hiç yapılmadı") << -1 << "t1" << 200 << false << true;
    QTest::newRow("hatırla açık") << 1 << "t1" << 200 << false << true;
    QTest::newRow("hatırla kapalı, token yok") << 0 << "" << 200 << false << false;
    // tokenKalir has no effect in this row: the check on it is skipped for "!".
    QTest::newRow("hatırla kapalı, token okunamıyor") << 0 << "!" << 200 << false << true;
    QTest::newRow("hatırla kapalı, sunucu kapatır") << 0 << "t1" << 200 << true << false;
    // A 500 must still remove the local token; the server's refusal does not keep the session.
    QTest::newRow("hatırla kapalı, sunucu hata verir") << 0 << "t1" << 500 << true << false;
}

void TstHatirlanmayanOturum::oturumKapanirMi() {
    QFETCH(int, beniHatirla);
    QFETCH(QString, token);
    QFETCH(int, cikisDurumu);
    QFETCH(bool, istekGider);
    QFETCH(bool, tokenKalir);

    if (beniHatirla >= 0)
        QVERIFY(bekle(YerelAyar::instance().beniHatirlaAyarla(beniHatirla == 1)));
    else {
        // The setter takes only true or false, so "never chosen" is reached by deleting the file
        // and reloading; otherwise an earlier row's choice would remain.
        QFile::remove(YerelAyar::instance().dosyaYolu());
        YerelAyar::instance().yukle();
    }

    BetikliSunucu sunucu;
    sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/auth/logout"), cikisDurumu, cikisDurumu == 200,
                       QString());
    AuthOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    if (token == u"!")
        ortam.depo->hataOneki = TokenStorage::kTokenAnahtari;
    else if (!token.isEmpty())
        ortam.depo->degerler.insert(TokenStorage::kTokenAnahtari, token);

    QVERIFY(bekle(hatirlanmayanOturumuKapat(ortam.kapsayici)));

    const int istekler = sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/auth/logout"));
    QCOMPARE(istekler > 0, istekGider);
    if (istekGider)
        QCOMPARE(sunucu.sonIstek().baslik("Authorization"), QByteArray("Bearer ") + token.toUtf8());
    if (token != u"!")
        QCOMPARE(ortam.depo->token().has_value(), tokenKalir);
    // The total equals the logout count, so no other endpoint was called: 0 in the rows without a
    // request.
    QCOMPARE(sunucu.istekSayisi(), istekler);
}

void TstHatirlanmayanOturum::sunucuYanitlamazsaSinirdaTokenSilinir() {
    QVERIFY(bekle(YerelAyar::instance().beniHatirlaAyarla(false)));
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", QStringLiteral("/api/mobile/auth/logout"), Yanit::askida());
    AuthOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    ortam.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("t1"));
    // With the reply held back, only this 300 ms limit can end the logout; the 2000 ms bound below
    // leaves room for a slow machine.
    ortam.repo().sinirlariAyarla({.cikis = std::chrono::milliseconds(300)});

    QElapsedTimer sure;
    sure.start();
    QVERIFY(bekle(hatirlanmayanOturumuKapat(ortam.kapsayici), 3000));
    QVERIFY2(sure.elapsed() < 2000, qPrintable(QString::number(sure.elapsed())));
    QVERIFY(!ortam.depo->token());
}

} // namespace tst_hatirlanmayan_oturum

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_hatirlanmayan_oturum::TstHatirlanmayanOturum)
#include "tst_hatirlanmayan_oturum.moc"
