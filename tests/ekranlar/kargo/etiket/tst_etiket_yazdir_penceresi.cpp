// The label print dialog end to end on the stand-in: opened by barcodes, its subtitle, cards and
// strips, the print button through the recording printer system (the pages' barcodes read back),
// the result it hands back and the counts the stand-in keeps; the missing print right opens
// nothing; Escape closes it only before anything was printed.
#include "app/ekranlar/kargo/etiket/etiket_yazdir_penceresi.h"
#include "app/ekranlar/kargo/etiket/ke_bildirilecekler.h"
#include "app/ekranlar/kargo/etiket/ke_serit.h"
#include "app/ekranlar/kargo/etiket/ke_siparis_karti.h"
#include "app/kit/toast_yuvasi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"
#include "tests/yazdirma/etiket/barkod_cozucu.h"

#include <QAbstractButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_yazdir_penceresi {

namespace {

// Both the name the printer is registered under and the default set for it, so a print job finds a
// printer without a choice being made.
const QString kYazici = QStringLiteral("Etiket");

// The dialog's task kept by the test, its result once it ends.
struct Acilis {
    // Two levels: the outer optional is empty while the dialog's task is still running, the inner
    // one is empty when the task ended with nothing printed to report. Tests wait on the outer and
    // then judge the inner.
    std::optional<std::optional<EtiketYazdirSonucu>> sonuc;
};

// Takes the barcodes by value so the list lives in the coroutine's own frame across the suspension
// at co_await, after the caller's temporary is gone.
QCoro::Task<> ac(Acilis *a, QWidget *pencere, Kapsayici *oturum, QList<QString> barkodlar) {
    a->sonuc = co_await barkodlaYazdirPenceresi(pencere, *oturum, std::move(barkodlar));
}

QCoro::Task<> kanaldanAc(Acilis *a, QWidget *pencere, Kapsayici *oturum, QString kanal,
                         QList<QString> nolar) {
    a->sonuc = co_await etiketYazdirPenceresi(pencere, *oturum, std::move(kanal), std::move(nolar));
}

// Matches by prefix because the print button's text carries a count: "Yazdır (" finds "Yazdır (5
// etiket)" whatever the number. Hidden buttons are skipped, and null comes back when none fits.
DpxDugme *dugme(QWidget *kok, const QString &onek) {
    for (DpxDugme *d : kok->findChildren<DpxDugme *>())
        if (d->etiket().startsWith(onek) && d->isVisible())
            return d;
    return nullptr;
}

struct Ortam {
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();
    DemoOturumu o;
    // Declared last, so it is destroyed first: the dialogs under this window go before the session
    // and the printer system they work with.
    QWidget pencere;
    Ortam() {
        // Set before a dialog can open, so that print jobs are recorded as pages instead of
        // reaching a real printer.
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(kYazici);
        yazicilar->varsayilaniAyarla(kYazici);
        pencere.resize(1400, 860);
        pencere.show();
    }
    // A failed QVERIFY returns from the test at once, so a dialog can still be open here. Its
    // layer is closed and the event loop turned before the printer system is reset.
    ~Ortam() {
        for (auto *k : pencere.findChildren<DpxDiyalogKatmani *>())
            k->kapat({});
        QTest::qWait(20);
        yaziciSisteminiAyarla(nullptr);
    }
    EtiketYazdirPenceresi *kutu() { return pencere.findChild<EtiketYazdirPenceresi *>(); }
};

} // namespace

class TstEtiketYazdirPenceresi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void barkodlaYazdirir() {
        Ortam t;
        QVERIFY(t.o.kur());
        Acilis a;
        // Six entries, five of them distinct: "20458130011" comes twice, "7330046120037" is the
        // tracking number of one parcel, "N11-305968420" has no barcode to print and "999" matches
        // no order.
        ac(&a, &t.pencere, t.o.oturum.get(),
           {QStringLiteral("20458130011"), QStringLiteral("7330046120037"), QStringLiteral("HB5518840021"),
            QStringLiteral("N11-305968420"), QStringLiteral("999"), QStringLiteral("20458130011")});
        QVERIFY(QTest::qWaitFor(
            [&t] { return t.kutu() && t.kutu()->denetleyici()->asama() == YazdirAsamasi::hazir; }, 10000));
        EtiketYazdirPenceresi *k = t.kutu();
        QCOMPARE(k->altBaslik(), QStringLiteral("5 barkod"));
        // Four cards from five barcodes, since "999" has no order to show.
        QVERIFY(QTest::qWaitFor([k] { return k->kartlar().size() == 4; }, 3000));
        QCOMPARE(k->kartlar()[1]->rozetler(), QStringList{"3 koli"});
        QCOMPARE(k->kartlar()[3]->rozetler(), QStringList{"Barkod yok"});
        QStringList seritler;
        for (KeSerit *s : k->findChildren<KeSerit *>())
            seritler << s->baslik();
        // The two are the unknown "999" and the order without a barcode; both share one strip.
        QCOMPARE(seritler, QStringList{"Etiketi oluşmayan 2 sipariş (basılmayacak)"});
        // Labels are counted, not orders: 1 + 3 + 1 over the three printable orders.
        QCOMPARE(k->yazdirEtiketi(), QStringLiteral("Yazdır (5 etiket)"));
        QVERIFY(tiklandi(dugme(k, QStringLiteral("Yazdır ("))));
        // The dialog ends by itself after a successful print, so k is not used past this point.
        QVERIFY(QTest::qWaitFor([&a] { return a.sonuc.has_value(); }, 15000));
        QVERIFY(a.sonuc->has_value());
        QCOMPARE((*a.sonuc)->basilanOgeler.size(), 3);
        QVERIFY((*a.sonuc)->kayitTamam);
        const QList<KayitliYaziciSistemi::SayfaKaydi> isler = t.yazicilar->sayfaIsleri();
        QCOMPARE(isler.size(), 1);
        QCOMPARE(isler[0].sayfalar.size(), 5);
        QCOMPARE(isler[0].olcuMm, QSizeF(100, 150));
        QCOMPARE(code128Coz(isler[0].sayfalar[0].goruntu).value(0), QStringLiteral("7330046120011"));
        // Page 0 is the first order and pages 1 to 3 are the three parcels of the second, so index
        // 3 is its last parcel. One parcel's barcode therefore prints the whole order.
        QCOMPARE(code128Coz(isler[0].sayfalar[3].goruntu).value(0), QStringLiteral("7330046120045"));
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*t.o.oturum);
        // Asked from the server rather than the dialog, which shows the report really arrived.
        QCOMPARE(bekle(istemci.basimlar(QStringLiteral("hepsiburada"), {QStringLiteral("HB5518840021")}))
                     .value(QStringLiteral("HB5518840021"))
                     .sayi,
                 1);
    }

    // An order number chosen from a list goes to the server whole, its space included.
    void listedenGelenNumaraBolunmez() {
        Ortam t;
        QVERIFY(t.o.kur());
        Acilis a;
        kanaldanAc(&a, &t.pencere, t.o.oturum.get(), QStringLiteral("hepsiburada"),
                   {QStringLiteral("HB 4417720915")});
        QVERIFY(QTest::qWaitFor(
            [&t] { return t.kutu() && t.kutu()->denetleyici()->asama() == YazdirAsamasi::hazir; }, 10000));
        EtiketYazdirPenceresi *k = t.kutu();
        QVERIFY(QTest::qWaitFor([k] { return k->kartlar().size() == 1; }, 3000));
        // Split at the space, the number would become "HB" and "4417720915", and parts without an
        // order would raise a strip. The subtitle is printed on failure to show what was asked
        // for.
        QVERIFY2(k->findChildren<KeSerit *>().isEmpty(), qPrintable(k->altBaslik()));
        QCOMPARE(k->yazdirEtiketi(), QStringLiteral("Yazdır (1 etiket)"));
    }

    // The report goes unanswered three times (503): "Kapat" asks first, the report stays owed on
    // this computer, and the next dialog sends it under its id; the stand-in counts the print once.
    void kaydedilmeyenSorulurVeSonraGider() {
        Ortam t;
        QVERIFY(t.o.kur());
        const KeBildirilecekler bildirilecek = KeBildirilecekler::oturumun(*t.o.oturum);
        demo::DemoAnahtari hata;
        hata.deger = 503;
        // Only the report path fails, so loading and printing still work. The failures are used up
        // before the second dialog sends its report.
        hata.yolOneki = QStringLiteral("/kargo-etiket/basildi");
        hata.kalan = 3;
        t.o.sunucu.anahtarlar().hata = hata;
        const QList<QString> nolar{QStringLiteral("HB 4417720915")};
        Acilis a;
        kanaldanAc(&a, &t.pencere, t.o.oturum.get(), QStringLiteral("hepsiburada"), nolar);
        QVERIFY(QTest::qWaitFor(
            [&t] { return t.kutu() && t.kutu()->denetleyici()->asama() == YazdirAsamasi::hazir; }, 10000));
        EtiketYazdirPenceresi *k = t.kutu();
        QVERIFY(tiklandi(dugme(k, QStringLiteral("Yazdır ("))));
        QVERIFY(QTest::qWaitFor([k] { return !k->denetleyici()->kaydedilemeyenler().isEmpty(); }, 20000));
        QCOMPARE(bildirilecek.hepsi().size(), 1);
        QVERIFY(tiklandi(dugme(k, QStringLiteral("Kapat"))));
        QAbstractButton *evet = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                DpxDiyalogKatmani *soru = DpxDiyalogKatmani::enUstteki(&t.pencere);
                // Until the question appears the topmost layer is the dialog's own, which contains
                // k. Skipping it keeps the search from taking a button of the dialog for the
                // question's confirm button.
                evet = soru && !soru->isAncestorOf(k)
                           ? soru->findChild<QAbstractButton *>(QStringLiteral("onay"))
                           : nullptr;
                return evet && evet->isVisible();
            },
            3000));
        // The question alone must not end the task; only its confirmation does.
        QVERIFY(!a.sonuc.has_value());
        QVERIFY(tiklandi(evet));
        QVERIFY(QTest::qWaitFor([&a] { return a.sonuc.has_value(); }, 3000));
        QVERIFY(a.sonuc->has_value() && !(*a.sonuc)->kayitTamam);
        // Confirming the close keeps the report owed instead of dropping it.
        QCOMPARE(bildirilecek.hepsi().size(), 1);

        Acilis b;
        kanaldanAc(&b, &t.pencere, t.o.oturum.get(), QStringLiteral("hepsiburada"), nolar);
        QVERIFY(QTest::qWaitFor(
            [&t] { return t.kutu() && t.kutu()->denetleyici()->asama() == YazdirAsamasi::hazir; }, 10000));
        // No further wait is needed: the owed report has been sent by the time the dialog is
        // ready.
        QVERIFY(bildirilecek.hepsi().isEmpty());
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*t.o.oturum);
        QCOMPARE(bekle(istemci.basimlar(QStringLiteral("hepsiburada"), nolar)).value(nolar.first()).sayi, 1);
    }

    void yetkisizAcilmaz() {
        Ortam t;
        QVERIFY(t.o.kur(11));
        const QList<ToastYuvasi::Toast> &toastlar = ToastYuvasi::ornek().liste();
        // The toast list is shared by the whole process and may hold toasts of earlier tests. The
        // last key is remembered, and a greater one later proves that a new toast came.
        const quint64 once = toastlar.isEmpty() ? 0 : toastlar.last().anahtar;
        Acilis a;
        ac(&a, &t.pencere, t.o.oturum.get(), {QStringLiteral("20458130011")});
        QVERIFY(QTest::qWaitFor([&a] { return a.sonuc.has_value(); }, 3000));
        // The task did end, but with an empty inner result, just as when the user cancels.
        QVERIFY(!a.sonuc->has_value());
        QVERIFY(!t.kutu());
        QVERIFY(!DpxDiyalogKatmani::enUstteki(&t.pencere));
        QVERIFY(!toastlar.isEmpty() && toastlar.last().anahtar > once);
        QCOMPARE(toastlar.last().mesaj, QStringLiteral("Etiket basma yetkiniz yok"));
        QVERIFY(toastlar.last().hata);
        QVERIFY(toastlar.last().alt.startsWith(QStringLiteral("Kargo etiketi yazdırmak için")));
    }

    void escYalnizBasilmadan() {
        Ortam t;
        QVERIFY(t.o.kur());
        Acilis a;
        // Nothing but separators, so cleaning leaves an empty list.
        ac(&a, &t.pencere, t.o.oturum.get(), {QStringLiteral(" ,; ")});
        QTest::qWait(50);
        QVERIFY(a.sonuc.has_value()); // nothing left after cleaning: no dialog
        QVERIFY(!t.kutu());
        Acilis b;
        ac(&b, &t.pencere, t.o.oturum.get(), {QStringLiteral("TR-7740012")});
        QVERIFY(QTest::qWaitFor(
            [&t] { return t.kutu() && t.kutu()->denetleyici()->asama() == YazdirAsamasi::hazir; }, 10000));
        // Nothing has been printed yet, so Escape closes the dialog without a question and the
        // inner result stays empty.
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&t.pencere), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&b] { return b.sonuc.has_value(); }, 3000));
        QVERIFY(!b.sonuc->has_value());
    }
};

} // namespace tst_etiket_yazdir_penceresi

#include "tests/destek/test_kaydi.h"
// The tests show real widgets, which need a QApplication; a main without a GUI would abort at the
// first QWidget.
QTEST_MAIN(tst_etiket_yazdir_penceresi::TstEtiketYazdirPenceresi)
#include "tst_etiket_yazdir_penceresi.moc"
