// The tools' benchmark. The net earnings tool at 1400×860 with 300 lines: 60 keystrokes into a
// line's amount, each redistributing the total over the lines and repainting the customer's
// table; and the tools panel: 40 search keystrokes (a letter added, the text cleared after four),
// each filtering the catalogue and repainting the cards. Prints the median and the worst of each
// and exits non-zero when one is over a frame (16.7 ms).
//
//   build/bench/araclar_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "app/asistan/araclar/araclar_menusu.h"
#include "app/asistan/araclar/araclar_ortak.h"
#include "app/asistan/araclar/araclar_pencereleri.h"
#include "app/kit/dpx_girdi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace tarvix;
using namespace tarvix::araclar;

namespace {

constexpr double kKare = 16.7;

double ortanca(QList<double> l) {
    std::sort(l.begin(), l.end());
    return l.isEmpty() ? 0 : l.at(l.size() / 2);
}

double enKotu(const QList<double> &l) {
    return l.isEmpty() ? 0 : *std::max_element(l.begin(), l.end());
}

// One key into the field, then everything the key set off is drawn.
double tus(QWidget *pencere, QLineEdit *alan, const QString &metin) {
    QElapsedTimer sure;
    sure.start();
    if (metin.isEmpty()) {
        alan->selectAll();
        QTest::keyClick(alan, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(alan, metin);
    }
    QApplication::processEvents();
    pencere->repaint();
    return sure.nsecsElapsed() / 1e6;
}

bool yaz(const char *ad, const QList<double> &olcumler) {
    const double o = ortanca(olcumler), k = enKotu(olcumler);
    const bool tamam = o <= kKare && k <= kKare;
    std::printf("%-34s ortanca %6.2f ms  en kötü %6.2f ms  (hedef ≤ %.1f ms)  %s\n", ad, o, k, kKare,
                tamam ? "tamam" : "AŞILDI");
    return tamam;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    bool tamam = true;
    {
        QScrollArea pencere;
        pencere.resize(1400, 860);
        pencere.setWidgetResizable(true);
        auto *arac = new NetKazancAraci;
        pencere.setWidget(arac);
        for (int i = 1; i < 300; ++i)
            arac->ekle();
        for (int i = 0; i < 300; ++i)
            arac->kalemTutari(i)->setMetin(QString::number(100 + i * 7));
        pencere.show();
        (void)QTest::qWaitForWindowExposed(&pencere);
        QLineEdit *alan = arac->kalemTutari(150)->girdi()->alan();
        alan->setFocus();
        QList<double> olcumler;
        for (int i = 0; i < 60; ++i)
            olcumler << tus(&pencere, alan, i % 6 == 5 ? QString() : QString::number(i % 10));
        tamam &= yaz("net kazanç, 300 kalem, tuş", olcumler);
    }
    {
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *panel = new AraclarPaneli(nullptr, QStringLiteral("tr"), &pencere, &pencere);
        panel->setGeometry(820, 60, 560, 600);
        pencere.show();
        (void)QTest::qWaitForWindowExposed(&pencere);
        QLineEdit *alan = panel->arama()->alan();
        alan->setFocus();
        const QString harfler = QStringLiteral("kdvf");
        QList<double> olcumler;
        for (int i = 0; i < 40; ++i)
            olcumler << tus(&pencere, alan, i % 5 == 4 ? QString() : QString(harfler.at(i % 5)));
        tamam &= yaz("araç paneli, arama tuşu", olcumler);
    }
    return tamam ? 0 : 1;
}
