/*
 * Keeps sessions as entries of one hash from random token to user id. A session lasts from the
 * insert in ac until kapat or kullanicininTumunuKapat removes it; coz only reads.
 */
#include "demo_sunucu/oturum_deposu.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

namespace tarvix::demo {

QString OturumDeposu::ac(qint64 kullaniciId) {
    QString token;
    do {
        std::array<quint32, 8> rastgele{};
        QRandomGenerator::system()->fillRange(rastgele.data(), rastgele.size());
        const QByteArray baytlar(reinterpret_cast<const char *>(rastgele.data()), sizeof(rastgele));
        // Eight 32-bit words give 32 bytes, so the token is 64 hex characters.
        token = QString::fromLatin1(baytlar.toHex());
    } while (tokenlar_.contains(token));
    tokenlar_.insert(token, kullaniciId);
    return token;
}

std::optional<qint64> OturumDeposu::coz(const QString &token) const {
    const auto bulunan = tokenlar_.constFind(token);
    if (token.isEmpty() || bulunan == tokenlar_.cend())
        return std::nullopt;
    return *bulunan;
}

bool OturumDeposu::kapat(const QString &token) {
    return tokenlar_.remove(token) > 0;
}

int OturumDeposu::kullanicininTumunuKapat(qint64 kullaniciId) {
    // A user may hold several tokens, so the whole hash is scanned by value.
    return int(tokenlar_.removeIf(
        [kullaniciId](QHash<QString, qint64>::iterator kayit) { return kayit.value() == kullaniciId; }));
}

} // namespace tarvix::demo
