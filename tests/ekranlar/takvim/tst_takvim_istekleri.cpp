/*
 * Drives the calendar client against a scripted server and checks both directions: what goes out
 * (method, path, query, body, key header) and what the client makes of the answer. A test scripts
 * the answer first, then runs one client operation and waits for its result or its error, then
 * reads the request the server recorded. The refusal store is shared with the client, so a 403 can
 * be followed from the answer to the right it leaves marked as refused. The mapping from path to
 * right is checked on its own, without a server.
 */
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_istekleri {

namespace {

// Used on both sides: the client's base address is built from it, and the paths scripted on the
// server and compared with its requests start with it. The two stay in step when it changes.
const QString kApi = QStringLiteral("/api/mobile");

// Member order matters, since members are built from top to bottom and destroyed in reverse. The
// sign-in setup needs the server's address, and the client takes the API client from that setup
// and a pointer to the refusal store. Moving the client above either of them would hand it
// something not yet built.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi ret;
    TakvimIstemci istemci{*auth.client, &ret};

    // Reads the text as Latin-1, which is enough for the plain ASCII paths used here.
    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
};

using Suzgec = TakvimIstemci::Suzgec;

// The query of a request as "a=1&b=2", keys sorted, values decoded.
QString sorguMetni(const AlinanIstek &istek) {
    // The order in which the client adds its parameters is not part of what is tested. Sorting the
    // finished "name=value" texts removes it, so expected queries must be written in sorted order:
    // the holidays row has "end=2026-01-31&start=2026-01-01" although start is the first argument.
    QStringList parcalar;
    for (const auto &[ad, deger] : istek.sorgu.queryItems(QUrl::FullyDecoded))
        parcalar << ad + QLatin1Char('=') + deger;
    std::sort(parcalar.begin(), parcalar.end());
    return parcalar.join(QLatin1Char('&'));
}

// Runs one operation of the client chosen by name.
YakalananHata cagir(TakvimIstemci &c, const QString &ad) {
    // One filter with the kinds of value a report screen can hand over. The expected query is
    // "channel=email&date_from=2026-01-01&page=2&per_page=50": the date goes out in ISO form, the
    // blanks around "email" are trimmed, and the empty event_type is left out instead of being
    // sent without a value.
    const Suzgec rapor{{"date_from", QDate(2026, 1, 1)},
                       {"channel", QStringLiteral(" email ")},
                       {"event_type", QString()},
                       {"page", 2},
                       {"per_page", 50}};
    if (ad == u"detay")
        return bekle(hatasi(c.detay(7)));
    // Each write that takes a request key gets a different one, k-1 to k-4, so a key that ended up
    // on the wrong operation would show in the comparison.
    if (ad == u"olustur")
        return bekle(hatasi(c.olustur(Json{{"title", "Toplantı"}}, QStringLiteral("k-1"))));
    if (ad == u"guncelle")
        return bekle(hatasi(c.guncelle(7, Json{{"title", "Yeni"}}, QStringLiteral("k-2"))));
    if (ad == u"sil")
        return bekle(hatasi(c.sil(7, QStringLiteral("k-3"))));
    if (ad == u"tatiller")
        return bekle(hatasi(c.tatiller(QDate(2026, 1, 1), QDate(2026, 1, 31))));
    if (ad == u"ulkeler")
        return bekle(hatasi(c.ulkeler()));
    if (ad == u"ayarlar")
        return bekle(hatasi(c.ayarlar()));
    if (ad == u"ayarKaydet")
        return bekle(hatasi(c.ayarKaydet(Json{{"default_view", "listWeek"}}, QStringLiteral("k-4"))));
    if (ad == u"hatirlaticiRaporu")
        return bekle(hatasi(c.hatirlaticiRaporu(rapor)));
    if (ad == u"bildirimRaporu")
        return bekle(hatasi(c.bildirimRaporu(Suzgec{{"status", QStringLiteral("failed")}})));
    if (ad == u"bildirimDetay")
        return bekle(hatasi(c.bildirimDetay(9)));
    // A search text of blanks alone counts as no search: the expected query is "year=2026", with
    // no q.
    if (ad == u"ozelGunRaporu")
        return bekle(hatasi(c.ozelGunRaporu(Suzgec{{"year", 2026}, {"q", QStringLiteral("  ")}})));
    if (ad == u"aiOneriler")
        return bekle(hatasi(c.aiOneriler()));
    if (ad == u"aiGecmis")
        return bekle(hatasi(c.aiGecmis()));
    if (ad == u"aiUret")
        return bekle(hatasi(c.aiUret()));
    if (ad == u"aiUygula")
        return bekle(hatasi(c.aiUygula(5)));
    // The same operation as above with the optional day given. The day adds "yeni_tarih" to the
    // body; without it the body holds the id alone.
    if (ad == u"aiUygulaTarihli")
        return bekle(hatasi(c.aiUygula(5, QDate(2026, 3, 9))));
    if (ad == u"aiYoksay")
        return bekle(hatasi(c.aiYoksay(5)));
    // Reached by "aiGeriAl" and also by any name not matched above. A misspelt name in a data row
    // therefore runs the restore call and shows up as a wrong path, not as an unknown operation.
    return bekle(hatasi(c.aiGeriAl(5)));
}

} // namespace

// Tests that talk to the server build their own environment, so scripted answers, request counts
// and remembered refusals do not carry over from one test, or from one data row, to the next. Qt
// Test runs a slot once for each row of the slot with the same name and "_data" at its end.
class TstTakvimIstekleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void istekler_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<QByteArray>("kimlik");
        // Stays null, which tells the test not to compare the body. It differs from the empty
        // object in the "ai üret" row, which is compared and demands that {} is really sent.
        const Json yok;
        QTest::newRow("detay") << "detay" << QByteArray("GET") << "/calendar/event"
                               << "id=7" << yok << QByteArray();
        QTest::newRow("olustur") << "olustur" << QByteArray("POST") << "/calendar/events"
                                 << "" << Json{{"title", "Toplantı"}} << QByteArray("k-1");
        // The id is an argument of its own in the call, yet the server expects it in the body:
        // guncelle(7, {"title": "Yeni"}) must send both title and id 7.
        QTest::newRow("guncelle") << "guncelle" << QByteArray("POST") << "/calendar/events/update"
                                  << "" << Json{{"title", "Yeni"}, {"id", 7}} << QByteArray("k-2");
        QTest::newRow("sil") << "sil" << QByteArray("POST") << "/calendar/events/delete"
                             << "" << Json{{"id", 7}} << QByteArray("k-3");
        QTest::newRow("tatiller") << "tatiller" << QByteArray("GET") << "/calendar/holidays"
                                  << "end=2026-01-31&start=2026-01-01" << yok << QByteArray();
        QTest::newRow("ulkeler") << "ulkeler" << QByteArray("GET") << "/calendar/holidays/countries"
                                 << "" << yok << QByteArray();
        QTest::newRow("ayarlar") << "ayarlar" << QByteArray("GET") << "/calendar/settings"
                                 << "" << yok << QByteArray();
        QTest::newRow("ayarKaydet") << "ayarKaydet" << QByteArray("POST") << "/calendar/settings/save"
                                    << "" << Json{{"default_view", "listWeek"}} << QByteArray("k-4");
        QTest::newRow("hatırlatıcı raporu")
            << "hatirlaticiRaporu" << QByteArray("GET") << "/calendar/report/reminders"
            << "channel=email&date_from=2026-01-01&page=2&per_page=50" << yok << QByteArray();
        QTest::newRow("bildirim raporu")
            << "bildirimRaporu" << QByteArray("GET") << "/calendar/report/notifications"
            << "status=failed" << yok << QByteArray();
        QTest::newRow("bildirim detayı")
            << "bildirimDetay" << QByteArray("GET") << "/calendar/report/notification"
            << "id=9" << yok << QByteArray();
        QTest::newRow("özel gün raporu")
            << "ozelGunRaporu" << QByteArray("GET") << "/calendar/report/holidays"
            << "year=2026" << yok << QByteArray();
        QTest::newRow("ai öneriler") << "aiOneriler" << QByteArray("GET") << "/calendar/ai/suggestions"
                                     << "" << yok << QByteArray();
        QTest::newRow("ai geçmiş") << "aiGecmis" << QByteArray("GET") << "/calendar/ai/history"
                                   << "" << yok << QByteArray();
        // The assistant's writes take no request key. The empty last column makes the test check
        // that the key header is missing or empty for them, just as for the reads.
        QTest::newRow("ai üret") << "aiUret" << QByteArray("POST") << "/calendar/ai/generate"
                                 << "" << Json::object() << QByteArray();
        QTest::newRow("ai uygula") << "aiUygula" << QByteArray("POST") << "/calendar/ai/apply"
                                   << "" << Json{{"id", 5}} << QByteArray();
        QTest::newRow("ai uygula tarihli")
            << "aiUygulaTarihli" << QByteArray("POST") << "/calendar/ai/apply"
            << "" << Json{{"id", 5}, {"yeni_tarih", "2026-03-09"}} << QByteArray();
        QTest::newRow("ai yoksay") << "aiYoksay" << QByteArray("POST") << "/calendar/ai/dismiss"
                                   << "" << Json{{"id", 5}} << QByteArray();
        QTest::newRow("ai geri al") << "aiGeriAl" << QByteArray("POST") << "/calendar/ai/restore"
                                    << "" << Json{{"id", 5}} << QByteArray();
    }
    void istekler() {
        QFETCH(QString, cagri);
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, sorgu);
        QFETCH(Json, govde);
        QFETCH(QByteArray, kimlik);
        Ortam o;
        // One answer has to serve all the operations. The id keeps the single-event read content,
        // since that one reports an error on an empty object. The list reads get an object where
        // they look for a list and must still finish without an error.
        const Json veri{{"id", 7}, {"title", "x"}};
        // The wildcard answers any calendar path, and both methods are scripted. A request sent to
        // the wrong place still gets a success, so the test fails at the comparison of method or
        // path, where the difference can be read.
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/*"), 200, true, QString(), veri);
        o.sunucu.zarfYanitla("POST", o.yol("/calendar/*"), 200, true, QString(), veri);
        QVERIFY(!cagir(o.istemci, cagri));
        // Exactly one request per operation: no repeat and no extra read after a write. It also
        // makes sure that the last request read next is the one under test.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.yontem, yontem);
        QCOMPARE(istek.yol, kApi + yol);
        QCOMPARE(sorguMetni(istek), sorgu);
        if (!govde.is_null())
            QCOMPARE(Json(istek.json()), govde);
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), kimlik);
    }

    // What each read makes of its data.
    void okumalar() {
        Ortam o;
        // A success envelope around an empty object is no event. The client must turn it into an
        // invalid-response error with its own message and without a code, instead of returning an
        // event with nothing in it.
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/event"), 200, true, QString(), Json::object());
        auto h = istisna<TkHata>(bekle(hatasi(o.istemci.detay(1))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Etkinlik bilgisi alınamadı."));
        QCOMPARE(h->kind(), ApiErrorKind::invalidResponse);
        QCOMPARE(h->kod(), std::nullopt);

        // The second entry, 3, is not an object and is skipped, so one holiday remains of two
        // entries. The title loses its outer blanks, and the missing type is read as "national".
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/holidays"), 200, true, QString(),
                             Json::array({{{"date", "2026-04-23"}, {"title", " Ulusal Egemenlik "}}, 3}));
        const QList<TkTatil> t = bekle(o.istemci.tatiller(QDate(2026, 4, 1), QDate(2026, 4, 30)));
        QCOMPARE(t.size(), 1);
        QCOMPARE(t.at(0).baslik(), QStringLiteral("Ulusal Egemenlik"));
        QCOMPARE(t.at(0).tur(), QStringLiteral("national"));

        // Country codes are trimmed and put in upper case, " de " becoming "DE". Names are trimmed
        // and keep their case.
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/holidays/countries"), 200, true, QString(),
                             Json{{"countries", Json::array({{{"code", " de "}, {"name", " Almanya"}}})}});
        QCOMPARE(bekle(o.istemci.ulkeler()),
                 (QList<TkUlke>{{QStringLiteral("DE"), QStringLiteral("Almanya")}}));

        // A page in poor shape. The rows come as an object keyed by "a" and "b" instead of a list:
        // its values are taken, and the 1 under "b" is dropped because it is no row. Page 0
        // becomes 1, the page size "-1" falls back to 25, and the count "4", sent as text, is read
        // as the number 4. With one row in total, there is no next page.
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/report/reminders"), 200, true, QString(),
                             Json{{"rows", {{"a", {{"id", 3}}}, {"b", 1}}},
                                  {"page", 0},
                                  {"per_page", "-1"},
                                  {"summary", {{"sent", "4"}}}});
        const TkSayfa<TkHatirlaticiSatiri> s = bekle(o.istemci.hatirlaticiRaporu({}));
        QCOMPARE(s.satirlar.size(), 1);
        QCOMPARE(s.satirlar.at(0).id(), 3);
        QCOMPARE(s.toplam, 1); // no "total": the rows
        QCOMPARE(s.sayfa, 1);
        QCOMPARE(s.sayfaBasina, 25);
        QCOMPARE(s.ozet.value(QStringLiteral("sent")), 4);
        QVERIFY(!s.sonrakiVar());

        // Here the server's total counts, not the single row received. 51 entries at 25 a page
        // make two full pages and one more for the last entry, so 3 pages, and page 2 still has a
        // next one.
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/report/holidays"), 200, true, QString(),
                             Json{{"rows", Json::array({{{"title", "Bayram"}}})},
                                  {"total", 51},
                                  {"page", 2},
                                  {"per_page", 25}});
        const TkSayfa<TkOzelGun> g = bekle(o.istemci.ozelGunRaporu({}));
        QCOMPARE(g.sayfaSayisi(), 3);
        QVERIFY(g.sonrakiVar());

        // The text "x" between the two snoozes is skipped without losing the one after it, so two
        // of three entries are left.
        o.sunucu.zarfYanitla(
            "GET", o.yol("/calendar/report/notification"), 200, true, QString(),
            Json{{"notification", {{"id", 9}}}, {"snoozes", Json::array({{{"id", 1}}, "x", {{"id", 2}}})}});
        const TkBildirimDetayi d = bekle(o.istemci.bildirimDetay(9));
        QCOMPARE(d.satir.id(), 9);
        QCOMPARE(d.ertelemeler.size(), 2);

        // The message comes from the envelope and is trimmed; the rest comes from the data. The
        // time of day is cut from the date, "2026-03-09 10:00:00" becoming "2026-03-09".
        o.sunucu.zarfYanitla(
            "POST", o.yol("/calendar/ai/apply"), 200, true, QStringLiteral(" Taşındı "),
            Json{{"action", "moved"}, {"event", {{"id", 4}}}, {"date", "2026-03-09 10:00:00"}});
        const TkAiSonuc a = bekle(o.istemci.aiUygula(1));
        QCOMPARE(a.mesaj, QStringLiteral("Taşındı"));
        QCOMPARE(a.eylem(), QStringLiteral("moved"));
        QCOMPARE(a.etkinlik()->id(), 4);
        QCOMPARE(a.tarih(), QStringLiteral("2026-03-09"));

        o.sunucu.zarfYanitla("POST", o.yol("/calendar/ai/generate"), 200, true, QString(),
                             Json{{"suggestions", Json::array({{{"id", 1}, {"type", "conflict"}}})}});
        const QList<TkAiOneri> oneriler = bekle(o.istemci.aiUret());
        QCOMPARE(oneriler.size(), 1);
        QCOMPARE(oneriler.at(0).tur(), QStringLiteral("conflict"));
    }

    // A refused save's field errors come from its data, as every form frame reads them.
    void alanHatalari() {
        Ortam o;
        // The null under "color" stands for no error on that field. It must not appear in the
        // list, so one pair is left of the two sent.
        o.sunucu.jsonYanitla("POST", o.yol("/calendar/events/update"), 422,
                             Json{{"success", false},
                                  {"message", "Eksik alanlar var."},
                                  {"data", {{"hatalar", {{"title", "Zorunlu"}, {"color", nullptr}}}}}});
        const auto h =
            istisna<TkHata>(bekle(hatasi(o.istemci.guncelle(3, Json{{"title", ""}}, QStringLiteral("k")))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Eksik alanlar var."));
        QCOMPARE(h->kind(), ApiErrorKind::validation);
        QCOMPARE(h->hatalar(),
                 (QList<std::pair<QString, QString>>{{QStringLiteral("title"), QStringLiteral("Zorunlu")}}));
    }

    // The right a refused request names, by path and method.
    void yetenekIcin_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yetenek");
        QTest::newRow("okuma") << "/calendar/event" << QByteArray("GET") << "calendar.view";
        // The method is compared without regard to case: "get" is still a read. Taken for a write,
        // this path would name calendar.create.
        QTest::newRow("okuma küçük harf") << "/calendar/events" << QByteArray("get") << "calendar.view";
        QTest::newRow("dışa aktarma") << "/calendar/report/export" << QByteArray("GET") << "calendar.export";
        QTest::newRow("oluşturma") << "/calendar/events" << QByteArray("POST") << "calendar.create";
        // A slash at the end does not change the right. Were it kept, the path would not match its
        // entry.
        QTest::newRow("güncelleme, sondaki bölü")
            << "/calendar/events/update/" << QByteArray("POST") << "calendar.edit";
        QTest::newRow("silme") << "/calendar/events/delete" << QByteArray("POST") << "calendar.delete";
        // Acting on one's own view of reminders is a POST but needs no more than the right to
        // view, so the method alone does not decide.
        QTest::newRow("hatırlatma") << "/calendar/reminders/snooze" << QByteArray("POST") << "calendar.view";
        QTest::newRow("hepsi okundu")
            << "/calendar/reminders/mark-all-read" << QByteArray("POST") << "calendar.view";
        QTest::newRow("asistan") << "/calendar/ai/restore" << QByteArray("POST") << "calendar.edit";
        QTest::newRow("ayar kaydı") << "/calendar/settings/save" << QByteArray("POST")
                                    << "calendar.manage_settings";
        // A write to a path without an entry falls back to the edit right. The next row shows the
        // same for the export path, which names calendar.export when read but calendar.edit when
        // posted to.
        QTest::newRow("tabloda yok") << "/calendar/bilinmeyen" << QByteArray("POST") << "calendar.edit";
        QTest::newRow("dışa aktarma yazılırsa")
            << "/calendar/report/export" << QByteArray("POST") << "calendar.edit";
    }
    void yetenekIcin() {
        QFETCH(QString, yol);
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yetenek);
        QCOMPARE(TakvimIstemci::yetenekIcin(yol, yontem), yetenek);
    }

    // A refusal is remembered for the rest of the sign-in only with the server's own words.
    void ret() {
        Ortam o;
        // This message speaks of one event, so it says nothing about the right to delete in
        // general. The error carries the text to the user, and the store must stay empty;
        // otherwise one protected event would mark deleting as refused altogether.
        o.sunucu.jsonYanitla("POST", o.yol("/calendar/events/delete"), 403,
                             Json{{"success", false}, {"message", "Bu etkinliği silemezsiniz."}});
        auto h = istisna<TkHata>(bekle(hatasi(o.istemci.sil(1, QStringLiteral("k")))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Bu etkinliği silemezsiniz."));
        QVERIFY(o.ret.reddedilenler().isEmpty());

        // The general refusal text, in contrast, concerns the right itself. The right stored is
        // the one found from path and method, here calendar.export for a GET of the export path.
        o.sunucu.jsonYanitla("GET", o.yol("/calendar/report/export"), 403,
                             Json{{"success", false}, {"message", "Bu işlem için yetkiniz yok."}});
        h = istisna<TkHata>(bekle(hatasi(o.istemci.disaAktarDosya(QStringLiteral("reminders"), {}))));
        QVERIFY(h);
        QCOMPARE(h->kind(), ApiErrorKind::forbidden);
        QCOMPARE(o.ret.reddedilenler(), QSet<QString>{QStringLiteral("calendar.export")});

        // Same environment as before: the new right is added to the set, and the one already
        // refused stays in it.
        o.sunucu.jsonYanitla("POST", o.yol("/calendar/events/update"), 403,
                             Json{{"success", false}, {"message", "Bu işlem için yetkiniz yok."}});
        h = istisna<TkHata>(bekle(hatasi(o.istemci.guncelle(1, Json::object(), QStringLiteral("k")))));
        QCOMPARE(o.ret.reddedilenler(),
                 (QSet<QString>{QStringLiteral("calendar.export"), QStringLiteral("calendar.edit")}));
    }

    // A write answered with a success status but no envelope may have been carried out.
    void yazmaZarfsiz_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::newRow("200 html") << 200 << QByteArray("<html>bakım</html>");
        // Valid JSON with a success status, but a list and not an envelope. Being readable is not
        // enough for the write to count as confirmed.
        QTest::newRow("201 liste") << 201 << QByteArray("[1,2]");
    }
    void yazmaZarfsiz() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("/calendar/events"), durum, govde);
        const auto h =
            istisna<TkHata>(bekle(hatasi(o.istemci.olustur(Json{{"title", "x"}}, QStringLiteral("k")))));
        QVERIFY(h);
        QVERIFY(h->belirsiz());
        // The client reports the doubt and leaves it there. Sending the write again by itself
        // would make this count 2.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
    }

    // An empty "hata" marks a row that must give a file; otherwise it is the expected message, and
    // the file name and limit columns are not looked at. "gider" tells whether a request reaches
    // the server at all.
    void disaAktar_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("icerikTuru");
        QTest::addColumn<QByteArray>("dispozisyon");
        QTest::addColumn<QByteArray>("sinir");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("dosyaAdi");
        QTest::addColumn<bool>("sinirAsildi");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<bool>("gider");
        QTest::newRow("adsız csv") << "holidays" << 200 << QByteArray("text/csv") << QByteArray()
                                   << QByteArray() << QByteArray("a;b") << "takvim_holidays.csv" << false
                                   << "" << true;
        // Characters that cannot stand in a file name on common systems are replaced:
        // "rapor:2024/05.csv" becomes "rapor_2024_05.csv". The row limit header with a number in
        // it means the file was cut at that limit, and the charset after the content type does not
        // stop it from being taken as a file.
        QTest::newRow("tırnaklı ad") << "reminders" << 200 << QByteArray("text/csv; charset=utf-8")
                                     << QByteArray("attachment; filename=\"rapor:2024/05.csv\"")
                                     << QByteArray("5000") << QByteArray("x") << "rapor_2024_05.csv" << true
                                     << "" << true;
        // The parameter name is found in upper case and in its starred form, but the percent code
        // stays as it is, %20 included. A limit header holding just a blank counts as no limit.
        QTest::newRow("utf-8 adı çözülmez")
            << "notifications" << 200 << QByteArray("text/csv")
            << QByteArray("attachment; FILENAME*=UTF-8''takvim%20rapor.csv") << QByteArray(" ")
            << QByteArray("x") << "takvim%20rapor.csv" << false << "" << true;
        QTest::newRow("boş dosya") << "reminders" << 200 << QByteArray("text/csv") << QByteArray()
                                   << QByteArray() << QByteArray() << "" << false
                                   << "Sunucudan boş dosya geldi." << true;
        // The status is a success and so is the envelope, yet it is refused: the JSON content type
        // shows that this is no file, and it must not be saved as one.
        QTest::newRow("dosya yerine zarf")
            << "reminders" << 200 << QByteArray("application/json") << QByteArray() << QByteArray()
            << QByteArray(R"({"success":true,"data":[]})") << "" << false
            << "Sunucu dosya yerine başka bir yanıt döndürdü." << true;
        QTest::newRow("zarflı ret") << "reminders" << 403 << QByteArray("application/json") << QByteArray()
                                    << QByteArray() << QByteArray(R"({"success":false,"message":"Kapalı"})")
                                    << "" << false << "Kapalı" << true;
        // The type is checked before anything is sent, so the scripted 200 is never asked for and
        // the request count stays 0.
        QTest::newRow("bilinmeyen tür")
            << "events" << 200 << QByteArray("text/csv") << QByteArray() << QByteArray() << QByteArray("x")
            << "" << false << "Geçersiz dışa aktarma türü." << false;
    }
    void disaAktar() {
        QFETCH(QString, tur);
        QFETCH(int, durum);
        QFETCH(QByteArray, icerikTuru);
        QFETCH(QByteArray, dispozisyon);
        QFETCH(QByteArray, sinir);
        QFETCH(QByteArray, govde);
        QFETCH(QString, dosyaAdi);
        QFETCH(bool, sinirAsildi);
        QFETCH(QString, hata);
        QFETCH(bool, gider);
        Ortam o;
        Basliklar basliklar{{"Content-Type", icerikTuru}};
        // The two optional headers are added just for rows that fill them, so an empty column
        // tests a header that is absent, not one that is empty.
        if (!dispozisyon.isEmpty())
            basliklar.append({"Content-Disposition", dispozisyon});
        if (!sinir.isEmpty())
            basliklar.append({"X-Satir-Siniri", sinir});
        o.sunucu.yanitla("GET", o.yol("/calendar/report/export"), Yanit::ham(durum, govde, basliklar));
        // The paging belongs to the screen, not to the file: page and per_page must not reach the
        // server, while the channel must. For reminders the query is "channel=sms&type=reminders".
        const Suzgec suzgec{{"page", 3}, {"per_page", 100}, {"channel", QStringLiteral("sms")}};
        if (!hata.isEmpty()) {
            const YakalananHata h = bekle(hatasi(o.istemci.disaAktarDosya(tur, suzgec)));
            QCOMPARE(o.sunucu.istekSayisi(), gider ? 1 : 0);
            QVERIFY(h);
            QCOMPARE(tkHataMetni(h.ptr), hata);
            return;
        }
        const TkIndirme d = bekle(o.istemci.disaAktarDosya(tur, suzgec));
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        QCOMPARE(sorguMetni(o.sunucu.sonIstek()), QStringLiteral("channel=sms&type=") + tur);
        QCOMPARE(d.baytlar, govde);
        QCOMPARE(d.dosyaAdi, dosyaAdi);
        QCOMPARE(d.sinirAsildi, sinirAsildi);
    }
};

} // namespace tst_takvim_istekleri

#include "tests/destek/test_kaydi.h"
// No widgets are involved, so a core application without a display is enough; the tests still need
// its event loop to wait for network answers.
QTEST_GUILESS_MAIN(tst_takvim_istekleri::TstTakvimIstekleri)
#include "tst_takvim_istekleri.moc"
