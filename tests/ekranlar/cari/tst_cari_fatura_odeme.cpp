/*
 * Marks invoices of a current account as paid through the dialog, takes the mark back, and
 * compares what the user sees with what the demo server holds. A test signs in and shows a window
 * through Ortam::kur(), then starts the screen's coroutine with baslat(), which leaves the outcome
 * in a shared Bitis while the test goes on clicking. Invoices are read again through the client
 * after a write, and the movement count taken beforehand shows whether exactly one entry came or
 * went. Server data belongs to one Ortam, but the toast list is a process-wide singleton, so tests
 * look at its last entry or compare its length.
 */
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_fatura_odeme.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/toast_yuvasi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_yanit.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_fatura_odeme {

namespace {

// The start of the dialog's text when an answer is lost; yazmaHatasi() expects a line break and
// further advice after it.
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");

// A shown window over the stand-in server, signed in as its demo user.
struct Ortam : DemoOturumu {
    // Parent of the dialogs and question boxes, which the tests find by searching its children. As
    // a member of the derived struct it is destroyed before the DemoOturumu base, so those widgets
    // go while the session still exists.
    QWidget ekran;

    // Must succeed before anything else in Ortam is used. It hides the base's kur(), which it
    // calls first because the window is of no use without a session.
    bool kur() {
        if (!DemoOturumu::kur(1))
            return false;
        ekran.resize(1200, 800);
        ekran.show();
        // Long durations keep a toast in the list until sonToast() or a length comparison has read
        // it, even after waits of several seconds.
        ToastYuvasi::ornek().sureleriAyarla(60000, 60000);
        return QTest::qWaitForWindowExposed(&ekran);
    }
    // Points into the server's own record, so a write through it changes what the server answers
    // next. Callers dereference the result unchecked: the id has to exist in the demo data.
    Json *fatura(qint64 id) { return sunucu.veri().kayit(QStringLiteral("faturalar"), Json(id)); }
    // Counts the whole movement document, not one account's share, so the number is only useful
    // against a count taken earlier in the same test.
    qsizetype hareketSayisi() { return sunucu.veri().belge(QStringLiteral("cari/hareketler")).size(); }
    // The account's invoice as the client reads it.
    std::optional<CariFatura> oku(qint64 cariId, qint64 faturaId) {
        // Page 1 is fetched before the loop and reused in its first round, so it costs one
        // request.
        const CariSayfa<CariFatura> s = bekle(cariIstemciProvider(*oturum).faturalar(cariId, 1, QString()));
        for (qint64 sayfa = 1;; ++sayfa) {
            const CariSayfa<CariFatura> p =
                sayfa == 1 ? s : bekle(cariIstemciProvider(*oturum).faturalar(cariId, int(sayfa), QString()));
            for (const CariFatura &f : p.satirlar)
                if (f.id == faturaId)
                    return f;
            // Ends the search when the pages read cover the total: with 50 rows a page and a total
            // of 120, pages 1 and 2 reach 50 and 100, page 3 reaches 150 and the answer is
            // nullopt. The test for an empty page ends it too when the total promises more rows
            // than arrive.
            if (p.satirlar.isEmpty() || sayfa * p.sayfaBoyutu >= p.toplam)
                return std::nullopt;
        }
    }
};

// Outcome of a started coroutine. An empty deger means it is still waiting, which differs from
// false, a finished run that changed nothing.
struct Bitis {
    std::optional<bool> deger;
};
// Both parameters are taken by value so that they live in the coroutine's frame: the task and the
// slot stay valid across the wait, whatever the caller does with its own copies.
QCoro::Task<> kos(QCoro::Task<bool> g, std::shared_ptr<Bitis> b) {
    b->deger = co_await g;
}
// A QCoro task starts running at once and goes on after its Task object is dropped, so the one
// returned by kos() need not be kept. Work that ends without suspending has already filled the
// slot when this returns.
std::shared_ptr<Bitis> baslat(QCoro::Task<bool> g) {
    auto b = std::make_shared<Bitis>();
    kos(std::move(g), b);
    return b;
}

// Returns while the coroutine still waits for the dialog's result, so the caller can operate the
// dialog and watch bitis. The result is null if no dialog appears within 3000 ms. The search takes
// the first match under the window, so only one such dialog should be open.
CariFaturaOdendiPenceresi *odendiAc(Ortam &o, std::shared_ptr<Bitis> &bitis, const CariFatura &f) {
    bitis = baslat(cariFaturaOdendiPenceresi(&o.ekran, *o.oturum, f));
    CariFaturaOdendiPenceresi *g = nullptr;
    (void)QTest::qWaitFor([&] { return (g = o.ekran.findChild<CariFaturaOdendiPenceresi *>()) != nullptr; },
                          3000);
    return g;
}

// Hands out a copy, so it stays valid when the list changes. The entry may stem from an earlier
// step, which is why callers compare its message.
std::optional<ToastYuvasi::Toast> sonToast() {
    const QList<ToastYuvasi::Toast> &l = ToastYuvasi::ornek().liste();
    return l.isEmpty() ? std::nullopt : std::optional(l.last());
}

// An invoice that exists only on the client. Its id is 9 unless the test overwrites it, and fields
// not set here keep the defaults of CariFatura.
CariFatura fatura(QString yon, QString no, QString tarih, double tutar,
                  QString para = QStringLiteral("TRY")) {
    CariFatura f;
    f.id = 9;
    f.yon = std::move(yon);
    f.faturaNo = std::move(no);
    f.tarih = std::move(tarih);
    f.tutar = tutar;
    f.paraBirimi = std::move(para);
    return f;
}

} // namespace

// Qt Test calls a slot once for each row filled by the slot of the same name ending in _data. The
// tests that write build their own Ortam, so they don't depend on each other's order.
class TstCariFaturaOdeme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baslik_data() {
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("para");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("numaralı") << "SF-1"
                                  << "TRY"
                                  << "SF-1 · 1.234,50 ₺";
        // Without an invoice number the title falls back to the id, and fatura() sets that to 9.
        // The amount 1234.5 is written with a dot for thousands, a comma and two decimals.
        QTest::newRow("numarasız") << ""
                                   << "TRY"
                                   << "#9 · 1.234,50 ₺";
        QTest::newRow("dolar") << "U-2"
                               << "USD"
                               << "U-2 · 1.234,50 $";
    }
    void baslik() {
        QFETCH(QString, no);
        QFETCH(QString, para);
        QFETCH(QString, beklenen);
        QCOMPARE(cariFaturaBasligi(fatura("giden", no, "", 1234.5, para)), beklenen);
    }

    // With 2026 as the current year the usual range runs from 1 January ten years back to 31
    // December two years ahead. An invoice outside it moves only the bound it crosses: 9 May 2015
    // becomes the first day, while the last stays 31 December 2028.
    void tarihAraligi_data() {
        QTest::addColumn<QDate>("fatura");
        QTest::addColumn<QDate>("ilk");
        QTest::addColumn<QDate>("son");
        const QDate bugun(2026, 6, 15);
        QTest::newRow("bu yıl") << QDate(2026, 2, 1) << QDate(2016, 1, 1) << QDate(2028, 12, 31);
        QTest::newRow("on bir yıl önce") << QDate(2015, 5, 9) << QDate(2015, 5, 9) << QDate(2028, 12, 31);
        QTest::newRow("son günün ötesinde") << QDate(2029, 3, 1) << QDate(2016, 1, 1) << QDate(2029, 3, 1);
        // An invalid QDate sorts before the valid ones, so taking the plain minimum would ruin the
        // lower bound. An undated invoice has to leave both bounds alone.
        QTest::newRow("tarihsiz") << QDate() << QDate(2016, 1, 1) << QDate(2028, 12, 31);
    }
    // The picker keeps the invoice's own date selectable, both far back and far ahead.
    void tarihAraligi() {
        // This local hides the helper function fatura() for the rest of the slot.
        QFETCH(QDate, fatura);
        QFETCH(QDate, ilk);
        QFETCH(QDate, son);
        const auto [a, b] = cariFaturaTarihAraligi(QDate(2026, 6, 15), fatura);
        QCOMPARE(a, ilk);
        QCOMPARE(b, son);
    }

    void pencereMetinleri_data() {
        QTest::addColumn<QString>("yon");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("aciklamaParcasi");
        QTest::addColumn<QDate>("baslangic");
        QTest::newRow("satış") << "giden"
                               << "2025-11-03"
                               << "Satış faturası · 03.11.2025"
                               << "Tahsilat Tarihi"
                               << "cari bakiyesi" << QDate(2025, 11, 3);
        QTest::newRow("alış, tarihsiz") << "gelen"
                                        << ""
                                        << "Alış faturası · —"
                                        << "Ödeme Tarihi"
                                        << "borcumuz" << QDate::currentDate();
    }
    // By direction: the kind line, the date label and the explanation; the date starts on the
    // invoice's own day, or today when it has none.
    void pencereMetinleri() {
        QFETCH(QString, yon);
        QFETCH(QString, tarih);
        QFETCH(QString, tur);
        QFETCH(QString, etiket);
        QFETCH(QString, aciklamaParcasi);
        QFETCH(QDate, baslangic);
        // The dialog is built directly on an empty container, as nothing is sent here. The
        // container is declared first so that it outlives the dialog.
        Kapsayici k;
        CariFaturaOdendiPenceresi g(k, fatura(yon, "SF-1", tarih, 10));
        // The labels are found by object name and dereferenced at once, so renaming one in the
        // dialog crashes this test instead of failing a comparison.
        QCOMPARE(g.findChild<QLabel *>(QStringLiteral("faturaTuru"))->text(), tur);
        QCOMPARE(g.findChild<DpxEtiket *>(QStringLiteral("tarihEtiketi"))->metin(), etiket);
        QVERIFY(g.findChild<QLabel *>(QStringLiteral("aciklama"))->text().contains(aciklamaParcasi));
        QCOMPARE(g.tarih(), baslangic);
    }

    // The whole amount is booked on the chosen day as a collection; the toast names the new
    // balance, the views reload, and the client reads the invoice paid by that movement.
    void odendiIsaretlenir() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<CariFatura> f = o.oku(201, 5003);
        // The demo invoice has to start unpaid and markable, or the steps below would prove
        // nothing.
        QVERIFY(f && !f->odendi && f->odendiIsaretlenebilir());
        std::shared_ptr<Bitis> bitis;
        CariFaturaOdendiPenceresi *g = odendiAc(o, bitis, *f);
        QVERIFY(g);
        // A day other than today, so a payment date filled in without regard to the choice would
        // show in the comparison further down.
        const QDate gun = QDate::currentDate().addDays(-3);
        g->tarihAyarla(gun);
        const qsizetype once = o.hareketSayisi();
        // The spy has to be connected before the save, since it records only signals sent after
        // its creation.
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        // Ctrl+Enter twice while the first save runs: one request.
        QApplication::setActiveWindow(&o.ekran);
        auto *tarihKutusu = g->findChild<QWidget *>(QStringLiteral("tarih"));
        tarihKutusu->setFocus();
        // The keys go to the date field and not to the dialog, so the shortcut is tested from
        // inside a child that holds the focus.
        QTRY_VERIFY(tarihKutusu->hasFocus());
        QTest::keyClick(tarihKutusu, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(tarihKutusu, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QVERIFY(*bitis->deger);
        // One more movement, not two: the second key press found the first save still running and
        // was dropped.
        QCOMPARE(o.hareketSayisi(), once + 1);
        QVERIFY(!tazele.isEmpty());
        const std::optional<ToastYuvasi::Toast> t = sonToast();
        QVERIFY(t);
        QCOMPARE(t->mesaj, QStringLiteral("Fatura ödendi olarak işaretlendi."));
        QVERIFY2(t->alt.startsWith(QStringLiteral("Güncel bakiye: ")), qPrintable(t->alt));
        // Read afresh because the undo needs this copy: it carries the odemeId of the new
        // movement, while f still says unpaid and would be turned away without a question.
        const std::optional<CariFatura> sonra = o.oku(201, 5003);
        QVERIFY(sonra && sonra->odendi && sonra->odemeId > 0);
        QCOMPARE(crTarih(sonra->odemeTarihi), crTarih(crGun(gun)));
        const CariEkstre ekstre = bekle(cariIstemciProvider(*o.oturum).ekstre(201, 500));
        // The statement row must match in both respects: refId ties it to the invoice's payment,
        // and alacak equal to f->tutar shows that the full amount was credited.
        bool bulundu = false;
        for (const EkstreSatiri &s : ekstre.satirlar)
            bulundu = bulundu || (s.refId == sonra->odemeId && s.alacak == f->tutar);
        QVERIFY(bulundu);

        // Undo: the settling movement goes and the invoice reads unpaid again.
        auto geri = baslat(cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, 201, *sonra));
        QAbstractButton *evet = nullptr;
        // The question opens asynchronously, so the button is polled for; the assignment inside
        // the condition keeps the pointer once it is found.
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QTRY_VERIFY_WITH_TIMEOUT(geri->deger.has_value(), 5000);
        QVERIFY(*geri->deger);
        // Back to the count from before the mark: the undo removes the movement and doesn't book a
        // counter-entry.
        QCOMPARE(o.hareketSayisi(), once);
        QCOMPARE(sonToast()->mesaj, QStringLiteral("Ödendi işareti kaldırıldı."));
        QVERIFY(sonToast()->alt.startsWith(QStringLiteral("Güncel bakiye: ")));
        const std::optional<CariFatura> geriSonra = o.oku(201, 5003);
        QVERIFY(geriSonra && !geriSonra->odendi);
    }

    // An invoice paid in the demo data (its movement not linked back) is opened again too.
    void eskiOdemeGeriAlinir() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<CariFatura> f = o.oku(201, 5002);
        QVERIFY(f && f->odendi && f->odemeId == 9001);
        auto geri = baslat(cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, 201, *f));
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QTRY_VERIFY_WITH_TIMEOUT(geri->deger.has_value(), 5000);
        QVERIFY(*geri->deger);
        // The default is true, so a record without the key fails the check instead of passing for
        // unpaid.
        QCOMPARE(o.fatura(5002)->value("odendi", true), false);
    }

    // Nothing to undo: false at once, no question.
    void odenmemisGeriAlinmaz() {
        Ortam o;
        QVERIFY(o.kur());
        auto geri = baslat(cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, 201, fatura("giden", "X", "", 10)));
        // Checked without running the event loop: the coroutine has to return before it first
        // suspends.
        QVERIFY(geri->deger.has_value());
        QVERIFY(!*geri->deger);
        QVERIFY(!o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay")));
    }

    void yazmaHatasi_data() {
        QTest::addColumn<bool>("dusur");
        QTest::addColumn<QString>("metin");
        QTest::newRow("bu arada ödendi (409)") << false << "Fatura zaten ödendi olarak işaretli.";
        QTest::newRow("yazıldı, yanıt düştü") << true << kBelirsiz;
    }
    // A 409 or an answer lost after the write: the text in the dialog, which stays open and
    // idle, and the views behind reload to what the server holds.
    void yazmaHatasi() {
        QFETCH(bool, dusur);
        QFETCH(QString, metin);
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<CariFatura> f = o.oku(201, 5006);
        QVERIFY(f);
        std::shared_ptr<Bitis> bitis;
        CariFaturaOdendiPenceresi *g = odendiAc(o, bitis, *f);
        QVERIFY(g);
        // The first row lets one request under this path be stored and its answer be lost; kalan =
        // 1 leaves later requests alone. The other row pays the invoice on the server after f was
        // read, so the dialog still takes it for unpaid and sends the mark.
        if (dusur)
            o.sunucu.anahtarlar().yazVeDusur = {
                .deger = 1, .yolOneki = QStringLiteral("/cari-hareket"), .kalan = 1};
        else
            (*o.fatura(5006))["odendi"] = true;
        const qsizetype once = o.hareketSayisi();
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        g->kaydet();
        // The busy state must be set before kaydet() returns, since it is what keeps a second save
        // out.
        QVERIFY(g->mesgul());
        QTRY_VERIFY_WITH_TIMEOUT(!g->mesgul(), 8000);
        // An open outcome goes on to name where to look.
        if (dusur)
            QVERIFY2(g->hataMetni().startsWith(metin + u'\n') &&
                         g->hataMetni().contains(QStringLiteral("ekstresinde")),
                     qPrintable(g->hataMetni()));
        else
            QCOMPARE(g->hataMetni(), metin);
        QCOMPARE(g->belirsiz(), dusur);
        // Open, the shared band shows; refused, the error note.
        if (dusur) {
            const auto *bant = g->findChild<QWidget *>(QStringLiteral("belirsizBandi"));
            // isHidden() asks about the band's own flag, so the result doesn't hang on whether its
            // parents are on screen.
            QVERIFY(bant && !bant->isHidden());
        } else {
            QVERIFY(g->findChild<QWidget *>(QStringLiteral("hataKutusu")));
        }
        QVERIFY(!bitis->deger);
        QTRY_VERIFY(!tazele.isEmpty());
        // With the answer lost the movement is stored all the same, hence one more; after the
        // refusal the count is unchanged.
        QCOMPARE(o.hareketSayisi(), once + (dusur ? 1 : 0));
        // Still open: Vazgeç closes it without a result.
        o.ekran.findChild<QAbstractButton *>(QStringLiteral("cari-fatura-odendi-vazgec"))->click();
        QTRY_VERIFY(bitis->deger.has_value());
        QVERIFY(!*bitis->deger);
    }

    // The mark stored and its answer lost, then each next step of the user: the same mark again,
    // another date (it waits; only the same mark goes), the window opened anew (a close or a
    // restart: the pending file brings the mark back), or the user's word. One movement, and the
    // invoice paid, every time.
    void belirsizSonrasi_data() {
        // The value of adim selects the path in the test: "ayni" and "duzenli" end with the open
        // dialog's resend button, "kaydedilmis" with the button that takes the user's word, and
        // the two "yeniden" rows go through a second window.
        QTest::addColumn<QString>("adim");
        QTest::newRow("aynı") << QStringLiteral("ayni");
        QTest::newRow("başka tarih") << QStringLiteral("duzenli");
        QTest::newRow("yeniden açılış") << QStringLiteral("yeniden");
        QTest::newRow("dünkü tarihle yeniden açılıp kaydet") << QStringLiteral("yenidenKaydet");
        QTest::newRow("kaydedilmiş") << QStringLiteral("kaydedilmis");
    }
    void belirsizSonrasi() {
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<CariFatura> f = o.oku(201, 5006);
        QVERIFY(f);
        std::shared_ptr<Bitis> bitis;
        CariFaturaOdendiPenceresi *g = odendiAc(o, bitis, *f);
        QVERIFY(g);
        o.sunucu.anahtarlar().yazVeDusur = {
            .deger = 1, .yolOneki = QStringLiteral("/cari-hareket"), .kalan = 1};
        const qsizetype once = o.hareketSayisi();
        // Moves the mark off the date the window starts with. When the reopened window shows this
        // date again, it can only come from the pending mark and not from the invoice.
        if (adim == u"yenidenKaydet")
            g->tarihAyarla(g->tarih().addDays(-1));
        const QDate isaretlenen = g->tarih();
        g->kaydet();
        QTRY_VERIFY_WITH_TIMEOUT(!g->mesgul(), 8000);
        QVERIFY(g->belirsiz());
        QCOMPARE(o.hareketSayisi(), once + 1);
        // Saving under another date is turned down on the spot with a message, so the first mark
        // stays the open one and the resend button below still repeats it.
        if (adim == u"duzenli") {
            g->tarihAyarla(g->tarih().addDays(-1));
            g->kaydet();
            QVERIFY(g->hataMetni().contains(QStringLiteral("önceki işaretleme kaydedilmiş olabilir")));
            QVERIFY(g->belirsiz());
        }
        // Built from the session and the old copy of the invoice, without the first dialog's help:
        // whatever it knows of the open mark was kept outside that window.
        std::unique_ptr<CariFaturaOdendiPenceresi> yeni;
        if (adim == u"yeniden" || adim == u"yenidenKaydet") {
            yeni = std::make_unique<CariFaturaOdendiPenceresi>(*o.oturum, *f);
            QVERIFY(yeni->belirsiz());
            QVERIFY(yeni->hataMetni().contains(QStringLiteral("önceki bir işaretlemenin sonucu belirsiz")));
            if (adim == u"yeniden") {
                bekle(yeni->ayniylaGonder());
            } else {
                // The window shows the open mark's date: saved as shown, it is the same mark.
                QCOMPARE(yeni->tarih(), isaretlenen);
                yeni->kaydet();
                QVERIFY(!yeni->hataMetni().contains(QStringLiteral("Tarih değişti")));
                // A fresh window is built at each poll, so the wait is for the stored pending mark
                // to go and not just for a flag in the window at hand.
                QTRY_VERIFY_WITH_TIMEOUT(!CariFaturaOdendiPenceresi(*o.oturum, *f).belirsiz(), 8000);
            }
            QVERIFY(!yeni->belirsiz());
        } else {
            QAbstractButton *b = g->findChild<QAbstractButton *>(
                adim == u"kaydedilmis" ? QStringLiteral("cari-kaydedilmis") : QStringLiteral("cari-yeniden"));
            QVERIFY(tiklandi(b));
            QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 8000);
            QVERIFY(*bitis->deger);
        }
        // Whichever path was taken, the repeat was not booked a second time.
        QCOMPARE(o.hareketSayisi(), once + 1);
        QVERIFY(o.oku(201, 5006)->odendi);
        // Settled: a window opened now finds nothing open.
        CariFaturaOdendiPenceresi sonra(*o.oturum, *f);
        QVERIFY(!sonra.belirsiz());
    }

    // The column kutu holds the object name of the box expected, and tazelenir tells whether the
    // views must reload.
    void geriAlmaYaniti_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("tazelenir");
        QTest::newRow("bu arada değişti (409)") << 409 << "dpxUyariKutusu"
                                                << "Kaldırılamadı" << true;
        QTest::newRow("reddedildi (422)") << 422 << "dpxUyariKutusu"
                                          << "Kaldırılamadı" << false;
        QTest::newRow("kaldırıldı, uyarıyla") << 200 << "cari-uyari-pencere"
                                              << "Kaldırıldı, ancak…" << true;
    }
    // The server's answer to taking the mark back, told in its box: a conflict reloads the views
    // (the invoice changed meanwhile), another refusal changes nothing, a deletion stored with a
    // warning reloads them before the warning holds the user. No toast in any of them.
    void geriAlmaYaniti() {
        QFETCH(int, durum);
        QFETCH(QString, kutu);
        QFETCH(QString, baslik);
        QFETCH(bool, tazelenir);
        Ortam o;
        QVERIFY(o.kur());
        const QString metin = durum == 200 ? QStringLiteral("Kasa hesabı eksiye düştü.")
                                           : QStringLiteral("Ödeme hareketi değişti.");
        // Replaces the server's delete route, so nothing is really deleted and the 200 row tests
        // only how the client handles the answer. The lambda captures by value because it runs
        // later, when the request arrives.
        o.sunucu.yol(QStringLiteral("POST"), QStringLiteral("/cari-hareket/:id/sil"),
                     [durum, metin](const demo::DemoIstek &) {
                         return durum == 200 ? demo::zarfBasari({{"uyari", metin.toStdString()}},
                                                                QStringLiteral("Hareket silindi."))
                                             : demo::zarfHata(durum, metin);
                     });
        const std::optional<CariFatura> f = o.oku(201, 5002);
        QVERIFY(f && f->odendi);
        // Earlier tests may have left toasts behind, so the length before and after is compared
        // instead of expecting an empty list.
        const qsizetype toastlar = ToastYuvasi::ornek().liste().size();
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        auto geri = baslat(cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, 201, *f));
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QWidget *k = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((k = o.ekran.findChild<QWidget *>(kutu)), 5000);
        QStringList metinler;
        for (const QLabel *l : k->findChildren<QLabel *>())
            metinler << l->text();
        QVERIFY2(metinler.contains(baslik) && metinler.contains(metin), qPrintable(metinler.join(u'|')));
        // Read while the box is still open: where a reload is due, it must not wait for the user
        // to dismiss the box.
        QCOMPARE(!tazele.isEmpty(), tazelenir);
        QVERIFY(!geri->deger);
        k->findChild<QAbstractButton *>(durum == 200 ? QStringLiteral("cari-uyari-tamam")
                                                     : QStringLiteral("tamam"))
            ->click();
        QTRY_VERIFY_WITH_TIMEOUT(geri->deger.has_value(), 5000);
        // A deletion that carries a warning still counts as done, so 200 gives true while 409 and
        // 422 give false.
        QCOMPARE(*geri->deger, durum == 200);
        QCOMPARE(ToastYuvasi::ornek().liste().size(), toastlar);
    }

    // A cancelled invoice is refused by the server as well.
    void iptalFatura409() {
        Ortam o;
        QVERIFY(o.kur());
        // Built by hand under the id of a cancelled demo invoice. This copy says nothing of the
        // cancellation, so the dialog opens and the refusal comes from the server.
        CariFatura f = fatura("giden", "IPT", "2026-01-01", 10);
        f.id = 5009;
        std::shared_ptr<Bitis> bitis;
        CariFaturaOdendiPenceresi *g = odendiAc(o, bitis, f);
        QVERIFY(g);
        g->kaydet();
        QTRY_VERIFY_WITH_TIMEOUT(!g->mesgul(), 5000);
        QCOMPARE(g->hataMetni(), QStringLiteral("Fatura iptal edilmiş; ödendi olarak işaretlenemez."));
    }
};

} // namespace tst_cari_fatura_odeme

#include "tests/destek/test_kaydi.h"
// The test class carries Q_OBJECT in a .cpp, so the moc output is included after it, where the
// class is already declared.
QTEST_MAIN(tst_cari_fatura_odeme::TstCariFaturaOdeme)
#include "tst_cari_fatura_odeme.moc"
