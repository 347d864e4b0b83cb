/*
 * Lays out two widgets along one QBoxLayout and switches between a wide and a narrow arrangement
 * as the width changes. The constructor fixes the order of the parts, and yerlestir then sets
 * direction, visibility and size limits, once at the end of construction and again on each resize.
 * Since it moves between the modes in both directions, each branch has to undo the limits the
 * other one left.
 */
#include "dpx_iki_sutun.h"

#include "app/core/tema.h"

#include <QBoxLayout>
#include <QFrame>

#include <algorithm>

namespace tarvix {

DpxIkiSutun::DpxIkiSutun(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(ayar) {
    dizi_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(ayar_.aralik);
    if (ayar_.yanBasta)
        dizi_->addWidget(ayar_.yan, 0, Qt::AlignTop);
    // Two cards side by side each keep their own height, both from the top.
    dizi_->addWidget(ayar_.ana, 1, ayar_.yanBasta ? Qt::AlignTop : Qt::Alignment());
    if (ayar_.ayracRengi) {
        ayrac_ = new QFrame(this);
        ayrac_->setObjectName(QStringLiteral("dpx-iki-sutun-ayrac"));
        ayrac_->setStyleSheet(
            QStringLiteral("background: %1; border: none;").arg(Tema::stilRengi(ayar_.ayracRengi)));
        dizi_->addWidget(ayrac_);
    }
    if (!ayar_.yanBasta)
        dizi_->addWidget(ayar_.yan);
    yanYana_ = false;
    yerlestir();
}

void DpxIkiSutun::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

void DpxIkiSutun::yerlestir() {
    const bool yan = width() >= ayar_.esik;
    if (yan) {
        dizi_->setDirection(QBoxLayout::LeftToRight);
        if (ayrac_) {
            ayrac_->setFixedSize(1, QWIDGETSIZE_MAX);
            // setFixedSize raised the minimum height to QWIDGETSIZE_MAX as well; without this
            // reset the rule would demand that height from the layout.
            ayrac_->setMinimumHeight(0);
            ayrac_->show();
        }
        // With a share of 0.25 and bounds 240 and 360, a width of 1000 gives 250, 800 gives 240
        // and 1600 gives 360. The lower bound must not exceed the upper one, as std::clamp
        // requires.
        ayar_.yan->setFixedWidth(
            ayar_.yanGenislik > 0 ? ayar_.yanGenislik
                                  : std::clamp(int(width() * ayar_.yanPayi), ayar_.yanEnAz, ayar_.yanEnCok));
        ayar_.yan->show();
    } else if (ayar_.dar == Dar::gizle) {
        if (ayrac_)
            ayrac_->hide();
        ayar_.yan->hide();
    } else {
        dizi_->setDirection(QBoxLayout::TopToBottom);
        if (ayrac_) {
            ayrac_->setMinimumWidth(0);
            ayrac_->setMaximumWidth(QWIDGETSIZE_MAX);
            ayrac_->setFixedHeight(1);
        }
        // Lifts the fixed width set beside, so that the part can span the whole width below.
        ayar_.yan->setMinimumWidth(0);
        ayar_.yan->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Resizing within one mode stays silent. The state is stored first, so a receiver that calls
    // yanYana() reads the new value.
    if (yan != yanYana_) {
        yanYana_ = yan;
        Q_EMIT yerlesimDegisti(yan);
    }
}

} // namespace tarvix
