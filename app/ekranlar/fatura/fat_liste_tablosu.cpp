/*
 * Paints the invoice list as two scroll areas side by side: a fixed one with check box, invoice
 * number and menu mark, and a scrolling one with the chosen columns. Rows are not widgets;
 * painting, hit testing and tooltips are computed from g_, the state that ayarla replaces as a
 * whole, and from the scroll positions. Clicks and keys leave through the callbacks in geri_, and
 * the table does not change its own selection, sort order or focus row: new values arrive with the
 * next ayarla. esitle keeps the two vertical positions equal and asks for more rows near the end.
 */
#include "app/core/duz_metin.h"
#include "app/ekranlar/fatura/fat_liste_tablosu.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/finans/ortak/fin_menu_ogesi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWidgetAction>

#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// The menu mark of the fixed part starts at kKutu plus this width. Painting, clicks, tooltips and
// the menu's position all use that sum, so they move together when it changes.
constexpr qreal kNoGenislik = 168;
// A text longer than this carries itself as tooltip, whether or not its column cuts it: 28
// characters give none, 29 do.
constexpr int kMetinSiniri = 28;

QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// Built once and shared by measuring and drawing, so that the elided title matches what is
// painted.
const QFont &baslikYazisi() {
    static const QFont f = [] {
        QFont y = dpxYazi(10.88, QFont::Bold);
        y.setLetterSpacing(QFont::AbsoluteSpacing, 0.44);
        return y;
    }();
    return f;
}

// A check box drawn in a 36 px cell.
void kutuCiz(QPainter &p, const QRectF &hucre, Qt::CheckState durum) {
    // A 16 px box around the cell's centre; in a cell 36 px wide it starts 10 px from the left.
    const QRectF kutu(hucre.center().x() - 8, hucre.center().y() - 8, 16, 16);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (durum == Qt::Unchecked) {
        p.setPen(QPen(renk(gri300), 1.2));
        p.setBrush(renk(beyaz));
        p.drawRoundedRect(kutu, 4, 4);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(renk(Tema::birincil));
        p.drawRoundedRect(kutu, 4, 4);
        if (durum == Qt::Checked) {
            ikonCiz(p, kutu, Ikon{0xf00c}, 10, renk(beyaz));
        } else {
            // The partly checked state, used by the header box when some loaded rows are selected:
            // a white bar 8 px wide and 2 px high instead of the tick.
            p.setBrush(renk(beyaz));
            p.drawRect(QRectF(kutu.left() + 4, kutu.center().y() - 1, 8, 2));
        }
    }
    p.restore();
}

QString buyuk(const QString &metin) {
    return buyukHarf(metin);
}

} // namespace

// ---- one part: the fixed one or the scrolling one ----

class FatTabloParcasi : public QAbstractScrollArea {
public:
    // Both parts refuse the focus, so keys reach the table that holds them. The fixed part hides
    // its vertical bar but still uses its range and value, which esitle keeps in step. The
    // scrolling part shows its bar at all times, so the number of rows does not change the
    // viewport's width.
    FatTabloParcasi(FatListeTablosu *t, bool sabit) : QAbstractScrollArea(t), t_(t), sabit_(sabit) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setFocusPolicy(Qt::NoFocus);
        // Without tracking, move events would come only while a button is held, and the hover
        // highlight would not follow the mouse.
        viewport()->setMouseTracking(true);
        viewport()->setAutoFillBackground(false);
        setVerticalScrollBarPolicy(sabit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(sabit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        verticalScrollBar()->setSingleStep(FatListeTablosu::kSatir);
        horizontalScrollBar()->setSingleStep(24);
        if (sabit)
            setFixedWidth(FatListeTablosu::kSabitGenislik);
    }

    int satirSayisi() const { return int(t_->g_.satirlar.size()); }

    // The header is painted inside the viewport, so its height is taken off the visible space
    // before the range is set. Ten rows in room for four give a maximum of six times kSatir; when
    // the rows fit, the maximum is 0.
    void geometrileriGuncelle() {
        const int gorunen = std::max(0, viewport()->height() - FatListeTablosu::kBaslik);
        QScrollBar *d = verticalScrollBar();
        d->setRange(0, std::max(0, satirSayisi() * FatListeTablosu::kSatir - gorunen));
        d->setPageStep(gorunen);
        if (!sabit_) {
            QScrollBar *y = horizontalScrollBar();
            y->setRange(0, std::max(0, t_->kayanGenislik() - viewport()->width()));
            y->setPageStep(viewport()->width());
        }
        viewport()->update();
    }

    // The row under a point of the viewport; -1 for the header or below the rows.
    int satirBul(const QPoint &n) const {
        if (n.y() < FatListeTablosu::kBaslik)
            return -1;
        // Adding the scroll value turns the viewport position into one in the full list: scrolled
        // down by exactly kSatir, the first pixel under the header belongs to row 1.
        const int s =
            (n.y() - FatListeTablosu::kBaslik + verticalScrollBar()->value()) / FatListeTablosu::kSatir;
        return s < satirSayisi() ? s : -1;
    }

    // The column of the scrolling part at x of the viewport, or -1.
    int sutunBul(int x) const {
        // Walks the columns from the left edge of the content, which lies outside the viewport
        // once the part is scrolled sideways. A point to the right of the last column gives -1.
        int sol = -horizontalScrollBar()->value();
        const QList<FatSutun> &s = t_->g_.sutunlar;
        for (int i = 0; i < s.size(); ++i) {
            const int w = int(s[i].genislik);
            if (x >= sol && x < sol + w)
                return i;
            sol += w;
        }
        return -1;
    }

    // In viewport coordinates, so a row scrolled out at the top has a negative top. It is one
    // pixel shorter than kSatir; paintEvent draws the separating line in that pixel.
    QRectF hucreAlani(int satir, int x, int w) const {
        const int ust =
            FatListeTablosu::kBaslik + satir * FatListeTablosu::kSatir - verticalScrollBar()->value();
        return QRectF(x, ust, w, FatListeTablosu::kSatir - 1);
    }

    // Makes the protected margin call available to the table and to the other part, which reserve
    // room here for the horizontal scroll bar.
    void setViewportBottom(int alt) { setViewportMargins(0, 0, 0, alt); }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QAbstractScrollArea::resizeEvent(olay);
        geometrileriGuncelle();
        if (!sabit_)
            t_->sabit_->setViewportBottom(horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height()
                                                                             : 0);
    }

    // Repaints rather than shifting the pixels, because the header shares the viewport and has to
    // stay where it is when the rows move.
    void scrollContentsBy(int, int) override { viewport()->update(); }

    void paintEvent(QPaintEvent *olay) override {
        QPainter p(viewport());
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRect alan = olay->rect();
        const int w = viewport()->width();
        // At least as wide as the viewport, so that row backgrounds, lines and the header reach
        // the right edge even when the columns are narrower.
        const int icerik = sabit_ ? w : std::max(w, t_->kayanGenislik());
        const int x0 = sabit_ ? 0 : -horizontalScrollBar()->value();
        const auto &g = t_->g_;
        // Limits the loop to the rows near the visible range, so the cost of painting does not
        // grow with the number of loaded rows. The upper bound ignores the header and may be
        // slightly generous; the test against the update rectangle skips the surplus.
        const int ilk = std::max(0, verticalScrollBar()->value() / FatListeTablosu::kSatir);
        const int son = std::min(satirSayisi() - 1, (verticalScrollBar()->value() + viewport()->height()) /
                                                        FatListeTablosu::kSatir);
        p.save();
        // Keeps a row that is scrolled partly under the header from painting into it. The clip is
        // lifted by restore before the header itself is drawn.
        p.setClipRect(QRect(0, FatListeTablosu::kBaslik, w, viewport()->height()));
        for (int r = ilk; r <= son; ++r) {
            const QRectF satir = hucreAlani(r, x0, icerik);
            if (satir.bottom() < alan.top() || satir.top() > alan.bottom())
                continue;
            const FatSatir s = g.satirlar.at(r);
            // The order is a priority: previewed or focused, then selected, then hovered. A
            // selected row that also has the focus therefore shows the focus colour.
            QColor zemin;
            if ((g.onizlenen && *g.onizlenen == s.id) || r == g.odak)
                zemin = renk(mavi50);
            else if (g.secili.contains(s.id))
                zemin = renk(Tema::faturaSeciliSatir);
            else if (r == t_->uzerindeki_)
                zemin = renk(gri50);
            if (zemin.isValid())
                p.fillRect(satir.adjusted(0, 0, 0, 1), zemin);
            p.fillRect(QRectF(satir.left(), satir.bottom(), satir.width(), 1), renk(Tema::tabloSatirCizgisi));
            // Set after the background and the line, so only the cells of an invalid row fade. It
            // goes back to 1 below, or the next row's background would fade too.
            p.setOpacity(s.gecersiz ? 0.55 : 1.0);
            if (sabit_)
                sabitSatir(p, r, s, satir);
            else
                kayanSatir(p, s, satir, x0);
            p.setOpacity(1.0);
        }
        p.restore();
        if (alan.top() < FatListeTablosu::kBaslik)
            baslik(p, x0, icerik);
        if (sabit_)
            p.fillRect(QRect(w - 1, 0, 1, viewport()->height()), renk(Tema::kartKenari));
    }

    void sabitSatir(QPainter &p, int r, const FatSatir &s, const QRectF &satir) {
        const auto &g = t_->g_;
        if (g.secimAcik)
            kutuCiz(p, QRectF(satir.left(), satir.top(), FatListeTablosu::kKutu, satir.height()),
                    g.secili.contains(s.id) ? Qt::Checked : Qt::Unchecked);
        // Starts at kKutu even when selection is off and no box is drawn, so the number does not
        // shift between the two modes.
        hucreCiz(p, t_->noHucresi(s),
                 QRectF(FatListeTablosu::kKutu, satir.top(), kNoGenislik, satir.height()), false);
        // The menu callback runs for each painted row just to learn whether it has entries, and
        // again for tooltips and clicks. It should stay cheap and free of side effects.
        if (t_->geri_.menu && !t_->geri_.menu(s).isEmpty()) {
            const QRectF m(FatListeTablosu::kKutu + kNoGenislik, satir.top(), FatListeTablosu::kMenu,
                           satir.height());
            ikonCiz(p, m, Ikon{0xf142}, 13, renk(r == t_->uzerindeki_ ? gri700 : gri400));
        }
    }

    void kayanSatir(QPainter &p, const FatSatir &s, const QRectF &satir, int x0) {
        qreal x = x0;
        const int w = viewport()->width();
        for (const FatSutun &c : t_->g_.sutunlar) {
            // A column outside the viewport is not drawn, but x still advances past it so that the
            // next ones land in place.
            if (x + c.genislik >= 0 && x <= w)
                hucreCiz(p, t_->hucre(s, c), QRectF(x, satir.top(), c.genislik, satir.height()), c.sagaYasli);
            x += c.genislik;
        }
    }

    void hucreCiz(QPainter &p, const DpxHucre &h, const QRectF &alan, bool sagaYasli) {
        const DpxHucreCizici &c = t_->cizici();
        // The content's height is measured at the cell's width and then centred: 20 px in a cell
        // of 48 starts 14 px down. Content taller than the cell starts at its top and is limited
        // to its height.
        const qreal yukseklik = c.yukseklik(h, alan.width(), false);
        const QRectF ortali(alan.left(), alan.top() + std::max<qreal>(0, (alan.height() - yukseklik) / 2),
                            alan.width(), std::min(yukseklik, alan.height()));
        DpxHucreCizici::Durum d;
        d.sagaYasli = sagaYasli;
        c.ciz(p, ortali, h, d);
    }

    void baslikHucresi(QPainter &p, const QRectF &alan, const FatSutun &s) {
        const auto &g = t_->g_;
        // The test for an empty order matters for columns without sort keys: their empty keys
        // would otherwise equal an empty order and mark them as sorted.
        const bool aktif = !g.siralama.isEmpty() && (g.siralama == s.artan || g.siralama == s.azalan);
        const QRectF ic = alan.adjusted(DpxHucreCizici::kYatayDolgu, 0, -DpxHucreCizici::kYatayDolgu, 0);
        const QFontMetricsF olcu(baslikYazisi());
        // Room kept for the arrow, which takes a 3 px gap and 10 px after the title. The title is
        // elided earlier by this amount, so the arrow stays inside the cell, also when
        // right-aligned.
        const qreal ok = aktif ? 14 : 0;
        const QString metin = olcu.elidedText(buyuk(s.baslik), Qt::ElideRight, ic.width() - ok + 0.5);
        p.setFont(baslikYazisi());
        p.setPen(renk(aktif ? Tema::birincil : gri400));
        const qreal metinW = olcu.horizontalAdvance(metin);
        const qreal sol = s.sagaYasli ? ic.right() - metinW - ok : ic.left();
        p.drawText(QRectF(sol, ic.top(), metinW + 1, ic.height()), Qt::AlignVCenter | Qt::AlignLeft, metin);
        if (aktif)
            ikonCiz(p, QRectF(sol + metinW + 3, ic.top(), 10, ic.height()),
                    g.siralama == s.artan ? Ikon{0xf0de} : Ikon{0xf0dd}, 9, renk(Tema::birincil));
    }

    void baslik(QPainter &p, int x0, int icerik) {
        p.fillRect(QRect(x0, 0, icerik, FatListeTablosu::kBaslik - 1), renk(Tema::tabloSatirZemini));
        p.fillRect(QRect(x0, FatListeTablosu::kBaslik - 1, icerik, 1), renk(Tema::kartBaslikCizgisi));
        if (sabit_) {
            // An empty list shows no header box, which agrees with baslikKutusunaTikla ignoring
            // clicks then.
            if (t_->g_.secimAcik && !t_->g_.satirlar.isEmpty())
                kutuCiz(p, QRectF(0, 0, FatListeTablosu::kKutu, FatListeTablosu::kBaslik), t_->hepsiDurumu());
            baslikHucresi(p, QRectF(FatListeTablosu::kKutu, 0, kNoGenislik, FatListeTablosu::kBaslik - 1),
                          fatNoSutunu());
            return;
        }
        qreal x = x0;
        for (const FatSutun &s : t_->g_.sutunlar) {
            baslikHucresi(p, QRectF(x, 0, s.genislik, FatListeTablosu::kBaslik - 1), s);
            x += s.genislik;
        }
    }

    void mousePressEvent(QMouseEvent *olay) override {
        if (olay->button() != Qt::LeftButton)
            return;
        const QPoint n = olay->position().toPoint();
        // The header zones are tested before the rows: in the fixed part the check box, then the
        // number column, passed on as column -1; a press over the menu strip does nothing.
        if (n.y() < FatListeTablosu::kBaslik) {
            if (!sabit_) {
                if (const int c = sutunBul(n.x()); c >= 0)
                    t_->basligaTikla(c);
            } else if (n.x() < FatListeTablosu::kKutu) {
                t_->baslikKutusunaTikla();
            } else if (n.x() < FatListeTablosu::kKutu + kNoGenislik) {
                t_->basligaTikla(-1);
            }
            return;
        }
        const int r = satirBul(n);
        if (r < 0)
            return;
        // A press on the box toggles the selection and stops, so it neither moves the focus row
        // nor counts towards a double click. With selection off, the same spot acts as part of the
        // row.
        if (sabit_ && n.x() < FatListeTablosu::kKutu && t_->g_.secimAcik) {
            t_->setFocus(Qt::MouseFocusReason);
            t_->kutuyaTikla(r);
            return;
        }
        if (sabit_ && n.x() >= FatListeTablosu::kKutu + kNoGenislik) {
            // A row without menu entries gets no menu, and the press falls through to an ordinary
            // row click.
            if (QMenu *m = t_->menuKur(r, this)) {
                t_->setFocus(Qt::MouseFocusReason);
                // popup returns at once, so the menu cannot be deleted here; it disposes of itself
                // when it closes.
                m->setAttribute(Qt::WA_DeleteOnClose);
                m->popup(viewport()->mapToGlobal(
                    QPoint(FatListeTablosu::kKutu + int(kNoGenislik), int(hucreAlani(r, 0, 0).bottom()))));
                return;
            }
        }
        t_->satiraTikla(r);
    }

    // Qt delivers the second press of a quick pair as this event. Passing it on lets satiraTikla
    // see both presses and lets two quick clicks on a check box toggle it twice.
    void mouseDoubleClickEvent(QMouseEvent *olay) override { mousePressEvent(olay); }

    void mouseMoveEvent(QMouseEvent *olay) override {
        const int r = satirBul(olay->position().toPoint());
        // The hovered row is stored in the table rather than in this part, so both halves of the
        // row light up together.
        t_->uzerindekiAyarla(r < t_->g_.satirlar.size() ? r : -1);
        viewport()->setCursor(r >= 0 || olay->position().y() < FatListeTablosu::kBaslik
                                  ? Qt::PointingHandCursor
                                  : Qt::ArrowCursor);
    }

    void leaveEvent(QEvent *olay) override {
        t_->uzerindekiAyarla(-1);
        QAbstractScrollArea::leaveEvent(olay);
    }

    void wheelEvent(QWheelEvent *olay) override {
        if (sabit_) {
            // The fixed part has no scroll bar of its own: the scrolling part takes the turn.
            QCoreApplication::sendEvent(t_->kayan_->viewport(), olay);
            return;
        }
        QAbstractScrollArea::wheelEvent(olay);
    }

    bool viewportEvent(QEvent *olay) override {
        // Cells are not widgets, so the text is looked up from the mouse position on each request.
        // An empty result also hides a tooltip still shown for the previous cell.
        if (olay->type() == QEvent::ToolTip) {
            const auto *y = static_cast<QHelpEvent *>(olay);
            const QString ipucu = ipucuBul(y->pos());
            if (ipucu.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(y->globalPos(), duzIpucu(ipucu), viewport());
            return true;
        }
        if (olay->type() == QEvent::Leave)
            t_->uzerindekiAyarla(-1);
        return QAbstractScrollArea::viewportEvent(olay);
    }

    QString ipucuBul(const QPoint &n) const {
        const auto &g = t_->g_;
        if (n.y() < FatListeTablosu::kBaslik) {
            if (sabit_ && n.x() < FatListeTablosu::kKutu)
                return g.secimAcik && !g.satirlar.isEmpty()
                           ? QStringLiteral("Yüklü satırların tümünü seç (Ctrl+A)")
                           : QString();
            const FatSutun *s = nullptr;
            if (sabit_ && n.x() < FatListeTablosu::kKutu + kNoGenislik)
                s = &fatNoSutunu();
            else if (!sabit_)
                if (const int c = sutunBul(n.x()); c >= 0)
                    s = &g.sutunlar[c];
            // The hint appears only where a click can sort: sorting is enabled and the column has
            // at least one sort key.
            return s && g.sirala && (!s->artan.isEmpty() || !s->azalan.isEmpty()) ? QStringLiteral("Sırala")
                                                                                  : QString();
        }
        const int r = satirBul(n);
        if (r < 0 || r >= g.satirlar.size())
            return {};
        const FatSatir satir = g.satirlar.at(r);
        if (sabit_) {
            if (n.x() >= FatListeTablosu::kKutu + kNoGenislik)
                return t_->geri_.menu && !t_->geri_.menu(satir).isEmpty() ? QStringLiteral("İşlemler")
                                                                          : QString();
            if (n.x() < FatListeTablosu::kKutu)
                return {};
            const QRectF a = hucreAlani(r, FatListeTablosu::kKutu, int(kNoGenislik));
            return t_->cizici().ipucuBul(t_->noHucresi(satir), a, false, QPointF(n));
        }
        const int c = sutunBul(n.x());
        if (c < 0)
            return {};
        // Adds up the column widths with the same rounding as sutunBul, so the rectangle belongs
        // to the column that was hit.
        int sol = -horizontalScrollBar()->value();
        for (int i = 0; i < c; ++i)
            sol += int(g.sutunlar[i].genislik);
        const FatSutun &s = g.sutunlar[c];
        const QRectF a = hucreAlani(r, sol, int(s.genislik));
        return t_->cizici().ipucuBul(t_->hucre(satir, s), a, s.sagaYasli, QPointF(n));
    }

private:
    FatListeTablosu *t_;
    bool sabit_;
};

// ---- the table ----

FatListeTablosu::FatListeTablosu(Geri geri, QWidget *ust)
    : QWidget(ust), geri_(std::move(geri)), cizici_(new DpxHucreCizici(this)) {
    setObjectName(QStringLiteral("fatura-izgara"));
    // The table itself takes the keyboard, by Tab or click, since its two parts refuse the focus.
    setFocusPolicy(Qt::StrongFocus);
    auto *dizi = dpxYatayDuzen(this, 0);
    sabit_ = new FatTabloParcasi(this, true);
    kayan_ = new FatTabloParcasi(this, false);
    dizi->addWidget(sabit_);
    dizi->addWidget(kayan_, 1);
    // Both bars report to esitle, so the parts stay aligned whichever of them moves first,
    // including when a new range changes a value.
    connect(kayan_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { esitle(kayan_->verticalScrollBar()); });
    connect(sabit_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { esitle(sabit_->verticalScrollBar()); });
    // A horizontal bar shortens only the scrolling part. The fixed part gives up the same height;
    // otherwise its maximum would be smaller and its rows would stop short of the others at the
    // end of the list. The size hint is used because the bar may not have its final geometry yet.
    connect(kayan_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        sabit_->setViewportBottom(kayan_->horizontalScrollBar()->maximum() > 0
                                      ? kayan_->horizontalScrollBar()->sizeHint().height()
                                      : 0);
    });
}

FatListeTablosu::~FatListeTablosu() = default;

QAbstractScrollArea *FatListeTablosu::sabit() const {
    return sabit_;
}

QAbstractScrollArea *FatListeTablosu::kayan() const {
    return kayan_;
}

// The scrolling part's bar is the visible one and the one gorunurYap moves; the fixed part follows
// it.
QScrollBar *FatListeTablosu::dikey() const {
    return kayan_->verticalScrollBar();
}

QScrollBar *FatListeTablosu::yatay() const {
    return kayan_->horizontalScrollBar();
}

int FatListeTablosu::kayanGenislik() const {
    qreal w = 0;
    for (const FatSutun &s : g_.sutunlar)
        w += s.genislik;
    // Rounded up so that the scroll range covers a fractional last pixel: widths adding up to
    // 150.7 give 151.
    return int(std::ceil(w));
}

// The new state goes in before the geometry is updated, because a changed range can move a scroll
// bar, and esitle then reads g_ to decide on loading more.
void FatListeTablosu::ayarla(Girdiler girdiler) {
    const int eskiOdak = g_.odak;
    g_ = std::move(girdiler);
    // A shorter list may no longer contain the hovered row.
    if (uzerindeki_ >= g_.satirlar.size())
        uzerindeki_ = -1;
    sabit_->geometrileriGuncelle();
    kayan_->geometrileriGuncelle();
    // Scrolls only when the focus row has changed. Otherwise each refresh or added page would pull
    // the user back to it.
    if (g_.odak >= 0 && g_.odak != eskiOdak) {
        const int odak = g_.odak;
        // Waits for the next turn of the event loop, so that resizes already under way can finish
        // first. The index is captured by value because g_ may be replaced before then, and the
        // timer is dropped if the table is destroyed.
        QTimer::singleShot(0, this, [this, odak] { gorunurYap(odak); });
    }
}

// Counts among the loaded rows instead of taking the size of the selection, so a selected id that
// is not loaded has no influence. Two of three loaded rows selected give the partial state.
Qt::CheckState FatListeTablosu::hepsiDurumu() const {
    int secilen = 0;
    for (qsizetype i = 0; i < g_.satirlar.size(); ++i)
        secilen += g_.secili.contains(g_.satirlar.id(i)) ? 1 : 0;
    if (secilen == 0 || g_.satirlar.isEmpty())
        return Qt::Unchecked;
    return secilen == g_.satirlar.size() ? Qt::Checked : Qt::PartiallyChecked;
}

DpxHucre FatListeTablosu::noHucresi(const FatSatir &s) const {
    DpxYaziStili stil{.agirlik = QFont::Bold, .renk = renk(gri900), .ustuCizili = s.gecersiz};
    // An invoice without a number shows its id instead, such as "#42". An invalid one is struck
    // through, and its tooltip says that the totals leave it out.
    DpxParca p = DpxParca::metin(s.faturaNo.isEmpty() ? u'#' + QString::number(s.id) : s.faturaNo, stil);
    if (s.gecersiz)
        std::get<DpxParca::Metin>(p.icerik).ipucu = QStringLiteral("Toplamlara dahil değil");
    return DpxHucre::parca(std::move(p));
}

// Columns that need a badge or a special form are handled first by their code; the remaining ones
// get their text from fatHucreMetni. A column with a new code therefore needs a branch here only
// if plain text is not enough.
DpxHucre FatListeTablosu::hucre(const FatSatir &s, const FatSutun &c) const {
    const QString &k = c.kod;
    const auto rozet = [](const FatRozet::Veri &v) {
        DpxParca p = DpxParca::pill(FatRozet::pill(v));
        std::get<DpxParca::Pill>(p.icerik).ipucu = v.ipucu;
        return p;
    };
    const DpxHucre bos = DpxHucre::metin(QStringLiteral("—"), {.renk = renk(gri400)});
    if (k == u"onay") {
        if (!s.onay)
            return bos;
        QStringList ipucu;
        // A label that is just a dash is left out, so the tooltip does not show a placeholder next
        // to the assignee.
        if (const QString a = fatAkisEtiketi(s.onay->akis); a != u"—")
            ipucu << a;
        if (s.onay->atanan)
            ipucu << QStringLiteral("Atanan: ") + s.onay->atanan->ad;
        return DpxHucre::parca(rozet(FatRozet::ton(fatOnayEtiketi(s.onay->durum), fatOnayTonu(s.onay->durum),
                                                   {}, ipucu.join(QStringLiteral(" · ")))));
    }
    // No value gives an empty cell here, not the dash other columns show.
    if (k == u"oto")
        return s.otomatikPazaryeri.isEmpty()
                   ? DpxHucre()
                   : DpxHucre::parca(rozet(FatRozet::otomatik(s.otomatikPazaryeri)));
    if (k == u"durum") {
        DpxHucreSatiri satir{rozet(FatRozet::durum(s.durum))};
        // An invalid invoice gets a second badge beside its status; without a stated reason it is
        // shown as "iptal".
        if (s.gecersiz)
            satir << rozet(FatRozet::gecersiz(s.gecersizNeden.value_or(QStringLiteral("iptal"))));
        return DpxHucre::satirlar({satir});
    }
    if (k == u"cari") {
        if (!s.cari.ad.isEmpty())
            return DpxHucre::metin(s.cari.ad);
        // A matched but not yet linked name is only a suggestion, so it gets a prefix and a grey
        // colour to set it apart from a linked one.
        if (s.cari.eslesen) {
            DpxParca p =
                DpxParca::metin(QStringLiteral("Öneri: ") + s.cari.eslesen->ad, {.renk = renk(gri400)});
            auto &m = std::get<DpxParca::Metin>(p.icerik);
            m.ipucu = QStringLiteral("Eşleşen cari (henüz bağlı değil)");
            return DpxHucre::parca(std::move(p));
        }
        return bos;
    }
    if (k == u"stok_tipi")
        return s.stokTipi.isEmpty() ? bos
                                    : DpxHucre::parca(rozet(FatRozet::stokTipi(s.stokTipi, s.stokTipiAd)));
    const QString metin = fatHucreMetni(s, k);
    if (metin.isEmpty())
        return bos;
    DpxYaziStili stil;
    if (k == u"ettn" || k == u"zarf") {
        stil.mono = true;
        stil.boyut = 11.5;
        stil.renk = renk(gri500);
    } else {
        stil.renk = renk(gri700);
        stil.agirlik = k == u"toplam" ? QFont::Bold : 0;
        // Amounts of an invalid invoice are struck through like its number; its other texts stay
        // plain.
        stil.ustuCizili = s.gecersiz && fatParaSutunu(k);
    }
    DpxParca p = DpxParca::metin(metin, stil);
    if (metin.size() > kMetinSiniri)
        std::get<DpxParca::Metin>(p.icerik).ipucu = metin;
    return DpxHucre::parca(std::move(p));
}

void FatListeTablosu::uzerindekiAyarla(int satir) {
    // Mouse moves arrive far more often than the row changes, and this return saves repainting
    // both parts for each of them.
    if (satir == uzerindeki_)
        return;
    uzerindeki_ = satir;
    sabit_->viewport()->update();
    kayan_->viewport()->update();
}

void FatListeTablosu::satiraTikla(int satir) {
    setFocus(Qt::MouseFocusReason);
    // The clock can be replaced through saat_; without one the system time in milliseconds is
    // used.
    const qint64 simdi = saat_ ? saat_() : QDateTime::currentMSecsSinceEpoch();
    // Two presses on the same row less than kCiftTikMs apart open it; the first has already
    // reported the focus row. Resetting sonTik_ makes a third quick press count as a new first
    // one, so the row does not open twice.
    if (satir == sonTik_ && simdi - sonTikZamani_ < kCiftTikMs) {
        sonTik_ = -1;
        if (geri_.onAc)
            geri_.onAc(satir);
        return;
    }
    sonTik_ = satir;
    sonTikZamani_ = simdi;
    if (geri_.onOdak)
        geri_.onOdak(satir);
}

void FatListeTablosu::kutuyaTikla(int satir) {
    if (!g_.secimAcik || satir < 0 || satir >= g_.satirlar.size() || !geri_.onSec)
        return;
    const qint64 id = g_.satirlar.id(satir);
    // Reports the wanted state and leaves g_ alone. The box is redrawn once the owner hands the
    // new selection back through ayarla.
    geri_.onSec(id, !g_.secili.contains(id));
}

void FatListeTablosu::baslikKutusunaTikla() {
    if (!g_.secimAcik || g_.satirlar.isEmpty() || !geri_.onHepsi)
        return;
    // A partial selection is completed first; only a full one is cleared.
    geri_.onHepsi(hepsiDurumu() != Qt::Checked);
}

void FatListeTablosu::basligaTikla(int sutun) {
    if (!g_.sirala || !geri_.onSirala || sutun >= g_.sutunlar.size())
        return;
    // A negative index stands for the number column, which lives in the fixed part and is not in
    // g_.sutunlar.
    const FatSutun &s = sutun < 0 ? fatNoSutunu() : g_.sutunlar.at(sutun);
    if (const std::optional<QString> yeni = fatSiralamaTiklamasi(s, g_.siralama))
        geri_.onSirala(*yeni);
}

// Gives nullptr when there is no callback, no such row or no entry, and mousePressEvent relies on
// that to treat the press as a row click. The caller shows the menu and sees to its deletion; the
// given widget is its parent.
QMenu *FatListeTablosu::menuKur(int satir, QWidget *ust) const {
    if (!geri_.menu || satir < 0 || satir >= g_.satirlar.size())
        return nullptr;
    const FatSatir s = g_.satirlar.at(satir);
    const QList<FatMenuGirdisi> girdiler = geri_.menu(s);
    if (girdiler.isEmpty())
        return nullptr;
    auto *menu = new QMenu(ust);
    for (const FatMenuGirdisi &g : girdiler) {
        switch (g.tur) {
        case FatMenuGirdisi::Tur::ayirici:
            menu->addSeparator();
            break;
        case FatMenuGirdisi::Tur::not_: {
            QAction *a = menu->addAction(g.etiket + (g.altSatir.isEmpty() ? QString() : u'\n' + g.altSatir));
            // A note is there to be read: being disabled, it cannot be triggered.
            a->setEnabled(false);
            break;
        }
        case FatMenuGirdisi::Tur::oge:
            finMenuOgesi(menu, g.anahtar, g.simge, g.etiket, g.tehlike);
            break;
        }
    }
    // The menu may still be open when the table goes away, so the handler checks this pointer
    // before it uses the callbacks. It also holds its own copy of the row: if the list reloads or
    // is sorted meanwhile, the action still applies to the invoice the menu was opened for.
    QPointer<const FatListeTablosu> ben(this);
    connect(menu, &QMenu::triggered, menu, [ben, s](QAction *a) {
        const QString anahtar = a->data().toString();
        if (ben && !anahtar.isEmpty() && ben->geri_.onEylem)
            ben->geri_.onEylem(s, anahtar);
    });
    return menu;
}

void FatListeTablosu::esitle(QScrollBar *kaynak) {
    // Setting the other bar below emits its valueChanged and leads back here; the lock ends that
    // second call at once.
    if (kilit_)
        return;
    QScrollBar *diger =
        kaynak == kayan_->verticalScrollBar() ? sabit_->verticalScrollBar() : kayan_->verticalScrollBar();
    if (std::abs(kaynak->value() - diger->value()) > 0) {
        kilit_ = true;
        // Clamped because the two ranges can differ for a moment, for example while ayarla has
        // updated only one part.
        diger->setValue(std::clamp(kaynak->value(), diger->minimum(), diger->maximum()));
        kilit_ = false;
    }
    // Asks for the next rows within 240 px of the end: with a maximum of 1000, from 760 on. The
    // loading flag holds back repeated requests while one runs, and a list that fits without
    // scrolling asks for nothing here.
    if (g_.dahaVar && !g_.yukleniyor && kaynak->maximum() > 0 && kaynak->value() >= kaynak->maximum() - 240 &&
        geri_.onDevam)
        geri_.onDevam();
}

// Scrolls as little as possible. With rows 5 to 9 in view, row 7 changes nothing, row 3 becomes
// the first visible one and row 12 the last. The fixed part follows through esitle.
void FatListeTablosu::gorunurYap(int satir) {
    if (satir < 0)
        return;
    QScrollBar *d = kayan_->verticalScrollBar();
    const int gorunen = std::max(0, kayan_->viewport()->height() - kBaslik);
    const int ust = satir * kSatir, alt = ust + kSatir;
    int hedef = d->value();
    if (ust < d->value())
        hedef = ust;
    if (alt > d->value() + gorunen)
        hedef = alt - gorunen;
    d->setValue(std::clamp(hedef, d->minimum(), d->maximum()));
}

void FatListeTablosu::keyPressEvent(QKeyEvent *olay) {
    // The owner's handler sees the key first, and true means it was used. Other keys take the
    // default path, which lets the parent widget have them.
    if (geri_.tus && geri_.tus(olay)) {
        olay->accept();
        return;
    }
    QWidget::keyPressEvent(olay);
}

} // namespace tarvix
