// The four staff record screens in the whole program, round after round as a user works them:
// each opened from the sidebar, filtered by a person and searched, and on the advances an approved
// advance paid out ("Ödendi": an account chosen, the box ticked) with the toast that names its
// cash movement. The program lives through every round and each payout is sent once. (When the
// records' query shared the packing archive's query's name, app.so died on opening these screens,
// on searching them and after each payout.) A round is a row; TARVIX_GEZINTI_TUR sets how many
// (2 by default).
#include "tests/destek/bekle.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/tiklama.h"
#include "tests/gezinti/gezinti_oturumu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_kayit_turlari {

namespace {

const int kAramaMs = 500 * kGezintiYavasligi;

QWidget *gorunenPencereOgesi(const QString &ad) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == ad && w->isVisible())
            return w;
    return nullptr;
}

QList<QWidget *> toastKartlari() {
    QList<QWidget *> l;
    for (QWidget *w : QApplication::allWidgets())
        if (qstrcmp(w->metaObject()->className(), "tarvix::ToastKarti") == 0)
            l << w;
    return l;
}

// The text of a toast card shown over the program's window, none of onceki, whose second line holds
// parca.
QString yeniToast(const QList<QWidget *> &onceki, const QString &parca) {
    for (QWidget *w : toastKartlari())
        if (!onceki.contains(w) && w->isVisible() && w->accessibleDescription().contains(parca))
            return w->accessibleName() + QStringLiteral(" · ") + w->accessibleDescription();
    return {};
}

// The status chip of the list whose label is etiket.
QWidget *hap(QWidget *ekran, const QString &etiket) {
    for (QWidget *w : ekran->findChildren<QWidget *>(QStringLiteral("prHap")))
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (w->isVisible() && l->text() == etiket)
                return w;
    return nullptr;
}

QAbstractItemView *tablo(QWidget *ekran) {
    for (QAbstractItemView *v : ekran->findChildren<QAbstractItemView *>())
        if (v->isVisible() && qstrcmp(v->metaObject()->className(), "tarvix::DpxTablo") == 0)
            return v;
    return nullptr;
}

void fareyiGezdir(QWidget *w, QPoint nokta) {
    QMouseEvent olay(QEvent::MouseMove, QPointF(nokta), QPointF(w->mapToGlobal(nokta)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &olay);
}

// The middles of the buttons drawn in the row's last cell, from the left: where the pointer
// turns into a hand as it crosses the cell.
QList<QPoint> satirDugmeleri(QAbstractItemView *v, int satir) {
    const QModelIndex i = v->model()->index(satir, v->model()->columnCount() - 1);
    const QRect r = v->visualRect(i);
    QList<QPoint> orta;
    int bas = -1;
    for (int x = r.left(); x <= r.right() + 1; x += 2) {
        const QPoint p(x, r.center().y());
        fareyiGezdir(v->viewport(), p);
        const bool el = x <= r.right() && v->viewport()->cursor().shape() == Qt::PointingHandCursor;
        if (el && bas < 0)
            bas = x;
        else if (!el && bas >= 0) {
            orta << QPoint((bas + x) / 2, r.center().y());
            bas = -1;
        }
    }
    fareyiGezdir(v->viewport(), QPoint(0, 0));
    return orta;
}

int odemeGonderimi(const DemoOturumu &d) {
    return int(std::count_if(d.istekler.cbegin(), d.istekler.cend(), [](const QString &i) {
        return i.startsWith(QLatin1String("POST /api/mobile/personel/kayit/")) &&
               i.endsWith(QLatin1String("/durum"));
    }));
}

} // namespace

class TstPersonelKayitTurlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tur_data();
    void tur();

private:
    // Filters the shown record screen by its round's person and searches it.
    void suzVeAra(int tur);
    // Pays out the first approved advance of the shown list and gives its toast's text.
    void avansOde(QString *toastMetni);

    std::unique_ptr<GezintiOturumu> program_;
};

void TstPersonelKayitTurlari::initTestCase() {
    program_ = std::make_unique<GezintiOturumu>();
    QVERIFY(program_->sunucuyuBaslat());
    QVERIFY(program_->programiBaslat());
    QVERIFY(program_->girisYap(QStringLiteral("demo@tarvix.local")));
}

void TstPersonelKayitTurlari::cleanupTestCase() {
    program_.reset();
}

void TstPersonelKayitTurlari::tur_data() {
    QTest::addColumn<int>("tur");
    const int adet = qEnvironmentVariableIsSet("TARVIX_GEZINTI_TUR")
                         ? qEnvironmentVariableIntValue("TARVIX_GEZINTI_TUR")
                         : 2;
    for (int i = 1; i <= std::max(1, adet); ++i)
        QTest::addRow("tur %d", i) << i;
}

void TstPersonelKayitTurlari::tur() {
    QFETCH(int, tur);
    for (const char *r : {"/personel/izin", "/personel/mesai", "/personel/avans", "/personel/performans"}) {
        const QString rota = QString::fromLatin1(r);
        qInfo("%s", r);
        const QString acilmadi = program_->git(rota);
        QVERIFY2(acilmadi.isEmpty(), qPrintable(rota + QStringLiteral(": ") + acilmadi));
        const QString neden = program_->yatisinca();
        QVERIFY2(neden.isEmpty(),
                 qPrintable(rota + QStringLiteral(": ilk yüklemesi bitmedi (") + neden + u')'));
        if (rota.endsWith(QLatin1String("avans"))) {
            const int once = odemeGonderimi(program_->demo());
            QString toast;
            avansOde(&toast);
            if (QTest::currentTestFailed())
                return;
            qInfo("%s", qPrintable(toast));
            QVERIFY2(toast.contains(QStringLiteral("çıkış hareketi #")), qPrintable(toast));
            QCOMPARE(odemeGonderimi(program_->demo()), once + 1);
        }
        suzVeAra(tur);
        if (QTest::currentTestFailed())
            return;
    }
}

void TstPersonelKayitTurlari::suzVeAra(int tur) {
    QWidget *e = program_->ekran();
    QVERIFY(e);
    auto *kisi = e->findChild<QComboBox *>(QStringLiteral("kayit-personel-secici"));
    QVERIFY(kisi && kisi->count() > 1);
    // Another person each round ("Tüm personel" is the first entry).
    const int sira = 1 + (tur - 1) % (kisi->count() - 1);
    kisi->setCurrentIndex(sira);
    Q_EMIT kisi->activated(sira);
    QString neden = program_->yatisinca();
    QVERIFY2(neden.isEmpty(), qPrintable(QStringLiteral("kişi süzgecinden sonra: ") + neden));
    // The search box: the field with its magnifier.
    QWidget *kutu = gorunenAd(e, QStringLiteral("kayit-ara"));
    auto *ara = qobject_cast<QLineEdit *>(kutu);
    if (!ara && kutu)
        ara = kutu->findChild<QLineEdit *>();
    QVERIFY(ara);
    const int once = program_->ag().yeniler();
    ara->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(ara, QStringLiteral("an"));
    QVERIFY2(kosulBekle([&] { return program_->ag().yeniler() != once; }, kAramaMs * 4), "arama gitmedi");
    neden = program_->yatisinca();
    QVERIFY2(neden.isEmpty(), qPrintable(QStringLiteral("aramadan sonra: ") + neden));
}

void TstPersonelKayitTurlari::avansOde(QString *toastMetni) {
    QWidget *e = program_->ekran();
    QVERIFY(tiklandi(hap(e, QStringLiteral("Onaylandı"))));
    QString neden = program_->yatisinca();
    QVERIFY2(neden.isEmpty(), qPrintable(QStringLiteral("Onaylandı süzgecinden sonra: ") + neden));
    QAbstractItemView *v = tablo(e);
    QVERIFY2(v && v->model()->rowCount() > 0, "onaylı avans yok");
    // The row's first drawn button that opens the payout window (its account picker tells it).
    for (const QPoint &p : satirDugmeleri(v, 0)) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
        QWidget *pencere = nullptr;
        if (!kosulBekle([&] { return (pencere = gorunenPencereOgesi(QStringLiteral("durum-penceresi"))); },
                        kGezintiAcilmaMs))
            continue;
        QPointer<QComboBox> hesap;
        kosulBekle(
            [&] {
                hesap = pencere->findChild<QComboBox *>(QStringLiteral("odeme-hesabi"));
                return (hesap && hesap->count() > 1) ||
                       (program_->ag().surenler() == 0 && program_->yatisinca(50).isEmpty());
            },
            kGezintiAcilmaMs);
        if (!hesap || hesap->count() < 2) {
            QVERIFY(tiklandi(pencere->findChild<QWidget *>(QStringLiteral("durum-vazgec"))));
            QVERIFY(kosulBekle([&] { return !gorunenPencereOgesi(QStringLiteral("durum-penceresi")); },
                               kGezintiAcilmaMs));
            continue;
        }
        hesap->setCurrentIndex(1);
        Q_EMIT hesap->activated(1);
        QVERIFY(tiklandi(pencere->findChild<QWidget *>(QStringLiteral("odeme-onayi"))));
        QWidget *onay = pencere->findChild<QWidget *>(QStringLiteral("durum-onayla"));
        QVERIFY(onay && onay->isEnabled());
        // A card of an earlier payout may still be up.
        const QList<QWidget *> onceki = toastKartlari();
        QTest::mouseClick(onay, Qt::LeftButton);
        QVERIFY2(kosulBekle(
                     [&] {
                         *toastMetni = yeniToast(onceki, QStringLiteral("hareketi #"));
                         return !toastMetni->isEmpty() &&
                                !gorunenPencereOgesi(QStringLiteral("durum-penceresi"));
                     },
                     kGezintiYatismaMs),
                 "ödeme bitmedi");
        neden = program_->yatisinca();
        QVERIFY2(neden.isEmpty(), qPrintable(QStringLiteral("ödemeden sonra: ") + neden));
        return;
    }
    QFAIL("ilk onaylı avansın satırında ödeme penceresini açan düğme yok");
}

} // namespace tst_personel_kayit_turlari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_personel_kayit_turlari::TstPersonelKayitTurlari)
#include "tst_personel_kayit_turlari.moc"
