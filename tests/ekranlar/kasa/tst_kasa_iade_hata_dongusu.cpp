// Returns from a till process against the stand-in, with random faults on the return endpoint and
// one SIGKILL of the till between the pending record and the reply. The till side is this
// program again under the entry "kasa_iade_surucusu": for each return it sells a few pieces
// (the receipt to take back from) and opens a returns controller, as a window would, which keeps
// the open return in its pending file and takes it up again after the kill. At the end every
// return the till started is on the server exactly once or was refused for certain, the one
// killed in flight reads "İade zaten kaydedilmişti" after the restart, and no record is left.
#include "app/ekranlar/kasa/iade/kasa_iade_denetleyici.h"
#include "app/ekranlar/kasa/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/tarvix_shared/core/api/token_storage.h"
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
constexpr qint64 kSahip = 1; // holds the refund right: returns by receipt need no PIN
constexpr int kIadeSayisi = 60;

// ---- The till side ----

void gunluge(const QString &yol, const QString &satir) {
    QFile f(yol);
    if (f.open(QIODevice::Append)) {
        f.write(satir.toUtf8() + '\n');
        f.flush();
    }
}

QCoro::Task<> bekleYoklayarak(std::function<bool()> kosul) {
    while (!kosul())
        co_await QCoro::sleepFor(20ms);
}

// Drives an open return to its end: asks the server, sends the same id again while it has no
// record, and stops at a final outcome.
QCoro::Task<> sonuclandir(KsIslemAkisi<KasaIadeSonucu> *akis) {
    while (akis->asama() == KsAkisAsamasi::belirsiz) {
        const KsSorguSonucu s = co_await akis->durumuSor();
        if (s == KsSorguSonucu::yok)
            co_await akis->tekrarDene();
        else if (s == KsSorguSonucu::ulasilamadi)
            co_await QCoro::sleepFor(30ms);
    }
}

struct Surucu {
    QString gunluk;
    KasaIstemci *istemci;
    KasaYerel *yerel;

    std::unique_ptr<KasaIadeDenetleyici> pencere() {
        KasaIadeDenetleyici::Bagimliliklar b;
        b.firma = kFirma;
        b.kullanici = kSahip;
        b.kasaId = 1;
        b.yerel = yerel;
        b.istemci = istemci;
        b.yetki = [] {
            return KasaYetki{.erisim = true, .satis = true, .iade = true};
        };
        b.otomatikYazdir = [] {
            return false;
        };
        b.akisAyari = KsAkisAyari{.gecikme = 40ms, .otomatikTekrar = 1};
        auto d = std::make_unique<KasaIadeDenetleyici>(std::move(b), KasaIadeSorulari{});
        // The pending record is on disk before each send.
        KasaIadeDenetleyici *p = d.get();
        QObject::connect(p->akis(), &KsIslemAkisiTemel::degisti, p, [this, p] {
            if (p->akis()->kayitli() && p->akis()->islemId() &&
                p->akis()->asama() == KsAkisAsamasi::gonderiliyor)
                gunluge(gunluk, QStringLiteral("kayit ") + *p->akis()->islemId());
        });
        return d;
    }
    void bitti(KasaIadeDenetleyici &d, const QString &id) {
        const bool tamam = d.akis()->asama() == KsAkisAsamasi::basarili;
        gunluge(gunluk, (tamam ? QStringLiteral("tamam ") : QStringLiteral("hata ")) + id);
        if (tamam)
            gunluge(gunluk, QStringLiteral("baslik ") + id + QLatin1Char(' ') + d.sonucBasligi());
    }
};

QCoro::Task<int> surucuCalistir() {
    AuthOrtami auth{QUrl(qEnvironmentVariable("TARVIX_API_URL"))};
    auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, qEnvironmentVariable("TARVIX_SURUCU_TOKEN"));
    KasaIstemci istemci{auth.kapsayici.al<HttpClient>()};
    istemci.idempotentSureAyarla(400ms);
    KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
    KasaYerel yerel(depo);
    Surucu s{qEnvironmentVariable("TARVIX_SURUCU_GUNLUK"), &istemci, &yerel};

    // An open return of the last run: the window takes it up and asks the server at once.
    if (const auto onceki = co_await yerel.bekleyenOku(KasaBekleyenTur::iade, kFirma, kSahip)) {
        gunluge(s.gunluk, QStringLiteral("kayit ") + onceki->islemId);
        auto d = s.pencere();
        d->baslat();
        KasaIadeDenetleyici *p = d.get();
        const std::function<bool()> soruldu = [p] {
            return p->bekleyenKontrolEdildi() && !p->akis()->sorguluyor();
        };
        co_await bekleYoklayarak(soruldu);
        co_await sonuclandir(p->akis());
        s.bitti(*p, onceki->islemId);
    }

    QList<Json> urunler;
    const KasaUrunSayfasi sayfa = co_await istemci.urunler();
    for (const Json &u : sayfa.urunler)
        if (ksB(ksAlan(u, "satisa_acik")) && ksB(ksAlan(u, "fiyat_tanimli")) &&
            ksD(ksAlan(u, "stock")) >= 50 && ksS(ksAlan(u, "unit")) == u"Adet")
            urunler.append(u);
    if (urunler.isEmpty())
        co_return 2;

    const int hedef = qEnvironmentVariableIntValue("TARVIX_SURUCU_ADET");
    for (int i = 0; i < hedef; ++i) {
        // The receipt to take back from: three pieces of one product.
        const Json urun = urunler.at(QRandomGenerator::global()->bounded(int(urunler.size())));
        const qint64 urunId = ksI(ksAlan(urun, "id"));
        const Json satis{{"islem_id", ksIslemIdUret().toStdString()},
                         {"items", Json::array({{{"product_id", urunId}, {"quantity", 3}}})},
                         {"kasa_id", 1}};
        KasaSatisSonucu satildi;
        try {
            satildi = co_await istemci.tamamlaHam(satis);
        } catch (const std::exception &) {
            co_return 3;
        }
        auto d = s.pencere();
        d->baslat();
        KasaIadeDenetleyici *p = d.get();
        const std::function<bool()> bakildi = [p] {
            return p->bekleyenKontrolEdildi();
        };
        co_await bekleYoklayarak(bakildi);
        p->fisKoy(
            KasaIadeFisi{.satisId = satildi.satisId,
                         .fisNo = satildi.satisNo,
                         .toplam = satildi.toplam,
                         .odemeler = {KasaOdeme{
                             .tip = KsOdemeTipi::nakit, .tutar = satildi.toplam, .alinan = std::nullopt}}},
            {KasaIadeFisSatiri{.urunId = urunId,
                               .ad = ksS(ksAlan(urun, "title")),
                               .birim = QStringLiteral("Adet"),
                               .tabanBirim = QStringLiteral("Adet"),
                               .miktar = 3,
                               .iadeEdilebilir = 3,
                               .tutar = satildi.toplam}});
        p->miktarAyarla(0, 1 + QRandomGenerator::global()->bounded(2));
        co_await p->gonder();
        if (!p->akis()->islemId())
            co_return 1;
        const QString id = *p->akis()->islemId();
        co_await sonuclandir(p->akis());
        s.bitti(*p, id);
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

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kasa_iade_surucusu", &surucuAna);

// ---- The test side ----

struct Gunluk {
    QSet<QString> kayitli, tamam, hata;
    QMap<QString, QString> basliklar;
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
        else if (s.startsWith(u"baslik "))
            g.basliklar.insert(s.mid(7, 36), s.mid(44));
    }
    return g;
}

} // namespace

class TstKasaIadeHataDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirIadeKaybolmazVeCiftlenmez() {
        GeciciVeriKlasoru gecici;
        demo::DemoSunucuAyarlari ayar;
        ayar.gunluk = false;
        demo::DemoSunucu sunucu(ayar);
        QVERIFY(sunucu.baslat(0));
        const QString gunluk = gecici.yol() + QStringLiteral("/iade_surucusu.log");

        // A random fault on about a third of the return requests, each for one request.
        int iadeIstegi = 0;
        bool hataVer = true;
        connect(&sunucu, &demo::DemoSunucu::istekIslendi, this, [&](const QString &, const QString &yol) {
            if (!yol.endsWith(u"/kasa/refund"))
                return;
            ++iadeIstegi;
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
                         Json{{ad, deger}, {"yol_oneki", "/kasa/refund"}, {"kalan", 1}}, &hata),
                     qPrintable(hata));
        });

        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("TARVIX_API_URL"), sunucu.apiAdresi().toString());
        ortam.insert(QStringLiteral("TARVIX_SURUCU_TOKEN"), sunucu.oturumAc(kSahip));
        ortam.insert(QStringLiteral("TARVIX_SURUCU_GUNLUK"), gunluk);
        ortam.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(kIadeSayisi / 2));
        const auto baslat = [&](QProcess &p) {
            p.setProcessEnvironment(ortam);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("kasa_iade_surucusu")});
            return p.waitForStarted(5000);
        };
        const auto iadeSayisi = [&] {
            return gunlukOku(gunluk).tamamSatiri;
        };

        // First run: killed while a return it sent is recorded and its reply still held back.
        QString oldurulen;
        {
            QProcess ilk;
            QVERIFY(baslat(ilk));
            QVERIFY(QTest::qWaitFor([&] { return iadeSayisi() >= kIadeSayisi / 4; }, 30000));
            hataVer = false;
            QTest::qWait(50);
            // Hold the next return's reply, and kill once it is written.
            QString hata;
            QVERIFY(sunucu.anahtarlar().guncelle(
                Json{{"gecikme_ms", 5000}, {"yol_oneki", "/kasa/refund"}, {"kalan", 1}}, &hata));
            QVERIFY(QTest::qWaitFor([&] { return !sunucu.anahtarlar().gecikme.acik(); }, 10000));
            ::kill(pid_t(ilk.processId()), SIGKILL);
            QVERIFY(QTest::qWaitFor([&] { return ilk.state() == QProcess::NotRunning; }, 5000));
            const Gunluk g = gunlukOku(gunluk);
            for (const QString &id : g.kayitli)
                if (!g.tamam.contains(id) && !g.hata.contains(id))
                    oldurulen = id;
        }
        QVERIFY(!oldurulen.isEmpty());
        hataVer = true;

        // Second run: takes up the open return first, then makes the rest.
        ortam.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(kIadeSayisi - iadeSayisi()));
        QProcess ikinci;
        QVERIFY(baslat(ikinci));
        QVERIFY(QTest::qWaitFor([&] { return ikinci.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(ikinci.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ikinci.exitCode(), 0);

        // What the server recorded, by transaction id.
        QNetworkAccessManager ag;
        std::unique_ptr<QNetworkReply> cevap(
            ag.get(QNetworkRequest(sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/kasa/iadeler"))))));
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        const Json iadeler = Json::parse(cevap->readAll().toStdString(), nullptr, false)["data"]["iadeler"];
        QMap<QString, int> sunucuda;
        for (const Json &i : iadeler)
            ++sunucuda[QString::fromStdString(i.value("islem_id", ""))];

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
        qInfo("%d iade isteği, %lld kayıtlı iade, %lld kesin ret: %d kayıp, %d çift", iadeIstegi,
              qlonglong(sunucuda.size()), qlonglong(g.hata.size()), kayip, cift);
        QCOMPARE(kayip, 0);
        QCOMPARE(cift, 0);
        QVERIFY(g.tamam.size() + g.hata.size() >= kIadeSayisi);
        for (const QString &id : g.tamam)
            QVERIFY(sunucuda.contains(id));
        QVERIFY(iadeIstegi > kIadeSayisi); // faults made the till resend

        // The return killed in flight was recorded once and found again after the restart.
        QCOMPARE(sunucuda.value(oldurulen), 1);
        QCOMPARE(g.basliklar.value(oldurulen), QStringLiteral("İade zaten kaydedilmişti"));

        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, kFirma, kSahip)));
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstKasaIadeHataDongusu)
#include "tst_kasa_iade_hata_dongusu.moc"
