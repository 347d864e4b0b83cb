// The task board, the task window and the file archive over the stand-in's data, as a user would
// see them: the board, a card's window, a new task's window, the archive's cards, the add dialog
// with a refused file and a refused link. Each step's window is saved as "<adım>_<W>x<H>.png".
//
//   gorev_galerisi --png-klasoru DIR [--surukle-bekle SANIYE]
#include "app/ekranlar/dijital/dosya/dijital_dosya_ekle_penceresi.h"
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/galeri_oturumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

QString dosyaYap(const QString &klasor, const QString &ad, qint64 boyut) {
    const QString yol = QDir(klasor).filePath(ad);
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly))
        f.resize(boyut);
    return yol;
}

struct Galeri : GaleriOturumu {
    using GaleriOturumu::GaleriOturumu;
    int surukleBekle = 0;

    QVBoxLayout *ac() {
        QVBoxLayout *d = pencereAc();
        pencere->show();
        return d;
    }

    void kapat() { ustKatmaniKapat(pencere.get(), 400); }

    int calistir() {
        QVBoxLayout *d = ac();
        auto *pano = new DijitalGorevlerEkrani(*oturum, 0, pencere.get());
        d->addWidget(pano);
        olayBekle(1800);
        kaydet(QStringLiteral("01_pano"));
        pano->arsivAyarla(true);
        olayBekle(1200);
        kaydet(QStringLiteral("02_pano_arsiv"));
        pano->arsivAyarla(false);
        olayBekle(1200);
        if (surukleBekle > 0) {
            // Where a card of the first column and the third column stand on the screen.
            QWidget *kart = pano->findChild<QWidget *>(QStringLiteral("gorevKartlari"));
            QList<QWidget *> kolonlar;
            for (QWidget *w : pano->findChildren<QWidget *>(QStringLiteral("gorevKolonu")))
                kolonlar << w;
            if (kart && kolonlar.size() >= 3) {
                const QPoint a = kart->mapToGlobal(QPoint(kart->width() / 2, 40));
                const QPoint b = kolonlar[2]->mapToGlobal(QPoint(kolonlar[2]->width() / 2, 200));
                std::printf("SURUKLE %d %d %d %d\n", a.x(), a.y(), b.x(), b.y());
                std::fflush(stdout);
            }
            olayBekle(surukleBekle * 1000);
        }
        // A card's window.
        const DjPanoKolonu &k = pano->kolonlar().first();
        pano->ac(k.gorevler.first(), k.durum);
        olayBekle(1500);
        kaydet(QStringLiteral("03_gorev_penceresi"));
        kapat();
        pano->yeni(QStringLiteral("devam"));
        olayBekle(1200);
        kaydet(QStringLiteral("04_yeni_gorev"));
        kapat();
        pano->hide();
        pano->deleteLater();

        // The archive of one client with files of several kinds.
        auto *arsiv = new DijitalDosyalarEkrani(*oturum, 0, pencere.get());
        d->addWidget(arsiv);
        olayBekle(2500);
        kaydet(QStringLiteral("05_arsiv"));
        DijitalDosyaEklePenceresi *ekle = nullptr;
        arsiv->ekleAcildiAyarla([&ekle](DijitalDosyaEklePenceresi *p) { ekle = p; });
        arsiv->ekle();
        olayBekle(800);
        if (ekle) {
            ekle->cariSec(arsiv->gosterilen()->cariler.first().id);
            ekle->ekle(
                {{ornekResim(klasor, QStringLiteral("afis"), QColor(0x1D, 0x4E, 0xD8), QSize(480, 360), 56)},
                 {ornekResim(klasor, QStringLiteral("logo"), QColor(0xD9, 0x77, 0x06), QSize(480, 360), 56)},
                 {dosyaYap(klasor, QStringLiteral("sunum.pdf"), 420000)},
                 {dosyaYap(klasor, QStringLiteral("kurulum.exe"), 1000)},
                 {dosyaYap(klasor, QStringLiteral("buyuk.png"), 9 * 1024 * 1024)}});
            kaydet(QStringLiteral("06_ekle_reddedilen"));
            ekle->modSec(1);
            ekle->linkAdresi()->setMetin(QStringLiteral("ftp://dosyalar.ornek.com/tasarim"));
            ekle->linkEkle();
            olayBekle(300);
            kaydet(QStringLiteral("07_link_hatasi"));
            // An upload whose answer is lost: its row says so; the error box tells the counts.
            ekle->modSec(0);
            anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/dosyalar/yukle"}, {"kalan", 1}});
            ekle->yukle();
            olayBekle(2500);
            kaydet(QStringLiteral("08_belirsiz_yukleme"));
            kapat();
            olayBekle(300);
            kaydet(QStringLiteral("09_belirsiz_satir"));
            kapat();
        }
        return 0;
    }
};

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    const QStringList a = uygulama.arguments();
    const qsizetype s = a.indexOf(QStringLiteral("--surukle-bekle"));
    const int surukle = s >= 0 && s + 1 < a.size() ? a.at(s + 1).toInt() : 0;
    return galeriyiCalistir<Galeri>(
        {1},
        [surukle](Galeri &g, qint64) {
            g.bekleme = 500;
            g.surukleBekle = surukle;
            return g.calistir();
        },
        DemoOturumu::sessizAyarlar(), " [--surukle-bekle SANIYE]");
}
