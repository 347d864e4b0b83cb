#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_dosya_depo {

namespace {

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int kip(const QString &yol) {
    struct stat s {};
    return ::stat(QFile::encodeName(yol).constData(), &s) == 0 ? int(s.st_mode & 0777) : -1;
}

Json urunler(int adet, int fiyat) {
    Json items = Json::array();
    for (int i = 1; i <= adet; ++i)
        items.push_back({{"id", i}, {"title", "Ürün " + std::to_string(i)}, {"price", fiyat}});
    return {{"surum", std::to_string(fiyat)}, {"items", items}};
}

} // namespace

class TstKasaDosyaDepo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kullanicininKlasorunde() {
        GeciciVeriKlasoru g;
        QCOMPARE(KasaDosyaDepo::varsayilanKlasor(), g.veriKlasoru() + QStringLiteral("/kasa"));
        auto depo = KasaDosyaDepo::varsayilan();
        QVERIFY(bekle(depo->yaz(QStringLiteral("ayar"), Json{{"yazici", "Fiş"}})));
        const QString yol = g.veriKlasoru() + QStringLiteral("/kasa/ayar.json");
        QCOMPARE(oku(yol), QByteArray(R"({"yazici":"Fiş"})"));
        QCOMPARE(kip(g.veriKlasoru() + QStringLiteral("/kasa")), 0700);
        QCOMPARE(kip(yol), 0600);
        // Nothing of the till lands in the shared temporary folder.
        QVERIFY(QDir(QDir::tempPath()).entryList({QStringLiteral("*kasa*")}, QDir::AllEntries).isEmpty());
    }

    void sonYazimKazanir_data() {
        QTest::addColumn<bool>("buyuk");
        QTest::newRow("küçük") << false;
        QTest::newRow("büyük, arka planda") << true;
    }
    void sonYazimKazanir() {
        QFETCH(bool, buyuk);
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        // The first is the larger one, so it would finish last if the two were not chained.
        auto birinci = depo.yaz(QStringLiteral("urunler_1"), urunler(3000, 1), buyuk);
        auto ikinci = depo.yaz(QStringLiteral("urunler_1"), urunler(2, 2), buyuk);
        const Json okunan = bekle(depo.oku(QStringLiteral("urunler_1")));
        QCOMPARE(okunan, urunler(2, 2));
        QVERIFY(bekle(std::move(birinci)));
        QVERIFY(bekle(std::move(ikinci)));
        QCOMPARE(bekle(depo.oku(QStringLiteral("urunler_1"))), urunler(2, 2));
        QVERIFY(!QFileInfo::exists(depo.yol(QStringLiteral("urunler_1")) + QStringLiteral(".tmp")));
    }

    void okunamayanBosNesne_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::newRow("yok") << QByteArray();
        QTest::newRow("bozuk") << QByteArray(R"({"kilitli":tru)");
        QTest::newRow("liste") << QByteArray(R"([1,2])");
        QTest::newRow("metin") << QByteArray(R"("x")");
    }
    void okunamayanBosNesne() {
        QFETCH(QByteArray, icerik);
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        if (!icerik.isEmpty()) {
            QVERIFY(QDir().mkpath(depo.klasor()));
            QFile f(depo.yol(QStringLiteral("oturum_1_2")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        QCOMPARE(bekle(depo.oku(QStringLiteral("oturum_1_2"))), Json::object());
        // A file that is there but unreadable is told apart from a missing one.
        QCOMPARE(bekle(depo.okuma(QStringLiteral("oturum_1_2"))).durum,
                 icerik.isEmpty() ? KasaOkuma::Durum::yok : KasaOkuma::Durum::bozuk);
    }

    // A write that cannot be made (here a folder stands where the file goes) says so, and
    // another name is written as before.
    void yazilamayanYazimSoyler_data() {
        QTest::addColumn<bool>("buyuk");
        QTest::newRow("küçük") << false;
        QTest::newRow("büyük, arka planda") << true;
    }
    void yazilamayanYazimSoyler() {
        QFETCH(bool, buyuk);
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        QVERIFY(QDir().mkpath(depo.yol(QStringLiteral("bekleyen_iade_1_2"))));
        const std::optional<bool> yazildi =
            sinirliBekle(depo.yaz(QStringLiteral("bekleyen_iade_1_2"), Json{{"x", 1}}, buyuk), 10000);
        QVERIFY(yazildi);
        QVERIFY(!*yazildi);
        QVERIFY(bekle(depo.yaz(QStringLiteral("ayar"), Json{{"x", 1}}, buyuk)));
    }

    void klasorDisinaCikmaz() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        for (const QString &ad : {QStringLiteral("../disari"), QStringLiteral("a/b"), QStringLiteral("")}) {
            QVERIFY(depo.yol(ad).isEmpty());
            const std::optional<bool> yazildi = sinirliBekle(depo.yaz(ad, Json{{"x", 1}}), 10000);
            QVERIFY(yazildi);
            QVERIFY(!*yazildi);
            QCOMPARE(bekle(depo.oku(ad)), Json::object());
        }
        QVERIFY(!QFileInfo::exists(g.yol() + QStringLiteral("/disari.json")));
    }

    // A large object read piece by piece on a worker gives the elements of its array one at a time
    // and the rest as the object, the same as a whole read; a file damaged halfway, or nesting
    // deeper than the program's reader allows, reads as damaged. The base store (any other kind)
    // hands the elements of a whole read on.
    void parcaliOkuma_data() {
        QTest::addColumn<QByteArray>("icerik"); // empty: no file
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("ogeler");
        QTest::addColumn<QByteArray>("kalan");
        const QByteArray katalog = *KasaDosyaDepo::kodla(urunler(1500, 3));
        QTest::newRow("katalog") << katalog << int(KasaOkuma::Durum::tamam) << 1500
                                 << QByteArray(R"({"surum":"3"})");
        QTest::newRow("yarıda kesik")
            << katalog.left(katalog.size() / 2) << int(KasaOkuma::Durum::bozuk) << -1 << QByteArray("{}");
        QTest::newRow("dizi değil") << QByteArray(R"({"items":{"a":[1]},"b":[2,{"c":3}]})")
                                    << int(KasaOkuma::Durum::tamam) << 0
                                    << QByteArray(R"({"items":{"a":[1]},"b":[2,{"c":3}]})");
        QTest::newRow("iç içe öğeler") << QByteArray(R"({"items":[[1,[2]],{"a":{"b":[3]}},4],"z":1})")
                                       << int(KasaOkuma::Durum::tamam) << 3 << QByteArray(R"({"z":1})");
        QTest::newRow("kök liste") << QByteArray("[1,2]") << int(KasaOkuma::Durum::bozuk) << -1
                                   << QByteArray("{}");
        QTest::newRow("çok derin") << QByteArray(R"({"items":[)") + QByteArray(600, '[') +
                                          QByteArray(600, ']') + "]}"
                                   << int(KasaOkuma::Durum::bozuk) << -1 << QByteArray("{}");
        QTest::newRow("yok") << QByteArray() << int(KasaOkuma::Durum::yok) << 0 << QByteArray("{}");
    }
    void parcaliOkuma() {
        QFETCH(QByteArray, icerik);
        QFETCH(int, durum);
        QFETCH(int, ogeler);
        QFETCH(QByteArray, kalan);
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        if (!icerik.isEmpty())
            QVERIFY(KasaDosyaDepo::dosyayaYaz(depo.yol(QStringLiteral("urunler_7")), icerik));
        const Json butun = jsonOku(std::string_view(icerik.constData(), size_t(icerik.size())));
        QThreadPool havuz;
        for (KasaYerelDepo *okuyan :
             {static_cast<KasaYerelDepo *>(&depo), static_cast<KasaYerelDepo *>(nullptr)}) {
            // The base store's way, over the same file.
            struct Temel final : KasaYerelDepo {
                KasaDosyaDepo &ic;
                explicit Temel(KasaDosyaDepo &d) : ic(d) {}
                QCoro::Task<KasaOkuma> okuma(QString ad) override { return ic.okuma(std::move(ad)); }
                QCoro::Task<bool> yaz(QString ad, Json veri, bool buyuk) override {
                    return ic.yaz(std::move(ad), std::move(veri), buyuk);
                }
            } temel(depo);
            KasaYerelDepo &d = okuyan ? *okuyan : temel;
            std::vector<Json> gelen;
            const KasaOkuma okunan = bekle(d.okumaParcali(
                QStringLiteral("urunler_7"), "items", [&gelen](Json &&e) { gelen.push_back(std::move(e)); },
                &havuz));
            QCOMPARE(int(okunan.durum), durum);
            QCOMPARE(okunan.veri, Json::parse(kalan.constData()));
            if (ogeler < 0)
                continue; // what came before the damage is the caller's to drop
            QCOMPARE(int(gelen.size()), ogeler);
            for (size_t i = 0; i < gelen.size(); ++i)
                QCOMPARE(gelen[i], butun["items"][i]);
        }
    }

    // A text written piece by piece lands whole, or not at all when its writer gives up.
    void parcaliYazma() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        const QString yol = depo.yol(QStringLiteral("urunler_7"));
        const QByteArray metin = *KasaDosyaDepo::kodla(urunler(3000, 4));
        const auto parcalar = [metin](const KasaYerelDepo::ParcaYazici &yaz) {
            for (qsizetype i = 0; i < metin.size(); i += 4096)
                if (!yaz(QByteArrayView(metin).sliced(i, std::min<qsizetype>(4096, metin.size() - i))))
                    return false;
            return true;
        };
        bekle(depo.yazParcali(QStringLiteral("urunler_7"), parcalar));
        QCOMPARE(oku(yol), metin);
        QCOMPARE(kip(yol), 0600);
        bekle(depo.yazParcali(QStringLiteral("urunler_7"), [](const KasaYerelDepo::ParcaYazici &yaz) {
            return yaz("{\"yarim\":") && false;
        }));
        QCOMPARE(oku(yol), metin);
    }

    // A writer killed at any moment leaves the old file or the new one, never a part of one.
    void oldurulenYazici_data() {
        QTest::addColumn<int>("beklemeMs");
        for (int ms : {1, 7, 23, 41})
            QTest::addRow("%d ms", ms) << ms;
    }
    void oldurulenYazici() {
        QFETCH(int, beklemeMs);
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        const QString yol = depo.yol(QStringLiteral("urunler_7"));
        const QByteArray eski = *KasaDosyaDepo::kodla(urunler(2000, 1));
        const QByteArray yeni = *KasaDosyaDepo::kodla(urunler(2000, 2));
        QVERIFY(KasaDosyaDepo::dosyayaYaz(yol, eski));
        const pid_t cocuk = fork();
        QVERIFY(cocuk >= 0);
        if (cocuk == 0) {
            // The blocking step of a write, over and over, without the event loop or the pool a
            // forked child cannot use.
            for (int i = 0;; ++i)
                KasaDosyaDepo::dosyayaYaz(yol, i % 2 ? eski : yeni);
        }
        QVERIFY(QTest::qWaitFor([&] { return oku(yol) == yeni; }, 5000));
        QTest::qSleep(beklemeMs);
        ::kill(cocuk, SIGKILL);
        int durum = 0;
        ::waitpid(cocuk, &durum, 0);
        const QByteArray kalan = oku(yol);
        QVERIFY2(kalan == eski || kalan == yeni, kalan.left(80).constData());
        QCOMPARE(kip(yol), 0600);
    }
};

} // namespace tst_kasa_dosya_depo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_dosya_depo::TstKasaDosyaDepo)
#include "tst_kasa_dosya_depo.moc"
