// The automatic screen's firm card offscreen on the stand-in: a reader sees it read-only (no
// buttons, inert switch and chips); a writer's chip tapped twice leaves the card clean; a saved
// change reaches the server and the card is clean after the settings came again.
#include "app/ekranlar/kargo/kargo_sablon_kartlari.h"
#include "app/ekranlar/kargo/ke_cip.h"
#include "app/ekranlar/kargo/oto_etiket_denetleyici.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_firma_ayarlari_karti {

namespace {

struct Ortam {
    DemoOturumu o;
    QWidget pencere;
    std::unique_ptr<OtoEtiketDenetleyici> d;
    FirmaAyarlariKarti *kart = nullptr;
    ~Ortam() {
        delete kart;
        d.reset();
        QTest::qWait(20);
    }
    bool ac(qint64 kullanici) {
        if (!o.kur(kullanici))
            return false;
        d = std::make_unique<OtoEtiketDenetleyici>(*o.oturum);
        kart = new FirmaAyarlariKarti(*o.oturum, *d, &pencere);
        pencere.resize(420, 700);
        pencere.show();
        return QTest::qWaitFor([&] { return d->ayarlar().deger.has_value() && !d->ayarlar().yukleniyor; },
                               8000) &&
               QTest::qWaitFor([&] { return kart->findChild<DpxAnahtar *>() != nullptr; }, 2000);
    }
    // A widget added to a shown card is shown at a later turn of the event loop (the card is drawn
    // again as the reads arrive): a lookup waits for it, a check for its absence lets the card settle.
    template <class T> T *gorunen(const char *ad) const {
        for (T *w : kart->findChildren<T *>(QLatin1String(ad)))
            if (w->isVisibleTo(kart))
                return w;
        return nullptr;
    }
    template <class T> T *bul(const char *ad) const {
        (void)QTest::qWaitFor([&] { return gorunen<T>(ad) != nullptr; }, 3000);
        return gorunen<T>(ad);
    }
    template <class T> bool yok(const char *ad) const {
        QTest::qWait(100);
        return gorunen<T>(ad) == nullptr;
    }
    bool metinVar(const QString &m) const {
        return QTest::qWaitFor(
            [&] {
                for (QLabel *l : kart->findChildren<QLabel *>())
                    if (l->isVisibleTo(kart) && l->text() == m)
                        return true;
                return false;
            },
            3000);
    }
};

} // namespace

class TstFirmaAyarlariKarti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saltOkunur() {
        Ortam t;
        QVERIFY(t.ac(11)); // "orders.view" only
        QVERIFY(!t.d->ayarlar().deger->yazabilir);
        QVERIFY(t.metinVar(QStringLiteral("salt okunur")));
        QVERIFY(
            t.metinVar(QStringLiteral("Bu ayarları değiştirmek için e-ticaret düzenleme yetkisi gerekir.")));
        QVERIFY(t.yok<DpxDugme>("firmaKaydet"));
        QVERIFY(!t.bul<DpxAnahtar>("firmaAktif")->etkin());
        const auto kanallar = t.d->ayarlar().deger->kanallar;
        for (KeCip *c : t.kart->findChildren<KeCip *>())
            if (c->isVisibleTo(t.kart))
                QTest::mouseClick(c, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(t.kart->duzen().kanallar(*t.d->ayarlar().deger), kanallar);
    }

    void ikiKezDokunmakTemizBirakir() {
        Ortam t;
        QVERIFY(t.ac(45));
        QVERIFY(t.d->ayarlar().deger->yazabilir);
        const BaskiAyarlari a = *t.d->ayarlar().deger;
        QVERIFY(!a.tumKanallar.isEmpty());
        const QString kod = a.tumKanallar.last().first;
        t.kart->duzen().kanalDegistir(kod, a);
        t.kart->ciz();
        QVERIFY(t.bul<DpxDugme>("firmaVazgec"));
        QVERIFY(t.bul<DpxDugme>("firmaKaydet")->isEnabled());
        t.kart->duzen().kanalDegistir(kod, a);
        t.kart->ciz();
        QVERIFY(t.yok<DpxDugme>("firmaVazgec"));
        QVERIFY(!t.bul<DpxDugme>("firmaKaydet")->isEnabled());

        // A saved change comes back with the settings; the card is clean again.
        t.kart->duzen().gunSec(14);
        const int once =
            int(t.o.istekler.filter(QStringLiteral("POST /api/mobile/etiket-baski/ayarlar")).size());
        bekle(t.kart->kaydet());
        QCOMPARE(int(t.o.istekler.filter(QStringLiteral("POST /api/mobile/etiket-baski/ayarlar")).size()),
                 once + 1);
        QVERIFY(QTest::qWaitFor([&] { return t.d->ayarlar().deger && t.d->ayarlar().deger->geriGun == 14; },
                                5000));
        QVERIFY(!t.kart->duzen().kirli(*t.d->ayarlar().deger));
    }
};

} // namespace tst_firma_ayarlari_karti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_firma_ayarlari_karti::TstFirmaAyarlariKarti)
#include "tst_firma_ayarlari_karti.moc"
