/*
 * Sizes and paints the labelled header button, and swaps it with an icon button as the measure in
 * scope changes. KafeBaslikDugmesi::kur builds the inner button from the same settings each time,
 * and runs again on a scope event, a new parent or a show. Inside the labelled button,
 * durumuUygula turns the state into target colours for gecis_, and paintEvent draws whatever
 * colours gecis_ holds at that moment. Its sizeHint, resizeEvent and paintEvent repeat one
 * horizontal arithmetic, so a change to a padding or gap must reach all three.
 */
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"

#include "app/ekranlar/kafe/kafe_kabuk_kapsami.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace tarvix {

namespace kafe {

namespace {

constexpr int kYan = 12;
constexpr qreal kAra = 8;
constexpr qreal kIkon = 15;

// Both sizeHint and paintEvent take their metrics from this font; measuring with another would cut
// the label or leave a gap.
QFont etiketYazisi() {
    return dpxYazi(13.5, QFont::DemiBold);
}

} // namespace

EtiketliBaslikDugmesi::EtiketliBaslikDugmesi(Ayar ayar, QWidget *ust)
    : KfUzerindeDugme(ust), ayar_(std::move(ayar)), gecis_(new KfRenkGecisi(this)) {
    setFixedHeight(44);
    setFocusPolicy(Qt::StrongFocus);
    setText(ayar_.etiket);
    setAccessibleName(ayar_.etiket);
    setEnabled(bool(ayar_.eylem));
    setCursor(ayar_.eylem ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (ayar_.sayi > 0) {
        rozet_ = new KfSayiRozeti(ayar_.sayi, ayar_.birincil, std::nullopt, this);
        rozet_->setObjectName(ayar_.sayiAnahtari);
    }
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (ayar_.eylem) {
            // The action may lead to this button being deleted, for example through kur, and ayar_
            // would go with it. The local copy keeps the callable alive until it returns.
            const auto eylem = ayar_.eylem;
            eylem();
        }
    });
    durumuUygula();
}

void EtiketliBaslikDugmesi::durumuUygula() {
    const bool etkin = bool(ayar_.eylem);
    const bool hover = uzerinde() && etkin;
    KfRenkler r;
    if (ayar_.birincil) {
        r = {kfRenk(hover ? KfPalet::markaKoyu : KfPalet::marka), kfRenk(KfPalet::beyaz),
             kfRenk(KfPalet::beyaz)};
    } else {
        r = {kfRenk(hover ? KfPalet::uzerinde : KfPalet::saydam), kfRenk(KfPalet::murekkep),
             kfRenk(ayar_.ikonRengi.value_or(KfPalet::soluk))};
    }
    // Only the text and icon turn faint; the fill chosen above stays.
    if (!etkin) {
        r.on = kfRenk(KfPalet::silik);
        r.kenar = kfRenk(KfPalet::silik);
    }
    gecis_->git(r); // kenar carries the icon's colour: the button has no border
}

QSize EtiketliBaslikDugmesi::sizeHint() const {
    // A label 60.2 wide with a badge 20 wide gives 24 + 15 + 8 + 60.2 + 8 + 20 = 135.2, rounded up
    // to 136. Rounding down would leave the label short of room and elide it.
    qreal g = kYan * 2 + kIkon;
    if (!ayar_.etiket.isEmpty())
        g += kAra + QFontMetricsF(etiketYazisi()).horizontalAdvance(ayar_.etiket);
    if (rozet_)
        g += kAra + rozet_->sizeHint().width();
    return QSize(qCeil(g), 44);
}

void EtiketliBaslikDugmesi::resizeEvent(QResizeEvent *olay) {
    QAbstractButton::resizeEvent(olay);
    if (rozet_) {
        const QSize r = rozet_->sizeHint();
        rozet_->setGeometry(width() - kYan - r.width(), (height() - r.height()) / 2, r.width(), r.height());
    }
}

void EtiketliBaslikDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const KfRenkler &r = gecis_->simdi();
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(r.zemin);
    ressam.drawRoundedRect(QRectF(rect()), 12, 12);
    qreal x = kYan;
    ikonCiz(ressam, QRectF(x, (height() - kIkon) / 2, kIkon, kIkon), ayar_.simge, kIkon, r.kenar);
    x += kIkon + kAra;
    // Right end of the label's room. At width 136 with a badge 20 wide, x is 35 and sag is 136 -
    // 12 - 28 = 96. The extra pixel below absorbs rounding, and the clamp to 0 keeps a very narrow
    // button from asking for a negative width.
    const qreal sag = width() - kYan - (rozet_ ? rozet_->sizeHint().width() + kAra : 0);
    ressam.setFont(etiketYazisi());
    ressam.setPen(r.on);
    const QFontMetricsF fm(etiketYazisi());
    ressam.drawText(QRectF(x, 0, std::max<qreal>(0, sag - x + 1), height()), Qt::AlignVCenter | Qt::AlignLeft,
                    fm.elidedText(ayar_.etiket, Qt::ElideRight, std::max<qreal>(0, sag - x + 1)));
}

} // namespace kafe

KafeBaslikDugmesi::KafeBaslikDugmesi(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    // Fixed both ways, so a layout gives the widget its sizeHint, which is that of the inner
    // button.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    kur();
}

bool KafeBaslikDugmesi::etiketGosterir(KafeSeritOlcu olcu, bool birincil, bool etiketiKoru) {
    switch (olcu) {
    case KafeSeritOlcu::genis:
        return true;
    case KafeSeritOlcu::orta:
        return birincil || etiketiKoru;
    case KafeSeritOlcu::dar:
        return false;
    }
    return true;
}

QString KafeBaslikDugmesi::ipucuMetni(const Ayar &a) {
    if (!a.ipucu.isEmpty())
        return a.ipucu;
    if (!a.kisayol.isEmpty())
        return a.etiket + QStringLiteral(" (") + a.kisayol + QLatin1Char(')');
    return a.etiket;
}

void KafeBaslikDugmesi::kur() {
    const bool etiketli = etiketGosterir(KafeKabukKapsami::olcu(this), ayar_.birincil, ayar_.etiketiKoru);
    // etiketli_ starts as false, so without kuruldu_ a first call that wants the icon button would
    // look unchanged and build nothing.
    if (kuruldu_ && etiketli == etiketli_)
        return;
    kuruldu_ = true;
    etiketli_ = etiketli;
    // Null on the first call, which delete accepts. The old button goes at once, so two inner
    // buttons never overlap.
    delete dugme_;
    if (etiketli) {
        auto *d = new kafe::EtiketliBaslikDugmesi({.simge = ayar_.simge,
                                                   .etiket = ayar_.etiket,
                                                   .eylem = ayar_.eylem,
                                                   .sayi = ayar_.sayi,
                                                   .sayiAnahtari = ayar_.sayiAnahtari,
                                                   .birincil = ayar_.birincil,
                                                   .ikonRengi = ayar_.ikonRengi},
                                                  this);
        d->setToolTip(ipucu());
        dugme_ = d;
    } else {
        auto *d = new KfIkonDugme({.simge = ayar_.simge,
                                   .ipucu = ipucu(),
                                   .eylem = ayar_.eylem,
                                   .renk = ayar_.ikonRengi,
                                   .sayi = ayar_.sayi,
                                   .sayiAnahtari = ayar_.sayiAnahtari,
                                   .kenarli = ayar_.birincil},
                                  this);
        // The count reaches over the corner: it stands beside this button in the row, not inside.
        if (d->rozet())
            d->rozet()->koseyeBagla(this);
        dugme_ = d;
    }
    // Placed by hand because no resize event follows when this widget's own size stays the same.
    dugme_->setGeometry(QRect(QPoint(0, 0), dugme_->sizeHint()));
    // A child made after its parent became visible stays hidden until shown.
    dugme_->show();
    // The size hint now comes from the new button, so the surrounding layout has to ask again.
    updateGeometry();
}

QSize KafeBaslikDugmesi::sizeHint() const {
    return dugme_ ? dugme_->sizeHint() : QSize(44, 44);
}

bool KafeBaslikDugmesi::event(QEvent *olay) {
    // The constructor may run before the widget stands inside its scope, so the measure is read
    // again once it gets a parent or is shown. Repeated events cost little, since kur returns
    // early when the answer is the same.
    if (olay->type() == KafeKabukKapsami::olayTuru() || olay->type() == QEvent::ParentChange ||
        olay->type() == QEvent::Show)
        kur();
    return QWidget::event(olay);
}

void KafeBaslikDugmesi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    if (dugme_)
        dugme_->setGeometry(rect());
}

} // namespace tarvix
