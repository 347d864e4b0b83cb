#include "app/core/vekil_sunucu.h"

#include "app/core/vekil_http_kurali.h"

#include <QDebug>
#include <QNetworkProxyFactory>

namespace tarvix {

struct VekilSunucu::Durum {
    std::optional<VekilAyari> okunan;
    bool uygulandi = false;
};

// Process-wide by nature: Qt's application proxy factory is one per process as well.
VekilSunucu::Durum &VekilSunucu::durum() {
    static Durum d;
    return d;
}

const std::optional<VekilAyari> &VekilSunucu::okunan() {
    return durum().okunan;
}

bool VekilSunucu::uygulandi() {
    return durum().uygulandi;
}

void VekilSunucu::uygula() {
    Durum &d = durum();
    d.okunan = VekilAyari::kayittanOku();
    if (d.uygulandi) {
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        d.uygulandi = false;
    }
    if (!d.okunan || !d.okunan->elleVekilVar())
        return;
    // Qt takes ownership of the factory.
    QNetworkProxyFactory::setApplicationProxyFactory(new VekilHttpKurali(*d.okunan));
    d.uygulandi = true;
    qInfo().noquote() << QStringLiteral("[vekil] Windows vekili uygulandı: ") + d.okunan->sunucu +
                             QStringLiteral(" (istisna: ") + d.okunan->istisna + u')';
}

} // namespace tarvix
