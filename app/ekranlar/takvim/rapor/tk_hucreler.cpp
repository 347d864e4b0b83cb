/*
 * Builds the cells and cell pieces of the report tables from plain values, keeping no state
 * between calls.
 */
#include "app/ekranlar/takvim/rapor/tk_hucreler.h"

#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"

#include <QPainter>

namespace tarvix {

using namespace Tema::Palet;

// The painter callback runs later, so it captures the colour and the size by value.
DpxParca tkRenkNoktasi(quint32 renk, qreal cap) {
    return DpxParca::ozel(QSizeF(cap, cap), [renk, cap](QPainter &p, const QRectF &alan) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(Tema::saydam(siyah, 0x14)), 1.5));
        p.setBrush(QColor::fromRgba(renk));
        const QRectF r(alan.center().x() - cap / 2, alan.center().y() - cap / 2, cap, cap);
        // A pen is centred on its path, so the 1.5 wide ring needs an inset of half that. With cap
        // 9 the ellipse is 7.5 wide and its outer edge comes to exactly 9.
        p.drawEllipse(r.adjusted(0.75, 0.75, -0.75, -0.75));
        p.restore();
    });
}

DpxParca tkAmberPil(const QString &metin, const QString &ipucu) {
    DpxParca p = DpxParca::pill(
        {.metin = metin, .arka = QColor::fromRgba(amber100), .yazi = QColor::fromRgba(amber800)});
    std::get<DpxParca::Pill>(p.icerik).ipucu = ipucu;
    return p;
}

DpxHucre tkGriTire() {
    return DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(gri400)});
}

// The dash tkTarihSaat returns is what marks a missing time here; if that text changed, the grey
// colour would be lost.
DpxHucre tkZamanHucresi(const QString &metin) {
    const QString m = tkTarihSaat(metin);
    return DpxHucre::metin(m, {.renk = QColor::fromRgba(m == u"—" ? gri400 : gri900), .enFazlaSatir = 2});
}

// An empty ac gives a chevron without an action, for a caller that fills it in later.
DpxHucre tkDetayHucresi(const QString &ipucu, std::function<void()> ac) {
    return DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf054},
                                            .eylem = std::move(ac),
                                            .ipucu = ipucu,
                                            .renk = QColor::fromRgba(gri400),
                                            .ic = QMargins(6, 4, 6, 4)}));
}

} // namespace tarvix
