/*
 * Paints the support and software cards of the sidebar and builds the drop-down menus they open.
 * ayarla hands a card its data and its wide or narrow form; size, painting and tooltip follow from
 * those stored values. A menu is built afresh for each opening and deletes itself on closing.
 * Clicking a row closes the menu and then runs the row's callback: the support card emits a route
 * for its owner, while the software card opens an https address through the desktop. Painting also
 * records where text was cut, and the tooltip handling reads that.
 */
#include "app/kabuk/kenar_kartlari.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/kabuk/kabuk_ikonlari.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kabuk/kenar_ogeleri.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>
#include <QWidgetAction>

namespace tarvix {

using namespace kenar;

namespace {

constexpr qreal kDisk = 28;
constexpr QRgb kDiskRengi = Tema::kenarAktif;

const Ikon kUygulamalar{0xF009, IkonStili::Dolu}; // a grid of apps
const Ikon kMasaustu{0xF390, IkonStili::Dolu};    // desktop computer
const Ikon kIndir{0xF019, IkonStili::Dolu};       // download arrow
const Ikon kYeniPencere{0xF35D, IkonStili::Dolu}; // open in a new window

// A card's tooltip: its own (the rail form's name) when it has one, else the whole text of the
// line the last paint cut when the pointer is on it; nothing elsewhere.
bool kartIpucu(QWidget *kart, QEvent *olay, const QRectF &kesik, const QString &metin) {
    // False sends the event on to QWidget::event, which shows the widget's own tooltip. True means
    // it was dealt with here, even when that only hid a tip left over from the cut line.
    if (!kart->toolTip().isEmpty())
        return false;
    auto *yardim = static_cast<QHelpEvent *>(olay);
    if (!kesik.isNull() && kesik.contains(yardim->pos()))
        QToolTip::showText(yardim->globalPos(), duzIpucu(metin), kart);
    else
        QToolTip::hideText();
    return true;
}

// save and restore keep the disc's pen and brush from leaking into what the caller draws next.
void diskCiz(QPainter &ressam, const QPointF &merkez) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(kDiskRengi));
    ressam.drawEllipse(merkez, kDisk / 2, kDisk / 2);
    ressam.restore();
}

// One row of a card's drop-down: icon, title over subtitle, and a badge or symbol at the end.
class MenuSatiri : public QWidget {
public:
    // enAzGenislik is only a lower bound: the menu may stretch the row, so paintEvent measures
    // from the real width().
    MenuSatiri(QMenu *menu, int enAzGenislik, std::function<void()> secim)
        : menu_(menu), secim_(std::move(secim)) {
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
        setMinimumSize(enAzGenislik, 44);
    }

    // The builder fills these in after construction. When both of a pair are set, logo wins over
    // ikon and rozet wins over sonIkon.
    QString baslik, altBaslik, rozet;
    Ikon ikon, sonIkon;
    QImage logo;
    bool beta = false;

protected:
    void enterEvent(QEnterEvent *) override {
        uzerinde_ = true;
        update();
    }
    void leaveEvent(QEvent *) override {
        uzerinde_ = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // Letting go outside the row cancels the click, and the menu stays open.
        if (olay->button() != Qt::LeftButton || !rect().contains(olay->position().toPoint()))
            return;
        // Closing the menu schedules its deletion, and the row goes with it, so the callback is
        // copied out first and does not depend on the row any more. It runs after the close, with
        // the pop-up already out of the way.
        auto secim = secim_;
        if (menu_)
            menu_->close();
        if (secim)
            secim();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        if (uzerinde_) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(QColor::fromRgba(kUzerindeZemin));
            ressam.drawRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 8, 8);
        }
        const QRectF ikonAlani(14, (height() - 17) / 2.0, 17, 17);
        if (!logo.isNull()) {
            QPainterPath kirp;
            kirp.addRoundedRect(ikonAlani, 4, 4);
            // The clip has to be undone before the texts are drawn, or they would be cut to the
            // logo's rounded square. The logo is stretched to fill that square whatever its
            // proportions.
            ressam.save();
            ressam.setClipPath(kirp);
            ressam.setRenderHint(QPainter::SmoothPixmapTransform);
            ressam.drawImage(ikonAlani, logo);
            ressam.restore();
        } else if (!ikon.bos()) {
            ikonCiz(ressam, ikonAlani, ikon, 14, QColor::fromRgba(kIndigo));
        }
        // sag is the right edge left for the texts and moves inwards past whatever sits at the
        // end. In a row 250 wide it starts at 236; a symbol takes 14 plus a gap of 8, which leaves
        // 214.
        qreal sag = width() - 14;
        if (!rozet.isEmpty()) {
            const QSizeF boyut = sayiRozetiBoyutu(font(), rozet);
            const QRectF alan(sag - boyut.width(), (height() - boyut.height()) / 2, boyut.width(),
                              boyut.height());
            sayiRozetiCiz(ressam, alan, rozet);
            sag = alan.left() - 8;
        } else if (!sonIkon.bos()) {
            ikonCiz(ressam, QRectF(sag - 14, 0, 14, height()), sonIkon, 12, QColor::fromRgba(kAcikGri));
            sag -= 22;
        }
        const qreal x = 42;
        const QFont baslikYazi = yazi(font(), 13, 600);
        const QFont altYazi = yazi(font(), 11.5, 400);
        const bool altVar = !altBaslik.isEmpty();
        // With a subtitle the title takes y 6 to 24 and the subtitle 24 to 40 of the 44 pixel row;
        // without one the title is centred over the full height.
        const qreal baslikY = altVar ? 6 : 0;
        const qreal baslikH = altVar ? 18 : height();
        qreal betaGenislik = 0;
        const QFont betaYazi = yazi(font(), 9, 700);
        // The reserved width is the text plus 10 of padding inside the label and 6 of gap before
        // it. Taking it off before the title is shortened keeps the label from running past sag.
        if (beta)
            betaGenislik = QFontMetricsF(betaYazi).horizontalAdvance(QStringLiteral("BETA")) + 10 + 6;
        const QString b = sigdir(baslikYazi, baslik, sag - x - betaGenislik);
        ressam.setFont(baslikYazi);
        ressam.setPen(QColor::fromRgba(kKoyu));
        ressam.drawText(QRectF(x, baslikY, sag - x, baslikH), Qt::AlignLeft | Qt::AlignVCenter, b);
        if (beta) {
            // Measured from the shortened title b, so that the label follows the text actually
            // drawn.
            const qreal bx = x + QFontMetricsF(baslikYazi).horizontalAdvance(b) + 6;
            const QRectF etiket(bx, baslikY + baslikH / 2 - 7, betaGenislik - 6, 14);
            QColor zemin = QColor::fromRgba(Tema::Palet::mor600);
            zemin.setAlphaF(0.12f);
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(zemin);
            ressam.drawRoundedRect(etiket, 4, 4);
            ressam.setFont(betaYazi);
            ressam.setPen(QColor::fromRgba(Tema::Palet::mor600));
            ressam.drawText(etiket, Qt::AlignCenter, QStringLiteral("BETA"));
        }
        if (altVar) {
            ressam.setFont(altYazi);
            ressam.setPen(QColor::fromRgba(kOrtaGri));
            ressam.drawText(QRectF(x, 24, sag - x, 16), Qt::AlignLeft | Qt::AlignVCenter,
                            sigdir(altYazi, altBaslik, sag - x));
        }
    }

private:
    // Becomes null by itself if the menu is destroyed first, which the click handler checks.
    QPointer<QMenu> menu_;
    std::function<void()> secim_;
    bool uzerinde_ = false;
};

// The menu deletes itself once closed, so callers must hold it through a guarded pointer and build
// a new one for the next opening. The parent cleans it up if the card goes first.
QMenu *menuKur(QWidget *sahip) {
    auto *menu = new QMenu(sahip);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

// The label has no parent of its own: the action takes ownership of it, and the menu owns the
// action. Disabling the action keeps the heading from being chosen like an entry.
void baslikEkle(QMenu *menu, const QString &metin) {
    auto *etiket = new QLabel(metin);
    etiket->setContentsMargins(14, 8, 14, 4);
    etiket->setStyleSheet(QStringLiteral("color: %1; font-size: 10px; font-weight: 700;")
                              .arg(Tema::stilRengi(Tema::Palet::gri400)));
    auto *eylem = new QWidgetAction(menu);
    eylem->setDefaultWidget(etiket);
    eylem->setEnabled(false);
    menu->addAction(eylem);
}

// Ownership of the row passes to the action and so to the menu; callers must not delete it. The
// object name lets a single row be found from outside.
void satirEkle(QMenu *menu, MenuSatiri *satir, const QString &ad = QString()) {
    if (!ad.isEmpty())
        satir->setObjectName(ad);
    auto *eylem = new QWidgetAction(menu);
    eylem->setDefaultWidget(satir);
    menu->addAction(eylem);
}

// Opens beside the anchor, 8 pixels to its right, moved up as far as needed to stay inside the
// window and the screen: the cards sit at the bottom of the sidebar, so a list aligned with
// their top would run past the window's lower edge.
void menuyuAc(QMenu *menu, QWidget *capa) {
    // The size hint is read before the menu has ever been shown, so the style must be applied
    // first or the measured size could differ from the real one.
    menu->ensurePolished();
    const QRect istenen(capa->mapToGlobal(QPoint(capa->width() + 8, 0)), menu->sizeHint());
    const QWidget *pencere = capa->window();
    QRect sinir(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
    // A window partly off the screen must not pull the menu out of view, so only the part of it on
    // the usable screen area counts.
    if (const QScreen *ekran = capa->screen())
        sinir = sinir.intersected(ekran->availableGeometry());
    menu->popup(sinirIcinde(istenen, sinir, 8).topLeft());
}

} // namespace

// ---------------------------------------------------------------------------------------------

namespace {

// The small chevron button of the wide support card.
class MenuDugmesi : public QWidget {
public:
    explicit MenuDugmesi(DestekKarti *kart) : QWidget(kart), kart_(kart) {
        setObjectName(QStringLiteral("destek-menu-ac"));
        setToolTip(QStringLiteral("Yardım menüsü"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(24, 24);
    }

protected:
    // The release stays accepted here and does not travel on to the card, which would otherwise
    // emit acIstendi as well.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            kart_->menuyuDegistir();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        svgCiz(ressam, rect(), KabukIkonlari::sagaOk(), 12, QColor::fromRgba(kOrtaGri));
    }

private:
    DestekKarti *kart_;
};

} // namespace

DestekKarti::DestekKarti(QWidget *ust) : QWidget(ust), menuDugmesi_(new MenuDugmesi(this)) {
    setObjectName(QStringLiteral("destek-karti"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Takes the card's whole state in one call; the stored values are what paintEvent, sizeHint and
// the tooltip read afterwards.
void DestekKarti::ayarla(const QString &etiket, qint64 okunmamis, bool aktif, bool dar) {
    // The sidebar sets its cards again on every route, menu and summary change: a card that
    // shows the same is not painted again.
    const bool degisti = etiket != etiket_ || okunmamis != okunmamis_ || aktif != aktif_ || dar != dar_;
    etiket_ = etiket;
    okunmamis_ = okunmamis;
    aktif_ = aktif;
    // The narrow form has no chevron button to anchor the menu to, so a change of form closes an
    // open one.
    if (dar != dar_ && menu_)
        menu_->close();
    dar_ = dar;
    menuDugmesi_->setVisible(!dar_);
    setToolTip(dar_ ? etiket_ : QString());
    // Must come after dar_ is set, because sizeHint reads it: 44 pixels high when narrow, 64 when
    // wide.
    setFixedHeight(sizeHint().height());
    if (degisti)
        update();
}

// Builds the entries as plain data, without a widget, and menuyuDegistir turns them into rows. A
// count of 0 leaves the badge out altogether instead of showing a zero.
QList<KartMenuMaddesi> DestekKarti::menuMaddeleri(qint64 okunmamis) {
    using T = KartMenuMaddesi::Tur;
    return {
        {.tur = T::baslik, .baslik = QStringLiteral("YARDIM")},
        {.tur = T::madde,
         .baslik = QStringLiteral("Destek Merkezi"),
         .altBaslik = QStringLiteral("Taleplerim ve yazışmalar"),
         .ikon = {0xF075, IkonStili::Cizgi},
         .rota = QStringLiteral("/destek"),
         .rozet = okunmamis >= 1 ? std::optional<qint64>(okunmamis) : std::nullopt},
        {.tur = T::madde,
         .baslik = QStringLiteral("Yeni destek talebi"),
         .altBaslik = QStringLiteral("Ekibimize yazın"),
         .ikon = {0xF055, IkonStili::Dolu},
         .rota = QStringLiteral("/destek/yeni")},
        {.tur = T::ayirici},
        {.tur = T::madde,
         .baslik = QStringLiteral("Akademi"),
         .altBaslik = QStringLiteral("Adım adım kurulum rehberleri"),
         .ikon = {0xF19D, IkonStili::Dolu},
         .rota = QStringLiteral("/akademi")},
    };
}

// A closed menu lives on until the event loop deletes it, so a non-null pointer alone does not
// mean that it is open.
QMenu *DestekKarti::acikMenu() const {
    return menu_ && menu_->isVisible() ? menu_.data() : nullptr;
}

// A second call closes the menu instead of stacking another on top. In the narrow form nothing
// opens.
void DestekKarti::menuyuDegistir() {
    if (menu_) {
        menu_->close();
        return;
    }
    if (dar_)
        return;
    menu_ = menuKur(this);
    for (const KartMenuMaddesi &m : menuMaddeleri(okunmamis_)) {
        switch (m.tur) {
        case KartMenuMaddesi::Tur::baslik:
            baslikEkle(menu_, m.baslik);
            break;
        case KartMenuMaddesi::Tur::ayirici:
            menu_->addSeparator();
            break;
        case KartMenuMaddesi::Tur::madde: {
            const QString rota = m.rota;
            // The row's callback outlives the call that made it, so it holds the card through a
            // guarded pointer and does nothing if the card has gone.
            QPointer<DestekKarti> ben(this);
            auto *satir = new MenuSatiri(menu_, 236, [ben, rota] {
                if (ben)
                    Q_EMIT ben->maddeSecildi(rota);
            });
            satir->baslik = m.baslik;
            satir->altBaslik = m.altBaslik;
            satir->ikon = m.ikon;
            // The row shows the exact count while the card caps it: with 150 unread the card reads
            // 99+ and the row 150.
            if (m.rozet)
                satir->rozet = QString::number(*m.rozet);
            satirEkle(menu_, satir, QStringLiteral("destek-menu-") + rota);
            break;
        }
        }
    }
    // Anchored to the button, not the card. On a card 199 wide the button ends at 191, so the 8
    // pixel gap puts the menu at the card's right edge.
    menuyuAc(menu_, menuDugmesi_);
}

// Only the height is binding, as ayarla fixes it; the width is a hint, since the size policy lets
// the card expand.
QSize DestekKarti::sizeHint() const {
    return dar_ ? QSize(63, 44) : QSize(199, 64);
}

// Keeps the button 8 pixels from the right edge and centred in height: on a 199 by 64 card it
// lands at 167, 20.
void DestekKarti::resizeEvent(QResizeEvent *) {
    menuDugmesi_->move(width() - menuDugmesi_->width() - 8, (height() - menuDugmesi_->height()) / 2);
}

// kesikEtiket_ comes from the last paint, so the tip matches what is on screen at that moment.
bool DestekKarti::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip && kartIpucu(this, olay, kesikEtiket_, etiket_))
        return true;
    return QWidget::event(olay);
}

void DestekKarti::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void DestekKarti::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

void DestekKarti::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        Q_EMIT acIstendi();
}

void DestekKarti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const bool vurgulu = uzerinde_ || aktif_;
    // 99 is still written out; from 100 on the text becomes 99+, which keeps the badge narrow.
    const QString sayi = okunmamis_ > 99 ? QStringLiteral("99+") : QString::number(okunmamis_);
    // Cleared on each paint, so that a rectangle from an earlier wide paint does not linger when
    // the narrow branch returns early.
    kesikEtiket_ = QRectF();
    if (dar_) {
        const QRectF hucre((width() - 44) / 2.0, 0, 44, 44);
        if (vurgulu) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(QColor::fromRgba(kAktifZemin));
            ressam.drawRoundedRect(hucre, 10, 10);
        }
        diskCiz(ressam, hucre.center());
        svgCiz(ressam, hucre, KabukIkonlari::soruIsareti(), 16, QColor::fromRgba(kMetin));
        if (rozetGorunur()) {
            const QSizeF boyut = sayiRozetiBoyutu(font(), sayi);
            // The badge sits on the cell's top right corner and sticks out 2 pixels to its right.
            sayiRozetiCiz(
                ressam, QRectF(hucre.right() - boyut.width() + 2, hucre.top(), boyut.width(), boyut.height()),
                sayi);
        }
        return;
    }
    // The half pixel inset centres the 1 pixel border on the pixel grid, so it is drawn sharp and
    // stays inside the widget.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(QColor::fromRgba(kCizgi), 1));
    ressam.setBrush(vurgulu ? QColor::fromRgba(kAktifZemin) : QColor(Tema::Palet::beyaz));
    ressam.drawRoundedRect(kutu, 12, 12);
    const QPointF merkez(10 + kDisk / 2, height() / 2.0);
    diskCiz(ressam, merkez);
    svgCiz(ressam, QRectF(merkez.x() - 8, merkez.y() - 8, 16, 16), KabukIkonlari::soruIsareti(), 16,
           QColor::fromRgba(kMetin));

    const qreal x = 10 + kDisk + 10;
    // Leaves out the button with its 8 pixel margin and a gap of 4. At a width of 199 the text
    // runs from 48 to 163, so 115 pixels are shared by label and badge.
    const qreal sag = width() - 8 - 24 - 4;
    const QFont etiketYazi = yazi(font(), 12.5, 600);
    qreal rozetGenislik = 0;
    QSizeF rozetBoyu;
    if (rozetGorunur()) {
        rozetBoyu = sayiRozetiBoyutu(font(), sayi);
        rozetGenislik = rozetBoyu.width() + 6;
    }
    // The badge's room is taken off first: a long label is shortened and the badge stays whole.
    const QString etiket = sigdir(etiketYazi, etiket_, sag - x - rozetGenislik);
    ressam.setFont(etiketYazi);
    ressam.setPen(QColor::fromRgba(kKoyu));
    const QRectF etiketAlani(x, 10, sag - x, 18);
    kesikEtiket_ = etiket != etiket_ ? etiketAlani : QRectF();
    ressam.drawText(etiketAlani, Qt::AlignLeft | Qt::AlignVCenter, etiket);
    if (rozetGorunur()) {
        // Placed after the shortened label, so the badge moves with the text and is not pinned to
        // the right.
        const qreal rx = x + QFontMetricsF(etiketYazi).horizontalAdvance(etiket) + 6;
        sayiRozetiCiz(ressam,
                      QRectF(rx, etiketAlani.center().y() - rozetBoyu.height() / 2, rozetBoyu.width(),
                             rozetBoyu.height()),
                      sayi);
    }
    const QFont altYazi = yazi(font(), 11, 400);
    ressam.setFont(altYazi);
    ressam.setPen(QColor::fromRgba(kOrtaGri));
    ressam.drawText(QRectF(x, 29, sag - x, 30), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    QStringLiteral("Yardım ve destek için buradayız."));
}

// ---------------------------------------------------------------------------------------------

YazilimKarti::YazilimKarti(TokensizIstemci &gorseller, QWidget *ust) : QWidget(ust), gorseller_(gorseller) {
    setObjectName(QStringLiteral("yazilim-karti"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Works like the support card's ayarla, but a menu that is already open keeps the rows it was
// built from; new entries show at the next opening.
void YazilimKarti::ayarla(const QList<YazilimSatiri> &satirlar, bool dar) {
    const bool degisti = satirlar != satirlar_ || dar != dar_;
    satirlar_ = satirlar;
    // The narrow form can open this menu too, but its place was worked out from the card's old
    // width, so a change of form closes it.
    if (dar != dar_ && menu_)
        menu_->close();
    dar_ = dar;
    setToolTip(dar_ ? QStringLiteral("Software") : QString());
    setFixedHeight(sizeHint().height());
    if (degisti)
        update();
}

// Two entries named A and B give "A · B"; an empty list gives an empty string. The paint and the
// tooltip both use it, so the tip shows the full form of the cut line.
QString YazilimKarti::ozetSatiri(const QList<YazilimSatiri> &satirlar) {
    QStringList adlar;
    for (const YazilimSatiri &s : satirlar)
        adlar.append(s.ad);
    return adlar.join(QStringLiteral(" · "));
}

// Decides what may be handed to the desktop: only a well-formed https address with a host. An http
// address, a local file or an empty string gives nullopt, and ac then opens nothing.
std::optional<QUrl> YazilimKarti::acilacakAdres(const YazilimSatiri &satir) {
    const QUrl url(satir.adres, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QMenu *YazilimKarti::acikMenu() const {
    return menu_ && menu_->isVisible() ? menu_.data() : nullptr;
}

// The menu is closed even when the address is refused. After a row click it is already closed, so
// this matters for other callers.
void YazilimKarti::ac(const YazilimSatiri &satir) {
    if (menu_)
        menu_->close();
    if (const std::optional<QUrl> url = acilacakAdres(satir))
        QDesktopServices::openUrl(*url);
}

// Unlike the support card's menu this one opens in both forms, because the card itself is the
// anchor.
void YazilimKarti::degistir() {
    if (menu_) {
        menu_->close();
        return;
    }
    menu_ = menuKur(this);
    baslikEkle(menu_, QStringLiteral("SOFTWARE"));
    for (const YazilimSatiri &s : satirlar_) {
        QPointer<YazilimKarti> ben(this);
        // The entry is captured by value, so a later ayarla that replaces satirlar_ cannot change
        // or invalidate what this row opens.
        auto *satir = new MenuSatiri(menu_, 250, [ben, s] {
            if (ben)
                ben->ac(s);
        });
        satir->baslik = s.ad;
        satir->altBaslik = s.alt;
        satir->beta = s.beta;
        satir->sonIkon = s.indir ? kIndir : kYeniPencere;
        if (s.logo.startsWith(u"https://")) {
            // Until the logo comes, and when it cannot be had, the apps symbol stands in.
            satir->ikon = kUygulamalar;
            // The picture may arrive after the menu has closed and taken the row with it, hence
            // the guarded pointer. A null picture leaves logo null, and the row goes on painting
            // its symbol.
            QPointer<MenuSatiri> hedef(satir);
            gorseller_.gorselGetir(QUrl(s.logo, QUrl::StrictMode), satir, [hedef](const QImage &resim) {
                if (hedef) {
                    hedef->logo = resim;
                    hedef->update();
                }
            });
        } else {
            satir->ikon = s.indir ? kMasaustu : kUygulamalar;
        }
        satirEkle(menu_, satir, QStringLiteral("yazilim-") + s.ad);
    }
    menuyuAc(menu_, this);
}

QSize YazilimKarti::sizeHint() const {
    return dar_ ? QSize(63, 44) : QSize(199, 52);
}

void YazilimKarti::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void YazilimKarti::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

void YazilimKarti::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        degistir();
}

// The summary is joined again from the current entries, while the area to hover over is the one
// stored by the last paint.
bool YazilimKarti::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip && kartIpucu(this, olay, kesikOzet_, ozetSatiri(satirlar_)))
        return true;
    return QWidget::event(olay);
}

void YazilimKarti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    kesikOzet_ = QRectF();
    if (dar_) {
        // Narrow, the card is only the disc and its symbol; the name is left to the widget tooltip
        // that ayarla sets.
        const QPointF merkez(width() / 2.0, height() / 2.0);
        diskCiz(ressam, merkez);
        ikonCiz(ressam, QRectF(merkez.x() - 8, merkez.y() - 8, 16, 16), kUygulamalar, 12,
                QColor::fromRgba(kMetin));
        return;
    }
    if (uzerinde_) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(QColor::fromRgba(kAktifZemin));
        ressam.drawRoundedRect(QRectF(rect()), 12, 12);
    }
    const QPointF merkez(10 + kDisk / 2, height() / 2.0);
    diskCiz(ressam, merkez);
    ikonCiz(ressam, QRectF(merkez.x() - 8, merkez.y() - 8, 16, 16), kUygulamalar, 12,
            QColor::fromRgba(kMetin));
    const qreal x = 10 + kDisk + 10;
    // Keeps the text 4 pixels clear of the chevron, which starts at width() - 22. At a width of
    // 199 the summary gets 48 to 173, that is 125 pixels.
    const qreal sag = width() - 26;
    ressam.setFont(yazi(font(), 12.5, 600));
    ressam.setPen(QColor::fromRgba(kKoyu));
    ressam.drawText(QRectF(x, 8, sag - x, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Software"));
    const QFont altYazi = yazi(font(), 11, 400);
    ressam.setFont(altYazi);
    ressam.setPen(QColor::fromRgba(kOrtaGri));
    const QString ozet = ozetSatiri(satirlar_);
    const QString sigan = sigdir(altYazi, ozet, sag - x);
    const QRectF ozetAlani(x, 26, sag - x, 18);
    // A null rectangle means the summary fitted, and kartIpucu then shows no tip.
    kesikOzet_ = sigan != ozet ? ozetAlani : QRectF();
    ressam.drawText(ozetAlani, Qt::AlignLeft | Qt::AlignVCenter, sigan);
    svgCiz(ressam, QRectF(width() - 22, 0, 12, height()), KabukIkonlari::sagaOk(), 12,
           QColor::fromRgba(kAcikGri));
}

} // namespace tarvix
