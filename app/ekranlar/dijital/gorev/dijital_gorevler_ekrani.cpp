/*
 * Shows agency tasks as a kanban board and lets the user move a card to another column by dragging
 * it. The board is read through a provider keyed by the archive flag and the customer; a change
 * signal leads to ciz(), which rebuilds the filter card, the failure note and, through
 * panoyuKur(), the columns. Each filled column has one list widget that paints its cards and
 * reports clicks and drags through callbacks, which the screen answers with ac() and tasi(). A
 * move is shown at once from yerelDurum_, sent, and its marks are dropped only after the board has
 * been read again or the move was refused. While a drag runs, ciz() only notes that a redraw is
 * due, and surukleBitti() makes up for it.
 */
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gecis.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/dj_onceki_turler.h"
#include "app/ekranlar/dijital/dj_onceki_yazmalar.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/gorev/dijital_gorev_penceresi.h"
#include "app/ekranlar/dijital/gorev/dj_gorev_formu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <qcoro/qcorosignal.h>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// The dragged data under this type is the source column's code, not the task. The task itself
// waits in the screen's suruklenen_, so a drag only has meaning inside this board.
const char kMime[] = "application/x-tarvix-dijital-gorev";
// With these widths a card is 276 - 16 - 12 = 248 px wide, and its text is broken at 248 - 2 * 12
// = 224 px.
constexpr int kKolonGenisligi = 276, kKolonArasi = 12, kKartArasi = 8, kIc = 12;
// A card's width inside its column: the column less its margins and a scroll bar.
constexpr int kKartGenisligi = kKolonGenisligi - 16 - 12;
// Bounds a single wait for a change signal; yenidenOku() may make up to four such waits in a row.
constexpr std::chrono::seconds kYenilemeBeklemesi{20};

const QString kBasliksiz = QStringLiteral("(Başlıksız görev)");

// A title of blanks alone counts as no title, so neither the card nor a message about the task is
// left without a name.
QString gorevAdi(const DjGorev &g) {
    return g.baslik.trimmed().isEmpty() ? kBasliksiz : g.baslik.trimmed();
}

// One card's text, measured once for a width: its lines cut as the card shows them.
struct KartCizimi {
    // A copy of the task, so painting, clicks and tooltips work from the same data the card was
    // measured with.
    DjGorev gorev;
    QString oncelikEtiketi;
    QStringList baslik, aciklama;
    QString tarih;
    // Computed by olc() from the same steps kartCiz() draws with. A changed line height or gap in
    // one of them must be changed in the other, or text runs past the card's edge.
    int yukseklik = 0;
};

// The text broken at blanks into at most enFazla lines of the width, the last cut with an
// ellipsis; each word measured once.
QStringList satirlar(const QString &metin, const QFontMetrics &fm, QHash<QString, int> &genislikler,
                     int genislik, int enFazla) {
    QStringList l;
    // Line breaks and runs of blanks become single blanks, so paragraphs in a description flow
    // together. Empty text gives no words and therefore no lines, which the height calculation
    // relies on to leave the block out.
    const QStringList kelimeler = metin.simplified().split(u' ', Qt::SkipEmptyParts);
    const int bosluk = fm.horizontalAdvance(u' ');
    QString satir;
    int en = 0;
    // Words are packed greedily. With a width of 100, a blank of 4 and words of 40, 50 and 30, the
    // first two make 40 + 4 + 50 = 94 and fit; the third would make 128 and opens the next line.
    for (qsizetype i = 0; i < kelimeler.size(); ++i) {
        const QString &k = kelimeler[i];
        // The cache belongs to one font: the caller must pass the map that goes with fm, as a
        // width measured in the title font would break description lines in the wrong place.
        auto it = genislikler.constFind(k);
        if (it == genislikler.constEnd())
            it = genislikler.insert(k, fm.horizontalAdvance(k));
        const int w = *it;
        // An empty line takes its word whatever the width, so a word wider than the card cannot
        // keep the loop from moving on.
        if (!satir.isEmpty() && en + bosluk + w > genislik) {
            if (l.size() == enFazla - 1) {
                // The last line takes the rest, cut.
                QStringList kalan = kelimeler.mid(i);
                // The list kalan begins with the word that did not fit, so the joined text is
                // longer than the line and the ellipsis shows that something was left out.
                l << fm.elidedText(satir + u' ' + kalan.join(u' '), Qt::ElideRight, genislik);
                return l;
            }
            l << satir;
            satir.clear();
            en = 0;
        }
        if (satir.isEmpty()) {
            satir = k;
            en = w;
        } else {
            satir += u' ' + k;
            en += bosluk + w;
        }
    }
    // Reached when the words ran out before the line limit. A single word that is too wide for
    // this last line is cut here.
    if (!satir.isEmpty())
        l << (en > genislik ? fm.elidedText(satir, Qt::ElideRight, genislik) : satir);
    return l;
}

// The pixel size is cut to a whole number, so 11.5 gives an 11 px font.
QFont yazi(qreal px, bool kalin = false) {
    QFont f = QApplication::font();
    f.setPixelSize(int(px));
    f.setBold(kalin);
    return f;
}

// The card's fonts and their metrics, made once.
struct KartYazilari {
    // The fonts must stay declared before the metrics below, because members are initialised in
    // declaration order and each metrics object is built from its font.
    QFont baslik = yazi(13, true), aciklama = yazi(11.5), pil = yazi(11, true), kucuk = yazi(11.5);
    QFontMetrics baslikOlcu{baslik}, aciklamaOlcu{aciklama};
    // The words' widths, kept for the process: the cards' words repeat.
    QHash<QString, int> baslikKelimeleri, aciklamaKelimeleri;
    // Built on the first call, not at program start, since yazi() reads the application's font and
    // so needs a running QApplication. The fonts then stay as they are for the rest of the
    // process.
    static KartYazilari &al() {
        static KartYazilari y;
        return y;
    }
};

// Measures a card without painting it. Two title lines with a client and a due day give 12 + 20 +
// 6 = 38, then 38 + 34 = 72, 72 + 22 = 94, 94 + 22 = 116, and with the lower margin 128 px.
KartCizimi olc(const DjGorev &g, const QString &oncelikEtiketi, int genislik) {
    KartCizimi k;
    k.gorev = g;
    k.oncelikEtiketi = oncelikEtiketi;
    const int ic = genislik - 2 * kIc;
    KartYazilari &yz = KartYazilari::al();
    // The caches live as long as the process, so they are emptied once they pass 20000 words. This
    // happens before the measuring below, while no iterator into them is in use.
    if (yz.baslikKelimeleri.size() > 20000)
        yz.baslikKelimeleri.clear();
    if (yz.aciklamaKelimeleri.size() > 20000)
        yz.aciklamaKelimeleri.clear();
    k.baslik = satirlar(gorevAdi(g), yz.baslikOlcu, yz.baslikKelimeleri, ic, 3);
    k.aciklama = satirlar(g.aciklama.trimmed(), yz.aciklamaOlcu, yz.aciklamaKelimeleri, ic, 2);
    // A due date that cannot be read as a day leaves tarih empty, and the card then shows no date
    // instead of raw text.
    if (const std::optional<QDate> gun = djGunOku(g.teslimTarihi))
        k.tarih = tarihSaat(tarihAnahtari(*gun));
    int y = kIc + 20 + 6;
    y += int(k.baslik.size()) * 17;
    if (!k.aciklama.isEmpty())
        y += 4 + int(k.aciklama.size()) * 15;
    if (!g.cariAdi.isEmpty())
        y += 6 + 16;
    // The due day and the responsible person share one row, so having either of them adds the
    // row's height once.
    if (!k.tarih.isEmpty() || !g.sorumluAd.isEmpty())
        y += 6 + 16;
    k.yukseklik = y + kIc;
    return k;
}

// Draws one card in r: the priority pill, the spinner, the uncertain mark or the overdue clock,
// the title, the description, the client and the due day with the responsible person.
void kartCiz(QPainter &p, const QRectF &r, const KartCizimi &k, bool uzerinde, bool golge, bool mesgul,
             bool belirsiz, qreal donus) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (golge || uzerinde) {
        // The shadow is a stack of faint rounded rectangles, drawn from the largest to the
        // smallest. They overlap most next to the card, which makes it darkest there. The 2 px
        // shift moves the shadow downwards; a dragged card gets six layers, a hovered one three.
        const int katman = golge ? 6 : 3;
        for (int i = katman; i > 0; --i) {
            const QColor c = QColor::fromRgba(Tema::saydam(Tema::Palet::gri900, golge ? 10 : 7));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(r.adjusted(-i, -i + 2, i, i + 2), 11 + i, 11 + i);
        }
    }
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    p.setPen(QPen(QColor::fromRgba(uzerinde || golge ? Tema::Palet::gri300 : Tema::Palet::gri200), 1));
    // The half pixel inset puts the centre of the 1 px border on a pixel centre, so the line is
    // not smeared over two rows.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
    const qreal x = r.left() + kIc, w = r.width() - 2 * kIc;
    qreal y = r.top() + kIc;
    // The priority pill.
    const DpxPill::Veri pil = djOncelikPiliVerisi(k.gorev.oncelik, k.oncelikEtiketi);
    const KartYazilari &yz = KartYazilari::al();
    const QFont &pf = yz.pil;
    p.setFont(pf);
    // 16 is the padding of 8 on both sides and 14 the icon with its gap: a text of 40 px with an
    // icon makes a pill of 70 px.
    const qreal pw = QFontMetricsF(pf).horizontalAdvance(pil.metin) + 16 + (pil.ikon.bos() ? 0 : 14);
    p.setPen(Qt::NoPen);
    p.setBrush(pil.arka);
    p.drawRoundedRect(QRectF(x, y, pw, 20), 10, 10);
    qreal px = x + 8;
    if (!pil.ikon.bos()) {
        ikonCiz(p, QRectF(px, y, 12, 20), pil.ikon, 10, pil.yazi);
        px += 14;
    }
    p.setPen(pil.yazi);
    p.drawText(QRectF(px, y, pw, 20), Qt::AlignVCenter | Qt::AlignLeft, pil.metin);
    // One slot in the upper right corner serves three marks. Busy comes before uncertain and
    // uncertain before overdue, so an overdue card being moved shows the spinner and not the
    // clock.
    const QRectF sag(r.right() - kIc - 14, y + 3, 14, 14);
    if (mesgul) {
        p.save();
        // The origin moves to the slot's centre first, so the icon turns on the spot and does not
        // circle around the corner of the card.
        p.translate(sag.center());
        p.rotate(donus);
        ikonCiz(p, QRectF(-7, -7, 14, 14), Ikon{0xf110}, 12, QColor::fromRgba(Tema::Palet::mavi600));
        p.restore();
    } else if (belirsiz) {
        ikonCiz(p, sag, Ikon{0xf071}, 12, QColor::fromRgba(Tema::Palet::amber600));
    } else if (k.gorev.gecikti) {
        ikonCiz(p, sag, Ikon{0xf017}, 12, QColor::fromRgba(Tema::Palet::kirmizi600));
    }
    y += 20 + 6;
    p.setFont(yz.baslik);
    p.setPen(QColor::fromRgba(Tema::Palet::gri900));
    for (const QString &s : k.baslik) {
        p.drawText(QRectF(x, y, w, 17), Qt::AlignVCenter | Qt::AlignLeft, s);
        y += 17;
    }
    if (!k.aciklama.isEmpty()) {
        y += 4;
        p.setFont(yz.aciklama);
        p.setPen(QColor::fromRgba(Tema::Palet::gri500));
        for (const QString &s : k.aciklama) {
            p.drawText(QRectF(x, y, w, 15), Qt::AlignVCenter | Qt::AlignLeft, s);
            y += 15;
        }
    }
    const QFont &kucuk = yz.kucuk;
    const QFontMetricsF fm(kucuk);
    p.setFont(kucuk);
    if (!k.gorev.cariAdi.isEmpty()) {
        y += 6;
        ikonCiz(p, QRectF(x, y, 12, 16), Ikon{0xf1ad}, 10, QColor::fromRgba(Tema::Palet::gri400));
        p.setPen(QColor::fromRgba(Tema::Palet::gri600));
        p.drawText(QRectF(x + 17, y, w - 17, 16), Qt::AlignVCenter | Qt::AlignLeft,
                   fm.elidedText(k.gorev.cariAdi, Qt::ElideRight, w - 17));
        y += 16;
    }
    if (!k.tarih.isEmpty() || !k.gorev.sorumluAd.isEmpty()) {
        y += 6;
        qreal sol = 0;
        if (!k.tarih.isEmpty()) {
            const QColor renk =
                QColor::fromRgba(k.gorev.gecikti ? Tema::Palet::kirmizi600 : Tema::Palet::gri500);
            ikonCiz(p, QRectF(x, y, 12, 16), Ikon{0xf073}, 10, renk);
            // An overdue date is drawn bold, and its width below is measured with the same bold
            // font; measured in the normal font, the name beside it could run into the date.
            QFont tf = kucuk;
            tf.setBold(k.gorev.gecikti);
            p.setFont(tf);
            p.setPen(renk);
            p.drawText(QRectF(x + 17, y, w, 16), Qt::AlignVCenter | Qt::AlignLeft, k.tarih);
            sol = 17 + QFontMetricsF(tf).horizontalAdvance(k.tarih) + 10;
            p.setFont(kucuk);
        }
        if (!k.gorev.sorumluAd.isEmpty()) {
            // What is left for the name after the date and the person's icon. With w = 222 and a
            // date of 90 px, sol is 17 + 90 + 10 = 117 and the name gets 222 - 117 - 16 = 89 px
            // before it is cut.
            const qreal kalan = w - sol - 16;
            const QString ad = fm.elidedText(k.gorev.sorumluAd, Qt::ElideRight, kalan);
            const qreal aw = fm.horizontalAdvance(ad);
            // The name is set against the right edge and its icon placed from there, so the icon
            // stays next to a short name.
            const qreal ax = x + w - aw;
            ikonCiz(p, QRectF(ax - 15, y, 12, 16), Ikon{0xf007}, 10, QColor::fromRgba(Tema::Palet::gri400));
            p.setPen(QColor::fromRgba(Tema::Palet::gri600));
            p.drawText(QRectF(ax, y, aw + 1, 16), Qt::AlignVCenter | Qt::AlignLeft, ad);
        }
    }
    p.restore();
}

// The cards of one column, drawn by one widget: only those in the exposed part are painted, so a
// column of hundreds costs what is seen. A card is clicked to open, and dragged when it may be.
class KartListesi : public QWidget {
public:
    std::function<void(const DjGorev &)> acildi;
    std::function<bool(const DjGorev &)> suruklenebilir;
    std::function<void(const DjGorev &, const QPixmap &)> surukle;
    // Both are asked again at each painting and each tooltip, so they must be quick and answer
    // from the current state.
    std::function<bool(qint64)> mesgulMu, belirsizMi;
    // Has to be set before ayarla(), which measures the cards and stores their labels in the same
    // call. Without it the labels are empty.
    std::function<QString(const QString &)> oncelikEtiketi;

    // The spinner's timer is only prepared here. Painting starts and stops it, so a column without
    // a busy card causes no repeated redraws.
    explicit KartListesi(QWidget *ust) : QWidget(ust), donus_(new QTimer(this)) {
        setObjectName(QStringLiteral("gorevKartlari"));
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
        donus_->setInterval(60);
        connect(donus_, &QTimer::timeout, this, [this] {
            // 30 degrees every 60 ms make a full turn in 12 steps, or 720 ms.
            aci_ = std::fmod(aci_ + 30, 360);
            update();
        });
    }

    // Replaces all cards and lays them out at once. The second value is the id of the card to show
    // faded, 0 for none.
    void ayarla(const QList<DjGorev> &gorevler, qint64 suruklenen) {
        gorevler_ = gorevler;
        suruklenen_ = suruklenen;
        olcu_ = -1;
        yerlestir();
    }
    void suruklenenAyarla(qint64 id) {
        suruklenen_ = id;
        update();
    }
    const QList<KartCizimi> &kartlar() const { return kartlar_; }
    // The card's rectangle, by its index.
    QRect kartAlani(int i) const {
        // An index outside the list yields a default position and height instead of an error, so a
        // stale index gives an empty rectangle.
        return QRect(0, y_.value(i), std::min(width(), kKartGenisligi), kartlar_.value(i).yukseklik);
    }
    // The index must be valid. The card is measured anew because the drag picture has its own
    // width, and lines broken for 248 px would not suit 256.
    QPixmap kartResmi(int i, int genislik) const {
        const KartCizimi k = olc(kartlar_[i].gorev, kartlar_[i].oncelikEtiketi, genislik);
        const qreal oran = devicePixelRatioF();
        const int pay = 14;
        // The 14 px border leaves room for the shadow and the tilted corners. The pixmap is sized
        // in device pixels: a card of 256 by 128 at a ratio of 2 needs (256 + 28) * 2 = 568 by
        // (128 + 28) * 2 = 312.
        QPixmap r(QSize(genislik + 2 * pay, k.yukseklik + 2 * pay) * oran);
        r.setDevicePixelRatio(oran);
        r.fill(Qt::transparent);
        QPainter p(&r);
        p.setRenderHint(QPainter::Antialiasing);
        // Moving to the centre, turning and moving back tilts the card about its middle. The angle
        // is 0.025 radians, about 1.4 degrees.
        p.translate(pay + genislik / 2.0, pay + k.yukseklik / 2.0);
        p.rotate(0.025 * 180 / M_PI);
        p.translate(-genislik / 2.0, -k.yukseklik / 2.0);
        kartCiz(p, QRectF(0, 0, genislik, k.yukseklik), k, false, true, false, false, 0);
        return r;
    }
    QSize sizeHint() const override { return {kKolonGenisligi - 16, yukseklik_}; }
    bool hasHeightForWidth() const override { return true; }
    // The height does not depend on the width offered, because the cards are laid out at the fixed
    // card width.
    int heightForWidth(int) const override { return yukseklik_; }

protected:
    void resizeEvent(QResizeEvent *) override {
        // Measured at the card width once: a scroll bar coming or going only moves the edge.
        if (olcu_ < 0)
            yerlestir();
    }
    void paintEvent(QPaintEvent *olay) override {
        QPainter p(this);
        const QRect alan = olay->rect();
        bool mesgulVar = false;
        for (int i = 0; i < kartlar_.size(); ++i) {
            const QRect r = kartAlani(i);
            const qint64 id = kartlar_[i].gorev.id;
            // Asked for every card, even those outside the exposed part. Otherwise repainting a
            // strip without the busy card would stop the spinner's timer while that card still
            // needs it.
            const bool mesgul = mesgulMu && mesgulMu(id);
            mesgulVar = mesgulVar || mesgul;
            // The 8 px allowance covers the hover shadow, which reaches beyond the card's own
            // rectangle.
            if (!r.intersects(alan.adjusted(0, -8, 0, 8)))
                continue;
            // The card being dragged stays in its place, faded, so the user sees where it came
            // from. The opacity is set for each card and so does not carry over to the next.
            p.setOpacity(id == suruklenen_ ? 0.35 : 1);
            kartCiz(p, QRectF(r).adjusted(1, 1, -1, -1), kartlar_[i], i == uzerinde_, false, mesgul,
                    belirsizMi && belirsizMi(id), aci_);
        }
        // Each tick repaints, and the repaint finds out whether a busy card is left; the timer
        // thus ends itself once the last move is over.
        if (mesgulVar && !donus_->isActive())
            donus_->start();
        else if (!mesgulVar && donus_->isActive())
            donus_->stop();
    }
    void mouseMoveEvent(QMouseEvent *olay) override {
        const int i = bul(olay->position().toPoint());
        if (i != uzerinde_) {
            uzerinde_ = i;
            setCursor(i >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
            update();
        }
        if (basilan_ >= 0 && (olay->buttons() & Qt::LeftButton) &&
            (olay->position().toPoint() - basma_).manhattanLength() >= QApplication::startDragDistance()) {
            const int k = basilan_;
            // Cleared before the drag begins, so later mouse moves do not start a second drag and
            // the release is not taken for a click on the card.
            basilan_ = -1;
            if (k < kartlar_.size() && suruklenebilir && suruklenebilir(kartlar_[k].gorev) && surukle) {
                // The task, the picture and the callback are copied because the drag runs its own
                // event loop. The list may be rebuilt or destroyed during the call, so nothing of
                // this object is touched after it.
                const DjGorev g = kartlar_[k].gorev;
                const QPixmap resim = kartResmi(k, 256);
                auto s = surukle;
                s(g, resim);
            }
        }
    }
    void mousePressEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton) {
            // A press in the gap between cards stores -1, which rules out both a drag and a click
            // until the next press.
            basilan_ = bul(olay->position().toPoint());
            basma_ = olay->position().toPoint();
        }
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        const int i = bul(olay->position().toPoint());
        // A click counts only when the button is released over the card it was pressed on; sliding
        // off a card before releasing opens nothing.
        if (olay->button() == Qt::LeftButton && i >= 0 && i == basilan_ && acildi) {
            const DjGorev g = kartlar_[i].gorev;
            auto a = acildi;
            // Opened after the mouse event has returned, since the answer is a modal window. With
            // the list as the timer's context, the call is dropped if the list is gone by then.
            QTimer::singleShot(0, this, [a, g] { a(g); });
        }
        basilan_ = -1;
    }
    void leaveEvent(QEvent *) override {
        uzerinde_ = -1;
        update();
    }
    bool event(QEvent *olay) override {
        if (olay->type() == QEvent::ToolTip) {
            auto *e = static_cast<QHelpEvent *>(olay);
            const int i = bul(e->pos());
            if (i >= 0) {
                const KartCizimi &k = kartlar_[i];
                const QRect r = kartAlani(i);
                QString ipucu;
                // Uncertainty is told anywhere on the card and comes first. Otherwise the upper 12
                // + 20 = 32 px explain the overdue clock, and a strip of the same height at the
                // bottom gives the responsible person's full name, which may be cut on the card.
                if (belirsizMi && belirsizMi(k.gorev.id))
                    ipucu = QStringLiteral("Taşımanın sonucu belirsiz; pano yeniden okunuyor");
                else if (k.gorev.gecikti && e->pos().y() < r.top() + kIc + 20)
                    ipucu = QStringLiteral("Teslim tarihi geçti");
                else if (!k.gorev.sorumluAd.isEmpty() && e->pos().y() > r.bottom() - kIc - 20)
                    ipucu = QStringLiteral("Sorumlu: ") + k.gorev.sorumluAd;
                if (!ipucu.isEmpty()) {
                    QToolTip::showText(e->globalPos(), ipucu, this);
                    return true;
                }
            }
            // Over a gap or a part without a hint, the tip of the previous spot is taken away
            // instead of staying on screen.
            QToolTip::hideText();
            return true;
        }
        return QWidget::event(olay);
    }

private:
    // Returns the card under the point, or -1 for the gaps and the space below the last card.
    int bul(const QPoint &n) const {
        for (int i = 0; i < kartlar_.size(); ++i)
            if (kartAlani(i).contains(n))
                return i;
        return -1;
    }
    // Stacks the cards from the top and keeps each start in y_, which must match kartlar_ index by
    // index. Cards of 128 and 100 px start at 0 and 136, and the total is 136 + 100 = 236.
    void yerlestir() {
        olcu_ = kKartGenisligi;
        kartlar_.clear();
        y_.clear();
        int y = 0;
        for (const DjGorev &g : gorevler_) {
            y_ << y;
            kartlar_ << olc(g, oncelikEtiketi ? oncelikEtiketi(g.oncelik) : QString(), olcu_);
            y += kartlar_.last().yukseklik + kKartArasi;
        }
        // The gap added after the last card is taken off again. For an empty list this would give
        // -8, hence the lower bound of 0.
        yukseklik_ = std::max(0, y - kKartArasi);
        // The minimum height is what makes the surrounding scroll area scroll; without it the list
        // could be squeezed to the visible part.
        setMinimumHeight(yukseklik_);
        updateGeometry();
        update();
    }

    QList<DjGorev> gorevler_;
    QList<KartCizimi> kartlar_;
    QList<int> y_;
    // Negative means not laid out yet; resizeEvent() lays the cards out only in that state.
    int olcu_ = -1;
    int yukseklik_ = 0;
    int uzerinde_ = -1;
    int basilan_ = -1;
    QPoint basma_;
    qint64 suruklenen_ = 0;
    QTimer *donus_;
    qreal aci_ = 0;
};

// One column: the colour bar, the dot, the label and the count, the plus for a new task, and the
// cards; it takes a dragged card from another column.
class KolonKutusu : public QFrame {
public:
    // Receives the code of the column the card comes from and decides whether this column may take
    // it. Without it, all drags are refused.
    std::function<bool(const QString &kaynak)> kabul;
    std::function<void(const QString &hedef, const QString &etiket)> birakildi;
    // The point is passed in window coordinates, so the columns and the gaps between them can
    // share one handler.
    std::function<void(const QPoint &satirda)> suruklemeHareketi;

    KolonKutusu(const DjPanoKolonu &k, bool arsivKolonu, QWidget *ust)
        : QFrame(ust), kod_(k.durum), etiket_(k.etiket), renk_(durumRengi(k.durum)),
          arsivKolonu_(arsivKolonu), bos_(k.gorevler.isEmpty()),
          gecis_(djGecisAnimasyonu(this, 120, &vurgu_)) {
        setObjectName(QStringLiteral("gorevKolonu"));
        setProperty("durum", k.durum);
        setFixedWidth(kKolonGenisligi);
        setAcceptDrops(true);
    }
    const QString &kod() const { return kod_; }
    bool vurgulu() const { return hedef_; }
    void bosMetniAyarla(QLabel *l) { bosMetni_ = l; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor zemin = QColor::fromRgba(Tema::Palet::gri50);
        QColor vurgu = renk_;
        vurgu.setAlphaF(0.07);
        // At vurgu_ = 0 this is the plain background and at 1 a mix of 93 % background and 7 %
        // column colour. A channel of 0.98 with a column value of 0.20 ends at 0.9114 + 0.014 =
        // 0.9254. The values between are the steps of the animation.
        const QColor z = QColor::fromRgbF(
            zemin.redF() + (vurgu.redF() * 0.07 + zemin.redF() * 0.93 - zemin.redF()) * vurgu_,
            zemin.greenF() + (vurgu.greenF() * 0.07 + zemin.greenF() * 0.93 - zemin.greenF()) * vurgu_,
            zemin.blueF() + (vurgu.blueF() * 0.07 + zemin.blueF() * 0.93 - zemin.blueF()) * vurgu_);
        p.setBrush(z);
        p.setPen(QPen(vurgu_ > 0.5 ? renk_ : QColor::fromRgba(Tema::Palet::gri200), vurgu_ > 0.5 ? 1.5 : 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);
        QPainterPath ust;
        ust.addRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, 0), 12, 12);
        // Clipping to the rounded outline makes the 3 px colour bar follow the upper corners
        // instead of sticking out as a straight strip.
        p.setClipPath(ust);
        p.fillRect(QRectF(0, 0, width(), 3), renk_);
    }
    void dragEnterEvent(QDragEnterEvent *olay) override {
        if (!olay->mimeData()->hasFormat(QString::fromLatin1(kMime)) || !kabul ||
            !kabul(QString::fromUtf8(olay->mimeData()->data(QString::fromLatin1(kMime))))) {
            // A refused card still reports its position, so the board can scroll when the pointer
            // is at the edge over the column the card came from.
            olay->ignore();
            if (suruklemeHareketi)
                suruklemeHareketi(mapTo(window(), olay->position().toPoint()));
            return;
        }
        olay->acceptProposedAction();
        vurgula(true);
    }
    void dragMoveEvent(QDragMoveEvent *olay) override {
        if (suruklemeHareketi)
            suruklemeHareketi(mapTo(window(), olay->position().toPoint()));
        // The decision made on entering is kept in hedef_, so kabul is not asked again at each
        // movement.
        if (hedef_)
            olay->acceptProposedAction();
        else
            olay->ignore();
    }
    void dragLeaveEvent(QDragLeaveEvent *olay) override {
        vurgula(false);
        QFrame::dragLeaveEvent(olay);
    }
    void dropEvent(QDropEvent *olay) override {
        // Read before vurgula(false), which clears hedef_; asked afterwards, every drop would look
        // refused.
        const bool hedef = hedef_;
        vurgula(false);
        if (!hedef) {
            olay->ignore();
            return;
        }
        olay->acceptProposedAction();
        if (birakildi) {
            // After the drag has ended: a confirmation is a dialog of its own.
            auto b = birakildi;
            // Copied into the timer's call, so it does not read this column's fields when it runs.
            const QString kod = kod_, etiket = etiket_;
            QTimer::singleShot(0, this, [b, kod, etiket] { b(kod, etiket); });
        }
    }

private:
    void vurgula(bool v) {
        // Repeated calls with the same state must not start the animation again or replace the
        // text.
        if (hedef_ == v)
            return;
        hedef_ = v;
        djGec(gecis_, vurgu_, v ? 1.0 : 0.0);
        if (bosMetni_ && bos_) {
            // The original text is stored in a property on the first change only. Later calls find
            // it there, so the drop hint is not saved as the original and leaving the column
            // brings the right text back.
            bosMetni_->setProperty("asil", bosMetni_->property("asil").isValid() ? bosMetni_->property("asil")
                                                                                 : bosMetni_->text());
            bosMetni_->setText(v ? QStringLiteral("Buraya bırakın") : bosMetni_->property("asil").toString());
            bosMetni_->setStyleSheet(v ? QStringLiteral("color: %1; font-size: 12px;").arg(renk_.name())
                                       : djStil(QStringLiteral("color:{gri400};font-size:12px;")));
        }
    }

    QString kod_, etiket_;
    QColor renk_;
    bool arsivKolonu_;
    bool bos_;
    bool hedef_ = false;
    qreal vurgu_ = 0;
    QVariantAnimation *gecis_;
    QLabel *bosMetni_ = nullptr;
};

// The gap between the columns takes no card but still steers the edge scroll.
class PanoSatiri : public QWidget {
public:
    std::function<void(const QPoint &)> suruklemeHareketi;
    explicit PanoSatiri(QWidget *ust) : QWidget(ust) { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent *olay) override {
        // An enter event a column has ignored is offered to its parent, so accepting it here also
        // keeps movements coming while the pointer is over a column that refuses the card.
        if (olay->mimeData()->hasFormat(QString::fromLatin1(kMime)))
            olay->accept(); // moves are reported; a drop here is refused
    }
    void dragMoveEvent(QDragMoveEvent *olay) override {
        if (suruklemeHareketi)
            suruklemeHareketi(mapTo(window(), olay->position().toPoint()));
        olay->ignore();
    }
};

// The column the read board shows the task in; none when it is not on the board.
std::optional<QString> gorevSutunu(const QList<DjGorevKolonu> &kolonlar, qint64 id) {
    // The first match wins. The caller must tell an absent task from an unread board itself, as
    // both end without a column.
    for (const DjGorevKolonu &k : kolonlar)
        for (const DjGorev &g : k.gorevler)
            if (g.id == id)
                return k.durum;
    return std::nullopt;
}

// Reads the query's list again and waits for it, 20 s at most; a failure only ends the wait.
QCoro::Task<> yenidenOku(QPointer<DijitalGorevlerEkrani> ben, Kapsayici &oturum, DjGorevSorgusu sorgu) {
    // The watch is taken before the reread is asked for and held until the end, so the change
    // signals of this reread are not missed.
    DijitalGorevlerSaglayici::Izleme iz = dijitalGorevlerProvider(oturum).izle(sorgu);
    dijitalGorevlerProvider(oturum).yenile(sorgu);
    // A signal may also come while the list is still loading, so one is not enough to know the
    // read is over. The loop ends when loading has finished, a wait times out or the screen is
    // gone, and after four signals at the latest.
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::tuple<>> geldi =
            co_await qCoro(&iz.sinyal(), &SaglayiciSinyali::degisti, kYenilemeBeklemesi);
        if (!geldi || !ben || !iz.durum().yukleniyor)
            break;
    }
}

} // namespace

DijitalGorevlerEkrani::DijitalGorevlerEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust)
    : QWidget(ust), oturum_(oturum), cariId_(std::max<qint64>(0, cariId)),
      meta_(dijitalPlanMetaProvider(oturum).izle(0)), yetki_(dijitalYetkiProvider(oturum).izle(0)),
      kenarZamanlayici_(new QTimer(this)) {
    setObjectName(QStringLiteral("DijitalGorevlerEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    // About 60 steps a second for the edge scroll. The timer runs only while a drag is near an
    // edge.
    kenarZamanlayici_->setInterval(16);
    connect(kenarZamanlayici_, &QTimer::timeout, this, &DijitalGorevlerEkrani::kaydir);

    auto *kok = dpxDikeyDuzen(this);
    sayfaKaydirma_ = dpxDikeyKaydirma(this);
    kok->addWidget(sayfaKaydirma_);
    sayfa_ = new QWidget;
    sayfa_->setObjectName(QStringLiteral("gorevSayfasi"));
    sayfaDuzeni_ = dpxDikeyDuzen(sayfa_, 14, {18, 18, 18, 18});
    sayfaKaydirma_->setWidget(sayfa_);

    const QPointer<DijitalGorevlerEkrani> ben(this);
    auto *yeniDugme = new DjYetkiliDugme(oturum_, QStringLiteral("edit"),
                                         {.etiket = QStringLiteral("Yeni Görev"),
                                          .simge = Ikon{0x2b},
                                          .birincil = true,
                                          .eylem =
                                              [ben] {
                                                  if (ben)
                                                      ben->yeni();
                                              },
                                          .ipucu = QStringLiteral("Ctrl+N")});
    yeniDugme->setObjectName(QStringLiteral("yeniGorev"));
    sayfaDuzeni_->addWidget(new DijitalBaslik(oturum_, QStringLiteral("gorevler"), {yeniDugme}));
    // A new task an earlier run left open shows here, where the task would stand.
    oncekiler_ = new DjOncekiYazmalar(oturum_, djOncekiGorevler(), sayfa_);
    sayfaDuzeni_->addWidget(oncekiler_);
    connect(oncekiler_, &DjOncekiYazmalar::kaydedildi, this, &DijitalGorevlerEkrani::tazele);
    suzgecKarti_ = new QWidget(sayfa_);
    dpxDikeyDuzen(suzgecKarti_);
    sayfaDuzeni_->addWidget(suzgecKarti_);
    notYeri_ = new QWidget(sayfa_);
    dpxDikeyDuzen(notYeri_);
    sayfaDuzeni_->addWidget(notYeri_);
    pano_ = new QWidget(sayfa_);
    dpxDikeyDuzen(pano_);
    sayfaDuzeni_->addWidget(pano_, 1);

    connect(&meta_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGorevlerEkrani::ciz);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGorevlerEkrani::ciz);
    // Must come last: izle() draws at once, and ciz() uses the containers and the earlier tasks'
    // widget created above.
    izle();
}

DijitalGorevlerEkrani::~DijitalGorevlerEkrani() {
    kenarZamanlayici_->stop();
}

void DijitalGorevlerEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Without the focus, F5 and Ctrl+N would not reach keyPressEvent().
    setFocus();
}

void DijitalGorevlerEkrani::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_F5 && olay->modifiers() == Qt::NoModifier) {
        tazele();
        return;
    }
    if (olay->key() == Qt::Key_N && olay->modifiers() == Qt::ControlModifier) {
        yeni();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void DijitalGorevlerEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yukseklikAyarla();
}

void DijitalGorevlerEkrani::yukseklikAyarla() {
    // From 600 px the board takes the height left; below, the whole page scrolls over a 460 px
    // board.
    const bool yuksek = height() >= 600;
    sayfaKaydirma_->setVerticalScrollBarPolicy(yuksek ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (yuksek) {
        sayfa_->setMinimumHeight(0);
        // The page is capped at the visible height, so long columns scroll inside themselves and
        // the page does not grow with them.
        sayfa_->setMaximumHeight(std::max(0, sayfaKaydirma_->viewport()->height()));
        // Takes back both limits that setFixedHeight(460) sets in the low layout; otherwise the
        // board would stay at 460 px after the window is made taller.
        pano_->setMinimumHeight(0);
        pano_->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        sayfa_->setMaximumHeight(QWIDGETSIZE_MAX);
        pano_->setFixedHeight(460);
    }
}

bool DijitalGorevlerEkrani::izin() const {
    return djYetkiVar(yetki_.durum(), QStringLiteral("edit"));
}

void DijitalGorevlerEkrani::izle() {
    // The old query's signal is cut off before izleme_ is replaced, so a late answer for the
    // previous filter does not redraw the board.
    if (izleme_.gecerli())
        disconnect(&izleme_.sinyal(), nullptr, this, nullptr);
    const DjGorevSorgusu s{arsiv_, cariId_};
    dijitalGorevlerProvider(oturum_).tut(s);
    izleme_ = dijitalGorevlerProvider(oturum_).izle(s);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGorevlerEkrani::ciz);
    // The kept board belongs to the previous filter. Dropping it shows the state card until the
    // new list has arrived, instead of the wrong customer's tasks.
    son_.reset();
    ciz();
}

void DijitalGorevlerEkrani::tazele() {
    // Only asks for the reread. The board stays visible meanwhile, and the result comes in through
    // the change signal and ciz().
    dijitalGorevlerProvider(oturum_).yenile(DjGorevSorgusu{arsiv_, cariId_});
}

void DijitalGorevlerEkrani::cariSec(qint64 cariId) {
    cariId = std::max<qint64>(0, cariId);
    if (cariId == cariId_)
        return;
    cariId_ = cariId;
    // The local columns of moved cards belong to the board shown until now and must not be laid
    // over the next one.
    yerelDurum_.clear();
    izle();
}

void DijitalGorevlerEkrani::arsivAyarla(bool arsiv) {
    if (arsiv == arsiv_)
        return;
    arsiv_ = arsiv;
    yerelDurum_.clear();
    izle();
}

void DijitalGorevlerEkrani::ciz() {
    if (surukleniyor_) {
        // The card being dragged belongs to the board drawn now: it is drawn again once the drag
        // has ended.
        cizBekliyor_ = true;
        return;
    }
    cizBekliyor_ = false;
    const SaglayiciDurumu<QList<DjGorevKolonu>> &d = izleme_.durum();
    // The last good board is replaced only by a new value. After a failed reread without one it
    // stays on screen, with the failure note above it.
    if (d.deger)
        son_ = d.deger;
    if (d.deger && !d.yukleniyor) {
        // The board's first read reads back the earlier run's open new task (once).
        QCoro::Task<> okuma = oncekiler_->oku();
        // The task is not awaited, so the drawing goes on while the read runs.
        Q_UNUSED(okuma);
    }
    const QPointer<DijitalGorevlerEkrani> ben(this);
    const std::optional<DjPlanMeta> meta = meta_.durum().deger;

    // The filter card.
    QLayout *sk = suzgecKarti_->layout();
    // The old widgets are removed with deleteLater() because this redraw can come from one of
    // them: choosing a customer runs cariSec(), izle() and ciz() inside the selector's own
    // callback.
    while (QLayoutItem *o = sk->takeAt(0)) {
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
    auto *satir = new QWidget;
    auto *sy = dpxYatayDuzen(satir, 12, {14, 10, 14, 10});
    QList<DpxSecenek<qint64>> cariler{{0, QStringLiteral("Tüm müşteriler")}};
    // Tracks whether the current customer has a row in the selector. With cariId_ = 7 and the
    // customer list not read yet, the rows are 0 and an added 7, so the selector does not lose its
    // choice. Customers without a name are listed by their number.
    bool var = cariId_ < 1;
    for (const DjCariSecenek &c : meta ? meta->musteriler : QList<DjCariSecenek>{}) {
        cariler.append({c.id, c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad});
        var = var || c.id == cariId_;
    }
    if (!var)
        cariler.append({cariId_, QStringLiteral("Seçili müşteri")});
    auto *cs = new DpxSecici<qint64>(cariId_, cariler, [ben](const qint64 &id) {
        if (ben)
            ben->cariSec(id);
    });
    cs->setObjectName(QStringLiteral("gorevCariSuzgeci"));
    cs->setFixedWidth(240);
    sy->addWidget(cs);
    auto *anahtar = new DpxAnahtar(arsiv_, [ben](bool a) {
        if (ben)
            ben->arsivAyarla(a);
    });
    anahtar->setObjectName(QStringLiteral("arsivAnahtari"));
    anahtar->setToolTip(QStringLiteral("Raporlanan ve iptal edilen görevleri de göster"));
    sy->addWidget(anahtar);
    auto *ae = new QLabel(QStringLiteral("Arşiv (Raporlandı/İptal)"));
    ae->setToolTip(anahtar->toolTip());
    ae->setStyleSheet(djStil(QStringLiteral("color:{gri700};")));
    sy->addWidget(ae);
    if (son_) {
        const int n = djGorevSayisi(*son_), m = djGecikenSayisi(*son_);
        auto *sayi = new QLabel;
        sayi->setObjectName(QStringLiteral("gorevSayisi"));
        sayi->setTextFormat(Qt::RichText);
        sayi->setText(QStringLiteral("%1 görev").arg(n) +
                      (m > 0 ? QStringLiteral("<b style=\"color:%1\"> · %2 gecikmiş</b>")
                                   .arg(Tema::stilRengi(Tema::Palet::kirmizi600))
                                   .arg(m)
                             : QString()));
        sayi->setStyleSheet(djStil(QStringLiteral("color:{gri600};")));
        sy->addWidget(sayi);
    }
    sy->addStretch(1);
    auto *yenile = new DjPlanIkonDugme(Ikon{0xf2f9}, QStringLiteral("Yenile (F5)"), [ben] {
        if (ben)
            ben->tazele();
    });
    yenile->setObjectName(QStringLiteral("gorevYenile"));
    sy->addWidget(yenile);
    // Spins only beside a board that is kept during a reread; during a first read the state card
    // takes the board's place.
    if (d.yukleniyor && son_)
        sy->addWidget(new DpxDonenSimge(12, Tema::Palet::mavi600));
    sk->addWidget(new DpxKart(satir));

    // The failure note over a kept list.
    QLayout *nl = notYeri_->layout();
    while (QLayoutItem *o = nl->takeAt(0)) {
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
    // Shown only over a kept board. Without one, panoyuKur() hands the error to the state card,
    // and the message would appear twice.
    if (d.hata && !d.yukleniyor && son_) {
        auto *n = DjPlanBilgiSatiri::hata(QStringLiteral("Liste tazelenemedi: ") + djHataMetni(d.hata));
        n->setObjectName(QStringLiteral("tazelemeHatasi"));
        nl->addWidget(n);
    }
    notYeri_->setVisible(nl->count() > 0);
    panoyuKur();
    yukseklikAyarla();
}

void DijitalGorevlerEkrani::panoyuKur() {
    QLayout *pl = pano_->layout();
    if (satir_)
        yatayKonum_ = satir_->horizontalScrollBar()->value();
    while (QLayoutItem *o = pl->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // Hidden at once, because deleteLater() takes effect only later and the old row would
            // lie beside the new one until then.
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    satir_ = nullptr;
    const SaglayiciDurumu<QList<DjGorevKolonu>> &d = izleme_.durum();
    if (!son_) {
        kolonlar_.clear();
        // While loading, no error is passed even if an earlier one is known, so the card shows a
        // wait and not a failure.
        auto *k = new DjDurumKarti(d.yukleniyor ? nullptr : d.hata, [this] { tazele(); });
        k->setObjectName(QStringLiteral("gorevDurumKarti"));
        pl->addWidget(k);
        return;
    }
    const std::optional<DjPlanMeta> meta = meta_.durum().deger;
    const DjSozluk metaDurumlari =
        meta && !meta->gorevDurumlari.isEmpty() ? djGorevDurumlari(meta) : DjSozluk{};
    // The columns come from the read board together with yerelDurum_, which holds the target
    // columns of moves still under way; the server's list alone would still have those cards in
    // their old place.
    kolonlar_ = djKanban(djGorevKolonlari(*son_, metaDurumlari), *son_, yerelDurum_, arsiv_);
    const DjSozluk oncelikler = djOncelikler(meta);
    const bool yaz = izin();
    const QPointer<DijitalGorevlerEkrani> ben(this);

    satir_ = dpxKaydirmaAlani();
    satir_->setObjectName(QStringLiteral("gorevPanosu"));
    satir_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    satir_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *ic = new PanoSatiri(satir_);
    ic->suruklemeHareketi = [ben](const QPoint &p) {
        if (ben && ben->satir_)
            ben->kenardaKaydir(ben->satir_->viewport()->mapFrom(ben->window(), p).x());
    };
    auto *yatay = dpxYatayDuzen(ic, kKolonArasi, {0, 0, 0, 8});
    for (const DjPanoKolonu &k : kolonlar_) {
        // With the archive closed, these two columns stand on the board although their tasks are
        // not part of the read list. They get their own text when empty.
        const bool arsivKolonu = (k.durum == u"raporlandi" || k.durum == u"iptal") && !arsiv_;
        auto *kutu = new KolonKutusu(k, arsivKolonu, ic);
        kutu->kabul = [ben, kod = k.durum](const QString &kaynak) {
            // A card cannot be dropped on its own column, and the right to edit is checked while
            // dragging, so losing it after the board was drawn still counts.
            return ben && ben->izin() && kaynak != kod;
        };
        // Runs from a timer after the drop, possibly when the drag has already ended. It therefore
        // depends on suruklenen_ keeping the task beyond surukleBitti().
        kutu->birakildi = [ben](const QString &hedef, const QString &etiket) {
            if (ben && ben->suruklenen_)
                ben->tasi(*ben->suruklenen_, hedef, etiket);
        };
        kutu->suruklemeHareketi = ic->suruklemeHareketi;
        auto *kd = dpxDikeyDuzen(kutu, 8, {8, 12, 8, 8});
        auto *bas = dpxYatayDuzen(nullptr, 6, {4, 0, 2, 0});
        auto *nokta = new QLabel;
        nokta->setFixedSize(8, 8);
        nokta->setStyleSheet(
            QStringLiteral("background:%1;border-radius:4px;").arg(durumRengi(k.durum).name()));
        bas->addWidget(nokta);
        auto *ad = new QLabel;
        ad->setObjectName(QStringLiteral("kolonAdi"));
        ad->setTextFormat(Qt::PlainText);
        ad->setText(QFontMetrics(yazi(13, true)).elidedText(k.etiket, Qt::ElideRight, 150));
        ad->setStyleSheet(djStil(QStringLiteral("font-weight:700;color:{gri900};")));
        bas->addWidget(ad, 1);
        // An empty archive column gets no count, as a 0 would claim there are no such tasks while
        // they are only not shown.
        if (!(arsivKolonu && k.gorevler.isEmpty())) {
            auto *sayi = new QLabel(QString::number(k.gorevler.size()));
            sayi->setObjectName(QStringLiteral("kolonSayisi"));
            sayi->setAlignment(Qt::AlignCenter);
            sayi->setMinimumWidth(22);
            sayi->setStyleSheet(djStil(QStringLiteral("background:{gri200};color:{gri700};border-radius:9px;"
                                                      "padding:1px 6px;font-size:11px;font-weight:700;")));
            bas->addWidget(sayi);
        }
        if (yaz && k.durum != u"iptal") {
            const QString kod = k.durum;
            auto *arti = new DjPlanIkonDugme(Ikon{0x2b}, k.etiket + QStringLiteral(" kolonuna görev ekle"),
                                             [ben, kod] {
                                                 if (ben)
                                                     ben->yeni(kod);
                                             });
            arti->setObjectName(QStringLiteral("kolonaEkle"));
            bas->addWidget(arti);
        }
        kd->addLayout(bas);
        if (k.gorevler.isEmpty()) {
            auto *bos = new QLabel(arsivKolonu ? QStringLiteral("Bu durumdaki görevler arşivde.\nGörmek için "
                                                                "\"Arşiv\" anahtarını açın.")
                                               : QStringLiteral("Görev yok"));
            bos->setObjectName(QStringLiteral("kolonBos"));
            bos->setAlignment(Qt::AlignCenter);
            bos->setWordWrap(true);
            bos->setStyleSheet(djStil(QStringLiteral("color:{gri400};font-size:12px;")));
            kd->addStretch(1);
            kd->addWidget(bos);
            kd->addStretch(2);
            kutu->bosMetniAyarla(bos);
        } else {
            auto *kaydirma = dpxDikeyKaydirma(kutu);
            kaydirma->setObjectName(QStringLiteral("kolonKaydirma"));
            kaydirma->setStyleSheet(
                QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
            auto *liste = new KartListesi(kaydirma);
            liste->oncelikEtiketi = [oncelikler](const QString &kod) {
                return djEtiket(oncelikler, kod);
            };
            // Leaves out uncertain moves, so a card whose outcome is open shows the warning mark
            // instead of spinning on.
            liste->mesgulMu = [ben](qint64 id) {
                return ben && ben->tasinanlar_.contains(id) && !ben->belirsizler_.contains(id);
            };
            liste->belirsizMi = [ben](qint64 id) {
                return ben && ben->belirsizler_.contains(id);
            };
            liste->acildi = [ben, kod = k.durum](const DjGorev &g) {
                if (ben)
                    ben->ac(g, kod);
            };
            // A card with a move under way cannot be dragged again until tasi() has dropped its
            // marks.
            liste->suruklenebilir = [ben](const DjGorev &g) {
                return ben && ben->izin() && !ben->tasinanlar_.contains(g.id);
            };
            const QString kaynak = k.durum;
            liste->surukle = [ben, kaynak, liste](const DjGorev &g, const QPixmap &resim) {
                if (!ben)
                    return;
                auto *veri = new QMimeData;
                veri->setData(QString::fromLatin1(kMime), kaynak.toUtf8());
                auto *s = new QDrag(liste);
                s->setMimeData(veri);
                s->setPixmap(resim);
                // Holds the picture at its middle: 568 device pixels at a ratio of 2 give 568 / 4
                // = 142, half of the 284 px it measures on screen.
                s->setHotSpot(QPoint(resim.width() / (2 * int(resim.devicePixelRatio())), 24));
                // Must precede exec(): from here on ciz() holds redraws back, so the list is not
                // replaced under the running drag, and the drop finds its task in suruklenen_.
                ben->surukleBasladi({g, kaynak});
                liste->suruklenenAyarla(g.id);
                // exec() returns only when the drag is over, and other events are handled
                // meanwhile. The list and the screen may both be gone by then, so each is checked
                // before it is used.
                const QPointer<KartListesi> l(liste);
                s->exec(Qt::MoveAction);
                if (l)
                    l->suruklenenAyarla(0);
                if (ben)
                    ben->surukleBitti();
            };
            // Comes after the callbacks are set, because the cards are measured with their
            // priority labels in this call.
            liste->ayarla(k.gorevler, 0);
            kaydirma->setWidget(liste);
            kd->addWidget(kaydirma, 1);
        }
        yatay->addWidget(kutu);
    }
    yatay->addStretch(1);
    satir_->setWidget(ic);
    pl->addWidget(satir_);
    const int konum = yatayKonum_;
    // Set back on the next turn of the event loop, when the layout has given the scroll bar its
    // range; before that the value would be cut to the old maximum. The pointer covers a row
    // replaced in between.
    QTimer::singleShot(0, satir_, [s = QPointer<QScrollArea>(satir_), konum] {
        if (s)
            s->horizontalScrollBar()->setValue(konum);
    });
}

QCoro::Task<bool> DijitalGorevlerEkrani::sor(QString baslik, QString metin) {
    if (onay_) {
        // When onay_ is set it is asked instead of the dialog and gets the title only. The copy
        // lives in the coroutine, so the callable survives even if the screen goes while the
        // answer is awaited.
        auto s = onay_;
        co_return co_await s(std::move(baslik));
    }
    DpxOnayAyari ayar{
        .metin = std::move(metin),
        .maddeler = {QStringLiteral("Görev İptal durumuna geçer; kanbanda yalnız arşiv açıkken görünür.")},
        .tehlike = true};
    const QString dugme = QStringLiteral("İptal et");
    co_return co_await dpxOnay(this, std::move(baslik), dugme, std::move(ayar));
}

QCoro::Task<> DijitalGorevlerEkrani::hata(QString baslik, QString metin) {
    return djHataGoster(this, hataGoster_, std::move(baslik), std::move(metin));
}

QCoro::Task<> DijitalGorevlerEkrani::yeni(QString durum) {
    if (!izin())
        co_return;
    const QPointer<DijitalGorevlerEkrani> ben(this);
    bool sonuc = false;
    if (pencere_) {
        auto p = pencere_;
        sonuc = co_await p(cariId_, std::nullopt, durum);
    } else {
        sonuc = co_await dijitalGorevPenceresi(this, oturum_, cariId_, std::nullopt, 0, durum);
    }
    // The window may outlive the screen, so ben is checked first. The board is read again only
    // when something was written.
    if (ben && sonuc)
        tazele();
}

QCoro::Task<> DijitalGorevlerEkrani::ac(DjGorev gorev, QString kolon) {
    const QPointer<DijitalGorevlerEkrani> ben(this);
    bool sonuc = false;
    if (pencere_) {
        auto p = pencere_;
        sonuc = co_await p(gorev.cariId, gorev, kolon);
    } else {
        // Read beforehand because the same call moves gorev away, and the order in which arguments
        // are evaluated is not fixed.
        const qint64 cari = gorev.cariId;
        sonuc = co_await dijitalGorevPenceresi(this, oturum_, cari, std::move(gorev), 0, kolon);
    }
    if (ben && sonuc)
        tazele();
}

void DijitalGorevlerEkrani::surukleBasladi(const DjTasinan &t) {
    suruklenen_ = t;
    surukleniyor_ = true;
}

// Leaves suruklenen_ set on purpose: the drop is handled by a timer of its own, which may run
// after this.
void DijitalGorevlerEkrani::surukleBitti() {
    surukleniyor_ = false;
    kenarHizi_ = 0;
    kenarZamanlayici_->stop();
    // The redraw waits for the next turn, as the list that started the drag is still inside its
    // mouse handler. The flag is looked at again there because another ciz() may have done the
    // work already.
    if (cizBekliyor_)
        QTimer::singleShot(0, this, [this] {
            if (cizBekliyor_)
                ciz();
        });
}

void DijitalGorevlerEkrani::kenardaKaydir(double x) {
    if (!surukleniyor_ || !satir_)
        return;
    // Depends on the pointer's place within the visible part of the board. A speed of 0 stops the
    // timer, so scrolling ends when the pointer leaves the edge.
    kenarHizi_ = djKenarHizi(x, satir_->viewport()->width());
    if (kenarHizi_ != 0 && !kenarZamanlayici_->isActive())
        kenarZamanlayici_->start();
    else if (kenarHizi_ == 0)
        kenarZamanlayici_->stop();
}

void DijitalGorevlerEkrani::kaydir() {
    if (!satir_)
        return;
    QScrollBar *s = satir_->horizontalScrollBar();
    // Kept within the bar's range: at 5 with a speed of -8 the result is 0, not -3, and further
    // ticks at the end change nothing.
    const int yeni = std::clamp(int(std::lround(s->value() + kenarHizi_)), s->minimum(), s->maximum());
    if (yeni != s->value())
        s->setValue(yeni);
}

// The arguments are taken by value because the coroutine runs on long after the caller's copies
// are gone.
QCoro::Task<> DijitalGorevlerEkrani::tasi(DjTasinan tasinan, QString hedef, QString hedefEtiketi) {
    const qint64 id = tasinan.gorev.id;
    // Dropping on the same column, a move already running for this task and a missing right all
    // end here, before anything is shown or sent.
    if (hedef == tasinan.kaynak || tasinanlar_.contains(id) || !izin())
        co_return;
    const QPointer<DijitalGorevlerEkrani> ben(this);
    const QString ad = gorevAdi(tasinan.gorev);
    if (hedef == u"iptal") {
        const QString b = QStringLiteral("Görev iptal edilsin mi?");
        const bool evet = co_await sor(b, ad);
        // The answer may come after the screen was closed. Until here nothing has been marked, so
        // a refusal needs no tidying up.
        if (!ben || !evet)
            co_return;
    }
    // Fixed now, since the filter may change during the waits below and the reread has to concern
    // the board the card was moved on.
    const DjGorevSorgusu sorgu{arsiv_, cariId_};
    // Puts the card into its new column before the server has answered. tasinanlar_ locks it and
    // turns the spinner on.
    yerelDurum_.insert(id, hedef);
    tasinanlar_.insert(id);
    ciz();
    // The move keeps its id while it is the same move and unsettled: pressed again after a lost
    // answer it is the server's first request.
    const QString eylem = QStringLiteral("durum:%1").arg(id);
    const Json govde{{"id", id}, {"durum", hedef.toStdString()}};
    const QString kimlik = djGorevKimlikleri(oturum_).kimlik(eylem, govde);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The error is carried out of the handler because co_await is not allowed inside a catch
    // block, and the branches below have to wait for rereads and messages.
    std::optional<DjHata> h;
    try {
        co_await istemci.gorevDurum(id, hedef, kimlik);
    } catch (const std::exception &e) {
        h = DjHata::den(e);
    }
    if (!ben)
        co_return;
    if (!h) {
        // The outcome is known, so the request id is closed and a later move of this task goes out
        // as a new request.
        djGorevKimlikleri(oturum_).bitti(eylem);
        dijitalTakvimiTazele(oturum_);
        const bool arsivde = (hedef == u"raporlandi" || hedef == u"iptal") && !arsiv_;
        dpxBildirim(window(), QStringLiteral("Görev taşındı: ") + hedefEtiketi,
                    {.alt = arsivde ? ad + QStringLiteral(" · arşivde görünür") : ad});
        {
            // Awaited before the local column is dropped below; otherwise the card would jump back
            // to its old column until the new list arrives.
            QCoro::Task<> okuma = yenidenOku(ben, oturum_, sorgu);
            co_await std::move(okuma);
        }
    } else if (h->belirsiz()) {
        // Nobody knows where it stands: the card says so until the board has read its columns
        // again, and only then may it be moved. An open outcome is never told as a failure: the
        // board read again shows the move stored, or the outcome stays open and the same move
        // goes again under its id.
        belirsizler_.insert(id);
        // Redraws so that the spinner changes to the warning mark while the board is being read
        // again.
        ciz();
        dijitalTakvimiTazele(oturum_);
        {
            QCoro::Task<> okuma = yenidenOku(ben, oturum_, sorgu);
            co_await std::move(okuma);
        }
        if (!ben)
            co_return;
        // Held in a variable because okunan refers to the state inside it.
        const DijitalGorevlerSaglayici::Izleme iz = dijitalGorevlerProvider(oturum_).izle(sorgu);
        const SaglayiciDurumu<QList<DjGorevKolonu>> &okunan = iz.durum();
        const std::optional<QString> simdi = okunan.deger ? gorevSutunu(*okunan.deger, id) : std::nullopt;
        // A move into the archive leaves a board without it.
        const bool arsive = (hedef == u"raporlandi" || hedef == u"iptal") && !arsiv_;
        // Either the task stands in the target column, or it went to a closed archive and is
        // rightly missing. Absence counts only after a finished read without an error: for
        // "raporlandi" with the archive closed, a failed read leaves simdi empty too but proves
        // nothing.
        const bool tasindi =
            simdi == hedef || (arsive && okunan.deger && !okunan.yukleniyor && !okunan.hata && !simdi);
        if (tasindi) {
            // The reread has settled the open outcome, so the id is closed as after a normal
            // answer. The branch below leaves it open, which lets the same move go again under it.
            djGorevKimlikleri(oturum_).bitti(eylem);
            dpxBildirim(window(), QStringLiteral("Görev taşındı: ") + hedefEtiketi, {.alt = ad});
        } else {
            const QString b = QStringLiteral("Sonuç belirsiz");
            const QString m =
                djHataMetni(*h) +
                (okunan.deger && !okunan.hata
                     ? QStringLiteral(" Pano yeniden okundu; görev henüz hedef sütunda görünmüyor. Aynı "
                                      "sütuna yeniden taşırsanız aynı işlem numarasıyla gider, çift kayıt "
                                      "oluşmaz.")
                     : QStringLiteral(" Pano okunamadı; biraz sonra yenileyip görevin yerine bakın."));
            co_await hata(b, m);
        }
    } else {
        // A definite refusal also settles the request, so the next attempt gets a new id.
        djGorevKimlikleri(oturum_).bitti(eylem);
        const QString b = QStringLiteral("Görev taşınamadı");
        const QString m = djHataMetni(*h);
        co_await hata(b, m);
    }
    if (!ben)
        co_return;
    // Dropped together at the end of each path that reaches here. After a refusal the card returns
    // to the column of the last read board, and it may be dragged again.
    yerelDurum_.remove(id);
    tasinanlar_.remove(id);
    belirsizler_.remove(id);
    ciz();
}

} // namespace tarvix
