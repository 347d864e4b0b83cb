#include "dpx_kart.h"

#include "app/ekranlar/depo/dpx_yazi.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kKenar = 0xFFEEF0F4;
constexpr QRgb kBaslikCizgisi = 0xFFF1F3F7;
constexpr QRgb kBaslikYazisi = 0xFF0F172A;

// The header band: its own padding and the faint rule under it. Children inherit its font and
// text colour, which is how a plain label in the header gets the card's header look.
class BaslikBandi : public QWidget {
public:
    explicit BaslikBandi(QWidget *ust) : QWidget(ust) {
        setFont(dpxYazi(13.6, QFont::Bold));
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(kBaslikYazisi));
        p.setColor(QPalette::Text, QColor::fromRgba(kBaslikYazisi));
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(kBaslikCizgisi));
    }
};

// Holds the header and the body, clipped to the card's rounded shape: rows and bands that paint
// their own background would otherwise show square corners over the rounded ones.
class KirpilmisIcerik : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        if (size().isEmpty())
            return;
        QPainterPath yol;
        yol.addRoundedRect(QRectF(QPointF(0, 0), size()), DpxKart::kKose - 1, DpxKart::kKose - 1);
        setMask(QRegion(yol.toFillPolygon().toPolygon()));
    }
};

} // namespace

DpxKart::DpxKart(QWidget *baslik, QWidget *govde, QMargins disBosluk, QWidget *ust)
    : QWidget(ust), disBosluk_(disBosluk), icerik_(new KirpilmisIcerik(this)), baslik_(baslik), govde_(govde) {
    auto *dis = new QVBoxLayout(this);
    // One pixel more for the border, which the card paints outside its content.
    dis->setContentsMargins(disBosluk + QMargins(1, 1, 1, 1));
    dis->setSpacing(0);
    dis->addWidget(icerik_);

    dizi_ = new QVBoxLayout(icerik_);
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(0);
    if (baslik) {
        baslikBandi_ = new BaslikBandi(icerik_);
        auto *bant = new QVBoxLayout(baslikBandi_);
        bant->setContentsMargins(16, 12, 16, 13); // 12 px down, plus the rule
        bant->addWidget(baslik);
        dizi_->addWidget(baslikBandi_);
    }
    if (govde)
        dizi_->addWidget(govde);
    boyutKuraliAyarla();
}

void DpxKart::boyutKuraliAyarla() {
    // As tall as the content, unless the body itself wants to grow (a table that scrolls itself).
    const bool buyur = govde_ && (govde_->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
    setSizePolicy(QSizePolicy::Preferred, buyur ? QSizePolicy::Expanding : QSizePolicy::Maximum);
}

void DpxKart::govdeAyarla(QWidget *govde) {
    if (govde_ == govde)
        return;
    if (govde_)
        delete govde_.data();
    govde_ = govde;
    if (govde)
        dizi_->addWidget(govde);
    boyutKuraliAyarla();
}

void DpxKart::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect().marginsRemoved(disBosluk_)).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(QColor::fromRgba(kKenar), 1));
    ressam.setBrush(Qt::white);
    ressam.drawRoundedRect(kutu, kKose, kKose);
}

} // namespace tarvix
