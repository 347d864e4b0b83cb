// The expenses screen and its row windows offscreen against the stand-in: the route's filters
// (an old month and an inactive category as extra entries), the tiles and chips that filter on a
// copy back to page 1, the debounced search, what each user may do, the blocking state; the
// payment window's default account, its required account and the payment it writes; the
// confirmations' lines; the form drawer and the payment window asking before typed input goes.
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/masraf/masraf_formu.h"
#include "app/ekranlar/finans/masraf/masraf_pencereleri.h"
#include "app/ekranlar/finans/masraf/masraf_tekrar_penceresi.h"
#include "app/ekranlar/finans/masraf/masraflar_ekrani.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_masraflar_ekrani {

namespace {

// Ids passed to Ortam::kur to choose who is signed in. yetkiler_data sets out what each may do:
// the first everything tested there, the second all but deleting, the third none of it.
constexpr qint64 kSahip = 1, kFinans = 35, kIzleyici = 36;

// One signed-in demo session per test. Declare it before the screen: locals are destroyed in
// reverse order, so the screen goes first, while the session it was built on still exists.
struct Ortam : DemoOturumu {
    Ortam() : DemoOturumu(DemoOturumu::ogleAyarlari()) {}
    // Puts the finance entry alone into the module list. It has to succeed before ekran() is
    // called, because that dereferences oturum.
    bool kur(qint64 kullanici) {
        return DemoOturumu::kur(kullanici, [](Kapsayici &k) { modulListesiniKoy(k, {finansKaydi()}); });
    }
    // Creates the screen from its route and shows it at a fixed size. If the route gives some
    // other widget or none, the result is null and w deletes what was made, so callers check it
    // first.
    std::unique_ptr<MasraflarEkrani> ekran(const QString &rota) {
        std::unique_ptr<QWidget> w(ekranUret(*oturum, rota));
        auto *e = qobject_cast<MasraflarEkrani *>(w.get());
        if (!e)
            return nullptr;
        // Ownership passes from w to the pointer returned below; without this line both would
        // delete the same screen.
        w.release();
        e->resize(1400, 860);
        // An expense named by the route's "id" opens when the screen is shown, so rotaIdFormu
        // depends on this call.
        e->show();
        return std::unique_ptr<MasraflarEkrani>(e);
    }
};

bool yuklendi(MasraflarEkrani &e) {
    // Both conditions are needed: a page may still be the one from the previous filter, and an
    // idle moment may come before the first page. On a timeout the result is false, so wrap the
    // call in QVERIFY.
    return QTest::qWaitFor([&] { return e.denetleyici().sonSayfa() && !e.denetleyici().yukleniyor(); }, 8000);
}

// The expense form a drawer shows, wherever it was put.
MasrafFormuGovdesi *acikForm() {
    // Searches every top-level widget, since the form need not be a child of the screen. Hidden
    // forms are passed over, which lets null mean "no form open".
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = w->findChild<MasrafFormuGovdesi *>(); f && f->isVisible())
            return f;
    return nullptr;
}

// Replaces a retry wait: it ignores the requested time but still suspends for 5 ms, so the caller
// goes through the event loop as it would with a real wait.
QCoro::Task<> kisa(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
}

// The drawer's body wherever its drawer was put.
MasrafTekrarlarGovdesi *acikCekmece() {
    // Works like acikForm: a hidden body does not count, so null means that no drawer is open.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = w->findChild<MasrafTekrarlarGovdesi *>(); g && g->isVisible())
            return g;
    return nullptr;
}

QList<MasrafTekrari> sablonlar(Kapsayici &oturum) {
    // Asks the server through the client and not the drawer, so a check sees what was really
    // written.
    return bekle(masrafIstemciProvider(oturum).tekrarlar()).tekrarlar;
}

// Empty when the id is gone, which the deletion checks rely on. A caller that dereferences the
// result directly must be sure that the template still exists.
std::optional<MasrafTekrari> sablon(Kapsayici &oturum, qint64 id) {
    for (const MasrafTekrari &t : sablonlar(oturum))
        if (t.id == id)
            return t;
    return std::nullopt;
}

// The leave question open anywhere, or null.
QWidget *acikSoru() {
    // The question is found by its object name, in whichever window it was opened.
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QWidget *k : w->findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
            if (k->isVisible())
                return k;
    return nullptr;
}

// Answers the open question: "Kaydetmeden ayrıl" when ayril, else "Vazgeç".
bool soruyuYanitla(bool ayril) {
    QWidget *s = nullptr;
    // The question opens some time after the key or click, so the condition looks for it again
    // each time and keeps the match in s. No question within 3 s gives false.
    if (!QTest::qWaitFor([&] { return (s = acikSoru()) != nullptr; }, 3000))
        return false;
    return tiklandi(s->findChild<QWidget *>(ayril ? QStringLiteral("onay") : QStringLiteral("vazgec")));
}

// Lets a test go on while a window is open. The coroutine keeps its own copy of the shared
// pointer, so the slot stays valid even if the task ends after the test has returned. An empty
// slot means the window has not answered yet.
template <class T> QCoro::Task<> sonucuYaz(QCoro::Task<T> gorev, std::shared_ptr<std::optional<T>> sonuc) {
    *sonuc = co_await gorev;
}

template <class T> QStringList etiketler(DpxSecici<T> *s) {
    QStringList l;
    for (const DpxSecenek<T> &o : s->ogeler())
        l << o.etiket;
    return l;
}

} // namespace

class TstMasraflarEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The route's filters; a month older than the last two years and a category that is not
    // active appear as extra entries of their pickers.
    void rotaSuzgecleri() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // "bas" is in the route to show that it is ignored, and the blanks around "kira" to show
        // that they are trimmed.
        auto e = o.ekran(
            QStringLiteral("/masraflar?durum=odendi&ay=2019-04&kalem=24&q=%20kira%20&bas=2026-01-01"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        QCOMPARE(e->sorgu().durum, QStringLiteral("odendi"));
        QCOMPARE(e->sorgu().ay, QStringLiteral("2019-04"));
        QCOMPARE(e->sorgu().q, QStringLiteral("kira"));
        QVERIFY(e->sorgu().bas.isEmpty());
        QVERIFY(e->findChild<FinCip *>(QStringLiteral("cip:odendi"))->ayar().secili);
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("temizle"))->isVisibleTo(e.get()));
        QVERIFY(QTest::qWaitFor(
            [&] { return bool(e->findChild<DpxSecici<qint64> *>(QStringLiteral("kalem"))); }));
        // The "all" entry and the route's own category already make two, so more than two means
        // that the server's categories have arrived. The picker is looked up afresh each time in
        // case it is rebuilt.
        QVERIFY(QTest::qWaitFor([&] {
            auto *k = e->findChild<DpxSecici<qint64> *>(QStringLiteral("kalem"));
            return k && etiketler(k).size() > 2;
        }));
        const QStringList kalemler = etiketler(e->findChild<DpxSecici<qint64> *>(QStringLiteral("kalem")));
        QCOMPARE(kalemler.first(), QStringLiteral("Tüm kalemler"));
        // The inactive category is not among those loaded, so its label is made from the id.
        QCOMPARE(kalemler.last(), QStringLiteral("Kalem #24"));
        const QStringList aylar = etiketler(e->findChild<DpxSecici<QString> *>(QStringLiteral("ay")));
        // Twenty-four months, April 2019 added at the end, and one further entry.
        QCOMPARE(aylar.size(), 26);
        QCOMPARE(aylar.last(), QStringLiteral("Nisan 2019"));
        // Nothing that old: the filtered empty state offers to clear.
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("suzgecleriTemizle")));
        // Without filters the list is back to a full first page of 50 rows.
        e->temizle();
        QVERIFY(!e->sorgu().filtreVar());
        QVERIFY(yuklendi(*e));
        QCOMPARE(e->kart()->tablo()->tabloModeli()->rowCount(), 50);
    }

    // Tiles and chips filter on a copy back to page 1, keeping the page size; the search waits
    // 350 ms after the last key, Enter goes at once.
    void suzgecler() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto e = o.ekran(QStringLiteral("/masraflar"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        // Page and size are both moved off their defaults first, so that the next filter can show
        // that one is reset and the other kept.
        e->filtrele(e->sorgu().kopya({.sayfa = 3, .limit = 25}));
        QVERIFY(yuklendi(*e));
        e->findChild<FinKpi *>(QStringLiteral("kutu:gecikmis"));
        e->filtrele(e->sorgu().kopya({.durum = QStringLiteral("gecikmis")}));
        QCOMPARE(e->sorgu().sayfa, 1);
        QCOMPARE(e->sorgu().limit, 25);
        QVERIFY(yuklendi(*e));
        // The filter runs on the server while the flag is read per row; the two have to agree.
        for (const MasrafSatiri &m : e->denetleyici().sonSayfa()->satirlar)
            QVERIFY(m.gecikmis && !m.odendi());
        QVERIFY(e->findChild<FinCip *>(QStringLiteral("cip:gecikmis"))->ayar().secili);
        // A month empties the days; a day empties the month.
        e->filtrele(e->sorgu().kopya({.bas = QStringLiteral("2026-01-01")}));
        // An empty text given to kopya clears the field, whereas a field not named keeps its
        // value. That is why both days are named here.
        e->filtrele(e->sorgu().kopya({.ay = QStringLiteral("2026-02"), .bas = QString(), .bit = QString()}));
        QVERIFY(e->sorgu().bas.isEmpty());

        auto *ara = e->findChild<DpxGirdi *>(QStringLiteral("ara"));
        QVERIFY(ara);
        const int once = masrafListeProvider(*o.oturum).boyut();
        Q_UNUSED(once);
        ara->alan()->setFocus();
        QTest::keyClicks(ara->alan(), QStringLiteral("kir"));
        // Checked straight after the keys, while the search is still waiting; a query sent on each
        // key would already show here.
        QVERIFY(e->sorgu().q.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(e->sorgu().q, QStringLiteral("kir"), 2000);
        QTest::keyClicks(ara->alan(), QStringLiteral("a"));
        QTest::keyClick(ara->alan(), Qt::Key_Return);
        // Compared without waiting: Enter must apply the text at once and not leave it to the
        // timer.
        QCOMPARE(e->sorgu().q, QStringLiteral("kira"));
    }

    // The server's total of what the filter found stands under the rows.
    void suzgectekiToplam() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto e = o.ekran(QStringLiteral("/masraflar?durum=odenecek"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        const std::optional<MasrafListesi> &l = e->denetleyici().sonSayfa();
        // The total is optional, so its presence is checked before it is dereferenced below.
        QVERIFY(l && !l->satirlar.isEmpty() && l->ozet.seciliToplam);
        auto *alt = e->findChild<QLabel *>(QStringLiteral("dpx-liste-alt-toplam"));
        QVERIFY(alt && alt->isVisibleTo(e.get()));
        // The label holds markup, so the amount is escaped before it goes between the bold tags.
        QCOMPARE(alt->text(), QStringLiteral("Süzgeçteki toplam: <b>%1</b>")
                                  .arg(crPara(*l->ozet.seciliToplam).toHtmlEscaped()));
    }

    // (user) → header export, row actions.
    void yetkiler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("odeyebilir");
        QTest::addColumn<bool>("silebilir");
        QTest::addColumn<bool>("disaAktarir");
        QTest::addColumn<bool>("yeniVar");
        QTest::newRow("owner") << kSahip << true << true << true << true;
        // Deleting is a right of its own: the clerk may pay, edit, export and add, but not delete.
        QTest::newRow("finance clerk") << kFinans << true << false << true << true;
        QTest::newRow("viewer") << kIzleyici << false << false << false << false;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, odeyebilir);
        QFETCH(bool, silebilir);
        QFETCH(bool, disaAktarir);
        QFETCH(bool, yeniVar);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        // The filter makes sure that the first row is unpaid, which the checks on "odendi" and
        // "odenmedi" below depend on.
        auto e = o.ekran(QStringLiteral("/masraflar?durum=odenecek"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("disaAktar"))), disaAktarir);
        const MasrafSatiri m = e->denetleyici().sonSayfa()->satirlar.front();
        QCOMPARE(e->eylemler(m).contains(QStringLiteral("odendi")), odeyebilir);
        QCOMPARE(e->eylemler(m).contains(QStringLiteral("sil")), silebilir);
        // In all three rows editing goes with the right to pay.
        QCOMPARE(e->eylemler(m).contains(QStringLiteral("duzenle")), odeyebilir);
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("yeni"))), yeniVar);
        QVERIFY(!e->eylemler(m).contains(QStringLiteral("odenmedi")));
        // Changes a copy of the row instead of paying it on the server. The actions follow from
        // the row passed in and the user's rights.
        MasrafSatiri odenmis = m;
        odenmis.odemeDurumu = QStringLiteral("odendi");
        odenmis.belgeVar = true;
        const QStringList e2 = e->eylemler(odenmis);
        QCOMPARE(e2.contains(QStringLiteral("odenmedi")), odeyebilir);
        QVERIFY(!e2.contains(QStringLiteral("odendi")));
        // Checked for each of the three users: the viewer, too, may open and download a document.
        QVERIFY(e2.contains(QStringLiteral("belge")) && e2.contains(QStringLiteral("belge_indir")));
    }

    // The route's "id" opens that expense in the form once the screen is shown; "Yeni Masraf"
    // opens an empty one; an id the server does not have opens none.
    void rotaIdFormu() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // The id comes from the server's own list, so the form is sure to have something to open.
        const MasrafSatiri m =
            bekle(masrafIstemciProvider(*o.oturum).liste(MasrafSorgusu{})).satirlar.front();
        {
            // This screen lives in the block alone. acikForm searches all windows, so a form left
            // over from here would spoil the last check, which expects none.
            auto e = o.ekran(QStringLiteral("/masraflar?id=%1").arg(m.id));
            QVERIFY(e);
            QVERIFY(QTest::qWaitFor([] { return acikForm() != nullptr; }, 8000));
            MasrafFormuGovdesi *f = acikForm();
            QCOMPARE(f->baslik(), QStringLiteral("Masrafı Düzenle"));
            QCOMPARE(f->altBaslik(), crTarih(m.masrafTarihi) + QStringLiteral(" · ") + crPara(m.tutar));
            dpxDiyalogKapat(f);
            // Wait until the old form is gone, or the next acikForm could return it in place of
            // the new one.
            QVERIFY(QTest::qWaitFor([] { return acikForm() == nullptr; }, 5000));
            QVERIFY(yuklendi(*e));
            QVERIFY(tiklandi(e->findChild<QWidget *>(QStringLiteral("yeni"))));
            QVERIFY(QTest::qWaitFor([] { return acikForm() != nullptr; }, 5000));
            QCOMPARE(acikForm()->baslik(), QStringLiteral("Yeni Masraf"));
            dpxDiyalogKapat(acikForm());
            QVERIFY(QTest::qWaitFor([] { return acikForm() == nullptr; }, 5000));
        }
        auto yok = o.ekran(QStringLiteral("/masraflar?id=99999999"));
        QVERIFY(yok);
        QVERIFY(yuklendi(*yok));
        // Absence cannot be waited for, so a form opened by mistake gets 200 ms to appear.
        QTest::qWait(200);
        QVERIFY(!acikForm());
    }

    void engel() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        bekle(masrafIstemciProvider(*o.oturum).yaz(QStringLiteral("/_demo/finans"),
                                                   Json{{"eski_sunucu", true}}, QStringLiteral("ayar")));
        auto e = o.ekran(QStringLiteral("/masraflar"));
        QVERIFY(e);
        // Waits for the blocking state and not with yuklendi, which needs a loaded page.
        QVERIFY(QTest::qWaitFor([&] { return e->engelli(); }, 8000));
        QVERIFY(!e->kart()->isVisibleTo(e.get()));
        // The owner normally has the export button, so its absence comes from the block and not
        // from missing rights.
        QVERIFY(!e->findChild<QWidget *>(QStringLiteral("disaAktar")));
    }

    // The form drawer's ways out ("Vazgeç", Esc, "Kapat" in the corner): an untouched form closes
    // at once; a typed amount asks first, "Vazgeç" on the question keeps it, leaving drops it and
    // sends nothing.
    void formKapatmaSorar_data() {
        QTest::addColumn<QString>("yol");
        QTest::newRow("vazgec") << QStringLiteral("vazgec");
        QTest::newRow("esc") << QStringLiteral("esc");
        QTest::newRow("kapat") << QStringLiteral("kapat");
    }
    void formKapatmaSorar() {
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto e = o.ekran(QStringLiteral("/masraflar"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        // Takes the form on each call because the test opens more than one. The result says
        // whether the click landed, so a missing button fails the check instead of passing as
        // "nothing happened".
        const auto kapat = [&](MasrafFormuGovdesi *f) {
            if (yol == u"vazgec")
                return tiklandi(f->vazgecDugmesi);
            if (yol == u"kapat")
                return tiklandi(f->cekmece->findChild<DpxKapatDugmesi *>());
            // A real key press goes to the widget with the focus; the form receives it when
            // nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape);
            return true;
        };
        QVERIFY(tiklandi(e->findChild<QWidget *>(QStringLiteral("yeni"))));
        QVERIFY(QTest::qWaitFor([] { return acikForm() != nullptr; }, 5000));
        QVERIFY(!acikForm()->kirli());
        QVERIFY(kapat(acikForm()));
        QVERIFY(QTest::qWaitFor([] { return acikForm() == nullptr; }, 5000));
        // Checked after the form has closed: an untouched form must not leave a question behind.
        QVERIFY(!acikSoru());

        // Counted before typing and compared at the end, so earlier requests do not matter; just a
        // new POST would change the number.
        const qsizetype yazilan = o.istekler.count(QStringLiteral("POST /api/mobile/finans/masraflar"));
        QVERIFY(tiklandi(e->findChild<QWidget *>(QStringLiteral("yeni"))));
        QVERIFY(QTest::qWaitFor([] { return acikForm() != nullptr; }, 5000));
        acikForm()->tutarYaz(QStringLiteral("125,50"));
        QVERIFY(acikForm()->kirli());
        QVERIFY(kapat(acikForm()));
        QVERIFY(soruyuYanitla(false));
        // Gives a wrong close time to happen before the form is checked.
        QTest::qWait(100);
        QVERIFY(acikForm());
        // "125,50" is read with a decimal comma as 125.5, and the declined close must not have
        // lost it.
        QCOMPARE(acikForm()->taslak().tutar, 125.5);
        // The form must stay marked as changed, or the second attempt would close it without
        // asking.
        QVERIFY(acikForm()->kirli());
        QVERIFY(kapat(acikForm()));
        QVERIFY(soruyuYanitla(true));
        QVERIFY(QTest::qWaitFor([] { return acikForm() == nullptr; }, 5000));
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile/finans/masraflar")), yazilan);
    }

    // The payment window in its editor frame: the default account is no change; another account
    // makes Esc ask, and "Vazgeç" on the question keeps the choice.
    void odemePenceresiSorar() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto e = o.ekran(QStringLiteral("/masraflar"));
        QVERIFY(e);
        MasrafIstemci &c = masrafIstemciProvider(*o.oturum);
        const MasrafSatiri m =
            bekle(c.liste(MasrafSorgusu{}.kopya({.durum = QStringLiteral("odenecek")}))).satirlar.front();
        auto sonuc = std::make_shared<std::optional<bool>>();
        // The task is started but not awaited; awaiting it would block here until the window is
        // answered.
        sonucuYaz<bool>(masrafOdendiPenceresi(e.get(), *o.oturum, m), sonuc);
        MasrafOdendiPenceresi *p = nullptr;
        // Waits for the preselected account as well as for the window, because the check for
        // changes is measured against that account. The condition fills p as it looks.
        QVERIFY(QTest::qWaitFor(
            [&] { return (p = e->window()->findChild<MasrafOdendiPenceresi *>()) && p->hesap() > 0; }, 5000));
        // Set when the window sits in its frame, which is what asks before closing.
        QVERIFY(p->pencere);
        // Choosing the account already selected is not a change.
        p->hesapSec(p->hesap());
        QVERIFY(!p->kirli());
        const std::optional<MasrafFormSecenekleri> s = masrafSecenekProvider(*o.oturum).izle(0).durum().deger;
        QVERIFY(s && s->hesaplar.size() > 1);
        // Takes the first account, or the last when the first is already chosen. This needs at
        // least two accounts, as checked above.
        const qint64 baska =
            s->hesaplar.front().id == p->hesap() ? s->hesaplar.back().id : s->hesaplar.front().id;
        p->hesapSec(baska);
        QVERIFY(p->kirli());
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(soruyuYanitla(false));
        QTest::qWait(100);
        // An empty slot shows that the window is still open after the declined close.
        QVERIFY(!sonuc->has_value());
        QCOMPARE(p->hesap(), baska);
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(soruyuYanitla(true));
        QVERIFY(QTest::qWaitFor([&] { return sonuc->has_value(); }, 5000));
        // The first star reaches the optional, the second its value: false means closed without
        // paying.
        QVERIFY(!**sonuc);
        // Read from the server again, since m is a copy from before the window opened.
        QVERIFY(!bekle(c.getirMasraf(m.id)).odendi());
    }

    // The payment window: the default account preselected, an account required, the payment
    // written once with the account's movement.
    void odemePenceresi() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        MasrafIstemci &c = masrafIstemciProvider(*o.oturum);
        const MasrafSatiri m =
            bekle(c.liste(MasrafSorgusu{}.kopya({.durum = QStringLiteral("odenecek")}))).satirlar.front();
        // Built directly and without a frame, so this test covers the payment itself and not the
        // question on closing.
        MasrafOdendiPenceresi p(*o.oturum, m);
        QVERIFY(QTest::qWaitFor([&] { return p.hesap() > 0; }, 5000));
        const qint64 varsayilan = p.hesap();
        QVERIFY(p.findChild<QWidget *>(QStringLiteral("etki")));
        p.hesapSec(0);
        // No default flagged or single account would leave it empty; here the default stays.
        QCOMPARE(p.hesap(), varsayilan);
        // With no method chosen the key is left out of the body, not sent empty.
        p.yontemAyarla(QString());
        QVERIFY(!p.govde().contains("odeme_yontemi"));
        p.yontemAyarla(QStringLiteral("kart"));
        bekle(p.kaydet());
        QVERIFY(p.sonuc->has_value());
        // The row is read back from the server to show that the account and the method were
        // stored, not merely sent.
        const MasrafSatiri sonra = bekle(c.getirMasraf(m.id));
        QVERIFY(sonra.odendi());
        QCOMPARE(sonra.hesapId, varsayilan);
        QCOMPARE(sonra.odemeYontemi, QStringLiteral("kart"));
        // Paid already: the same window again is refused by the server, the text at the bottom.
        MasrafOdendiPenceresi ikinci(*o.oturum, m);
        QVERIFY(QTest::qWaitFor([&] { return ikinci.hesap() > 0; }, 5000));
        bekle(ikinci.kaydet());
        // A refusal leaves the result empty, so a caller cannot mistake it for a payment.
        QVERIFY(!ikinci.sonuc->has_value());
        QCOMPARE(ikinci.genelHata(), QStringLiteral("Masraf zaten ödenmiş."));
    }

    // A payment whose reply is lost: the options reload with the list, and the window's effect
    // line shows the account's balance read since (the payment already in it), never that
    // balance minus the payment again.
    void odemePenceresiBelirsizBakiye() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        MasrafIstemci &c = masrafIstemciProvider(*o.oturum);
        const MasrafSatiri m =
            bekle(c.liste(MasrafSorgusu{}.kopya({.durum = QStringLiteral("odenecek")}))).satirlar.front();
        MasrafOdendiPenceresi p(*o.oturum, m);
        QVERIFY(QTest::qWaitFor([&] { return p.hesap() > 0; }, 5000));
        // Reads the balance from the server on each call. It is empty when the account is not
        // listed or has no balance, so the first reading is checked before use.
        const auto bakiye = [&]() -> std::optional<double> {
            for (const FinHesapSecenegi &h : bekle(c.formSecenekleri()).hesaplar)
                if (h.id == p.hesap())
                    return h.bakiye;
            return std::nullopt;
        };
        const std::optional<double> once = bakiye();
        QVERIFY(once);
        auto *etki = p.findChild<FinNot *>(QStringLiteral("etki"));
        QVERIFY(etki);
        // The arrow marks a forecast from one balance to another, which is right as long as the
        // payment is not yet written.
        QVERIFY(etki->metin().contains(QStringLiteral("→")));
        QString hata;
        const QString yol = QStringLiteral("/finans/masraflar/%1/odendi").arg(m.id);
        // The prefix covers just this expense's payment path, so reloading the options afterwards
        // still gets its answer.
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 2}}, &hata));
        bekle(p.kaydet());
        // Waits until the writer is idle and its outcome still open; while it is busy, further
        // attempts may be running.
        QVERIFY(QTest::qWaitFor([&] { return p.yazici().belirsiz() && !p.yazici().mesgul(); }, 15000));
        // The payment counts exactly once: with a balance of 1000 and an expense of 100 the server
        // must show 900, not 800 from a repeated request.
        QVERIFY(qFuzzyCompare(*bakiye(), *once - m.tutar));
        // Polled, because the options reload after the save has ended. The line must name the
        // balance already reduced.
        QTRY_VERIFY2(etki->metin().contains(finBelirsizBakiyeMetni(*once - m.tutar)),
                     qPrintable(etki->metin()));
        QVERIFY(!etki->metin().contains(QStringLiteral("→")));
    }

    // The categories window: an empty name sends nothing; adding, renaming (the same name sends
    // nothing) and removing a used category, which the server only deactivates.
    void kalemPenceresi() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // The rights are passed in directly, so the test does not depend on what the signed-in
        // user may do.
        FinYetki y;
        y.create = y.edit = true;
        MasrafKalemleriPenceresi p(*o.oturum, y);
        // Category 1 in the window shows that the list has loaded.
        QVERIFY(
            QTest::qWaitFor([&] { return bool(p.findChild<QWidget *>(QStringLiteral("kalem:1"))); }, 5000));
        bekle(p.ekle());
        QCOMPARE(p.hata(), QStringLiteral("Kalem adı zorunludur."));
        p.yeniAlani()->setMetin(QStringLiteral(" Otopark "));
        bekle(p.ekle());
        QVERIFY(p.hata().isEmpty());
        // The field is emptied after a success; a refused name, further down, stays for
        // correction.
        QVERIFY(p.yeniAlani()->metin().isEmpty());
        MasrafKalemi yeni;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Looks up the name without its blanks, so the name must have been trimmed on the
                // way. The condition also waits for the window's own row, as the server having the
                // category does not prove that the window shows it.
                for (const MasrafKalemi &k : bekle(masrafIstemciProvider(*o.oturum).kalemler()))
                    if (k.ad == u"Otopark")
                        yeni = k;
                return yeni.id > 0 && p.findChild<QWidget *>(QStringLiteral("kalem:%1").arg(yeni.id));
            },
            5000));
        // The same name twice is refused by the server; the text stays in the window.
        p.yeniAlani()->setMetin(QStringLiteral("otopark"));
        // "otopark" differs from "Otopark" in case alone and still counts as the same name.
        bekle(p.ekle());
        QCOMPARE(p.hata(), QStringLiteral("Bu adla bir kalem zaten var."));
        p.adlandirmayaBasla(yeni);
        QCOMPARE(p.adlandirilan(), yeni.id);
        // Starting to rename clears the refusal left over from adding.
        QVERIFY(p.hata().isEmpty());
        bekle(p.adlandir(yeni));
        // 0 means that no row is being renamed; the unchanged name ends the renaming without an
        // error.
        QCOMPARE(p.adlandirilan(), 0);
        p.adlandirmayaBasla(yeni);
        p.adlandirmaMetni(QStringLiteral("Otopark ve Köprü"));
        bekle(p.adlandir(yeni));
        QCOMPARE(p.adlandirilan(), 0);
        MasrafKalemi kira;
        for (const MasrafKalemi &k : bekle(masrafIstemciProvider(*o.oturum).kalemler())) {
            if (k.id == yeni.id)
                QCOMPARE(k.ad, QStringLiteral("Otopark ve Köprü"));
            if (k.id == 1)
                kira = k;
        }
        // The category must be in use, otherwise its removal would not have to end in mere
        // deactivation.
        QVERIFY(kira.kullanim > 0);
        // A successful removal leaves the category in the server's list, so the loop below checks
        // its flag and not its absence.
        bekle(p.kaldir(kira));
        QVERIFY(p.hata().isEmpty());
        for (const MasrafKalemi &k : bekle(masrafIstemciProvider(*o.oturum).kalemler()))
            if (k.id == 1)
                QVERIFY(!k.aktif);
    }

    // The two-line cells of the recurring drawer.
    void tekrarHucreleri_data() {
        QTest::addColumn<QString>("periyot");
        QTest::addColumn<qint64>("gun");
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<QString>("siklik");
        QTest::addColumn<QString>("odemeModu");
        QTest::addColumn<qint64>("vadeGun"); // -1: none
        QTest::addColumn<QString>("odeme");
        QTest::addColumn<QString>("odemeAlti");
        // A weekly template has no day of the month, so the second line gives its start day,
        // 2026-01-05, as "05.01.2026". Being paid, it names the account.
        QTest::newRow("weekly, paid from an account") << "haftalik" << qint64(0) << ""
                                                      << "05.01.2026 itibarıyla"
                                                      << "odendi" << qint64(-1) << "Otomatik ödendi"
                                                      << "Ziraat Bankası";
        // The day of the month and the last day share one line, joined by a dot; without a last
        // day, as in the next row, that half is left out.
        QTest::newRow("monthly on the 15th, ends, due in 10 days") << "aylik" << qint64(15) << "2026-12-31"
                                                                   << "ayın 15. günü · bitiş 31.12.2026"
                                                                   << "odenecek" << qint64(10) << "Ödenecek"
                                                                   << "vade 10 gün";
        // With neither an account to name nor due days, the second payment line is empty.
        QTest::newRow("yearly, open-ended, no due days") << "yillik" << qint64(1) << ""
                                                         << "ayın 1. günü"
                                                         << "odenecek" << qint64(-1) << "Ödenecek"
                                                         << "";
    }
    void tekrarHucreleri() {
        QFETCH(QString, periyot);
        QFETCH(qint64, gun);
        QFETCH(QString, bitis);
        QFETCH(QString, odemeModu);
        QFETCH(qint64, vadeGun);
        MasrafTekrari t;
        t.periyot = periyot;
        // A label unlike any period name shows that the cell takes the server's label and does not
        // derive one from the period.
        t.periyotEtiket = QStringLiteral("Etiket");
        t.gun = gun;
        t.baslangic = QStringLiteral("2026-01-05");
        t.bitis = bitis;
        t.odemeModu = odemeModu;
        // Set in every row, so the unpaid rows also show that the account is not printed for them.
        t.hesapAdi = QStringLiteral("Ziraat Bankası");
        // -1 leaves the value unset; 0 would be a real number of days.
        if (vadeGun >= 0)
            t.vadeGun = vadeGun;
        QCOMPARE(masrafTekrarSiklik(t).first, QStringLiteral("Etiket"));
        QTEST(masrafTekrarSiklik(t).second, "siklik");
        QTEST(masrafTekrarOdeme(t).first, "odeme");
        QTEST(masrafTekrarOdeme(t).second, "odemeAlti");
    }

    // The recurring drawer against the stand-in: pausing and resuming, one row action at a time,
    // a declined deletion sends nothing, a deletion whose answers are lost reports the open outcome
    // and the same press again goes under the same request id (the server answers it as done
    // instead of "not found"); the viewer sees no row buttons.
    void tekrarCekmecesi() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        FinYetki y;
        y.create = true;
        MasrafTekrarlarGovdesi g(*o.oturum, y);
        g.resize(820, 700);
        g.show();
        // The table becomes visible once the templates have arrived; checks on rows before that
        // would see an empty drawer.
        QVERIFY(QTest::qWaitFor([&] { return g.tablo()->isVisibleTo(&g); }, 8000));
        QVERIFY(g.findChild<QWidget *>(QStringLiteral("kutu:aktif")));
        QVERIFY(g.findChild<QWidget *>(QStringLiteral("kutu:aylik")));
        QStringList hatalar, onaylar;
        bool cevap = false;
        // Replaces the message and question windows with recorders, so nothing waits for a click.
        // As coroutine lambdas they reach their captures through the lambda object, which the
        // member keeps alive while they run.
        g.hataGoster = [&](QString b, QString m) -> QCoro::Task<> {
            hatalar << b + QStringLiteral(": ") + m;
            co_return;
        };
        // Reads cevap by reference at the time of the question, so the same handler declines first
        // and agrees after cevap is set to true.
        g.onayla = [&](QString b, QString, DpxOnayAyari a) -> QCoro::Task<bool> {
            onaylar << b + QStringLiteral(" | ") + a.maddeler.join(u'|');
            co_return cevap;
        };
        // Shortens the waits between attempts to 5 ms each, otherwise the lost answers below would
        // take real waiting time.
        g.bekleme = kisa;
        std::optional<MasrafTekrari> aktif, durakli;
        for (const MasrafTekrari &t : sablonlar(*o.oturum)) {
            if (t.aktif && !aktif)
                aktif = t;
            if (!t.aktif && !durakli)
                durakli = t;
        }
        // The pause needs an active template and the resume a paused one, so the demo data must
        // hold both.
        QVERIFY(aktif && durakli);
        QCOMPARE(g.eylemler(*aktif), (QStringList{"durum", "duzenle", "sil"}));
        QCOMPARE(g.tablo()->tabloModeli()->veriSatiriSayisi(), sablonlar(*o.oturum).size());

        // One row action at a time: while the pause runs, no row offers anything.
        QCoro::Task<> duraklat = g.durumDegistir(*aktif);
        QCOMPARE(g.mesgul(), aktif->id);
        QVERIFY(g.eylemler(*durakli).isEmpty());
        bekle(std::move(duraklat));
        QCOMPARE(g.mesgul(), 0);
        QVERIFY(g.hata().isEmpty());
        // aktif is a copy from before the pause and does not change, so the state is read from the
        // server.
        QVERIFY(!sablon(*o.oturum, aktif->id)->aktif);
        bekle(g.durumDegistir(*durakli));
        QVERIFY(sablon(*o.oturum, durakli->id)->aktif);

        // cevap is still false: the question is recorded, but the template has to stay.
        bekle(g.silSor(*aktif));
        QCOMPARE(onaylar,
                 QStringList{QStringLiteral("Tekrarlı masraf silinsin mi? | Bundan sonra yeni dönem "
                                            "oluşmaz.|Daha önce oluşan masraf kayıtları silinmez.")});
        QVERIFY(sablon(*o.oturum, aktif->id));

        QString hata;
        QVERIFY2(
            o.sunucu.anahtarlar().guncelle(
                Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/masraf-tekrarlar"}, {"kalan", 2}}, &hata),
            qPrintable(hata));
        cevap = true;
        bekle(g.silSor(*aktif));
        // One message for the whole attempt, however many answers were lost within it.
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar[0].startsWith(QStringLiteral("İşlemin sonucu belirsiz: Sonucu bilinmiyor")),
                 qPrintable(hatalar[0]));
        // The template is already gone although the user is told that the outcome is unknown, so
        // the message must not claim a failure.
        QVERIFY(!sablon(*o.oturum, aktif->id));
        bekle(g.silSor(*aktif));
        // Still one message: pressing again settles the open deletion and adds no error of its
        // own.
        QCOMPARE(hatalar.size(), 1);
        QVERIFY(g.hata().isEmpty());

        // A second session with another user; the template from the first one serves below as
        // plain row data.
        Ortam izleyici;
        QVERIFY(izleyici.kur(kIzleyici));
        MasrafTekrarlarGovdesi v(*izleyici.oturum, FinYetki{});
        v.show();
        QVERIFY(QTest::qWaitFor([&] { return v.tablo()->isVisibleTo(&v); }, 8000));
        // No action is running in this drawer, so the empty list comes from the missing rights and
        // not from the rule of one action at a time.
        QVERIFY(v.eylemler(*durakli).isEmpty());
    }

    // The drawer from the screen: "Tekrarlı (n)" in the header; "Oluşan" filters the list by the
    // template on a fresh query, "Yeni Tekrarlı Masraf" opens the form in recurring mode.
    void tekrarCekmecesiEkrandan() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // Status and search are set so that the check further down can show that the template
        // filter drops both and does not add to them.
        auto e = o.ekran(QStringLiteral("/masraflar?durum=odendi&q=kira"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        // The count in brackets is there once the templates have been read, which is later than
        // the list itself.
        QVERIFY(QTest::qWaitFor([&] { return e->tekrarEtiketi().startsWith(QStringLiteral("Tekrarlı (")); },
                                5000));
        QVERIFY(tiklandi(e->findChild<QWidget *>(QStringLiteral("tekrarlar"))));
        QVERIFY(QTest::qWaitFor([] { return acikCekmece() != nullptr; }, 5000));
        qint64 id = 0;
        for (const MasrafTekrari &t : sablonlar(*o.oturum))
            if (t.olusan > 0 && !id)
                id = t.id;
        QVERIFY(id > 0);
        // Closes the drawer with the result its "Oluşan" action would give, so this tests how the
        // screen acts on it.
        acikCekmece()->kapat({.tur = MasrafTekrarlarGovdesi::Sonuc::Tur::masraflar, .tekrarId = id});
        // The screen reacts after the drawer has closed, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return e->sorgu().tekrarId == id; }, 5000));
        QVERIFY(e->sorgu().durum.isEmpty() && e->sorgu().q.isEmpty());
        QVERIFY(yuklendi(*e));
        QVERIFY(!e->denetleyici().sonSayfa()->satirlar.isEmpty());
        for (const MasrafSatiri &m : e->denetleyici().sonSayfa()->satirlar)
            QCOMPARE(m.tekrarId, id);
        e->tekrarlar();
        QVERIFY(QTest::qWaitFor([] { return acikCekmece() != nullptr; }, 5000));
        QVERIFY(acikCekmece()->findChild<QWidget *>() != nullptr);
        // This result carries no template id: the screen is to open a blank form, not a filtered
        // list.
        acikCekmece()->kapat({.tur = MasrafTekrarlarGovdesi::Sonuc::Tur::yeni});
        QVERIFY(QTest::qWaitFor([] { return acikForm() != nullptr; }, 5000));
        QVERIFY(acikForm()->tekrar());
        dpxDiyalogKapat(acikForm());
        QVERIFY(QTest::qWaitFor([] { return acikForm() == nullptr; }, 5000));
    }

    // The edit window: an amount not above 0 is caught before any request and typing clears the
    // message; a save sends the trimmed description, the amount and an empty last day.
    void tekrarDuzenle_data() {
        QTest::addColumn<QString>("tutar");
        // Zero, empty and unreadable text end in the same message, so the user learns the rule and
        // not the kind of mistake.
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("unreadable") << "on iki";
    }
    void tekrarDuzenle() {
        QFETCH(QString, tutar);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        std::optional<MasrafTekrari> t;
        for (const MasrafTekrari &x : sablonlar(*o.oturum))
            if (!x.bitis.isEmpty() && !x.dovizli() && !t)
                t = x;
        QVERIFY(t);
        MasrafTekrarDuzenle p(*o.oturum, *t);
        QVERIFY(p.bitis().has_value());
        QVERIFY(p.findChild<DpxAlan *>() != nullptr);
        p.tutarYaz(tutar);
        bekle(p.kaydet());
        QCOMPARE(p.hatalar().value(QStringLiteral("tutar")), QStringLiteral("Tutar sıfırdan büyük olmalı."));
        // No body was ever handed to the writer, so the mistake was caught before any request.
        QVERIFY(!p.yazici().acikGovde());
        QVERIFY(!p.sonuc->has_value());
        // The point groups thousands and the comma starts the decimals, so this is 1500.5, as
        // checked after the save.
        p.tutarYaz(QStringLiteral("1.500,50"));
        QVERIFY(p.hatalar().isEmpty());
        p.adYaz(QStringLiteral("  Depo kirası (yeni)  "));
        // Removing the last day has to reach the server as an empty value; a key left out could be
        // taken as "unchanged".
        p.bitisSec(std::nullopt);
        bekle(p.kaydet());
        QVERIFY2(p.sonuc->has_value(), qPrintable(p.hata()));
        // Dereferenced without a check because the template was edited, not deleted.
        const MasrafTekrari sonra = *sablon(*o.oturum, t->id);
        QCOMPARE(sonra.ad, QStringLiteral("Depo kirası (yeni)"));
        QCOMPARE(sonra.tutar, 1500.5);
        QVERIFY(sonra.bitis.isEmpty());
    }

    void onayMaddeleri_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("hesap");
        QTest::addColumn<bool>("belge");
        QTest::addColumn<int>("satir");
        // Three lines: one for the account, one for the document and the closing warning.
        QTest::newRow("paid, account, document") << "odendi"
                                                 << "Ana Kasa" << true << 3;
        // Being paid adds no line by itself; without an account name there is no movement to
        // mention.
        QTest::newRow("paid without account") << "odendi"
                                              << "" << false << 1;
        QTest::newRow("unpaid, no document") << "odenecek"
                                             << "" << false << 1;
    }
    void onayMaddeleri() {
        QFETCH(QString, durum);
        QFETCH(QString, hesap);
        QFETCH(bool, belge);
        MasrafSatiri m;
        m.odemeDurumu = durum;
        m.hesapAdi = hesap;
        m.belgeVar = belge;
        const QStringList l = masrafSilMaddeleri(m);
        QTEST(int(l.size()), "satir");
        // The warning closes the list in every case, so further lines belong before it.
        QCOMPARE(l.last(), QStringLiteral("Bu işlem geri alınamaz."));
        // A description of blanks counts as empty, so titles show a general word instead of a gap.
        QCOMPARE(masrafIfBos(QStringLiteral("  ")), QStringLiteral("Masraf"));
    }
};

} // namespace tst_masraflar_ekrani

#include "tests/destek/test_kaydi.h"
// These tests show widgets and send them keys and clicks, so they need the full widget
// application, unlike the record tests.
QTEST_MAIN(tst_masraflar_ekrani::TstMasraflarEkrani)
#include "tst_masraflar_ekrani.moc"
