// The reports screen offscreen against the stand-in: its routes and tabs, a route's period on the
// custom chip and kept for the next tab, the CSV button by the user's and the report's rights,
// the refused user, the old server's card, two periods answered in the opposite order, and the
// opening-carry band with its link.
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/raporlar_ekrani.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_mini_secim.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"
#include "tests/ekranlar/muhasebe/mh_kenarlar.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
ModulKaydi muhasebeKaydi();
}

namespace tst_raporlar_ekrani {

namespace {

// 100 holds both report rights (the demo owner holds neither in the desktop's rights), 71 may only
// read, 98 has no report right.
constexpr qint64 kRaporcu = 100, kRaporOkuyucu = 71, kRaporsuz = 98;

struct DemoSaati {
    DemoSaati() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    ~DemoSaati() { rpSaatAyarla({}); }
};

std::unique_ptr<QWidget> ekran(DemoOturumu &d, const QString &rota) {
    EkranTablosu t;
    muhasebeKaydi().rotalar(t);
    const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
    return std::unique_ptr<QWidget>(kurucu ? kurucu.kur(*d.oturum, nullptr) : nullptr);
}

// The frame of the tab once its query settled.
RpVeriCercevesi *yuklenmis(QWidget *w) {
    RpVeriCercevesi *c = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // The frame of the body shown now (an old one waits for its deletion hidden).
            c = nullptr;
            for (RpVeriCercevesi *x : w->findChildren<RpVeriCercevesi *>())
                if (x->isVisibleTo(w))
                    c = x;
            return c && c->hal() != RpVeriHali::yukleniyor;
        },
        10000);
    return c;
}

bool gorunur(QWidget *w, const char *ad) {
    const auto l = w->findChildren<QWidget *>(QString::fromLatin1(ad));
    return std::any_of(l.begin(), l.end(), [](QWidget *x) { return x->isVisible(); });
}

// A label that shows the text on screen.
bool yaziGorunur(QWidget *w, const QString &metin) {
    const auto l = w->findChildren<QLabel *>();
    return std::any_of(l.begin(), l.end(), [&](QLabel *x) {
        return x->text() == metin && x->isVisible() && x->width() > 0 && x->height() > 0;
    });
}

void demoPost(DemoOturumu &d, const char *yol, const QByteArray &govde) {
    QNetworkAccessManager ag;
    QNetworkRequest istek(d.sunucu.adres().resolved(QUrl(QString::fromLatin1(yol))));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> cevap(ag.post(istek, govde));
    QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
}

QString olcuDegeri(QWidget *w) {
    for (QLabel *l : w->findChildren<QLabel *>(QStringLiteral("rpOlcuDegeri")))
        if (l->isVisibleTo(w))
            return l->text();
    return {};
}

} // namespace

class TstRaporlarEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Paths compared exactly; the whole route string reaches the screen.
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("sekme"); // empty: no screen
        QTest::newRow("genel") << "/raporlar"
                               << "genel";
        QTest::newRow("kdv butun rota") << "/raporlar/kdv?yil=2024&ay=05"
                                        << "kdv";
        QTest::newRow("vergi") << "/raporlar/vergi?yil=2025"
                               << "vergi";
        QTest::newRow("finans") << "/raporlar/finans"
                                << "finans";
        QTest::newRow("nakit") << "/raporlar/nakit-akis?mod=tahakkuk"
                               << "nakit";
        QTest::newRow("vade") << "/raporlar/vade-analizi"
                              << "vade";
        QTest::newRow("web sekmesi") << "/raporlar/eticaret"
                                     << "";
        QTest::newRow("egik cizgi") << "/raporlar/kdv/"
                                    << "";
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(QString, sekme);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        const DemoSaati saat;
        std::unique_ptr<QWidget> w = ekran(d, rota);
        if (sekme.isEmpty()) {
            QVERIFY(!w);
            return;
        }
        auto *e = qobject_cast<RaporlarEkrani *>(w.get());
        QVERIFY(e);
        QCOMPARE(e->sekme(), sekme);
        if (sekme == u"kdv")
            QCOMPARE(e->kdv(), (RpKdvSecimi{2024, 5}));
        // The finance, cash-flow and ageing reports are tabs of their own, no longer the web card.
        if (sekme == u"finans" || sekme == u"nakit" || sekme == u"vade") {
            const QString ad = sekme == u"finans"  ? QStringLiteral("rpFinansSekmesi")
                               : sekme == u"nakit" ? QStringLiteral("rpNakitSekmesi")
                                                   : QStringLiteral("rpVadeSekmesi");
            QVERIFY(w->findChild<QWidget *>(ad));
            QVERIFY(!w->findChild<QWidget *>(QStringLiteral("rpUcYokKarti")));
        }
    }

    // A route's period shows on the custom chip, goes to the shared period after the first frame
    // and so reaches the next tab opened.
    void rotaDonemi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        const DemoSaati saat;
        std::unique_ptr<QWidget> w =
            ekran(d, QStringLiteral("/raporlar?baslangic=2025-01-01&bitis=2025-03-31"));
        QVERIFY(w);
        auto *cubuk = w->findChild<RpDonemCubugu *>();
        QVERIFY(cubuk);
        QVERIFY2(cubuk->cipler().contains(QStringLiteral("*01.01.2025 – 31.03.2025")),
                 qPrintable(cubuk->cipler().join(u',')));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return rpDonemProvider(*d.oturum).durum() ==
                       RpDonemSecimi::ozel(QDate(2025, 1, 1), QDate(2025, 3, 31));
            },
            2000));
        std::unique_ptr<QWidget> sonraki = ekran(d, QStringLiteral("/raporlar"));
        QCOMPARE(qobject_cast<RaporlarEkrani *>(sonraki.get())->donem().etiket(),
                 QStringLiteral("01.01.2025 – 31.03.2025"));
        QVERIFY(yuklenmis(w.get()));
    }

    // The cash-flow mode chosen goes into the route, the rest of its query kept, and the tab made
    // again for another period keeps it.
    void nakitModuRotada() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        const DemoSaati saat;
        SeciliRota &rota = d.oturum->al<SeciliRota>();
        rota.git(QStringLiteral("/raporlar/nakit-akis?baslangic=2025-01-01&bitis=2025-03-31"));
        std::unique_ptr<QWidget> w = ekran(d, rota.deger());
        QVERIFY(w);
        w->resize(1400, 860);
        w->show();
        QVERIFY(yuklenmis(w.get()));
        auto modSecimi = [&w] {
            DpxMiniSecimTaban *m = nullptr;
            for (auto *x : w->findChildren<DpxMiniSecimTaban *>(QStringLiteral("nkMod")))
                if (x->isVisibleTo(w.get()))
                    m = x;
            return m;
        };
        QVERIFY(modSecimi());
        QCOMPARE(modSecimi()->secili(), 0);
        QTest::mouseClick(modSecimi(), Qt::LeftButton, {}, modSecimi()->cipAlani(1).center().toPoint());
        QVERIFY(QTest::qWaitFor([&] { return rota.deger().contains(QStringLiteral("mod=tahakkuk")); }, 2000));
        QVERIFY(rota.deger().startsWith(
            QStringLiteral("/raporlar/nakit-akis?baslangic=2025-01-01&bitis=2025-03-31")));
        // Another period: the tab is made again from the route's query.
        QPointer<RpDonemCubugu> cubuk = w->findChild<RpDonemCubugu *>();
        QVERIFY(cubuk);
        FinCip *baska = nullptr;
        for (FinCip *c : cubuk->findChildren<FinCip *>())
            if (!c->ayar().secili && !c->ayar().etiket.startsWith(u'*') &&
                !c->ayar().etiket.contains(QStringLiteral("Özel")) && !baska)
                baska = c;
        QVERIFY(tiklandi(baska));
        QVERIFY(QTest::qWaitFor([&] { return !cubuk && modSecimi(); }, 3000));
        QCOMPARE(modSecimi()->secili(), 1);
    }

    // Each tab for the owner (CSV), the report reader (no CSV: the report's block refuses it)
    // and a refused user, at both window sizes.
    void kullanicilar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("csv"); // 1 shown, 0 hidden, -1 refused page
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)})
            for (const char *rota : {"/raporlar", "/raporlar/kdv", "/raporlar/vergi"}) {
                const QByteArray ek = QByteArray(rota) + ' ' + QByteArray::number(boyut.width());
                QTest::newRow(("raporcu " + ek).constData())
                    << kRaporcu << QString::fromLatin1(rota) << boyut << 1;
                QTest::newRow(("okuyucu " + ek).constData())
                    << kRaporOkuyucu << QString::fromLatin1(rota) << boyut << 0;
                QTest::newRow(("raporsuz " + ek).constData())
                    << kRaporsuz << QString::fromLatin1(rota) << boyut << -1;
            }
    }
    void kullanicilar() {
        QFETCH(qint64, kullanici);
        QFETCH(QString, rota);
        QFETCH(QSize, boyut);
        QFETCH(int, csv);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        const DemoSaati saat;
        std::unique_ptr<QWidget> w = ekran(d, rota);
        QVERIFY(w);
        w->resize(boyut);
        w->show();
        if (csv < 0) {
            // The refusal is recorded from the first 403; the page keeps its header only.
            QVERIFY(QTest::qWaitFor([&] { return gorunur(w.get(), "rpYetkiKarti"); }, 10000));
            QVERIFY(yaziGorunur(w.get(), QStringLiteral("Yetki yok")));
            QVERIFY(!gorunur(w.get(), "rpCsv"));
            QVERIFY(!rpYetki(*d.oturum).raporGor);
            return;
        }
        RpVeriCercevesi *c = yuklenmis(w.get());
        QVERIFY(c);
        QCOMPARE(c->hal(), RpVeriHali::deger);
        QCOMPARE(gorunur(w.get(), "rpCsv"), csv == 1);
        // Nothing wider than the window: no sideways scroll on the page itself.
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("rpAracCubugu"))->width() <= boyut.width());
    }

    void eskiSunucu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        demoPost(d, "/_demo/muhasebe", R"({"eski_sunucu":true})");
        std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/raporlar/kdv"));
        QVERIFY(w);
        RpVeriCercevesi *c = yuklenmis(w.get());
        QVERIFY(c);
        QCOMPARE(c->hal(), RpVeriHali::ucYok);
        auto *kart = w->findChild<DpxDurumKarti *>(QStringLiteral("rpUcYokKarti"));
        QVERIFY(kart);
        QCOMPARE(kart->metin(), QStringLiteral("Bu özellik sunucuda henüz etkin değil."));
        QCOMPARE(kart->eylemEtiketleri(), QStringList{QStringLiteral("Web panelinde aç")});
    }

    // On the old server the cash-flow report's card sends to the web panel; the projection's own
    // card inside it stands without a button (the web panel has no such page).
    void eskiSunucuProjeksiyon() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        demoPost(d, "/_demo/muhasebe", R"({"eski_sunucu":true})");
        std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/raporlar/nakit-akis"));
        QVERIFY(w);
        w->show();
        QList<DpxDurumKarti *> kartlar;
        QVERIFY(QTest::qWaitFor(
            [&] {
                kartlar.clear();
                for (auto *k : w->findChildren<DpxDurumKarti *>(QStringLiteral("rpUcYokKarti")))
                    if (k->isVisibleTo(w.get()))
                        kartlar << k;
                return kartlar.size() == 2;
            },
            8000));
        QStringList eylemler;
        for (DpxDurumKarti *k : kartlar)
            eylemler << k->eylemEtiketleri().join(u'+');
        eylemler.sort();
        QCOMPARE(eylemler, (QStringList{QString(), QStringLiteral("Web panelinde aç")}));
    }

    // The first period's answer comes late: the tab shows the answer of the period chosen since.
    void tersSiraCevaplar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        const DemoSaati saat;
        QString hata;
        QVERIFY(d.sunucu.anahtarlar().guncelle(
            Json{{"gecikme_ms", 1500}, {"yol_oneki", "/raporlar/genel"}, {"kalan", 1}}, &hata));
        std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/raporlar"));
        w->resize(1100, 700);
        w->show();
        QTest::qWait(100);
        FinCip *cip = nullptr;
        for (FinCip *c : w->findChildren<FinCip *>())
            if (c->ayar().etiket == rpHazirEtiketi(RpHazir::son90))
                cip = c;
        QVERIFY(tiklandi(cip));
        QVERIFY(
            QTest::qWaitFor([&] { return rpDonemProvider(*d.oturum).durum().tur == RpHazir::son90; }, 2000));
        const RpGenel beklenen =
            bekle(raporIstemciProvider(*d.oturum).genel(RpDonemSecimi::hazir(RpHazir::son90)));
        const QString deger = crPara(beklenen.ozet.gelir.matrah);
        QVERIFY(yuklenmis(w.get()));
        QTRY_COMPARE(olcuDegeri(w.get()), deger);
        // The late answer of the first period lands in its own query only.
        QTest::qWait(1700);
        QVERIFY(yuklenmis(w.get()));
        QCOMPARE(olcuDegeri(w.get()), deger);
        QVERIFY(rpGenelProvider(*d.oturum).var(RpDonemSecimi::hazir(RpHazir::son90)));
    }

    // In the room the shell leaves beside its sidebar and between its bars, the header shares the
    // cards' left and right edges, with the page's scroll bar shown or not.
    void baslikKartlarlaHizali_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QSize>("boyut");
        for (const QSize s : {QSize(1100, 700), QSize(1400, 860)})
            for (const char *rota : {"/raporlar", "/raporlar/kdv", "/raporlar/vergi", "/raporlar/finans",
                                     "/raporlar/nakit-akis", "/raporlar/vade-analizi"})
                QTest::addRow("%s %dx%d", rota, s.width(), s.height()) << QString::fromLatin1(rota) << s;
    }
    void baslikKartlarlaHizali() {
        QFETCH(QString, rota);
        QFETCH(QSize, boyut);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        const DemoSaati saat;
        std::unique_ptr<QWidget> w = ekran(d, rota);
        QVERIFY(w);
        // The shell's sidebar is 216 px wide, its top and bottom bars 104 px together.
        w->resize(boyut - QSize(216, 104));
        w->show();
        QVERIFY(yuklenmis(w.get()));
        QTest::qWait(50);
        const std::optional<MhKenarlar> k = mhKenarlar(w.get());
        QVERIFY(k);
        const QScrollBar *cubuk = w->findChild<QScrollArea *>(QStringLiteral("rpGovde"))->verticalScrollBar();
        const QString ne = QStringLiteral("çubuk %1").arg(cubuk->isVisible() ? u"var" : u"yok");
        QCOMPARE(k->baslikSol, 18);
        QVERIFY2(k->baslikSol == k->kartSol, qPrintable(ne));
        QVERIFY2(k->baslikSag == k->kartSag, qPrintable(ne));
    }

    // This year has no opening carry-over: the band shows, its link opens the carry-overs.
    void acilisBandi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        const DemoSaati saat;
        std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/raporlar/kdv"));
        w->resize(1400, 860);
        w->show();
        QVERIFY(yuklenmis(w.get()));
        auto *bant = w->findChild<RpBant *>(QStringLiteral("rpAcilisBandi"));
        QVERIFY(bant);
        QVERIFY(bant->metin().startsWith(QString::number(demo::demoBugun().year())));
        auto *link = bant->findChild<DpxDugme *>(QStringLiteral("rpBantBaglanti"));
        QVERIFY(tiklandi(link));
        QCOMPARE(d.oturum->al<SeciliRota>().deger(), QStringLiteral("/muhasebe/vergiler/acilis-devir"));
        // Last year's record exists: no band.
        std::unique_ptr<QWidget> gecen =
            ekran(d, QStringLiteral("/raporlar/kdv?yil=%1").arg(demo::demoBugun().year() - 1));
        QVERIFY(yuklenmis(gecen.get()));
        QVERIFY(!gecen->findChild<RpBant *>(QStringLiteral("rpAcilisBandi")));
    }
};

} // namespace tst_raporlar_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_raporlar_ekrani::TstRaporlarEkrani)
#include "tst_raporlar_ekrani.moc"
