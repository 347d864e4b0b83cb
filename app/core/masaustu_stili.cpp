/*
 * Draws the outline of a framed line edit itself and answers two style queries with its own
 * values, leaving the rest to the Fusion style it wraps. The panel and frame requests meet in one
 * helper and differ only in whether the inside is filled.
 */
#include "app/core/masaustu_stili.h"

#include "app/core/tema.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace tarvix {

namespace {

void cerceveCiz(QPainter *ressam, const QStyleOptionFrame &secenek, bool dolgu) {
    const bool odak = secenek.state.testFlag(QStyle::State_HasFocus);
    const qreal kalinlik = odak ? Tema::odakKenarKalinligi : Tema::kenarKalinligi;
    // A pen is centred on its path, so the rectangle moves in by half the width to keep the stroke
    // inside the widget: a 1.4 wide line is inset by 0.7. The radius shrinks by the same amount,
    // which leaves the outer edge at koseYaricapi.
    const qreal yarim = kalinlik / 2;
    ressam->save();
    ressam->setRenderHint(QPainter::Antialiasing);
    ressam->setPen(QPen(QColor::fromRgba(odak ? Tema::birincil : Tema::ayirici), kalinlik));
    ressam->setBrush(dolgu ? secenek.palette.base() : QBrush(Qt::NoBrush));
    ressam->drawRoundedRect(QRectF(secenek.rect).adjusted(yarim, yarim, -yarim, -yarim),
                            Tema::koseYaricapi - yarim, Tema::koseYaricapi - yarim);
    ressam->restore();
}

} // namespace

MasaustuStili::MasaustuStili() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void MasaustuStili::drawPrimitive(PrimitiveElement oge, const QStyleOption *secenek, QPainter *ressam,
                                  const QWidget *parca) const {
    if (oge == PE_PanelLineEdit || oge == PE_FrameLineEdit) {
        // The cast gives null for a missing option or one of another type; the base style then
        // draws.
        const auto *cerceve = qstyleoption_cast<const QStyleOptionFrame *>(secenek);
        // A frameless edit (inside a spin or combo box) belongs to its container's look.
        if (cerceve && cerceve->lineWidth > 0) {
            cerceveCiz(ressam, *cerceve, oge == PE_PanelLineEdit);
            return;
        }
    }
    QProxyStyle::drawPrimitive(oge, secenek, ressam, parca);
}

int MasaustuStili::pixelMetric(PixelMetric olcu, const QStyleOption *secenek, const QWidget *parca) const {
    // The outline is one pixel; the inner spacing comes from the style sheet's padding.
    if (olcu == PM_DefaultFrameWidth && qobject_cast<const QLineEdit *>(parca))
        return 1;
    return QProxyStyle::pixelMetric(olcu, secenek, parca);
}

int MasaustuStili::styleHint(StyleHint ipucu, const QStyleOption *secenek, const QWidget *parca,
                             QStyleHintReturn *donus) const {
    if (ipucu == SH_ToolTip_WakeUpDelay)
        return Tema::ipucuGecikmesiMs;
    return QProxyStyle::styleHint(ipucu, secenek, parca, donus);
}

} // namespace tarvix
