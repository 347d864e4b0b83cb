/*
 * Exercises the guards of a route object: a callback registered with an owner is given the
 * requested path, and its bool decides whether the move goes through. The two table-driven tests
 * put the route on a starting path before registering the guard, so that this first move is not
 * asked about, and attach their signal spies after it, so that only the step under test is
 * counted. The test between them starts from a fresh route and uses flags captured by the guard to
 * play a question that is answered later.
 */
#include "app/ekranlar/secili_rota.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_secili_rota {

class TstSeciliRota : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bekci_data();
    void bekci();
    void bekciSorupKendisiGider();
    void yerinde_data();
    void yerinde();
};

// A guard on "/a" that answers izin, and what happens to a move to "/b" after islem.
void TstSeciliRota::bekci_data() {
    QTest::addColumn<bool>("izin");
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QString>("beklenen");
    QTest::addColumn<QStringList>("sorulan");
    QTest::newRow("izin verir") << true << "git"
                                << "/b" << QStringList{"/b"};
    QTest::newRow("reddeder") << false << "git"
                              << "/a" << QStringList{"/b"};
    // The guard would refuse, so reaching "/b" with nothing asked shows that it went away with its
    // owner.
    QTest::newRow("sahibi gitti") << false << "sahipsiz"
                                  << "/b" << QStringList{};
    QTest::newRow("kaldırıldı") << false << "kaldir"
                                << "/b" << QStringList{};
    // The move goes to " /a " with blanks around it, so the path has to be trimmed before it is
    // compared with the current one.
    QTest::newRow("aynı rota sorulmaz") << false << "ayni"
                                        << "/a" << QStringList{};
    // A sign-out is never held.
    QTest::newRow("sıfırlama geçer") << false << "sifirla"
                                     << "/dashboard" << QStringList{};
}

void TstSeciliRota::bekci() {
    QFETCH(bool, izin);
    QFETCH(QString, islem);
    QFETCH(QString, beklenen);
    QFETCH(QStringList, sorulan);
    SeciliRota rota;
    rota.git(QStringLiteral("/a"));
    // Held by pointer so that the "sahipsiz" row can destroy the owner while the route lives on.
    auto sahip = std::make_unique<QObject>();
    QStringList sorulanlar;
    rota.bekciEkle(sahip.get(), [&](const QString &yeni) {
        sorulanlar << yeni;
        return izin;
    });
    QSignalSpy degisim(&rota, &SeciliRota::degisti);
    if (islem == u"sahipsiz")
        sahip.reset();
    else if (islem == u"kaldir")
        rota.bekciKaldir(sahip.get());

    if (islem == u"sifirla")
        rota.sifirla();
    else
        rota.git(islem == u"ayni" ? QStringLiteral(" /a ") : QStringLiteral("/b"));

    QCOMPARE(rota.deger(), beklenen);
    QCOMPARE(sorulanlar, sorulan);
    // A refused move and a move to the same route both end on "/a" and must emit nothing; the
    // other rows change the route exactly once.
    QCOMPARE(degisim.size(), beklenen == u"/a" ? 0 : 1);
}

// A guard that says no asks in its own time and moves the route once the answer is yes; two moves
// while it asks are one question.
void TstSeciliRota::bekciSorupKendisiGider() {
    SeciliRota rota;
    QObject sahip;
    bool soruluyor = false, ayriliyor = false;
    int soru = 0;
    QString hedef;
    rota.bekciEkle(&sahip, [&](const QString &yeni) {
        if (ayriliyor)
            return true;
        if (!soruluyor) {
            soruluyor = true;
            ++soru;
            // Only the first target is kept: "/depo" is remembered, and the later "/kasa" is
            // refused without replacing it.
            hedef = yeni;
        }
        return false;
    });
    rota.git(QStringLiteral("/depo"));
    rota.git(QStringLiteral("/kasa"));
    QCOMPARE(soru, 1);
    QCOMPARE(rota.deger(), QStringLiteral("/dashboard"));
    // Must be set before the repeated move: soruluyor is still true, so the guard would otherwise
    // refuse again without asking.
    ayriliyor = true;
    rota.git(hedef);
    QCOMPARE(rota.deger(), QStringLiteral("/depo"));
}

// A screen's own state written into its route: the same path only, no guard asked, and only
// yerindeDegisti told (the shell keeps the screen).
void TstSeciliRota::yerinde_data() {
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("query of the same path") << "/a?mod=x"
                                            << "/a?mod=x";
    QTest::newRow("another path") << "/b?mod=x"
                                  << "/a?k=1";
    QTest::newRow("empty") << "  "
                           << "/a?k=1";
}

void TstSeciliRota::yerinde() {
    QFETCH(QString, yeni);
    QFETCH(QString, beklenen);
    SeciliRota rota;
    rota.git(QStringLiteral("/a?k=1"));
    QObject sahip;
    bool soruldu = false;
    rota.bekciEkle(&sahip, [&](const QString &) {
        soruldu = true;
        return false;
    });
    QSignalSpy degisti(&rota, &SeciliRota::degisti);
    QSignalSpy yerinde(&rota, &SeciliRota::yerindeDegisti);
    rota.yerinde(yeni);
    QCOMPARE(rota.deger(), beklenen);
    QVERIFY(!soruldu);
    QCOMPARE(degisti.size(), 0);
    // beklenen equals yeni only in the accepted row, so the ignored values must not emit
    // yerindeDegisti either.
    QCOMPARE(yerinde.size(), beklenen == yeni ? 1 : 0);
}

} // namespace tst_secili_rota

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_secili_rota::TstSeciliRota)
#include "tst_secili_rota.moc"
