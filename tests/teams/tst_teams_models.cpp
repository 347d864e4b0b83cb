/*
 * Checks how the Teams models are read from JSON and what they derive from it: names, snippets,
 * size labels, addresses and meeting times. The lowest layer is a set of tolerant value readers,
 * tested on their own first. The models are then parsed from literal JSON, where defaults and
 * fallbacks show as fields that were left out, blank or zero. Some fields are read strictly, and a
 * wrong type there throws TeamsTurHatasi for the whole object. No server is involved, so the JSON
 * text is the only input.
 */
#include "app/teams/teams_workspace_models.h"

#include <nlohmann/json.hpp>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::teams;

namespace tst_teams_models {

// parse() throws on malformed text, so a typing slip in a test's JSON does not pass as an empty
// object.
Json j(const char *metin) {
    return Json::parse(metin);
}

// The value of a one-key object, so rows can be written as JSON text.
Json deger(const QString &metin) {
    // The wrapped text keeps its JSON type: 12 becomes {"v": 12}, a number, while "12" in quotes
    // becomes a string. The element is copied into the result before the temporary object is gone.
    return Json::parse("{\"v\": " + metin.toStdString() + "}")["v"];
}

class TstTeamsModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives one value and what four readers make of it. toInt falls back to 0, while
    // toIntOrNull gives none for anything that is not a positive whole number.
    void okuyucular_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("tam");
        QTest::addColumn<qint64>("yoksa"); // -1: none
        QTest::addColumn<bool>("bayrak");
        QTest::addColumn<QString>("metin"); // "<yok>": none
        QTest::newRow("12") << "12" << 12LL << 12LL << false << "12";
        QTest::newRow("\"12\"") << "\"12\"" << 12LL << 12LL << false << "12";
        QTest::newRow("\"1.5\"") << "\"1.5\"" << 0LL << -1LL << false << "1.5";
        // A floating-point number does not count as whole, even with nothing after the point, yet
        // its text form keeps the ".0".
        QTest::newRow("2.0 gerçek sayı") << "2.0" << 0LL << -1LL << false << "2.0";
        QTest::newRow("harfler") << "\"abc\"" << 0LL << -1LL << false << "abc";
        QTest::newRow("null") << "null" << 0LL << -1LL << false << "<yok>";
        // Zero counts as no value for toIntOrNull, which lets a field such as an id use 0 for
        // "none".
        QTest::newRow("0") << "0" << 0LL << -1LL << false << "0";
        // The two number readers part here: toInt keeps -3, toIntOrNull drops it.
        QTest::newRow("\"-3\"") << "\"-3\"" << -3LL << -1LL << false << "-3";
        QTest::newRow("boş metin") << "\"\"" << 0LL << -1LL << false << "<yok>";
        QTest::newRow("\"7\"") << "\"7\"" << 7LL << 7LL << false << "7";
        // A JSON true is not read as the number 1, although the number 1 is read as true in the
        // next row.
        QTest::newRow("true") << "true" << 0LL << -1LL << true << "true";
        QTest::newRow("1") << "1" << 1LL << 1LL << true << "1";
        QTest::newRow("\"1\"") << "\"1\"" << 1LL << 1LL << true << "1";
        QTest::newRow("\"true\"") << "\"true\"" << 0LL << -1LL << true << "true";
        // The match is case-sensitive: "true" is accepted and "TRUE" is not.
        QTest::newRow("\"TRUE\"") << "\"TRUE\"" << 0LL << -1LL << false << "TRUE";
        QTest::newRow("\"yes\"") << "\"yes\"" << 0LL << -1LL << false << "yes";
        QTest::newRow("boşluklar") << "\"   \"" << 0LL << -1LL << false << "<yok>";
        // Text made only of spaces is absent, but spaces around other text are kept; trimming is
        // left to the models.
        QTest::newRow("\" a \"") << "\" a \"" << 0LL << -1LL << false << " a ";
    }
    void okuyucular() {
        QFETCH(QString, json);
        QFETCH(qint64, tam);
        QFETCH(qint64, yoksa);
        QFETCH(bool, bayrak);
        QFETCH(QString, metin);
        const Json v = deger(json);
        QCOMPARE(toInt(v), tam);
        // The mark -1 cannot clash with a real expectation, because toIntOrNull gives none for
        // negative numbers, as the "-3" row shows.
        QCOMPARE(toIntOrNull(v), yoksa < 0 ? std::nullopt : std::optional<qint64>(yoksa));
        QCOMPARE(iN(v), toIntOrNull(v));
        QCOMPARE(toBool(v), bayrak);
        QCOMPARE(str(v), metin == QLatin1String("<yok>") ? std::nullopt : std::optional<QString>(metin));
    }

    // A wrong kind of value where the reply is read strictly fails it whole; other odd values
    // are absorbed.
    void katiOkuma_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("basarisiz");
        QTest::newRow("favoriler nesne") << R"({"favorites": {"a": 1}})" << true;
        QTest::newRow("kişi listesinde sayı") << R"({"contacts": [1]})" << true;
        QTest::newRow("ad sayı") << R"({"contacts": [{"id": 1, "first_name": 5}]})" << true;
        QTest::newRow("kullanıcı e-postası liste") << R"({"user": {"id": 1, "email": []}})" << true;
        QTest::newRow("grup türü sayı") << R"({"groups": [{"id": 1, "type": 2}]})" << true;
        // A user that is not an object is absorbed, while an object with a wrongly typed e-mail,
        // as in the row above, fails the whole reply.
        QTest::newRow("kullanıcı metin") << R"({"user": "ali"})" << false;
        QTest::newRow("listeler null") << R"({"contacts": null, "groups": null})" << false;
        // Numeric fields go through tolerant reading, so text in them does not fail the reply, not
        // even "x".
        QTest::newRow("sayılar metin") << R"({"contacts": [{"id": "5", "unread_count": "x"}]})" << false;
    }
    void katiOkuma() {
        QFETCH(QString, json);
        QFETCH(bool, basarisiz);
        bool atti = false;
        try {
            (void)TeamsBootstrap::fromJson(Json::parse(json.toStdString()));
        } catch (const TeamsTurHatasi &) {
            // Only this exception type counts as a strict refusal; any other kind is not caught
            // here.
            atti = true;
        }
        QCOMPARE(atti, basarisiz);
    }

    void onyukleme() {
        // The user and a contact share id 3 but differ in last name, so the checks can tell which
        // one nameById() takes. In the raw string "\/" reaches the parser as written, and JSON
        // decodes it to a plain slash.
        const TeamsBootstrap b = TeamsBootstrap::fromJson(j(R"({
            "user": {"id": 3, "first_name": " Ayşe", "last_name": "Kaya ", "email": null},
            "contacts": [{"id": 3, "first_name": "Ayşe", "last_name": "Demir"},
                         {"id": 4, "first_name": "Mehmet", "last_name": "", "unread_count": "2"}],
            "groups": [{"id": 9, "title": "  "}, {"id": 10, "title": " Satış "}],
            "favorites": [{"target_type": "user", "target_id": 4, "conversation_id": "0"}],
            "meetings": [{"id": 1, "provider_meeting_url": "", "meeting_url": "https:\/\/m/1"},
                         {"id": 2, "provider_meeting_url": null, "meeting_url": "https:\/\/m/2", "is_past": "1"}]})"));
        QVERIFY(b.user);
        // The stray spaces in " Ayşe" and "Kaya " must not survive into the joined name.
        QCOMPARE(b.user->fullName(), QStringLiteral("Ayşe Kaya"));
        // The JSON gives no status, so this is the default.
        QCOMPARE(b.user->status, QStringLiteral("online"));
        // The contact of the user's id keeps its own name.
        QCOMPARE(b.nameById().value(3), QStringLiteral("Ayşe Demir"));
        QCOMPARE(b.nameById().value(4), QStringLiteral("Mehmet"));
        QCOMPARE(b.contacts.at(1).unreadCount, 2);
        // A title of spaces falls back to the general label, while " Satış " is only trimmed.
        QCOMPARE(b.groups.at(0).displayTitle(), QStringLiteral("Konuşma"));
        QCOMPARE(b.groups.at(1).displayTitle(), QStringLiteral("Satış"));
        QVERIFY(b.isFavorite(QStringLiteral("user"), 4));
        // The target type is compared with its case, so "User" does not match the stored "user".
        QVERIFY(!b.isFavorite(QStringLiteral("User"), 4));
        QCOMPARE(b.favorites.at(0).conversationId, std::nullopt);
        QCOMPARE(b.meetings.at(0).meetingUrl, std::nullopt);
        QCOMPARE(b.meetings.at(1).meetingUrl, QStringLiteral("https://m/2"));
        QVERIFY(b.meetings.at(1).isPast);
        QCOMPARE(b.meetings.at(0).myStatus, QStringLiteral("invited"));
        const TeamsSearchResult s =
            TeamsSearchResult::fromJson(j(R"({"groups": [{"id": 2, "title": "A", "unread_count": 5}]})"));
        // The unread count of 5 in the JSON is not taken over for a search result.
        QCOMPARE(s.groups.at(0).unreadCount, 0);
        QVERIFY(!s.isEmpty());
        QVERIFY(TeamsSearchResult::fromJson(j("{}")).isEmpty());
    }

    void mesaj_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("ozet");
        QTest::addColumn<bool>("ekVar");
        // Line breaks count as white space: the run of spaces and breaks between the two words
        // shrinks to one space, and the ends are trimmed.
        QTest::newRow("boşluklar toplanır") << "{\"body\": \"  iki\\n\\n  kelime \"}"
                                            << "iki kelime" << false;
        QTest::newRow("90 karakter") << QStringLiteral(R"({"body": "%1"})").arg(QString(90, QLatin1Char('a')))
                                     << QString(90, QLatin1Char('a')) << false;
        // One character over the limit: the text is cut to 90 and the ellipsis is added after
        // them, so a shortened snippet is 91 characters long.
        QTest::newRow("91 karakter") << QStringLiteral(R"({"body": "%1"})").arg(QString(91, QLatin1Char('a')))
                                     << QString(90, QLatin1Char('a')) + QStringLiteral("…") << false;
        // A path made of spaces is no attachment, so neither label applies and the snippet stays
        // empty.
        QTest::newRow("boş yol ek değil") << R"({"body": "", "attachment_path": "   "})"
                                          << "" << false;
        QTest::newRow("resim") << R"({"attachment_path": "/a.png", "attachment_is_image": 1})"
                               << "📷 Fotoğraf" << true;
        // For a message the number 1 marks an image but the text "true" does not, so the file name
        // is shown. TeamsPinned accepts "true" in mesajAlanlari(), so the two must not share one
        // reader unnoticed.
        QTest::newRow("\"true\" resim değil")
            << R"({"attachment_path": "/a.png", "attachment_is_image": "true", "attachment_name": "a.png"})"
            << "📎 a.png" << true;
        QTest::newRow("adsız dosya") << R"({"attachment_path": "/a"})"
                                     << "📎 Dosya" << true;
    }
    void mesaj() {
        QFETCH(QString, json);
        QFETCH(QString, ozet);
        QFETCH(bool, ekVar);
        const TeamsMessage m = TeamsMessage::fromJson(Json::parse(json.toStdString()));
        QCOMPARE(m.snippet(), ozet);
        QCOMPARE(m.hasAttachment(), ekVar);
    }

    void mesajAlanlari() {
        const TeamsMessage m =
            TeamsMessage::fromJson(j(R"({"id": 5, "sender_id": "x", "reply_to_id": "0"})"));
        // An unreadable sender is present with id 0, whereas a missing one is none. The reply's id
        // follows another rule, where "0" means none.
        QCOMPARE(m.senderId, std::optional<qint64>(0));
        QCOMPARE(m.replyToId, std::nullopt);
        QCOMPARE(TeamsMessage::fromJson(j("{}")).senderId, std::nullopt);
        const TeamsPinned p = TeamsPinned::fromJson(
            j(R"({"body": " ", "attachment_name": "x.jpg", "attachment_is_image": "true"})"));
        QCOMPARE(p.snippet(), QStringLiteral("📷 Fotoğraf"));
        // The image flag alone makes no photo label; without an attachment name the snippet is
        // empty.
        QCOMPARE(TeamsPinned::fromJson(j(R"({"attachment_is_image": true})")).snippet(), QString());
        const TeamsConvState d =
            TeamsConvState::fromJson(j(R"({"last_read_id": "8", "typing": {"name": " Ali "}})"));
        QCOMPARE(d.lastReadId, 8);
        QCOMPARE(d.typingName, QStringLiteral("Ali"));
        // A blank name counts as nobody typing, not as someone without a name.
        QCOMPARE(TeamsConvState::fromJson(j(R"({"typing": {"name": "  "}})")).typingName, std::nullopt);
    }

    void ekBoyu_data() {
        QTest::addColumn<qint64>("bayt");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("1023") << 1023LL << "1023 B";
        QTest::newRow("1024") << 1024LL << "1.0 KB";
        QTest::newRow("1536") << 1536LL << "1.5 KB";
        // The unit is chosen from the byte count before rounding: 1048575 is below 1024 × 1024, so
        // it stays in KB, and 1023.999 rounds up to "1024.0".
        QTest::newRow("1048575") << 1048575LL << "1024.0 KB";
        QTest::newRow("1048576") << 1048576LL << "1.0 MB";
    }
    void ekBoyu() {
        QFETCH(qint64, bayt);
        QFETCH(QString, etiket);
        TeamsMessage m;
        m.attachmentSize = bayt;
        QCOMPARE(m.attachmentSizeLabel(), etiket);
    }

    // Only a path of the API's host makes an address: the token goes to no other host.
    void ekAdresi_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("adres"); // empty: none
        const QString k = QStringLiteral("https://api.ornek.com:8443/uploads/a.png");
        QTest::newRow("baştaki /") << "/uploads/a.png" << k;
        // With or without the leading slash the path hangs off the root of the host, not off
        // "/api/mobile", and the port is kept.
        QTest::newRow("/ olmadan") << "uploads/a.png" << k;
        // A relative address that starts with "//" names a host of its own, so plain URL
        // resolution would leave the API's host; the result must be none.
        QTest::newRow("başka sunucu //") << "//kotu.com/a.png"
                                         << "";
        QTest::newRow("tam adres") << "https://kotu.com/a.png"
                                   << "";
        QTest::newRow("şema") << "javascript:alert(1)"
                              << "";
        QTest::newRow("ters eğik") << "\\\\kotu.com\\a"
                                   << "";
    }
    void ekAdresi() {
        QFETCH(QString, yol);
        QFETCH(QString, adres);
        TeamsMessage m;
        m.attachmentPath = yol;
        const std::optional<QUrl> u =
            m.attachmentUrl(QUrl(QStringLiteral("https://api.ornek.com:8443/api/mobile")));
        // An empty string stands for none on both sides, matching the empty cells of the table.
        QCOMPARE(u ? u->toString() : QString(), adres);
    }

    void zamanlar() {
        const QString bas = QStringLiteral("2024-03-05 14:00:00");
        // The end time is shown when both fall on the same day; the next check ends on another day
        // and shows the start alone. The inputs also mix a space and a "T" as separator, with and
        // without seconds.
        QCOMPARE(teamsMeetingWhen(bas, QStringLiteral("2024-03-05T15:30:00")),
                 QStringLiteral("Sal 05.03 14:00–15:30"));
        QCOMPARE(teamsMeetingWhen(bas, QStringLiteral("2024-03-06 09:00")),
                 QStringLiteral("Sal 05.03 14:00"));
        QCOMPARE(teamsMeetingWhen(std::nullopt, QStringLiteral("2024-03-06 09:00")), QString());
        // A zone keeps the fields as written.
        const auto z = teamsParseDate(QStringLiteral("2024-03-05T23:30:00Z"));
        QVERIFY(z);
        QCOMPARE(z->time(), QTime(23, 30));
        QCOMPARE(z->timeSpec(), Qt::UTC);
        QCOMPARE(teamsParseDate(QStringLiteral("2024-03-05"))->date(), QDate(2024, 3, 5));
        QCOMPARE(teamsParseDate(QStringLiteral("yarın")), std::nullopt);

        TeamsMeetingInput g;
        g.title = QStringLiteral("Plan");
        g.startsAt = QDateTime(QDate(2024, 3, 5), QTime(9, 5));
        g.endsAt = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
        g.participantIds = {4, 7};
        QCOMPARE(TeamsMeetingInput::fmt(g.startsAt), QStringLiteral("2024-03-05T09:05"));
        // The whole text is compared, so the order of the keys matters as well. Unset texts are
        // sent as empty strings, but project_id is left out until a project is set.
        QCOMPARE(
            QString::fromStdString(g.toJson().dump()),
            QStringLiteral(
                R"({"title":"Plan","starts_at":"2024-03-05T09:05","ends_at":"2024-03-05T10:00",)"
                R"("meeting_url":"","description":"","invite_project_members":false,"participant_ids":[4,7]})"));
        g.projectId = 3;
        // Once set, project_id sits right after description; the fragment checks its place as well
        // as its value.
        QVERIFY(QString::fromStdString(g.toJson().dump())
                    .contains(QStringLiteral(R"("description":"","project_id":3,)")));
    }

    void calismaAlani() {
        const TeamsProjectDetail p = TeamsProjectDetail::fromJson(j(R"({"id": 2, "erp_project_id": "0",
            "is_manager": "1", "sections": [{"label": "Genel", "conversation_id": 11, "key": null}],
            "members": [{"user_id": 4, "name": "Ali", "role": " "}]})"));
        QCOMPARE(p.erpProjectId, std::nullopt);
        QVERIFY(p.isManager);
        QCOMPARE(p.sections.at(0).conversationId, std::optional<qint64>(11));
        QCOMPARE(p.members.at(0).role, std::nullopt);
        // The member has no status in the JSON, so the label is the default.
        QCOMPARE(p.members.at(0).statusLabel, QStringLiteral("Online"));
        bool atti = false;
        // A null key was accepted in the section above; a number in the same field fails the whole
        // project.
        try {
            (void)TeamsProjectDetail::fromJson(j(R"({"sections": [{"key": 5}]})"));
        } catch (const TeamsTurHatasi &) {
            atti = true;
        }
        QVERIFY(atti);
        const TeamsMeetingDetail d =
            TeamsMeetingDetail::fromJson(j(R"({"participants": [{"user_id": 1, "is_organizer": 1}]})"));
        // Without a status a participant counts as invited, the same default as myStatus of a
        // meeting.
        QCOMPARE(d.participants.at(0).status, QStringLiteral("invited"));
        QVERIFY(d.participants.at(0).isOrganizer);
    }
};

} // namespace tst_teams_models

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_teams_models::TstTeamsModels)
#include "tst_teams_models.moc"
