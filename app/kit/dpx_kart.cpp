#include "dpx_kart.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/dpx_yuvarlak_kutu.h"
#include "app/kit/kirpilan_icerik.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

constexpr QRgb kKenar = Tema::kartKenari;
constexpr QRgb kBaslikCizgisi = Tema::kartBaslikCizgisi;
constexpr QRgb kBaslikYazisi = Tema::Palet::gri900;

// The header band: its own padding and the faint rule under it. A plain label in the header
// (one that sets no font of its own) gets the card's header look. Fonts are handed down by hand:
// under an application style sheet Qt does not pass a parent's font on to its children.
class BaslikBandi : public QWidget {
public:
    explicit BaslikBandi(QWidget *ust) : QWidget(ust) {}

    void etiketleriGiydir() {
        const QFont yazi = dpxYazi(13.6, QFont::Bold);
        for (QLabel *e : findChildren<QLabel *>()) {
            if (e->testAttribute(Qt::WA_SetFont))
                continue;
            e->setFont(yazi);
            QPalette p = e->palette();
            p.setColor(QPalette::WindowText, QColor::fromRgba(kBaslikYazisi));
            e->setPalette(p);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(kBaslikCizgisi));
    }
};

} // namespace

DpxKart::DpxKart(QWidget *baslik, QWidget *govde, QMargins disBosluk, QWidget *ust)
    : QWidget(ust), disBosluk_(disBosluk), icerik_(new KirpilanIcerik(DpxKart::kKose - 1, this)),
      baslik_(baslik), govde_(govde) {
    // One pixel more for the border, which the card paints outside its content.
    auto *dis = dpxDikeyDuzen(this, 0, disBosluk + QMargins(1, 1, 1, 1));
    dis->addWidget(icerik_);

    dizi_ = dpxDikeyDuzen(icerik_, 0);
    if (baslik) {
        auto *bandi = new BaslikBandi(icerik_);
        baslikBandi_ = bandi;
        auto *bant = dpxDikeyDuzen(bandi, -1, {16, 12, 16, 13}); // 12 px down, plus the rule
        bant->addWidget(baslik);
        bandi->etiketleriGiydir();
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

QSize DpxKart::sizeHint() const {
    QSize ipucu = QWidget::sizeHint();
    // Only once shown: before that its width is no layout's, and a window sized from the hint
    // would take the height of a card squeezed to that width.
    if (isVisible() && width() > 0 && hasHeightForWidth())
        ipucu.setHeight(std::max(ipucu.height(), heightForWidth(width())));
    return ipucu;
}

void DpxKart::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // A new width may need another height: the layout asks the hint again.
    if (olay->size().width() != olay->oldSize().width() && hasHeightForWidth())
        updateGeometry();
}

void DpxKart::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    dpxYuvarlakKutuCiz(ressam, rect().marginsRemoved(disBosluk_), kKose, QColor::fromRgba(kKenar),
                       QColor(Tema::Palet::beyaz));
}

} // namespace tarvix
