// The label print dialog's gallery: the stand-in runs in the process, the demo owner signs in, a
// recording printer system stands in for the printers, and the dialog is drawn while its job
// loads, with the order cards (previews, parcels, a lease, an earlier print, an order without a
// barcode, a missing one) and after a run whose printed report could not be saved, each at
// 1100×700 and 1400×860 ("kargo_etiket_<view>_<W>x<H>.png").
//
//   kargo_etiket_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/kargo/etiket/etiket_yazdir_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

QCoro::Task<> ac(QWidget *pencere, Kapsayici *oturum, QList<QString> barkodlar) {
    co_await barkodlaYazdirPenceresi(pencere, *oturum, std::move(barkodlar));
}

const QList<QString> kSiparisler{
    QStringLiteral("20458130011"),   QStringLiteral("20458130029"),  QStringLiteral("20458130053"),
    QStringLiteral("HB5518840021"),  QStringLiteral("HB5518840039"), QStringLiteral("N11-305968412"),
    QStringLiteral("N11-305968420"), QStringLiteral("PTT99234015"),  QStringLiteral("TR-7740012"),
    QStringLiteral("PZR-66120045"),  QStringLiteral("20459999999")};

bool ciz(const QString &gorunum, QSize boyut, const QString &klasor) {
    DemoOturumu o;
    if (!o.kur())
        return false;
    // One order printed before, so its card shows the count.
    KargoEtiketIstemci istemci(*o.auth->client);
    QList<SiparisAnahtari> once{{QStringLiteral("pttavm"), QStringLiteral("PTT99234015")}};
    QCoro::waitFor(istemci.basildi(std::move(once)));
    if (gorunum == QLatin1String("yukleniyor"))
        o.sunucu.anahtarlar().gecikme = demo::DemoAnahtari{60000, QStringLiteral("/kargo-etiket/is"), 1};
    QWidget pencere;
    sayfaZeminiVer(pencere);
    pencere.resize(boyut);
    pencere.show();
    const QList<QString> liste =
        gorunum == QLatin1String("yukleniyor") ? kSiparisler.mid(0, 3) + kSiparisler : kSiparisler;
    ac(&pencere, o.oturum.get(), liste);
    olayBekle(gorunum == QLatin1String("yukleniyor") ? 500 : 2500);
    auto *kutu = pencere.findChild<EtiketYazdirPenceresi *>();
    if (!kutu)
        return false;
    if (gorunum == QLatin1String("sonuc")) {
        o.sunucu.anahtarlar().yazVeHata = demo::DemoAnahtari{503, QStringLiteral("/kargo-etiket/basildi"), 3};
        QCoro::waitFor(kutu->denetleyici()->yazdir(true));
        olayBekle(400);
    }
    const QString yol = QDir(klasor).filePath(
        QStringLiteral("kargo_etiket_%1_%2x%3.png").arg(gorunum).arg(boyut.width()).arg(boyut.height()));
    const bool tamam = pencere.grab().save(yol);
    if (tamam)
        std::printf("%s\n", qPrintable(yol));
    for (auto *k : pencere.findChildren<DpxDiyalogKatmani *>())
        k->kapat({});
    olayBekle(50);
    return tamam;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    QString klasor;
    const QStringList argumanlar = uygulama.arguments();
    const qsizetype i = argumanlar.indexOf(QStringLiteral("--png-klasoru"));
    if (i < 0 || i + 1 >= argumanlar.size()) {
        std::fprintf(stderr, "kullanım: kargo_etiket_galerisi --png-klasoru DIR\n");
        return 2;
    }
    klasor = argumanlar[i + 1];
    QDir().mkpath(klasor);
    auto yazicilar = std::make_shared<KayitliYaziciSistemi>();
    yazicilar->yaziciEkle(QStringLiteral("Zebra ZD220 (Depo)"));
    yazicilar->yaziciEkle(QStringLiteral("Ofis Lazer"), true, 600);
    yazicilar->varsayilaniAyarla(QStringLiteral("Zebra ZD220 (Depo)"));
    yaziciSisteminiAyarla(yazicilar);
    bool tamam = true;
    for (const QString &g :
         {QStringLiteral("yukleniyor"), QStringLiteral("kartlar"), QStringLiteral("sonuc")})
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)})
            tamam = ciz(g, boyut, klasor) && tamam;
    yaziciSisteminiAyarla(nullptr);
    return tamam ? 0 : 1;
}
