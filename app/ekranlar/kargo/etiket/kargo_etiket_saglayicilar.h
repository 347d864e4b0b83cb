#pragma once

// The label module's cached reads, one family per read, each a per-session service (so a sign-in
// of another company or user starts them empty). Failed loads retry by kargoEtiketYenidenDene.

#include "app/ekranlar/kargo/etiket/etiket_sablonu.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QHashFunctions>

#include <utility>

namespace tarvix {

class Kapsayici;

using YeniSiparisAnahtari = std::pair<bool, QString>;

// Keyless families are watched under 0.
TARVIX_OTURUM_SAGLAYICISI(SablonListesiSaglayici, sablonListesiProvider, SaglayiciAilesi<int, SablonListesi>);
TARVIX_OTURUM_SAGLAYICISI(OnizlemeVerisiSaglayici, onizlemeVerisiProvider,
                          SaglayiciAilesi<int, OnizlemeVerisi>);
TARVIX_OTURUM_SAGLAYICISI(BasimGecmisiSaglayici, basimGecmisiProvider,
                          SaglayiciAilesi<QString, QList<BasimGecmisiSatiri>>);
// (basilmislar, kanal)
TARVIX_OTURUM_SAGLAYICISI(YeniSiparislerSaglayici, yeniSiparislerProvider,
                          SaglayiciAilesi<YeniSiparisAnahtari, YeniSiparisListesi>);

// The automatic printing reads the label screens share: the firm's settings (asked with this
// computer's device key), the waiting orders as any computer sees them, the last automatic prints.
TARVIX_OTURUM_SAGLAYICISI(BaskiAyarlariSaglayici, baskiAyarlariProvider, SaglayiciAilesi<int, BaskiAyarlari>);
TARVIX_OTURUM_SAGLAYICISI(BaskiBekleyenleriSaglayici, baskiBekleyenleriProvider,
                          SaglayiciAilesi<int, BekleyenListe>);
TARVIX_OTURUM_SAGLAYICISI(BaskiGecmisiSaglayici, baskiGecmisiProvider,
                          SaglayiciAilesi<int, QList<BaskiGecmisSatiri>>);

} // namespace tarvix
