#include "app/kit/dpx_dosya_klasoru.h"

#include <QDir>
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

} // namespace tarvix
