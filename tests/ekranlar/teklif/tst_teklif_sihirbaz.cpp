// The new-quote wizard against the stand-in: a preset customer's data (name, the single address
// chosen, the contacts left to choose), the create body, "Önce müşteri (cari) seçin." without a
// customer, a create whose answer was lost: fields stay as sent and "Tekrar dene" sends the same
// key, which gives the first quote back; another customer is another key; the page and the box;
// the notice of a lost answer in full view inside the page's card and inside the box.
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbaz_denetleyici.h"
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbazi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/teklif_rotalari.h"
#include "app/ekranlar/teklif/tkl_cari_arama.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_kart.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_sihirbaz {

namespace {

constexpr qint64 kHazirlayici = 9;
constexpr qint64 kIzleyici = 10;

void dusur(DemoOturumu &o) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = QStringLiteral("/teklif/belgeler");
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

bool veriGeldi(TeklifSihirbazDenetleyici &d) {
    return QTest::qWaitFor([&] { return d.veri().has_value() && !d.yukleniyor(); }, 5000);
}

// The widget's rectangle in its window.
QRect penceredeki(const QWidget *w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The part of the widget its ancestors (scroll areas' viewports, the card, the window) leave on
// view, in its window.
QRect gorunenKismi(const QWidget *w) {
    QRect r = w->rect();
    for (const QWidget *a = w; a; a = a->parentWidget()) {
        r = r.intersected(a->rect());
        if (a->isWindow())
            break;
        r.translate(a->pos());
    }
    return r;
}

} // namespace

class TstTeklifSihirbaz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void veriVeGovde() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifSihirbazDenetleyici d(*o.oturum, 201);
        QCOMPARE(d.cari()->ad, QStringLiteral("Cari #201"));
        bekle(d.veriGetir());
        QVERIFY(veriGeldi(d));
        QCOMPARE(d.cari()->ad, QStringLiteral("Şahin Market"));
        QCOMPARE(d.cariMetni(), QStringLiteral("Şahin Market"));
        QCOMPARE(d.kisiId(), 0); // two contacts: none chosen
        QCOMPARE(d.adresId(), d.veri()->adresler.size() == 1 ? d.veri()->adresler.first().id : 0);
        d.kisiSec(d.veri()->kisiler.first().id);
        d.kisiSec(d.veri()->kisiler.first().id); // the chosen card again clears it
        QCOMPARE(d.kisiId(), 0);
        d.baslikAyarla(QStringLiteral("  Yıllık bakım  "));
        const Json g = d.govde();
        QCOMPARE(g.value("cari_id", 0), 201);
        QVERIFY(!g.contains("cari_kisi_id"));
        QCOMPARE(g.value("teklif_baslik", ""), "Yıllık bakım");
        QCOMPARE(g.value("ic_not", "x"), "");
        QCOMPARE(g.value("belge_turu", ""), d.veri()->belgeTurleri.first().first.toStdString());
        // Typing over the chosen customer lets it go.
        d.cariMetniDegisti(QStringLiteral("Şahin Marke"));
        QVERIFY(!d.cari());
        QVERIFY(!bekle(d.olustur()));
        QCOMPARE(d.hata()->message(), TeklifSihirbazDenetleyici::kCariYok);
    }

    // Lost after the stand-in made it: the fields stay as sent, "Tekrar dene" gives the first quote
    // back flagged as a duplicate; a definite answer then lets a new attempt make a new quote.
    void belirsizOlusturma() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifSihirbazDenetleyici d(*o.oturum, 0);
        d.cariSec({201, QStringLiteral("Şahin Market")});
        QVERIFY(veriGeldi(d));
        d.baslikAyarla(QStringLiteral("Deneme"));
        const QString niyet = d.niyet();
        QVERIFY(niyet.startsWith(QStringLiteral("sihirbaz:")) && niyet.endsWith(QStringLiteral(":201")));
        dusur(o);
        QVERIFY(!bekle(d.olustur()));
        QVERIFY(d.belirsiz());
        QVERIFY(d.hata() && d.hata()->belirsiz());
        const QString anahtar = *d.akis().islemId();
        // Nothing changes while it is open.
        d.baslikAyarla(QStringLiteral("Başka"));
        d.cariSec({202, QStringLiteral("Başka Cari")});
        d.turSec(QStringLiteral("hizmet_teklifi"));
        QCOMPARE(d.govde().value("teklif_baslik", ""), "Deneme");
        QCOMPARE(d.cari()->cariId, 201);
        const std::optional<TeklifYeniBelge> b = bekle(d.olustur());
        QVERIFY(b && b->mukerrer);
        QVERIFY(!d.belirsiz());
        // The key that went both times.
        QCOMPARE(*d.akis().islemId(), anahtar);
        const std::optional<TeklifYeniBelge> ucuncu = bekle(d.olustur());
        QVERIFY(ucuncu && !ucuncu->mukerrer);
        QCOMPARE(ucuncu->id, b->id + 1);
    }

    // A quote made in the wizard opens in the editor with its title, its date and the end of its
    // validity, under the keys the editor reads.
    void olusanBelgeBaslikliAcilir() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifSihirbazDenetleyici d(*o.oturum, 0);
        d.cariSec({201, QStringLiteral("Şahin Market")});
        QVERIFY(veriGeldi(d));
        d.baslikAyarla(QStringLiteral("Yıllık bakım teklifi"));
        const std::optional<TeklifYeniBelge> b = bekle(d.olustur());
        QVERIFY(b);
        const Json detay =
            bekle(teklifIstemciProvider(*o.oturum).getir(QStringLiteral("/teklif/belgeler/%1").arg(b->id)));
        // The envelope's data, where the module's transport keeps it.
        const Json &veri = detay.contains("data") ? detay.at("data") : detay;
        QVERIFY2(veri.is_object() && veri.contains("belge"), detay.dump().substr(0, 300).c_str());
        const Json &belge = veri.at("belge");
        QCOMPARE(belge.value("teklif_baslik", ""), "Yıllık bakım teklifi");
        QCOMPARE(belge.value("tarih", ""), demo::demoBugun().toString(Qt::ISODate).toStdString());
        QCOMPARE(belge.value("gecerlilik_bitis", ""),
                 demo::demoBugun().addDays(15).toString(Qt::ISODate).toStdString());
    }

    void sayfaVeKutu_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("olusturabilir");
        QTest::newRow("hazırlayıcı") << kHazirlayici << true;
        QTest::newRow("izleyici") << kIzleyici << false;
    }
    void sayfaVeKutu() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, olusturabilir);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kullanici));
        const EkranKurucu kurucu =
            teklifEkraniUret(RotaParcalari::ayristir(QStringLiteral("/teklif/yeni?cari_id=201")));
        std::unique_ptr<QWidget> w(kurucu.kur(*o.oturum, nullptr));
        auto *sayfa = qobject_cast<TeklifYeniEkrani *>(w.get());
        QVERIFY(sayfa);
        sayfa->resize(1100, 700);
        sayfa->show();
        TeklifSihirbazi *s = sayfa->sihirbaz();
        if (olusturabilir) {
            QVERIFY(veriGeldi(*s->denetleyici()));
            QVERIFY(QTest::qWaitFor([&] { return s->cariArama()->metin() == u"Şahin Market"; }, 2000));
        }
        QCOMPARE(s->olusturDugmesi()->isEnabled(), olusturabilir);
        QCOMPARE(s->olusturDugmesi()->etiket(), QStringLiteral("Oluştur ve düzenle"));
    }

    // After a lost answer the notice says why only "Tekrar dene" is offered: it stands whole
    // inside what the card (the page's card, or the box over the list) shows, at either size.
    void belirsizNotuGorunur_data() {
        QTest::addColumn<bool>("kutuda");
        QTest::addColumn<QSize>("boyut");
        for (const QSize b : {QSize(1100, 700), QSize(1400, 860)}) {
            const QByteArray ad = QByteArray::number(b.width()) + "x" + QByteArray::number(b.height());
            QTest::newRow(QByteArray("sayfa " + ad).constData()) << false << b;
            QTest::newRow(QByteArray("kutu " + ad).constData()) << true << b;
        }
    }
    void belirsizNotuGorunur() {
        QFETCH(bool, kutuda);
        QFETCH(QSize, boyut);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        auto pencere = std::make_unique<QWidget>();
        pencere->resize(boyut);
        auto *dizi = new QVBoxLayout(pencere.get());
        dizi->setContentsMargins(0, 0, 0, 0);
        TeklifSihirbazi *s = nullptr;
        QWidget *kart = nullptr;
        if (kutuda) {
            pencere->show();
            QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
            tklSihirbazAc(pencere.get(), *o.oturum);
            QTRY_VERIFY((s = pencere->findChild<TeklifSihirbazi *>()));
            kart = s->parentWidget();
            s->denetleyici()->cariSec({201, QStringLiteral("Şahin Market")});
        } else {
            const EkranKurucu kurucu =
                teklifEkraniUret(RotaParcalari::ayristir(QStringLiteral("/teklif/yeni?cari_id=201")));
            auto *sayfa = qobject_cast<TeklifYeniEkrani *>(kurucu.kur(*o.oturum, pencere.get()));
            QVERIFY(sayfa);
            dizi->addWidget(sayfa);
            pencere->show();
            QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
            s = sayfa->sihirbaz();
            for (kart = s->parentWidget(); kart && !qobject_cast<DpxKart *>(kart);)
                kart = kart->parentWidget();
            QVERIFY(kart);
        }
        QVERIFY(veriGeldi(*s->denetleyici()));
        dusur(o);
        s->olusturDugmesi()->click();
        QTRY_VERIFY(s->denetleyici()->belirsiz());
        QWidget *not_ = nullptr;
        QTRY_VERIFY((not_ = s->findChild<QWidget *>(QStringLiteral("sihirbaz-hata"))) && not_->isVisible());
        const auto yazi = [&] {
            const QRect n = penceredeki(not_), g = gorunenKismi(not_), k = gorunenKismi(kart);
            return QStringLiteral("not %1,%2 %3x%4, görünen %5,%6 %7x%8, kartın görünen kısmı %9,%10 %11x%12")
                .arg(n.x())
                .arg(n.y())
                .arg(n.width())
                .arg(n.height())
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height())
                .arg(k.x())
                .arg(k.y())
                .arg(k.width())
                .arg(k.height());
        };
        const auto gorunur = [&] {
            return gorunenKismi(not_) == penceredeki(not_) && gorunenKismi(kart).contains(penceredeki(not_));
        };
        QTRY_VERIFY2(gorunur(), qPrintable(yazi()));
        // Still so once every layout the notice asked for has run.
        QTest::qWait(100);
        QVERIFY2(gorunur(), qPrintable(yazi()));
    }
};

} // namespace tst_teklif_sihirbaz

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_sihirbaz::TstTeklifSihirbaz)
#include "tst_teklif_sihirbaz.moc"
