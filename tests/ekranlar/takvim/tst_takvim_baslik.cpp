/*
 * Checks what the calendar screens share at their top: the tab list, the header with its
 * right-bound buttons, and the card shown while loading or after a failure. Tabs and cards come
 * straight from free functions. Header and buttons need a signed-in session first, since both are
 * built on it and a refusal recorded there changes what the buttons show.
 */
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_baslik {

class TstTakvimBaslik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sekmeler() {
        const QList<DpxSekme> s = tkSekmeleri();
        QStringList hedefler;
        for (const DpxSekme &t : s) {
            hedefler << t.hedef;
            QVERIFY(!t.web);
            QVERIFY(!t.rozet);
        }
        // Lists compare element by element, so the order of the tabs is checked as well as their
        // routes.
        QCOMPARE(hedefler, (QStringList{"/takvim", "/takvim/hatirlaticilar", "/takvim/ozel-gunler",
                                        "/takvim/bildirim-gecmisi", "/takvim/ayarlar"}));
    }

    // The header opens a tab's route; a refused right hides its button until the next sign-in.
    void baslikVeYetkiliDugme() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        TakvimBaslik baslik(*o.oturum, QStringLiteral("ayarlar"));
        QCOMPARE(baslik.seciliAnahtar(), QStringLiteral("ayarlar"));
        QVERIFY(baslik.sekmeSeridi());

        // Declared after the session, so the buttons it owns are destroyed while the session they
        // refer to still exists.
        QWidget kap;
        auto *bos = new TkYetkiliDugme(*o.oturum, QStringLiteral("create"),
                                       DpxDugme::Ayar{.etiket = QStringLiteral("Yeni Etkinlik")}, &kap);
        auto *tam = new TkYetkiliDugme(*o.oturum, QStringLiteral("calendar.edit"),
                                       DpxDugme::Ayar{.etiket = QStringLiteral("Düzenle"),
                                                      .eylem =
                                                          [] {
                                                          }},
                                       &kap);
        // A child widget reports isVisible() only once its parent is shown.
        kap.show();
        QVERIFY(bos->isVisible());
        QVERIFY(!bos->dugme()->isEnabled()); // no action: disabled
        QVERIFY(tam->dugme()->isEnabled());
        // The refusal carries the full name while the first button was built with "create"; both
        // must mean the same right. The edit button stays.
        o.oturum->al<YetkiReddi>().ekle(QStringLiteral("calendar.create"));
        QVERIFY(!bos->isVisible());
        QVERIFY(tam->isVisible());
    }

    void durumKarti() {
        // A null exception pointer stands for "still loading".
        std::unique_ptr<DpxDurumKarti> yukleniyor(tkDurumKarti(nullptr));
        QVERIFY(yukleniyor->yukleniyorMu());
        int deneme = 0;
        std::unique_ptr<DpxDurumKarti> hata(tkDurumKarti(
            std::make_exception_ptr(TkHata(QStringLiteral("<b>Kapalı</b>"), 503, ApiErrorKind::server)),
            [&deneme] { ++deneme; }));
        // The markup comes back as plain characters, unchanged.
        QCOMPARE(hata->metin(), QStringLiteral("<b>Kapalı</b>"));
        QCOMPARE(hata->eylemEtiketleri(), QStringList{QStringLiteral("Tekrar dene")});
        std::unique_ptr<DpxDurumKarti> yenilemesiz(tkDurumKarti(
            std::make_exception_ptr(TkHata(QStringLiteral("Yok"), 404, ApiErrorKind::notFound))));
        // Without a retry callback the card offers no action.
        QVERIFY(yenilemesiz->eylemEtiketleri().isEmpty());
    }
};

} // namespace tst_takvim_baslik

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_baslik::TstTakvimBaslik)
#include "tst_takvim_baslik.moc"
