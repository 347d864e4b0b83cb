#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/teams/teams_genis.h"
#include "app/teams/teams_mesaj_menu.h"
#include "app/teams/teams_paneli.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_sohbet.h"
#include "tests/destek/bekle.h"
#include "tests/teams/teams_test_ortami.h"

#include <nlohmann/json.hpp>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QListView>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace tst_teams_paneli {

namespace {

struct Ortam {
    DemoOturumu o;
    TeamsElleSaat saat;
    QWidget pencere;
    TeamsPaneli *panel = nullptr;
    int kapatildi = 0;

    bool kur(qint64 kullanici = 1) {
        if (!o.kur(kullanici))
            return false;
        pencere.resize(760, 700);
        panel = new TeamsPaneli(
            *o.oturum, [this] { ++kapatildi; }, saat.saat(), &pencere);
        panel->resize(420, 700);
        pencere.show();
        return QTest::qWaitFor(
            [this] { return teamsBootstrapProvider(*o.oturum).izle().durum().deger.has_value(); }, 10000);
    }
    bool anahtar(const char *ad, Json deger, const QString &yol, int n = 1) {
        QString hata;
        return o.sunucu.anahtarlar().guncelle(
            Json{{ad, deger}, {"yol_oneki", yol.toStdString()}, {"kalan", n}}, &hata);
    }
    TeamsBootstrap b() { return *teamsBootstrapProvider(*o.oturum).izle().durum().deger; }
};

} // namespace

class TstTeamsPaneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tabs count the unread messages of their lists; the people tab lists everyone, sorted
    // by unread count and folded name, drawn lazily.
    void sekmeler() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsBootstrap b = t.b();
        QTRY_COMPARE(t.panel->liste()->sekmeler().size(), 5);
        const QList<SekmeDugmesi *> s = t.panel->liste()->sekmeler();
        QCOMPARE(s.at(1)->sayi(), sekmeSayisi(b, Sekme::kisiler));
        QCOMPARE(s.at(2)->sayi(), sekmeSayisi(b, Sekme::gruplar));
        QCOMPARE(s.at(0)->sayi(), sekmeSayisi(b, Sekme::favoriler));
        QVERIFY(s.at(1)->secili());
        QListView *l = t.panel->liste()->tembelListe();
        QVERIFY(l);
        QCOMPARE(l->model()->rowCount(), b.contacts.size());
        QStringList beklenen;
        for (const TeamsContact &k : siraliKisiler(b.contacts))
            beklenen << (k.fullName().isEmpty() ? k.email : k.fullName());
        QCOMPARE(t.panel->liste()->basliklar(), beklenen);
        // The 20 s reload keeps the place the member scrolled to.
        QTRY_VERIFY(l->verticalScrollBar()->maximum() > 100);
        l->verticalScrollBar()->setValue(100);
        const int yuklemeler = istekSayisi(t.o, QStringLiteral("GET /api/mobile/teams/bootstrap"));
        QCOMPARE(t.saat.tetikle(20000), 1);
        QTRY_VERIFY(istekSayisi(t.o, QStringLiteral("GET /api/mobile/teams/bootstrap")) > yuklemeler);
        QTRY_VERIFY(!teamsBootstrapProvider(*t.o.oturum).izle().durum().yukleniyor);
        // The same workspace again: the same list, its place kept.
        QCOMPARE(t.panel->liste()->tembelListe(), l);
        QTRY_COMPARE(t.panel->liste()->tembelListe()->verticalScrollBar()->value(), 100);
        t.panel->sekmeSec(Sekme::gruplar);
        QCOMPARE(t.panel->liste()->basliklar().size(), b.groups.size());
        t.panel->sekmeSec(Sekme::toplantilar);
        QVERIFY(!t.panel->liste()->tembelListe());
        QVERIFY(!t.panel->liste()->basliklar().isEmpty());
    }

    // Short texts send nothing, a burst sends one search after the pause, a late answer for an
    // older text is dropped, a failure shows its error with a retry.
    void aramaZamanlamasi() {
        Ortam t;
        QVERIFY(t.kur());
        const QString yol = QStringLiteral("GET /api/mobile/teams/search");
        t.panel->aramaDegisti(QStringLiteral(" a "));
        QCOMPARE(t.saat.bekleyen(350), 0);
        QTRY_VERIFY(t.panel->liste()->sekmeler().first()->isVisibleTo(t.panel));
        t.panel->aramaDegisti(QStringLiteral("ay"));
        QVERIFY(t.panel->araniyor());
        t.panel->aramaDegisti(QStringLiteral("ays"));
        QCOMPARE(t.saat.bekleyen(350), 1);
        QCOMPARE(t.saat.tetikle(350), 1);
        QTRY_VERIFY(t.panel->aramaSonucu().has_value());
        QCOMPARE(istekSayisi(t.o, yol), 1);

        // The answer to "al" is slow; "ali" overtakes it and stays.
        QVERIFY(t.anahtar("gecikme_ms", 500, QStringLiteral("/teams/search")));
        t.panel->aramaDegisti(QStringLiteral("al"));
        t.saat.tetikle(350);
        t.panel->aramaDegisti(QStringLiteral("zzzq"));
        t.saat.tetikle(350);
        QTRY_COMPARE(istekSayisi(t.o, yol), 3);
        QTRY_VERIFY(!t.panel->araniyor());
        QVERIFY(t.panel->aramaSonucu() && t.panel->aramaSonucu()->isEmpty());
        QTest::qWait(600); // the slow answer for "al" arrives and must change nothing
        QVERIFY(t.panel->aramaSonucu() && t.panel->aramaSonucu()->isEmpty());

        // A failure: its text and a retry, not an endless "Aranıyor…".
        QVERIFY(t.anahtar("hata_durumu", 500, QStringLiteral("/teams/search")));
        t.panel->aramaDegisti(QStringLiteral("ayşe"));
        t.saat.tetikle(350);
        QTRY_VERIFY(t.panel->aramaHatasi().has_value());
        QVERIFY(!t.panel->aramaSonucu());
        QTRY_VERIFY(t.panel->liste()->icerik() &&
                    t.panel->liste()->icerik()->objectName() == QStringLiteral("aramaHatasi"));
        auto *tekrar = t.panel->liste()->icerik()->findChild<DpxDugme *>();
        QVERIFY(tekrar);
        QTest::mouseClick(tekrar, Qt::LeftButton);
        QTRY_VERIFY(t.panel->aramaSonucu().has_value());
        QVERIFY(!t.panel->aramaHatasi());
        // Down to one character: the tabs again, no result.
        t.panel->aramaDegisti(QStringLiteral("a"));
        QVERIFY(!t.panel->aramaSonucu());
    }

    // A status that could not be sent goes back to the one before.
    void durumGeriAlinir() {
        Ortam t;
        QVERIFY(t.kur());
        QTRY_VERIFY(teamsStatusProvider(*t.o.oturum).deger().has_value());
        const QString once = *teamsStatusProvider(*t.o.oturum).deger();
        bekle(t.panel->durumSec(QStringLiteral("busy")));
        QCOMPARE(teamsStatusProvider(*t.o.oturum).deger(), QStringLiteral("busy"));
        QVERIFY(t.anahtar("yaz_ve_dusur", true, QStringLiteral("/teams/status")));
        bekle(t.panel->durumSec(QStringLiteral("working")));
        QCOMPARE(teamsStatusProvider(*t.o.oturum).deger(), QStringLiteral("busy"));
        QVERIFY(t.panel->gosterilenDurum() != once || once == QStringLiteral("busy"));
    }

    // Two quick clicks on a colleague ask for one direct conversation; the chat opens in place
    // of the list, and back shows the list again.
    void kisiAcilir() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsContact k = t.b().contacts.first();
        t.panel->kisiAc(k);
        t.panel->kisiAc(k);
        QTRY_VERIFY(t.panel->sohbet());
        QCOMPARE(istekSayisi(t.o, QStringLiteral("POST /api/mobile/teams/direct")), 1);
        QCOMPARE(t.panel->yigin().size(), 1);
        QVERIFY(!t.panel->liste()->isVisible());
        QCOMPARE(t.panel->sohbet()->hedef().favoriteType, QStringLiteral("contact"));
        // The same person again keeps the same view.
        QPointer<TeamsSohbet> ilk = t.panel->sohbet();
        t.panel->kisiAc(k);
        QTRY_COMPARE(istekSayisi(t.o, QStringLiteral("POST /api/mobile/teams/direct")), 2);
        QTRY_VERIFY(!t.panel->araniyor());
        QCOMPARE(t.panel->sohbet(), ilk.data());
        // Wide: the list beside it, no back action for a lone item.
        teamsGenisProvider(*t.o.oturum).ayarla(true);
        QVERIFY(t.panel->liste()->isVisible());
        teamsGenisProvider(*t.o.oturum).ayarla(false);
        t.panel->geri();
        QVERIFY(t.panel->liste()->isVisible());
        QTRY_VERIFY(!ilk);
    }

    // Opening a colleague's chat reads the workspace only when it counted unread messages there,
    // and then once, after the chat's read reached the server; the people list keeps its view and
    // model throughout (no reset), a changed count redrawn in place.
    void sohbetAcilisi_data() {
        QTest::addColumn<bool>("okunmamis");
        QTest::newRow("okunmuş") << false;
        QTest::newRow("okunmamış mesajlı") << true;
    }
    void sohbetAcilisi() {
        QFETCH(bool, okunmamis);
        Ortam t;
        QVERIFY(t.kur());
        const QString bootstrap = QStringLiteral("GET /api/mobile/teams/bootstrap");
        std::optional<TeamsContact> k;
        for (const TeamsContact &c : t.b().contacts)
            if (c.unreadCount == 0 && !k)
                k = c;
        QVERIFY(k);
        if (okunmamis) {
            TeamsRepository &depo = teamsRepositoryProvider(*t.o.oturum);
            const qint64 sohbet = bekle(depo.directConversation(k->id, QStringLiteral("t-acilis"))).id;
            QVERIFY(demoYaz(t.o, QStringLiteral("/_demo/teams/yaz"),
                            Json{{"conversation_id", sohbet}, {"user_id", k->id}, {"body", "merhaba"}}));
            const int once = istekSayisi(t.o, bootstrap);
            QCOMPARE(t.saat.tetikle(20000), 1);
            QTRY_VERIFY(istekSayisi(t.o, bootstrap) > once &&
                        !teamsBootstrapProvider(*t.o.oturum).izle().durum().yukleniyor);
        }
        const auto okunmamisi = [&t, id = k->id] {
            for (const TeamsContact &c : t.b().contacts)
                if (c.id == id)
                    return c.unreadCount;
            return qint64(-1);
        };
        QCOMPARE(okunmamisi() > 0, okunmamis);
        QListView *l = t.panel->liste()->tembelListe();
        QVERIFY(l);
        QAbstractItemModel *model = l->model();
        const int satirlar = model->rowCount();
        const QStringList basliklar = t.panel->liste()->basliklar();
        QSignalSpy sifirlama(model, &QAbstractItemModel::modelAboutToBeReset);
        const int okumalar = istekSayisi(t.o, bootstrap);
        const QString okundu = QStringLiteral("/read");
        const int isaretler = istekSayisi(t.o, okundu);

        t.panel->kisiAc(*k);
        QTRY_VERIFY(t.panel->sohbet() && !t.panel->sohbet()->yukleniyor());
        QTRY_COMPARE(istekSayisi(t.o, okundu), isaretler + 1);
        if (okunmamis)
            QTRY_COMPARE(istekSayisi(t.o, bootstrap), okumalar + 1);
        QTRY_VERIFY(!teamsBootstrapProvider(*t.o.oturum).izle().durum().yukleniyor);
        QTest::qWait(100); // a read sent late would show here
        QCOMPARE(istekSayisi(t.o, bootstrap), okumalar + (okunmamis ? 1 : 0));
        QCOMPARE(okunmamisi(), qint64(0));
        QCOMPARE(t.panel->liste()->tembelListe(), l);
        QCOMPARE(l->model(), model);
        QCOMPARE(model->rowCount(), satirlar);
        QCOMPARE(sifirlama.count(), 0);
        if (!okunmamis)
            QCOMPARE(t.panel->liste()->basliklar(), basliklar);
    }

    // The group dialog's checks, then a group made once, the tab switched to groups and its
    // conversation open.
    void grupOlusturulur() {
        Ortam t;
        QVERIFY(t.kur());
        t.panel->grupOlustur();
        GrupOlusturDialog *d = nullptr;
        QTRY_VERIFY((d = t.pencere.window()->findChild<GrupOlusturDialog *>()));
        bekle(d->kaydet());
        QCOMPARE(d->hata(), QStringLiteral("Grup adı girin."));
        d->ad()->setMetin(QStringLiteral("Sevkiyat"));
        bekle(d->kaydet());
        QCOMPARE(d->hata(), QStringLiteral("En az bir üye seçin."));
        const QList<TeamsContact> kisiler = t.b().contacts;
        d->sec(kisiler.at(0).id, true);
        d->sec(kisiler.at(1).id, true);
        QVERIFY(t.anahtar("yaz_ve_dusur", true, QStringLiteral("/teams/groups")));
        bekle(d->kaydet());
        QVERIFY(d->hata().contains(QStringLiteral("belli değil")));
        bekle(d->kaydet()); // same input: the same id, the same group
        QTRY_VERIFY(t.panel->sohbet());
        QCOMPARE(t.panel->sekme(), Sekme::gruplar);
        QCOMPARE(t.panel->sohbet()->hedef().title, QStringLiteral("Sevkiyat"));
        int ayni = 0;
        for (const TeamsConversation &g : bekle(teamsRepositoryProvider(*t.o.oturum).bootstrap()).groups)
            ayni += g.displayTitle() == QStringLiteral("Sevkiyat");
        QCOMPARE(ayni, 1);
    }

    // Forwarding: at most 10 targets, the open conversation never offered, the server's count
    // back to the caller.
    void iletilir() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsBootstrap b = t.b();
        const qint64 acik = b.groups.first().id;
        TeamsMessage m;
        m.id = bekle(teamsRepositoryProvider(*t.o.oturum)
                         .postMessage(acik, QStringLiteral("iletilecek"), std::nullopt,
                                      QStringLiteral("t-ilet")))
                   .id;
        m.body = QStringLiteral("iletilecek");
        IletDialog d(*t.o.oturum, acik, m);
        QVERIFY(!d.satirlar().contains(QStringLiteral("g%1").arg(acik)));
        QVERIFY(!d.gonderDugmesi()->isEnabled());
        for (int i = 0; i < 10; ++i)
            QVERIFY(d.sec(true, b.contacts.at(i).id, true));
        QVERIFY(!d.sec(true, b.contacts.at(10).id, true));
        QCOMPARE(d.hataMetni(), QStringLiteral("En çok 10 hedef seçebilirsiniz."));
        QCOMPARE(d.toplam(), 10);
        QVERIFY(d.sec(true, b.contacts.at(9).id, false));
        QVERIFY(d.hataMetni().isEmpty());
        d.sec(true, b.contacts.at(8).id, false);
        QVERIFY(d.sec(false, b.groups.at(1).id, true));
        QCOMPARE(d.gonderDugmesi()->etiket(), QStringLiteral("İlet (9)"));
        // Search by e-mail finds the colleague.
        QTest::keyClicks(d.arama()->alan(), b.contacts.at(12).email);
        QVERIFY(d.satirlar().contains(QStringLiteral("k%1").arg(b.contacts.at(12).id)));
    }

    // A message menu's block and report bodies reach the server.
    void engelVeBildir() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsContact k = t.b().contacts.first();
        t.panel->kisiAc(k);
        QTRY_VERIFY(t.panel->sohbet());
        QPointer<TeamsSohbet> s = t.panel->sohbet();
        QTRY_VERIFY(!s->yukleniyor());
        QVERIFY(demoYaz(t.o, QStringLiteral("/_demo/teams/yaz"),
                        Json{{"conversation_id", s->hedef().conversationId},
                             {"user_id", k.id},
                             {"body", "rahatsız edici"}}));
        t.saat.tetikle(3000);
        QTRY_VERIFY(!s->mesajlar().isEmpty() &&
                    s->mesajlar().last().body == QStringLiteral("rahatsız edici"));
        const TeamsMessage m = s->mesajlar().last();
        // Report: the dialog answered by hand.
        mesajEylemi(s, m, QStringLiteral("bildir"));
        BildirDialog *bd = nullptr;
        QTRY_VERIFY((bd = t.pencere.window()->findChild<BildirDialog *>()));
        bd->aciklama()->setPlainText(QStringLiteral("  kaba  "));
        // "Bildir" is the primary of the editor window the dialog stands in.
        QTest::mouseClick(t.pencere.window()->findChild<DpxDugme *>(QStringLiteral("bildir")),
                          Qt::LeftButton);
        QTRY_COMPARE(istekSayisi(t.o, QStringLiteral("/messages/%1/report").arg(m.id)), 1);
        // Block: confirmed, every message of the sender goes.
        mesajEylemi(s, m, QStringLiteral("engelle"));
        QWidget *onay = nullptr;
        QTRY_VERIFY((onay = [&]() -> QWidget * {
            for (QWidget *k : t.pencere.window()->findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
                if (QWidget *b = k->findChild<QWidget *>(QStringLiteral("onay")); b && b->isVisible())
                    return b;
            return nullptr;
        }()));
        QTest::mouseClick(onay, Qt::LeftButton);
        QTRY_VERIFY(s->engelliler().contains(k.id));
        for (const SohbetOgesi &o : s->ogeler())
            QVERIFY(s->mesajlar().at(o.indeks).senderId != k.id);
        const QList<qint64> engelli = bekle(teamsRepositoryProvider(*t.o.oturum).blockedUserIds());
        QVERIFY(engelli.contains(k.id));
    }
};

} // namespace tst_teams_paneli

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_paneli::TstTeamsPaneli)
#include "tst_teams_paneli.moc"
