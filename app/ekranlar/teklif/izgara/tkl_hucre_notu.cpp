/*
 * Shows a refusal message as a small label pinned to a grid cell. The constructor sets its look
 * and makes it ignore the mouse and focus; goster() then keeps the whole text, shortens the
 * visible copy to the parent's width and places the label under or above the cell.
 */
#include "app/ekranlar/teklif/izgara/tkl_hucre_notu.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <algorithm>

namespace tarvix {

namespace {

constexpr int kKenarBoslugu = 4;

} // namespace

TklHucreNotu::TklHucreNotu(QWidget *ust) : QLabel(ust) {
    setObjectName(QStringLiteral("kalem-hucre-notu"));
    setTextFormat(Qt::PlainText);
    setFont(dpxYazi(11.5, QFont::Medium));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: 6px; "
                       "padding: 3px 8px; }")
            .arg(Tema::stilRengi(Tema::Palet::kirmizi700), Tema::stilRengi(Tema::Palet::kirmizi50),
                 Tema::stilRengi(Tema::Palet::kirmizi200)));
    hide();
}

void TklHucreNotu::goster(const QString &metin, const QRect &hucre) {
    metin_ = metin;
    QWidget *ust = parentWidget();
    if (metin.isEmpty() || !ust) {
        hide();
        return;
    }
    // With a parent 300 wide, enGenis is 292 and the text gets at most 272.
    const int enGenis = std::max(80, ust->width() - 2 * kKenarBoslugu);
    // Padding and border take their share of the width.
    setText(fontMetrics().elidedText(metin, Qt::ElideRight, enGenis - 20));
    adjustSize();
    const int genislik = std::min(width(), enGenis);
    // The inner max keeps clamp's upper bound from falling below its lower one when the parent is
    // very narrow.
    const int x = std::clamp(hucre.left(), kKenarBoslugu,
                             std::max(kKenarBoslugu, ust->width() - genislik - kKenarBoslugu));
    int y = hucre.bottom() + 1;
    if (y + height() > ust->height())
        y = std::max(0, hucre.top() - height() - 1);
    setGeometry(x, y, genislik, height());
    show();
    raise();
}

} // namespace tarvix
