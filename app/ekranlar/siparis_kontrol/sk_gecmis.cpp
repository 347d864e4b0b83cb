/*
 * Writes a history entry to JSON and rebuilds it from there. The stored verdict name is not
 * trusted as the verdict: on reading it just tells a failure from an answered scan, and the answer
 * is built again from the raw object under "ham".
 */
#include "app/ekranlar/siparis_kontrol/sk_gecmis.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <limits>

namespace tarvix {

Json SkGecmisKaydi::toJson() const {
    return Json{{"no", no},
                {"barkod", barkod.toStdString()},
                {"zaman", zaman.toString(Qt::ISODateWithMs).toStdString()},
                {"karar", sonuc ? sk_karar::ad(sonuc->karar).toStdString() : std::string()},
                {"mesaj", sonuc ? sonuc->mesaj.toStdString() : std::string()},
                {"ham", sonuc ? sonuc->ham : Json::object()},
                {"tekrar", tekrar},
                {"rafa_dondu", rafaDondu}};
}

std::optional<SkGecmisKaydi> SkGecmisKaydi::json(const Json &m) {
    const QString barkod = skMetin(m, "barkod");
    const QString zamanMetni = skMetin(m, "zaman");
    QDateTime zaman = QDateTime::fromString(zamanMetni, Qt::ISODateWithMs);
    if (!zaman.isValid())
        zaman = QDateTime::fromString(zamanMetni, Qt::ISODate);
    if (barkod.isEmpty() || !zaman.isValid())
        return std::nullopt;
    SkGecmisKaydi k;
    const qint64 no = skI(azAlan(m, "no"), 0);
    // A number that is negative or too large for int becomes 0 rather than wrapping: 3000000000
    // reads as 0.
    k.no = no < 0 || no > std::numeric_limits<int>::max() ? 0 : int(no);
    k.barkod = barkod;
    k.zaman = zaman;
    const QString karar = skMetin(m, "karar");
    const QString mesaj = skMetin(m, "mesaj");
    // toJson stores a pending entry with an empty verdict and message, so it comes back here as a
    // failure with the kKapatildi text.
    if (karar.isEmpty() || karar == u"hata")
        k.sonuc = SkSonuc::hata(barkod, mesaj.isEmpty() ? SkSonuc::kKapatildi : mesaj);
    else
        k.sonuc = SkSonuc::gecmisten(barkod, azAlan(m, "ham"), mesaj);
    k.tekrar = glB(azAlan(m, "tekrar"));
    k.rafaDondu = glB(azAlan(m, "rafa_dondu"));
    return k;
}

} // namespace tarvix
