#include "toast_katmani.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_yazi.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace tarvix {

namespace {

constexpr int kYatayDolgu = 14;
constexpr int kDikeyDolgu = 11;
constexpr int kVurgu = 3;
constexpr qreal kKose = 10;
constexpr qreal kKayma = 6;
constexpr int kSatirArasi = 2;

const QFont &mesajYazisi() {
    static const QFont yazi = dpxYazi(12.8, QFont::Medium);
    return yazi;
}
const QFont &altYazi() {
    static const QFont yazi = dpxYazi(11.2, QFont::Normal);
    return yazi;
}

qreal metinYuksekligi(const QFont &yazi, const QString &metin, qreal genislik) {
    return QFontMetricsF(yazi).boundingRect(QRectF(0, 0, genislik, 1e6), Qt::TextWordWrap, metin).height();
}

} // namespace

ToastKarti::ToastKarti(const ToastYuvasi::Toast &toast, QWidget *ust)
    : QWidget(ust), toast_(toast), animasyon_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The card paints its texts: this is how assistive tools (and a test from outside) read them.
    setAccessibleName(toast.mesaj);
    setAccessibleDescription(toast.alt);
    // As wide as the longer line wants, within the card's limits; longer texts wrap.
    const qreal icSinir = kEnFazlaGenislik - 2 * kYatayDolgu - kVurgu;
    qreal istenen = QFontMetricsF(mesajYazisi()).horizontalAdvance(toast.mesaj);
    if (!toast.alt.isEmpty())
        istenen = std::max(istenen, QFontMetricsF(altYazi()).horizontalAdvance(toast.alt));
    metinGenisligi_ = std::min(std::ceil(istenen) + 1, icSinir);
    const int genislik = std::clamp(static_cast<int>(metinGenisligi_) + 2 * kYatayDolgu + kVurgu,
                                    kEnAzGenislik, kEnFazlaGenislik);
    metinGenisligi_ = genislik - 2 * kYatayDolgu - kVurgu;
    mesajYuksekligi_ = metinYuksekligi(mesajYazisi(), toast.mesaj, metinGenisligi_);
    qreal yukseklik = 2 * kDikeyDolgu + mesajYuksekligi_;
    if (!toast.alt.isEmpty()) {
        altYuksekligi_ = metinYuksekligi(altYazi(), toast.alt, metinGenisligi_);
        yukseklik += kSatirArasi + altYuksekligi_;
    }
    kart_ = QSize(genislik, static_cast<int>(std::ceil(yukseklik)));
    resize(kart_.width() + 2 * kGolge, kart_.height() + 2 * kGolge);

    animasyon_->setDuration(kGirisMs);
    animasyon_->setEasingCurve(QEasingCurve::OutCubic);
    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
        giris_ = d.toReal();
        update();
    });
    animasyon_->start();
}

QColor ToastKarti::vurguRengi() const {
    return QColor(toast_.hata ? Tema::Palet::kirmizi600 : Tema::Palet::yesil700);
}

void ToastKarti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setOpacity(giris_);
    ressam.translate(0, kKayma * (1 - giris_));
    const QRectF kart(kGolge, kGolge, kart_.width(), kart_.height());

    // A soft shadow: a few widening, fading rounded outlines under the card.
    ressam.setPen(Qt::NoPen);
    for (int i = kGolge; i >= 1; --i) {
        ressam.setBrush(QColor::fromRgba(
            Tema::saydam(Tema::Palet::gri900, static_cast<int>(7.0 * (kGolge - i + 1) / kGolge))));
        ressam.drawRoundedRect(kart.adjusted(-i, -i + 2, i, i + 2), kKose + i, kKose + i);
    }

    QPainterPath sekil;
    sekil.addRoundedRect(kart, kKose, kKose);
    ressam.fillPath(sekil, QColor(Tema::Palet::beyaz));
    ressam.save();
    ressam.setClipPath(sekil);
    ressam.fillRect(QRectF(kart.left(), kart.top(), kVurgu, kart.height()), vurguRengi());
    ressam.restore();
    ressam.setPen(QPen(QColor(Tema::Palet::kul200), 1));
    ressam.setBrush(Qt::NoBrush);
    ressam.drawRoundedRect(kart.adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);

    const qreal x = kart.left() + kVurgu + kYatayDolgu;
    qreal y = kart.top() + kDikeyDolgu;
    ressam.setFont(mesajYazisi());
    ressam.setPen(QColor(Tema::Palet::gri900));
    ressam.drawText(QRectF(x, y, metinGenisligi_, mesajYuksekligi_), Qt::TextWordWrap, toast_.mesaj);
    if (!toast_.alt.isEmpty()) {
        y += mesajYuksekligi_ + kSatirArasi;
        ressam.setFont(altYazi());
        ressam.setPen(QColor(Tema::Palet::gri500));
        ressam.drawText(QRectF(x, y, metinGenisligi_, altYuksekligi_), Qt::TextWordWrap, toast_.alt);
    }
}

ToastKatmani::ToastKatmani(QWidget *pencere, ToastYuvasi *yuva) : QWidget(pencere), yuva_(yuva) {
    setObjectName(QStringLiteral("toastKatmani"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    pencere->installEventFilter(this);
    connect(yuva_, &ToastYuvasi::degisti, this, &ToastKatmani::yenile);
    yenile();
}

QList<ToastKarti *> ToastKatmani::kartlar() const {
    QList<ToastKarti *> liste;
    for (quint64 a : sira_)
        liste << kartlar_.value(a);
    return liste;
}

void ToastKatmani::yenile() {
    const QList<ToastYuvasi::Toast> &liste = yuva_->liste();
    QList<quint64> yeniSira;
    for (const ToastYuvasi::Toast &t : liste)
        yeniSira << t.anahtar;
    for (auto it = kartlar_.begin(); it != kartlar_.end();) {
        if (!yeniSira.contains(it.key())) {
            delete it.value();
            it = kartlar_.erase(it);
        } else {
            ++it;
        }
    }
    for (const ToastYuvasi::Toast &t : liste) {
        if (!kartlar_.contains(t.anahtar)) {
            auto *kart = new ToastKarti(t, this);
            kart->show();
            kartlar_.insert(t.anahtar, kart);
        }
    }
    sira_ = yeniSira;
    yerlestir();
}

void ToastKatmani::yerlestir() {
    QWidget *pencere = parentWidget();
    if (!pencere)
        return;
    int genislik = 0;
    int yukseklik = 0;
    for (quint64 a : std::as_const(sira_)) {
        const QSize k = kartlar_.value(a)->kartBoyu();
        genislik = std::max(genislik, k.width());
        yukseklik += k.height();
    }
    if (!sira_.isEmpty())
        yukseklik += kAra * (static_cast<int>(sira_.size()) - 1);
    const int g = ToastKarti::kGolge;
    // The cards' own edges stand 18 px in from the window's; the shadows reach past them.
    const int sol = pencere->width() - kKenar - genislik;
    const int alt = altKenar(QRect(sol, 0, genislik, pencere->height() - kKenar), yukseklik);
    setGeometry(sol - g, alt - yukseklik - g, genislik + 2 * g, yukseklik + 2 * g);
    int y = 0;
    for (quint64 a : std::as_const(sira_)) {
        ToastKarti *kart = kartlar_.value(a);
        kart->move(genislik - kart->kartBoyu().width(), y);
        y += kart->kartBoyu().height() + kAra;
    }
    raise();
}

// Where the column's bottom goes: 18 px above the window's bottom edge, or 18 px above the action
// bars (dpxEylemCubuguIsaretle) it would otherwise cover: those of the dialog in front when one is
// open, else the window's. A dialog's box counts every row of its own buttons as such a bar (the
// lower right of a card holds its buttons, and a click aimed at one must reach it); the column
// stands in the lowest gap between them that holds it, over the top when none does. Without a
// dialog, when nothing of it would fit above the bars, the corner.
int ToastKatmani::altKenar(const QRect &sutun, int yukseklik) {
    QWidget *pencere = parentWidget();
    DpxDiyalogKatmani *onde = DpxDiyalogKatmani::enUstteki(pencere);
    QList<QRect> cubuklar;
    for (QWidget *w : (onde ? static_cast<QWidget *>(onde) : pencere)->findChildren<QWidget *>()) {
        if (!dpxEylemCubuguMu(w) || isAncestorOf(w))
            continue;
        // Told when it shows, hides, moves or changes size while toasts stand.
        w->installEventFilter(this);
        if (w->isVisible())
            cubuklar << QRect(w->mapTo(pencere, QPoint(0, 0)), w->size());
    }
    if (onde && onde->isVisible()) {
        QWidget *kutu = onde->kutu();
        if (kutu_ != kutu) {
            kutu_ = kutu;
            kutu->installEventFilter(this);
        }
        const QRect kutuAlani(kutu->mapTo(pencere, QPoint(0, 0)), kutu->size());
        for (QAbstractButton *d : kutu->findChildren<QAbstractButton *>()) {
            if (!d->isVisibleTo(kutu))
                continue;
            const QRect r(d->mapTo(pencere, QPoint(0, 0)), d->size());
            cubuklar << QRect(kutuAlani.left(), r.top(), kutuAlani.width(), r.height());
        }
    }
    int alt = sutun.bottom() + 1;
    for (bool kaydi = true; kaydi;) {
        kaydi = false;
        const QRect alan(sutun.left(), alt - yukseklik, sutun.width(), yukseklik);
        for (const QRect &c : std::as_const(cubuklar)) {
            if (c.intersects(alan) && c.top() - kKenar < alt) {
                alt = c.top() - kKenar;
                kaydi = true;
            }
        }
    }
    if (alt - yukseklik >= kKenar)
        return alt;
    return onde ? kKenar + yukseklik : sutun.bottom() + 1;
}

bool ToastKatmani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne != parentWidget() && dpxEylemCubuguMu(qobject_cast<QWidget *>(nesne))) {
        switch (olay->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            yerlestir();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(nesne, olay);
    }
    if (nesne == parentWidget()) {
        if (olay->type() == QEvent::Resize)
            yerlestir();
        else if (olay->type() == QEvent::ChildAdded || olay->type() == QEvent::ChildRemoved)
            // Whatever the window shows later (a dialog) still stays under the toasts, and the
            // column finds its place again when a dialog comes or goes.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    raise();
                    yerlestir();
                },
                Qt::QueuedConnection);
    } else if (nesne == kutu_) {
        switch (olay->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            QMetaObject::invokeMethod(this, &ToastKatmani::yerlestir, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
