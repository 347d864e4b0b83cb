#include "toast_katmani.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/toast_yeri.h"
#include "motor/bildirim_kosesi.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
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
constexpr int kDenetimMs = 250;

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

ToastKatmani::ToastKatmani(QWidget *pencere, ToastYuvasi *yuva)
    : QWidget(pencere), yuva_(yuva), denetim_(new QTimer(this)) {
    denetim_->setInterval(kDenetimMs);
    connect(denetim_, &QTimer::timeout, this, &ToastKatmani::yeniden);
    denetim_->start();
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
            yerler_.remove(it.key());
            it = kartlar_.erase(it);
        } else {
            ++it;
        }
    }
    bool yeniVar = false;
    for (const ToastYuvasi::Toast &t : liste) {
        if (!kartlar_.contains(t.anahtar)) {
            auto *kart = new ToastKarti(t, this);
            kart->show();
            kartlar_.insert(t.anahtar, kart);
            yeniVar = true;
        }
    }
    sira_ = yeniSira;
    yerlestir();
    // A save often changes the screen in the same turn as its toast (a form closes, a list
    // shows): the column looks again at what stands under it once that is done.
    if (yeniVar)
        QMetaObject::invokeMethod(
            this, [this] { yerlestir(); }, Qt::QueuedConnection);
}

void ToastKatmani::yeniden() {
    if (!parentWidget() || imlecKartUstunde())
        return;
    const QList<QRect> dolu = engeller();
    for (const QRect &yer : std::as_const(yerler_)) {
        for (const QRect &e : dolu) {
            if (yer.intersects(e)) {
                yerlestir();
                return;
            }
        }
    }
}

bool ToastKatmani::imlecKartUstunde() const {
    const QWidget *pencere = parentWidget();
    if (!pencere || !isVisible())
        return false;
    const QPoint imlec = pencere->mapFromGlobal(QCursor::pos());
    for (const QRect &r : yerler_) {
        if (r.contains(imlec))
            return true;
    }
    return false;
}

void ToastKatmani::yerlestir(bool boyutDegisti) {
    QWidget *pencere = parentWidget();
    if (!pencere)
        return;
    const QRect alan = pencere->rect().adjusted(kKenar, kKenar, -kKenar, -kKenar);
    QList<QRect> dolu = engeller();
    // No card comes to lie under the pointer, whether it comes in or the column grows under it.
    const QPoint imlec = pencere->mapFromGlobal(QCursor::pos());
    if (pencere->rect().contains(imlec))
        dolu << QRect(imlec, QSize(1, 1));
    if (!boyutDegisti && imlecKartUstunde()) {
        // The user is reading (or about to click through) a card: nothing moves under the pointer.
        // The cards keep their places; a new one takes the nearest place that leaves them, and the
        // pointer, free, kKenar from them as from any button (it may stand above an older one
        // until the pointer leaves and the column is laid out again).
        for (quint64 a : std::as_const(sira_)) {
            if (yerler_.contains(a))
                dolu << yerler_.value(a);
        }
        for (quint64 a : std::as_const(sira_)) {
            if (yerler_.contains(a))
                continue;
            const QRect yer = toastYeriBul(alan, kartlar_.value(a)->kartBoyu(), dolu, kKenar);
            yerler_.insert(a, yer);
            dolu << yer;
        }
    } else {
        int genislik = 0;
        int yukseklik = 0;
        for (quint64 a : std::as_const(sira_)) {
            const QSize k = kartlar_.value(a)->kartBoyu();
            genislik = std::max(genislik, k.width());
            yukseklik += k.height();
        }
        if (!sira_.isEmpty())
            yukseklik += kAra * (static_cast<int>(sira_.size()) - 1);
        const QRect sutun = toastYeriBul(alan, QSize(genislik, yukseklik), dolu, kKenar);
        int y = sutun.top();
        for (quint64 a : std::as_const(sira_)) {
            const QSize k = kartlar_.value(a)->kartBoyu();
            yerler_.insert(a, QRect(QPoint(sutun.right() + 1 - k.width(), y), k));
            y += k.height() + kAra;
        }
    }
    QRect kapsam;
    for (quint64 a : std::as_const(sira_))
        kapsam |= yerler_.value(a);
    const int g = ToastKarti::kGolge;
    setGeometry(kapsam.adjusted(-g, -g, g, g));
    for (quint64 a : std::as_const(sira_))
        kartlar_.value(a)->move(yerler_.value(a).topLeft() - kapsam.topLeft());
    raise();
}

// What the toasts must not cover: the action bars (dpxEylemCubuguIsaretle), buttons and tables'
// row actions of the dialog in front when one is open, else of the window. A dialog's box counts
// every row of its own buttons across its whole width (the lower right of a card holds its
// buttons, and a click aimed at one must reach it). The notification window's cards stand in the
// same lower right, in a window of their own above this one: a toast there would be hidden whole,
// so the popup's place, as its host tells it, counts too.
QList<QRect> ToastKatmani::engeller() {
    QWidget *pencere = parentWidget();
    DpxDiyalogKatmani *onde = DpxDiyalogKatmani::enUstteki(pencere);
    QWidget *kok = onde ? static_cast<QWidget *>(onde) : pencere;
    QList<QRect> alanlar;
    const QRect kartlar = pencere->property(kBildirimPenceresiOzelligi).toRect();
    if (!kartlar.isEmpty())
        alanlar << kartlar;
    for (QWidget *w : kok->findChildren<QWidget *>()) {
        if (!dpxEylemCubuguMu(w) || isAncestorOf(w))
            continue;
        // Told when it shows, hides, moves or changes size while toasts stand.
        w->installEventFilter(this);
        if (w->isVisible())
            alanlar << QRect(w->mapTo(pencere, QPoint(0, 0)), w->size());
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
            alanlar << QRect(kutuAlani.left(), r.top(), kutuAlani.width(), r.height());
        }
    }
    alanlar << toastTiklanirAlanlar(kok, pencere);
    return alanlar;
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
            yerlestir(true);
        else if (olay->type() == QEvent::DynamicPropertyChange &&
                 static_cast<QDynamicPropertyChangeEvent *>(olay)->propertyName() ==
                     kBildirimPenceresiOzelligi)
            // The cards came, grew or went: the column leaves them at once, or takes the corner back.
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
            QMetaObject::invokeMethod(
                this, [this] { yerlestir(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
