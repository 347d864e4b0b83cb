/*
 * Measures and paints carrier badges from a fixed table keyed by the carrier's name. Each lookup
 * goes through bul(), and a name the table lacks takes the truck branch. sizeHint() and ciz() both
 * take their measure from boyut(), so the space a layout reserves and the shape painted come from
 * one calculation.
 */
#include "app/ekranlar/ortak/kargo_rozeti.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tarvix {

namespace {

struct Rozet {
    const char16_t *ad;
    QRgb zemin;
    QRgb yazi;
    const char16_t *kisa;
};

constexpr Rozet kRozetler[] = {
    {u"TEX", 0xFFF27A1A, Tema::Palet::beyaz, u"TEX"},
    {u"Sürat", 0xFF0B4EA2, Tema::Palet::beyaz, u"SÜRAT"},
    {u"Yurtiçi", 0xFF003F87, 0xFFFFD200, u"YK"},
    {u"Aras", 0xFFD71920, Tema::Palet::beyaz, u"ARAS"},
    {u"PTT", 0xFFFFCC00, 0xFF00305E, u"PTT"},
    {u"DHL", 0xFFFFCC00, 0xFFD40511, u"DHL"},
    {u"MNG", 0xFF1C2A39, 0xFFF7A51C, u"MNG"},
    {u"HepsiJet", 0xFFFF6000, Tema::Palet::beyaz, u"HJ"},
    {u"Kolay Gelsin", 0xFF6A1B9A, Tema::Palet::beyaz, u"KG"},
    {u"Sendeo", 0xFF0A8F5B, Tema::Palet::beyaz, u"SND"},
    {u"UPS", 0xFF351C15, 0xFFFFB500, u"UPS"},
    {u"Horoz", 0xFFC8102E, Tema::Palet::beyaz, u"HRZ"},
    {u"Borusan", 0xFF004B8D, Tema::Palet::beyaz, u"BRS"},
    {u"N Kolay", 0xFF00A0DF, Tema::Palet::beyaz, u"NK"},
    {u"Navlungo", 0xFF2D3FE0, Tema::Palet::beyaz, u"NVL"},
    {u"Geliver", Tema::Palet::kul900, Tema::Palet::beyaz, u"GLV"},
};

// The free icon font has the truck only in its solid face.
constexpr Ikon kKamyon{0xF0D1, IkonStili::Dolu};
constexpr qreal kKamyonBoyu = 11;
constexpr qreal kYaziBoyu = 8.5;
constexpr qreal kYatay = 4;
constexpr qreal kDikey = 1;
constexpr qreal kKose = 4;

// The match is exact, case and accents included, so "ptt" does not find "PTT". The pointer leads
// into the constant table and stays valid; null means no badge.
const Rozet *bul(const QString &ad) {
    for (const Rozet &r : kRozetler)
        if (ad == QStringView(r.ad))
            return &r;
    return nullptr;
}

// Built on first use, not at program load, because a QFont needs the application object to exist.
const QFont &rozetYazisi() {
    static const QFont yazi = dpxYazi(kYaziBoyu, QFont::Black);
    return yazi;
}

} // namespace

KargoRozeti::KargoRozeti(const QString &ad, QWidget *ust) : QWidget(ust), ad_(ad) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString KargoRozeti::kisaMetin(const QString &ad) {
    const Rozet *r = bul(ad);
    return r ? QString::fromUtf16(r->kisa) : QString();
}

// The text's width plus 4 on each side, and its height rounded up plus 1 above and below: a text
// 20 wide and 10.2 high gives 28 by 13. The truck gets 13.75 by 11.
QSizeF KargoRozeti::boyut(const QString &ad) {
    const Rozet *r = bul(ad);
    if (!r)
        return QSizeF(kKamyonBoyu * 1.25, kKamyonBoyu);
    const QFontMetricsF olcu(rozetYazisi());
    return QSizeF(olcu.horizontalAdvance(QString::fromUtf16(r->kisa)) + 2 * kYatay,
                  std::ceil(olcu.height()) + 2 * kDikey);
}

void KargoRozeti::ciz(QPainter &ressam, const QPointF &konum, const QString &ad) {
    const QRectF alan(konum, boyut(ad));
    const Rozet *r = bul(ad);
    if (!r) {
        ikonCiz(ressam, alan, kKamyon, kKamyonBoyu, QColor(Tema::Palet::gri500));
        return;
    }
    // The painter may belong to a caller in the middle of its own drawing, so pen, brush, font and
    // hint are put back by restore().
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(r->zemin));
    ressam.drawRoundedRect(alan, kKose, kKose);
    ressam.setFont(rozetYazisi());
    // The pen was off so the rounded shape got no outline; the text needs it on again.
    ressam.setPen(QColor::fromRgba(r->yazi));
    ressam.drawText(alan, Qt::AlignCenter, QString::fromUtf16(r->kisa));
    ressam.restore();
}

QSize KargoRozeti::sizeHint() const {
    // toSize() rounds to the nearest whole number, so the truck's 13.75 by 11 becomes 14 by 11.
    return boyut(ad_).toSize();
}

void KargoRozeti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ciz(ressam, QPointF(0, 0), ad_);
}

} // namespace tarvix
