/*
 * Drives the project view, its dialogs and the panel around them against a demo server, with real
 * widgets, clicks and a clock moved by hand. A server test builds an Ortam, waits in kur for the
 * first bootstrap, opens a view with gorunum and acts through menus or mouse clicks. It then
 * checks three things: the view's own detail, the callbacks that Ortam recorded, and the number of
 * requests that reached the server. kur must succeed first, because b, proje and gorunum read the
 * session and bootstrap without checking them. The sorting tests call plain functions and need no
 * server.
 */
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/teams/teams_hata.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_paneli.h"
#include "app/teams/teams_proje.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_sohbet.h"
#include "tests/destek/bekle.h"
#include "tests/teams/teams_test_ortami.h"

#include <nlohmann/json.hpp>

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace tst_teams_proje {

namespace {

// Null means that no dialog is open, so tests wait on this result in both directions. Ask again
// after each step rather than keep the pointer, because a closed dialog takes its box with it.
QWidget *kutu(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu() : nullptr;
}

// Answers a yes/no question. It waits for the "onay" button even when evet is false, since that
// button marks the box as a question. False means no question came within 3 s. True says only that
// the click was delivered, so callers still wait for its effect.
bool onayla(QWidget *pencere, bool evet) {
    QWidget *k = nullptr;
    // The lambda stores the box in k as it polls, so k is set once the wait succeeds.
    if (!QTest::qWaitFor(
            [&] { return (k = kutu(pencere)) && k->findChild<QWidget *>(QStringLiteral("onay")); }, 3000))
        return false;
    QTest::mouseClick(k->findChild<QWidget *>(evet ? QStringLiteral("onay") : QStringLiteral("vazgec")),
                      Qt::LeftButton);
    return true;
}

// Times stay as text and may be absent, which lets a test pass an unreadable start such as "bozuk"
// or none at all.
TeamsMeetingShort toplanti(qint64 id, std::optional<QString> bas, std::optional<QString> bit) {
    return {id, QStringLiteral("T%1").arg(id), std::move(bas), std::move(bit)};
}

// The role is always set here, so "" gives an empty role and not a missing one.
TeamsMember uye(qint64 id, const char *ad, const char *rol) {
    TeamsMember u;
    u.userId = id;
    u.name = QString::fromUtf8(ad);
    u.role = QString::fromLatin1(rol);
    return u;
}

// Members are destroyed in reverse order: pencere, with the views it owns, goes before izleme,
// saat and the session in o that those views use. Keep pencere declared after them.
struct Ortam {
    DemoOturumu o{DemoOturumu::ogleAyarlari()};
    TeamsElleSaat saat;
    // Optional because it can be made only once kur has a session. It is held for the whole test,
    // and b reads the current bootstrap through it.
    std::optional<TeamsBootstrapSaglayici::Izleme> izleme;
    QWidget pencere;
    std::vector<TeamsHedef> sohbetler;
    QList<qint64> toplantilar;
    int kapandi = 0;

    // Returns false when the login fails or no bootstrap arrives within 10 s. Nothing else in
    // Ortam is usable until it has returned true.
    bool kur(qint64 kullanici = 1) {
        if (!o.kur(kullanici))
            return false;
        // The clock given to the widgets starts at the demo's own now, so a meeting planned from
        // demoBugun falls on the expected side of it.
        saat.simdi = demo::demoSimdi();
        izleme = teamsBootstrapProvider(*o.oturum).izle();
        pencere.resize(900, 760);
        pencere.show();
        return QTest::qWaitFor([this] { return izleme->durum().deger.has_value(); }, 10000);
    }
    TeamsRepository &depo() { return teamsRepositoryProvider(*o.oturum); }
    // Returns a copy, so a caller's list does not change under it when a reload comes. It needs a
    // loaded bootstrap, as the value is dereferenced unchecked.
    TeamsBootstrap b() { return *izleme->durum().deger; }
    // Sets one switch of the demo server for paths beginning with yol, written without
    // "/api/mobile"; n goes along as "kalan". Callers check the result, because a refused switch
    // would leave the server answering normally and the test would prove nothing.
    bool anahtar(const char *ad, Json deger, const QString &yol, int n = 1) {
        QString hata;
        return o.sunucu.anahtarlar().guncelle(
            Json{{ad, deger}, {"yol_oneki", yol.toStdString()}, {"kalan", n}}, &hata);
    }
    // The first project of the member with that role ("manager" or not).
    qint64 proje(bool yonetici) {
        // Both sides are compared as booleans, so with yonetici false any role other than
        // "manager" matches. The result is 0 when the member has no such project.
        for (const TeamsProject &p : b().projects)
            if ((p.myRole == QStringLiteral("manager")) == yonetici)
                return p.id;
        return 0;
    }
    // The window owns the view, so tests never delete it. The callbacks only record: closing adds
    // to kapandi and leaves the widget standing, so a test can see that the view asked to leave
    // and how often.
    TeamsProjeGorunumu *gorunum(qint64 id) {
        auto *g = new TeamsProjeGorunumu(*o.oturum, id, b().user->id,
                                         {.geri = [] {},
                                          .sohbetAc = [this](const TeamsHedef &h) { sohbetler.push_back(h); },
                                          .toplantiAc = [this](qint64 m) { toplantilar << m; },
                                          .kapandi =
                                              [this] {
                                                  ++kapandi;
                                              }},
                                         saat.saat(), &pencere);
        g->resize(420, 740);
        g->show();
        return g;
    }
};

// Both conditions are needed: the detail stays present while a write runs, and only mesgul tells
// that the view can take the next action.
bool yuklendi(TeamsProjeGorunumu *g) {
    return QTest::qWaitFor([g] { return g->detay().has_value() && !g->mesgul(); }, 10000);
}

// Gives the first member other than haric with the wanted kind of role, or a default-made member
// when there is none.
TeamsMember uyesi(const TeamsProjectDetail &p, qint64 haric, bool yonetici) {
    for (const TeamsMember &u : p.members)
        if (u.userId != haric && (u.role == QStringLiteral("manager")) == yonetici)
            return u;
    return {};
}

} // namespace

class TstTeamsProje : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Upcoming: not ended before now (an end, else the start), unreadable counts as upcoming; by
    // the text of the start.
    void yaklasanToplantilar() {
        // With now at 12:00, meeting 1 ended at 11:59 and is dropped. Meeting 2 has no end, so its
        // 11:00 start decides and it is dropped too. Meeting 5 began at 11:30 but ends at 12:30,
        // so it stays.
        const QDateTime simdi(QDate(2026, 3, 5), QTime(12, 0));
        const QList<TeamsMeetingShort> l{
            toplanti(1, QStringLiteral("2026-03-05 11:00:00"),
                     QStringLiteral("2026-03-05 11:59:00")),                  // ended
            toplanti(2, QStringLiteral("2026-03-05 11:00:00"), std::nullopt), // started
            toplanti(3, QStringLiteral("2026-03-06 09:00:00"), QStringLiteral("2026-03-06 10:00:00")),
            toplanti(4, QStringLiteral("bozuk"), std::nullopt),
            toplanti(5, QStringLiteral("2026-03-05 11:30:00"), QStringLiteral("2026-03-05 12:30:00")),
            toplanti(6, std::nullopt, std::nullopt),
        };
        QList<qint64> idler;
        for (const TeamsMeetingShort &m : yaklasanlar(l, simdi))
            idler << m.id;
        // The order is that of plain text: 6 has no start and comes first, then "2026-03-05
        // 11:30:00", then "2026-03-06 09:00:00", and "bozuk" last because a letter sorts after a
        // digit.
        QCOMPARE(idler, (QList<qint64>{6, 5, 3, 4}));
    }

    // Managers first, then the rest, each in lower-cased name order.
    void uyeSiralamasi() {
        // The mixed case matters: compared by raw character codes, "Mert" would come before
        // "berk". The empty role of 5 places it among the plain members, between "Ali" and
        // "zeynep".
        const QList<TeamsMember> l{uye(1, "zeynep", "member"), uye(2, "Ali", "member"),
                                   uye(3, "Mert", "manager"), uye(4, "berk", "manager"), uye(5, "Can", "")};
        QList<qint64> idler;
        for (const TeamsMember &u : uyeSirasi(l))
            idler << u.userId;
        QCOMPARE(idler, (QList<qint64>{4, 3, 2, 5, 1}));
        QCOMPARE(rolEtiketi(QStringLiteral("manager")), QStringLiteral("Yönetici"));
        QCOMPARE(rolEtiketi(QStringLiteral("owner")), QStringLiteral("Üye"));
        QCOMPARE(rolEtiketi(std::nullopt), QStringLiteral("Üye"));
    }

    // What the project view offers follows "is_manager": a manager's menu and member menus (none
    // on their own row), a plain member's leave alone; forced, the stand-in refuses.
    void yetkiler_data() {
        // Member 1 appears twice, once with a project they manage and once with one they only
        // belong to, so the rights must follow the project and not the account.
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yonetici");
        QTest::newRow("sahip, yönetici") << qint64(1) << true;
        QTest::newRow("sahip, üye") << qint64(1) << false;
        QTest::newRow("ekip üyesi") << qint64(202) << false;
        QTest::newRow("proje yöneticisi") << qint64(201) << true;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yonetici);
        Ortam t;
        QVERIFY(t.kur(kullanici));
        const qint64 id = t.proje(yonetici);
        QVERIFY(id > 0);
        auto *g = t.gorunum(id);
        QVERIFY(yuklendi(g));
        const TeamsProjectDetail p = *g->detay();
        // The project was picked by myRole from the bootstrap list; this checks that the detail's
        // isManager agrees with it.
        QCOMPARE(p.isManager, yonetici);
        const QStringList menu =
            yonetici ? QStringList{"ad", "erp", "uye", "arsiv", "ayril"} : QStringList{"ayril"};
        QCOMPARE(g->menuDegerleri(), menu);
        QCOMPARE(bool(g->findChild<QWidget *>(QStringLiteral("uyeEkle"))), yonetici);
        int menuler = 0;
        for (Kalem *k : g->kalemler())
            if (k->findChild<QWidget *>(QStringLiteral("menu")))
                ++menuler;
        // Every row counts here, not just the member rows, so sections and meetings must have no
        // menu either. A manager in a project of 5 members sees 4 menus, as their own row has
        // none.
        QCOMPARE(menuler, yonetici ? int(p.members.size()) - 1 : 0);
        for (const TeamsMember &u : p.members)
            if (u.userId == t.b().user->id)
                QVERIFY(g->uyeMenusuDegerleri(u).isEmpty());
        bool siz = false;
        for (Kalem *k : g->kalemler())
            siz = siz || k->baslik().endsWith(QStringLiteral(" (siz)"));
        QVERIFY(siz);
        // The rest expects refusals, and a manager's calls would really change the project.
        if (yonetici)
            return;
        // Picks somebody other than the signed-in member: the last when they are first, else the
        // first. This needs a project with at least two members.
        const TeamsMember diger =
            p.members.first().userId == t.b().user->id ? p.members.last() : p.members.first();
        int reddedilen = 0;
        // bekle rethrows what the task threw. Only a 403 counts, so a call that succeeds or fails
        // with another code leaves the total below 4 and fails the test.
        auto dene = [&](QCoro::Task<TeamsProjectDetail> gorev) {
            try {
                bekle(std::move(gorev));
            } catch (const TeamsHata &h) {
                reddedilen += h.kod() == 403;
            }
        };
        dene(t.depo().updateProject(id, QStringLiteral("Başka ad"), std::nullopt));
        dene(t.depo().setProjectMemberRole(id, diger.userId, QStringLiteral("manager")));
        try {
            bekle(t.depo().removeProjectMember(id, diger.userId));
        } catch (const TeamsHata &h) {
            reddedilen += h.kod() == 403;
        }
        try {
            bekle(t.depo().archiveProject(id));
        } catch (const TeamsHata &h) {
            reddedilen += h.kod() == 403;
        }
        // Four refusals: two through dene, and two from the calls that catch for themselves.
        QCOMPARE(reddedilen, 4);
    }

    // Sections: one with a conversation opens it with the project's target; meetings open by id.
    void bolumlerVeToplantilar() {
        Ortam t;
        QVERIFY(t.kur());
        const qint64 id = t.proje(true);
        TeamsMeetingInput g;
        g.title = QStringLiteral("Proje ilerleme");
        // Tomorrow at 09:00 on the demo's calendar is still ahead of the view's clock, so the
        // meeting counts as upcoming and gets a row.
        g.startsAt = QDateTime(demo::demoBugun().addDays(1), QTime(9, 0));
        g.endsAt = g.startsAt.addSecs(1800);
        g.projectId = id;
        // Created before the view opens, so the view's first load already contains it.
        const TeamsMeetingDetail m = bekle(t.depo().createMeeting(g, QString()));
        auto *v = t.gorunum(id);
        QVERIFY(yuklendi(v));
        const TeamsProjectDetail p = *v->detay();
        Kalem *bolum = nullptr, *toplantiSatiri = nullptr;
        for (Kalem *k : v->kalemler()) {
            if (k->baslik() == p.sections.first().label)
                bolum = k;
            if (k->baslik() == m.title)
                toplantiSatiri = k;
        }
        QVERIFY(bolum && toplantiSatiri);
        QCOMPARE(bolum->alt(), QStringLiteral("Bölüm sohbeti"));
        QTest::mouseClick(bolum, Qt::LeftButton);
        // Compared without waiting: the row must call back within the click itself.
        QCOMPARE(t.sohbetler.size(), size_t(1));
        const TeamsHedef h = t.sohbetler.front();
        // The subtitle check above comes first for a reason: a section without a conversation has
        // no id to dereference here.
        QCOMPARE(h.conversationId, *p.sections.first().conversationId);
        QCOMPARE(h.title, p.name + QStringLiteral(" · ") + p.sections.first().label);
        QCOMPARE(h.avatarId, id + 3);
        QCOMPARE(h.subtitle, QStringLiteral("Proje bölümü"));
        QVERIFY(!h.favoriteType);
        QTest::mouseClick(toplantiSatiri, Qt::LeftButton);
        QCOMPARE(t.toplantilar, QList<qint64>{m.id});
    }

    // A manager's writes: the rename prompt (the same name sends nothing), the ERP link and its
    // removal, a role change both ways, a member removed after the question.
    void yoneticiIslemleri() {
        Ortam t;
        QVERIFY(t.kur());
        const qint64 id = t.proje(true);
        auto *g = t.gorunum(id);
        QVERIFY(yuklendi(g));
        const QString yol = QStringLiteral("PATCH /api/mobile/teams/projects/%1").arg(id);
        // Rename to the same name: nothing goes.
        g->menu(QStringLiteral("ad"));
        QTRY_VERIFY(kutu(&t.pencere));
        QTest::mouseClick(kutu(&t.pencere)->findChild<QWidget *>(QStringLiteral("kaydet")), Qt::LeftButton);
        QTRY_VERIFY(!kutu(&t.pencere));
        // Counted after the box has closed, when the answer has been handled; before that, 0 would
        // prove nothing.
        QCOMPARE(istekSayisi(t.o, yol), 0);
        g->menu(QStringLiteral("ad"));
        DpxGirdi *girdi = nullptr;
        // The box may be absent at any poll, so it is tested before its child is looked up.
        QTRY_VERIFY((girdi = kutu(&t.pencere)
                                 ? kutu(&t.pencere)->findChild<DpxGirdi *>(QStringLiteral("cevap"))
                                 : nullptr));
        // Selecting everything first makes the insert replace the old name. The spaces around the
        // new one must be gone from the stored name.
        girdi->alan()->selectAll();
        girdi->alan()->insert(QStringLiteral("  Sayım 2027  "));
        QTest::mouseClick(kutu(&t.pencere)->findChild<QWidget *>(QStringLiteral("kaydet")), Qt::LeftButton);
        QTRY_COMPARE(g->detay()->name, QStringLiteral("Sayım 2027"));
        // The ERP link: a project, then none (sent as 0).
        for (const qint64 erp : {qint64(305), qint64(0)}) {
            g->menu(QStringLiteral("erp"));
            ErpSecDialog *d = nullptr;
            QTRY_VERIFY((d = qobject_cast<ErpSecDialog *>(kutu(&t.pencere))));
            QTest::mouseClick(d->findChild<Kalem *>(QStringLiteral("erp%1").arg(erp)), Qt::LeftButton);
            // Not being busy is also true before the write starts, so the value is checked as
            // well. Linking 305 first gives the second round something to remove; otherwise 0
            // would match at once.
            QTRY_VERIFY(!g->mesgul() && g->detay()->erpProjectId.value_or(0) == erp);
        }
        // Read again from the server: the removed link must come back as no value, although 0 was
        // sent.
        QVERIFY(!bekle(t.depo().projectDetail(id)).erpProjectId);
        // Choosing "Bağlantı yok" again sends nothing.
        const int once = istekSayisi(t.o, yol);
        g->menu(QStringLiteral("erp"));
        ErpSecDialog *d = nullptr;
        QTRY_VERIFY((d = qobject_cast<ErpSecDialog *>(kutu(&t.pencere))));
        QTest::mouseClick(d->findChild<Kalem *>(QStringLiteral("erp0")), Qt::LeftButton);
        QTRY_VERIFY(!kutu(&t.pencere));
        QCOMPARE(istekSayisi(t.o, yol), once);
        // Roles.
        const TeamsMember u = uyesi(*g->detay(), t.b().user->id, false);
        QCOMPARE(g->uyeMenusuDegerleri(u), (QStringList{"yonetici", "cikar"}));
        g->uyeIslem(u, QStringLiteral("yonetici"));
        QTRY_VERIFY(!g->mesgul());
        // u still holds the role from before the write, and the menu depends on the member passed
        // in, so the fresh entry is taken from the detail.
        TeamsMember sonra = u;
        for (const TeamsMember &x : g->detay()->members)
            if (x.userId == u.userId)
                sonra = x;
        QCOMPARE(sonra.role, std::optional(QStringLiteral("manager")));
        QCOMPARE(g->uyeMenusuDegerleri(sonra), (QStringList{"uye", "cikar"}));
        // While a write runs another does nothing.
        g->uyeIslem(sonra, QStringLiteral("uye"));
        // The call before it has already made the view busy, so this one must be ignored. The
        // count of 2 is the promotion plus the demotion; a third request would mean that it got
        // through.
        g->uyeIslem(sonra, QStringLiteral("yonetici"));
        QTRY_VERIFY(!g->mesgul());
        QCOMPARE(istekSayisi(t.o, QStringLiteral("/members/%1").arg(u.userId)), 2);
        // Remove: asked first; "Vazgeç" keeps the member.
        const int uyeSayisi = g->detay()->members.size();
        g->uyeIslem(sonra, QStringLiteral("cikar"));
        QVERIFY(onayla(&t.pencere, false));
        QTRY_VERIFY(!kutu(&t.pencere));
        QCOMPARE(g->detay()->members.size(), uyeSayisi);
        g->uyeIslem(sonra, QStringLiteral("cikar"));
        QVERIFY(onayla(&t.pencere, true));
        // Waits for the smaller list too, since the view may not be busy yet just after the click.
        QTRY_VERIFY(!g->mesgul() && g->detay()->members.size() == uyeSayisi - 1);
    }

    // Adding members through the person picker, then archiving: the view leaves and the project
    // is gone from the lists.
    void uyeEkleVeArsivle() {
        Ortam t;
        QVERIFY(t.kur());
        const qint64 id = t.proje(true);
        auto *g = t.gorunum(id);
        QVERIFY(yuklendi(g));
        QSet<qint64> varolan;
        for (const TeamsMember &u : g->detay()->members)
            varolan.insert(u.userId);
        qint64 yeni = 0;
        for (const TeamsContact &k : t.b().contacts)
            if (!varolan.contains(k.id)) {
                // Someone outside the project is needed; if every contact were a member, yeni
                // would stay 0 and the picker would have no row for it.
                yeni = k.id;
                break;
            }
        g->menu(QStringLiteral("uye"));
        KisiSecDialog *d = nullptr;
        QTRY_VERIFY((d = qobject_cast<KisiSecDialog *>(kutu(&t.pencere))));
        for (qint64 v : varolan)
            QVERIFY(!d->findChild<QWidget *>(QStringLiteral("kisi_%1").arg(v)));
        auto *kutucuk = d->findChild<QWidget *>(QStringLiteral("kisi_%1").arg(yeni))
                            ->findChild<QWidget *>(QStringLiteral("sec"));
        // Without a point QTest clicks the middle of the widget; this click lands 8 pixels from
        // the left edge at half height.
        QTest::mouseClick(kutucuk, Qt::LeftButton, {}, QPoint(8, kutucuk->height() / 2));
        QTest::mouseClick(d->onay(), Qt::LeftButton);
        // Exactly one more: the ticked person is added and nobody is added twice.
        QTRY_VERIFY(!g->mesgul() && g->detay()->members.size() == varolan.size() + 1);
        g->menu(QStringLiteral("arsiv"));
        QVERIFY(onayla(&t.pencere, true));
        QTRY_COMPARE(t.kapandi, 1);
        bool listede = false;
        // Asks the server for a new bootstrap rather than using the watched copy, which might
        // still be the old one.
        for (const TeamsProject &p : bekle(t.depo().bootstrap()).projects)
            listede = listede || p.id == id;
        QVERIFY(!listede);
    }

    // A plain member leaves: the view leaves, and the project is no longer theirs.
    void ayrilma() {
        Ortam t;
        QVERIFY(t.kur(202));
        const qint64 id = t.proje(false);
        auto *g = t.gorunum(id);
        QVERIFY(yuklendi(g));
        g->menu(QStringLiteral("ayril"));
        QVERIFY(onayla(&t.pencere, true));
        QTRY_COMPARE(t.kapandi, 1);
        bool bulunamadi = false;
        try {
            bekle(t.depo().projectDetail(id));
        } catch (const TeamsHata &h) {
            // Having left, the member gets 404 for the project, as if it did not exist. Any other
            // code leaves the flag false.
            bulunamadi = h.kod() == 404;
        }
        QVERIFY(bulunamadi);
    }

    // The create dialog: a blank name refused, no ERP id without a choice, the members and the
    // creator as manager; a failed ERP list leaves only "Bağlantı yok" with its note.
    void olusturmaDialogu() {
        Ortam t;
        QVERIFY(t.kur());
        // Set before the dialog opens, so that its request for the ERP list is the one that fails.
        QVERIFY(t.anahtar("hata_durumu", 500, QStringLiteral("/teams/erp-projects")));
        // The task runs on while the test works in the dialog, and is awaited only after the save.
        // Awaiting it here would block, as nobody would fill in the dialog.
        auto gorev = projeOlustur(&t.pencere, *t.o.oturum);
        ProjeOlusturDialog *d = nullptr;
        QTRY_VERIFY((d = kutu(&t.pencere) ? kutu(&t.pencere)->findChild<ProjeOlusturDialog *>() : nullptr));
        // The list is set after a failure as well, so this only tells that the loading ended;
        // erpHatasi tells how.
        QTRY_VERIFY(d->erpler().has_value());
        QVERIFY(d->erpHatasi());
        QCOMPARE(d->erpSecici()->ogeler().size(), 1);
        QVERIFY(d->findChild<QWidget *>(QStringLiteral("erpNotu"))->isVisibleTo(d));
        d->ad()->setMetin(QStringLiteral("   "));
        // The refused save leaves the dialog open and gorev unfinished, so the same dialog can be
        // filled in and saved again.
        bekle(d->kaydet());
        QCOMPARE(d->hata(), QStringLiteral("Proje adı girin."));
        d->ad()->setMetin(QStringLiteral("Yaz kampanyası"));
        const qint64 a = t.b().contacts.at(3).id, b = t.b().contacts.at(1).id;
        // secili gives the dialog's own selection, so the ids are added directly without going
        // through the person picker.
        d->secili() << a << b;
        bekle(d->kaydet());
        const std::optional<TeamsProjectDetail> p = bekle(std::move(gorev));
        QVERIFY(p);
        QCOMPARE(p->name, QStringLiteral("Yaz kampanyası"));
        QVERIFY(p->isManager);
        QVERIFY(!p->erpProjectId);
        // The two chosen members plus the creator, who was not in the selection.
        QCOMPARE(p->members.size(), 3);
    }

    // A lost answer to the create: the dialog stays with its input and, when the read-back finds
    // nothing, offers only "Tekrar dene" and "Kaydedildi say"; "Tekrar dene" makes one project.
    void olusturmaBelirsiz() {
        Ortam t;
        QVERIFY(t.kur());
        auto gorev = projeOlustur(&t.pencere, *t.o.oturum);
        ProjeOlusturDialog *d = nullptr;
        QTRY_VERIFY((d = kutu(&t.pencere) ? kutu(&t.pencere)->findChild<ProjeOlusturDialog *>() : nullptr));
        QTRY_VERIFY(d->erpler().has_value() && !d->erpler()->isEmpty());
        d->ad()->setMetin(QStringLiteral("Şube açılışı"));
        const qint64 erp = d->erpler()->first().id;
        d->erpSec(erp);
        QVERIFY(t.anahtar("yaz_ve_dusur", true, QStringLiteral("/teams/projects")));
        // The read-back goes through the bootstrap, so failing it up to 10 times keeps the dialog
        // from finding the project and settling the matter by itself.
        QVERIFY(t.anahtar("hata_durumu", 502, QStringLiteral("/teams/bootstrap"), 10));
        bekle(d->kaydet());
        QTRY_VERIFY(d->belirsiz());
        QVERIFY(kutu(&t.pencere));
        QCOMPARE(d->bant()->dugmeler().size(), 2);
        QVERIFY(d->bant()->dugme(QStringLiteral("tekrarDene")));
        QVERIFY(d->bant()->dugme(QStringLiteral("kaydedildiSay")));
        QCOMPARE(d->ad()->metin(), QStringLiteral("Şube açılışı"));
        // An error status of 0 lifts the failure, so the retry and the final count can read the
        // bootstrap again.
        QVERIFY(t.anahtar("hata_durumu", 0, QStringLiteral("/teams/bootstrap")));
        bekle(d->tekrarDene());
        const std::optional<TeamsProjectDetail> p = bekle(std::move(gorev));
        QVERIFY(p);
        QCOMPARE(p->erpProjectId, std::optional(erp));
        int ayni = 0;
        for (const TeamsProject &x : bekle(t.depo().bootstrap()).projects)
            ayni += x.name == QStringLiteral("Şube açılışı");
        QCOMPARE(ayni, 1);
        // Two creates were sent, the lost one and the retry, yet one project bears the name: the
        // retry must be taken as the same create and not as a new one.
        QCOMPARE(istekSayisi(t.o, QStringLiteral("POST /api/mobile/teams/projects")), 2);
    }

    // The panel: a project row opens its view, plan meeting there opens the form with the project
    // chosen, a section opens its conversation over the project.
    void paneldenAcilir() {
        Ortam t;
        QVERIFY(t.kur());
        // The panel is a child of the same window, so kutu finds the dialogs it opens.
        auto *panel = new TeamsPaneli(
            *t.o.oturum, [] {}, t.saat.saat(), &t.pencere);
        panel->resize(420, 740);
        panel->show();
        const qint64 id = t.proje(true);
        panel->sekmeSec(Sekme::projeler);
        panel->ac(ProjeG{id});
        // The view exists before its detail has loaded, so both are awaited.
        QTRY_VERIFY(panel->proje() && panel->proje()->detay());
        panel->proje()->toplantiPlanla();
        QWidget *f = nullptr;
        QTRY_VERIFY((f = kutu(&t.pencere)));
        QWidget *form = f->findChild<QWidget *>(QStringLiteral("toplantiFormu"));
        QVERIFY(form);
        auto *secici = form->findChild<DpxSecici<qint64> *>(QStringLiteral("proje"));
        QVERIFY(secici);
        QCOMPARE(secici->gosterilen(), std::optional(id));
        // Escape goes to the dialog layer, not to the form. The wait after it matters, since an
        // open layer would still lie over the row clicked next.
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&t.pencere), Qt::Key_Escape);
        QTRY_VERIFY(!kutu(&t.pencere));
        Kalem *bolum = nullptr;
        // Only tappable rows qualify, and with several the last one is used; any section with a
        // conversation will do.
        for (Kalem *k : panel->proje()->kalemler())
            if (k->dokunulur() && k->alt() == QStringLiteral("Bölüm sohbeti"))
                bolum = k;
        QVERIFY(bolum);
        QTest::mouseClick(bolum, Qt::LeftButton);
        QTRY_VERIFY(panel->sohbet());
        // Two entries, the project and the conversation over it; a conversation that replaced the
        // project would leave one, with no way back to it.
        QCOMPARE(panel->yigin().size(), 2);
    }
};

} // namespace tst_teams_proje

#include "tests/destek/test_kaydi.h"
// The test class is declared in this .cpp with Q_OBJECT, so its moc output has to be included here
// after the class; without it the slots have no meta-object and the program does not link.
QTEST_MAIN(tst_teams_proje::TstTeamsProje)
#include "tst_teams_proje.moc"
