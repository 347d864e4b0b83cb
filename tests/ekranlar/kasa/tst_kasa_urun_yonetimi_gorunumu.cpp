// The product management and favourites views, offscreen against the stand-in server.
#include "app/core/tema.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_gorunumu.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_listesi.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_gorunumu.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/demo_oturumu.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_yonetimi_gorunumu {

namespace {

using DemoOrtami = DemoOturumu;

// Runs the action of the first interactive piece of a cell, as a click on it would.
bool hucreTikla(DpxTablo *tablo, int satir, int sutun) {
    // The cell is kept in a local, so an action that makes the model rebuild its rows cannot pull
    // the pieces from under the loop.
    const DpxHucre hucre = tablo->tabloModeli()->hucre(satir, sutun);
    for (const DpxHucreSatiri &s : hucre.satirlar())
        for (const DpxParca &p : s)
            if (const auto eylem = p.eylem()) {
                eylem();
                return true;
            }
    // A cell without an action gives false, so a QVERIFY around the call fails instead of passing
    // over a click that did nothing.
    return false;
}

QString hucreMetni(DpxTablo *tablo, int satir, int sutun) {
    return tablo->tabloModeli()->hucre(satir, sutun).metinHali();
}

} // namespace

// Sessions opened with kur(2) are expected to be refused by the views, those opened with kur(1) to
// get the working screens.
class TstKasaUrunYonetimiGorunumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without the manage right both views show only the refusal.
    void yetkisiz_data() {
        QTest::addColumn<bool>("favori");
        QTest::addColumn<QString>("metin");
        QTest::newRow("ürün yönetimi")
            << false << "Kasa ürün yönetimi için yetki gerekir. Yöneticinizden izin isteyin.";
        QTest::newRow("favoriler") << true << "Favori yönetimi için kasa ürün yönetimi yetkisi gerekir.";
    }
    void yetkisiz() {
        QFETCH(bool, favori);
        QFETCH(QString, metin);
        DemoOrtami o;
        QVERIFY(o.kur(2));
        // Declared after the session, so the view is destroyed before the session it was built on.
        std::unique_ptr<QWidget> w;
        QWidget *kart = nullptr;
        if (favori) {
            auto *g = new KasaFavoriGorunumu(o.k());
            w.reset(g);
            // A fixed wait, because a QTRY check would stop at the first match; a refusal that
            // gives way to another state a moment later has to fail here.
            QTest::qWait(300);
            QCOMPARE(g->hal(), KasaFavoriGorunumu::Hal::yetkisiz);
            kart = g->durumKarti();
        } else {
            auto *g = new KasaUrunYonetimiGorunumu(o.k());
            w.reset(g);
            QTest::qWait(300);
            QCOMPARE(g->hal(), KasaUrunYonetimiGorunumu::Hal::yetkisiz);
            // A refused view has no controller, so code that calls denetleyici() must be ready for
            // null in this state.
            QVERIFY(!g->denetleyici());
            kart = g->durumKarti();
        }
        // The card comes back as a plain QWidget; the cast gives null for a missing card or
        // another widget, and the next check stops before it is used.
        auto *ks = qobject_cast<DpxDurumKarti *>(kart);
        QVERIFY(ks);
        QCOMPARE(ks->baslik(), QStringLiteral("Yetkiniz yok"));
        QCOMPARE(ks->metin(), metin);
        QCOMPARE(ks->ton(), Tema::hata);
    }

    // The owner's list: counts, one page of 100 in the table, the pager, a selection that
    // brings the bulk buttons, and the star written through the server.
    void liste() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        QStringList uyarilar;
        KasaUrunYonetimiSorulari s;
        // Warnings are collected instead of shown, and the list has to be empty at the end. It is
        // declared before the view, so it outlives the callback that refers to it.
        s.uyari = [&](QString b, QString m) {
            uyarilar << b + u' ' + m;
        };
        KasaUrunYonetimiGorunumu g(o.k(), s);
        g.resize(1200, 800);
        g.show();
        KasaUrunYonetimiDenetleyici *d = g.denetleyici();
        // Waiting for the page alone is not enough: has_value() is tested first because sayfa()
        // starts out empty, and the load must also have ended before rows are counted.
        QTRY_VERIFY(d->sayfa().has_value() && !d->yukleniyor());
        QCOMPARE(g.hal(), KasaUrunYonetimiGorunumu::Hal::liste);
        const qint64 toplam = d->sayfa()->toplam;
        QCOMPARE(g.tablo()->tabloModeli()->veriSatiriSayisi(), 100);
        auto *sayfaYazisi = g.findChild<QLabel *>(QStringLiteral("ks-uy-sayfa"));
        QVERIFY(sayfaYazisi && sayfaYazisi->isVisible());
        // The total is taken from the answer, so the demo data may grow. Adding 99 before dividing
        // rounds up: 200 products give 299 / 100 = 2 pages, 201 give 300 / 100 = 3.
        QCOMPARE(sayfaYazisi->text(),
                 QStringLiteral("%1 ürün · Sayfa 1/%2").arg(toplam).arg((toplam + 99) / 100));
        QVERIFY(!g.findChild<DpxDugme *>(QStringLiteral("ks-uy-onceki"))->isEnabled());
        QVERIFY(g.findChild<QAbstractButton *>(QStringLiteral("ks-uy-durum-tum"))->isChecked());
        auto *topluAc = g.findChild<DpxDugme *>(QStringLiteral("ks-uy-toplu-ac"));
        QVERIFY(topluAc->isHidden());

        QVERIFY(hucreTikla(g.tablo(), 0, KasaUrunYonetimiGorunumu::secimSutunu));
        QTRY_COMPARE(d->secim().size(), 1);
        QVERIFY(!topluAc->isHidden());
        QCOMPARE(topluAc->etiket(), QStringLiteral("Seçilileri aç (1)"));

        // The footer's box picks the whole page; the next page keeps none of it.
        const int alt = g.tablo()->tabloModeli()->veriSatiriSayisi();
        // Data rows run from 0 to 99, so the row count, 100, is the index of the footer row.
        QVERIFY(hucreTikla(g.tablo(), alt, 0));
        // Row 0 was already picked above; the result is 100 and not 99, so picking the page adds
        // to the selection and does not toggle it.
        QTRY_COMPARE(d->secim().size(), 100);
        QVERIFY(d->hepsiSecili());
        g.findChild<DpxDugme *>(QStringLiteral("ks-uy-sonraki"))->click();
        QTRY_VERIFY(d->sayfa()->sayfa == 2 && !d->yukleniyor());
        QVERIFY(d->secim().isEmpty());

        // The unpriced product: a pill instead of a price; its star goes to the server.
        auto *ara = g.findChild<QWidget *>(QStringLiteral("ks-uy-ara"));
        QVERIFY(ara);
        d->aramaDegisti(QStringLiteral("8690271754003"));
        QTRY_VERIFY(d->sayfa()->toplam == 1 && !d->yukleniyor());
        // The list stood on page 2. A new search has to go back to page 1, or the single match
        // would be looked for on a page that has no rows.
        QCOMPARE(d->sorgu().sayfa, 1);
        QVERIFY(hucreMetni(g.tablo(), 0, KasaUrunYonetimiGorunumu::fiyatSutunu)
                    .contains(QStringLiteral("Fiyat yok")));
        // The star must be off beforehand, otherwise the wait below would pass without the click
        // having any effect.
        QVERIFY(!d->sayfa()->urunler[0].isFavori);
        QVERIFY(hucreTikla(g.tablo(), 0, KasaUrunYonetimiGorunumu::favoriSutunu));
        // value(0) gives a default product when the list is empty, so polling during the reload
        // does not index past the end.
        QTRY_VERIFY(!d->yukleniyor() && d->sayfa()->urunler.value(0).isFavori);
        QVERIFY(uyarilar.isEmpty());
        // A single match fits on one page, so the pager goes away.
        QVERIFY(!g.findChild<QWidget *>(QStringLiteral("ks-uy-sayfa"))->isVisible());
    }

    // The favourites editor: the demo's favourites on the right, a click moves a product
    // across, and the save sends it last.
    void favoriler() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        QStringList bildirimler;
        KasaFavoriSorulari s;
        s.bildirim = [&](QString m, QString a) {
            bildirimler << m + QStringLiteral(" | ") + a;
        };
        KasaFavoriGorunumu g(o.k(), s);
        g.resize(1100, 700);
        g.show();
        QTRY_COMPARE(g.hal(), KasaFavoriGorunumu::Hal::duzenleyici);
        KasaFavoriDenetleyici *d = g.denetleyici();
        // Read only after the editor state is reached, since the later checks count up from this
        // number.
        const qsizetype favori = d->favoriler().size();
        QVERIFY(favori > 0);
        QCOMPARE(g.sag()->modeli()->rowCount(), favori);
        auto *kaydet = g.findChild<DpxDugme *>(QStringLiteral("ks-fav-kaydet"));
        QVERIFY(!kaydet->isEnabled());

        const QModelIndex ilk = g.sol()->modeli()->index(0);
        // The id is read before the click, because moving the product changes the left list and
        // the index may then stand for another row.
        const qint64 id = ilk.data(KasaFavoriModeli::IdRolu).toLongLong();
        // An item view takes its mouse events on the viewport, and visualRect is given in viewport
        // coordinates.
        QTest::mouseClick(g.sol()->viewport(), Qt::LeftButton, {}, g.sol()->visualRect(ilk).center());
        QTRY_COMPARE(d->favoriler().size(), favori + 1);
        QCOMPARE(d->favoriler().last(), id);
        QVERIFY(kaydet->isEnabled());
        kaydet->click();
        // The whole list is compared, so a second notice would fail as well. The number includes
        // the product just added: 5 favourites before mean "6 ürün".
        QTRY_COMPARE(bildirimler,
                     QStringList{QStringLiteral("Favoriler kaydedildi | %1 ürün").arg(favori + 1)});
        // The saved list becomes the new starting point, so with nothing left to save the button
        // is off again.
        QVERIFY(!kaydet->isEnabled());
        QCOMPARE(kaydet->etiket(), QStringLiteral("Kaydet"));
    }
};

} // namespace tst_kasa_urun_yonetimi_gorunumu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_urun_yonetimi_gorunumu::TstKasaUrunYonetimiGorunumu)
#include "tst_kasa_urun_yonetimi_gorunumu.moc"
