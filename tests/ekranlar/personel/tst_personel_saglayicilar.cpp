#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_saglayicilar {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    Kapsayici kapsayici;
    // The waits the retry rule asked for, each taken as 1 ms so the test runs at once.
    QList<qint64> beklemeler;

    Ortam() { kapsayici.koy(std::make_unique<PersonelIstemci>(*auth.client)); }
    YenidenDenemeKurali kural() {
        return [this](int deneme, std::exception_ptr hata) -> std::optional<std::chrono::milliseconds> {
            const auto b = prYenidenDene(deneme, std::move(hata));
            if (!b)
                return std::nullopt;
            beklemeler << b->count();
            return std::chrono::milliseconds(1);
        };
    }
    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
};

template <typename Izleme> bool yuklendi(const Izleme &i) {
    return QTest::qWaitFor([&] { return !i.durum().yukleniyor; }, 5000);
}

} // namespace

class TstPersonelSaglayicilar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Equal queries share one load; a refresh step reloads what is watched, keeping the old
    // value meanwhile.
    void paylasimVeTazeleme() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/personel/kayitlar"), 200, true, QString(),
                             Json{{"items", Json::array({{{"id", 1}}})}, {"toplam", 1}});
        KayitListesiSaglayici aile(o.kapsayici, o.kural());
        auto a = aile.izle(PrKayitSorgusu{.tur = QStringLiteral("leave")});
        auto b = aile.izle(PrKayitSorgusu{.tur = QStringLiteral("leave")});
        QVERIFY(yuklendi(a));
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/personel/kayitlar")), 1);
        QCOMPARE(b.durum().deger->toplam, 1);

        o.sunucu.zarfYanitla("GET", o.yol("/personel/kayitlar"), 200, true, QString(),
                             Json{{"items", Json::array()}, {"toplam", 0}});
        prTazele(o.kapsayici);
        QVERIFY(QTest::qWaitFor([&] { return a.durum().yukleniyor; }, 1000));
        QCOMPARE(a.durum().deger->toplam, 1);
        QVERIFY(yuklendi(a));
        QCOMPARE(a.durum().deger->toplam, 0);
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/personel/kayitlar")), 2);
    }

    // A 5xx read is tried twice more, 1 s and then 2 s apart; a 404 is shown at once.
    void yenidenDeneme_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("istek");
        QTest::addColumn<QList<qint64>>("bekleme");
        QTest::newRow("503") << 503 << 3 << QList<qint64>{1000, 2000};
        QTest::newRow("404") << 404 << 1 << QList<qint64>{};
        QTest::newRow("403") << 403 << 1 << QList<qint64>{};
    }
    void yenidenDeneme() {
        QFETCH(int, durum);
        QFETCH(int, istek);
        QFETCH(QList<qint64>, bekleme);
        Ortam o;
        o.sunucu.yanitla("GET", o.yol("/personel/cihazlar"), durum, QByteArray(R"({"success":false})"));
        CihazListesiSaglayici aile(o.kapsayici, o.kural());
        auto i = aile.izle(0);
        QVERIFY(yuklendi(i));
        QVERIFY(i.durum().hata);
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/personel/cihazlar")), istek);
        QCOMPARE(o.beklemeler, bekleme);
        QCOMPARE(PersonelHata::den(i.durum().hata).kod(), std::optional<int>(durum));
    }

    // A right the server refused in this sign-in is no longer held.
    void oturumIzinleri() {
        Ortam o;
        YetkiReddi ret;
        PersonelOturumIzinleri izinler(o.auth.notifier(), ret);
        QVERIFY(izinler.deger().sil && izinler.deger().maas);
        QSignalSpy degisti(&izinler, &PersonelOturumIzinleri::degisti);
        ret.ekle(QStringLiteral("personnel.delete"));
        QCOMPARE(degisti.size(), 1);
        QVERIFY(!izinler.deger().sil);
        QVERIFY(izinler.deger().maas);
        ret.ekle(QStringLiteral("calendar.view"));
        QCOMPARE(degisti.size(), 1);
    }

    // The accounts the options carry, even none, ask nothing more; without them the account
    // module's form options are read, and a failure of the options is passed over.
    void odemeHesaplari() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/personel/secenekler"), 200, true, QString(),
                             Json{{"odeme_hesaplari", Json::array()}});
        o.sunucu.zarfYanitla("GET", o.yol("/cari/form-secenekleri"), 200, true, QString(),
                             Json{{"finans_hesaplar", Json::array({{{"id", 3}, {"ad", "Kasa"}}})}});
        {
            OdemeHesaplariSaglayici aile(o.kapsayici, o.kural());
            auto i = aile.izle(0);
            QVERIFY(yuklendi(i));
            QVERIFY(i.durum().deger->isEmpty());
            QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/cari/form-secenekleri")), 0);
        }
        o.sunucu.yanitla("GET", o.yol("/personel/secenekler"), 404, QByteArray("<html/>"),
                         {{"Content-Type", "text/html"}});
        OdemeHesaplariSaglayici aile(o.kapsayici, o.kural());
        auto i = aile.izle(0);
        QVERIFY(yuklendi(i));
        QCOMPARE(i.durum().deger->size(), 1);
        QCOMPARE(i.durum().deger->at(0).id, 3);
    }

    // A sign-out while the options are read: the session's client and the family go, and the
    // read goes on to the account module's options through its own copy of the client (under the
    // sanitizers a use of the dead client fails here).
    void odemeHesaplariOturumGiderken() {
        Ortam o;
        Yanit gec = Yanit::ham(404, QByteArray("<html/>"), {{"Content-Type", "text/html"}});
        gec.gecikmeMs = 150;
        o.sunucu.yanitla("GET", o.yol("/personel/secenekler"), gec);
        o.sunucu.zarfYanitla("GET", o.yol("/cari/form-secenekleri"), 200, true, QString(),
                             Json{{"finans_hesaplar", Json::array()}});
        auto oturum = std::make_unique<Kapsayici>();
        oturum->koy(std::make_unique<PersonelIstemci>(*o.auth.client));
        {
            auto i = odemeHesaplariProvider(*oturum).izle(0);
            QTRY_COMPARE(o.sunucu.istekSayisi("GET", o.yol("/personel/secenekler")), 1);
        }
        oturum.reset();
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", o.yol("/cari/form-secenekleri")), 1);
        QTest::qWait(50);
    }
};

} // namespace tst_personel_saglayicilar

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_personel_saglayicilar::TstPersonelSaglayicilar)
#include "tst_personel_saglayicilar.moc"
