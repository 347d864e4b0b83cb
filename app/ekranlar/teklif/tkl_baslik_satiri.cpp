/*
 * Lays out an icon and a title in one row and returns the row, its layout and the label, so that
 * the caller can extend it.
 */
#include "app/ekranlar/teklif/tkl_baslik_satiri.h"

#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>

namespace tarvix {

TklBaslikSatiri tklBaslikSatiri(QWidget *ust, Ikon simge, qreal simgeBoyu, QRgb renk, const QString &baslik,
                                const QFont &yazi, const QMargins &kenar, int aralik) {
    auto *satir = new QWidget(ust);
    auto *dizi = dpxYatayDuzen(satir, aralik, kenar);
    dizi->addWidget(new IkonEtiketi(simge, simgeBoyu, QColor::fromRgba(renk), satir));
    QLabel *etiket = dpxDuzEtiket(baslik, satir);
    etiket->setFont(yazi);
    // Stretch 1 pushes widgets the caller adds later to the right edge.
    dizi->addWidget(etiket, 1);
    return {satir, dizi, etiket};
}

} // namespace tarvix
