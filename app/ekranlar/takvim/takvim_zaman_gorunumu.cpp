/*
 * Paints a week or day calendar as a band above a scrolling hour grid and turns mouse input on
 * both into callbacks. girdiAyarla takes the whole input and works out the scale, the placed
 * blocks, the all-day lists and the palettes once; both child widgets then read these through
 * their back pointer when they paint or look up what lies under a point. The derived lists share
 * the day index of girdi_.gunler and hold raw event pointers, so they are rebuilt together with
 * the input that keeps the events alive. A click or drag ends in one of the functions in girdi_,
 * each tested before the call.
 */
#include "app/ekranlar/takvim/takvim_zaman_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_cizim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Keeps the alpha of the value, which QColor's own QRgb constructor would ignore; the see-through
// tints from Tema::saydam depend on it.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// In pixels: the row of day names, and the least height of the band under it, kept even when no
// day has a holiday or an all-day event.
constexpr int kBaslik = 30;
constexpr int kBantEnAz = 30;

// The event under the pointer is now yeni (a hand over one): w drawn again when it changed.
void uzerindeAyarla(QWidget *w, const TkEtkinlik *&uzerinde, const TkEtkinlik *yeni) {
    w->setCursor(yeni ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (yeni != uzerinde) {
        uzerinde = yeni;
        w->update();
    }
}

// The pointer left w: nothing is under it any more.
void ayrilinca(const QEvent *e, QWidget *w, const TkEtkinlik *&uzerinde) {
    if (e->type() == QEvent::Leave && uzerinde) {
        uzerinde = nullptr;
        w->update();
    }
}

} // namespace

namespace takvim_zaman {

// The header with the day names and the band of holidays and all-day chips.
class UstBant : public QWidget {
public:
    // Without mouse tracking Qt sends moves only while a button is down, and a plain hover would
    // go unnoticed.
    explicit UstBant(TakvimZamanGorunumu *g) : QWidget(g), g_(g) { setMouseTracking(true); }

    // sag_ takes off the width of the grid's scroll bar, so a column is as wide here as in Izgara:
    // at 775 pixels with a bar of 17, (775 - 58 - 17) / 7 = 100. The lower bound of 1 avoids a
    // division by zero while no day is set.
    qreal sutun() const {
        return qreal(width() - TakvimZamanGorunumu::kSaatSutunu - sag_) /
               std::max<qsizetype>(1, g_->girdi_.gunler.size());
    }
    void sagBoslukAyarla(int sag) {
        sag_ = sag;
        update();
    }
    // The fullest day sets the height for all. A day needs 4 above, the badge and 2 more if it has
    // holidays, a chip and a gap for each all-day event, and 4 below. These steps have to match
    // cipler and the badge in paintEvent, or chips would run out of the band.
    int bantYuksekligi() const {
        int en = kBantEnAz;
        for (qsizetype j = 0; j < g_->girdi_.gunler.size(); ++j) {
            int h = 4;
            if (!g_->girdi_.tatiller.value(tkGunMetni(g_->girdi_.gunler.at(j))).isEmpty())
                h += kTkRozetYuksekligi + 2;
            h += int(g_->tumGun_.at(j).size()) * (kTkCipYuksekligi + kTkCipAraligi) + 4;
            en = std::max(en, h);
        }
        return en;
    }
    // Reads tumGun_, so girdiAyarla calls it only after refilling that list.
    void yenile() {
        setFixedHeight(kBaslik + bantYuksekligi());
        update();
    }
    // The chip rectangles of a day in the band, in list order.
    QList<QRectF> cipler(int j) const {
        const QDate gun = g_->girdi_.gunler.at(j);
        qreal y = kBaslik + 4;
        if (!g_->girdi_.tatiller.value(tkGunMetni(gun)).isEmpty())
            y += kTkRozetYuksekligi + 2;
        QList<QRectF> r;
        const qreal x = TakvimZamanGorunumu::kSaatSutunu + j * sutun();
        for (qsizetype i = 0; i < g_->tumGun_.at(j).size(); ++i) {
            // The gap comes before the chip and is part of the step, so the first chip stands one
            // gap below the start; 3 pixels stay free on each side of the column.
            r << QRectF(x + 3, y + kTkCipAraligi, sutun() - 6, kTkCipYuksekligi);
            y += kTkCipYuksekligi + kTkCipAraligi;
        }
        return r;
    }
    // Empty over the label column and when no day is shown. Elsewhere the index is clamped, so the
    // strip above the scroll bar counts as the last day. The height of the point is not looked at;
    // callers that must leave out the header row test it themselves.
    std::optional<int> gunAltinda(const QPointF &n) const {
        if (n.x() < TakvimZamanGorunumu::kSaatSutunu || g_->girdi_.gunler.isEmpty())
            return std::nullopt;
        return std::clamp(int((n.x() - TakvimZamanGorunumu::kSaatSutunu) / sutun()), 0,
                          int(g_->girdi_.gunler.size()) - 1);
    }
    // Painting and lookup both take their rectangles from cipler, so a chip reacts exactly where
    // it is drawn. Rectangle i belongs to item i of the day's tumGun_ list.
    const TkEtkinlik *cipAltinda(const QPointF &n) const {
        const auto j = gunAltinda(n);
        if (!j)
            return nullptr;
        const QList<QRectF> c = cipler(*j);
        const QList<const TkEtkinlik *> &liste = g_->tumGun_.at(*j);
        for (qsizetype i = 0; i < c.size(); ++i)
            if (c.at(i).contains(n))
                return liste.at(i);
        return nullptr;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const TkZamanGirdisi &g = g_->girdi_;
        p.fillRect(rect(), renk(P::beyaz));
        const QDate bugun = g.simdi.date();
        // A lone day has room for its full name; with several, the short name is followed by day
        // and month.
        const bool tek = g.gunler.size() == 1;
        p.setFont(dpxYazi(12, QFont::DemiBold));
        p.setPen(renk(P::gri500));
        p.drawText(QRectF(0, kBaslik, TakvimZamanGorunumu::kSaatSutunu, height() - kBaslik), Qt::AlignCenter,
                   QStringLiteral("Tüm gün"));
        for (qsizetype j = 0; j < g.gunler.size(); ++j) {
            const QDate gun = g.gunler.at(j);
            const QRectF sutunAlani(TakvimZamanGorunumu::kSaatSutunu + j * sutun(), 0, sutun(), height());
            const QString ad = tek ? tkGunAdi(gun.dayOfWeek())
                                   : tkKisaGunAdi(gun.dayOfWeek()) + gun.toString(QStringLiteral(" dd.MM"));
            p.setFont(dpxYazi(12.5, QFont::DemiBold));
            p.setPen(renk(gun == bugun ? P::mavi600 : P::gri500));
            p.drawText(QRectF(sutunAlani.left(), 0, sutun(), kBaslik), Qt::AlignCenter, ad);
            const QRectF bant(sutunAlani.left(), kBaslik, sutun(), height() - kBaslik);
            // The highlighted day wins over today when both are the same.
            if (g.vurgu && *g.vurgu == gun)
                p.fillRect(bant, renk(P::amber50));
            else if (gun == bugun)
                p.fillRect(bant, renk(TkPalet::bugunZemin));
            const QList<TkTatil> tatiller = g.tatiller.value(tkGunMetni(gun));
            if (!tatiller.isEmpty())
                tkTatilRozetiCiz(
                    p, QRectF(bant.left() + 3, bant.top() + 4, bant.width() - 6, kTkRozetYuksekligi),
                    tatiller, g.ozelRenkler);
            const QList<QRectF> c = cipler(int(j));
            const QList<const TkEtkinlik *> &liste = g_->tumGun_.at(j);
            for (qsizetype i = 0; i < c.size(); ++i)
                tkCipCiz(p, c.at(i), *liste.at(i), g.ozelRenkler, false, liste.at(i) == uzerinde_);
            p.setPen(renk(TkPalet::izgaraCizgisi));
            p.drawLine(QPointF(sutunAlani.left() + 0.5, 0), QPointF(sutunAlani.left() + 0.5, height()));
        }
        p.setPen(renk(TkPalet::izgaraCizgisi));
        p.drawLine(QPointF(0, kBaslik - 0.5), QPointF(width(), kBaslik - 0.5));
        p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        uzerindeAyarla(this, uzerinde_, cipAltinda(e->position()));
    }
    // A chip comes first and ends the handling even when etkinlikEylemi is not set. A free spot
    // needs the create right and passes 00:00 with false, because the band gives a day but no
    // hour.
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() != Qt::LeftButton || e->position().y() < kBaslik)
            return;
        const TkZamanGirdisi &g = g_->girdi_;
        if (const TkEtkinlik *c = cipAltinda(e->position())) {
            if (g.etkinlikEylemi)
                g.etkinlikEylemi(*c);
            return;
        }
        const auto j = gunAltinda(e->position());
        if (j && g.olusturabilir && g.zamanEylemi)
            g.zamanEylemi(QDateTime(g.gunler.at(*j), QTime(0, 0)), false);
    }
    // A chip's text goes before the day's holidays, and those are offered only below the header
    // row. Other events must go on to QWidget::event, which calls the paint and mouse handlers
    // above.
    bool event(QEvent *e) override {
        if (e->type() == QEvent::ToolTip) {
            const auto *h = static_cast<QHelpEvent *>(e);
            QString metin;
            if (const TkEtkinlik *c = cipAltinda(h->pos()))
                metin = tkEtkinlikIpucu(*c);
            else if (const auto j = gunAltinda(h->pos()); j && h->pos().y() >= kBaslik)
                metin = tkTatilRozetiIpucu(g_->girdi_.tatiller.value(tkGunMetni(g_->girdi_.gunler.at(*j))));
            tkDuzIpucuGoster(h->globalPos(), metin, this);
            return true;
        }
        ayrilinca(e, this, uzerinde_);
        return QWidget::event(e);
    }

private:
    TakvimZamanGorunumu *g_;
    int sag_ = 0;
    // Only compared, with null or with another address, and not read through.
    const TkEtkinlik *uzerinde_ = nullptr;
};

// The 24-hour grid: hour labels, the painted background, the selection, the blocks and the now
// line in one widget.
class Izgara : public QWidget {
public:
    // Made without a parent, since the scroll area takes ownership in setWidget. The click focus
    // is what lets Escape reach keyPressEvent after a press.
    explicit Izgara(TakvimZamanGorunumu *g) : QWidget(), g_(g) {
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
    }

    // Nothing is taken off for the scroll bar here: the grid lies in the viewport, which already
    // leaves it out. blokAlani uses this width too.
    qreal sutun() const {
        return qreal(width() - TakvimZamanGorunumu::kSaatSutunu) /
               std::max<qsizetype>(1, g_->girdi_.gunler.size());
    }
    // (day index, minute) of a point: the minute clamped and rounded down to a slot.
    std::pair<int, int> hucre(const QPointF &n) const {
        // Needs at least one shown day, or the upper bound would be -1; mousePressEvent turns an
        // empty view away before a drag can start. Points outside go to the nearest day, which
        // keeps a drag going when the pointer leaves the grid.
        const int gun = std::clamp(int(std::floor((n.x() - TakvimZamanGorunumu::kSaatSutunu) / sutun())), 0,
                                   int(g_->girdi_.gunler.size()) - 1);
        int dk = std::clamp(int(std::floor(n.y() / g_->olcek_.pxDk)), 0, 1439);
        // With 30-minute slots, minute 617 loses 617 % 30 = 17 and becomes 600, which is 10:00.
        dk -= dk % g_->olcek_.dilim;
        return {gun, dk};
    }
    // Minute 1440 is a proper end of a range but not a valid QTime, so it becomes 00:00 of the
    // next day: a drag ending in the 23:30 slot gives 1410 + 30 = 1440.
    QDateTime an(int gun, int dk) const {
        const QDate d = g_->girdi_.gunler.at(gun);
        return dk >= 1440 ? QDateTime(d.addDays(1), QTime(0, 0)) : QDateTime(d, QTime(dk / 60, dk % 60));
    }
    // Asks blokAlani, as the painting does, so the least sizes set there count for the pointer
    // too.
    const TkEtkinlik *blokAltinda(const QPointF &n) const {
        for (qsizetype j = 0; j < g_->bloklar_.size(); ++j)
            for (const TkZamanBlogu &b : g_->bloklar_.at(j))
                if (g_->blokAlani(int(j), b).contains(n))
                    return b.etkinlik;
        return nullptr;
    }

protected:
    void paintEvent(QPaintEvent *olay) override {
        QPainter p(this);
        const TkZamanGirdisi &g = g_->girdi_;
        const TkZamanOlcegi &o = g_->olcek_;
        p.fillRect(rect(), renk(P::beyaz));
        if (g.gunler.isEmpty())
            return;
        const qreal x0 = TakvimZamanGorunumu::kSaatSutunu;
        const qreal w = sutun();
        const QDate bugun = g.simdi.date();
        for (qsizetype j = 0; j < g.gunler.size(); ++j) {
            const QDate gun = g.gunler.at(j);
            const qreal x = x0 + j * w;
            // A day off is shaded from top to bottom, a working day only outside its hours: with
            // 540 and 1080, from 0 to 540 and from 1080 to 1440.
            if (!takvimMesaiGunu(gun, g.mesaiGunleri)) {
                p.fillRect(QRectF(x, 0, w, o.yukseklik()), renk(TkPalet::mesaiDisi));
            } else {
                if (g.mesaiBas > 0)
                    p.fillRect(QRectF(x, 0, w, g.mesaiBas * o.pxDk), renk(TkPalet::mesaiDisi));
                if (g.mesaiSon < 1440)
                    p.fillRect(QRectF(x, g.mesaiSon * o.pxDk, w, (1440 - g.mesaiSon) * o.pxDk),
                               renk(TkPalet::mesaiDisi));
            }
            // Translucent, because these tints lie over the off-hours shading, which has to show
            // through.
            if (g.vurgu && *g.vurgu == gun)
                p.fillRect(QRectF(x, 0, w, o.yukseklik()), renk(Tema::saydam(P::amber500, 0x12)));
            else if (gun == bugun)
                p.fillRect(QRectF(x, 0, w, o.yukseklik()), renk(Tema::saydam(P::mavi600, 0x0A)));
        }
        // Slot lines and blocks outside the repaint area are skipped, which matters while
        // scrolling; the cheaper layers are drawn whole.
        const QRect kirli = olay->rect();
        // The slot length has to be above zero, or this loop would not end; hucre divides by it as
        // well.
        for (int dk = 0; dk < 1440; dk += o.dilim) {
            const qreal y = dk * o.pxDk + 0.5;
            if (y < kirli.top() - 2 || y > kirli.bottom() + 2)
                continue;
            p.setPen(renk(dk % 60 == 0 ? TkPalet::izgaraCizgisi : TkPalet::dilimCizgisi));
            p.drawLine(QPointF(x0, y), QPointF(width(), y));
        }
        p.setPen(renk(TkPalet::izgaraCizgisi));
        // One line more than there are days, to close the last column. The clamp pulls the
        // outermost lines inside, where the widget's edge does not cut them.
        for (qsizetype i = 0; i <= g.gunler.size(); ++i) {
            const qreal x = std::clamp(x0 + i * w, x0 + 0.5, width() - 0.5);
            p.drawLine(QPointF(x, 0), QPointF(x, o.yukseklik()));
        }
        p.setFont(dpxYazi(11, QFont::Medium));
        p.setPen(renk(P::gri500));
        for (int saat = 0; saat < 24; ++saat)
            p.drawText(QRectF(0, saat * 60 * o.pxDk + 2, x0 - 8, 14), Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral("%1:00").arg(saat, 2, 10, QLatin1Char('0')));

        // Over the grid lines but under the blocks, so events stay readable while a drag crosses
        // them.
        secimCiz(p);
        p.setRenderHint(QPainter::Antialiasing);
        for (qsizetype j = 0; j < g_->bloklar_.size(); ++j)
            for (const TkZamanBlogu &b : g_->bloklar_.at(j))
                if (const QRectF r = g_->blokAlani(int(j), b); r.intersects(kirli))
                    blokCiz(p, r, b);
        // The now line, only in the first column whose day is today.
        const qsizetype bugunIndeksi = g.gunler.indexOf(bugun);
        // The index is -1 when today is not shown. The time comes from the input, so the line
        // moves only with a new girdiAyarla.
        if (bugunIndeksi >= 0) {
            const qreal y = (g.simdi.time().hour() * 60 + g.simdi.time().minute()) * o.pxDk;
            const qreal x = x0 + bugunIndeksi * w;
            p.fillRect(QRectF(x, y - 1, w, 2), renk(P::kirmizi500));
            p.setPen(Qt::NoPen);
            p.setBrush(renk(P::kirmizi500));
            p.drawEllipse(QPointF(x, y), 4, 4);
        }
    }

    void secimCiz(QPainter &p) const {
        if (!capa_ || !simdiki_)
            return;
        // Day and minute become one running count, so both drag directions and several days work
        // alike. From day 0 at 22:00 (1320) to day 1 at 01:00 (1500) with 30-minute slots the span
        // is 1320 to 1530, as the last slot is included: day 0 gets its minutes 1320 to 1440, day
        // 1 its minutes 0 to 90.
        const int a = capa_->first * 1440 + capa_->second;
        const int b = simdiki_->first * 1440 + simdiki_->second;
        const int alt = std::min(a, b), ust = std::max(a, b) + g_->olcek_.dilim;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        for (qsizetype j = 0; j < g_->girdi_.gunler.size(); ++j) {
            const int gBas = int(j) * 1440, gSon = gBas + 1440;
            const int bas = std::max(alt, gBas), son = std::min(ust, gSon);
            if (son <= bas)
                continue;
            const QRectF r(TakvimZamanGorunumu::kSaatSutunu + j * sutun() + 1, (bas - gBas) * g_->olcek_.pxDk,
                           sutun() - 2, (son - bas) * g_->olcek_.pxDk);
            p.setPen(renk(Tema::saydam(P::mavi600, 0x80)));
            p.setBrush(renk(Tema::saydam(P::mavi600, 0x33)));
            p.drawRoundedRect(r, 4, 4);
        }
        p.restore();
    }

    void blokCiz(QPainter &p, const QRectF &r, const TkZamanBlogu &b) const {
        // A busy week draws hundreds of blocks: plain rounded rectangles, cached fonts and
        // one-line texts keep a repaint within a frame.
        static const QFont kucuk = dpxYazi(9.8 * 4.0 / 3.0);
        static const QFont kalin = dpxYazi(11 * 4.0 / 3.0, QFont::Bold);
        static const QFontMetricsF kucukOlcu(kucuk), kalinOlcu(kalin);
        const TkEtkinlik &e = *b.etkinlik;
        // girdiAyarla has filled this for every placed block; a missing key would give a default
        // palette without any error.
        const TkEtkinlikPaleti palet = g_->paletler_.value(b.etkinlik);
        // The faint shadow is a line under the block; only the block itself is rounded.
        p.fillRect(QRectF(r.left() + 3, r.bottom(), r.width() - 6, 1), renk(Tema::saydam(P::siyah, 0x14)));
        p.setPen(Qt::NoPen);
        p.setBrush(b.etkinlik == uzerinde_ ? tkKaristir(palet.zemin, palet.vurgu, 0.14) : renk(palet.zemin));
        p.drawRoundedRect(r, 5, 5);
        p.fillRect(QRectF(r.left() + 0.5, r.top() + 2, 3, r.height() - 4), renk(palet.vurgu));
        const QString saat = takvimDakikaMetni(b.bas) + QStringLiteral(" – ") + takvimDakikaMetni(b.son);
        // A copy, because the strike-out belongs to this event alone while kalin is shared by all
        // blocks.
        QFont baslik = kalin;
        baslik.setStrikeOut(e.iptal());
        const QRectF ic = r.adjusted(7, 2, -4, -2);
        // The narrowest block from blokAlani is 8 wide, which leaves 8 - 11 = -3 for text: it
        // keeps its colour but gets no words.
        if (ic.width() <= 4)
            return;
        // At 32 pixels the inside is 28 high: 15 for the time and 13 for the title. Lower blocks
        // put both on one line.
        if (r.height() >= 32) {
            p.setFont(kucuk);
            QColor soluk = renk(palet.yazi);
            soluk.setAlphaF(0.8);
            p.setPen(soluk);
            p.drawText(QRectF(ic.left(), ic.top(), ic.width(), 15), Qt::AlignLeft | Qt::AlignTop,
                       kucukOlcu.elidedText(saat, Qt::ElideNone, ic.width()));
            p.setFont(baslik);
            p.setPen(renk(palet.yazi));
            p.drawText(QRectF(ic.left(), ic.top() + 15, ic.width(), ic.height() - 15),
                       Qt::AlignLeft | Qt::AlignTop,
                       kalinOlcu.elidedText(tkBaslikMetni(e), Qt::ElideRight, ic.width()));
        } else {
            p.setFont(baslik);
            p.setPen(renk(palet.yazi));
            // Cutting at the first space drops the end time, which leaves more of the line to the
            // title.
            const QString satir =
                saat.section(QLatin1Char(' '), 0, 0) + QStringLiteral("  ") + tkBaslikMetni(e);
            p.drawText(ic, Qt::AlignLeft | Qt::AlignVCenter,
                       kalinOlcu.elidedText(satir, Qt::ElideRight, ic.width()));
        }
    }

    void mousePressEvent(QMouseEvent *e) override {
        if (e->button() != Qt::LeftButton || g_->girdi_.gunler.isEmpty())
            return;
        // Kept for a press over a block or without the create right too, since mouseReleaseEvent
        // ignores a release that has no press here. The anchor capa_ is set only where a new event
        // may start.
        basilan_ = e->position();
        surukleniyor_ = false;
        if (!g_->girdi_.olusturabilir || blokAltinda(e->position()) ||
            e->position().x() < TakvimZamanGorunumu::kSaatSutunu)
            return;
        capa_ = simdiki_ = hucre(e->position());
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        const QPointF n = e->position();
        // No hover change while an anchor is held. Until the pointer has gone the platform's drag
        // distance, a shaky click stays a click; past it, the drag stays on even if the pointer
        // comes back.
        if (capa_ && basilan_ && (e->buttons() & Qt::LeftButton)) {
            if (!surukleniyor_ && (n - *basilan_).manhattanLength() >= QApplication::startDragDistance())
                surukleniyor_ = true;
            if (surukleniyor_ && hucre(n) != *simdiki_) {
                simdiki_ = hucre(n);
                update();
            }
            return;
        }
        uzerindeAyarla(this, uzerinde_, blokAltinda(n));
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() != Qt::LeftButton || !basilan_)
            return;
        basilan_.reset();
        const TkZamanGirdisi &g = g_->girdi_;
        if (capa_ && surukleniyor_) {
            // Copied out first, since iptal empties both.
            auto a = *capa_, b = *simdiki_;
            iptal();
            // Dragging upwards gives the same range as dragging downwards.
            if (a.first * 1440 + a.second > b.first * 1440 + b.second)
                std::swap(a, b);
            // A drag that ends in its first slot counts as a click on that time. Otherwise the
            // range runs to the end of the last slot: from 10:00 to the 11:00 slot, with 30
            // minutes each, gives 10:00 to 11:30.
            if (a == b) {
                if (g.zamanEylemi)
                    g.zamanEylemi(an(a.first, a.second), true);
            } else if (g.aralikEylemi) {
                g.aralikEylemi(an(a.first, a.second), an(b.first, b.second + g_->olcek_.dilim));
            }
            return;
        }
        // A plain click has set an anchor too, so its one-slot selection is cleared before any
        // callback runs.
        iptal();
        if (const TkEtkinlik *blok = blokAltinda(e->position())) {
            if (g.etkinlikEylemi)
                g.etkinlikEylemi(*blok);
            return;
        }
        // The label column is left out here because hucre would clamp it to the first day.
        if (g.olusturabilir && g.zamanEylemi && e->position().x() >= TakvimZamanGorunumu::kSaatSutunu) {
            const auto h = hucre(e->position());
            g.zamanEylemi(an(h.first, h.second), true);
        }
    }
    void keyPressEvent(QKeyEvent *e) override {
        // Emptying basilan_ as well makes the release that follows return at once; otherwise it
        // would pass for a click and start an event.
        if (e->key() == Qt::Key_Escape && capa_) {
            basilan_.reset();
            iptal();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    bool event(QEvent *e) override {
        if (e->type() == QEvent::ToolTip) {
            const auto *h = static_cast<QHelpEvent *>(e);
            const TkEtkinlik *b = blokAltinda(h->pos());
            tkDuzIpucuGoster(h->globalPos(), b ? tkEtkinlikIpucu(*b) : QString(), this);
            return true;
        }
        ayrilinca(e, this, uzerinde_);
        return QWidget::event(e);
    }

private:
    // Leaves basilan_ alone; both callers that end a press reset it themselves.
    void iptal() {
        capa_.reset();
        simdiki_.reset();
        surukleniyor_ = false;
        update();
    }

    TakvimZamanGorunumu *g_;
    // The slot of the press and the slot now under the pointer, as day index and starting minute.
    // They are set and emptied together.
    std::optional<std::pair<int, int>> capa_, simdiki_;
    std::optional<QPointF> basilan_;
    bool surukleniyor_ = false;
    const TkEtkinlik *uzerinde_ = nullptr;
};

} // namespace takvim_zaman

TakvimZamanGorunumu::TakvimZamanGorunumu(QWidget *ust)
    : QWidget(ust), bant_(new takvim_zaman::UstBant(this)), izgara_(new takvim_zaman::Izgara(this)),
      kaydirma_(dpxDikeyKaydirma(this)) {
    auto *yerlesim = dpxDikeyDuzen(this, 0);
    yerlesim->addWidget(bant_);
    kaydirma_->setWidget(izgara_);
    // Always there, so the header's columns line up with the grid's whatever the content.
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    yerlesim->addWidget(kaydirma_);
    // The header has no scroll bar of its own and must leave this width free. The size hint can be
    // used before layout.
    bant_->sagBoslukAyarla(kaydirma_->verticalScrollBar()->sizeHint().width());
    // The first offset can only be taken once the scroll bar has the grid's range, after layout.
    connect(kaydirma_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int enCok) {
        // The bar would cut a value above its maximum: with 400 pending and a maximum of 0 it
        // would stay at 0. So the offset waits until the range reaches it, and is then used once,
        // leaving later positions to the user.
        if (bekleyenKaydirma_ && enCok >= *bekleyenKaydirma_) {
            kaydirma_->verticalScrollBar()->setValue(*bekleyenKaydirma_);
            bekleyenKaydirma_.reset();
        }
    });
    // Gives the scale, the heights and the first offset before any data arrives.
    girdiAyarla({});
}

void TakvimZamanGorunumu::girdiAyarla(TkZamanGirdisi girdi) {
    const bool ilk = !ilkKuruldu_;
    ilkKuruldu_ = true;
    // The old input may have held the last share of its events, so the pointers in the lists below
    // must not be read again before they are cleared.
    girdi_ = std::move(girdi);
    const int eskiDilim = olcek_.dilim;
    olcek_ = tkZamanOlcegi(girdi_.dilimDk);
    bloklar_.clear();
    tumGun_.clear();
    paletler_.clear();
    for (const QDate &gun : girdi_.gunler) {
        // A day without an entry gives an empty list and still adds one item to both lists, which
        // keeps their indexes in step with the days.
        const QList<const TkEtkinlik *> liste = girdi_.etkinlikler.value(tkGunMetni(gun));
        bloklar_ << tkGununBloklari(liste, gun, olcek_);
        // An event split at midnight has a block on two days; its palette is worked out at the
        // first.
        for (const TkZamanBlogu &b : bloklar_.last())
            if (!paletler_.contains(b.etkinlik))
                paletler_.insert(b.etkinlik, takvimEtkinlikPaleti(*b.etkinlik, girdi_.ozelRenkler));
        QList<const TkEtkinlik *> tumGun;
        for (const TkEtkinlik *e : liste)
            if (takvimTumGunMu(*e))
                tumGun << e;
        tumGun_ << tumGun;
    }
    // Rounded up with a pixel to spare, so the whole-number height does not cut the end of the
    // day.
    izgara_->setFixedHeight(int(std::ceil(olcek_.yukseklik())) + 1);
    kaydirma_->setFixedHeight(std::clamp(girdi_.gorunumYuksekligi, 420, 1100));
    bant_->yenile();
    // The first call is the constructor's own, and its offset may still be pending when real data
    // comes. After that only a change of slot length moves the view.
    if (ilk || eskiDilim != olcek_.dilim) {
        bekleyenKaydirma_ = olcek_.ilkKaydirma;
        if (kaydirma_->verticalScrollBar()->maximum() >= olcek_.ilkKaydirma) {
            kaydirma_->verticalScrollBar()->setValue(olcek_.ilkKaydirma);
            bekleyenKaydirma_.reset();
        }
    }
    izgara_->update();
}

// The index must be one of a shown day. The reference holds until the next girdiAyarla clears the
// list.
const QList<TkZamanBlogu> &TakvimZamanGorunumu::bloklar(int gunIndeksi) const {
    return bloklar_.at(gunIndeksi);
}

// Overlapping events share the column. On day 0 with a width of 100 and two side by side, pay is
// 50: the second starts at 50 + 2 + 58 = 110 and is 46 wide, so neighbours keep a gap. The least
// size of 8 by 17 keeps short or crowded events visible and clickable. sutunSayisi must not be
// zero.
QRectF TakvimZamanGorunumu::blokAlani(int j, const TkZamanBlogu &b) const {
    const qreal w = izgara_->sutun();
    const qreal pay = w / b.sutunSayisi;
    return QRectF(b.sutun * pay + j * w + 2 + kSaatSutunu, b.bas * olcek_.pxDk + 1,
                  std::max<qreal>(pay - 4, 8), std::max<qreal>((b.son - b.bas) * olcek_.pxDk - 2, 17));
}

QWidget *TakvimZamanGorunumu::izgara() const {
    return izgara_;
}

QWidget *TakvimZamanGorunumu::ustBant() const {
    return bant_;
}

} // namespace tarvix
