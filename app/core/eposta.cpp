#include "app/core/eposta.h"

#include <QRegularExpression>

namespace tarvix {

bool epostaGecerli(const QString &metin) {
    static const QRegularExpression desen(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"));
    return desen.match(metin.trimmed()).hasMatch();
}

} // namespace tarvix
