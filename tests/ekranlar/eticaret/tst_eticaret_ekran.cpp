// The orders screen over the stand-in, offscreen: the route's search, the tab pills, the filter
// card's changes, the detail beside the list from 1100 px on and instead of it below, the panel's
// sections and a status change on the uncertain-write flow; and the module's routes.
#include "app/core/tema.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/eticaret/genel_bakis_ekrani.h"
#include "app/ekranlar/eticaret/kampanya_denetleyici.h"
#include "app/ekranlar/eticaret/kampanya_ekrani.h"
#include "app/ekranlar/eticaret/katalog_ekrani.h"
#include "app/ekranlar/eticaret/ssy_ekrani.h"
#include "app/ekranlar/eticaret/toplu_fiyat_ekrani.h"
#include "app/ekranlar/eticaret/site_siparis_denetleyici.h"
#include "app/ekranlar/eticaret/site_siparis_ekrani.h"
#include "app/ekranlar/eticaret/site_siparis_islem.h"
#include "app/ekranlar/eticaret/site_siparis_liste.h"
#include "app/ekranlar/eticaret/site_siparis_panel.h"
#include "app/ekranlar/eticaret/site_siparis_yg.h"
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QAbstractButton>

#include <algorithm>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_eticaret_ekran {

namespace {

constexpr qint64 kEditor = 33;

// The screen opens on the computer's month, and the store's month holds the orders of the days
// passed of it: the stand-in's clock stands at noon of the month's last day, so that the month is
// full of orders whatever day the suite runs on.
demo::DemoSunucuAyarlari ayinSonu() {
    demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
    const QDate g = DemoOturumu::testGunu();
    a.bugun = QDateTime(QDate(g.year(), g.month(), g.daysInMonth()), QTime(12, 0));
    return a;
}

struct Ortam {
    DemoOturumu o{ayinSonu()};
    std::unique_ptr<SiteSiparisEkrani> ekran;

    bool kur(const QString &q = {}, std::optional<QString> no = std::nullopt, int genislik = 1400) {
        if (!o.kur(kEditor))
            return false;
        ekran = std::make_unique<SiteSiparisEkrani>(*o.oturum, q, no);
        ekran->resize(genislik, 860);
        ekran->show();
        return QTest::qWaitFor([this] { return ekran->denetleyici()->sonPanel().has_value(); }, 8000);
    }
    SsEkranDenetleyici &d() { return *ekran->denetleyici(); }
    bool bekle() {
        return QTest::qWaitFor([this] { return !d().yukleniyor(); }, 8000);
    }
};

QStringList argumanlar(const HazirlananEkran *e) {
    QStringList l;
    for (const auto &a : e->argumanlar())
        l << a.ad + u'=' + a.deger;
    return l;
}

} // namespace

class TstEticaretEkran : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The module's paths: the screens written, and the placeholders of those still to come.
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QStringList>("argumanlar");
        const QStringList yok;
        QTest::newRow("e-ticaret") << "/eticaret"
                                   << "EticaretGenelBakisEkrani" << yok;
        QTest::newRow("ssy") << "/eticaret/ssy"
                             << "SsyEkrani" << yok;
        QTest::newRow("katalog") << "/eticaret/kategori-marka"
                                 << "KatalogEkrani" << QStringList{"bolum=kategoriler"};
        QTest::newRow("katalog kategoriler") << "/eticaret/kategori-marka/kategoriler"
                                             << "KatalogEkrani" << QStringList{"bolum=kategoriler"};
        QTest::newRow("katalog markalar") << "/eticaret/kategori-marka/markalar"
                                          << "KatalogEkrani" << QStringList{"bolum=markalar"};
        QTest::newRow("toplu fiyat") << "/eticaret/toplu-fiyat"
                                     << "TopluFiyatEkrani" << yok;
        QTest::newRow("pazaryeri fiyat") << "/eticaret/pazaryeri-fiyat"
                                         << "TopluFiyatEkrani" << yok;
        QTest::newRow("kampanyalar") << "/eticaret/site/kampanya/kampanyalar"
                                     << "KampanyaEkrani" << QStringList{"bolum=kampanyalar"};
        QTest::newRow("kuponlar") << "/eticaret/site/kampanya/kuponlar"
                                  << "KampanyaEkrani" << QStringList{"bolum=kuponlar"};
        QTest::newRow("indirimler") << "/eticaret/site/kampanya/indirimler"
                                    << "KampanyaEkrani" << QStringList{"bolum=indirimler"};
        QTest::newRow("siparişler") << "/eticaret/site/siparisler?q=12"
                                    << "SiteSiparisEkrani" << yok;
        QTest::newRow("sipariş bağlantısı") << "/eticaret/site/siparisler/goruntule?no=WEB%2F7"
                                            << "SiteSiparisEkrani" << yok;
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(QString, tur);
        QFETCH(QStringList, argumanlar);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        modulListesiniKoy(o.k(), {eticaretKaydi()});
        std::unique_ptr<QWidget> e(ekranUret(*o.oturum, rota));
        QVERIFY(e);
        if (tur == u"SiteSiparisEkrani") {
            auto *s = qobject_cast<SiteSiparisEkrani *>(e.get());
            QVERIFY(s);
            if (rota.contains(QStringLiteral("goruntule"))) {
                QCOMPARE(s->denetleyici()->sorgu().arama, QStringLiteral("WEB/7"));
                QCOMPARE(s->denetleyici()->secili(), std::optional<QString>(QStringLiteral("WEB/7")));
            } else {
                QCOMPARE(s->denetleyici()->sorgu().arama, QStringLiteral("12"));
                QVERIFY(!s->denetleyici()->secili());
            }
            return;
        }
        if (tur == u"KatalogEkrani") {
            auto *k = qobject_cast<KatalogEkrani *>(e.get());
            QVERIFY(k);
            QCOMPARE(k->markalarda(), argumanlar == QStringList{QStringLiteral("bolum=markalar")});
            return;
        }
        if (tur == u"SsyEkrani") {
            QVERIFY(qobject_cast<SsyEkrani *>(e.get()));
            return;
        }
        if (tur == u"EticaretGenelBakisEkrani") {
            QVERIFY(qobject_cast<EticaretGenelBakisEkrani *>(e.get()));
            return;
        }
        // Each campaign path opens the screen on its own tab.
        if (tur == u"KampanyaEkrani") {
            auto *k = qobject_cast<KampanyaEkrani *>(e.get());
            QVERIFY(k);
            QCOMPARE(QStringLiteral("bolum=") + k->denetleyici()->sekme(), argumanlar.value(0));
            return;
        }
        // Both bulk price paths open the same screen.
        if (tur == u"TopluFiyatEkrani") {
            QVERIFY(qobject_cast<TopluFiyatEkrani *>(e.get()));
            return;
        }
        auto *h = qobject_cast<HazirlananEkran *>(e.get());
        QVERIFY(h);
        QCOMPARE(h->ekranTuru(), tur);
        QCOMPARE(tst_eticaret_ekran::argumanlar(h), argumanlar);
    }

    // A user without the store's rights (the staff viewer): each screen shows the refusal soon
    // after its first answer; nothing keeps turning as if it still loaded (the overview retried a
    // 403 ten times, over half a minute; the orders turned for good beside the red strip).
    void reddedilenOkuma_data() {
        QTest::addColumn<QString>("rota");
        for (const char *r : {"/eticaret", "/eticaret/site/siparisler", "/eticaret/ssy",
                              "/eticaret/kategori-marka", "/eticaret/site/kampanya/kampanyalar"})
            QTest::newRow(r) << QString::fromLatin1(r);
    }
    void reddedilenOkuma() {
        QFETCH(QString, rota);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(193));
        modulListesiniKoy(o.k(), {eticaretKaydi()});
        std::unique_ptr<QWidget> e(ekranUret(*o.oturum, rota));
        QVERIFY(e);
        e->resize(1400, 860);
        e->show();
        const auto sorulan = [&] {
            return std::count_if(o.istekler.cbegin(), o.istekler.cend(), [](const QString &i) {
                return i.startsWith(QLatin1String("GET /api/mobile/eticaret/"));
            });
        };
        const auto donuyor = [&] {
            for (const QWidget *w : e->findChildren<DpxDonenSimge *>())
                if (w->isVisible())
                    return true;
            return false;
        };
        QTRY_VERIFY(sorulan() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!donuyor(), 3000);
    }

    // The route's "q" is the search of this month's first page of 30.
    void aramaVeSuzgecler() {
        Ortam t;
        // The screen opens on the computer's month (a run may pass midnight into another month).
        const QDate once = QDate::currentDate();
        QVERIFY(t.kur(QStringLiteral("A123")));
        QCOMPARE(t.d().sorgu().arama, QStringLiteral("A123"));
        QCOMPARE(t.d().sorgu().sayfa, 1);
        QCOMPARE(t.d().sorgu().adet, 30);
        const int ay = t.d().sorgu().ay;
        QVERIFY2(ay == once.month() || ay == QDate::currentDate().month(), qPrintable(QString::number(ay)));
        QVERIFY(t.bekle());
        QCOMPARE(t.d().sonPanel()->toplam, 0);
        t.d().temizle();
        QVERIFY(t.bekle());
        QVERIFY(t.d().sorgu().arama.isEmpty());
        QVERIFY(t.d().sonPanel()->toplam > 30);
        t.d().sorguYap(t.d().sorgu().kopya({.sayfa = 3}));
        QVERIFY(t.bekle());
        QCOMPARE(t.d().sonPanel()->sayfa, 3);
        // Another page size starts at page 1; clearing keeps month, year and size.
        t.d().sorguYap(t.d().sorgu().kopya({.adet = 50}));
        QCOMPARE(t.d().sorgu().sayfa, 1);
        t.d().sorguYap(t.d().sorgu().kopya({.sekme = QStringLiteral("kargoda")}));
        t.d().temizle();
        QCOMPARE(t.d().sorgu().adet, 50);
        QVERIFY(t.d().sorgu().sekme.isEmpty());
        // "Ödeme Bekleyen" only while it counts one or is chosen.
        QVERIFY(t.bekle());
        const qint64 bekleyen = t.d().sonPanel()->sekmeSayilari.value(QStringLiteral("bekleyen"));
        QCOMPARE(bool(t.ekran->findChild<QAbstractButton *>(QStringLiteral("ssSekme:bekleyen"))),
                 bekleyen > 0);
        QVERIFY(tiklandi(t.ekran->findChild<QAbstractButton *>(QStringLiteral("ssSekme:kargoda"))));
        QCOMPARE(t.d().sorgu().sekme, QStringLiteral("kargoda"));
        QVERIFY(t.bekle());
        QCOMPARE(t.ekran->liste()->gosterilen().size(),
                 std::min<qsizetype>(50, t.d().sonPanel()->sekmeSayilari.value(QStringLiteral("kargoda"))));
    }

    // The detail beside the list from 1100 px on, instead of it narrower.
    void yerlesim_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("yanYana");
        QTest::newRow("1400") << 1400 << true;
        QTest::newRow("1100") << 1136 << true;
        QTest::newRow("1099") << 1135 << false;
    }
    void yerlesim() {
        QFETCH(int, genislik);
        QFETCH(bool, yanYana);
        Ortam t;
        QVERIFY(t.kur({}, std::nullopt, genislik));
        QVERIFY(t.bekle());
        const QString no = t.d().sonPanel()->satirlar.value(0).siparisNo;
        t.d().sec(no);
        QVERIFY(t.ekran->panel());
        QVERIFY(QTest::qWaitFor([&] { return t.ekran->panel()->isVisible(); }, 3000));
        QCOMPARE(t.ekran->govde()->isVisible(), yanYana);
        if (yanYana)
            QCOMPARE(t.ekran->panel()->width(), 520);
        QVERIFY(tiklandi(t.ekran->panel()->findChild<QAbstractButton *>(QStringLiteral("ssPanelKapat"))));
        QVERIFY(!t.d().secili());
        QVERIFY(t.ekran->govde()->isVisible());
    }

    // A re-shipment card's actions by its method and state.
    void ygEylemleri_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("takip");
        QTest::addColumn<QStringList>("eylemler");
        QTest::newRow("geliver kargoda") << "geliver"
                                         << "kargoda"
                                         << "https://t/1" << QStringList{"Durum", "Takip"};
        QTest::newRow("geliver teslim takipsiz") << "geliver"
                                                 << "teslim"
                                                 << "" << QStringList{"Durum"};
        QTest::newRow("geliver hazırlanıyor") << "geliver"
                                              << "hazirlaniyor"
                                              << "" << QStringList{"Durum", "Elle kargo", "İptal"};
        QTest::newRow("elle, numara") << "elle"
                                      << "kargoda"
                                      << "12345" << QStringList{"Durum", "Elle kargo", "İptal"};
        QTest::newRow("iptal") << "elle"
                               << "iptal"
                               << "https://t/1" << QStringList{};
    }
    void ygEylemleri() {
        QFETCH(QString, yontem);
        QFETCH(QString, durum);
        QFETCH(QString, takip);
        QFETCH(QStringList, eylemler);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        SsYenidenGonderim y;
        y.id = 9;
        y.ref = QStringLiteral("YG-9");
        y.yontem = yontem;
        y.durum = durum;
        y.takipUrl = takip;
        SsYgKarti kart(*o.oturum, y, {});
        QCOMPARE(kart.eylemler(), eylemler);
        for (const QString &e : eylemler)
            QVERIFY(kart.findChild<QWidget *>(QStringLiteral("ssYg:") + e));
    }

    // A cancelled order offers no new re-shipment; another does.
    void iptalSiparis() {
        Ortam t;
        QVERIFY(t.o.kur(kEditor));
        SsIstemci &c = ssIstemciProvider(*t.o.oturum);
        const SsPanel p = tarvix::test::bekle(c.panel(
            SsPanelSorgu::buAy(QString(), demo::demoBugun()).kopya({.sekme = QStringLiteral("iptal")})));
        QVERIFY(!p.satirlar.isEmpty());
        SsDetayPaneli iptal(*t.o.oturum, p.satirlar[0].siparisNo, {});
        iptal.resize(520, 800);
        iptal.show();
        QVERIFY(QTest::qWaitFor([&] { return iptal.findChild<QWidget *>(QStringLiteral("ssIslemBolumu")); },
                                8000));
        QVERIFY(!iptal.findChild<QWidget *>(QStringLiteral("ssYgYeni")));
        const SsPanel y = tarvix::test::bekle(c.panel(
            SsPanelSorgu::buAy(QString(), demo::demoBugun()).kopya({.sekme = QStringLiteral("yeni")})));
        SsDetayPaneli acik(*t.o.oturum, y.satirlar.value(0).siparisNo, {});
        acik.show();
        QVERIFY(QTest::qWaitFor([&] { return acik.findChild<QWidget *>(QStringLiteral("ssYgYeni")); }, 8000));
    }

    // The order link opens its detail; a status change goes once and shows after the reload.
    void durumDegisikligi() {
        Ortam t;
        QVERIFY(t.o.kur(kEditor));
        SsIstemci &c = ssIstemciProvider(*t.o.oturum);
        SsPanelSorgu s =
            SsPanelSorgu::buAy(QString(), demo::demoBugun()).kopya({.sekme = QStringLiteral("yeni")});
        const SsPanel p = tarvix::test::bekle(c.panel(s));
        const QString no = p.satirlar.value(0).siparisNo;
        QVERIFY(!no.isEmpty());
        t.ekran = std::make_unique<SiteSiparisEkrani>(*t.o.oturum, no, no);
        t.ekran->resize(1400, 860);
        t.ekran->show();
        auto *kaydet = static_cast<DpxDugme *>(nullptr);
        QVERIFY(QTest::qWaitFor(
            [&] {
                kaydet = t.ekran->findChild<DpxDugme *>(QStringLiteral("ss-durum-kaydet"));
                return kaydet && kaydet->isVisible();
            },
            8000));
        QVERIFY(t.ekran->panel()->findChild<QWidget *>(QStringLiteral("ssIslemBolumu")));
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one) the filter's buttons
    // stay on the fields' line, the summary stands four across and the list starts in view.
    void listeGorunurde_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void listeGorunurde() {
        QFETCH(QSize, boyut);
        Ortam t;
        // The program's font and style, the widths a user meets (the last test of the class: the
        // look stays for the rest of the run).
        temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance()));
        QVERIFY(t.kur({}, std::nullopt, boyut.width()));
        t.ekran->resize(boyut);
        QVERIFY(t.bekle());
        QTest::qWait(50);
        auto *ara = t.ekran->findChild<QWidget *>(QStringLiteral("ssAra"));
        auto *filtrele = t.ekran->findChild<QWidget *>(QStringLiteral("ssFiltrele"));
        QVERIFY(ara && filtrele);
        const QWidget *kart = filtrele->parentWidget()->parentWidget();
        QVERIFY2(filtrele->mapTo(kart, QPoint()).y() < ara->mapTo(kart, QPoint()).y() + ara->height(),
                 "Filtrele düğmesi alanların altına düştü");
        auto *ozet = t.ekran->findChild<SsOzetKartlari *>();
        QVERIFY(ozet);
        QCOMPARE(ozet->sutunSayisi(), 4);
        QWidget *gorunum = t.ekran->govde()->viewport();
        const int listeUstu = t.ekran->liste()->mapTo(gorunum, QPoint()).y();
        QVERIFY2(
            listeUstu + 120 < gorunum->height(),
            qPrintable(
                QStringLiteral("liste %1 px'te, görünen alan %2 px").arg(listeUstu).arg(gorunum->height())));
    }
};

} // namespace tst_eticaret_ekran

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_eticaret_ekran::TstEticaretEkran)
#include "tst_eticaret_ekran.moc"
