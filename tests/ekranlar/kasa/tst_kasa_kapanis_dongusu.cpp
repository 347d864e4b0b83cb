// Day-end closes from a till process against the stand-in, with random faults on the close
// endpoint and one SIGKILL of the till between the pending record and the reply. The till side is
// this program again under the entry "kasa_kapanis_surucusu": the day end's controller without a
// window, which sells once, counts the drawer, closes, and takes up the open close after the kill.
// At the end every close the till started is on the server exactly once or was refused for
// certain, and no pending close is left on disk.
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_denetleyici.h"
#include "app/ekranlar/kasa/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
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
constexpr qint64 kKullanici = 1;
constexpr int kKapanisSayisi = 60;
const QString kYol = QStringLiteral("/kasa/day-end/kapat");

// ---- The till side ----

void gunluge(const QString &yol, const QString &satir) {
    QFile f(yol);
    if (f.open(QIODevice::Append)) {
        f.write(satir.toUtf8() + '\n');
        f.flush();
    }
}

QCoro::Task<bool> evet(const KasaKapanisOnayi &) {
    co_return true;
}

QCoro::Task<KsBaskiSonucu> yazdirma(KasaFis) {
    co_return KsBaskiSonucu{};
}

// Drives one open close to its end: asks the server, sends the same id again while it has no
// record, and stops at a final outcome.
QCoro::Task<> sonuclandir(KsIslemAkisi<KasaKapanisSonucu> *akis) {
    while (akis->asama() == KsAkisAsamasi::belirsiz) {
        const KsSorguSonucu s = co_await akis->durumuSor();
        if (s == KsSorguSonucu::yok)
            co_await akis->tekrarDene();
        else if (s == KsSorguSonucu::ulasilamadi)
            co_await QCoro::sleepFor(30ms);
    }
}

QCoro::Task<> bekleYoklayarak(std::function<bool()> kosul) {
    while (!kosul())
        co_await QCoro::sleepFor(20ms);
}

// A cash sale, so the period has something to close; sent again under the same id until it is
// recorded (the sale endpoint has no faults here).
QCoro::Task<bool> sat(KasaIstemci *istemci) {
    const Json govde{{"islem_id", ksIslemIdUret().toStdString()},
                     {"kasa_id", 1},
                     {"items", {{{"product_id", 51}, {"quantity", 1}, {"unit", "Adet"}}}},
                     {"payments", {{{"type", "nakit"}, {"amount", 327.7}}}},
                     {"expected_total", 327.7}};
    for (int i = 0; i < 20; ++i) {
        try {
            Json g = govde;
            co_await istemci->tamamlaHam(std::move(g));
            co_return true;
        } catch (...) {
        }
        co_await QCoro::sleepFor(50ms);
    }
    co_return false;
}

QCoro::Task<int> surucuCalistir() {
    const QString gunluk = qEnvironmentVariable("TARVIX_SURUCU_GUNLUK");
    AuthOrtami auth{QUrl(qEnvironmentVariable("TARVIX_API_URL"))};
    auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, qEnvironmentVariable("TARVIX_SURUCU_TOKEN"));
    KasaIstemci istemci{auth.kapsayici.al<HttpClient>()};
    istemci.idempotentSureAyarla(400ms);
    KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
    KasaYerel yerel(depo);

    // An open close of the last run: the controller takes it up and asks the server at once.
    const std::optional<KasaBekleyenIslem> onceki =
        co_await yerel.bekleyenOku(KasaBekleyenTur::kapanis, kFirma, kKullanici);
    if (onceki)
        gunluge(gunluk, QStringLiteral("kayit ") + onceki->islemId);

    KasaGunSonuDenetleyici::Bagimliliklar b;
    b.firma = kFirma;
    b.kullanici = kKullanici;
    b.yerel = &yerel;
    b.istemci = &istemci;
    b.yazdir = &yazdirma;
    b.akisAyari = KsAkisAyari{.gecikme = 40ms, .otomatikTekrar = 1};
    KasaGunSonuSorulari sorular;
    sorular.onay = &evet;
    KasaGunSonuDenetleyici gunSonu(b, 1, QStringLiteral("Merkez Kasa"), sorular);
    KsIslemAkisi<KasaKapanisSonucu> *akis = gunSonu.akis();
    // The pending close is on disk before each first send.
    QSet<QString> yazilan;
    QObject::connect(akis, &KsIslemAkisiTemel::degisti, akis, [&] {
        if (akis->kayitli() && akis->islemId() && !yazilan.contains(*akis->islemId())) {
            yazilan.insert(*akis->islemId());
            gunluge(gunluk, QStringLiteral("kayit ") + *akis->islemId());
        }
    });
    const auto bitti = [&](const QString &id) {
        gunluge(gunluk, (akis->asama() == KsAkisAsamasi::basarili ? QStringLiteral("tamam ")
                                                                  : QStringLiteral("hata ")) +
                            id);
    };
    const std::function<bool()> hazir = [&] {
        return gunSonu.ozet().has_value() && !akis->sorguluyor();
    };
    co_await bekleYoklayarak(hazir);

    if (onceki) {
        co_await sonuclandir(akis);
        bitti(onceki->islemId);
        akis->sifirla();
    }

    const int hedef = qEnvironmentVariableIntValue("TARVIX_SURUCU_ADET");
    for (int i = 0; i < hedef; ++i) {
        if (!co_await sat(&istemci))
            co_return 2;
        gunSonu.sayilanAyarla(QStringLiteral("300"));
        co_await gunSonu.kapatGonder();
        if (!akis->islemId())
            co_return 1;
        const QString id = *akis->islemId();
        co_await sonuclandir(akis);
        bitti(id);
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

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kasa_kapanis_surucusu", &surucuAna);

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

class TstKasaKapanisDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirKapanisKaybolmazVeCiftlenmez() {
        GeciciVeriKlasoru gecici;
        demo::DemoSunucuAyarlari ayar;
        ayar.gunluk = false;
        demo::DemoSunucu sunucu(ayar);
        QVERIFY(sunucu.baslat(0));
        const QString gunluk = gecici.yol() + QStringLiteral("/surucu.log");

        // A random fault on about a third of the close requests, each for one request.
        int kapanisIstegi = 0;
        bool hataVer = true;
        connect(&sunucu, &demo::DemoSunucu::istekIslendi, this, [&](const QString &, const QString &yol) {
            if (!yol.endsWith(kYol))
                return;
            ++kapanisIstegi;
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
                         Json{{ad, deger}, {"yol_oneki", kYol.toStdString()}, {"kalan", 1}}, &hata),
                     qPrintable(hata));
        });

        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("TARVIX_API_URL"), sunucu.apiAdresi().toString());
        ortam.insert(QStringLiteral("TARVIX_SURUCU_TOKEN"), sunucu.oturumAc(kKullanici));
        ortam.insert(QStringLiteral("TARVIX_SURUCU_GUNLUK"), gunluk);
        ortam.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(kKapanisSayisi / 2));
        const auto baslat = [&](QProcess &p) {
            p.setProcessEnvironment(ortam);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("kasa_kapanis_surucusu")});
            return p.waitForStarted(5000);
        };
        const auto kapanisSayisi = [&] {
            return gunlukOku(gunluk).tamamSatiri;
        };

        // First run: killed while a close it sent is recorded and its reply still held back.
        {
            QProcess ilk;
            QVERIFY(baslat(ilk));
            QVERIFY(QTest::qWaitFor([&] { return kapanisSayisi() >= kKapanisSayisi / 4; }, 30000));
            hataVer = false;
            QTest::qWait(50);
            const int oncekiKayit = gunlukOku(gunluk).kayitli.size();
            QVERIFY(QTest::qWaitFor([&] { return gunlukOku(gunluk).kayitli.size() > oncekiKayit; }, 5000));
            QString hata;
            QVERIFY(sunucu.anahtarlar().guncelle(
                Json{{"gecikme_ms", 5000}, {"yol_oneki", kYol.toStdString()}, {"kalan", 1}}, &hata));
            QVERIFY(QTest::qWaitFor([&] { return !sunucu.anahtarlar().gecikme.acik(); }, 10000));
            ::kill(pid_t(ilk.processId()), SIGKILL);
            QVERIFY(QTest::qWaitFor([&] { return ilk.state() == QProcess::NotRunning; }, 5000));
        }
        hataVer = true;

        // Second run: takes up the open close first, then closes the rest.
        ortam.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(kKapanisSayisi - kapanisSayisi()));
        QProcess ikinci;
        QVERIFY(baslat(ikinci));
        QVERIFY(QTest::qWaitFor([&] { return ikinci.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(ikinci.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ikinci.exitCode(), 0);

        // What the server recorded, by transaction id.
        QMap<QString, int> sunucuda;
        const Json kapanislar = sunucu.veri().belge(QStringLiteral("kasa/kapanislar"));
        for (const Json &k : kapanislar)
            ++sunucuda[QString::fromStdString(k.value("islem_id", ""))];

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
        qInfo("%d kapanış isteği, %lld kayıtlı kapanış, %lld kesin ret: %d kayıp, %d çift", kapanisIstegi,
              qlonglong(sunucuda.size()), qlonglong(g.hata.size()), kayip, cift);
        QCOMPARE(kayip, 0);
        QCOMPARE(cift, 0);
        QCOMPARE(qsizetype(kapanislar.size()), sunucuda.size());
        QVERIFY(g.tamam.size() + g.hata.size() >= kKapanisSayisi);
        for (const QString &id : g.tamam)
            QVERIFY(sunucuda.contains(id));
        QVERIFY(kapanisIstegi > kKapanisSayisi); // faults made the till resend

        // No open close is left on disk.
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::kapanis, kFirma, kKullanici)));
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstKasaKapanisDongusu)
#include "tst_kasa_kapanis_dongusu.moc"
