/*
 * Builds the small widgets and menu entries the quote screens share: a state card for loading and
 * errors, a notice strip, an icon button, a status badge, a tag, a titled section and a divider.
 * The state card and the section work out their content in free functions, because their base
 * classes need it at construction. The notice strip and the badge paint their own background,
 * while the tag leaves it to a style sheet. Colours come from the palette as QRgb and are turned
 * into QColor for painting or into style text for labels.
 */
#include "app/ekranlar/teklif/tkl_parcalar.h"

#include "app/core/metin.h"
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAction>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

namespace {

constexpr Ikon kFis{0xf1e6};    // plug
constexpr Ikon kUyari{0xf071};  // triangle
constexpr Ikon kYenile{0xf2f9}; // circular arrow
constexpr Ikon kDisBaglanti{0xf35d};
constexpr Ikon kCarpi{0xf00d};

struct Tonlar {
    QRgb arka, kenar, yazi;
};

Tonlar tonRenkleri(TklUyari::Ton ton) {
    switch (ton) {
    case TklUyari::Ton::hata:
        return {kirmizi50, kirmizi200, kirmizi700};
    case TklUyari::Ton::bilgi:
        return {mavi50, mavi200, mavi700};
    case TklUyari::Ton::uyari:
        break;
    }
    // The warning tone breaks out of the switch to here, so a value outside the enum also gets
    // amber colours. With no default case, the compiler can point out a tone added without a
    // branch.
    return {amber50, amber200, amber800};
}

QLabel *duzEtiket(const QString &metin, QWidget *ust) {
    auto *e = new QLabel(metin, ust);
    // QLabel otherwise guesses the format, and a text with tags in it would be shown as rich text.
    e->setTextFormat(Qt::PlainText);
    return e;
}

DpxDurumKarti::Ayar kartAyari(std::exception_ptr hata, std::function<void()> yeniden,
                              const QString &webYolu) {
    // No error means the load is still running, so the card shows progress and has no buttons.
    if (!hata)
        return {.yukleniyor = true};
    const TeklifHata h = TeklifHata::den(hata);
    // The card asks the same static rule that callers can use, so the buttons and the rule cannot
    // drift apart.
    const TklDurumKarti::Eylemler e = TklDurumKarti::eylemler(hata, bool(yeniden), !webYolu.isEmpty());
    const bool yetkisiz = h.kod().value_or(0) == 403;
    // A refused permission is tested before a missing server feature, so a 403 gets its own icon
    // and title even if both apply. These two are shown in grey as states, other errors in red.
    // The error's own message is the body in each case.
    DpxDurumKarti::Ayar a{.simge = yetkisiz          ? Ikon{0xf023, IkonStili::Dolu}
                                   : h.sunucudaYok() ? kFis
                                                     : kUyari,
                          .baslik = yetkisiz ? QStringLiteral("Bu bölüm için yetkiniz yok") : QString(),
                          .metin = h.message(),
                          .ton = yetkisiz || h.sunucudaYok() ? gri500 : kirmizi600};
    if (e.tekrar)
        a.eylemler << new DpxDugme(
            {.etiket = QStringLiteral("Tekrar dene"), .simge = kYenile, .eylem = yeniden});
    if (e.web)
        a.eylemler << new DpxDugme(
            {.etiket = QStringLiteral("Web panelinde aç"), .simge = kDisBaglanti, .eylem = [webYolu] {
                 // The path is captured by value because the click comes long after this function
                 // has returned.
                 siteyiAc(webYolu);
             }});
    return a;
}

} // namespace

TklDurumKarti::TklDurumKarti(std::exception_ptr hata, std::function<void()> yeniden, QString webYolu,
                             QWidget *ust)
    : DpxDurumKarti(kartAyari(hata, std::move(yeniden), webYolu), ust) {}

TklDurumKarti::Eylemler TklDurumKarti::eylemler(std::exception_ptr hata, bool yenidenVar, bool webYoluVar) {
    if (!hata)
        return {};
    const TeklifHata h = TeklifHata::den(hata);
    const int kod = h.kod().value_or(0);
    // Trying again cannot help a 403, so it offers only the web panel: with both a retry and a
    // path given, 403 yields tekrar false and web true, while 404 yields both. Without a callback
    // or a path the matching button is left out, whatever the error.
    return {.tekrar = yenidenVar && kod != 403,
            .web = webYoluVar &&
                   (h.sunucudaYok() || kod == 404 || kod == 403 || h.kind() == ApiErrorKind::server)};
}

TklUyari::Ton TklUyari::tonu(bool hata, bool bilgi) {
    // An error wins when both flags are set; with neither, the notice is a warning.
    return hata ? Ton::hata : bilgi ? Ton::bilgi : Ton::uyari;
}

TklUyari::TklUyari(Ayar ayar, QWidget *ust) : QWidget(ust), ton_(tonu(ayar.hata, ayar.bilgi)) {
    const Tonlar t = tonRenkleri(ton_);
    auto *satir = dpxYatayDuzen(this, 8, {12, 8, 8, 8});
    if (!ayar.simge.bos())
        satir->addWidget(new IkonEtiketi(ayar.simge, 13, QColor::fromRgba(t.yazi), this), 0, Qt::AlignTop);
    QLabel *mesaj = duzEtiket(ayar.mesaj, this);
    // Wrapping together with the stretch of 1 lets a long message grow downwards, while the icon
    // and the close button stay at the top.
    mesaj->setWordWrap(true);
    mesaj->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(t.yazi)));
    satir->addWidget(mesaj, 1);
    if (ayar.son)
        satir->addWidget(ayar.son);
    if (ayar.kapat)
        satir->addWidget(new TklSimgeDugme(kCarpi, QStringLiteral("Kapat"), ayar.kapat, t.yazi, 11, this), 0,
                         Qt::AlignTop);
}

void TklUyari::paintEvent(QPaintEvent *) {
    const Tonlar t = tonRenkleri(ton_);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(t.kenar), 1));
    p.setBrush(QColor::fromRgba(t.arka));
    // A one pixel pen is centred on its path; the half pixel inset puts the outline on whole
    // pixels and keeps it from being clipped at the edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

TklSimgeDugme::TklSimgeDugme(Ikon simge, const QString &ipucu, std::function<void()> eylem,
                             std::optional<QRgb> renk, qreal boyut, QWidget *ust)
    : QAbstractButton(ust), simge_(simge), boyut_(boyut),
      renk_(QColor::fromRgba(!eylem ? gri300 : renk.value_or(gri500))) {
    setToolTip(ipucu);
    setAccessibleName(ipucu);
    setEnabled(bool(eylem));
    setCursor(eylem ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    // The callback is moved into the connection last, since the colour, the enabled state and the
    // cursor above still test it.
    if (eylem)
        connect(this, &QAbstractButton::clicked, this, [eylem = std::move(eylem)] { eylem(); });
}

QSize TklSimgeDugme::sizeHint() const {
    // The square grows with the icon: size 11 gives 26 pixels a side, size 13 gives 30.
    const int k = int(boyut_ * 2 + 4);
    return {k, k};
}

void TklSimgeDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A disabled button gets no hover background, so it does not look clickable.
    if (isEnabled() && (underMouse() || isDown())) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(gri100));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    ikonCiz(p, QRectF(rect()), simge_, boyut_, renk_);
}

TklDurumRozeti::TklDurumRozeti(const QString &etiket, QRgb renk, bool buyuk, QWidget *ust)
    : QWidget(ust), etiket_(etiket), renk_(QColor::fromRgba(renk)), buyuk_(buyuk) {
    QFont f = font();
    f.setPixelSize(buyuk ? 12 : 11);
    f.setBold(true);
    // The font is set on the widget itself because sizeHint and paintEvent both measure with
    // font(); a different one in either would cut the label.
    setFont(f);
    setToolTip(etiket);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize TklDurumRozeti::sizeHint() const {
    const QFontMetricsF fm(font());
    // These paddings and the dot's 6 + 6 must match paintEvent. A small badge asks for 30 pixels
    // plus the text; painting uses 29 of them, which leaves one to spare.
    const qreal yatay = buyuk_ ? 10 : 8, dikey = buyuk_ ? 4 : 3;
    // One pixel more than the text and its room: the painted outline sits half a pixel inside on
    // both sides, and without it a label that just fits was cut with an ellipsis.
    return {int(std::ceil(yatay * 2 + 6 + 6 + 2 + fm.horizontalAdvance(etiket_))),
            int(std::ceil(dikey * 2 + fm.height()))};
}

void TklDurumRozeti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(Tema::saydam(renk_.rgba(), 64)), 1));
    p.setBrush(QColor::fromRgba(Tema::saydam(renk_.rgba(), 26)));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const qreal yatay = buyuk_ ? 10 : 8;
    p.setPen(Qt::NoPen);
    p.setBrush(renk_);
    // The dot is 6 pixels wide and starts at the padding. The text starts 12 after the padding,
    // which leaves about 6 between them.
    p.drawEllipse(QPointF(yatay + 3, r.center().y()), 3, 3);
    p.setPen(renk_);
    const QRectF metin = r.adjusted(yatay + 12, 0, -yatay, 0);
    p.drawText(metin, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(font()).elidedText(etiket_, Qt::ElideRight, metin.width()));
}

TklEtiket::TklEtiket(const QString &metin, QRgb arka, QRgb yazi, Ikon simge, const QString &ipucu,
                     QWidget *ust)
    : QWidget(ust) {
    // A plain QWidget subclass does not draw a style sheet background without this attribute. The
    // id selector below keeps that background off the child labels.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("tklEtiket"));
    setStyleSheet(
        QStringLiteral("#tklEtiket { background: %1; border-radius: 4px; }").arg(Tema::stilRengi(arka)));
    // Spacing is needed only between an icon and a text.
    auto *satir = dpxYatayDuzen(this, !simge.bos() && !metin.isEmpty() ? 4 : 0, {6, 2, 6, 2});
    if (!simge.bos())
        satir->addWidget(new IkonEtiketi(simge, 10, QColor::fromRgba(yazi), this));
    if (!metin.isEmpty()) {
        QLabel *e = duzEtiket(metin, this);
        QFont f = e->font();
        f.setPixelSize(11);
        f.setBold(true);
        e->setFont(f);
        e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(yazi)));
        satir->addWidget(e);
    }
    if (!ipucu.isEmpty())
        setToolTip(ipucu);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QAction *tklMenuOgesi(QMenu *menu, const QString &deger, Ikon simge, const QString &metin, bool acik,
                      bool tehlike) {
    // Disabled is tested before dangerous, so an unavailable delete entry is grey and not red. An
    // ordinary entry has its icon one shade lighter than its text.
    const QRgb yazi = !acik ? gri400 : tehlike ? kirmizi600 : gri700;
    const QRgb ikonRengi = !acik ? gri400 : tehlike ? kirmizi600 : gri500;
    QAction *a = dpxMenuOgesiEkle(menu, {.etiket = metin,
                                         .simge = simge,
                                         .renk = QColor::fromRgba(yazi),
                                         .veri = deger,
                                         .simgeRengi = QColor::fromRgba(ikonRengi)});
    a->setEnabled(acik);
    return a;
}

namespace {

QWidget *bolumBasligi(const TklBolum::Ayar &a) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 8, {14, 12, 14, 8});
    auto *sol = new QWidget(w);
    auto *sd = dpxYatayDuzen(sol, 8);
    sd->addWidget(new IkonEtiketi(a.simge, 13, QColor::fromRgba(Tema::birincil), sol));
    const QString metin = a.altBaslik.isEmpty() ? a.baslik : a.baslik + QStringLiteral("  ") + a.altBaslik;
    auto *b = duzEtiket(metin, sol);
    // altBaslikAyarla finds the label by this name, so the two must change together.
    b->setObjectName(QStringLiteral("tk-bolum-baslik"));
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // An unwrapped label otherwise insists on its full text width; this lets a narrow section
    // squeeze the title, whose tooltip keeps the whole text.
    b->setMinimumWidth(20);
    b->setToolTip(metin);
    sd->addWidget(b, 1);
    // With a trailing widget the row is shared 3 to 2; alone, the title takes it all.
    d->addWidget(sol, a.son ? 3 : 1);
    if (a.son) {
        a.son->setParent(w);
        d->addWidget(a.son, 2, Qt::AlignRight | Qt::AlignVCenter);
    }
    return w;
}

QWidget *bolumGovdesi(const TklBolum::Ayar &a) {
    auto *w = new QWidget;
    auto *d =
        dpxDikeyDuzen(w, -1, {a.bosluk.left(), a.bosluk.top(), a.bosluk.right(), a.bosluk.bottom() + 14});
    if (a.govde)
        d->addWidget(a.govde);
    return w;
}

} // namespace

TklBolum::TklBolum(Ayar ayar, QWidget *ust)
    : DpxKart(bolumBasligi(ayar), bolumGovdesi(ayar), {}, ust), baslik_(ayar.baslik) {}

void TklBolum::altBaslikAyarla(const QString &altBaslik) {
    auto *b = findChild<QLabel *>(QStringLiteral("tk-bolum-baslik"));
    if (!b)
        return;
    // Joined as in bolumBasligi, from the stored bare title, so repeated calls replace the
    // subtitle instead of adding to it. An empty one removes it.
    const QString metin = altBaslik.isEmpty() ? baslik_ : baslik_ + QStringLiteral("  ") + altBaslik;
    b->setText(metin);
    b->setToolTip(metin);
}

QAction *tklMenuBasligi(QMenu *menu) {
    auto *e = duzEtiket(buyukHarf(QStringLiteral("Durumu değiştir")), nullptr);
    QFont f = e->font();
    f.setPixelSize(10);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    e->setFont(f);
    e->setFixedHeight(28);
    e->setContentsMargins(12, 0, 12, 0);
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri400)));
    auto *a = new QWidgetAction(menu);
    // The action takes ownership of the label, which had no parent until now, and the menu owns
    // the action.
    a->setDefaultWidget(e);
    // Disabled so the heading cannot be picked like an entry.
    a->setEnabled(false);
    menu->addAction(a);
    return a;
}

QWidget *tklCizgi(QWidget *ust) {
    auto *cizgi = new QFrame(ust);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    return cizgi;
}

} // namespace tarvix
