// The channel screens' gallery: the stand-in runs in the process and a demo user signs in; the
// idefix screen on its home and orders tabs, an idefix order's window and its desi form, the
// Shopier screen's orders and categories and an order's detail, and the order viewer's idefix
// orders, each at 1100×700 and 1400×860 ("kanal_<view>_<W>x<H>.png").
//
//   kanal_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_siparis_detay.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_ayar_kartlari.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_ekrani.h"
#include "app/ekranlar/pazaryeri/kanal/shopier_ekranlari.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

QString klasor;

bool kaydet(QWidget &w, const QString &ad) {
    const QString yol =
        QDir(klasor).filePath(QStringLiteral("kanal_%1_%2x%3.png").arg(ad).arg(w.width()).arg(w.height()));
    const bool tamam = w.grab().save(yol);
    if (tamam)
        std::printf("%s\n", qPrintable(yol));
    return tamam;
}

QWidget *sayfa(QSize boyut) {
    auto *w = new QWidget;
    QPalette palet = w->palette();
    palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
    w->setPalette(palet);
    w->setAutoFillBackground(true);
    w->resize(boyut);
    return w;
}

// The first order of the shown page.
QString ilkSiparis(KanalSiparisEkrani &e) {
    const std::optional<Json> &v = e.denetleyici().veri();
    const QList<Json> l = v ? azL(azAlan(*v, "siparisler")) : QList<Json>();
    return l.isEmpty() ? QString() : azS(azAlan(l.front(), "siparis_no"));
}

bool ekran(const QString &ad, const QString &kanal, qint64 kullanici, const QString &sekme,
           const QString &pencere, QSize boyut) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kullanici))
        return false;
    std::unique_ptr<QWidget> w(sayfa(boyut));
    auto *d = new QVBoxLayout(w.get());
    d->setContentsMargins(0, 0, 0, 0);
    auto *e = new KanalSiparisEkrani(
        *o.oturum, kanal, kanal == u"idefix" ? QStringLiteral("idefix") : QStringLiteral("Shopier"));
    d->addWidget(e);
    w->show();
    bekle(1200);
    if (!sekme.isEmpty()) {
        if (sekme == u"yeni")
            e->denetleyici().siparislereGec(QStringLiteral("yeni"));
        else
            e->denetleyici().sekmeSec(sekme);
        bekle(1500);
    }
    if (!pencere.isEmpty()) {
        e->siparisAc(ilkSiparis(*e));
        bekle(1500);
        if (pencere == u"desi") {
            if (auto *detay = w->findChild<IdefixSiparisDetay *>())
                detay->formAc(QStringLiteral("desi-koli"));
            bekle(600);
        }
    }
    return kaydet(*w, ad);
}

// The two order settings cards alone, as the bottom of the orders tab shows them.
bool kartlar(QSize boyut) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    std::unique_ptr<QWidget> w(sayfa(boyut));
    auto *d = new QVBoxLayout(w.get());
    d->addWidget(new IdefixSiparisAyarKarti(*o.oturum));
    d->addWidget(new ShopierSiparisAyarKarti(*o.oturum, {}));
    d->addStretch(1);
    w->show();
    bekle(1200);
    return kaydet(*w, QStringLiteral("ayar_kartlari"));
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    const QStringList argumanlar = uygulama.arguments();
    const qsizetype i = argumanlar.indexOf(QStringLiteral("--png-klasoru"));
    if (i < 0 || i + 1 >= argumanlar.size()) {
        std::fprintf(stderr, "kullanım: kanal_galerisi --png-klasoru DIR\n");
        return 2;
    }
    klasor = argumanlar[i + 1];
    QDir().mkpath(klasor);
    const QString idefix = QStringLiteral("idefix"), shopier = QStringLiteral("shopier");
    bool tamam = true;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        tamam = ekran(QStringLiteral("idefix_ana"), idefix, 1, {}, {}, boyut) && tamam;
        tamam =
            ekran(QStringLiteral("idefix_siparisler"), idefix, 1, QStringLiteral("siparisler"), {}, boyut) &&
            tamam;
        tamam = ekran(QStringLiteral("idefix_detay"), idefix, 1, QStringLiteral("yeni"),
                      QStringLiteral("detay"), boyut) &&
                tamam;
        tamam = ekran(QStringLiteral("idefix_desi"), idefix, 1, QStringLiteral("yeni"),
                      QStringLiteral("desi"), boyut) &&
                tamam;
        tamam =
            ekran(QStringLiteral("idefix_izleyici"), idefix, 13, QStringLiteral("siparisler"), {}, boyut) &&
            tamam;
        tamam = ekran(QStringLiteral("shopier_siparisler"), shopier, 1, {}, {}, boyut) && tamam;
        tamam =
            ekran(QStringLiteral("shopier_detay"), shopier, 1, {}, QStringLiteral("detay"), boyut) && tamam;
        tamam = kartlar(boyut) && tamam;
        tamam = ekran(QStringLiteral("shopier_kategoriler"), shopier, 1, QStringLiteral("kategoriler"), {},
                      boyut) &&
                tamam;
    }
    return tamam ? 0 : 1;
}
