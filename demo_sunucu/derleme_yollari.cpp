/*
 * Finds the build and source folders and joins relative paths to them. The environment variables
 * come first, and what they leave empty is filled from the ini file. The search runs once, at the
 * first call of a public function, so the variables and the application object must be in place by
 * then.
 */
#include "demo_sunucu/derleme_yollari.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvix {

namespace {

constexpr auto kDosyaAdi = "tarvix_yollari.ini";

struct Yollar {
    QString derleme;
    QString kaynak;
};

Yollar bul() {
    Yollar y;
    y.derleme = qEnvironmentVariable("TARVIX_DERLEME_DIZINI");
    y.kaynak = qEnvironmentVariable("TARVIX_KAYNAK_DIZINI");
    if (!y.derleme.isEmpty() && !y.kaynak.isEmpty())
        return y;
    QDir dizin(QCoreApplication::applicationDirPath());
    // Looks in the program's folder and up to three above it: from build/bin/ the second round
    // reaches build/.
    for (int i = 0; i < 4; ++i) {
        QFile dosya(dizin.filePath(QString::fromLatin1(kDosyaAdi)));
        if (dosya.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (y.derleme.isEmpty())
                y.derleme = dizin.absolutePath();
            while (!dosya.atEnd()) {
                const QString satir = QString::fromUtf8(dosya.readLine()).trimmed();
                if (satir.startsWith(QLatin1String("kaynak=")) && y.kaynak.isEmpty())
                    y.kaynak = satir.mid(7);
            }
            // The nearest file ends the search, even if it names no source folder.
            break;
        }
        if (!dizin.cdUp())
            break;
    }
    return y;
}

const Yollar &yollar() {
    static const Yollar y = bul();
    return y;
}

// An unknown root gives an empty path, not one relative to the working folder.
QString altinda(const QString &kok, const QString &goreli) {
    return kok.isEmpty() ? QString() : QDir(kok).filePath(goreli);
}

} // namespace

QString derlemeDizini() {
    return yollar().derleme;
}
QString kaynakDizini() {
    return yollar().kaynak;
}
QString kaynakYolu(const QString &goreli) {
    return altinda(kaynakDizini(), goreli);
}
QString derlemeYolu(const QString &goreli) {
    return altinda(derlemeDizini(), goreli);
}

} // namespace tarvix
