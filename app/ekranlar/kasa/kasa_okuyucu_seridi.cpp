/*
 * Draws and drives the strip that scans and typed searches go through. The strip keeps no sale
 * data: text and switch position are pushed in through metinAyarla and acikAyarla, and what the
 * user does leaves as signals. Colours come from the KsPalet found through each widget.
 * Stylesheets, the placeholder and the glyph are set again on the palette event, while the switch
 * and the busy sign read the palette whenever they paint.
 */
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace tarvix {

namespace {

// fromRgba keeps the alpha byte, which the plain QColor(QRgb) constructor would drop, and HexArgb
// writes it first: 0x80FF0000 becomes #80ff0000, a form stylesheets accept.
QString renk(QRgb r) {
    return QColor::fromRgba(r).name(QColor::HexArgb);
}

} // namespace

const QString KasaOkuyucuSeridi::kIpucu =
    QStringLiteral("Barkod okutun ya da ürün adı yazın (F2) — 3*barkod = 3 adet");

KasaOkuyucuAlani::KasaOkuyucuAlani(QWidget *ust) : QLineEdit(ust) {
    setObjectName(QStringLiteral("kasa-okuyucu"));
    setPlaceholderText(KasaOkuyucuSeridi::kIpucu);
    setMinimumHeight(40);
    setAttribute(Qt::WA_InputMethodEnabled, false); // no suggestions, no composing
    QFont yazi = font();
    yazi.setPixelSize(16);
    setFont(yazi);
}

// The base class never sees Enter, so QLineEdit's own returnPressed is not emitted for it;
// listeners must use enter(). Accepting the event also keeps it from going up to the parent
// widgets.
void KasaOkuyucuAlani::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        olay->accept();
        Q_EMIT enter();
        return;
    }
    QLineEdit::keyPressEvent(olay);
}

// Qt sends Polish before the first show, which is why the constructor sets no colours. The event
// still goes on to QLineEdit.
bool KasaOkuyucuAlani::event(QEvent *olay) {
    if (olay->type() == ksPaletOlayi() || olay->type() == QEvent::Polish)
        renkleriAyarla();
    return QLineEdit::event(olay);
}

void KasaOkuyucuAlani::renkleriAyarla() {
    const KsPalet &p = KsPalet::of(this);
    setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                       " padding: 0 10px; }"
                       "QLineEdit:focus { border: 2px solid %4; }")
            .arg(renk(p.okuyucuZemin), renk(p.okuyucuMetin), renk(p.okuyucuKenar), renk(p.vurgu)));
    QPalette renkler = palette();
    renkler.setColor(QPalette::PlaceholderText, QColor::fromRgba(p.okuyucuIpucu));
    setPalette(renkler);
}

KasaAnahtar::KasaAnahtar(QWidget *ust) : QWidget(ust) {
    setCursor(Qt::PointingHandCursor);
    // A click on the switch leaves the keyboard focus where it was, normally in the reader field.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

// Does not emit degisti; only a click does. State can therefore be pushed in from a handler of
// that signal without a loop.
void KasaAnahtar::acikAyarla(bool acik) {
    if (acik_ == acik)
        return;
    acik_ = acik;
    update();
}

void KasaAnahtar::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // At 34x20 the track is 32x16 with its left edge at 1 and its right at 33. The knob is 12
    // wide, so it sits at x = 3 when off and at 33 - 12 - 2 = 19 when on.
    const QRectF alan = QRectF(rect()).adjusted(1, 2, -1, -2);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(acik_ ? QColor::fromRgba(p.vurgu) : QColor::fromRgba(p.silik));
    ressam.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    const qreal cap = alan.height() - 4;
    const qreal x = acik_ ? alan.right() - cap - 2 : alan.left() + 2;
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawEllipse(QRectF(x, alan.top() + 2, cap, cap));
}

// Letting go outside the switch changes nothing, so a press can be cancelled by dragging away.
void KasaAnahtar::mouseReleaseEvent(QMouseEvent *olay) {
    if (!rect().contains(olay->position().toPoint()))
        return;
    acik_ = !acik_;
    update();
    Q_EMIT degisti(acik_);
}

KasaMesgulGostergesi::KasaMesgulGostergesi(QWidget *ust) : QWidget(ust), zamanlayici_(new QTimer(this)) {
    setFixedSize(sizeHint());
    zamanlayici_->setInterval(40);
    connect(zamanlayici_, &QTimer::timeout, this, [this] {
        // Thirty degrees every 40 ms makes a full turn in 12 steps, about half a second.
        aci_ = (aci_ + 30) % 360;
        update();
    });
    hide();
}

// Visibility and timer change together, so a hidden sign causes no wake-ups.
void KasaMesgulGostergesi::calisiyorAyarla(bool calisiyor) {
    if (calisiyor_ == calisiyor)
        return;
    calisiyor_ = calisiyor;
    setVisible(calisiyor);
    if (calisiyor)
        zamanlayici_->start();
    else
        zamanlayici_->stop();
}

void KasaMesgulGostergesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    QPen kalem(QColor::fromRgba(KsPalet::of(this).vurgu), 2.2);
    kalem.setCapStyle(Qt::RoundCap);
    ressam.setPen(kalem);
    // drawArc counts in sixteenths of a degree, counter-clockwise; the negative start angle makes
    // the 270 degree arc turn clockwise.
    ressam.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -aci_ * 16, 270 * 16);
}

KasaOkuyucuSeridi::KasaOkuyucuSeridi(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kasa-okuyucu-serit"));
    auto *dizi = dpxYatayDuzen(this, 10);
    simge_ = new IkonEtiketi(Ikon{0xF02A}, 22, QColor::fromRgba(KsPalet::of(this).marka), this);
    alan_ = new KasaOkuyucuAlani(this);
    mesgul_ = new KasaMesgulGostergesi(this);
    stoktaEtiketi_ = new QLabel(QStringLiteral("Stokta ara"), this);
    stokta_ = new KasaAnahtar(this);
    stokta_->setObjectName(QStringLiteral("kasa-stokta-ara"));
    const QString ipucu = QStringLiteral("Kasada satışa açılmamış stok ürünlerinde de ara");
    stoktaEtiketi_->setToolTip(ipucu);
    stokta_->setToolTip(ipucu);
    dizi->addWidget(simge_);
    dizi->addWidget(alan_, 1);
    dizi->addWidget(mesgul_);
    dizi->addWidget(stoktaEtiketi_);
    dizi->addWidget(stokta_);
    renkleriAyarla();
}

void KasaOkuyucuSeridi::metinAyarla(const QString &metin) {
    // Typed text comes back here from the controller. Setting it again would throw the cursor to
    // the end while the cashier edits in the middle.
    if (alan_->text() == metin)
        return;
    alan_->setText(metin);
    alan_->setCursorPosition(int(metin.size()));
}

bool KasaOkuyucuSeridi::event(QEvent *olay) {
    if (olay->type() == ksPaletOlayi())
        renkleriAyarla();
    return QWidget::event(olay);
}

void KasaOkuyucuSeridi::renkleriAyarla() {
    const KsPalet &p = KsPalet::of(this);
    simge_->renkAyarla(QColor::fromRgba(p.marka));
    stoktaEtiketi_->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(renk(p.okuyucuEtiket)));
}

} // namespace tarvix
