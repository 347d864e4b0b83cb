#include "tests/destek/hata_dongusu.h"

#include "app/tarvix_shared/core/api/token_storage.h"
#include "tests/destek/bekle.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <csignal>
#include <utility>

namespace tarvix::test {

using namespace std::chrono_literals;

// ---- The driver side ----

SurucuOrtami::SurucuOrtami()
    : gunluk(qEnvironmentVariable("TARVIX_SURUCU_GUNLUK")),
      adet(qEnvironmentVariableIntValue("TARVIX_SURUCU_ADET")),
      auth(QUrl(qEnvironmentVariable("TARVIX_API_URL"))) {
    auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, qEnvironmentVariable("TARVIX_SURUCU_TOKEN"));
}

void SurucuOrtami::yaz(const QString &satir) const {
    QFile f(gunluk);
    if (f.open(QIODevice::Append)) {
        f.write(satir.toUtf8() + '\n');
        f.flush();
    }
}

void SurucuOrtami::bitti(const QString &id, YazmaAsamasi asama) const {
    yaz((asama == YazmaAsamasi::basarili ? QStringLiteral("tamam ") : QStringLiteral("hata ")) + id);
}

int surucuyuCalistir(int argc, char *argv[], QCoro::Task<int> (*surucu)()) {
    QCoreApplication uygulama(argc, argv);
    QTimer::singleShot(0, &uygulama, [surucu] {
        [](QCoro::Task<int> (*calistir)()) -> QCoro::Task<> {
            const int sonuc = co_await calistir();
            QCoreApplication::exit(sonuc);
        }(surucu);
    });
    return uygulama.exec();
}

QCoro::Task<> bekleYoklayarak(std::function<bool()> kosul) {
    while (!kosul())
        co_await QCoro::sleepFor(20ms);
}

// ---- The test side ----

DonguGunlugu DonguGunlugu::oku(const QString &yol) {
    DonguGunlugu g;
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

HataDongusu::HataDongusu(HataDongusuAyari ayar)
    : ayar_(std::move(ayar)), gunlukYolu_(demo_.gecici.yol() + QStringLiteral("/surucu.log")) {
    // A random fault on about a third of the requests to the endpoint, each for one request.
    QObject::connect(
        &demo_.sunucu, &demo::DemoSunucu::istekIslendi, &demo_.sunucu,
        [this](const QString &, const QString &yol) {
            if (!yol.endsWith(ayar_.yol))
                return;
            ++istek_;
            if (!hataVer_)
                return;
            // The first fault is a refusal before writing, which every writer meets by
            // sending again: a writer that reads an open outcome back resends after no
            // other fault, and left to the dice about one run in eight had none.
            const bool ilk = std::exchange(ilkHata_, false);
            if (!ilk && QRandomGenerator::global()->bounded(3) != 0)
                return;
            static const char *const hatalar[] = {"yaz_ve_dusur", "hata_durumu", "yaz_ve_hata",
                                                  "yaz_ve_yarim_kes", "gecikme_ms"};
            const std::string ad = ilk ? "hata_durumu" : hatalar[QRandomGenerator::global()->bounded(5)];
            const Json deger = ad == "hata_durumu"   ? Json(503)
                               : ad == "yaz_ve_hata" ? Json(500)
                               : ad == "gecikme_ms"  ? Json(ayar_.tutmaMs)
                                                     : Json(true);
            QString hata;
            QVERIFY2(demo_.sunucu.anahtarlar().guncelle(
                         Json{{ad, deger}, {"yol_oneki", onek().toStdString()}, {"kalan", 1}}, &hata),
                     qPrintable(hata));
        });
}

HataDongusu::~HataDongusu() = default;

QString HataDongusu::onek() const {
    return ayar_.anahtarOneki.isEmpty() ? ayar_.yol : ayar_.anahtarOneki;
}

bool HataDongusu::baslat(QProcess &surec) {
    surec.setProcessEnvironment(ortam_);
    surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    surec.start(QCoreApplication::applicationFilePath(), {ayar_.surucu});
    return surec.waitForStarted(5000);
}

int HataDongusu::bitenSayisi() const {
    return DonguGunlugu::oku(gunlukYolu_).tamamSatiri;
}

// The test side waits with kosulBekle, never QTest::qWaitFor: the stand-in answers from this
// thread, and qWaitFor's 10 ms sleeps between its looks would hold every one of the driver's
// requests that long.
void HataDongusu::ilkCalisma() {
    QVERIFY(demo_.baslat());
    ortam_ = QProcessEnvironment::systemEnvironment();
    ortam_.insert(QStringLiteral("TARVIX_API_URL"), demo_.sunucu.apiAdresi().toString());
    ortam_.insert(QStringLiteral("TARVIX_SURUCU_TOKEN"), demo_.sunucu.oturumAc(ayar_.kullanici));
    ortam_.insert(QStringLiteral("TARVIX_SURUCU_GUNLUK"), gunlukYolu_);
    ortam_.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(ayar_.adet / 2));

    QProcess ilk;
    QVERIFY(baslat(ilk));
    QVERIFY(kosulBekle([&] { return bitenSayisi() >= ayar_.adet / 4; }, 30000));
    hataVer_ = false;
    QTest::qWait(50);
    if (ayar_.sonrakiKaydiBekle) {
        const int oncekiKayit = DonguGunlugu::oku(gunlukYolu_).kayitli.size();
        QVERIFY(
            kosulBekle([&] { return DonguGunlugu::oku(gunlukYolu_).kayitli.size() > oncekiKayit; }, 5000));
    }
    // Hold the next reply, and kill once the write is on the server.
    QString hata;
    QVERIFY(demo_.sunucu.anahtarlar().guncelle(
        Json{{"gecikme_ms", 5000}, {"yol_oneki", onek().toStdString()}, {"kalan", 1}}, &hata));
    QVERIFY(kosulBekle([&] { return !demo_.sunucu.anahtarlar().gecikme.acik(); }, 10000));
    ::kill(pid_t(ilk.processId()), SIGKILL);
    QVERIFY(kosulBekle([&] { return ilk.state() == QProcess::NotRunning; }, 5000));
}

void HataDongusu::calistir() {
    ilkCalisma();
    if (QTest::currentTestFailed())
        return;
    const DonguGunlugu g = DonguGunlugu::oku(gunlukYolu_);
    for (const QString &kayit : g.kayitli)
        if (!g.tamam.contains(kayit) && !g.hata.contains(kayit))
            yarimKalan_ = kayit;
    ikinciCalisma();
}

void HataDongusu::ikinciCalisma() {
    hataVer_ = true;
    ortam_.insert(QStringLiteral("TARVIX_SURUCU_ADET"), QString::number(ayar_.adet - bitenSayisi()));
    QProcess ikinci;
    QVERIFY(baslat(ikinci));
    QVERIFY(kosulBekle([&] { return ikinci.state() == QProcess::NotRunning; }, ayar_.ikinciCalismaMs));
    QCOMPARE(ikinci.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ikinci.exitCode(), 0);
}

bool HataDongusu::demoListesi(const QString &yol, const char *alan, Json *kayitlar) {
    QNetworkAccessManager ag;
    std::unique_ptr<QNetworkReply> cevap(ag.get(QNetworkRequest(demo_.sunucu.adres().resolved(QUrl(yol)))));
    if (!kosulBekle([&] { return cevap->isFinished(); }, 5000))
        return false;
    *kayitlar = Json::parse(cevap->readAll().toStdString(), nullptr, false)["data"][alan];
    return true;
}

void HataDongusu::kayipVeCiftYok(const Json &kayitlar, const char *ad) {
    sunucuda_.clear();
    for (const Json &k : kayitlar)
        ++sunucuda_[QString::fromStdString(k.value("islem_id", ""))];

    gunluk_ = DonguGunlugu::oku(gunlukYolu_);
    int kayip = 0, cift = 0;
    for (const QString &id : gunluk_.kayitli) {
        const int adet = sunucuda_.value(id);
        if (adet > 1)
            ++cift;
        if (adet == 0 && !gunluk_.hata.contains(id))
            ++kayip;
    }
    for (auto it = sunucuda_.cbegin(); it != sunucuda_.cend(); ++it)
        if (!gunluk_.kayitli.contains(it.key()))
            ++kayip; // written on the server, unknown to the till
    qInfo("%d %s isteği, %lld kayıtlı %s, %lld kesin ret: %d kayıp, %d çift", istek_, ad,
          qlonglong(sunucuda_.size()), ad, qlonglong(gunluk_.hata.size()), kayip, cift);
    QCOMPARE(kayip, 0);
    QCOMPARE(cift, 0);
    QVERIFY(gunluk_.tamam.size() + gunluk_.hata.size() >= ayar_.adet);
    for (const QString &id : gunluk_.tamam)
        QVERIFY(sunucuda_.contains(id));
    if (ayar_.kendiligindenTekrar)
        QVERIFY(istek_ > ayar_.adet); // faults made the till resend
    else
        QVERIFY(istek_ >= ayar_.adet);
}

} // namespace tarvix::test
