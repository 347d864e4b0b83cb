/*
 * Draws the tools button and opens or closes its pop-over. A click on the closed button refreshes
 * outdated data, builds a new panel and places it below the button; a click while it is open
 * closes it. The pop-over is sized from the window as it is at that moment, so it is built afresh
 * at each opening.
 */
#include "app/asistan/araclar_dugmesi.h"

#include "app/asistan/araclar/araclar_menusu.h"
#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "app/kit/dpx_acilir_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kAnahtar{0xF0AD, IkonStili::Dolu}; // wrench

// The pop-over with the tools panel. Esc closes it, as a menu does, before the shell's own Esc
// (closing the right-hand panel) sees the key.
QWidget *araclarPaneli(AraclarDugmesi *dugme, araclar::AraclarVeriSaglayici *veri) {
    auto *cerceve = new DpxAcilirCerceve(dugme);
    cerceve->setObjectName(QStringLiteral("araclarPaneli"));
    // The placeholders are filled by number, not by position: the first argument is the border
    // colour, the second the background.
    cerceve->setStyleSheet(
        QStringLiteral("#araclarPaneli { background: %2; border: 1px solid %1; "
                       "border-radius: 10px; }")
            .arg(Tema::stilRengi(Tema::kabukCizgisi), Tema::stilRengi(Tema::Palet::beyaz)));
    auto *duzen = dpxDikeyDuzen(cerceve);
    auto *panel = new araclar::AraclarPaneli(veri, YerelAyar::instance().dil(), dugme, cerceve);
    // Picking a tool closes the pop-over.
    QObject::connect(panel, &araclar::AraclarPaneli::secildi, cerceve, &QWidget::close);
    duzen->addWidget(panel);
    // The window's width less 24, at most 560; as high as it needs, at most the window's height
    // less 120 and never under 200.
    const QWidget *pencere = dugme->window();
    const int genislik = std::min(560, pencere->width() - 24);
    // The floor of 200 also keeps the range valid for std::clamp, whose upper bound must not lie
    // below the lower one. A window 900 high allows 780; one 250 high would allow 130 and gets
    // 200.
    const int enFazla = std::max(200, pencere->height() - 120);
    cerceve->setFixedWidth(genislik);
    cerceve->setFixedHeight(std::clamp(cerceve->sizeHint().height(), 200, enFazla));
    return cerceve;
}

} // namespace

AraclarDugmesi::AraclarDugmesi(QWidget *ust, araclar::AraclarVeriSaglayici *veri)
    : QAbstractButton(ust), veri_(veri) {
    setToolTip(QStringLiteral("Araçlar"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, &AraclarDugmesi::degistir);
}

// The pop-over does not outlive its button. Deleting a null pointer does nothing, so a button that
// was never opened needs no test.
AraclarDugmesi::~AraclarDugmesi() {
    delete acilir_.data();
}

void AraclarDugmesi::degistir() {
    if (acik()) {
        acilir_->close();
        return;
    }
    // The order matters: oku() does nothing while a value is held, so outdated data has to be
    // dropped first. Without a provider both steps are skipped and the panel is built with null.
    if (veri_) {
        veri_->eskiyseGecersizKil(600);
        veri_->oku();
    }
    acilir_ = araclarPaneli(this, veri_);
    // Lines up the right edges: with a button 40 wide and a pop-over 560 wide, x is -520 from the
    // button's left. The width must already be fixed, which araclarPaneli() has done.
    acilir_->move(mapToGlobal(QPoint(width() - acilir_->width(), height() + 10)));
    acilir_->show();
}

void AraclarDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset lets the one-pixel outline fall on whole pixels and keeps it inside the
    // widget.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(uzerinde_ ? Tema::Palet::gri300 : Tema::kabukCizgisi), 1));
    p.setBrush(uzerinde_ ? QColor(Tema::kabukUzerinde) : QColor(Qt::transparent));
    p.drawRoundedRect(alan, 8, 8);
    ikonCiz(p, alan, kAnahtar, 14, QColor(Tema::Palet::gri600));
}

// uzerinde_ only selects the colours in paintEvent(), so a repaint has to be requested whenever it
// changes, here and in leaveEvent().
void AraclarDugmesi::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void AraclarDugmesi::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

} // namespace tarvix
