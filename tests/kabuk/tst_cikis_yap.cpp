#include "app/ekranlar/cikis_yap.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cikis_yap {

namespace {

const Json kKullanici = {
    {"id", 5}, {"company_id", 2}, {"email", "ali@anadolu.example"}, {"name", "Ali Veli"}};

} // namespace

class TstCikisYap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void siraylaKapatir();
};

// The panel closes before the server hears of the sign-out; the route and the menu are dropped
// only once the sign-out has ended.
void TstCikisYap::siraylaKapatir() {
    KabukOrtami o;
    // The token and the "/auth/me" answer are in place before the session is first taken from the
    // container.
    QVERIFY(bekle(o.depo->yaz(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"))).isEmpty());
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/auth/me"), 200, true, QString(), {{"user", kKullanici}});
    AuthNotifier &auth = o.kapsayici.al<AuthNotifier>();
    QVERIFY(QTest::qWaitFor([&] { return auth.state().status == AuthStatus::authenticated; }, 5000));
    QVERIFY(o.menuKur());
    ekranaGit(o.kapsayici, QStringLiteral("/musteriler"));
    SagPanelDurumu &panel = o.kapsayici.al<SagPanelDurumu>();
    panel.degistir(SagPanel::teams);

    // Starts empty, so the later comparison with SagPanel::yok also fails if the handler never
    // ran.
    std::optional<SagPanel> panelIstekte;
    QString rotaIstekte;
    o.sunucu.isle("POST", KabukOrtami::api("/auth/logout"), [&](const AlinanIstek &) {
        panelIstekte = panel.deger();
        rotaIstekte = o.kapsayici.al<SeciliRota>().deger();
        return Yanit::zarf(200, true, QStringLiteral("Çıkış yapıldı.")).gecikmeli(150);
    });
    // Connected only after the set-up, so the list holds no signal from the sign-in or the first
    // moves.
    QStringList olaylar;
    connect(&panel, &SagPanelDurumu::degisti, this, [&] { olaylar << "panel"; });
    connect(&auth, &AuthNotifier::degisti, this, [&] { olaylar << "oturum"; });
    connect(&o.kapsayici.al<SeciliRota>(), &SeciliRota::degisti, this, [&] { olaylar << "rota"; });
    connect(o.menu, &MenuDurumu::degisti, this, [&] { olaylar << "menu"; });

    QVERIFY(bekle(cikisYap(o.kapsayici)));

    QCOMPARE(olaylar, (QStringList{"panel", "oturum", "rota", "menu"}));
    QVERIFY(panelIstekte == SagPanel::yok);
    QCOMPARE(rotaIstekte, QStringLiteral("/musteriler"));
    const QList<AlinanIstek> cikislar = o.sunucu.istekler("POST", KabukOrtami::api("/auth/logout"));
    QCOMPARE(cikislar.size(), 1);
    // The request must still carry the token, although the store has lost it by the end.
    QCOMPARE(cikislar.first().baslik("Authorization"), QByteArray("Bearer tok-1"));

    QCOMPARE(auth.state().status, AuthStatus::unauthenticated);
    QCOMPARE(o.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/dashboard"));
    QVERIFY(!o.menu->kimlik());
    QVERIFY(o.menu->agac().surum != u"t1");
    QVERIFY(!bekle(o.kapsayici.al<TokenStorage>().readToken()));
}

} // namespace tst_cikis_yap

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cikis_yap::TstCikisYap)
#include "tst_cikis_yap.moc"
