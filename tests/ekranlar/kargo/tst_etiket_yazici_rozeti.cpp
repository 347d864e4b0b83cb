// The top bar's label-printer badge over a recording service: shown or taking no room by the
// state's level, its tooltip and its count while the backlog waits; a click shows the automatic
// screen (and the backlog box over it while that waits); a rise of the request counter opens the
// box over whatever is shown, once.
#include "app/ekranlar/kargo/birikmis_penceresi.h"
#include "app/ekranlar/kargo/etiket_yazici_rozeti.h"
#include "tests/destek/tiklama.h"
#include "tests/ekranlar/kargo/kayitli_baglanti.h"

#include <QHBoxLayout>
#include <QtTest>

// QTest carries column values in a QVariant, so the state needs a metatype before addColumn and
// QFETCH can use it. The macro specialises a Qt template and therefore stands outside the test's
// namespaces.
Q_DECLARE_METATYPE(tarvix::OtomatikBaskiDurumu)

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_yazici_rozeti {

namespace {

// The window owns the badge through its layout and parent; each route the badge asks for is
// appended to the list instead of being opened, so a test can compare it.
struct Ortam {
    QWidget pencere;
    KayitliBaglanti hizmet;
    QStringList rotalar;
    EtiketYaziciRozeti *rozet = nullptr;
    Ortam() {
        pencere.resize(1100, 700);
        auto *d = new QHBoxLayout(&pencere);
        rozet = new EtiketYaziciRozeti(
            hizmet, [this](const QString &r) { rotalar << r; }, &pencere);
        d->addWidget(rozet);
        // The stretch takes the rest of the row, so the badge is not pulled across the window.
        d->addStretch(1);
        pencere.show();
    }
    // Overlays a test left open are closed before the window goes, and the event loop then gets a
    // turn to finish their closing.
    ~Ortam() {
        for (auto *k : pencere.findChildren<DpxDiyalogKatmani *>())
            k->kapat({});
        QTest::qWait(20);
    }
    // Counts the boxes that exist under the window, whether or not they are visible.
    int kutuSayisi() const { return int(pencere.findChildren<BirikmisPenceresi *>().size()); }
};

// Starts from a backlog state with both counts zero and clears the waiting flag, which leaves
// plain running.
OtomatikBaskiDurumu calisan() {
    OtomatikBaskiDurumu d = birikmisDurumu(0, 0);
    d.birikmisOnayBekliyor = false;
    return d;
}

} // namespace

class TstEtiketYaziciRozeti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seviyeler_data() {
        QTest::addColumn<OtomatikBaskiDurumu>("durum");
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<int>("seviye");
        QTest::addColumn<QString>("ipucu");
        OtomatikBaskiDurumu d = calisan();
        QTest::newRow("çalışıyor") << d << true << int(BaskiRozeti::tamam)
                                   << "Otomatik etiket yazdırma çalışıyor · Etiket";
        // The rows are made from copies of the running state with little changed, so a failing row
        // points at the field that matters.
        OtomatikBaskiDurumu baska = d;
        baska.buCihaz = false;
        QTest::newRow("başka bilgisayar: yer yok") << baska << false << int(BaskiRozeti::gizli) << QString();
        QTest::newRow("servis yok (görme yetkisi yok)")
            << OtomatikBaskiDurumu{} << false << int(BaskiRozeti::gizli) << QString();
        OtomatikBaskiDurumu yeni = d;
        for (int i = 0; i < 3; ++i)
            yeni.yeni << BekleyenSiparis{QStringLiteral("n11"), QStringLiteral("n11"), QString::number(i)};
        // The list holds 3 orders while the total says 10; the expected tooltip names 3, so the
        // number follows the list.
        yeni.toplamYeni = 10;
        QTest::newRow("3 listelenen, 10 toplam")
            << yeni << true << int(BaskiRozeti::uyari) << "3 etiket basılmayı bekliyor.";
        OtomatikBaskiDurumu bosHata = d;
        bosHata.hataTuru = BaskiHataTuru::yazici;
        QTest::newRow("metinsiz hata: hata değil")
            << bosHata << true << int(BaskiRozeti::tamam) << "Otomatik etiket yazdırma çalışıyor · Etiket";
        // The error kind is already set in the copy; adding the text is what lifts the level from
        // tamam to hata.
        OtomatikBaskiDurumu hata = bosHata;
        hata.sonHata = QStringLiteral("Etiket basılamadı: Yazıcı duraklatıldı (Etiket).");
        QTest::newRow("yazıcı hatası")
            << hata << true << int(BaskiRozeti::hata) << "Etiket basılamadı: Yazıcı duraklatıldı (Etiket).";
    }

    void seviyeler() {
        QFETCH(OtomatikBaskiDurumu, durum);
        QFETCH(bool, gorunur);
        QFETCH(int, seviye);
        QFETCH(QString, ipucu);
        Ortam t;
        // The state is put after the badge is built, so this checks that it follows a change and
        // not just its starting state.
        t.hizmet.durumKoy(durum);
        QCOMPARE(t.rozet->isVisible(), gorunur);
        QCOMPARE(int(t.rozet->seviye()), seviye);
        // Rows without a visible badge carry an empty tooltip that is merely a filler, so it is
        // not compared.
        if (gorunur)
            QCOMPARE(t.rozet->toolTip(), ipucu);
        QVERIFY(t.rozet->metin().isEmpty());
    }

    void bekleyenBirikmisTiklaninca() {
        Ortam t;
        // Two different numbers are passed so that the text shows which one is used: the badge
        // must say 7, not 2.
        OtomatikBaskiDurumu d = birikmisDurumu(2, 7);
        t.hizmet.d = d;
        t.hizmet.durumKoy(d);
        QCOMPARE(t.rozet->metin(), QStringLiteral("7 etiket onay bekliyor"));
        QVERIFY(t.rozet->sizeHint().width() > 36);
        QVERIFY(tiklandi(t.rozet));
        QCOMPARE(t.rotalar, QStringList{"/kargo-etiket"});
        // The box may open at a later turn of the event loop, so it is waited for, unlike the
        // route.
        QVERIFY(QTest::qWaitFor([&] { return t.kutuSayisi() == 1; }, 2000));
    }

    void istekArtinca() {
        Ortam t;
        OtomatikBaskiDurumu d = birikmisDurumu(2, 2);
        t.hizmet.durumKoy(d);
        QTest::qWait(20);
        QCOMPARE(t.kutuSayisi(), 0); // the counter did not rise
        // The counter goes to 1 and then 2 with no event loop turn between.
        d.onayIstegi = 1;
        t.hizmet.durumKoy(d);
        d.onayIstegi = 2;
        t.hizmet.durumKoy(d); // a second rise in the same turn: one box
        QVERIFY(QTest::qWaitFor([&] { return t.kutuSayisi() == 1; }, 2000));
        // A second box opened late would appear during this wait.
        QTest::qWait(20);
        QCOMPARE(t.kutuSayisi(), 1);
        QVERIFY(t.rotalar.isEmpty()); // no navigation: the box opens over the screen shown
    }
};

} // namespace tst_etiket_yazici_rozeti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_etiket_yazici_rozeti::TstEtiketYaziciRozeti)
#include "tst_etiket_yazici_rozeti.moc"
