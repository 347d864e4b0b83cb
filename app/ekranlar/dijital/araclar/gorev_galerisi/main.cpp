// The task board, the task window and the file archive over the stand-in's data, as a user would
// see them: the board, a card's window, a new task's window, the archive's cards, the add dialog
// with a refused file and a refused link. Each step's window is saved as "<adım>_<W>x<H>.png".
//
//   gorev_galerisi --png-klasoru DIR [--surukle-bekle SANIYE]
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dosya/dijital_dosya_ekle_penceresi.h"
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/demo_oturumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

QString resimYap(const QString &klasor, const QString &ad, QColor renk) {
    QImage r(480, 360, QImage::Format_RGB32);
    r.fill(renk);
    QPainter p(&r);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(56);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r.rect(), Qt::AlignCenter, ad);
    p.end();
    const QString yol = QDir(klasor).filePath(ad + QStringLiteral(".png"));
    r.save(yol);
    return yol;
}

QString dosyaYap(const QString &klasor, const QString &ad, qint64 boyut) {
    const QString yol = QDir(klasor).filePath(ad);
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly))
        f.resize(boyut);
    return yol;
}

void kapat(QWidget *pencere) {
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere))
        k->kapat({});
    bekle(400);
}

struct Galeri : DemoOturumu {
    QString klasor;
    QSize boyut;
    int surukleBekle = 0;
    std::unique_ptr<QWidget> pencere;

    QVBoxLayout *ac() {
        pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        pencere->resize(boyut);
        pencere->show();
        return d;
    }

    void kaydet(const QString &ad) {
        bekle(500);
        const QString yol =
            QDir(klasor).filePath(ad + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        pencere->grab().save(yol);
        std::printf("%s\n", qPrintable(yol));
        std::fflush(stdout);
    }

    int calistir() {
        QVBoxLayout *d = ac();
        auto *pano = new DijitalGorevlerEkrani(*oturum, 0, pencere.get());
        d->addWidget(pano);
        bekle(1800);
        kaydet(QStringLiteral("01_pano"));
        pano->arsivAyarla(true);
        bekle(1200);
        kaydet(QStringLiteral("02_pano_arsiv"));
        pano->arsivAyarla(false);
        bekle(1200);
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
            bekle(surukleBekle * 1000);
        }
        // A card's window.
        const DjPanoKolonu &k = pano->kolonlar().first();
        pano->ac(k.gorevler.first(), k.durum);
        bekle(1500);
        kaydet(QStringLiteral("03_gorev_penceresi"));
        kapat(pencere.get());
        pano->yeni(QStringLiteral("devam"));
        bekle(1200);
        kaydet(QStringLiteral("04_yeni_gorev"));
        kapat(pencere.get());
        pano->hide();
        pano->deleteLater();

        // The archive of one client with files of several kinds.
        auto *arsiv = new DijitalDosyalarEkrani(*oturum, 0, pencere.get());
        d->addWidget(arsiv);
        bekle(2500);
        kaydet(QStringLiteral("05_arsiv"));
        DijitalDosyaEklePenceresi *ekle = nullptr;
        arsiv->ekleAcildiAyarla([&ekle](DijitalDosyaEklePenceresi *p) { ekle = p; });
        arsiv->ekle();
        bekle(800);
        if (ekle) {
            ekle->cariSec(arsiv->gosterilen()->cariler.first().id);
            ekle->ekle({{resimYap(klasor, QStringLiteral("afis"), QColor(0x1D, 0x4E, 0xD8))},
                        {resimYap(klasor, QStringLiteral("logo"), QColor(0xD9, 0x77, 0x06))},
                        {dosyaYap(klasor, QStringLiteral("sunum.pdf"), 420000)},
                        {dosyaYap(klasor, QStringLiteral("kurulum.exe"), 1000)},
                        {dosyaYap(klasor, QStringLiteral("buyuk.png"), 9 * 1024 * 1024)}});
            kaydet(QStringLiteral("06_ekle_reddedilen"));
            ekle->modSec(1);
            ekle->linkAdresi()->setMetin(QStringLiteral("ftp://dosyalar.ornek.com/tasarim"));
            ekle->linkEkle();
            bekle(300);
            kaydet(QStringLiteral("07_link_hatasi"));
            // An upload whose answer is lost: its row says so; the error box tells the counts.
            ekle->modSec(0);
            QString hata;
            sunucu.anahtarlar().guncelle(
                Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/dosyalar/yukle"}, {"kalan", 1}}, &hata);
            ekle->yukle();
            bekle(2500);
            kaydet(QStringLiteral("08_belirsiz_yukleme"));
            kapat(pencere.get());
            bekle(300);
            kaydet(QStringLiteral("09_belirsiz_satir"));
            kapat(pencere.get());
        }
        return 0;
    }
};

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    const QStringList a = uygulama.arguments();
    const qsizetype i = a.indexOf(QStringLiteral("--png-klasoru"));
    if (i < 0 || i + 1 >= a.size()) {
        std::fprintf(stderr, "kullanım: gorev_galerisi --png-klasoru KLASOR [--surukle-bekle SANIYE]\n");
        return 2;
    }
    const QString klasor = a.at(i + 1);
    QDir().mkpath(klasor);
    const qsizetype s = a.indexOf(QStringLiteral("--surukle-bekle"));
    const int surukle = s >= 0 && s + 1 < a.size() ? a.at(s + 1).toInt() : 0;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        Galeri g;
        g.klasor = klasor;
        g.boyut = boyut;
        g.surukleBekle = surukle;
        if (!g.kur(1)) {
            std::fprintf(stderr, "gorev_galerisi: stand-in oturumu açılamadı\n");
            return 1;
        }
        if (const int r = g.calistir())
            return r;
    }
    return 0;
}
