// The form frame with its leave guard on the selected route: two attempts to leave a dirty form
// ask one question, staying keeps the form and leaving goes where the attempt pointed; a save that
// makes the form clean takes the guard away; a reset of the route (sign-out) asks nothing; a
// refused save's field errors stand under their fields and on their tabs; a busy form neither
// saves again nor closes; a long page's navigation stands beside the scroll box (or over it) and
// never scrolls with the page.
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_alt_cubugu.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;

namespace tst_form_cercevesi {

namespace {

const QString kForm = QStringLiteral("/deneme/form");

// A form of two pages in a shown window, on the route kForm, its guard on the route.
struct Ortam {
    Kapsayici oturum;
    QWidget pencere;
    DpxFormCercevesi *cerceve;
    DpxAlan *ad;
    DpxAlan *fiyat;
    FormBekcisi *bekci;

    Ortam() {
        oturum.al<SeciliRota>().git(kForm);
        auto *d = new QVBoxLayout(&pencere);
        d->setContentsMargins(0, 0, 0, 0);
        cerceve = new DpxFormCercevesi({.ad = QStringLiteral("deneme-form")});
        cerceve->basligiAyarla({.baslik = QStringLiteral("Ürün"), .geri = [] {
                                }});
        ad = new DpxAlan(QStringLiteral("Ad"), true, new DpxGirdi());
        fiyat = new DpxAlan(QStringLiteral("Fiyat"), true, new DpxGirdi());
        cerceve->sayfaEkle(ad, {.etiket = QStringLiteral("Genel")});
        cerceve->sayfaEkle(fiyat, {.etiket = QStringLiteral("Fiyat")});
        cerceve->alanKaydet(QStringLiteral("ad"), ad);
        cerceve->alanKaydet(QStringLiteral("fiyat"), fiyat);
        bekci = formBekcisiKur(oturum, cerceve);
        d->addWidget(cerceve);
        pencere.resize(900, 600);
        pencere.show();
    }

    SeciliRota &rota() { return oturum.al<SeciliRota>(); }
    QList<QWidget *> sorular() const {
        QList<QWidget *> l;
        for (QWidget *w : pencere.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
            if (w->isVisible())
                l << w;
        return l;
    }
};

} // namespace

class TstFormCercevesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two sidebar clicks on a dirty form: one question, the route and the form stay; staying
    // keeps them, the next click asks again, and leaving goes where it pointed.
    void ikiTiklamaTekSoru() {
        Ortam o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.pencere));
        o.cerceve->kirliAyarla(true);
        o.rota().git(QStringLiteral("/depo"));
        QTRY_COMPARE(o.sorular().size(), 1);
        o.rota().git(QStringLiteral("/faturalar"));
        QTest::qWait(50);
        QCOMPARE(o.sorular().size(), 1);
        QCOMPARE(o.rota().deger(), kForm);
        dpxDiyalogKapat(o.sorular().constFirst(), false);
        QTRY_VERIFY(o.sorular().isEmpty() && !o.bekci->soruAcik());
        QCOMPARE(o.rota().deger(), kForm);
        QVERIFY(o.cerceve->kirli());
        o.rota().git(QStringLiteral("/depo"));
        QTRY_COMPARE(o.sorular().size(), 1);
        dpxDiyalogKapat(o.sorular().constFirst(), true);
        QTRY_COMPARE(o.rota().deger(), QStringLiteral("/depo"));
    }

    // Ctrl+S asks for the save; the owner's save makes the form clean and the next move goes
    // without a question. While the save runs the save row does nothing and Esc does not leave.
    void kaydetBekciyiKaldirir() {
        Ortam o;
        o.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.pencere));
        QSignalSpy kaydet(o.cerceve, &DpxFormCercevesi::kaydetIstendi);
        QSignalSpy vazgec(o.cerceve, &DpxFormCercevesi::vazgecildi);
        o.cerceve->kirliAyarla(true);
        QLineEdit *girdi = o.ad->findChild<QLineEdit *>();
        girdi->setFocus();
        QTRY_VERIFY(girdi->hasFocus());
        QTest::keyClick(girdi, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(kaydet.size(), 1);
        o.cerceve->mesgulAyarla(true);
        QVERIFY(!o.cerceve->kapatilabilir());
        QCOMPARE(o.cerceve->altCubuk()->kaydet()->etiket(), QStringLiteral("Kaydediliyor…"));
        o.cerceve->altCubuk()->kaydet()->click();
        QTest::keyClick(girdi, Qt::Key_Escape);
        QCOMPARE(kaydet.size(), 1);
        QVERIFY(vazgec.isEmpty());
        o.cerceve->mesgulAyarla(false);
        o.cerceve->kirliAyarla(false);
        o.rota().git(QStringLiteral("/depo"));
        QCOMPARE(o.rota().deger(), QStringLiteral("/depo"));
        QVERIFY(o.sorular().isEmpty());
        QTest::keyClick(girdi, Qt::Key_Escape);
        QCOMPARE(vazgec.size(), 1);
    }

    // Signing out resets the route: a dirty form asks nothing.
    void cikisGecer() {
        Ortam o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.pencere));
        o.cerceve->kirliAyarla(true);
        o.rota().sifirla();
        QCOMPARE(o.rota().deger(), QString::fromLatin1(SeciliRota::kBaslangic));
        QTest::qWait(50);
        QVERIFY(o.sorular().isEmpty());
    }

    // Tab walks the form as it is read, though the headline and the pages came after the frame's
    // own parts: the back arrow, the tabs, the page's field, the save row.
    void sekmeOkumaSirasinda() {
        Ortam o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.pencere));
        QStringList sira;
        const auto ad = [&o](QWidget *w) -> QString {
            if (o.cerceve->baslik()->isAncestorOf(w))
                return QStringLiteral("başlık");
            if (w->objectName().startsWith(u"sekme:"))
                return QStringLiteral("sekme");
            if (o.ad->isAncestorOf(w))
                return QStringLiteral("alan");
            if (o.cerceve->altCubuk()->isAncestorOf(w))
                return QStringLiteral("kaydet");
            return {};
        };
        for (QWidget *w = o.pencere.nextInFocusChain(); w != &o.pencere; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && !ad(w).isEmpty() &&
                (sira.isEmpty() || sira.last() != ad(w)))
                sira << ad(w);
        QCOMPARE(sira, (QStringList{"başlık", "sekme", "alan", "kaydet"}));
    }

    // A refused save's field errors: under their fields, counted on their tabs, the first tab
    // with one selected; what no field takes comes back; the next save's answer takes them away.
    void alanHatasiAlaninda() {
        Ortam o;
        o.cerceve->sayfaSec(1);
        const ModulHatasi h(QStringLiteral("Kaydedilemedi."), 422, ApiErrorKind::validation,
                            Json{{"errors",
                                  {{"fiyat", "Fiyat 0'dan büyük olmalı."},
                                   {"ad", Json::array({"", "Ad zorunludur."})},
                                   {"barkod", {"Barkod kullanılıyor."}}}}});
        const auto kalan = o.cerceve->alanHatalariAyarla(modulAlanHatalari(std::make_exception_ptr(h)));
        QCOMPARE(o.ad->altSatir(), QStringLiteral("Ad zorunludur."));
        QCOMPARE(o.fiyat->altSatir(), QStringLiteral("Fiyat 0'dan büyük olmalı."));
        QCOMPARE(o.cerceve->seciliSayfa(), 0);
        QCOMPARE(o.cerceve->sekmeler().at(0).hataSayisi, 1);
        QCOMPARE(o.cerceve->sekmeler().at(1).hataSayisi, 1);
        QCOMPARE(kalan, (QList<std::pair<QString, QString>>{
                            {QStringLiteral("barkod"), QStringLiteral("Barkod kullanılıyor.")}}));
        o.cerceve->alanHatalariAyarla({});
        QVERIFY(!o.ad->hata() && o.ad->altSatir().isEmpty());
        QCOMPARE(o.cerceve->sekmeler().at(0).hataSayisi, 0);
    }

    // A page of cards of its own with its navigation: no frame card around the page; the
    // navigation left of the scroll box or over it, in place while the page scrolls.
    void gezinmeKaydirmaz_data() {
        QTest::addColumn<bool>("yanda");
        QTest::newRow("yanda") << true;
        QTest::newRow("ustte") << false;
    }
    void gezinmeKaydirmaz() {
        QFETCH(bool, yanda);
        QWidget pencere;
        auto *d = new QVBoxLayout(&pencere);
        auto *cerceve = new DpxFormCercevesi({.ad = QStringLiteral("uzun-form"), .kartsiz = true});
        auto *sayfa = new QWidget;
        auto *sd = new QVBoxLayout(sayfa);
        for (int i = 0; i < 30; ++i)
            sd->addWidget(new DpxAlan(QStringLiteral("Alan %1").arg(i), false, new DpxGirdi()));
        cerceve->sayfaEkle(sayfa, {.etiket = QStringLiteral("Tümü")});
        auto *gezinme = new QWidget;
        gezinme->setFixedSize(200, 120);
        cerceve->gezinmeKoy(gezinme, yanda);
        d->addWidget(cerceve);
        pencere.resize(900, 600);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QCOMPARE(cerceve->gezinme(), gezinme);
        QVERIFY(!cerceve->kaydirma()->isAncestorOf(gezinme));
        QCOMPARE(sayfa->parentWidget()->parentWidget(), cerceve->kaydirma()->widget());
        const QPoint g = gezinme->mapTo(cerceve, QPoint(0, 0));
        const QPoint k = cerceve->kaydirma()->mapTo(cerceve, QPoint(0, 0));
        if (yanda)
            QVERIFY(g.x() + gezinme->width() <= k.x() && g.y() == k.y());
        else
            QVERIFY(g.y() + gezinme->height() <= k.y());
        QScrollBar *c = cerceve->kaydirma()->verticalScrollBar();
        QTRY_VERIFY(c->maximum() > 0);
        c->setValue(c->maximum());
        QCOMPARE(gezinme->mapTo(cerceve, QPoint(0, 0)), g);
        // Moved to the other place, the same widget stays.
        cerceve->gezinmeKoy(gezinme, !yanda);
        QCOMPARE(cerceve->gezinme(), gezinme);
        QTRY_VERIFY(cerceve->kaydirma()->mapTo(cerceve, QPoint(0, 0)) != k);
    }
};

} // namespace tst_form_cercevesi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_form_cercevesi::TstFormCercevesi)
#include "tst_form_cercevesi.moc"
