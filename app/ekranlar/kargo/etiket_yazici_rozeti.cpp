/*
 * Keeps a copy of the print service's state and draws a top-bar badge from it. The service's
 * degisti signal leads to durumDegisti, which refreshes that copy, the visibility, tooltip and
 * width, and then repaints; painting and sizing read only the copy. Whether a backlog waits
 * decides between a bare icon square and an icon with text. A click navigates through git_, and a
 * click on a waiting badge or a new request from the service opens the backlog box.
 */
#include "app/ekranlar/kargo/etiket_yazici_rozeti.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/birikmis_penceresi.h"
#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace tarvix {

namespace {

using namespace Tema::Palet;

constexpr int kYukseklik = 36;
constexpr int kSimge = 15;
constexpr int kYan = 11;

QFont metinYazisi() {
    return dpxYazi(12, QFont::Bold);
}

} // namespace

// git_ holds a bare pointer to oturum, so oturum must outlive the badge. hizmet_ is a QPointer
// that turns null when the service is destroyed, hence the checks before later uses.
EtiketYaziciRozeti::EtiketYaziciRozeti(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), hizmet_(&otoBaskiBaglantisi(oturum)),
      git_([k = &oturum](const QString &rota) { ekranaGit(*k, rota); }) {
    kur();
}

EtiketYaziciRozeti::EtiketYaziciRozeti(OtoBaskiBaglantisi &hizmet, Git git, QWidget *ust)
    : QWidget(ust), hizmet_(&hizmet), git_(std::move(git)) {
    kur();
}

void EtiketYaziciRozeti::kur() {
    setObjectName(QStringLiteral("etiketYaziciRozeti"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    connect(hizmet_, &OtoBaskiBaglantisi::degisti, this, &EtiketYaziciRozeti::durumDegisti);
    durum_ = hizmet_->durum();
    // A request already counted when the badge is built is taken as seen: starting at 3, only a 4
    // opens the box.
    sonIstek_ = durum_.onayIstegi;
    setVisible(durum_.rozet() != BaskiRozeti::gizli);
    setToolTip(durum_.rozetMetni());
    setProperty("ustCubukKisaGenislik", bekliyor() ? genislik(kisaMetin()) : 0);
}

bool EtiketYaziciRozeti::bekliyor() const {
    return durum_.birikmisOnayBekliyor && !durum_.birikmis.isEmpty();
}

QString EtiketYaziciRozeti::metin() const {
    return bekliyor() ? QString::number(durum_.birikmisSayisi()) + QStringLiteral(" etiket onay bekliyor")
                      : QString();
}

QString EtiketYaziciRozeti::kisaMetin() const {
    return bekliyor() ? QString::number(durum_.birikmisSayisi()) + QStringLiteral(" etiket") : QString();
}

int EtiketYaziciRozeti::genislik(const QString &m) const {
    // Without text the badge is a 36 by 36 square.
    if (m.isEmpty())
        return kYukseklik;
    // The sum mirrors the layout in paintEvent: for a text 60 px wide, 11 + 15 + 5 + 8 + 60 + 11 =
    // 110. Change both together, or the text is cut off or off balance.
    return kYan + kSimge + 5 + 8 + QFontMetrics(metinYazisi()).horizontalAdvance(m) + kYan;
}

QRgb EtiketYaziciRozeti::noktaRengi(BaskiRozeti seviye) {
    switch (seviye) {
    case BaskiRozeti::tamam:
        return yesil600;
    case BaskiRozeti::uyari:
        return amber600;
    case BaskiRozeti::hata:
        return kirmizi600;
    case BaskiRozeti::pasif:
        return gri400;
    case BaskiRozeti::gizli:
        break;
    }
    // Alpha is 0 here, so the colour is fully transparent.
    return 0;
}

void EtiketYaziciRozeti::durumDegisti() {
    if (!hizmet_)
        return;
    // Taken before durum_ is overwritten, to tell below whether the text, and with it the width,
    // changed.
    const QString onceki = metin();
    durum_ = hizmet_->durum();
    const bool gorunur = durum_.rozet() != BaskiRozeti::gizli;
    // True only when the wanted state differs from the current one. isHidden looks at the badge's
    // own flag, while isVisible would also be false under a hidden parent.
    if (gorunur == isHidden())
        setVisible(gorunur);
    setToolTip(durum_.rozetMetni());
    if (metin() != onceki) {
        // Set before updateGeometry, so that the new short width is in place when the layout runs
        // again.
        setProperty("ustCubukKisaGenislik", bekliyor() ? genislik(kisaMetin()) : 0);
        updateGeometry();
    }
    update();
    // A rise of the request opens the backlog box once the current frame is out, over whatever
    // screen is shown; the box's own flag lets only one through.
    if (durum_.onayIstegi > sonIstek_) {
        sonIstek_ = durum_.onayIstegi;
        // With this as context the call is dropped if the badge dies first; visibility and service
        // are checked again because either may change before the timer fires.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && hizmet_)
                birikmisOnayPenceresi(this, *hizmet_);
        });
    }
    sonIstek_ = std::max(sonIstek_, durum_.onayIstegi);
}

void EtiketYaziciRozeti::tikla() {
    // Read before git_ runs, so the box follows the state that was clicked even if navigation
    // changes durum_.
    const bool bekliyordu = bekliyor();
    if (git_)
        git_(QStringLiteral("/kargo-etiket"));
    if (bekliyordu && hizmet_)
        birikmisOnayPenceresi(this, *hizmet_);
}

QSize EtiketYaziciRozeti::sizeHint() const {
    return {genislik(metin()), kYukseklik};
}

void EtiketYaziciRozeti::paintEvent(QPaintEvent *) {
    const BaskiRozeti seviye = durum_.rozet();
    if (seviye == BaskiRozeti::gizli)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool b = bekliyor();
    QRgb kenar = uzerinde_ ? mavi200 : gri200;
    QRgb zemin = uzerinde_ ? gri50 : beyaz;
    // The error and waiting-warning borders override the hover colour, as the waiting fill does
    // below.
    if (seviye == BaskiRozeti::hata)
        kenar = kirmizi200;
    else if (seviye == BaskiRozeti::uyari && b)
        kenar = amber200;
    if (b)
        zemin = turuncu50;
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(kenar), 1));
    p.setBrush(QColor::fromRgba(zemin));
    p.drawRoundedRect(kutu, 8, 8);

    // The icon is centred when alone and moves to the left padding when text follows.
    const qreal simgeX = b ? kYan : (width() - kSimge) / 2.0;
    const QRectF simge(simgeX, (height() - kSimge) / 2.0, kSimge, kSimge);
    p.setFont(ikonYaziTipi(IkonStili::Dolu, kSimge));
    p.setPen(QColor::fromRgba(seviye == BaskiRozeti::hata ? kirmizi600 : mavi600));
    p.drawText(simge, Qt::AlignCenter, ikon(0xf02f));
    // The status dot at the icon's lower right, in a white ring.
    const QRectF nokta(simge.right() + 5 - 9, simge.bottom() + 4 - 9, 9, 9);
    p.setPen(QPen(QColor::fromRgba(beyaz), 1.6));
    p.setBrush(QColor::fromRgba(noktaRengi(seviye)));
    p.drawEllipse(nokta);
    if (b) {
        p.setFont(metinYazisi());
        p.setPen(QColor::fromRgba(amber800));
        // At a width of 110 the text starts at 11 + 15 + 13 = 39 and gets 110 - 39 - 11 = 60 px.
        const QRectF yazi(simge.right() + 5 + 8, 0, width() - (simge.right() + 5 + 8) - kYan, height());
        p.drawText(yazi, Qt::AlignVCenter | Qt::AlignLeft,
                   width() >= sizeHint().width() ? metin() : kisaMetin());
    }
}

void EtiketYaziciRozeti::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void EtiketYaziciRozeti::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

void EtiketYaziciRozeti::mouseReleaseEvent(QMouseEvent *olay) {
    // Releasing outside the badge cancels the click.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        tikla();
}

} // namespace tarvix
