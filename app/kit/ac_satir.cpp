#include "ac_satir.h"

#include "app/core/tema.h"

#include "ac_liste_modeli.h"
#include "dpx_yazi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace tarvix {

namespace {

constexpr qreal kYatayBosluk = 12;
constexpr qreal kDikeyBosluk = 8;
constexpr qreal kSatirArasi = 2;
constexpr qreal kBaslikBoyu = 12.2;
constexpr qreal kAltBoyu = 11.2;
constexpr QRgb kBaslikRengi = Tema::Palet::gri900;
constexpr QRgb kAltRengi = Tema::Palet::gri500;
constexpr QRgb kVurgu = Tema::Palet::gri50;
constexpr QRgb kCizgi = Tema::Palet::gri100;

QFont baslikYazisi(const QModelIndex &sira) {
    return dpxYazi(kBaslikBoyu, static_cast<QFont::Weight>(sira.data(AcListeModeli::KalinlikRolu).toInt()));
}

QFont altYazisi() {
    return dpxYazi(kAltBoyu);
}

} // namespace

QSize AcSatir::sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &sira) const {
    qreal yukseklik = QFontMetricsF(baslikYazisi(sira)).height();
    if (!sira.data(AcListeModeli::AltBaslikRolu).toString().isEmpty())
        yukseklik += kSatirArasi + QFontMetricsF(altYazisi()).height();
    return QSize(secenek.rect.width(), qCeil(yukseklik + 2 * kDikeyBosluk));
}

void AcSatir::paint(QPainter *ressam, const QStyleOptionViewItem &secenek, const QModelIndex &sira) const {
    ressam->save();
    const QRectF alan = secenek.rect;
    const bool vurgulu = sira.data(AcListeModeli::VurguluRolu).toBool();
    if (vurgulu || secenek.state.testFlag(QStyle::State_MouseOver))
        ressam->fillRect(alan, QColor(kVurgu));
    ressam->fillRect(QRectF(alan.left(), alan.top() + alan.height() - 1, alan.width(), 1), QColor(kCizgi));

    const qreal genislik = std::max<qreal>(0, alan.width() - 2 * kYatayBosluk);
    const QFont baslik = baslikYazisi(sira);
    const QFontMetricsF baslikOlcu(baslik);
    qreal y = alan.top() + kDikeyBosluk;
    ressam->setFont(baslik);
    ressam->setPen(QColor(kBaslikRengi));
    ressam->drawText(QRectF(alan.left() + kYatayBosluk, y, genislik, baslikOlcu.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     baslikOlcu.elidedText(sira.data(Qt::DisplayRole).toString(), Qt::ElideRight, genislik));
    const QString alt = sira.data(AcListeModeli::AltBaslikRolu).toString();
    if (!alt.isEmpty()) {
        y += baslikOlcu.height() + kSatirArasi;
        const QFont altFont = altYazisi();
        const QFontMetricsF altOlcu(altFont);
        ressam->setFont(altFont);
        ressam->setPen(QColor(kAltRengi));
        ressam->drawText(QRectF(alan.left() + kYatayBosluk, y, genislik, altOlcu.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, altOlcu.elidedText(alt, Qt::ElideRight, genislik));
    }
    ressam->restore();
}

} // namespace tarvix
