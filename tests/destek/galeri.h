#pragma once

// What the screen galleries (a module's araclar/…_galerisi, tools/…_galerisi) share: a pause of
// the event loop, the "--png-klasoru DIR" switch, the two window sizes, a window in the page's
// colour and a drawing (with its popups) written to a file. The session against the stand-in and
// its window are GaleriOturumu (galeri_oturumu.h) over DemoOturumu; the waits for a condition
// are kosulBekle (bekle.h).

#include "app/core/tema.h"

#include <QApplication>
#include <QColor>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <initializer_list>

namespace tarvix::test {

// Runs the event loop for ms (answers come, layouts settle).
inline void olayBekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

// The folder after "--png-klasoru", empty without one. Given one, the gallery draws offscreen
// unless a platform was asked for: call it before the application is made.
inline QString pngKlasoruOku(int argc, char *argv[]) {
    QString klasor;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--png-klasoru"))
            klasor = QString::fromLocal8Bit(argv[i + 1]);
    if (!klasor.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return klasor;
}

// The folder after "--png-klasoru", as pngKlasoruOku gives it, for a gallery that draws nothing
// without one: empty, with the usage printed, when it is not given.
inline QString gerekliPngKlasoru(int argc, char *argv[]) {
    const QString klasor = pngKlasoruOku(argc, argv);
    if (klasor.isEmpty())
        std::fprintf(stderr, "kullanım: %s --png-klasoru DIR\n",
                     qPrintable(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()));
    return klasor;
}

// The whole of a gallery that only draws: the folder after "--png-klasoru" (offscreen unless a
// platform was asked for), the application in the program's theme, then ciz(klasor)'s code; 2,
// with the usage printed, without a folder.
template <class Ciz> int pngGalerisiCalistir(int &argc, char *argv[], Ciz ciz) {
    const QString klasor = gerekliPngKlasoru(argc, argv);
    if (klasor.isEmpty())
        return 2;
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    return ciz(klasor);
}

// The whole of a gallery that draws on the display there is (offscreen where there is none): the
// application in the program's theme and the folder after "--png-klasoru" made, then
// ciz(uygulama, klasor)'s code; 2, with the usage printed, without a folder.
template <class Ciz> int ekranliGaleriCalistir(int &argc, char *argv[], Ciz ciz) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    const QStringList argumanlar = uygulama.arguments();
    const qsizetype i = argumanlar.indexOf(QStringLiteral("--png-klasoru"));
    if (i < 0 || i + 1 >= argumanlar.size()) {
        std::fprintf(stderr, "kullanım: %s --png-klasoru DIR\n",
                     qPrintable(QCoreApplication::applicationName()));
        return 2;
    }
    QDir().mkpath(argumanlar[i + 1]);
    return ciz(uygulama, argumanlar[i + 1]);
}

// The "--png-klasoru DIR" option as QCommandLineParser reads it (an unknown option ends the
// program with its message); empty without it.
inline QString pngKlasoruSecenegi(const QCoreApplication &uygulama) {
    QCommandLineParser ayristirici;
    const QCommandLineOption png(QStringLiteral("png-klasoru"),
                                 QStringLiteral("PNG'lerin yazılacağı klasör."), QStringLiteral("klasor"));
    ayristirici.addOption(png);
    ayristirici.process(uygulama);
    return ayristirici.isSet(png) ? ayristirici.value(png) : QString();
}

// The window sizes the galleries draw: a narrow one the shell allows a screen, and a wide one.
inline QList<QSize> galeriBoyutlari() {
    return {QSize(1100, 700), QSize(1400, 860)};
}

// The window's background in the page's colour, as the shell lays a screen on it (or in renk).
inline void sayfaZeminiVer(QWidget &pencere, QRgb renk = Tema::sayfaArkaPlani) {
    QPalette palet = pencere.palette();
    palet.setColor(QPalette::Window, QColor::fromRgba(renk));
    pencere.setPalette(palet);
    pencere.setAutoFillBackground(true);
}

// w drawn into yol, with each popup given (a window of its own) drawn where it stands over it;
// the path printed, or why it failed.
inline bool resimKaydet(QWidget *w, const QString &yol, std::initializer_list<QWidget *> acilirlar = {}) {
    QImage resim = w->grab().toImage();
    for (QWidget *acilir : acilirlar)
        if (acilir) {
            QPainter ressam(&resim);
            ressam.drawPixmap(w->mapFromGlobal(acilir->pos()), acilir->grab());
        }
    if (!resim.save(yol)) {
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
        return false;
    }
    std::printf("%s\n", qPrintable(yol));
    std::fflush(stdout);
    return true;
}

// A view drawn at both gallery sizes into klasor as "<onEk>_<ad>_<w>x<h>.png": hazirla puts it into
// a window in the page's colour, shown at the size, and bekleme ms let it settle; sonra, when given,
// runs on the window after it was drawn (closing what it opened). Whether every file was written.
inline bool ikiBoyuttaCiz(const QString &klasor, const QString &onEk, const QString &ad,
                          const std::function<void(QWidget &)> &hazirla, int bekleme,
                          const std::function<void(QWidget &)> &sonra = {}) {
    bool tamam = true;
    for (const QSize boyut : galeriBoyutlari()) {
        QWidget pencere;
        sayfaZeminiVer(pencere);
        pencere.resize(boyut);
        pencere.show();
        hazirla(pencere);
        olayBekle(bekleme);
        const QString yol = QDir(klasor).filePath(
            QStringLiteral("%1_%2_%3x%4.png").arg(onEk, ad).arg(boyut.width()).arg(boyut.height()));
        tamam = resimKaydet(&pencere, yol) && tamam;
        if (sonra)
            sonra(pencere);
    }
    return tamam;
}

// w drawn into yol after bekleme ms, as resimKaydet draws it.
inline bool pngKaydet(QWidget *w, const QString &yol, int bekleme) {
    olayBekle(bekleme);
    return resimKaydet(w, yol);
}

} // namespace tarvix::test
