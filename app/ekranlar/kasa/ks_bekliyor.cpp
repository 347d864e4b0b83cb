/*
 * Builds the waiting view: a ring, a heading and a retry line that is created at once and then
 * only shown or hidden. denemeAyarla switches that line and yenidenDeneniyor reads the state back
 * from the label, so no attempt number is kept.
 */
#include "app/ekranlar/kasa/ks_bekliyor.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

const QString KsBekliyor::kKaydediliyor = QStringLiteral("Satış kaydediliyor…");
const QString KsBekliyor::kYenidenDeneniyor =
    QStringLiteral("Bağlantı yeniden deneniyor (aynı işlem numarası).");

// The turning ring; it turns only while shown.
class KsBekliyor::Halka : public QWidget {
public:
    explicit Halka(QWidget *ust) : QWidget(ust), donus_(new QVariantAnimation(this)) {
        setFixedSize(40, 40);
        donus_->setStartValue(0.0);
        donus_->setEndValue(360.0);
        donus_->setDuration(1000);
        // -1 repeats without end; hideEvent is what stops the repaints.
        donus_->setLoopCount(-1);
        connect(donus_, &QVariantAnimation::valueChanged, this, [this](const QVariant &) { update(); });
    }

protected:
    void showEvent(QShowEvent *) override { donus_->start(); }
    void hideEvent(QHideEvent *) override { donus_->stop(); }
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // The 4 px pen reaches 2 px outside the ellipse's line, so the inset keeps the ring inside
        // the 40 px widget.
        const QRectF alan = QRectF(rect()).adjusted(4, 4, -4, -4);
        ressam.setPen(QPen(QColor::fromRgba(Tema::Palet::mavi100), 4));
        ressam.drawEllipse(alan);
        QPen kalem(QColor::fromRgba(Tema::Palet::mavi600), 4);
        kalem.setCapStyle(Qt::RoundCap);
        ressam.setPen(kalem);
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. 90 * 16 is
        // the top and a minus turns clockwise: at 90 degrees aci is -1440, so the 100 degree arc
        // starts at three o'clock.
        const int aci = -int(donus_->currentValue().toReal() * 16);
        ressam.drawArc(alan, 90 * 16 + aci, -100 * 16);
    }

private:
    QVariantAnimation *donus_;
};

KsBekliyor::KsBekliyor(int deneme, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("ks-bekliyor"));
    auto *d = dpxDikeyDuzen(this, 12, {24, 28, 24, 28});
    d->addWidget(new Halka(this), 0, Qt::AlignHCenter);
    auto *baslik = new QLabel(kKaydediliyor, this);
    baslik->setFont(dpxYazi(15, QFont::DemiBold));
    baslik->setAlignment(Qt::AlignHCenter);
    baslik->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    d->addWidget(baslik);
    tekrar_ = new QLabel(kYenidenDeneniyor, this);
    tekrar_->setObjectName(QStringLiteral("ks-bekliyor-tekrar"));
    tekrar_->setFont(dpxYazi(12.5));
    tekrar_->setAlignment(Qt::AlignHCenter);
    tekrar_->setWordWrap(true);
    tekrar_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::amber700)));
    d->addWidget(tekrar_);
    // Must come after tekrar_ is created, since it uses the label unchecked.
    denemeAyarla(deneme);
}

void KsBekliyor::denemeAyarla(int deneme) {
    tekrar_->setVisible(deneme > 1);
}

bool KsBekliyor::yenidenDeneniyor() const {
    // isHidden tells the label's own flag; isVisible would also be false while a parent is not
    // shown yet.
    return !tekrar_->isHidden();
}

} // namespace tarvix
