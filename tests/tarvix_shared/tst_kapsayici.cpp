/*
 * Checks a container that builds objects on first request and owns them. The sample types append
 * to one shared log when they are constructed and destroyed, so comparing the log shows the order
 * of creation and of teardown. Types that depend on the clock take the container in their
 * constructor and ask it for the clock there, which is what puts "+Saat" ahead of their own entry.
 * The last test stacks a session's container on the process's and checks which of the two ends up
 * owning what.
 */
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kapsayici {

namespace {

QStringList gunluk;

struct Saat {
    Saat() { gunluk << QStringLiteral("+Saat"); }
    ~Saat() { gunluk << QStringLiteral("-Saat"); }
    int deger = 1;
};

// Needs the clock, so the clock is made first and must outlive it.
struct Zamanlayici {
    explicit Zamanlayici(Kapsayici &k) : saat(k.al<Saat>()) { gunluk << QStringLiteral("+Zamanlayici"); }
    // Reading the clock here puts its value in the log: with deger set to 7 the entry is
    // "-Zamanlayici:7".
    ~Zamanlayici() { gunluk << QStringLiteral("-Zamanlayici:") + QString::number(saat.deger); }
    Saat &saat;
};

struct Depo {
    virtual ~Depo() = default;
    virtual QString ad() const = 0;
    // Depo is abstract and cannot be constructed itself, so this factory decides which
    // implementation al<Depo>() yields.
    static std::unique_ptr<Depo> olustur(Kapsayici &);
};
struct GercekDepo final : Depo {
    QString ad() const override { return QStringLiteral("gerçek"); }
};
struct SahteDepo final : Depo {
    QString ad() const override { return QStringLiteral("sahte"); }
};
std::unique_ptr<Depo> Depo::olustur(Kapsayici &) {
    return std::make_unique<GercekDepo>();
}

// The signed-in user's: reaches the process's clock through the session's container.
struct Sepet {
    // Sepet carries this flag and is built in the session's container; Saat and Depo lack it and
    // come from surec.
    static constexpr bool kOturumaAit = true;
    explicit Sepet(Kapsayici &k) : saat(k.al<Saat>()) { gunluk << QStringLiteral("+Sepet"); }
    ~Sepet() { gunluk << QStringLiteral("-Sepet"); }
    Saat &saat;
};

} // namespace

class TstKapsayici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each test function, which drops the entries that the previous
    // test's containers wrote while being destroyed.
    void init() { gunluk.clear(); }

    void ilkKullanimdaBirKezKurulur() {
        Kapsayici k;
        QVERIFY(!k.var<Saat>());
        Saat &a = k.al<Saat>();
        Saat &b = k.al<Saat>();
        QCOMPARE(&a, &b);
        QCOMPARE(gunluk, QStringList{QStringLiteral("+Saat")});
    }

    void kurulusunTersineYikilir() {
        {
            Kapsayici k;
            k.al<Zamanlayici>().saat.deger = 7;
        }
        QCOMPARE(gunluk, (QStringList{QStringLiteral("+Saat"), QStringLiteral("+Zamanlayici"),
                                      QStringLiteral("-Zamanlayici:7"), QStringLiteral("-Saat")}));
    }

    void arayuzKendiniSecerYaDaYerineKonur() {
        Kapsayici gercek;
        QCOMPARE(gercek.al<Depo>().ad(), QStringLiteral("gerçek"));
        Kapsayici test;
        // Put in before the first al<Depo>(), so the request finds the fake and not the GercekDepo
        // of olustur().
        test.koy<Depo>(std::make_unique<SahteDepo>());
        QCOMPARE(test.al<Depo>().ad(), QStringLiteral("sahte"));
    }

    // A session's container makes what belongs to the user and hands out the process's rest;
    // what it made goes with it, and the next session starts without it.
    void oturumKendiniKendisiKurarGerisiniSurectenAlir() {
        Kapsayici surec;
        Saat &saat = surec.al<Saat>();
        auto birinci = std::make_unique<Kapsayici>(surec, nullptr);
        Sepet &sepet = birinci->al<Sepet>();
        QCOMPARE(&sepet.saat, &saat);
        QCOMPARE(&birinci->al<Saat>(), &saat);
        QCOMPARE(&birinci->al<Depo>(), &surec.al<Depo>()); // made on first use in the process's
        QVERIFY(!surec.var<Sepet>());
        QCOMPARE(birinci->bul<Saat>(), &saat);
        QCOMPARE(surec.bul<Sepet>(), nullptr);

        birinci.reset();
        // There is no "-Saat" here, because surec owns the clock and is still alive.
        QCOMPARE(gunluk,
                 (QStringList{QStringLiteral("+Saat"), QStringLiteral("+Sepet"), QStringLiteral("-Sepet")}));
        // Declared after surec and so destroyed before it, while the clock its Sepet refers to
        // still exists.
        Kapsayici ikinci(surec, nullptr);
        QCOMPARE(ikinci.bul<Sepet>(), nullptr);
        ikinci.al<Sepet>();
        QVERIFY(ikinci.bul<Sepet>());
        QCOMPARE(gunluk.count(QStringLiteral("+Sepet")), 2);
    }
};

} // namespace tst_kapsayici

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kapsayici::TstKapsayici)
#include "tst_kapsayici.moc"
