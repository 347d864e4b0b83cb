/*
 * Builds one row in the constructor, with icon, title, optional subtitle, a stretch and an
 * optional trailing widget, all centred vertically. The texts are not stored apart: the getters
 * read them back from the labels.
 */
#include "dpx_kart_basligi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tarvix {

DpxKartBasligi::DpxKartBasligi(Ikon simge, const QColor &simgeRengi, const QString &baslik,
                               const QString &altBaslik, QWidget *sondaki, QWidget *ust)
    : QWidget(ust), baslik_(new QLabel(baslik, this)), sondaki_(sondaki) {
    // A title holding something like "<b>" shows as typed instead of being read as markup.
    baslik_->setTextFormat(Qt::PlainText);
    auto *satir = dpxYatayDuzen(this, 0);
    satir->addWidget(new IkonEtiketi(simge, 13, simgeRengi, this), 0, Qt::AlignVCenter);
    satir->addSpacing(7);
    baslik_->setTextFormat(Qt::PlainText);
    // The card header's text look.
    baslik_->setFont(dpxYazi(13.6, QFont::Bold));
    baslik_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    satir->addWidget(baslik_, 0, Qt::AlignVCenter);
    if (!altBaslik.isEmpty()) {
        altBaslik_ = new QLabel(altBaslik, this);
        altBaslik_->setTextFormat(Qt::PlainText);
        // Setting a font also marks the label with WA_SetFont, so the header band of DpxKart
        // passes over it and the subtitle keeps its smaller size.
        altBaslik_->setFont(dpxYazi(11.2, QFont::Normal));
        altBaslik_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri400)));
        satir->addSpacing(5);
        satir->addWidget(altBaslik_, 0, Qt::AlignVCenter);
    }
    // Takes the spare width, which keeps the texts at the left and pushes sondaki to the right
    // end.
    satir->addStretch(1);
    if (sondaki) {
        sondaki->setParent(this);
        satir->addWidget(sondaki, 0, Qt::AlignVCenter);
    }
}

QString DpxKartBasligi::baslik() const {
    return baslik_->text();
}
QString DpxKartBasligi::altBaslik() const {
    // An empty subtitle gets no label, so the pointer stays null and an empty string is returned.
    return altBaslik_ ? altBaslik_->text() : QString();
}

} // namespace tarvix
