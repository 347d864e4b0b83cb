// The stock movement dialog against the stand-in: checks before sending, the body, locations,
// and one movement however often "Kaydet" is pressed after a lost answer.
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/stok_hareketi_denetleyici.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_stok_hareketi {

namespace {

struct HareketKayitlari {
    QStringList hatalar;
    QStringList bildirimler;
    int kapanma = 0;
};

struct HareketOrtami {
    DemoOturumu o;
    HareketKayitlari kayit;

    bool kur(qint64 kullanici = 1) { return o.kur(kullanici); }

    std::unique_ptr<StokHareketiDenetleyici> denetleyici(std::optional<DepoKarti> kart = std::nullopt) {
        StokHareketiDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &, StokHareketiDenetleyici::Odak) {
            kayit.hatalar << b;
        };
        s.bildirim = [this](const QString &m, const QString &) {
            kayit.bildirimler << m;
        };
        s.kaydedildi = [this] {
            ++kayit.kapanma;
        };
        auto d = std::make_unique<StokHareketiDenetleyici>(*o.oturum, std::move(kart), std::move(s));
        StokHareketiDenetleyici *p = d.get();
        if (!QTest::qWaitFor([p] { return !p->depolar().isEmpty() && p->lokasyonlarYuklendi(); }, 5000))
            return nullptr;
        return d;
    }

    DepoKarti kart(qint64 id) { return *bekle(depoIstemciProvider(*o.oturum).kartCoz(QString(), id)).kart; }
    qint64 toplam() { return bekle(depoIstemciProvider(*o.oturum).hareketler(HareketSorgusu())).toplam; }
    DepoHareketi son() {
        return bekle(depoIstemciProvider(*o.oturum).hareketler(HareketSorgusu())).items.first();
    }
};

} // namespace

class TstStokHareketi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gondermedenReddedilir_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<QString>("hata");
        QTest::newRow("fire nedensiz") << "fire"
                                       << "2"
                                       << "   "
                                       << "Neden zorunlu";
        QTest::newRow("çıkış nedensiz") << "cikis"
                                        << "2"
                                        << ""
                                        << "Neden zorunlu";
        QTest::newRow("sıfır") << "giris"
                               << "0"
                               << ""
                               << "Geçersiz miktar";
        QTest::newRow("boş") << "giris"
                             << ""
                             << ""
                             << "Geçersiz miktar";
        QTest::newRow("yalnız virgül") << "giris"
                                       << ","
                                       << ""
                                       << "Geçersiz miktar";
        QTest::newRow("iki nokta") << "giris"
                                   << "1.2.3"
                                   << ""
                                   << "Geçersiz miktar";
    }
    void gondermedenReddedilir() {
        QFETCH(QString, tip);
        QFETCH(QString, miktar);
        QFETCH(QString, neden);
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(101));
        QVERIFY(d);
        const qint64 once = o.toplam();
        d->tipSec(tip);
        d->metinleriAyarla({.miktar = miktar, .cikisNedeni = neden});
        QVERIFY(bekle(d->kaydet()));
        QTEST(o.kayit.hatalar.value(0), "hata");
        QCOMPARE(o.toplam(), once);
    }

    void govdeVeKayit() {
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(102));
        QVERIFY(d);
        d->tipSec(QStringLiteral("giris"));
        d->projeSec(1);
        d->metinleriAyarla({.miktar = QStringLiteral("1.234,5"), .kimeVerildi = QStringLiteral("X")});
        const Json govde = d->govde(1234.5);
        QCOMPARE(govde["miktar"], Json("1234.5"));
        QCOMPARE(govde["neden"], Json(""));
        QCOMPARE(govde["proje_id"], Json(""));
        QCOMPARE(govde["kime_verildi"], Json(""));
        QCOMPARE(govde["depo_id"], Json(1));
        QVERIFY(bekle(d->kaydet()));
        QCOMPARE(o.kayit.kapanma, 1);
        QCOMPARE(o.kayit.bildirimler, QStringList{QStringLiteral("Hareket kaydedildi.")});
        QCOMPARE(o.son().miktar, 1234.5);
        QCOMPARE(o.son().kartAd, o.kart(102).ad);
    }

    // A card with a stored location opens on it, unticked; choosing one for a card without
    // a location ticks the box; another warehouse clears the choice.
    void lokasyonlar() {
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(101));
        QVERIFY(d);
        QTRY_VERIFY(d->kartLokasyonu() > 0);
        QTRY_COMPARE(d->secilenLokasyon(), std::optional<qint64>(d->kartLokasyonu()));
        QVERIFY(!d->lokasyonKarta());
        QCOMPARE(d->onayEtiketi(), QStringLiteral("Ürünün lokasyonu olarak kaydet"));
        const qint64 baska = d->sunulanLokasyonlar().last().id;
        QVERIFY(baska != d->kartLokasyonu());
        d->lokasyonSec(baska);
        QCOMPARE(d->onayEtiketi(), QStringLiteral("Ürünün lokasyonunu bununla değiştir"));
        QVERIFY(!d->lokasyonKarta());

        auto yeni = o.denetleyici(o.kart(102));
        QTRY_COMPARE(yeni->kartLokasyonu(), 0);
        yeni->lokasyonSec(yeni->sunulanLokasyonlar().first().id);
        QVERIFY(yeni->lokasyonKarta());
        QCOMPARE(yeni->govde(1)["lokasyon_karta"], Json("1"));
        yeni->depoSec(4);
        QCOMPARE(yeni->secilenLokasyon(), std::nullopt);
        QVERIFY(!yeni->lokasyonKarta());
        QVERIFY(yeni->sunulanLokasyonlar().isEmpty()); // the fourth warehouse has none
        QCOMPARE(yeni->govde(1)["lokasyon_id"], Json(""));
    }

    // The answer is lost after the server recorded the movement: the user reads the uncertain
    // text, everything typed stays, and "Kaydet" again records nothing more.
    void kayipYanittaTekHareket() {
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(103));
        QVERIFY(d);
        d->tipSec(QStringLiteral("cikis"));
        d->metinleriAyarla({.miktar = QStringLiteral("2"), .cikisNedeni = QStringLiteral("Ofis")});
        const qint64 once = o.toplam();
        const QString kimlik = d->islemId();
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/depo/hareket");
        dusur.kalan = 1;
        o.o.sunucu.anahtarlar().yazVeDusur = dusur;
        QVERIFY(bekle(d->kaydet()));
        QCOMPARE(o.kayit.hatalar, QStringList{DepoHata::kYanitsizYazma});
        QCOMPARE(o.kayit.kapanma, 0);
        QVERIFY(!d->mesgul());
        QCOMPARE(d->metinler().cikisNedeni, QStringLiteral("Ofis"));
        QCOMPARE(d->islemId(), kimlik);
        QVERIFY(bekle(d->kaydet()));
        QCOMPARE(o.kayit.kapanma, 1);
        QCOMPARE(o.toplam(), once + 1);
        // An edit after a lost answer is another movement.
        auto e = o.denetleyici(o.kart(103));
        const QString ilk = e->islemId();
        e->metinleriAyarla({.miktar = QStringLiteral("3")});
        QVERIFY(e->islemId() != ilk);
    }

    void yeniProjeSecilir() {
        HareketOrtami o;
        QVERIFY(o.kur());
        StokHareketiDenetleyici::Sorular s;
        s.hata = [](const QString &, const QString &, StokHareketiDenetleyici::Odak) {
        };
        s.bildirim = [](const QString &, const QString &) {
        };
        s.kaydedildi = [] {
        };
        s.projeAdi = []() -> QCoro::Task<std::optional<QString>> {
            co_return QStringLiteral("Depo Rafları");
        };
        StokHareketiDenetleyici d(*o.o.oturum, std::nullopt, std::move(s));
        QTRY_VERIFY(!d.depolar().isEmpty());
        QVERIFY(bekle(d.yeniProje()));
        QVERIFY(d.secilenProje());
        QCOMPARE(d.projeler().last().ad, QStringLiteral("Depo Rafları"));
    }

    // The body on screen: the type buttons switch the reason fields, the location check box
    // shows with a chosen location.
    void govdeEkranda() {
        HareketOrtami o;
        QVERIFY(o.kur());
        QWidget pencere;
        pencere.resize(500, 700);
        auto *govde = new StokHareketiGovdesi(*o.o.oturum, o.kart(102), &pencere);
        govde->resize(480, 680);
        pencere.show();
        QTRY_VERIFY(govde->denetleyici().lokasyonlarYuklendi() && !govde->denetleyici().depolar().isEmpty());
        QVERIFY(govde->girisNedeni()->isVisible());
        QVERIFY(!govde->cikisAlanlari()->isVisible());
        auto *fire = govde->findChild<QWidget *>(QStringLiteral("tip_fire"));
        QVERIFY(fire);
        QTest::mouseClick(fire, Qt::LeftButton);
        QCOMPARE(govde->denetleyici().tip(), QStringLiteral("fire"));
        QVERIFY(govde->cikisAlanlari()->isVisible());
        QVERIFY(!govde->lokasyonOnayi()->isVisible());
        QTRY_COMPARE(govde->denetleyici().kartLokasyonu(), 0);
        govde->denetleyici().lokasyonSec(govde->denetleyici().sunulanLokasyonlar().first().id);
        QVERIFY(govde->lokasyonOnayi()->isVisible());
        QVERIFY(govde->lokasyonOnayi()->deger());
        QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("1,5"));
        QCOMPARE(govde->denetleyici().metinler().miktar, QStringLiteral("1,5"));
    }
};

} // namespace tst_stok_hareketi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_stok_hareketi::TstStokHareketi)
#include "tst_stok_hareketi.moc"
