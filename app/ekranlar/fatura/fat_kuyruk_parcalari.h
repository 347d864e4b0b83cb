#pragma once

// What the queue screen, its detail drawer and its action window share: the state colours, the
// small texts about attempts and TYE, and the three badges.

#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/kit/dpx_hucre.h"

#include <QRgb>
#include <QWidget>

#include <utility>

namespace tarvix {

// (background, text) of a state's badge; the grey pair for "iptal", an empty or unknown state.
std::pair<QRgb, QRgb> fatKuyrukDurumRenk(const QString &durum);
// "Denenmedi", or the attempts and ". deneme".
QString fatKuyrukDenemeMetni(const FatKuyrukOzet &ozet);
// "Sonraki: …" while an attempt is due (waiting, sending or failed), else "Son: …", else "".
QString fatKuyrukZamanMetni(const FatKuyrukOzet &ozet);
// Why the request may already be at TYE; the long form for "kontrol".
QString fatKuyrukTyeMetni(const FatKuyrukOzet &ozet);

// The state's label in its colours; a paper plane while sending.
FatRozet::Veri fatKuyrukDurumRozeti(const FatKuyrukOzet &ozet);
// "TYE'de olabilir".
FatRozet::Veri fatKuyrukTyeRozeti();

// The state badge, the TYE badge when it applies, and the invoice number under them.
class FatKuyrukDurumHucresi : public QWidget {
    Q_OBJECT
public:
    explicit FatKuyrukDurumHucresi(const FatKuyrukOzet &ozet, QWidget *ust = nullptr);
};

// The same for a table cell.
DpxHucre fatKuyrukDurumHucreMetni(const FatKuyrukOzet &ozet);
// The least width of the queue's and the despatch notes' tables: what an 1100 px window leaves
// the screen.
inline constexpr int kFatKuyrukTabloGenisligi = 840;

} // namespace tarvix
