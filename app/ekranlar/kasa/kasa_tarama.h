#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_barkod.h"
#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// What the server made of a scanned code it was asked about.
struct KasaTaramaSonucu {
    std::optional<KasaUrun> urun;
    std::optional<double> teraziMiktar;
    QString teraziBirim;
    std::optional<double> teraziTutar;
    QString teraziTip;       // "tutar" for amount labels
    QList<KasaUrun> adaylar; // the product first; empty unless two or more
    QString mesaj;

    // From the reply's "data" object and its message.
    static KasaTaramaSonucu json(const Json &veri, const QString &mesaj);
    // A not-found answer: no product, the message to show.
    static KasaTaramaSonucu bulunamadi(const QString &mesaj);

    // The products to offer the cashier: none, the product, or every candidate.
    QList<KasaUrun> secenekler() const;
    // The quantity and unit the scale label gives for the product the cashier chose.
    std::optional<std::pair<double, QString>> teraziMiktari(const KasaUrun &secilen) const;
};

// "3*A100" → (3, "A100"); text without a multiplier → (1, the text trimmed).
std::pair<double, QString> ksCarpanAyir(const QString &metin);
// Whether the text looks like a code rather than words to search for.
bool ksBarkodGibi(const QString &metin);
// A 13-digit code under one of the prefixes ("27", "28", "29" when there are none).
bool ksTeraziBarkodu(const QString &kod, const QStringList &onekler);

} // namespace tarvix
