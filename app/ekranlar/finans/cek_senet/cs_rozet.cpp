/*
 * Turns a status into a pill's label and two tones in one static step, which the constructor needs
 * because it runs before the base pill exists.
 */
#include "app/ekranlar/finans/cek_senet/cs_rozet.h"

#include "app/ekranlar/finans/cek_senet/cs_durum.h"

namespace tarvix {

DpxPill::Veri CsDurumRozeti::veri(const QString &durum, const QString &etiket) {
    const auto [arka, on] = csDurumRenk(durum);
    return {.metin = etiket.isEmpty() ? csDurumEtiketi(durum) : etiket,
            .arka = QColor::fromRgba(arka),
            .yazi = QColor::fromRgba(on)};
}

CsDurumRozeti::CsDurumRozeti(const QString &durum, const QString &etiket, QWidget *ust)
    : DpxPill(veri(durum, etiket), ust) {
    setObjectName(QStringLiteral("durumRozeti"));
}

} // namespace tarvix
