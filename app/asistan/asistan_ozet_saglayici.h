#pragma once

// The assistant's daily summary for the session and the cards its strip makes of it.

#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"
#include "app/tarvix_shared/features/zelpaai/asistan_ozet.h"

#include <QList>
#include <QString>

namespace tarvix {

class Kapsayici;

// One summary per session (key 0), read from GET "/asistan/ozet" when first watched and dropped as
// soon as nothing watches it, so every opening of the panel reads the day again. "Özeti yenile"
// is yenile(): the last summary stays shown while the new one loads, and when it fails.
TARVIX_OTURUM_SAGLAYICISI(AsistanOzetSaglayici, asistanOzetProvider, SaglayiciAilesi<int, AsistanOzet>);

struct AsistanOzetKarti {
    enum class Ton { uyari, bilgi, iyi, hatirlatici };
    Ton ton = Ton::bilgi;
    QString baslik, deger, alt;
    // The question a click asks; empty: the card reacts to nothing.
    QString soru{};

    bool operator==(const AsistanOzetKarti &) const = default;
};

// The strip's cards in their order: shipping, today's orders, out of stock, invoices awaiting an
// answer, reminders, and "Her şey yolunda" when nothing else came or nothing but orders is there
// without a web store.
QList<AsistanOzetKarti> asistanOzetKartlari(const AsistanOzet &ozet);
// "trendyol 2 · hepsiburada 1".
QString asistanKaynakMetni(const AsistanKaynaklari &kaynaklar);

} // namespace tarvix
