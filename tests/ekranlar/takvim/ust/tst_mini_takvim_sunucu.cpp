// The mini calendar's source over the calendar client and the scripted server: the request window
// of a month, how events spread over its grid, and the quick add's body and errors.
#include "app/ekranlar/takvim/ust/mini_takvim_aylari.h"
#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"
#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

#include <qcoro/qcorotask.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_mini_takvim_sunucu {

namespace {

const QString kOlaylar = QStringLiteral("/api/mobile/calendar/events");

// Members are built in this order and destroyed in reverse. The server must exist before auth asks
// for its url, and the source, made from auth's container, goes away before auth does.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    std::unique_ptr<MiniTakvimKaynagi> kaynak;

    Ortam() {
        auth.notifier();
        kaynak = MiniTakvimKaynagi::olustur(auth.kapsayici);
    }
};

// A null end or status leaves its key out of the JSON altogether. Dates are passed on as raw text,
// so a row can send one that cannot be read.
Json olay(const char *baslik, const char *bas, const char *bit = nullptr, const char *durum = nullptr) {
    Json o = {{"title", baslik}, {"start_date", bas}};
    if (bit)
        o["end_date"] = bit;
    if (durum)
        o["status"] = durum;
    return o;
}

// Callers start this without awaiting it and then poll bitti, so the source and both out pointers
// must outlive the call. The body is taken by value because the coroutine can suspend while it
// still needs it.
QCoro::Task<void> olustur(MiniTakvimKaynagi *k, Json govde, QString *hata, bool *bitti) {
    // An exception is turned into the user's error text here and goes no further. bitti is set on
    // both ways out, so a failed create ends the caller's wait as well.
    try {
        co_await k->olustur_(std::move(govde));
    } catch (...) {
        *hata = miniTakvimHataMetni(*k, std::current_exception());
    }
    *bitti = true;
}

} // namespace

// Each test builds its own Ortam, so scripted answers and request counts never carry over from one
// test or data row to the next.
class TstMiniTakvimSunucu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void istekPenceresi_data() {
        QTest::addColumn<QDate>("ay");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("son");
        // The end is the midnight after the last cell: the grid of September 2025 ends on 12
        // October, so the request ends at 2025-10-13 00:00:00 and takes in that whole last day.
        QTest::newRow("Eylül 2025") << QDate(2025, 9, 1) << "2025-09-01 00:00:00"
                                    << "2025-10-13 00:00:00";
        QTest::newRow("Mart 2025") << QDate(2025, 3, 1) << "2025-02-24 00:00:00"
                                   << "2025-04-07 00:00:00";
    }

    void istekPenceresi() {
        QFETCH(QDate, ay);
        QFETCH(QString, bas);
        QFETCH(QString, son);
        Ortam o;
        // The answer is scripted before the month is watched, because watching it is what sends
        // the request.
        o.sunucu.zarfYanitla("GET", kOlaylar, 200, true, {}, Json{{"items", Json::array()}});
        MiniTakvimAylari aylar(*o.kaynak, nullptr);
        QObject izleyen;
        aylar.izle(ay, &izleyen);
        QVERIFY(o.sunucu.istekBekle(1));
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.sorguDegeri(QStringLiteral("start")), bas);
        QCOMPARE(istek.sorguDegeri(QStringLiteral("end")), son);
        // The mini calendar asks for events without a type filter or search text, so neither
        // parameter may appear in the query, not even empty.
        QVERIFY(!istek.sorgu.hasQueryItem(QStringLiteral("types")));
        QVERIFY(!istek.sorgu.hasQueryItem(QStringLiteral("q")));
        QTRY_VERIFY(aylar.durum(ay).yuklendi);
        // The wait above calls durum repeatedly. The count of one shows that reading the state
        // sends no further request.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
    }

    // Which grid days of March 2025 (2025-02-24 … 2025-04-06) an event marks.
    void gunler_data() {
        // The event travels through the table as JSON text, and gunler parses it again before
        // handing it to the server.
        QTest::addColumn<QByteArray>("olayJson");
        QTest::addColumn<QStringList>("gunler");
        const auto j = [](const Json &o) {
            return QByteArray::fromStdString(o.dump());
        };
        QTest::newRow("iptal") << j(olay("A", "2025-03-05", nullptr, "cancelled")) << QStringList{};
        // Of the two statuses tried, only "cancelled" takes an event off the grid; a completed one
        // still marks its day.
        QTest::newRow("tamamlanan") << j(olay("A", "2025-03-05", nullptr, "completed"))
                                    << QStringList{"2025-03-05"};
        QTest::newRow("bitişsiz") << j(olay("A", "2025-03-05")) << QStringList{"2025-03-05"};
        QTest::newRow("bitiş okunmaz") << j(olay("A", "2025-03-05", "yarın")) << QStringList{"2025-03-05"};
        // This text has the shape of a date but names no real day, so it is handled like the
        // unreadable end above and the event keeps its first day.
        QTest::newRow("bitiş 0000") << j(olay("A", "2025-03-05", "0000-00-00")) << QStringList{"2025-03-05"};
        QTest::newRow("bitiş önce") << j(olay("A", "2025-03-05", "2025-03-02")) << QStringList{"2025-03-05"};
        // Only the date parts count. The event lasts 23 hours, from 10:00 to 09:00, yet it marks
        // both days.
        QTest::newRow("iki gün") << j(olay("A", "2025-03-05 10:00:00", "2025-03-06 09:00:00"))
                                 << QStringList{"2025-03-05", "2025-03-06"};
        QTest::newRow("başlangıç yok") << j(Json{{"title", "A"}}) << QStringList{};
        // A start in another date format is not guessed at; like a missing start, it leaves the
        // event off the grid.
        QTest::newRow("başlangıç bozuk") << j(olay("A", "05.03.2025")) << QStringList{};
    }

    void gunler() {
        QFETCH(QByteArray, olayJson);
        QFETCH(QStringList, gunler);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kOlaylar, 200, true, {},
                             Json{{"items", Json::array({Json::parse(olayJson.toStdString())})}});
        MiniTakvimAylari aylar(*o.kaynak, nullptr);
        QObject izleyen;
        aylar.izle(QDate(2025, 3, 1), &izleyen);
        QTRY_VERIFY(aylar.durum(QDate(2025, 3, 1)).yuklendi);
        // The lists are compared in order, so a row has to name its days in ascending order.
        QCOMPARE(aylar.durum(QDate(2025, 3, 1)).veri.keys(), gunler);
    }

    void tumIzgara() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kOlaylar, 200, true, {},
                             Json{{"items", Json::array({olay("Uzun", "2024-12-01", "2026-01-31")})}});
        MiniTakvimAylari aylar(*o.kaynak, nullptr);
        QObject izleyen;
        aylar.izle(QDate(2025, 3, 1), &izleyen);
        QTRY_VERIFY(aylar.durum(QDate(2025, 3, 1)).yuklendi);
        // The event begins before the grid and ends after it, so all 42 cells are marked and
        // nothing beyond them.
        QCOMPARE(aylar.durum(QDate(2025, 3, 1)).veri.size(), 42);
    }

    // A failed read keeps the last data, shows the failure and loads again by itself.
    void hataVeTekrar() {
        Ortam o;
        // The answers are used in turn: the first GET gets the 500 and the second gets the event.
        o.sunucu.yanitla(
            "GET", kOlaylar,
            QList<Yanit>{
                Yanit::json(500, Json{{"success", false}}),
                Yanit::json(200, Json{{"success", true},
                                      {"data", {{"items", Json::array({olay("A", "2025-03-05")})}}}})});
        MiniTakvimAylari aylar(*o.kaynak, nullptr);
        QObject izleyen;
        aylar.izle(QDate(2025, 3, 1), &izleyen);
        // The failure has to be seen before the wait for success, since the successful second read
        // clears hata again.
        QTRY_VERIFY(aylar.durum(QDate(2025, 3, 1)).hata);
        QTRY_VERIFY(aylar.durum(QDate(2025, 3, 1)).yuklendi);
        QVERIFY(!aylar.durum(QDate(2025, 3, 1)).hata);
        QCOMPARE(o.sunucu.istekSayisi("GET", kOlaylar), 2);
    }

    void hizliEkle_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("cevap");
        QTest::addColumn<QString>("hata");
        QTest::newRow("eklendi") << 201 << QByteArray("{\"success\":true,\"data\":{\"id\":7}}") << QString();
        QTest::newRow("422 mesajsız")
            << 422 << QByteArray("{\"success\":false}") << QStringLiteral("Girilen bilgiler geçersiz.");
        // A 502 with a body that is not JSON does not tell whether the event was stored, so the
        // text asks the user to check and does not claim that it failed.
        QTest::newRow("502")
            << 502 << QByteArray("<html>")
            << QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
    }

    void hizliEkle() {
        QFETCH(int, durum);
        QFETCH(QByteArray, cevap);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.yanitla("POST", kOlaylar, durum, cevap);
        const Json govde =
            hizliEkleGovdesi(QStringLiteral("Kira"), QDate(2025, 3, 5), QStringLiteral("payment"), {});
        QString gelenHata;
        bool bitti = false;
        olustur(o.kaynak.get(), govde, &gelenHata, &bitti);
        QTRY_VERIFY(bitti);
        QCOMPARE(gelenHata, hata);
        // Unlike the failed read above, a failed create is not sent again by itself, as a repeat
        // could add the event twice.
        QCOMPARE(o.sunucu.istekSayisi("POST", kOlaylar), 1);
        QCOMPARE(o.sunucu.sonIstek().govde, QByteArray::fromStdString(govde.dump()));
    }

    // The same event sent again after a lost answer goes under the same request id, so the server
    // can answer the first outcome; once the outcome is known the next event gets a new id.
    void hizliEkleKimligi() {
        Ortam o;
        // The first POST loses its connection without an answer, and the next two succeed.
        o.sunucu.yanitla("POST", kOlaylar,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(201, true, QString()),
                                      Yanit::zarf(201, true, QString())});
        const Json govde =
            hizliEkleGovdesi(QStringLiteral("Kira"), QDate(2025, 3, 5), QStringLiteral("payment"), {});
        // Both rounds send the same body: the first ends with its outcome unknown, and the second
        // settles it.
        for (int i = 0; i < 2; ++i) {
            QString gelenHata;
            bool bitti = false;
            olustur(o.kaynak.get(), govde, &gelenHata, &bitti);
            QTRY_VERIFY(bitti);
        }
        const Json baska =
            hizliEkleGovdesi(QStringLiteral("Kira"), QDate(2025, 3, 6), QStringLiteral("payment"), {});
        QString gelenHata;
        bool bitti = false;
        olustur(o.kaynak.get(), baska, &gelenHata, &bitti);
        QTRY_VERIFY(bitti);
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", kOlaylar);
        // Exactly three requests means that no send was repeated behind the test's back, so
        // positions 0, 1 and 2 below are the lost send, its repeat and the new event.
        QCOMPARE(istekler.size(), 3);
        const QByteArray ilk = istekler.at(0).baslik("X-Istek-Kimligi");
        // Without this check, two requests that both lacked the header would pass the equality
        // test below.
        QVERIFY(!ilk.isEmpty());
        QCOMPARE(istekler.at(1).baslik("X-Istek-Kimligi"), ilk);
        QVERIFY(istekler.at(2).baslik("X-Istek-Kimligi") != ilk);
    }
};

} // namespace tst_mini_takvim_sunucu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_mini_takvim_sunucu::TstMiniTakvimSunucu)
#include "tst_mini_takvim_sunucu.moc"
