/*
 * Draws the chat's bubbles, suggestion chips, typing dots and summary cards, and carries out a
 * chip's action. A bubble is built once from its message; afterwards mesgulAyarla changes only its
 * chips. The summary strip instead replaces its content through goster when its state or value
 * changes. Clicks leave through callbacks given at construction, so the widgets need no access to
 * the conversation; asistanCipAc decides whether a chip asks a question, opens a route in the app
 * or goes to an outside address. Chips and cards share one hover mechanism: an animation from 0 to
 * 1 whose current value their paint events blend with.
 */
#include "app/asistan/asistan_ogeleri.h"

#include "app/asistan/zelpa_orb.h"
#include "app/core/metin.h"
#include "app/core/siteyi_ac.h"
#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

// The animation is a child of sahip and goes with it. Each step only requests a repaint; the
// owner's paintEvent must read currentValue itself, or nothing visible changes.
QVariantAnimation *asistanUzerindeGecisi(QWidget *sahip, int ms) {
    auto *g = new QVariantAnimation(sahip);
    g->setDuration(ms);
    g->setStartValue(0.0);
    g->setEndValue(1.0);
    QObject::connect(g, &QVariantAnimation::valueChanged, sahip, qOverload<>(&QWidget::update));
    return g;
}

void asistanUzerindeyeGec(QVariantAnimation *gecis, bool uzerinde) {
    // The fade turns round from where it stands: a pointer that leaves at 0.4 runs 0.4 to 0
    // instead of jumping to 1 first. The value is read before the ends are moved, because moving
    // them can change it.
    const qreal simdi = gecis->currentValue().toReal();
    gecis->stop();
    gecis->setStartValue(simdi);
    gecis->setEndValue(uzerinde ? 1.0 : 0.0);
    gecis->start();
}

namespace {

// The opaque blend: the colours' own opacity does not take part.
QColor karisim(QRgb a, QRgb b, qreal t) {
    return renkKarisimi(QColor(a), QColor(b), t);
}

} // namespace

// ---- typing dots ----

AsistanYaziyor::AsistanYaziyor(QWidget *ust) : QWidget(ust), dongu_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("asistanYaziyor"));
    setFixedSize(sizeHint());
    dongu_->setStartValue(0.0);
    dongu_->setEndValue(1.0);
    dongu_->setDuration(900);
    // Loops until stopped. It is started in showEvent and stopped in hideEvent, so hidden dots
    // cause no repaints.
    dongu_->setLoopCount(-1);
    connect(dongu_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

qreal AsistanYaziyor::opaklik(int i, qreal t) {
    // The peak passes over the dots as 3t runs from 0 to 3, and a dot fades with its distance from
    // it. At t = 0 the dots have 1.0, about 0.53 and 0.3; at t = 1/3 the middle one has 1.0 and
    // both neighbours about 0.53. From a distance of 1.5 on, the opacity stays at 0.3.
    const qreal d = std::clamp(std::abs(3 * t - i), 0.0, 1.5);
    return 0.3 + 0.7 * (1 - d / 1.5);
}

void AsistanYaziyor::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal t = dongu_->currentValue().toReal();
    for (int i = 0; i < 3; ++i) {
        QColor renk(P::gri400);
        renk.setAlphaF(float(opaklik(i, t)));
        p.setBrush(renk);
        // Dots of 7 px at steps of 11 leave gaps of 4 and span 29 px in all.
        p.drawEllipse(QRectF(i * 11, 0, 7, 7));
    }
}

void AsistanYaziyor::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    dongu_->start();
}

void AsistanYaziyor::hideEvent(QHideEvent *olay) {
    dongu_->stop();
    QWidget::hideEvent(olay);
}

// ---- chip ----

AsistanCipDugmesi::AsistanCipDugmesi(QString etiket, bool adresli, QWidget *ust)
    : QAbstractButton(ust), etiket_(std::move(etiket)), adresli_(adresli),
      gecis_(asistanUzerindeGecisi(this, 140)) {
    setObjectName(QStringLiteral("asistanCip"));
    setFont(dpxYazi(12, QFont::DemiBold));
    // Reached with the Tab key only, so clicking a chip does not take the keyboard focus from the
    // widget that has it.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(etiket_);
    etkinAyarla(true);
}

void AsistanCipDugmesi::etkinAyarla(bool etkin) {
    etkin_ = etkin;
    // Kept enabled for the tooltip; the click is refused by the owner while busy.
    setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QSize AsistanCipDugmesi::sizeHint() const {
    const QFontMetrics fm(font());
    // The arrow marks a chip that opens an address. The same text is built in paintEvent, and the
    // two must stay alike or the measured width no longer fits what is drawn.
    const QString m = adresli_ ? etiket_ + QStringLiteral("  →") : etiket_;
    // Some room beyond the measure: the arrow may come from a fallback face.
    return {std::min(fm.horizontalAdvance(m) + 30, 300), fm.height() + 10};
}

void AsistanCipDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the 1 px outline lies on whole pixels and is not cut off at
    // the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A chip switched off under the pointer shows its resting colours at once, wherever its fade
    // stands.
    const qreal t = etkin_ ? gecis_->currentValue().toReal() : 0.0;
    p.setPen(karisim(P::mavi200, P::mavi300, t));
    p.setBrush(karisim(P::mavi50, P::mavi100, t));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    QColor yazi(P::mavi700);
    if (!etkin_)
        yazi.setAlphaF(0.5f);
    p.setPen(yazi);
    const QString m = adresli_ ? etiket_ + QStringLiteral("  →") : etiket_;
    // The text gets the width less 16 px. A label measuring 200 has a hint of 230 and fits; one of
    // 290 is capped at 300, leaving 284, and ends in an ellipsis.
    p.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter,
               QFontMetrics(font()).elidedText(m, Qt::ElideRight, width() - 16));
}

void AsistanCipDugmesi::enterEvent(QEnterEvent *olay) {
    if (etkin_)
        asistanUzerindeyeGec(gecis_, true);
    QAbstractButton::enterEvent(olay);
}

void AsistanCipDugmesi::leaveEvent(QEvent *olay) {
    // Runs for a disabled chip too, unlike the entry: one disabled while hovered must still fade
    // back, or it would look hovered when enabled again with the pointer elsewhere.
    asistanUzerindeyeGec(gecis_, false);
    QAbstractButton::leaveEvent(olay);
}

// ---- bubble ----

namespace {

// A bubble's body: the rounded box, its corner on the speaker's side less rounded.
class BalonGovdesi : public QWidget {
public:
    BalonGovdesi(bool kullanici, bool hata, QWidget *ust)
        : QWidget(ust), kullanici_(kullanici), hata_(hata) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal b = 14, k = 4;
        QPainterPath yol;
        // The user's bubble has its small corner at the bottom right, the assistant's at the
        // bottom left; the top corners both keep radius 14.
        const qreal solAlt = kullanici_ ? b : k, sagAlt = kullanici_ ? k : b;
        // The outline runs clockwise from the top left, hence the negative sweeps. arcTo first
        // draws a line from the current point to the start of its arc, which gives the straight
        // sides without separate calls.
        yol.moveTo(r.left() + b, r.top());
        yol.arcTo(QRectF(r.right() - 2 * b, r.top(), 2 * b, 2 * b), 90, -90);
        yol.arcTo(QRectF(r.right() - 2 * sagAlt, r.bottom() - 2 * sagAlt, 2 * sagAlt, 2 * sagAlt), 0, -90);
        yol.arcTo(QRectF(r.left(), r.bottom() - 2 * solAlt, 2 * solAlt, 2 * solAlt), 270, -90);
        yol.arcTo(QRectF(r.left(), r.top(), 2 * b, 2 * b), 180, -90);
        yol.closeSubpath();
        if (kullanici_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(Tema::birincil));
        } else if (hata_) {
            p.setPen(QColor(P::kirmizi200));
            p.setBrush(QColor(P::kirmizi50));
        } else {
            p.setPen(QColor(Tema::ayirici));
            p.setBrush(QColor(Tema::yuzey));
        }
        p.drawPath(yol);
    }

private:
    bool kullanici_, hata_;
};

} // namespace

AsistanBalonu::AsistanBalonu(const AsistanMesaj &mesaj, std::function<void(const AsistanCip &)> cipTikla,
                             QWidget *ust)
    : QWidget(ust), mesaj_(mesaj) {
    setObjectName(mesaj.kullanicidan ? QStringLiteral("asistanKullaniciBalonu")
                                     : QStringLiteral("asistanBalonu"));
    auto *satir = dpxYatayDuzen(this, 8);
    // The stretch comes before the column here and after it for the assistant; that order puts the
    // user's bubbles on the right.
    if (mesaj.kullanicidan)
        satir->addStretch(1);
    else {
        auto *orb = new ZelpaOrb(24, false, this);
        satir->addWidget(orb, 0, Qt::AlignTop);
    }
    // Made without a parent, because addLayout below hands it to the row.
    auto *sutun = dpxDikeyDuzen(nullptr, 6);
    auto *govde = new BalonGovdesi(mesaj.kullanicidan, mesaj.hata, this);
    govde->setMaximumWidth(300);
    auto *ic = dpxDikeyDuzen(govde, -1, {12, 9, 12, 9});
    if (mesaj.bekliyor) {
        ic->addWidget(new AsistanYaziyor(govde));
    } else {
        QLabel *yazi = dpxDuzEtiket(mesaj.metin, govde);
        yazi->setObjectName(QStringLiteral("asistanMetin"));
        yazi->setWordWrap(true);
        yazi->setFont(dpxYazi(13));
        yazi->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        yazi->setCursor(Qt::IBeamCursor);
        const QRgb renk = mesaj.kullanicidan ? P::beyaz : mesaj.hata ? P::kirmizi800 : Tema::metin;
        yazi->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
        // A wrapping label in a box of limited width takes the height of its widest line; given the
        // width it will have, its height is that of its wrapped lines.
        const QFontMetrics fm(yazi->font());
        int enGenis = 0;
        for (const QString &s : mesaj.metin.split(QLatin1Char('\n')))
            enGenis = std::max(enGenis, fm.horizontalAdvance(s));
        // The 24 are the body's left and right margins of 12. A widest line of 150 px gives a
        // label of 152; one of 500 gives 276, and the text wraps. The very tall rectangle below
        // leaves the height unlimited, so the measure is that of all wrapped lines.
        const int genislik = std::min(enGenis + 2, 300 - 24);
        yazi->setFixedSize(
            genislik,
            fm.boundingRect(QRect(0, 0, genislik, 100000), Qt::TextWordWrap, mesaj.metin).height() + 2);
        ic->addWidget(yazi);
    }
    sutun->addWidget(govde, 0, mesaj.kullanicidan ? Qt::AlignRight : Qt::AlignLeft);
    if (!mesaj.cipler.isEmpty()) {
        auto *kap = new QWidget(this);
        auto *sarmal = new SarmaliDuzen(6, 6, false, kap);
        sarmal->setContentsMargins(0, 0, 0, 0);
        for (const AsistanCip &cip : mesaj.cipler) {
            auto *d = new AsistanCipDugmesi(cip.etiket, cip.url.has_value(), kap);
            // The chip and the callback are copied into the handler, since mesaj and the parameter
            // are gone by the time of a click. A busy chip is still an enabled button and emits
            // clicked, so its own state is asked first.
            connect(d, &QAbstractButton::clicked, this, [this, d, cip, cipTikla] {
                if (d->etkin() && cipTikla)
                    cipTikla(cip);
            });
            sarmal->addWidget(d);
            cipler_.append(d);
        }
        // The chips wrap within the bubble's width; their height is fixed once, so a long
        // conversation's layout never asks 200 rows of chips for their height again.
        kap->setFixedWidth(300);
        // Must follow the loop: the height is that of the chips added so far, and it is not worked
        // out again.
        kap->setFixedHeight(sarmal->heightForWidth(300));
        sutun->addWidget(kap);
    }
    satir->addLayout(sutun);
    // The column is no wider than its bubble and chips: the row's free room lies beyond it, so
    // every assistant bubble stands at the same left edge.
    if (!mesaj.kullanicidan)
        satir->addStretch(1);
}

void AsistanBalonu::mesgulAyarla(bool mesgul) {
    // Keeps the bubble and its text as they are, so an answer can still be selected and copied
    // while the next one is awaited.
    for (AsistanCipDugmesi *d : std::as_const(cipler_))
        d->etkinAyarla(!mesgul);
}

// ---- summary card ----

namespace {

struct TonRenkleri {
    QRgb zemin, kenar, koyuKenar, yazi;
};

TonRenkleri tonRenkleri(AsistanOzetKarti::Ton ton) {
    switch (ton) {
    case AsistanOzetKarti::Ton::uyari:
        return {P::turuncu50, P::turuncu200, P::turuncu400, P::turuncu700};
    case AsistanOzetKarti::Ton::bilgi:
        return {P::mavi50, P::mavi200, P::mavi400, P::mavi700};
    case AsistanOzetKarti::Ton::iyi:
        return {P::yesil50, P::yesil200, P::yesil400, P::yesil700};
    case AsistanOzetKarti::Ton::hatirlatici:
        return {P::mor50, P::mor100, P::mor300, P::mor700};
    }
    // Reached by a tone without a case above: it is drawn in grey, and tonSimgesi gives it no
    // symbol.
    return {P::gri50, P::gri200, P::gri400, P::gri700};
}

QString tonSimgesi(AsistanOzetKarti::Ton ton) {
    switch (ton) {
    case AsistanOzetKarti::Ton::uyari:
        return QStringLiteral("●");
    case AsistanOzetKarti::Ton::bilgi:
        return QStringLiteral("◆");
    case AsistanOzetKarti::Ton::iyi:
        return QStringLiteral("✓");
    case AsistanOzetKarti::Ton::hatirlatici:
        return QStringLiteral("◷");
    }
    return {};
}

} // namespace

AsistanOzetKartWidget::AsistanOzetKartWidget(AsistanOzetKarti kart, QWidget *ust)
    : QAbstractButton(ust), kart_(std::move(kart)), gecis_(asistanUzerindeGecisi(this, 150)) {
    setObjectName(QStringLiteral("asistanOzetKarti"));
    setFixedSize(sizeHint());
    // A card without a question is for reading only: no focus, no hand cursor, no hover fade, and
    // goster does not connect its click.
    setFocusPolicy(kart_.soru.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    setCursor(kart_.soru.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setToolTip(kart_.soru);
    setAccessibleName(kart_.baslik);
}

void AsistanOzetKartWidget::paintEvent(QPaintEvent *) {
    const TonRenkleri r = tonRenkleri(kart_.ton);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool etkin = !kart_.soru.isEmpty();
    p.setPen(QPen(karisim(r.kenar, r.koyuKenar, etkin ? gecis_->currentValue().toReal() : 0.0), 1));
    p.setBrush(QColor(r.zemin));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    // Measured from this inner top the three rows take 0 to 18, 22 to 48 and 50 to 68, so with the
    // margin of 10 the last ends 78 px below the card's top. A larger font or a new row needs a
    // taller card, and then a taller strip.
    const QRect ic = rect().adjusted(12, 10, -12, -10);
    QFont baslik = dpxYazi(10.5, QFont::Bold);
    p.setFont(baslik);
    p.setPen(QColor(r.yazi));
    const QString ust = tonSimgesi(kart_.ton) + QStringLiteral("  ") + buyukHarf(kart_.baslik);
    p.drawText(QRect(ic.left(), ic.top(), ic.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(baslik).elidedText(ust, Qt::ElideRight, ic.width()));
    const QFont deger = dpxYazi(17, QFont::Bold);
    p.setFont(deger);
    p.setPen(QColor(Tema::baslikMetni));
    p.drawText(QRect(ic.left(), ic.top() + 22, ic.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(deger).elidedText(kart_.deger, Qt::ElideRight, ic.width()));
    if (!kart_.alt.isEmpty()) {
        const QFont alt = dpxYazi(11.5);
        p.setFont(alt);
        p.setPen(QColor(P::gri600));
        p.drawText(QRect(ic.left(), ic.top() + 50, ic.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(alt).elidedText(kart_.alt, Qt::ElideRight, ic.width()));
    }
}

void AsistanOzetKartWidget::enterEvent(QEnterEvent *olay) {
    if (!kart_.soru.isEmpty())
        asistanUzerindeyeGec(gecis_, true);
    QAbstractButton::enterEvent(olay);
}

void AsistanOzetKartWidget::leaveEvent(QEvent *olay) {
    if (!kart_.soru.isEmpty())
        asistanUzerindeyeGec(gecis_, false);
    QAbstractButton::leaveEvent(olay);
}

// ---- summary strip ----

AsistanOzetSeridi::AsistanOzetSeridi(const SaglayiciDurumu<AsistanOzet> &durum,
                                     std::function<void(const QString &)> sor, QWidget *ust)
    : QWidget(ust), sor_(std::move(sor)) {
    setObjectName(QStringLiteral("asistanOzetSeridi"));
    // The layout has to exist before the first goster, which adds its content to it.
    dpxDikeyDuzen(this);
    goster(durum);
}

void AsistanOzetSeridi::goster(const SaglayiciDurumu<AsistanOzet> &durum) {
    // 0: waiting, 1: failed, 2: cards
    const int hal = durum.deger ? 2 : durum.hata && !durum.yukleniyor ? 1 : 0;
    // The same state with an equal value keeps the present widgets, and with them the cards'
    // scroll position and hover. For waiting and failed the state alone decides, as they show no
    // value.
    if (hal == hal_ && (hal != 2 || gosterilen_ == durum.deger))
        return;
    hal_ = hal;
    gosterilen_ = durum.deger;
    // Deleting the widget also takes it out of the layout, so the strip holds one content at a
    // time.
    delete icerik_;
    if (hal != 2) {
        icerik_ = new QWidget(this);
        // As high as the cards' row, so the conversation under it does not move when they come.
        icerik_->setFixedHeight(104);
        auto *y = new QHBoxLayout(icerik_);
        if (hal == 0) {
            icerik_->setObjectName(QStringLiteral("asistanOzetBekliyor"));
            y->addWidget(new DpxDonenSimge(18, P::gri400, icerik_), 0, Qt::AlignCenter);
        } else {
            icerik_->setObjectName(QStringLiteral("asistanOzetHatasi"));
            QLabel *l =
                dpxPikselEtiketi(QStringLiteral("Özet alınamadı"), 13, QFont::Normal, P::gri500, icerik_);
            y->addWidget(l, 0, Qt::AlignCenter);
        }
    } else {
        auto *kaydir = new QScrollArea(this);
        kaydir->setObjectName(QStringLiteral("asistanOzetKartlari"));
        kaydir->setFrameShape(QFrame::NoFrame);
        kaydir->setFixedHeight(104);
        kaydir->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kaydir->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The row keeps its own width instead of being squeezed to the viewport, so cards that do
        // not fit are reached by scrolling sideways.
        kaydir->setWidgetResizable(false);
        kaydir->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        // Has no parent yet; setWidget below gives it to the scroll area, which deletes it along
        // with itself.
        auto *satir = new QWidget;
        satir->setAutoFillBackground(false);
        auto *y = dpxYatayDuzen(satir, 8, {16, 4, 16, 4});
        for (const AsistanOzetKarti &k : asistanOzetKartlari(*durum.deger)) {
            auto *w = new AsistanOzetKartWidget(k, satir);
            if (!k.soru.isEmpty())
                connect(w, &QAbstractButton::clicked, this, [this, soru = k.soru] {
                    if (sor_)
                        sor_(soru);
                });
            y->addWidget(w);
        }
        // With resizing off, the scroll area does not size the row, so it is sized here, once all
        // cards are in it.
        satir->adjustSize();
        kaydir->setWidget(satir);
        kaydir->viewport()->setAutoFillBackground(false);
        icerik_ = kaydir;
    }
    layout()->addWidget(icerik_);
    icerik_->show();
}

// ---- chip action ----

void asistanCipAc(Kapsayici &oturum, const AsistanCip &cip, const std::function<void(const QString &)> &sor) {
    // A chip without an address is a ready-made question: its label is sent as if typed.
    if (!cip.url) {
        if (sor)
            sor(cip.etiket);
        return;
    }
    // Strict parsing makes a malformed address invalid instead of repairing it; it then skips the
    // route branch and goes to siteyiAc as it was received.
    const QUrl url(*cip.url, QUrl::StrictMode);
    // An address without a scheme, or on the web panel's own host, becomes a route in the app and
    // loses scheme and host: "orders?x=1" opens "/orders?x=1". One with a scheme and another host
    // goes to siteyiAc.
    if (url.isValid() && (url.scheme().isEmpty() || url.host() == webPanelAdresi().host())) {
        QString rota = url.path();
        if (url.hasQuery())
            rota += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
        // Neither path nor query, as in an address that is only the panel's host, means the start
        // page. A query alone, "?x=1", becomes "/?x=1".
        if (rota.isEmpty())
            rota = QStringLiteral("/dashboard");
        else if (!rota.startsWith(QLatin1Char('/')))
            rota.prepend(QLatin1Char('/'));
        tklBaglantiAc(oturum, rota);
        return;
    }
    siteyiAc(*cip.url);
}

} // namespace tarvix
