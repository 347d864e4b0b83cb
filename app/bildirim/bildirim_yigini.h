#pragma once

#include "app/bildirim/zelpa_bildirim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The cards of the process, oldest first. Every card added gets the next sequence number; the
// pair (id, sira) names one showing of a card, which the window uses to restart its countdown.
class BildirimYigini {
public:
    static constexpr qsizetype kSinir = 30;
    // Up to this many cards stand in the window; more fold into the newest alone, with the count
    // of the others, so the cards never grow over a third of a small window.
    static constexpr qsizetype kGorunenSayisi = 3;

    // Replaces a card of the same id, puts the card at the newest place with the next number and,
    // over the limit, drops the oldest card that is not persistent (the oldest card when all
    // are). The stored copy comes back; it may already be gone when the stack was full of
    // persistent cards.
    ZelpaBildirim ekle(const ZelpaBildirim &kart);
    std::optional<ZelpaBildirim> kaldir(const QString &id);
    // The removed cards, in stack order.
    QList<ZelpaBildirim> kaynaktanKaldir(const QString &kaynak);
    // Every card that was in the stack; the numbers go on from where they were.
    QList<ZelpaBildirim> temizle();

    // All of up to three cards, oldest first; of more, the newest alone.
    QList<ZelpaBildirim> gorunenler() const;
    // The others, oldest first.
    QList<ZelpaBildirim> gizlenenler() const;
    const QList<ZelpaBildirim> &hepsi() const { return kartlar_; }
    qint64 sayac() const { return sayac_; }
    // Whether this very showing is still in the stack.
    bool iceriyor(const QString &id, qint64 sira) const;

    // The window payload: {"kartlar": [the visible cards' JSON], "fazla": how many are hidden}.
    Json durum() const;

private:
    QList<ZelpaBildirim> kartlar_;
    qint64 sayac_ = 0;
};

} // namespace tarvix
