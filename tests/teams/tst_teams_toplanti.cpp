#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/kit/dpx_secici.h"
#include "app/teams/teams_hata.h"
#include "app/teams/teams_paneli.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_sohbet.h"
#include "app/teams/teams_toplanti.h"
#include "app/teams/teams_toplanti_formu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/saat_dilimi.h"
#include "tests/teams/teams_test_ortami.h"

#include <nlohmann/json.hpp>

#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace tst_teams_toplanti {

namespace {

QWidget *kutu(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu() : nullptr;
}

// Answers the confirmation box on top of the window.
bool onayla(QWidget *pencere, bool evet) {
    QWidget *k = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (k = kutu(pencere)) && k->findChild<QWidget *>(QStringLiteral("onay")); }, 3000))
        return false;
    QTest::mouseClick(k->findChild<QWidget *>(evet ? QStringLiteral("onay") : QStringLiteral("vazgec")),
                      Qt::LeftButton);
    return true;
}

// The links handed to the system browser.
class Tarayici : public QObject {
    Q_OBJECT
public:
    QList<QUrl> acilanlar;
public Q_SLOTS:
    void ac(const QUrl &adres) { acilanlar << adres; }
};

struct Ortam {
    DemoOturumu o{DemoOturumu::ogleAyarlari()};
    TeamsElleSaat saat;
    std::optional<TeamsBootstrapSaglayici::Izleme> izleme;
    QWidget pencere;
    std::vector<TeamsHedef> acilanSohbetler;
    int kapandi = 0;

    bool kur(qint64 kullanici = 1) {
        if (!o.kur(kullanici))
            return false;
        saat.simdi = demo::demoSimdi();
        izleme = teamsBootstrapProvider(*o.oturum).izle();
        pencere.resize(900, 760);
        pencere.show();
        return QTest::qWaitFor([this] { return izleme->durum().deger.has_value(); }, 10000);
    }
    TeamsRepository &depo() { return teamsRepositoryProvider(*o.oturum); }
    TeamsBootstrap b() { return *izleme->durum().deger; }
    bool anahtar(const char *ad, Json deger, const QString &yol, int n = 1) {
        QString hata;
        return o.sunucu.anahtarlar().guncelle(
            Json{{ad, deger}, {"yol_oneki", yol.toStdString()}, {"kalan", n}}, &hata);
    }
    // A meeting the signed-in member organizes, with two colleagues.
    TeamsMeetingDetail toplantiKur(const QString &baslik = QStringLiteral("Haftalık stok"),
                                   const QString &baglanti = QStringLiteral("meet.ornek.com/abc")) {
        TeamsMeetingInput g;
        g.title = baslik;
        g.startsAt = QDateTime(demo::demoBugun().addDays(2), QTime(10, 0));
        g.endsAt = g.startsAt.addSecs(3600);
        g.meetingUrl = baglanti;
        g.description = QStringLiteral("Sayım ve sipariş");
        g.participantIds = {b().contacts.at(0).id, b().contacts.at(1).id};
        return bekle(depo().createMeeting(g, QString()));
    }
    TeamsToplantiGorunumu *gorunum(qint64 id) {
        auto *g = new TeamsToplantiGorunumu(
            *o.oturum, id, b().user->id,
            {.geri = [] {},
             .sohbetAc = [this](const TeamsHedef &h) { acilanSohbetler.push_back(h); },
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

bool yuklendi(TeamsToplantiGorunumu *g) {
    return QTest::qWaitFor([g] { return g->detay().has_value() && !g->mesgul(); }, 10000);
}

YanitDugmesi *yanitDugmesi(TeamsToplantiGorunumu *g, const char *ad) {
    return g->icerik()->findChild<YanitDugmesi *>(QString::fromLatin1(ad));
}

ToplantiFormu *acikForm(QWidget *pencere) {
    ToplantiFormu *f = nullptr;
    const bool bulundu = QTest::qWaitFor(
        [&] { return (f = kutu(pencere) ? kutu(pencere)->findChild<ToplantiFormu *>() : nullptr); }, 3000);
    return bulundu ? f : nullptr;
}

} // namespace

class TstTeamsToplanti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The times sent for a day, a start and an end: an end at or before the start runs into the
    // next day; equal times (a day long) are refused.
    void saatKurallari_data() {
        QTest::addColumn<QTime>("bas");
        QTest::addColumn<QTime>("bit");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("gonderilenBas");
        QTest::addColumn<QString>("gonderilenBit");
        const QString yok;
        QTest::newRow("aynı gün") << QTime(9, 5) << QTime(10, 30) << yok << "2026-03-05T09:05"
                                  << "2026-03-05T10:30";
        QTest::newRow("gece yarısını geçer") << QTime(22, 0) << QTime(1, 0) << yok << "2026-03-05T22:00"
                                             << "2026-03-06T01:00";
        QTest::newRow("gece yarısında biter") << QTime(23, 0) << QTime(0, 0) << yok << "2026-03-05T23:00"
                                              << "2026-03-06T00:00";
        QTest::newRow("bir dakika") << QTime(10, 0) << QTime(10, 1) << yok << "2026-03-05T10:00"
                                    << "2026-03-05T10:01";
        QTest::newRow("23 saat 59 dakika") << QTime(10, 0) << QTime(9, 59) << yok << "2026-03-05T10:00"
                                           << "2026-03-06T09:59";
        QTest::newRow("eşit saatler")
            << QTime(10, 0) << QTime(10, 0) << QStringLiteral("Bitiş saati başlangıçtan sonra olmalı.") << yok
            << yok;
    }
    void saatKurallari() {
        QFETCH(QTime, bas);
        QFETCH(QTime, bit);
        QFETCH(QString, hata);
        QFETCH(QString, gonderilenBas);
        QFETCH(QString, gonderilenBit);
        const auto a = toplantiAraligi({QDate(2026, 3, 5), bas, bit, true});
        if (!hata.isEmpty()) {
            QCOMPARE(std::get<QString>(a), hata);
            return;
        }
        const ToplantiAraligi r = std::get<ToplantiAraligi>(a);
        QCOMPARE(TeamsMeetingInput::fmt(r.bas), gonderilenBas);
        QCOMPARE(TeamsMeetingInput::fmt(r.bit), gonderilenBit);
    }

    // On the nights the clock changes, in zones that change it: an end past midnight is the next
    // calendar day at the time the member set, the meeting an hour shorter or longer; a start the
    // clock skips is read forward, and an end in that skipped hour before it is refused.
    void saatDegisimiGecesi_data() {
        QTest::addColumn<QByteArray>("bolge");
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<QTime>("bas");
        QTest::addColumn<QTime>("bit");
        QTest::addColumn<QString>("gonderilenBas"); // empty: refused
        QTest::addColumn<QString>("gonderilenBit");
        QTest::addColumn<int>("dakika"); // how long it really lasts
        const QByteArray berlin("Europe/Berlin"), newYork("America/New_York");
        QTest::newRow("Berlin, ileri alınan gece")
            << berlin << QDate(2026, 3, 28) << QTime(22, 30) << QTime(22, 0) << "2026-03-28T22:30"
            << "2026-03-29T22:00" << 22 * 60 + 30;
        QTest::newRow("Berlin, geri alınan gece")
            << berlin << QDate(2026, 10, 24) << QTime(21, 0) << QTime(20, 0) << "2026-10-24T21:00"
            << "2026-10-25T20:00" << 24 * 60;
        QTest::newRow("New York, ileri alınan gece")
            << newYork << QDate(2026, 3, 7) << QTime(23, 0) << QTime(22, 0) << "2026-03-07T23:00"
            << "2026-03-08T22:00" << 22 * 60;
        QTest::newRow("New York, geri alınan gece")
            << newYork << QDate(2026, 10, 31) << QTime(23, 30) << QTime(0, 30) << "2026-10-31T23:30"
            << "2026-11-01T00:30" << 60;
        QTest::newRow("Berlin, atlanan saatte başlar")
            << berlin << QDate(2026, 3, 29) << QTime(2, 30) << QTime(4, 0) << "2026-03-29T03:30"
            << "2026-03-29T04:00" << 30;
        QTest::newRow("Berlin, atlanan saatte biter")
            << berlin << QDate(2026, 3, 29) << QTime(1, 30) << QTime(2, 30) << "2026-03-29T01:30"
            << "2026-03-29T03:30" << 60;
        QTest::newRow("Berlin, atlanan saatte başlar, önce biter")
            << berlin << QDate(2026, 3, 29) << QTime(2, 30) << QTime(3, 0) << QString() << QString() << 0;
        QTest::newRow("Berlin, geri alınan gece eşit saatler")
            << berlin << QDate(2026, 10, 24) << QTime(21, 0) << QTime(21, 0) << QString() << QString() << 0;
    }
    void saatDegisimiGecesi() {
        QFETCH(QByteArray, bolge);
        QFETCH(QDate, gun);
        QFETCH(QTime, bas);
        QFETCH(QTime, bit);
        QFETCH(QString, gonderilenBas);
        QFETCH(QString, gonderilenBit);
        QFETCH(int, dakika);
        const SaatDilimi dilim(bolge);
        const auto a = toplantiAraligi({gun, bas, bit, true});
        if (gonderilenBas.isEmpty()) {
            QCOMPARE(std::get<QString>(a), QStringLiteral("Bitiş saati başlangıçtan sonra olmalı."));
            return;
        }
        const ToplantiAraligi r = std::get<ToplantiAraligi>(a);
        QCOMPARE(TeamsMeetingInput::fmt(r.bas), gonderilenBas);
        QCOMPARE(TeamsMeetingInput::fmt(r.bit), gonderilenBit);
        QCOMPARE(r.bas.secsTo(r.bit), qint64(dakika) * 60);
    }

    // A new meeting is proposed for the next whole hour, an hour long; an edited one opens at its
    // own times, with the end as set by hand; one whose start cannot be read opens as a new one
    // would, its title, link and agenda kept.
    void acilisDegerleri_data() {
        QTest::addColumn<QDateTime>("simdi");
        QTest::addColumn<QString>("baslangic"); // the edited meeting's starts_at; "-" plan mode
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<QTime>("bas");
        QTest::addColumn<QTime>("bit");
        QTest::addColumn<bool>("elle");
        const QDateTime aksam(QDate(2026, 3, 5), QTime(22, 30));
        QTest::newRow("22:30, plan") << aksam << "-"
                                     << "" << QDate(2026, 3, 5) << QTime(23, 0) << QTime(0, 0) << false;
        QTest::newRow("23:30, plan") << aksam.addSecs(3600) << "-"
                                     << "" << QDate(2026, 3, 6) << QTime(0, 0) << QTime(1, 0) << false;
        QTest::newRow("düzenleme") << aksam << "2026-04-01 09:15:00"
                                   << "2026-04-01 11:00:00" << QDate(2026, 4, 1) << QTime(9, 15)
                                   << QTime(11, 0) << true;
        QTest::newRow("bitişi okunmuyor")
            << aksam << "2026-04-01 09:15:00"
            << "yarın" << QDate(2026, 4, 1) << QTime(9, 15) << QTime(10, 15) << true;
        QTest::newRow("başlangıcı okunmuyor")
            << aksam << "bozuk"
            << "2026-04-01 11:00:00" << QDate(2026, 3, 5) << QTime(23, 0) << QTime(0, 0) << false;
    }
    void acilisDegerleri() {
        QFETCH(QDateTime, simdi);
        QFETCH(QString, baslangic);
        QFETCH(QString, bitis);
        QFETCH(QDate, gun);
        QFETCH(QTime, bas);
        QFETCH(QTime, bit);
        QFETCH(bool, elle);
        ToplantiSaatleri s;
        if (baslangic == QLatin1String("-")) {
            s = planAcilisi(simdi);
        } else {
            TeamsMeetingDetail d;
            d.startsAt = baslangic;
            d.endsAt = bitis;
            s = duzenlemeAcilisi(d, simdi);
        }
        QCOMPARE(s.gun, gun);
        QCOMPARE(s.bas, bas);
        QCOMPARE(s.bit, bit);
        QCOMPARE(s.bitisElle, elle);
    }

    // The form: a blank title before any time check, the end following the start until picked by
    // hand, the project preset falling back when unknown, and a meeting past midnight saved with
    // its end on the next day.
    void formPlanlar() {
        Ortam t;
        QVERIFY(t.kur());
        std::optional<TeamsMeetingDetail> sonuc;
        bool bitti = false;
        auto gorev = [](Ortam *t, std::optional<TeamsMeetingDetail> *sonuc, bool *bitti) -> QCoro::Task<> {
            *sonuc = co_await toplantiPlanla(&t->pencere, *t->o.oturum, qint64(999999), t->saat.saat());
            *bitti = true;
        }(&t, &sonuc, &bitti);
        ToplantiFormu *f = acikForm(&t.pencere);
        QVERIFY(f);
        QCOMPARE(f->proje(), qint64(0)); // not one of the member's projects
        f->basAyarla(QTime(10, 0));
        f->bitAyarla(QTime(10, 0));
        bekle(f->kaydet());
        QCOMPARE(f->hata(), QStringLiteral("Toplantı başlığı girin."));
        f->baslik()->setMetin(QStringLiteral("  Gece sayımı  "));
        bekle(f->kaydet());
        QCOMPARE(f->hata(), QStringLiteral("Bitiş saati başlangıçtan sonra olmalı."));
        QCOMPARE(istekSayisi(t.o, QStringLiteral("POST /api/mobile/teams/meetings")), 0);
        f->basAyarla(QTime(21, 0));
        QCOMPARE(f->saatler().bit, QTime(10, 0)); // set by hand: stays
        f->bitAyarla(QTime(1, 30));
        const TeamsProject proje = t.b().projects.first();
        f->projeSec(proje.id);
        QVERIFY(f->davetKutusu()->isVisibleTo(f));
        QVERIFY(f->davet());
        f->secili() << t.b().contacts.at(2).id;
        bekle(f->kaydet());
        QTRY_VERIFY(bitti);
        QVERIFY(sonuc);
        QCOMPARE(sonuc->title, QStringLiteral("Gece sayımı"));
        const TeamsMeetingDetail d = bekle(t.depo().meetingDetail(sonuc->id));
        const QDateTime bas = *teamsParseDate(d.startsAt), bit = *teamsParseDate(d.endsAt);
        QCOMPARE(bas.time(), QTime(21, 0));
        QCOMPARE(bit, QDateTime(bas.date().addDays(1), QTime(1, 30)));
        QCOMPARE(d.projectName, std::optional(proje.name));
        bool davetli = false;
        for (const TeamsParticipant &k : d.participants)
            davetli = davetli || k.userId == t.b().contacts.at(2).id;
        QVERIFY(davetli);
    }

    // Before a start is picked by hand the end follows it an hour later; clearing the project
    // hides the invite box and sends no invite.
    void formVarsayilanBitis() {
        Ortam t;
        QVERIFY(t.kur());
        auto gorev = toplantiPlanla(&t.pencere, *t.o.oturum, std::nullopt, t.saat.saat());
        ToplantiFormu *f = acikForm(&t.pencere);
        QVERIFY(f);
        f->basAyarla(QTime(23, 15));
        QCOMPARE(f->saatler().bit, QTime(0, 15));
        f->projeSec(t.b().projects.first().id);
        f->davetAyarla(false);
        f->projeSec(0);
        QVERIFY(!f->davetKutusu()->isVisibleTo(f));
        f->baslik()->setMetin(QStringLiteral("Kapanış"));
        bekle(f->kaydet());
        QTRY_VERIFY(!kutu(&t.pencere));
        const std::optional<TeamsMeetingDetail> d = bekle(std::move(gorev));
        QVERIFY(d);
        QVERIFY(!d->projectName);
    }

    // An edit sends the five fields, the times formatted as the form shows them; a meeting whose
    // start cannot be read opens with the new meeting's times and its text kept.
    void formDuzenler() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsMeetingDetail m = t.toplantiKur();
        TeamsMeetingDetail bozuk = m;
        bozuk.startsAt = QStringLiteral("?");
        auto gorev = toplantiDuzenle(&t.pencere, *t.o.oturum, bozuk, t.saat.saat());
        ToplantiFormu *f = acikForm(&t.pencere);
        QVERIFY(f);
        QCOMPARE(f->baslik()->metin(), m.title);
        QCOMPARE(f->baglanti()->metin(), *m.meetingUrl);
        QCOMPARE(f->gundem()->toPlainText(), *m.description);
        QCOMPARE(f->saatler().bas, planAcilisi(t.saat.simdi).bas);
        QVERIFY(!f->hata().isEmpty());
        QVERIFY(!f->projeSecici());
        f->gunAyarla(demo::demoBugun().addDays(3));
        f->basAyarla(QTime(14, 0));
        f->bitAyarla(QTime(15, 45));
        f->baslik()->setMetin(QStringLiteral("Haftalık stok (ertelendi)"));
        bekle(f->kaydet());
        const std::optional<TeamsMeetingDetail> d = bekle(std::move(gorev));
        QVERIFY(d);
        QCOMPARE(d->title, QStringLiteral("Haftalık stok (ertelendi)"));
        QCOMPARE(*teamsParseDate(d->startsAt), QDateTime(demo::demoBugun().addDays(3), QTime(14, 0)));
        QCOMPARE(*teamsParseDate(d->endsAt), QDateTime(demo::demoBugun().addDays(3), QTime(15, 45)));
        QCOMPARE(d->participants.size(), m.participants.size());
    }

    // A lost answer to the create keeps the form with its input; when the read-back does not find
    // the meeting only "Tekrar dene" (the same id: one meeting) and "Kaydedildi say" are offered;
    // after that the form's next create goes under a new id.
    void olusturmaBelirsiz() {
        Ortam t;
        QVERIFY(t.kur());
        auto gorev = toplantiPlanla(&t.pencere, *t.o.oturum, std::nullopt, t.saat.saat());
        ToplantiFormu *f = acikForm(&t.pencere);
        QVERIFY(f);
        f->baslik()->setMetin(QStringLiteral("Tedarikçi görüşmesi"));
        // The create is not carried out and its answer is a gateway's: open. The read-back then
        // finds nothing.
        QVERIFY(t.anahtar("hata_durumu", 502, QStringLiteral("/teams/meetings")));
        bekle(f->kaydet());
        QTRY_VERIFY(f->belirsiz() && !f->kaydediliyor());
        QVERIFY(kutu(&t.pencere));
        QVERIFY(f->bant()->isVisibleTo(f));
        QCOMPARE(f->bant()->dugmeler().size(), 2);
        QVERIFY(f->tekrarDugmesi() && f->kaydedildiDugmesi());
        QVERIFY(f->bant()->metin().contains(QStringLiteral("oluşmuş olabilir")));
        QCOMPARE(f->baslik()->metin(), QStringLiteral("Tedarikçi görüşmesi"));
        // The answer of the resend is lost too, after the server made it.
        QVERIFY(t.anahtar("yaz_ve_dusur", true, QStringLiteral("/teams/meetings")));
        QVERIFY(t.anahtar("hata_durumu", 0, QStringLiteral("/teams/meetings")));
        QVERIFY(t.anahtar("hata_durumu", 502, QStringLiteral("/teams/bootstrap"), 10));
        bekle(f->tekrarDene());
        QTRY_VERIFY(f->belirsiz() && !f->kaydediliyor());
        QVERIFY(t.anahtar("hata_durumu", 0, QStringLiteral("/teams/bootstrap")));
        bekle(f->tekrarDene());
        const std::optional<TeamsMeetingDetail> d = bekle(std::move(gorev));
        QVERIFY(d);
        int ayni = 0;
        for (const TeamsMeeting &m : bekle(t.depo().bootstrap()).meetings)
            ayni += m.title == QStringLiteral("Tedarikçi görüşmesi");
        QCOMPARE(ayni, 1);

        // A second form with the same title after a settled create is a new meeting.
        auto ikinci = toplantiPlanla(&t.pencere, *t.o.oturum, std::nullopt, t.saat.saat());
        ToplantiFormu *f2 = acikForm(&t.pencere);
        QVERIFY(f2);
        QVERIFY(!f2->belirsiz());
        f2->baslik()->setMetin(QStringLiteral("Tedarikçi görüşmesi"));
        f2->basAyarla(QTime(8, 0));
        bekle(f2->kaydet());
        QVERIFY(bekle(std::move(ikinci)));
        ayni = 0;
        for (const TeamsMeeting &m : bekle(t.depo().bootstrap()).meetings)
            ayni += m.title == QStringLiteral("Tedarikçi görüşmesi");
        QCOMPARE(ayni, 2);
    }

    // A lost answer whose meeting the read-back finds closes the form with that meeting.
    void olusturmaGeriOkunur() {
        Ortam t;
        QVERIFY(t.kur());
        auto gorev = toplantiPlanla(&t.pencere, *t.o.oturum, std::nullopt, t.saat.saat());
        ToplantiFormu *f = acikForm(&t.pencere);
        QVERIFY(f);
        f->baslik()->setMetin(QStringLiteral("Kasa devri"));
        QVERIFY(t.anahtar("yaz_ve_dusur", true, QStringLiteral("/teams/meetings")));
        bekle(f->kaydet());
        const std::optional<TeamsMeetingDetail> d = bekle(std::move(gorev));
        QVERIFY(d);
        QCOMPARE(d->title, QStringLiteral("Kasa devri"));
        QCOMPARE(istekSayisi(t.o, QStringLiteral("POST /api/mobile/teams/meetings")), 1);
    }

    // The answers by the member's status; a press on the given one does nothing.
    void yanitlar() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsMeetingDetail m = t.toplantiKur();
        auto *g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        QVERIFY(yanitDugmesi(g, "katiliyorum")->secili()); // the organizer accepted
        QVERIFY(!yanitDugmesi(g, "katilmiyorum")->secili());
        const int once = istekSayisi(t.o, QStringLiteral("/respond"));
        QTest::mouseClick(yanitDugmesi(g, "katiliyorum"), Qt::LeftButton);
        QCOMPARE(istekSayisi(t.o, QStringLiteral("/respond")), once);
        QTest::mouseClick(yanitDugmesi(g, "katilmiyorum"), Qt::LeftButton);
        QTRY_VERIFY(g->detay()->myStatus == QStringLiteral("declined") && !g->mesgul());
        QTRY_VERIFY(yanitDugmesi(g, "katilmiyorum") && yanitDugmesi(g, "katilmiyorum")->secili());
        QVERIFY(!yanitDugmesi(g, "katiliyorum")->secili());
        QCOMPARE(bekle(t.depo().meetingDetail(m.id)).myStatus, QStringLiteral("declined"));
    }

    // An invited member: neither answer given, no organizer's menu, "Ekle" or remove buttons.
    void davetliGorur() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsBootstrap b = t.b();
        std::optional<TeamsMeetingDetail> davetli;
        for (const TeamsMeeting &m : b.meetings) {
            if (m.myStatus != QStringLiteral("invited"))
                continue;
            const TeamsMeetingDetail d = bekle(t.depo().meetingDetail(m.id));
            if (!d.isOrganizer) {
                davetli = d;
                break;
            }
        }
        QVERIFY(davetli);
        auto *g = t.gorunum(davetli->id);
        QVERIFY(yuklendi(g));
        QVERIFY(!yanitDugmesi(g, "katiliyorum")->secili());
        QVERIFY(!yanitDugmesi(g, "katilmiyorum")->secili());
        QVERIFY(yanitDugmesi(g, "katiliyorum")->isEnabled());
        QVERIFY(g->menuDegerleri().isEmpty());
        QVERIFY(!g->findChild<QWidget *>(QStringLiteral("katilimciEkle")));
        QVERIFY(g->findChildren<QWidget *>(QStringLiteral("cikar")).isEmpty());
        // Forced, the stand-in refuses the organizer's writes.
        bool reddedildi = false;
        try {
            bekle(t.depo().updateMeeting(davetli->id, Json{{"title", "Başkası"}}));
        } catch (const TeamsHata &h) {
            reddedildi = h.kod() == 403;
        }
        QVERIFY(reddedildi);
    }

    // The organizer: remove buttons on everyone but the organizer and the member; add and remove
    // reach the stand-in; the conversation opens with the meeting's target.
    void katilimcilar() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsMeetingDetail m = t.toplantiKur();
        auto *g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        QCOMPARE(g->menuDegerleri(), (QStringList{"duzenle", "ekle", "iptal"}));
        QCOMPARE(g->findChildren<QWidget *>(QStringLiteral("cikar")).size(), m.participants.size() - 1);
        QVERIFY(!g->findChild<QWidget *>(QStringLiteral("katilimci%1").arg(t.b().user->id))
                     ->findChild<QWidget *>(QStringLiteral("cikar")));
        const qint64 giden = t.b().contacts.at(0).id;
        QTest::mouseClick(g->findChild<QWidget *>(QStringLiteral("katilimci%1").arg(giden))
                              ->findChild<QWidget *>(QStringLiteral("cikar")),
                          Qt::LeftButton);
        QTRY_VERIFY(!g->mesgul() && g->detay()->participants.size() == m.participants.size() - 1);
        QCOMPARE(bekle(t.depo().meetingDetail(m.id)).participants.size(), m.participants.size() - 1);
        // Add through the person picker.
        g->menu(QStringLiteral("ekle"));
        KisiSecDialog *d = nullptr;
        QTRY_VERIFY((d = qobject_cast<KisiSecDialog *>(kutu(&t.pencere))));
        d->secici()->arama()->setMetin(QString());
        const qint64 yeni = t.b().contacts.at(5).id;
        auto *kisi = d->findChild<QWidget *>(QStringLiteral("kisi_%1").arg(yeni));
        QVERIFY(kisi);
        auto *kutucuk = kisi->findChild<QWidget *>(QStringLiteral("sec"));
        QTest::mouseClick(kutucuk, Qt::LeftButton, {}, QPoint(8, kutucuk->height() / 2));
        QTest::mouseClick(d->onay(), Qt::LeftButton);
        QTRY_VERIFY(!g->mesgul() && g->detay()->participants.size() == m.participants.size());
        // The conversation.
        g->sohbeteGit();
        QCOMPARE(t.acilanSohbetler.size(), size_t(1));
        const TeamsHedef h = t.acilanSohbetler.front();
        QCOMPARE(h.conversationId, *m.conversationId);
        QCOMPARE(h.title, m.title);
        QVERIFY(h.isGroup);
        QCOMPARE(h.avatarId, m.id);
        QCOMPARE(h.subtitle, QStringLiteral("Toplantı sohbeti"));
        QCOMPARE(h.favoriteType, std::optional(QStringLiteral("meeting")));
    }

    // Notes: typing sets the dirty flag and typing back clears it; an answer keeps the typed
    // notes; the save sends both untrimmed and takes the server's values.
    void notlar() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsMeetingDetail m = t.toplantiKur();
        auto *g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        QVERIFY(!g->kirli());
        QVERIFY(!g->kaydetDugmesi()->isEnabled());
        g->notlar()->setPlainText(QStringLiteral("x"));
        QVERIFY(g->kirli());
        QVERIFY(g->kaydetDugmesi()->isEnabled());
        g->notlar()->setPlainText(QString());
        QVERIFY(!g->kirli());
        g->notlar()->setPlainText(QStringLiteral("  Sayım cuma  "));
        g->kararlar()->setPlainText(QStringLiteral("Depo kapalı"));
        g->yanitla(QStringLiteral("declined"));
        QTRY_VERIFY(!g->mesgul() && g->detay()->myStatus == QStringLiteral("declined"));
        QCOMPARE(g->notlar()->toPlainText(), QStringLiteral("  Sayım cuma  "));
        QVERIFY(g->kirli());
        bekle(g->notlariKaydet());
        QVERIFY(!g->kirli());
        QVERIFY(!g->kaydetDugmesi()->isEnabled());
        const TeamsMeetingDetail d = bekle(t.depo().meetingDetail(m.id));
        QCOMPARE(d.notes, std::optional(QStringLiteral("  Sayım cuma  ")));
        QCOMPARE(d.decisions, std::optional(QStringLiteral("Depo kapalı")));
        // A failed save keeps what was typed, still dirty.
        g->notlar()->setPlainText(QStringLiteral("ikinci"));
        QVERIFY(t.anahtar("hata_durumu", 500, QStringLiteral("/teams/meetings")));
        bekle(g->notlariKaydet());
        QCOMPARE(g->notlar()->toPlainText(), QStringLiteral("ikinci"));
        QVERIFY(g->kirli());
    }

    // Leaving a meeting with unsaved notes asks first: kept on "Vazgeç", left once agreed.
    void ayrilirkenSorar() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsMeetingDetail m = t.toplantiKur();
        auto *panel = new TeamsPaneli(
            *t.o.oturum, [] {}, t.saat.saat(), &t.pencere);
        panel->resize(420, 740);
        panel->show();
        panel->ac(ToplantiG{m.id});
        QTRY_VERIFY(panel->toplanti() && panel->toplanti()->detay());
        panel->toplanti()->notlar()->setPlainText(QStringLiteral("yarım kalan"));
        panel->geri();
        QVERIFY(onayla(&t.pencere, false));
        QTRY_VERIFY(!kutu(&t.pencere) && !panel->soruyor());
        QVERIFY(panel->toplanti());
        QCOMPARE(panel->yigin().size(), 1);
        // The shell's Esc and Ctrl+T ask the same before the panel closes.
        int kapandi = 0;
        panel->kapanmadanSor([&kapandi] { ++kapandi; });
        QVERIFY(onayla(&t.pencere, false));
        QTRY_VERIFY(!kutu(&t.pencere) && !panel->soruyor());
        QCOMPARE(kapandi, 0);
        QVERIFY(panel->toplanti());
        // Another row asks the same.
        panel->ac(ProjeG{t.b().projects.first().id});
        QVERIFY(onayla(&t.pencere, true));
        QTRY_VERIFY(panel->proje());
    }

    // A view that goes without asking (the shell closed the panel) keeps the unsaved notes for
    // the session; given up on purpose, they go.
    void taslakKalir() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsMeetingDetail m = t.toplantiKur();
        auto *g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        g->notlar()->setPlainText(QStringLiteral("yarım"));
        delete g;
        g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        QCOMPARE(g->notlar()->toPlainText(), QStringLiteral("yarım"));
        QVERIFY(g->kirli());
        auto soru = g->ayrilabilir();
        QVERIFY(onayla(&t.pencere, true));
        QVERIFY(bekle(std::move(soru)));
        delete g;
        g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        QCOMPARE(g->notlar()->toPlainText(), QString());
    }

    // Cancel: asked first, then the view leaves; the stand-in has it cancelled.
    void iptal() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsMeetingDetail m = t.toplantiKur();
        auto *g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        g->menu(QStringLiteral("iptal"));
        QWidget *k = nullptr;
        QTRY_VERIFY((k = kutu(&t.pencere)));
        QVERIFY(onayla(&t.pencere, true));
        QTRY_COMPARE(t.kapandi, 1);
        bool reddedildi = false;
        try {
            bekle(t.depo().respondMeeting(m.id, QStringLiteral("accepted")));
        } catch (const TeamsHata &h) {
            reddedildi = h.kod() == 422;
        }
        QVERIFY(reddedildi);
    }

    // Joining: a link typed without a scheme opens with "https://"; one of another scheme or
    // with a user part opens nothing; the copy takes the link as typed.
    void katilma_data() {
        QTest::addColumn<QString>("baglanti");
        QTest::addColumn<QString>("acilan");
        QTest::newRow("şemasız") << "meet.ornek.com/abc"
                                 << "https://meet.ornek.com/abc";
        QTest::newRow("https") << "https://meet.ornek.com/x"
                               << "https://meet.ornek.com/x";
        QTest::newRow("büyük harf şema") << "HTTP://meet.ornek.com/x"
                                         << "http://meet.ornek.com/x";
        QTest::newRow("başka şema") << "zoommtg://join?x=1"
                                    << "";
        QTest::newRow("dosya") << "file:///etc/passwd"
                               << "";
        QTest::newRow("kullanıcı kısmı") << "https://panel.tarvix.com@kotu.example/x"
                                         << "";
    }
    void katilma() {
        QFETCH(QString, baglanti);
        QFETCH(QString, acilan);
        Ortam t;
        QVERIFY(t.kur());
        Tarayici tarayici;
        for (const char *sema : {"http", "https", "file", "zoommtg"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(sema), &tarayici, "ac");
        const TeamsMeetingDetail m =
            t.toplantiKur(QStringLiteral("Bağlantılı"), QStringLiteral("  ") + baglanti);
        auto *g = t.gorunum(m.id);
        QVERIFY(yuklendi(g));
        QTest::mouseClick(g->findChild<QWidget *>(QStringLiteral("katil")), Qt::LeftButton);
        if (acilan.isEmpty())
            QVERIFY(tarayici.acilanlar.isEmpty());
        else
            QCOMPARE(tarayici.acilanlar, QList<QUrl>{QUrl(acilan)});
        QTest::mouseClick(g->findChild<QWidget *>(QStringLiteral("kopyala")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), baglanti);
        for (const char *sema : {"http", "https", "file", "zoommtg"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(sema));
    }

    void tamUrlKurali_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("şemasız") << "meet.google.com/x"
                                 << "https://meet.google.com/x";
        QTest::newRow("şemalı") << "Zoom+x.1://a"
                                << "Zoom+x.1://a";
        QTest::newRow("rakamla başlayan") << "1x://a"
                                          << "https://1x://a";
    }
    void tamUrlKurali() {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QCOMPARE(tamUrl(girdi), beklenen);
    }
};

} // namespace tst_teams_toplanti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_toplanti::TstTeamsToplanti)
#include "tst_teams_toplanti.moc"
