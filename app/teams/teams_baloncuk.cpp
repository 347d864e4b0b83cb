/*
 * Lays out and paints a chat row, and paints the two bars for pinned messages and for a reply or
 * an edit. MesajBalonu's constructor measures the message once and stores a rectangle for each
 * part it has; a null rectangle means the part is absent. ciz paints from those rectangles, bolge
 * hit-tests them and genislikte reuses them for another row width. Fonts, insets and text widths
 * used while measuring must therefore match those used while painting. The bars hold the text last
 * given to their ayarla and draw it themselves.
 */
#include "app/teams/teams_baloncuk.h"

#include "app/core/duz_metin.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_sohbet_veri.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace tarvix::teams {

namespace {

using namespace Tema::Palet;

constexpr int kIc = 10;       // the bubble's inner margin, left and right
constexpr int kIcDikey = 7;   // top and bottom
constexpr int kMenuBoyu = 24; // the dots button
// ciz draws the day's pill 20 high and 5 below the top of this band, which leaves 5 under it.
constexpr int kGunYuksekligi = 30;
constexpr int kKenar = 8; // the row's side margin

// The bubble's fonts, each made once for its size and look while the application's font stays: a
// font made anew looks its glyph engine up again at every measure and paint of every row.
QFont balonYazisi(int piksel, QFont::Weight agirlik = QFont::Normal, bool egik = false) {
    struct Yazi {
        int piksel;
        QFont::Weight agirlik;
        bool egik;
        QFont yazi;
    };
    // The cache is shared by the rows and both bars and has no lock, so it belongs to the GUI
    // thread.
    static QFont taban;
    static std::vector<Yazi> yazilar;
    const QFont uygulama = QApplication::font();
    // The resolve mask is compared besides the font itself: two fonts can be equal and still
    // differ in which attributes were set explicitly, and the cached copies inherit that mask.
    if (!(uygulama == taban) || uygulama.resolveMask() != taban.resolveMask()) {
        taban = uygulama;
        yazilar.clear();
    }
    for (const Yazi &y : yazilar)
        if (y.piksel == piksel && y.agirlik == agirlik && y.egik == egik)
            return y.yazi;
    QFont f = uygulama;
    f.setPixelSize(piksel);
    f.setWeight(agirlik);
    f.setItalic(egik);
    yazilar.push_back({piksel, agirlik, egik, f});
    return f;
}

// A wrapped text's height (at least a line; at most enFazlaSatir lines when given) and its width
// plus one pixel (at most the width it wraps in), from one layout of the text.
QSize sarilmisBoyut(const QFont &f, const QString &metin, int genislik, int enFazlaSatir = 0) {
    const QFontMetrics fm(f);
    // The height of 100000 is only room to grow, so that the width alone decides where lines
    // break.
    const QRect r = fm.boundingRect(QRect(0, 0, genislik, 100000), Qt::TextWordWrap, metin);
    // With a limit of 2 and a line spacing of 15, a text of three lines (45) gives 30. Without a
    // limit the text keeps its whole height.
    const int h = enFazlaSatir > 0 ? std::min(r.height(), fm.lineSpacing() * enFazlaSatir)
                                   : std::max(r.height(), fm.height());
    return {std::min(r.width() + 1, genislik), h};
}

// Every state but sent gives two ticks; ciz tells a read message apart by colour alone.
QString tikMetni(MsgReceipt r) {
    return r == MsgReceipt::sent ? QStringLiteral("✓") : QStringLiteral("✓✓");
}

// The quote's text cut to its two lines with an ellipsis, for the quote's box r.
QString alintiSatirlari(const QRect &r, const MesajBalonuGirdisi &g) {
    // These insets must equal those in alintiCiz, or the text would be cut for one width and drawn
    // in another. Their sum across, 15, is also what the constructor takes off when it measures
    // the quote.
    const QRect ic = r.adjusted(9, 4, -6, -4);
    const QFontMetrics fm(balonYazisi(12, QFont::Normal, g.mesaj.replyDeleted));
    QString metin = MesajBalonu::alintiMetni(g.mesaj);
    const int kutu = fm.lineSpacing() * 2;
    const QRect gereken = fm.boundingRect(QRect(0, 0, ic.width(), 100000), Qt::TextWordWrap, metin);
    if (gereken.height() > kutu) {
        QString kisa = metin;
        // Each step drops a twelfth of what is left, at least one character, and measures again
        // with the ellipsis: 240 characters go to 220, then 202. Long texts need few layouts this
        // way, at the price of ending a little shorter than the box would allow. The loop stops at
        // one character even if that is still too tall.
        while (kisa.size() > 1 &&
               fm.boundingRect(QRect(0, 0, ic.width(), 100000), Qt::TextWordWrap, kisa + QStringLiteral("…"))
                       .height() > kutu)
            kisa.chop(std::max<qsizetype>(1, kisa.size() / 12));
        metin = kisa + QStringLiteral("…");
    }
    return metin;
}

// Expects metin already cut by alintiSatirlari; nothing here shortens it. The colours depend on
// the side, because one's own bubble is a dark gradient and the other's is white.
void alintiCiz(QPainter &p, const QRect &r, const MesajBalonuGirdisi &g, const QString &metin) {
    const QColor zemin = g.benim ? QColor::fromRgba(Tema::saydam(beyaz, 40)) : QColor(mor50);
    p.setPen(Qt::NoPen);
    p.setBrush(zemin);
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(g.benim ? QColor(beyaz) : QColor(mor500));
    p.drawRect(QRect(r.left(), r.top(), 3, r.height()));
    const QRect ic = r.adjusted(9, 4, -6, -4);
    int y = ic.top();
    const QColor metinRengi = g.benim ? QColor(beyaz) : QColor(gri800);
    // A deleted message is quoted without its sender's name, so its text starts at the top. The
    // constructor leaves the name's line out of the height under the same condition.
    if (!g.mesaj.replyDeleted) {
        const QFont ad = balonYazisi(11, QFont::DemiBold);
        p.setFont(ad);
        p.setPen(g.benim ? QColor(beyaz) : QColor(mor600));
        const QFontMetrics fm(ad);
        p.drawText(QRect(ic.left(), y, ic.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(g.yanitGonderenAdi, Qt::ElideRight, ic.width()));
        y += fm.height();
    }
    const QFont f = balonYazisi(12, QFont::Normal, g.mesaj.replyDeleted);
    p.setFont(f);
    p.setPen(metinRengi);
    const QFontMetrics fm(f);
    // Two lines at most, the second cut with an ellipsis.
    const QRect kutu(ic.left(), y, ic.width(), fm.lineSpacing() * 2);
    p.drawText(kutu, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, metin);
}

} // namespace

// The first case that holds wins: deleted, then text, then attachment name. Because simplified
// strips outer white space and joins lines, a body of blanks alone counts as empty and falls
// through to the attachment. With none of them the result is empty.
QString MesajBalonu::alintiMetni(const TeamsMessage &m) {
    if (m.replyDeleted)
        return QStringLiteral("Silinmiş mesaj");
    const QString govde = m.replyBody.value_or(QString()).simplified();
    if (!govde.isEmpty())
        return govde;
    if (m.replyAttachmentName && !m.replyAttachmentName->isEmpty())
        return QStringLiteral("📎 ") + gorunenAd(*m.replyAttachmentName);
    return {};
}

// Each side is limited on its own and nothing is scaled: a picture of 800 by 200 gets a box of 230
// by 200, and ciz shows its middle. An empty size gets the box of a picture still loading.
QSize MesajBalonu::resimBoyu(const QSize &kaynak) {
    if (kaynak.isEmpty())
        return {160, 110};
    // Cropped to fill: the picture keeps its width up to 230 and its height up to 260.
    return {std::min(kaynak.width(), kResimGenislik), std::min(kaynak.height(), kResimYukseklik)};
}

int MesajBalonu::sarmaGenisligi(bool sistem, int genislik) {
    if (sistem)
        return genislik - 40;
    // The width left after both side margins, the dots button and its gap, held between 120 and
    // kEnGenis. A row of 150 would leave 102 and so gets 120. Above a certain row width the result
    // stays at kEnGenis, which is what lets genislikte skip a new layout.
    return std::max(120, std::min(kEnGenis, genislik - 2 * kKenar - kMenuBoyu - 8));
}

// Two running offsets are used: y counts from the top of the row, by from the top of the bubble.
// The parts are placed at the bubble's own origin first, since its width, and with it the x of
// one's own bubble, is known only after the widest part has been measured.
MesajBalonu::MesajBalonu(const MesajBalonuGirdisi &girdi, int genislik) : g_(girdi), genislik_(genislik) {
    const TeamsMessage &m = g_.mesaj;
    // A message without a sender is a system line: centred italic text with no bubble, menu or
    // meta line.
    sistem_ = !m.senderId;
    int y = g_.kompakt ? 2 : 8;
    if (g_.gun) {
        gun_ = QRect(0, y, genislik, kGunYuksekligi);
        y += kGunYuksekligi;
    }
    if (sistem_) {
        const QFont f = balonYazisi(12, QFont::Normal, true);
        const int h = sarilmisBoyut(f, m.body, sarmaGenisligi(true, genislik)).height();
        govde_ = QRect(20, y + 2, sarmaGenisligi(true, genislik), h);
        yukseklik_ = govde_.bottom() + 6;
        // Leaving here keeps the bubble's rectangles null; ciz and bolge also return early for
        // system rows.
        return;
    }
    const int enFazla = sarmaGenisligi(false, genislik);
    const int icGenislik = enFazla - 2 * kIc;
    int icerik = 0; // the widest part
    int by = kIcDikey;
    const QFont etiketYazisi = balonYazisi(12, QFont::DemiBold);
    if (g_.gonderenEtiketi) {
        const QFontMetrics fm(etiketYazisi);
        gonderen_ = QRect(kIc, by, icGenislik, fm.height());
        icerik = std::max(icerik, std::min(fm.horizontalAdvance(*g_.gonderenEtiketi), icGenislik));
        by += fm.height() + 2;
    }
    if (m.forwardedFromId) {
        const QFontMetrics fm(balonYazisi(11, QFont::Normal, true));
        iletildi_ = QRect(kIc, by, icGenislik, fm.height());
        icerik = std::max(icerik, fm.horizontalAdvance(QStringLiteral("↪ İletildi")));
        by += fm.height() + 2;
    }
    if (m.replyToId) {
        const QFontMetrics ad(balonYazisi(11, QFont::DemiBold));
        const QFont f = balonYazisi(12, QFont::Normal, m.replyDeleted);
        // The 15 is the quote's side insets, 9 and 6; the 8 below is its top and bottom insets of
        // 4. With a name line of 14 and two text lines of 15 the box is 8 + 14 + 30 = 52 high.
        const QSize metin = sarilmisBoyut(f, alintiMetni(m), icGenislik - 15, 2);
        const int h = 8 + (m.replyDeleted ? 0 : ad.height()) + metin.height();
        alinti_ = QRect(kIc, by, icGenislik, h);
        icerik = std::max(
            icerik,
            std::min(icGenislik, 15 + std::max(metin.width(), ad.horizontalAdvance(g_.yanitGonderenAdi))));
        by += h + 4;
    }
    if (m.hasAttachment()) {
        QSize s;
        // The box follows the picture's state, so the row's height can change once a loading
        // picture is ready or has failed.
        if (m.attachmentIsImage) {
            if (g_.resimDurumu == ResimDurumu::hazir && !g_.resim.isNull())
                s = resimBoyu(g_.resim.size());
            else if (g_.resimDurumu == ResimDurumu::hatali)
                s = QSize(160, 90);
            else
                s = QSize(160, 110);
        } else {
            // The 48 pixels hold two lines, the file's name and its size; see dosyaAdiAlani for
            // how the width is shared out.
            s = QSize(std::min(icGenislik, 230), 48);
        }
        ek_ = QRect(kIc, by, s.width(), s.height());
        icerik = std::max(icerik, s.width());
        by += s.height();
    }
    if (!m.body.isEmpty()) {
        if (!ek_.isNull())
            by += 6;
        // Wrapped at the full inner width. The box is narrowed further down, but never below the
        // width measured here, so the lines break the same way when drawn.
        const QSize metin = sarilmisBoyut(balonYazisi(13), m.body, icGenislik);
        const int h = metin.height();
        govde_ = QRect(kIc, by, icGenislik, h);
        icerik = std::max(icerik, metin.width());
        by += h + 2;
    }
    // The order matters to ciz: it takes the pin off the front of this text to draw an icon
    // instead, and takes the last two characters as the ticks of a read message. Anything added
    // before the pin or after the ticks would break that.
    QStringList meta;
    if (m.pinnedAt)
        meta << QStringLiteral("📌");
    if (m.editedAt)
        meta << QStringLiteral("düzenlendi");
    meta << saatMetni(m.createdAt);
    if (g_.benim)
        meta << tikMetni(g_.isaret);
    metaMetni_ = meta.join(QLatin1Char(' '));
    const QFontMetrics mf(balonYazisi(10));
    meta_ = QRect(kIc, by, icGenislik, mf.height());
    // The 16 extra pixels leave room for the pin icon, which ciz draws to the left of the text.
    icerik = std::max(icerik, mf.horizontalAdvance(metaMetni_) + 16);
    by += mf.height() + kIcDikey;

    // The bubble shrinks to its widest part. With a widest part of 100 it is 120 wide; in a row of
    // 400 one's own then starts at 400 - 8 - 120 = 272, the other side's at 8.
    const int balonGenislik = std::min(enFazla, icerik + 2 * kIc);
    const int x = g_.benim ? genislik - kKenar - balonGenislik : kKenar;
    balon_ = QRect(x, y, balonGenislik, by);
    // The parts were laid out from the bubble's corner; move them with it.
    for (QRect *r : {&gonderen_, &iletildi_, &alinti_, &ek_, &govde_, &meta_}) {
        if (r->isNull())
            continue;
        r->translate(x, y);
        // The text boxes were given the full inner width and now shrink to the bubble, which also
        // brings the right edge that the meta line is aligned to into place. The attachment
        // already has its own size and keeps it.
        if (r != &ek_)
            r->setWidth(std::min(r->width(), balonGenislik - 2 * kIc));
    }
    // The dots button stands outside the bubble, 4 pixels off, on the side facing the middle of
    // the row. It is centred on the bubble's height: for 60 it starts 18 below the top.
    const int mx = g_.benim ? balon_.left() - 4 - kMenuBoyu : balon_.right() + 4;
    menu_ = QRect(mx, balon_.top() + (balon_.height() - kMenuBoyu) / 2, kMenuBoyu, kMenuBoyu);
    // QRect's bottom is the last row of pixels inside, hence the 1. The row ends flush with the
    // bubble; the space between rows comes from the y each row starts with.
    yukseklik_ = balon_.bottom() + 1;
}

MesajBalonu MesajBalonu::genislikte(int genislik) const {
    // A layout can be reused only while the text wraps at the same width. System text wraps at the
    // row's width less 40, so any change of width lays it out again. Asking for the present width
    // also gives a fresh layout, not a copy.
    if (genislik == genislik_ || sarmaGenisligi(sistem_, genislik) != sarmaGenisligi(sistem_, genislik_))
        return MesajBalonu(g_, genislik);
    // Only the day separator spans the row and only one's own bubble stands at its right edge.
    MesajBalonu b = *this;
    // The copy may carry the quote already cut by ciz; it stays right because the quote's box
    // keeps its width.
    b.genislik_ = genislik;
    if (!b.gun_.isNull())
        b.gun_.setWidth(genislik);
    if (g_.benim && !sistem_) {
        // A row 100 wider moves one's own bubble and all its parts 100 to the right. The other
        // side's bubble starts at the fixed left margin and needs no move.
        const int dx = genislik - genislik_;
        for (QRect *r :
             {&b.balon_, &b.menu_, &b.gonderen_, &b.iletildi_, &b.alinti_, &b.ek_, &b.govde_, &b.meta_})
            if (!r->isNull())
                r->translate(dx, 0);
    }
    return b;
}

void MesajBalonu::ciz(QPainter &p, const QPoint &konum, bool uzerinde) const {
    // Every way out must restore the painter, the early return for system rows included, or the
    // next row would be drawn with this one's offset.
    p.save();
    p.translate(konum);
    p.setRenderHint(QPainter::Antialiasing);
    const TeamsMessage &m = g_.mesaj;
    if (!gun_.isNull()) {
        const QString etiket = gunEtiketi(*g_.gun, g_.bugun);
        const QFont f = balonYazisi(11, QFont::DemiBold);
        const QFontMetrics fm(f);
        const int w = fm.horizontalAdvance(etiket) + 20;
        const QRect hap(gun_.center().x() - w / 2, gun_.top() + 5, w, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(gri100));
        p.drawRoundedRect(hap, 10, 10);
        p.setFont(f);
        p.setPen(QColor(gri600));
        p.drawText(hap, Qt::AlignCenter, etiket);
    }
    if (sistem_) {
        p.setFont(balonYazisi(12, QFont::Normal, true));
        p.setPen(QColor(gri500));
        p.drawText(govde_, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m.body);
        p.restore();
        return;
    }
    // The bubble: rounded 14, the lower corner on the sender's side 4.
    QPainterPath yol;
    // The half pixel puts a line one pixel wide on pixel centres, so the antialiased border stays
    // sharp. The path below runs clockwise from the top left, with each square corner as the
    // control point of its curve.
    const QRectF b = QRectF(balon_).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = 14, k = 4;
    const qreal solAlt = g_.benim ? r : k, sagAlt = g_.benim ? k : r;
    yol.moveTo(b.left() + r, b.top());
    yol.lineTo(b.right() - r, b.top());
    yol.quadTo(b.right(), b.top(), b.right(), b.top() + r);
    yol.lineTo(b.right(), b.bottom() - sagAlt);
    yol.quadTo(b.right(), b.bottom(), b.right() - sagAlt, b.bottom());
    yol.lineTo(b.left() + solAlt, b.bottom());
    yol.quadTo(b.left(), b.bottom(), b.left(), b.bottom() - solAlt);
    yol.lineTo(b.left(), b.top() + r);
    yol.quadTo(b.left(), b.top(), b.left() + r, b.top());
    // Painted before the bubble, so the bubble covers its middle and a band of 4 pixels shows
    // around it; the radius is 14 + 4 to follow the corners.
    if (g_.vurgulu) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(amber400, 0x40)));
        p.drawRoundedRect(b.adjusted(-4, -4, 4, 4), 18, 18);
    }
    if (g_.benim) {
        QLinearGradient renk(b.topLeft(), b.bottomRight());
        renk.setColorAt(0, QColor(mor500));
        renk.setColorAt(1, QColor(mavi500));
        p.setBrush(renk);
        p.setPen(g_.vurgulu ? QPen(QColor(amber500), 2) : Qt::NoPen);
    } else {
        p.setBrush(QColor(beyaz));
        p.setPen(g_.vurgulu ? QPen(QColor(amber500), 2) : QPen(QColor(gri200), 1));
    }
    p.drawPath(yol);
    const QColor metaRengi = g_.benim ? QColor::fromRgba(Tema::saydam(beyaz, 184)) : QColor(gri500);
    if (!gonderen_.isNull()) {
        p.setFont(balonYazisi(12, QFont::DemiBold));
        p.setPen(QColor(teamsRenk(g_.renkTohumu)));
        p.drawText(gonderen_, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(p.font()).elidedText(*g_.gonderenEtiketi, Qt::ElideRight, gonderen_.width()));
    }
    if (!iletildi_.isNull()) {
        p.setFont(balonYazisi(11, QFont::Normal, true));
        p.setPen(metaRengi);
        p.drawText(iletildi_, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("↪ İletildi"));
    }
    // The cut text is kept for as long as this layout lives, even though ciz is const. It depends
    // on the box's width and the quote's text, so a change of either needs a new MesajBalonu.
    if (!alinti_.isNull()) {
        // Cut once: a repaint of the row (the pointer over it, a scroll) draws the same lines.
        if (!alintiKisa_)
            alintiKisa_ = alintiSatirlari(alinti_, g_);
        alintiCiz(p, alinti_, g_, *alintiKisa_);
    }
    if (!ek_.isNull()) {
        if (m.attachmentIsImage) {
            QPainterPath kose;
            kose.addRoundedRect(QRectF(ek_), 10, 10);
            if (g_.resimDurumu == ResimDurumu::hazir && !g_.resim.isNull()) {
                // The inner save and restore confine the rounded clip to the picture; without them
                // it would also clip the message text and the meta line.
                p.save();
                p.setClipPath(kose);
                const QImage &res = g_.resim;
                // Takes the middle of the picture at its own size: from 800 by 600 in a box of 230
                // by 260 the part starting at 285, 170. The box is not larger than the picture on
                // either side, so neither offset is negative.
                const QRect kaynak((res.width() - ek_.width()) / 2, (res.height() - ek_.height()) / 2,
                                   ek_.width(), ek_.height());
                p.drawImage(ek_, res, kaynak);
                p.restore();
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(g_.benim ? QColor::fromRgba(Tema::saydam(beyaz, 50)) : QColor(gri100));
                p.drawPath(kose);
                // Anything that is not a ready, non-null picture lands here; the failed state has
                // its own icon and the others share one.
                const Ikon simge =
                    g_.resimDurumu == ResimDurumu::hatali ? Ikon{0xf1c5, IkonStili::Cizgi} : Ikon{0xf110};
                ikonCiz(p, QRectF(ek_), simge, 22, metaRengi);
            }
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(g_.benim ? QColor::fromRgba(Tema::saydam(beyaz, 46)) : QColor(gri100));
            p.drawRoundedRect(ek_, 10, 10);
            ikonCiz(p, QRectF(ek_.left() + 6, ek_.top(), 30, ek_.height()),
                    dosyaIkonu(m.attachmentName.value_or(QString())), 18,
                    g_.benim ? QColor(beyaz) : QColor(mor600));
            const QRect metin = dosyaAdiAlani();
            p.setFont(balonYazisi(12, QFont::DemiBold));
            p.setPen(g_.benim ? QColor(beyaz) : QColor(gri800));
            p.drawText(QRect(metin.left(), metin.top(), metin.width(), metin.height() / 2),
                       Qt::AlignLeft | Qt::AlignVCenter, dosyaAdiMetni());
            p.setFont(balonYazisi(11));
            p.setPen(metaRengi);
            p.drawText(QRect(metin.left(), metin.center().y(), metin.width(), metin.height() / 2),
                       Qt::AlignLeft | Qt::AlignVCenter, m.attachmentSizeLabel());
            ikonCiz(p, QRectF(ek_.right() - 30, ek_.top(), 26, ek_.height()), Ikon{0xf019}, 13, metaRengi);
        }
    }
    if (!govde_.isNull() && !m.body.isEmpty()) {
        p.setFont(balonYazisi(13));
        p.setPen(g_.benim ? QColor(beyaz) : QColor(gri900));
        p.drawText(govde_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m.body);
    }
    p.setFont(balonYazisi(10));
    p.setPen(metaRengi);
    const QFontMetrics mf(p.font());
    // The pin is the icon font's (no colour emoji here), the rest the meta text.
    const QString pim = QStringLiteral("📌 ");
    // Here the pin is taken off the text again. The right alignment below then measures only what
    // is really drawn as text.
    const QString metin = m.pinnedAt && metaMetni_.startsWith(pim) ? metaMetni_.mid(pim.size()) : metaMetni_;
    int x = meta_.right() - mf.horizontalAdvance(metin);
    if (m.pinnedAt)
        ikonCiz(p, QRectF(x - 14, meta_.top(), 12, meta_.height()), Ikon{0xf08d}, 9, metaRengi);
    // The read double tick in light blue, the rest in the meta colour.
    if (g_.benim && g_.isaret == MsgReceipt::read) {
        // For "10:42 ✓✓" the first part is "10:42 ", and the ticks start where its width ends. The
        // points given to drawText lie on the baseline, hence the ascent added to the top.
        const QString once = metin.left(metin.size() - 2);
        p.drawText(QPoint(x, meta_.top() + mf.ascent()), once);
        p.setPen(QColor(gok300));
        p.drawText(QPoint(x + mf.horizontalAdvance(once), meta_.top() + mf.ascent()), QStringLiteral("✓✓"));
    } else {
        p.drawText(QPoint(x, meta_.top() + mf.ascent()), metin);
    }
    if (uzerinde) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(gri100));
        p.drawEllipse(menu_);
        ikonCiz(p, QRectF(menu_), Ikon{0xf141}, 12, QColor(gri600));
    }
    p.restore();
}

// yerel is measured from the row's top left, the point ciz gets as konum. The quote and the
// attachment lie inside the bubble, so they must be tested before it. A quote that has no action
// or whose message is deleted counts as plain bubble. The button's area answers whether or not it
// is painted at the moment.
MesajBalonu::Bolge MesajBalonu::bolge(const QPoint &yerel) const {
    if (sistem_)
        return Bolge::yok;
    if (menu_.contains(yerel))
        return Bolge::menu;
    if (!alinti_.isNull() && alinti_.contains(yerel))
        return g_.alintiEylemi && !g_.mesaj.replyDeleted ? Bolge::alinti : Bolge::balon;
    if (!ek_.isNull() && ek_.contains(yerel))
        return Bolge::ek;
    if (balon_.contains(yerel))
        return Bolge::balon;
    return Bolge::yok;
}

QRect MesajBalonu::dosyaAdiAlani() const {
    // 40 pixels on the left go to the file's icon and 32 on the right to the second icon. A box of
    // 230 by 48 leaves 158 by 36, which ciz halves into the name's line and the size's.
    return {ek_.left() + 40, ek_.top() + 6, ek_.width() - 72, ek_.height() - 12};
}

QString MesajBalonu::dosyaAdiMetni() const {
    const TeamsMessage &m = g_.mesaj;
    if (!m.attachmentName || m.attachmentName->isEmpty())
        return QStringLiteral("Dosya");
    // Must measure with the font ciz sets for the name, or the shortened name would not match its
    // space.
    return dpxDosyaAdiKes(QFontMetrics(balonYazisi(12, QFont::DemiBold)), *m.attachmentName,
                          dosyaAdiAlani().width());
}

// Gives the row's parts as text, from top to bottom, out of the same rectangles and texts that ciz
// paints. A deleted quote has no name before the bar and reads "alinti:|Silinmiş mesaj". The meta
// entry keeps the pin as a character, though ciz draws it as an icon.
QStringList MesajBalonu::parcalar() const {
    QStringList p;
    if (g_.gun)
        p << QStringLiteral("gun:") + gunEtiketi(*g_.gun, g_.bugun);
    if (sistem_) {
        p << QStringLiteral("sistem:") + g_.mesaj.body;
        return p;
    }
    if (g_.gonderenEtiketi)
        p << QStringLiteral("gonderen:") + *g_.gonderenEtiketi;
    if (!iletildi_.isNull())
        p << QStringLiteral("iletildi");
    if (!alinti_.isNull())
        p << QStringLiteral("alinti:") + (g_.mesaj.replyDeleted ? QString() : g_.yanitGonderenAdi) +
                 QLatin1Char('|') + alintiMetni(g_.mesaj);
    if (!ek_.isNull()) {
        if (g_.mesaj.attachmentIsImage)
            p << QStringLiteral("resim");
        else
            p << QStringLiteral("dosya:") + dosyaAdiMetni() + QLatin1Char('|') +
                     g_.mesaj.attachmentSizeLabel();
    }
    if (!g_.mesaj.body.isEmpty())
        p << QStringLiteral("govde:") + g_.mesaj.body;
    p << QStringLiteral("meta:") + metaMetni_;
    return p;
}

TeamsSabitCubugu::TeamsSabitCubugu(std::function<void()> dokunma, QWidget *ust)
    : QWidget(ust), dokunma_(std::move(dokunma)) {
    setObjectName(QStringLiteral("sabitCubugu"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(46);
}

void TeamsSabitCubugu::ayarla(const QList<TeamsPinned> &sabitler, int indeks) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (sabitler.isEmpty()) {
        baslik_.clear();
        ozet_.clear();
        katli_ = false;
        update();
        return;
    }
    // An index outside the list shows the nearest pin: with three pins, 5 gives "(3/3)" and -1
    // gives "(1/3)".
    const int i = std::clamp(indeks, 0, int(sabitler.size()) - 1);
    baslik_ = sabitler.size() == 1
                  ? QStringLiteral("Sabitlenen mesaj")
                  : QStringLiteral("Sabitlenen mesaj (%1/%2)").arg(i + 1).arg(sabitler.size());
    ozet_ = sabitler.at(i).snippet();
    katli_ = sabitler.size() > 1;
    update();
}

void TeamsSabitCubugu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(amber50));
    p.setPen(QColor(amber200));
    p.drawLine(0, height() - 1, width(), height() - 1);
    ikonCiz(p, QRectF(8, 0, 24, height()), Ikon{0xf08d}, 13, QColor(amber700));
    p.setPen(QColor(amber700));
    // With several pins the text ends 34 before the right edge to spare the icon there, otherwise
    // 10. In a bar 300 wide that leaves 228 or 252 pixels of text.
    const int sag = katli_ ? 34 : 10;
    p.setFont(balonYazisi(12, QFont::DemiBold));
    p.drawText(QRect(38, 6, width() - 38 - sag, 16), Qt::AlignLeft | Qt::AlignVCenter, baslik_);
    p.setFont(balonYazisi(12));
    p.setPen(QColor(gri700));
    p.drawText(QRect(38, 23, width() - 38 - sag, 17), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(ozet_, Qt::ElideRight, width() - 38 - sag));
    if (katli_)
        ikonCiz(p, QRectF(width() - 30, 0, 24, height()), Ikon{0xf0dc}, 12, QColor(amber700));
}

void TeamsSabitCubugu::mouseReleaseEvent(QMouseEvent *olay) {
    // Acts on release and only within the bar, so moving off before letting go does nothing. An
    // empty callback is allowed.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokunma_)
        dokunma_();
}

TeamsYanitCubugu::TeamsYanitCubugu(std::function<void()> vazgec, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("yanitCubugu"));
    setFixedHeight(44);
    auto *d = dpxYatayDuzen(this, -1, {0, 0, 8, 0});
    // The stretch pushes the button to the right edge. The icon and the texts are painted, not
    // laid out, so paintEvent has to keep clear of the button by itself.
    d->addStretch(1);
    auto *kapat = new QToolButton(this);
    kapat->setObjectName(QStringLiteral("yanitVazgec"));
    kapat->setAutoRaise(true);
    kapat->setText(QStringLiteral("✕"));
    kapat->setToolTip(QStringLiteral("Vazgeç (Esc)"));
    kapat->setCursor(Qt::PointingHandCursor);
    connect(kapat, &QToolButton::clicked, this, [vazgec = std::move(vazgec)] {
        if (vazgec)
            vazgec();
    });
    d->addWidget(kapat);
}

void TeamsYanitCubugu::ayarla(bool duzenleme, const QString &etiket, const QString &onizleme) {
    // The flag only picks the icon; the caller words the label and the preview for a reply or an
    // edit.
    duzenleme_ = duzenleme;
    etiket_ = etiket;
    onizleme_ = onizleme;
    update();
}

void TeamsYanitCubugu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(gri50));
    ikonCiz(p, QRectF(6, 0, 24, height()), duzenleme_ ? Ikon{0xf303} : Ikon{0xf3e5}, 13, QColor(mor600));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(mor500));
    p.drawRoundedRect(QRectF(34, 8, 3, height() - 16), 1.5, 1.5);
    // 44 on the left for the icon and the upright stripe, 40 on the right for the close button: a
    // bar 400 wide has 316 for text, and both lines are elided to that.
    const int w = width() - 44 - 40;
    p.setFont(balonYazisi(12, QFont::DemiBold));
    p.setPen(QColor(mor600));
    p.drawText(QRect(44, 5, w, 17), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(etiket_, Qt::ElideRight, w));
    p.setFont(balonYazisi(12));
    p.setPen(QColor(gri600));
    p.drawText(QRect(44, 22, w, 17), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(onizleme_, Qt::ElideRight, w));
}

} // namespace tarvix::teams
