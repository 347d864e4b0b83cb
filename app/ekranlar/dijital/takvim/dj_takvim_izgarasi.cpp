/*
 * Draws one month as a grid of day cells and turns mouse, menu and drag input on them into calls
 * to the calendar's callbacks. AyIzgarasi reads the month string, gives its cells their day, items
 * and special days, and holds the callbacks, today's date and the dragged item that the cells read
 * back through it. A cell paints itself by hand, so painting and hit testing share the same
 * rectangle methods and must change together. The free functions decide colour, text, marks and
 * what may be dragged or dropped. An empty callback means the action is not offered, and the
 * legend reuses the same colours.
 */
#include "app/ekranlar/dijital/takvim/dj_takvim_izgarasi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace tarvix {

namespace {

using namespace dijital;

constexpr int kKenar = 6;
constexpr int kBaslikY = 6;
constexpr int kBaslikH = 20;
constexpr int kRozetH = 17;
// A step is the item's height plus a gap of 3: 17 + 3 = 20 for badges, and 21 + 3 = 24 for chips
// below. Change a height and its step together, or items overlap.
constexpr int kRozetAdim = 20;
constexpr int kCipH = 21;
constexpr int kCipAdim = 24;
constexpr int kDahaH = 16;
// These three colours are used by the cells and by the legend, which is why they are shared
// constants.
constexpr QRgb kGorevRengi = Tema::Palet::amber600;
constexpr QRgb kPlanRengi = Tema::Palet::gri500;
constexpr QRgb kOzelGunRengi = Tema::Palet::kirmizi600;

// Mixes the colour into white and returns an opaque result. With oran 0.08 a channel of 0 becomes
// 0.92 and a channel of 1 stays 1, so a chip gets a pale tint that does not depend on what lies
// under it.
QColor cipZemini(const QColor &renk, qreal oran) {
    const QColor b = QColor::fromRgba(Tema::Palet::beyaz);
    return QColor::fromRgbF(b.redF() * (1 - oran) + renk.redF() * oran,
                            b.greenF() * (1 - oran) + renk.greenF() * oran,
                            b.blueF() * (1 - oran) + renk.blueF() * oran);
}

Ikon cipSimgesi(const DjTakvimOgesi &o) {
    if (o.isGonderi())
        return platformIkonu(o.platform);
    if (o.isGorev())
        return {0xF0AE, IkonStili::Dolu};
    return {0xF0EB, IkonStili::Dolu};
}

// The y where the chips start, below the heading and the badges: 6 + 20 + 4 = 30 without badges,
// 70 with two. cipAlani, dahaAlani and sizeHint all build on it, which keeps drawing, hit testing
// and height in agreement.
int cipTabani(int rozetSayisi) {
    return kBaslikY + kBaslikH + 4 + rozetSayisi * kRozetAdim;
}

} // namespace

// Parses "yyyy-MM" and falls back instead of failing: an unreadable or non-positive year becomes
// the year of bugun, and an unreadable month or one outside 1 to 12 becomes January.
AyDuzeni AyDuzeni::oku(const QString &ay, const QDate &bugun) {
    AyDuzeni d;
    const QStringList p = ay.split(u'-');
    bool tamam = false;
    const int yil = p.value(0).toInt(&tamam);
    d.yil = tamam && yil > 0 ? yil : bugun.year();
    const int a = p.value(1).toInt(&tamam);
    d.ay = tamam && a >= 1 && a <= 12 ? a : 1;
    const QDate ilk(d.yil, d.ay, 1);
    d.ilkHaftaGunu = ilk.dayOfWeek();
    d.gunSayisi = ilk.daysInMonth();
    // Rounds up to whole weeks, counting the blank days before the 1st. February 2024 starts on a
    // Thursday (4) and has 29 days: (4 + 29 - 1 + 6) / 7 = 38 / 7 = 5 rows. The result lies
    // between 4 and 6, which fits the 42 cells of the grid.
    d.satirSayisi = (d.ilkHaftaGunu + d.gunSayisi - 1 + 6) / 7;
    return d;
}

int AyDuzeni::gun(int satir, int sutun) const {
    // Row and column count from 0 with Monday first; 0 is the answer for a cell outside the month.
    // With a month of 29 days starting on Thursday, row 0 column 3 gives 3 - 3 + 1 = 1, and row 4
    // column 4 gives 28 + 4 - 3 + 1 = 30, which is past the end and so 0.
    const int g = 7 * satir + sutun - (ilkHaftaGunu - 1) + 1;
    return g < 1 || g > gunSayisi ? 0 : g;
}

QColor djCipRengi(const DjTakvimOgesi &o) {
    if (o.isGonderi())
        return platformRengi(o.platform);
    if (o.isGorev())
        return QColor::fromRgba(kGorevRengi);
    // A plan takes its own platform colour when it has one, and grey otherwise.
    return o.platformRengi().value_or(QColor::fromRgba(kPlanRengi));
}

// The thin strip at the left of a chip shows the state of a post. Tasks and plans have no state
// colour here, so their strip repeats the chip colour.
QColor djSeritRengi(const DjTakvimOgesi &o) {
    return o.isGonderi() ? durumRengi(o.durum) : djCipRengi(o);
}

QString djCipMetni(const DjTakvimOgesi &o) {
    QString m = o.metin;
    // A chip has a single line, so each line break becomes a space. Text that is blank after
    // trimming gives way to the name of the content kind, so a post without text still has a
    // label.
    m.replace(u'\n', u' ').replace(u'\r', u' ');
    m = m.trimmed();
    return m.isEmpty() ? icerikTuruAdi(o.icerikTuru) : m;
}

// Builds the tooltip from the parts that apply, joined by a middle dot: client, platform with kind
// (or just task or plan), state, the AI note and the drag hint. An empty client name is left out,
// so no separator stands alone at the front.
QString djCipIpucu(const DjTakvimOgesi &o, bool suruklenebilir) {
    QStringList p;
    if (!o.cariAdi.isEmpty())
        p << o.cariAdi;
    if (o.isGonderi())
        p << platformAdi(o.platform) + QStringLiteral(" · ") + icerikTuruAdi(o.icerikTuru);
    else
        p << (o.isGorev() ? QStringLiteral("Görev") : QStringLiteral("İçerik planı"));
    p << durumAdi(o.durum);
    if (o.ai)
        p << QStringLiteral("Zelpa AI");
    if (suruklenebilir)
        p << QStringLiteral("Başka güne sürükleyerek taşıyabilirsiniz");
    return p.join(QStringLiteral(" · "));
}

// The mark at the right end of a chip. Only posts get one, and only in the states tested below;
// for others, such as "beklemede" or "iptal", the result is empty and the text may use that room.
std::optional<DjDurumSimgesi> durumSimgesi(const DjTakvimOgesi &o) {
    if (!o.isGonderi())
        return std::nullopt;
    const QString &d = o.durum;
    if (d == u"hata" || d == u"reddedildi")
        return DjDurumSimgesi{{0xF06A, IkonStili::Dolu}, QColor::fromRgba(Tema::Palet::kirmizi600)};
    if (d == u"onay_bekliyor")
        return DjDurumSimgesi{{0xF254, IkonStili::Dolu}, QColor::fromRgba(Tema::Palet::amber600)};
    if (d == u"ai_onay_bekliyor")
        return DjDurumSimgesi{{0xF0D0, IkonStili::Dolu}, QColor::fromRgba(Tema::Palet::mor700)};
    if (d == u"isleniyor")
        return DjDurumSimgesi{{0xF110, IkonStili::Dolu}, durumRengi(d)};
    if (d == u"yayinlandi")
        return DjDurumSimgesi{{0xF00C, IkonStili::Dolu}, QColor::fromRgba(Tema::Palet::yesil700)};
    return std::nullopt;
}

// Decides whether a drag may start, without looking at a target day; djBirakilabilir judges the
// target.
bool djSuruklenebilir(const DjTakvimOgesi &o, const TakvimEylemleri &e) {
    return o.isGonderi() && o.tasinabilir() && bool(e.tasi);
}

bool djBirakilabilir(const DjTakvimOgesi &o, const QDate &hedef, const QDate &bugun,
                     const TakvimEylemleri &e) {
    // Today is accepted and earlier days are refused. The item's own day is refused too, since
    // dropping there would move nothing. Days are compared through the same key that the month
    // data is looked up with.
    return bool(e.tasi) && hedef.isValid() && hedef >= bugun && o.gun() != tarihAnahtari(hedef);
}

QList<MenuSatiri> djGunMenusu(const QDate &gun, const QDate &bugun, int ogeSayisi, const TakvimEylemleri &e) {
    QList<MenuSatiri> l;
    const bool gecmis = gun < bugun;
    // The row for a new post is always in the menu. When it can't be used it stays there disabled
    // with a reason, and a past day is given as the reason before a missing callback. The plan and
    // task rows are simply left out when their callback is empty.
    MenuSatiri g{MenuSatiri::Tur::gonderi,
                 QStringLiteral("Bu güne paylaşım planla"),
                 {},
                 !gecmis && bool(e.yeniGonderi)};
    if (!g.etkin)
        g.ikinci = gecmis ? QStringLiteral("Geçmiş güne paylaşım planlanamaz")
                          : QStringLiteral("Bu işlem için yetkiniz yok");
    l << g;
    if (e.yeniPlan)
        l << MenuSatiri{MenuSatiri::Tur::plan, QStringLiteral("Bu güne içerik planı ekle")};
    if (e.yeniGorev)
        l << MenuSatiri{MenuSatiri::Tur::gorev, QStringLiteral("Bu güne görev ekle")};
    if (ogeSayisi > 0)
        l << MenuSatiri{MenuSatiri::Tur::gun,
                        QStringLiteral("Günün öğelerini göster (") + QString::number(ogeSayisi) + u')'};
    return l;
}

// ---------------------------------------------------------------------------------------------

GunHucresi::GunHucresi(AyIzgarasi *izgara) : QWidget(izgara), izgara_(izgara) {
    // Without tracking, move events arrive only while a button is held, and the hover highlight,
    // plus and delete marks would not follow the pointer.
    setMouseTracking(true);
    setAcceptDrops(true);
    // Qt does not clear the background of such a widget, so paintEvent has to fill the whole
    // rectangle on each call, including the corners outside the rounded frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const TakvimEylemleri &GunHucresi::eylemler() const {
    return izgara_->eylemler();
}

void GunHucresi::ayarla(const QDate &gun, QList<DjTakvimOgesi> ogeler, QStringList ozelGunler, bool bugun,
                        bool gecmis) {
    // Must run before the fields below are replaced, because it compares the counts on show with
    // the new ones. Only the capped counts matter for the height: going from one hidden item to
    // five changes the label but not the layout. A cell that was blank is always measured again.
    const bool boyDegisir = cipSayisi() != std::min<qsizetype>(ogeler.size(), kCipSayisi) ||
                            dahaVar() != (ogeler.size() > kCipSayisi) ||
                            rozetSayisi() != std::min<qsizetype>(ozelGunler.size(), kRozetSayisi) || bos();
    gun_ = gun;
    ogeler_ = std::move(ogeler);
    ozel_ = std::move(ozelGunler);
    bugun_ = bugun;
    gecmis_ = gecmis;
    // Indexes into the old item list mean nothing for the new one, so hover, drag and drop marks
    // are dropped. uzerinde_ is kept, so the plus can stay under a resting pointer.
    uzerindeCip_ = -1;
    suruklenen_ = -1;
    birakma_ = 0;
    setCursor(Qt::ArrowCursor);
    if (boyDegisir)
        updateGeometry();
    update();
}

void GunHucresi::bosAyarla() {
    const bool degisti = !bos();
    gun_ = {};
    ogeler_.clear();
    ozel_.clear();
    bugun_ = gecmis_ = false;
    uzerinde_ = false;
    uzerindeCip_ = -1;
    birakma_ = 0;
    if (degisti)
        updateGeometry();
    update();
}

bool GunHucresi::haftaSonu() const {
    return gun_.isValid() && gun_.dayOfWeek() >= 6;
}

QRect GunHucresi::gunNumarasiAlani() const {
    return {kKenar, kBaslikY, 26, kBaslikH};
}

QRect GunHucresi::artiAlani() const {
    // Makes room for the item count, which is drawn at the right edge only when there are items.
    // In a cell 120 wide the plus starts at 120 - 6 - 22 - 18 = 74 with items and at 96 without.
    const int sayiGen = ogeler_.isEmpty() ? 0 : 22;
    return {width() - kKenar - sayiGen - 18, kBaslikY + 1, 18, 18};
}

QRect GunHucresi::rozetAlani(int sira) const {
    return {kKenar, kBaslikY + kBaslikH + 4 + sira * kRozetAdim, width() - 2 * kKenar, kRozetH};
}

QRect GunHucresi::cipAlani(int sira) const {
    // Chips reach 2 pixels further out than badges on both sides: in a cell 120 wide they start at
    // x 4 and are 112 wide.
    return {kKenar - 2, cipTabani(rozetSayisi()) + sira * kCipAdim, width() - 2 * (kKenar - 2), kCipH};
}

QRect GunHucresi::silAlani(int sira) const {
    const QRect c = cipAlani(sira);
    // QRect::right() is the last pixel inside, so for a chip from 4 to 115 this covers 98 to 113.
    // It has to stay over the cross that cipCiz draws at the right end.
    return {c.right() - 17, c.top() + 2, 16, c.height() - 4};
}

QRect GunHucresi::dahaAlani() const {
    return {kKenar, cipTabani(rozetSayisi()) + cipSayisi() * kCipAdim, width() - 2 * kKenar, kDahaH};
}

QSize GunHucresi::sizeHint() const {
    if (bos())
        return {90, kEnAzYukseklik};
    // Adds up the same offsets the drawing uses, so the last chip or the "daha" line ends kKenar
    // above the bottom edge. kEnAzYukseklik is the floor for days with little on them.
    const int alt = cipTabani(rozetSayisi()) + cipSayisi() * kCipAdim + (dahaVar() ? kDahaH : 0) + kKenar;
    return {90, std::max(kEnAzYukseklik, alt)};
}

bool GunHucresi::artiGorunur() const {
    // Includes the test for the callback, which is why mouseReleaseEvent can call yeniGonderi
    // without asking again.
    return uzerinde_ && !gecmis_ && bool(eylemler().yeniGonderi);
}

bool GunHucresi::silGorunur(int sira) const {
    // Delete is offered on the hovered chip only. The range test comes first because the item is
    // read by index below; silGorunur(-1) is simply false.
    if (sira < 0 || sira >= cipSayisi() || sira != uzerindeCip_)
        return false;
    const DjTakvimOgesi &o = ogeler_.at(sira);
    return o.isGonderi() && o.silinebilir() && bool(eylemler().sil);
}

int GunHucresi::cipAt(const QPoint &p) const {
    // Chips are 21 high with a step of 24, so a point in the 3 pixel gap between two of them hits
    // none and gives -1.
    for (int i = 0; i < cipSayisi(); ++i)
        if (cipAlani(i).contains(p))
            return i;
    return -1;
}

// Draws a chip from its arguments alone, so the cell and the drag picture share it. The painter is
// saved and restored, which keeps the opacity, font and pen of one chip from reaching the next.
void GunHucresi::cipCiz(QPainter &p, const QRectF &alan, const DjTakvimOgesi &o, bool uzerinde,
                        bool silDugmesi, qreal saydamlik) {
    p.save();
    p.setOpacity(saydamlik);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renk = djCipRengi(o);
    QPainterPath yol;
    yol.addRoundedRect(alan, 5, 5);
    p.fillPath(yol, cipZemini(renk, uzerinde ? 0.16 : 0.08));
    // The strip is a plain rectangle, and clipping it to the chip's outline gives it the rounded
    // left corners. Clipping ends before the icon and text are drawn.
    p.setClipPath(yol);
    p.fillRect(QRectF(alan.left(), alan.top(), 3, alan.height()), djSeritRengi(o));
    p.setClipping(false);
    qreal x = alan.left() + 7;
    ikonCiz(p, QRectF(x, alan.top(), 13, alan.height()), cipSimgesi(o), 9, renk);
    x += 16;
    QFont yazi = QApplication::font();
    yazi.setBold(false);
    yazi.setPixelSize(11);
    const QString saat = o.saat();
    if (!saat.isEmpty()) {
        QFont kalin = yazi;
        kalin.setBold(true);
        p.setFont(kalin);
        p.setPen(renk);
        const int g = QFontMetrics(kalin).horizontalAdvance(saat);
        p.drawText(QRectF(x, alan.top(), g + 1, alan.height()), Qt::AlignVCenter | Qt::AlignLeft, saat);
        x += g + 5;
    }
    const std::optional<DjDurumSimgesi> simge = durumSimgesi(o);
    // The text ends 18 pixels before the right edge when a cross or a state mark goes there,
    // otherwise 4. On a narrow chip son can fall left of x, hence the clamp to 0 further down.
    const qreal son = alan.right() - ((silDugmesi || (simge && o.durum != u"iptal")) ? 18 : 4);
    // Set after the hour was drawn with its own copy of the font, so only the text of a cancelled
    // post is struck through, not its hour.
    yazi.setStrikeOut(o.durum == u"iptal");
    p.setFont(yazi);
    p.setPen(QColor(Tema::Palet::gri800));
    const QString metin =
        QFontMetrics(yazi).elidedText(djCipMetni(o), Qt::ElideRight, int(std::max<qreal>(0, son - x)));
    p.drawText(QRectF(x, alan.top(), std::max<qreal>(0, son - x), alan.height()),
               Qt::AlignVCenter | Qt::AlignLeft, metin);
    const QRectF uc(alan.right() - 17, alan.top(), 15, alan.height());
    // The cross takes the place of the state mark while it is offered; both share one spot.
    if (silDugmesi) {
        QFont x2 = yazi;
        x2.setStrikeOut(false);
        x2.setBold(true);
        x2.setPixelSize(13);
        p.setFont(x2);
        p.setPen(QColor::fromRgba(Tema::Palet::kirmizi600));
        p.drawText(uc, Qt::AlignCenter, QStringLiteral("×"));
    } else if (simge) {
        ikonCiz(p, uc, simge->ikon, 9, simge->renk);
    }
    p.restore();
}

void GunHucresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (bos()) {
        p.fillRect(rect(), QColor::fromRgba(Tema::tabloSatirZemini));
        return;
    }
    QColor zemin = QColor::fromRgba(Tema::Palet::beyaz), kenar = QColor::fromRgba(Tema::kartKenari),
           numara = QColor::fromRgba(Tema::Palet::gri700);
    qreal kalinlik = 1;
    // The first match wins: today, then past, then weekend, so a past Saturday looks like a past
    // day. The drop state comes afterwards and overrides the colours: an accepting cell changes
    // fill and border, a refusing one only its border.
    if (bugun_) {
        zemin = cipZemini(QColor::fromRgba(Tema::Palet::mavi50), 0.5);
        kenar = QColor::fromRgba(Tema::Palet::mavi600);
        numara = kenar;
        kalinlik = 1.4;
    } else if (gecmis_) {
        zemin = QColor::fromRgba(Tema::Palet::gri50);
        numara = cipZemini(QColor::fromRgba(Tema::Palet::gri400), 0.7);
    } else if (haftaSonu()) {
        zemin = QColor::fromRgba(Tema::Palet::gri50);
        numara = QColor::fromRgba(Tema::Palet::gri400);
    }
    if (birakma_ > 0) {
        zemin = QColor::fromRgba(Tema::Palet::mavi50);
        kenar = QColor::fromRgba(Tema::Palet::mavi600);
        kalinlik = 1.4;
    } else if (birakma_ < 0) {
        kenar = QColor::fromRgba(Tema::Palet::kirmizi300);
        kalinlik = 1;
    }
    p.fillRect(rect(), Tema::Palet::beyaz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kenar, kalinlik));
    p.setBrush(zemin);
    // The inset is half of the widest pen, 1.4, so the thicker border isn't cut off at the edge of
    // the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.7, 0.7, -0.7, -0.7), 8, 8);

    QFont f = font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(numara);
    p.drawText(gunNumarasiAlani(), Qt::AlignLeft | Qt::AlignVCenter, QString::number(gun_.day()));
    if (!ogeler_.isEmpty()) {
        QFont k = font();
        k.setPixelSize(11);
        p.setFont(k);
        p.setPen(QColor(Tema::Palet::gri400));
        p.drawText(QRect(width() - kKenar - 22, kBaslikY, 22, kBaslikH), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(ogeler_.size()));
    }
    if (artiGorunur()) {
        const QRect a = artiAlani();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Tema::Palet::mavi600));
        p.drawRoundedRect(a, 4, 4);
        QFont k = font();
        k.setPixelSize(14);
        k.setBold(true);
        p.setFont(k);
        p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawText(a, Qt::AlignCenter, QStringLiteral("+"));
    }
    for (int i = 0; i < rozetSayisi(); ++i) {
        const QRect r = rozetAlani(i);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kOzelGunRengi));
        p.drawRoundedRect(r, 4, 4);
        QFont k = font();
        k.setPixelSize(10);
        k.setBold(true);
        p.setFont(k);
        p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawText(r.adjusted(5, 0, -5, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(k).elidedText(ozel_.at(i), Qt::ElideRight, r.width() - 10));
    }
    for (int i = 0; i < cipSayisi(); ++i)
        cipCiz(p, cipAlani(i), ogeler_.at(i), i == uzerindeCip_, silGorunur(i),
               i == suruklenen_ ? 0.35 : 1.0);
    if (dahaVar()) {
        QFont k = font();
        k.setPixelSize(11);
        k.setBold(true);
        p.setFont(k);
        p.setPen(QColor(Tema::Palet::mavi600));
        // The number is what the chips leave out: the total less kCipSayisi.
        p.drawText(dahaAlani(), Qt::AlignVCenter | Qt::AlignLeft,
                   u'+' + QString::number(ogeler_.size() - kCipSayisi) + QStringLiteral(" daha"));
    }
}

void GunHucresi::mousePressEvent(QMouseEvent *olay) {
    if (bos() || olay->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(olay);
    basma_ = olay->position().toPoint();
    // Only remembers which chip the press began on, or -1. Whether it is a click or a drag is
    // decided by the move and release handlers.
    basilanCip_ = cipAt(basma_);
}

void GunHucresi::mouseMoveEvent(QMouseEvent *olay) {
    if (bos())
        return;
    const QPoint p = olay->position().toPoint();
    if ((olay->buttons() & Qt::LeftButton) && basilanCip_ >= 0 &&
        (p - basma_).manhattanLength() >= QApplication::startDragDistance()) {
        const int sira = basilanCip_;
        // Cleared before the drag test, so a press starts at most one drag. It also stops counting
        // as a click: after moving this far, the release does not open the item, even if the item
        // can't be dragged.
        basilanCip_ = -1;
        if (djSuruklenebilir(ogeler_.at(sira), eylemler()))
            suruklemeyeBasla(sira);
        return;
    }
    const int cip = cipAt(p);
    // Repaints only when the pointer enters the cell or changes chip, not on each move inside the
    // same one.
    const bool yeni = !uzerinde_ || cip != uzerindeCip_;
    uzerinde_ = true;
    uzerindeCip_ = cip;
    const bool el = cip >= 0 || (artiGorunur() && artiAlani().contains(p)) ||
                    (!ogeler_.isEmpty() && gunNumarasiAlani().contains(p)) ||
                    (dahaVar() && dahaAlani().contains(p));
    setCursor(el ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (yeni)
        update();
}

void GunHucresi::mouseReleaseEvent(QMouseEvent *olay) {
    if (bos() || olay->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(olay);
    const QPoint p = olay->position().toPoint();
    const int basilan = basilanCip_;
    // The press is over whichever branch is taken below, so its chip is forgotten first and
    // compared through the copy.
    basilanCip_ = -1;
    const TakvimEylemleri &e = eylemler();
    const QDate gun = gun_;
    if (artiGorunur() && artiAlani().contains(p)) {
        e.yeniGonderi(gun);
        return;
    }
    if (!ogeler_.isEmpty() && gunNumarasiAlani().contains(p) && e.gunPenceresi) {
        e.gunPenceresi(gun);
        return;
    }
    if (dahaVar() && dahaAlani().contains(p) && e.gunPenceresi) {
        e.gunPenceresi(gun);
        return;
    }
    const int cip = cipAt(p);
    // Press and release must be on the same chip; sliding from one to another does nothing.
    if (cip < 0 || cip != basilan)
        return;
    const DjTakvimOgesi o = ogeler_.at(cip);
    // The cross lies inside the chip, so it is tested before the chip's own action. Otherwise a
    // click on it would open the item.
    if (silGorunur(cip) && silAlani(cip).contains(p)) {
        e.sil(o);
        return;
    }
    if (e.ogeAc)
        e.ogeAc(o);
}

void GunHucresi::leaveEvent(QEvent *olay) {
    QWidget::leaveEvent(olay);
    uzerinde_ = false;
    uzerindeCip_ = -1;
    update();
}

void GunHucresi::contextMenuEvent(QContextMenuEvent *olay) {
    if (bos())
        return;
    menuAc(olay->globalPos());
}

void GunHucresi::menuAc(const QPoint &konum) {
    const QList<MenuSatiri> satirlar = djGunMenusu(gun_, izgara_->bugun(), int(ogeler_.size()), eylemler());
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("djGunMenusu"));
    for (const MenuSatiri &s : satirlar) {
        QAction *a = nullptr;
        if (s.ikinci.isEmpty()) {
            a = menu.addAction(s.etiket);
        } else {
            // A row with a second line needs a label of its own, as a plain menu action shows only
            // its text. The QWidgetAction takes ownership of the label and belongs to the menu
            // itself.
            auto *w = new QWidgetAction(&menu);
            auto *l = new QLabel(s.etiket +
                                 QStringLiteral("<br><span style='color:%1; font-size:11px'>")
                                     .arg(QColor(Tema::Palet::gri400).name()) +
                                 s.ikinci.toHtmlEscaped() + QStringLiteral("</span>"));
            l->setTextFormat(Qt::RichText);
            l->setContentsMargins(22, 5, 16, 5);
            l->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(Tema::Palet::gri400).name()));
            w->setDefaultWidget(l);
            menu.addAction(w);
            a = w;
        }
        a->setEnabled(s.etkin);
        // Carries the kind of the row as a number, which the switch after the menu reads back. The
        // rows can thus be reordered or left out freely.
        a->setData(int(s.tur));
    }
    QPointer<GunHucresi> ben(this);
    QAction *secilen = menu.exec(konum);
    // A choice made after the screen went away is dropped.
    if (!ben || !secilen || !secilen->isEnabled())
        return;
    const TakvimEylemleri &e = eylemler();
    const QDate gun = gun_;
    // The callbacks are tested once more here. The row for the day's items, for instance, is added
    // by item count alone, without looking at gunPenceresi.
    switch (MenuSatiri::Tur(secilen->data().toInt())) {
    case MenuSatiri::Tur::gonderi:
        if (e.yeniGonderi)
            e.yeniGonderi(gun);
        break;
    case MenuSatiri::Tur::plan:
        if (e.yeniPlan)
            e.yeniPlan(gun);
        break;
    case MenuSatiri::Tur::gorev:
        if (e.yeniGorev)
            e.yeniGorev(gun);
        break;
    case MenuSatiri::Tur::gun:
        if (e.gunPenceresi)
            e.gunPenceresi(gun);
        break;
    }
}

bool GunHucresi::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip && !bos()) {
        auto *h = static_cast<QHelpEvent *>(olay);
        const QPoint p = h->pos();
        QString ipucu;
        const int cip = cipAt(p);
        if (cip >= 0)
            ipucu = silGorunur(cip) && silAlani(cip).contains(p)
                        ? QStringLiteral("Takvimden kaldır")
                        : djCipIpucu(ogeler_.at(cip), djSuruklenebilir(ogeler_.at(cip), eylemler()));
        else if (artiGorunur() && artiAlani().contains(p))
            ipucu = QStringLiteral("Bu güne paylaşım planla");
        else
            for (int i = 0; i < rozetSayisi(); ++i)
                if (rozetAlani(i).contains(p))
                    ipucu = ozel_.join(u'\n');
        if (ipucu.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), ipucu, this);
        return true;
    }
    return QWidget::event(olay);
}

void GunHucresi::suruklemeyeBasla(int sira) {
    const DjTakvimOgesi o = ogeler_.at(sira);
    // The grid must hold the item before the drag runs, since the cells under the pointer take it
    // from there. The mime data carries only the id and marks the drag as one of the calendar's.
    izgara_->suruklenenAyarla(o);
    suruklenen_ = sira;
    update();
    auto *veri = new QMimeData;
    veri->setData(AyIzgarasi::kMime, QByteArray::number(o.id));
    // exec() below runs its own event loop until the button is let go, and the cell or the grid
    // may be destroyed meanwhile. Both are therefore checked before their drag state is reset.
    QPointer<GunHucresi> ben(this);
    QPointer<AyIzgarasi> izgara(izgara_);
    auto *surukle = new QDrag(this);
    surukle->setMimeData(veri);
    surukle->setPixmap(surukleResmi(o, devicePixelRatioF()));
    // The chip starts at (6, 5) in the picture, so the pointer holds it 14 pixels in and 9 down.
    surukle->setHotSpot(QPoint(20, 14));
    surukle->exec(Qt::MoveAction);
    if (izgara)
        izgara->suruklenenAyarla(std::nullopt);
    if (ben) {
        ben->suruklenen_ = -1;
        ben->update();
    }
}

QPixmap GunHucresi::surukleResmi(const DjTakvimOgesi &o, qreal olcek) {
    // Leaves a margin of 6 around the chip for the shadow: 182 by 33 logical pixels. At a scale of
    // 2 the pixmap has 364 by 66 real ones, and the device pixel ratio keeps the coordinates below
    // logical.
    const QSize boy(170 + 12, kCipH + 12);
    QPixmap resim(boy * olcek);
    resim.setDevicePixelRatio(olcek);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    // Four faint layers, from the widest to the narrowest, add up to a soft shadow that is darkest
    // near the chip. The widest covers (2, 3) to (180, 32) and so still fits the picture. Its
    // centre lies 2 pixels below the chip's.
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::gri900, 10)));
        p.drawRoundedRect(QRectF(6 - i, 7 - i, 170 + 2 * i, kCipH + 2 * i), 6 + i, 6 + i);
    }
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    p.drawRoundedRect(QRectF(6, 5, 170, kCipH), 5, 5);
    cipCiz(p, QRectF(6, 5, 170, kCipH), o, true, false, 1.0);
    return resim;
}

void GunHucresi::dragEnterEvent(QDragEnterEvent *olay) {
    if (bos() || !olay->mimeData()->hasFormat(AyIzgarasi::kMime) || !izgara_->suruklenen())
        return olay->ignore();
    // The verdict is reached once on entry and kept in birakma_: 1 accepts, -1 refuses, 0 means no
    // drag over the cell. The move, drop and paint handlers only read it.
    birakma_ = djBirakilabilir(*izgara_->suruklenen(), gun_, izgara_->bugun(), eylemler()) ? 1 : -1;
    update();
    // Taken to see the moves over it; a refused day ignores each move (the pointer says so).
    olay->acceptProposedAction();
}

void GunHucresi::dragMoveEvent(QDragMoveEvent *olay) {
    if (birakma_ > 0)
        olay->acceptProposedAction();
    else
        olay->ignore();
}

void GunHucresi::dragLeaveEvent(QDragLeaveEvent *olay) {
    QWidget::dragLeaveEvent(olay);
    birakma_ = 0;
    update();
}

void GunHucresi::dropEvent(QDropEvent *olay) {
    // Read before the reset, because the verdict from dragEnterEvent decides the drop. The reset
    // is needed here as well: Qt sends no leave event after a drop.
    const bool kabul = birakma_ > 0;
    birakma_ = 0;
    update();
    if (!kabul || !izgara_->suruklenen()) {
        olay->ignore();
        return;
    }
    olay->acceptProposedAction();
    const DjTakvimOgesi o = *izgara_->suruklenen();
    const QDate gun = gun_;
    const TakvimEylemleri &e = eylemler();
    // The move asks for the time in its own window once the drag has ended.
    if (e.tasi) {
        // The drop arrives while exec() in suruklemeyeBasla is still running, so the call is
        // queued. It takes copies of the callback, item and day, because the grid clears its
        // dragged item when exec() returns. With this cell as context, the call is dropped if the
        // cell is destroyed first.
        const auto tasi = e.tasi;
        QMetaObject::invokeMethod(
            this, [tasi, o, gun] { tasi(o, gun); }, Qt::QueuedConnection);
    }
}

// ---------------------------------------------------------------------------------------------

AyIzgarasi::AyIzgarasi(QWidget *ust)
    : QWidget(ust), izgara_(new QGridLayout(this)), eylemler_(std::make_shared<TakvimEylemleri>()) {
    setObjectName(QStringLiteral("djAyIzgarasi"));
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setHorizontalSpacing(6);
    izgara_->setVerticalSpacing(6);
    static const char *const kGunler[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    for (int c = 0; c < 7; ++c) {
        basliklar_[c] = new QLabel(QString::fromUtf8(kGunler[c]), this);
        basliklar_[c]->setAlignment(Qt::AlignCenter);
        basliklar_[c]->setStyleSheet(QStringLiteral("color: %1; font-weight: 600; font-size: 12px;")
                                         .arg(QColor(Tema::Palet::gri500).name()));
        izgara_->addWidget(basliklar_[c], 0, c);
        izgara_->setColumnStretch(c, 1);
    }
    // Six weeks of seven days cover the longest month layout, and the cells are made once and
    // refilled by ayarla. Layout row 0 holds the headings, so cell 10 goes to row 2, column 3.
    for (int i = 0; i < 42; ++i) {
        hucreler_[i] = new GunHucresi(this);
        izgara_->addWidget(hucreler_[i], 1 + i / 7, i % 7);
    }
}

void AyIzgarasi::ayarla(const QString &ay, const DjTakvimAy &veri,
                        std::shared_ptr<const TakvimEylemleri> eylemler, const QDate &bugun) {
    bugun_ = bugun;
    // A null pointer becomes an empty set of callbacks, so the cells can dereference it at all
    // times and just offer no actions.
    eylemler_ = eylemler ? std::move(eylemler) : std::make_shared<TakvimEylemleri>();
    duzen_ = AyDuzeni::oku(ay, bugun);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            GunHucresi *h = hucre(r, c);
            // Weeks the month doesn't need are hidden and also emptied, so no day of an earlier
            // month stays behind for gunHucresi to find. Blank cells inside a used week stay
            // visible and paint a plain background.
            h->setVisible(r < duzen_.satirSayisi);
            const int g = duzen_.gun(r, c);
            if (g == 0 || r >= duzen_.satirSayisi) {
                h->bosAyarla();
                continue;
            }
            const QDate gun(duzen_.yil, duzen_.ay, g);
            const QString anahtar = tarihAnahtari(gun);
            h->ayarla(gun, veri.ogeler(anahtar), veri.ozelGunler(anahtar), gun == bugun, gun < bugun);
        }
}

GunHucresi *AyIzgarasi::gunHucresi(int gun) const {
    // Blank cells are skipped, so asking for a day the month lacks, such as 30 in February, gives
    // a null pointer.
    for (GunHucresi *h : hucreler_)
        if (!h->bos() && h->gun().day() == gun)
            return h;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

Lejant::Lejant(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("djLejant"));
    auto *l = dpxDikeyDuzen(this, 6, {0, 10, 0, 0});
    auto *cizgi = new QFrame(this);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(Tema::Palet::gri200).name()));
    l->addWidget(cizgi);
    auto *girdiler = new QWidget(this);
    auto *satir = new SarmaliDuzen(14, 6, false, girdiler);
    // Adds one entry: a 10 by 10 square for a special day, matching its filled badge, or a bar of
    // 4 by 12 that echoes the strip on the chips.
    const auto girdi = [this, satir](const QColor &renk, const QString &ad, bool blok) {
        auto *w = new QWidget(this);
        auto *h = dpxYatayDuzen(w, 5);
        auto *bar = new QFrame(w);
        bar->setFixedSize(blok ? 10 : 4, blok ? 10 : 12);
        bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(renk.name()));
        h->addWidget(bar);
        auto *e = new QLabel(ad, w);
        e->setStyleSheet(
            QStringLiteral("color: %1; font-size: 12px;").arg(QColor(Tema::Palet::gri600).name()));
        h->addWidget(e);
        satir->addWidget(w);
    };
    // Colours and names come from the same lookups the chips and tooltips use, so a state changed
    // there changes here too. A new state needs its key added to this list to be explained.
    for (const char *d : {"beklemede", "onay_bekliyor", "ai_onay_bekliyor", "isleniyor", "yayinlandi", "hata",
                          "reddedildi", "iptal"})
        girdi(durumRengi(QString::fromLatin1(d)), durumAdi(QString::fromLatin1(d)), false);
    girdi(QColor::fromRgba(kPlanRengi), QStringLiteral("İçerik planı"), false);
    girdi(QColor::fromRgba(kGorevRengi), QStringLiteral("Görev"), false);
    girdi(QColor::fromRgba(kOzelGunRengi), QStringLiteral("Özel gün"), true);
    l->addWidget(girdiler);
    auto *yardim =
        new QLabel(QStringLiteral("Planlı gönderiyi sürükleyip başka güne bırakarak taşıyabilirsiniz. Gün "
                                  "üzerinde sağ tık ya da + ile o güne paylaşım planlanır. Çipin üzerine "
                                  "gelince × ile takvimden kaldırılır."),
                   this);
    yardim->setWordWrap(true);
    yardim->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(QColor(Tema::Palet::gri500).name()));
    l->addWidget(yardim);
}

} // namespace tarvix
