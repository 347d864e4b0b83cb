#include "tests/destek/program_yolu.h"

#include <QDir>

namespace tarvix::test {

QString programYolu(const QString &ad) {
    return QDir(QStringLiteral(TARVIX_BIN_DIZINI)).filePath(ad);
}

QString uygulamaVeriDizini() {
    return QStringLiteral(TARVIX_TEST_DATA_DIZINI);
}

} // namespace tarvix::test
