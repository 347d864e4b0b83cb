// The cafe's dialogs and status cards, driven through their keys offscreen.
#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_masa_pencereleri.h"
#include "app/ekranlar/kafe/kafe_menu_pencereleri.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

using namespace tarvix;

namespace kafe_pencere_testi {

// Takes the addresses QDesktopServices::openUrl would hand to the browser.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    // Filled in the order the addresses were opened; durumKarti reads the count and the first path
    // after one click.
    QList<QUrl> adresler;
public Q_SLOTS:
    // Has to be a slot taking one QUrl: setUrlHandler is given its name as the string "ac" and
    // looks it up at run time, so a rename compiles but catches nothing.
    void ac(const QUrl &adres) { adresler << adres; }
};

// Builds just what the discount window needs to work out its limits. The highest amount discount
// comes from brut less ikram: adisyon(120, 20) gives a limit of 100. A non-zero indirim stands for
// a bill that already has a discount.
KafeAdisyon adisyon(double brut, double ikram, double indirim = 0, QString masa = QStringLiteral("Bahçe 4")) {
    KafeAdisyon a;
    a.id = 7;
    a.masaAdi = std::move(masa);
    a.brut = brut;
    a.ikram = ikram;
    a.indirim = indirim;
    return a;
}

// What an editor window closed with: deger empty when it closed with none.
struct Cevap {
    // Tells "still open" from "closed without a value"; deger is empty in both cases. It is set
    // last, so a test that sees it true can read deger.
    bool geldi = false;
    QString deger;
};

// The editor windows, each opened over p with fixed input, its answer written as text.
QCoro::Task<> duzenleyiciAc(int tur, QWidget *p, std::shared_ptr<Cevap> c) {
    // c is held by value, so this coroutine keeps its own Cevap alive even after the test has
    // moved on to a new one for the next round.
    const QString salon = QStringLiteral("Salon");
    // The numbers match the "tur" column of duzenleyiciKapanis_data. In each branch the inputs are
    // named locals that live in the coroutine until the window has answered.
    if (tur == 0) {
        // Opens as a rename with "Bahçe" already in the field, so typing "2" has to save "Bahçe2".
        const QString alt, ilk = QStringLiteral("Bahçe"), baslik = QStringLiteral("Salonu yeniden adlandır");
        const QStringList oneriler;
        const std::optional<QString> s = co_await kfMetinIste(p, alt, ilk, baslik, oneriler);
        c->deger = s.value_or(QString());
    } else if (tur == 1) {
        // Starts at 3, so one press of plus saves "4".
        const int sayi = 3;
        const std::optional<int> s = co_await kafeMisafirIste(p, sayi);
        c->deger = s ? QString::number(*s) : QString();
    } else if (tur == 2) {
        // No table is passed, so the window makes a new one. The number 5 shows up in the answer
        // as the suggested name "Masa 5".
        const std::optional<KafeMasa> masa;
        const qint64 no = 5;
        const std::optional<KafeMasaGirdisi> s = co_await kafeMasaPenceresiAc(p, masa, no, salon);
        if (s)
            c->deger = s->ad + u'|' + s->kod + u'|' + QString::number(s->kapasite);
    } else if (tur == 3) {
        const qint64 bas = 1;
        // Left empty on purpose: calling an empty std::function throws, so this branch also needs
        // the window to work without one.
        const std::function<qint64(QString)> sonrakiNo;
        const std::optional<KafeTopluMasaGirdisi> s =
            co_await kafeTopluMasaPenceresiAc(p, bas, salon, sonrakiNo);
        if (s)
            c->deger = QString::number(s->adet) + u'|' + s->onek + u'|' + QString::number(s->baslangic) +
                       u'|' + QString::number(s->kapasite);
    } else if (tur == 4) {
        const std::optional<KafeKategori> kategori;
        // The answer is Json, not a struct. A key that is missing reads as empty text, so it shows
        // up as a gap beside the bar rather than as an exception.
        const std::optional<Json> s = co_await kafeKategoriPenceresiAc(p, kategori);
        if (s)
            c->deger = QString::fromStdString(s->value("ad", std::string())) + u'|' +
                       QString::fromStdString(s->value("istasyon", std::string()));
    } else {
        // Gross 500 with nothing given free leaves room for the 15 percent that is typed. An
        // answer without a rate would read as -1 in the text.
        const std::optional<KafeIndirimSecimi> s = co_await kafeIndirimIste(p, adisyon(500, 0));
        if (s)
            c->deger = QString::number(s->oran.value_or(-1)) + u'|' + s->sebep;
    }
    c->geldi = true;
}

// Each test starts a dialog over pencere_, finds its parts by object name inside the topmost
// dialog box, acts on them with real mouse and key events, and then waits for the task's answer.
// Looking only at the topmost box means one dialog has to be answered before the next is opened.
class TstKafePencereleri : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> pencere_;

    // Looked up anew on each call, never stored: it turns null once the dialog has closed. Tests
    // use QVERIFY(kutu()) to show that a key press did not close it.
    QWidget *kutu() const {
        DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere_.get());
        return k ? k->kutu() : nullptr;
    }
    // The shown one of that key: a part built again leaves its old widgets hidden until deleted.
    template <class T = QWidget> T *parca(const QString &anahtar) const {
        // Null when there is no dialog, no such name, no widget of type T, or just hidden ones, so
        // callers can also use it to check that a part is not shown.
        QWidget *k = kutu();
        if (!k)
            return nullptr;
        // Visibility is asked relative to the box, so only hiding inside the dialog counts, not
        // the state of the window around it.
        for (T *w : k->findChildren<T *>(anahtar))
            if (w->isVisibleTo(k))
                return w;
        return nullptr;
    }
    void bas(const QString &anahtar) {
        QWidget *w = parca(anahtar);
        // On failure this returns from the helper alone; the calling test runs on with the failure
        // recorded, and its later checks may then fail too.
        QVERIFY2(w, qPrintable(anahtar));
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents(); // what the click built shows at the next turn
    }
    // Adds to what the field holds: nothing is cleared first, and an empty metin sends no key at
    // all. To replace the whole text a test calls metinAyarla instead.
    void yaz(const QString &anahtar, const QString &metin) {
        auto *g = parca<KfGirdi>(anahtar);
        QVERIFY2(g, qPrintable(anahtar));
        // One key event per character, with its text: Turkish letters have no key of their own.
        QWidget *alan = g->duzenleyici();
        // Goes one UTF-16 unit at a time, which fits the Turkish letters used here; a character
        // made of a surrogate pair would arrive as two halves.
        for (const QChar c : metin) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(alan, &bas);
            QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(alan, &birak);
        }
        // Lets whatever the typing queued, such as a new layout or error line, take effect before
        // the test looks.
        QCoreApplication::processEvents();
    }
    // The dialogs use two button classes under the same kind of key: DpxDugme is tried first and
    // asked whether it has an action, then KfDugme. A button that isn't shown reads as disabled.
    bool etkin(const QString &anahtar) const {
        if (auto *d = parca<DpxDugme>(anahtar))
            return d->eylemVar();
        auto *d = parca<KfDugme>(anahtar);
        return d && d->etkin();
    }
    // A hidden error label gives empty text, the same as no error.
    QString hata(const QString &anahtar) const {
        auto *l = parca<QLabel>(anahtar);
        return l ? l->text() : QString();
    }

private Q_SLOTS:
    // Runs before every test function and again before each data row, so no dialog or typed text
    // carries over.
    void init() {
        pencere_ = std::make_unique<QWidget>();
        pencere_->resize(1100, 800);
        pencere_->show();
        pencere_->activateWindow();
        // Focus needs an active window: without it QApplication::focusWidget() is null, and the
        // tests that press Esc or Space on it would have nothing to send to.
        QVERIFY(QTest::qWaitForWindowActive(pencere_.get()));
    }
    void cleanup() {
        // The window goes first, with its dialogs, so that anything its destruction hands to
        // deleteLater is also deleted by the next line and not during a later row.
        pencere_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- Confirmation ----
    void onay_data() {
        // How the dialog is answered; onay turns each word into a click or key press, and a word
        // it does not list falls through to the click outside.
        QTest::addColumn<QString>("nasil");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("tamam") << "tamam" << true;
        QTest::newRow("vazgeç") << "vazgec" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("dışarı tık") << "dis" << false;
        // Presses Space without moving the focus first, so it passes only if the dialog opens with
        // the confirm button focused.
        QTest::newRow("odaktaki onay boşlukla") << "enter" << true;
    }
    void onay() {
        QFETCH(QString, nasil);
        QFETCH(bool, beklenen);
        // The dialog is already on screen when the call returns, so its parts can be checked at
        // once. The task is kept and awaited only after an answer has been given. The danger
        // argument is left out here, which gives the brand tone and a primary button.
        auto gorev = kfOnayIste(pencere_.get(), QStringLiteral("Masa 3 ikram edilsin mi?"),
                                QStringLiteral("Kalem tutarı adisyondan düşer."), QStringLiteral("İkram et"));
        auto *cerceve = qobject_cast<KfPencere *>(kutu());
        QVERIFY(cerceve);
        QCOMPARE(cerceve->ton(), kfTonMarka);
        QCOMPARE(cerceve->simge().kod, char32_t(0xF059));
        QVERIFY(cerceve->width() <= 460);
        QCOMPARE(parca<KfDugme>(QStringLiteral("kf-onay-tamam"))->ayar().tur, KfDugmeTuru::birincil);
        // Esc and Space go to whichever widget has the focus, as they would from a keyboard. The
        // last branch clicks the dialog layer itself at (5, 5), a corner point that lies outside
        // the centred box.
        if (nasil == u"tamam")
            bas(QStringLiteral("kf-onay-tamam"));
        else if (nasil == u"vazgec")
            bas(QStringLiteral("kf-onay-vazgec"));
        else if (nasil == u"esc")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (nasil == u"enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else
            QTest::mouseClick(DpxDiyalogKatmani::enUstteki(pencere_.get()), Qt::LeftButton, {}, QPoint(5, 5));
        // Every way of dismissing the dialog counts as false; there is no separate answer for
        // "closed without choosing".
        QCOMPARE(test::bekle(std::move(gorev), 2000), beklenen);
    }

    void onayTehlike() {
        // The final true asks for the danger form: the same dialog and keys as in onay, but with
        // another tone, icon and confirm button. The text under the title is left empty.
        auto gorev = kfOnayIste(pencere_.get(), QStringLiteral("Adisyon iptal edilsin mi?"), QString(),
                                QStringLiteral("İptal et"), {}, true);
        auto *cerceve = qobject_cast<KfPencere *>(kutu());
        QCOMPARE(cerceve->ton(), kfTonTehlike);
        QCOMPARE(cerceve->simge().kod, char32_t(0xF071));
        QCOMPARE(parca<KfDugme>(QStringLiteral("kf-onay-tamam"))->ayar().tur, KfDugmeTuru::tehlike);
        QCOMPARE(parca<KfDugme>(QStringLiteral("kf-onay-vazgec"))->height(), 44);
        bas(QStringLiteral("kf-onay-tamam"));
        QVERIFY(test::bekle(std::move(gorev), 2000));
    }

    // ---- Reason ----
    void sebep() {
        // The ready reasons become pills keyed by their zero-based place in the list: "Yanlış
        // giriş" is kf-sebep-hazir-1.
        auto gorev = kfSebepIste(pencere_.get(), QStringLiteral("Çay iptal edilsin mi?"),
                                 {QStringLiteral("Müşteri vazgeçti"), QStringLiteral("Yanlış giriş")},
                                 QStringLiteral("Kalem mutfağa gönderilmiş."), QStringLiteral("İptal et"));
        QCOMPARE(qobject_cast<KfPencere *>(kutu())->ton(), kfTonTehlike);
        QCOMPARE(parca<KfDugme>(QStringLiteral("kf-sebep-tamam"))->ayar().tur, KfDugmeTuru::tehlike);
        auto *alan = parca<KfGirdi>(QStringLiteral("kf-sebep-alan"));
        // The field has the focus from the start, so a reason can be typed without a click.
        QVERIFY(alan->odakta());
        QCOMPARE(alan->gorunenSatir(), 1);
        // Blanks alone are no reason: the confirm button stays disabled just as for an empty
        // field.
        yaz(QStringLiteral("kf-sebep-alan"), QStringLiteral("   "));
        QVERIFY(!etkin(QStringLiteral("kf-sebep-tamam")));
        QTest::keyClick(alan->metinAlani(), Qt::Key_Return); // nothing to confirm yet
        QVERIFY(kutu());
        bas(QStringLiteral("kf-sebep-hazir-1"));
        // The pill replaces the three blanks typed before; had it been added to them, the text
        // would start with spaces.
        QCOMPARE(alan->metin(), QStringLiteral("Yanlış giriş"));
        QVERIFY(parca<KfHap>(QStringLiteral("kf-sebep-hazir-1"))->secili());
        QVERIFY(etkin(QStringLiteral("kf-sebep-tamam")));
        // Typed behind the pill's text, giving "Yanlış giriş tekrar  "; the answer further down
        // shows that the outer blanks are cut off while the inner ones stay.
        yaz(QStringLiteral("kf-sebep-alan"), QStringLiteral(" tekrar  "));
        QVERIFY(!parca<KfHap>(QStringLiteral("kf-sebep-hazir-1"))->secili()); // edited: no longer the pill
        QTest::keyClick(alan->metinAlani(), Qt::Key_Return);
        QCOMPARE(test::bekle(std::move(gorev), 2000),
                 std::optional<QString>(QStringLiteral("Yanlış giriş tekrar")));

        // The same dialog without ready reasons: no pill may be built, and cancelling returns no
        // value even though a reason was typed.
        auto vazgecilen =
            kfSebepIste(pencere_.get(), QStringLiteral("Reddet"), {}, QString(), QStringLiteral("Reddet"));
        QVERIFY(!parca(QStringLiteral("kf-sebep-hazir-0")));
        yaz(QStringLiteral("kf-sebep-alan"), QStringLiteral("Mutfak kapandı"));
        bas(QStringLiteral("kf-sebep-vazgec"));
        QCOMPARE(test::bekle(std::move(vazgecilen), 2000), std::optional<QString>());
    }

    // ---- Hall name ----
    void salonAdi() {
        auto gorev = kfMetinIste(
            pencere_.get(), QStringLiteral("Masaları gruplayan alan (kat, bölüm, bahçe…)."), QString(),
            QStringLiteral("Yeni salon"), {QStringLiteral("Bahçe"), QStringLiteral("Teras")});
        // The confirm button works here even on an empty field and answers with an error line,
        // unlike the reason dialog, where it is disabled.
        bas(QStringLiteral("kf-metin-tamam"));
        QCOMPARE(hata(QStringLiteral("kf-metin-hata")), QStringLiteral("Salon adı yazın."));
        yaz(QStringLiteral("kafe-salon-ad"), QStringLiteral("   "));
        // Enter takes the same path as the button: a name of blanks is refused and the window
        // stays open.
        QTest::keyClick(parca<KfGirdi>(QStringLiteral("kafe-salon-ad"))->satirAlani(), Qt::Key_Return);
        QVERIFY(kutu()); // still open, the error stays
        QCOMPARE(hata(QStringLiteral("kf-metin-hata")), QStringLiteral("Salon adı yazın."));
        // The suggestion replaces the blanks in the field, as a reason pill does, and shows as
        // selected once the text equals it.
        bas(QStringLiteral("kf-metin-oneri-1"));
        QCOMPARE(parca<KfGirdi>(QStringLiteral("kafe-salon-ad"))->metin(), QStringLiteral("Teras"));
        QVERIFY(parca<KfHap>(QStringLiteral("kf-metin-oneri-1"))->secili());
        // Sets the whole text, where yaz would add to "Teras". The name comes back trimmed, as
        // "Üst Kat".
        parca<KfGirdi>(QStringLiteral("kafe-salon-ad"))->metinAyarla(QStringLiteral("  Üst Kat "));
        bas(QStringLiteral("kf-metin-tamam"));
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<QString>(QStringLiteral("Üst Kat")));

        // A given first text fills the field. Since it was not changed, Esc closes the window at
        // once and returns no value.
        auto yeniden = kfMetinIste(pencere_.get(), QString(), QStringLiteral("Bahçe"),
                                   QStringLiteral("Salonu yeniden adlandır"), {});
        QCOMPARE(parca<KfGirdi>(QStringLiteral("kafe-salon-ad"))->metin(), QStringLiteral("Bahçe"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(test::bekle(std::move(yeniden), 2000), std::optional<QString>());
    }

    // ---- The editor windows' ways out ----
    // Unchanged, the way out (Esc, the × or "Vazgeç") closes at once; changed, it asks and
    // "Vazgeç" keeps the input; Ctrl+S saves what is typed.
    void duzenleyiciKapanis_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("alan");  // typed into (";" between fields); empty: the guest count's plus
        QTest::addColumn<QString>("metin"); // ";" between the fields' texts
        // The exact text duzenleyiciAc builds after saving. Fields that were not typed into show
        // the window's own starting values.
        QTest::addColumn<QString>("kaydedilen");
        QTest::addColumn<QString>("cikis"); // "esc", or the key of the button pressed
        QTest::newRow("salon adı") << 0 << "kafe-salon-ad"
                                   << "2"
                                   << "Bahçe2"
                                   << "esc";
        // The one row with no field to type into: an empty alan makes degistir press plus once,
        // taking 3 guests to 4.
        QTest::newRow("misafir") << 1 << ""
                                 << ""
                                 << "4"
                                 << "esc";
        // Only the code is typed. "Masa 5" comes from the number passed in and 4 is the capacity
        // the window starts with.
        QTest::newRow("masa") << 2 << "kafe-masa-kod"
                              << "B5"
                              << "Masa 5|B5|4"
                              << "esc";
        // The prefix field starts with "Masa", so the typed "B" makes "MasaB". Count 10, first
        // number 1 and capacity 4 are left as they were.
        QTest::newRow("toplu masa") << 3 << "kafe-toplu-onek"
                                    << "B"
                                    << "10|MasaB|1|4"
                                    << "esc";
        // The station was not touched, so "kitchen" is what a new category starts with.
        QTest::newRow("kategori") << 4 << "kafe-kategori-ad"
                                  << "Tatlı"
                                  << "Tatlı|kitchen"
                                  << "esc";
        // The discount: what was typed goes only to the opener, which writes it to the bill.
        for (const char *cikis : {"esc", "kapat", "kafe-indirim-vazgec"})
            QTest::addRow("indirim %s", cikis) << 5 << "kafe-indirim-deger;kafe-indirim-sebep"
                                               << "15;Müdavim"
                                               << "15|Müdavim" << cikis;
    }
    void duzenleyiciKapanis() {
        QFETCH(int, tur);
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, kaydedilen);
        QFETCH(QString, cikis);
        // Makes the same change in the second and third rounds, so that the one differs from the
        // other only in how the window is left.
        const auto degistir = [&] {
            if (alan.isEmpty()) {
                bas(QStringLiteral("kafe-misafir-arti"));
                return;
            }
            // alan and metin are split alike and paired by position: "15;Müdavim" puts 15 in the
            // value field and Müdavim in the reason. Both need the same number of parts.
            const QStringList alanlar = alan.split(u';'), metinler = metin.split(u';');
            for (qsizetype i = 0; i < alanlar.size(); ++i)
                yaz(alanlar.at(i), metinler.at(i));
        };
        // Takes the row's way out, whichever it is, not just Esc: any other value of cikis is the
        // key of a button to press.
        const auto esc = [this, cikis] {
            if (cikis != u"esc") {
                bas(cikis);
                return;
            }
            // Falls back to the dialog box when nothing has the focus, since keyClick needs a
            // widget to send to.
            QWidget *odak = QApplication::focusWidget();
            QTest::keyClick(odak ? odak : kutu(), Qt::Key_Escape);
        };
        // First round: nothing is changed, so the window must close at once, without a value and
        // without asking. Each round gets a fresh Cevap, so geldi starts as false again.
        auto c = std::make_shared<Cevap>();
        duzenleyiciAc(tur, pencere_.get(), c);
        QTRY_VERIFY(kutu());
        esc();
        QTRY_VERIFY(c->geldi);
        QCOMPARE(c->deger, QString());
        QVERIFY(!test::gorunenSoru(pencere_.get()));

        // Second round: the input is changed, then the way out is taken. The first condition has
        // to hold while the window is kept, the second once it has been left, with no value saved.
        c = std::make_shared<Cevap>();
        duzenleyiciAc(tur, pencere_.get(), c);
        QTRY_VERIFY(kutu());
        degistir();
        const QString kalan = test::ayrilmaSorusunuDene(
            pencere_.get(), esc, [&] { return !c->geldi; }, [&] { return c->geldi && c->deger.isEmpty(); });
        // The helper returns a text of what went wrong; empty means the whole exchange went as
        // expected.
        QVERIFY2(kalan.isEmpty(), qPrintable(kalan));

        // Third round: the same change, now saved by Ctrl+S. It is sent to the focused widget, so
        // the shortcut has to work from inside a field too.
        c = std::make_shared<Cevap>();
        duzenleyiciAc(tur, pencere_.get(), c);
        QTRY_VERIFY(kutu());
        degistir();
        QWidget *odak = QApplication::focusWidget();
        QTest::keyClick(odak ? odak : kutu(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(c->geldi);
        QCOMPARE(c->deger, kaydedilen);
    }

    // ---- Discount ----
    void indirim_data() {
        // False types the value as a percentage, true as an amount of money. This decides both the
        // limit and which member of the answer is filled.
        QTest::addColumn<bool>("tutarKipi");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("brut");
        QTest::addColumn<double>("ikram");
        QTest::addColumn<QString>("sebep");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<double>("cevap"); // -1: the apply button stays disabled
        const QString oranHatasi = QStringLiteral("Oran en çok %99,99 olabilir; tamamı için İkram kullanın.");
        const QString tutarHatasi =
            QStringLiteral("İndirim adisyon tutarına eşit ya da büyük olamaz; tamamı için İkram kullanın.");
        const QString gecersiz = QStringLiteral("Geçerli bir değer yazın.");
        // 100 percent is over the top rate of 99,99, which the next row shows to be allowed.
        QTest::newRow("yüzde 100") << false << "100" << 500.0 << 0.0 << "Müdavim" << oranHatasi << -1.0;
        QTest::newRow("yüzde 99,99") << false << "99,99" << 500.0 << 0.0 << "Müdavim"
                                     << "" << 99.99;
        // Zero is refused with an error, while an empty field in the next row gives no error and
        // merely leaves the button disabled.
        QTest::newRow("sıfır") << false << "0" << 500.0 << 0.0 << "Müdavim" << gecersiz << -1.0;
        QTest::newRow("boş") << false << "" << 500.0 << 0.0 << "Müdavim"
                             << "" << -1.0;
        QTest::newRow("iki virgül") << false << "1,2,3" << 500.0 << 0.0 << "Müdavim"
                                    << "“1,2,3” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50)."
                                    << -1.0;
        // With a single digit after it, the dot is read as a decimal point: "12.5" is 12.5.
        // Further down, "1.000" has three digits after the dot and is read as 1000.
        QTest::newRow("yüzde 12.5 on iki buçuk") << false << "12.5" << 500.0 << 0.0 << "Kampanya"
                                                 << "" << 12.5;
        // Gross 120 less 20 given free leaves 100, and the discount must stay below that: 100 is
        // refused and 99,99 in the next row is accepted.
        QTest::newRow("tutar azamide") << true << "100" << 120.0 << 20.0 << "Personel" << tutarHatasi << -1.0;
        QTest::newRow("tutar azaminin altı") << true << "99,99" << 120.0 << 20.0 << "Personel"
                                             << "" << 99.99;
        QTest::newRow("noktalı bin") << true << "1.000" << 5000.0 << 0.0 << "Personel"
                                     << "" << 1000.0;
        // With both signs present the dot groups thousands and the comma starts the decimals:
        // "1.250,5" is 1250.5.
        QTest::newRow("noktalı ve virgüllü") << true << "1.250,5" << 5000.0 << 0.0 << "Personel"
                                             << "" << 1250.5;
        QTest::newRow("12.5 tutar") << true << "12.5" << 5000.0 << 0.0 << "Personel"
                                    << "" << 12.5;
        // The amount is fine here, so there is no error line; the missing reason alone keeps the
        // button disabled. Blanks in the next row count as missing too.
        QTest::newRow("sebepsiz") << true << "50" << 120.0 << 0.0 << ""
                                  << "" << -1.0;
        QTest::newRow("boşluk sebep") << true << "50" << 120.0 << 0.0 << "   "
                                      << "" << -1.0;
    }
    void indirim() {
        QFETCH(bool, tutarKipi);
        QFETCH(QString, metin);
        QFETCH(double, brut);
        QFETCH(double, ikram);
        QFETCH(QString, sebep);
        QFETCH(QString, hata);
        QFETCH(double, cevap);
        auto gorev = kafeIndirimIste(pencere_.get(), adisyon(brut, ikram));
        auto *cerceve = qobject_cast<DpxFormPenceresi *>(kutu());
        QCOMPARE(cerceve->objectName(), QStringLiteral("kafe-indirim-penceresi"));
        // The bill has no discount yet, so the line about an applied one must not be shown;
        // indirimKaldir checks the opposite.
        QVERIFY(!parca(QStringLiteral("kafe-indirim-uygulanan")));
        QVERIFY(parca<KfGirdi>(QStringLiteral("kafe-indirim-deger"))->odakta());
        // The mode is chosen before typing because switching empties the value field.
        if (tutarKipi)
            bas(QStringLiteral("kafe-indirim-tur-tutar"));
        yaz(QStringLiteral("kafe-indirim-deger"), metin);
        if (!sebep.isEmpty())
            yaz(QStringLiteral("kafe-indirim-sebep"), sebep);
        // parca finds visible labels only, so a hidden error line compares as empty text.
        auto *hataSatiri = parca<QLabel>(QStringLiteral("kafe-indirim-hata"));
        QCOMPARE(hataSatiri ? hataSatiri->text() : QString(), hata);
        QCOMPARE(etkin(QStringLiteral("kafe-indirim-uygula")), cevap >= 0);
        // Enter in the reason field stands for the apply button: it answers when the input is
        // valid and has to do nothing otherwise.
        QTest::keyClick(parca<KfGirdi>(QStringLiteral("kafe-indirim-sebep"))->satirAlani(), Qt::Key_Return);
        if (cevap < 0) {
            QVERIFY(kutu()); // Enter did nothing
            bas(QStringLiteral("kafe-indirim-vazgec"));
            // Something was typed: the window asks before dropping it.
            QTRY_VERIFY(test::gorunenSoru(pencere_.get()));
            QVERIFY(test::soruyaBas(pencere_.get(), "onay"));
            QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<KafeIndirimSecimi>());
            return;
        }
        // Just one of tutar and oran is filled, chosen by the mode. The other stays unset, so the
        // comparison also fails if the window fills in both.
        KafeIndirimSecimi beklenen;
        (tutarKipi ? beklenen.tutar : beklenen.oran) = cevap;
        beklenen.sebep = sebep.trimmed();
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<KafeIndirimSecimi>(beklenen));
    }

    // The error line keeps its room: the reason field (and the chips beside it) stay where they
    // were as the error comes and goes.
    void indirimHatasiYeriniKorur() {
        auto gorev = kafeIndirimIste(pencere_.get(), adisyon(120, 20));
        // The same widget is followed through the whole test, including the change of mode, so the
        // window has to keep this field rather than build a new one.
        auto *sebep = parca<QWidget>(QStringLiteral("kafe-indirim-sebep"));
        QVERIFY(sebep);
        // Pending events run first so that the layout has settled. The position is taken in window
        // coordinates, so it would also show the dialog itself growing or moving.
        const auto yeri = [&] {
            QCoreApplication::processEvents();
            return sebep->mapTo(pencere_.get(), QPoint());
        };
        // Measured before any error has appeared; this is the place the field must keep.
        const QPoint once = yeri();
        yaz(QStringLiteral("kafe-indirim-deger"), QStringLiteral("0"));
        QCOMPARE(parca<QLabel>(QStringLiteral("kafe-indirim-hata"))->text(),
                 QStringLiteral("Geçerli bir değer yazın."));
        QCOMPARE(yeri(), once);
        yaz(QStringLiteral("kafe-indirim-deger"), QString());
        QCOMPARE(yeri(), once);
        // The amount mode has chips of its own; from there the longest error (two lines).
        bas(QStringLiteral("kafe-indirim-tur-tutar"));
        // Measured again after the switch: the other chips may take up different room, so only
        // positions within one mode are compared.
        const QPoint tutarda = yeri();
        // 500 is well over the limit of 100 for this bill, which brings up the longer message.
        yaz(QStringLiteral("kafe-indirim-deger"), QStringLiteral("500"));
        QVERIFY(parca<QLabel>(QStringLiteral("kafe-indirim-hata"))->text().startsWith(u"İndirim adisyon"));
        QCOMPARE(yeri(), tutarda);
        yaz(QStringLiteral("kafe-indirim-deger"), QString());
        QCOMPARE(yeri(), tutarda);
        bas(QStringLiteral("kafe-indirim-vazgec"));
        // A value is still typed: the window asks before dropping it.
        QTRY_VERIFY(test::gorunenSoru(pencere_.get()));
        QVERIFY(test::soruyaBas(pencere_.get(), "onay"));
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<KafeIndirimSecimi>());
    }

    void indirimHazirlari() {
        auto gorev = kafeIndirimIste(pencere_.get(), adisyon(120, 20));
        QStringList oranlar;
        // Chips from a mode that was left may still exist as hidden children, so only visible ones
        // are collected. The comparison also checks their order.
        for (KfHap *h : kutu()->findChildren<KfHap *>())
            if (h->isVisibleTo(kutu()) && h->objectName().startsWith(u"kafe-indirim-hazir-"))
                oranlar << h->ayar().etiket;
        QCOMPARE(oranlar, (QStringList{"%5", "%10", "%15", "%20", "%25", "%50"}));
        yaz(QStringLiteral("kafe-indirim-sebep"), QStringLiteral("Kampanya"));
        yaz(QStringLiteral("kafe-indirim-deger"), QStringLiteral("15"));
        bas(QStringLiteral("kafe-indirim-tur-tutar")); // switching empties the value, keeps the reason
        QCOMPARE(parca<KfGirdi>(QStringLiteral("kafe-indirim-deger"))->metin(), QString());
        QCOMPARE(parca<KfGirdi>(QStringLiteral("kafe-indirim-sebep"))->metin(), QStringLiteral("Kampanya"));
        // Amount mode adds a suffix label to the value field.
        QVERIFY(parca<QLabel>(QStringLiteral("kf-girdi-son-ek")));
        QStringList tutarlar;
        // 19 is the length of "kafe-indirim-hazir-", so "kafe-indirim-hazir-20" leaves "20".
        // Joining it to the label checks that key and text belong to the same amount.
        for (KfHap *h : kutu()->findChildren<KfHap *>())
            if (h->isVisibleTo(kutu()) && h->objectName().startsWith(u"kafe-indirim-hazir-"))
                tutarlar << h->objectName().mid(19) + QLatin1Char('=') + h->ayar().etiket;
        QCOMPARE(tutarlar,
                 (QStringList{"10=10,00 ₺", "20=20,00 ₺", "50=50,00 ₺"})); // below the maximum of 100
        bas(QStringLiteral("kafe-indirim-hazir-20"));
        QCOMPARE(parca<KfGirdi>(QStringLiteral("kafe-indirim-deger"))->metin(), QStringLiteral("20"));
        QVERIFY(parca<KfHap>(QStringLiteral("kafe-indirim-hazir-20"))->secili());
        bas(QStringLiteral("kafe-indirim-tur-tutar")); // the selected mode again: empties once more
        QCOMPARE(parca<KfGirdi>(QStringLiteral("kafe-indirim-deger"))->metin(), QString());
        // The chip gives the value and the reason is still there from before both switches, so the
        // window can be applied with no more typing.
        bas(QStringLiteral("kafe-indirim-hazir-50"));
        bas(QStringLiteral("kafe-indirim-uygula"));
        QCOMPARE(test::bekle(std::move(gorev), 2000),
                 std::optional<KafeIndirimSecimi>(
                     KafeIndirimSecimi{.tutar = 50.0, .sebep = QStringLiteral("Kampanya")}));
    }

    void indirimKaldir() {
        // A bill with a discount of 45 and an empty table name. The subtitle then says "Adisyon"
        // in place of the table, and its subtotal stays at 300,00, not lowered by the 45.
        auto gorev = kafeIndirimIste(pencere_.get(), adisyon(300, 0, 45, QString()));
        auto *cerceve = qobject_cast<DpxFormPenceresi *>(kutu());
        QCOMPARE(cerceve->altBaslik(),
                 QStringLiteral("Adisyon · ara toplam 300,00 ₺. Kesin tutarı sunucu hesaplar."));
        QVERIFY(parca(QStringLiteral("kafe-indirim-uygulanan")));
        // Removing needs neither a value nor a reason and answers straight away.
        bas(QStringLiteral("kafe-indirim-kaldir"));
        const std::optional<KafeIndirimSecimi> sonuc = test::bekle(std::move(gorev), 2000);
        // A removal comes back as a rate of 0 without a reason. It can't be mixed up with typed
        // input, as the window refuses a typed "0".
        QVERIFY(sonuc && sonuc->kaldir());
        QCOMPARE(*sonuc, KafeIndirimSecimi{.oran = 0.0});
    }

    // ---- Guests ----
    void misafir_data() {
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<int>("gosterilen");
        QTest::addColumn<bool>("eksi");
        QTest::addColumn<bool>("arti");
        // Zero guests is not shown as it is but opens at 2, with room to go both ways.
        QTest::newRow("sıfır 2 olur") << 0 << 2 << true << true;
        // 1 is the lowest count, so minus is disabled there.
        QTest::newRow("bir") << 1 << 1 << false << true;
        // 900 is brought down to the top count of 500, where plus is disabled; 499 in the next row
        // still has both.
        QTest::newRow("900 en çok 500") << 900 << 500 << true << false;
        QTest::newRow("499") << 499 << 499 << true << true;
    }
    void misafir() {
        QFETCH(int, baslangic);
        QFETCH(int, gosterilen);
        QFETCH(bool, eksi);
        QFETCH(bool, arti);
        auto gorev = kafeMisafirIste(pencere_.get(), baslangic);
        // The number shown at the start is already the corrected one, and saving returns it rather
        // than the number passed in.
        QCOMPARE(parca<KfAdetSecici>(QStringLiteral("kafe-misafir-secici"))->metin(),
                 QString::number(gosterilen));
        QCOMPARE(parca<AdetTus>(QStringLiteral("kafe-misafir-eksi"))->etkin(), eksi);
        QCOMPARE(parca<AdetTus>(QStringLiteral("kafe-misafir-arti"))->etkin(), arti);
        QCOMPARE(parca<AdetTus>(QStringLiteral("kafe-misafir-arti"))->height(), 56);
        bas(QStringLiteral("kafe-misafir-kaydet")); // unchanged, still answered
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<int>(gosterilen));
    }

    void misafirDegisir() {
        auto gorev = kafeMisafirIste(pencere_.get(), 3);
        // The chip that equals the current count is selected from the start.
        QVERIFY(parca<KfHap>(QStringLiteral("kafe-misafir-hazir-3"))->secili());
        bas(QStringLiteral("kafe-misafir-arti"));
        bas(QStringLiteral("kafe-misafir-arti"));
        QCOMPARE(parca<KfAdetSecici>(QStringLiteral("kafe-misafir-secici"))->metin(), QStringLiteral("5"));
        // A chip sets the count outright: 5 becomes 1, which also disables minus.
        bas(QStringLiteral("kafe-misafir-hazir-1"));
        QCOMPARE(parca<KfAdetSecici>(QStringLiteral("kafe-misafir-secici"))->metin(), QStringLiteral("1"));
        QVERIFY(!parca<AdetTus>(QStringLiteral("kafe-misafir-eksi"))->etkin());
        // 8 from the chip, then one press of minus, saves 7: the buttons go on from the chip's
        // number.
        bas(QStringLiteral("kafe-misafir-hazir-8"));
        bas(QStringLiteral("kafe-misafir-eksi"));
        bas(QStringLiteral("kafe-misafir-kaydet"));
        QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<int>(7));

        // Cancelling returns no value rather than the 4 it began with, so the caller can tell it
        // from saving an unchanged count.
        auto vazgecilen = kafeMisafirIste(pencere_.get(), 4);
        bas(QStringLiteral("kafe-misafir-vazgec"));
        QCOMPARE(test::bekle(std::move(vazgecilen), 2000), std::optional<int>());
    }

    // ---- Status cards ----
    void durumKarti_data() {
        QTest::addColumn<int>("durum"); // -1: no status
        QTest::addColumn<bool>("ucYok");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<uint>("tonOn");
        QTest::addColumn<QStringList>("dugmeler");
        // ucYok is looked at before the status: the same 403 that gives "Yetkiniz yok" in the next
        // row gives the "not active yet" card here.
        QTest::newRow("uç yok 403'ten önce")
            << 403 << true << "Sunucuda henüz etkin değil" << uint(kfTonUyari.on)
            << QStringList{"kafe-durum-tekrar", "kafe-durum-web"};
        // Trying again would not help without permission, so this card has no buttons, while the
        // two failures below offer a retry.
        QTest::newRow("403") << 403 << false << "Yetkiniz yok" << uint(kfTonTehlike.on) << QStringList{};
        QTest::newRow("500") << 500 << false << "Yüklenemedi" << uint(kfTonTehlike.on)
                             << QStringList{"kafe-durum-tekrar"};
        QTest::newRow("bağlantı") << -1 << false << "Yüklenemedi" << uint(kfTonTehlike.on)
                                  << QStringList{"kafe-durum-tekrar"};
    }
    void durumKarti() {
        QFETCH(int, durum);
        QFETCH(bool, ucYok);
        QFETCH(QString, baslik);
        QFETCH(uint, tonOn);
        QFETCH(QStringList, dugmeler);
        AdresYakalayici yakalayici;
        // Calls to openUrl with an https address now go to yakalayici, so the click on the web
        // button starts no browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &yakalayici, "ac");
        // A negative durum becomes an error with no status at all. The kind is forbidden in every
        // row, so the expected cards show that the choice rests on the status and ucYok, not on
        // the kind.
        const KafeHata hata(QStringLiteral("Bu işlem için kafe yetkiniz yok."),
                            durum < 0 ? std::nullopt : std::optional<int>(durum), ApiErrorKind::forbidden,
                            Json::object(), {}, false, ucYok);
        // Counts the calls of the retry callback. It is declared before the card, so it outlives
        // the lambda the card holds.
        int tekrar = 0;
        std::unique_ptr<KfDurumKarti> kart(kafeDurumKarti(
            hata, [&] { ++tekrar; }, QStringLiteral("/zelpa-kafem/menu")));
        kart->resize(900, 600);
        kart->show();
        QCOMPARE(kart->baslik(), baslik);
        QCOMPARE(uint(kart->ton().on), tonOn);
        // Names are compared in order because the clicks below pick buttons by position: retry
        // first, web second.
        QStringList anahtarlar;
        for (QWidget *w : kart->eylemler())
            anahtarlar << w->objectName();
        QCOMPARE(anahtarlar, dugmeler);
        if (ucYok) {
            QVERIFY(kart->metin().startsWith(KafeHata::kUcYok));
            QVERIFY(kart->metin().endsWith(u"Yayın tamamlanınca bu ekran kendiliğinden çalışır."));
            QTest::mouseClick(kart->eylemler().at(1), Qt::LeftButton);
            // Exactly one address, and its path is the one handed to kafeDurumKarti; the host is
            // not compared.
            QCOMPARE(yakalayici.adresler.size(), 1);
            QCOMPARE(yakalayici.adresler.first().path(), QStringLiteral("/zelpa-kafem/menu"));
        } else {
            // The other cards show the error's own message unchanged.
            QCOMPARE(kart->metin(), hata.mesaj());
        }
        if (!dugmeler.isEmpty()) {
            QTest::mouseClick(kart->eylemler().first(), Qt::LeftButton);
            // Exactly one call: the earlier click on the web button must not have set off a retry.
            QCOMPARE(tekrar, 1);
        }
        // Takes the handler off before yakalayici goes out of scope, so that later tests don't
        // reach it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        // The card for a permission known to be lacking without any request: it has the same title
        // as the 403 card and no buttons either.
        std::unique_ptr<KfDurumKarti> yetkisiz(
            kafeYetkiYokKarti(QStringLiteral("Menü yönetimi yetkiniz yok.")));
        QCOMPARE(yetkisiz->baslik(), QStringLiteral("Yetkiniz yok"));
        QCOMPARE(yetkisiz->simge().kod, char32_t(0xF023));
        QVERIFY(yetkisiz->eylemler().isEmpty());
    }
};

} // namespace kafe_pencere_testi

#include "tests/destek/test_kaydi.h"
// The .moc include below is needed because the Q_OBJECT classes are declared in this .cpp and not
// in a header.
QTEST_MAIN(kafe_pencere_testi::TstKafePencereleri)
#include "tst_kafe_pencereleri.moc"
