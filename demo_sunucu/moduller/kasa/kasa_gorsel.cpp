// Pictures of a few till products (veri/kasa/gorseller/*.png), open to anyone as a web server's
// files would be. The catalogue names them by path; the listing hands out this server's address.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QFile>
#include <QRegularExpression>

namespace tarvix::demo::kasa_gorsel {

void kaydet(DemoSunucu &sunucu) {
    const QString dizin = (sunucu.ayarlar().veriDizini.isEmpty() ? DemoSunucu::varsayilanVeriDizini()
                                                                 : sunucu.ayarlar().veriDizini) +
                          QStringLiteral("/kasa/gorseller/");
    sunucu.kokYol("GET", "/kasa-gorsel/:ad", [dizin](const DemoIstek &istek) {
        static const QRegularExpression ad(QStringLiteral("^[a-z0-9_-]+\\.png$"));
        const QString dosya = istek.parametre(QStringLiteral("ad"));
        QFile f(dizin + dosya);
        if (!ad.match(dosya).hasMatch() || !f.open(QIODevice::ReadOnly))
            return DemoYanit::ham(QByteArrayLiteral("Bulunamadı."), "text/plain", 404);
        return DemoYanit::ham(f.readAll(), "image/png");
    });
}

} // namespace tarvix::demo::kasa_gorsel
