// The UI kit's gallery: every element on one scrolling page. With "--png FILE" the page (and the
// dialogs, open over a window) is drawn offscreen into one picture and the program exits.
#include "kit_sayfasi.h"
#include "tests/destek/galeri.h"

#include "app/core/tema.h"
#include "app/kit/dpx_bildirim.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>

#include <cstdio>

using namespace tarvix;

namespace {

QString pngYolu(const QStringList &argumanlar) {
    const qsizetype i = argumanlar.indexOf(QStringLiteral("--png"));
    return i >= 0 && i + 1 < argumanlar.size() ? argumanlar.at(i + 1) : QString();
}

int pngYaz(const QString &yol) {
    // The whole page at once, in a window as tall as the page; the toasts stand in its corner.
    QWidget pencere;
    pencere.setObjectName(QStringLiteral("kitPenceresi"));
    auto *sayfa = kitSayfasi(&pencere);
    const int genislik = 1280;
    sayfa->resize(genislik, 10);
    const int yukseklik = std::max(sayfa->sizeHint().height(),
                                   sayfa->hasHeightForWidth() ? sayfa->heightForWidth(genislik) : 0);
    sayfa->resize(genislik, yukseklik);
    pencere.resize(genislik, yukseklik);
    pencere.show();
    test::olayBekle(100); // thumbnails are decoded off the UI thread
    dpxBildirim(sayfa, QStringLiteral("Kaydedildi"));
    dpxBildirim(sayfa, QStringLiteral("Kaydedilemedi"), {QStringLiteral("Sunucuya ulaşılamadı."), true});
    test::olayBekle(400); // past the toasts' entrance
    const QImage sayfaResmi = pencere.grab().toImage();

    const QList<QImage> diyaloglar = diyalogResimleri(QSize(genislik / 2 - 8, 520));
    const int satirSayisi = (static_cast<int>(diyaloglar.size()) + 1) / 2;
    QImage sonuc(genislik, sayfaResmi.height() + satirSayisi * (520 + 16) + 16, QImage::Format_ARGB32);
    sonuc.fill(QColor(0xFFE2E8F0));
    QPainter ressam(&sonuc);
    ressam.drawImage(0, 0, sayfaResmi);
    for (int i = 0; i < diyaloglar.size(); ++i) {
        const int x = (i % 2) * (genislik / 2 + 8);
        const int y = sayfaResmi.height() + 16 + (i / 2) * (520 + 16);
        ressam.drawImage(x, y, diyaloglar[i]);
    }
    ressam.end();
    if (!sonuc.save(yol)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(yol));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QStringList argumanlar;
    for (int i = 0; i < argc; ++i)
        argumanlar << QString::fromLocal8Bit(argv[i]);
    const QString png = pngYolu(argumanlar);
    if (!png.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    if (!png.isEmpty())
        return pngYaz(png);

    QScrollArea pencere;
    pencere.setWindowTitle(QStringLiteral("Tarvix kit galerisi"));
    pencere.setWidgetResizable(true);
    pencere.setWidget(kitSayfasi());
    pencere.resize(1280, 860);
    pencere.show();
    return uygulama.exec();
}
