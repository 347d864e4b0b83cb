#pragma once

#include "app/core/vekil_ayari.h"

#include <QList>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

namespace tarvix {

// The process-wide proxy rule: every HTTP request of every QNetworkAccessManager asks it which
// proxy to use, and it answers with the choice of the settings it holds. Raw sockets (the
// connection test's TCP and TLS probes) connect directly: they test the direct road.
class VekilHttpKurali final : public QNetworkProxyFactory {
public:
    explicit VekilHttpKurali(VekilAyari ayar) : ayar_(std::move(ayar)) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &sorgu) override;
    const VekilAyari &ayar() const { return ayar_; }

    // "PROXY host:port; DIRECT" → an HTTP proxy, then a direct connection. Entries that cannot
    // be used are left out; an empty result is a direct connection.
    static QList<QNetworkProxy> secimdenVekiller(const QString &secim);

private:
    const VekilAyari ayar_;
};

} // namespace tarvix
