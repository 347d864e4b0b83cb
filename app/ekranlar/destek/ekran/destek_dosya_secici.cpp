/*
 * Builds lists of paths from a file dialog or a drop; neither function opens a file or looks at
 * its size.
 */
#include "app/ekranlar/destek/ekran/destek_dosya_secici.h"

#include "app/kit/dpx_dosya_klasoru.h"

#include <QFileDialog>
#include <QMimeData>
#include <QUrl>

namespace tarvix {

QList<DestekSecilenDosya> destekDosyaSec(QWidget *ust) {
    const QStringList yollar = QFileDialog::getOpenFileNames(
        ust, QStringLiteral("Dosya ekle"), dpxDosyaKlasoru(),
        QStringLiteral("Görsel veya PDF (*.png *.jpg *.jpeg *.webp *.gif *.pdf)"));
    QList<DestekSecilenDosya> dosyalar;
    if (yollar.isEmpty())
        return dosyalar;
    // The return above keeps first() off an empty list and leaves the remembered folder as it was
    // after a cancel.
    dpxDosyaKlasorunuHatirla(yollar.first());
    for (const QString &y : yollar)
        dosyalar.append({y});
    return dosyalar;
}

QList<DestekSecilenDosya> destekBirakilanDosyalar(const QMimeData *veri) {
    QList<DestekSecilenDosya> dosyalar;
    for (const QUrl &u : veri->urls())
        if (u.isLocalFile())
            dosyalar.append({u.toLocalFile()});
    return dosyalar;
}

} // namespace tarvix
