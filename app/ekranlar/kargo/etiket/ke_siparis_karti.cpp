/*
 * Builds and paints one order card whose state is pushed in from outside: the card never changes
 * its own choice. A click only calls tiklandi_, and the owner answers with guncelle(), which
 * stores the new Hal, sets the check box, rebuilds the pills when their texts differ and asks for
 * a repaint. The constructor ends with an empty guncelle(), so that the card is complete before
 * its first real state. Whether the order can be printed is asked of siparis_ again at each step,
 * and it overrules what the Hal says.
 */
#include "app/ekranlar/kargo/etiket/ke_siparis_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/etiket/etiket_onizleme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pill.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Makes a plain-text label, so that markup characters in an order number or a recipient's name
// show as typed.
QLabel *yazi(const QString &metin, QWidget *ust, bool kalin, QRgb renk) {
    auto *l = new QLabel(ust);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(
        QStringLiteral("color: %1; %2").arg(Tema::stilRengi(renk), kalin ? "font-weight: 600;" : ""));
    l->setText(metin);
    l->setToolTip(metin);
    // A label normally asks for the width of its whole text. With a minimum of 1 px a long name is
    // cut at the card's edge instead of widening the card, and the tooltip still holds all of it.
    l->setMinimumWidth(1);
    return l;
}

} // namespace

// Preview height plus 104 px for the rest of the card. A 100 × 150 mm template gives 150 × 1.5 =
// 225, so 329 px; a width of zero counts as a square and avoids the division.
int KeSiparisKarti::yukseklik(const Json &sablon) {
    const EtiketSablonAyari s = EtiketSablonAyari::oku(sablon);
    const double oran = s.enMm() > 0 ? s.boyMm() / s.enMm() : 1.0;
    return int(std::lround(kOnizlemeGenisligi * oran)) + 104;
}

KeSiparisKarti::KeSiparisKarti(const SiparisEtiketleri &siparis, const QList<Json> &etiketler,
                               const Json &sablon, std::function<void()> tiklandi, QWidget *ust)
    : QFrame(ust), siparis_(siparis), tiklandi_(std::move(tiklandi)) {
    setMaximumWidth(196);
    setFixedHeight(yukseklik(sablon));
    setCursor(siparis.basilabilir() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto *duzen = dpxDikeyDuzen(this, 3, {10, 8, 10, 8});
    auto *ust_ = new QHBoxLayout;
    ust_->setSpacing(6);
    kutu_ = new QCheckBox(this);
    kutu_->setEnabled(siparis.basilabilir());
    connect(kutu_, &QCheckBox::clicked, this, [this] {
        // Qt has already flipped the box when clicked arrives. It is put back to the stored state,
        // and the new tick comes only with the owner's guncelle().
        kutu_->setChecked(hal_.secili);
        if (siparis_.basilabilir() && !hal_.kilitli && tiklandi_)
            tiklandi_();
    });
    ust_->addWidget(kutu_);
    ust_->addWidget(yazi(siparis.siparisNo, this, true, Tema::Palet::gri900), 1);
    duzen->addLayout(ust_);
    QString kanal = kargoKanalAdi(siparis.kanal);
    if (!siparis.alici().isEmpty())
        kanal += QStringLiteral(" · ") + siparis.alici();
    duzen->addWidget(yazi(kanal, this, false, Tema::Palet::gri600));
    // Without labels no preview is made, and onizleme_ stays null for the card's life.
    if (!etiketler.isEmpty()) {
        onizleme_ = new EtiketOnizleme(
            {.veri = etiketler.first(), .sablon = sablon, .genislik = kOnizlemeGenisligi, .dpi = 96}, this);
        duzen->addWidget(onizleme_, 0, Qt::AlignHCenter);
    }
    duzen->addStretch(1);
    rozetDuzeni_ = new QHBoxLayout;
    rozetDuzeni_->setSpacing(4);
    duzen->addLayout(rozetDuzeni_);
    if (!siparis.basilabilir()) {
        auto *opak = new QGraphicsOpacityEffect(this);
        opak->setOpacity(0.55);
        setGraphicsEffect(opak);
    }
    guncelle({});
}

// The height follows the new template even when there is no preview to redraw.
void KeSiparisKarti::onizlemeAyarla(const QList<Json> &etiketler, const Json &sablon) {
    setFixedHeight(yukseklik(sablon));
    if (onizleme_ && !etiketler.isEmpty())
        onizleme_->ayarla(etiketler.first(), sablon, 96);
}

void KeSiparisKarti::guncelle(const Hal &hal) {
    hal_ = hal;
    // A choice for an order that can't be printed is dropped here, so secili() and the blue frame
    // can't show it.
    hal_.secili = hal.secili && siparis_.basilabilir();
    kutu_->setChecked(hal_.secili);
    kutu_->setEnabled(siparis_.basilabilir() && !hal.kilitli);
    QStringList yeni;
    struct Rozet {
        QString metin;
        QRgb arka, yazi;
        QString ipucu;
    };
    QList<Rozet> l;
    // Printed here wins over printed before; an order with both shows only the first pill.
    if (hal.burdaBasildi)
        l << Rozet{QStringLiteral("Basıldı"), Tema::Palet::yesil50, Tema::Palet::yesil700, {}};
    else if (hal.basim)
        l << Rozet{QStringLiteral("%1 kez basıldı").arg(hal.basim->sayi), Tema::Palet::amber50,
                   Tema::Palet::amber700, QStringLiteral("Daha önce basıldı: ") + basimMetni(*hal.basim)};
    if (siparis_.etiketler.size() > 1)
        l << Rozet{QStringLiteral("%1 koli").arg(siparis_.etiketler.size()),
                   Tema::Palet::mavi50,
                   Tema::Palet::mavi700,
                   {}};
    if (hal.kirada)
        l << Rozet{QStringLiteral("Otomatikte"), Tema::Palet::amber50, Tema::Palet::amber700, {}};
    if (!siparis_.basilabilir())
        l << Rozet{QStringLiteral("Barkod yok"), Tema::Palet::kirmizi50, Tema::Palet::kirmizi700, {}};
    for (const Rozet &r : l)
        yeni << r.metin;
    // The state may come often, so the pill widgets are thrown away and made again only when their
    // texts changed.
    if (yeni != rozetler_) {
        rozetler_ = yeni;
        dpxDuzeniBosalt(rozetDuzeni_);
        for (const Rozet &r : l) {
            auto *p = new DpxPill(r.metin, QColor::fromRgb(r.arka), QColor::fromRgb(r.yazi), {}, this);
            p->setToolTip(r.ipucu);
            rozetDuzeni_->addWidget(p);
        }
        rozetDuzeni_->addStretch(1);
    }
    update();
}

QStringList KeSiparisKarti::rozetler() const {
    return rozetler_;
}

void KeSiparisKarti::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && siparis_.basilabilir() && !hal_.kilitli && tiklandi_)
        tiklandi_();
}

void KeSiparisKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool secili = hal_.secili;
    p.setPen(QPen(QColor::fromRgb(secili ? Tema::Palet::mavi600 : Tema::Palet::gri200), secili ? 1.6 : 1.0));
    p.setBrush(QColor::fromRgb(secili ? Tema::Palet::mavi50 : Tema::Palet::beyaz));
    // The 1 px inset keeps the pen, at most 1.6 px wide and centred on the line, inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
}

} // namespace tarvix
