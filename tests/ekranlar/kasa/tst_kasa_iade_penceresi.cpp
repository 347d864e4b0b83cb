// The returns window offscreen over its controller: the form's lines and refund choices, the
// pending view of a return restored from disk, and the result view.
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/iade/kasa_iade_denetleyici.h"
#include "app/ekranlar/kasa/iade/kasa_iade_penceresi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kasa_iade_penceresi {

namespace {

// Runs the returns window with its real controller against a scripted server and a temporary data
// folder. Ortam builds the parts from the server up to the local store, and ac() puts the window
// into a frame and waits until the controller has looked for a pending return. The tests then find
// widgets by object name, click them, and compare both the widgets and the controller's state. A
// scripted reply or stored record has to be in place before the click or ac() call that makes the
// controller ask for it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    // The client's base address already holds /api/mobile, so the scripted routes below need that
    // prefix as well.
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
    KasaDosyaDepo depo{gecici.yol() + QStringLiteral("/kasa")};
    KasaYerel yerel{depo};
    KasaYetki yetki{.erisim = true, .satis = true, .iade = true};
    // Declared last so that it is destroyed first: the controller holds plain pointers to yerel
    // and istemci, which have to outlive the window.
    std::unique_ptr<KsPencere> cerceve;

    KasaIadePenceresi *ac() {
        KasaIadeDenetleyici::Bagimliliklar b;
        b.firma = 1;
        b.kullanici = 1;
        b.yerel = &yerel;
        b.istemci = &istemci;
        // Reads the member at each call, so a right changed in the test after ac() is seen by the
        // controller.
        b.yetki = [this] {
            return yetki;
        };
        b.otomatikYazdir = [] {
            return false;
        };
        // A delay of 1 ms and no automatic repeat keep the waits of the tests short.
        b.akisAyari = KsAkisAyari{.gecikme = 1ms, .otomatikTekrar = 0};
        auto *d = new KasaIadeDenetleyici(std::move(b), KasaIadeSorulari{});
        auto *p = new KasaIadePenceresi(d);
        KsPencere::Ayar ayar;
        ayar.baslik = QStringLiteral("İade");
        ayar.govde = p;
        ayar.genislik = 640;
        ayar.yukseklik = 640;
        ayar.eylemler = p->eylemler();
        cerceve.reset(new KsPencere(std::move(ayar)));
        cerceve->show();
        d->baslat();
        // Both conditions are needed: a pending record may have been found while the question
        // about it is still on its way to the server. A timeout is not reported here; the window
        // is returned either way and the test's own checks decide.
        [[maybe_unused]] const bool hazir =
            QTest::qWaitFor([d] { return d->bekleyenKontrolEdildi() && !d->akis()->sorguluyor(); }, 5000);
        return p;
    }
};

// The visible widget of that name anywhere in the window around w (the footer buttons belong to
// the frame).
template <class T> T *bul(QWidget *w, const QString &ad) {
    // The search covers the whole window, whatever w is. A row passed as w only leads to its
    // window, so with several rows the first visible match would be returned.
    QWidget *kok = w->window();
    // Hidden widgets are skipped, so finding a name also means that its view is on show.
    for (T *c : kok->findChildren<T *>(ad))
        if (c->isVisibleTo(kok))
            return c;
    // The tests use the null result to check that something is not shown.
    return nullptr;
}

} // namespace

class TstKasaIadePenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Takes one return from the empty form through a refusal to the result view. The steps build
    // on each other and cannot be reordered.
    void formVeSonuc() {
        Ortam o;
        KasaIadePenceresi *const p = o.ac();
        KasaIadeDenetleyici *d = p->denetleyici();
        QVERIFY(bul<QLineEdit>(p, QStringLiteral("kasa-iade-fisno")));
        QVERIFY(!bul<QLineEdit>(p, QStringLiteral("kasa-iade-urun"))); // no product cache
        // Hands the receipt straight to the controller, so no lookup has to be scripted. The
        // receipt total of 70 differs from the line amount of 80, which shows which of them the
        // estimate uses.
        d->fisKoy(KasaIadeFisi{.satisId = 7,
                               .fisNo = QStringLiteral("S-000007"),
                               .toplam = 70,
                               .odemeler = {KasaOdeme{
                                   .tip = KsOdemeTipi::kart, .tutar = 70, .alinan = std::nullopt}}},
                  {KasaIadeFisSatiri{.urunId = 5,
                                     .ad = QStringLiteral("Elma"),
                                     .birim = QStringLiteral("kg"),
                                     .miktar = 2,
                                     .iadeEdilebilir = 2,
                                     .tutar = 80}});
        QVERIFY(bul<QWidget>(p, QStringLiteral("kasa-iade-satir-0")));
        QVERIFY(bul<DpxDugme>(p, QStringLiteral("kasa-iade-odeme-asil")));
        QVERIFY(bul<DpxDugme>(p, QStringLiteral("kasa-iade-odeme-kart")));
        // The user holds the refund right and there is a receipt, so no approval is asked for yet.
        QVERIFY(!bul<QWidget>(p, QStringLiteral("kasa-iade-onay")));
        bul<DpxDugme>(p->findChild<QWidget *>(QStringLiteral("kasa-iade-satir-0")), QStringLiteral("artir"))
            ->click();
        QTRY_COMPARE(d->satirlar().first().miktar, 1.0);
        // One of two kg at 80 / 2 = 40 each; the receipt total of 70 plays no part.
        QTRY_COMPARE(bul<QLabel>(p, QStringLiteral("kasa-iade-tahmini"))->text(), QStringLiteral("40,00 ₺"));
        // Cash for a card-paid sale: the approval block and the warning appear after the refusal.
        bul<DpxDugme>(p, QStringLiteral("kasa-iade-odeme-nakit"))->click();
        o.sunucu.jsonYanitla("POST", QStringLiteral("/api/mobile/kasa/refund"), 422,
                             Json{{"success", false},
                                  {"message", "Yönetici PIN'i gerekir."},
                                  {"code", "ONAY_GEREKLI"},
                                  {"data", {{"neden", "nakit_yerine"}, {"kalan", {{"kart", 70}}}}}});
        DpxDugme *gonder = bul<DpxDugme>(p, QStringLiteral("kasa-iade-gonder"));
        // Sending is open although cash was chosen for a card sale: the need for approval becomes
        // known only from the server's reply.
        QVERIFY(gonder && gonder->isEnabled());
        gonder->click();
        QTRY_VERIFY(bul<QWidget>(p, QStringLiteral("kasa-iade-nakit-yerine")));
        QVERIFY(bul<QWidget>(p, QStringLiteral("kasa-iade-onay")));
        // The amount comes from data.kalan.kart in the refusal.
        QTRY_VERIFY(
            bul<DpxDugme>(p, QStringLiteral("kasa-iade-odeme-kart"))->etiket().contains(u"(kalan 70,00 ₺)"));

        o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/kasa/refund"), 200, true, QString(),
                             Json{{"iade",
                                   {{"satis_no", "I-00004"},
                                    {"toplam", 40},
                                    {"nakit_yerine", true},
                                    {"odemeler", Json::array({{{"tip", "nakit"}, {"tutar", 40}}})}}}});
        d->pinAyarla(QStringLiteral("246810"));
        // The same button pointer is clicked again, so the form has to keep the button through the
        // refusal and not rebuild it.
        gonder->click();
        QTRY_COMPARE(d->gorunum(), KasaIadeDenetleyici::Gorunum::sonuc);
        QTRY_COMPARE(bul<QLabel>(p, QStringLiteral("kasa-iade-sonuc-baslik"))->text(),
                     QStringLiteral("İade tamamlandı"));
        QVERIFY(bul<QWidget>(p, QStringLiteral("kasa-iade-sonuc-nakit")));
        QVERIFY(bul<DpxDugme>(p, QStringLiteral("kasa-iade-yazdir")));
        QVERIFY(!bul<DpxDugme>(p, QStringLiteral("kasa-iade-gonder")));
        QCOMPARE(bul<DpxDugme>(p, QStringLiteral("kasa-iade-kapat"))->etiket(), QStringLiteral("Kapat"));
    }

    // A pending return from disk whose outcome the server cannot tell: the summary, the PIN field
    // of a receipt-less body, and texts that name the return.
    void bekleyenGorunum() {
        Ortam o;
        const QString id = ksIslemIdUret();
        KasaBekleyenIslem k;
        k.islemId = id;
        // The body has neither fis_no nor satis_id, so it counts as receipt-less and needs a PIN
        // even from a user with the refund right.
        k.govde = Json{{"islem_id", id.toStdString()},
                       {"items", Json::array({{{"product_id", 5}, {"quantity", 1}}})},
                       {"payment_method", "nakit"}};
        k.zaman = QDateTime::currentDateTime();
        k.tahminiToplam = 40;
        k.aciklama = QStringLiteral("Fişsiz iade");
        // The two ones have to match firma and kullanici in ac(), or the record would not be
        // found. bekle() makes sure that it is written before the window opens.
        bekle(o.yerel.bekleyenYaz(KasaBekleyenTur::iade, 1, 1, k));
        // A 503 says neither that the return was recorded nor that it was refused, so the window
        // has to stay in the pending view.
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/islem"), 503, false,
                             QStringLiteral("Bakım"));
        KasaIadePenceresi *const p = o.ac();
        QVERIFY(bul<QWidget>(p, QStringLiteral("kasa-iade-bekleyen")));
        QVERIFY(bul<QLineEdit>(p, QStringLiteral("kasa-iade-pin")));
        QVERIFY(bul<DpxDugme>(p, QStringLiteral("kasa-iade-tekrar")));
        QVERIFY(bul<DpxDugme>(p, QStringLiteral("kasa-iade-birak")));
        QVERIFY(!bul<DpxDugme>(p, QStringLiteral("kasa-iade-gonder")));
        // While the outcome is open, the label says that closing keeps the record; after a
        // finished return it is just "Kapat".
        QCOMPARE(bul<DpxDugme>(p, QStringLiteral("kasa-iade-kapat"))->etiket(),
                 QStringLiteral("Kapat (işlem saklanır)"));
        const QString hata = bul<QLabel>(p, QStringLiteral("kasa-iade-bekleyen-hata"))->text();
        QVERIFY2(hata.contains(u"iade") && !hata.contains(u"satış"), qPrintable(hata));
    }
};

} // namespace tst_kasa_iade_penceresi

#include "tests/destek/test_kaydi.h"
// Widgets need a full QApplication, so the guiless entry would not do here.
QTEST_MAIN(tst_kasa_iade_penceresi::TstKasaIadePenceresi)
#include "tst_kasa_iade_penceresi.moc"
