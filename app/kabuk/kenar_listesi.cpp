/*
 * Builds, animates, paints and hit-tests the sidebar's list as a flat list of row rectangles.
 * ayarla stores the menu and sets the folding targets, and yerlesimKur turns that state into
 * satirlar_, which painting, mouse handling and tooltips read. Layout runs again on every
 * animation frame, so a pointer into satirlar_ holds only until the next yerlesimKur; the hovered
 * and the pressed row are therefore remembered by key. Painting writes back where connection dots
 * and cut labels ended up, so ipucu can answer only from the last paint. Clicks and rail hovers
 * leave as signals.
 */
#include "app/core/duz_metin.h"
#include "app/kabuk/kenar_listesi.h"

#include "app/bildirim/baglanti_noktasi.h"
#include "app/core/tema.h"
#include "app/kabuk/kabuk_ikonlari.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kabuk/menu_cipi.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tarvix {

using namespace kenar;

namespace {

constexpr qreal kModulYuksekligi = 36;
constexpr qreal kAltYuksekligi = 30;
constexpr qreal kAyracYuksekligi = 26;
constexpr qreal kRayHucresi = 42;
// Lines sub names up with module names: a sub row's content starts at 36 + 8 = 44, a module's
// label at 8 + 36 = 44.
constexpr qreal kAltGirinti = 36;
constexpr QRgb kSolukNokta = Tema::Palet::gri300;

QString modulAnahtari(int i) {
    return QStringLiteral("m%1").arg(i);
}

// The dot keeps the two indices apart: module 1 with entry 12 gives a1.12 and module 11 with entry
// 2 gives a11.2, where both would otherwise read a112.
QString altAnahtari(int m, int a) {
    return QStringLiteral("a%1.%2").arg(m).arg(a);
}

} // namespace

KenarListesi::KenarListesi(QWidget *ust) : QWidget(ust) {
    // Without tracking, move events arrive only while a button is held, and rows would not light
    // up under a free pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // About 60 frames a second; the timer runs only while animasyonuSur finds a transition in
    // progress.
    kare_.setInterval(16);
    connect(&kare_, &QTimer::timeout, this, &KenarListesi::animasyonuSur);
}

void KenarListesi::ayarla(const SunucuMenuAgaci &menu, const QString &rota,
                          const std::optional<UstCubukOzeti> &ozet, bool dar,
                          const std::optional<QString> &genisletilen, bool animasyon) {
    // Must be taken before dar_ is overwritten below.
    const bool formDegisti = dar != dar_;
    menu_ = menu;
    rota_ = rota;
    dar_ = dar;
    genis_ = kenar::genisOgeler(menu_, rota_, genisletilen);
    ray_ = kenar::rayOgeleri(menu_, rota_);
    // Keyed by module index, so the lists have to be rebuilt whenever menu_ is replaced. A module
    // without sub entries gets no key at all.
    altlar_.clear();
    for (int i = 0; i < menu_.moduller.size(); ++i)
        if (!menu_.moduller[i].altlar.isEmpty())
            altlar_.insert(i, altListe(menu_.moduller[i], rota_, ozet));

    // With the same open module and animation on, the folding is left alone, so a refresh of the
    // menu or the badges does not restart a running fold. Without animation the values are set
    // even when the open module is unchanged.
    if (genisletilen != genisletilen_ || !animasyon) {
        for (const SunucuMenuModul &modul : menu_.moduller) {
            // An empty genisletilen equals no key, so every module then folds shut. At most the
            // one named module heads for 1.
            const qreal hedef = genisletilen == modul.anahtar ? 1 : 0;
            if (animasyon) {
                katlama_.hedefle(modul.anahtar, hedef);
                ok_.hedefle(modul.anahtar, hedef);
            } else {
                katlama_.koy(modul.anahtar, hedef);
                ok_.koy(modul.anahtar, hedef);
            }
        }
        genisletilen_ = genisletilen;
    }
    // Row keys differ between the forms (m and a in the wide one, r in the rail), so a key kept
    // from the old form would match no row of the new one.
    if (formDegisti)
        uzerinde_.clear();
    yerlesimKur();
    animasyonuSur();
}

void KenarListesi::animasyonuSur() {
    // Read before the layout, so the call that finds everything finished still lays out and paints
    // the end values before it stops the timer.
    const bool suruyor = katlama_.suruyor() || ok_.suruyor() || vurgu_.suruyor();
    yerlesimKur();
    update();
    if (suruyor && !kare_.isActive())
        kare_.start();
    else if (!suruyor)
        kare_.stop();
}

void KenarListesi::yerlesimKur() {
    satirlar_.clear();
    // The floor keeps the columns sensible while the widget is narrower than its form, for
    // instance before its parent has sized it.
    const qreal w = std::max(width(), dar_ ? 63 : 215);
    qreal y = 6;
    if (dar_) {
        y = 8;
        for (int i = 0; i < ray_.size(); ++i) {
            const RayOge &oge = ray_[i];
            if (oge.tur == RayOge::Tur::ayirici) {
                // A 1 px line with 6 px above and below it, which makes the step of 13.
                satirlar_.append(
                    Satir{.tur = Satir::Tur::ayirici, .kutu = QRectF(14, y + 6, w - 28, 1), .oge = i});
                y += 13;
                continue;
            }
            // Cells are centred on a whole pixel: at width 63, (63 - 42) / 2 = 10.5 becomes 10.
            // The key's leading r is what uzerindeAyarla recognises a rail row by.
            satirlar_.append(
                Satir{.tur = Satir::Tur::ray,
                      .kutu = QRectF(std::floor((w - kRayHucresi) / 2), y, kRayHucresi, kRayHucresi),
                      .oge = i,
                      .modul = oge.modulIndeksi,
                      .anahtar = QStringLiteral("r%1").arg(oge.modulIndeksi),
                      .hedef = oge.hedef});
            y += kRayHucresi + 4;
        }
    } else {
        for (int i = 0; i < genis_.size(); ++i) {
            const GenisOge &oge = genis_[i];
            switch (oge.tur) {
            case GenisOge::Tur::baslik: {
                // The first heading only adds 6 to the top margin; later ones get 16 to part their
                // group from the rows above. A first heading thus lies at 6 + 6 = 12 and the next
                // row starts at 34.
                y += oge.ilkBaslik ? 6 : 16;
                satirlar_.append(
                    Satir{.tur = Satir::Tur::baslik, .kutu = QRectF(18, y, w - 30, 18), .oge = i});
                y += 22;
                break;
            }
            case GenisOge::Tur::modul: {
                // Either hedef or modulTikla is set, or neither; a row with neither keeps the
                // arrow cursor and reports no click.
                satirlar_.append(Satir{.tur = Satir::Tur::modul,
                                       .kutu = QRectF(8, y, w - 16, kModulYuksekligi),
                                       .oge = i,
                                       .modul = oge.modulIndeksi,
                                       .anahtar = modulAnahtari(oge.modulIndeksi),
                                       .hedef = oge.eylem && oge.eylem->tur == Eylem::Tur::git
                                                    ? std::optional<QString>(oge.eylem->rota)
                                                    : std::nullopt,
                                       .modulTikla = oge.eylem && oge.eylem->tur == Eylem::Tur::modulTikla});
                y += kModulYuksekligi + 2;
                break;
            }
            case GenisOge::Tur::altYuva: {
                const QList<AltOge> liste = altlar_.value(oge.modulIndeksi);
                qreal tam = 4;
                for (const AltOge &alt : liste)
                    tam += alt.ayrac ? kAyracYuksekligi : kAltYuksekligi;
                // The slot's height is the full height times the fold value, while the rows inside
                // keep their full size and are cut by kirpma. One separator and three entries need
                // 4 + 26 + 90 = 120; at 0.25 the slot is 30 high, so the separator shows whole,
                // the first entry shows 4 px and the other two get no row.
                const qreal oran = katlama_.deger(menu_.moduller[oge.modulIndeksi].anahtar);
                const qreal gorunen = std::round(tam * oran);
                const QRectF yuva(0, y, w, gorunen);
                qreal sy = y;
                if (gorunen > 0) {
                    for (int a = 0; a < liste.size(); ++a) {
                        const AltOge &alt = liste[a];
                        const qreal h = alt.ayrac ? kAyracYuksekligi : kAltYuksekligi;
                        if (sy < y + gorunen)
                            satirlar_.append(Satir{.tur = alt.ayrac ? Satir::Tur::ayrac : Satir::Tur::alt,
                                                   .kutu = QRectF(kAltGirinti, sy, w - kAltGirinti - 8, h),
                                                   .kirpma = yuva,
                                                   .oge = a,
                                                   .modul = oge.modulIndeksi,
                                                   .alt = alt.altIndeksi,
                                                   .anahtar = altAnahtari(oge.modulIndeksi, alt.altIndeksi),
                                                   .hedef = alt.ayrac ? std::nullopt : alt.hedef});
                        sy += h;
                    }
                }
                // Advances by the visible part only, so the modules below slide along with the
                // fold.
                y += gorunen;
                break;
            }
            }
        }
    }
    yukseklik_ = int(std::ceil(y + 8));
    // A new minimum can resize the widget, and resizeEvent lays out again; that second pass finds
    // the height unchanged and ends here. updateGeometry tells the surrounding layout that
    // sizeHint has changed.
    if (minimumHeight() != yukseklik_) {
        setMinimumHeight(yukseklik_);
        updateGeometry();
    }
}

QSize KenarListesi::sizeHint() const {
    return {dar_ ? 63 : 215, yukseklik_};
}

QRect KenarListesi::modulKutusu(int modulIndeksi) const {
    for (const Satir &s : satirlar_)
        if ((s.tur == Satir::Tur::modul || s.tur == Satir::Tur::ray) && s.modul == modulIndeksi)
            return s.kutu.toAlignedRect();
    return {};
}

// Cut to the folding slot, so a half-folded row gives only its visible part. A row that starts
// below the slot is not in satirlar_ and yields an empty rectangle.
QRect KenarListesi::altKutusu(int modulIndeksi, int altIndeksi) const {
    for (const Satir &s : satirlar_)
        if ((s.tur == Satir::Tur::alt || s.tur == Satir::Tur::ayrac) && s.modul == modulIndeksi &&
            s.alt == altIndeksi)
            return s.kutu.intersected(s.kirpma).toAlignedRect();
    return {};
}

const KenarListesi::Satir *KenarListesi::satirBul(const QPointF &nokta) const {
    for (const Satir &s : satirlar_) {
        // Headings and rail separators have no key and do not react to the pointer. Separators
        // inside a sub list can be found, but carry no action.
        if (s.tur == Satir::Tur::baslik || s.tur == Satir::Tur::ayirici)
            continue;
        // The clip matters during a fold: the hidden part of a sub row overlaps the module below
        // it and would otherwise take that module's clicks.
        const QRectF alan = s.kirpma.isNull() ? s.kutu : s.kutu.intersected(s.kirpma);
        if (alan.contains(nokta))
            return &s;
    }
    return nullptr;
}

void KenarListesi::uzerindeAyarla(const Satir *satir) {
    const QString yeni = satir ? satir->anahtar : QString();
    // Moves within one row end here, so signals and fades start only when the row changes.
    if (yeni == uzerinde_)
        return;
    const bool eskiRay = uzerinde_.startsWith(u'r');
    if (!uzerinde_.isEmpty())
        vurgu_.hedefle(uzerinde_, 0);
    uzerinde_ = yeni;
    if (!yeni.isEmpty())
        vurgu_.hedefle(yeni, 1);
    setCursor(satir && eylemli(*satir) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Leaving is reported before entering, so going from one rail icon to the next gives rayCikti
    // first and then rayUzerinde.
    if (eskiRay)
        Q_EMIT rayCikti();
    if (satir && satir->tur == Satir::Tur::ray) {
        const QPoint sol = mapTo(window(), satir->kutu.topLeft().toPoint());
        Q_EMIT rayUzerinde(satir->modul, QRectF(QPointF(sol), satir->kutu.size()));
    }
    // Has to come last: it rebuilds satirlar_, the list satir points into.
    animasyonuSur();
}

void KenarListesi::mouseMoveEvent(QMouseEvent *olay) {
    uzerindeAyarla(satirBul(olay->position()));
}

void KenarListesi::resizeEvent(QResizeEvent *) {
    yerlesimKur();
}

void KenarListesi::leaveEvent(QEvent *) {
    uzerindeAyarla(nullptr);
}

void KenarListesi::mousePressEvent(QMouseEvent *olay) {
    const Satir *s = olay->button() == Qt::LeftButton ? satirBul(olay->position()) : nullptr;
    // The key is kept rather than the pointer, because a running animation may rebuild the rows
    // between press and release.
    basilan_ = s ? s->anahtar : QString();
}

void KenarListesi::mouseReleaseEvent(QMouseEvent *olay) {
    const Satir *s = olay->button() == Qt::LeftButton ? satirBul(olay->position()) : nullptr;
    // Cleared on every release, whichever button it was. A click counts only if it ends on the row
    // where it began; after a press on empty ground the stored key is empty and matches no row
    // that satirBul returns.
    const QString basilan = std::exchange(basilan_, QString());
    if (!s || s->anahtar != basilan)
        return;
    if (s->modulTikla)
        Q_EMIT modulTiklandi(s->modul);
    else if (s->hedef)
        Q_EMIT gitIstendi(*s->hedef);
}

QString KenarListesi::ipucu(const QPointF &nokta) const {
    // The dot is checked first and with 3 px of slack around it, as it is small to aim at.
    for (const Satir &s : satirlar_)
        if (!s.nokta.isNull() && s.nokta.adjusted(-3, -3, 3, 3).contains(nokta))
            return BaglantiNoktasi::kIpucu;
    for (const auto &[alan, metin] : kesikler_)
        if (alan.contains(nokta))
            return metin;
    return QString();
}

bool KenarListesi::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *yardim = static_cast<QHelpEvent *>(olay);
        if (const QString metin = ipucu(yardim->pos()); !metin.isEmpty()) {
            QToolTip::showText(yardim->globalPos(), duzIpucu(metin), this);
            return true;
        }
        QToolTip::hideText();
        // Marks the event as not handled, since there is nothing to show at this point.
        olay->ignore();
        return true;
    }
    return QWidget::event(olay);
}

void KenarListesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // The loop below paints every row whatever region the event names, so the list can be emptied
    // and collected afresh each time.
    kesikler_.clear();
    for (Satir &s : satirlar_) {
        // Keeps one row's clip, half opacity and font from reaching the next.
        ressam.save();
        if (!s.kirpma.isNull())
            ressam.setClipRect(s.kirpma);
        switch (s.tur) {
        case Satir::Tur::baslik:
            ressam.setFont(yazi(font(), 10.5, 700));
            ressam.setPen(QColor::fromRgba(kAcikGri));
            ressam.drawText(s.kutu, Qt::AlignLeft | Qt::AlignVCenter,
                            etiketSigdir(ressam.font(), genis_[s.oge].baslik, s.kutu));
            break;
        case Satir::Tur::modul:
            modulCiz(ressam, s);
            break;
        case Satir::Tur::alt:
            altCiz(ressam, s);
            break;
        case Satir::Tur::ayrac:
            ayracCiz(ressam, s);
            break;
        case Satir::Tur::ray:
            rayCiz(ressam, s);
            break;
        case Satir::Tur::ayirici:
            ressam.fillRect(s.kutu, QColor::fromRgba(kCizgi));
            break;
        }
        ressam.restore();
    }
}

void KenarListesi::modulCiz(QPainter &ressam, const Satir &s) const {
    const GenisOge &oge = genis_[s.oge];
    const SunucuMenuModul &modul = menu_.moduller[s.modul];
    const qreal vurgu = vurgu_.deger(s.anahtar);
    if (!modul.acik)
        ressam.setOpacity(0.5);
    if (oge.aktif) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(QColor::fromRgba(kAktifZemin));
        ressam.drawRoundedRect(s.kutu, 8, 8);
    } else if (modul.acik && vurgu > 0) {
        QColor zemin = QColor::fromRgba(kUzerindeZemin);
        zemin.setAlphaF(float(vurgu));
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin);
        ressam.drawRoundedRect(s.kutu, 8, 8);
    }
    const QColor ikonRengi = oge.aktif
                                 ? QColor::fromRgba(kKoyu)
                                 : karistir(QColor::fromRgba(kOrtaGri), QColor::fromRgba(kMetin), vurgu);
    svgCiz(ressam, QRectF(s.kutu.x() + 10, s.kutu.y(), 16, s.kutu.height()), modul.ikonSvg, 16, ikonRengi);

    // sag is the right limit of the label and moves left past whatever is drawn there. At width
    // 215 the row ends at 207, so sag starts at 197; an arrow takes 185 to 197 and leaves 179, and
    // the label from x = 44 has 135 px.
    qreal sag = s.kutu.right() - 10;
    if (!modul.acik) {
        const QString metin =
            modul.anahtar == u"eticaret" ? QStringLiteral("Ayar Gerekli") : QStringLiteral("Yakında");
        const QSizeF boyut = rozetBoyutu(font(), metin);
        const QRectF alan(sag - boyut.width(), s.kutu.center().y() - boyut.height() / 2, boyut.width(),
                          boyut.height());
        rozetCiz(ressam, alan, metin, false);
        sag = alan.left() - 6;
    } else if (!modul.altlar.isEmpty()) {
        const QPointF merkez(sag - 6, s.kutu.center().y());
        ressam.save();
        ressam.translate(merkez);
        // Turns the right-pointing arrow to point down as ok_ goes from 0 to 1.
        ressam.rotate(90 * ok_.deger(modul.anahtar));
        svgCiz(ressam, QRectF(-6, -6, 12, 12), KabukIkonlari::sagaOk(), 12,
               oge.aktif || vurgu > 0.5 ? QColor::fromRgba(kMetin) : QColor::fromRgba(kAcikGri));
        ressam.restore();
        sag -= 18;
    }
    const QFont f = yazi(font(), 13, oge.aktif ? 600 : 500);
    ressam.setFont(f);
    ressam.setPen(QColor::fromRgba(oge.aktif ? kKoyu : kMetin));
    const qreal x = s.kutu.x() + 36;
    const QRectF alan(x, s.kutu.y(), sag - x, s.kutu.height());
    ressam.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter, etiketSigdir(f, modul.etiket, alan));
}

QString KenarListesi::etiketSigdir(const QFont &yazi, const QString &etiket, const QRectF &alan) const {
    const QString sigan = sigdir(yazi, etiket, alan.width());
    if (sigan != etiket)
        kesikler_.append({alan, etiket});
    return sigan;
}

QPixmap KenarListesi::cip(const std::optional<QString> &pazaryeri, const QString &ikon) const {
    const qreal oran = devicePixelRatioF();
    // The screen's pixel ratio is part of the key, so a move to a screen with another scale draws
    // a new pixmap instead of stretching the old one.
    const QString anahtar = pazaryeri.value_or(QString()) + u'|' + ikon + u'|' + QString::number(oran);
    auto it = cipler_.constFind(anahtar);
    if (it != cipler_.cend())
        return *it;
    MenuCipi parca(pazaryeri, ikon);
    parca.resize(MenuCipi::kBoyut);
    QPixmap resim(MenuCipi::kBoyut * oran);
    // Set before rendering, so the chip paints in its logical size on a pixmap that has kBoyut
    // times the ratio in real pixels.
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    // DrawChildren alone leaves out the widget's window background, which keeps the pixmap
    // transparent around the chip.
    parca.render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    cipler_.insert(anahtar, resim);
    return resim;
}

const AltOge *KenarListesi::altOge(const Satir &s) const {
    // QHash::value() hands back a copy: a reference into it would outlive it.
    const auto liste = altlar_.constFind(s.modul);
    if (liste == altlar_.cend() || s.oge < 0 || s.oge >= liste->size())
        return nullptr;
    return &liste->at(s.oge);
}

void KenarListesi::altCiz(QPainter &ressam, const Satir &s) const {
    const AltOge *bulunan = altOge(s);
    if (!bulunan)
        return;
    const AltOge &oge = *bulunan;
    const SunucuMenuAlt &alt = menu_.moduller[s.modul].altlar[s.alt];
    const qreal vurgu = vurgu_.deger(s.anahtar);
    // Reset on every paint, so a row that is no longer connected does not keep a tooltip for its
    // old dot. The row is an element of the non-const satirlar_ handed on by paintEvent, which
    // makes the cast valid.
    const_cast<Satir &>(s).nokta = QRectF();
    if (!alt.acik && !alt.kurulumGerekli)
        ressam.setOpacity(0.5);
    if (!oge.aktif && oge.hedef && vurgu > 0) {
        QColor zemin = QColor::fromRgba(kUzerindeZemin);
        zemin.setAlphaF(float(vurgu));
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin);
        ressam.drawRoundedRect(s.kutu.adjusted(0, 1, 0, -1), 7, 7);
    }
    qreal x = s.kutu.x() + 8;
    if (MenuCipi::gosterilir(alt.pazaryeri, alt.ikon)) {
        const QRectF alan(x, s.kutu.center().y() - MenuCipi::kBoyut.height() / 2.0, MenuCipi::kBoyut.width(),
                          MenuCipi::kBoyut.height());
        ressam.drawPixmap(alan.topLeft(), cip(alt.pazaryeri, alt.ikon));
        x += MenuCipi::kBoyut.width() + 7;
    } else if (oge.cipliListe) {
        // No chip to draw, but the name still moves in by a chip's width and gap, level with
        // entries that have one.
        x += MenuCipi::kBoyut.width() + 7;
    }

    qreal sag = s.kutu.right() - 8;
    if (oge.baglanti && oge.baglanti->bagli) {
        const QRectF nokta(sag - BaglantiNoktasi::kCap, s.kutu.center().y() - BaglantiNoktasi::kCap / 2.0,
                           BaglantiNoktasi::kCap, BaglantiNoktasi::kCap);
        BaglantiNoktasi::ciz(ressam, nokta.topLeft());
        const_cast<Satir &>(s).nokta = nokta;
        sag = nokta.left() - BaglantiNoktasi::kSolBosluk;
    } else {
        QString rozet;
        bool soluk = false;
        // A missing connection outranks the entry's own state: the pill for a closed entry is
        // considered only when there is no connection information.
        if (oge.baglanti && !oge.baglanti->bagli) {
            rozet = QStringLiteral("Bağlı değil");
            soluk = true;
        } else if (!alt.acik) {
            rozet = alt.kurulumGerekli ? QStringLiteral("Kurulum Gerekli") : QStringLiteral("Yakında");
        }
        if (!rozet.isEmpty()) {
            const QSizeF boyut = rozetBoyutu(font(), rozet);
            // Measured in the same size and weight the name is drawn with below; the two have to
            // change together or the fit test goes wrong.
            const qreal adGenisligi =
                QFontMetricsF(yazi(font(), 12.75, oge.aktif ? 600 : 400)).horizontalAdvance(alt.etiket);
            // At width 215 without a chip, x is 44 and sag 199. A 70 px name with a 60 px pill
            // needs 44 + 70 + 6 + 60 = 180 and fits; with a 90 px pill it needs 210, so the dot is
            // drawn and sag becomes 199 - 7 - 6 = 186.
            if (x + adGenisligi + 6 + boyut.width() <= sag) {
                const QRectF alan(sag - boyut.width(), s.kutu.center().y() - boyut.height() / 2,
                                  boyut.width(), boyut.height());
                rozetCiz(ressam, alan, rozet, soluk);
                sag = alan.left() - 6;
            } else {
                // The name comes first: a pill that would cut it ("Tre… Kurulum Gerekli") shrinks
                // to a dot of its colour, its words in the row's tooltip.
                const qreal cap = 7;
                const QRectF nokta(sag - cap, s.kutu.center().y() - cap / 2, cap, cap);
                rozetNoktasiCiz(ressam, nokta, soluk);
                // Added before etiketSigdir can note the name itself. ipucu returns the first
                // match, so a row whose name is cut as well still shows the name together with the
                // pill's words.
                kesikler_.append({s.kutu, alt.etiket + QStringLiteral(" · ") + rozet});
                sag = nokta.left() - 6;
            }
        }
    }
    const QFont f = yazi(font(), 12.75, oge.aktif ? 600 : 400);
    ressam.setFont(f);
    QColor renk = QColor::fromRgba(kOrtaGri);
    if (oge.aktif)
        renk = QColor::fromRgba(Tema::Palet::marka500);
    else
        renk = karistir(renk, QColor::fromRgba(kKoyu), vurgu);
    ressam.setPen(renk);
    const QRectF alan(x, s.kutu.y(), sag - x, s.kutu.height());
    ressam.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter, etiketSigdir(f, alt.etiket, alan));
}

void KenarListesi::ayracCiz(QPainter &ressam, const Satir &s) const {
    const AltOge *oge = altOge(s);
    if (!oge)
        return;
    const QFont f = yazi(font(), 10, 700);
    ressam.setFont(f);
    ressam.setPen(QColor::fromRgba(kMetin));
    const QRectF metinAlani(s.kutu.x() + 8, s.kutu.y() + 6, s.kutu.width() - 8, s.kutu.height() - 6);
    // The 16 px held back leave room for the 8 px gap and at least 8 px of line behind a label
    // that fills its width.
    const QString metin = etiketSigdir(f, oge->etiket, metinAlani.adjusted(0, 0, -16, 0));
    ressam.drawText(metinAlani, Qt::AlignLeft | Qt::AlignVCenter, metin);
    const qreal x = metinAlani.x() + QFontMetricsF(f).horizontalAdvance(metin) + 8;
    if (x < s.kutu.right())
        ressam.fillRect(QRectF(x, metinAlani.center().y(), s.kutu.right() - x, 1), QColor::fromRgba(kCizgi));
}

void KenarListesi::rayCiz(QPainter &ressam, const Satir &s) const {
    const RayOge &oge = ray_[s.oge];
    const SunucuMenuModul &modul = menu_.moduller[s.modul];
    const qreal vurgu = vurgu_.deger(s.anahtar);
    if (!modul.acik)
        ressam.setOpacity(0.5);
    QColor zemin(Qt::transparent);
    // An active icon deepens under the pointer only if its module is open; a closed one keeps the
    // plain active ground.
    if (oge.aktif)
        zemin = modul.acik
                    ? karistir(QColor::fromRgba(kAktifZemin), QColor::fromRgba(Tema::kenarAktifVurgu), vurgu)
                    : QColor::fromRgba(kAktifZemin);
    else if (modul.acik && vurgu > 0) {
        zemin = QColor::fromRgba(kUzerindeZemin);
        zemin.setAlphaF(float(vurgu));
    }
    if (zemin.alpha() > 0) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin);
        ressam.drawRoundedRect(s.kutu, 10, 10);
    }
    const QColor ikonRengi = oge.aktif
                                 ? QColor::fromRgba(kKoyu)
                                 : karistir(QColor::fromRgba(kOrtaGri), QColor::fromRgba(kMetin), vurgu);
    svgCiz(ressam, s.kutu, modul.ikonSvg, 19, ikonRengi);
    // The rail has no arrow, so a small dot at the cell's right edge marks modules that have sub
    // entries.
    if (!modul.altlar.isEmpty()) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(oge.aktif || vurgu > 0.5 ? QColor::fromRgba(kMetin) : QColor::fromRgba(kSolukNokta));
        ressam.drawEllipse(QPointF(s.kutu.right() - 3, s.kutu.center().y()), 1.75, 1.75);
    }
}

} // namespace tarvix
