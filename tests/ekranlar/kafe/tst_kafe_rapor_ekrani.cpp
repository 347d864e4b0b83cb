#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_rapor_ekrani.h"
#include "app/ekranlar/kafe/kafe_rapor_veri.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include "app/kit/toast_katmani.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_rapor_ekrani {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// A report for every day asked, with urunAdedi products; the answer to one day can be held back.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci kafe{*auth.client};
    KafeRaporIstemci istemci{kafe};
    QDateTime simdi;
    KafeRaporSaati eskiSaat = kafeRaporSaatProvider();
    int urunAdedi = 3;
    QString bekletilen;
    QString hataliGun;

    explicit Ortam(QDateTime saat) : simdi(std::move(saat)) {
        kafeRaporSaatProvider() = [this] {
            return simdi;
        };
        sunucu.isle("GET", kApi + QStringLiteral("/kafe/rapor/gun"), [this](const AlinanIstek &istek) {
            const QString tarih = istek.sorguDegeri(QStringLiteral("tarih"));
            if (tarih == hataliGun)
                return Yanit::zarf(500, false, QStringLiteral("Sunucu hatası"));
            nlohmann::ordered_json urunler = nlohmann::ordered_json::array();
            for (int i = 0; i < urunAdedi; ++i)
                urunler.push_back({{"menu_urun_id", i + 1},
                                   {"ad", "Ürün " + std::to_string(i + 1)},
                                   {"adet", 1},
                                   {"ciro", 100 - i}});
            Yanit y = Yanit::zarf(200, true, {},
                                  {{"tarih", tarih.toStdString()},
                                   {"ozet", {{"adisyon_adedi", 4}, {"ciro", 400}}},
                                   {"urunler", urunler},
                                   {"saatlik", {{{"saat", 12}, {"adisyon", 4}, {"ciro", 400}}}}});
            if (tarih == bekletilen)
                y.gecikmeMs = 400;
            return y;
        });
    }
    ~Ortam() { kafeRaporSaatProvider() = eskiSaat; }

    QStringList gunler() const {
        QStringList l;
        for (const AlinanIstek &i : sunucu.istekler())
            l << i.sorguDegeri(QStringLiteral("tarih"));
        return l;
    }
};

// The save question's answer, as the dialog would give it.
QCoro::Task<QString> yolVer(QString yol) {
    co_return yol;
}

QDateTime saat(int yil, int ay, int gun, int s = 12) {
    return QDateTime(QDate(yil, ay, gun), QTime(s, 0));
}

} // namespace

class TstKafeRaporEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Back a day over the month's end, leap year or not; the day before 1 January is last year's.
    void geri_data() {
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QString>("dun");
        QTest::addColumn<QString>("evvelsi");
        QTest::newRow("artık yıl") << QDate(2024, 3, 1) << "2024-02-29"
                                   << "2024-02-28";
        QTest::newRow("düz yıl") << QDate(2025, 3, 1) << "2025-02-28"
                                 << "2025-02-27";
        QTest::newRow("yılbaşı") << QDate(2025, 1, 1) << "2024-12-31"
                                 << "2024-12-30";
    }
    void geri() {
        QFETCH(QDate, bugun);
        QFETCH(QString, dun);
        QFETCH(QString, evvelsi);
        Ortam o(QDateTime(bugun, QTime(10, 0)));
        RaporGovdesi govde(o.auth.kapsayici, o.istemci);
        bekle(govde.yukle());
        QCOMPARE(o.gunler(), (QStringList{bugun.toString(Qt::ISODate), dun}));
        QCOMPARE(govde.karsilastirmaEtiketi(), QStringLiteral("Dün"));
        QVERIFY(govde.karsilastirma());
        govde.kaydir(-1);
        QTRY_COMPARE(o.gunler().size(), 3);
        QTRY_VERIFY(govde.karsilastirma());
        // The day before was read as the comparison and is not asked again.
        QCOMPARE(o.gunler().last(), evvelsi);
        QCOMPARE(govde.rapor()->tarih, dun);
        QCOMPARE(govde.karsilastirmaEtiketi(), QStringLiteral("Önceki gün"));
    }

    // A future day is ignored; "Bugün" on today's report reads nothing, F5 reads again; a past
    // day chosen again comes from the cache until F5.
    void gunSecimi() {
        Ortam o(saat(2025, 3, 7));
        RaporGovdesi govde(o.auth.kapsayici, o.istemci);
        bekle(govde.yukle());
        const int ilk = o.sunucu.istekSayisi();
        govde.gunSec(QDate(2025, 3, 8));
        govde.kaydir(1);
        govde.bugunSec();
        QCOMPARE(govde.gun(), QDate(2025, 3, 7));
        QCOMPARE(o.sunucu.istekSayisi(), ilk);
        govde.yenile();
        QTRY_COMPARE(o.sunucu.istekSayisi(), ilk + 1);
        QTRY_VERIFY(!govde.gunYukleniyor());
        // Ready: the day and the day before it held.
        const auto hazir = [&] {
            return govde.raporGuncel() && !govde.gunYukleniyor() && govde.karsilastirma();
        };
        govde.gunSec(QDate(2025, 3, 1));
        QTRY_VERIFY(hazir());
        const int gecmis = o.sunucu.istekSayisi();
        govde.gunSec(QDate(2025, 3, 2));
        QTRY_VERIFY(hazir());
        govde.gunSec(QDate(2025, 3, 1));
        QTRY_VERIFY(hazir());
        QCOMPARE(o.gunler().count(QStringLiteral("2025-03-01")), 1);
        QCOMPARE(o.sunucu.istekSayisi(), gecmis + 1); // only 2 March, whose day before was held
        govde.yenile();
        QTRY_COMPARE(o.gunler().count(QStringLiteral("2025-03-01")), 2);
    }

    // An older answer that arrives last changes nothing; a failed refresh replaces the report.
    void eskiYanitVeHata() {
        Ortam o(saat(2025, 3, 7));
        o.bekletilen = QStringLiteral("2025-03-05");
        RaporGovdesi govde(o.auth.kapsayici, o.istemci);
        bekle(govde.yukle());
        govde.gunSec(QDate(2025, 3, 5));
        govde.gunSec(QDate(2025, 3, 4));
        QTRY_VERIFY(govde.raporGuncel() && !govde.gunYukleniyor());
        QTest::qWait(500);
        QCOMPARE(govde.gun(), QDate(2025, 3, 4));
        QCOMPARE(govde.rapor()->tarih, QStringLiteral("2025-03-04"));
        govde.bugunSec();
        QTRY_VERIFY(govde.raporGuncel() && !govde.gunYukleniyor());
        o.hataliGun = QStringLiteral("2025-03-07");
        govde.yenile();
        QTRY_VERIFY(govde.gunHatasi().has_value());
        QVERIFY(!govde.gunYukleniyor());
        QCOMPARE(govde.gunHatasi()->kod(), std::optional<int>(500));
        QVERIFY(govde.findChild<KfDurumKarti *>());
    }

    // Left open past midnight, the body keeps its day until "Bugün".
    void geceYarisi() {
        Ortam o(QDateTime(QDate(2025, 3, 7), QTime(23, 59)));
        RaporGovdesi govde(o.auth.kapsayici, o.istemci);
        bekle(govde.yukle());
        o.simdi = QDateTime(QDate(2025, 3, 8), QTime(0, 1));
        govde.gunSec(QDate(2025, 3, 8));
        QCOMPARE(govde.gun(), QDate(2025, 3, 7));
        QVERIFY(govde.bugunMu());
        govde.bugunSec();
        QCOMPARE(govde.bugun(), QDate(2025, 3, 8));
        QCOMPARE(govde.gun(), QDate(2025, 3, 8));
    }

    // The product card: " (ilk 50)" from 50 products; 12 rows and the expand button without a
    // filter; every match and no button with one.
    void urunKarti_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("alt");
        QTest::newRow("49") << 49 << "49 ürün";
        QTest::newRow("50") << 50 << "50 ürün (ilk 50)";
    }
    void urunKarti() {
        QFETCH(int, adet);
        Ortam o(saat(2025, 3, 7));
        o.urunAdedi = adet;
        RaporGovdesi govde(o.auth.kapsayici, o.istemci);
        bekle(govde.yukle());
        QWidget *kart = govde.findChild<QWidget *>(QStringLiteral("kafe-rapor-urun-karti"));
        QVERIFY(kart);
        QTEST(kart->findChild<KfBolumBasligi *>()->altBaslik()->metin(), "alt");
        QWidget *tablo = govde.findChild<QWidget *>(QStringLiteral("kafe-rapor-urunler"));
        QCOMPARE(tablo->findChildren<QWidget *>(QStringLiteral("kafe-rapor-satir")).size(), 12);
        QVERIFY(tablo->findChild<QWidget *>(QStringLiteral("kafe-rapor-daha")));
        govde.urunAra()->setText(QStringLiteral("ürün 4"));
        QCOMPARE(tablo->findChildren<QWidget *>(QStringLiteral("kafe-rapor-satir")).size(),
                 adet >= 40 ? 11 : 1);
        QVERIFY(!tablo->findChild<QWidget *>(QStringLiteral("kafe-rapor-daha")));
    }

    // The day saved: a chosen "rapor.CSV" kept and written whole; a path that cannot be written says
    // "CSV kaydedilemedi" and leaves no file.
    void csvKaydi() {
        Ortam o(saat(2025, 3, 7));
        QTemporaryDir klasor;
        QString secilen;
        const KafeRaporKayitSorusu eski = kafeRaporKayitSorusu();
        QString onerilen;
        kafeRaporKayitSorusu() = [&](QWidget *, QString ad) {
            onerilen = ad;
            return yolVer(secilen);
        };
        RaporGovdesi govde(o.auth.kapsayici, o.istemci);
        // Shown, it loads its day by itself after the first frame.
        govde.show();
        QTRY_VERIFY(govde.raporGuncel() && !govde.gunYukleniyor());
        const auto toastlar = [] {
            QStringList l;
            for (QWidget *w : QApplication::topLevelWidgets())
                for (const ToastKarti *t : w->findChildren<ToastKarti *>())
                    l << t->toast().mesaj;
            return l;
        };
        secilen = klasor.filePath(QStringLiteral("rapor.CSV"));
        bekle(govde.csv());
        QCOMPARE(onerilen, QStringLiteral("kafe-gun-raporu-2025-03-07.csv"));
        QFile f(secilen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kafeRaporCsv(*govde.rapor()).toUtf8());
        QVERIFY(toastlar().contains(QStringLiteral("Gün raporu CSV'ye kaydedildi")));
        secilen = klasor.filePath(QStringLiteral("yok/rapor"));
        bekle(govde.csv());
        QVERIFY(toastlar().contains(QStringLiteral("CSV kaydedilemedi")));
        QVERIFY(!QFileInfo::exists(secilen + QStringLiteral(".csv")));
        QVERIFY(!govde.kaydediliyor());
        kafeRaporKayitSorusu() = eski;
    }

    // A waiter gets the no-right card and nothing is read.
    void yetkisiz() {
        DemoOturumu oturum;
        QVERIFY(oturum.kur(21));
        KafeRaporEkrani ekran(*oturum.oturum);
        QVERIFY(!ekran.govde());
        KfDurumKarti *kart = ekran.findChild<KfDurumKarti *>();
        QVERIFY(kart);
        QCOMPARE(kart->metin(), QStringLiteral("Kafe raporları için zelpa_kafem.reports yetkisi gerekir."));
        QTest::qWait(50);
        QVERIFY(oturum.istekler.filter(QStringLiteral("/kafe/rapor")).isEmpty());
    }

    // On the stand-in: the Z view lists the stored closings and selects the first; a closing of the
    // day's card opens with its detail.
    void zGorunumu() {
        DemoOturumu oturum;
        QVERIFY(oturum.kur(1));
        KafeIstemci kafe(*oturum.auth->client);
        KafeRaporIstemci istemci(kafe);
        RaporGovdesi govde(*oturum.oturum, istemci);
        govde.gorunumSec(RaporGovdesi::Gorunum::z);
        QTRY_VERIFY(govde.zListesi() && govde.zDetay());
        QVERIFY(govde.zListesi()->toplam >= 30);
        QCOMPARE(govde.seciliZ(), std::optional<qint64>(govde.zListesi()->items.first().id));
        QCOMPARE(govde.zDetay()->ozet.id, *govde.seciliZ());
        const KafeZOzeti ikinci = govde.zListesi()->items.at(1);
        // In pages of 10: the next page merges, a refresh drops it and reads the detail again.
        HttpIstek anahtar{.yontem = QByteArrayLiteral("POST"),
                          .yol = oturum.sunucu.adres().toString() + QStringLiteral("/_demo/kafe/rapor"),
                          .govde = Json{{"z_sayfa_boyutu", 10}}};
        QVERIFY(sinirliBekle(oturum.auth->client->gonder(std::move(anahtar)), 5000));
        govde.yenile();
        QTRY_VERIFY(!govde.zListeYukleniyor() && govde.zListesi()->items.size() == 10 &&
                    !govde.zDetayYukleniyor());
        QVERIFY(govde.zListesi()->dahaVar());
        govde.zDaha();
        QTRY_COMPARE(govde.zListesi()->items.size(), 20);
        QCOMPARE(govde.zListesi()->sayfa, 2);
        govde.gorunumSec(RaporGovdesi::Gorunum::gun);
        govde.gundenZAc(ikinci);
        QCOMPARE(govde.gorunum(), RaporGovdesi::Gorunum::z);
        QTRY_COMPARE(govde.zDetay() ? govde.zDetay()->ozet.id : 0, ikinci.id);
    }
};

} // namespace tst_kafe_rapor_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_rapor_ekrani::TstKafeRaporEkrani)
#include "tst_kafe_rapor_ekrani.moc"
