// The support centre over the stand-in (its own process) with --destek-talep 3000, at 1400 × 860,
// signed in as the owner (the company's list: the newest 300). It reports, median and worst of
// five rounds each, against a bare QListView given the same rows' texts after the same request in
// the same run (the aim: within one frame of it, median and worst):
// - the list: from making the screen until the first frame that shows its rows;
// - a search: from Enter in the search box until the first frame after its answer has arrived;
// - the ticket of 200 messages with 40 pictures: from making its conversation until the first
//   frame that shows it, against the same ticket without pictures (the aim: within two frames),
//   and how long until the 40 thumbnails are drawn.
// Runs without a display: QT_QPA_PLATFORM=offscreen. Given "liste" or "talep" it measures only
// that part (for a profiler).
#include "app/ekranlar/destek/ekran/destek_detay_paneli.h"
#include "app/ekranlar/destek/ekran/destek_ek_gorunumu.h"
#include "app/ekranlar/destek/ekran/destek_merkezi_ekrani.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "bench/olcum.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

void dinlen(int ms) {
    const double bas = simdi();
    while (simdi() - bas < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

QCoro::Task<QStringList> satirlar(HttpClient *c, QString q) {
    HttpIstek istek{.yol = QStringLiteral("/destek")};
    if (!q.isEmpty())
        istek.sorgu = {{QStringLiteral("q"), q}};
    const HttpYanit y = co_await c->gonder(std::move(istek));
    QStringList l;
    for (const Json &t : azL(azAlan(azAlan(y.govde, "data"), "items")))
        l << azS(azAlan(t, "konu")) + u'\n' + azS(azAlan(t, "talep_no"));
    co_return l;
}

// The two long tickets' ids: without pictures, with them.
QCoro::Task<std::pair<qint64, qint64>> uzunTalepler(HttpClient *c) {
    HttpIstek istek{.yol = QStringLiteral("/destek")};
    istek.sorgu = {{QStringLiteral("q"), QStringLiteral("Uzun yazışma")}};
    const HttpYanit y = co_await c->gonder(std::move(istek));
    std::pair<qint64, qint64> ids{0, 0};
    for (const Json &t : azL(azAlan(azAlan(y.govde, "data"), "items")))
        (azS(azAlan(t, "konu")).contains(QStringLiteral("görselli")) ? ids.second : ids.first) =
            azI(azAlan(t, "id"));
    co_return ids;
}

struct TalepOlcumu {
    double acilis = -1;
    double resimler = -1;
    int pencereOgesi = 0; // widgets of the conversation at its first frame
    int istenen = 0;      // thumbnails that asked for their bytes by then
};

// A ticket's conversation in a window of its own, each time in a session of its own (nothing
// cached): until its first frame with the messages, and until every thumbnail is drawn.
TalepOlcumu talepAc(AuthOrtami &auth, qint64 id, int resim) {
    TalepOlcumu o;
    const double bas = simdi();
    Kapsayici tur(auth.kapsayici, nullptr);
    QWidget pencere;
    pencere.resize(1400, 860);
    KareGozcusu gozcu(&pencere);
    auto *d = new QVBoxLayout(&pencere);
    auto *panel = new DestekDetayPaneli(tur, id, nullptr, nullptr);
    d->addWidget(panel);
    pencere.show();
    o.acilis = kosuldanSonraKare(
        gozcu, bas,
        [panel] { return panel->findChild<QWidget *>(QStringLiteral("destekMesajlar")) != nullptr; }, 10000);
    if (o.acilis < 0)
        return o;
    o.pencereOgesi = int(panel->findChildren<QWidget *>().size());
    // The thumbnails on view (the conversation opens at its newest message) are drawn.
    dinlen(100);
    QList<DestekEkGorunumu *> gorunen;
    for (DestekEkGorunumu *e : panel->findChildren<DestekEkGorunumu *>())
        if (!e->visibleRegion().isEmpty())
            gorunen << e;
    o.istenen = int(gorunen.size());
    const auto hepsi = [gorunen, resim] {
        Q_UNUSED(resim);
        for (const DestekEkGorunumu *e : gorunen)
            if (!e->resimVar())
                return false;
        return true;
    };
    while (!hepsi() && simdi() - bas < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    if (hepsi())
        o.resimler = simdi() - bas;
    return o;
}

// The request, then a bare list view over its rows until its first frame.
double yalinListe(HttpClient *c, const QString &q, int *adet) {
    const double bas = simdi();
    const QStringList l = tarvix::test::bekle(satirlar(c, q), 20000);
    *adet = int(l.size());
    QWidget pencere;
    pencere.resize(1400, 860);
    KareGozcusu gozcu(&pencere);
    auto *liste = new QListView(&pencere);
    liste->resize(460, 860);
    liste->setModel(new QStringListModel(l, liste));
    pencere.show();
    // A new window paints its first frame within show(); the last frame until 50 ms pass without
    // another counts.
    while (gozcu.sonKare < 0 || simdi() - gozcu.sonKare < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return gozcu.sonKare - bas;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--destek-talep"), QStringLiteral("3000")}, 120000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    Kapsayici oturum(auth.kapsayici, nullptr);
    HttpClient *c = auth.client;
    const QString yalniz = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto olc = [&yalniz](const char *bolum) {
        return yalniz.isEmpty() || yalniz == QLatin1String(bolum);
    };
    int adet = 0;
    yalinListe(c, {}, &adet); // the stand-in makes its set on the first request
    const QString arama = QStringLiteral("a");

    std::vector<double> liste, yalin, ara, yalinAra;
    int aranan = 0;
    for (int tur = 0; tur < (olc("liste") ? 5 : 0); ++tur) {
        {
            const double bas = simdi();
            // Each round a session of its own: the list's cached read would answer at once.
            Kapsayici tur_(auth.kapsayici, nullptr);
            auto e = std::make_unique<DestekMerkeziEkrani>(tur_, DestekMerkeziEkrani::Ayar{});
            KareGozcusu gozcu(e.get());
            e->resize(1400, 860);
            e->show();
            DestekListeDenetleyici *l = &e->liste();
            const double sure = kosuldanSonraKare(
                gozcu, bas, [l] { return l->guncel() && l->sonSayfa() && !l->sonSayfa()->items.isEmpty(); },
                10000);
            if (sure < 0) {
                std::fprintf(stderr, "liste açılmadı\n");
                return 1;
            }
            liste.push_back(sure);
            dinlen(300);
            // A search: the letter typed, Enter (without the pause), its answer to the frame.
            auto *kutu = e->findChild<QLineEdit *>(QStringLiteral("destek-ara"));
            kutu->setFocus();
            QTest::keyClicks(kutu, arama);
            const double araBas = simdi();
            QTest::keyClick(kutu, Qt::Key_Return);
            const double t = kosuldanSonraKare(
                gozcu, araBas, [l, &arama] { return l->sorgu().q == arama && l->guncel(); }, 10000);
            if (t < 0) {
                std::fprintf(stderr, "arama yanıtlanmadı\n");
                return 1;
            }
            ara.push_back(t);
        }
        dinlen(300);
        yalin.push_back(yalinListe(c, {}, &adet));
        yalinAra.push_back(yalinListe(c, arama, &aranan));
        dinlen(300);
    }
    bool tamam = true;
    if (olc("liste")) {
        std::printf("liste: %d talep, arama \"%s\": %d talep\n", adet, qPrintable(arama), aranan);
        tamam &= sureSatiriYaz("liste (300 talep)", liste, yalin, kKare, "yalın liste");
        tamam &= sureSatiriYaz("arama: Enter'dan kareye", ara, yalinAra, kKare, "yalın liste");
    }
    if (olc("talep")) {
        const auto [duz, gorselli] = tarvix::test::bekle(uzunTalepler(c), 20000);
        if (!duz || !gorselli) {
            std::fprintf(stderr, "uzun yazışmalı talepler yok\n");
            return 1;
        }
        std::vector<double> resimli, resimsiz, resimler;
        int ogeResimli = 0, ogeResimsiz = 0, gorunen = 0;
        for (int tur = 0; tur < 5; ++tur) {
            const TalepOlcumu r = talepAc(auth, gorselli, 40);
            dinlen(200);
            const TalepOlcumu y = talepAc(auth, duz, 0);
            dinlen(200);
            if (r.acilis < 0 || y.acilis < 0) {
                std::fprintf(stderr, "talep açılmadı\n");
                return 1;
            }
            resimli.push_back(r.acilis);
            resimsiz.push_back(y.acilis);
            if (r.resimler >= 0)
                resimler.push_back(r.resimler);
            ogeResimli = r.pencereOgesi;
            ogeResimsiz = y.pencereOgesi;
            gorunen = r.istenen;
        }
        tamam &= sureSatiriYaz("talep (200 mesaj, 40 resim)", resimli, resimsiz, 2 * kKare, "resimsiz   ");
        std::printf("%-26s %7.1f / %7.1f ms   (görünen %d küçük resim, %zu/5 turda hepsi)\n",
                    "görünen resimler çizildi", ortanca(resimler), enKotu(resimler), gorunen,
                    resimler.size());
        std::printf("ilk karede pencere öğesi: resimli %d, resimsiz %d\n", ogeResimli, ogeResimsiz);
    }
    return tamam ? 0 : 2;
}
