/*
 * Drives the account dialogs and the small account writes the way a user does, against a demo
 * server, and checks both what the window tells and what the server's documents hold. A test that
 * needs the server sets up an Ortam, starts the action through baslat and watches the returned
 * Bitis, which stays empty until the action ends, while it types and clicks in widgets found by
 * object name. Lost answers and refusals are arranged before the write is sent, through the
 * server's fault switches or by registering a route again around its old handler. Counts, toast
 * keys and signal spies must be taken before the action, since the checks compare against them.
 * Much of the work follows a write whose outcome is unknown: it must end up stored once, told
 * once, and leave a pending record only while nothing can settle it.
 */
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_fatura_odeme.h"
#include "app/ekranlar/cari/cari_hareket_penceresi.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_kalici_sil_penceresi.h"
#include "app/ekranlar/cari/cari_liste_denetleyici.h"
#include "app/ekranlar/cari/cari_liste_eylemleri.h"
#include "app/ekranlar/cari/cari_odeme_islem.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/toast_yuvasi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_yanit.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_pencereleri {

namespace {

// The beginning of the uncertain text. The checks use startsWith, so the dialog may add words
// after it, but a change to this wording must be made here as well.
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");

// The dialogs over a shown window, against the stand-in server signed in as its demo user.
struct Ortam : DemoOturumu {
    // The parent of the dialogs, boxes and questions, which the tests find with findChild on it.
    // As a member of the derived struct it is destroyed before the DemoOturumu base, so child
    // widgets that are still open go while the session and the server still exist.
    QWidget ekran;

    // Sets up the session first and then shows the window, because several tests check isVisible,
    // focus or the visible region, and these mean nothing on a window that is not on screen. It
    // returns false when either step fails, so callers wrap it in QVERIFY and stop there.
    bool kur() {
        if (!DemoOturumu::kur(1))
            return false;
        ekran.resize(1200, 800);
        ekran.show();
        return QTest::qWaitForWindowExposed(&ekran);
    }
    // Counts in the server's own document and not in anything the client has cached, so a write
    // sent twice or wrongly shows up here even when the window looks right.
    qsizetype hareketSayisi() { return sunucu.veri().belge(QStringLiteral("cari/hareketler")).size(); }
    // Relies on a new movement being the last element of the document, and needs at least one
    // element. The reference points into the live document, so a test that goes on to delete the
    // movement first copies what it needs.
    const Json &sonHareket() { return sunucu.veri().belge(QStringLiteral("cari/hareketler")).back(); }
};

// How far a started action has come: empty while it runs, then the bool it completed with. The
// tests use the empty state too, to prove that a dialog is still open or that a box still waits
// for its button.
struct Bitis {
    std::optional<bool> deger;
};
// Both parameters are taken by value so that they live in the coroutine's frame. References would
// dangle after the first suspension, because baslat returns long before the action ends.
QCoro::Task<> kos(QCoro::Task<bool> g, std::shared_ptr<Bitis> b) {
    b->deger = co_await g;
}
// Turns an awaitable action into something a test can poll. The Task returned by kos is dropped on
// purpose: a QCoro task starts at once and runs on without its handle, and the shared Bitis
// carries the result out. The test must keep the event loop turning, with QTRY macros or qWaitFor,
// or the value never arrives.
std::shared_ptr<Bitis> baslat(QCoro::Task<bool> g) {
    auto b = std::make_shared<Bitis>();
    kos(std::move(g), b);
    return b;
}

// The route of a write wrapped as it stands: every request id it got, and a bare 503 (a gateway's,
// which does not say that nothing was written) in place of the first onceden answers.
struct YazmaGozcusu {
    // In order of arrival, one entry for each request that reached the wrapped route, including
    // those answered with the bare 503. The size is therefore the number of sends, and equal
    // entries prove that a resend kept its id.
    QStringList kimlikler;
    int onceden = 0;
};
// Looks up the handler registered for the pattern, then registers the route again with a wrapper
// that logs, may refuse, and otherwise calls the old handler. It needs a server that is already
// set up, and a kalip spelled exactly like the rule, such as "/cari/:id/sil" and not
// "/cari/201/sil"; with no match asil stays empty. The watcher is shared because both the route's
// lambda and the test hold it.
std::shared_ptr<YazmaGozcusu> yazmayiGozle(demo::DemoSunucu &sunucu, const QString &kalip, int onceden = 0) {
    auto g = std::make_shared<YazmaGozcusu>();
    g->onceden = onceden;
    demo::DemoIsleyici asil;
    for (const demo::DemoYonlendirici::Kural &k : sunucu.yonlendirici().kurallar())
        if (k.yontem == u"POST" && k.kalip == kalip)
            asil = k.isleyici;
    sunucu.yol(QStringLiteral("POST"), kalip, [g, asil](const demo::DemoIstek &istek) {
        // Logged before the refusal below, so a request that gets the 503 still counts as sent.
        g->kimlikler << QString::fromUtf8(istek.baslik("X-Istek-Kimligi"));
        // Counts down to zero: with onceden = 1 the first request gets the 503 and leaves 0, and
        // the second goes to the real handler. The handler does not run for a refused request, so
        // nothing is stored for it.
        if (g->onceden > 0) {
            --g->onceden;
            return demo::zarfHata(503, QStringLiteral("Servis geçici olarak kullanılamıyor."));
        }
        return asil(istek);
    });
    return g;
}

// The stand-in's invoice 5002 of account 201, paid by movement 9001.
CariFatura odenmisFatura() {
    // Built by hand on each call and not read from the server, so it says "paid" even after the
    // server's invoice has changed. That lets a test press the same button twice with the same
    // input. The ids must agree with the demo data, since the tests look up invoice 5002 and build
    // the deletion path from odemeId 9001.
    CariFatura f;
    f.id = 5002;
    f.faturaNo = QStringLiteral("TRX2026000001002");
    f.tutar = 34072.99;
    f.odendi = true;
    f.odemeId = 9001;
    return f;
}

// The mark to take before an action. The toast store is one instance for the whole process and may
// still list toasts of earlier tests, so counting its entries would mislead. An empty list gives
// 0.
quint64 sonToastAnahtari() {
    quint64 son = 0;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        son = std::max(son, t.anahtar);
    return son;
}

// The toasts whose key is above the mark, which relies on keys growing with each toast. With keys
// 3 and 4 listed the mark is 4, and a toast added later under key 5 is the only one returned.
QList<ToastYuvasi::Toast> yeniToastlar(quint64 sonra) {
    QList<ToastYuvasi::Toast> yeni;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        if (t.anahtar > sonra)
            yeni << t;
    return yeni;
}

// The movement dialog open over the window, with its dictionary and form options loaded.
CariHareketPenceresi *hareketAc(Ortam &o, std::shared_ptr<Bitis> &bitis, qint64 id = 201) {
    bitis = baslat(cariHareketPenceresi(&o.ekran, *o.oturum, QStringLiteral("Şahin Market"), id,
                                        QStringLiteral("tahsilat")));
    CariHareketPenceresi *g = nullptr;
    // A dialog that never opens is caught by the caller's check of the result.
    (void)QTest::qWaitFor([&] { return (g = o.ekran.findChild<CariHareketPenceresi *>()) != nullptr; }, 3000);
    if (g) {
        // Watching the same two providers shows when the lookups have arrived. The watches last to
        // the end of this block, so the values are still held while the events below are handled.
        // A timeout here is not reported; the test then goes on and fails at its own checks.
        auto izS = cariHareketSozlukProvider(*o.oturum).izle(0);
        auto izF = cariFormSecenekProvider(*o.oturum).izle(0);
        (void)QTest::qWaitFor([&] { return izS.durum().deger && izF.durum().deger; }, 5000);
        // One pass of the event loop, so that widgets can react to the loaded values before a test
        // types into them.
        QCoreApplication::processEvents();
    }
    return g;
}

// Clears the field and then types key by key, so the amount passes through the field's own key
// handling as a user's would, which a plain setText would skip. An empty text leaves the field
// cleared.
void tutarYaz(CariHareketPenceresi *g, const QString &metin) {
    auto *tutar = g->findChild<DpxGirdi *>(QStringLiteral("tutar"));
    tutar->alan()->clear();
    QTest::keyClicks(tutar->alan(), metin);
}

// The texts of the failure box open over ekran, once it is open; none when it never opens.
std::optional<QStringList> uyariMetinleri(QWidget &ekran, QWidget **kutu = nullptr) {
    QWidget *k = nullptr;
    if (!QTest::qWaitFor([&] { return (k = ekran.findChild<QWidget *>(QStringLiteral("dpxUyariKutusu"))); },
                         5000))
        return std::nullopt;
    if (kutu)
        *kutu = k;
    QStringList metinler;
    for (const QLabel *l : k->findChildren<QLabel *>())
        metinler << l->text();
    return metinler;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. QVERIFY, QCOMPARE and the QTRY forms return from the function they stand
// in, so a failed check skips the rest of that row.
class TstCariPencereleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Typed as "1.250,50", today, onto the first default cash account: the stand-in reads the
    // Turkish amount and the balance follows; the dialog closes and the opener completes true.
    void hareketKaydedilir() {
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        QCOMPARE(g->baslik(), QStringLiteral("Tahsilat Al · Şahin Market"));
        QCOMPARE(g->tarih(), QDate::currentDate());
        const qsizetype once = o.hareketSayisi();
        // Made before the save, because a spy records only what is emitted after it was connected.
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        tutarYaz(g, QStringLiteral("1.250,50"));
        auto *alan = g->findChild<DpxGirdi *>(QStringLiteral("tutar"))->alan();
        // Enter twice at once: one request.
        QTest::keyClick(alan, Qt::Key_Return);
        // Sent before the event loop runs again, so it meets a dialog whose first save has only
        // just started. Without a guard against a second save the count below would be once + 2.
        QTest::keyClick(alan, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QCOMPARE(*bitis->deger, true);
        QCOMPARE(o.hareketSayisi(), once + 1);
        const Json &h = o.sonHareket();
        // In the typed "1.250,50" the dot groups thousands and the comma starts the decimals, so
        // the stored number is 1250.5. Reading the dot as a decimal point would give 1.25. The
        // defaults in these checks differ from the expected values, so a field missing from the
        // movement fails as well.
        QCOMPARE(h.value("tutar", 0.0), 1250.5);
        QCOMPARE(h.value("gun_once", -1), 0);
        QCOMPARE(h.value("tur", std::string()), std::string("tahsilat"));
        QCOMPARE(h.value("finans_hesap_id", 0), 1);
        QVERIFY(!tazele.isEmpty());
    }

    // Zero and an empty field share one message, since neither is above zero. The other two rows
    // cannot be read as a number at all, "," for want of a digit and "1,234,56" for its second
    // comma, and their message quotes the text as typed and gives an example of the right form.
    void tutarHatasi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        const QString sifir = QStringLiteral("Tutar sıfırdan büyük olmalı.");
        QTest::newRow("sıfır") << "0,00" << sifir;
        QTest::newRow("virgül") << ","
                                << "“,” okunamadı: rakam yok (ör. 1.250,50).";
        QTest::newRow("iki virgül")
            << "1,234,56"
            << "“1,234,56” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50).";
        QTest::newRow("boş") << "" << sifir;
    }
    // Nothing above zero: the message under the amount and no request; typing clears it.
    void tutarHatasi() {
        QFETCH(QString, metin);
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        const qsizetype once = o.hareketSayisi();
        QFETCH(QString, beklenen);
        tutarYaz(g, metin);
        g->kaydet();
        QCOMPARE(g->alanHatalari().value(QStringLiteral("tutar")), beklenen);
        auto *hata = g->findChild<QLabel *>(QStringLiteral("hata-tutar"));
        QVERIFY(hata && hata->isVisible());
        QVERIFY(!g->mesgul());
        // Gives a request sent by mistake time to reach the server; without the pause an unchanged
        // count would prove nothing.
        QTest::qWait(100);
        QCOMPARE(o.hareketSayisi(), once);
        // The message goes on a keystroke and not on a valid amount: in the row "1,234,56" the
        // added 5 still leaves two commas, yet the error has to disappear.
        QTest::keyClicks(g->findChild<DpxGirdi *>(QStringLiteral("tutar"))->alan(), QStringLiteral("5"));
        QVERIFY(g->alanHatalari().isEmpty());
        QVERIFY(!hata->isVisible());
    }

    // yol is either the word "esc" or the object name of the button to click. An empty tutar
    // stands for a movement nobody touched, which is what decides whether the question is
    // expected.
    void kapatma_data() {
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("yol");
        QTest::newRow("boş, Esc") << QString() << QStringLiteral("esc");
        QTest::newRow("boş, Vazgeç") << QString() << QStringLiteral("cari-hareket-vazgec");
        QTest::newRow("yazılı, Esc") << QStringLiteral("150") << QStringLiteral("esc");
        QTest::newRow("yazılı, ×") << QStringLiteral("150") << QStringLiteral("kapat");
        QTest::newRow("yazılı, Vazgeç") << QStringLiteral("150") << QStringLiteral("cari-hareket-vazgec");
    }
    // An untouched movement closes at once; a typed one asks first, keeps the input on "Vazgeç"
    // and goes, writing nothing, once the user agrees.
    void kapatma() {
        QFETCH(QString, tutar);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        const qsizetype once = o.hareketSayisi();
        // Becomes null once the dialog is destroyed, so the checks below can ask whether it still
        // exists without touching a dead object.
        QPointer<CariHareketPenceresi> gp = g;
        auto *alan = g->findChild<DpxGirdi *>(QStringLiteral("tutar"))->alan();
        if (!tutar.isEmpty())
            tutarYaz(g, tutar);
        // One way of closing, used again by the question helper. The QVERIFY inside returns from
        // this lambda only; the failure is recorded, but the test function itself goes on.
        const auto kapat = [&] {
            if (yol == u"esc") {
                QTest::keyClick(alan, Qt::Key_Escape);
                return;
            }
            QWidget *pencere = o.ekran.findChild<QWidget *>(QStringLiteral("cari-hareket-pencere"));
            QVERIFY(pencere && tiklandi(pencere->findChild<QWidget *>(yol)));
        };
        // With nothing typed the dialog must end by itself with false, and no question may be left
        // on the screen. The early return keeps these rows away from the question helper, which
        // expects one.
        if (tutar.isEmpty()) {
            kapat();
            QTRY_VERIFY(bitis->deger.has_value());
            QCOMPARE(*bitis->deger, false);
            QVERIFY(!gorunenSoru(&o.ekran));
            return;
        }
        // The helper gets the way to close, a check that the dialog is untouched after "Vazgeç",
        // and a check that it has ended after the user agrees. It returns an empty string when all
        // went well, otherwise the text to show. In the second check gp is tested first, because
        // alan belongs to the dialog and may be read only while the dialog lives.
        const QString hata = ayrilmaSorusunuDene(
            &o.ekran, kapat, [&] { return gp && gp->isVisible() && !bitis->deger && alan->text() == tutar; },
            [&] { return bitis->deger.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(*bitis->deger, false);
        QCOMPARE(o.hareketSayisi(), once);
    }

    void kisayol_data() {
        QTest::addColumn<int>("tus");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S);
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return);
    }
    // The save keys work from any field of the window and send one movement.
    void kisayol() {
        QFETCH(int, tus);
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        const qsizetype once = o.hareketSayisi();
        tutarYaz(g, QStringLiteral("75"));
        auto *belge = g->findChild<DpxGirdi *>(QStringLiteral("belgeNo"))->alan();
        belge->setFocus();
        QTest::keyClick(belge, Qt::Key(tus), Qt::ControlModifier);
        QTest::keyClick(belge, Qt::Key(tus), Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QVERIFY(*bitis->deger);
        QCOMPARE(o.hareketSayisi(), once + 1);
        QCOMPARE(o.sonHareket().value("tutar", 0.0), 75.0);
    }

    // A collection above the open balance is stored with a warning: the warning dialog, no toast.
    void uyariGosterilir() {
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        // Only dots, so all of them group thousands and the amount is 99999999, far above what the
        // account owes. The server accepts it and adds the warning, so this is a stored write and
        // not a refusal.
        tutarYaz(g, QStringLiteral("99.999.999"));
        g->kaydet();
        QWidget *uyari = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((uyari = o.ekran.findChild<QWidget *>(QStringLiteral("cari-uyari-pencere"))),
                                 5000);
        QCOMPARE(uyari->findChild<QLabel *>(QStringLiteral("baslik"))->text(),
                 QStringLiteral("Hareket kaydedildi, ancak…"));
        // The action stays open until the warning has been acknowledged, and only then completes.
        // It completes with true because the movement was stored.
        QVERIFY(!bitis->deger);
        uyari->findChild<QAbstractButton *>(QStringLiteral("cari-uyari-tamam"))->click();
        QTRY_VERIFY(bitis->deger.has_value());
        QVERIFY(*bitis->deger);
    }

    // The server stores the movement and the answer is lost: the uncertain text, the dialog stays
    // with its input, nothing reloads, and exactly one movement was stored.
    void yazVeDusur() {
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        // One request whose path starts with the prefix is carried out and its answer dropped;
        // kalan = 1 uses the fault up, so a later send is answered normally. It is set after the
        // dialog has opened, just before the save it is meant for.
        o.sunucu.anahtarlar().yazVeDusur = {
            .deger = 1, .yolOneki = QStringLiteral("/cari-hareket"), .kalan = 1};
        const qsizetype once = o.hareketSayisi();
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        tutarYaz(g, QStringLiteral("10"));
        g->kaydet();
        // The dialog stops being busy when it gives up on the answer, which takes longer than a
        // normal save, hence the longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(!g->mesgul(), 8000);
        QVERIFY(g->hataMetni().startsWith(kBelirsiz));
        // The shared band, not a note of the dialog's own; the amount is kept and held.
        const auto *bant = g->findChild<BelirsizBant *>(QStringLiteral("belirsizBandi"));
        QVERIFY(bant && !bant->isHidden());
        QVERIFY(bant->metin().startsWith(kBelirsiz));
        // The message must stand in one place: with the band shown, the dialog's own error box
        // must not appear beside it.
        QVERIFY(!g->findChild<QWidget *>(QStringLiteral("hataKutusu")));
        QCOMPARE(g->findChild<DpxGirdi *>(QStringLiteral("tutar"))->metin(), QStringLiteral("10"));
        QVERIFY(!g->findChild<DpxGirdi *>(QStringLiteral("tutar"))->isEnabled());
        QVERIFY(!bitis->deger);
        // The client cannot know that anything changed, so it asks no view to read again, although
        // the count below shows that the server did store the movement.
        QVERIFY(tazele.isEmpty());
        QCOMPARE(o.hareketSayisi(), once + 1);
    }

    // At 1100 × 700 the window's body scrolls: when the outcome turns open, its two ways out are
    // brought into view instead of lying under the save row.
    void belirsizSecenekleriGorunur() {
        Ortam o;
        QVERIFY(o.kur());
        // Resized before the dialog opens, so the dialog is laid out in the small window from the
        // start.
        o.ekran.resize(1100, 700);
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        o.sunucu.anahtarlar().yazVeDusur = {
            .deger = 1, .yolOneki = QStringLiteral("/cari-hareket"), .kalan = 1};
        tutarYaz(g, QStringLiteral("10"));
        g->kaydet();
        QTRY_VERIFY_WITH_TIMEOUT(!g->mesgul() && g->belirsiz(), 8000);
        // isVisible is also true for a widget scrolled out of its viewport, so the region that is
        // really exposed is compared with the widget's full rectangle. A button 30 pixels high
        // with 10 showing has a visible region 10 high and fails. A button that is missing counts
        // as not visible.
        const auto tamGorunur = [g](const char *ad) {
            const auto *b = g->findChild<QWidget *>(QLatin1String(ad));
            return b && b->isVisible() && b->visibleRegion().boundingRect() == b->rect();
        };
        QTRY_VERIFY_WITH_TIMEOUT(tamGorunur("cari-kaydedilmis") && tamGorunur("cari-yeniden"), 2000);
    }

    // The answer lost after the stand-in stored the movement, then each next step of the user:
    // the same request again, an edit tried while the band shows (every field is held: the
    // amount takes no key wherever the pointer is, so the resend sends the amount shown), or the
    // dialog opened anew (a close or a restart: the pending file brings the movement back, its
    // amount shown in the form, so saving it untouched is the same request again).
    // Exactly one movement, every send under one id.
    void belirsizSonrasi_data() {
        QTest::addColumn<QString>("adim");
        QTest::newRow("aynı") << QStringLiteral("ayni");
        QTest::newRow("düzenleme tutulur") << QStringLiteral("duzenli");
        QTest::newRow("yeniden açılış") << QStringLiteral("yeniden");
        QTest::newRow("yeniden açılıp kaydet") << QStringLiteral("yenidenKaydet");
        QTest::newRow("kaydedilmiş") << QStringLiteral("kaydedilmis");
    }
    // All steps begin alike: the amount 10 is saved, the server stores it and the answer is lost.
    // Then adim picks what the user does next. Whatever the step, the end is the same: one
    // movement more than at the start, with the amount 10, and no open outcome for a new dialog to
    // find.
    void belirsizSonrasi() {
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariHareketPenceresi *g = hareketAc(o, bitis);
        QVERIFY(g);
        o.sunucu.anahtarlar().yazVeDusur = {
            .deger = 1, .yolOneki = QStringLiteral("/cari-hareket"), .kalan = 1};
        const qsizetype once = o.hareketSayisi();
        tutarYaz(g, QStringLiteral("10"));
        g->kaydet();
        QTRY_VERIFY_WITH_TIMEOUT(!g->mesgul(), 8000);
        QVERIFY(g->belirsiz());
        QVERIFY(g->findChild<QAbstractButton *>(QStringLiteral("cari-yeniden")));
        if (adim == u"duzenli") {
            auto *tutar = g->findChild<DpxGirdi *>(QStringLiteral("tutar"));
            QLineEdit *alan = tutar->alan();
            // The pointer is really moved over the field, and mouse events are sent as well, so a
            // field that took input on hover or on click would be caught. The keys that follow
            // would turn 10 into another amount if a single one got through.
            QCursor::setPos(alan->mapToGlobal(alan->rect().center()));
            QTest::mouseMove(alan, alan->rect().center());
            QTest::mouseClick(alan, Qt::LeftButton, {}, alan->rect().center());
            QTest::keyClick(alan, Qt::Key_End);
            QTest::keyClick(alan, Qt::Key_Backspace);
            QTest::keyClicks(alan, QStringLiteral("444,44"));
            QCOMPARE(tutar->metin(), QStringLiteral("10"));
            // The other inputs are held as well, because a change in one of them would make the
            // resend a different request from the one whose outcome is open.
            for (const char *ad : {"tur", "odemeYontemi", "hesap", "belgeNo", "aciklama", "tarih"}) {
                const auto *w = g->findChild<QWidget *>(QLatin1String(ad));
                QVERIFY2(w && !w->isEnabled(), ad);
            }
            // The band's ways stay open.
            QVERIFY(g->findChild<QAbstractButton *>(QStringLiteral("cari-yeniden"))->isEnabled());
            QVERIFY(g->belirsiz());
        }
        // Declared after the Ortam, so it is destroyed before the session it was built on. It has
        // no parent, and the first dialog stays open behind it, which leaves the stored pending
        // record as the source of what the new window shows.
        std::unique_ptr<CariHareketPenceresi> yeni;
        if (adim == u"yeniden" || adim == u"yenidenKaydet") {
            yeni = std::make_unique<CariHareketPenceresi>(*o.oturum, QStringLiteral("Şahin Market"), 201,
                                                          QStringLiteral("tahsilat"));
            QVERIFY(yeni->belirsiz());
            QVERIFY(yeni->hataMetni().contains(QStringLiteral("önceki bir hareketin sonucu belirsiz")));
            // Two ways to send the restored movement: awaiting ayniylaGonder directly, or pressing
            // save on the untouched form. The second works only if the form was filled exactly as
            // it was sent, because a differing field would bring the "Bilgiler değişti" refusal.
            if (adim == u"yeniden") {
                bekle(yeni->ayniylaGonder());
            } else {
                QCOMPARE(yeni->findChild<DpxGirdi *>(QStringLiteral("tutar"))->metin(), QStringLiteral("10"));
                yeni->kaydet();
                QVERIFY(!yeni->hataMetni().contains(QStringLiteral("Bilgiler değişti")));
                // Settled once a window opened now finds nothing open.
                QTRY_VERIFY_WITH_TIMEOUT(!CariHareketPenceresi(*o.oturum, QStringLiteral("Şahin Market"), 201,
                                                               QStringLiteral("tahsilat"))
                                              .belirsiz(),
                                         8000);
            }
            QVERIFY(!yeni->belirsiz());
        } else {
            // Both ways out of the band close the dialog with true: one takes the movement as
            // stored, the other sends it again. The resend must not add a second movement, which
            // the shared count check below proves for either button.
            QAbstractButton *b = g->findChild<QAbstractButton *>(
                adim == u"kaydedilmis" ? QStringLiteral("cari-kaydedilmis") : QStringLiteral("cari-yeniden"));
            QVERIFY(b);
            b->click();
            QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 8000);
            QVERIFY(*bitis->deger);
        }
        // The movement was already stored when the answer was lost, so once + 1 means that the
        // steps above added nothing, even where the request went out again.
        QCOMPARE(o.hareketSayisi(), once + 1);
        QCOMPARE(o.sonHareket().value("tutar", 0.0), 10.0);
        // Settled: a dialog opened now finds nothing open.
        CariHareketPenceresi sonra(*o.oturum, QStringLiteral("Şahin Market"), 201,
                                   QStringLiteral("tahsilat"));
        QVERIFY(!sonra.belirsiz());
    }

    // A starting kind the dictionary lacks: the first kind is shown, and it is what is sent.
    void bilinmeyenTurIlkTurOlur() {
        Ortam o;
        QVERIFY(o.kur());
        CariHareketPenceresi g(*o.oturum, QStringLiteral("X"), 201, QStringLiteral("virman"));
        QCOMPARE(g.tur(), QStringLiteral("tahsilat"));
    }

    // A pick of 0 and no pick at all are different things: 0 is the user's choice of no account
    // and has to be kept, while -1 becomes an empty optional and lets the default apply.
    void hesapSecimi_data() {
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<bool>("varsayilanVar");
        QTest::addColumn<bool>("hesabaIslenir");
        QTest::addColumn<qint64>("secim"); // -1: none picked
        QTest::addColumn<qint64>("beklenen");
        QTest::newRow("ilk varsayılan") << true << true << true << qint64(-1) << qint64(2);
        QTest::newRow("varsayılan yok") << true << false << true << qint64(-1) << qint64(0);
        QTest::newRow("seçilen") << true << true << true << qint64(3) << qint64(3);
        QTest::newRow("hesaba işleme") << true << true << true << qint64(0) << qint64(0);
        QTest::newRow("fiş") << true << true << false << qint64(3) << qint64(0);
        QTest::newRow("yetkisiz") << false << true << true << qint64(3) << qint64(0);
    }
    // Accounts 2 and 3 are both marked as default when varsayilanVar holds, and the first in the
    // list wins, so no pick gives 2. A pick of 3 overrides that. A kind that does not post to an
    // account, or a user without the account permission, gives 0 even with 3 picked, so these two
    // conditions rank above the pick.
    void hesapSecimi() {
        QFETCH(bool, yetki);
        QFETCH(bool, varsayilanVar);
        QFETCH(bool, hesabaIslenir);
        QFETCH(qint64, secim);
        QFETCH(qint64, beklenen);
        CariFormSecenekleri s;
        s.hesapYetkisi = yetki;
        s.finansHesaplari = {{.id = 1, .ad = QStringLiteral("Kasa")},
                             {.id = 2, .ad = QStringLiteral("Banka"), .varsayilan = varsayilanVar},
                             {.id = 3, .ad = QStringLiteral("POS"), .varsayilan = varsayilanVar}};
        const HareketTuru tur{.kod = QStringLiteral("t"), .hesabaIslenir = hesabaIslenir};
        QCOMPARE(CariHareketPenceresi::secilenHesap(s, tur, secim < 0 ? std::nullopt : std::optional(secim)),
                 beklenen);
        // Before the form options have loaded there is nothing to choose from, and the answer must
        // be 0 and not a failure.
        QCOMPARE(CariHareketPenceresi::secilenHesap(std::nullopt, tur, std::nullopt), qint64(0));
    }

    // The range covers whole calendar years around the given day. For 15 June 2026 it runs from
    // the first day of 2026 - 10 = 2016 to the last day of 2026 + 2 = 2028.
    void tarihAraligi() {
        const auto [ilk, son] = cariHareketTarihAraligi(QDate(2026, 6, 15));
        QCOMPARE(ilk, QDate(2016, 1, 1));
        QCOMPARE(son, QDate(2028, 12, 31));
    }

    // Lines are made from the counts and from the server's own reasons. In the second row the
    // count fatura: 2 already gives "2 fatura", so the same text among the reasons is not shown
    // twice. In the last row there is neither a count nor a reason, yet deletion is not allowed,
    // so one general line keeps the list from being empty.
    void engelSatirlari_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("fatura ve teklif") << QByteArray(R"({"pasif":true,"fatura":2,"teklif":1})")
                                          << QStringList{"2 fatura", "1 teklif (çöp kutusundakiler dahil)"};
        QTest::newRow("tekrarlanan neden")
            << QByteArray(R"({"pasif":true,"fatura":2,"nedenler":["2 fatura","Açık sipariş var"]})")
            << QStringList{"2 fatura", "Açık sipariş var"};
        QTest::newRow("izin yok") << QByteArray(R"({"pasif":true,"silinebilir":false})")
                                  << QStringList{"Sunucu silmeye izin vermedi."};
    }
    void engelSatirlari() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, satirlar);
        QCOMPARE(CariKaliciSilPenceresi::engelSatirlari(SilmeEngelleri::oku(Json::parse(json.toStdString()))),
                 satirlar);
    }

    // The account's small writes from the list, the detail and the statement: the question where
    // there is one, then the stored answer's toast and every account view read again; a refusal
    // is a box in the module's words, with no toast and nothing read again.
    void kucukYazmalar_data() {
        // baslik and alt are the toast's two texts in the rows that succeed, and the title and
        // message of the failure box in the refused ones. They are empty for the successful
        // movement deletion, whose toast shows a balance known only at run time and is checked
        // separately.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<bool>("reddet");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alt");
        const QString ad = QStringLiteral("Şahin Market");
        const QString kilitli = QStringLiteral("Cari kilitli.");
        QTest::newRow("pasife al") << "pasif" << false << "Cari pasife alındı." << ad;
        QTest::newRow("aktif et") << "aktif" << false << "Cari aktif edildi" << ad;
        QTest::newRow("tip") << "tip" << false << "Cari tipi güncellendi" << cariTipEtiketi("tedarikci");
        QTest::newRow("hareket sil") << "hareket" << false << ""
                                     << "";
        QTest::newRow("pasife al reddedildi") << "pasif" << true << "Cari pasife alınamadı" << kilitli;
        QTest::newRow("aktif et reddedildi") << "aktif" << true << "Cari aktif edilemedi" << kilitli;
        QTest::newRow("tip reddedildi") << "tip" << true << "Tip değiştirilemedi" << kilitli;
        QTest::newRow("hareket sil reddedildi") << "hareket" << true << "Hareket silinemedi" << kilitli;
    }
    // Each row picks the action and the matching route, and a refused row replaces that route so
    // the write never reaches the stored data. The end is told apart by the result: true with one
    // toast and a refresh, or false with a box and neither of them.
    void kucukYazmalar() {
        QFETCH(QString, islem);
        QFETCH(bool, reddet);
        QFETCH(QString, baslik);
        QFETCH(QString, alt);
        Ortam o;
        QVERIFY(o.kur());
        const QString ad = QStringLiteral("Şahin Market");
        const QString yol = islem == u"pasif"   ? QStringLiteral("/cari/:id/sil")
                            : islem == u"aktif" ? QStringLiteral("/cari/:id/durum")
                            : islem == u"tip"   ? QStringLiteral("/cari/:id/tip")
                                                : QStringLiteral("/cari-hareket/:id/sil");
        if (reddet)
            o.sunucu.yol(QStringLiteral("POST"), yol, [](const demo::DemoIstek &) {
                return demo::zarfHata(422, QStringLiteral("Cari kilitli."));
            });
        const qsizetype hareketler = o.hareketSayisi();
        // A statement row built by hand for the last stored movement. It must be of a kind the
        // statement allows to be deleted, which the silinebilir check makes sure of before the
        // test relies on it.
        EkstreSatiri satir;
        satir.tur = QStringLiteral("Tahsilat");
        satir.kaynak = QStringLiteral("hareket");
        satir.refId = o.sonHareket().value("id", qint64(0));
        satir.alacak = 100;
        QVERIFY(satir.silinebilir());
        quint64 sonToast = 0;
        for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
            sonToast = std::max(sonToast, t.anahtar);
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);

        std::shared_ptr<Bitis> bitis;
        if (islem == u"pasif")
            bitis = baslat(cariPasifeAl(&o.ekran, *o.oturum, ad, 201));
        else if (islem == u"aktif")
            bitis = baslat(cariAktifEt(&o.ekran, *o.oturum, ad, 201));
        else if (islem == u"tip")
            bitis = baslat(cariTipDegistir(&o.ekran, *o.oturum, 201, QStringLiteral("tedarikci")));
        else
            bitis = baslat(
                cariHareketSil(&o.ekran, *o.oturum, o.sonHareket().value("cari_id", qint64(0)), satir));
        // Only passivation and the movement deletion ask first. The other two start at once, so
        // waiting for a confirm button there would fail.
        if (islem == u"pasif" || islem == u"hareket") {
            QAbstractButton *evet = nullptr;
            QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
            evet->click();
        }
        // The action completes only after its failure box has been closed, so the box is read and
        // dismissed before the result is awaited.
        if (reddet) {
            QWidget *kutu = nullptr;
            const std::optional<QStringList> metinler = uyariMetinleri(o.ekran, &kutu);
            QVERIFY(metinler);
            QVERIFY2(metinler->contains(baslik) && metinler->contains(alt), qPrintable(metinler->join(u'|')));
            kutu->findChild<QAbstractButton *>(QStringLiteral("tamam"))->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QCOMPARE(*bitis->deger, !reddet);
        QList<ToastYuvasi::Toast> yeni;
        for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
            if (t.anahtar > sonToast)
                yeni << t;
        if (reddet) {
            // Handles what is still queued, so a toast or a refresh that came late would be seen
            // by the checks for their absence.
            QCoreApplication::processEvents();
            QVERIFY(yeni.isEmpty());
            QVERIFY(tazele.isEmpty());
            QCOMPARE(o.hareketSayisi(), hareketler);
            return;
        }
        QTRY_VERIFY(!tazele.isEmpty());
        // Exactly one, so an action that told its success twice would fail here.
        QCOMPARE(yeni.size(), 1);
        QVERIFY(!yeni.first().hata);
        if (islem == u"hareket") {
            // The movement's own notice: its message and the new balance under it.
            QCOMPARE(o.hareketSayisi(), hareketler - 1);
            QVERIFY2(yeni.first().alt.startsWith(QStringLiteral("Güncel bakiye: ")),
                     qPrintable(yeni.first().alt));
            return;
        }
        QCOMPARE(yeni.first().mesaj, baslik);
        QCOMPARE(yeni.first().alt, alt);
    }

    // The answer of a stored write is lost (dropped, a 5xx after the write, an unreadable 200):
    // the write went once, its outcome was read back and settled as stored, told by one toast and
    // no failure box, and nothing is left pending.
    void belirsizYazmaGeriOkunur_data() {
        // ariza is the name of a server switch and deger its value: the handler runs in all of
        // these rows, and only the answer is dropped, replaced by the given 5xx, or made
        // unreadable. That is why the result can always be read back as stored.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<Json>("deger");
        QTest::newRow("hareket sil, yanıt düştü") << "hareket"
                                                  << "yaz_ve_dusur" << Json(true);
        QTest::newRow("hareket sil, yazıp 502") << "hareket"
                                                << "yaz_ve_hata" << Json(502);
        QTest::newRow("pasife al, yanıt düştü") << "pasif"
                                                << "yaz_ve_dusur" << Json(true);
        QTest::newRow("aktif et, bozuk gövde") << "aktif"
                                               << "yaz_ve_bozuk_govde" << Json(true);
        QTest::newRow("tip, yazıp 503") << "tip"
                                        << "yaz_ve_hata" << Json(503);
        QTest::newRow("ödendi kaldır, yanıt düştü") << "odeme"
                                                    << "yaz_ve_dusur" << Json(true);
        QTest::newRow("ödendi kaldır, yazıp 502") << "odeme"
                                                  << "yaz_ve_hata" << Json(502);
        QTest::newRow("ödendi kaldır, bozuk gövde") << "odeme"
                                                    << "yaz_ve_bozuk_govde" << Json(true);
    }
    // Runs one write whose answer is spoiled once and expects the user to notice nothing of it.
    // The client has to read the account, the statement or the invoice again, recognise its own
    // change there and end as if the answer had arrived.
    void belirsizYazmaGeriOkunur() {
        QFETCH(QString, islem);
        QFETCH(QString, ariza);
        QFETCH(Json, deger);
        Ortam o;
        QVERIFY(o.kur());
        const QString ad = QStringLiteral("Şahin Market");
        // Taking an invoice's paid mark back deletes the movement that settled it.
        const bool odeme = islem == u"odeme";
        const Json hareket = o.sonHareket();
        const qint64 hareketId = odeme ? odenmisFatura().odemeId : hareket.value("id", qint64(0));
        const qint64 cariId = islem == u"hareket" ? hareket.value("cari_id", qint64(0)) : 201;
        // Points at the server's live record. The lines below set a starting state that differs
        // from the target, such as "pasif" before activating and "musteri" before changing to
        // "tedarikci", because a record that already held the target value would look stored even
        // if the write had done nothing. The same pointer shows the stored result at the end.
        Json *cari = o.sunucu.veri().kayit(QStringLiteral("cariler"), Json(cariId));
        QVERIFY(cari);
        // Each write changes what its read-back looks at.
        (*cari)["durum"] = islem == u"aktif" ? "pasif" : "aktif";
        (*cari)["cari_tipi"] = "musteri";
        // The real path with its id, used as the fault's prefix. The pattern further down is the
        // same route as it was registered, with ":id", which is the form the watcher needs.
        const QString yol = islem == u"pasif"   ? QStringLiteral("/cari/%1/sil").arg(cariId)
                            : islem == u"aktif" ? QStringLiteral("/cari/%1/durum").arg(cariId)
                            : islem == u"tip"   ? QStringLiteral("/cari/%1/tip").arg(cariId)
                                                : QStringLiteral("/cari-hareket/%1/sil").arg(hareketId);
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        const QString kalip = islem == u"pasif"   ? QStringLiteral("/cari/:id/sil")
                              : islem == u"aktif" ? QStringLiteral("/cari/:id/durum")
                              : islem == u"tip"   ? QStringLiteral("/cari/:id/tip")
                                                  : QStringLiteral("/cari-hareket/:id/sil");
        const auto gozcu = yazmayiGozle(o.sunucu, kalip);
        QString hata;
        // kalan = 1 spends the fault on the write alone, and the prefix keeps it away from other
        // paths, so the read-back that follows is answered normally. A switch name or value that
        // the server does not accept returns false and leaves its reason in hata.
        QVERIFY2(
            o.sunucu.anahtarlar().guncelle(
                Json{{ariza.toStdString(), deger}, {"yol_oneki", yol.toStdString()}, {"kalan", 1}}, &hata),
            qPrintable(hata));
        const qsizetype hareketler = o.hareketSayisi();
        EkstreSatiri satir;
        satir.tur = QStringLiteral("Tahsilat");
        satir.kaynak = QStringLiteral("hareket");
        satir.refId = hareketId;
        satir.alacak = 100;
        const quint64 sonToast = sonToastAnahtari();

        std::shared_ptr<Bitis> bitis;
        if (islem == u"pasif")
            bitis = baslat(cariPasifeAl(&o.ekran, *o.oturum, ad, cariId));
        else if (islem == u"aktif")
            bitis = baslat(cariAktifEt(&o.ekran, *o.oturum, ad, cariId));
        else if (islem == u"tip")
            bitis = baslat(cariTipDegistir(&o.ekran, *o.oturum, cariId, QStringLiteral("tedarikci")));
        else if (odeme)
            bitis = baslat(cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, cariId, odenmisFatura()));
        else
            bitis = baslat(cariHareketSil(&o.ekran, *o.oturum, cariId, satir));
        // The paid mark is taken back only after a question too, as with the deletion it amounts
        // to. Activating and changing the type ask nothing.
        if (islem == u"pasif" || islem == u"hareket" || odeme) {
            QAbstractButton *evet = nullptr;
            QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
            evet->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QVERIFY(*bitis->deger);
        QTRY_VERIFY(!tazele.isEmpty());
        // One id means one send: the outcome was learned by reading and not by writing again.
        QCOMPARE(gozcu->kimlikler.size(), 1);
        QVERIFY(!o.ekran.findChild<QWidget *>(QStringLiteral("dpxUyariKutusu")));
        const QList<ToastYuvasi::Toast> yeni = yeniToastlar(sonToast);
        QCOMPARE(yeni.size(), 1);
        QVERIFY(!yeni.first().hata);
        // Both cases delete one movement, so they share the count and the balance line and differ
        // only in the message. For the paid mark the invoice itself is checked as well, with true
        // as the default, so a missing field does not pass for unpaid.
        if (islem == u"hareket" || odeme) {
            QCOMPARE(o.hareketSayisi(), hareketler - 1);
            QCOMPARE(yeni.first().mesaj, odeme ? QStringLiteral("Ödendi işareti kaldırıldı.")
                                               : QStringLiteral("Hareket silindi."));
            QVERIFY2(yeni.first().alt.startsWith(QStringLiteral("Güncel bakiye: ")),
                     qPrintable(yeni.first().alt));
            if (odeme)
                QCOMPARE(
                    o.sunucu.veri().kayit(QStringLiteral("faturalar"), Json(5002))->value("odendi", true),
                    false);
        } else if (islem == u"tip") {
            QCOMPARE(QString::fromStdString(cari->value("cari_tipi", std::string())),
                     QStringLiteral("tedarikci"));
        } else {
            QCOMPARE(QString::fromStdString(cari->value("durum", std::string())),
                     islem == u"aktif" ? QStringLiteral("aktif") : QStringLiteral("pasif"));
        }
        // A record left here would make a later dialog or write believe that an outcome is still
        // open.
        QVERIFY(kullanicininBekleyenYazmalari(*o.oturum, QStringLiteral("cari"))->hepsi().isEmpty());
    }

    // A 503 before the deletion ran (a gateway's, or the server's own saying that nothing was
    // written: the module trusts no 5xx): its outcome is open, the statement still shows the
    // movement, so it is found not stored and its record stays; the same press later sends it
    // again under the same id, and it is deleted once. The same for the movement behind an
    // invoice's paid mark, taken back from the invoices tab.
    void silmeOncesi503_data() {
        QTest::addColumn<bool>("sunucununki");
        QTest::addColumn<bool>("odeme");
        QTest::newRow("ağ geçidi") << false << false;
        QTest::newRow("sunucunun kendi 503'ü") << true << false;
        QTest::newRow("ödendi kaldır, ağ geçidi") << false << true;
        QTest::newRow("ödendi kaldır, sunucunun kendi 503'ü") << true << true;
    }
    // The two kinds of 503 come from different places. The gateway's is given by the watcher,
    // which has logged the request by then; the server's own comes from the switch, which answers
    // before the route's handler, so the watcher never sees that request. The client must treat
    // both alike.
    void silmeOncesi503() {
        QFETCH(bool, sunucununki);
        QFETCH(bool, odeme);
        Ortam o;
        QVERIFY(o.kur());
        const Json hareket = o.sonHareket();
        const qint64 cariId = odeme ? 201 : hareket.value("cari_id", qint64(0));
        EkstreSatiri satir;
        satir.tur = QStringLiteral("Tahsilat");
        satir.kaynak = QStringLiteral("hareket");
        satir.refId = odeme ? odenmisFatura().odemeId : hareket.value("id", qint64(0));
        satir.alacak = 100;
        // The watcher refuses the first request only in the gateway rows. In the others it just
        // logs, and the switch below does the refusing.
        const auto gozcu =
            yazmayiGozle(o.sunucu, QStringLiteral("/cari-hareket/:id/sil"), sunucununki ? 0 : 1);
        if (sunucununki) {
            QString hata;
            const QString yol = QStringLiteral("/cari-hareket/%1/sil").arg(satir.refId);
            QVERIFY2(o.sunucu.anahtarlar().guncelle(
                         Json{{"hata_durumu", 503}, {"yol_oneki", yol.toStdString()}, {"kalan", 1}}, &hata),
                     qPrintable(hata));
        }
        const qsizetype hareketler = o.hareketSayisi();
        const auto bekleyenler = kullanicininBekleyenYazmalari(*o.oturum, QStringLiteral("cari"));
        // Presses delete and confirms, once for each of the two attempts. It uses qWaitFor and not
        // the QTRY macros, because those leave with a bare return and this lambda returns a value.
        // If the question never opens nothing is clicked, and the checks after the call fail.
        const auto sil = [&] {
            auto bitis = baslat(odeme ? cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, cariId, odenmisFatura())
                                      : cariHareketSil(&o.ekran, *o.oturum, cariId, satir));
            QAbstractButton *evet = nullptr;
            if (QTest::qWaitFor(
                    [&] { return (evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))); },
                    3000))
                evet->click();
            return bitis;
        };

        auto ilk = sil();
        QWidget *kutu = nullptr;
        const std::optional<QStringList> metinler = uyariMetinleri(o.ekran, &kutu);
        QVERIFY(metinler);
        QVERIFY2(metinler->contains(odeme ? QStringLiteral("Kaldırma sonucu belirsiz")
                                          : QStringLiteral("Silme sonucu belirsiz")),
                 qPrintable(metinler->join(u'|')));
        kutu->findChild<QAbstractButton *>(QStringLiteral("tamam"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(ilk->deger.has_value(), 5000);
        QVERIFY(!*ilk->deger);
        QCOMPARE(o.hareketSayisi(), hareketler);
        // Invoice 5002 is settled by movement 9001, so in all rows it must still be paid at this
        // point: the refused deletion ran nowhere. The pointer is read again after the second
        // attempt.
        Json *fatura = o.sunucu.veri().kayit(QStringLiteral("faturalar"), Json(5002));
        QCOMPARE(fatura->value("odendi", false), true);
        const QList<std::pair<QString, BekleyenYazma>> acik = bekleyenler->hepsi();
        QCOMPARE(acik.size(), 1);
        // The id kept in the pending record. The second press has to use this one and not a new
        // one, or the server could not tell the repeat from a second deletion.
        const QString kimlik = acik.first().second.kimlik;
        QVERIFY(!kimlik.isEmpty());

        const quint64 sonToast = sonToastAnahtari();
        auto ikinci = sil();
        QTRY_VERIFY_WITH_TIMEOUT(ikinci->deger.has_value(), 5000);
        QVERIFY(*ikinci->deger);
        // With the gateway's 503 both attempts reached the watcher, so there are two entries. With
        // the server's own the first never got that far, so only the second attempt is logged.
        QCOMPARE(gozcu->kimlikler.size(), sunucununki ? 1 : 2);
        for (const QString &k : gozcu->kimlikler)
            QCOMPARE(k, kimlik);
        QCOMPARE(o.hareketSayisi(), hareketler - 1);
        // The mark goes only in the rows that delete movement 9001. The plain rows delete the last
        // movement of the document instead and leave this invoice paid, so the expected value is
        // the opposite of odeme.
        QCOMPARE(fatura->value("odendi", false), !odeme);
        const QList<ToastYuvasi::Toast> yeni = yeniToastlar(sonToast);
        QCOMPARE(yeni.size(), 1);
        QCOMPARE(yeni.first().mesaj,
                 odeme ? QStringLiteral("Ödendi işareti kaldırıldı.") : QStringLiteral("Hareket silindi."));
        QVERIFY(bekleyenler->hepsi().isEmpty());
    }

    // A deletion whose answer was lost and whose read-back could not tell either (the statement
    // unreadable) keeps its record; a later fresh read of the account settles it once it shows the
    // movement gone: the statement without the row, or the invoice it settled shown unpaid. A
    // movement still listed, a statement cut short before it, another account's statement or an
    // invoice still paid prove nothing: the record stays with its id.
    void silmeSonrakiOkumaylaKapanir_data() {
        QTest::addColumn<bool>("silinir"); // the handler ran (its answer lost) or never did (a 502)
        QTest::addColumn<bool>("odeme");   // taken back from the invoice's paid mark
        QTest::addColumn<QString>("okuma");
        QTest::addColumn<bool>("kapanir");
        // Only two things settle a record: a complete statement of the same account without the
        // movement, or the settled invoice shown unpaid. The other rows each miss one part of that
        // proof, and in two of them the deletion did happen, which shows that the client judges by
        // what it reads and not by luck.
        QTest::newRow("silindi, ekstrede yok") << true << false << "ekstre" << true;
        QTest::newRow("silindi, kesik ekstre") << true << false << "kesik" << false;
        QTest::newRow("silindi, başka carinin ekstresi") << true << false << "baska" << false;
        QTest::newRow("silinmedi, ekstrede var") << false << false << "ekstre" << false;
        QTest::newRow("ödendi kaldırıldı, fatura ödenmemiş") << true << true << "fatura" << true;
        QTest::newRow("ödendi kaldırıldı, ekstrede yok") << true << true << "ekstre" << true;
        QTest::newRow("ödendi kaldırılmadı, fatura ödenmiş") << false << true << "fatura" << false;
    }
    // Works in two halves. First the deletion runs while the statement cannot be read, which
    // leaves the outcome open and one record pending. Then reading is restored and a single
    // ordinary read, chosen by okuma, either settles that record or leaves it untouched.
    void silmeSonrakiOkumaylaKapanir() {
        QFETCH(bool, silinir);
        QFETCH(bool, odeme);
        QFETCH(QString, okuma);
        QFETCH(bool, kapanir);
        Ortam o;
        QVERIFY(o.kur());
        // Account 201's movement 9001, which settles its invoice 5002.
        const qint64 cariId = 201;
        EkstreSatiri satir;
        satir.tur = QStringLiteral("Tahsilat");
        satir.kaynak = QStringLiteral("hareket");
        satir.refId = odenmisFatura().odemeId;
        satir.alacak = 100;
        // Shared between the route's lambda and the test, so that reading can be switched back on
        // halfway through. A captured plain copy would stay broken.
        auto okumaBozuk = std::make_shared<bool>(true);
        demo::DemoIsleyici asilOkuma;
        for (const demo::DemoYonlendirici::Kural &k : o.sunucu.yonlendirici().kurallar())
            if (k.yontem == u"GET" && k.kalip == u"/cari/:id/ekstre")
                asilOkuma = k.isleyici;
        QVERIFY(asilOkuma);
        // The statement route answers 503 while the flag holds and otherwise goes to its old
        // handler. Other reads, such as the invoices, are not touched.
        o.sunucu.yol(QStringLiteral("GET"), QStringLiteral("/cari/:id/ekstre"),
                     [okumaBozuk, asilOkuma](const demo::DemoIstek &istek) {
                         return *okumaBozuk ? demo::zarfHata(
                                                  503, QStringLiteral("Servis geçici olarak kullanılamıyor."))
                                            : asilOkuma(istek);
                     });
        const QString yol = QStringLiteral("/cari-hareket/%1/sil").arg(satir.refId);
        QString hata;
        // silinir chooses between a handler that runs and loses its answer and a 502 given in its
        // place. Either way the client sees only that the answer is no use, and it must tell the
        // two apart by reading.
        QVERIFY2(o.sunucu.anahtarlar().guncelle(
                     Json{{silinir ? "yaz_ve_dusur" : "hata_durumu", silinir ? Json(true) : Json(502)},
                          {"yol_oneki", yol.toStdString()},
                          {"kalan", 1}},
                     &hata),
                 qPrintable(hata));
        const qsizetype hareketler = o.hareketSayisi();
        const auto bekleyenler = kullanicininBekleyenYazmalari(*o.oturum, QStringLiteral("cari"));

        auto bitis = baslat(odeme ? cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, cariId, odenmisFatura())
                                  : cariHareketSil(&o.ekran, *o.oturum, cariId, satir));
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QWidget *kutu = nullptr;
        const std::optional<QStringList> metinler = uyariMetinleri(o.ekran, &kutu);
        QVERIFY(metinler);
        QVERIFY2(metinler->contains(odeme ? QStringLiteral("Kaldırma sonucu belirsiz")
                                          : QStringLiteral("Silme sonucu belirsiz")),
                 qPrintable(metinler->join(u'|')));
        kutu->findChild<QAbstractButton *>(QStringLiteral("tamam"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QVERIFY(!*bitis->deger);
        // The server's truth at this point: one movement fewer when the handler ran, the same
        // number when it did not, although the user is told the same thing in both cases.
        QCOMPARE(o.hareketSayisi(), hareketler - (silinir ? 1 : 0));
        QList<std::pair<QString, BekleyenYazma>> acik = bekleyenler->hepsi();
        QCOMPARE(acik.size(), 1);
        // The record's key names the movement and the operation, here "cari-hareket:9001:sil". The
        // paid mark uses the same key as the plain deletion, since both delete the same movement,
        // so either way of looking can find and settle it.
        QCOMPARE(acik.first().first, QStringLiteral("cari-hareket:%1:sil").arg(satir.refId));
        const QString kimlik = acik.first().second.kimlik;

        // The account page's next read, as its tabs watch it.
        *okumaBozuk = false;
        // The invoice rows read the account's invoices and the others a statement. The read is
        // started by watching the provider, the same way a page would do it.
        if (okuma == u"fatura") {
            auto izleme = cariFaturaProvider(*o.oturum).izle({cariId, 1, QString()});
            QTRY_VERIFY_WITH_TIMEOUT(izleme.durum().deger, 5000);
        } else {
            // Account 1006 does not list movement 9001 either, but its statement says nothing
            // about account 201, so an absence there must not settle the record.
            const qint64 okunan = okuma == u"baska" ? 1006 : cariId;
            // With a limit of 1 the statement is cut after its first row, and a movement missing
            // from it may simply lie beyond the cut. The check of kesildi below makes sure the row
            // really tests a cut statement, and that 500 is enough for a whole one.
            auto izleme = cariEkstreProvider(*o.oturum).izle({okunan, okuma == u"kesik" ? 1 : 500});
            QTRY_VERIFY_WITH_TIMEOUT(izleme.durum().deger, 5000);
            QCOMPARE(izleme.durum().deger->kesildi, okuma == u"kesik");
        }
        // Read with no further wait, so the record must already be settled by the time the value
        // has arrived.
        acik = bekleyenler->hepsi();
        if (kapanir) {
            QVERIFY(acik.isEmpty());
            return;
        }
        QCOMPARE(acik.size(), 1);
        // The record has to be the same one and not a new entry under the same key: a later resend
        // depends on its id.
        QCOMPARE(acik.first().second.kimlik, kimlik);
    }

    // A deletion whose answer was lost and whose own read-back could not tell (its long statement
    // unreadable), while the account's page watches its statement or invoices: the refresh after
    // the press reads them again before anything is told. When that read settles it as stored
    // the user gets the stored notice and no "uncertain" box; a movement still listed, a
    // statement cut short or an invoice still paid keep the record open, and the box says so.
    void silmeTazelemeyleKapanir_data() {
        QTest::addColumn<bool>("silinir");  // the handler ran (its answer lost) or never did (a 502)
        QTest::addColumn<bool>("odeme");    // taken back from the invoice's paid mark
        QTest::addColumn<QString>("okuma"); // what the account's page watches
        QTest::addColumn<bool>("kapanir");
        QTest::newRow("silindi, izlenen ekstrede yok") << true << false << "ekstre" << true;
        QTest::newRow("ödendi kaldırıldı, izlenen sayfada ödenmemiş") << true << true << "fatura" << true;
        QTest::newRow("silindi, izlenen ekstre kesik") << true << false << "kesik" << false;
        QTest::newRow("silinmedi, izlenen ekstrede var") << false << false << "ekstre" << false;
        QTest::newRow("ödendi kaldırılmadı, izlenen sayfada ödenmiş") << false << true << "fatura" << false;
    }
    // The statement or invoices are being watched before the deletion starts. The refresh that
    // follows the press therefore fetches them again, and that read can settle the outcome before
    // a box or a toast is shown. In the rows where it cannot, the box appears, no toast is shown
    // and the record stays.
    void silmeTazelemeyleKapanir() {
        QFETCH(bool, silinir);
        QFETCH(bool, odeme);
        QFETCH(QString, okuma);
        QFETCH(bool, kapanir);
        Ortam o;
        QVERIFY(o.kur());
        // Account 201's movement 9001, which settles its invoice 5002.
        const qint64 cariId = 201;
        EkstreSatiri satir;
        satir.tur = QStringLiteral("Tahsilat");
        satir.kaynak = QStringLiteral("hareket");
        satir.refId = odenmisFatura().odemeId;
        satir.alacak = 100;
        // Only the read-back's long statement fails; the page's own reads go through.
        demo::DemoIsleyici asilOkuma;
        for (const demo::DemoYonlendirici::Kural &k : o.sunucu.yonlendirici().kurallar())
            if (k.yontem == u"GET" && k.kalip == u"/cari/:id/ekstre")
                asilOkuma = k.isleyici;
        QVERIFY(asilOkuma);
        // Tells the two kinds of read apart by their limit: the read-back asks for 5000 rows and
        // is refused, while the watched page asks for 500, or for 1 in the cut row, and is
        // answered.
        o.sunucu.yol(QStringLiteral("GET"), QStringLiteral("/cari/:id/ekstre"),
                     [asilOkuma](const demo::DemoIstek &istek) {
                         return istek.sorguDegeri(QStringLiteral("limit")) == u"5000"
                                    ? demo::zarfHata(503,
                                                     QStringLiteral("Servis geçici olarak kullanılamıyor."))
                                    : asilOkuma(istek);
                     });
        // Declared outside the branches so that the chosen watch lives to the end of the test. If
        // it ended with its branch nothing would be watched any more, and the refresh would have
        // nothing to read again.
        SaglayiciAilesi<CariFaturaAnahtari, CariSayfa<CariFatura>>::Izleme fatura;
        SaglayiciAilesi<CariEkstreAnahtari, CariEkstre>::Izleme ekstre;
        if (okuma == u"fatura") {
            fatura = cariFaturaProvider(*o.oturum).izle({cariId, 1, QString()});
            // The first value must be there before the deletion starts, so that what arrives
            // afterwards is clearly a second read.
            QTRY_VERIFY_WITH_TIMEOUT(fatura.durum().deger, 5000);
        } else {
            ekstre = cariEkstreProvider(*o.oturum).izle({cariId, okuma == u"kesik" ? 1 : 500});
            QTRY_VERIFY_WITH_TIMEOUT(ekstre.durum().deger, 5000);
        }
        const QString yol = QStringLiteral("/cari-hareket/%1/sil").arg(satir.refId);
        QString hata;
        QVERIFY2(o.sunucu.anahtarlar().guncelle(
                     Json{{silinir ? "yaz_ve_dusur" : "hata_durumu", silinir ? Json(true) : Json(502)},
                          {"yol_oneki", yol.toStdString()},
                          {"kalan", 1}},
                     &hata),
                 qPrintable(hata));
        const qsizetype hareketler = o.hareketSayisi();
        const auto bekleyenler = kullanicininBekleyenYazmalari(*o.oturum, QStringLiteral("cari"));
        const quint64 sonToast = sonToastAnahtari();

        auto bitis = baslat(odeme ? cariFaturaOdemeGeriAl(&o.ekran, *o.oturum, cariId, odenmisFatura())
                                  : cariHareketSil(&o.ekran, *o.oturum, cariId, satir));
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        // The user learns of a settled deletion exactly as if the answer had come: result true,
        // one toast without an error and no box. This branch may wait longer, since the failed
        // read-back and the refresh both come before the end.
        if (kapanir) {
            QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 8000);
            QVERIFY(*bitis->deger);
            QVERIFY(!o.ekran.findChild<QWidget *>(QStringLiteral("dpxUyariKutusu")));
            const QList<ToastYuvasi::Toast> yeni = yeniToastlar(sonToast);
            QCOMPARE(yeni.size(), 1);
            QVERIFY(!yeni.first().hata);
            QCOMPARE(yeni.first().mesaj, odeme ? QStringLiteral("Ödendi işareti kaldırıldı.")
                                               : QStringLiteral("Hareket silindi."));
            QCOMPARE(o.hareketSayisi(), hareketler - 1);
            QVERIFY(bekleyenler->hepsi().isEmpty());
            return;
        }
        QWidget *kutu = nullptr;
        const std::optional<QStringList> metinler = uyariMetinleri(o.ekran, &kutu);
        QVERIFY(metinler);
        QVERIFY2(metinler->contains(odeme ? QStringLiteral("Kaldırma sonucu belirsiz")
                                          : QStringLiteral("Silme sonucu belirsiz")),
                 qPrintable(metinler->join(u'|')));
        kutu->findChild<QAbstractButton *>(QStringLiteral("tamam"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QVERIFY(!*bitis->deger);
        // A toast here would claim a success that nobody has confirmed.
        QCOMPARE(yeniToastlar(sonToast).size(), 0);
        QCOMPARE(o.hareketSayisi(), hareketler - (silinir ? 1 : 0));
        const QList<std::pair<QString, BekleyenYazma>> acik = bekleyenler->hepsi();
        QCOMPARE(acik.size(), 1);
        QCOMPARE(acik.first().first, QStringLiteral("cari-hareket:%1:sil").arg(satir.refId));
    }

    // "Pasife al" left open (its answer lost, and its read-back failed too), then "Aktif et" on
    // the same account, which shares the record: the open one is read back first. Stored, it is
    // settled and the activation goes as a write of its own; not stored, it is dropped and the
    // activation goes; when that cannot be told nothing goes and the box names what waits.
    // Passivation is never sent again.
    void durumKesisimi_data() {
        QTest::addColumn<QString>("pasif"); // how the passivation's answer went
        QTest::addColumn<bool>("okunur");   // whether the account can be read when "Aktif et" comes
        QTest::addColumn<bool>("aktifGider");
        QTest::newRow("pasif kaydedilmiş") << "yaz_ve_dusur" << true << true;
        QTest::newRow("pasif kaydedilmemiş") << "hata_durumu" << true << true;
        QTest::newRow("okunamıyor") << "yaz_ve_dusur" << false << false;
    }
    // Leaves a passivation open first and then activates the same account. Both writes change the
    // same field, so sending the second without settling the first could let an old passivation
    // win later. Both routes are watched, to show which requests went out and under which id.
    void durumKesisimi() {
        QFETCH(QString, pasif);
        QFETCH(bool, okunur);
        QFETCH(bool, aktifGider);
        Ortam o;
        QVERIFY(o.kur());
        const QString ad = QStringLiteral("Şahin Market");
        Json *cari = o.sunucu.veri().kayit(QStringLiteral("cariler"), Json(201));
        QVERIFY(cari);
        (*cari)["durum"] = "aktif";
        const auto pasifler = yazmayiGozle(o.sunucu, QStringLiteral("/cari/:id/sil"));
        const auto aktifler = yazmayiGozle(o.sunucu, QStringLiteral("/cari/:id/durum"));
        // The account's read fails while okumaBozuk holds: the read-back cannot tell.
        auto okumaBozuk = std::make_shared<bool>(true);
        demo::DemoIsleyici asilOkuma;
        for (const demo::DemoYonlendirici::Kural &k : o.sunucu.yonlendirici().kurallar())
            if (k.yontem == u"GET" && k.kalip == u"/cari/:id")
                asilOkuma = k.isleyici;
        QVERIFY(asilOkuma);
        o.sunucu.yol(QStringLiteral("GET"), QStringLiteral("/cari/:id"),
                     [okumaBozuk, asilOkuma](const demo::DemoIstek &istek) {
                         return *okumaBozuk ? demo::zarfHata(
                                                  503, QStringLiteral("Servis geçici olarak kullanılamıyor."))
                                            : asilOkuma(istek);
                     });
        QString hata;
        // For "hata_durumu" the value is the status to answer with, and the handler does not run.
        // For "yaz_ve_dusur" the account does become passive and only the answer is lost. The
        // prefix fits the passivation alone, so the activation is never disturbed.
        QVERIFY2(o.sunucu.anahtarlar().guncelle(
                     Json{{pasif.toStdString(), pasif == u"hata_durumu" ? Json(503) : Json(true)},
                          {"yol_oneki", "/cari/201/sil"},
                          {"kalan", 1}},
                     &hata),
                 qPrintable(hata));
        const auto bekleyenler = kullanicininBekleyenYazmalari(*o.oturum, QStringLiteral("cari"));

        auto ilk = baslat(cariPasifeAl(&o.ekran, *o.oturum, ad, 201));
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QWidget *kutu = nullptr;
        std::optional<QStringList> metinler = uyariMetinleri(o.ekran, &kutu);
        QVERIFY(metinler);
        QVERIFY2(metinler->contains(QStringLiteral("İşlemin sonucu belirsiz")),
                 qPrintable(metinler->join(u'|')));
        kutu->findChild<QAbstractButton *>(QStringLiteral("tamam"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(ilk->deger.has_value(), 5000);
        QVERIFY(!*ilk->deger);
        QCOMPARE(bekleyenler->hepsi().size(), 1);
        // Kept to compare with the activation's id later, or with the record that must remain.
        const QString acikKimlik = bekleyenler->hepsi().first().second.kimlik;
        // Waits for the first box to be gone. Otherwise the search for the second one could find
        // the first again and read its texts.
        QTRY_VERIFY(!o.ekran.findChild<QWidget *>(QStringLiteral("dpxUyariKutusu")));
        // A 503 before the handler never reached it.
        const qsizetype pasifGelen = pasif == u"hata_durumu" ? 0 : 1;
        QCOMPARE(pasifler->kimlikler.size(), pasifGelen);

        *okumaBozuk = !okunur;
        const quint64 sonToast = sonToastAnahtari();
        auto ikinci = baslat(cariAktifEt(&o.ekran, *o.oturum, ad, 201));
        // When the account cannot be read the activation is held back before anything is sent, and
        // its box has to be closed before the action can complete.
        if (!aktifGider) {
            metinler = uyariMetinleri(o.ekran, &kutu);
            QVERIFY(metinler);
            QVERIFY2(metinler->contains(QStringLiteral("Cari aktif edilemedi")) &&
                         metinler->contains(YazmaAkisiTemeli::kSurenIslem),
                     qPrintable(metinler->join(u'|')));
            kutu->findChild<QAbstractButton *>(QStringLiteral("tamam"))->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(ikinci->deger.has_value(), 5000);
        QCOMPARE(*ikinci->deger, aktifGider);
        // Unchanged since the first action, in all rows: settling the passivation is done by
        // reading and never by sending it again.
        QCOMPARE(pasifler->kimlikler.size(), pasifGelen);
        QCOMPARE(aktifler->kimlikler.size(), aktifGider ? 1 : 0);
        if (aktifGider) {
            // A new id shows that the activation is a request of its own. Under the open write's
            // id the server could take it for a repeat of the passivation.
            QVERIFY(aktifler->kimlikler.first() != acikKimlik);
            QCOMPARE(QString::fromStdString(cari->value("durum", std::string())), QStringLiteral("aktif"));
            const QList<ToastYuvasi::Toast> yeni = yeniToastlar(sonToast);
            QCOMPARE(yeni.size(), 1);
            QCOMPARE(yeni.first().mesaj, QStringLiteral("Cari aktif edildi"));
            QVERIFY(bekleyenler->hepsi().isEmpty());
        } else {
            // In this row the passivation was stored and only its answer lost, so the account
            // really is passive. The user is not told so as a fact, and the record keeps waiting
            // under its first id.
            QCOMPARE(QString::fromStdString(cari->value("durum", std::string())), QStringLiteral("pasif"));
            QCOMPARE(yeniToastlar(sonToast).size(), 0);
            const QList<std::pair<QString, BekleyenYazma>> acik = bekleyenler->hepsi();
            QCOMPARE(acik.size(), 1);
            QCOMPARE(acik.first().second.kimlik, acikKimlik);
        }
    }

    // A passive account with invoices: the blocker lines and no delete button.
    void engelliCari() {
        Ortam o;
        QVERIFY(o.kur());
        auto bitis = baslat(cariKaliciSil(&o.ekran, *o.oturum, QStringLiteral("Eski"), 1006));
        CariKaliciSilPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.ekran.findChild<CariKaliciSilPenceresi *>()));
        QTRY_VERIFY_WITH_TIMEOUT(p->engeller().has_value(), 5000);
        QCoreApplication::processEvents();
        QVERIFY(p->findChild<QWidget *>(QStringLiteral("cari-kalici-sil-engeller")));
        QVERIFY(!p->findChild<QWidget *>(QStringLiteral("cari-kalici-sil-onay")));
        p->findChild<QAbstractButton *>(QStringLiteral("cari-kalici-sil-kapat"))->click();
        QTRY_VERIFY(bitis->deger.has_value());
        QVERIFY(!*bitis->deger);
    }

    // Someone linked a record meanwhile: the 409's blockers replace the shown ones, "Kalıcı sil"
    // goes and the server's message stands in red. Nothing reloads.
    void silme409() {
        Ortam o;
        QVERIFY(o.kur());
        auto bitis = baslat(cariKaliciSil(&o.ekran, *o.oturum, QStringLiteral("Boş"), 1095));
        CariKaliciSilPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.ekran.findChild<CariKaliciSilPenceresi *>()));
        QTRY_VERIFY_WITH_TIMEOUT(p->engeller().has_value(), 5000);
        // The dialog has asked its question and found nothing in the way. The invoice added next
        // makes that answer out of date without the dialog knowing, so the refusal can come only
        // from the server at the moment of deletion.
        QVERIFY(p->silinebilir());
        // An invoice arrives for the account before the user confirms.
        o.sunucu.veri()
            .belge(QStringLiteral("faturalar"))
            .push_back({{"id", 99001},
                        {"cari_id", 1095},
                        {"tur", "satis"},
                        {"gun_once", 1},
                        {"tutar", 10.0},
                        {"para_birimi", "TRY"},
                        {"durum_kodu", "100"},
                        {"odendi", false}});
        // Begins after the invoice was added, so it covers only the deletion attempt.
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        QCoreApplication::processEvents();
        p->findChild<QAbstractButton *>(QStringLiteral("cari-kalici-sil-onay"))->click();
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QTRY_VERIFY_WITH_TIMEOUT(p->findChild<QLabel *>(QStringLiteral("silHatasi")), 5000);
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("silHatasi"))->text(),
                 QStringLiteral("Cari silinemez; bağlı kayıtları var."));
        QVERIFY(!p->silinebilir());
        QTRY_VERIFY(!p->findChild<QWidget *>(QStringLiteral("cari-kalici-sil-onay")));
        const QList<QLabel *> engeller = p->findChildren<QLabel *>(QStringLiteral("engel"));
        // One invoice was added, so there is one line, "1 fatura". It is read from the label's
        // property, which holds the plain line apart from how the label shows it.
        QCOMPARE(engeller.size(), 1);
        QCOMPARE(engeller.first()->property("satir").toString(), QStringLiteral("1 fatura"));
        QVERIFY(tazele.isEmpty());
        QVERIFY(o.sunucu.veri().kayit(QStringLiteral("cariler"), Json(1095)));
        // The refusal does not end the action: the dialog stays open with the new blockers until
        // the user closes it.
        QVERIFY(!bitis->deger);
    }

    // A 409 that lists blockers shows them whether or not it also says "pasif": never the note
    // that asks for a passive account, which the one offered for deletion already is.
    void silme409Engelleri_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::newRow("pasif yazmıyor") << QByteArray(R"({"fatura": 2})");
        QTest::newRow("pasif yazıyor") << QByteArray(R"({"pasif": true, "fatura": 2, "silinebilir": false})");
    }
    // Only the deletion route is replaced, so the dialog still gets its first answer from the real
    // one and offers the deletion. The refusal carries its blockers under "data", once with and
    // once without the "pasif" field, and both must lead to the same single line.
    void silme409Engelleri() {
        QFETCH(QByteArray, veri);
        Ortam o;
        QVERIFY(o.kur());
        const Json engeller = Json::parse(veri.toStdString());
        o.sunucu.yol(QStringLiteral("POST"), QStringLiteral("/cari/:id/kalici/sil"),
                     [engeller](const demo::DemoIstek &) {
                         return demo::zarfHata(409, QStringLiteral("Cari silinemez; bağlı kayıtları var."),
                                               {{"data", engeller}});
                     });
        auto bitis = baslat(cariKaliciSil(&o.ekran, *o.oturum, QStringLiteral("Boş"), 1095));
        CariKaliciSilPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.ekran.findChild<CariKaliciSilPenceresi *>()));
        QTRY_VERIFY_WITH_TIMEOUT(p->engeller().has_value(), 5000);
        QVERIFY(p->silinebilir());
        p->findChild<QAbstractButton *>(QStringLiteral("cari-kalici-sil-onay"))->click();
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QTRY_VERIFY_WITH_TIMEOUT(p->findChild<QLabel *>(QStringLiteral("silHatasi")), 5000);
        QTRY_VERIFY(p->findChild<QWidget *>(QStringLiteral("cari-kalici-sil-engeller")));
        const QList<QLabel *> satirlar = p->findChildren<QLabel *>(QStringLiteral("engel"));
        QCOMPARE(satirlar.size(), 1);
        QCOMPARE(satirlar.first()->property("satir").toString(), QStringLiteral("2 fatura"));
        // Goes through all the dialog's labels, since the note about passive accounts would be
        // wrong wherever it stood.
        for (const QLabel *l : p->findChildren<QLabel *>())
            QVERIFY(!l->text().contains(QStringLiteral("yalnız pasif carilerde")));
        p->findChild<QAbstractButton *>(QStringLiteral("cari-kalici-sil-kapat"))->click();
        QTRY_VERIFY(bitis->deger.has_value());
    }

    // The list's type menu: the row's own type sends nothing; another type marks the row busy
    // while it runs, a second row's change moves the mark, and the end clears it.
    // The company's auto-paid setting: read, asked, saved; a failed read asks nothing, a refused
    // save stores nothing; either failure is told in an error box under its own title.
    void otomatikOdendiFirma_data() {
        QTest::addColumn<QString>("bozulan"); // the method of the request that fails, if any
        QTest::addColumn<QString>("hataBasligi");
        QTest::newRow("kaydedilir") << QString() << QString();
        QTest::newRow("okunamaz") << QStringLiteral("GET") << QStringLiteral("Ayar alınamadı");
        QTest::newRow("reddedilir") << QStringLiteral("POST") << QStringLiteral("Kaydedilemedi");
    }
    // The action has two requests on one path, a GET for the current setting and a POST to save
    // it, and bozulan names the method that is refused. An empty bozulan replaces nothing, so both
    // requests reach the demo server.
    void otomatikOdendiFirma() {
        QFETCH(QString, bozulan);
        QFETCH(QString, hataBasligi);
        Ortam o;
        QVERIFY(o.kur());
        const QString sunucuMesaji = QStringLiteral("Ayar şu an değiştirilemiyor.");
        if (!bozulan.isEmpty())
            o.sunucu.yol(
                bozulan, QStringLiteral("/cari-odeme/firma"),
                [sunucuMesaji](const demo::DemoIstek &) { return demo::zarfHata(422, sunucuMesaji); });
        auto bitis = baslat(cariOtomatikOdendiFirma(&o.ekran, *o.oturum));
        // After a failed read there is no form to fill in, so this step is left out and the test
        // goes straight to the error box.
        if (bozulan != u"GET") {
            QWidget *pencere = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (pencere = o.ekran.findChild<QWidget *>(QStringLiteral("cari-oto-firma-pencere"))), 5000);
            pencere->findChild<QCheckBox *>(QStringLiteral("cari-oto-firma-gelen"))->setChecked(true);
            pencere->findChild<QAbstractButton *>(QStringLiteral("cari-oto-firma-kaydet"))->click();
        }
        // A reference into the live document, so it shows the state at the time of each check and
        // not at this line. The type is checked before the field in what follows, because value
        // throws on anything that is not an object, and before the first save the document need
        // not be one.
        const Json &ayar = o.sunucu.veri().belge(QStringLiteral("cari/oto_odendi_firma"));
        if (bozulan.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
            QVERIFY(*bitis->deger);
            QVERIFY(ayar.is_object() && ayar.value("gelen", false));
            return;
        }
        QWidget *kutu = nullptr;
        const std::optional<QStringList> metinler = uyariMetinleri(o.ekran, &kutu);
        QVERIFY(metinler);
        QVERIFY2(metinler->contains(hataBasligi), qPrintable(metinler->join(u'|')));
        QVERIFY2(metinler->join(u' ').contains(sunucuMesaji), qPrintable(metinler->join(u'|')));
        if (bozulan == u"GET")
            QVERIFY(!o.ekran.findChild<QWidget *>(QStringLiteral("cari-oto-firma-pencere")));
        // The action waits for the error box to be closed and only then completes with false.
        QVERIFY(!bitis->deger);
        kutu->findChild<QAbstractButton *>(QStringLiteral("tamam"))->click();
        QTRY_VERIFY(bitis->deger.has_value());
        QVERIFY(!*bitis->deger);
        QVERIFY(!(ayar.is_object() && ayar.value("gelen", false)));
    }

    // Uses the list's controller with the actions connected but without the list itself, and emits
    // the row signal as the menu would. The action text carries the target, "tip:" followed by the
    // new type.
    void listeTipEylemi() {
        Ortam o;
        QVERIFY(o.kur());
        CariListeDenetleyici d(*o.oturum, CariSorgusu{});
        cariListeEylemleriniBagla(*o.oturum, d, &o.ekran);
        // Slows the answers down so that the busy mark can be seen between the two changes. kalan
        // is empty, so the delay has no end and covers both writes.
        o.sunucu.anahtarlar().gecikme = {
            .deger = 300, .yolOneki = QStringLiteral("/cari"), .kalan = std::nullopt};
        CariSatiri a;
        a.id = 201;
        a.cariTipi = QStringLiteral("musteri");
        CariSatiri b = a;
        b.id = 202;
        // Row a already has this type, so no row may become busy.
        Q_EMIT d.satirEylemi(a, QStringLiteral("tip:musteri"));
        QCOMPARE(d.mesgulSatir(), qint64(0));
        Q_EMIT d.satirEylemi(a, QStringLiteral("tip:tedarikci"));
        QCOMPARE(d.mesgulSatir(), qint64(201));
        // Sent while the change of row 201 is still running. The mark holds a single row id, so it
        // moves on to 202, and the end of the earlier change must not leave it stuck.
        Q_EMIT d.satirEylemi(b, QStringLiteral("tip:her_ikisi"));
        QCOMPARE(d.mesgulSatir(), qint64(202));
        QTRY_COMPARE_WITH_TIMEOUT(d.mesgulSatir(), qint64(0), 5000);
        const auto tip = [&](qint64 id) {
            return o.sunucu.veri()
                .kayit(QStringLiteral("cariler"), Json(id))
                ->value("cari_tipi", std::string());
        };
        // Both changes must have been stored: the second one moved the mark but did not cancel the
        // first.
        QTRY_COMPARE(tip(202), std::string("her_ikisi"));
        QCOMPARE(tip(201), std::string("tedarikci"));
    }

    // A deletion that succeeds closes with true, reloads the views and the account is gone.
    void silinir() {
        Ortam o;
        QVERIFY(o.kur());
        auto bitis = baslat(cariKaliciSil(&o.ekran, *o.oturum, QStringLiteral("Boş"), 1095));
        CariKaliciSilPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.ekran.findChild<CariKaliciSilPenceresi *>()));
        QTRY_VERIFY_WITH_TIMEOUT(p->silinebilir(), 5000);
        QSignalSpy tazele(&cariTazelemeProvider(*o.oturum), &CariTazeleme::degisti);
        QCoreApplication::processEvents();
        p->findChild<QAbstractButton *>(QStringLiteral("cari-kalici-sil-onay"))->click();
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QTRY_VERIFY_WITH_TIMEOUT(bitis->deger.has_value(), 5000);
        QVERIFY(*bitis->deger);
        QCOMPARE(tazele.size(), 1);
        // The record must be gone from the server's data, not just hidden from the list as a
        // passive account could be.
        QVERIFY(!o.sunucu.veri().kayit(QStringLiteral("cariler"), Json(1095)));
    }
};

} // namespace tst_cari_pencereleri

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here
// after the class; without it the meta-object would be undefined at link time.
QTEST_MAIN(tst_cari_pencereleri::TstCariPencereleri)
#include "tst_cari_pencereleri.moc"
