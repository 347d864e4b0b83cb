#pragma once

#include <QColor>
#include <QFont>

namespace tarvix {

// The login screen's own dark look: dark navy and translucent white with light-blue accents.
namespace GirisRenk {
inline constexpr QRgb sayfa = 0xFF0D1B3E;
inline constexpr QRgb perde = 0xFF081428;
inline constexpr QRgb odakMavi = 0xFF38BDF8;
inline constexpr QRgb acikMavi = 0xFF7DD3FC;
inline constexpr QRgb solukMavi = 0xFFBDEAFF;
inline constexpr QRgb gecerliYesil = 0xFF34D399;
inline constexpr QRgb basariBas = 0xFF10B981;
inline constexpr QRgb basariSon = 0xFF059669;
inline constexpr QRgb hataKirmizi = 0xFFF87171;
inline constexpr QRgb hataAcik = 0xFFFCA5A5;
inline constexpr QRgb hataSoluk = 0xFFFECACA;
inline constexpr QRgb mavi = 0xFF2563EB;
inline constexpr QRgb maviAcik = 0xFF3B82F6;
inline constexpr QRgb seciliYazi = 0xFF1D4ED8;
} // namespace GirisRenk

// White at the given opacity (0..1).
inline QColor beyaz(qreal opaklik) {
    return QColor(255, 255, 255, int(opaklik * 255 + 0.5));
}
inline QColor renk(QRgb argb, qreal opaklik = 1) {
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(c.alphaF() * opaklik);
    return c;
}
// Linear blend of two colours, t from 0 (a) to 1 (b).
QColor karistir(const QColor &a, const QColor &b, qreal t);

// Inter at a size in logical pixels.
QFont kartYazisi(qreal piksel, int agirlik = 400);

} // namespace tarvix
