#include "app/asistan/araclar_dugmesi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_acilir_dugme.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kAnahtar{0xF0AD, IkonStili::Dolu}; // wrench

// The tools are not on the desktop yet: the pop-over says so.
QWidget *araclarPaneli(QWidget *sahip) {
    // Esc closes it, as a menu does, before the shell's own Esc (closing the right-hand panel)
    // sees the key.
    auto *panel = new DpxAcilirCerceve(sahip);
    panel->setObjectName(QStringLiteral("araclarPaneli"));
    panel->setStyleSheet(QStringLiteral("#araclarPaneli { background: %2; border: 1px solid %1; "
                                        "border-radius: 10px; }")
                             .arg(Tema::stilRengi(Tema::kabukCizgisi), Tema::stilRengi(Tema::Palet::beyaz)));
    auto *duzen = new QVBoxLayout(panel);
    duzen->setContentsMargins(16, 14, 16, 14);
    auto *baslik = new QLabel(QStringLiteral("Araçlar"), panel);
    baslik->setStyleSheet(
        QStringLiteral("font-weight: 700; font-size: 13.5px; color: %1;").arg(Tema::stilRengi(Tema::metin)));
    auto *metin = new QLabel(QStringLiteral("Araçlar bu sürümde masaüstünde yok."), panel);
    metin->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(Tema::stilRengi(Tema::Palet::kul500)));
    duzen->addWidget(baslik);
    duzen->addWidget(metin);
    return panel;
}

} // namespace

AraclarDugmesi::AraclarDugmesi(QWidget *ust) : QAbstractButton(ust) {
    setToolTip(QStringLiteral("Araçlar"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, &AraclarDugmesi::degistir);
}

AraclarDugmesi::~AraclarDugmesi() {
    delete acilir_.data();
}

void AraclarDugmesi::degistir() {
    if (acik()) {
        acilir_->close();
        return;
    }
    acilir_ = araclarPaneli(this);
    acilir_->adjustSize();
    acilir_->move(mapToGlobal(QPoint(width() - acilir_->width(), height() + 8)));
    acilir_->show();
}

void AraclarDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(uzerinde_ ? Tema::Palet::gri300 : Tema::kabukCizgisi), 1));
    p.setBrush(uzerinde_ ? QColor(Tema::kabukUzerinde) : QColor(Qt::transparent));
    p.drawRoundedRect(alan, 8, 8);
    ikonCiz(p, alan, kAnahtar, 14, QColor(Tema::Palet::gri600));
}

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
