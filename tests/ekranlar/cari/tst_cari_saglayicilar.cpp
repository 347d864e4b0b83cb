/*
 * Drives the account providers and the store of refused rights against a scripted HTTP server,
 * checking retries, reloads, late answers, entry lifetime and permission flags. Apart from the
 * flag table, the tests share one pattern: build a fresh SaglayiciOrtami, script answers by path,
 * watch a provider entry with izle, wait for loading to end, then compare the held state with the
 * number of requests the server saw. Answers must be scripted before the watch or call that needs
 * them. The waits run the event loop, so timers and replies progress only there.
 */
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_saglayicilar {

namespace {

const QString kSaglayiciApi = QStringLiteral("/api/mobile");

// A session's services over the scripted server, without a sign-in.
struct SaglayiciOrtami {
    // Declaration order matters: auth takes its address from sunucu, and k refers into auth, so
    // each must exist before the next. Destruction runs in reverse, so the server outlives its
    // client.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kSaglayiciApi)};
    Kapsayici &k = auth.kapsayici;

    // The client reports a refused right through the callback, which adds it to the store. The
    // QPointer turns null once the store is destroyed, so a report arriving after that is dropped
    // instead of reaching a dead object.
    SaglayiciOrtami() {
        YetkiReddi &ret = k.koy(std::make_unique<YetkiReddi>());
        QPointer<YetkiReddi> zayif = &ret;
        k.koy(std::make_unique<CariIstemci>(*auth.client, [zayif](const QString &a) {
            if (zayif)
                zayif->ekle(a);
        }));
    }

    QString yol(const char *alt) const { return kSaglayiciApi + QString::fromLatin1(alt); }
    void veri(const char *alt, const Json &data) {
        sunucu.zarfYanitla("GET", yol(alt), 200, true, QString(), data);
    }
    // Counts GET requests only; a POST to the same path would not show here.
    int sayi(const char *alt) const { return sunucu.istekSayisi("GET", yol(alt)); }
};

// True as soon as loading is off, after a failure as well as a success, so callers check deger or
// hata themselves. It also returns at once if a reload has not begun yet. False means the time ran
// out.
template <typename I> bool yuklendi(const I &izleme, int ms = 5000) {
    return QTest::qWaitFor([&] { return !izleme.durum().yukleniyor; }, ms);
}

MobileUser kullanici(qint64 id, QSet<QString> izinler) {
    MobileUser u;
    u.id = id;
    u.granular = true;
    u.permissions = std::move(izinler);
    return u;
}

} // namespace

class TstCariSaglayicilar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 503 twice, then the record: three requests, the retries about 1 s and 2 s apart.
    void yenidenDener() {
        SaglayiciOrtami o;
        QList<qint64> anlar;
        QElapsedTimer saat;
        saat.start();
        int n = 0;
        o.sunucu.isle("GET", o.yol("/cari/5"), [&](const AlinanIstek &) {
            anlar << saat.elapsed();
            // Requests 1 and 2 get the 503, request 3 gets the record.
            return ++n <= 2 ? Yanit::zarf(503, false, QStringLiteral("Bakım"))
                            : Yanit::zarf(200, true, QString(), Json{{"id", 5}, {"unvan", "Kaya"}});
        });
        auto izleme = cariDetayProvider(o.k).izle(5);
        // The two retry pauses alone take about 3 s, so the default 5 s would leave little room.
        QVERIFY(yuklendi(izleme, 8000));
        QVERIFY(izleme.durum().deger);
        QCOMPARE(izleme.durum().deger->gorunenAd(), QStringLiteral("Kaya"));
        QVERIFY(!izleme.durum().hata);
        // Must hold before the indexing below: three arrival times give the two gaps.
        QCOMPARE(anlar.size(), 3);
        const qint64 ilk = anlar[1] - anlar[0];
        const qint64 ikinci = anlar[2] - anlar[1];
        // The ranges do not overlap, so a constant delay cannot pass: gaps of 1000 and 2000 ms
        // fit, 1000 and 1000 fail the second check.
        QVERIFY2(ilk >= 900 && ilk < 1800, qPrintable(QString::number(ilk)));
        QVERIFY2(ikinci >= 1800 && ikinci < 3000, qPrintable(QString::number(ikinci)));
    }

    // A 4xx is an answer, not a hiccup: one request, and the error is held.
    void dortYuzluDenenmez() {
        SaglayiciOrtami o;
        o.sunucu.zarfYanitla("GET", o.yol("/cari/ozet"), 422, false, QStringLiteral("Geçersiz filtre"));
        auto izleme = cariOzetProvider(o.k).izle(0);
        QVERIFY(yuklendi(izleme));
        QVERIFY(izleme.durum().hata);
        QCOMPARE(cariHataMetni(izleme.durum().hata), QStringLiteral("Geçersiz filtre"));
        // Longer than the first retry pause of about 1 s, so a retry would already have raised the
        // count to 2.
        QTest::qWait(1300);
        QCOMPARE(o.sayi("/cari/ozet"), 1);
    }

    // The refresh counter reloads what shows account data, not the form's choices; two bumps in
    // one turn reload once, and the old value stays on screen meanwhile.
    void tazeleme() {
        SaglayiciOrtami o;
        o.veri("/cari", Json{{"items", Json::array({{{"id", 1}}})}, {"toplam", 1}});
        o.veri("/cari/3", Json{{"id", 3}});
        o.veri("/cari/form-secenekleri", Json::object());
        auto liste = cariListeProvider(o.k).izle(CariSorgusu{});
        // An empty route must give a query equal to the default one, so both watches share one
        // entry and the server sees a single list request.
        auto ayni = cariListeProvider(o.k).izle(CariSorgusu::rotadan({}));
        auto detay = cariDetayProvider(o.k).izle(3);
        auto secenek = cariFormSecenekProvider(o.k).izle(0);
        QVERIFY(yuklendi(liste) && yuklendi(detay) && yuklendi(secenek));
        QCOMPARE(o.sayi("/cari"), 1);

        // The 300 ms delay keeps the reload visible long enough to inspect, and the total going
        // from 1 to 0 tells the old value from the new.
        o.sunucu.yanitla(
            "GET", o.yol("/cari"),
            Yanit::zarf(200, true, QString(), Json{{"items", Json::array()}, {"toplam", 0}}).gecikmeli(300));
        cariTazele(o.k);
        cariTazele(o.k);
        // Wait for the reload to start first; otherwise yuklendi could accept the finished first
        // load.
        QTRY_VERIFY(liste.durum().yukleniyor);
        QVERIFY(liste.durum().deger);
        QCOMPARE(liste.durum().deger->toplam, 1);
        QVERIFY(yuklendi(liste));
        QVERIFY(yuklendi(detay));
        QCOMPARE(liste.durum().deger->toplam, 0);
        QCOMPARE(ayni.durum().deger->toplam, 0);
        QCOMPARE(o.sayi("/cari"), 2);
        QCOMPARE(o.sayi("/cari/3"), 2);
        QCOMPARE(o.sayi("/cari/form-secenekleri"), 1);

        // The choices reload only when asked.
        cariFormSecenekProvider(o.k).yenile(0);
        QVERIFY(yuklendi(secenek));
        // Polled, since yuklendi may return before the reload has begun.
        QTRY_COMPARE(o.sayi("/cari/form-secenekleri"), 2);
    }

    // A reload started while the first load runs wins, even when the first answer comes last.
    void gecikenYanitYazmaz() {
        SaglayiciOrtami o;
        int n = 0;
        o.sunucu.isle("GET", o.yol("/cari"), [&](const AlinanIstek &) {
            // The total carries the request number, so the held value shows which answer was
            // written: 1 for the slow first, 2 for the reload.
            const Json veri{{"items", Json::array()}, {"toplam", ++n}};
            const Yanit y = Yanit::zarf(200, true, QString(), veri);
            return n == 1 ? y.gecikmeli(600) : y;
        });
        auto izleme = cariListeProvider(o.k).izle(CariSorgusu{});
        // The first request must have reached the server before the bump, or the two loads would
        // not overlap as intended.
        QVERIFY(o.sunucu.istekBekle(1));
        cariTazele(o.k);
        QTRY_VERIFY(izleme.durum().deger.has_value());
        QCOMPARE(izleme.durum().deger->toplam, 2);
        // Outlasts the 600 ms delay, giving the late answer time to arrive; the total must still
        // be 2.
        QTest::qWait(900);
        QCOMPARE(izleme.durum().deger->toplam, 2);
        QVERIFY(!izleme.durum().yukleniyor);
    }

    // An entry nobody watches goes; the next watch loads again.
    void izlenmeyenBirakilir() {
        SaglayiciOrtami o;
        o.veri("/cari/8/serit", Json{{"son_hareket_tarihi", "2025-01-02"}});
        auto &aile = cariSeritProvider(o.k);
        {
            auto izleme = aile.izle(8);
            QVERIFY(yuklendi(izleme));
            // Let go and taken again within one turn: kept.
            izleme = aile.izle(8);
        }
        // Release is deferred: the entry is still present right after the last watch ends and goes
        // once the event loop runs.
        QVERIFY(aile.var(8));
        QTRY_VERIFY(!aile.var(8));
        auto yeni = aile.izle(8);
        QVERIFY(yuklendi(yeni));
        QCOMPARE(yeni.durum().deger->sonHareketTarihi, QStringLiteral("2025-01-02"));
        // One request for the first watch, none for taking it again, one after the entry was
        // dropped.
        QCOMPARE(o.sayi("/cari/8/serit"), 2);
    }

    // A refused right stays refused for this user, whatever the user record says, until the
    // signed-in user's id changes.
    void reddedilenYetki() {
        SaglayiciOrtami o;
        YetkiReddi &ret = yetkiReddiProvider(o.k);
        // Set before the spy exists, so that the later call with the same id counts as no change.
        ret.kullaniciyaGore(7);
        const MobileUser yetkili =
            kullanici(7, {QStringLiteral("customers.view"), QStringLiteral("customers.edit")});
        QCOMPARE(CariYetki::kullanicidan(&yetkili, ret.reddedilenler()).duzenle, true);

        o.sunucu.jsonYanitla("POST", o.yol("/cari-odeme/acik-ozet"), 403,
                             Json{{"success", false}, {"message", "Bu işlem için yetkiniz yok."}});
        QSignalSpy degisti(&ret, &YetkiReddi::degisti);
        // The 403 travels from the client through the fixture's callback into the store, which
        // then holds the edit right.
        QVERIFY(bekle(hatasi(cariIstemciProvider(o.k).acikFaturaOzeti({1}))));
        QCOMPARE(ret.reddedilenler(), QSet<QString>{QStringLiteral("customers.edit")});
        QCOMPARE(degisti.size(), 1);
        const CariYetki y = CariYetki::kullanicidan(&yetkili, ret.reddedilenler());
        // Edit is lost although the user record grants it; create and delete were never granted.
        // The extra parentheses keep the commas from splitting the macro's arguments.
        QCOMPARE(y, (CariYetki{.goruntule = true, .ekle = false, .duzenle = false, .sil = false}));

        // A duplicate, a null name and an unchanged user id must neither alter the set nor emit
        // the signal.
        ret.ekle(QStringLiteral("customers.edit"));
        ret.ekle(QString());
        ret.kullaniciyaGore(7);
        QCOMPARE(degisti.size(), 1);
        QCOMPARE(ret.reddedilenler().size(), 1);

        ret.kullaniciyaGore(8);
        QVERIFY(ret.reddedilenler().isEmpty());
        QCOMPARE(degisti.size(), 2);
        // With no user, the result equals a default-constructed CariYetki.
        QCOMPARE(CariYetki::kullanicidan(nullptr, {}), CariYetki{});
    }

    void yetkiler_data() {
        QTest::addColumn<bool>("granular");
        QTest::addColumn<QStringList>("izinler");
        QTest::addColumn<QString>("bayraklar"); // view, create, edit, delete
        QTest::newRow("yalnız görüntüleme") << true << QStringList{"customers.view"} << "1000";
        QTest::newRow("dördü") << true
                               << QStringList{"customers.view", "customers.create", "customers.edit",
                                              "customers.delete"}
                               << "1111";
        // With granular off, the permission list is not consulted: even an empty one gives all
        // four flags.
        QTest::newRow("tek tek değil: hepsi") << false << QStringList{} << "1111";
    }
    void yetkiler() {
        QFETCH(bool, granular);
        QFETCH(QStringList, izinler);
        QFETCH(QString, bayraklar);
        MobileUser u = kullanici(1, QSet<QString>(izinler.begin(), izinler.end()));
        // Overrides the true that kullanici sets, so the row decides.
        u.granular = granular;
        const CariYetki y = CariYetki::kullanicidan(&u, {});
        // Each bool prints as 1 or 0, so view alone reads 1000, in the column's order.
        QCOMPARE(QString::number(y.goruntule) + QString::number(y.ekle) + QString::number(y.duzenle) +
                     QString::number(y.sil),
                 bayraklar);
    }
};

} // namespace tst_cari_saglayicilar

#include "tests/destek/test_kaydi.h"
// The moc file is included because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(tst_cari_saglayicilar::TstCariSaglayicilar)
#include "tst_cari_saglayicilar.moc"
