/*
 * Checks PyIstemci request by request against a scripted server that returns pages made up by each
 * test. Covered are the parsing of one alert, the two list reads okunmamislar and yeniler, the
 * watermark from sonId, marking as read, and the error each failure turns into. The list reads
 * decide from each answer whether to ask again, so most tests check the number of requests as well
 * as the alerts. A server may answer yeniler with cursor fields or with plain pages, and the
 * client has to cope with both.
 */
#include "app/bildirim/pazaryeri/py_hata.h"
#include "app/bildirim/pazaryeri/py_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_py_istemci {

namespace {

const QString kYol = QStringLiteral("/api/mobile/notifications");

// The members build on each other from top to bottom: auth takes the server's address and istemci
// takes the client of auth, so their order must not change.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PyIstemci istemci{*auth.client};

    // Answers every GET with the page that sayfa builds from the request.
    void sayfalar(std::function<Json(const AlinanIstek &)> sayfa) {
        // The page builder moves into the handler and runs once per request. Builders that capture
        // by reference rely on the test's locals still being there.
        sunucu.isle("GET", kYol, [sayfa = std::move(sayfa)](const AlinanIstek &istek) {
            return Yanit::zarf(200, true, QString(), sayfa(istek));
        });
    }
    // Takes the request's index from 0 and returns its page number. A missing parameter reads as
    // 0, which no test expects.
    int sayfaNo(int i) const {
        return sunucu.istekler("GET", kYol).at(i).sorguDegeri(QStringLiteral("sayfa")).toInt();
    }
};

// Without a time the object has no created_at at all, and such an alert does not count as old.
Json oge(qint64 id, const char *tur = "new_order", bool okunmus = false, const QString &zaman = {}) {
    Json o{{"id", id}, {"type", tur}, {"is_read", okunmus}, {"marketplace_code", "trendyol"}};
    if (!zaman.isEmpty())
        o["created_at"] = zaman.toStdString();
    return o;
}

// Ids from hi down to lo, one object each.
Json azalan(qint64 hi, qint64 lo) {
    // Both ends are included: azalan(40, 21) gives 20 objects, and hi below lo gives an empty
    // array.
    Json items = Json::array();
    for (qint64 id = hi; id >= lo; --id)
        items.push_back(oge(id));
    return items;
}

QList<qint64> kimlikler(const QList<PyBildirim> &liste) {
    QList<qint64> sonuc;
    for (const PyBildirim &b : liste)
        sonuc << b.id;
    return sonuc;
}

// Local time, like the created_at texts made from it, which carry no offset.
const QDateTime kSinir = QDateTime(QDate(2026, 5, 10), QTime(12, 0));

} // namespace

class TstPyIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An alert is read from loosely typed JSON without failing. The id may be a number or padded
    // text, and a fraction is cut off, so 12.9 gives 12 and "x" gives 0. Read means true, 1 or
    // "1", while the text "true" does not count. The marketplace code is lowercased. A time that
    // is missing or in the dotted day-first form gives no time.
    void kayit_data() {
        QTest::addColumn<Json>("oge");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("okunmus");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zamanVar");
        QTest::newRow("tam") << Json{{"id", 7},
                                     {"type", "new_order"},
                                     {"marketplace_code", "HepsiBurada"},
                                     {"is_read", true},
                                     {"created_at", "2026-05-10T09:15:00+03:00"}}
                             << qint64(7) << true << "hepsiburada" << true;
        QTest::newRow("metin id, sayı 1 okunmuş, boşluklu tarih")
            << Json{{"id", " 12 "}, {"is_read", 1}, {"created_at", "2026-05-10 09:15:00"}} << qint64(12)
            << true << "" << true;
        QTest::newRow("ondalık id kesilir, metin 1 okunmuş")
            << Json{{"id", 12.9}, {"is_read", "1"}, {"created_at", "10.05.2026 09:15"}} << qint64(12) << true
            << "" << false;
        QTest::newRow("okunmamış sayılanlar")
            << Json{{"id", "x"}, {"is_read", "true"}} << qint64(0) << false << "" << false;
    }
    void kayit() {
        QFETCH(Json, oge);
        QFETCH(qint64, id);
        QFETCH(bool, okunmus);
        QFETCH(QString, kod);
        QFETCH(bool, zamanVar);
        const PyBildirim b = PyBildirim::fromJson(oge);
        QCOMPARE(b.id, id);
        QCOMPARE(b.okunmus, okunmus);
        QCOMPARE(b.pazaryeriKodu, kod);
        QCOMPARE(b.zaman().has_value(), zamanVar);
    }

    void kayitMetniVeEsitlik() {
        const PyBildirim a = PyBildirim::fromJson(Json{{"id", 3},
                                                       {"type", "new_order"},
                                                       {"marketplace_code", "n11"},
                                                       {"reference_id", "R 1"},
                                                       {"title", "x"}});
        PyBildirim b = a;
        // The title takes no part in equality, while the type does, as the next change shows.
        b.baslik = QStringLiteral("başka");
        QCOMPARE(a, b);
        b.tur = PyBildirim::kSoru;
        QVERIFY(!(a == b));
        QCOMPARE(a.metin(), QStringLiteral("PyBildirim(3, new_order, n11, R 1)"));
        // A time with an offset is that instant; one without is local time.
        const PyBildirim z = PyBildirim::fromJson(Json{{"created_at", "2026-05-10T09:15:00Z"}});
        // Compared in UTC, so the result does not depend on the time zone of the computer.
        QCOMPARE(z.zaman()->toUTC().time(), QTime(9, 15));
        const PyBildirim y = PyBildirim::fromJson(Json{{"created_at", "2026-05-10T09:15:00"}});
        QCOMPARE(y.zaman()->timeSpec(), Qt::LocalTime);
    }

    void sayfaOgeleri_data() {
        QTest::addColumn<Json>("items");
        QTest::addColumn<QList<qint64>>("beklenen");
        QTest::newRow("items yok") << Json() << QList<qint64>{};
        QTest::newRow("liste değil") << Json{{"a", oge(3)}} << QList<qint64>{};
        QTest::newRow("nesne olmayanlar atlanır")
            << Json::array({oge(5), 4, "3", nullptr, oge(2)}) << QList<qint64>{5, 2};
        // Ids must be above 0. The text "abc" falls out the same way, since an unreadable id
        // becomes 0.
        QTest::newRow("id 0, eksi, sayı değil düşer")
            << Json::array({oge(0), oge(-4), Json{{"id", "abc"}, {"type", "new_order"}}, oge(9)})
            << QList<qint64>{9};
        QTest::newRow("okunmuş ve başka tür alınmaz")
            << Json::array({oge(8, "new_order", true), oge(7, "stock_alert"), oge(6, "new_question")})
            << QList<qint64>{6};
    }
    void sayfaOgeleri() {
        QFETCH(Json, items);
        QFETCH(QList<qint64>, beklenen);
        Ortam o;
        Json veri = Json::object();
        // A null column stands for an answer without the "items" key.
        if (!items.is_null())
            veri["items"] = items;
        o.sayfalar([veri](const AlinanIstek &) { return veri; });
        const PyOkunmamislar sonuc = bekle(o.istemci.okunmamislar(kSinir));
        QCOMPARE(kimlikler(sonuc.bildirimler), beklenen);
        // None of these lists reaches the default page size of 20, so one request has to be
        // enough.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        const AlinanIstek ilk = o.sunucu.istekler().first();
        // The server is asked to filter by unread and type, but the rows above show that the
        // client filters once more by itself.
        QCOMPARE(ilk.sorguDegeri(QStringLiteral("unread")), QStringLiteral("1"));
        QCOMPARE(ilk.sorguDegeri(QStringLiteral("tur")), QStringLiteral("new_order,new_question"));
    }

    // A page as full as "per_page" says leads to the next one; missing, 0 or negative means 20.
    void sayfaBoyu_data() {
        QTest::addColumn<Json>("perPage");
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("istek");
        QTest::newRow("yok, 20 dolu") << Json() << 20 << 2;
        QTest::newRow("yok, 19 eksik") << Json() << 19 << 1;
        QTest::newRow("0, 20 dolu") << Json(0) << 20 << 2;
        QTest::newRow("eksi, 20 dolu") << Json(-3) << 20 << 2;
        QTest::newRow("5, 5 dolu") << Json(5) << 5 << 2;
        QTest::newRow("5, 4 eksik") << Json(5) << 4 << 1;
    }
    void sayfaBoyu() {
        QFETCH(Json, perPage);
        QFETCH(int, adet);
        QFETCH(int, istek);
        Ortam o;
        o.sayfalar([&](const AlinanIstek &i) {
            const int sayfa = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            // With adet 20, page 1 holds ids 1000 down to 981. Page 2 is empty, so a full first
            // page costs exactly one more request.
            Json veri{{"items", sayfa == 1 ? azalan(1000, 1000 - adet + 1) : Json::array()}};
            if (!perPage.is_null())
                veri["per_page"] = perPage;
            return veri;
        });
        bekle(o.istemci.okunmamislar(kSinir));
        QCOMPARE(o.sunucu.istekSayisi(), istek);
    }

    // The unread read stops after three pages even when each was full, and then says that the list
    // is not complete.
    void okunmamislarUcSayfadaDurur() {
        Ortam o;
        o.sayfalar([](const AlinanIstek &i) {
            const int sayfa = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            // Page 2 repeats the last id of page 1: it is listed once.
            return Json{{"items", azalan(100 - (sayfa - 1) * 19, 100 - (sayfa - 1) * 19 - 19)}};
        });
        const PyOkunmamislar sonuc = bekle(o.istemci.okunmamislar(kSinir));
        QCOMPARE(o.sunucu.istekSayisi(), 3);
        QCOMPARE(o.sayfaNo(2), 3);
        QVERIFY(!sonuc.tam);
        // The pages are 100 to 81, 81 to 62 and 62 to 43. Of the 60 objects two are repeats, 81
        // and 62, which leaves 58.
        QCOMPARE(sonuc.bildirimler.size(), 58);
        QCOMPARE(sonuc.bildirimler.first().id, 100);
        QCOMPARE(sonuc.bildirimler.last().id, 43);
        QCOMPARE(sonuc.enKucukId, 43);
    }

    // One alert older than the limit ends the read, and the list still counts as complete because
    // everything beyond it is older.
    void okunmamislarEskiSayfadaBiter() {
        Ortam o;
        const QString eski = kSinir.addSecs(-1).toString(Qt::ISODate);
        const QString yeni = kSinir.addSecs(60).toString(Qt::ISODate);
        o.sayfalar([&](const AlinanIstek &) {
            // A full page with one old alert: its newer ones are taken and no next page is read.
            Json items = azalan(40, 23);
            // One second before the limit is already old.
            items.push_back(oge(22, "new_order", false, eski));
            items.push_back(oge(21, "new_question", false, QStringLiteral("dün öğlen")));
            // The front object is id 40; its time, a minute after the limit, keeps it in the list.
            items.front()["created_at"] = yeni.toStdString();
            items.push_back(oge(3, "new_order", true));
            // The page holds 21 objects against a page size of 20, so it is full and the old alert
            // alone stops the read.
            return Json{{"items", items}, {"per_page", 20}};
        });
        const PyOkunmamislar sonuc = bekle(o.istemci.okunmamislar(kSinir));
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        QVERIFY(sonuc.tam);
        QVERIFY(!kimlikler(sonuc.bildirimler).contains(22));
        QVERIFY(kimlikler(sonuc.bildirimler).contains(21)); // a date that does not read is not old
        QVERIFY(!kimlikler(sonuc.bildirimler).contains(3));
        // Ids 40 to 23 are 18 alerts, and 21 makes 19; 22 is too old and 3 is read.
        QCOMPARE(sonuc.bildirimler.size(), 19);
        QCOMPARE(sonuc.enKucukId, 3); // read, old and other alerts count
    }

    // Answers without cursor fields make yeniler go through numbered pages until one holds nothing
    // above the watermark.
    void yenilerDuzSayfalar() {
        Ortam o;
        // Newest first, 20 a page, ids 130 down to 91; the watermark is 100.
        o.sayfalar([](const AlinanIstek &i) {
            const int sayfa = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            // Page 1 is 130 to 111, page 2 is 110 to 91 and page 3 is 90 to 71.
            Json items = azalan(130 - (sayfa - 1) * 20, 130 - (sayfa - 1) * 20 - 19);
            for (Json &e : items)
                if (e["id"] == 130 || e["id"] == 104)
                    e["is_read"] = true;
            return Json{{"items", items}};
        });
        const PyYanit y = bekle(o.istemci.yeniler(100));
        // Page 2 still holds new alerts and is full; page 3 holds none and ends the read.
        QCOMPARE(o.sunucu.istekSayisi(), 3);
        QCOMPARE(o.sayfaNo(2), 3);
        // The client sends the watermark and asks for 50 even though this server ignores both and
        // returns 20 a page.
        QCOMPARE(o.sunucu.istekler().first().sorguDegeri(QStringLiteral("sonra_id")), QStringLiteral("100"));
        QCOMPARE(o.sunucu.istekler().first().sorguDegeri(QStringLiteral("adet")), QStringLiteral("50"));
        // Ids 101 to 130 are 30 alerts; the two read ones, 130 and 104, are left out.
        QCOMPARE(y.bildirimler.size(), 28);
        // The pages came newest first, but the result is turned to oldest first.
        QCOMPARE(y.bildirimler.first().id, 101);
        QCOMPARE(y.bildirimler.last().id, 129);
        QCOMPARE(y.sonraId, 130); // moved past the read alert at the top
    }

    // With plain pages and a watermark far below, the read is cut off after 50 pages and logs it.
    void yenilerEskiSunucuElliSayfa() {
        Ortam o;
        o.sayfalar([](const AlinanIstek &i) {
            const int sayfa = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            return Json{{"items", azalan(100000 - (sayfa - 1) * 20, 100000 - (sayfa - 1) * 20 - 19)}};
        });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("eski sunucu: 50 sayfa")));
        const PyYanit y = bekle(o.istemci.yeniler(10));
        QCOMPARE(o.sunucu.istekSayisi(), 50);
        // 50 pages of 20, ids 100000 down to 99001. The new watermark is the highest id seen,
        // although the old one was not reached.
        QCOMPARE(y.bildirimler.size(), 1000);
        QCOMPARE(y.sonraId, 100000);
    }

    // With a cursor the read ends after five requests or as soon as the cursor stops moving, even
    // if the server keeps saying that there is more. Starting at 10 and moving by 10 each time,
    // five requests end at 60. In the second row the third request, sent with 30, gets 30 back and
    // ends the read there.
    void yenilerImlec_data() {
        QTest::addColumn<int>("hareketsizSayfa"); // from this request on the cursor stands still
        QTest::addColumn<int>("istek");
        QTest::addColumn<qint64>("sonraId");
        QTest::newRow("beş istekte durur") << 99 << 5 << qint64(60);
        QTest::newRow("imleç ilerlemezse durur") << 3 << 3 << qint64(30);
    }
    void yenilerImlec() {
        QFETCH(int, hareketsizSayfa);
        QFETCH(int, istek);
        QFETCH(qint64, sonraId);
        Ortam o;
        int n = 0;
        o.sayfalar([&](const AlinanIstek &i) {
            ++n;
            const qint64 sonra = i.sorguDegeri(QStringLiteral("sonra_id")).toLongLong();
            // From here on the answer repeats the cursor it was sent while still promising more,
            // which would loop forever without the check for progress.
            if (n >= hareketsizSayfa)
                return Json{
                    {"items", Json::array()}, {"sonra_id", sonra}, {"son_id", sonra}, {"daha_var", true}};
            // Out of order and with one unknown type, so the result has to be sorted and filtered.
            Json items =
                Json::array({oge(sonra + 2), oge(sonra + 1, "new_question"), oge(sonra + 3, "other")});
            // sonra_id stands still while son_id runs 10 ahead, past the highest item at sonra +
            // 3. The next request must therefore follow son_id.
            return Json{{"items", items}, {"sonra_id", sonra}, {"son_id", sonra + 10}, {"daha_var", true}};
        });
        const PyYanit y = bekle(o.istemci.yeniler(10));
        QCOMPARE(o.sunucu.istekSayisi(), istek);
        // With a cursor the page number stays at 1; it is sonra_id that moves.
        for (int i = 0; i < istek; ++i)
            QCOMPARE(o.sayfaNo(i), 1);
        // The first request went out with 10, and the son_id in its answer was 20.
        QCOMPARE(o.sunucu.istekler().at(1).sorguDegeri(QStringLiteral("sonra_id")), QStringLiteral("20"));
        QCOMPARE(y.sonraId, sonraId);
        QVERIFY(y.bildirimler.size() >= 2);
        QVERIFY(std::is_sorted(y.bildirimler.cbegin(), y.bildirimler.cend(),
                               [](const PyBildirim &a, const PyBildirim &b) { return a.id < b.id; }));
        for (const PyBildirim &b : y.bildirimler)
            QVERIFY(b.bilinenTur());
    }

    void yenilerImlecTekSayfa() {
        Ortam o;
        o.sayfalar([](const AlinanIstek &) {
            // The server sends an alert at 9, below the watermark, and a cursor lower than its own
            // newest item.
            return Json{{"items", Json::array({oge(12), oge(9)})}, {"sonra_id", 10}, {"daha_var", false}};
        });
        const PyYanit y = bekle(o.istemci.yeniler(10));
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        QCOMPARE(kimlikler(y.bildirimler), QList<qint64>{12});
        // The watermark follows the highest id received, 12, and not the 10 in the answer, so
        // alert 12 is not fetched again.
        QCOMPARE(y.sonraId, 12);
    }

    void sonId() {
        Ortam o;
        o.sayfalar([](const AlinanIstek &) {
            return Json{{"items", Json::array({oge(41, "stock"), oge(44, "new_order", true), oge(43)})}};
        });
        // The highest id on the page counts whatever its position, type or read state: 44 is read
        // and in the middle. Skipping such alerts would set the watermark too low.
        QCOMPARE(bekle(o.istemci.sonId()), 44);
        const AlinanIstek istek = o.sunucu.sonIstek();
        // No filter is sent, because a filtered list could hide the highest id.
        QCOMPARE(istek.sorgu.toString(), QStringLiteral("sayfa=1"));
        o.sayfalar([](const AlinanIstek &) { return Json{{"items", Json::array()}}; });
        // An empty list gives the watermark 0 and is no error.
        QCOMPARE(bekle(o.istemci.sonId()), 0);
    }

    // Just status 200 with success and an object as data is a good answer; even 201 is refused.
    // The server's own message is shown trimmed if it has at most 200 characters, so 200 letters
    // pass and 201 give the general text with the status. The error kind follows the status, and a
    // bad body under a 2xx status is unknown.
    void okumaHatasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        const QString http500 = QStringLiteral("Bildirimler alınamadı (HTTP 500).");
        QTest::newRow("500 mesajlı") << 500 << QByteArray(R"({"success":false,"message":"  Bakımdayız "})")
                                     << "Bakımdayız" << int(ApiErrorKind::server);
        QTest::newRow("500, 200 harf") << 500 << (R"({"message":")" + QByteArray(200, 'a') + R"("})")
                                       << QString(200, QLatin1Char('a')) << int(ApiErrorKind::server);
        QTest::newRow("500, 201 harf") << 500 << (R"({"message":")" + QByteArray(201, 'a') + R"("})")
                                       << http500 << int(ApiErrorKind::server);
        QTest::newRow("404 html") << 404 << QByteArray("<html/>") << "Bildirimler alınamadı (HTTP 404)."
                                  << int(ApiErrorKind::notFound);
        QTest::newRow("200 success false mesajsız")
            << 200 << QByteArray(R"({"success":false,"data":{}})") << "Bildirimler alınamadı (HTTP 200)."
            << int(ApiErrorKind::unknown);
        QTest::newRow("200 data nesne değil")
            << 200 << QByteArray(R"({"success":true,"data":[]})") << "Bildirimler alınamadı (HTTP 200)."
            << int(ApiErrorKind::unknown);
        QTest::newRow("201") << 201 << QByteArray(R"({"success":true,"data":{}})")
                             << "Bildirimler alınamadı (HTTP 201)." << int(ApiErrorKind::unknown);
        QTest::newRow("429") << 429 << QByteArray("{}") << "Bildirimler alınamadı (HTTP 429)."
                             << int(ApiErrorKind::rateLimited);
    }
    void okumaHatasi() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(int, tur);
        Ortam o;
        // The second page fails: nothing of the first comes back.
        o.sunucu.yanitla("GET", kYol,
                         QList<Yanit>{Yanit::zarf(200, true, {}, Json{{"items", azalan(40, 21)}}),
                                      Yanit::ham(durum, govde)});
        // The error takes the place of the whole result, so a caller cannot mistake one page for
        // the full list.
        const auto h = istisna<PyHata>(bekle(hatasi(o.istemci.okunmamislar(kSinir))));
        QVERIFY(h);
        QCOMPARE(h->message(), mesaj);
        QCOMPARE(h->durum(), durum);
        QCOMPARE(int(h->kind()), tur);
    }

    void aktarimHatasi() {
        GeciciVeriKlasoru gecici;
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        QVERIFY(port != 0);
        AuthOrtami auth{QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port))};
        PyIstemci istemci{*auth.client};
        const auto h = istisna<PyHata>(bekle(hatasi(istemci.sonId())));
        QVERIFY(h);
        // No HTTP answer arrived, so the status is 0 and the kind alone tells what happened.
        QCOMPARE(h->durum(), 0);
        QCOMPARE(h->kind(), ApiErrorKind::network);
        // The wording is left open here; it just must not be empty.
        QVERIFY(!h->message().isEmpty());
    }

    // An alert the server no longer has, 404, counts as marked, since there is nothing left to
    // mark. A 200 without a body is enough, but success false in the body is a failure even under
    // 200.
    void okundu_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata"); // empty: success
        QTest::newRow("200") << 200 << QByteArray(R"({"success":true})") << "";
        QTest::newRow("200 gövdesiz") << 200 << QByteArray() << "";
        QTest::newRow("404 artık yok") << 404 << QByteArray(R"({"success":false,"message":"Yok"})") << "";
        QTest::newRow("200 success false") << 200 << QByteArray(R"({"success":false,"message":"Olmadı"})")
                                           << "Okundu olarak işaretlenemedi (HTTP 200).";
        // Unlike the list reads, this error does not show the server's message.
        QTest::newRow("500 sunucu sözü kullanılmaz")
            << 500 << QByteArray(R"({"message":"Olmadı"})") << "Okundu olarak işaretlenemedi (HTTP 500).";
    }
    void okundu() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.yanitla("POST", kYol + QStringLiteral("/42/read"), durum, govde);
        const YakalananHata h = bekle(hatasi(o.istemci.okundu(42)));
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol + QStringLiteral("/42/read")), 1);
        // The id travels in the path, so the request has no body.
        QVERIFY(o.sunucu.sonIstek().govde.isEmpty());
        // An empty text in the row means that no error at all may come out.
        if (hata.isEmpty()) {
            QVERIFY(!h);
            return;
        }
        const auto p = istisna<PyHata>(h);
        QVERIFY(p);
        QCOMPARE(p->message(), hata);
        QCOMPARE(p->durum(), durum);
    }
};

} // namespace tst_py_istemci

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_py_istemci::TstPyIstemci)
#include "tst_py_istemci.moc"
