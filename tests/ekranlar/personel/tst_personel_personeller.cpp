// The employee list against the stand-in: the route's query, card and tab; the chips, tiles and
// selectors each asking for their query from page 1; the card beside the list from 1150 px and
// alone below; "Yeni Personel" by the create right once the first list is in; a person made
// passive and active again from the card, never the owner; and the account line and empty text
// as tables.
#include "app/ekranlar/personel/personel_ekrani_uret.h"
#include "app/ekranlar/personel/personel_karti_paneli.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personeller_ekrani.h"
#include "app/ekranlar/personel/yeni_personel_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_personeller {

namespace {

// User ids for DemoOturumu::kur. The tests expect kIk to create staff and see the personal fields,
// kSef to create without the salary right, and kIzleyici not to create at all.
constexpr qint64 kIk = 191, kSef = 192, kIzleyici = 193;

// The window and the list screen inside it. The tests look for the form, the questions and other
// windows from pencere, and for parts of the page from ekran.
struct Ekran {
    QWidget pencere;
    PersonellerEkrani *ekran = nullptr;

    // The route is a parameter because its query decides the first filter, the open card and the
    // tab. If the factory gives another kind of screen, ekran stays null and the window is never
    // shown.
    Ekran(DemoOturumu &d, const QString &rota, QSize boyut = {1400, 860}) {
        pencere.resize(boyut);
        const EkranKurucu k = personelEkraniUret(RotaParcalari::ayristir(rota));
        ekran = qobject_cast<PersonellerEkrani *>(k.kur(*d.oturum, &pencere));
        if (!ekran)
            return;
        ekran->resize(boyut);
        pencere.show();
    }
    // Two conditions: a page has arrived, and it belongs to the current query. Right after a
    // filter change the previous page is still there, so without guncel() a test would read the
    // old rows. That is why the tests call this again after each change.
    bool hazir() const {
        return ekran &&
               QTest::qWaitFor([this] { return ekran->liste().sonSayfa() && ekran->liste().guncel(); });
    }
    template <class T> T *bul(const QString &ad) const { return ekran->findChild<T *>(ad); }
    // The status chip of "aktif", "pasif" or "tumu".
    PrHap *hap(const char *d) const {
        // Chips are found by the text they show, so the code is turned into its label first. A
        // code other than "tumu" or "pasif" is looked up as "Aktif".
        const QString etiket = QLatin1String(d) == u"tumu"    ? QStringLiteral("Tümü")
                               : QLatin1String(d) == u"pasif" ? QStringLiteral("Pasif")
                                                              : QStringLiteral("Aktif");
        for (PrHap *h : ekran->findChildren<PrHap *>())
            if (h->etiket() == etiket)
                return h;
        return nullptr;
    }
};

} // namespace

// Most tests here build a session, open the screen on a route, wait with hazir() and then compare
// the controller's query, the widgets and what the server holds. The table tests at the end and
// zimmetRotasi call one function directly and need neither session nor screen.
class TstPersonelPersoneller : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The route decides the first query, the chip shown selected, and the card that opens.
    void rota_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("hap");
        QTest::addColumn<qint64>("kart");
        QTest::addColumn<QString>("sekme");
        QTest::newRow("yalın: aktifler") << "/personel/personeller"
                                         << "aktif"
                                         << "aktif" << qint64(0) << QString();
        // Showing everybody is an empty status in the query, while the route and the chip use the
        // word "tumu". A route without a status means the active ones only.
        QTest::newRow("tümü") << "/personel/personeller?durum=tumu" << QString() << "tumu" << qint64(0)
                              << QString();
        QTest::newRow("pasif") << "/personel/personeller?durum=pasif"
                               << "pasif"
                               << "pasif" << qint64(0) << QString();
        QTest::newRow("kart ve sekme") << "/personel/personeller?id=12&sekme=zimmet"
                                       << "aktif"
                                       << "aktif" << qint64(12) << "zimmet";
    }
    void rota() {
        QFETCH(QString, rota);
        QFETCH(QString, durum);
        QFETCH(QString, hap);
        QFETCH(qint64, kart);
        QFETCH(QString, sekme);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, rota);
        QVERIFY(e.hazir());
        QCOMPARE(e.ekran->liste().sorgu().durum, durum);
        // All three chips are checked, so a second selected chip fails as surely as the right one
        // left unselected.
        for (const char *h : {"aktif", "pasif", "tumu"})
            QCOMPARE(e.hap(h)->secili(), hap == QLatin1String(h));
        QCOMPARE(e.ekran->arama()->metin(), QString());
        // A 0 in the table means no card is open, hence value_or(0).
        QCOMPARE(e.ekran->secili().value_or(0), kart);
        if (kart) {
            QVERIFY(e.ekran->kartPaneli());
            QCOMPARE(e.ekran->kartPaneli()->sekme(), sekme);
            // Another person opens on the first tab.
            e.ekran->sec(13);
            // The tab named in the route belongs to the route's person. Choosing person 13 must
            // fall back to "ozluk" and not carry "zimmet" along. The panel is fetched anew at each
            // try, because it may be replaced while the new card loads.
            QTRY_COMPARE(e.ekran->kartPaneli()->kisiId(), qint64(13));
            QCOMPARE(e.ekran->kartPaneli()->sekme(), QStringLiteral("ozluk"));
        }
    }

    // Chips, tiles and selectors: each asks for its query from page 1; a department clears the
    // position and narrows the positions offered.
    void suzgecler() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.hazir());
        PersonelListeDenetleyici &l = e.ekran->liste();
        // kopya changes only the fields named and keeps the others. Starting from page 2 gives the
        // later check for page 1 its meaning, since a filter that forgot to reset the page would
        // stay on 2.
        l.filtrele(l.sorgu().kopya({.sayfa = 2}));
        QVERIFY(e.hazir());
        QTest::mouseClick(e.hap("pasif"), Qt::LeftButton);
        // The query changes at the click itself and the rows come later. So the query is compared
        // at once, and the rows only after the next hazir().
        QCOMPARE(l.sorgu().durum, QStringLiteral("pasif"));
        QCOMPARE(l.sorgu().sayfa, 1);
        QVERIFY(e.hazir());
        QVERIFY(e.hap("pasif")->secili());
        // Looks at the rows that came back as well, so a query that is set but not applied would
        // be noticed.
        for (const PersonelSatiri &s : l.sonSayfa()->items)
            QCOMPARE(s.durum, QStringLiteral("pasif"));

        auto *toplam = e.bul<DpxKpi>(QStringLiteral("kpi-toplam"));
        QVERIFY(toplam);
        QVERIFY(tiklandi(toplam));
        QCOMPARE(l.sorgu().durum, QString());
        QVERIFY(e.hazir());
        QVERIFY(e.hap("tumu")->secili());
        // The unfiltered total has to equal the total tile's figure. It is kept as the upper bound
        // for the department filter at the end of the test.
        const qint64 herkes = l.sonSayfa()->toplam;
        QCOMPARE(herkes, l.sonSayfa()->kpiToplam);

        auto *dep = e.bul<DpxSecici<qint64>>(QStringLiteral("departman-secici"));
        QVERIFY(dep);
        // Sets a position without a department through the controller, so that there is something
        // to clear when a department is chosen below.
        l.filtrele(l.sorgu().kopya({.departmanId = 0, .pozisyonId = 5}));
        QVERIFY(e.hazir());
        // Fetched again after the reload, because the strip holding the selector may have been
        // rebuilt and the earlier pointer would then be stale.
        dep = e.bul<DpxSecici<qint64>>(QStringLiteral("departman-secici"));
        int sira = -1;
        for (int i = 0; i < dep->ogeler().size(); ++i)
            if (dep->ogeler().at(i).deger == 2)
                sira = i;
        // Index 0 is the entry for no particular department, so a real one must be found above it.
        // This also catches the -1 of a failed search.
        QVERIFY(sira > 0);
        // Emitting the signal stands in for the user's pick, so no popup has to be opened.
        Q_EMIT dep->activated(sira);
        QCOMPARE(l.sorgu().departmanId, qint64(2));
        QCOMPARE(l.sorgu().pozisyonId, qint64(0));
        QVERIFY(e.hazir());
        const PersonelSecenekleri sec = bekle(personelIstemciProvider(*d.oturum).secenekler());
        auto *poz = e.bul<DpxSecici<qint64>>(QStringLiteral("pozisyon-secici"));
        // One more than the department's own positions, for the leading entry that chooses none.
        QCOMPARE(poz->ogeler().size(), sec.pozisyonlarIcin(2).size() + 1);
        for (const PersonelSatiri &s : l.sonSayfa()->items)
            QCOMPARE(s.departmanId, std::optional<qint64>(2));
        // Strictly smaller: if the filter were ignored, the total would equal the one for
        // everybody.
        QVERIFY(l.sonSayfa()->toplam < herkes);
    }

    // A status chosen marks its chip and its tile in place: the strip and the tiles stay the same
    // widgets (an open selector or the tile under the pointer is not made again), one chip and one
    // tile selected.
    void durumYerinde_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("hap");
        QTest::addColumn<QString>("kpi");
        QTest::newRow("pasif") << QStringLiteral("pasif") << QStringLiteral("pasif")
                               << QStringLiteral("kpi-pasif");
        // The status column holds what the query must contain and the chip column the key for
        // hap(), so showing everybody is empty in one and "tumu" in the other.
        QTest::newRow("tümü") << QString() << QStringLiteral("tumu") << QStringLiteral("kpi-toplam");
    }
    void durumYerinde() {
        QFETCH(QString, durum);
        QFETCH(QString, hap);
        QFETCH(QString, kpi);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.hazir());
        // The departments read: the strip is made again once for them.
        QVERIFY(QTest::qWaitFor([&] {
            // Before the departments arrive the selector holds at most its leading entry, so more
            // than one item means they are in.
            auto *s = e.bul<DpxSecici<qint64>>(QStringLiteral("departman-secici"));
            return s && s->ogeler().size() > 1;
        }));
        // Widgets given to deleteLater stay findable until their deferred delete runs. Flushing
        // them here makes sure the pointers taken next belong to the rebuilt strip and not to the
        // one being thrown away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A QPointer turns null when its object is deleted. That is how the checks after the click
        // can tell a widget that was kept from one that was replaced.
        const QPointer<PrHap> secilen = e.hap(qPrintable(hap));
        const QPointer<DpxSecici<qint64>> dep = e.bul<DpxSecici<qint64>>(QStringLiteral("departman-secici"));
        const QPointer<DpxKpi> kutu = e.bul<DpxKpi>(kpi);
        QVERIFY(secilen && dep && kutu);
        QTest::mouseClick(secilen, Qt::LeftButton);
        QCOMPARE(e.ekran->liste().sorgu().durum, durum);
        QVERIFY(e.hazir());
        // Deletes are flushed again before looking. A replaced widget that was only scheduled for
        // deletion would otherwise still seem alive, and the three checks would pass wrongly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(secilen);
        QVERIFY(dep);
        QVERIFY(kutu);
        // Still being alive is not enough: the chip found on the screen now must also be the same
        // object as before.
        QCOMPARE(e.hap(qPrintable(hap)), secilen.data());
        for (const char *h : {"aktif", "pasif", "tumu"})
            QCOMPARE(e.hap(h)->secili(), hap == QLatin1String(h));
        // Goes through all the tiles on the screen, so the one selected before must have lost its
        // mark.
        for (DpxKpi *k : e.ekran->findChildren<DpxKpi *>())
            QCOMPARE(k->ayar().secili, k == kutu.data());
    }

    // The card beside the list from 1150 px, alone below; closing it brings the list back with
    // its filters.
    void kartYerlesimi_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("yanYana");
        // The limit itself and one pixel below it, so a comparison with the wrong strictness fails
        // one of the two rows.
        QTest::newRow("1150") << 1150 << true;
        QTest::newRow("1149") << 1149 << false;
    }
    void kartYerlesimi() {
        QFETCH(int, genislik);
        QFETCH(bool, yanYana);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        // Opened with a status other than the default, so that the last check can tell kept
        // filters from a reset, which would show "aktif".
        Ekran e(d, QStringLiteral("/personel/personeller?durum=tumu"), QSize(genislik, 800));
        QVERIFY(e.hazir());
        QVERIFY(e.ekran->listeGorunur());
        const qint64 ilk = e.ekran->liste().sonSayfa()->items.first().id;
        e.ekran->sec(ilk);
        QVERIFY(e.ekran->kartPaneli());
        // The panel exists before its data does. The name label appearing is the sign that the
        // person's card has been filled in.
        QTRY_VERIFY(e.ekran->kartPaneli()->findChild<QLabel *>(QStringLiteral("kart-ad")));
        QCOMPARE(e.ekran->listeGorunur(), yanYana);
        // The width is that of the column holding the panel, so the parent is measured and not the
        // panel.
        if (yanYana)
            QCOMPARE(e.ekran->kartPaneli()->parentWidget()->width(), PersonellerEkrani::kKartGenisligi);
        e.ekran->kartiKapat();
        // No waiting here: closing has to bring the list back within the call.
        QVERIFY(e.ekran->listeGorunur());
        QVERIFY(!e.ekran->kartPaneli());
        QCOMPARE(e.ekran->liste().sorgu().durum, QString());
    }

    // "Yeni Personel" only with the create right, and only once a list is in.
    void yeniDugmesi_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("var");
        QTest::newRow("insan kaynakları") << kIk << true;
        QTest::newRow("izleyici") << kIzleyici << false;
    }
    void yeniDugmesi() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, var);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.ekran);
        // Checked before hazir() starts waiting for the first list. The user who may create must
        // not see the button yet either.
        QVERIFY(!e.ekran->yeniDugmesi());
        QVERIFY(e.hazir());
        QCOMPARE(e.ekran->yeniDugmesi() != nullptr, var);
    }

    // From the card: passive after the confirmation (declined first: nothing sent), active again;
    // the owner's card offers neither.
    void durumDegisimi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.hazir());
        // A reference into the controller's current page. The ids are copied a few lines below
        // because selecting people and changing a status can replace that page, after which the
        // iterators must not be used.
        const PersonelListesi &sayfa = *e.ekran->liste().sonSayfa();
        const auto kisi = std::find_if(sayfa.items.begin(), sayfa.items.end(), [](const PersonelSatiri &s) {
            return !s.sahip && s.durum == u"aktif";
        });
        const auto sahip = std::find_if(sayfa.items.begin(), sayfa.items.end(),
                                        [](const PersonelSatiri &s) { return s.sahip; });
        // Both kinds of person have to be on the first page of active staff; otherwise the
        // iterators would point past the end.
        QVERIFY(kisi != sayfa.items.end() && sahip != sayfa.items.end());
        const qint64 id = kisi->id, sahipId = sahip->id;

        e.ekran->sec(sahipId);
        // Waits for the filled card first. Without this the button would also be absent while the
        // card is still loading, and the check would prove nothing.
        QTRY_VERIFY(e.ekran->kartPaneli()->findChild<QLabel *>(QStringLiteral("kart-ad")));
        QVERIFY(!e.ekran->kartPaneli()->durumDugmesi());

        e.ekran->sec(id);
        // The owner's card had no such button, so its appearance shows that the other person's
        // card has taken its place.
        QTRY_VERIFY(e.ekran->kartPaneli()->durumDugmesi());
        QCOMPARE(e.ekran->kartPaneli()->durumDugmesi()->etiket(), QStringLiteral("Pasife al"));
        e.ekran->kartPaneli()->_durumDegistir();
        QTRY_VERIFY(gorunenSoru(&e.pencere));
        QVERIFY(soruyaBas(&e.pencere, "vazgec"));
        // Gives a request sent by mistake the time to arrive before the server is asked. Nothing
        // is expected to happen, so there is no event to wait for.
        QTest::qWait(50);
        // Asks the server for the person again, so the check does not rest on what the card shows.
        QCOMPARE(bekle(personelIstemciProvider(*d.oturum).personel(id)).satir.durum, QStringLiteral("aktif"));
        e.ekran->kartPaneli()->_durumDegistir();
        QTRY_VERIFY(gorunenSoru(&e.pencere));
        QVERIFY(soruyaBas(&e.pencere, "onay"));
        // The button is looked up at each try, because the card may be rebuilt after the change
        // and the button with it. Its label names the next action, so "Aktifleştir" means the
        // person is passive now.
        QTRY_VERIFY(e.ekran->kartPaneli()->durumDugmesi() &&
                    e.ekran->kartPaneli()->durumDugmesi()->etiket() == QStringLiteral("Aktifleştir"));
        QCOMPARE(bekle(personelIstemciProvider(*d.oturum).personel(id)).satir.durum, QStringLiteral("pasif"));
        // Making the person active again goes through a question too, so the answer is needed here
        // as well.
        e.ekran->kartPaneli()->_durumDegistir();
        QTRY_VERIFY(gorunenSoru(&e.pencere));
        QVERIFY(soruyaBas(&e.pencere, "onay"));
        QTRY_VERIFY(e.ekran->kartPaneli()->durumDugmesi() &&
                    e.ekran->kartPaneli()->durumDugmesi()->etiket() == QStringLiteral("Pasife al"));
    }

    // "Yeni Personel": the form's checks stop a ten-digit national id before anything goes; the
    // national id typed with blanks and the IBAN in lower case are stored as digits and upper
    // case; the window closes with the new id and the person's card opens.
    void yeniPersonel() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.hazir());
        QTRY_VERIFY(e.ekran->yeniDugmesi());
        e.ekran->_yeni();
        PersonelFormu *form = nullptr;
        // The assignment has its own parentheses because the macro evaluates it as a condition at
        // each try. The form is stored as soon as it exists.
        QTRY_VERIFY((form = e.pencere.findChild<PersonelFormu *>()));
        QVERIFY(!form->findChild<QWidget *>(QStringLiteral("kvkk-seridi")));
        // Fills a field by its key, so "ad" goes to the widget named "alan-ad". A QVERIFY that
        // fails in here marks the test as failed but returns only from the lambda.
        const auto yaz = [form](const char *anahtar, const QString &metin) {
            auto *a = form->findChild<DpxAlan *>(QStringLiteral("alan-") + QLatin1String(anahtar));
            QVERIFY(a);
            qobject_cast<DpxGirdi *>(a->girdi())->setMetin(metin);
        };
        yaz("ad", QStringLiteral("Selin"));
        yaz("soyad", QStringLiteral("Yenigelen"));
        // Ten digits once the blanks are gone (3 + 3 + 3 + 1), one short of the eleven the form
        // asks for.
        yaz("tc_no", QStringLiteral("100 000 001 4"));
        YeniPersonelKaydi *kayit = e.pencere.findChild<YeniPersonelKaydi *>();
        QVERIFY(kayit);
        // Counts log entries equal to this exact text, so posts to longer paths below it are left
        // out. The number before the save is the base for both comparisons that follow.
        const int once = int(d.istekler.count(QStringLiteral("POST /api/mobile/personel/personel")));
        kayit->_kaydet();
        QCOMPARE(form->findChild<DpxAlan *>(QStringLiteral("alan-tc_no"))->hata(),
                 std::optional(QStringLiteral("TC kimlik no 11 haneli olmalı.")));
        // Leaves time for a request that should not go out. An unchanged count afterwards shows
        // that the check stopped the save in the form.
        QTest::qWait(50);
        QCOMPARE(int(d.istekler.count(QStringLiteral("POST /api/mobile/personel/personel"))), once);

        // The same number with its eleventh digit. It is expected to be stored as 10000000146,
        // without the blanks.
        yaz("tc_no", QStringLiteral("100 000 001 46"));
        yaz("iban", QStringLiteral("tr33 0006 1005 1978 6457 8413 26"));
        kayit->_kaydet();
        // A second press while it saves sends nothing more.
        kayit->_kaydet();
        // The selection is set once the save has returned the new id, so it marks the end of the
        // whole round trip. Only then is the number of posts final.
        QTRY_VERIFY(e.ekran->secili().has_value());
        QCOMPARE(int(d.istekler.count(QStringLiteral("POST /api/mobile/personel/personel"))), once + 1);
        // Read back from the server under the new id, because the point is the stored form of the
        // number and the IBAN, not the text in the inputs.
        const PersonelKarti kart = bekle(personelIstemciProvider(*d.oturum).personel(*e.ekran->secili()));
        QCOMPARE(kart.satir.adSoyad(), QStringLiteral("Selin Yenigelen"));
        QCOMPARE(kart.tcNo, QStringLiteral("10000000146"));
        QCOMPARE(kart.iban, QStringLiteral("TR330006100519786457841326"));
        QVERIFY(e.ekran->kartPaneli());
    }

    // The answer to the new person's save is lost after the server stored it: the window says the
    // person may already exist; the same save again goes under the same id, so there is one.
    void yeniPersonelBirKez() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.hazir());
        QTRY_VERIFY(e.ekran->yeniDugmesi());
        e.ekran->_yeni();
        PersonelFormu *form = nullptr;
        QTRY_VERIFY((form = e.pencere.findChild<PersonelFormu *>()));
        qobject_cast<DpxGirdi *>(form->findChild<DpxAlan *>(QStringLiteral("alan-ad"))->girdi())
            ->setMetin(QStringLiteral("Deniz"));
        qobject_cast<DpxGirdi *>(form->findChild<DpxAlan *>(QStringLiteral("alan-soyad"))->girdi())
            ->setMetin(QStringLiteral("Tekkayit"));
        QString hata;
        QVERIFY2(d.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/personel/personel"}, {"kalan", 1}}, &hata),
                 qPrintable(hata));
        YeniPersonelKaydi *kayit = e.pencere.findChild<YeniPersonelKaydi *>();
        kayit->_kaydet();
        // The person is stored by now, but the form cannot know that. It has to warn that the
        // person may exist and must not report a plain failure.
        QTRY_COMPARE(form->uyari(), std::optional(PersonelFormu::kBelkiVar));
        // No answer means no new id, so no card can be opened yet.
        QVERIFY(!e.ekran->secili());
        // Only the same save remains: the input takes no edit.
        QVERIFY(form->kilitli());
        // Looks at the line edit inside the field as well, since a lock that only the form knows
        // about would still let the user type.
        QVERIFY(qobject_cast<DpxGirdi *>(form->findChild<DpxAlan *>(QStringLiteral("alan-ad"))->girdi())
                    ->alan()
                    ->isReadOnly());
        // Sends the unchanged save a second time. A new request id here would make a second
        // person.
        kayit->_kaydet();
        QTRY_VERIFY(e.ekran->secili().has_value());
        // Searches by a surname meant for this test alone, so a total of 1 counts just the saves
        // made above.
        const PersonelListesi l = bekle(
            personelIstemciProvider(*d.oturum).personeller(PersonelSorgusu{.q = QStringLiteral("Tekkayit")}));
        QCOMPARE(l.toplam, 1);
    }

    // Without the salary right the personal fields are not there: the strip says why, and the
    // save holds none of their keys (the stand-in would refuse it).
    void kvkkSeridi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSef));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.hazir());
        // This user has the create right, so the button comes up. What is lacking is the salary
        // right, which governs the personal fields.
        QTRY_VERIFY(e.ekran->yeniDugmesi());
        e.ekran->_yeni();
        PersonelFormu *form = nullptr;
        QTRY_VERIFY((form = e.pencere.findChild<PersonelFormu *>()));
        QVERIFY(form->findChild<QWidget *>(QStringLiteral("kvkk-seridi")));
        QVERIFY(!form->findChild<DpxAlan *>(QStringLiteral("alan-tc_no")));
        qobject_cast<DpxGirdi *>(form->findChild<DpxAlan *>(QStringLiteral("alan-ad"))->girdi())
            ->setMetin(QStringLiteral("Berk"));
        qobject_cast<DpxGirdi *>(form->findChild<DpxAlan *>(QStringLiteral("alan-soyad"))->girdi())
            ->setMetin(QStringLiteral("Sefeklenen"));
        // Looks at the body that would be sent. The keys must be absent altogether; a key with an
        // empty value would still count as sending the field.
        const Json govde = form->verisi().govde();
        for (const char *k : {"tc_no", "iban", "dogum_tarihi", "adres"})
            QVERIFY2(!govde.contains(k), k);
        e.pencere.findChild<YeniPersonelKaydi *>()->_kaydet();
        // An id coming back shows that the server took the save without those keys.
        QTRY_VERIFY(e.ekran->secili().has_value());
    }

    // A typed name holds the new-staff window: closing asks, "Vazgeç" keeps it with the input;
    // agreeing closes it without a person; an untouched window closes without a question.
    void yeniPencereAyrilma() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.hazir());
        QTRY_VERIFY(e.ekran->yeniDugmesi());
        e.ekran->_yeni();
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = e.pencere.findChild<DpxFormPenceresi *>()));
        auto *form = p->findChild<PersonelFormu *>();
        // A fresh form must not count as changed, or closing would ask even when nothing was
        // typed.
        QVERIFY(!form->kirli());
        qobject_cast<DpxGirdi *>(form->findChild<DpxAlan *>(QStringLiteral("alan-ad"))->girdi())
            ->setMetin(QStringLiteral("Yarım"));
        QVERIFY(form->kirli());
        // Asks to close the way a user would, so the unsaved input can bring up the question. The
        // window stays until that is answered.
        p->kapatIste();
        QTRY_VERIFY(gorunenSoru(&e.pencere));
        QVERIFY(soruyaBas(&e.pencere, "vazgec"));
        // Time for a close that should not happen. The window is used again right after, so it has
        // to be still there.
        QTest::qWait(50);
        QVERIFY(e.pencere.findChild<PersonelFormu *>());
        p->kapatIste();
        QTRY_VERIFY(gorunenSoru(&e.pencere));
        QVERIFY(soruyaBas(&e.pencere, "onay"));
        // The form disappearing shows that the window has really closed. An empty selection after
        // it means no person came out of the abandoned input.
        QTRY_VERIFY(!e.pencere.findChild<PersonelFormu *>());
        QVERIFY(!e.ekran->secili());
    }

    // A department whose positions do not hold the chosen one clears it; a company-wide one stays.
    void departmanPozisyonuTemizler() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        const PersonelSecenekleri sec = bekle(personelIstemciProvider(*d.oturum).secenekler());
        PersonelIzinleri izin;
        izin.olustur = true;
        PersonelFormu form(std::nullopt, sec, izin);
        // Finds the first position that is company-wide or tied to a department. A position
        // without a department id and one with an id below 1 are both company-wide, which is why
        // value_or(0) is compared with 1.
        const auto bul = [&](bool genel) -> std::optional<IdAdSecenegi> {
            for (const IdAdSecenegi &p : sec.pozisyonlar)
                if ((p.departmanId.value_or(0) < 1) == genel)
                    return p;
            return std::nullopt;
        };
        const std::optional<IdAdSecenegi> ozel = bul(false), genel = bul(true);
        QVERIFY(ozel && genel);
        // The department is chosen first so that the selector offers the position tied to it. The
        // search below would fail without this.
        form.departmanSec(ozel->departmanId);
        auto *poz = form.findChild<DpxSecici<qint64> *>(QStringLiteral("form-pozisyon"));
        int sira = -1;
        for (int i = 0; i < poz->ogeler().size(); ++i)
            if (poz->ogeler().at(i).deger == ozel->id)
                sira = i;
        // Index 0 is the entry for no position, and -1 would mean the position is not offered.
        QVERIFY(sira > 0);
        Q_EMIT poz->activated(sira);
        QCOMPARE(form.verisi().pozisyonId, std::optional(ozel->id));
        // Any department other than the position's own will do: 2 when that is 1, otherwise 1.
        const qint64 baska = *ozel->departmanId == 1 ? 2 : 1;
        form.departmanSec(baska);
        // The position must be cleared while the new department stays. Otherwise the form would
        // save a position that does not belong to the department.
        QCOMPARE(form.verisi().pozisyonId, std::nullopt);
        QCOMPARE(form.verisi().departmanId, std::optional(baska));
    }

    // The warehouse link: the person's key percent-encoded whole, else the login's "u" key, else
    // the bare screen.
    void zimmetRotasi_data() {
        QTest::addColumn<QString>("anahtar");
        // A 0 in this column means no login; the test turns it into an empty optional.
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("rota");
        // The colon is encoded too, so "p:201" becomes "p%3A201". The whole key is treated as a
        // value and none of it as part of the link.
        QTest::newRow("depo anahtarı") << "p:201" << qint64(0) << "/depo/zimmet?kisi=p%3A201";
        // Unencoded, the "&" would begin a second query parameter and the "#" would cut the rest
        // off as a fragment. The row also has a login, 7, and shows that the person's key goes
        // before it.
        QTest::newRow("araya parametre sokamaz")
            << "p&sil=1#x" << qint64(7) << "/depo/zimmet?kisi=p%26sil%3D1%23x";
        QTest::newRow("hesaplı") << "" << qint64(7) << "/depo/zimmet?kisi=u7";
        QTest::newRow("anahtarsız") << "" << qint64(0) << "/depo/zimmet";
    }
    void zimmetRotasi() {
        QFETCH(QString, anahtar);
        QFETCH(qint64, kullanici);
        QFETCH(QString, rota);
        QCOMPARE(
            PersonelKartiPaneli::zimmetRotasi(anahtar, kullanici ? std::optional(kullanici) : std::nullopt),
            rota);
    }

    // The card's tabs: the records' four summaries and the latest records, the asset tab's link,
    // and the personal tab's form saving the person's note.
    void kartSekmeleri() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller?id=12&sekme=kayitlar"));
        QVERIFY(e.hazir());
        // The pointer is kept for the whole test, as only the tab changes here and not the person.
        PersonelKartiPaneli *p = e.ekran->kartPaneli();
        QVERIFY(p);
        QTRY_VERIFY(p->findChild<DpxKpi *>(QStringLiteral("ozet-leave")));
        for (const char *t : {"leave", "work", "advance", "performance"})
            QVERIFY2(p->findChild<DpxKpi *>(QStringLiteral("ozet-") + QLatin1String(t)), t);
        const PersonelKarti kart = bekle(personelIstemciProvider(*d.oturum).personel(12));
        // The tile is compared with the total in the person's own summary. A type without an entry
        // counts as 0, so a person without any leave record is covered as well.
        QCOMPARE(p->findChild<DpxKpi *>(QStringLiteral("ozet-leave"))->ayar().deger,
                 QString::number(kart.kayitOzeti.isEmpty() ? 0 : [&] {
                     for (const auto &[t, o] : kart.kayitOzeti)
                         if (t == u"leave")
                             return o.toplam;
                     // Written as qint64(0) because both returns of the lambda have to deduce the
                     // same type.
                     return qint64(0);
                 }()));
        // The waiting ones of a type as a pill, none for a type with nothing waiting.
        for (const auto &[t, o] : kart.kayitOzeti) {
            // The pill's name ends in the record type. With two records waiting it must read "2
            // bekliyor", and at zero it must not exist at all.
            auto *pil = p->findChild<DpxPill *>(QStringLiteral("ozet-bekleyen-") + t);
            QCOMPARE(pil != nullptr, o.bekleyen > 0);
            if (pil)
                QCOMPARE(pil->veri().metin, QStringLiteral("%1 bekliyor").arg(o.bekleyen));
        }

        p->sekmeSec(QStringLiteral("zimmet"));
        QWidget *serit = nullptr;
        QTRY_VERIFY((serit = p->findChild<QWidget *>(QStringLiteral("zimmet-seridi"))));
        // Only the start is compared, because the person's key may follow it; its exact form is
        // covered by zimmetRotasi().
        QVERIFY(serit->property("rota").toString().startsWith(QStringLiteral("/depo/zimmet")));

        p->sekmeSec(QStringLiteral("ozluk"));
        // The form is made after the tab is chosen and its data is in, so it has to be waited for
        // before a field is looked up.
        QTRY_VERIFY(p->form());
        auto *not_ =
            qobject_cast<DpxGirdi *>(p->form()->findChild<DpxAlan *>(QStringLiteral("alan-notlar"))->girdi());
        not_->setMetin(QStringLiteral("Forklift ehliyeti var"));
        QVERIFY(p->form()->kirli());
        p->findChild<DpxDugme *>(QStringLiteral("ozluk-kaydet"))->click();
        // Asks the server again at each try until the note has been stored, so nothing depends on
        // how the card reports the save.
        QTRY_COMPARE(bekle(personelIstemciProvider(*d.oturum).personel(12)).notlar,
                     QStringLiteral("Forklift ehliyeti var"));
    }

    // A server without the staff endpoints: the list's place holds the card that says so, with
    // "Web'de aç", and no "Yeni Personel" shows.
    void eskiSunucu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        // Switched on before the screen is made, so that its very first read already meets a
        // server without these endpoints.
        bekle(personelIstemciProvider(*d.oturum)._gonder(
            QStringLiteral("/_demo/personel"), {{"eski_sunucu", true}},
            QStringLiteral("3f1c2b9e-0000-4000-8000-0000000000aa")));
        Ekran e(d, QStringLiteral("/personel/personeller"));
        QVERIFY(e.ekran);
        // Waits for the information card and not with hazir(), which would wait for a list page
        // that does not come here.
        QTRY_VERIFY(e.bul<QLabel>(QStringLiteral("personelBilgiBasligi")));
        QCOMPARE(e.bul<QLabel>(QStringLiteral("personelBilgiBasligi"))->text(),
                 QStringLiteral("Sunucuda henüz etkin değil"));
        QVERIFY(!e.ekran->yeniDugmesi());
        QVERIFY(!e.ekran->listeGorunur());
    }

    // Typed input in the card's personal tab holds the route: the leave guard knows it.
    void ozlukBekcisi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller?id=12"));
        QVERIFY(e.hazir());
        // The route names no tab, so the card opens on the personal tab and its form appears once
        // the person is loaded.
        QTRY_VERIFY(e.ekran->kartPaneli()->form());
        QVERIFY(!e.ekran->bekci().kirli());
        qobject_cast<DpxGirdi *>(
            e.ekran->kartPaneli()->form()->findChild<DpxAlan *>(QStringLiteral("alan-notlar"))->girdi())
            ->setMetin(QStringLiteral("yarım kalan not"));
        // Compared straight after the text is set, so the guard has to learn of the change within
        // the same call.
        QVERIFY(e.ekran->bekci().kirli());
    }

    // The pager by the total (85 people are two pages of 50, five passive ones none), the empty
    // text of a search that finds nobody, and a search typed and taken back within the pause
    // asking for nothing.
    void sayfalamaVeArama() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/personeller?durum=tumu"));
        QVERIFY(e.hazir());
        QVERIFY(e.ekran->kart()->sayfalama());
        // 85 people at 50 to a page make two pages, the second holding 35.
        QCOMPARE(e.ekran->kart()->sayfalama()->sayimMetni(), QStringLiteral("Toplam 85 kayıt · Sayfa 1 / 2"));
        QTest::mouseClick(e.hap("pasif"), Qt::LeftButton);
        QVERIFY(e.hazir());
        // When everything fits on one page the pager is not there at all, which is different from
        // being disabled.
        QVERIFY(!e.ekran->kart()->sayfalama());

        PersonelListeDenetleyici &l = e.ekran->liste();
        // A copy of the whole query, so the later comparison would also notice a changed page or
        // status.
        const PersonelSorgusu once = l.sorgu();
        // Both changes come without the event loop running between them, so the pause cannot end
        // on "ahm". When it does end, the text is what it was before.
        l.aramaDegisti(QStringLiteral("ahm"));
        l.aramaDegisti(QString());
        // Waits for the full pause and another 100 ms, so that a search that was still pending
        // would have reached the query by then.
        QTest::qWait(int(PersonelListeDenetleyici::kAramaBeklemesi.count()) + 100);
        QCOMPARE(l.sorgu(), once);
        l.aramaDegisti(QStringLiteral("kimsebulunmaz"));
        // This time the text stays, and it reaches the query only after the pause, hence the
        // repeated try.
        QTRY_COMPARE(l.sorgu().q, QStringLiteral("kimsebulunmaz"));
        QVERIFY(e.hazir());
        auto *bos = e.ekran->kart()->findChild<DpxBos *>();
        // Being visible is checked as well as existing, since the empty text may be kept as a
        // hidden child.
        QVERIFY(bos && bos->isVisible());
        QCOMPARE(bos->metin(), QStringLiteral("Bu süzgeçle eşleşen personel yok."));
    }

    void hesapSatiri_data() {
        // The rows fix which fact wins when several are true. The owner goes before the lack of an
        // account, the till user before a suspension, and a suspension before the role. The role
        // name is shown for a working account, with a general text when the role is empty.
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<bool>("hesap");
        QTest::addColumn<bool>("kasa");
        QTest::addColumn<QString>("hesapDurumu");
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QString>("metin");
        QTest::newRow("sahip, hesapsız da olsa") << true << false << false << ""
                                                 << ""
                                                 << "Firma sahibi";
        QTest::newRow("hesapsız") << false << false << false << ""
                                  << "Muhasebe"
                                  << "Hesapsız personel";
        QTest::newRow("askıda") << false << true << false << "suspended"
                                << "Muhasebe"
                                << "Hesap askıda";
        QTest::newRow("rol") << false << true << false << "active"
                             << "Muhasebe"
                             << "Muhasebe";
        QTest::newRow("rolsüz") << false << true << false << ""
                                << ""
                                << "Giriş hesabı var";
        // Suspended and a till user at once: the line says "Kasa kullanıcısı" and does not mention
        // the suspension.
        QTest::newRow("askıdaki kasa kullanıcısı") << false << true << true << "suspended"
                                                   << ""
                                                   << "Kasa kullanıcısı";
    }
    void hesapSatiri() {
        QFETCH(bool, sahip);
        QFETCH(bool, hesap);
        QFETCH(bool, kasa);
        QFETCH(QString, hesapDurumu);
        QFETCH(QString, rol);
        QFETCH(QString, metin);
        PersonelSatiri s;
        s.sahip = sahip;
        // Having a user id is what makes an account here. Without one the optional stays empty,
        // and the role is not shown even when it is filled in.
        if (hesap)
            s.userId = 7;
        s.kasa = kasa;
        s.hesapDurumu = hesapDurumu;
        s.rol = rol;
        QCOMPARE(prHesapSatiri(s), metin);
    }

    void bosListe_data() {
        // The text depends on whether the user narrowed the list. A search or a department counts
        // as narrowing, while a status alone does not, so an empty passive list reads as having no
        // records.
        QTest::addColumn<QString>("q");
        QTest::addColumn<qint64>("departman");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("metin");
        const QString suzgecli = QStringLiteral("Bu süzgeçle eşleşen personel yok.");
        const QString yok = QStringLiteral("Personel kaydı yok.");
        QTest::newRow("arama") << "zz" << qint64(0) << "aktif" << suzgecli;
        QTest::newRow("departman") << "" << qint64(3) << "aktif" << suzgecli;
        QTest::newRow("yalnız durum") << "" << qint64(0) << "pasif" << yok;
        // Three blanks are no search, so the text must not blame a filter that the user cannot
        // see.
        QTest::newRow("boşluklu arama") << "   " << qint64(0) << "aktif" << yok;
    }
    void bosListe() {
        QFETCH(QString, q);
        QFETCH(qint64, departman);
        QFETCH(QString, durum);
        QFETCH(QString, metin);
        // Designated initializers have to follow the order in which the struct declares its
        // members, so they cannot be rearranged freely here.
        QCOMPARE(prBosListeMetni(PersonelSorgusu{.q = q, .durum = durum, .departmanId = departman}), metin);
    }
};

} // namespace tst_personel_personeller

#include "tests/destek/test_kaydi.h"
// Creates the application object and runs the class's slots. The .moc file has to come after the
// class, as the code in it refers to the full definition.
QTEST_MAIN(tst_personel_personeller::TstPersonelPersoneller)
#include "tst_personel_personeller.moc"
