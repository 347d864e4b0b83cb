// The upload queue's fault loop: a few dozen generated parts (a couple of hundred chunks) uploaded
// by a driver process against the stand-in while the stand-in drops replies, cuts them short and
// answers 5xx at random, and the driver is killed at random moments and started again. In the end
// every part is on the server once, whole, with its checksum; no local file went before the
// server held its video; the folder and "kuyruk.json" are empty.
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/test_kaydi.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_video_kuyrugu_hata_dongusu {

namespace {

const QString kSurucu = QStringLiteral("paketleme_yukleme_surucusu");

bool acikOgeVar(const VideoYukleyici &y) {
    for (const KuyrukOgesi &o : y.ogeler())
        if (o.durum != KuyrukDurumu::kalici)
            return true;
    return false;
}

// The driver: uploads the queue of the folder it is given until nothing is left to try. Passing
// failures are retried by hand at once (the test has no time for the back-off).
QCoro::Task<int> surucu() {
    AuthOrtami auth(QUrl(qEnvironmentVariable("TARVIX_API_URL")));
    auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, qEnvironmentVariable("TARVIX_SURUCU_TOKEN"));
    PaketlemeIstemci istemci(*auth.client);
    VideoYukleyici y(istemci, qEnvironmentVariable("TARVIX_VIDEO_KLASORU"));
    y.parcaBoyutuAyarla(VideoYukleyici::kEnKucukParca);
    co_await y.yukle();
    y.firmaAyarla(1);
    for (int tur = 0; tur < 500; ++tur) {
        y.tetikle();
        while (y.calisiyor())
            co_await QCoro::sleepFor(10ms);
        if (!acikOgeVar(y))
            co_return 0;
        co_await y.tekrarDene();
    }
    co_return 1;
}

int surucuGirisi(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
    QTimer::singleShot(0, &uygulama, [] {
        [](QCoro::Task<int> (*calistir)()) -> QCoro::Task<> {
            const int sonuc = co_await calistir();
            QCoreApplication::exit(sonuc);
        }(&surucu);
    });
    return uygulama.exec();
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("paketleme_yukleme_surucusu", &surucuGirisi);

struct Parca {
    qint64 boyut = 0;
    QByteArray sha256;
};

Json demoVideolar(DemoOturumu &d) {
    HttpIstek istek{.yol = d.sunucu.adres().toString() + QStringLiteral("/_demo/paketleme/videolar")};
    const HttpYanit y = bekle(d.auth->client->gonder(std::move(istek)));
    return y.govde["data"]["videolar"];
}

QStringList mp4ler(const QString &klasor) {
    QStringList adlar;
    for (const QString &ad : QDir(klasor).entryList({QStringLiteral("*.mp4")}, QDir::Files))
        adlar << QFileInfo(ad).completeBaseName();
    return adlar;
}

// The video of each part that the server holds whole, by the part's id.
QMultiMap<QString, Json> tamamlananlar(const Json &videolar, const QStringList &idler) {
    QMultiMap<QString, Json> sonuc;
    for (const Json &v : videolar) {
        if (v["durum"] != "tamam")
            continue;
        const QString ref = QString::fromStdString(v["istemci_ref"].get<std::string>());
        for (const QString &id : idler)
            if (ref.startsWith(id))
                sonuc.insert(id, v);
    }
    return sonuc;
}

} // namespace

class TstVideoKuyruguHataDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kesintilerleHerParcaBirKez() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        PaketlemeIstemci istemci(*d.auth->client);
        const PaketlemeSiparis siparis = *bekle(istemci.siparisBul(QStringLiteral("TY10458821"))).siparis;
        const qint64 kayit = bekle(istemci.baslat(siparis, QStringLiteral("TY10458821"), false)).kayitId;

        // The parts, recorded and waiting, with no company bound: nothing uploads yet.
        const quint32 tohum = QRandomGenerator::global()->generate();
        qInfo("tohum %u", tohum);
        QRandomGenerator rastgele(tohum);
        const QString klasor = varsayilanVideoKlasoru();
        QMap<QString, Parca> parcalar;
        qint64 parcaSayisi = 0;
        {
            VideoYukleyici yerel(istemci, klasor);
            bekle(yerel.yukle());
            for (int i = 0; parcaSayisi < 160; ++i) {
                const QString yol = yerel.yeniDosyaYolu(1, kayit, i + 1);
                const KuyrukOgesi o = bekle(
                    yerel.kayitBasladi(QStringLiteral("Ayşe Yılmaz"), QStringLiteral("1280x720"), yol, 1,
                                       QStringLiteral("Kamera"), kayit, 1, siparis.siparisNo, i + 1));
                QByteArray veri(int(rastgele.bounded(200000, 1400000)), Qt::Uninitialized);
                rastgele.generate(reinterpret_cast<quint32 *>(veri.data()),
                                  reinterpret_cast<quint32 *>(veri.data()) + veri.size() / 4);
                veri.replace(4, 4, "ftyp");
                QFile f(yol);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(veri);
                f.close();
                parcalar.insert(
                    o.id, {veri.size(), QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex()});
                parcaSayisi +=
                    (veri.size() + VideoYukleyici::kEnKucukParca - 1) / VideoYukleyici::kEnKucukParca;
                bekle(yerel.kayitBitti(o.id, QString(), 10, std::nullopt));
            }
        }
        const QStringList idler = parcalar.keys();

        // The stand-in breaks the video calls at random: a reply lost after the write, a 5xx
        // before or after it, a reply cut short.
        int istek = 0;
        connect(&d.sunucu, &demo::DemoSunucu::istekIslendi, this,
                [&istek](const QString &, const QString &yol) {
                    istek += yol.contains(QLatin1String("/paketleme/video-"));
                });
        bool bozuk = true;
        QTimer bozucu;
        connect(&bozucu, &QTimer::timeout, this, [&] {
            static const char *const kAnahtarlar[] = {"yaz_ve_dusur", "hata_durumu", "yaz_ve_hata",
                                                      "yaz_ve_yarim_kes"};
            const char *anahtar = kAnahtarlar[rastgele.bounded(4)];
            const Json deger =
                QByteArray(anahtar) == "yaz_ve_dusur" || QByteArray(anahtar) == "yaz_ve_yarim_kes"
                    ? Json(true)
                    : Json(rastgele.bounded(2) ? 503 : 502);
            QString hata;
            d.sunucu.anahtarlar().guncelle(
                Json{{"sifirla", true}, {anahtar, deger}, {"yol_oneki", "/paketleme"}, {"kalan", 1}}, &hata);
        });
        bozucu.start(120);

        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("TARVIX_API_URL"), d.sunucu.apiAdresi().toString());
        ortam.insert(QStringLiteral("TARVIX_SURUCU_TOKEN"), d.sunucu.oturumAc(1));
        ortam.insert(QStringLiteral("TARVIX_VIDEO_KLASORU"), klasor);

        QStringList oncekiDosyalar = mp4ler(klasor);
        QString sira;
        // Every file that left the folder had its video whole on the server already. The server is
        // asked only when one left: its list sums every video it holds, at each look.
        const auto denetle = [&] {
            const QStringList simdiki = mp4ler(klasor);
            QStringList gidenler;
            for (const QString &id : oncekiDosyalar)
                if (!simdiki.contains(id))
                    gidenler << id;
            if (!gidenler.isEmpty()) {
                const QMultiMap<QString, Json> tamam = tamamlananlar(demoVideolar(d), idler);
                for (const QString &id : std::as_const(gidenler))
                    if (!tamam.contains(id))
                        sira += id + QLatin1Char(' ');
            }
            oncekiDosyalar = simdiki;
        };

        int olduruldu = 0;
        for (int tur = 0; tur < 7; ++tur) {
            QProcess p;
            p.setProcessEnvironment(ortam);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(), {kSurucu});
            QVERIFY(p.waitForStarted(5000));
            const int bekleme = int(rastgele.bounded(300, 1600));
            QElapsedTimer sure;
            sure.start();
            while (sure.elapsed() < bekleme && p.state() == QProcess::Running) {
                QTest::qWait(40);
                denetle();
            }
            if (p.state() != QProcess::Running)
                break;
            p.kill();
            QVERIFY(p.waitForFinished(5000));
            ++olduruldu;
        }
        QVERIFY(sira.isEmpty());

        // The last run goes to the end; the faults stop half-way.
        QProcess son;
        son.setProcessEnvironment(ortam);
        son.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        son.start(QCoreApplication::applicationFilePath(), {kSurucu});
        QVERIFY(son.waitForStarted(5000));
        QElapsedTimer sure;
        sure.start();
        while (son.state() == QProcess::Running && sure.elapsed() < 120000) {
            QTest::qWait(40);
            denetle();
            if (bozuk && sure.elapsed() > 4000) {
                bozucu.stop();
                d.sunucu.anahtarlar().sifirla();
                bozuk = false;
            }
        }
        QCOMPARE(son.state(), QProcess::NotRunning);
        QCOMPARE(son.exitCode(), 0);
        denetle();
        QVERIFY2(sira.isEmpty(), qPrintable(QStringLiteral("sunucuda yokken silinen: ") + sira));

        const Json videolar = demoVideolar(d);
        const QMultiMap<QString, Json> tamam = tamamlananlar(videolar, idler);
        for (const QString &id : idler) {
            const QList<Json> bu = tamam.values(id);
            QVERIFY2(bu.size() == 1, qPrintable(id + QStringLiteral(": ") + QString::number(bu.size())));
            QCOMPARE(bu[0]["boyut"].get<qint64>(), parcalar[id].boyut);
            QCOMPARE(QByteArray::fromStdString(bu[0]["sha256"].get<std::string>()), parcalar[id].sha256);
        }
        for (const Json &v : videolar) {
            const QString ref = QString::fromStdString(v["istemci_ref"].get<std::string>());
            QVERIFY2(std::any_of(idler.begin(), idler.end(),
                                 [&ref](const QString &id) { return ref.startsWith(id); }),
                     qPrintable(ref));
        }
        QVERIFY2(mp4ler(klasor).isEmpty(), qPrintable(mp4ler(klasor).join(u' ')));
        // A kill between the file's deletion and the queue's save leaves the item without its file:
        // it never uploads again, and its video is on the server.
        const Json kuyruk =
            jsonOku(dosyaIcerigiOku(klasor + QStringLiteral("/kuyruk.json")).icerik.toStdString());
        for (const Json &o : kuyruk["ogeler"]) {
            const QString id = QString::fromStdString(o["id"].get<std::string>());
            QVERIFY2(o["son_hata"] == "Video dosyası bulunamadı." && tamam.contains(id), qPrintable(id));
        }
        QVERIFY(kuyruk["ogeler"].size() <= size_t(olduruldu));
        // The faults made the driver send again.
        QVERIFY2(istek > parcaSayisi + 2 * int(idler.size()), qPrintable(QString::number(istek)));
        qInfo("%d parça, %d istek, %d öldürme", int(parcaSayisi), istek, olduruldu);
    }
};

} // namespace tst_video_kuyrugu_hata_dongusu

QTEST_GUILESS_MAIN(tst_video_kuyrugu_hata_dongusu::TstVideoKuyruguHataDongusu)
#include "tst_video_kuyrugu_hata_dongusu.moc"
