/*
 * Records each requested code in memory and, when a file is named, there too.
 */
#include "app/bildirim/ses_calar.h"

#include <QFile>

namespace tarvix {

KayitSesCalar::KayitSesCalar(QString kayitDosyasi) : kayitDosyasi_(std::move(kayitDosyasi)) {}

bool KayitSesCalar::cal(const QString &kod, const QString &) {
    calinanlar_.append(kod);
    if (!kayitDosyasi_.isEmpty()) {
        QFile dosya(kayitDosyasi_);
        // Opened and closed per call, so the line is out before cal returns.
        if (dosya.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            dosya.write((kod + QLatin1Char('\n')).toUtf8());
    }
    return true;
}

} // namespace tarvix
