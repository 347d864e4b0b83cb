/*
 * Implements the shared display pieces, each built from its constructor arguments. Text mostly
 * goes through the local etiket helper, which sets font and colour together, while FatNot,
 * FatRozet and the card ground are painted by hand. Tone words are mapped to colours in two
 * separate places: fatTonRenkleri for badges and FatNot::renkler for notices, each with its own
 * vocabulary. A badge is described first as a FatRozet::Veri, which can then become a widget or a
 * kit pill.
 */
#include "app/ekranlar/fatura/fat_parcalar.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Stands in for the painted dot when a badge without an icon is turned into a pill.
constexpr Ikon kNokta{0xf111, IkonStili::Dolu};
constexpr qreal kRozetYazi = 11;
constexpr qreal kRozetYatay = 8;
constexpr qreal kRozetYukseklik = 22;
constexpr qreal kRozetIkon = 9;
constexpr qreal kRozetNokta = 6;

QLabel *etiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

// The font is created on first use and not at program start, since QFont needs the application
// object. sizeHint and paintEvent share it, so the text is measured in the font it is drawn in.
const QFont &rozetYazisi() {
    static const QFont yazi = dpxYazi(kRozetYazi, QFont::Bold);
    return yazi;
}

} // namespace

QLabel *fatYazi(const QString &metin, qreal boyut, QRgb renk, QWidget *ust, QFont::Weight agirlik,
                bool sarar) {
    QLabel *e = etiket(metin, boyut, agirlik, renk, ust);
    e->setWordWrap(sarar);
    return e;
}

QStringList fatDugmeEtiketleri(const QList<DpxDugme *> &dugmeler) {
    QStringList l;
    for (const DpxDugme *d : dugmeler)
        l << d->etiket();
    return l;
}

DpxDugme *fatDugmeBul(const QList<DpxDugme *> &dugmeler, const QString &etiket) {
    // With duplicate labels the first button wins.
    for (DpxDugme *d : dugmeler)
        if (d->etiket() == etiket)
            return d;
    return nullptr;
}

std::pair<QRgb, QRgb> fatTonRenkleri(const QString &ton) {
    if (ton == u"ok")
        return {yesil50, yesil700};
    if (ton == u"err")
        return {kirmizi50, kirmizi600};
    if (ton == u"warn")
        return {amber50, amber700};
    if (ton == u"info")
        return {mavi50, mavi700};
    return {gri100, gri500};
}

QString fatKalanGunMetni(std::optional<qint64> gun) {
    // The empty case has to come first, because the comparisons below dereference the optional.
    if (!gun)
        return {};
    if (*gun < 0)
        return QStringLiteral("süresi doldu");
    if (*gun == 0)
        return QStringLiteral("bugün son gün");
    return QString::number(*gun) + QStringLiteral(" gün kaldı");
}

// ---- FatNot ----

FatNot::Renkler FatNot::renkler(const QString &ton) {
    // These words are not the badge tones: "warn" or "err" passed here ends in the blue default.
    if (ton == u"uyari")
        return {amber50, amber200, amber800, Ikon{0xf071}};
    if (ton == u"hata")
        return {kirmizi50, kirmizi200, kirmizi700, Ikon{0xf06a}};
    if (ton == u"basari")
        return {yesil50, yesil200, yesil800, Ikon{0xf058}};
    return {mavi50, mavi200, mavi800, Ikon{0xf05a}};
}

// The tone is fixed for the life of the box. It is kept in ton_ because paintEvent looks the
// colours up again, while metinAyarla changes only the text.
FatNot::FatNot(const QString &metin, const QString &ton, QWidget *ust) : QWidget(ust), ton_(ton) {
    const Renkler r = renkler(ton);
    auto *dizi = dpxYatayDuzen(this, 8, {12, 9, 12, 9});
    auto *simge = new IkonEtiketi(r.simge, 13, QColor::fromRgba(r.yazi), this);
    dizi->addWidget(simge, 0, Qt::AlignTop);
    metin_ = etiket(metin, 12.5, QFont::Medium, r.yazi, this);
    metin_->setWordWrap(true);
    metin_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dizi->addWidget(metin_, 1);
    // Maximum keeps the box from growing taller than its text when the layout has height to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QString FatNot::metin() const {
    return metin_->text();
}

void FatNot::metinAyarla(const QString &metin) {
    metin_->setText(metin);
}

void FatNot::paintEvent(QPaintEvent *) {
    const Renkler r = renkler(ton_);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(r.kenar), 1));
    p.setBrush(QColor::fromRgba(r.arka));
    // A pen of width 1 is centred on its path, so the half-pixel inset keeps the whole border
    // inside the widget. A box 100 wide is outlined from 0.5 to 99.5, and the stroke covers 0 to
    // 100.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// ---- FatKv ----

FatKv::FatKv(const QString &etiketMetni, const QString &deger, QWidget *ozel, bool kalin, QWidget *ust)
    : QWidget(ust) {
    auto *dizi = dpxYatayDuzen(this, 8, {0, 3, 0, 3});
    QLabel *e = etiket(etiketMetni, 12, QFont::Normal, gri500, this);
    e->setFixedWidth(kEtiketGenisligi);
    e->setWordWrap(true);
    dizi->addWidget(e, 0, Qt::AlignTop);
    // A custom part makes deger unused and leaves deger_ null, which degerMetni relies on to
    // return an empty text. The row takes over the widget's ownership.
    if (ozel) {
        ozel->setParent(this);
        dizi->addWidget(ozel, 1, Qt::AlignTop);
        return;
    }
    // The dash becomes the label's real text, so degerMetni returns "—" for an empty value and not
    // "".
    deger_ = etiket(deger.isEmpty() ? QStringLiteral("—") : deger, 12.5, kalin ? QFont::Bold : QFont::Medium,
                    gri800, this);
    deger_->setWordWrap(true);
    deger_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dizi->addWidget(deger_, 1, Qt::AlignTop);
}

QString FatKv::degerMetni() const {
    return deger_ ? deger_->text() : QString();
}

// ---- FatBilgiKarti ----

FatBilgiKarti::FatBilgiKarti(Ikon simge, QRgb renk, const QString &baslik, const QString &metin,
                             QList<QWidget *> eylemler, QWidget *ust)
    : QWidget(ust), baslik_(baslik), metin_(metin), renk_(renk) {
    auto *dis = dpxYatayDuzen(this, -1, {16, 24, 16, 24});
    auto *kart = new QWidget(this);
    // The stylesheet below selects by this name. Without it the border would also be drawn around
    // the labels inside the card.
    kart->setObjectName(QStringLiteral("fat-bilgi-karti"));
    kart->setMaximumWidth(620);
    kart->setStyleSheet(
        QStringLiteral("#fat-bilgi-karti { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(Tema::stilRengi(Tema::yuzey), Tema::stilRengi(Tema::kartKenari)));
    // With an alignment the card keeps its preferred size in the centre and does not fill the
    // cell.
    dis->addWidget(kart, 1, Qt::AlignHCenter | Qt::AlignVCenter);
    auto *dizi = dpxDikeyDuzen(kart, 10, {28, 26, 28, 26});
    dizi->addWidget(new IkonEtiketi(simge, 34, QColor::fromRgba(renk), kart), 0, Qt::AlignHCenter);
    QLabel *b = etiket(baslik, 15, QFont::Bold, gri900, kart);
    b->setAlignment(Qt::AlignHCenter);
    b->setWordWrap(true);
    dizi->addWidget(b);
    QLabel *m = etiket(metin, 12.5, QFont::Normal, gri500, kart);
    m->setAlignment(Qt::AlignHCenter);
    m->setWordWrap(true);
    m->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dizi->addWidget(m);
    if (!eylemler.isEmpty()) {
        // A card offers two or three ways out: one centred row holds them.
        auto *satir = new QHBoxLayout;
        satir->setSpacing(8);
        satir->addStretch(1);
        for (QWidget *w : eylemler)
            satir->addWidget(w);
        satir->addStretch(1);
        dizi->addSpacing(4);
        // The row has no parent widget until this call, which makes the buttons children of the
        // card. eylemEtiketleri finds them by that parentage, since the list itself is not stored.
        dizi->addLayout(satir);
    }
}

QStringList FatBilgiKarti::eylemEtiketleri() const {
    return fatDugmeEtiketleri(findChildren<DpxDugme *>());
}

// ---- FatRozet ----

FatRozet::Veri FatRozet::ton(const QString &etiketMetni, const QString &tonu, Ikon ikon,
                             const QString &ipucu) {
    const auto [arka, yazi] = fatTonRenkleri(tonu);
    return {etiketMetni, arka, yazi, ikon, ipucu};
}

FatRozet::Veri FatRozet::durum(const FatDurumu &d) {
    // Empty codes add no part, so kod "12" with gibKodu "7" and no yanit gives "Kod: 12 · GİB: 7".
    // With no codes the text is empty and the constructor sets no tooltip.
    QStringList parcalar;
    if (!d.kod.isEmpty())
        parcalar << QStringLiteral("Kod: ") + d.kod;
    if (!d.yanit.isEmpty())
        parcalar << QStringLiteral("Yanıt: ") + d.yanit;
    if (!d.gibKodu.isEmpty())
        parcalar << QStringLiteral("GİB: ") + d.gibKodu;
    return ton(d.etiket, d.ton, {}, parcalar.join(QStringLiteral(" · ")));
}

FatRozet::Veri FatRozet::gecersiz(const QString &neden) {
    // Only the exact word "red" counts as a rejection; any other reason, an empty one included, is
    // shown as a cancellation.
    const bool red = neden == u"red";
    return {red ? QStringLiteral("Reddedildi") : QStringLiteral("İptal"), kirmizi50, kirmizi600,
            red ? Ikon{0xf05e} : Ikon{0xf00d}, QStringLiteral("Toplamlara dahil değil")};
}

FatRozet::Veri FatRozet::stokTipi(const QString &kod, const QString &etiketMetni) {
    const auto [arka, yazi] = fatStokTipRenk(kod);
    return {etiketMetni.isEmpty() ? fatStokTipAdi(kod) : etiketMetni, arka, yazi, Ikon{0xf02b}, {}};
}

FatRozet::Veri FatRozet::otomatik(const QString &pazaryeri) {
    return {pazaryeri, mor50, mor700, Ikon{0xf544}, QStringLiteral("Otomatik kesildi")};
}

DpxPill::Veri FatRozet::pill(const Veri &v) {
    // The tooltip is not carried over, so a table cell has to provide it from Veri.
    return {v.metin, QColor::fromRgba(v.arka), QColor::fromRgba(v.yazi), v.ikon.bos() ? kNokta : v.ikon};
}

FatRozet::FatRozet(Veri veri, QWidget *ust) : QWidget(ust), veri_(std::move(veri)) {
    // The badge may shrink to minimumSizeHint, where the text is elided, but never grows wider
    // than its text needs.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (!veri_.ipucu.isEmpty())
        setToolTip(veri_.ipucu);
    setAccessibleName(veri_.metin);
}

QSize FatRozet::sizeHint() const {
    // The parts must add up as paintEvent lays them out: padding, mark, a gap of 5, text, padding.
    // With a dot and a text 40.2 wide that is 16 + 6 + 5 + 40.2 = 67.2, rounded up to 68 so that
    // the text is not cut.
    const qreal isaret = veri_.ikon.bos() ? kRozetNokta : kRozetIkon;
    const qreal w =
        2 * kRozetYatay + isaret + 5 + QFontMetricsF(rozetYazisi()).horizontalAdvance(veri_.metin);
    return {int(std::ceil(w)), int(kRozetYukseklik)};
}

QSize FatRozet::minimumSizeHint() const {
    // Reserves the wider icon mark and 16 for the text, 46 in all, whichever mark is drawn.
    return {int(2 * kRozetYatay + kRozetIkon + 5 + 16), int(kRozetYukseklik)};
}

void FatRozet::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pill keeps its height of 22 and is centred in a taller widget: at a height of 30 it
    // starts at 4.
    const QRectF alan(0, (height() - kRozetYukseklik) / 2, width(), kRozetYukseklik);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(veri_.arka));
    p.drawRoundedRect(alan, kRozetYukseklik / 2, kRozetYukseklik / 2);
    const QColor yazi = QColor::fromRgba(veri_.yazi);
    qreal x = alan.left() + kRozetYatay;
    if (veri_.ikon.bos()) {
        p.setBrush(yazi);
        p.drawEllipse(QRectF(x, alan.center().y() - kRozetNokta / 2, kRozetNokta, kRozetNokta));
        x += kRozetNokta + 5;
    } else {
        ikonCiz(p, QRectF(x, alan.top(), kRozetIkon, alan.height()), veri_.ikon, kRozetIkon, yazi);
        x += kRozetIkon + 5;
    }
    p.setFont(rozetYazisi());
    p.setPen(yazi);
    // What is left for the text between the mark and the right padding. The small additions below
    // absorb rounding, so a text that just fits is not elided or clipped.
    const qreal kalan = alan.right() - kRozetYatay - x;
    p.drawText(QRectF(x, alan.top(), kalan + 1, alan.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(rozetYazisi()).elidedText(veri_.metin, Qt::ElideRight, kalan + 0.5));
}

// ---- FatLejant ----

FatLejant::FatLejant(QRgb renk, const QString &etiketMetni, QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxYatayDuzen(this, 6);
    auto *kare = new QWidget(this);
    kare->setFixedSize(10, 10);
    kare->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(Tema::stilRengi(renk)));
    dizi->addWidget(kare, 0, Qt::AlignVCenter);
    dizi->addWidget(etiket(etiketMetni, 11.5, QFont::Normal, gri500, this));
}

bool fatF5Tazele(QKeyEvent *olay, const std::function<void()> &yenile) {
    // Any other key or a held modifier leaves the event untouched, so the caller can pass it on.
    // yenile is called without a test and must not be empty.
    if (olay->key() != Qt::Key_F5 || olay->modifiers() != Qt::NoModifier)
        return false;
    yenile();
    olay->accept();
    return true;
}

QScrollArea *fatKaydirma(QWidget *ust) {
    auto *kaydirma = dpxDikeyKaydirma(ust);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    return kaydirma;
}

QVBoxLayout *fatKaydirmaSutunu(QWidget *ust, QVBoxLayout *dizi) {
    QScrollArea *kaydirma = fatKaydirma(ust);
    auto *sutun = new QWidget;
    // The layout has to be on the column before setWidget, or the column would not be shown. The
    // caller fills the returned layout afterwards, and the scroll area owns the column.
    auto *d = dpxDikeyDuzen(sutun);
    kaydirma->setWidget(sutun);
    kaydirma->viewport()->setAutoFillBackground(false);
    dizi->addWidget(kaydirma, 1);
    return d;
}

void fatKartZemini(QWidget *kart) {
    // Opens its own painter on kart, so the caller must not have another one active on it. The
    // radius of 14 is repeated in the preview panel's document area.
    QPainter p(kart);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 1));
    p.setBrush(QColor::fromRgba(Tema::yuzey));
    p.drawRoundedRect(QRectF(kart->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

} // namespace tarvix
