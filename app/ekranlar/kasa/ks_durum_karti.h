#pragma once

#include "app/kit/dpx_durum_karti.h"

#include <QString>

#include <functional>

class QStackedLayout;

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

// The card of a view the user has no right to: the lock (simge, in the view's own style),
// "Yetkiniz yok" and the right it needs (metin), in the error tone, with no way out.
DpxDurumKarti *ksYetkisizKarti(Ikon simge, const QString &metin, QWidget *ust = nullptr);

// Puts yeni in the place of kart in the stack and shows it; the old card goes at the next turn of
// the event loop (it may be the one whose click asked for the change). Null leaves no card.
void ksKartDegistir(QStackedLayout *yigin, QWidget *&kart, QWidget *yeni);

} // namespace tarvix
