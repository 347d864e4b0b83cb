// The Trendyol returns tab for the owner and the order viewer, and the send-back label window over
// a recording printer system with one label printer ("kanal_trendyol_<view>_<W>x<H>.png").
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_ekrani.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/demo_oturumu.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Runs a nested event loop for the given time, so requests, timers and painting go on while the
// caller stands still.
void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

// Draws the returns tab for one user; with etiket it also opens the label window first.
bool goruntu(const QString &klasor, const QString &ad, QSize boyut, qint64 kullanici, bool etiket) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kullanici))
        return false;
    // The recording system stands in for the real printers and is installed before the tab is
    // built, so the label window finds one known printer that is also the default.
    auto sistem = std::make_shared<KayitliYaziciSistemi>();
    sistem->yaziciEkle(QStringLiteral("Tarvix-Demo"));
    sistem->varsayilaniAyarla(QStringLiteral("Tarvix-Demo"));
    yaziciSisteminiAyarla(sistem);
    QWidget w;
    QPalette palet = w.palette();
    palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
    w.setPalette(palet);
    w.setAutoFillBackground(true);
    w.resize(boyut);
    auto *d = new QVBoxLayout(&w);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(trendyolIadelerGovdesi(*o.oturum));
    w.show();
    bekle(1200);
    auto *sekme = w.findChild<TrendyolIadelerSekmesi *>();
    if (!sekme)
        return false;
    if (etiket) {
        // The first return whose rejection parcel still needs action. The parcel is optional and
        // is tested before it is read.
        for (const TyIade &i : sekme->denetleyici().iadeler())
            if (i.redPaket && i.redPaket->islemGerekli()) {
                sekme->etiket(i);
                break;
            }
        bekle(1500);
    }
    const QString yol = QDir(klasor).filePath(
        QStringLiteral("kanal_%1_%2x%3.png").arg(ad).arg(boyut.width()).arg(boyut.height()));
    // grab paints the widget with its children into a pixmap, and save takes the format from the
    // .png ending.
    const bool tamam = w.grab().save(yol);
    if (tamam)
        std::printf("%s\n", qPrintable(yol));
    yaziciSisteminiAyarla(nullptr);
    return tamam;
}

} // namespace

// Each goruntu call stands before &&, so a failure does not skip the pictures after it.
bool trendyolIadeGalerisi(const QString &klasor, QSize boyut) {
    bool tamam = goruntu(klasor, QStringLiteral("trendyol_iadeler"), boyut, 1, false);
    tamam = goruntu(klasor, QStringLiteral("trendyol_iadeler_izleyici"), boyut, 13, false) && tamam;
    return goruntu(klasor, QStringLiteral("trendyol_red_etiket"), boyut, 1, true) && tamam;
}
