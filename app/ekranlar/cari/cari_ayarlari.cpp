/*
 * Keeps the account list's hidden columns as a JSON array of texts in the local settings, reading
 * them afresh on each call.
 */
#include "app/ekranlar/cari/cari_ayarlari.h"

#include "app/core/yerel_ayar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

QStringList cariGizliKolonlar(const YerelAyar &ayar) {
    QStringList kolonlar;
    const Json *d = ayar.deger(kCariGizliKolonlar);
    if (!d || !d->is_array())
        return kolonlar;
    for (const Json &oge : *d)
        if (QString metin = oge.is_null() ? QStringLiteral("null") : azS(oge); !metin.isEmpty())
            kolonlar.append(std::move(metin));
    return kolonlar;
}

QCoro::Task<bool> cariGizliKolonlarAyarla(YerelAyar &ayar, const QStringList &anahtarlar) {
    // The new list replaces the stored one whole; starting from an array makes "none hidden" be
    // stored as [] and not as null.
    Json liste = Json::array();
    for (const QString &anahtar : anahtarlar)
        liste.push_back(anahtar.toStdString());
    return ayar.ayarla(kCariGizliKolonlar, std::move(liste));
}

} // namespace tarvix
