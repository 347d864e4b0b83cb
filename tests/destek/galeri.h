#pragma once

// What the screen galleries (a module's araclar/…_galerisi) share: a pause of the event loop, the
// "--png-klasoru DIR" switch, a window in the page's colour and a drawing written to a file. The
// session against the stand-in is DemoOturumu (demo_oturumu.h); the waits for a condition are
// kosulBekle (bekle.h).

#include "app/core/tema.h"

#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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

// The window's background in the page's colour, as the shell lays a screen on it.
inline void sayfaZeminiVer(QWidget &pencere) {
    QPalette palet = pencere.palette();
    palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
    pencere.setPalette(palet);
    pencere.setAutoFillBackground(true);
}

// w drawn into yol after bekleme ms; the path printed, or why it failed.
inline bool pngKaydet(QWidget *w, const QString &yol, int bekleme) {
    olayBekle(bekleme);
    if (!w->grab().toImage().save(yol)) {
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
        return false;
    }
    std::printf("%s\n", qPrintable(yol));
    return true;
}

} // namespace tarvix::test
