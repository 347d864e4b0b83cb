#pragma once

#include "app/kit/dpx_durum_karti.h"

#include <QString>

#include <functional>

namespace tarvix {

class KsHata;

// The kit's status card, centred, in the till's palette: dark under a dark scope, and again when
// the palette turns.
DpxDurumKarti *ksDurumKarti(DpxDurumKarti::Ayar ayar, QWidget *ust = nullptr);

// The card of a till error: the server without the till's endpoints (amber; retry when given,
// and the same view in the web panel), a refused right (no way out), or a failed load (retry
// when given).
DpxDurumKarti *ksHataKarti(const KsHata &hata, std::function<void()> onYenile = {},
                           QString webYolu = QStringLiteral("/kasa-satis/history"), QWidget *ust = nullptr);

} // namespace tarvix
