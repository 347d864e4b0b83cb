/*
 * Paints three small widgets by hand: a product picture, a table caption and a more-actions
 * button. The picture starts as initials and repaints once the client delivers an image; its
 * drawing is a static function, so it works without a widget. The caption measures and paints with
 * one font, which decides whether its text fits or fades. The button builds a fresh menu at each
 * opening and passes the chosen key on through the event loop to the stored action.
 */
#include "app/ekranlar/kafe/kafe_menu_parcalari.h"

#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kafe/kafe_menu_ikonlari.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace tarvix {

// ---- KafeUrunGorseli ----

KafeUrunGorseli::KafeUrunGorseli(Ayar ayar, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)) {
    setFixedSize(ayar_.boyut, ayar_.boyut);
    // Without a usable address or a client no request is made, and the initials stay.
    if (const std::optional<QUrl> url = kafeUrunGorselAdresi(ayar_.gorsel); url && gorseller) {
        QPointer<KafeUrunGorseli> ben(this);
        gorseller->gorselGetir(*url, this, [ben](const QImage &resim) {
            // The answer can arrive after the widget has gone, so the guarded pointer is tested
            // before the image is stored.
            if (!ben)
                return;
            ben->resim_ = resim;
            ben->update();
        });
    }
}

// Corner radius and letter size follow ayar.boyut, not alan, so a caller painting a cell should
// keep the two in step. The outer save and restore leave the caller's painter as it was.
void KafeUrunGorseli::ciz(QPainter &p, const QRectF &alan, const Ayar &ayar, const QImage &resim) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Multiplied into the current opacity, so a painter already at 0.6 draws at 0.3.
    if (ayar.soluk)
        p.setOpacity(p.opacity() * 0.5);
    const qreal kose = ayar.boyut >= 96 ? 16 : 8;
    QPainterPath yol;
    // The half-pixel inset centres the 1 px border on whole pixels and keeps it inside alan.
    yol.addRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), kose, kose);
    if (!resim.isNull()) {
        p.save();
        p.setClipPath(yol);
        const QSizeF hedef = QSizeF(resim.size()).scaled(alan.size(), Qt::KeepAspectRatioByExpanding);
        // Maps the centred crop back to image pixels. A 200 × 100 image in a 44 × 44 area scales
        // to 88 × 44, so the source is the 100 × 100 square starting at x = 50.
        const QRectF kaynak((hedef.width() - alan.width()) / 2 * resim.width() / hedef.width(),
                            (hedef.height() - alan.height()) / 2 * resim.height() / hedef.height(),
                            alan.width() * resim.width() / hedef.width(),
                            alan.height() * resim.height() / hedef.height());
        p.drawImage(alan, resim, kaynak);
        // The clip ends before the border is drawn, otherwise the outer half of its stroke would
        // be cut off.
        p.restore();
        p.setPen(QPen(kfRenk(KfPalet::cizgi), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(yol);
    } else {
        p.setPen(QPen(kfRenk(ayar.ton.kenar), 1));
        p.setBrush(kfRenk(ayar.ton.zemin));
        p.drawPath(yol);
        const qreal boy = ayar.boyut >= 96 ? 28 : ayar.boyut >= 40 ? 13 : 11;
        QFont yazi = dpxYazi(boy, QFont::ExtraBold);
        yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        p.setFont(yazi);
        p.setPen(kfRenk(ayar.ton.on));
        p.drawText(alan, Qt::AlignCenter, kfBasHarfler(ayar.ad));
    }
    p.restore();
}

void KafeUrunGorseli::paintEvent(QPaintEvent *) {
    QPainter p(this);
    ciz(p, QRectF(rect()), ayar_, resim_);
}

// ---- KfTabloBaslik ----

namespace {

QFont baslikYazisi() {
    QFont f = dpxYazi(11, QFont::Bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    return f;
}

} // namespace

KfTabloBaslik::KfTabloBaslik(QString metin, Qt::Alignment hizalama, QString ipucu, QWidget *ust)
    : QWidget(ust), metin_(std::move(metin)), hiza_(hizalama) {
    if (!ipucu.isEmpty())
        setToolTip(ipucu);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize KfTabloBaslik::sizeHint() const {
    const QFontMetrics fm(baslikYazisi());
    return QSize(fm.horizontalAdvance(metin_) + 2, fm.height() + 4);
}

QSize KfTabloBaslik::minimumSizeHint() const {
    // Lets a layout squeeze the caption below its text width, which is when paintEvent fades it.
    return QSize(8, sizeHint().height());
}

void KfTabloBaslik::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QFont f = baslikYazisi();
    p.setFont(f);
    const QFontMetrics fm(f);
    const int genis = fm.horizontalAdvance(metin_);
    const QColor renk = kfRenk(KfPalet::silik);
    if (genis <= width()) {
        p.setPen(renk);
        p.drawText(rect(), int(hiza_ | Qt::AlignVCenter), metin_);
        return;
    }
    // Too long: the end fades out rather than being cut with a mark.
    QLinearGradient solma(QPointF(width() - 16, 0), QPointF(width(), 0));
    solma.setColorAt(0, renk);
    QColor saydam = renk;
    saydam.setAlpha(0);
    solma.setColorAt(1, saydam);
    p.setPen(QPen(QBrush(solma), 1));
    // Left-aligned whatever hiza_ says, so the start of the text stays readable and the overflow
    // falls under the fade.
    p.drawText(rect(), int(Qt::AlignLeft | Qt::AlignVCenter), metin_);
}

// ---- KfDahaFazla ----

KfDahaFazla::KfDahaFazla(QList<KfDahaFazlaOgesi> ogeler, std::function<void(const QString &)> secildi,
                         bool etkin, QWidget *ust)
    : QAbstractButton(ust), ogeler_(std::move(ogeler)), secildi_(std::move(secildi)) {
    setToolTip(QStringLiteral("Diğer işlemler"));
    setCursor(Qt::PointingHandCursor);
    setEnabled(etkin);
    setFixedSize(44, 44);
    connect(this, &QAbstractButton::clicked, this, &KfDahaFazla::menuyuAc);
}

void KfDahaFazla::menuyuAc() {
    // A disabled button sends no clicks, but this method can also be called directly.
    if (!isEnabled())
        return;
    auto *menu = new QMenu(this);
    // Names derive from the button's own at opening time, so it must be set before then: "x" gives
    // "x-liste" and "x-" plus each key.
    menu->setObjectName(objectName() + QStringLiteral("-liste"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const KfDahaFazlaOgesi &o : ogeler_) {
        QAction *a = dpxMenuOgesiEkle(menu, {.etiket = o.etiket,
                                             .simge = o.simge,
                                             .renk = kfRenk(o.tehlike ? KfPalet::tehlike : KfPalet::murekkep),
                                             .veri = o.anahtar,
                                             .yukseklik = 44});
        a->setObjectName(objectName() + QStringLiteral("-") + o.anahtar);
    }
    QPointer<KfDahaFazla> ben(this);
    connect(menu, &QMenu::triggered, this, [ben](QAction *a) {
        // Later: the menu is still inside its own signal, and the action may rebuild this row.
        const QString anahtar = a->data().toString();
        QMetaObject::invokeMethod(ben.data(), kfBagli(ben, &KfDahaFazla::sec, anahtar), Qt::QueuedConnection);
    });
    // Returns at once; the choice arrives through triggered, and the menu deletes itself on
    // closing.
    menu->popup(mapToGlobal(QPoint(0, height())));
}

void KfDahaFazla::sec(const QString &anahtar) {
    // Tested again because the queued choice may arrive after the button was disabled.
    if (!isEnabled() || !secildi_)
        return;
    // Runs a copy, since the action may destroy this button and secildi_ with it during the call.
    const auto secildi = secildi_;
    secildi(anahtar);
}

void KfDahaFazla::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (underMouse() && isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(KfPalet::uzerinde));
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
    }
    if (!isEnabled())
        p.setOpacity(0.6);
    ikonCiz(p, QRectF(rect()), menu::kDahaFazla, 16,
            kfRenk(isEnabled() ? KfPalet::murekkep : KfPalet::silik));
}

} // namespace tarvix
