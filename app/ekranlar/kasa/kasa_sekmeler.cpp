/*
 * Shows the product tabs as a row of chips inside a sideways scroll area and reports a click by
 * the chip's key. The constructor makes the empty row; ayarla fills it and checks the chip whose
 * object name equals the chosen key, so that name is the link between building, selecting and
 * listing. A click only calls the callback. Qt has by then toggled the checkable chip itself, so
 * the owner must answer with ayarla, even for the same key, to set the marks again.
 */
#include "app/ekranlar/kasa/kasa_sekmeler.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace tarvix {

namespace {

class Cip final : public QAbstractButton {
public:
    Cip(const QString &anahtar, const QString &etiket, bool yildiz, QWidget *ust)
        : QAbstractButton(ust), etiket_(etiket), yildiz_(yildiz) {
        setObjectName(anahtar);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setCheckable(true);
        QFont yazi = font();
        yazi.setPixelSize(13);
        yazi.setWeight(QFont::Medium);
        setFont(yazi);
        setFixedHeight(32);
    }
    QSize sizeHint() const override {
        // Has to agree with the offsets in paintEvent. A label 60 px wide gives 88: 14 before the
        // text, 12 kept free after it and 2 spare. The star adds 16 to both the width and the
        // text's start, so the label keeps the same room.
        return {fontMetrics().horizontalAdvance(etiket_) + (yildiz_ ? 44 : 28), 32};
    }
    const QString &etiket() const { return etiket_; }

protected:
    void paintEvent(QPaintEvent *) override {
        const KsPalet &p = KsPalet::of(this);
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset puts the 1 px outline on whole pixels; without it the antialiased
        // line would be smeared and cut at the edges.
        const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool secili = isChecked();
        QColor zemin = QColor::fromRgba(p.yuzey), kenar = QColor::fromRgba(p.kenar),
               yazi = QColor::fromRgba(p.ikincilMetin), simge = QColor::fromRgba(p.ikincilSoluk);
        // Selection is tested before hover, so the chosen chip keeps its colours under the mouse.
        if (secili) {
            zemin = p.koyu ? QColor(Tema::Palet::mavi900) : QColor(Tema::Palet::mavi100);
            kenar = QColor::fromRgba(p.vurgu);
            yazi = p.koyu ? QColor(Tema::Palet::beyaz) : QColor(Tema::Palet::mavi900);
            simge = p.koyu ? QColor(Tema::Palet::beyaz) : QColor(Tema::Palet::mavi700);
        } else if (underMouse()) {
            zemin = QColor::fromRgba(p.ustDugmeUzerinde);
        }
        ressam.setPen(QPen(kenar, 1));
        ressam.setBrush(zemin);
        ressam.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
        qreal x = 14;
        if (yildiz_) {
            ikonCiz(ressam, QRectF(x - 2, 0, 16, height()), Ikon{0xF005}, 12, simge);
            x += 16;
        }
        ressam.setPen(yazi);
        ressam.setFont(font());
        ressam.drawText(QRectF(x, 0, width() - x - 12, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
    }

private:
    QString etiket_;
    bool yildiz_;
};

} // namespace

KasaSekmeler::KasaSekmeler(std::function<void(const QString &)> secildi, QWidget *ust)
    : QScrollArea(ust), secildi_(std::move(secildi)) {
    setObjectName(QStringLiteral("kasa-sekmeler"));
    setFixedHeight(kYukseklik);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // The sale screen's own background shows through, in either palette.
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget, QScrollArea > QWidget > QWidget "
                                 "{ background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    satir_ = new QWidget;
    satir_->setAutoFillBackground(false);
    dizi_ = dpxYatayDuzen(satir_, 8, {0, 4, 0, 4});
    // Hands satir_, made without a parent, over to the scroll area, which deletes it from now on.
    setWidget(satir_);
}

void KasaSekmeler::ayarla(const QStringList &kategoriler, const QString &secili) {
    // kuruldu_ is needed for a first call with no categories: the empty list equals the initial
    // kategoriler_, and the two fixed chips would not be built.
    if (!kuruldu_ || kategoriler != kategoriler_) {
        kuruldu_ = true;
        kategoriler_ = kategoriler;
        dpxDuzeniBosalt(dizi_);
        const auto ekle = [this](const QString &anahtar, const QString &etiket, bool yildiz) {
            auto *c = new Cip(anahtar, etiket, yildiz, satir_);
            connect(c, &QAbstractButton::clicked, this, [this, anahtar] {
                if (secildi_)
                    secildi_(anahtar);
            });
            dizi_->addWidget(c);
        };
        ekle(QStringLiteral("fav"), QStringLiteral("Favoriler"), true);
        ekle(QStringLiteral("tumu"), QStringLiteral("Tümü"), false);
        // The prefix keeps a category named "fav" or "tumu" apart from the fixed tabs.
        for (const QString &k : kategoriler)
            ekle(QStringLiteral("k:") + k, k, false);
        dizi_->addStretch(1);
    }
    secili_ = secili;
    // Runs on every call, also when the chips were kept. The closing stretch has no widget, so the
    // cast gives null and it is passed over.
    for (int i = 0; i < dizi_->count(); ++i)
        if (auto *c = qobject_cast<QAbstractButton *>(dizi_->itemAt(i)->widget()))
            c->setChecked(c->objectName() == secili);
}

QStringList KasaSekmeler::anahtarlar() const {
    QStringList l;
    for (int i = 0; i < dizi_->count(); ++i)
        if (QWidget *w = dizi_->itemAt(i)->widget())
            l << w->objectName();
    return l;
}

// The row has no bar and beside a narrow grid is wider than its view (at 1100 px the chips past
// the fifth): a wheel turned up or down moves it sideways, else those categories could not be
// reached with a plain mouse. At either end the turn goes on to the screen around it.
void KasaSekmeler::wheelEvent(QWheelEvent *olay) {
    const QPoint fark = olay->pixelDelta().isNull() ? olay->angleDelta() : olay->pixelDelta();
    const int adim = std::abs(fark.y()) > std::abs(fark.x()) ? fark.y() : fark.x();
    QScrollBar *cubuk = horizontalScrollBar();
    // With the bar at 100 of 300, a turn of -120 goes to 220, the next is held at 300, and a third
    // changes nothing and is ignored.
    const int hedef = std::clamp(cubuk->value() - adim, cubuk->minimum(), cubuk->maximum());
    if (hedef == cubuk->value()) {
        olay->ignore();
        return;
    }
    cubuk->setValue(hedef);
    olay->accept();
}

} // namespace tarvix
