// The invoice write dialogs: notes (read back after an unclear outcome, one request id per
// content, the stale-note refusal), categories, account links and deletes against the stand-in;
// the request ids a repeated press sends, over the scripted server; the note texts, the bulk
// delete's count and the plain question; the editors asking before typed input goes.
#include "app/ekranlar/fatura/fat_arac_cubugu.h"
#include "app/ekranlar/fatura/fat_cari_pencereleri.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_not_pencereleri.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fat_sil_pencereleri.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/toast_katmani.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/ekranlar/fatura/fat_pencere_denetimi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_pencereler {

namespace {

// Awaits the task and stores its value. Both parameters are taken by value so that the coroutine's
// own frame keeps them; references to the locals of baslat would dangle once baslat has returned
// and the dialog is still open.
template <class T> QCoro::Task<> sonucuYaz(QCoro::Task<T> gorev, std::shared_ptr<std::optional<T>> sonuc) {
    *sonuc = co_await gorev;
}
// Starts a dialog's task without waiting for it, so the test can press buttons while it runs. The
// optional stays empty until the task ends: has_value() means the dialog is done, and a double
// dereference gives its outcome. The Task that sonucuYaz returns is dropped here; the coroutine
// runs on without it.
template <class T> std::shared_ptr<std::optional<T>> baslat(QCoro::Task<T> gorev) {
    // Shared between the test and the coroutine, because either may finish with it first.
    auto s = std::make_shared<std::optional<T>>();
    sonucuYaz<T>(std::move(gorev), s);
    return s;
}

// The first visible child of the type, or null. The visibility test matters because findChildren
// also returns hidden dialogs, and a closed one may still be a child of the window when the next
// is opened. Null makes it fit for QTRY_VERIFY, which calls it again until the dialog shows.
template <class T> T *acik(const QWidget &pencere) {
    for (T *p : pencere.findChildren<T *>())
        if (p->isVisible())
            return p;
    return nullptr;
}

// The red question of a row's delete open over the window, or null.
FatPencereKabugu *silSorusu(const QWidget &pencere) {
    for (FatPencereKabugu *k : pencere.findChildren<FatPencereKabugu *>(QStringLiteral("fat-sil-sorusu")))
        if (k->isVisible())
            return k;
    return nullptr;
}

// Finds a button by its exact label. Callers dereference the result directly, so a changed label
// shows up as a null pointer and not as a failed comparison.
DpxDugme *dugme(QWidget *kap, const QString &etiket) {
    for (DpxDugme *b : kap->findChildren<DpxDugme *>())
        if (b->etiket() == etiket)
            return b;
    return nullptr;
}

// The texts of the dialog on top of the window, empty when none is open.
QString kutuMetni(QWidget &pencere) {
    // Asks for the topmost dialog afresh on each call, so inside a QTRY macro it follows a box
    // that opens after the question below it has closed.
    QWidget *k = DpxDiyalogKatmani::enUstteki(&pencere);
    QStringList l;
    if (k)
        for (const QLabel *e : k->findChildren<QLabel *>())
            l << e->text();
    return l.join(u'\n');
}

// A list query for one direction, "gelen" or "giden", with the period set to "tumu" so that the
// dates of the demo invoices do not decide what a test finds.
FatListeSorgusu tumu(const QString &yon) {
    FatListeSorgusu s;
    s.yon = yon;
    s.donem = QStringLiteral("tumu");
    return s;
}

// The stand-in with invoice 42, a copy of an incoming invoice the integrator keeps.
struct Demo {
    // The window is declared after the session and so is destroyed before it: dialogs that are its
    // children go while the session they were given still exists.
    DemoOturumu o;
    QWidget pencere;
    FatSatir satir42;

    // Sets up in a fixed order: the server first, since its data must exist to be edited, then
    // invoice 42, then the sign-in, and last the window. The window has to be shown because acik
    // and silSorusu look for visible children. False at any step means that the test cannot go on.
    bool kur(qint64 kullanici = 1) {
        if (!o.baslat())
            return false;
        // A reference, not a copy: the invoice pushed below has to land in the server's own data.
        Json &liste = o.sunucu.veri().belge(QStringLiteral("fatura/faturalar"));
        for (const Json &f : liste)
            if (f.value("yon", "") == "gelen" && f.value("kaynak", "") == "INTEGRATION") {
                // Copied before the push: push_back may move the array's elements, and f refers to
                // one of them.
                Json kopya = f;
                kopya["id"] = 42;
                kopya["no"] = "TST2024000000042";
                // One line the user may edit and one cancellation line. The dialogs show the first
                // in the field and keep the second apart, and the tests expect both in the saved
                // note.
                kopya["notlar"] = "Eski not\n[İptal] 01.01.2024 iptal kaydı";
                liste.push_back(kopya);
                // Needed for more than speed: push_back can invalidate the iterators of the
                // running range-for, so the loop must not take another step after it.
                break;
            }
        if (!o.girisYap(kullanici))
            return false;
        pencere.resize(1400, 860);
        pencere.show();
        return true;
    }
    FatIstemci &istemci() { return fatIstemciProvider(*o.oturum); }
    // Looks the row up in the first 200 of its direction, through the client, so it carries the
    // current version and type from the server. An id that is not there gives a default row;
    // callers notice it by checking the number or another field. Call it again after a write,
    // because an older row keeps the older version.
    FatSatir satir(qint64 id, const QString &yon = QStringLiteral("gelen")) {
        for (const FatSatir &r : bekle(istemci().liste(tumu(yon), 200)).satirlar)
            if (r.id == id)
                return r;
        return {};
    }
    // The first row that passes the test, over at most three pages of 200, that is 600 rows. A
    // default row comes back when none passes, which the callers rule out with id > 0.
    FatSatir ilk(const QString &yon, const std::function<bool(const FatSatir &)> &uyar) {
        FatListeSorgusu s = tumu(yon);
        for (int sayfa = 1; sayfa <= 3; ++sayfa)
            for (const FatSatir &r : bekle(istemci().liste(s, 200, false, sayfa)).satirlar)
                if (uyar(r))
                    return r;
        return {};
    }
    // A manual invoice of the direction that no payment record holds.
    FatSatir manuel(const QString &yon) {
        // The choice is made in the server's data, where the payment flag "odendi" can be read
        // directly; the row itself is then fetched through the client like any other, so that it
        // has the form the dialogs expect.
        qint64 id = 0;
        for (const Json &f : o.sunucu.veri().belge(QStringLiteral("fatura/faturalar")))
            if (f.value("kaynak", "") == "MANUAL" && f.value("yon", "") == yon.toStdString() &&
                !f.value("odendi", false)) {
                id = f["id"].get<qint64>();
                break;
            }
        return ilk(yon, [id](const FatSatir &r) { return r.id == id; });
    }
    // Sets one fault of the demo server for paths that begin with yol. The switch is passed as a
    // pointer to member, so one helper serves delays, error codes and dropped answers alike. kalan
    // is how many requests it strikes: with the default of 1 the second save in notBelirsiz goes
    // through after the first met a 504.
    void anahtar(demo::DemoAnahtari demo::DemoAnahtarlari::*uye, int deger, const QString &yol,
                 int kalan = 1) {
        demo::DemoAnahtari a;
        a.deger = deger;
        a.yolOneki = yol;
        a.kalan = kalan;
        o.sunucu.anahtarlar().*uye = a;
    }
    // Opens the note dialog the way a row does, with the row's own note and version and a limit of
    // 5000 characters. The version comes from the row passed in, so a test can make it stale by
    // changing that row first.
    std::shared_ptr<std::optional<bool>> notAc(const FatSatir &s) {
        return baslat(fatNotPenceresi(&pencere, *o.oturum, s.id, s.faturaNo, s.notlar, s.guncelleme, 5000));
    }
};

} // namespace

// Each test that needs a server builds its own, with its own session and window, so no note, link,
// delete or recorded refusal carries over to the next. Slots ending in _data supply the rows for
// the slot of the same name. Tests over Demo check what the server ends up holding; those over
// BetikliSunucu fix each answer and check what was sent.
class TstFaturaPencereler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void duzenlenebilirNot_data() {
        QTest::addColumn<QString>("notu");
        QTest::addColumn<QString>("beklenen");
        // The cancellation line sits in the middle and ends in CRLF. It goes together with its
        // line end, so the two lines around it meet with a single line feed and no empty line
        // between them.
        QTest::newRow("iptal satırları gider") << "Vade 30 gün\n[İptal] 01.02.2024 iptal\r\nSon satır"
                                               << "Vade 30 gün\nSon satır";
        // Spaces and tabs before the mark do not hide it.
        QTest::newRow("boşlukla başlayan iptal") << "  \t[İptal] kayıt\nNot"
                                                 << "Not";
        // The mark is matched letter for letter. Neither "[iptal]" nor "[İPTAL]" is "[İptal]", so
        // both lines remain the user's own text and stay editable.
        QTest::newRow("başka harflerle işaret sayılmaz") << "[iptal] küçük\n[İPTAL] büyük"
                                                         << "[iptal] küçük\n[İPTAL] büyük";
        QTest::newRow("yalnız iptal") << "[İptal] a\n[İptal] b"
                                      << "";
    }
    void duzenlenebilirNot() {
        QFETCH(QString, notu);
        QTEST(fatDuzenlenebilirNot(notu), "beklenen");
        // The note compared with itself after its line feeds became CRLF. A difference in line
        // ends alone must not make a saved note count as unsaved.
        QVERIFY(fatNotKaydedildiMi(QString(notu).replace(u'\n', QStringLiteral("\r\n")), notu));
    }

    // A note written, its answer held past the write's time-out: the read-back finds it and the
    // dialog says so. Not written at all (504 before the server ran it): the read-back says so and
    // the dialog stays with the same id. Written and dropped: confirmed, and the note changed once.
    void notBelirsiz() {
        Demo d;
        QVERIFY(d.kur());
        // Half of the 3000 ms delay set below, so the client gives up on the write while the
        // server is still holding the answer.
        d.istemci().yazmaSuresiAyarla(std::chrono::milliseconds(1500));
        const QString yol = QStringLiteral("/faturalar/42/not");
        FatSatir s = d.satir(42);
        QCOMPARE(s.faturaNo, QStringLiteral("TST2024000000042"));

        d.anahtar(&demo::DemoAnahtarlari::gecikme, 3000, yol);
        auto sonuc = d.notAc(s);
        QTRY_VERIFY(acik<FatNotPenceresi>(d.pencere));
        FatNotPenceresi *p = acik<FatNotPenceresi>(d.pencere);
        // The field holds just the editable part; the cancellation line is kept beside it and is
        // not offered for editing.
        QCOMPARE(p->alan()->metin(), QStringLiteral("Eski not"));
        QCOMPARE(p->iptalSatirlari(), QStringList{"[İptal] 01.01.2024 iptal kaydı"});
        p->alan()->metinAyarla(QStringLiteral("Yeni not"));
        p->dugmeler().ana->click();
        // While the write runs the dialog cannot be closed, so its outcome always has somewhere to
        // be told.
        QVERIFY(p->mesgul() && !p->kabuk()->kapanabilir());
        // Longer than the usual five seconds: the time-out of 1500 ms has to pass, and then the
        // invoice is read back from a server that may still be busy with the delayed answer.
        QTRY_VERIFY_WITH_TIMEOUT(sonuc->has_value(), 10000);
        QVERIFY(**sonuc);
        QVERIFY(
            fatToastlar(d.pencere).contains(QStringLiteral("Not kaydedildi (doğrulandı)|TST2024000000042")));
        // Shows that the dialog itself read the invoice back. It has to stand before the detay
        // call below, which sends the same request; until here the test has read only the list.
        QVERIFY(d.o.istekler.contains(QStringLiteral("GET /api/mobile/faturalar/42")));
        // The cancellation line is still there although the field never showed it.
        QCOMPARE(bekle(d.istemci().detay(42)).notlar,
                 QStringLiteral("Yeni not\n[İptal] 01.01.2024 iptal kaydı"));

        // Read again because the save gave the invoice a new version; with the old row the next
        // save would be refused as stale, as in notBayat. The same holds for the third part.
        s = d.satir(42);
        // Answers 504 once without running the write, so the read-back finds the old note and the
        // dialog can say for certain that nothing was saved.
        d.anahtar(&demo::DemoAnahtarlari::hata, 504, yol);
        sonuc = d.notAc(s);
        QTRY_VERIFY(acik<FatNotPenceresi>(d.pencere));
        p = acik<FatNotPenceresi>(d.pencere);
        p->alan()->metinAyarla(QStringLiteral("İkinci not"));
        p->kaydet();
        QTRY_COMPARE(p->uyari(),
                     QStringLiteral("Sunucudan yanıt alınamadı; durum okundu: kaydedilmedi (doğrulandı). "
                                    "Yeniden deneyebilirsiniz."));
        // Still open: an unsaved note leaves the dialog standing with the text in it.
        QVERIFY(!sonuc->has_value());
        // The id the failed try went out under. The content has not changed, so the second press
        // has to reuse it; otherwise the server could not tell a repetition from a new write.
        const QString kimlik = p->kimlik().kimlik();
        p->kaydet();
        // Compared straight after the press, before the event loop can deliver the answer and
        // close the dialog that p points to.
        QCOMPARE(p->kimlik().kimlik(), kimlik);
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(fatToastlar(d.pencere).contains(QStringLiteral("Not kaydedildi|TST2024000000042")));
        // The server took that id: the same content under it comes back as a repetition.
        QVERIFY(bekle(d.istemci().notKaydet(42, QStringLiteral("İkinci not"), kimlik, s.guncelleme)).tekrar);

        s = d.satir(42);
        // The invoice's version counter before the write. Together with the value read afterwards
        // it counts the writes that really ran, which the note's text alone could not show.
        const Json once = bekle(d.istemci().getir(QStringLiteral("/faturalar/42")))["surum"];
        // The server writes the note and then drops the connection, so the client sees a failure
        // for something that succeeded.
        d.anahtar(&demo::DemoAnahtarlari::yazVeDusur, 1, yol);
        sonuc = d.notAc(s);
        QTRY_VERIFY(acik<FatNotPenceresi>(d.pencere));
        p = acik<FatNotPenceresi>(d.pencere);
        p->alan()->metinAyarla(QStringLiteral("Üçüncü not"));
        p->kaydet();
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(
            fatToastlar(d.pencere).contains(QStringLiteral("Not kaydedildi (doğrulandı)|TST2024000000042")));
        const Json sonra = bekle(d.istemci().getir(QStringLiteral("/faturalar/42")))["surum"];
        // The counter travels as a string, hence the conversion. Exactly one more means that the
        // lost answer led to a read and not to a second write.
        QCOMPARE(std::stoll(sonra.get<std::string>()), std::stoll(once.get<std::string>()) + 1);
    }

    // Changed on the server since the row was read: the refusal offers the current note, whose
    // version the next save carries under a fresh id; a text over the limit never leaves.
    void notBayat() {
        Demo d;
        QVERIFY(d.kur());
        FatSatir s = d.satir(42);
        // A version no invoice on the server has, as if the row had been read long before someone
        // else changed it.
        s.guncelleme = QStringLiteral("2000-01-01 00:00:00");
        auto sonuc = d.notAc(s);
        QTRY_VERIFY(acik<FatNotPenceresi>(d.pencere));
        FatNotPenceresi *p = acik<FatNotPenceresi>(d.pencere);
        // Loading the current note is offered only after the refusal; before it there is nothing
        // newer to load.
        QVERIFY(!p->gunceliYukleDugmesi()->isVisible());
        p->alan()->metinAyarla(QStringLiteral("Benim notum"));
        p->kaydet();
        QTRY_VERIFY(p->bayat());
        QCOMPARE(p->hata(), QStringLiteral("Fatura siz düzenlerken değişti. Yenileyip yeniden deneyin."));
        QVERIFY(p->gunceliYukleDugmesi()->isVisible());
        // Kept from the refused save, to compare with the id after the reload.
        const QString eski = p->kimlik().kimlik();
        p->gunceliYukleDugmesi()->click();
        // The expected side is read from the server again on each retry. Once they agree, the
        // dialog holds the current version and not the one it was opened with.
        QTRY_COMPARE(p->surum(), d.satir(42).guncelleme);
        QVERIFY(!p->bayat() && p->hata().isEmpty());
        // Loading replaces the typed text with the server's note, so the user's own text has to be
        // entered again below.
        QCOMPARE(p->alan()->metin(), QStringLiteral("Eski not"));
        // The version is part of what a save sends, so a new version makes it a different write
        // and calls for a new id.
        QVERIFY(p->kimlik().kimlik() != eski);
        p->alan()->metinAyarla(QStringLiteral("Benim notum"));
        p->kaydet();
        QTRY_VERIFY(sonuc->has_value() && **sonuc);

        // The saves above went to the same path, so the check at the end compares with this count
        // and not with zero.
        const qsizetype yazilan = d.o.istekler.count(QStringLiteral("POST /api/mobile/faturalar/42/not"));
        // A limit of 5 characters, with number, note and version left empty.
        auto kisa = baslat(fatNotPenceresi(&d.pencere, *d.o.oturum, 42, QString(), QString(), QString(), 5));
        QTRY_VERIFY(acik<FatNotPenceresi>(d.pencere));
        p = acik<FatNotPenceresi>(d.pencere);
        // Eight characters set directly in the editor, as a paste would. The field keeps the first
        // five, "altı " with its trailing space, and counts 5 / 5; "ı" is one character there
        // although it takes two bytes in UTF-8.
        p->alan()->editor()->setPlainText(QStringLiteral("altı har"));
        QCOMPARE(p->alan()->metin(), QStringLiteral("altı "));
        QCOMPARE(p->alan()->sayacMetni(), QStringLiteral("5 / 5"));
        // The text was changed, so this press leads to the question and not straight out.
        p->dugmeler().vazgec->click();
        // Typed text: the leave question first; leaving without saving sends nothing.
        QWidget *soru = nullptr;
        QTRY_VERIFY((soru = d.pencere.findChild<QWidget *>(QStringLiteral("dpxOnayKutusu"))));
        QVERIFY(tiklandi(soru->findChild<QWidget *>(QStringLiteral("onay"))));
        // The task ends with false, which is how the dialogs tell their caller that nothing was
        // saved.
        QTRY_VERIFY(kisa->has_value() && !**kisa);
        QCOMPARE(d.o.istekler.count(QStringLiteral("POST /api/mobile/faturalar/42/not")), yazilan);
    }

    // The editors' ways out: untouched, "Vazgeç" closes at once; a changed note, type or title
    // asks first (Esc in the note field too), "Vazgeç" on the question keeps the input, leaving
    // drops it with nothing sent; Ctrl+S saves.
    void duzenleyiciSorar_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("yol");
        QTest::newRow("not, Vazgeç") << QStringLiteral("not") << QStringLiteral("vazgec");
        QTest::newRow("not, Esc in the field") << QStringLiteral("not") << QStringLiteral("esc");
        QTest::newRow("kategori, Esc") << QStringLiteral("kategori") << QStringLiteral("esc");
        QTest::newRow("cari, Vazgeç") << QStringLiteral("cari") << QStringLiteral("vazgec");
    }
    void duzenleyiciSorar() {
        QFETCH(QString, pencere);
        QFETCH(QString, yol);
        Demo d;
        QVERIFY(d.kur());
        // Key presses and shortcuts reach the focused field only in an active window, so the test
        // waits for activation before it opens anything.
        d.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.pencere));
        const FatSatir s = d.satir(42);
        // Opens the dialog of the row. The three functions return the same type, a task of bool,
        // so the lambda can deduce its result and the rest of the test need not know which dialog
        // it drives.
        const auto ac = [&] {
            if (pencere == u"not")
                return d.notAc(s);
            if (pencere == u"kategori")
                return baslat(fatKategoriPenceresi(&d.pencere, *d.o.oturum, 42, s.faturaNo,
                                                   QStringLiteral("gelen"), QStringLiteral("sarf"), {}));
            return baslat(
                fatCariEkleBaglaPenceresi(&d.pencere, *d.o.oturum, 42, s.faturaNo, 0, QString(), QString()));
        };
        // The return type is written out because the branches give pointers to three different
        // classes; the common base is enough for kirli, dugmeler and isVisible.
        const auto acikPencere = [&]() -> FatYazmaPenceresi * {
            if (pencere == u"not")
                return acik<FatNotPenceresi>(d.pencere);
            if (pencere == u"kategori")
                return acik<FatKategoriPenceresi>(d.pencere);
            return acik<FatCariEkleBaglaPenceresi>(d.pencere);
        };
        // Changes the one input that makes each dialog dirty. The type goes from "sarf", with
        // which the dialog is opened, to "hammadde"; choosing "sarf" again would change nothing.
        const auto degistir = [&](FatYazmaPenceresi *p) {
            if (auto *n = qobject_cast<FatNotPenceresi *>(p))
                n->alan()->editor()->setPlainText(QStringLiteral("Yazılan not"));
            else if (auto *k = qobject_cast<FatKategoriPenceresi *>(p))
                k->sec(QStringLiteral("hammadde"));
            else if (auto *c = qobject_cast<FatCariEkleBaglaPenceresi *>(p))
                QTest::keyClicks(c->unvan()->alan(), QStringLiteral("Yeni Tedarikci"));
        };
        // Leaves by the way the row names. For the note, Esc is sent to the text editor, since
        // that is where the focus is while typing and the key must still reach the dialog from
        // there; the others get it on the dialog itself.
        const auto kapat = [&](FatYazmaPenceresi *p) {
            if (yol == u"vazgec") {
                p->dugmeler().vazgec->click();
            } else if (auto *n = qobject_cast<FatNotPenceresi *>(p)) {
                n->alan()->editor()->setFocus();
                QTest::keyClick(n->alan()->editor(), Qt::Key_Escape);
            } else {
                QTest::keyClick(p, Qt::Key_Escape);
            }
        };
        const auto soru = [&] {
            return d.pencere.findChild<QWidget *>(QStringLiteral("dpxOnayKutusu"));
        };
        // Requests made before this point, such as those of the setup, are left out of the search
        // for a POST below.
        const qsizetype istek = d.o.istekler.size();

        auto sonuc = ac();
        QTRY_VERIFY(acikPencere());
        // Freshly opened and untouched, so it closes without the question and reports false.
        QVERIFY(!acikPencere()->kirli());
        kapat(acikPencere());
        QTRY_VERIFY(sonuc->has_value() && !**sonuc);
        QVERIFY(!soru());

        sonuc = ac();
        QTRY_VERIFY(acikPencere());
        // A QPointer turns null if the dialog is deleted, so the check after the question can tell
        // a closed dialog from one that stayed, where a plain pointer would dangle.
        QPointer<FatYazmaPenceresi> p = acikPencere();
        degistir(p);
        QVERIFY(p->kirli());
        kapat(p);
        QTRY_VERIFY(soru());
        // "vazgec" on the question means staying, not leaving; the button of the same name in the
        // dialog is the one that tries to leave.
        QVERIFY(tiklandi(soru()->findChild<QWidget *>(QStringLiteral("vazgec"))));
        QTRY_VERIFY(!soru());
        // A moment for a dialog that would close late to do so, before the check that it is still
        // open with its input.
        QTest::qWait(50);
        QVERIFY(p && p->isVisible() && p->kirli() && !sonuc->has_value());
        // Asked again: staying once does not settle the matter for the next try.
        kapat(p);
        QTRY_VERIFY(soru());
        QVERIFY(tiklandi(soru()->findChild<QWidget *>(QStringLiteral("onay"))));
        QTRY_VERIFY(sonuc->has_value() && !**sonuc);
        for (qsizetype i = istek; i < d.o.istekler.size(); ++i)
            QVERIFY2(!d.o.istekler[i].startsWith(QStringLiteral("POST")), qPrintable(d.o.istekler[i]));

        // Ctrl+S is tried on the note dialog alone; both of its rows come this far and the other
        // two end here.
        if (pencere != u"not")
            return;
        sonuc = ac();
        QTRY_VERIFY(acikPencere());
        auto *n = qobject_cast<FatNotPenceresi *>(acikPencere());
        degistir(n);
        n->alan()->editor()->setFocus();
        // Sent to the editor that has the focus, so the shortcut has to get past the text field to
        // reach the dialog.
        QTest::keyClick(n->alan()->editor(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(sonuc->has_value() && **sonuc);
        QVERIFY(!soru());
        QCOMPARE(bekle(d.istemci().detay(42)).notlar,
                 QStringLiteral("Yazılan not\n[İptal] 01.01.2024 iptal kaydı"));
    }

    // Without the options: the six types and "Kategoriyi kaldır"; the current one chosen leaves
    // "Kaydet" off. Saving names the type; removing names only the invoice.
    void kategori() {
        Demo d;
        QVERIFY(d.kur());
        const FatSatir s = d.satir(42);
        // Opened with "sarf" as the current type and an empty list of options, so the dialog falls
        // back on its own six types.
        auto sonuc = baslat(fatKategoriPenceresi(&d.pencere, *d.o.oturum, 42, s.faturaNo,
                                                 QStringLiteral("gelen"), QStringLiteral("sarf"), {}));
        QTRY_VERIFY(acik<FatKategoriPenceresi>(d.pencere));
        FatKategoriPenceresi *p = acik<FatKategoriPenceresi>(d.pencere);
        QCOMPARE(p->tipler().size(), 6);
        QVERIFY(p->findChild<QWidget *>(QStringLiteral("fat-kategori-kaldir")));
        QVERIFY(!p->dugmeler().ana->isEnabled());
        // A real click on the card, where the second half calls sec directly: this one also proves
        // that the card can be reached by the mouse.
        QVERIFY(tiklandi(p->findChild<QWidget *>(QStringLiteral("fat-kategori-hammadde")), Qt::LeftButton));
        QCOMPARE(p->secili(), QStringLiteral("hammadde"));
        QVERIFY(p->dugmeler().ana->isEnabled());
        p->dugmeler().ana->click();
        QTRY_VERIFY(sonuc->has_value() && **sonuc);
        QVERIFY(fatToastlar(d.pencere).contains(
            QStringLiteral("Fatura sınıflandırıldı|TST2024000000042 · Hammadde & Üretim")));
        // Read from the list again; the toast alone would only show what the dialog believes.
        QCOMPARE(d.satir(42).stokTipi, QStringLiteral("hammadde"));

        sonuc = baslat(fatKategoriPenceresi(&d.pencere, *d.o.oturum, 42, s.faturaNo, QStringLiteral("gelen"),
                                            QStringLiteral("hammadde"), {}));
        QTRY_VERIFY(acik<FatKategoriPenceresi>(d.pencere));
        p = acik<FatKategoriPenceresi>(d.pencere);
        // An empty type stands for removing the category, the same as choosing "Kategoriyi
        // kaldır". It differs from the current "hammadde", so it counts as a change to save.
        p->sec(QString());
        p->kaydet();
        QTRY_VERIFY(sonuc->has_value() && **sonuc);
        QVERIFY(fatToastlar(d.pencere).contains(QStringLiteral("Kategori kaldırıldı|TST2024000000042")));
        QCOMPARE(d.satir(42).stokTipi, QString());
    }

    // A suggestion whose tax number is not the invoice's (a title that begins alike) is listed
    // first but not chosen: "Bağla" waits for the user's pick.
    void cariBaglaBenzerUnvanSecilmez() {
        Demo d;
        QVERIFY(d.kur());
        // An invoice not linked to an account yet, with a suggestion from the server. Rows that
        // are not in the newer form are passed over.
        const FatSatir s = d.ilk(QStringLiteral("gelen"), [](const FatSatir &r) {
            return r.yeniBicim && r.cari.id < 1 && r.cari.eslesen.has_value();
        });
        QVERIFY(s.id > 0);
        // The starting point: unchanged, this suggestion has the invoice's tax number and would be
        // chosen by itself. What follows therefore comes from the changed number alone.
        QVERIFY(fatOneriSecilir(s.cari.eslesen, s.karsiVkn));
        // The same account as a guess by title, of another tax number.
        FatAd benzer = *s.cari.eslesen;
        benzer.vkn = QStringLiteral("9999999999");
        QVERIFY(!fatOneriSecilir(benzer, s.karsiVkn));
        // Two empty tax numbers are equal as strings but match nothing: without a number there is
        // no proof that it is the same party.
        QVERIFY(!fatOneriSecilir(FatAd{benzer.id, benzer.ad, QString()}, QString()));
        auto sonuc =
            baslat(fatCariBaglaPenceresi(&d.pencere, *d.o.oturum, s.id, s.faturaNo, benzer, s.karsiVkn));
        QTRY_VERIFY(acik<FatCariBaglaPenceresi>(d.pencere));
        FatCariBaglaPenceresi *p = acik<FatCariBaglaPenceresi>(d.pencere);
        // Before any search the list holds the suggestion and nothing else, and its label warns
        // that the tax number differs.
        QCOMPARE(p->listelenen().size(), 1);
        QCOMPARE(p->listelenen().first().tipEtiketi, QStringLiteral("Ünvanı benzeyen cari — VKN farklı"));
        QVERIFY(!p->secili());
        QVERIFY(!p->dugmeler().ana->isEnabled());
        // Nothing was chosen or typed, so Esc closes at once and the result is false.
        QTest::keyClick(p, Qt::Key_Escape);
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(!**sonuc);
    }

    // Linking to an account found by a search links every invoice of the same party too; the
    // suggestion with the invoice's tax number stands first, already chosen.
    void cariBagla() {
        Demo d;
        QVERIFY(d.kur());
        // Unlike the test above, the suggestion must have the invoice's tax number, because this
        // test relies on its being chosen from the start.
        const FatSatir s = d.ilk(QStringLiteral("gelen"), [](const FatSatir &r) {
            return r.yeniBicim && r.cari.id < 1 && fatOneriSecilir(r.cari.eslesen, r.karsiVkn);
        });
        QVERIFY(s.id > 0);
        auto sonuc = baslat(
            fatCariBaglaPenceresi(&d.pencere, *d.o.oturum, s.id, s.faturaNo, s.cari.eslesen, s.karsiVkn));
        QTRY_VERIFY(acik<FatCariBaglaPenceresi>(d.pencere));
        FatCariBaglaPenceresi *p = acik<FatCariBaglaPenceresi>(d.pencere);
        QCOMPARE(p->listelenen().size(), 1);
        QCOMPARE(p->listelenen().first().tipEtiketi, QStringLiteral("Önerilen eşleşme"));
        QVERIFY(p->secili() && p->dugmeler().ana->isEnabled());
        QCOMPARE(p->bosMetni(), QString());

        // Two keys within the pause start one search.
        QLineEdit *alan = p->arama()->alan();
        // The second key comes 100 ms after the first and restarts the pause, so "K" alone is
        // never searched for.
        QTest::keyClicks(alan, QStringLiteral("K"));
        QTest::qWait(100);
        QTest::keyClicks(alan, QStringLiteral("a"));
        QTRY_COMPARE(p->aramaSayisi(), 1);
        QTRY_VERIFY(!p->araniyor());
        // Longer than the pause itself, so a second search that was still waiting would have
        // started by now and would show in the counts below.
        QTest::qWait(FatCariBaglaPenceresi::kAramaBeklemesiMs + 100);
        QCOMPARE(p->aramaSayisi(), 1);
        // Counted at the server as well: the dialog's own counter could not show a request sent
        // past it.
        QCOMPARE(d.o.istekler.count(QStringLiteral("GET /api/mobile/faturalar/cari-ara")), 1);
        QVERIFY(p->listelenen().size() > 1);

        // Pressed without picking a row. The suggestion chosen at the start has to survive the
        // search results, and the question names it.
        p->dugmeler().ana->click();
        QTRY_VERIFY(fatSoru(d.pencere));
        QCOMPARE(fatSoru(d.pencere)->baslik(),
                 QStringLiteral("«") + s.cari.eslesen->ad + QStringLiteral("» carisine bağlansın mı?"));
        // The harmless button has the focus, so an Enter pressed in haste does not link anything.
        // Retried because the focus moves only once the question has opened.
        QTRY_VERIFY(qobject_cast<DpxDugme *>(QApplication::focusWidget()) &&
                    qobject_cast<DpxDugme *>(QApplication::focusWidget())->etiket() == u"Vazgeç");
        fatSoruyuYanitla(d.pencere, QStringLiteral("Bağla"));
        QTRY_VERIFY(sonuc->has_value() && **sonuc);
        const QStringList t = fatToastlar(d.pencere);
        // Found by its beginning, because the text goes on with a number of invoices that depends
        // on the demo data.
        const auto bulunan = std::find_if(t.begin(), t.end(),
                                          [](const QString &x) { return x.startsWith(u"Cari bağlandı|"); });
        QVERIFY(bulunan != t.end());
        QVERIFY2(bulunan->contains(QStringLiteral(" fatura bağlandı")), qPrintable(*bulunan));
        // The other invoices of that party went with it.
        qint64 bagli = 0;
        for (const QString &yon : {QStringLiteral("gelen"), QStringLiteral("giden")})
            for (int sayfa = 1; sayfa <= 2; ++sayfa)
                for (const FatSatir &r : bekle(d.istemci().liste(tumu(yon), 200, false, sayfa)).satirlar)
                    if (r.karsiVkn == s.karsiVkn && r.cari.id == s.cari.eslesen->id)
                        ++bagli;
        QVERIFY(bagli >= 1);
        // The link as the server holds it, read from the invoice's detail.
        QCOMPARE(bekle(d.istemci().detay(s.id)).cari.bagli->id, s.cari.eslesen->id);
    }

    // A wrong tax number is refused before any question; the server's field errors stand under
    // their fields; a new supplier account is made and linked.
    void cariEkle() {
        Demo d;
        QVERIFY(d.kur());
        const FatSatir s =
            d.ilk(QStringLiteral("gelen"), [](const FatSatir &r) { return r.yeniBicim && r.cari.id < 1; });
        QVERIFY(s.id > 0);
        // Opened with nine digits as the tax number, one short of the ten a VKN needs.
        auto sonuc = baslat(fatCariEkleBaglaPenceresi(&d.pencere, *d.o.oturum, s.id, s.faturaNo, 0,
                                                      QStringLiteral("Deneme Tedarik Ltd."),
                                                      QStringLiteral("123456789")));
        QTRY_VERIFY(acik<FatCariEkleBaglaPenceresi>(d.pencere));
        FatCariEkleBaglaPenceresi *p = acik<FatCariEkleBaglaPenceresi>(d.pencere);
        QCOMPARE(p->vkn()->metin(), QStringLiteral("123456789"));
        p->kaydet();
        // The error stands right after the press, with no waiting: the length is checked in the
        // dialog and no question or request follows.
        QCOMPARE(p->alanHatasi(QStringLiteral("vkn")), QStringLiteral("VKN 10, TCKN 11 haneli olmalı."));
        QVERIFY(!fatSoru(d.pencere));

        // One character over the limit of 200. The dialog lets it through to the question, so the
        // refusal that follows is the server's.
        p->unvan()->setMetin(QString(201, u'A'));
        // Ten digits once the dots are left out, so the form passes the length check that stopped
        // the first try.
        p->vkn()->setMetin(QStringLiteral("987.654.321.0"));
        p->kaydet();
        QTRY_VERIFY(fatSoru(d.pencere));
        fatSoruyuYanitla(d.pencere, QStringLiteral("Oluştur ve bağla"));
        QTRY_COMPARE(p->alanHatasi(QStringLiteral("unvan")),
                     QStringLiteral("Ünvan en çok 200 karakter olabilir."));
        // The dialog's general line and the field's own error appear together: the first says to
        // look, the second says where.
        QCOMPARE(p->hata(), QStringLiteral("Girilen bilgileri kontrol edin."));
        // The earlier complaint about the tax number is gone now that the number is accepted; an
        // old error must not stay beside a new one.
        QCOMPARE(p->alanHatasi(QStringLiteral("vkn")), QString());

        // Only the title is put right. The dialog kept the rest of the input after the refusal, so
        // the next press can succeed.
        p->unvan()->setMetin(QStringLiteral("Deneme Tedarik Ltd."));
        p->kaydet();
        QTRY_VERIFY(fatSoru(d.pencere));
        fatSoruyuYanitla(d.pencere, QStringLiteral("Oluştur ve bağla"));
        QTRY_VERIFY(sonuc->has_value() && **sonuc);
        QVERIFY(fatToastlar(d.pencere).join(u'\n').contains(
            QStringLiteral("Cari oluşturuldu ve bağlandı|Deneme Tedarik Ltd.")));
        QCOMPARE(bekle(d.istemci().detay(s.id)).cari.bagli->ad, QStringLiteral("Deneme Tedarik Ltd."));
    }

    // A manual invoice goes from its row; when the server deleted it but its answer was lost, a 5xx
    // or unreadable, reading it back as gone confirms it: one request, one delete.
    void sil_data() {
        QTest::addColumn<QString>("ariza");
        QTest::newRow("yanıt düştü") << "dusur";
        QTest::newRow("500") << "hata";
        QTest::newRow("okunmayan 200") << "bozuk";
    }
    void sil() {
        QFETCH(QString, ariza);
        Demo d;
        QVERIFY(d.kur());
        // Not held by a payment record, because such an invoice is refused for deletion and the
        // lost answer could not be tried on it.
        const FatSatir s = d.manuel(QStringLiteral("giden"));
        QVERIFY(s.id > 0 && s.manuel());
        const QString yol = QStringLiteral("/faturalar/%1/sil").arg(s.id);
        // All three switches let the server delete the invoice first and then spoil the answer:
        // dropped, a 500, or a body that cannot be read.
        if (ariza == u"dusur")
            d.anahtar(&demo::DemoAnahtarlari::yazVeDusur, 1, yol);
        else if (ariza == u"hata")
            d.anahtar(&demo::DemoAnahtarlari::yazVeHata, 500, yol);
        else
            d.anahtar(&demo::DemoAnahtarlari::yazVeBozukGovde, 1, yol);
        // Keeps the ids of rows with a write under way. It is passed by pointer and the task uses
        // it until it ends, so it has to live in the test and not in a helper.
        SatirMesgulleri mesguller;
        auto sonuc = baslat(fatSatirSil(&d.pencere, *d.o.oturum, &mesguller, s.id, s.faturaNo));
        QTRY_VERIFY(silSorusu(d.pencere));
        FatPencereKabugu *k = silSorusu(d.pencere);
        QVERIFY(dugme(k, QStringLiteral("Sil"))->tehlike());
        // "Vazgeç" holds the focus: Enter right after the question opens deletes nothing.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dugme(k, QStringLiteral("Vazgeç"))));
        dugme(k, QStringLiteral("Sil"))->click();
        // The row is marked after the question has been answered, not when it opens, hence the
        // retry.
        QTRY_VERIFY(mesguller.mesgul(s.id));
        QTRY_VERIFY(sonuc->has_value());
        // Counted as saved although the write's own answer was a failure: the read-back found the
        // invoice gone, which settles it.
        QCOMPARE(**sonuc, SatirSonucu::kaydedildi);
        QVERIFY(!mesguller.mesgul(s.id));
        QVERIFY(fatToastlar(d.pencere).contains(QStringLiteral("Fatura silindi (doğrulandı)|") + s.faturaNo));
        // A lost answer is followed by a read and not by a second delete.
        QCOMPARE(d.o.istekler.count(QStringLiteral("POST /api/mobile/faturalar/%1/sil").arg(s.id)), 1);
        // The read has to fail, and precisely with not found; a failure of another kind would not
        // prove the delete.
        const auto yok = istisna<FatHata>(bekle(hatasi(d.istemci().detay(s.id))));
        QVERIFY(yok && yok->bulunamadi());
        // Without an invoice number the question falls back on the id, here #7, so the user still
        // sees which invoice is meant.
        QCOMPARE(fatSilMetni(7, QString()),
                 QStringLiteral("Fatura #7 kalıcı olarak silinir, dosyası da silinir. Geri alınamaz."));
    }

    // A row's delete whose outcome stays open (its reply lost, a 5xx, a success that cannot be
    // read) and that the invoice read back cannot settle is told as open, never as a plain
    // failure; the same press again goes under the same id. A refusal is the box with the
    // server's text and nothing more, and lets the id go: the next press is a new write.
    void satirSilKimligi_data() {
        // The first answer, whether the outcome stays open after it, and the text the box then
        // shows. The three open rows share one text; the refusal shows the server's own.
        QTest::addColumn<Yanit>("ilk");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QString>("metin");
        QTest::newRow("yanıt düştü") << Yanit::dusur() << true << "Silme sonucu belirsiz";
        QTest::newRow("500") << Yanit::zarf(500, false, QStringLiteral("Sunucu hatası.")) << true
                             << "Silme sonucu belirsiz";
        QTest::newRow("okunmayan 200")
            << Yanit::ham(200, "{\"success\": tr") << true << "Silme sonucu belirsiz";
        // A 409 is an answer: the server decided not to delete. Nothing is left open, so the next
        // press counts as a new write.
        QTest::newRow("409 ret") << Yanit::zarf(409, false,
                                                QStringLiteral("Ödendi kaydı olan fatura silinemez."))
                                 << false << "Ödendi kaydı olan fatura silinemez.";
    }
    void satirSilKimligi() {
        QFETCH(Yanit, ilk);
        QFETCH(bool, acik);
        QFETCH(QString, metin);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        const QString yol = QStringLiteral("/api/mobile/faturalar/7/sil");
        // Two answers in order: the first press gets the row's, the second succeeds.
        sunucu.yanitla("POST", yol,
                       QList<Yanit>{ilk, Yanit::zarf(200, true, QString(), Json{{"silindi", 1}})});
        // The read-back fails too, so it can neither confirm nor rule out the delete. With a
        // readable invoice here the outcome would be settled and the open rows would not be open.
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/7"), 500, false,
                           QStringLiteral("Sunucu hatası."));
        fatIstemciProvider(auth.kapsayici).f1CanliAyarla(true);
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        SatirMesgulleri mesguller;
        // One full press: opens the question, waits for it and confirms. If the question does not
        // come within five seconds the task is returned unfinished, and the caller's own check
        // then fails.
        const auto bas = [&] {
            auto s = baslat(fatSatirSil(&pencere, auth.kapsayici, &mesguller, 7, QStringLiteral("MAN-7")));
            if (QTest::qWaitFor([&] { return silSorusu(pencere) != nullptr; }, 5000))
                dugme(silSorusu(pencere), QStringLiteral("Sil"))->click();
            return s;
        };
        auto birinci = bas();
        QTRY_VERIFY(!silSorusu(pencere) && kutuMetni(pencere).contains(metin));
        // The row is free again while the box still stands; it does not wait for the user to close
        // it.
        QVERIFY(!mesguller.mesgul(7));
        // The box is the one place where the outcome is told; a toast beside it would tell it
        // twice.
        QVERIFY(fatToastlar(pencere).isEmpty());
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&pencere), Qt::Key_Escape);
        QTRY_VERIFY(birinci->has_value());
        QCOMPARE(**birinci, acik ? SatirSonucu::belirsiz : SatirSonucu::reddedildi);

        auto ikinci = bas();
        QTRY_VERIFY(ikinci->has_value());
        QCOMPARE(**ikinci, SatirSonucu::kaydedildi);
        QVERIFY(fatToastlar(pencere).contains(QStringLiteral("Fatura silindi|MAN-7")));
        const QList<AlinanIstek> yazmalar = sunucu.istekler("POST", yol);
        QCOMPARE(yazmalar.size(), 2);
        const QByteArray kimlik = yazmalar[0].baslik("X-Istek-Kimligi");
        // The prefix also rules out a missing header: two empty ids would be equal and satisfy the
        // next check for no good reason.
        QVERIFY(kimlik.startsWith("fat-"));
        // Compares the equality with the row's flag. After the 500, acik is true and both requests
        // must carry one id; after the 409 it is false and the ids must differ.
        QCOMPARE(yazmalar[1].baslik("X-Istek-Kimligi") == kimlik, acik);
    }

    void topluSilMetni_data() {
        QTest::addColumn<QStringList>("kaynaklar"); // "M" manual, "I" integration, "" unknown
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("karışık")
            << QStringList{"M", "I", "M"}
            << "Seçilen 3 faturadan 2 manuel fatura silinir; 1 entegrasyon faturası atlanır.";
        // Four chosen: one manual, one integration, and two others, the empty source and the
        // unknown "X". Neither of those is counted as integration.
        QTest::newRow("kaynağı bilinmeyen entegrasyon sayılmaz")
            << QStringList{"M", "I", "", "X"}
            << "Seçilen 4 faturadan 1 manuel fatura silinir; 1 entegrasyon faturası ve 2 diğer fatura "
               "atlanır.";
        // With no integration invoice among those skipped, that part of the sentence is left out
        // and only the others are named.
        QTest::newRow("yalnız bilinmeyen")
            << QStringList{"", "M"} << "Seçilen 2 faturadan 1 manuel fatura silinir; 1 diğer fatura atlanır.";
        // When nothing is skipped the sentence still has its second half, with a zero.
        QTest::newRow("hepsi manuel")
            << QStringList{"M"}
            << "Seçilen 1 faturadan 1 manuel fatura silinir; 0 entegrasyon faturası atlanır.";
    }
    void topluSilMetni() {
        QFETCH(QStringList, kaynaklar);
        QList<FatSatir> l;
        qint64 id = 0;
        for (const QString &k : kaynaklar) {
            FatSatir s;
            s.id = ++id;
            // Turns the short letters of the table into the server's codes; whatever else stands
            // there, "" or "X", is passed on as it is.
            s.kaynak = k == u"M" ? QStringLiteral("MANUAL") : k == u"I" ? QStringLiteral("INTEGRATION") : k;
            l << s;
        }
        QTEST(FatTopluSilSayimi::say(l).metin(), "beklenen");
    }

    // The limit is a bound, not a cut: as many as the limit go, one more turns the button off.
    void topluSilSiniri() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // Three ids will be sent, but the server reports two deleted and one skipped for its
        // payment record, so the toast must take its numbers from the answer and not from the
        // selection.
        sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/faturalar/toplu-sil"), 200, true, QString(),
                           {{"silindi", 2}, {"atlanan", {{"bagli_odeme", 1}}}});
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        QList<FatSatir> l;
        for (qint64 id = 1; id <= 3; ++id) {
            FatSatir s;
            s.id = id;
            s.kaynak = QStringLiteral("MANUAL");
            l << s;
        }
        // Three rows against a limit of 2. The label still says three: the selection is not
        // quietly shortened to fit.
        auto fazla = baslat(fatTopluSilPenceresi(&pencere, auth.kapsayici, 2, l));
        QTRY_VERIFY(acik<FatTopluSilPenceresi>(pencere));
        FatTopluSilPenceresi *p = acik<FatTopluSilPenceresi>(pencere);
        QCOMPARE(p->dugmeler().ana->etiket(), QStringLiteral("3 faturayı sil"));
        QVERIFY(!p->dugmeler().ana->isEnabled());
        p->dugmeler().vazgec->click();
        QTRY_VERIFY(fazla->has_value() && !**fazla);

        // The same three rows with the limit at 3, the largest number that may go.
        auto sonuc = baslat(fatTopluSilPenceresi(&pencere, auth.kapsayici, 3, l));
        QTRY_VERIFY(acik<FatTopluSilPenceresi>(pencere));
        p = acik<FatTopluSilPenceresi>(pencere);
        QVERIFY(p->dugmeler().ana->isEnabled());
        p->sil();
        p->sil(); // a second press while the first runs sends nothing
        QTRY_VERIFY(sonuc->has_value() && sonuc->value());
        QCOMPARE(sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/faturalar/toplu-sil")), 1);
        const AlinanIstek istek =
            sunucu.istekler("POST", QStringLiteral("/api/mobile/faturalar/toplu-sil")).first();
        // The ids go out complete, in the order of the rows and as numbers.
        QCOMPARE(nlohmann::ordered_json::parse(istek.govde.toStdString())["ids"],
                 nlohmann::ordered_json({1, 2, 3}));
        QVERIFY(fatToastlar(pencere).contains(
            QStringLiteral("2 fatura silindi|1 fatura 'Ödendi' kaydı nedeniyle atlandı")));
    }

    // The detail's note card: cancellation lines alone show no "Not yok."; a card taken away while
    // its write runs still has the invoice screens reloaded and the outcome told on its page.
    void notKarti() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // Held back for 300 ms, which leaves time to delete the card while its write is under way.
        sunucu.yanitla(
            "POST", QStringLiteral("/api/mobile/faturalar/9/not"),
            Yanit::zarf(200, true, QStringLiteral("Not kaydedildi."), {{"notlar", "Yeni"}, {"tekrar", false}})
                .gecikmeli(300));
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        FatNotKarti::Ayar ayar;
        ayar.detay.id = 9;
        ayar.detay.faturaNo = QStringLiteral("A-9");
        // Nothing but a cancellation line, indented, so the note is not empty although it has no
        // editable text.
        ayar.detay.notlar = QStringLiteral("  [İptal] 01.02.2024 iptal edildi");
        ayar.detay.teknik.guncelleme = QStringLiteral("2024-02-01 10:00:00");
        ayar.duzenlenebilir = true;
        // Records each call of the page's busy callback. It has to outlive the card, since the
        // last call comes after the card is gone.
        QList<bool> mesgul;
        ayar.mesgul = [&mesgul](bool m) {
            mesgul << m;
        };
        auto *kart = new FatNotKarti(auth.kapsayici, ayar, &pencere);
        kart->show();
        // Empty, not "Not yok.": the invoice does have a note, if only a cancellation.
        QCOMPARE(kart->gosterilen(), QString());
        kart->duzenleBaglantisi()->click();
        QVERIFY(kart->duzenleniyor());
        QCOMPARE(kart->alan()->metin(), QString());
        kart->alan()->metinAyarla(QStringLiteral("Yeni"));
        // The reload counter before the save; one more at the end means that the invoice screens
        // were told to reload exactly once.
        const int once = fatTazelemeProvider(auth.kapsayici).deger();
        kart->kaydet();
        QVERIFY(kart->mesgul());
        // Deleted with the answer still to come. From here on the write must finish without
        // touching the card, and find the window and the session by other means.
        delete kart;
        QTRY_VERIFY(fatToastlar(pencere).contains(QStringLiteral("Not kaydedildi|A-9")));
        QCOMPARE(fatTazelemeProvider(auth.kapsayici).deger(), once + 1);
        // Switched on and off again in spite of the missing card; without the second call the page
        // would stay busy.
        QCOMPARE(mesgul, (QList<bool>{true, false}));
        const AlinanIstek istek =
            sunucu.istekler("POST", QStringLiteral("/api/mobile/faturalar/9/not")).first();
        // The body carries the version the card was given, which lets the server notice a note
        // that changed in the meantime.
        QCOMPARE(istek.json(),
                 nlohmann::ordered_json({{"notlar", "Yeni"}, {"surum", "2024-02-01 10:00:00"}}));

        ayar.detay.notlar.clear();
        // On the stack with the window as its parent. It is declared later and so is destroyed
        // first, and takes itself off the window's children; the window does not delete it a
        // second time.
        FatNotKarti bos(auth.kapsayici, ayar, &pencere);
        QCOMPARE(bos.gosterilen(), QStringLiteral("Not yok."));
    }

    // Ctrl+S saves the note being edited, once however often it is pressed while the save runs;
    // while the note only shows it does nothing.
    void notKartiCtrlS() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        const QString yol = QStringLiteral("/api/mobile/faturalar/9/not");
        sunucu.yanitla(
            "POST", yol,
            Yanit::zarf(200, true, QStringLiteral("Not kaydedildi."), {{"notlar", "Yeni"}, {"tekrar", false}})
                .gecikmeli(300));
        QWidget pencere;
        pencere.resize(1100, 700);
        // The card goes into a layout so that it has a size and shows with the window; the window
        // owns the layout.
        new QVBoxLayout(&pencere);
        FatNotKarti::Ayar ayar;
        ayar.detay.id = 9;
        ayar.detay.faturaNo = QStringLiteral("A-9");
        ayar.detay.teknik.guncelleme = QStringLiteral("2024-02-01 10:00:00");
        ayar.duzenlenebilir = true;
        auto *kart = new FatNotKarti(auth.kapsayici, ayar, &pencere);
        pencere.layout()->addWidget(kart);
        pencere.show();
        pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        // The note is only being shown, so the shortcut must do nothing. The short wait after it
        // gives a request sent by mistake time to reach the server.
        QTest::keyClick(kart, Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(50);
        QCOMPARE(sunucu.istekSayisi("POST", yol), 0);
        kart->duzenleBaglantisi()->click();
        kart->alan()->metinAyarla(QStringLiteral("Yeni"));
        // Opening the editor has to move the focus into the card by itself, since the keys are
        // sent to whatever widget has it.
        QWidget *odak = QApplication::focusWidget();
        QVERIFY(odak && kart->isAncestorOf(odak));
        QTest::keyClick(odak, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(kart->mesgul());
        // Falls within the 300 ms in which the first save waits for its answer, so it must be
        // swallowed.
        QTest::keyClick(odak, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(fatToastlar(pencere).contains(QStringLiteral("Not kaydedildi|A-9")));
        QCOMPARE(sunucu.istekSayisi("POST", yol), 1);
    }

    // Leaving the note being edited: unchanged it goes at once; changed, Esc and "Vazgeç" ask,
    // and the note stays in the field unless the user agrees.
    void notKartiCikisi_data() {
        // The text typed, Esc or else the button, the answer to the question, and then what is
        // expected: how often it was asked and whether the note is still being edited.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("esc");
        QTest::addColumn<bool>("ayril");
        QTest::addColumn<int>("sorular");
        QTest::addColumn<bool>("duzenleniyor");
        // Typing the same text that is already there is no change, so no question is asked.
        QTest::newRow("değişmedi, Esc") << QStringLiteral("Eski") << true << false << 0 << false;
        QTest::newRow("değişti, Esc, kal") << QStringLiteral("Yeni") << true << false << 1 << true;
        QTest::newRow("değişti, Vazgeç, kal") << QStringLiteral("Yeni") << false << false << 1 << true;
        QTest::newRow("değişti, Esc, ayrıl") << QStringLiteral("Yeni") << true << true << 1 << false;
    }
    void notKartiCikisi() {
        QFETCH(QString, metin);
        QFETCH(bool, esc);
        QFETCH(bool, ayril);
        QFETCH(int, sorular);
        QFETCH(bool, duzenleniyor);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        QWidget pencere;
        pencere.resize(1100, 700);
        new QVBoxLayout(&pencere);
        FatNotKarti::Ayar ayar;
        ayar.detay.id = 9;
        ayar.detay.notlar = QStringLiteral("Eski");
        ayar.duzenlenebilir = true;
        auto *kart = new FatNotKarti(auth.kapsayici, ayar, &pencere);
        pencere.layout()->addWidget(kart);
        pencere.show();
        pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        auto *bekci = kart->findChild<FormBekcisi *>();
        QVERIFY(bekci);
        int soruldu = 0;
        // Replaces the guard's question with one that counts the calls and gives the row's answer
        // at once, so the test needs no dialog on screen.
        bekci->soruAyarla([&soruldu, ayril]() -> QCoro::Task<bool> {
            ++soruldu;
            co_return ayril;
        });
        kart->duzenleBaglantisi()->click();
        kart->alan()->metinAyarla(metin);
        if (esc) {
            QWidget *odak = QApplication::focusWidget();
            QVERIFY(odak && kart->isAncestorOf(odak));
            QTest::keyClick(odak, Qt::Key_Escape);
        } else {
            auto *vazgec = kart->findChild<DpxDugme *>(QStringLiteral("fat-not-karti-form-vazgec"));
            QVERIFY(tiklandi(vazgec));
        }
        QTRY_COMPARE(soruldu, sorular);
        // Lets the answer travel from the guard back to the card before its state is read.
        QTest::qWait(20);
        QCOMPARE(kart->duzenleniyor(), duzenleniyor);
        if (duzenleniyor)
            QCOMPARE(kart->alan()->metin(), metin);
        // Whichever way the note was left, nothing was sent.
        QCOMPARE(sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/faturalar/9/not")), 0);
    }

    // A refusal that names the note shows under the field, not on the card's outcome line; one that
    // names a field the card does not show goes to that line under the answer's own text. Editing
    // again starts without it.
    void notKartiReddi_data() {
        // The field the server complains about, its message, and where that must appear: under the
        // note field or on the card's outcome line. One of the two places is empty in each row.
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("satir");
        const QString yasak = QStringLiteral("Not yasaklı bir ifade içeriyor.");
        const QString surum = QStringLiteral("Sürüm geçersiz.");
        QTest::newRow("alanda") << QStringLiteral("notlar") << yasak << yasak << QString();
        // The card shows no field for the version, so the message would be lost under it. It goes
        // to the outcome line, after the answer's general text and a line break.
        QTest::newRow("satırda") << QStringLiteral("surum") << surum << QString()
                                 << QStringLiteral("Doğrulama hatası\n") + surum;
    }
    void notKartiReddi() {
        QFETCH(QString, anahtar);
        QFETCH(QString, metin);
        QFETCH(QString, alan);
        QFETCH(QString, satir);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        const nlohmann::ordered_json govde{{"success", false},
                                           {"message", "Doğrulama hatası"},
                                           {"errors", {{anahtar.toStdString(), {metin.toStdString()}}}}};
        sunucu.yanitla("POST", QStringLiteral("/api/mobile/faturalar/9/not"), Yanit::json(422, govde));
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        FatNotKarti::Ayar ayar;
        ayar.detay.id = 9;
        ayar.duzenlenebilir = true;
        auto *kart = new FatNotKarti(auth.kapsayici, ayar, &pencere);
        kart->show();
        kart->duzenleBaglantisi()->click();
        kart->alan()->metinAyarla(QStringLiteral("Yeni"));
        QVERIFY(bekle(kart->kaydet()));
        auto *form = kart->findChild<DpxFormKarti *>();
        QVERIFY(form);
        // No error on the field is a missing value, not an empty text, so the empty cell of the
        // table is turned into nullopt.
        QCOMPARE(form->alanHatasi(QStringLiteral("notlar")),
                 alan.isEmpty() ? std::nullopt : std::optional<QString>(alan));
        QCOMPARE(kart->hata(), satir);
        auto *cizgi = kart->findChild<QLabel *>(QStringLiteral("fat-not-karti-form-sonuc"));
        QVERIFY(cizgi);
        QCOMPARE(cizgi->isVisible(), !satir.isEmpty());
        // After a refusal the card is still being edited and the field is enabled again, so the
        // user can correct the text and try once more.
        QVERIFY(kart->duzenleniyor() && !kart->mesgul() && kart->alan()->isEnabled());
        // Leaves the edit and starts it again; both places of the error have to be clear by then.
        kart->birak();
        kart->baslat();
        QCOMPARE(form->alanHatasi(QStringLiteral("notlar")), std::nullopt);
        QCOMPARE(kart->hata(), QString());
    }

    // Pressed again after an unclear outcome the same content carries the same request id; one
    // changed character gets a new one.
    void ayniIcerikAyniKimlik() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        const QString yol = QStringLiteral("/api/mobile/faturalar/9/not");
        // A 504 for each press: the outcome of the write is unclear every time and the dialog
        // stays open.
        sunucu.yanitla("POST", yol, Yanit::zarf(504, false, QStringLiteral("Ağ geçidi")));
        // The read-back finds "eski", which is neither of the texts typed below, so the dialog can
        // say that the note was not saved.
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/9"), 200, true, QString(),
                           {{"id", 9}, {"notlar", "eski"}});
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        auto sonuc =
            baslat(fatNotPenceresi(&pencere, auth.kapsayici, 9, QStringLiteral("A-9"), QStringLiteral("eski"),
                                   QStringLiteral("2024-01-01 10:00:00"), 5000));
        QTRY_VERIFY(acik<FatNotPenceresi>(pencere));
        FatNotPenceresi *p = acik<FatNotPenceresi>(pencere);
        // The id the press sent; empty when no request went out.
        const auto gonder = [&](const QString &metin) -> QByteArray {
            const int once = sunucu.istekSayisi("POST", yol);
            p->alan()->metinAyarla(metin);
            p->kaydet();
            if (!QTest::qWaitFor([&] { return sunucu.istekSayisi("POST", yol) == once + 1 && !p->mesgul(); },
                                 5000))
                return {};
            return sunucu.istekler("POST", yol).constLast().baslik("X-Istek-Kimligi");
        };
        const QByteArray ilk = gonder(QStringLiteral("yeni"));
        QCOMPARE(p->uyari(),
                 QStringLiteral("Sunucudan yanıt alınamadı; durum okundu: kaydedilmedi (doğrulandı). "
                                "Yeniden deneyebilirsiniz."));
        // gonder returns an empty value when no request went out, and two of those would be equal.
        // The prefix makes sure that a real id is compared below.
        QVERIFY(ilk.startsWith("fat-"));
        QCOMPARE(gonder(QStringLiteral("yeni")), ilk);
        // One letter differs from "yeni". It is different content, so under the old id the server
        // could take it for a repetition and drop it.
        const QByteArray degisik = gonder(QStringLiteral("yenj"));
        QVERIFY(degisik != ilk);
        QVERIFY(!sonuc->has_value());
    }

    // A refused delete names the right and takes "Sil" out of the rows' menus until another user
    // signs in.
    void silmeYetkisiReddi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // The answer names the missing right in its data; the refusal is recorded under that name,
        // and the box turns it into words the user knows.
        sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/faturalar/7/sil"), 403, false,
                           QStringLiteral("Bu işlem için yetkiniz yok."), {{"yetenek", "invoices.delete"}});
        // A server already known to serve the newer paths: its bare 403 is a refusal, not a path
        // it lacks.
        fatIstemciProvider(auth.kapsayici).f1CanliAyarla(true);
        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        SatirMesgulleri mesguller;
        auto sonuc = baslat(fatSatirSil(&pencere, auth.kapsayici, &mesguller, 7, QStringLiteral("MAN-7")));
        QTRY_VERIFY(silSorusu(pencere));
        dugme(silSorusu(pencere), QStringLiteral("Sil"))->click();
        QTRY_VERIFY(
            kutuMetni(pencere).contains(QStringLiteral("Fatura silme yetkiniz yok (Faturalar › Sil).")));
        // Recorded for the whole session and not just for this row, so the menus of other rows
        // follow it too.
        QVERIFY(yetkiReddiProvider(auth.kapsayici).reddedildi(QStringLiteral("invoices.delete")));
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&pencere), Qt::Key_Escape);
        QTRY_VERIFY(sonuc->has_value());
        QCOMPARE(**sonuc, SatirSonucu::reddedildi);

        // The permissions still allow deleting. If "Sil" is missing from the menu below, the
        // recorded refusal is the reason.
        FatIzinler izin;
        izin.sil = true;
        izin.duzenle = true;
        // A manual invoice whose menu would offer "Sil"; the last check proves this, once the
        // refusal no longer counts.
        const FatSatir manuel = FatSatir::json({{"id", 7},
                                                {"yon", "giden"},
                                                {"kaynak", "MANUAL"},
                                                {"durum", {{"kod", "MANUEL"}}},
                                                {"belge", {{"var", true}}}});
        // Builds the menu anew on each call, because the rights are worked out at that moment from
        // the permissions and the recorded refusals.
        const auto silVar = [&] {
            const QList<FatMenuGirdisi> m = fatSatirMenusu(manuel, fatYetki(auth.kapsayici, izin));
            return std::any_of(m.begin(), m.end(),
                               [](const FatMenuGirdisi &g) { return g.anahtar == u"sil"; });
        };
        QVERIFY(!silVar());
        yetkiReddiProvider(auth.kapsayici).kullaniciyaGore(99); // someone else signs in
        QVERIFY(silVar());
    }
};

} // namespace tst_fatura_pencereler

#include "tests/destek/test_kaydi.h"
// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_fatura_pencereler::TstFaturaPencereler)
#include "tst_fatura_pencereler.moc"
