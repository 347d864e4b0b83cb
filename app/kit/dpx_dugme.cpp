#include "dpx_dugme.h"

#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"

#include "app/kit/dpx_uzerinde_gecisi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "dpx_donen_simge.h"
#include "dpx_yazi.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

namespace tarvix {

namespace {

constexpr qreal kIkonBoyu = 12;
constexpr qreal kEtiketBoyu = 12.8;
constexpr qreal kAra = 6;
constexpr qreal kKose = 10;
constexpr int kGecisMs = 150;

struct Renkler {
    QRgb dolgu, kenar, yazi;
};

constexpr Renkler kBirincil{Tema::Palet::mavi600, Tema::Palet::mavi600, Tema::Palet::beyaz};
constexpr Renkler kBirincilUzerinde{Tema::Palet::mavi700, Tema::Palet::mavi700, Tema::Palet::beyaz};
constexpr Renkler kTehlike{Tema::Palet::kirmizi600, Tema::Palet::kirmizi600, Tema::Palet::beyaz};
constexpr Renkler kTehlikeUzerinde{Tema::Palet::kirmizi700, Tema::Palet::kirmizi700, Tema::Palet::beyaz};
constexpr Renkler kIkincil{Tema::Palet::beyaz, Tema::Palet::gri200, Tema::Palet::gri700};
constexpr Renkler kIkincilUzerinde{Tema::Palet::gri50, Tema::Palet::gri300, Tema::Palet::gri900};
constexpr QRgb kOdakHalkasi = Tema::Palet::mavi300;

QFont etiketYazisi() {
    return dpxYazi(kEtiketBoyu, QFont::DemiBold);
}

} // namespace

DpxDugme::DpxDugme(Ayar ayar, QWidget *parent)
    : QAbstractButton(parent), etiket_(ayar.etiket), simge_(ayar.simge), birincil_(ayar.birincil),
      tehlike_(ayar.tehlike), eylem_(std::move(ayar.eylem)), ic_(ayar.ic),
      animasyon_(dpxUzerindeGecisi(this, kGecisMs, gecis_)) {
    setAccessibleName(ayar.etiket);
    setToolTip(ayar.ipucu);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_ && !mesgul_) {
            // The action may delete this button (a dialog closing): run a copy.
            const auto eylem = eylem_;
            eylem();
        }
    });
    imleciAyarla();
}

DpxDugme::~DpxDugme() = default;

void DpxDugme::setEtiket(const QString &etiket) {
    etiket_ = etiket;
    setAccessibleName(etiket);
    updateGeometry();
    update();
}

void DpxDugme::setSimge(Ikon simge) {
    // A view that redraws its state sets the same icon again: no new layout, no repaint.
    if (simge == simge_)
        return;
    simge_ = simge;
    updateGeometry();
    update();
}

void DpxDugme::setBirincil(bool birincil) {
    birincil_ = birincil;
    update();
}

void DpxDugme::setTehlike(bool tehlike) {
    tehlike_ = tehlike;
    update();
}

void DpxDugme::setMesgul(bool mesgul) {
    if (mesgul_ == mesgul)
        return;
    mesgul_ = mesgul;
    if (mesgul_ && !donen_) {
        donen_ = new DpxDonenSimge(11, birincil_ ? Tema::Palet::beyaz : Tema::Palet::gri500, this);
        donen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (donen_) {
        donen_->adjustSize();
        donen_->move((width() - donen_->width()) / 2, (height() - donen_->height()) / 2);
        donen_->setVisible(mesgul_);
    }
    update();
}

void DpxDugme::setEylem(std::function<void()> eylem) {
    eylem_ = std::move(eylem);
    imleciAyarla();
}

void DpxDugme::setIcBosluk(QMargins ic) {
    ic_ = ic;
    updateGeometry();
    update();
}

void DpxDugme::imleciAyarla() {
    if (eylem_)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

QSize DpxDugme::sizeHint() const {
    const QFontMetricsF olcu(etiketYazisi());
    qreal genislik = 0;
    qreal yukseklik = 0;
    if (!simge_.bos()) {
        const QFontMetricsF ikonOlcu(ikonYaziTipi(simge_.stil, kIkonBoyu));
        genislik += ikonOlcu.horizontalAdvance(ikon(simge_.kod));
        yukseklik = ikonOlcu.height();
    }
    if (!etiket_.isEmpty()) {
        if (!simge_.bos())
            genislik += kAra;
        genislik += olcu.horizontalAdvance(etiket_);
        yukseklik = std::max(yukseklik, olcu.height());
    }
    return QSize(qCeil(genislik) + ic_.left() + ic_.right(), qCeil(yukseklik) + ic_.top() + ic_.bottom());
}

void DpxDugme::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setRenderHint(QPainter::TextAntialiasing);

    if (!isEnabled())
        ressam.setOpacity(0.55);
    const Renkler &bos = !birincil_ ? kIkincil : tehlike_ ? kTehlike : kBirincil;
    const Renkler &dolu = !birincil_ ? kIkincilUzerinde : tehlike_ ? kTehlikeUzerinde : kBirincilUzerinde;
    const QColor dolgu = renkKarisimi(bos.dolgu, dolu.dolgu, gecis_);
    const QColor kenar = renkKarisimi(bos.kenar, dolu.kenar, gecis_);
    const QColor yazi = renkKarisimi(bos.yazi, dolu.yazi, gecis_);

    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(kenar, 1));
    ressam.setBrush(dolgu);
    ressam.drawRoundedRect(kutu, kKose, kKose);
    if (hasFocus()) {
        ressam.setPen(QPen(QColor(kOdakHalkasi), 2));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRoundedRect(kutu.adjusted(1, 1, -1, -1), kKose - 1, kKose - 1);
    }

    if (mesgul_)
        return; // the mark turns where the label was; the button keeps its size
    const QFont etiketFont = etiketYazisi();
    const QFontMetricsF olcu(etiketFont);
    qreal ikonGenisligi = 0;
    if (!simge_.bos())
        ikonGenisligi =
            QFontMetricsF(ikonYaziTipi(simge_.stil, kIkonBoyu)).horizontalAdvance(ikon(simge_.kod));
    const qreal etiketGenisligi = etiket_.isEmpty() ? 0 : olcu.horizontalAdvance(etiket_);
    const qreal ara = (!simge_.bos() && !etiket_.isEmpty()) ? kAra : 0;
    const QRectF icAlan = QRectF(rect()).marginsRemoved(QMarginsF(ic_));
    qreal x =
        icAlan.left() + std::max<qreal>(0, (icAlan.width() - ikonGenisligi - ara - etiketGenisligi) / 2);

    if (!simge_.bos()) {
        ikonCiz(ressam, QRectF(x, icAlan.top(), ikonGenisligi, icAlan.height()), simge_, kIkonBoyu, yazi);
        x += ikonGenisligi + ara;
    }
    if (!etiket_.isEmpty()) {
        ressam.setFont(etiketFont);
        ressam.setPen(yazi);
        const QRectF etiketAlani(x, icAlan.top(), icAlan.right() - x, icAlan.height());
        ressam.drawText(etiketAlani, Qt::AlignLeft | Qt::AlignVCenter,
                        olcu.elidedText(etiket_, Qt::ElideRight, etiketAlani.width()));
    }
}

void DpxDugme::resizeEvent(QResizeEvent *olay) {
    QAbstractButton::resizeEvent(olay);
    if (donen_)
        donen_->move((width() - donen_->width()) / 2, (height() - donen_->height()) / 2);
}

void DpxDugme::enterEvent(QEnterEvent *olay) {
    uzerindeAyarla(true);
    QAbstractButton::enterEvent(olay);
}

void DpxDugme::leaveEvent(QEvent *olay) {
    uzerindeAyarla(false);
    QAbstractButton::leaveEvent(olay);
}

void DpxDugme::keyPressEvent(QKeyEvent *olay) {
    // Enter activates a focused button as Space does; held keys do not repeat the action.
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) &&
        (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!olay->isAutoRepeat())
            click();
        olay->accept();
        return;
    }
    QAbstractButton::keyPressEvent(olay);
}

void DpxDugme::uzerindeAyarla(bool uzerinde) {
    if (uzerinde_ == uzerinde)
        return;
    uzerinde_ = uzerinde;
    dpxUzerindeGec(animasyon_, gecis_, uzerinde);
}

} // namespace tarvix
