/*
 * Paints a 32 px close button by hand: a grey backdrop while it is pointed at or, in the round
 * form, focused, and the icon above it. The form chosen at construction decides focus policy,
 * backdrop shape and icon size.
 */
#include "dpx_kapat_dugmesi.h"

#include "app/core/tema.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEvent>
#include <QPainter>

namespace tarvix {

namespace {

constexpr Ikon kCarpi{0xF00D, IkonStili::Dolu}; // xmark

} // namespace

DpxKapatDugmesi::DpxKapatDugmesi(Ayar ayar, QWidget *ust) : QAbstractButton(ust), bicim_(ayar.bicim) {
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    // With TabFocus a mouse click leaves the focus where it was.
    setFocusPolicy(bicim_ == Bicim::daire ? Qt::TabFocus : Qt::NoFocus);
    setToolTip(ayar.ipucu);
    if (!ayar.erisimAdi.isEmpty())
        setAccessibleName(ayar.erisimAdi);
    // Makes Qt repaint when the pointer enters or leaves, which paintEvent needs because it reads
    // underMouse().
    setAttribute(Qt::WA_Hover);
}

void DpxKapatDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const bool daire = bicim_ == Bicim::daire;
    if (isEnabled() && (underMouse() || (daire && hasFocus()))) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(QColor::fromRgba(Tema::Palet::gri100));
        if (daire)
            ressam.drawEllipse(QRectF(rect()));
        else
            ressam.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    ikonCiz(ressam, QRectF(rect()), kCarpi, daire ? 14 : 15,
            QColor::fromRgba(isEnabled() ? Tema::Palet::gri500 : Tema::Palet::gri300));
}

void DpxKapatDugmesi::changeEvent(QEvent *olay) {
    // A widget's cursor does not follow its enabled state by itself, so it is swapped here.
    if (olay->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(olay);
}

} // namespace tarvix
