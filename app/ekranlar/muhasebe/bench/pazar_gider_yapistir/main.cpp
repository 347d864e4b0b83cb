// The paste window's benchmark: 10,000 tab-separated rows with a header (day, campaign, amount in
// the Turkish form) pasted into "Excel'den yapıştır" at its full width: parsed by pgCozumle, the
// columns found, the preview and the summary drawn. Every change parses again, so this is also
// the cost of a keystroke in the text. Set against a plain QPlainTextEdit taking the same text.
// 20 runs of each; prints the median and the worst and exits non-zero when the window's median
// or worst is more than one frame (16.7 ms) behind the plain box's.
//
//   build/bench/pazar_gider_yapistir_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "bench/olcum.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_pencereleri.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>

using namespace tarvix;

namespace {

constexpr double kKare = 16.7;

using bench::enKotu;
using bench::ortanca;

QString yapistirma(int ek) {
    QString m = QStringLiteral("Tarih\tKampanya\tHarcama\n");
    m.reserve(10000 * 40);
    for (int i = 0; i < 10000; ++i)
        m += QStringLiteral("%1.%2.2026\tKampanya %3\t%4,%5 ₺\n")
                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                 .arg(i % 37)
                 .arg(100 + (i * 7 + ek) % 9000)
                 .arg(i % 100, 2, 10, QLatin1Char('0'));
    return m;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QList<QString> metinler;
    for (int i = 0; i < 20; ++i)
        metinler << yapistirma(i);

    // The parse alone, for the record.
    std::vector<double> cozum;
    for (const QString &m : metinler) {
        QElapsedTimer t;
        t.start();
        const PgTablo tb = pgCozumle(m);
        const auto ozet = pgAktarilacak(tb, tb.tarihSutunu, tb.tutarSutunu);
        Q_UNUSED(ozet);
        cozum.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("pgCozumle ve özet: ortanca %.2f ms, en kötü %.2f ms\n", ortanca(cozum), enKotu(cozum));

    PgYapistirPenceresi p({{QStringLiteral("trendyol"), QStringLiteral("Trendyol")}}, {});
    p.resize(720, 640);
    p.show();
    QCoreApplication::processEvents();
    std::vector<double> pencere;
    for (const QString &m : metinler) {
        QElapsedTimer t;
        t.start();
        p.metinAyarla(m);
        p.repaint();
        QCoreApplication::processEvents();
        pencere.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("satır: %lld, önizleme: %lld\n", static_cast<long long>(p.tablo().satirlar.size()),
                static_cast<long long>(p.onizleme().size()));
    p.hide();

    QPlainTextEdit yalin;
    yalin.resize(720, 640);
    yalin.show();
    QCoreApplication::processEvents();
    std::vector<double> duz;
    for (const QString &m : metinler) {
        QElapsedTimer t;
        t.start();
        yalin.setPlainText(m);
        yalin.repaint();
        QCoreApplication::processEvents();
        duz.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("pencere: ortanca %.2f ms, en kötü %.2f ms (yalın metin kutusu %.2f / %.2f)\n",
                ortanca(pencere), enKotu(pencere), ortanca(duz), enKotu(duz));
    const bool tamam = ortanca(pencere) <= ortanca(duz) + kKare && enKotu(pencere) <= enKotu(duz) + kKare;
    std::printf("%s\n", tamam ? "tamam" : "SINIR AŞILDI");
    return tamam ? 0 : 3;
}
