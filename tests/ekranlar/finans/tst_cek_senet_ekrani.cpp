// The cheques screen, its drawer and its windows offscreen against the stand-in: the route's
// direction and record (the drawer opens at once), the tabs and chips with their counts, the
// summary tiles' selection, what each user may do, the blocking state, the drawer's rows and
// timeline, the form's checks, lock and customer right (from loaded options only), and the status
// window's account.
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/finans/cek_senet/cek_senet_ekrani.h"
#include "app/ekranlar/finans/cek_senet/cs_detay.h"
#include "app/ekranlar/finans/cek_senet/cs_pencereleri.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cek_senet_ekrani {

namespace {

// User ids handed to kur. yetkiler_data states what is expected of them: 1 and 35 may write and
// export, 36 may do neither.
constexpr qint64 kSahip = 1, kFinans = 35, kIzleyici = 36;

// Session for one test. kur must have succeeded before ekran is called, because ekran dereferences
// oturum. Tests declare it before the screen, so on leaving the test the screen is destroyed
// first, while its session still exists.
struct Ortam : DemoOturumu {
    Ortam() : DemoOturumu(DemoOturumu::ogleAyarlari()) {}
    bool kur(qint64 kullanici) {
        // Hides the base kur and calls it with a callback that puts a module list holding just
        // finansKaydi() into the container.
        return DemoOturumu::kur(kullanici, [](Kapsayici &k) { modulListesiniKoy(k, {finansKaydi()}); });
    }
    std::unique_ptr<CekSenetEkrani> ekran(const QString &rota) {
        // Owned from the start, so a route that yields some other kind of screen is deleted on the
        // early return and the caller's QVERIFY(e) fails on the null.
        std::unique_ptr<QWidget> w(ekranUret(*oturum, rota));
        auto *e = qobject_cast<CekSenetEkrani *>(w.get());
        if (!e)
            return nullptr;
        // Ownership passes to the typed pointer returned below. Without the release both pointers
        // would delete the same widget.
        w.release();
        e->resize(1400, 860);
        e->show();
        return std::unique_ptr<CekSenetEkrani>(e);
    }
};

bool yuklendi(CekSenetEkrani &e) {
    // Needs both halves: a page is there and no load is running. The tests call this again after a
    // filter change, when an earlier page may already be present, so the first half alone would
    // not show that the new answer has come. Gives false after 8 seconds.
    return QTest::qWaitFor([&] { return e.denetleyici().sonSayfa() && !e.denetleyici().yukleniyor(); }, 8000);
}

// Looks through every widget of the application, not only the screen's children, so it does not
// depend on which parent the drawer has. Hidden ones are passed over; null when none is shown.
CsDetayIcerigi *acikCekmece() {
    for (QWidget *w : QApplication::allWidgets())
        if (auto *d = qobject_cast<CsDetayIcerigi *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Reads the "etiket" property of every descendant at any depth, but not of the widget itself. A
// widget without that property gives an invalid QVariant and is left out.
QStringList alanEtiketleri(QWidget *w) {
    QStringList l;
    for (const QWidget *r : w->findChildren<QWidget *>())
        if (const QVariant e = r->property("etiket"); e.isValid())
            l << e.toString();
    return l;
}

} // namespace

// Qt Test runs a slot with a matching _data function once for each row. QVERIFY and QCOMPARE
// return from the slot on failure, so the lines after a null check may dereference.
class TstCekSenetEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The route's direction and record: the given list, and the drawer of that record at once.
    void rotaVeCekmece() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const CsListesi l =
            bekle(csIstemciProvider(*o.oturum).liste(CsSorgusu::rotadan({{"yon", "verilen"}})));
        QVERIFY(!l.kayitlar.isEmpty());
        const CekSenet &k = l.kayitlar.front();
        auto e = o.ekran(QStringLiteral("/cek-senet?yon=verilen&id=%1").arg(k.id));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        QCOMPARE(e->sorgu().yon, QStringLiteral("verilen"));
        // Index 1 is the "verilen" tab, the same one suzgecler clicks.
        QCOMPARE(e->findChild<DpxSekmeSeridi *>(QStringLiteral("yonSekmeleri"))->secili(), 1);
        QVERIFY(QTest::qWaitFor([] { return acikCekmece() != nullptr; }, 5000));
        CsDetayIcerigi *d = acikCekmece();
        // The title is the plain "Çek / Senet" until the record has arrived. Reading rows or
        // timeline before it changes could find them not yet filled.
        QVERIFY(QTest::qWaitFor([&] { return d->baslik() != u"Çek / Senet"; }, 5000));
        QVERIFY(d->baslik().startsWith(QStringLiteral("Verilen ")));
        const QStringList alanlar = alanEtiketleri(d);
        QVERIFY(alanlar.contains(QStringLiteral("Vade")));
        // Checked both ways: the bank row must be there for a cheque and absent for a "senet".
        QCOMPARE(alanlar.contains(QStringLiteral("Banka")), k.tur != u"senet");
        const QList<CsZamanSatiri *> satirlar = d->findChildren<CsZamanSatiri *>();
        QVERIFY(!satirlar.isEmpty());
        QVERIFY(satirlar.last()->son());
        // The check on the last row would also pass if every row were marked as the end; counting
        // exactly one rules that out.
        QCOMPARE(std::count_if(satirlar.cbegin(), satirlar.cend(), [](auto *s) { return s->son(); }), 1);
        // acikCekmece searches the whole application, so it would also find a drawer that stayed
        // open.
        dpxDiyalogKapat(d);
    }

    // Tabs, chips and their counts; a filter on a copy that returns to page 1.
    void suzgecler() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto e = o.ekran(QStringLiteral("/cek-senet?durum=bankada"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        QCOMPARE(e->sorgu().durum, QStringLiteral("bankada"));
        // isVisibleTo asks whether the button would show along with the screen, whatever the state
        // of the window itself.
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("temizle"))->isVisibleTo(e.get()));
        auto *cip = e->findChild<FinCip *>(QStringLiteral("cip:bankada"));
        QVERIFY(cip && cip->ayar().secili);
        // The count is optional; value_or(0) makes a missing count fail just as a zero does.
        QVERIFY(cip->ayar().sayi.value_or(0) > 0);
        // "Tümü" carries no count while another status is chosen.
        QVERIFY(!e->findChild<FinCip *>(QStringLiteral("cip:tumu"))->ayar().sayi);
        // The other direction drops the status and returns to page 1.
        e->filtrele(e->sorgu().kopya({.sayfa = 2}));
        QVERIFY(yuklendi(*e));
        e->findChild<DpxSekmeSeridi *>(QStringLiteral("yonSekmeleri"))->dugmeler().at(1)->click();
        // Compared before waiting, so the click itself must change the query; only the list comes
        // later.
        QCOMPARE(e->sorgu().yon, QStringLiteral("verilen"));
        QCOMPARE(e->sorgu().durum, QString());
        QCOMPARE(e->sorgu().sayfa, 1);
        QVERIFY(yuklendi(*e));
        QVERIFY(e->findChild<FinCip *>(QStringLiteral("cip:odendi")));
        // findChild also finds hidden widgets, so the chip of the other direction must be gone,
        // not merely hidden.
        QVERIFY(!e->findChild<FinCip *>(QStringLiteral("cip:bankada")));
        const std::optional<qint64> tumu = e->adetOf(QString());
        // With neither status nor search in the query, the list's total is the count of the whole
        // direction, which the "Tümü" badge must equal.
        QCOMPARE(tumu, std::optional<qint64>(e->denetleyici().sonSayfa()->sayfa.toplam));
        // A search keeps the status and clears the badge of "Tümü".
        e->filtrele(e->sorgu().kopya({.q = QStringLiteral("zzzz-yok")}));
        QVERIFY(yuklendi(*e));
        QCOMPARE(e->adetOf(QString()), std::nullopt);
        QCOMPARE(e->kart()->hal(), DpxListeKarti::Hal::bos);
        e->temizle();
        QCOMPARE(e->sorgu().q, QString());
        // Clearing drops the search but leaves the direction chosen by the tab.
        QCOMPARE(e->sorgu().yon, QStringLiteral("verilen"));
    }

    // (route) → the selected summary tile: a tile is selected while the list stands on its
    // filter, whatever the page; a tap puts that filter on, on page 1.
    void kutular_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("secili");
        QTest::newRow("received, no status")
            << QStringLiteral("/cek-senet") << QStringLiteral("kutu:portfoy");
        QTest::newRow("given, issued")
            << QStringLiteral("/cek-senet?yon=verilen&durum=verildi") << QStringLiteral("kutu:verilen");
        QTest::newRow("overdue") << QStringLiteral("/cek-senet?durum=vadesi_gecen")
                                 << QStringLiteral("kutu:gecen");
        // No tile name equals the empty expectation, so all three must be unselected.
        QTest::newRow("another status") << QStringLiteral("/cek-senet?durum=bankada") << QString();
    }
    void kutular() {
        QFETCH(QString, rota);
        QFETCH(QString, secili);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto e = o.ekran(rota);
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        const QStringList adlar{QStringLiteral("kutu:portfoy"), QStringLiteral("kutu:verilen"),
                                QStringLiteral("kutu:gecen")};
        for (const QString &ad : adlar) {
            auto *k = e->findChild<FinKpi *>(ad);
            QVERIFY2(k, qPrintable(ad));
            // Every tile is compared, so a second one selected by mistake fails too.
            QCOMPARE(k->ayar().secili, ad == secili);
        }
        e->filtrele(e->sorgu().kopya({.sayfa = 2}));
        QVERIFY(yuklendi(*e));
        for (const QString &ad : adlar)
            QCOMPARE(e->findChild<FinKpi *>(ad)->ayar().secili, ad == secili);
        // The tile's tap: the filter on page 1, that tile alone selected once drawn again.
        const QString hedef =
            secili == u"kutu:verilen" ? QStringLiteral("kutu:gecen") : QStringLiteral("kutu:verilen");
        // Calls the tile's stored action directly, without a mouse event. The target is never the
        // tile already selected: for the "given, issued" row it is kutu:gecen, for the other three
        // kutu:verilen, so the tap has a change to make.
        e->findChild<FinKpi *>(hedef)->ayar().dokun();
        // The list stood on page 2 just before, so page 1 here shows a real reset.
        QCOMPARE(e->sorgu().sayfa, 1);
        QVERIFY(yuklendi(*e));
        for (const QString &ad : adlar)
            QCOMPARE(e->findChild<FinKpi *>(ad)->ayar().secili, ad == hedef);
    }

    // (user) → header actions and row steps.
    void yetkiler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yazar");
        QTest::addColumn<bool>("disaAktarir");
        QTest::newRow("owner") << kSahip << true << true;
        QTest::newRow("finance clerk") << kFinans << true << true;
        QTest::newRow("viewer") << kIzleyici << false << false;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yazar);
        QFETCH(bool, disaAktarir);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        auto e = o.ekran(QStringLiteral("/cek-senet"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        // The button must not exist at all for a user without the right; a hidden or disabled one
        // would still be found.
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("yeni"))), yazar);
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("disaAktar"))), disaAktarir);
        const CekSenet &k = e->denetleyici().sonSayfa()->kayitlar.front();
        // Steps need both the right to write and a record that is still open, so a closed first
        // record has none even for the owner.
        QCOMPARE(!e->gecisler(k).isEmpty(), yazar && k.acik());
        QCOMPARE(e->kart()->tablo()->tabloModeli()->rowCount(), e->denetleyici().sonSayfa()->kayitlar.size());
    }

    // A step's window opened over the screen saves with Ctrl+Enter and reloads the list.
    void kisayolKaydeder() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto e = o.ekran(QStringLiteral("/cek-senet?durum=portfoyde"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        e->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the key press below
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(e.get()));
        // A copy, not a reference into the page: the id is needed after the save, when the page
        // may have been replaced.
        const CekSenet k = e->denetleyici().sonSayfa()->kayitlar.front();
        e->eylem(k, QStringLiteral("durum:bankada"));
        CsDurumGovdesi *g = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // g is assigned on each pass, so when the loop stops at a visible window it holds
                // that window for the steps below.
                for (QWidget *w : QApplication::allWidgets())
                    if ((g = qobject_cast<CsDurumGovdesi *>(w)) && g->isVisible())
                        return true;
                return false;
            },
            3000));
        // The key goes to whatever has the focus, so wait until that is the step's window or
        // something inside it; otherwise the screen underneath could get the shortcut.
        QVERIFY(QTest::qWaitFor([&] { return g->isAncestorOf(QApplication::focusWidget()) || g->hasFocus(); },
                                2000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        // Asks the client for the record again on each try, so what counts is the stored status
        // and not what the screen shows.
        QVERIFY(QTest::qWaitFor(
            [&] { return bekle(csIstemciProvider(*o.oturum).detay(k.id)).kayit.durum == u"bankada"; }, 5000));
    }

    void engel() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // Switched before the screen is made, so that its first load already meets the old server.
        bekle(csIstemciProvider(*o.oturum).yaz(QStringLiteral("/_demo/finans"), Json{{"eski_sunucu", true}},
                                               QStringLiteral("ayar")));
        auto e = o.ekran(QStringLiteral("/cek-senet"));
        QVERIFY(e);
        QVERIFY(QTest::qWaitFor([&] { return e->engelli(); }, 8000));
        QVERIFY(!e->kart()->isVisibleTo(e.get()));
        // This user is the owner, who has the button in yetkiler, so its absence comes from the
        // blocking alone.
        QVERIFY(!e->findChild<QWidget *>(QStringLiteral("yeni")));
    }

    void form() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        CsFormuGovdesi yeni(*o.oturum, std::nullopt, QStringLiteral("verilen"));
        // While the options load the customer right is not held.
        QVERIFY(!yeni.cariHakki());
        yeni.degerler().cariId = 251;
        yeni.degerler().cariAdi = QStringLiteral("Ege");
        // Values were changed directly through degerler(), so the form has to be refreshed to show
        // them.
        yeni.tazele();
        auto *defter = yeni.findChild<DpxOnayKutusu *>(QStringLiteral("defter"));
        QVERIFY(defter && !defter->deger());
        QVERIFY(QTest::qWaitFor([&] { return yeni.secenekler().has_value(); }, 5000));
        QVERIFY(yeni.cariHakki());
        // The box ticks itself once the options bring the right; there is no tazele call between
        // the two checks.
        QVERIFY(defter->deger());
        bekle(yeni.kaydet());
        // The customer is filled in, so just the amount and the due date are reported, and the
        // check below shows that nothing was sent.
        QCOMPARE(yeni.hatalar().keys(), (QStringList{"tutar", "vade_tarihi"}));
        QVERIFY(!yeni.yazici().akis().gonderimVar());
        // A note has no bank field.
        yeni.degerler().tur = QStringLiteral("senet");
        yeni.tazele();
        // The form is never shown here, so isVisible() would be false whatever the kind;
        // isVisibleTo tells whether the field itself was hidden.
        QVERIFY(!yeni.findChild<QWidget *>(QStringLiteral("banka"))->isVisibleTo(&yeni));

        // A record past its first status opens locked.
        const CsListesi bankada = bekle(csIstemciProvider(*o.oturum).liste(
            CsSorgusu::rotadan({}).kopya({.durum = QStringLiteral("bankada")})));
        QVERIFY(!bankada.kayitlar.isEmpty());
        CsFormuGovdesi kilitli(*o.oturum, bankada.kayitlar.front(), QString());
        QVERIFY(kilitli.kilitli());
        QVERIFY(!kilitli.findChild<QWidget *>(QStringLiteral("tutar"))->isEnabled());
        QVERIFY(!kilitli.findChild<QWidget *>(QStringLiteral("tur"))->isEnabled());
        // value(0) gives an empty string on an empty list, so a missing notice fails the check
        // instead of reading past the end.
        QVERIFY(kilitli.etkiler().value(0).startsWith(QStringLiteral("Durumu değişmiş kayıtta")));
    }

    void durumPenceresi() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const CsListesi l = bekle(csIstemciProvider(*o.oturum).liste(
            CsSorgusu::rotadan({}).kopya({.durum = QStringLiteral("portfoyde")})));
        QVERIFY(!l.kayitlar.isEmpty());
        CekSenet k = l.kayitlar.front();
        // Clears the record's own account, so the preselected one can come only from the options'
        // default.
        k.hesapId = 0;
        CsDurumGovdesi tahsil(*o.oturum, k, QStringLiteral("tahsil"));
        QVERIFY(QTest::qWaitFor([&] { return tahsil.secenekler().has_value(); }, 5000));
        // The default account is preselected; choosing "Hesap seçin" stops the send.
        QCOMPARE(tahsil.seciliHesap(), tahsil.secenekler()->varsayilanHesap);
        // 0 is the value for no account chosen. The save then stops at the field error for
        // hesap_id, before any sending.
        tahsil.degerler().secilenHesap = 0;
        tahsil.tazele();
        bekle(tahsil.kaydet());
        QCOMPARE(tahsil.hatalar().value("hesap_id"), QStringLiteral("Kasa/banka hesabı seçin (zorunlu)."));
        QVERIFY(!tahsil.yazici().akis().gonderimVar());

        CsDurumGovdesi ciro(*o.oturum, k, QStringLiteral("ciro"));
        QVERIFY(QTest::qWaitFor([&] { return ciro.secenekler().has_value(); }, 5000));
        ciro.degerler().ciroId = 251;
        ciro.degerler().defter = false;
        ciro.tazele();
        // The body can be read without saving. The declined posting must be in it as an explicit
        // false.
        QCOMPARE(ciro.govde()["deftere_isle"], Json(false));
        QCOMPARE(ciro.etkiler().last(), QStringLiteral("Tedarikçinin cari hesabına işlenmez."));
    }

    // The clerk without the customer right: the step that reverses a posting shows its warning, and
    // the stand-in's refusal joins the refused set.
    void cariUyarisi() {
        Ortam o;
        QVERIFY(o.kur(kFinans));
        CsListesi l = bekle(csIstemciProvider(*o.oturum).liste(
            CsSorgusu::rotadan({}).kopya({.durum = QStringLiteral("portfoyde"), .limit = 200})));
        // Cancelling has a posting to reverse only if the record has a customer and was posted, so
        // both are required; the limit of 200 above widens the choice.
        const auto it = std::find_if(l.kayitlar.cbegin(), l.kayitlar.cend(),
                                     [](const CekSenet &k) { return k.cariId > 0 && k.deftereIslendi; });
        QVERIFY(it != l.kayitlar.cend());
        CsDurumGovdesi iptal(*o.oturum, *it, QStringLiteral("iptal"));
        QVERIFY(QTest::qWaitFor([&] { return iptal.secenekler().has_value(); }, 5000));
        QVERIFY(iptal.findChild<QWidget *>(QStringLiteral("cariUyarisi"))->isVisibleTo(&iptal));
        bekle(iptal.kaydet());
        QVERIFY(QTest::qWaitFor([&] { return !iptal.mesgul(); }, 5000));
        QVERIFY(!iptal.genelHata().isEmpty());
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(QStringLiteral("customers.edit")));
    }
};

} // namespace tst_cek_senet_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cek_senet_ekrani::TstCekSenetEkrani)
#include "tst_cek_senet_ekrani.moc"
