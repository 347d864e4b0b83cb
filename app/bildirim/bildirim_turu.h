#pragma once

#include <QString>

namespace tarvix {

// The kind of a card: it picks the card's default top label, accent colour and icon.
enum class BildirimTuru {
    hatirlatma,
    etiket,
    bilgi,
    siparis,
    soru,
};

// The kind's value name, as the card JSON writes it ("hatirlatma", …).
QString bildirimTuruAdi(BildirimTuru tur);

// The kind whose value name is exactly the text; any other text is `bilgi`.
BildirimTuru bildirimTuruCoz(const QString &ad);

// The top label a card of this kind shows when it brings none of its own.
QString bildirimTuruUstEtiketi(BildirimTuru tur);

} // namespace tarvix
