// The client list against the scripted server: which pages are asked for which query, how "Daha
// fazla" joins pages, that a burst of keys asks once after the pause, that an answer for an older
// query changes nothing, and the tiles' figures.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dijital_musteriler_denetleyici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_musteriler {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kYol = QStringLiteral("/api/mobile/dijital/musteriler");

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
};

nlohmann::ordered_json satir(int id, const char *durum, double ucret = 0) {
    return {{"id", id},
            {"cari_id", 100 + id},
            {"cari_adi", "Müşteri " + std::to_string(id)},
            {"durum", durum},
            {"aylik_ucret", ucret}};
}

// Built as an array even for one row (a braced list of one object would be that object).
nlohmann::ordered_json liste(std::initializer_list<nlohmann::ordered_json> satirlar) {
    nlohmann::ordered_json l = nlohmann::ordered_json::array();
    for (const auto &s : satirlar)
        l.push_back(s);
    return l;
}

Yanit sayfa(const nlohmann::ordered_json &satirlar, int toplam,
            const nlohmann::ordered_json &ozet = nullptr) {
    nlohmann::ordered_json veri = {{"items", satirlar}, {"toplam", toplam}};
    if (!ozet.is_null())
        veri["ozet"] = ozet;
    return Yanit::zarf(200, true, QString(), veri);
}

bool bekleDurgun(DijitalMusterilerDenetleyici &d) {
    return QTest::qWaitFor([&] { return !d.yukleniyor() && !d.dahaYukleniyor() && !d.aramaBekliyor(); },
                           5000);
}

} // namespace

class TstDijitalMusteriler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rotaDurumu_data() {
        QTest::addColumn<QString>("rotadan");
        QTest::addColumn<QString>("durum");
        QTest::newRow("active") << "aktif"
                                << "aktif";
        QTest::newRow("passive with blanks") << " pasif "
                                             << "pasif";
        QTest::newRow("unknown is all") << "hepsi"
                                        << "";
        QTest::newRow("capitals are unknown") << "AKTIF"
                                              << "";
        QTest::newRow("missing") << ""
                                 << "";
    }
    void rotaDurumu() {
        QFETCH(QString, rotadan);
        QFETCH(QString, durum);
        QCOMPARE(DjMusteriSorgusu::durumOku(rotadan), durum);
    }

    // Page 2 repeats a row of page 1: it is not shown twice, yet the next press asks page 3; an
    // empty page ends the list although the total promises more. The status goes with every page.
    void dahaFazla() {
        Ortam o;
        o.sunucu.isle("GET", kYol, [](const AlinanIstek &i) {
            const int no = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            if (no == 1)
                return sayfa(liste({satir(1, "aktif"), satir(2, "aktif")}), 6);
            if (no == 2)
                return sayfa(liste({satir(2, "aktif"), satir(3, "aktif")}), 6);
            return sayfa(nlohmann::ordered_json::array(), 6);
        });
        DijitalMusterilerDenetleyici d(o.auth.kapsayici, {.q = {}, .durum = QStringLiteral("aktif")});
        d.yukle();
        QVERIFY(bekleDurgun(d));
        QCOMPARE(d.dahaMetni(), QStringLiteral("Daha fazla (2 / 6)"));
        QVERIFY(d.dahaVar());
        d.dahaYukle();
        d.dahaYukle(); // a second press while one runs asks nothing more
        QVERIFY(bekleDurgun(d));
        QCOMPARE(d.yuklenenSayisi(), 3);
        QCOMPARE(d.sayfa(), 2);
        QVERIFY(d.dahaVar());
        d.dahaYukle();
        QVERIFY(bekleDurgun(d));
        QCOMPARE(d.yuklenenSayisi(), 3);
        QVERIFY(!d.dahaVar());
        QStringList sorgular;
        for (const AlinanIstek &i : o.sunucu.istekler("GET", kYol))
            sorgular << i.sorgu.toString();
        QCOMPARE(sorgular,
                 QStringList({QStringLiteral("sayfa=1&durum=aktif"), QStringLiteral("sayfa=2&durum=aktif"),
                              QStringLiteral("sayfa=3&durum=aktif")}));
    }

    // Keys typed within the pause ask once, with the last text; a status choice asks page 1 again.
    void aramaVeDurum() {
        Ortam o;
        o.sunucu.isle("GET", kYol, [](const AlinanIstek &) { return sayfa(liste({satir(1, "aktif")}), 1); });
        DijitalMusterilerDenetleyici d(o.auth.kapsayici, {});
        d.yukle();
        QVERIFY(bekleDurgun(d));
        o.sunucu.temizle();
        for (const char *m : {"A", "Ad", "Ada ", " Ada"})
            d.aramaDegisti(QString::fromUtf8(m));
        QVERIFY(d.aramaBekliyor());
        QVERIFY(bekleDurgun(d));
        QCOMPARE(o.sunucu.istekSayisi("GET", kYol), 1);
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("q=Ada&sayfa=1"));
        d.durumSec(QStringLiteral("pasif"));
        d.durumSec(QStringLiteral("pasif"));
        QVERIFY(bekleDurgun(d));
        QCOMPARE(o.sunucu.istekSayisi("GET", kYol), 2);
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("q=Ada&sayfa=1&durum=pasif"));
        // The server's rows for another status are narrowed to the chosen one.
        QVERIFY(d.gosterilenler().isEmpty());
        QCOMPARE(d.bosMetni(), QStringLiteral("“Ada” ile eşleşen müşteri yok."));
    }

    // The answer for "A" comes after the one for "B": the list keeps "B"'s rows.
    void gecKalanYanit() {
        Ortam o;
        o.sunucu.isle("GET", kYol, [](const AlinanIstek &i) {
            if (i.sorguDegeri(QStringLiteral("q")) == u"A")
                return sayfa(liste({satir(1, "aktif")}), 1).gecikmeli(400);
            return sayfa(liste({satir(2, "pasif")}), 1);
        });
        DijitalMusterilerDenetleyici d(o.auth.kapsayici, {.q = QStringLiteral("A"), .durum = {}});
        d.yukle();
        QVERIFY(o.sunucu.istekBekle(1));
        d.filtrele({.q = QStringLiteral("B"), .durum = {}});
        QVERIFY(bekleDurgun(d));
        QTest::qWait(600); // the late answer has arrived by now
        QCOMPARE(o.sunucu.istekSayisi("GET", kYol), 2);
        QCOMPARE(d.yuklenenSayisi(), 1);
        QCOMPARE(d.sonSayfa()->satirlar.first().id, 2);
    }

    // The tiles: the server's summary, kept when a later page has none; without any, counted over
    // the whole list only while nothing narrows it or waits.
    void ozet() {
        Ortam o;
        o.sunucu.yanitla(
            "GET", kYol,
            QList<Yanit>{
                sayfa(liste({satir(1, "aktif", 1000), satir(2, "pasif", 500), satir(3, "aktif", 250.5)}), 3),
                sayfa(liste({satir(1, "aktif", 1000)}), 1,
                      {{"toplam", 9}, {"aktif", 7}, {"aylik_ciro", 12.5}}),
                sayfa(liste({satir(1, "aktif", 1000)}), 1, nlohmann::ordered_json::object())});
        DijitalMusterilerDenetleyici d(o.auth.kapsayici, {});
        d.yukle();
        QVERIFY(bekleDurgun(d));
        QVERIFY(!d.sunucuOzeti());
        std::optional<DjMusteriTutanak> t = d.ozet();
        QVERIFY(t);
        QCOMPARE(t->toplam, 3);
        QCOMPARE(t->aktif, 2);
        QCOMPARE(t->aylikCiro, 1250.5);
        d.durumSec(QStringLiteral("aktif")); // a filter leaves the local figures out
        QVERIFY(bekleDurgun(d));
        QVERIFY(d.sunucuOzeti());
        QCOMPARE(d.ozet()->toplam, 9);
        d.tazele();
        QVERIFY(bekleDurgun(d));
        QCOMPARE(d.ozet()->aktif, 7); // the empty summary keeps the one before
        d.durumSec(QString());
        QVERIFY(bekleDurgun(d));
        QCOMPARE(d.ozet()->toplam, 9);
    }

    void yerelOzetDaraltilinca() {
        Ortam o;
        o.sunucu.isle("GET", kYol,
                      [](const AlinanIstek &) { return sayfa(liste({satir(1, "aktif", 10)}), 4); });
        DijitalMusterilerDenetleyici d(o.auth.kapsayici, {});
        d.yukle();
        QVERIFY(bekleDurgun(d));
        QVERIFY(d.dahaVar());
        QVERIFY(!d.ozet()); // more pages pending: "—"
        QCOMPARE(d.bosMetni(),
                 QStringLiteral(
                     "Henüz dijital hizmet verilen müşteri yok.\n\"Yeni Müşteri\" ile ilk profili açın."));
    }
};

} // namespace tst_dijital_musteriler

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_dijital_musteriler::TstDijitalMusteriler)
#include "tst_dijital_musteriler.moc"
