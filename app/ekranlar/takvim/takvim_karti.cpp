/*
 * Builds the calendar page's card, a plain widget styled by its object name.
 */
#include "app/ekranlar/takvim/takvim_karti.h"

#include "app/core/tema.h"

#include <QWidget>

namespace tarvix {

QWidget *tkSayfaKarti(const QString &ad, QWidget *ust) {
    auto *kart = new QWidget(ust);
    kart->setObjectName(ad);
    // A plain QWidget paints no style sheet background without this attribute.
    kart->setAttribute(Qt::WA_StyledBackground);
    kart->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
            .arg(ad, Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200)));
    return kart;
}

} // namespace tarvix
