/*
 * Draws a coloured notice strip: an icon, a bold title, an optional body text and at most one
 * button. The constructor builds the labels from the content and keeps a copy, whose tone
 * paintEvent reads again for the background and border. Both take their colours from renkler, so
 * text and frame always match.
 */
#include "app/ekranlar/kargo/etiket/ke_serit.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

struct Renkler {
    QRgb vurgu, zemin, kenar;
    char32_t simge;
};

Renkler renkler(KeSeritIcerigi::Ton ton) {
    using namespace Tema::Palet;
    switch (ton) {
    case KeSeritIcerigi::Ton::kirmizi:
        return {kirmizi600, kirmizi50, kirmizi200, 0xf06a};
    case KeSeritIcerigi::Ton::yesil:
        return {yesil700, yesil50, yesil200, 0xf058};
    case KeSeritIcerigi::Ton::amber:
        break;
    }
    // Amber is also the fallback for a value outside the enum, so every tone gets a full set of
    // colours.
    return {amber700, amber50, amber200, 0xf071};
}

} // namespace

KeSerit::KeSerit(const KeSeritIcerigi &icerik, QWidget *ust) : QWidget(ust), icerik_(icerik) {
    const Renkler r = renkler(icerik.ton);
    auto *duzen = dpxYatayDuzen(this, 10, {12, 10, 12, 10});
    auto *simge = new QLabel(ikon(r.simge), this);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 15));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(r.vurgu)));
    simge->setAlignment(Qt::AlignTop);
    duzen->addWidget(simge, 0, Qt::AlignTop);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(3);
    baslik_ = new QLabel(icerik.baslik, this);
    // Plain text keeps Qt from reading the title as rich text: a "<b>" in it shows as typed.
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setWordWrap(true);
    baslik_->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(Tema::stilRengi(r.vurgu)));
    metinler->addWidget(baslik_);
    // Without a body no label is made, so no empty line takes up space; govde() then returns an
    // empty string.
    if (!icerik.govde.isEmpty()) {
        govde_ = new QLabel(icerik.govde, this);
        govde_->setTextFormat(Qt::PlainText);
        govde_->setWordWrap(true);
        govde_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
        metinler->addWidget(govde_);
    }
    // The stretch of 1 gives the texts the spare width and pushes a button added later to the far
    // end.
    duzen->addLayout(metinler, 1);
}

// Only the first call makes a button; a later one returns that same button and its own etiket and
// eylem go unused.
DpxDugme *KeSerit::dugmeKoy(const QString &etiket, std::function<void()> eylem) {
    if (!dugme_) {
        dugme_ = new DpxDugme({.etiket = etiket, .birincil = true, .eylem = std::move(eylem)}, this);
        // The unchecked cast relies on the constructor having given this widget a horizontal box
        // layout.
        static_cast<QHBoxLayout *>(layout())->addWidget(dugme_, 0, Qt::AlignVCenter);
    }
    return dugme_;
}

QString KeSerit::baslik() const {
    return baslik_->text();
}

QString KeSerit::govde() const {
    return govde_ ? govde_->text() : QString();
}

void KeSerit::paintEvent(QPaintEvent *) {
    const Renkler r = renkler(icerik_.ton);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(r.kenar), 1));
    p.setBrush(QColor::fromRgb(r.zemin));
    // A 1 px pen is centred on its path, so the half pixel inset keeps the border inside the
    // widget: at width 100 the path runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace tarvix
