#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tarvix::demo {

// Bearer tokens of the stand-in server, in memory only: a restart signs everyone out, as a
// token revoked on the real server would.
class OturumDeposu {
public:
    // A new opaque token for the user: 32 bytes from the system's secure generator, hex.
    QString ac(qint64 kullaniciId);
    std::optional<qint64> coz(const QString &token) const;
    // False when the token was not known.
    bool kapat(const QString &token);
    // Ends every session of the user; returns how many there were.
    int kullanicininTumunuKapat(qint64 kullaniciId);
    int sayi() const { return int(tokenlar_.size()); }

private:
    QHash<QString, qint64> tokenlar_;
};

} // namespace tarvix::demo
