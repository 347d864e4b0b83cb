// The cash and bank screen offscreen against the stand-in: the route's account filter with its
// period totals, what each user may do, the blocking states, the account grid, and a manual
// movement whose reply is lost ending open with the list behind reloaded, and sent again on the
// user's press to be stored once.
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/kasa_banka/kasa_banka_ekrani.h"
#include "app/ekranlar/finans/kasa_banka/kb_hesap_kartlari.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/finans/kasa_banka/kb_pencereleri.h"
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "tests/destek/bekle.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_banka_ekrani {

namespace {

struct Ortam : DemoOturumu {
    Ortam() : DemoOturumu(DemoOturumu::ogleAyarlari()) {}
    bool kur(qint64 kullanici) {
        return DemoOturumu::kur(kullanici, [](Kapsayici &k) { modulListesiniKoy(k, {finansKaydi()}); });
    }
    std::unique_ptr<KasaBankaEkrani> ekran(const QString &rota) {
        std::unique_ptr<QWidget> w(ekranUret(*oturum, rota));
        auto *e = qobject_cast<KasaBankaEkrani *>(w.get());
        if (!e)
            return nullptr;
        w.release();
        e->resize(1400, 860);
        e->show();
        return std::unique_ptr<KasaBankaEkrani>(e);
    }
};

bool yuklendi(KasaBankaEkrani &e) {
    return QTest::qWaitFor(
        [&] {
            return e.denetleyici().sonSayfa() && !e.denetleyici().yukleniyor() && !e.hesaplar().isEmpty();
        },
        8000);
}

// The band's "send again" once it can be pressed (an open answer shows it); none after 15 s.
QWidget *yenidenGonderBekle(QWidget *pencere) {
    QWidget *yeniden = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            yeniden = pencere->findChild<QWidget *>(QStringLiteral("yenidenGonder"));
            return yeniden && yeniden->isVisible() && yeniden->isEnabled();
        },
        15000);
    return yeniden && yeniden->isVisible() && yeniden->isEnabled() ? yeniden : nullptr;
}

QString kartAltBasligi(KasaBankaEkrani &e) {
    QStringList metinler;
    for (const QLabel *l : e.kart()->findChildren<QLabel *>())
        metinler << l->text();
    return metinler.join(u'|');
}

} // namespace

class TstKasaBankaEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hesapFiltresi() {
        Ortam o;
        QVERIFY(o.kur(1));
        auto e = o.ekran(QStringLiteral("/kasa-banka?hesap=2"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        QCOMPARE(e->sorgu().hesapId, 2);
        QVERIFY(kartAltBasligi(*e).contains(QStringLiteral("· Garanti BBVA TL")));
        const auto *serit = e->findChild<QLabel *>(QStringLiteral("ozetSeridi"));
        QVERIFY(serit);
        QVERIFY(serit->text().contains(QStringLiteral("Devir: ")));
        QVERIFY(serit->text().contains(QStringLiteral("Kapanış: ")));
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("manuelHareket")));
        // The filtered account's list button takes the filter off again.
        bool bulundu = false;
        for (const KbHesapKarti *k : e->findChildren<KbHesapKarti *>())
            if (k->hesap().id == 2) {
                const auto *d = k->findChild<QWidget *>(QStringLiteral("hareketler"));
                QVERIFY(d);
                QCOMPARE(d->toolTip(), QStringLiteral("Tüm hesapların hareketleri"));
                bulundu = true;
            }
        QVERIFY(bulundu);
        e->hesapEylemi(e->hesaplar().value(1), QStringLiteral("hareketler"));
        QCOMPARE(e->sorgu().hesapId, 0);
        // The inactive account shows once the switch is on.
        const auto pasifKart = [&] {
            for (const KbHesapKarti *k : e->findChildren<KbHesapKarti *>())
                if (!k->hesap().aktif && k->isVisible())
                    return true;
            return false;
        };
        QVERIFY(!pasifKart());
        QVERIFY(tiklandi(e->findChild<QWidget *>(QStringLiteral("pasifleriGoster"))));
        QVERIFY(QTest::qWaitFor(pasifKart, 2000));
    }

    // One account's movements in the room the shell leaves a 1100×700 window and a 1400×860 one:
    // no column lies under the row actions' column, the dates and amounts are drawn whole and the
    // description keeps a width to be read in.
    void hareketTablosuSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("aciklamaEnAz");
        QTest::newRow("1100×700") << QSize(884, 596) << 90;
        QTest::newRow("1400×860") << QSize(1184, 756) << 250;
    }
    void hareketTablosuSigar() {
        QFETCH(QSize, boyut);
        QFETCH(int, aciklamaEnAz);
        Ortam o;
        QVERIFY(o.kur(1));
        auto e = o.ekran(QStringLiteral("/kasa-banka?hesap=2"));
        QVERIFY(e);
        e->resize(boyut);
        QVERIFY(yuklendi(*e));
        DpxTablo *t = e->kart()->tablo();
        constexpr int kAciklama = 3, kBakiye = 6;
        QTRY_VERIFY(t->tabloModeli()->rowCount() > 0 && t->sutunlar().size() == kBakiye + 2);
        QTest::qWait(50);
        const QList<QRectF> alan = t->sutunAlanlari();
        const QRectF sag = t->sagdaKalanAlan();
        QVERIFY(sag.width() > 0);
        QVERIFY(!t->yanaKayar());
        QVERIFY(sag.right() <= t->viewport()->width());
        for (int c = 0; c + 1 < int(alan.size()); ++c)
            QVERIFY2(alan[c].right() <= sag.left(), qPrintable(t->sutunlar()[c].baslik));
        // A shortened text gives its whole as the tooltip: a date or an amount has none of its own.
        DpxHucreCizici cizici;
        const DpxTabloModeli &m = *t->tabloModeli();
        for (int r = 0; r < m.veriSatiriSayisi(); ++r)
            for (int c : {0, 4, 5, kBakiye}) {
                const QRectF hucre(alan[c].left(), 0, alan[c].width(), t->satirYuksekligi(r));
                const QPointF nokta(c == 0 ? hucre.left() + DpxHucreCizici::kYatayDolgu + 2
                                           : hucre.right() - DpxHucreCizici::kYatayDolgu - 2,
                                    hucre.center().y());
                QVERIFY2(cizici.ipucuBul(m.hucre(r, c), hucre, c > 0, nokta).isEmpty(),
                         qPrintable(QStringLiteral("satır %1, %2").arg(r).arg(t->sutunlar()[c].baslik)));
            }
        QVERIFY2(alan[kAciklama].width() >= aciklamaEnAz,
                 qPrintable(QString::number(alan[kAciklama].width())));
    }

    void haklar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yazar");
        QTest::addColumn<bool>("engelli");
        QTest::newRow("owner") << qint64(1) << true << false;
        QTest::newRow("finance clerk") << qint64(35) << true << false;
        QTest::newRow("finance viewer") << qint64(36) << false << false;
        QTest::newRow("no finance right") << qint64(6) << false << true;
    }
    void haklar() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yazar);
        QFETCH(bool, engelli);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        auto e = o.ekran(QStringLiteral("/kasa-banka"));
        QVERIFY(e);
        QVERIFY(QTest::qWaitFor([&] { return engelli ? bool(e->engel()) : !e->hesaplar().isEmpty(); }, 8000));
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("yeniHesap"))), yazar);
        QCOMPARE(bool(e->findChild<QWidget *>(QStringLiteral("virman"))), yazar);
        QCOMPARE(e->yetki().create, yazar);
        if (engelli) {
            QVERIFY(!e->kart()->isVisible());
            bool red = false;
            for (const DpxDurumKarti *k : e->findChildren<DpxDurumKarti *>())
                red = red || k->metin().startsWith(
                                 QStringLiteral("Kasa & Banka bilgilerini görüntüleme yetkiniz yok."));
            QVERIFY(red);
        }
    }

    void eskiSunucu() {
        Ortam o;
        QVERIFY(o.kur(1));
        QNetworkAccessManager ag;
        QNetworkRequest istek(o.sunucu.adres().resolved(QUrl(QStringLiteral("/api/mobile/_demo/finans"))));
        istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> cevap(ag.post(istek, QByteArrayLiteral(R"({"eski_sunucu":true})")));
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        auto e = o.ekran(QStringLiteral("/kasa-banka"));
        QVERIFY(e);
        QVERIFY(QTest::qWaitFor([&] { return bool(e->engel()); }, 8000));
        bool gri = false;
        for (const DpxDurumKarti *k : e->findChildren<DpxDurumKarti *>())
            gri = gri || k->metin().startsWith(QStringLiteral("Bu özellik sunucuda henüz etkin değil."));
        QVERIFY(gri);
    }

    void izgara_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::newRow("250") << 250 << 1;
        QTest::newRow("536") << 536 << 2;
        QTest::newRow("1600") << 1600 << 6;
        QTest::newRow("2200") << 2200 << 6;
    }
    void izgara() {
        QFETCH(int, genislik);
        QTEST(KbHesapBolumu::sutunSayisi(genislik), "sutun");
    }

    void gorunenHesaplar() {
        const QList<FinHesap> l{FinHesap{.id = 1}, FinHesap{.id = 2, .aktif = false},
                                FinHesap{.id = 3, .aktif = false}};
        QCOMPARE(KbHesapBolumu::gorunenler(l, false, 0).size(), 1);
        QCOMPARE(KbHesapBolumu::gorunenler(l, false, 3).size(), 2);
        QCOMPARE(KbHesapBolumu::gorunenler(l, true, 0).size(), 3);
    }

    // The notice after a movement tells its own account's balance, also when the movement moved
    // to an account that is not the first one the reply lists.
    void bildirimBakiyesi() {
        const KbYazmaSonucu s =
            KbYazmaSonucu::json(Json::parse(R"({"hesap_bakiyeleri":{"2":100,"5":250.5}})"));
        QCOMPARE(kbHareketBakiyeSatiri(s, 5), QStringLiteral("Güncel bakiye: 250,50 ₺"));
        QCOMPARE(kbHareketBakiyeSatiri(KbYazmaSonucu::json(Json::parse(R"({"hesap_bakiye":-3})")), 7),
                 QStringLiteral("Güncel bakiye: -3,00 ₺"));
        QCOMPARE(kbHareketBakiyeSatiri(KbYazmaSonucu{}, 7), QString());
    }

    // The movement and transfer windows open with the amount field focused: what the user types
    // right away is the amount.
    void tutarIlkOdak_data() {
        QTest::addColumn<bool>("virman");
        QTest::newRow("hareket") << false;
        QTest::newRow("virman") << true;
    }
    void tutarIlkOdak() {
        QFETCH(bool, virman);
        Ortam o;
        QVERIFY(o.kur(1));
        auto e = o.ekran(QStringLiteral("/kasa-banka"));
        QVERIFY(e);
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.get()));
        QVERIFY(yuklendi(*e));
        if (virman)
            e->virman(1);
        else
            e->hareket(1);
        FinTutarAlani *tutar = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (tutar = e->window()->findChild<FinTutarAlani *>(QStringLiteral("tutar"))); },
            3000));
        QTRY_COMPARE(QApplication::focusWidget(), tutar->alan());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(tutar->alan()->text(), QStringLiteral("12"));
    }

    // Filling in the transfer window moves none of its fields or buttons: the preview's lines of
    // a chosen account and the warning of a source going below zero have their room from the
    // start, so the centred window does not grow and shift under the pointer.
    void virmanPenceresiYerindeDurur() {
        Ortam o;
        QVERIFY(o.kur(1));
        auto e = o.ekran(QStringLiteral("/kasa-banka"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        e->virman();
        QWidget *pencere = e->window();
        DpxSeciciTaban *kaynak = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (kaynak = pencere->findChild<DpxSeciciTaban *>(QStringLiteral("kaynak"))); }, 3000));
        auto *hedef = pencere->findChild<DpxSeciciTaban *>(QStringLiteral("hedef"));
        auto *tutar = pencere->findChild<FinTutarAlani *>(QStringLiteral("tutar"));
        auto *birincil = pencere->findChild<QWidget *>(QStringLiteral("birincil"));
        auto *eksiNotu = pencere->findChild<QWidget *>(QStringLiteral("eksiNotu"));
        QVERIFY(hedef && tutar && birincil && eksiNotu);
        QVERIFY(kaynak->count() > 2);
        QTest::qWait(100);
        const auto yerler = [&] {
            return QList<QPoint>{hedef->mapTo(pencere, QPoint()), tutar->mapTo(pencere, QPoint()),
                                 birincil->mapTo(pencere, QPoint())};
        };
        const QList<QPoint> once = yerler();
        Q_EMIT kaynak->activated(1);
        QTest::qWait(100);
        QCOMPARE(yerler(), once);
        Q_EMIT hedef->activated(1);
        QTest::qWait(100);
        QCOMPARE(yerler(), once);
        tutar->alan()->setFocus();
        QTest::keyClicks(tutar->alan(), QStringLiteral("999999999"));
        QTest::qWait(100);
        QVERIFY(eksiNotu->isVisible());
        QCOMPARE(yerler(), once);
    }

    // A manual movement written, then its reply dropped: the window stays open with only "stored"
    // or "the same again", the list behind has already been read again, and the window shows
    // the balance read with it.
    void dusenHareketBelirsiz() {
        Ortam o;
        QVERIFY(o.kur(35));
        auto e = o.ekran(QStringLiteral("/kasa-banka?hesap=1"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        const int okuma = kbHareketlerProvider(*o.oturum).yuklemeSayisi(e->sorgu());
        double once = 0;
        for (const FinHesap &h : e->hesaplar())
            if (h.id == 1)
                once = h.bakiye;
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/hareketler"}, {"kalan", 2}}, &hata));
        e->hareket(1);
        QWidget *pencere = e->window();
        FinTutarAlani *tutar = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (tutar = pencere->findChild<FinTutarAlani *>(QStringLiteral("tutar"))); }, 3000));
        tutar->alan()->setFocus();
        QTest::keyClicks(tutar->alan(), QStringLiteral("125,5"));
        QTest::keyClick(tutar->alan(), Qt::Key_Return, Qt::ControlModifier);
        QWidget *yeniden = yenidenGonderBekle(pencere);
        QVERIFY(yeniden);
        QVERIFY(QTest::qWaitFor(
            [&] { return kbHareketlerProvider(*o.oturum).yuklemeSayisi(e->sorgu()) > okuma; }, 3000));
        // The window's own figures follow the reloaded list, which already holds the movement:
        // the balance is the list's, with no balance "after" it that would read like a second
        // posting.
        const auto bakiye = [&]() -> std::optional<double> {
            for (const FinHesap &h : e->hesaplar())
                if (h.id == 1)
                    return h.bakiye;
            return std::nullopt;
        };
        QVERIFY(QTest::qWaitFor([&] { return bakiye() && qFuzzyCompare(*bakiye(), once + 125.5); }, 5000));
        auto *not_ = pencere->findChild<FinNot *>(QStringLiteral("bakiyeNotu"));
        QVERIFY(not_);
        QTRY_COMPARE(not_->metin(), finBelirsizBakiyeMetni(once + 125.5));
        QVERIFY(!not_->metin().contains(QStringLiteral("sonrası")));
    }

    // A movement whose reply is lost, sent again on "Aynı işlemle tekrar dene" until it goes
    // through: the window closes and the stand-in holds the movement once. Esc on the filled-in
    // window asks before the amount is dropped, and staying keeps it.
    void dusenHareketTekKayit() {
        Ortam o;
        QVERIFY(o.kur(35));
        auto e = o.ekran(QStringLiteral("/kasa-banka?hesap=1"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        const QString aciklama = QStringLiteral("Tek kayit denemesi");
        const auto say = [&] {
            KbHareketSorgusu q;
            q.hesapId = 1;
            q.limit = 200;
            const KbHareketListesi l = bekle(kbIstemciProvider(*o.oturum).hareketler(q));
            return int(std::count_if(l.hareketler.cbegin(), l.hareketler.cend(), [&](const KbHareket &h) {
                return h.aciklama == aciklama && qFuzzyCompare(h.tutar, 77.25);
            }));
        };
        QCOMPARE(say(), 0);
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/hareketler"}, {"kalan", 1}}, &hata));
        e->hareket(1);
        QWidget *pencere = e->window();
        FinTutarAlani *tutar = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (tutar = pencere->findChild<FinTutarAlani *>(QStringLiteral("tutar"))); }, 3000));
        tutar->alan()->setFocus();
        QTest::keyClicks(tutar->alan(), QStringLiteral("77,25"));
        auto *ac = pencere->findChild<DpxGirdi *>(QStringLiteral("aciklama"));
        QVERIFY(ac);
        QTest::keyClicks(ac->alan(), aciklama);
        QTest::keyClick(tutar->alan(), Qt::Key_Escape);
        QWidget *soru = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (soru = pencere->findChild<QWidget *>(QStringLiteral("dpxOnayKutusu"))); }, 3000));
        QVERIFY(tiklandi(soru->findChild<QWidget *>(QStringLiteral("vazgec"))));
        QVERIFY(QTest::qWaitFor(
            [&] { return !pencere->findChild<QWidget *>(QStringLiteral("dpxOnayKutusu")); }, 3000));
        QCOMPARE(tutar->alan()->text(), QStringLiteral("77,25"));
        QTest::keyClick(tutar->alan(), Qt::Key_S, Qt::ControlModifier);
        // Sent again only on the user's press, as often as the answer stays open.
        QPointer<FinTutarAlani> acik = tutar;
        for (int i = 0; i < 4 && acik; ++i) {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    QWidget *y = pencere->findChild<QWidget *>(QStringLiteral("yenidenGonder"));
                    return !acik || (y && y->isVisible() && y->isEnabled());
                },
                15000));
            if (acik)
                QVERIFY(tiklandi(pencere->findChild<QWidget *>(QStringLiteral("yenidenGonder"))));
        }
        QVERIFY(QTest::qWaitFor([&] { return !acik; }, 15000));
        QCOMPARE(say(), 1);
    }

    // While a movement's outcome is open the window's fields take no edit: "Kaydedilmemiş — aynı
    // işlemle yeniden gönder" sends what was sent, under the same id, and the stand-in ends with
    // that movement once. Not written (a gateway's 502), or written and its reply lost twice.
    void belirsizkenAlanlarTutulur_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<int>("kalan");
        QTest::newRow("yazılmadı, 502") << QStringLiteral("hata_durumu") << 1;
        QTest::newRow("yazıldı, yanıt düştü") << QStringLiteral("yaz_ve_dusur") << 2;
    }
    void belirsizkenAlanlarTutulur() {
        QFETCH(QString, ariza);
        QFETCH(int, kalan);
        Ortam o;
        QVERIFY(o.kur(35));
        auto e = o.ekran(QStringLiteral("/kasa-banka?hesap=1"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        const QString aciklama = QStringLiteral("Tutulan alan denemesi");
        const auto say = [&](double tutar) {
            KbHareketSorgusu q;
            q.hesapId = 1;
            q.limit = 200;
            const KbHareketListesi l = bekle(kbIstemciProvider(*o.oturum).hareketler(q));
            return int(std::count_if(l.hareketler.cbegin(), l.hareketler.cend(), [&](const KbHareket &h) {
                return h.aciklama.startsWith(aciklama) && qFuzzyCompare(h.tutar, tutar);
            }));
        };
        Json anahtar{{"yol_oneki", "/finans/hareketler"}, {"kalan", kalan}};
        if (ariza == u"hata_durumu")
            anahtar["hata_durumu"] = 502;
        else
            anahtar["yaz_ve_dusur"] = true;
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(anahtar, &hata));
        e->hareket(1);
        QWidget *pencere = e->window();
        FinTutarAlani *tutar = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (tutar = pencere->findChild<FinTutarAlani *>(QStringLiteral("tutar"))); }, 3000));
        auto *ac = pencere->findChild<DpxGirdi *>(QStringLiteral("aciklama"));
        QVERIFY(ac);
        tutar->alan()->setFocus();
        QTest::keyClicks(tutar->alan(), QStringLiteral("41,5"));
        QTest::keyClicks(ac->alan(), aciklama);
        QTest::keyClick(tutar->alan(), Qt::Key_S, Qt::ControlModifier);
        QWidget *yeniden = yenidenGonderBekle(pencere);
        QVERIFY(yeniden);
        QVERIFY(!tutar->alan()->isEnabled());
        QVERIFY(!ac->alan()->isEnabled());
        auto *form = pencere->findChild<DpxFormPenceresi *>();
        QVERIFY(form);
        auto *gun = form->findChild<FinTarihKutusu *>();
        QVERIFY(gun && !gun->isEnabled());
        const QString gonderilen = tutar->alan()->text();
        QTest::keyClicks(tutar->alan(), QStringLiteral("9"));
        QTest::keyClicks(ac->alan(), QStringLiteral(" degisti"));
        QCOMPARE(tutar->alan()->text(), gonderilen);
        QCOMPARE(ac->alan()->text(), aciklama);
        QPointer<FinTutarAlani> acik = tutar;
        QVERIFY(tiklandi(yeniden));
        QVERIFY(QTest::qWaitFor([&] { return !acik; }, 15000));
        QCOMPARE(say(41.5), 1);
        QCOMPARE(say(41.59), 0);
    }

    // A transfer and its open outcome in the window: written then the reply lost, the window reads
    // the source account's day back and closes on it by itself; not written (a gateway's 502), it
    // stays open, a changed amount waits, and "Kaydedilmemiş — aynı işlemle yeniden gönder" puts
    // the amount back to the one it sends. Either way the stand-in ends with one pair of the first
    // amount. A field's error goes once the field is changed; while open the preview shows the
    // balances the list reads, not a figure after the transfer.
    void virmanBelirsiz_data() {
        QTest::addColumn<bool>("yazildi");
        // The read-back of the open transfer answers late: the window stays busy till it has.
        QTest::addColumn<bool>("yavasOkuma");
        QTest::newRow("yazıldı, yanıt düştü") << true << false;
        QTest::newRow("yazılmadı, 502") << false << false;
        QTest::newRow("yazılmadı, 502, geri okuma yavaş") << false << true;
    }
    void virmanBelirsiz() {
        QFETCH(bool, yazildi);
        QFETCH(bool, yavasOkuma);
        Ortam o;
        QVERIFY(o.kur(35));
        auto e = o.ekran(QStringLiteral("/kasa-banka"));
        QVERIFY(e);
        QVERIFY(yuklendi(*e));
        e->virman();
        QWidget *pencere = e->window();
        DpxSeciciTaban *kaynak = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (kaynak = pencere->findChild<DpxSeciciTaban *>(QStringLiteral("kaynak"))); }, 3000));
        auto *hedef = pencere->findChild<DpxSeciciTaban *>(QStringLiteral("hedef"));
        auto *tutar = pencere->findChild<FinTutarAlani *>(QStringLiteral("tutar"));
        auto *form = pencere->findChild<DpxFormPenceresi *>();
        QVERIFY(hedef && tutar && form);
        QTest::keyClick(tutar->alan(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(form->alanHatasi(QStringLiteral("kaynak_id")).has_value());
        QVERIFY(form->alanHatasi(QStringLiteral("hedef_id")).has_value());
        Q_EMIT kaynak->activated(1);
        QVERIFY(!form->alanHatasi(QStringLiteral("kaynak_id")));
        QVERIFY(form->alanHatasi(QStringLiteral("hedef_id")).has_value());
        Q_EMIT hedef->activated(1);
        QVERIFY(!form->alanHatasi(QStringLiteral("hedef_id")));

        const QString gun = finBugun().toString(Qt::ISODate);
        const auto ciftler = [&](double miktar) {
            KbHareketSorgusu q;
            q.hesapId = 0;
            q.bas = gun;
            q.bit = gun;
            q.limit = 200;
            const KbHareketListesi l = bekle(kbIstemciProvider(*o.oturum).hareketler(q));
            return int(std::count_if(l.hareketler.cbegin(), l.hareketler.cend(), [&](const KbHareket &h) {
                return h.tur == u"virman_cikis" && qFuzzyCompare(h.tutar, miktar);
            }));
        };
        const int once = ciftler(500);
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            yazildi ? Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/finans/virman"}, {"kalan", 1}}
                    : Json{{"hata_durumu", 502}, {"yol_oneki", "/finans/virman"}, {"kalan", 1}},
            &hata));
        // Both reads of the source account's day (before the send, and the read-back) come late.
        if (yavasOkuma)
            QVERIFY(o.sunucu.anahtarlar().guncelle(
                Json{{"gecikme_ms", {{"deger", 1500}, {"yol_oneki", "/finans/hareketler"}, {"kalan", 2}}}},
                &hata));
        tutar->alan()->setFocus();
        QTest::keyClicks(tutar->alan(), QStringLiteral("500"));
        QTest::keyClick(tutar->alan(), Qt::Key_Return, Qt::ControlModifier);
        QPointer<FinTutarAlani> acik = tutar;
        if (yavasOkuma) {
            // The band shows once the 502 is in, its ways waiting for the read-back.
            QWidget *bant = nullptr;
            QVERIFY(QTest::qWaitFor(
                [&] {
                    bant = pencere->findChild<QWidget *>(QStringLiteral("yenidenGonder"));
                    return bant && bant->isVisible();
                },
                5000));
            QVERIFY(!bant->isEnabled());
            QVERIFY(form->durum().mesgul());
        }
        if (!yazildi) {
            QWidget *yeniden = yenidenGonderBekle(pencere);
            QVERIFY(yeniden);
            auto *aciklama = pencere->findChild<QLabel *>(QStringLiteral("virmanAciklamasi"));
            QVERIFY(aciklama);
            QTRY_VERIFY(aciklama->text().contains(QStringLiteral("belirsiz")));
            // The band's ways on wait for the read-back that an open answer starts; then only the
            // open transfer goes again, whatever is typed over it.
            tutar->alan()->selectAll();
            QTest::keyClicks(tutar->alan(), QStringLiteral("600"));
            QVERIFY(acik);
            QVERIFY(tiklandi(yeniden));
            // What goes is what the window shows.
            QCOMPARE(finTutarCoz(tutar->alan()->text()), std::optional<double>(500));
        }
        QVERIFY(QTest::qWaitFor([&] { return !acik; }, 15000));
        QCOMPARE(ciftler(500), once + 1);
        QCOMPARE(ciftler(600), 0);
    }
};

} // namespace tst_kasa_banka_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_banka_ekrani::TstKasaBankaEkrani)
#include "tst_kasa_banka_ekrani.moc"
