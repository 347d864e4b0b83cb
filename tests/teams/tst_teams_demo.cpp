/*
 * Runs the Teams repository and the unread counter against a demo server and checks the rules and
 * data that come back. Each test creates its own DemoOturumu, signs a user in with kur(), and then
 * takes the repository, and where needed the counter, from that session. Calls return coroutine
 * tasks, which bekle() carries through to a result or an exception. Since each test has its own
 * session object, a test sets up what it changes and what it compares with by itself.
 */
#include "app/teams/teams_hata.h"
#include "app/teams/teams_okunmamis.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <nlohmann/json.hpp>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace tst_teams_demo {

namespace {

// A colleague writes through the stand-in's own switch.
bool meslektasYazar(DemoOturumu &o, qint64 sohbet, qint64 kim, const char *govde) {
    QNetworkAccessManager ag;
    QNetworkRequest istek(QUrl(o.sunucu.apiAdresi().toString() + QStringLiteral("/_demo/teams/yaz")));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // The text must be valid UTF-8, because dump() throws on anything else.
    const Json g{{"conversation_id", sohbet}, {"user_id", kim}, {"body", govde}};
    QNetworkReply *y = ag.post(istek, QByteArray::fromStdString(g.dump()));
    // The spy is connected before the event loop runs again, so the end of the request cannot slip
    // by unseen.
    QSignalSpy bitti(y, &QNetworkReply::finished);
    // A timeout makes wait() return false. HTTP error statuses such as 404 or 422 also end in
    // finished, so error() has to be checked as well.
    const bool tamam = bitti.wait(5000) && y->error() == QNetworkReply::NoError;
    y->deleteLater();
    return tamam;
}

} // namespace

class TstTeamsDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The meeting rules a server applies: a participant keeps the notes but not the rest, an end
    // must follow the start, a cancelled meeting takes no answer.
    void toplantiKurallari() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        TeamsRepository &depo = teamsRepositoryProvider(*o.oturum);
        const TeamsBootstrap b = bekle(depo.bootstrap(), 10000);
        std::optional<TeamsMeetingDetail> baskasinin;
        // Looks for a meeting that the signed-in user takes part in without organising it. Who
        // organises is read from the detail, so each candidate costs a request, and the loop stops
        // at the first match.
        for (const TeamsMeeting &m : b.meetings)
            if (m.myStatus != QStringLiteral("cancelled"))
                if (const TeamsMeetingDetail d = bekle(depo.meetingDetail(m.id)); !d.isOrganizer) {
                    baskasinin = d;
                    break;
                }
        // QVERIFY leaves the test function on failure, so the dereferences of baskasinin below are
        // never reached without a value.
        QVERIFY(baskasinin);
        // Reduces a call to one number: 200 for any success, the error's own code for a TeamsHata,
        // and 0 when that error carries none. The 200 is not read from the reply.
        auto kod = [](QCoro::Task<TeamsMeetingDetail> g) -> int {
            try {
                bekle(std::move(g));
                return 200;
            } catch (const TeamsHata &h) {
                return h.kod().value_or(0);
            }
        };
        QCOMPARE(kod(depo.updateMeeting(baskasinin->id, Json{{"notes", "not"}, {"decisions", ""}})), 200);
        QCOMPARE(kod(depo.updateMeeting(baskasinin->id, Json{{"title", "x"}})), 403);
        TeamsMeetingInput g;
        g.title = QStringLiteral("Kural");
        g.startsAt = QDateTime(demo::demoBugun().addDays(1), QTime(10, 0));
        // An end equal to the start is the edge case: it is refused with 422, while an end 60
        // seconds later is accepted below.
        g.endsAt = g.startsAt;
        QCOMPARE(kod(depo.createMeeting(g, QString())), 422);
        g.endsAt = g.startsAt.addSecs(60);
        const TeamsMeetingDetail m = bekle(depo.createMeeting(g, QString()));
        // The change carries an end and no start, so it has to be judged against what the meeting
        // already holds.
        QCOMPARE(kod(depo.updateMeeting(m.id, Json{{"ends_at", "2000-01-01T00:00"}})), 422);
        bekle(depo.cancelMeeting(m.id));
        QCOMPARE(kod(depo.respondMeeting(m.id, QStringLiteral("declined"))), 422);
        // Cancelled, it is gone for its members: out of the list, and its detail says so too.
        const TeamsBootstrap sonra = bekle(depo.bootstrap(), 10000);
        QVERIFY(std::none_of(sonra.meetings.begin(), sonra.meetings.end(),
                             [&m](const TeamsMeeting &x) { return x.id == m.id; }));
        // Reading the cancelled meeting gives 404, whereas answering it gave 422 above.
        QCOMPARE(kod(depo.meetingDetail(m.id)), 404);
    }

    // The large set adds a project of 200 members, 20 sections and 50 meetings.
    void buyukProje() {
        // The settings are changed before the session object is built, because they are handed
        // over in its constructor.
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.teamsMesajSayisi = 60;
        DemoOturumu o(a);
        QVERIFY(o.kur(1));
        TeamsRepository &depo = teamsRepositoryProvider(*o.oturum);
        const TeamsBootstrap b = bekle(depo.bootstrap(), 10000);
        // Zero stands for "not found", and the check after the loop stops the test before a detail
        // is requested for it.
        qint64 buyuk = 0;
        for (const TeamsProject &p : b.projects)
            if (p.memberCount == 200)
                buyuk = p.id;
        QVERIFY(buyuk);
        const TeamsProjectDetail p = bekle(depo.projectDetail(buyuk), 10000);
        QCOMPARE(p.members.size(), 200);
        QCOMPARE(p.sections.size(), 20);
        QCOMPARE(p.meetings.size(), 50);
    }

    // The stand-in's workspace as the owner meets it: colleagues, groups, projects, meetings,
    // messages paged by 50, a colleague's message raising the count and reading it lowering it.
    void calismaAlani() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        TeamsRepository &depo = teamsRepositoryProvider(*o.oturum);
        const TeamsBootstrap b = bekle(depo.bootstrap(), 10000);
        QVERIFY(b.user);
        QCOMPARE(b.user->id, 1);
        QVERIFY(b.contacts.size() >= 30);
        QCOMPARE(b.groups.size(), 10);
        QCOMPARE(b.projects.size(), 6);
        QVERIFY(b.meetings.size() >= 10);
        QVERIFY(!b.favorites.isEmpty());
        // An entry may lack a conversation; that becomes 0 and fails the next check. first() needs
        // a list that is not empty.
        const qint64 sohbet = b.recent.first().conversationId.value_or(0);
        QVERIFY(sohbet > 0);
        const QList<TeamsMessage> sayfa = bekle(depo.messages(sohbet), 10000);
        QVERIFY(!sayfa.isEmpty() && sayfa.size() <= 50);
        // Only a full page suggests that older messages exist; a shorter one is taken as the whole
        // conversation.
        if (sayfa.size() == 50) {
            const QList<TeamsMessage> onceki = bekle(depo.messages(sohbet, sayfa.first().id), 10000);
            // A page runs from older to newer, so its first id serves as the cursor, and the last
            // message of the earlier page must lie below it.
            QVERIFY(!onceki.isEmpty() && onceki.last().id < sayfa.first().id);
        }

        TeamsOkunmamis &sayac = teamsOkunmamisProvider(*o.oturum);
        // Reading the conversation first leaves none of its messages in the starting count. Other
        // conversations may still hold unread ones, so the checks compare with once and not with
        // zero.
        bekle(depo.markRead(sohbet), 10000);
        bekle(sayac.yenile(), 10000);
        const int once = sayac.deger();
        QVERIFY(meslektasYazar(o, sohbet, 5001, "Merhaba, depoya bakar mısın?"));
        bekle(sayac.yenile(), 10000);
        QCOMPARE(sayac.deger(), once + 1);
        bekle(depo.markRead(sohbet), 10000);
        bekle(sayac.yenile(), 10000);
        QCOMPARE(sayac.deger(), once);

        // A message sent again under its id is written once.
        const TeamsMessage a = bekle(
            depo.postMessage(sohbet, QStringLiteral("Tamam"), std::nullopt, QStringLiteral("k-1")), 10000);
        const TeamsMessage c = bekle(
            depo.postMessage(sohbet, QStringLiteral("Tamam"), std::nullopt, QStringLiteral("k-1")), 10000);
        // Both posts carry the key "k-1"; equal ids show that the second returned the message
        // already written.
        QCOMPARE(a.id, c.id);
    }

    // The demo project manager leads projects the owner sees as a member's; the plain member
    // leads none. Both sign in with their own workspace and count.
    void demoRolleri_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<int>("yonettigi");
        QTest::addColumn<int>("uyeOldugu");
        // The ids are wrapped in qint64 because the type of a cell must match its column, and a
        // plain 201 is an int. The last number counts all listed projects, so this user manages 2
        // of 5.
        QTest::newRow("proje yöneticisi") << qint64(201) << 2 << 5;
        QTest::newRow("ekip üyesi") << qint64(202) << 0 << 3;
    }
    void demoRolleri() {
        QFETCH(qint64, kullanici);
        QFETCH(int, yonettigi);
        QFETCH(int, uyeOldugu);
        DemoOturumu o;
        QVERIFY(o.kur(kullanici));
        TeamsRepository &depo = teamsRepositoryProvider(*o.oturum);
        const TeamsBootstrap b = bekle(depo.bootstrap(), 10000);
        QVERIFY(b.user);
        QCOMPARE(b.user->id, kullanici);
        QVERIFY(!b.groups.isEmpty());
        QCOMPARE(b.projects.size(), uyeOldugu);
        int yonetilen = 0;
        // Whether the user manages a project is read from its detail, which takes one request per
        // project.
        for (const TeamsProject &p : b.projects)
            yonetilen += bekle(depo.projectDetail(p.id), 10000).isManager ? 1 : 0;
        QCOMPARE(yonetilen, yonettigi);
        // Id 1 is the user the other tests sign in as, and must be among this user's contacts.
        QVERIFY(std::any_of(b.contacts.begin(), b.contacts.end(),
                            [](const TeamsContact &k) { return k.id == 1; }));
        TeamsOkunmamis &sayac = teamsOkunmamisProvider(*o.oturum);
        bekle(sayac.yenile(), 10000);
        QVERIFY(sayac.deger() > 0);
    }
};

} // namespace tst_teams_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_demo::TstTeamsDemo)
#include "tst_teams_demo.moc"
