#include "app/ekranlar/pazaryeri/kanal/kanal_metinleri.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QStringList>

namespace tarvix {

QString kanalMetni(const Json &h, const char *anahtar) {
    return azS(azAlan(h, anahtar));
}

QString kanalTire(const QString &s) {
    return s.trimmed().isEmpty() ? QStringLiteral("—") : s;
}

QString kanalBirlesik(const Json &h, std::initializer_list<const char *> anahtarlar) {
    QStringList p;
    for (const char *a : anahtarlar)
        if (const QString v = kanalMetni(h, a); !v.trimmed().isEmpty())
            p << v;
    return kanalTire(p.join(QStringLiteral(", ")));
}

} // namespace tarvix
