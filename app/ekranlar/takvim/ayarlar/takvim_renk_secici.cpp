/*
 * Draws and runs the picker for one event colour: a preview pill, a row of round swatches and a
 * hex box. The picker stores no chosen colour itself. A swatch click or typed text only goes out
 * as secildi or yazildi, and goster brings the colour back in, setting ticks, custom swatch, box,
 * square and pill together. Whoever owns the picker must therefore call goster at the start and
 * after each change.
 */
#include "app/ekranlar/takvim/ayarlar/takvim_renk_secici.h"

#include "app/core/tema.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix {

// Built once, on the first call. QColor::name() writes lower-case "#rrggbb", the form goster
// compares against.
const QStringList &tkRenkOrnekleri() {
    static const QStringList ornekler = [] {
        QStringList s;
        for (QRgb r : TkPalet::renkOrnekleri)
            s << QColor::fromRgb(r).name();
        return s;
    }();
    return ornekler;
}

TkRenkYuvarlagi::TkRenkYuvarlagi(const QString &renk, QWidget *ust) : QAbstractButton(ust) {
    // A click flips the tick by itself before clicked goes out; goster then sets the ticks again
    // from the chosen colour.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab only, so a mouse click leaves the focus where it was, even in the hex box.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    renkAyarla(renk);
}

void TkRenkYuvarlagi::renkAyarla(const QString &renk) {
    renk_ = renk;
    update();
}

void TkRenkYuvarlagi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // In the 26 px widget the disc is 22 px wide. When ticked it shrinks to 18 px, which leaves a
    // 2 px gap inside the 2 px ring; with focus alone the ring touches the disc.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (isChecked() || hasFocus()) {
        p.setPen(QPen(QColor(renk_), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(renk_));
    p.drawEllipse(isChecked() ? r.adjusted(2, 2, -2, -2) : r);
    if (isChecked()) {
        QPainterPath tik;
        const QPointF m = r.center();
        tik.moveTo(m + QPointF(-4.5, 0.2));
        tik.lineTo(m + QPointF(-1.3, 3.4));
        tik.lineTo(m + QPointF(4.6, -3.2));
        p.setPen(QPen(QColor::fromRgba(Tema::Palet::beyaz), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tik);
    }
    if (!isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x66)));
        p.drawEllipse(r);
    }
}

TkOnizlemePili::TkOnizlemePili(const QString &metin, QWidget *ust) : QWidget(ust), metin_(metin) {
    setFont(dpxYazi(12, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TkOnizlemePili::renkAyarla(QRgb renk) {
    renk_ = renk;
    update();
}

// The 30 px cover the text's 20 px left and 8 px right margins in paintEvent, the 1 px lost to the
// half-pixel insets, and 1 px to spare.
QSize TkOnizlemePili::sizeHint() const {
    return {fontMetrics().horizontalAdvance(metin_) + 30, fontMetrics().height() + 10};
}

void TkOnizlemePili::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(r, 6, 6);
    // The clip must come before the fills, since it is what rounds the corners of both the tint
    // and the left bar.
    p.setClipPath(yol);
    p.fillRect(r, QColor::fromRgba(Tema::saydam(renk_, 0x21))); // 13 %
    p.fillRect(QRectF(r.left(), r.top(), 3, r.height()), QColor::fromRgba(renk_));
    const QColor koyu = QColor::fromRgba(tkKoyuTon(renk_));
    // A small dot in front of the name stands for the type's mark.
    p.setPen(Qt::NoPen);
    p.setBrush(koyu);
    p.drawEllipse(QPointF(r.left() + 12, r.center().y()), 3, 3);
    p.setPen(koyu);
    p.drawText(r.adjusted(20, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, metin_);
}

TkRenkSecici::TkRenkSecici(const QString &anahtar, const QString &tur, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("renk-secici-") + anahtar);
    auto *d = dpxDikeyDuzen(this, 8);
    const QString pilMetni = tur == u"holiday" ? QStringLiteral("Resmî Tatil") : tkTurAdi(tur);
    pil_ = new TkOnizlemePili(pilMetni, this);
    d->addWidget(pil_);
    auto *sira = dpxYatayDuzen(nullptr, 8);
    for (const QString &r : tkRenkOrnekleri()) {
        auto *y = new TkRenkYuvarlagi(r, this);
        y->setToolTip(r.toUpper());
        connect(y, &QAbstractButton::clicked, this, [this, r] { Q_EMIT secildi(r); });
        sira->addWidget(y);
        hazir_ << y;
    }
    ozel_ = new TkRenkYuvarlagi(QString(), this);
    ozel_->setToolTip(QStringLiteral("Özel renk"));
    ozel_->hide();
    // The colour is read at click time because goster changes it; the ready swatches can capture
    // theirs.
    connect(ozel_, &QAbstractButton::clicked, this, [this] { Q_EMIT secildi(ozel_->renk()); });
    sira->addWidget(ozel_);
    sira->addStretch();
    d->addLayout(sira);
    auto *kutuSirasi = dpxYatayDuzen(nullptr, 8);
    kare_ = new QLabel(this);
    kare_->setFixedSize(22, 22);
    kutu_ = new QLineEdit(this);
    kutu_->setObjectName(anahtar);
    kutu_->setPlaceholderText(tkRenkOrnekleri().first().toUpper());
    kutu_->setFixedWidth(150);
    // textEdited fires for the user's typing only, so the setText in goster doesn't come back as
    // yazildi.
    connect(kutu_, &QLineEdit::textEdited, this, &TkRenkSecici::yazildi);
    kutuSirasi->addWidget(kare_);
    kutuSirasi->addWidget(kutu_);
    kutuSirasi->addStretch();
    d->addLayout(kutuSirasi);
}

QList<TkRenkYuvarlagi *> TkRenkSecici::yuvarlaklar() const {
    QList<TkRenkYuvarlagi *> s = hazir_;
    // isHidden reads the swatch's own flag, so the answer is right even while the page itself
    // isn't on screen.
    if (!ozel_->isHidden())
        s << ozel_;
    return s;
}

// secili must be lower case: the match is exact, so "#5B4AF5" would miss the ready "#5b4af5" and
// appear as a custom colour.
void TkRenkSecici::goster(const std::optional<QString> &secili, QRgb onizleme, bool duzenler) {
    bool hazirda = false;
    for (TkRenkYuvarlagi *y : hazir_) {
        const bool bu = secili && y->renk() == *secili;
        hazirda = hazirda || bu;
        y->setChecked(bu);
        y->setEnabled(duzenler);
    }
    // A valid colour of the user's own gets a swatch of its own, ticked.
    const bool ozel = secili && !hazirda;
    if (ozel)
        ozel_->renkAyarla(*secili);
    ozel_->setChecked(ozel);
    ozel_->setVisible(ozel);
    ozel_->setEnabled(duzenler);
    // The field being typed in keeps the user's own form of the colour ("#abc"); any other
    // colour (the form put back by "Vazgeç") replaces what it shows.
    const std::optional<QString> yazilan = tkHexDuzelt(kutu_->text());
    // With no secili the box is left alone, so half-typed text survives. Without focus, "#abc"
    // becomes "#AABBCC".
    if (secili && (!kutu_->hasFocus() || !yazilan || yazilan->compare(*secili, Qt::CaseInsensitive) != 0))
        kutu_->setText(secili->toUpper());
    kutu_->setReadOnly(!duzenler);
    // Without a valid colour the square turns into an empty red frame.
    kare_->setStyleSheet(secili ? QStringLiteral("QLabel { background: %1; border-radius: 5px; }")
                                      .arg(Tema::stilRengi(QColor(*secili).rgba()))
                                : QStringLiteral("QLabel { border: 2px solid %1; border-radius: 5px; }")
                                      .arg(Tema::stilRengi(Tema::Palet::kirmizi500)));
    pil_->renkAyarla(onizleme);
}

} // namespace tarvix
