/*
 * Builds and paints a strip with an icon, a notification count and a link for closing them all.
 * The constructor settles the whole content: the count is a plain label, or a second link when
 * there are more notifications than counted in the cards. Both links are Baglanti buttons, which
 * elide their text when squeezed and pass a click to the function they were given. The strip keeps
 * no counts, only the finished text, so new numbers need a new strip.
 */
#include "app/bildirim/pencere/ust_serit.h"

#include "app/bildirim/pencere/satirli_metin.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QtMath>

namespace tarvix::bildirim_penceresi {

namespace {
constexpr int kBaglantiPayi = 6;
constexpr qreal kYaziBoyu = 11.5;
constexpr QRgb kSeritZemini = Tema::Palet::gri50;
constexpr QRgb kSeritCizgisi = Tema::kartKenari;
} // namespace

Baglanti::Baglanti(const QString &metin, bool vurgulu, std::function<void()> onTap, QWidget *ust)
    : QAbstractButton(ust), metin_(metin), vurgulu_(vurgulu), onTap_(std::move(onTap)) {
    setAccessibleName(metin);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Maximum makes the size hint the upper limit: spare width in the row does not widen the
    // clickable area, while a narrow row may still shrink the link.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onTap_) {
            // The copy keeps the running function alive even if it destroys this link and onTap_
            // with it.
            const auto is = onTap_;
            is();
        }
    });
}

QFont Baglanti::yazi() const {
    QFont f = dpxYazi(kYaziBoyu, vurgulu_ ? QFont::Bold : QFont::DemiBold);
    f.setUnderline(uzerinde_);
    return f;
}

// A text 70.2 wide gives 71 + 12 = 83 pixels. Rounding up before adding the margins leaves
// paintEvent 71 pixels, so the text is not elided at this size.
QSize Baglanti::sizeHint() const {
    const QFontMetricsF olcu(yazi());
    return QSize(qCeil(olcu.horizontalAdvance(metin_)) + 2 * kBaglantiPayi,
                 qCeil(olcu.height()) + 2 * kBaglantiPayi);
}

// Room for the ellipsis alone, the least that paintEvent can shorten the text to.
QSize Baglanti::minimumSizeHint() const {
    const QFontMetricsF olcu(yazi());
    return QSize(qCeil(olcu.horizontalAdvance(QStringLiteral("…"))) + 2 * kBaglantiPayi,
                 qCeil(olcu.height()) + 2 * kBaglantiPayi);
}

void Baglanti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    const QFont f = yazi();
    ressam.setFont(f);
    ressam.setPen(QColor::fromRgba(uzerinde_ ? Tema::Palet::mavi700 : Tema::Palet::mavi600));
    const QRectF alan = QRectF(rect()).adjusted(kBaglantiPayi, 0, -kBaglantiPayi, 0);
    ressam.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(f).elidedText(metin_, Qt::ElideRight, alan.width()));
}

void Baglanti::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void Baglanti::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

UstSerit::UstSerit(int kartSayisi, int fazla, std::function<void()> hepsi, std::function<void()> tumunuKapat,
                   QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("bildirimUstSeridi"));
    setMinimumHeight(32);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The link's own 6-pixel click margin stands beside the text, so the edges are that much less.
    auto *satir = dpxYatayDuzen(this, 6, {16, 0, 12 - kBaglantiPayi, 1});
    satir->addWidget(
        new IkonEtiketi({0xF5FD, IkonStili::Dolu}, 10.5, QColor::fromRgba(Tema::Palet::gri500), this), 0,
        Qt::AlignVCenter);
    // With fazla = 0 and 3 cards the text reads "3 bildirim" and hepsi goes unused. With fazla = 2
    // it reads "+2 bildirim daha" whatever kartSayisi is, and a click calls hepsi.
    if (fazla < 1) {
        sayiMetni_ = QString::number(kartSayisi) + QStringLiteral(" bildirim");
        auto *sayi = new SatirliMetin(sayiMetni_, dpxYazi(kYaziBoyu, QFont::DemiBold),
                                      QColor::fromRgba(Tema::Palet::gri500), 0, 1, this);
        sayi->setObjectName(QStringLiteral("bildirimSayisi"));
        // The stretch factor gives the label the spare width and so pushes the closing link to the
        // right edge. The other branch needs a separate stretch for this, as its link does not
        // grow.
        satir->addWidget(sayi, 1, Qt::AlignVCenter);
    } else {
        sayiMetni_ = QStringLiteral("+") + QString::number(fazla) + QStringLiteral(" bildirim daha");
        auto *daha = new Baglanti(sayiMetni_, true, std::move(hepsi), this);
        daha->setObjectName(QStringLiteral("bildirimHepsi"));
        satir->addWidget(daha, 0, Qt::AlignVCenter);
        satir->addStretch(1);
    }
    auto *kapat = new Baglanti(QStringLiteral("Tümünü kapat"), false, std::move(tumunuKapat), this);
    kapat->setObjectName(QStringLiteral("bildirimTumunuKapat"));
    satir->addWidget(kapat, 0, Qt::AlignVCenter);
}

QString UstSerit::sayiMetni() const {
    return sayiMetni_;
}

void UstSerit::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.fillRect(rect(), QColor::fromRgba(kSeritZemini));
    // The dividing line fills the lowest pixel row, which the layout's bottom margin of 1 keeps
    // free of the icon and texts.
    ressam.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(kSeritCizgisi));
}

} // namespace tarvix::bildirim_penceresi
