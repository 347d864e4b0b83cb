// A few hundred sales from a till process against the stand-in, with random faults on the sale
// endpoint and one SIGKILL of the till between the pending record and the reply. The till side is
// this program again under the entry "kasa_satis_surucusu": the sale screen's controller without
// a window, which fills the basket, takes payment through its checkout (F10 and a payment window
// that pays in cash), keeps the open sale in the session file and takes it up again after the
// kill. At the end every sale the till started
// is on the server exactly once or was refused for certain, and no open sale is left on disk.
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <csignal>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kFirma = 1;
constexpr qint64 kKasiyer = 1;
constexpr int kSatisSayisi = 240;

// ---- The till side ----

void gunluge(const QString &yol, const QString &satir) {
    QFile f(yol);
    if (f.open(QIODevice::Append)) {
        f.write(satir.toUtf8() + '\n');
        f.flush();
    }
}

// Drives one open sale to its end: asks the server, sends the same id again while it has no
// record, and stops at a final outcome.
QCoro::Task<> sonuclandir(KsIslemAkisi<KasaSatisSonucu> *akis) {
    while (akis->asama() == KsAkisAsamasi::belirsiz) {
        const KsSorguSonucu s = co_await akis->durumuSor();
        if (s == KsSorguSonucu::yok)
            co_await akis->tekrarDene();
        else if (s == KsSorguSonucu::ulasilamadi)
            co_await QCoro::sleepFor(30ms);
    }
}

// The payment window of the driver: the cashier pays the total in cash, and the window closes
// once the sale is recorded, refused or unclear.
struct SurucuPenceresi {
    int acilis = 0;
    KsAkisAsamasi asama = KsAkisAsamasi::bos;
};

QCoro::Task<std::optional<QString>> tamOde(KasaSatisDenetleyici *d, SurucuPenceresi *p, double toplam) {
    ++p->acilis;
    const QList<KasaOdeme> odemeler{KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = toplam, .alinan = toplam}};
    co_await d->gonder(odemeler, toplam);
    p->asama = d->akis()->asama();
    co_return std::nullopt;
}

QCoro::Task<> bekleYoklayarak(std::function<bool()> kosul) {
    while (!kosul())
        co_await QCoro::sleepFor(20ms);
}

QCoro::Task<int> surucuCalistir() {
    const QString gunluk = qEnvironmentVariable("TARVIX_SURUCU_GUNLUK");
    AuthOrtami auth{QUrl(qEnvironmentVariable("TARVIX_API_URL"))};
    auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, qEnvironmentVariable("TARVIX_SURUCU_TOKEN"));
    KasaIstemci istemci{auth.kapsayici.al<HttpClient>()};
    istemci.idempotentSureAyarla(400ms);
    KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
    KasaYerel yerel(depo);
    KasaAyarNotifier ayar(yerel);

    // An open sale of the last run: the controller takes it up and asks the server at once.
    const KasaOturumVerisi onceki = co_await yerel.oturumOku(kFirma, kKasiyer);
    if (onceki.belirsizSatis)
        gunluge(gunluk, QStringLiteral("kayit ") + onceki.belirsizSatis->islemId);

    KasaSatisDenetleyici::Bagimliliklar b;
    b.firma = kFirma;
    b.kullanici = kKasiyer;
    b.yerel = &yerel;
    b.istemci = &istemci;
    b.ayar = &ayar;
    b.akisAyari = KsAkisAyari{.gecikme = 40ms, .otomatikTekrar = 1};
    KasaSatisDenetleyici satis(b, {});
    KasaSatisDenetleyici *d = &satis;
    SurucuPenceresi pencere;
    SurucuPenceresi *p = &pencere;
    satis.sorular().odemePenceresi = [d, p](double toplam) {
        return tamOde(d, p, toplam);
    };
    // The pending sale is in the session file before each send.
    QObject::connect(&satis, &KasaSatisDenetleyici::oturumYazildi, &satis, [&] {
        if (satis.belirsizSatis())
            gunluge(gunluk, QStringLiteral("kayit ") + satis.belirsizSatis()->islemId);
    });
    satis.baslat();
    KsIslemAkisi<KasaSatisSonucu> *akis = satis.akis();
    const auto bitti = [&](const QString &id, KsAkisAsamasi asama) {
        gunluge(gunluk,
                (asama == KsAkisAsamasi::basarili ? QStringLiteral("tamam ") : QStringLiteral("hata ")) + id);
    };
    const std::function<bool()> hazir = [&] {
        return satis.oturumYuklendi() && satis.onbellek()->adet() > 0 && !akis->sorguluyor();
    };
    co_await bekleYoklayarak(hazir);

    if (onceki.belirsizSatis) {
        co_await sonuclandir(akis);
        bitti(onceki.belirsizSatis->islemId, akis->asama());
        akis->sifirla();
    }

    QList<KasaUrun> urunler;
    for (const KasaUrun &u : satis.onbellek()->tumu())
        if (u.satisaAcik && u.fiyatTanimli && !u.tartili && u.stok >= 20)
            urunler.append(u);

    const int hedef = qEnvironmentVariableIntValue("TARVIX_SURUCU_ADET");
    for (int i = 0; i < hedef; ++i) {
        satis.sepetDegisti(KasaSepet{});
        const KasaUrun urun = urunler.at(QRandomGenerator::global()->bounded(int(urunler.size())));
        co_await satis.urunEkle(urun);
        // Through the checkout: F10, the payment window, the send.
        const int acilis = pencere.acilis;
        co_await satis.odemeAl();
        if (pencere.acilis != acilis + 1 || !akis->islemId())
            co_return 1;
        const QString id = *akis->islemId();
        KsAkisAsamasi asama = pencere.asama;
        if (akis->asama() == KsAkisAsamasi::belirsiz) {
            co_await sonuclandir(akis);
            asama = akis->asama();
        }
        bitti(id, asama);
        akis->sifirla();
    }
    co_return 0;
}

int surucuAna(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
    QTimer::singleShot(0, &uygulama, [] {
        [](int) -> QCoro::Task<> {
            const int sonuc = co_await surucuCalistir();
            QCoreApplication::exit(sonuc);
        }(0);
    });
    return uygulama.exec();
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kasa_satis_surucusu", &surucuAna);

// ---- The test side ----

struct Gunluk {
    QSet<QString> kayitli, tamam, hata;
    int tamamSatiri = 0;
};

Gunluk gunlukOku(const QString &yol) {
    Gunluk g;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return g;
    for (const QByteArray &satir : f.readAll().split('\n')) {
        const QString s = QString::fromUtf8(satir);
        if (s.startsWith(u"kayit "))
            g.kayitli.insert(s.mid(6));
        else if (s.startsWith(u"tamam ")) {
            g.tamam.insert(s.mid(6));
            ++g.tamamSatiri;
        } else if (s.startsWith(u"hata "))
            g.hata.insert(s.mid(5));
    }
    return g;
}

} // namespace

class TstKasaHataDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirSatisKaybolmazVeCiftlenmez() {
        GeciciVeriKlasoru gecici;
        demo::DemoSunucuAyarlari ayar;
        ayar.gunluk = false;
        demo::DemoSunucu sunucu(ayar);
        QVERIFY(sunucu.baslat(0));
        const QString gunluk = gecici.yol() + QStringLiteral("/surucu.log");

        // A random fault on about a third of the sale requests, each for one request.
        int satisIstegi = 0;
        bool hataVer = true;
        connect(&sunucu, &demo::DemoSunucu::istekIslendi, this, [&](const QString &, const QString &yol) {
            if (!yol.endsWith(u"/kasa/complete"))
                return;
            ++satisIstegi;
            if (!hataVer || QRandomGenerator::global()->bounded(3) != 0)
                return;
            static const char *const hatalar[] = {"yaz_ve_dusur", "hata_durumu", "yaz_ve_hata",
                                                  "yaz_ve_yarim_kes", "gecikme_ms"};
            const std::string ad = hatalar[QRandomGenerator::global()->bounded(5)];
            const Json deger = ad == "hata_durumu"   ? Json(503)
                               : ad == "yaz_ve_hata" ? Json(500)
                               : ad == "gecikme_ms"  ? Json(700)
                                                     : Json(true);
            QString hata;
            QVERIFY2(sunucu.anahtarlar().guncelle(
                         Json{{ad, deger}, {"yol_oneki", "/kasa/complete"}, {"kalan", 1}}, &hata),
                     qPrintable(hata));
        });

        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("TARVIX_API_URL"), sunucu.apiAdresi().toString());
        ortam.insert(QStringLiteral("TARVIX_SURUCU_TOKEN"), sunucu.oturumAc(kKasiyer));
        ortam.insert(QStringLiteral("TARVIX_SURUCU_GUNLUK"), gunluk);
        ortam.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(kSatisSayisi / 2));
        const auto baslat = [&](QProcess &p) {
            p.setProcessEnvironment(ortam);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("kasa_satis_surucusu")});
            return p.waitForStarted(5000);
        };
        const auto satisSayisi = [&] {
            return gunlukOku(gunluk).tamamSatiri;
        };

        // First run: killed while a sale it sent is recorded and its reply still held back.
        {
            QProcess ilk;
            QVERIFY(baslat(ilk));
            QVERIFY(QTest::qWaitFor([&] { return satisSayisi() >= kSatisSayisi / 4; }, 30000));
            hataVer = false;
            QTest::qWait(50);
            const int oncekiKayit = gunlukOku(gunluk).kayitli.size();
            QVERIFY(QTest::qWaitFor([&] { return gunlukOku(gunluk).kayitli.size() > oncekiKayit; }, 5000));
            // The next pending record is on disk: hold its reply, and kill once the sale is written.
            QString hata;
            QVERIFY(sunucu.anahtarlar().guncelle(
                Json{{"gecikme_ms", 5000}, {"yol_oneki", "/kasa/complete"}, {"kalan", 1}}, &hata));
            QVERIFY(QTest::qWaitFor([&] { return !sunucu.anahtarlar().gecikme.acik(); }, 10000));
            ::kill(pid_t(ilk.processId()), SIGKILL);
            QVERIFY(QTest::qWaitFor([&] { return ilk.state() == QProcess::NotRunning; }, 5000));
        }
        hataVer = true;

        // Second run: takes up the open sale first, then sells the rest.
        ortam.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(kSatisSayisi - satisSayisi()));
        QProcess ikinci;
        QVERIFY(baslat(ikinci));
        QVERIFY(QTest::qWaitFor([&] { return ikinci.state() == QProcess::NotRunning; }, 45000));
        QCOMPARE(ikinci.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ikinci.exitCode(), 0);

        // What the server recorded, by transaction id.
        QNetworkAccessManager ag;
        std::unique_ptr<QNetworkReply> cevap(
            ag.get(QNetworkRequest(sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/kasa/satislar"))))));
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        const Json satislar = Json::parse(cevap->readAll().toStdString(), nullptr, false)["data"]["satislar"];
        QMap<QString, int> sunucuda;
        for (const Json &s : satislar)
            ++sunucuda[QString::fromStdString(s.value("islem_id", ""))];

        const Gunluk g = gunlukOku(gunluk);
        int kayip = 0, cift = 0;
        for (const QString &id : g.kayitli) {
            const int adet = sunucuda.value(id);
            if (adet > 1)
                ++cift;
            if (adet == 0 && !g.hata.contains(id))
                ++kayip;
        }
        for (auto it = sunucuda.cbegin(); it != sunucuda.cend(); ++it)
            if (!g.kayitli.contains(it.key()))
                ++kayip; // written on the server, unknown to the till
        qInfo("%d satış isteği, %lld kayıtlı satış, %lld kesin ret: %d kayıp, %d çift", satisIstegi,
              qlonglong(sunucuda.size()), qlonglong(g.hata.size()), kayip, cift);
        QCOMPARE(kayip, 0);
        QCOMPARE(cift, 0);
        QCOMPARE(qsizetype(satislar.size()), sunucuda.size());
        QVERIFY(g.tamam.size() + g.hata.size() >= kSatisSayisi);
        for (const QString &id : g.tamam)
            QVERIFY(sunucuda.contains(id));
        QVERIFY(satisIstegi > kSatisSayisi); // faults made the till resend

        // No open sale is left in the session file.
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        QVERIFY(!bekle(yerel.oturumOku(kFirma, kKasiyer)).belirsizSatis);
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstKasaHataDongusu)
#include "tst_kasa_hata_dongusu.moc"
