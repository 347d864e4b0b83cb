/*
 * Joins names onto derlemeYolu()'s bin folder; whether the result exists is not checked here.
 */
#include "tests/destek/program_yolu.h"

#include <QDir>

namespace tarvix::test {

QString programYolu(const QString &ad) {
    return QDir(derlemeYolu(QStringLiteral("bin"))).filePath(ad);
}

QString uygulamaVeriDizini() {
    return derlemeYolu(QStringLiteral("bin/data"));
}

} // namespace tarvix::test
