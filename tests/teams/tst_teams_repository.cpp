/*
 * Drives a TeamsRepository against a scripted server and checks both sides: the request that
 * reached the server and the value or failure the caller got. Ortam wires server, client and
 * repository together, and hataMetni runs one call to its end and turns its outcome into text. The
 * table test pairs each data row with a lambda by position, scripts the reply, makes the call and
 * then reads the last request back. The other tests script refusals, dropped connections and
 * malformed replies, so the reply always has to be set before its call. Calls that answer a
 * checked value pass it out through the shared string cikti.
 */
#include "app/teams/teams_hata.h"
#include "app/teams/teams_repository.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QtTest>

#include <functional>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace tst_teams_repository {

namespace {

// Goes both into the client's base address and in front of the paths given to the server, so the
// rows below hold paths without it.
const QString kKok = QStringLiteral("/api/mobile");

// Member order matters: members are built top to bottom and destroyed in reverse. The server must
// exist before its url is handed to auth, and auth before depo binds to *auth.client; moving depo
// up would make it use a client that is not there yet.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kKok)};
    TeamsRepository depo{*auth.client};
};

using Cagri = std::function<QCoro::Task<>(TeamsRepository &)>;

// The failure a call ended with, as text ("" when it did not fail).
QString hataMetni(Ortam &o, const Cagri &cagri) {
    QString metin;
    // The coroutine reaches metin, o and cagri through this closure, so the closure has to stay
    // alive until bekle returns.
    auto gorev = [&]() -> QCoro::Task<> {
        try {
            co_await cagri(o.depo);
        } catch (const ApiException &h) {
            metin = h.message();
        } catch (const TeamsTurHatasi &h) {
            // The prefix tells a reply of the wrong shape from a failure reported as ApiException,
            // whose text is passed on unchanged. The tests look for it with startsWith. Only these
            // two types are turned into text.
            metin = QStringLiteral("tür: ") + h.metin();
        }
    };
    bekle(gorev(), 5000);
    return metin;
}

// Minimal replies for the calls that expect an object back. A braced list whose items are all
// pairs starting with a string becomes a JSON object, so this one is
// {"id":9,"conversation_id":3,"body":"Merhaba"}.
const Json kMesaj = Json{{"id", 9}, {"conversation_id", 3}, {"body", "Merhaba"}};
const Json kToplanti = Json{{"id", 4}, {"title", "Plan"}};
const Json kProje = Json{{"id", 2}, {"name", "Depo"}};

// What the call of a row answered, for the rows whose answer is a value (a capture would not
// outlive a coroutine lambda's first wait).
QString cikti;

} // namespace

// Qt Test matches istekler with istekler_data by name and runs it once per row. Each run and each
// of the other tests builds its own Ortam, so scripted replies do not carry over from one to the
// next.
class TstTeamsRepository : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation: method, path, query and body as sent, and the request id where it takes one.
    void istekler_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("kimlik");
        QTest::addColumn<Json>("veri");
        QTest::addColumn<int>("cagri");
        // Numbers the rows in the order they are added: "bootstrap" gets 0, "search" 1, "messages"
        // 2. That number is the index into cagrilar in istekler, so a row put in the middle needs
        // its lambda at the same place there, or all later rows run the wrong call.
        int n = 0;
        auto satir = [&](const char *ad, const char *y, QString yol, QString sorgu, QString govde,
                         QString kimlik, Json veri) {
            QTest::newRow(ad) << QByteArray(y) << yol << sorgu << govde << kimlik << veri << n++;
        };
        satir("bootstrap", "GET", "/teams/bootstrap", "", "", "", Json::object());
        satir("search", "GET", "/teams/search", "q=a b", "", "", Json::object());
        satir("messages", "GET", "/teams/conversations/3/messages", "", "", "", Json::array());
        // The data is null here, not an empty list, and the call still has to end without a
        // failure.
        satir("messages before", "GET", "/teams/conversations/3/messages", "before_id=120", "", "", nullptr);
        // The id is written twice, here and in the matching lambda; the two must stay equal.
        satir("postMessage", "POST", "/teams/conversations/3/messages", "", R"({"body":"Selam"})", "k1",
              kMesaj);
        satir("postMessage reply", "POST", "/teams/conversations/3/messages", "",
              R"({"body":"Selam","reply_to_id":7})", "k2", kMesaj);
        satir("editMessage", "PATCH", "/teams/messages/9", "", R"({"body":"x"})", "", kMesaj);
        satir("deleteMessage", "DELETE", "/teams/messages/9", "", "", "", nullptr);
        satir("setPinned", "POST", "/teams/messages/9/pin", "", R"({"pinned":false})", "", kMesaj);
        satir("forward", "POST", "/teams/messages/9/forward", "",
              R"({"conversation_ids":[1,2],"user_ids":[5]})", "", Json{{"forwarded", 2.0}});
        satir("report", "POST", "/teams/messages/9/report", "", R"({"reason":"spam","note":"not"})", "",
              nullptr);
        satir("direct", "POST", "/teams/direct", "", R"({"user_id":5})", "k3",
              Json{{"conversation", {{"id", 8}}}});
        satir("createGroup", "POST", "/teams/groups", "", R"({"name":"Ekip","member_ids":[4,5]})", "k4",
              Json{{"conversation", {{"id", 8}}}});
        // Mixed input for the id filter: 3 is kept, the text "4" is read as the number 4, and "x",
        // 0 and -2 are dropped, which leaves "3 4 " in cikti.
        satir("blocked", "GET", "/teams/blocked", "", "", "", Json{{"user_ids", {3, "4", "x", 0, -2}}});
        satir("block", "POST", "/teams/block", "", R"({"user_id":5})", "", nullptr);
        satir("favorite", "POST", "/teams/favorites", "",
              R"({"target_type":"user","target_id":5,"favorite":true})", "", nullptr);
        satir("status", "POST", "/teams/status", "", R"({"status":"busy"})", "", nullptr);
        satir("erpProjects", "GET", "/teams/erp-projects", "", "", "", nullptr);
        satir("createProject", "POST", "/teams/projects", "", R"({"name":"Depo","member_ids":[4]})", "k5",
              kProje);
        // With no field given, the body is still sent, as an empty object.
        satir("updateProject boş", "PATCH", "/teams/projects/2", "", R"({})", "", kProje);
        satir("role", "PATCH", "/teams/projects/2/members/4", "", R"({"role":"manager"})", "", kProje);
        satir("archive", "PATCH", "/teams/projects/2/archive", "", "", "", nullptr);
        // The empty body column means the body is not compared for this row; only method, path,
        // query and request id are.
        satir("createMeeting", "POST", "/teams/meetings", "", "", "k6", kToplanti);
        satir("respond", "POST", "/teams/meetings/4/respond", "", R"({"status":"accepted"})", "", kToplanti);
        satir("removeParticipant", "DELETE", "/teams/meetings/4/participants/5", "", "", "", kToplanti);
    }
    void istekler() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, sorgu);
        QFETCH(QString, govde);
        QFETCH(QString, kimlik);
        QFETCH(Json, veri);
        QFETCH(int, cagri);
        Ortam o;
        o.sunucu.zarfYanitla(yontem, kKok + yol, 200, true, QString(), veri);
        // cikti outlives a row, so it is emptied before each call. Otherwise "direct" would still
        // see the text left by "report" and fail, as it expects an empty string.
        cikti.clear();
        // Same order as the rows of istekler_data; cagri picks the entry.
        const QList<Cagri> cagrilar{
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.bootstrap(); },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.search(QStringLiteral("a b")); },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.messages(3); },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.messages(3, 120); },
            [](TeamsRepository &d) -> QCoro::Task<> {
                (void)co_await d.postMessage(3, QStringLiteral("Selam"), std::nullopt, QStringLiteral("k1"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> {
                (void)co_await d.postMessage(3, QStringLiteral("Selam"), 7, QStringLiteral("k2"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.editMessage(9, QStringLiteral("x")); },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.deleteMessage(9); },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.setPinned(9, false); },
            [](TeamsRepository &d) -> QCoro::Task<> {
                const QList<qint64> sohbetler{1, 2}, kisiler{5};
                const qint64 n = co_await d.forwardMessage(9, sohbetler, kisiler);
                cikti = QString::number(n);
            },
            [](TeamsRepository &d) -> QCoro::Task<> {
                // The note comes first and the reason second, while the body carries "reason"
                // before "note". Swapping the arguments would show in the body check.
                cikti = co_await d.reportMessage(9, QStringLiteral("not"), QStringLiteral("spam"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> {
                (void)co_await d.directConversation(5, QStringLiteral("k3"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> {
                const QList<qint64> uyeler{4, 5};
                (void)co_await d.createGroup(QStringLiteral("Ekip"), uyeler, QStringLiteral("k4"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> {
                const QList<qint64> idler = co_await d.blockedUserIds();
                // Each id is followed by a blank, hence the trailing one in the expected "3 4 ".
                for (qint64 id : idler)
                    cikti += QString::number(id) + QLatin1Char(' ');
            },
            [](TeamsRepository &d) -> QCoro::Task<> { co_await d.blockUser(5); },
            [](TeamsRepository &d) -> QCoro::Task<> {
                (void)co_await d.setFavorite(QStringLiteral("user"), 5, true);
            },
            [](TeamsRepository &d) -> QCoro::Task<> { co_await d.setStatus(QStringLiteral("busy")); },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.erpProjects(); },
            [](TeamsRepository &d) -> QCoro::Task<> {
                const QList<qint64> uyeler{4};
                (void)co_await d.createProject(QStringLiteral("Depo"), uyeler, std::nullopt,
                                               QStringLiteral("k5"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.updateProject(2); },
            [](TeamsRepository &d) -> QCoro::Task<> {
                (void)co_await d.setProjectMemberRole(2, 4, QStringLiteral("manager"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.archiveProject(2); },
            [](TeamsRepository &d) -> QCoro::Task<> {
                TeamsMeetingInput g;
                g.title = QStringLiteral("Plan");
                (void)co_await d.createMeeting(g, QStringLiteral("k6"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> {
                (void)co_await d.respondMeeting(4, QStringLiteral("accepted"));
            },
            [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.removeMeetingParticipant(4, 5); },
        };
        // An empty text means the call ended without either failure type. It has to run before
        // sonIstek, since the call is what sends the request.
        QCOMPARE(hataMetni(o, cagrilar.at(cagri)), QString());
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yontem, yontem);
        QCOMPARE(i.yol, kKok + yol);
        // Compared in decoded form, so "q=a b" matches although the blank is percent-encoded in a
        // URL.
        QCOMPARE(i.sorgu.toString(QUrl::FullyDecoded), sorgu);
        // An empty govde skips the check. Otherwise the body is compared as dumped text, so the
        // order of the keys counts as well as their values.
        if (!govde.isEmpty())
            QCOMPARE(QString::fromStdString(i.json().dump()), govde);
        // Checked for every row: where kimlik is empty, the operation must not send an id.
        QCOMPARE(QString::fromLatin1(i.baslik("X-Istek-Kimligi")), kimlik);
        // What the calls that answer a value made of the reply: "forwarded" 2.0 is 2, a report
        // without a message is acknowledged, only positive whole ids are blocked.
        const QMap<QString, QString> ciktilar{
            {QStringLiteral("forward"), QStringLiteral("2")},
            {QStringLiteral("report"), QStringLiteral("Bildiriminiz alındı.")},
            {QStringLiteral("blocked"), QStringLiteral("3 4 ")}};
        // value() gives an empty string for a tag that is not in the map, so the remaining rows
        // must leave cikti empty. The keys have to equal the row names.
        QCOMPARE(cikti, ciktilar.value(QString::fromUtf8(QTest::currentDataTag())));
    }

    // A transport failure worded by the operation: a prefix for the reads, the answer's or the
    // transport's text for the writes; a refusal keeps the server's message.
    void hatalar() {
        // The cases share one server and reuse its paths, so each reply is scripted right before
        // the call that should meet it; their order cannot be changed freely.
        Ortam o;
        const QString yol = kKok + QStringLiteral("/teams/bootstrap");
        o.sunucu.yanitla("GET", yol, Yanit::dusur());
        const QString okuma =
            hataMetni(o, [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.bootstrap(); });
        // The prefix is 19 characters long, so a size above 20 asks for at least two more
        // characters of cause after it. The cause itself is not compared.
        QVERIFY2(okuma.startsWith(QStringLiteral("Teams yüklenemedi: ")) && okuma.size() > 20,
                 qPrintable(okuma));
        o.sunucu.zarfYanitla("GET", yol, 403, false, QStringLiteral("Ekip alanı kapalı."));
        QCOMPARE(hataMetni(o, [](TeamsRepository &d) -> QCoro::Task<> { (void)co_await d.bootstrap(); }),
                 QStringLiteral("Ekip alanı kapalı."));
        // A wrong shape fails as a type error.
        o.sunucu.zarfYanitla("GET", yol, 200, true, QString(), Json{{"favorites", Json::object()}});
        // The envelope reports success with status 200, so the failure can only come from reading
        // the data, where "favorites" is an object.
        QVERIFY(hataMetni(o, [](TeamsRepository &d) -> QCoro::Task<> {
                    (void)co_await d.bootstrap();
                }).startsWith(QStringLiteral("tür: ")));
        const QString grup = kKok + QStringLiteral("/teams/groups");
        o.sunucu.zarfYanitla("POST", grup, 403, false, QStringLiteral("Grup açma yetkiniz yok."));
        QCOMPARE(hataMetni(o,
                           [](TeamsRepository &d) -> QCoro::Task<> {
                               (void)co_await d.createGroup(QStringLiteral("A"), QList<qint64>(),
                                                            QStringLiteral("k"));
                           }),
                 QStringLiteral("Grup açma yetkiniz yok."));
        // A write whose reply was lost says it may have been stored.
        o.sunucu.yanitla("POST", grup, Yanit::dusur());
        // The same kind of drop gave the read above its own prefix; for this write the text must
        // be exactly kBelirsiz.
        QCOMPARE(hataMetni(o,
                           [](TeamsRepository &d) -> QCoro::Task<> {
                               (void)co_await d.createGroup(QStringLiteral("A"), QList<qint64>(),
                                                            QStringLiteral("k"));
                           }),
                 ModulHatasi::kBelirsiz);
        // The reply has an "id" at the top but no "conversation" object around it, which is the
        // shape the createGroup row above answers with.
        o.sunucu.zarfYanitla("POST", grup, 200, true, QString(), Json{{"id", 1}});
        QVERIFY(hataMetni(o, [](TeamsRepository &d) -> QCoro::Task<> {
                    (void)co_await d.createGroup(QStringLiteral("A"), QList<qint64>(), QStringLiteral("k"));
                }).startsWith(QStringLiteral("tür: ")));
        // A refused status change goes unnoticed.
        o.sunucu.zarfYanitla("POST", kKok + QStringLiteral("/teams/status"), 200, false,
                             QStringLiteral("Hayır"));
        // The refusal comes in the envelope under status 200, not as an HTTP error, and setStatus
        // must still end normally.
        QCOMPARE(
            hataMetni(o,
                      [](TeamsRepository &d) -> QCoro::Task<> { co_await d.setStatus(QStringLiteral("x")); }),
            QString());
    }

    // The quiet calls never fail.
    void sessizler() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kKok + QStringLiteral("/teams/conversations/3/state"), 500, false,
                             QStringLiteral("x"));
        o.sunucu.zarfYanitla("GET", kKok + QStringLiteral("/teams/conversations/3/pinned"), 500, false,
                             QStringLiteral("x"));
        // The one call here that meets a dropped connection; the other three get a 500 answer, so
        // both kinds of failure are covered.
        o.sunucu.yanitla("POST", kKok + QStringLiteral("/teams/conversations/3/read"), Yanit::dusur());
        o.sunucu.zarfYanitla("POST", kKok + QStringLiteral("/teams/conversations/3/typing"), 500, false,
                             QString());
        // Both results start with values a failed call must not leave behind: lastReadId 5 and a
        // list of one item. Finding 0 and an empty list afterwards shows the calls returned
        // defaults; with default starting values the checks would prove nothing.
        TeamsConvState durum;
        durum.lastReadId = 5;
        QList<TeamsPinned> sabit{TeamsPinned{}};
        QCOMPARE(hataMetni(o,
                           [&](TeamsRepository &d) -> QCoro::Task<> {
                               // The calls run one after another in one coroutine. An exception
                               // from one would skip the rest and show up as a non-empty text.
                               durum = co_await d.convState(3);
                               sabit = co_await d.pinned(3);
                               co_await d.markRead(3);
                               co_await d.sendTyping(3);
                           }),
                 QString());
        QCOMPARE(durum.lastReadId, 0);
        QVERIFY(!durum.typingName);
        QVERIFY(sabit.isEmpty());
    }

    // The upload is the one operation here sent as a multipart form, so its raw bytes are searched
    // and not parsed as JSON. The reply is an ordinary message object.
    void dosyaYukleme() {
        Ortam o;
        const QString yol = kKok + QStringLiteral("/teams/conversations/3/upload");
        o.sunucu.zarfYanitla("POST", yol, 200, true, QString(), kMesaj);
        QCOMPARE(hataMetni(o,
                           [](TeamsRepository &d) -> QCoro::Task<> {
                               (void)co_await d.postAttachment(3, QByteArrayLiteral("%PDF-1.4"),
                                                               QStringLiteral("rapor.pdf"),
                                                               QStringLiteral("k9"));
                           }),
                 QString());
        const AlinanIstek i = o.sunucu.sonIstek();
        // Only the start is compared, because the boundary that follows is part of the same
        // header.
        QVERIFY(i.baslik("Content-Type").startsWith("multipart/form-data"));
        // The caption part is expected although the call passes no caption.
        QVERIFY(i.govde.contains("name=\"caption\""));
        QVERIFY(i.govde.contains("name=\"file\"; filename=\"rapor.pdf\""));
        // The request id travels in the same header as for the JSON writes.
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArrayLiteral("k9"));
    }
};

} // namespace tst_teams_repository

#include "tests/destek/test_kaydi.h"
// The test class has Q_OBJECT inside a .cpp, so the moc output has to be included here, after the
// class definition; without it the meta-object code would be missing at link time.
QTEST_MAIN(tst_teams_repository::TstTeamsRepository)
#include "tst_teams_repository.moc"
