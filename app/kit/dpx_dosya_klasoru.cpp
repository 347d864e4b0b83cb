#include "app/kit/dpx_dosya_klasoru.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvix {

namespace {

QString &sonKlasor() {
    static QString klasor;
    return klasor;
}

} // namespace

QString dpxDosyaKlasoru() {
    if (const QString &son = sonKlasor(); !son.isEmpty() && QFileInfo(son).isDir())
        return son;
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!belgeler.isEmpty() && QFileInfo(belgeler).isDir())
        return belgeler;
    return QDir::homePath();
}

void dpxDosyaKlasorunuHatirla(const QString &dosyaYolu) {
    if (dosyaYolu.isEmpty())
        return;
    sonKlasor() = QFileInfo(dosyaYolu).absolutePath();
}

QString dpxCsvYoluSor(QWidget *ust, const QString &onerilenAd) {
    QFileDialog d(ust, QStringLiteral("CSV kaydet"), QDir(dpxDosyaKlasoru()).filePath(onerilenAd),
                  QStringLiteral("CSV (*.csv)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("csv"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    const QString yol = d.selectedFiles().constFirst();
    dpxDosyaKlasorunuHatirla(yol);
    return yol;
}

} // namespace tarvix
