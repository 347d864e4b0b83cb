#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace tarvix {

class DpxFormDurumu;

// A refused save shown on its editor, whichever host holds it (page, window or card): each field
// error under its field (modulAlanHatalari gives them from a module error); the outcome line gets
// those no field took, or metin (the answer's own text) when no field took any. Gives back
// whether a field took one.
bool formRetGoster(DpxFormDurumu &durum, const QList<std::pair<QString, QString>> &hatalar,
                   const QString &metin);

} // namespace tarvix
