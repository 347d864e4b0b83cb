#include "app/baslangic/oturum_kapisi.h"
#include "app/baslangic/oturum_kapsami.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/kabuk/oturum_kimligi.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_oturum_kapsami {

namespace {

const QString kGiris = QStringLiteral("/api/mobile/auth/login");

Yanit girisYaniti(const char *token, qint64 id, qint64 firma) {
    return Yanit::zarf(
        200, true, QString(),
        Json{{"token", token},
             {"user", {{"id", id}, {"company_id", firma}, {"email", "k@tarvix.local"}, {"name", "K"}}}});
}

Yanit ozetYaniti(qint64 faturaOnay) {
    return Yanit::zarf(200, true, QString(), Json{{"fatura_onay", faturaOnay}});
}

} // namespace

class TstOturumKapsami : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sonrakiKullaniciOncekindenHicbirSeyBulmaz();
};

// A sign-out then a sign-in as someone else: nothing of the first session outlives its shell,
// and the first user's answer that arrives late lands nowhere.
void TstOturumKapsami::sonrakiKullaniciOncekindenHicbirSeyBulmaz() {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", kGiris, QList<Yanit>{girisYaniti("tA", 7, 1), girisYaniti("tB", 8, 2)});
    sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/auth/logout"), 200, true, QString());
    // The first user's summary is on its way until well after the second has signed in.
    sunucu.yanitla("GET", QStringLiteral("/api/mobile/ust-cubuk"),
                   QList<Yanit>{ozetYaniti(11).gecikmeli(600), ozetYaniti(22)});
    AuthOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    AuthNotifier &auth = ortam.notifier();

    // The pages as the application builds them: a shell over a session's container that asks it
    // for the user's services, the container going with the shell.
    QPointer<Kapsayici> sonOturum;
    OturumKapisi kapi(
        auth, [] { return false; },
        [&](KapiSayfasi sayfa, QWidget *ust) -> QWidget * {
            auto *sayfaWidget = new QLabel(ust);
            if (sayfa == KapiSayfasi::ana || sayfa == KapiSayfasi::kasa) {
                Kapsayici *oturum = oturumKapsayicisiKur(ortam.kapsayici);
                oturum->al<MenuDurumu>();
                ustCubukOzetiProvider(*oturum);
                oturumuKabugaBagla(sayfaWidget, oturum);
                sonOturum = oturum;
            }
            return sayfaWidget;
        });
    QTRY_COMPARE(kapi.gosterilen(), KapiSayfasi::giris);

    QVERIFY(bekle(auth.login(QStringLiteral("a@tarvix.local"), QStringLiteral("gizli12"))));
    QCOMPARE(kapi.gosterilen(), KapiSayfasi::ana);
    QPointer<Kapsayici> birinci = sonOturum;
    QVERIFY(birinci);
    QCOMPARE(birinci->bul<OturumKimligi>()->kullaniciId, 7);
    QPointer<MenuDurumu> menuA = &birinci->al<MenuDurumu>();
    QPointer<UstCubukOzetiNotifier> ozetA = &ustCubukOzetiProvider(*birinci);
    QCOMPARE(menuA->kimlik(), (MenuKimligi{7, 1}));
    QVERIFY(!ortam.kapsayici.var<MenuDurumu>()); // the process holds nothing of the user's
    QVERIFY(!ortam.kapsayici.var<UstCubukOzetiNotifier>());

    QVERIFY(bekle(auth.logout()));
    QCOMPARE(kapi.gosterilen(), KapiSayfasi::giris);
    QTRY_VERIFY(!birinci);
    QVERIFY(!menuA);
    QVERIFY(!ozetA);

    QVERIFY(bekle(auth.login(QStringLiteral("b@tarvix.local"), QStringLiteral("gizli12"))));
    QCOMPARE(kapi.gosterilen(), KapiSayfasi::ana);
    QPointer<Kapsayici> ikinci = sonOturum;
    QVERIFY(ikinci);
    QCOMPARE(ikinci->bul<OturumKimligi>()->kullaniciId, 8);
    QCOMPARE(ikinci->al<MenuDurumu>().kimlik(), (MenuKimligi{8, 2}));
    UstCubukOzetiNotifier &ozetB = ustCubukOzetiProvider(*ikinci);
    QTRY_VERIFY(ozetB.deger());
    QCOMPARE(ozetB.deger()->faturaOnay, std::optional<qint64>(22));
    QTest::qWait(800); // the first user's answer has come and gone
    QCOMPARE(sunucu.istekler("GET", QStringLiteral("/api/mobile/ust-cubuk")).size(), 2);
    QVERIFY(ozetB.deger());
    QCOMPARE(ozetB.deger()->faturaOnay, std::optional<qint64>(22));
}

} // namespace tst_oturum_kapsami

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_oturum_kapsami::TstOturumKapsami)
#include "tst_oturum_kapsami.moc"
