// One editor, three hosts: the window (DpxFormPenceresi opened by formPenceresiAc), the page
// (DpxFormCercevesi with its leave guard) and the card beside a list (DpxFormKarti with its
// guard) answer each way out, the save key and a refused save the same: a dirty editor asks
// before typed input goes and keeps it when the user stays, a clean one is left at once, Ctrl+S
// asks for the save and leaves nothing, an outside click never drops the window, and the
// server's field errors stand under their fields with the rest on the outcome line. While a
// write's band shows, each holds the body but the band, and gives it back once it is settled.
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/form_reddi.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_alt_cubugu.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_oneri_girdisi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_takvim.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_duzenleyici_konuklari {

namespace {

struct Kayit {
    int soru = 0;         // the leave question asked
    int kaydet = 0;       // the save asked
    bool ayrildi = false; // the window closed, the page or the card left its input
};

QCoro::Task<bool> kal(std::shared_ptr<Kayit> k) {
    ++k->soru;
    co_return false;
}

QCoro::Task<> pencereAc(QWidget *baglam, DpxFormPenceresi *p, std::shared_ptr<Kayit> k) {
    FormPenceresiAyari ayar;
    ayar.soru = [k] {
        return kal(k);
    };
    co_await formPenceresiAc(baglam, p, std::move(ayar));
    k->ayrildi = true;
}

QCoro::Task<> sayfadanAyril(QPointer<FormBekcisi> bekci, std::shared_ptr<Kayit> k) {
    const bool tamam = co_await bekci->ayrilabilirMi();
    if (tamam)
        k->ayrildi = true;
}

// The same two fields in each host: "ad" (typing makes the editor dirty) and "not".
struct Ortam {
    QWidget ekran;
    QString konuk;
    std::shared_ptr<Kayit> kayit = std::make_shared<Kayit>();
    QWidget *govde = new QWidget;
    DpxAlan *ad;
    QLineEdit *adGirdisi;
    DpxFormDurumu *durum = nullptr;
    QPointer<DpxFormPenceresi> pencere;
    DpxFormCercevesi *sayfa = nullptr;
    DpxFormKarti *kart = nullptr;

    explicit Ortam(QString k) : konuk(std::move(k)) {
        ekran.resize(1000, 700);
        new QVBoxLayout(&ekran);
        auto *d = new QVBoxLayout(govde);
        auto *girdi = new DpxGirdi();
        adGirdisi = girdi->alan();
        ad = new DpxAlan(QStringLiteral("Ad"), true, girdi);
        d->addWidget(ad);
        d->addWidget(new DpxAlan(QStringLiteral("Not"), false, new DpxGirdi()));
        QLineEdit *g = adGirdisi;
        const std::shared_ptr<Kayit> kk = kayit;
        if (konuk == u"pencere") {
            pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Kayıt"), .govde = govde});
            durum = &pencere->durum();
            pencere->kirliIslevAyarla([g] { return !g->text().isEmpty(); });
            QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, &ekran, [kk] { ++kk->kaydet; });
        } else if (konuk == u"sayfa") {
            sayfa = new DpxFormCercevesi({.ad = QStringLiteral("sayfa")});
            sayfa->sayfaEkle(govde, {.etiket = QStringLiteral("Genel")});
            ekran.layout()->addWidget(sayfa);
            durum = &sayfa->durum();
            auto *bekci = new FormBekcisi(nullptr, sayfa, sayfa);
            bekci->soruAyarla([kk] { return kal(kk); });
            QObject::connect(sayfa, &DpxFormCercevesi::kirliDegisti, bekci, &FormBekcisi::kirliAyarla);
            DpxFormCercevesi *s = sayfa;
            QObject::connect(g, &QLineEdit::textChanged, s,
                             [s](const QString &m) { s->kirliAyarla(!m.isEmpty()); });
            QObject::connect(sayfa, &DpxFormCercevesi::kaydetIstendi, &ekran, [kk] { ++kk->kaydet; });
            const QPointer<FormBekcisi> b(bekci);
            QObject::connect(sayfa, &DpxFormCercevesi::vazgecildi, &ekran, [b, kk] { sayfadanAyril(b, kk); });
        } else if (konuk == u"govde") {
            // An editor no host frames: the body's own state.
            ekran.layout()->addWidget(govde);
            durum = DpxFormDurumu::govdeIcin(govde);
        } else {
            kart = new DpxFormKarti(
                {.ad = QStringLiteral("kart"), .govde = govde, .vazgecEtiketi = QStringLiteral("Vazgeç")});
            ekran.layout()->addWidget(kart);
            durum = &kart->durum();
            kart->kirliIslevAyarla([g] { return !g->text().isEmpty(); });
            FormBekcisi *bekci = formBekcisiKur(nullptr, kart);
            bekci->soruAyarla([kk] { return kal(kk); });
            QObject::connect(kart, &DpxFormKarti::kaydetIstendi, &ekran, [kk] { ++kk->kaydet; });
            QObject::connect(kart, &DpxFormKarti::vazgecildi, &ekran, [kk] { kk->ayrildi = true; });
        }
        durum->alanKaydet(QStringLiteral("ad"), ad);
        ekran.show();
        if (pencere)
            pencereAc(&ekran, pencere, kayit);
    }

    void tikla(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The host's close: the window's ×, else the "Vazgeç" the page and the card offer.
    QWidget *kapatma() const {
        if (pencere)
            return pencere->findChild<QWidget *>(QStringLiteral("kapat"));
        if (sayfa)
            return sayfa->altCubuk()->vazgec();
        return kart->vazgecDugmesi();
    }
};

} // namespace

class TstDuzenleyiciKonuklari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablo_data() {
        QTest::addColumn<QString>("konuk");
        QTest::addColumn<bool>("kirli");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("sorar");
        QTest::addColumn<bool>("ayrilir");
        QTest::addColumn<bool>("kaydeder");
        for (const char *konuk : {"pencere", "sayfa", "kart"}) {
            const QByteArray k(konuk);
            QList<const char *> yollar{"esc", "kapat", "ctrl+s", "422"};
            if (k == "pencere")
                yollar << "disari";
            for (const char *yol : yollar)
                for (const bool kirli : {false, true}) {
                    const QByteArray y(yol);
                    const bool cikis = y == "esc" || y == "kapat";
                    QTest::newRow(QByteArray(k + ' ' + y + (kirli ? " dirty" : " clean")).constData())
                        << QString::fromLatin1(konuk) << kirli << QString::fromLatin1(yol) << (cikis && kirli)
                        << (cikis && !kirli) << (y == "ctrl+s");
                }
        }
    }
    void tablo() {
        QFETCH(QString, konuk);
        QFETCH(bool, kirli);
        QFETCH(QString, yol);
        QFETCH(bool, sorar);
        QFETCH(bool, ayrilir);
        QFETCH(bool, kaydeder);
        Ortam o(konuk);
        QVERIFY(QTest::qWaitForWindowExposed(&o.ekran));
        o.ekran.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.ekran));
        QTRY_VERIFY(o.adGirdisi->isVisible());
        o.adGirdisi->setFocus();
        QTRY_VERIFY(o.adGirdisi->hasFocus());
        if (kirli)
            QTest::keyClicks(o.adGirdisi, QStringLiteral("Ayse"));
        QCOMPARE(o.durum->kirli(), kirli);

        if (yol == u"esc") {
            QTest::keyClick(o.adGirdisi, Qt::Key_Escape);
        } else if (yol == u"kapat") {
            o.tikla(o.kapatma());
        } else if (yol == u"disari") {
            DpxDiyalogKatmani *katman = DpxDiyalogKatmani::bul(o.pencere);
            QVERIFY(katman);
            QTest::mouseClick(katman, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (yol == u"ctrl+s") {
            QTest::keyClick(o.adGirdisi, Qt::Key_S, Qt::ControlModifier);
        } else {
            const ModulHatasi h(
                QStringLiteral("Sunucu alanları reddetti."), 422, ApiErrorKind::validation,
                Json{{"errors", {{"ad", "Bu ad kullanılıyor."}, {"kod", "Kod biçimi yanlış."}}}});
            QVERIFY(formRetGoster(*o.durum, modulAlanHatalari(std::make_exception_ptr(h)), h.message()));
            QCOMPARE(o.ad->hata(), std::optional(QStringLiteral("Bu ad kullanılıyor.")));
            // What no field took stays in sight; the bare refusal does not stand in for the fields.
            QCOMPARE(o.durum->sonuc(), std::optional(QStringLiteral("Kod biçimi yanlış.")));
            QCOMPARE(o.adGirdisi->text(), kirli ? QStringLiteral("Ayse") : QString());
        }
        QTest::qWait(50);
        QTRY_COMPARE(o.kayit->soru, sorar ? 1 : 0);
        QTRY_COMPARE(o.kayit->ayrildi, ayrilir);
        QCOMPARE(o.kayit->kaydet, kaydeder ? 1 : 0);
        if (!ayrilir)
            QCOMPARE(o.adGirdisi->text(), kirli ? QStringLiteral("Ayse") : QString());
    }

    // While the band of an open write shows, every host holds its body but the band: the band's
    // resend sends the open write's body, so an edit made meanwhile would be dropped. A resend
    // that runs keeps the hold; it ends once the write is settled (the band goes) or found not
    // stored (the band stays, changed input may go). What the editor disabled itself stays so,
    // a note stays as it reads, a row added meanwhile is held too.
    void belirsizkenGovdeTutulur_data() {
        QTest::addColumn<QString>("konuk");
        QTest::addColumn<QString>("sonuc");
        for (const char *konuk : {"pencere", "sayfa", "kart", "govde"})
            for (const char *sonuc : {"kaydedildi", "yok"})
                QTest::newRow(QByteArray(QByteArray(konuk) + ' ' + sonuc).constData())
                    << QString::fromLatin1(konuk) << QString::fromLatin1(sonuc);
    }
    void belirsizkenGovdeTutulur() {
        QFETCH(QString, konuk);
        QFETCH(QString, sonuc);
        Ortam o(konuk);
        QVERIFY(QTest::qWaitForWindowExposed(&o.ekran));
        auto *d = static_cast<QVBoxLayout *>(o.govde->layout());
        auto *kapali = new DpxGirdi();
        kapali->setEnabled(false);
        d->addWidget(kapali);
        auto *kutu = new QWidget;
        auto *kutuIci = new QVBoxLayout(kutu);
        auto *ic = new DpxGirdi();
        kutuIci->addWidget(ic);
        d->addWidget(kutu);
        auto *not_ = new QLabel(QStringLiteral("Son hareketlerden kontrol edin."));
        d->addWidget(not_);
        int tekrar = 0;
        auto *bant = new BelirsizBant(
            {.dugmeler = {{BelirsizBant::kTekrarDene, QStringLiteral("tekrarDene"), [&tekrar] {
                               ++tekrar;
                           }}}});
        d->insertWidget(0, bant);
        QTRY_VERIFY(o.adGirdisi->isVisible());
        QVERIFY(o.ad->isEnabled() && ic->isEnabled());

        bant->goster(QStringLiteral("Sonuç belirsiz."), false);
        QVERIFY(o.durum->belirsiz());
        QVERIFY(!o.adGirdisi->isEnabled());
        QVERIFY(!ic->isEnabled());
        QVERIFY(!kapali->isEnabled());
        QVERIFY(not_->isEnabled());
        QTest::keyClicks(o.adGirdisi, QStringLiteral("Ayse"));
        QCOMPARE(o.adGirdisi->text(), QString());
        // The band's ways stay open.
        DpxDugme *dugme = bant->dugme(QStringLiteral("tekrarDene"));
        QVERIFY(dugme && dugme->isEnabled());
        o.tikla(dugme);
        QCOMPARE(tekrar, 1);
        // An owner that draws its body again does not undo the hold; a row added is held.
        o.ad->setEnabled(true);
        QVERIFY(!o.adGirdisi->isEnabled());
        auto *yeni = new DpxGirdi();
        d->addWidget(yeni);
        QTRY_VERIFY(!yeni->isEnabled());

        // The resend runs: the band goes meanwhile, the hold stays.
        o.durum->mesgulAyarla(true);
        bant->goster(QString(), true);
        QVERIFY(!o.adGirdisi->isEnabled());
        if (sonuc == u"kaydedildi") {
            o.durum->mesgulAyarla(false);
            QVERIFY(bant->isHidden());
        } else {
            bant->goster(QStringLiteral("Sunucuda bu kayıt bulunamadı."), false);
            o.durum->mesgulAyarla(false);
            QVERIFY(!o.adGirdisi->isEnabled());
            bant->alanlariTut(false);
            QVERIFY(!bant->isHidden());
        }
        QVERIFY(!o.durum->belirsiz());
        QVERIFY(o.adGirdisi->isEnabled());
        QVERIFY(ic->isEnabled());
        QVERIFY(yeni->isEnabled());
        QVERIFY(!kapali->isEnabled());
        QTest::keyClicks(o.adGirdisi, QStringLiteral("Ayse"));
        QCOMPARE(o.adGirdisi->text(), QStringLiteral("Ayse"));
    }

    // Every kind of the kit's inputs is held while a band shows, wherever the pointer stands: the
    // hold knows them by their type. The chips show the hand only under the pointer and take a
    // click without the focus, so a hold that looked at the cursor or the focus policy when the
    // band came left them live, and a resend sent what they no longer showed.
    void belirsizkenHerKitGirdisiTutulur_data() {
        QTest::addColumn<QString>("konuk");
        for (const char *konuk : {"pencere", "sayfa", "kart", "govde"})
            QTest::newRow(konuk) << QString::fromLatin1(konuk);
    }
    void belirsizkenHerKitGirdisiTutulur() {
        QFETCH(QString, konuk);
        Ortam o(konuk);
        QVERIFY(QTest::qWaitForWindowExposed(&o.ekran));
        auto *d = static_cast<QVBoxLayout *>(o.govde->layout());
        int bildirilen = 0;
        const auto say = [&bildirilen](const auto &) {
            ++bildirilen;
        };
        auto *satir = new DpxGirdi({.degisti = say});
        auto *sayi = new DpxGirdi({.metin = QStringLiteral("333,33"), .sayisal = true, .degisti = say});
        auto *secici = new DpxSecici<QString>(QStringLiteral("nakit"),
                                              {{QStringLiteral("nakit"), QStringLiteral("Nakit")},
                                               {QStringLiteral("kart"), QStringLiteral("Kart")}},
                                              say);
        auto *cip = new DpxMiniSecim<QString>(QStringLiteral("cek"),
                                              {{QStringLiteral("cek"), QStringLiteral("Çek")},
                                               {QStringLiteral("senet"), QStringLiteral("Senet")}},
                                              say);
        auto *anahtar = new DpxAnahtar(false, say);
        auto *onay = new DpxOnayKutusu(false, QStringLiteral("Faturaya işle"), {}, say);
        auto *oneri = new DpxOneriGirdisi({QStringLiteral("Ankara"), QStringLiteral("Antalya")}, {});
        auto *takvim = new DpxTakvim;
        const QDate gun(2026, 3, 10);
        takvim->setSelectedDate(gun);
        connect(takvim, &QCalendarWidget::clicked, this, [&bildirilen] { ++bildirilen; });
        auto *gorsel = new DpxGorselAlani({.gorseller = {}, .degisti = say});
        for (QWidget *w :
             std::initializer_list<QWidget *>{satir, sayi, secici, cip, anahtar, onay, oneri, takvim, gorsel})
            d->addWidget(w);
        auto *bant =
            new BelirsizBant({.dugmeler = {{BelirsizBant::kTekrarDene, QStringLiteral("tekrarDene"), [] {
                                            }}}});
        d->insertWidget(0, bant);
        QTRY_VERIFY(takvim->isVisible());

        // Where the pointer goes on each, and what a click there changes.
        const auto yer = [](QWidget *w) -> std::pair<QWidget *, QPoint> {
            if (auto *g = qobject_cast<DpxGirdi *>(w))
                return {g->alan(), g->alan()->rect().center()};
            if (auto *c = dynamic_cast<DpxMiniSecimTaban *>(w))
                return {c, c->cipAlani(1).center().toPoint()};
            if (auto *t = qobject_cast<QCalendarWidget *>(w)) {
                auto *gorunum = t->findChild<QAbstractItemView *>();
                return {gorunum->viewport(), gorunum->viewport()->rect().center()};
            }
            if (auto *a = dynamic_cast<DpxOtomatikTaban *>(w))
                return {a->girdi()->alan(), a->girdi()->alan()->rect().center()};
            return {w, w->rect().center()};
        };
        const auto dene = [&yer](QWidget *w) {
            const auto [hedef, nokta] = yer(w);
            QCursor::setPos(hedef->mapToGlobal(nokta));
            QTest::mouseMove(hedef, nokta);
            QTest::mouseClick(hedef, Qt::LeftButton, {}, nokta);
            // Digits typed into Qt's calendar open its date-typing box, which Qt itself leaves
            // behind at exit (the sanitizer run's leak check); the calendar takes the click and the
            // arrow key here.
            if (!qobject_cast<QCalendarWidget *>(w)) {
                QTest::keyClicks(hedef, QStringLiteral("44"));
                QTest::keyClick(hedef, Qt::Key_Space);
            }
            QTest::keyClick(hedef, Qt::Key_Down);
        };
        // The pointer has not been over a chip yet: no hand cursor is set on it.
        bant->goster(QStringLiteral("Sonuç belirsiz."), false);
        QVERIFY(o.durum->belirsiz());
        for (QWidget *w : std::initializer_list<QWidget *>{satir, sayi, secici, cip, anahtar, onay, oneri,
                                                           takvim, gorsel}) {
            QVERIFY2(!w->isEnabled(), w->metaObject()->className());
            if (w != gorsel) // a click on it opens the file dialog
                dene(w);
        }
        QCOMPARE(bildirilen, 0);
        QCOMPARE(satir->metin(), QString());
        QCOMPARE(sayi->metin(), QStringLiteral("333,33"));
        QCOMPARE(secici->currentIndex(), 0);
        QCOMPARE(cip->deger(), std::optional(QStringLiteral("cek")));
        QCOMPARE(cip->secili(), 0);
        QVERIFY(!anahtar->deger());
        QVERIFY(!onay->deger());
        QCOMPARE(oneri->girdi()->metin(), QString());
        QCOMPARE(takvim->selectedDate(), gun);

        // Settled, each takes input again (so the clicks above reached them).
        bant->goster(QString(), false);
        QVERIFY(!o.durum->belirsiz());
        dene(cip);
        QCOMPARE(cip->deger(), std::optional(QStringLiteral("senet")));
        o.tikla(onay);
        QVERIFY(onay->deger());
    }

    // While a save runs no host saves again or lets its input go, whatever is pressed.
    void mesgulken_data() {
        QTest::addColumn<QString>("konuk");
        QTest::newRow("pencere") << QStringLiteral("pencere");
        QTest::newRow("sayfa") << QStringLiteral("sayfa");
        QTest::newRow("kart") << QStringLiteral("kart");
    }
    void mesgulken() {
        QFETCH(QString, konuk);
        Ortam o(konuk);
        QVERIFY(QTest::qWaitForWindowExposed(&o.ekran));
        o.ekran.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.ekran));
        QTRY_VERIFY(o.adGirdisi->isVisible());
        o.adGirdisi->setFocus();
        QTest::keyClicks(o.adGirdisi, QStringLiteral("Ayse"));
        o.durum->mesgulAyarla(true);
        if (o.pencere)
            QVERIFY(o.pencere->mesgul());
        QTest::keyClick(o.adGirdisi, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(o.adGirdisi, Qt::Key_Escape);
        o.tikla(o.kapatma());
        QTest::qWait(50);
        QCOMPARE(o.kayit->kaydet, 0);
        QCOMPARE(o.kayit->soru, 0);
        QVERIFY(!o.kayit->ayrildi);
        o.durum->mesgulAyarla(false);
        QTest::keyClick(o.adGirdisi, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(o.kayit->kaydet, 1);
    }
};

} // namespace tst_duzenleyici_konuklari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_duzenleyici_konuklari::TstDuzenleyiciKonuklari)
#include "tst_duzenleyici_konuklari.moc"
