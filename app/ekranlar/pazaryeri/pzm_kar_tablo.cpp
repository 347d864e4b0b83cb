/*
 * Draws a profit table as one custom-painted widget, with no child widget per row or cell. Column
 * definitions come from the table's flags, and the constructor then turns days, opened channels
 * and the total into a flat list of rows with fixed vertical positions. Painting, cursor, clicks
 * and tooltips all read that same list and the same column geometry, so what is drawn and what is
 * hit agree. The widget never opens or closes a day itself: a click hands the day key to a
 * callback, and the set of open days stays as given at construction.
 */
#include "app/ekranlar/pazaryeri/pzm_kar_tablo.h"
#include "app/core/tema.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <array>
#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// QColor built straight from a QRgb ignores alpha, so these are opaque; QColor::fromRgba, used
// elsewhere here, keeps the alpha byte.
const QColor kKoyu(P::gri900), kGri(P::gri500), kSoluk(P::gri300), kChevron(P::gri400);

// toUpper() ignores the locale and would turn i into a dotless I, so the dotted capital is put in
// first: "Sipariş" becomes "SİPARİŞ", not "SIPARIŞ".
QString trBuyuk(QString s) {
    s.replace(u'i', u'İ');
    return s.toUpper();
}

// Colours are swapped on a dark row so the sign stays visible: white triangle with a dark mark
// instead of amber with a white one. The painter's pen and brush are left changed, so the caller
// has to set its own before drawing again.
void uyari(QPainter &p, QPointF merkez, bool koyu) {
    // A small warning triangle.
    QPolygonF u{merkez + QPointF(0, -5), merkez + QPointF(5.5, 4.5), merkez + QPointF(-5.5, 4.5)};
    p.setPen(Qt::NoPen);
    p.setBrush(koyu ? QColor::fromRgba(P::beyaz) : QColor::fromRgba(P::amber600));
    p.drawPolygon(u);
    p.setPen(QPen(koyu ? QColor::fromRgba(P::gri900) : QColor::fromRgba(P::beyaz), 1.4));
    p.drawLine(merkez + QPointF(0, -2), merkez + QPointF(0, 1.2));
    p.drawPoint(merkez + QPointF(0, 3));
}

} // namespace

// The second value of each column is a relative weight, not a width; sutunAlanlari() divides it by
// the sum. The key selects the value in kpHucreMetni() and kpHucreRengi(). The day column has an
// empty key because the painter draws it separately, so it must stay first.
QList<KpSutun> kpSutunlar(const KpTablo &t) {
    QList<KpSutun> l{{QStringLiteral("Gün"), 14, {}, false},
                     {QStringLiteral("Sipariş"), 7, QStringLiteral("siparis"), false},
                     {QStringLiteral("Ciro"), 11, QStringLiteral("ciro"), true}};
    // A hidden table stops at day, orders and turnover, so no cost or profit column exists to be
    // painted. The weights then sum to 32 rather than 121, or 130 with the optional column.
    if (t.gizli)
        return l;
    l << KpSutun{QStringLiteral("Komisyon"), 10, QStringLiteral("komisyon"), false}
      << KpSutun{QStringLiteral("Kargo"), 10, QStringLiteral("kargo_gideri"), false}
      << KpSutun{QStringLiteral("Hizmet"), 9, QStringLiteral("hizmet"), false};
    if (t.digerVar)
        l << KpSutun{QStringLiteral("Diğer"), 9, QStringLiteral("diger_masraf"), false,
                     QStringLiteral("BNPL / işçilik / tahsilat bedeli")};
    l << KpSutun{QStringLiteral("Maliyet"), 10, QStringLiteral("maliyet"), false}
      << KpSutun{QStringLiteral("KDV"), 9, QStringLiteral("kdv_farki"), false}
      << KpSutun{QStringLiteral("Stopaj"), 8, QStringLiteral("stopaj"), false}
      << KpSutun{QStringLiteral("Toplam Gider"), 11, QStringLiteral("gider_toplam"), false}
      << KpSutun{QStringLiteral("Ara Kâr"), 11, QStringLiteral("ara_kar"), true}
      << KpSutun{QStringLiteral("Net Kâr"), 11, QStringLiteral("net_kar"), true};
    return l;
}

// Turnover and the two profit figures keep their own sign through crSayi, while costs go through
// pzmGider. The VAT difference can go either way: at -12.5 it is printed as a plus sign followed
// by crSayi(12.5), so it reads as a gain among the costs.
QString kpHucreMetni(const QString &a, const KpSatir &s) {
    const double x = s[a];
    if (a == u"siparis")
        return QString::number(s.siparis());
    if (a == u"ciro" || a == u"ara_kar" || a == u"net_kar")
        return crSayi(x);
    if (a == u"kdv_farki")
        return x >= 0 ? pzmGider(x, false) : u'+' + crSayi(-x);
    return pzmGider(x, false);
}

// Only the two profit columns change colour with the sign, and zero counts as not negative. A key
// missing from the map falls back to gri700.
QColor kpHucreRengi(const QString &a, const KpSatir &s) {
    static const QHash<QString, QRgb> kRenk{
        {QStringLiteral("siparis"), P::gri700},      {QStringLiteral("ciro"), P::gri700},
        {QStringLiteral("komisyon"), P::kirmizi600}, {QStringLiteral("kargo_gideri"), P::turuncu600},
        {QStringLiteral("hizmet"), P::mor600},       {QStringLiteral("diger_masraf"), P::pembe700},
        {QStringLiteral("maliyet"), P::gri600},      {QStringLiteral("kdv_farki"), P::gok700},
        {QStringLiteral("stopaj"), P::mor600},       {QStringLiteral("gider_toplam"), P::gri700}};
    if (a == u"ara_kar")
        return QColor::fromRgba(s[a] < 0 ? P::kirmizi600 : P::mavi600);
    if (a == u"net_kar")
        return QColor::fromRgba(s[a] < 0 ? P::kirmizi600 : P::yesil600);
    return QColor::fromRgba(kRenk.value(a, P::gri700));
}

// The columns are computed from the member tablo_, because the parameter has already been moved
// from; this needs tablo_ to be declared before sutunlar_ in the class.
KpTabloGorunumu::KpTabloGorunumu(KpPano pano, KpTablo tablo, QSet<QString> acik,
                                 std::function<void(const QString &)> acKapa, QWidget *ust)
    : QWidget(ust), pano_(std::move(pano)), tablo_(std::move(tablo)), acik_(std::move(acik)),
      acKapa_(std::move(acKapa)), sutunlar_(kpSutunlar(tablo_)) {
    setObjectName(QStringLiteral("kp-tablo"));
    // Without tracking, move events arrive only while a button is held, and the hand cursor would
    // not appear on hover.
    setMouseTracking(true);
    setMinimumWidth(1040);
    // Must run before the height is fixed, since it is what computes yukseklik_.
    satirlariKur();
    setFixedHeight(yukseklik_);
}

// Stacks rows without gaps below the header, each starting where the previous one ends. A day that
// is open and has two channels takes kGun + 2 * kKanal. Rows are appended, so satirlar_ has to be
// empty on entry. The placeholder and total rows carry day index -1 and must never be used to
// index tablo_.satirlar.
void KpTabloGorunumu::satirlariKur() {
    int y = kBaslik;
    for (int i = 0; i < tablo_.satirlar.size(); ++i) {
        const KpTabloSatiri &r = tablo_.satirlar[i];
        satirlar_ << Satir{Satir::gun, i, {}, y, kGun};
        y += kGun;
        if (acik_.contains(r.gun.gun) && !r.kanallar.isEmpty())
            for (const QString &k : r.kanallar) {
                satirlar_ << Satir{Satir::kanal, i, k, y, kKanal};
                y += kKanal;
            }
    }
    if (tablo_.satirlar.isEmpty()) {
        satirlar_ << Satir{Satir::bos, -1, {}, y, 48};
        y += 48;
    }
    // Depends on the day count, not on the listed rows, so the total can appear under the
    // placeholder when no day is listed.
    if (tablo_.gunSayisi >= 1) {
        satirlar_ << Satir{Satir::toplam, -1, {}, y, kToplam};
        y += kToplam;
    }
    yukseklik_ = y;
}

// Gives one key per row in drawing order, so the row structure can be read without painting.
QStringList KpTabloGorunumu::satirAnahtarlari() const {
    QStringList l;
    for (const Satir &s : satirlar_)
        switch (s.tur) {
        case Satir::gun:
            l << QStringLiteral("kp-gun-") + tablo_.satirlar[s.gunSira].gun.gun;
            break;
        case Satir::kanal:
            l << QStringLiteral("kp-kanal-") + tablo_.satirlar[s.gunSira].gun.gun + u'-' + s.kod;
            break;
        case Satir::toplam:
            l << QStringLiteral("kp-toplam");
            break;
        case Satir::bos:
            l << QStringLiteral("bos");
            break;
        }
    return l;
}

QSize KpTabloGorunumu::sizeHint() const {
    return {1040, yukseklik_};
}

// Shares the width, less 8 pixels on each side, by weight. At 1040 pixels with weights summing to
// 32, the day column gets 1024 * 14 / 32 = 448 and spans 8 to 456. The rectangles have zero
// height; callers use only their horizontal extent and add the row's own position.
QList<QRectF> KpTabloGorunumu::sutunAlanlari() const {
    int toplam = 0;
    for (const KpSutun &s : sutunlar_)
        toplam += s.pay;
    QList<QRectF> l;
    const double w = width() - 16.0;
    double x = 8;
    for (const KpSutun &s : sutunlar_) {
        const double g = w * s.pay / toplam;
        l << QRectF(x, 0, g, 0);
        x += g;
    }
    return l;
}

// The lower edge is exclusive, so a shared border belongs to the row below it. The header and
// anything past the last row give -1.
int KpTabloGorunumu::satirBul(int y) const {
    for (int i = 0; i < satirlar_.size(); ++i)
        if (y >= satirlar_[i].ust && y < satirlar_[i].ust + satirlar_[i].boy)
            return i;
    return -1;
}

void KpTabloGorunumu::paintEvent(QPaintEvent *olay) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QList<QRectF> sutun = sutunAlanlari();
    QFont f = font();
    std::array<QFont, 4> yazilar; // 11 px, 11 px bold, 12 px, 12 px bold
    for (size_t i = 0; i < 4; ++i) {
        yazilar[i] = font();
        yazilar[i].setPixelSize(i < 2 ? 11 : 12);
        yazilar[i].setBold(i % 2 == 1);
    }
    const std::array<QFontMetricsF, 4> olcum{QFontMetricsF(yazilar[0]), QFontMetricsF(yazilar[1]),
                                             QFontMetricsF(yazilar[2]), QFontMetricsF(yazilar[3])};
    // The header.
    p.fillRect(QRect(0, 0, width(), kBaslik), QColor::fromRgba(P::gri50));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kGri);
    for (int c = 0; c < sutunlar_.size(); ++c) {
        const QRectF a = sutun[c].adjusted(4, 0, -4, 0);
        p.drawText(QRectF(a.x(), 0, a.width(), kBaslik),
                   Qt::AlignVCenter | Qt::TextWordWrap | (c == 0 ? Qt::AlignLeft : Qt::AlignRight),
                   trBuyuk(sutunlar_[c].baslik));
    }
    for (const Satir &s : satirlar_) {
        const QRect satir(0, s.ust, width(), s.boy);
        // Only the rows in the scrolled view are drawn.
        if (!olay->rect().intersects(satir))
            continue;
        if (s.tur == Satir::bos) {
            f.setPixelSize(12);
            f.setBold(false);
            p.setFont(f);
            p.setPen(kGri);
            p.drawText(satir, Qt::AlignCenter, QStringLiteral("Eşiğin altında gün yok."));
            continue;
        }
        // Null for the placeholder and total rows; only the day and channel branches below may
        // dereference it.
        const KpTabloSatiri *gun = s.gunSira >= 0 ? &tablo_.satirlar[s.gunSira] : nullptr;
        KpSatir deger;
        bool koyu = false, bos = false;
        // Fill order matters: row background, then the label background over it, then the red
        // edge, and last the separator, which would otherwise be covered.
        if (s.tur == Satir::gun) {
            const KpSatirGorunumu &g = gun->gorunum;
            if (g.zemin)
                p.fillRect(satir, *g.zemin);
            if (g.etiketZemin)
                p.fillRect(QRectF(0, s.ust, sutun[0].right(), s.boy), *g.etiketZemin);
            if (g.kirmiziCizgi)
                p.fillRect(QRectF(0, s.ust, 3, s.boy), QColor::fromRgba(P::kirmizi500));
            koyu = g.koyu;
            bos = gun->bos();
            deger = gun->satir;
        } else if (s.tur == Satir::kanal) {
            p.fillRect(satir, QColor::fromRgba(P::beyaz));
            deger = gun->gun.kanallar.value(s.kod);
        } else {
            p.fillRect(satir, QColor::fromRgba(P::gri50));
            deger = tablo_.toplam;
        }
        p.fillRect(QRect(0, s.ust, width(), s.tur == Satir::toplam ? 2 : 1), QColor::fromRgba(P::gri200));
        // The dark style wins over the empty one, as faint grey text would be hard to read on a
        // dark background.
        const QColor yazi = koyu ? QColor::fromRgba(P::beyaz) : bos ? kSoluk : kKoyu;
        // The label cell.
        const QRectF etiket = sutun[0].adjusted(4, 0, -4, 0);
        double x = etiket.x();
        f.setPixelSize(12);
        if (s.tur == Satir::gun) {
            if (!gun->kanallar.isEmpty()) {
                p.setPen(QPen(koyu ? QColor::fromRgba(P::beyaz) : kChevron, 1.6));
                const QPointF m(x + 5, s.ust + s.boy / 2.0);
                if (acik_.contains(gun->gun.gun))
                    p.drawPolyline(QPolygonF{m + QPointF(-3.5, -2), m + QPointF(0, 2), m + QPointF(3.5, -2)});
                else
                    p.drawPolyline(QPolygonF{m + QPointF(-2, -3.5), m + QPointF(2, 0), m + QPointF(-2, 3.5)});
            }
            // Added even when there is no chevron, so that dates line up in all day rows.
            x += 13;
            const QStringList parca = gun->gun.gun.split(u'-');
            // A key with three dash-separated parts is shown as third.second, so one ending in
            // -05-03 reads 03.05. Any other key is printed whole, without the lighter text.
            const QString kalin = parca.size() == 3 ? parca[2] + u'.' + parca[1] : gun->gun.gun;
            const QString ince = parca.size() == 3 ? gun->gun.etiket.section(u' ', 1) : QString();
            f.setBold(true);
            p.setFont(f);
            p.setPen(yazi);
            const QRectF ka(x, s.ust, etiket.right() - x, s.boy);
            p.drawText(ka, Qt::AlignVCenter | Qt::AlignLeft, kalin);
            x += QFontMetricsF(f).horizontalAdvance(kalin) + 4;
            f.setBold(false);
            p.setFont(f);
            p.setPen(koyu ? QColor::fromRgba(P::beyaz) : bos ? kSoluk : kGri);
            p.drawText(QRectF(x, s.ust, etiket.right() - x, s.boy), Qt::AlignVCenter | Qt::AlignLeft, ince);
            x += QFontMetricsF(f).horizontalAdvance(ince) + 10;
            if (!tablo_.gizli && deger.maliyetEksik() > 0)
                uyari(p, QPointF(x, s.ust + s.boy / 2.0), koyu);
        } else if (s.tur == Satir::kanal) {
            // A code the board does not know still gets a row, with a grey dot and the raw code as
            // its name.
            const KpKanal *k = pano_.kanal(s.kod);
            x += 30;
            p.setPen(Qt::NoPen);
            p.setBrush(k ? k->renk : QColor::fromRgba(P::gri400));
            p.drawEllipse(QPointF(x, s.ust + s.boy / 2.0), 4, 4);
            x += 9;
            f.setBold(false);
            f.setPixelSize(11);
            p.setFont(f);
            p.setPen(kKoyu);
            const QString ad = k ? k->ad : s.kod;
            // The 14 pixels held back are for the warning sign, centred 6 pixels from the right
            // edge and 11 wide, so a long name is elided before reaching it.
            const QRectF alan(x, s.ust, etiket.right() - x - 14, s.boy);
            p.drawText(alan, Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetricsF(f).elidedText(ad, Qt::ElideRight, alan.width()));
            if (!tablo_.gizli && deger.maliyetEksik() > 0)
                uyari(p, QPointF(etiket.right() - 6, s.ust + s.boy / 2.0), false);
        } else {
            f.setBold(true);
            p.setFont(f);
            p.setPen(kKoyu);
            p.drawText(QRectF(x, s.ust, etiket.width(), s.boy), Qt::AlignVCenter | Qt::AlignLeft,
                       QStringLiteral("Ay Toplamı"));
        }
        // The values: four fonts made once per paint, a text cut only when it does not fit.
        for (int c = 1; c < sutunlar_.size(); ++c) {
            const KpSutun &k = sutunlar_[c];
            // Index into the four fonts: 0 or 2 picks the size, plus 1 for bold. A bold column in
            // a channel row gives 1, and every cell of the total row gives 3.
            const size_t y = (s.tur == Satir::kanal ? 0 : 2) + (k.kalin || s.tur == Satir::toplam ? 1 : 0);
            p.setFont(yazilar[y]);
            QColor renk = kpHucreRengi(k.anahtar, deger);
            if (s.tur == Satir::gun && koyu)
                renk = QColor::fromRgba(P::beyaz);
            else if (s.tur == Satir::gun && bos)
                renk = kSoluk;
            p.setPen(renk);
            const QRectF a(sutun[c].x() + 4, s.ust, sutun[c].width() - 8, s.boy);
            QString m = kpHucreMetni(k.anahtar, deger);
            double w = olcum[y].horizontalAdvance(m);
            // Cutting on the left keeps the end of the number. The width is measured again because
            // right alignment below subtracts it.
            if (w > a.width()) {
                m = olcum[y].elidedText(m, Qt::ElideLeft, a.width());
                w = olcum[y].horizontalAdvance(m);
            }
            // Drawn at a point: a rectangle with flags lays the text out anew for every cell.
            p.drawText(QPointF(a.right() - w, a.center().y() + (olcum[y].ascent() - olcum[y].descent()) / 2),
                       m);
        }
    }
}

// Uses the same condition as the click handler, so the hand shows only where a click can have an
// effect.
void KpTabloGorunumu::mouseMoveEvent(QMouseEvent *e) {
    const int i = satirBul(int(e->position().y()));
    const bool tiklanir =
        i >= 0 && satirlar_[i].tur == Satir::gun && !tablo_.satirlar[satirlar_[i].gunSira].kanallar.isEmpty();
    setCursor(tiklanir ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void KpTabloGorunumu::mousePressEvent(QMouseEvent *e) {
    const int i = satirBul(int(e->position().y()));
    if (i < 0 || satirlar_[i].tur != Satir::gun)
        return;
    const KpTabloSatiri &r = tablo_.satirlar[satirlar_[i].gunSira];
    if (!r.kanallar.isEmpty() && acKapa_)
        acKapa_(r.gun.gun);
}

// Handles tooltips only; everything else must reach QWidget::event, which dispatches the paint and
// mouse handlers above.
bool KpTabloGorunumu::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *h = static_cast<QHelpEvent *>(olay);
        const int i = satirBul(h->pos().y());
        QString ipucu;
        if (h->pos().y() < kBaslik) {
            const QList<QRectF> s = sutunAlanlari();
            for (int c = 0; c < s.size(); ++c)
                if (h->pos().x() >= s[c].left() && h->pos().x() < s[c].right())
                    ipucu = sutunlar_[c].ipucu;
        } else if (i >= 0 && satirlar_[i].tur != Satir::toplam && satirlar_[i].tur != Satir::bos) {
            const KpTabloSatiri &r = tablo_.satirlar[satirlar_[i].gunSira];
            const KpSatir d =
                satirlar_[i].tur == Satir::gun ? r.satir : r.gun.kanallar.value(satirlar_[i].kod);
            // The missing-cost hint takes priority over the channel hint, but only over the label
            // column; further right, the same day row shows the channel hint. Hidden tables skip
            // it, just as painting skips the sign.
            if (!tablo_.gizli && d.maliyetEksik() > 0 && h->pos().x() < sutunAlanlari().first().right())
                ipucu = kpEksikMetni(d.maliyetEksik());
            else if (satirlar_[i].tur == Satir::gun && !r.kanallar.isEmpty())
                ipucu = QStringLiteral("Kanal kırılımı");
        }
        if (ipucu.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), ipucu, this);
        return true;
    }
    return QWidget::event(olay);
}

} // namespace tarvix
