// The marketplace finance gallery: the stand-in runs in the process and a demo user signs in; the
// hub's finance and product sales tabs, the finance day drawer and the profit board are drawn for
// the owner, and the finance tab and the board for the clerk without the finance right, each at
// 1100×700 and 1400×860 ("pazaryeri_finans_<view>_<W>x<H>.png").
//
//   pazaryeri_finans_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pazaryeri_merkezi_ekrani.h"
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_finans_grafik.h"
#include "app/ekranlar/pazaryeri/pzm_finans_sekmesi.h"
#include "app/ekranlar/pazaryeri/pzm_kar_panosu.h"
#include "app/ekranlar/pazaryeri/pzm_rota.h"
#include "tests/destek/demo_oturumu.h"
#include "app/ekranlar/pazaryeri/araclar/pzm_galeri.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Filled by main before the first picture; kaydet reads it.
QString klasor;

bool kaydet(QWidget &w, const QString &ad) {
    return galeriResmiKaydet(klasor, QStringLiteral("pazaryeri_finans"), w, ad, w.window());
}

// Scrolls the tab with this object name to a share of its range: 0.6 of a maximum of 1000 is 600.
// Where the tab or its scroll area is missing nothing happens, so merkez can call it for both tabs
// in turn.
void kaydir(QWidget &w, const char *sekme, double oran) {
    if (auto *s = w.findChild<QWidget *>(QString::fromLatin1(sekme)))
        if (auto *k = s->findChild<QScrollArea *>())
            k->verticalScrollBar()->setValue(int(k->verticalScrollBar()->maximum() * oran));
}

// Opens the hub at a route and draws it. With cekmece set one picture is enough; otherwise a
// second one, "_asagi", shows the page scrolled down with the pointer over the chart.
bool merkez(const QString &ad, qint64 kullanici, QSize boyut, const QString &rota, bool cekmece = false) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kullanici))
        return false;
    std::unique_ptr<QWidget> w(galeriEkrani(
        boyut, new PazaryeriMerkeziEkrani(*o.oturum, *pzmRotaCoz(RotaParcalari::ayristir(rota)))));
    olayBekle(2500);
    bool tamam = kaydet(*w, ad);
    if (cekmece)
        return tamam;
    kaydir(*w, "pzm-sekme-finans", 0.45);
    kaydir(*w, "pzm-sekme-urun_satis_detay", 0.6);
    if (auto *alan = w->findChild<QWidget *>(QStringLiteral("pzm-fn-grafik-alan"))) {
        // A made up mouse move at 60 percent of the chart's width brings up its hover state.
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QMouseEvent m(QEvent::MouseMove, QPointF(alan->width() * 0.6, 100),
                      alan->mapToGlobal(QPointF(alan->width() * 0.6, 100)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(alan, &m);
    }
    olayBekle(300);
    return kaydet(*w, ad + QStringLiteral("_asagi")) && tamam;
}

bool pano(const QString &ad, qint64 kullanici, QSize boyut, bool esikler) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kullanici))
        return false;
    // The board's settings go to a throwaway folder, so a user's own file plays no part, and the
    // folder is removed when the function ends.
    QTemporaryDir ayar;
    auto depo = std::make_shared<KpAyarDosyaDeposu>(ayar.filePath(QStringLiteral("kar_panosu.json")));
    // The thresholds are written before the board is built, so that it starts with them.
    if (esikler)
        depo->yaz(KpEsikAyari().kopya(true, {}, QStringLiteral("1500"), QStringLiteral("500"),
                                      QStringLiteral("4000")),
                  std::nullopt);
    depo->bitir();
    auto *e = new KarPanosuEkrani(*o.oturum, QString(), nullptr, demo::demoBugun(), depo);
    std::unique_ptr<QWidget> w(galeriEkrani(boyut, e));
    olayBekle(2500);
    bool tamam = kaydet(*w, ad);
    // Opens the first day for a second picture, which needs the thresholds view and at least one
    // row; with an empty table only the first picture is made.
    if (esikler && e->denetleyici().tablo() && !e->denetleyici().tablo()->satirlar.isEmpty()) {
        e->denetleyici().gunAcKapa(e->denetleyici().tablo()->satirlar.first().gun.gun);
        olayBekle(200);
        // Read after the wait above, because the opened day makes the page longer and the scroll
        // range grows with it.
        if (auto *k = e->findChild<QScrollArea *>())
            k->verticalScrollBar()->setValue(k->verticalScrollBar()->maximum() / 3);
        olayBekle(200);
        tamam = kaydet(*w, ad + QStringLiteral("_acik")) && tamam;
    }
    return tamam;
}

} // namespace

int main(int argc, char **argv) {
    return ekranliGaleriCalistir(argc, argv, [&](QApplication &, const QString &verilen) {
        klasor = verilen;
        bool tamam = true;
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            tamam =
                merkez(QStringLiteral("finans"), 1, boyut, QStringLiteral("/trendyol?sekme=finans")) && tamam;
            // The day is counted back from the demo's own today, so the drawer opens on a day
            // relative to the demo data, whatever the real date is.
            const QString gun = demo::demoBugun().addDays(-3).toString(Qt::ISODate);
            tamam = merkez(QStringLiteral("finans_gun"), 1, boyut,
                           QStringLiteral("/trendyol/finans/gun-detay?tarih=") + gun, true) &&
                    tamam;
            // User 12 is the clerk without the finance right. The last argument is set here too,
            // although no drawer opens: it leaves out the scrolled picture.
            tamam = merkez(QStringLiteral("finans_katip"), 12, boyut,
                           QStringLiteral("/trendyol?sekme=finans"), true) &&
                    tamam;
            tamam = merkez(QStringLiteral("urun_satis"), 1, boyut,
                           QStringLiteral("/trendyol?sekme=urun_satis_detay")) &&
                    tamam;
            tamam = pano(QStringLiteral("kar_panosu"), 1, boyut, true) && tamam;
            tamam = pano(QStringLiteral("kar_panosu_katip"), 12, boyut, false) && tamam;
        }
        return tamam ? 0 : 1;
    });
}
