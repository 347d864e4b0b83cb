/*
 * Paints the station's own widgets and holds two helpers for focus and scrolling. The widgets keep
 * a small state that their setters change, and paintEvent draws from it; the ring, the flash and
 * the type buttons fade through QVariantAnimation objects whose value changes trigger a repaint.
 * Clicks are handed to a callable given at construction. The focus ring wraps the scan field and
 * drives its flash, so the field itself runs no animation.
 */
#include "app/ekranlar/depo/istasyon/istasyon_parcalari.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/core/renk_karisimi.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace tarvix {

// Walks up from the focused widget, so a focused child inside a spin box or a text editor counts
// as well. With no focus at all the loop never runs and the answer is false.
bool istasyonMetinAlaniOdakta() {
    QWidget *odak = QApplication::focusWidget();
    for (QWidget *w = odak; w; w = w->parentWidget())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
            qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            return true;
    return false;
}

// Keeps an element in view in the nearest scroll area, at the view's end, over 180 ms.
void istasyonKaydirarakGoster(QWidget *hedef) {
    if (!hedef || !hedef->isVisible())
        return;
    QScrollArea *alan = nullptr;
    for (QWidget *w = hedef->parentWidget(); w && !alan; w = w->parentWidget())
        alan = qobject_cast<QScrollArea *>(w);
    if (!alan || !alan->widget())
        return;
    // What just became visible has its place only once the pending layouts have run.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar *cubuk = alan->verticalScrollBar();
    // Measured in the content widget's coordinates, the same scale as the scroll bar's value, so
    // the two can be compared directly.
    const QPoint ust = hedef->mapTo(alan->widget(), QPoint(0, 0));
    const int gorunen = alan->viewport()->height();
    const int simdi = cubuk->value();
    int yeni = simdi;
    // A target at y 700, 42 high, in a view of 500 scrolled to 0 ends at 742, so the bar goes to
    // 742 - 500 + 8 = 250, leaving 8 px below it. A target above the view is aligned to its top
    // edge instead, and one fully in view moves nothing.
    if (ust.y() + hedef->height() > simdi + gorunen)
        yeni = ust.y() + hedef->height() - gorunen + 8;
    else if (ust.y() < simdi)
        yeni = ust.y();
    // The extra 8 px can point past the end of the content, so the goal is kept within the bar's
    // range.
    yeni = std::clamp(yeni, cubuk->minimum(), cubuk->maximum());
    if (yeni == simdi)
        return;
    // The scroll bar owns the animation, which therefore cannot outlive the bar it moves; it
    // deletes itself when it ends.
    auto *a = new QPropertyAnimation(cubuk, "value", cubuk);
    a->setDuration(180);
    a->setStartValue(simdi);
    a->setEndValue(yeni);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void IstasyonBarkodGirdisi::parlamaAyarla(double t) {
    parlama_ = t;
    update();
}

void IstasyonBarkodGirdisi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor::fromRgba(odakta() ? Tema::Palet::mavi300 : Tema::alanKenari), 1));
    // Disabled (held while a save's outcome is open): the kit's grey fill of a disabled field.
    ressam.setBrush(isEnabled() ? renkKarisimi(Tema::Palet::beyaz, Tema::Palet::yesil50, parlama_)
                                : QColor(Tema::Palet::gri100));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// The 3 px margins are the room in which the ring shows around the field. Focus lands on the
// field's inner line edit and not on this frame, so the frame watches that edit through an event
// filter.
IstasyonOdakHalkasi::IstasyonOdakHalkasi(IstasyonBarkodGirdisi *girdi, QWidget *ust)
    : QWidget(ust), girdi_(girdi) {
    setFocusPolicy(Qt::NoFocus);
    auto *d = dpxDikeyDuzen(this, -1, {3, 3, 3, 3});
    d->addWidget(girdi);
    girdi->alan()->installEventFilter(this);
    halka_ = new QVariantAnimation(this);
    halka_->setDuration(kIstasyonAnimasyonu);
    connect(halka_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    parlama_ = new QVariantAnimation(this);
    parlama_->setDuration(kIstasyonAnimasyonu);
    connect(parlama_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { girdi_->parlamaAyarla(v.toDouble()); });
}

void IstasyonOdakHalkasi::parlamaAyarla(bool acik) {
    const double hedef = acik ? 1.0 : 0.0;
    // Asking again for the goal already set leaves a running fade alone instead of restarting it.
    if (hedef == parlamaHedefi_)
        return;
    parlamaHedefi_ = hedef;
    oynat(parlama_, hedef);
}

bool IstasyonOdakHalkasi::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut)
        oynat(halka_, olay->type() == QEvent::FocusIn ? 1.0 : 0.0);
    // The event is only observed: passing it to the base class lets the line edit still receive
    // its focus change.
    return QWidget::eventFilter(nesne, olay);
}

void IstasyonOdakHalkasi::paintEvent(QPaintEvent *) {
    // Until the first focus change the animation has no value, which counts as no ring.
    const double t = halka_->currentValue().isValid() ? halka_->currentValue().toDouble() : 0.0;
    if (t <= 0)
        return;
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    QColor renk = QColor::fromRgba(Tema::saydam(Tema::Palet::mavi600, 0x1A));
    // Scales the colour's own alpha: 0x1A is 26 of 255, about 0.10, so halfway through the fade it
    // is about 0.05.
    renk.setAlphaF(float(renk.alphaF() * t));
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(renk);
    // The whole rectangle is filled and the field covers its middle. The radius of 13 is the
    // field's 10 plus the 3 px margin, which keeps the two curves parallel.
    ressam.drawRoundedRect(QRectF(rect()), 13, 13);
}

void IstasyonOdakHalkasi::oynat(QVariantAnimation *a, double hedef) {
    // Starts from where the last run stands, so focus lost at 0.4 fades from 0.4 to 0 without a
    // jump. The first run has no value yet and starts from the opposite end. The value is read
    // before the ends are replaced, as that may change it.
    const QVariant simdi = a->currentValue();
    a->stop();
    a->setStartValue(simdi.isValid() ? simdi.toDouble() : 1.0 - hedef);
    a->setEndValue(hedef);
    a->start();
}

IstasyonTurDugmesi::IstasyonTurDugmesi(Ikon simge, QString etiket, QRgb renk, QRgb zemin,
                                       std::function<void()> tikla, QWidget *ust)
    : QWidget(ust), simge_(simge), etiket_(std::move(etiket)), renk_(renk), zemin_(zemin),
      tikla_(std::move(tikla)) {
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(40);
    gecis_ = new QVariantAnimation(this);
    gecis_->setDuration(kIstasyonAnimasyonu);
    connect(gecis_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void IstasyonTurDugmesi::seciliAyarla(bool secili) {
    if (secili == secili_)
        return;
    secili_ = secili;
    gecis_->stop();
    gecis_->setStartValue(secili ? 0.0 : 1.0);
    gecis_->setEndValue(secili ? 1.0 : 0.0);
    gecis_->start();
}

void IstasyonTurDugmesi::paintEvent(QPaintEvent *) {
    // The animation's value counts only while it runs; at rest the selected flag decides, so a
    // button that was never switched still paints correctly.
    const double t = gecis_->state() == QAbstractAnimation::Running ? gecis_->currentValue().toDouble()
                                                                    : (secili_ ? 1.0 : 0.0);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // Disabled (held while a save's outcome is open), it fades as the kit's buttons do.
    if (!isEnabled())
        ressam.setOpacity(0.55);
    // The box below is inset by 0.75, half of this 1.5 px pen, so the stroke is not cut off at the
    // widget's edge.
    ressam.setPen(QPen(renkKarisimi(Tema::Palet::gri200, renk_, t), 1.5));
    ressam.setBrush(renkKarisimi(Tema::Palet::beyaz, zemin_, t));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
    const QColor yazi = renkKarisimi(Tema::Palet::gri500, renk_, t);
    const QFont f = dpxYazi(12.5, QFont::Bold);
    const QFontMetricsF fm(f);
    // Icon and label are centred as one block, the icon taking 18 px with its gap. In a button 160
    // wide, a label of 82 makes a block of 100, so the icon starts at 30 and the text at 48.
    const qreal genislik = 18 + fm.horizontalAdvance(etiket_);
    const qreal x = (width() - genislik) / 2;
    ikonCiz(ressam, QRectF(x, 0, 14, height()), simge_, 13, yazi);
    ressam.setFont(f);
    ressam.setPen(yazi);
    ressam.drawText(QRectF(x + 18, 0, width() - x - 18, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
}

void IstasyonTurDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tikla_) {
        // The callable may destroy this button and tikla_ with it; the local copy stays alive
        // until the call returns.
        const auto tikla = tikla_;
        tikla();
    }
}

IstasyonRayKarti::IstasyonRayKarti(std::function<void()> tikla, QWidget *ust)
    : QWidget(ust), tikla_(std::move(tikla)) {
    setFixedWidth(46);
    setMinimumHeight(150);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Hızlı işlemi aç"));
}

void IstasyonRayKarti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 1));
    ressam.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    ikonCiz(ressam, QRectF(0, 12, width(), 22), kIstasyonBarkodIkonu, 15,
            QColor::fromRgba(Tema::Palet::mavi600));
    ressam.save();
    // After the move and the quarter turn, the x axis points down the card. The text box thus
    // starts 44 px from the top, runs 110 px downwards and lies 10 px to either side of the middle
    // line, at 23 of the 46 px width.
    ressam.translate(width() / 2.0, 44);
    ressam.rotate(90);
    ressam.setFont(dpxYazi(12, QFont::DemiBold));
    ressam.setPen(QColor::fromRgba(Tema::Palet::gri700));
    ressam.drawText(QRectF(0, -10, 110, 20), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Hızlı İşlem"));
    ressam.restore();
}

void IstasyonRayKarti::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && tikla_) {
        const auto tikla = tikla_;
        tikla();
    }
}

IstasyonKaydetDugmesi::IstasyonKaydetDugmesi(std::function<void()> tikla, QWidget *ust)
    : QWidget(ust), tikla_(std::move(tikla)) {
    setObjectName(QStringLiteral("istasyonKaydet"));
    setFixedHeight(42);
    auto *d = dpxYatayDuzen(this, 8, {12, 0, 12, 0});
    d->addStretch();
    donen_ = new DpxDonenSimge(11, Tema::Palet::beyaz, this);
    simge_ = new IkonEtiketi(Ikon{0xf00c}, 12, QColor::fromRgba(Tema::Palet::beyaz), this);
    etiket_ = depoEtiket(QString(), 13, QFont::Bold, Tema::Palet::beyaz, this);
    d->addWidget(donen_);
    d->addWidget(simge_);
    d->addWidget(etiket_);
    d->addStretch();
}

// While busy the button takes no clicks, whatever etkin says, and the given label gives way to the
// saving text, which etiket() then returns as well. The state is kept in etkin_ and not in the
// widget's enabled flag, so painting and clicks each test it themselves.
void IstasyonKaydetDugmesi::ayarla(const QString &etiket, bool etkin, bool mesgul) {
    etkin_ = etkin && !mesgul;
    donen_->setVisible(mesgul);
    simge_->setVisible(!mesgul);
    simge_->simgeAyarla(etkin ? Ikon{0xf00c} : Ikon{0xf023});
    etiket_->setText(mesgul ? QStringLiteral("Kaydediliyor") : etiket);
    setCursor(etkin_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QString IstasyonKaydetDugmesi::etiket() const {
    return etiket_->text();
}

void IstasyonKaydetDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // This fades only the blue background; the icon, the spinner and the label are child widgets
    // that paint themselves.
    ressam.setOpacity(etkin_ ? 1.0 : 0.55);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(Tema::Palet::mavi600));
    ressam.drawRoundedRect(QRectF(rect()), 10, 10);
}

void IstasyonKaydetDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (etkin_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tikla_) {
        const auto tikla = tikla_;
        tikla();
    }
}

IstasyonUrunGorseli::IstasyonUrunGorseli(const std::optional<QUrl> &adres, TokensizIstemci &gorseller,
                                         QWidget *ust)
    : QWidget(ust) {
    setFixedSize(40, 40);
    if (!adres)
        return;
    // A cached picture is there for the first paint. Otherwise the box icon shows until the
    // download answers, and stays if the answer is a null image or there is no address.
    resim_ = gorseller.onbellekte(*adres);
    if (resim_.isNull()) {
        // The answer can arrive after the widget has gone, so the callback holds a guarded pointer
        // and not this.
        QPointer<IstasyonUrunGorseli> ben(this);
        gorseller.gorselGetir(*adres, this, [ben](const QImage &resim) {
            if (ben && !resim.isNull()) {
                ben->resim_ = resim;
                ben->update();
            }
        });
    }
}

void IstasyonUrunGorseli::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    ressam.fillPath(yol, QColor::fromRgba(Tema::Palet::beyaz));
    if (!resim_.isNull()) {
        ressam.setClipPath(yol);
        // Fills the square and crops the excess evenly: a 200 x 100 picture scales to 80 x 40 and
        // is drawn from x = -20, so its middle 40 px show.
        const QSize boyut = resim_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        ressam.drawImage(QRect(QPoint((width() - boyut.width()) / 2, (height() - boyut.height()) / 2), boyut),
                         resim_);
        ressam.setClipping(false);
    } else {
        ikonCiz(ressam, QRectF(rect()), Ikon{0xf466}, 16, QColor::fromRgba(Tema::Palet::gri400));
    }
    // Drawn last and with clipping off, so that the picture does not cover the border and the clip
    // does not cut its outer half.
    ressam.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    ressam.drawPath(yol);
}

} // namespace tarvix
