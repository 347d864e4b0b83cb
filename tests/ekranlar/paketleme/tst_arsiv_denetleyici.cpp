// The packing archive's controller on the scripted server: one request per pause of the search,
// answers in reverse order, the paging text, a late detail dropped, a detail without parts and the
// protection of a part.
#include "app/ekranlar/paketleme/arsiv_denetleyici.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_arsiv_denetleyici {

namespace {

// The list and the single record are separate endpoints whose paths differ only in the ending.
const QString kKayitlar = QStringLiteral("/api/mobile/paketleme/kayitlar");
const QString kKayit = QStringLiteral("/api/mobile/paketleme/kayit");

// Id 7 gives the order number "S-7". Top-level keys in ek replace the defaults.
Json kayit(qint64 id, Json ek = Json::object()) {
    Json k{{"id", id},
           {"pazaryeri", "trendyol"},
           {"siparis_no", "S-" + std::to_string(id)},
           {"durum", "tamamlandi"}};
    for (auto it = ek.begin(); it != ek.end(); ++it)
        k[it.key()] = it.value();
    return k;
}

struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PaketlemeIstemci istemci{*auth.client};
    ArsivDenetleyici arsiv{istemci};
};

} // namespace

// Methods that talk to the server build their own Ortam, so no request or answer carries over. The
// date and paging checks call static functions and need no server.
class TstArsivDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aramaBeklemesi() {
        Ortam o;
        o.sunucu.yanitla("GET", kKayitlar,
                         Yanit::zarf(200, true, {}, Json{{"kayitlar", Json::array()}, {"toplam", 0}}));
        // Starts on page 3, so that page 1 in the final request proves the search went back to the
        // beginning.
        bekle(o.arsiv.sorguyla(o.arsiv.sorgu().copyWith(3)));
        // Drops the page 3 request from the record; the zero check below would count it otherwise.
        o.sunucu.temizle();
        // The 100 ms waits must stay shorter than the search pause, or "T" alone would already
        // send a request.
        for (const char *m : {"T", "TY", "TY1"}) {
            o.arsiv.aramaDegisti(QString::fromLatin1(m));
            QTest::qWait(100);
        }
        QCOMPARE(o.sunucu.istekSayisi(), 0);
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kKayitlar), 1);
        // Waits one more full pause, so that a second request left over from "T" or "TY" would
        // show up.
        QTest::qWait(ArsivDenetleyici::kAramaBeklemesiMs + 100);
        QCOMPARE(o.sunucu.istekSayisi("GET", kKayitlar), 1);
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri("ara"), QStringLiteral("TY1"));
        QCOMPARE(i.sorguDegeri("sayfa"), QStringLiteral("1"));
        QVERIFY(o.arsiv.varsayilandanFarkli());
    }

    // The first load answers last: the second's page is the one kept.
    void tersSira() {
        Ortam o;
        o.sunucu.isle("GET", kKayitlar, [](const AlinanIstek &i) {
            // The search text tells the two loads apart: "eski" gets record 1 after 250 ms, the
            // other gets record 2 at once.
            const bool ilk = i.sorguDegeri("ara") == u"eski";
            Yanit y = Yanit::zarf(200, true, {},
                                  Json{{"kayitlar", Json::array({kayit(ilk ? 1 : 2)})}, {"toplam", 1}});
            return ilk ? y.gecikmeli(250) : y;
        });
        // The task starts running when it is called. Keeping it in a variable lets the second load
        // begin while this one waits.
        QCoro::Task<> birinci =
            o.arsiv.sorguyla(o.arsiv.sorgu().copyWith(1, {.ara = QStringLiteral("eski")}));
        // The first request must have reached the server before the second starts, otherwise their
        // order is not fixed.
        QVERIFY(o.sunucu.istekBekle(1));
        QCoro::Task<> ikinci = o.arsiv.sorguyla(o.arsiv.sorgu().copyWith(1, {.ara = QStringLiteral("yeni")}));
        QVERIFY(bekle(std::move(ikinci)));
        // The late answer has now arrived as well, so the checks below see the state after both.
        QVERIFY(bekle(std::move(birinci)));
        QCOMPARE(o.arsiv.sayfa()->kayitlar.value(0).id, 2);
        QVERIFY(!o.arsiv.yukleniyor());

        // A reload that fails keeps the page that is shown.
        o.sunucu.yanitla("GET", kKayitlar, Yanit::zarf(500, false, "Sunucu hatası"));
        // True only says that the reload ended; the failure itself is read from hataMetni.
        QVERIFY(bekle(o.arsiv.yenile()));
        QCOMPARE(o.arsiv.sayfa()->kayitlar.value(0).id, 2);
        QVERIFY(!o.arsiv.hataMetni().isEmpty());
    }

    // The range dialog opens at the fields' days (today for an empty or odd one), between 1 January
    // two years back and today.
    void tarihSecimi_data() {
        QTest::addColumn<QString>("tarih1");
        QTest::addColumn<QString>("tarih2");
        QTest::addColumn<QDate>("baslangic");
        QTest::addColumn<QDate>("bitis");
        const QDate bugun(2026, 3, 15);
        QTest::newRow("boş") << QString() << QString() << bugun << bugun;
        QTest::newRow("ikisi") << "2025-12-01"
                               << "2026-01-31" << QDate(2025, 12, 1) << QDate(2026, 1, 31);
        // The first text is not in year-month-day form and the second is no real date, so both
        // ends fall back to 15 March 2026.
        QTest::newRow("okunmaz") << "01.12.2025"
                                 << "0000-00-00" << bugun << bugun;
    }
    void tarihSecimi() {
        QFETCH(QString, tarih1);
        QFETCH(QString, tarih2);
        const QDate bugun(2026, 3, 15);
        // Today is passed in, so the expected days do not depend on when the test runs.
        const ArsivDenetleyici::TarihSecimi t = ArsivDenetleyici::tarihSecimi(
            PkKayitSorgusu().copyWith(1, {.tarih1 = tarih1, .tarih2 = tarih2}), bugun);
        // 2026 less two years gives 1 January 2024, whatever the fields hold.
        QCOMPARE(t.ilk, QDate(2024, 1, 1));
        QCOMPARE(t.son, bugun);
        QTEST(t.baslangic, "baslangic");
        QTEST(t.bitis, "bitis");
    }

    // A chosen range sets both days with page 1; "Temizle"'s default query has neither.
    void tarihlerle() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kKayitlar, 200, true, QString(),
                             Json{{"kayitlar", Json::array()}, {"toplam", 0}});
        // Page 4 first, so the page 1 seen below can only come from choosing the range.
        bekle(o.arsiv.sorguyla(o.arsiv.sorgu().copyWith(4)));
        bekle(o.arsiv.tarihlerle(QDate(2026, 2, 3), QDate(2026, 2, 9)));
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri("tarih1"), QStringLiteral("2026-02-03"));
        QCOMPARE(i.sorguDegeri("tarih2"), QStringLiteral("2026-02-09"));
        QCOMPARE(i.sorguDegeri("sayfa"), QStringLiteral("1"));
        QVERIFY(o.arsiv.varsayilandanFarkli());
    }

    void sayfalama_data() {
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("sayfa");
        QTest::addColumn<int>("kayitSayisi");
        QTest::addColumn<QString>("aralik");
        QTest::addColumn<qint64>("sayfalar");
        // With 25 to a page, page 2 begins at 25 + 1 = 26 and holds one record, so it also ends at
        // 26; 26 records need two pages.
        QTest::newRow("son sayfada bir kayıt") << qint64(26) << qint64(2) << 1 << "26–26 / 26" << qint64(2);
        QTest::newRow("ilk sayfa") << qint64(50) << qint64(1) << 25 << "1–25 / 50" << qint64(2);
        QTest::newRow("tek kayıt") << qint64(1) << qint64(1) << 1 << "1–1 / 1" << qint64(1);
        // No records still make one page, so the page count does not drop to zero.
        QTest::newRow("boş") << qint64(0) << qint64(1) << 0 << "1–1 / 0" << qint64(1);
    }
    void sayfalama() {
        QFETCH(qint64, toplam);
        QFETCH(qint64, sayfa);
        QFETCH(int, kayitSayisi);
        PkKayitSayfasi s;
        s.toplam = toplam;
        s.sayfa = sayfa;
        s.adet = 25;
        for (int i = 0; i < kayitSayisi; ++i)
            s.kayitlar << PaketlemeKaydi::fromJson(Json{{"id", i + 1}});
        // The range text is compared only when there are records; the page count is compared for
        // each row.
        if (toplam > 0)
            QTEST(ArsivDenetleyici::aralikMetni(s), "aralik");
        QTEST(ArsivDenetleyici::sayfaSayisi(s), "sayfalar");
    }

    // Another record chosen before the first's detail came: the late answer is dropped. A detail
    // without parts keeps the row's parts.
    void gecDetay() {
        Ortam o;
        o.sunucu.isle("GET", kKayit, [](const AlinanIstek &i) {
            const qint64 id = i.sorguDegeri("id").toLongLong();
            // The answer names a buyer but has no cargo company and no parts, so those can only
            // come from the row that was opened.
            Yanit y = Yanit::zarf(200, true, {}, Json{{"kayit", kayit(id, Json{{"alici", "Sunucudan"}})}});
            return id == 1 ? y.gecikmeli(250) : y;
        });
        const PaketlemeKaydi bir = PaketlemeKaydi::fromJson(kayit(1));
        const PaketlemeKaydi iki = PaketlemeKaydi::fromJson(kayit(
            2,
            Json{{"kargo_firma", "Aras"},
                 {"videolar", Json::array({Json{{"id", 8}, {"sira", 1}}, Json{{"id", 9}, {"sira", 2}}})}}));
        QCoro::Task<> ilk = o.arsiv.kaydiAc(bir);
        // The row is shown as the detail right away, before the server has answered.
        QCOMPARE(o.arsiv.detay()->id, 1);
        QVERIFY(o.arsiv.detayYukleniyor());
        QVERIFY(bekle(o.arsiv.kaydiAc(iki)));
        // Record 1's answer arrives only now, after record 2 is open, and must change nothing.
        QVERIFY(bekle(std::move(ilk)));
        QCOMPARE(o.arsiv.detay()->id, 2);
        QCOMPARE(o.arsiv.secili(), std::optional<qint64>(2));
        QCOMPARE(o.arsiv.detay()->alici, QStringLiteral("Sunucudan"));
        // A field that the answer lacks keeps the row's value, while the buyer above was taken
        // from the answer.
        QCOMPARE(o.arsiv.detay()->kargo_firma, QStringLiteral("Aras"));
        QCOMPARE(o.arsiv.detay()->videolar.size(), 2);
        QVERIFY(!o.arsiv.detayYukleniyor());
        // 5 fits neither part, and the selection ends on 9, the last one.
        o.arsiv.videoSec(5);
        QCOMPARE(o.arsiv.seciliVideo()->id, 9);

        // The protection answered: the detail's part follows; a refusal only tells its text.
        o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/paketleme/video-koru"),
                         QList<Yanit>{Yanit::zarf(200, true, {}, Json{{"koru", true}}),
                                      Yanit::zarf(403, false, "Bu işlem için yetkiniz yok.")});
        QVERIFY(bekle(o.arsiv.koru(9, true)));
        QVERIFY(o.arsiv.detay()->videolar[1].koru);
        // Created after the accepted call, so it records the refusal alone.
        QSignalSpy hata(&o.arsiv, &ArsivDenetleyici::koruHatasi);
        QVERIFY(bekle(o.arsiv.koru(9, false)));
        QCOMPARE(hata.size(), 1);
        QCOMPARE(hata[0][0].toString(), QStringLiteral("Bu işlem için yetkiniz yok."));
        // The refused request to lift the protection leaves the flag as the server last confirmed
        // it.
        QVERIFY(o.arsiv.detay()->videolar[1].koru);
        // Closing drops the detail and the selection together.
        o.arsiv.kapat();
        QVERIFY(!o.arsiv.detay());
        QVERIFY(!o.arsiv.secili());
    }
};

} // namespace tst_arsiv_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_arsiv_denetleyici::TstArsivDenetleyici)
#include "tst_arsiv_denetleyici.moc"
