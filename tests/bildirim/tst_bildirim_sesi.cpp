#include "tests/destek/program_yolu.h"
#include "app/bildirim/bellek_sesleri.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/bildirim_sesleri.h"
#include "app/bildirim/tembel_ses_calar.h"

#include <QFile>
#include <QSet>
#include <QtEndian>
#include <QtTest>

using namespace tarvix;

namespace tst_bildirim_sesi {

namespace {

struct SesOrtami {
    KayitSesCalar *sink = nullptr;
    std::unique_ptr<BildirimSesi> ses;
    SesOrtami() {
        auto k = std::make_unique<KayitSesCalar>();
        sink = k.get();
        ses = std::make_unique<BildirimSesi>(std::move(k));
    }
};

} // namespace

class TstBildirimSesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sesListesi() {
        const QList<BildirimSesTanimi> &sesler = bildirimSesleri();
        QCOMPARE(sesler.size(), 21);
        QCOMPARE(sesler.first().kod, QStringLiteral("nazik"));
        QCOMPARE(sesler.last().kod, QStringLiteral("sessiz"));
        QCOMPARE(bildirimSesTurleri().size(), 5);
        QCOMPARE(bildirimSesTurleri().first().anahtar, QStringLiteral("takvim_sesi"));
    }

    void gecerliVeAd_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<QString>("ad");
        QTest::newRow("nazik") << "nazik" << true << "Nazik";
        QTest::newRow("kisa") << "kisa" << true << "Kısa bip";
        QTest::newRow("kasa") << "kasa" << true << "Kasa (ka-çing)";
        QTest::newRow("inis") << "inis" << true << "İniş";
        QTest::newRow("sessiz") << "sessiz" << true << "Sessiz";
        QTest::newRow("buyuk harf") << "Nazik" << false << "Nazik";
        QTest::newRow("bosluklu") << " zil" << false << " zil";
        QTest::newRow("sistem") << "sistem" << false << "sistem";
        QTest::newRow("bos") << "" << false << "";
    }
    void gecerliVeAd() {
        QFETCH(QString, kod);
        QFETCH(bool, gecerli);
        QFETCH(QString, ad);
        QCOMPARE(bildirimSesiGecerli(kod), gecerli);
        QCOMPARE(bildirimSesiAdi(kod), ad);
    }

    // Every sound but silence has its file in the program: short 16-bit PCM, and no two alike.
    void dosyalar() {
        QSet<QByteArray> gorulen;
        for (const BildirimSesTanimi &s : bildirimSesleri()) {
            const std::optional<QString> yol = BildirimSesi::dosyaYolu(s.kod);
            if (s.kod == QLatin1String("sessiz")) {
                QVERIFY(!yol);
                continue;
            }
            QVERIFY2(yol, qPrintable(s.kod));
            QFile dosya(*yol);
            QVERIFY2(dosya.open(QIODevice::ReadOnly), qPrintable(*yol));
            const QByteArray b = dosya.readAll();
            QVERIFY(b.size() > 44);
            QCOMPARE(b.left(4), QByteArray("RIFF"));
            QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 20), quint16(1));  // PCM
            QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 34), quint16(16)); // bits
            const quint32 hiz = qFromLittleEndian<quint32>(b.constData() + 28);    // bytes a second
            const quint32 veri = qFromLittleEndian<quint32>(b.constData() + 40);
            QCOMPARE(qsizetype(veri) + 44, b.size());
            QVERIFY2(veri < hiz, qPrintable(s.kod + QStringLiteral(" bir saniyeyi aşıyor")));
            QVERIFY2(!gorulen.contains(b), qPrintable(s.kod));
            gorulen.insert(b);
        }
        QCOMPARE(gorulen.size(), 20);
        QVERIFY(!BildirimSesi::dosyaYolu(QStringLiteral("Nazik")));
    }

    void cal_data() {
        QTest::addColumn<bool>("var");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("caldi");
        QTest::addColumn<QString>("gunluk");
        QTest::newRow("yok") << false << "" << false << "";
        QTest::newRow("bos") << true << "" << false << "";
        QTest::newRow("sessiz") << true << "sessiz" << false << "";
        QTest::newRow("buyuk harf") << true << "Nazik" << false
                                    << "[bildirim-ses] bilinmeyen ses kodu: Nazik";
        QTest::newRow("zil") << true << "zil" << true << "";
    }
    void cal() {
        QFETCH(bool, var);
        QFETCH(QString, kod);
        QFETCH(bool, caldi);
        QFETCH(QString, gunluk);
        SesOrtami o;
        if (!gunluk.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(gunluk));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(o.ses->cal(var ? std::optional<QString>(kod) : std::nullopt), caldi);
        QCOMPARE(o.sink->calinanlar(), caldi ? QStringList{kod} : QStringList{});
    }

    // The real player, loaded from its library on the first sound, on a machine that may have
    // no audio device: it must neither crash nor block, and a second sound may follow the first
    // at once. A missing library leaves the program silent, with one line in the log.
    void gercekCalar() {
        BildirimSesi ses(std::make_unique<TembelSesCalar>(tarvix::test::uygulamaVeriDizini() +
                                                          QStringLiteral("/ses_calar.so")));
        ses.cal(QStringLiteral("zil"));
        ses.cal(QStringLiteral("gong"));
        ses.cal(QStringLiteral("zil"));
        QTest::qWait(100);
    }

    // Once no sound has played for a while the player lets go of the effects, their samples and
    // streams, and then of the pages of the libraries it loaded; the next sound is heard all the
    // same, loaded anew. Sounds one over the other are one quiet spell.
    void sesBitinceBirakilir() {
        TembelSesCalar calar(tarvix::test::uygulamaVeriDizini() + QStringLiteral("/ses_calar.so"));
        int sustu = 0;
        calar.sustugunda([&sustu] { ++sustu; });
        QVERIFY(calar.cal(QStringLiteral("zil"), *BildirimSesi::dosyaYolu(QStringLiteral("zil"))));
        QVERIFY(calar.cal(QStringLiteral("gong"), *BildirimSesi::dosyaYolu(QStringLiteral("gong"))));
        QTRY_COMPARE_WITH_TIMEOUT(sustu, 1, 10000);
        QVERIFY(calar.cal(QStringLiteral("zil"), *BildirimSesi::dosyaYolu(QStringLiteral("zil"))));
        QTRY_COMPARE_WITH_TIMEOUT(sustu, 2, 10000);
    }

    void calarKutuphanesiYoksaSessiz() {
        TembelSesCalar calar(QStringLiteral("/yok/ses_calar.so"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[bildirim\\] ses çalıcı yüklenemedi")));
        QVERIFY(!calar.cal(QStringLiteral("zil"), QStringLiteral(":/bildirim/sesler/zil.wav")));
        QVERIFY(!calar.cal(QStringLiteral("zil"), QStringLiteral(":/bildirim/sesler/zil.wav")));
    }

    // The recording sink can also leave its list in a file, for a test in another process.
    void kayitDosyasi() {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("sesler.txt"));
        BildirimSesi ses(std::make_unique<KayitSesCalar>(yol));
        QVERIFY(ses.cal(QStringLiteral("zil")));
        QVERIFY(ses.cal(QStringLiteral("gong")));
        QFile dosya(yol);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QCOMPARE(dosya.readAll(), QByteArray("zil\ngong\n"));
    }

    // Sets made in memory: each in its own folder, built once per folder in the process (a set
    // made again over a folder plays the first one's images), nothing in its place when the
    // player cannot play and no stand-in was given.
    void bellekSesleri() {
        qunsetenv(BellekSesleri::kSessizDegiskeni);
        int uretilen = 0;
        const auto ses = [&uretilen](const char *kod, char bayt) {
            return BellekSesleri::Ses{QString::fromLatin1(kod), [&uretilen, bayt] {
                                          ++uretilen;
                                          return wavGoruntusu(QByteArray(8, bayt), 8000);
                                      }};
        };
        KayitSesCalar kayit;
        BellekSesleri a(kayit, QStringLiteral("/test/a"), {ses("bir", 1), ses("iki", 2)});
        BellekSesleri b(kayit, QStringLiteral("/test/b"), {ses("bir", 3)});
        QVERIFY(a.cal(QStringLiteral("iki")));
        QVERIFY(b.cal(QStringLiteral("bir")));
        QVERIFY(a.cal(QStringLiteral("bir")));
        QCOMPARE(uretilen, 3);
        QCOMPARE(kayit.calinanlar(), (QStringList{"iki", "bir", "bir"}));
        const auto oku = [](const QString &yol) {
            QFile f(yol);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QCOMPARE(oku(BellekSesleri::dosya(QStringLiteral("/test/a"), QStringLiteral("bir"))),
                 wavGoruntusu(QByteArray(8, 1), 8000));
        QCOMPARE(oku(BellekSesleri::dosya(QStringLiteral("/test/b"), QStringLiteral("bir"))),
                 wavGoruntusu(QByteArray(8, 3), 8000));
        BellekSesleri yine(kayit, QStringLiteral("/test/a"), {ses("bir", 9)});
        QVERIFY(yine.cal(QStringLiteral("bir")));
        QCOMPARE(uretilen, 3);

        struct Calamayan final : SesCalar {
            bool cal(const QString &, const QString &) override { return false; }
        } bozuk;
        BellekSesleri yedeksiz(bozuk, QStringLiteral("/test/a"), {ses("bir", 1)});
        QVERIFY(!yedeksiz.cal(QStringLiteral("bir")));
    }
};

} // namespace tst_bildirim_sesi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_bildirim_sesi::TstBildirimSesi)
#include "tst_bildirim_sesi.moc"
