/*
 * Lays out, paints and hit-tests a scrolling list whose rows have their own heights and whose
 * viewport is split into left, middle and right parts. duzenAyarla stores the layout and the row
 * tops; satirBul, the area helpers and paintEvent all derive positions from those tops and the two
 * scroll bar values, so drawing, clicks and tooltips share one geometry. Subclasses supply cell
 * content and click handling through the virtual hooks. Scrolling near the end calls sonaYaklasti,
 * and the hovered row is shared state that the mouse handlers change and zemin reads.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_izgara.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace tarvix {

namespace P = Tema::Palet;

using namespace Tema::Palet;

DpxParca pzmIzgaraMetni(const QString &m, QColor renk, int agirlik, qreal boyut, QString ipucu) {
    DpxYaziStili s;
    s.renk = std::move(renk);
    s.agirlik = agirlik;
    s.boyut = boyut;
    DpxParca p = DpxParca::metin(m, s);
    // The text style has no tooltip of its own here, so it is set on the finished piece; std::get
    // throws if the piece holds anything but text.
    std::get<DpxParca::Metin>(p.icerik).ipucu = std::move(ipucu);
    return p;
}

// The box is always 16 by 16 and centred, whatever the cell's size. A partial state keeps the
// filled box but gets a white bar of 8 by 2 instead of the tick.
void pzmKutuCiz(QPainter &p, const QRectF &hucre, Qt::CheckState durum) {
    const QRectF kutu(hucre.center().x() - 8, hucre.center().y() - 8, 16, 16);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (durum == Qt::Unchecked) {
        p.setPen(QPen(QColor::fromRgba(gri300), 1.2));
        p.setBrush(QColor::fromRgba(beyaz));
        p.drawRoundedRect(kutu, 4, 4);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::birincil));
        p.drawRoundedRect(kutu, 4, 4);
        if (durum == Qt::Checked) {
            ikonCiz(p, kutu, Ikon{0xf00c}, 10, QColor::fromRgba(beyaz));
        } else {
            p.setBrush(QColor::fromRgba(beyaz));
            p.drawRect(QRectF(kutu.left() + 4, kutu.center().y() - 1, 8, 2));
        }
    }
    p.restore();
}

PzmSipIzgara::PzmSipIzgara(QWidget *ust) : QAbstractScrollArea(ust), cizici_(new DpxHucreCizici(this)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events arrive only while a button is held, and the row highlight and
    // the cursor would not follow the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // A bar that is always there keeps the viewport width, and with it the stretched last column,
    // from jumping when the rows start or stop fitting.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(24);
    verticalScrollBar()->setSingleStep(46);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { sonaBak(); });
}

PzmSipIzgara::~PzmSipIzgara() = default;

// Replaces the whole layout. Heights of 40, 60 and 50 give tops of 0, 40 and 100 and a total of
// 150. The tops must stay ascending and match the heights in number, because satirBul searches
// them and the area helpers index both lists.
void PzmSipIzgara::duzenAyarla(QList<int> yukseklikler, int solGenislik, QList<PzmIzgaraSutunu> sutunlar,
                               int sagGenislik, bool sonSutunUzar) {
    yukseklikler_ = std::move(yukseklikler);
    ust_.resize(yukseklikler_.size());
    int y = 0;
    for (int i = 0; i < yukseklikler_.size(); ++i) {
        ust_[i] = y;
        y += yukseklikler_[i];
    }
    toplam_ = y;
    solGenislik_ = solGenislik;
    sutunlar_ = std::move(sutunlar);
    sagGenislik_ = sagGenislik;
    sonUzar_ = sonSutunUzar;
    // A shorter list may no longer have the hovered row; an index still in range is kept.
    if (uzerindeki_ >= yukseklikler_.size())
        uzerindeki_ = -1;
    // Last, because the scroll ranges are computed from all the fields set above.
    aralikGuncelle();
}

int PzmSipIzgara::satirBul(int y) const {
    if (y < kBaslik)
        return -1;
    const int icerik = y - kBaslik + verticalScrollBar()->value();
    if (icerik >= toplam_)
        return -1;
    // Finds the first top beyond the point and steps back one. With tops 0, 40 and 100, content y
    // 39 gives row 0 and 40 gives row 1. The first top is 0 and the point is not negative, so the
    // result is never below 0 here; an empty list has already returned, its total being 0.
    const auto it = std::upper_bound(ust_.begin(), ust_.end(), icerik);
    return int(it - ust_.begin()) - 1;
}

QList<int> PzmSipIzgara::sutunGenislikleri() const {
    QList<int> w;
    int toplam = 0;
    for (const PzmIzgaraSutunu &s : sutunlar_) {
        w << s.genislik;
        toplam += s.genislik;
    }
    // Only spare room is handed out, and only to the last column: a viewport of 1000 with sides of
    // 200 and 150 leaves 650, so columns of 200 and 300 become 200 and 450. Columns wider than the
    // room keep their widths and scroll sideways.
    const int bos = viewport()->width() - solGenislik_ - sagGenislik_;
    if (sonUzar_ && !w.isEmpty() && toplam < bos)
        w.last() += bos - toplam;
    return w;
}

int PzmSipIzgara::ortaGenislik() const {
    int t = 0;
    for (int w : sutunGenislikleri())
        t += w;
    return t;
}

int PzmSipIzgara::sagX() const {
    return viewport()->width() - sagGenislik_;
}

void PzmSipIzgara::aralikGuncelle() {
    const int gorunen = std::max(0, viewport()->height() - kBaslik);
    QScrollBar *d = verticalScrollBar();
    // Shrinking the range can pull the current value down, which emits valueChanged and so may run
    // sonaYaklasti from inside a layout or resize call.
    d->setRange(0, std::max(0, toplam_ - gorunen));
    d->setPageStep(gorunen);
    QScrollBar *y = horizontalScrollBar();
    const int orta = std::max(0, viewport()->width() - solGenislik_ - sagGenislik_);
    y->setRange(0, std::max(0, ortaGenislik() - orta));
    y->setPageStep(orta);
    viewport()->update();
}

void PzmSipIzgara::sonaBak() {
    QScrollBar *d = verticalScrollBar();
    // With a maximum of 1000 the callback runs from 724 on. It runs again at each value change in
    // that zone, since nothing here remembers an earlier call, so the receiver must cope with
    // repeats. A list that fits has a maximum of 0 and does not ask.
    if (d->maximum() > 0 && d->value() >= d->maximum() - kSonaYakin && sonaYaklasti)
        sonaYaklasti();
}

void PzmSipIzgara::gorunurYap(int satir) {
    if (satir < 0 || satir >= yukseklikler_.size())
        return;
    QScrollBar *d = verticalScrollBar();
    const int ust = ust_[satir], alt = ust + yukseklikler_[satir];
    const int gorunen = std::max(0, viewport()->height() - kBaslik);
    // A row above the view is aligned to the top, one below it to the bottom. With 400 visible
    // pixels at value 0, a row from 380 to 440 scrolls to 40; a row fully in view moves nothing.
    if (ust < d->value())
        d->setValue(ust);
    else if (alt > d->value() + gorunen)
        d->setValue(std::min(d->maximum(), alt - gorunen));
}

QRectF PzmSipIzgara::solAlan(int satir) const {
    return QRectF(0, kBaslik + ust_[satir] - verticalScrollBar()->value(), solGenislik_,
                  yukseklikler_[satir]);
}

// The result is in viewport coordinates and may lie partly or wholly outside the visible middle.
// The column must exist, as the widths before it are indexed directly.
QRectF PzmSipIzgara::ortaAlan(int satir, int sutun) const {
    const QList<int> w = sutunGenislikleri();
    int x = solGenislik_ - horizontalScrollBar()->value();
    for (int i = 0; i < sutun; ++i)
        x += w[i];
    return QRectF(x, kBaslik + ust_[satir] - verticalScrollBar()->value(), w.value(sutun),
                  yukseklikler_[satir]);
}

QRectF PzmSipIzgara::sagAlan(int satir) const {
    return QRectF(sagX(), kBaslik + ust_[satir] - verticalScrollBar()->value(), sagGenislik_,
                  yukseklikler_[satir]);
}

void PzmSipIzgara::hucreCiz(QPainter &p, const DpxHucre &h, const QRectF &alan, bool sag) const {
    // The height depends on the width through wrapping, so it is measured for this exact area.
    // Content of 20 in an area of 60 starts 20 down; content taller than the area starts at its
    // top and is limited to its height.
    const qreal yukseklik = cizici_->yukseklik(h, alan.width(), false);
    const QRectF ortali(alan.left(), alan.top() + std::max<qreal>(0, (alan.height() - yukseklik) / 2),
                        alan.width(), std::min(yukseklik, alan.height()));
    DpxHucreCizici::Durum d;
    d.sagaYasli = sag;
    cizici_->ciz(p, ortali, h, d);
}

QColor PzmSipIzgara::zemin(int satir) const {
    // An invalid colour means no fill; paintEvent tests for it.
    return satir == uzerindeki_ ? QColor::fromRgba(P::gri50) : QColor();
}

void PzmSipIzgara::sagCiz(QPainter &, int, const QRectF &) {}

void PzmSipIzgara::basligiCiz(QPainter &, const QRectF &) {}

QString PzmSipIzgara::ipucu(int satir, int bolge, const QPointF &yer) const {
    if (bolge != 1)
        return {};
    const QList<int> w = sutunGenislikleri();
    qreal x = solGenislik_ - horizontalScrollBar()->value();
    for (int i = 0; i < w.size(); ++i) {
        if (yer.x() >= x && yer.x() < x + w[i]) {
            const QRectF a = ortaAlan(satir, i);
            // The point arrives with x in the viewport and y within the row, so the row's top is
            // added back to put it in the same coordinates as the cell's area.
            return cizici_->ipucuBul(ortaHucre(satir, i), a, sutunlar_[i].sag,
                                     QPointF(yer.x(), a.top() + yer.y()));
        }
        x += w[i];
    }
    return {};
}

void PzmSipIzgara::paintEvent(QPaintEvent *) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::TextAntialiasing);
    const int w = viewport()->width(), h = viewport()->height();
    const int kaydirma = verticalScrollBar()->value();
    // The row right under the header is the first one visible, perhaps only in part. An empty list
    // gives -1, raised to 0, and the loop then does not run.
    const int ilk = std::max(0, satirBul(kBaslik));
    const QList<int> gen = sutunGenislikleri();
    const int ortaSol = solGenislik_, ortaSag = sagGenislik_ > 0 ? sagX() : w;
    const QColor cizgi = QColor::fromRgba(Tema::tabloSatirCizgisi);
    p.save();
    // Keeps a row that is half scrolled away from painting over the header.
    p.setClipRect(QRect(0, kBaslik, w, h - kBaslik));
    for (int r = ilk; r < yukseklikler_.size(); ++r) {
        const int ust = kBaslik + ust_[r] - kaydirma;
        if (ust > h)
            break;
        const QRectF satir(0, ust, w, yukseklikler_[r]);
        if (const QColor z = zemin(r); z.isValid())
            p.fillRect(satir, z);
        p.fillRect(QRectF(0, satir.bottom() - 0.5, w, 1), cizgi);
        // The middle first, clipped between the frozen and the pinned parts.
        p.save();
        // setClipRect replaces the clip of the body instead of narrowing it, so the header's edge
        // has to be applied again here.
        p.setClipRect(
            QRectF(ortaSol, std::max<qreal>(ust, kBaslik), std::max(0, ortaSag - ortaSol), yukseklikler_[r]));
        qreal x = ortaSol - horizontalScrollBar()->value();
        for (int c = 0; c < gen.size(); ++c) {
            // Columns wholly outside the middle are skipped before their cells are built.
            if (x + gen[c] >= ortaSol && x <= ortaSag) {
                const QRectF hucre(x, ust, gen[c], yukseklikler_[r]);
                ortaKartCiz(p, r, c, hucre);
                hucreCiz(p, ortaHucre(r, c),
                         hucre.adjusted(ortaYatay_, ortaIcBosluk_, -ortaYatay_, -ortaIcBosluk_),
                         sutunlar_[c].sag);
            }
            x += gen[c];
        }
        p.restore();
        // The restore above brought back the body clip, so the side parts may paint outside the
        // middle but still not over the header.
        solCiz(p, r, QRectF(0, ust, solGenislik_, yukseklikler_[r]));
        if (sagGenislik_ > 0)
            sagCiz(p, r, QRectF(sagX(), ust, sagGenislik_, yukseklikler_[r]));
    }
    p.restore();
    // Header.
    p.fillRect(QRect(0, 0, w, kBaslik - 1), QColor::fromRgba(Tema::tabloSatirZemini));
    p.fillRect(QRect(0, kBaslik - 1, w, 1), QColor::fromRgba(Tema::kartBaslikCizgisi));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor::fromRgba(gri400));
    p.save();
    p.setClipRect(QRect(ortaSol, 0, std::max(0, ortaSag - ortaSol), kBaslik));
    qreal x = ortaSol - horizontalScrollBar()->value();
    for (int c = 0; c < gen.size(); ++c) {
        const QRectF a(x + 8, 0, gen[c] - 16, kBaslik - 1);
        p.drawText(a, Qt::AlignVCenter | (sutunlar_[c].sag ? Qt::AlignRight : Qt::AlignLeft),
                   QFontMetricsF(f).elidedText(sutunlar_[c].baslik, Qt::ElideRight, a.width()));
        x += gen[c];
    }
    p.restore();
    // The hook inherits the bold 11 pixel font and the grey pen set above.
    basligiCiz(p, QRectF(0, 0, solGenislik_, kBaslik - 1));
    // The dividers come after rows and header because they run over both, for the full height.
    if (solGenislik_ > 0)
        p.fillRect(QRect(solGenislik_ - 1, 0, 1, h), QColor::fromRgba(Tema::kartKenari));
    if (sagGenislik_ > 0)
        p.fillRect(QRect(sagX(), 0, 1, h), QColor::fromRgba(Tema::kartKenari));
}

void PzmSipIzgara::resizeEvent(QResizeEvent *olay) {
    QAbstractScrollArea::resizeEvent(olay);
    aralikGuncelle();
}

void PzmSipIzgara::scrollContentsBy(int, int) {
    // Header and side parts stay put while the rest moves, so the view is repainted instead of
    // shifting its pixels.
    viewport()->update();
}

void PzmSipIzgara::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::LeftButton)
        return;
    const QPointF n = olay->position();
    if (n.y() < kBaslik) {
        basligaTiklandi(n);
        return;
    }
    const int r = satirBul(int(n.y()));
    if (r < 0)
        return;
    // The right part is tested only when it has a width; the left part wins if the two overlap in
    // a narrow viewport.
    const int bolge = n.x() < solGenislik_ ? 0 : (sagGenislik_ > 0 && n.x() >= sagX() ? 2 : 1);
    // The y is made relative to the row: with a top of 100 and a scroll of 30 the row is drawn at
    // 108, so a click at 120 passes 12. The x stays in viewport coordinates.
    tiklandi(r, bolge, QPointF(n.x(), n.y() - (kBaslik + ust_[r] - verticalScrollBar()->value())));
}

void PzmSipIzgara::mouseMoveEvent(QMouseEvent *olay) {
    const int r = satirBul(int(olay->position().y()));
    // Moves within one row cost no repaint.
    if (r != uzerindeki_) {
        uzerindeki_ = r;
        viewport()->update();
    }
    viewport()->setCursor(r >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PzmSipIzgara::leaveEvent(QEvent *olay) {
    if (uzerindeki_ >= 0) {
        uzerindeki_ = -1;
        viewport()->update();
    }
    QAbstractScrollArea::leaveEvent(olay);
}

bool PzmSipIzgara::viewportEvent(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        const auto *y = static_cast<QHelpEvent *>(olay);
        const int r = satirBul(y->pos().y());
        QString m;
        if (r >= 0) {
            const int bolge =
                y->pos().x() < solGenislik_ ? 0 : (sagGenislik_ > 0 && y->pos().x() >= sagX() ? 2 : 1);
            m = ipucu(
                r, bolge,
                QPointF(y->pos().x(), y->pos().y() - (kBaslik + ust_[r] - verticalScrollBar()->value())));
        }
        // Hiding removes a tip still shown from the previous spot when this one has none.
        if (m.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(y->globalPos(), duzIpucu(m), viewport());
        return true;
    }
    // Leaving the viewport arrives here as an event of the viewport, apart from the widget's own
    // leaveEvent. Whichever comes first clears the row, and the check spares the other a repaint.
    if (olay->type() == QEvent::Leave && uzerindeki_ >= 0) {
        uzerindeki_ = -1;
        viewport()->update();
    }
    return QAbstractScrollArea::viewportEvent(olay);
}

} // namespace tarvix
