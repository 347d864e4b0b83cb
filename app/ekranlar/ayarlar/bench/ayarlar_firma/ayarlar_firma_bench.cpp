// The company form as the owner waits for it, against the stand-in, at 1400 × 860, the event loop
// turning without naps, the company with a saved logo (saved through the form first):
//   - opening it with the company already read (another copy keeps the cached view), from its
//     making until its frames have settled (a picture that comes later counts), against a bare
//     form of the same 21 labelled line edits and the logo's picture in a window of the same
//     size: within two frames (33.3 ms) of it;
//   - a keystroke in a field until its frame, against a keystroke in the bare form: within one
//     frame.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   ayarlar_firma_bench
#include "app/ekranlar/ayarlar/bench/ayarlar_bench_ortak.h"
#include "app/ekranlar/ayarlar/ekran/firma_bilgileri_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/firma_logo_karti.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"
#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/bekle.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

// A logo as a company would save one: a 480 × 240 PNG with a gradient and a name.
QByteArray logoResmi() {
    QImage resim(480, 240, QImage::Format_ARGB32);
    resim.fill(Qt::white);
    QPainter p(&resim);
    QLinearGradient renk(0, 0, 480, 240);
    renk.setColorAt(0, QColor(0x1d, 0x4e, 0xd8));
    renk.setColorAt(1, QColor(0x0e, 0xa5, 0xe9));
    p.setBrush(renk);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(10, 10, 460, 220), 40, 40);
    p.setPen(Qt::white);
    QFont yazi = p.font();
    yazi.setPixelSize(72);
    yazi.setBold(true);
    p.setFont(yazi);
    p.drawText(resim.rect(), Qt::AlignCenter, QStringLiteral("ANADOLU"));
    p.end();
    QByteArray bayt;
    QBuffer b(&bayt);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    return bayt;
}

// Saves the logo through the form, then reads the company again so that every later form finds
// it in the cached view.
bool logoKaydet(Kapsayici &k, FirmaBilgileriEkrani &form, const QByteArray &logo) {
    QTemporaryDir dizin;
    QFile f(dizin.filePath(QStringLiteral("logo.png")));
    if (!f.open(QIODevice::WriteOnly) || f.write(logo) != logo.size())
        return false;
    f.close();
    if (!form.logo()->dosyaAl(f.fileName()))
        return false;
    form.kaydet();
    if (!QTest::qWaitFor([&] { return !form.kaydediliyor() && !form.kirli(); }, 20000))
        return false;
    AyFirmaSaglayici::Izleme izleme = ayFirmaProvider(k).izle(0);
    ayFirmaProvider(k).yenile(0);
    return QTest::qWaitFor(
        [&] {
            const auto &d = izleme.durum();
            return !d.yukleniyor && d.deger && !d.deger->logoUrl.isEmpty() &&
                   form.logo()->onizlemeDurumu() == u"resim";
        },
        20000);
}

// The same fields without the frame: the logo's picture, then a label and a line edit each,
// three to a row.
QWidget *yalinForm(QWidget *ust, const QByteArray &logo) {
    auto *w = new QWidget(ust);
    auto *g = new QGridLayout(w);
    auto *resim = new QLabel;
    resim->setFixedSize(100, 100);
    QPixmap p;
    p.loadFromData(logo);
    resim->setPixmap(p.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    g->addWidget(resim, 0, 0);
    int i = 0;
    for (const AyFirmaAlani &a : ayFirmaAlanlari()) {
        g->addWidget(new QLabel(a.etiket), (i / 3) * 2 + 1, i % 3);
        auto *e = new QLineEdit(QStringLiteral("Değer %1").arg(i));
        e->setObjectName(a.anahtar);
        g->addWidget(e, (i / 3) * 2 + 2, i % 3);
        ++i;
    }
    w->resize(ust->size());
    w->show();
    return w;
}

int olc(Kapsayici &k) {
    FirmaBilgileriEkrani tutucu(k);
    if (!QTest::qWaitFor([&] { return tutucu.girdi(QStringLiteral("name")) != nullptr; }, 20000))
        return 1;
    const QByteArray logo = logoResmi();
    if (!logoKaydet(k, tutucu, logo)) {
        std::fprintf(stderr, "the logo could not be saved\n");
        return 1;
    }
    QWidget kap;
    kap.resize(1400, 860);
    kap.show();
    KareGozcusu gozcu(&kap);
    std::vector<double> acilis, acilisYalin, tus, tusYalin, kareler;
    for (int i = 0; i < kTekrar; ++i) {
        FirmaBilgileriEkrani *e = nullptr;
        const int once = gozcu.kareler;
        acilis.push_back(yerlesene(gozcu, [&] {
            e = new FirmaBilgileriEkrani(k, &kap);
            e->resize(kap.size());
            e->show();
        }));
        kareler.push_back(gozcu.kareler - once);
        const QString metin = QStringLiteral("Bursa %1").arg(i);
        tus.push_back(yerlesene(gozcu, [&] { e->degerYaz(QStringLiteral("city"), metin); }));
        delete e;
        QWidget *y = nullptr;
        acilisYalin.push_back(yerlesene(gozcu, [&] { y = yalinForm(&kap, logo); }));
        auto *sehir = y->findChild<QLineEdit *>(QStringLiteral("city"));
        tusYalin.push_back(yerlesene(gozcu, [&] { sehir->setText(metin); }));
        delete y;
    }
    satirYaz("company form opens", ortanca(acilis), ortanca(acilisYalin), 2 * kBirKare, "bare form", 26);
    std::printf("%-26s %7.0f (median; a later one is a picture or a layout that came after)\n",
                "  frames it painted", ortanca(kareler));
    satirYaz("keystroke in a field", ortanca(tus), ortanca(tusYalin), kBirKare, "bare form", 26);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    return surecOturumuylaOlc(argc, argv, "ayarlar_firma: the company form", QStringList(), olc);
}
