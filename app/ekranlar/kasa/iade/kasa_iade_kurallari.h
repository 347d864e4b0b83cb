#pragma once

// The rules of a return that need no window: which refund payments to offer, what the sale's
// payment says, and when the form asks for a manager's approval. The server enforces the PIN
// and the rights itself; these only decide what the form asks for and what it sends.

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The refund payment types to offer: cash only without a receipt; else the types the sale was
// paid with (never the customer account), cash first, or all but the account when none is left.
QList<KsOdemeTipi> ksIadeTipSecenekleri(bool fissiz, const QList<KasaOdeme> &asilOdemeler);
// "Nakit 50,00 ₺ + Kart 20,00 ₺": how the sale was paid.
QString ksIadeAsilOdemeMetni(const QList<KasaOdeme> &asilOdemeler);
// Some share was paid otherwise than in cash or on account.
bool ksIadeAsilNakitDisi(const QList<KasaOdeme> &asilOdemeler);
// Some share went on the customer's account.
bool ksIadeAsilVeresiyeli(const QList<KasaOdeme> &asilOdemeler);

// Whether the form needs a manager's approval now: always without a receipt; for a user with
// the refund right only when a card-paid share is to come back in cash; always for a user
// without it.
bool ksIadeOnayGerekli(bool fissiz, bool iadeYetkisi, bool nakitYerine, std::optional<KsOdemeTipi> tip);
// Whether sending this body needs the PIN, by the same rule read from the body itself.
bool ksIadePinGerekli(const Json &govde, bool iadeYetkisi, bool nakitYerine);
// The copy of the body that goes on the wire: with "onay_pin" when the PIN is needed and typed.
// The body itself is never changed, so the PIN never reaches the stored record.
Json ksIadePinli(const Json &govde, bool pinGerekli, const QString &pin);

// The server codes after which the typed PIN is no good any more.
bool ksIadePinHatasi(const QString &sunucuKodu);

} // namespace tarvix
