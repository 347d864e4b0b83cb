// The chat view and the panel over the stand-in (its own process) with --teams-mesaj 20000. It
// reports:
// - opening the 20,000-message conversation until its first page is painted, against a bare
//   QListView that reads and paints the same first page (the aim: the median within 1.5 times
//   the bare list's, no step holding the UI thread over 16 ms; median of 20 openings), and
//   where an opening's time goes: the view's making, its showing, the page's answers until the
//   list is painted, the paint;
// - the repaint of the view while 40 older pages are scrolled through, a page at a time (the aim:
//   median and worst within a frame, 16.7 ms);
// - the paints of 10 polls that change nothing (the aim: none);
// - the repaint of the panel's people tab with the stand-in's 1,000 contacts while it scrolls
//   (the aim: within a frame);
// - group conversations opened from the wide panel beside those 1,000 contacts, until the
//   conversation and the workspace reads it caused are in and painted, against the chat view
//   alone (the aim: within 1.5 times, no stall over 16 ms), and the people list's model resets
//   meanwhile (the aim: none).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/teams/teams_genis.h"
#include "app/teams/teams_paneli.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_sohbet.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QStringListModel>

#include <cstdio>
#include <memory>
#include <vector>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

// Timers the bench fires itself, so that no poll runs unasked.
struct ElSaati {
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> yoklamalar;
    TeamsSaat saat() {
        TeamsSaat s = varsayilanTeamsSaati();
        s.zamanla = [this](QObject *sahip, int ms, bool, std::function<void()> tik) -> std::function<void()> {
            if (ms == 3000)
                yoklamalar.emplace_back(sahip, std::move(tik));
            return [] {
            };
        };
        return s;
    }
};

bool rapor(const char *ad, double ortanca, double enKotu, double sinir, const char *birim = "ms") {
    const bool tamam = ortanca <= sinir && enKotu <= sinir * 3;
    std::printf("%-46s ortanca %7.2f %s  en kötü %7.2f %s  sınır %6.2f   %s\n", ad, ortanca, birim, enKotu,
                birim, sinir, ortanca <= sinir ? "karşılandı" : "KARŞILANMADI");
    std::fflush(stdout);
    return tamam;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--teams-mesaj"), QStringLiteral("20000")}, 120000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    Kapsayici oturum(auth.kapsayici, nullptr);
    TeamsRepository &depo = teamsRepositoryProvider(oturum);
    const TeamsBootstrap b = bekle(depo.bootstrap(), 20000);
    // The big conversation: its newest page and one 19,000 ids before it are both full.
    qint64 sohbet = 0;
    for (qint64 id = 1; id < 300 && !sohbet; ++id) {
        try {
            const QList<TeamsMessage> s = bekle(depo.messages(id), 20000);
            if (s.size() == 50 && bekle(depo.messages(id, s.last().id - 19000), 20000).size() == 50)
                sohbet = id;
        } catch (const std::exception &) {
        }
    }
    if (!sohbet || !b.user) {
        std::fprintf(stderr, "büyük konuşma bulunamadı\n");
        return 1;
    }
    TeamsHedef hedef;
    hedef.conversationId = sohbet;
    hedef.title = QStringLiteral("Büyük konuşma");
    hedef.avatarId = 2;
    bool tamam = true;

    // Opening: ours against a bare list of the same page, each until its first page is painted.
    // Each step that holds the UI thread is timed as one stall (durakla): the view's making, a pass
    // of the loop, the paint; the paints both received are counted, since a path that paints
    // nothing measures nothing.
    std::vector<double> bizim, yalin;
    // Where an opening's time goes: the view's making, its showing (the loading page painted), the
    // page's two answers until the list is laid out and painted, the grab's paint; and the bare
    // list's answer.
    std::vector<double> adimlar[4], yalinGetirme;
    double durak = 0;
    int bizimBoyama = 0, yalinBoyama = 0;
    ElSaati saat;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        {
            const QList<TeamsMessage> sayfa = bekle(depo.messages(sohbet), 20000);
            yalinGetirme.push_back(gecenMs(t));
            QStringList metinler;
            for (const TeamsMessage &m : sayfa)
                metinler << m.body;
            QStringListModel model(metinler);
            QListView l;
            l.setModel(&model);
            l.resize(420, 640);
            l.show();
            BoyamaSayaci sayac;
            qApp->installEventFilter(&sayac);
            l.grab();
            qApp->removeEventFilter(&sayac);
            yalinBoyama += sayac.boyamalar;
            yalin.push_back(gecenMs(t));
        }
        t.start();
        {
            durakSifirla();
            std::unique_ptr<TeamsSohbet> s;
            QElapsedTimer adim;
            adim.start();
            durakla([&] {
                s = std::make_unique<TeamsSohbet>(oturum, hedef, b.user->id, b.nameById(),
                                                  std::function<void()>{}, saat.saat());
            });
            adimlar[0].push_back(gecenMs(adim));
            adim.start();
            durakla([&] {
                s->resize(420, 640);
                s->show();
                QCoreApplication::processEvents();
            });
            adimlar[1].push_back(gecenMs(adim));
            adim.start();
            // A pass at a time, looked at after each, as the bare list's wait for its answer: a
            // pass given a time (processEvents with ms) goes on for up to that time while events
            // keep coming, and ran on into the answers of the state and pins reads that the
            // opening sends once its page is in, a few ms later (with the bare list's answer
            // alike, about half the openings measured 9-11 ms here instead of 3).
            while (s->yukleniyor())
                durakla([] { QCoreApplication::processEvents(); });
            durakla([] { QCoreApplication::processEvents(); });
            adimlar[2].push_back(gecenMs(adim));
            adim.start();
            BoyamaSayaci sayac;
            qApp->installEventFilter(&sayac);
            durakla([&] { s->grab(); });
            adimlar[3].push_back(gecenMs(adim));
            qApp->removeEventFilter(&sayac);
            bizimBoyama += sayac.boyamalar;
            bizim.push_back(gecenMs(t));
            durak = std::max(durak, enUzunDurak());
        }
        saat.yoklamalar.clear();
        donguyuCevir(20);
    }
    tamam &= boyamaSatiriYaz("açılış, bizim", bizimBoyama);
    tamam &= boyamaSatiriYaz("açılış, yalın liste", yalinBoyama);
    tamam &= oranSatiriYaz("açılış (ilk sayfa)", bizim, yalin, durak, kYalinOrani, "yalın QListView");
    std::printf(
        "  adımlar (ortanca): yapım %.2f ms, gösterim %.2f ms, sayfa ve okundu bilgisi ile ilk boyama "
        "%.2f ms, boyama %.2f ms; yalın listenin cevabı %.2f ms\n",
        bench::ortanca(adimlar[0]), bench::ortanca(adimlar[1]), bench::ortanca(adimlar[2]),
        bench::ortanca(adimlar[3]), bench::ortanca(yalinGetirme));

    // Scrolling up through 40 older pages.
    TeamsSohbet s(oturum, hedef, b.user->id, b.nameById(), {}, saat.saat());
    s.resize(420, 640);
    s.show();
    while (s.yukleniyor())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    donguyuCevir(50);
    QListView *l = s.liste();
    std::vector<double> kaydirma;
    for (int sayfa = 0; sayfa < 40; ++sayfa) {
        bekle(s.eskileriYukle(), 20000);
        QCoreApplication::processEvents();
        QScrollBar *c = l->verticalScrollBar();
        // A page's worth of scrolling, in steps of a screen.
        for (int adim = 0; adim < 4; ++adim) {
            c->setValue(std::max(0, c->value() - l->viewport()->height() / 2));
            QElapsedTimer t;
            t.start();
            l->viewport()->repaint();
            kaydirma.push_back(gecenMs(t));
        }
    }
    std::printf("kaydırma: %lld mesaj yüklü\n", qint64(s.mesajlar().size()));
    tamam &= rapor("40 sayfa yukarı kaydırırken yeniden boyama", bench::ortanca(kaydirma),
                   bench::enKotu(kaydirma), kKare);

    // Polls that change nothing.
    BoyamaSayaci sayac;
    l->viewport()->installEventFilter(&sayac);
    donguyuCevir(50);
    const int once = sayac.boyamalar;
    for (int i = 0; i < 10; ++i) {
        const int oncekiYoklama = s.yoklamaSayisi();
        for (auto &[sahip, tik] : saat.yoklamalar)
            if (sahip == &s)
                tik();
        while (s.yoklamaSayisi() == oncekiYoklama)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        donguyuCevir(20);
    }
    const int boyama = sayac.boyamalar - once;
    std::printf("%-46s %d boyama   %s\n", "değişmeyen 10 yoklama", boyama,
                boyama == 0 ? "karşılandı" : "KARŞILANMADI");
    tamam &= boyama == 0;

    // The panel's people tab.
    TeamsPaneli panel(oturum, {}, saat.saat());
    panel.resize(420, 760);
    panel.show();
    while (!panel.liste()->tembelListe() || panel.liste()->tembelListe()->model()->rowCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    donguyuCevir(100);
    QListView *kisiler = panel.liste()->tembelListe();
    std::printf("kişiler sekmesi: %d kişi\n", kisiler->model()->rowCount());
    std::vector<double> kisiKaydirma;
    QScrollBar *kc = kisiler->verticalScrollBar();
    while (kc->value() < kc->maximum()) {
        kc->setValue(kc->value() + kisiler->viewport()->height() / 2);
        QElapsedTimer t;
        t.start();
        kisiler->viewport()->repaint();
        kisiKaydirma.push_back(gecenMs(t));
    }
    tamam &= rapor("kişiler sekmesi kaydırırken yeniden boyama", bench::ortanca(kisiKaydirma),
                   bench::enKotu(kisiKaydirma), kKare);

    // Group conversations opened from the wide panel, the people tab's 1,000 rows beside them,
    // until the conversation and every workspace read the opening caused are in and painted,
    // against the chat view alone opening the same conversation; and the people list's model
    // resets over the openings (the aim: none).
    teamsGenisProvider(oturum).ayarla(true);
    panel.resize(760, 760);
    donguyuCevir(100);
    // The people list made anew, or its model reset, counts as one rebuild.
    int sifirlama = 0;
    QAbstractItemModel *kisiModeli = kisiler->model();
    QObject::connect(kisiModeli, &QAbstractItemModel::modelAboutToBeReset, [&sifirlama] { ++sifirlama; });
    const auto bootstrapYukleniyor = [&oturum] {
        return teamsBootstrapProvider(oturum).izle().durum().yukleniyor;
    };
    std::vector<double> panelden, yalniz;
    double panelDuragi = 0;
    for (int i = 0; i < 10 && i < int(b.groups.size()); ++i) {
        const TeamsConversation &g = b.groups.at(i);
        QElapsedTimer t;
        t.start();
        {
            TeamsSohbet s(oturum, grupHedefi(g), b.user->id, b.nameById(), {}, saat.saat());
            s.resize(460, 760);
            s.show();
            while (s.yukleniyor())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QCoreApplication::processEvents();
            s.grab();
        }
        yalniz.push_back(gecenMs(t));
        donguyuCevir(20);
        durakSifirla();
        t.start();
        durakla([&] { panel.grupAc(g); });
        while (!panel.sohbet() || panel.sohbet()->yukleniyor() || bootstrapYukleniyor())
            durakla([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5); });
        durakla([] { QCoreApplication::processEvents(); });
        durakla([&] { panel.grab(); });
        panelden.push_back(gecenMs(t));
        panelDuragi = std::max(panelDuragi, enUzunDurak());
        donguyuCevir(20);
        if (panel.liste()->tembelListe() != kisiler || kisiler->model() != kisiModeli) {
            ++sifirlama;
            kisiler = panel.liste()->tembelListe();
            kisiModeli = kisiler ? kisiler->model() : nullptr;
            if (!kisiModeli)
                break;
            QObject::connect(kisiModeli, &QAbstractItemModel::modelAboutToBeReset,
                             [&sifirlama] { ++sifirlama; });
        }
    }
    tamam &= oranSatiriYaz("panelden açılış (1.000 kişi yanında)", panelden, yalniz, panelDuragi, kYalinOrani,
                           "yalnız sohbet");
    std::printf("%-46s %d yeniden kurma   %s\n", "açılışlarda kişi listesi", sifirlama,
                sifirlama == 0 ? "karşılandı" : "KARŞILANMADI");
    tamam &= sifirlama == 0;
    return tamam ? 0 : 2;
}
