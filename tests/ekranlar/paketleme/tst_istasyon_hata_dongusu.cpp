// The station's fault loop against the stand-in: packages opened and finished one after another
// while the workflow's and the upload's replies drop, break or come back as 5xx at random; every
// package ends finished once on the server, none stays open, and every part the camera recorded
// arrives once, whole.
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/ekranlar/paketleme/istasyon_ortami.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_istasyon_hata_dongusu {

using namespace istasyon_ortami;

namespace {

constexpr int kPaket = 200;

Json demoIstegi(DemoOturumu &d, const QByteArray &yontem, const QString &yol, Json govde = nullptr) {
    HttpIstek istek{.yontem = yontem, .yol = d.sunucu.adres().toString() + yol, .govde = std::move(govde)};
    const HttpYanit y = bekle(d.auth->client->gonder(std::move(istek)));
    return y.govde;
}

} // namespace

class TstIstasyonHataDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paketlerBirKez() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        PaketlemeIstemci istemci(*d.auth->client);
        // The queue's clock, put forward once the packages are done (see below).
        qint64 ileriSn = 0;
        VideoYukleyici yukleyici(istemci, varsayilanVideoKlasoru());
        yukleyici.saatAyarla([&ileriSn] { return QDateTime::currentDateTime().addSecs(ileriSn); });
        QVERIFY(bekle(yukleyici.yukle()));
        yukleyici.firmaAyarla(1);
        auto surucu = std::make_shared<KayitliKameraSurucusu>();
        int parcalar = 0;
        surucu->baslarken = [&](const QString &) {
            ++parcalar;
        };
        KameraYoneticisi kamera(surucu);
        QVERIFY(bekle(kamera.hazirla({}, {})));
        KameraKaydi kayit(kamera, yukleyici, istemci,
                          KameraKaydiBaglami{.firmaId = [] { return qint64(1); },
                                             .kullaniciId = [] { return qint64(1); },
                                             .filmeAlabilir = [] { return true; },
                                             .sinirlar = [] { return VideoSinirlari(); },
                                             .degisti =
                                                 [] {
                                                 }});
        KayitliSahip sahip;
        sahip.onayVarsayilani = true; // packed before, short of products: yes
        IstasyonDenetcisi denetci(sahip, istemci, kayit, IstasyonBaglami{});
        QVERIFY(bekle(denetci.yenile()));
        QVERIFY(denetci.ozet());

        const QStringList etiketler{"7330012458821", "HJ4417720031", "HJ4417799107", "DHL9930415577"};
        const QStringList yollar{"/paketleme/siparis-bul", "/paketleme/baslat",      "/paketleme/bitir",
                                 "/paketleme/kayit",       "/paketleme/video-parca", "/paketleme/video-bitir",
                                 "/paketleme/video-baslat"};
        const QList<Json> arizalar{Json{{"yaz_ve_dusur", true}}, Json{{"yaz_ve_hata", 502}},
                                   Json{{"yaz_ve_bozuk_govde", true}}, Json{{"hata_durumu", 503}}};
        QRandomGenerator zar(20261227);
        int biten = 0;
        for (int i = 0; i < kPaket; ++i) {
            if (zar.bounded(10) < 5) {
                Json ayar = arizalar[zar.bounded(int(arizalar.size()))];
                ayar["yol_oneki"] = yollar[zar.bounded(int(yollar.size()))].toStdString();
                ayar["kalan"] = 1;
                demoIstegi(d, "POST", QStringLiteral("/_demo/ayar"), ayar);
            }
            const QString etiket = etiketler[i % etiketler.size()];
            for (int deneme = 0; deneme < 6 && !denetci.aktif(); ++deneme)
                QVERIFY(bekle(denetci.okut(etiket), 30000));
            QVERIFY2(denetci.aktif(), qPrintable(QStringLiteral("paket %1 açılmadı").arg(i)));
            for (int deneme = 0; deneme < 6 && denetci.aktif(); ++deneme)
                QVERIFY(bekle(denetci.okut(etiket), 60000));
            QVERIFY2(!denetci.aktif(), qPrintable(QStringLiteral("paket %1 bitmedi").arg(i)));
            ++biten;
        }
        demoIstegi(d, "POST", QStringLiteral("/_demo/ayar"), Json{{"sifirla", true}});

        // Every package finished once, none left open.
        const Json tamam =
            demoIstegi(d, "GET", QStringLiteral("/api/mobile/paketleme/kayitlar?durum=tamamlandi&adet=25"));
        QCOMPARE(tamam["data"]["toplam"].get<qint64>(), qint64(biten));
        const Json acik =
            demoIstegi(d, "GET", QStringLiteral("/api/mobile/paketleme/kayitlar?durum=devam&adet=25"));
        QCOMPARE(acik["data"]["toplam"].get<qint64>(), qint64(0));

        // Every part up once, whole: the queue empties and the stand-in holds one video a part.
        // A part a fault set back is due at once, not after its back-off of 5 s or more.
        ileriSn = 3600;
        yukleyici.tetikle();
        QTRY_VERIFY_WITH_TIMEOUT(yukleyici.ogeler().isEmpty(), 120000);
        const Json videolar =
            demoIstegi(d, "GET", QStringLiteral("/_demo/paketleme/videolar"))["data"]["videolar"];
        QCOMPARE(int(videolar.size()), parcalar);
        QSet<QString> refler;
        for (const Json &v : videolar) {
            QCOMPARE(v["durum"], Json("tamam"));
            refler.insert(QString::fromStdString(v.value("istemci_ref", std::string())));
        }
        QCOMPARE(int(refler.size()), parcalar);
        qInfo("paket %d, parça %d", biten, parcalar);
    }
};

} // namespace tst_istasyon_hata_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_istasyon_hata_dongusu::TstIstasyonHataDongusu)
#include "tst_istasyon_hata_dongusu.moc"
