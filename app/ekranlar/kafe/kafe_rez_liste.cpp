/*
 * Draws the reservation book as cards and as a day chart. A card paints its record itself and lays
 * real buttons over the lower part, fitted again when its width changes. The chart is one widget:
 * its constructor turns halls, tables and reservations into rows with lanes, and sizing, painting
 * and hit testing all walk those rows. The scroll area passes its visible width to genislikAyarla,
 * which sets the hour width that every horizontal position depends on and drops the cached block
 * images.
 */
#include "app/core/duz_metin.h"
#include "app/ekranlar/kafe/kafe_rez_liste.h"

#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>

namespace tarvix::kafe {

namespace {

// Width of the chart's left column with the table names; the hours start to its right.
constexpr qreal kEtiket = 168;
constexpr qreal kBaslik = 32;
constexpr int kSalonBandi = 34;
// Width of the card's time column. It follows a 5 pixel colour strip, and with a gap of 12 the
// main column starts at 5 + 92 + 12 = 109.
constexpr qreal kSaatSutunu = 92;
constexpr QRgb kCizgi = KfPalet::cizgi;

// The fit does not measure these texts: a longer label needs a larger number in
// kafeRezKartGenisligi too.
QString eylemEtiketi(KafeRezKartEylemi e) {
    switch (e) {
    case KafeRezKartEylemi::masaAc:
        return QStringLiteral("Masayı aç");
    case KafeRezKartEylemi::onayla:
        return QStringLiteral("Onayla");
    case KafeRezKartEylemi::geldi:
        return QStringLiteral("Geldi");
    case KafeRezKartEylemi::geriAl:
        return QStringLiteral("Geri al");
    case KafeRezKartEylemi::misafirGeldi:
        return QStringLiteral("Misafir geldi");
    }
    return {};
}

Ikon eylemIkonu(KafeRezKartEylemi e) {
    switch (e) {
    case KafeRezKartEylemi::masaAc:
        return Ikon{0xF52B};
    case KafeRezKartEylemi::onayla:
        return Ikon{0xF00C};
    case KafeRezKartEylemi::geldi:
        return Ikon{0xF4FC};
    case KafeRezKartEylemi::geriAl:
        return Ikon{0xF2EA};
    case KafeRezKartEylemi::misafirGeldi:
        return Ikon{0xF4FC};
    }
    return {};
}

} // namespace

// Expects a painter already moved to the row's top left corner. The hour loop includes saatSayisi
// itself, so the last hour is closed on its right side.
void IzgaraBoyaci::ciz(QPainter &ressam, const QSizeF &boyut) const {
    ressam.save();
    QColor renk = kfRenk(kCizgi);
    ressam.setPen(QPen(renk, 1));
    for (int i = 0; i <= saatSayisi; ++i) {
        const qreal x = kEtiket + i * saatGenisligi;
        ressam.drawLine(QPointF(x, 0), QPointF(x, boyut.height()));
    }
    // Half hours use the same colour at 45 percent. With hours 84 wide the first one stands at 168
    // + 42 = 210.
    renk.setAlphaF(0.45);
    ressam.setPen(QPen(renk, 1));
    for (int i = 0; i < saatSayisi; ++i) {
        const qreal x = kEtiket + i * saatGenisligi + saatGenisligi / 2;
        ressam.drawLine(QPointF(x, 0), QPointF(x, boyut.height()));
    }
    // The pen is set again because the half hours left it faint. The line lies half a pixel above
    // the edge to stay inside the row.
    ressam.setPen(QPen(kfRenk(kCizgi), 1));
    ressam.drawLine(QPointF(0, boyut.height() - 0.5), QPointF(boyut.width(), boyut.height() - 0.5));
    ressam.restore();
}

// ---- The card ----

RezKarti::RezKarti(KafeRezervasyon r, std::optional<int> dakikaFarki, bool eylemGoster, bool mesgul,
                   RezKartEylemleri eylemler, QWidget *ust)
    : QWidget(ust), r_(std::move(r)), zamanlama_(kafeRezZamanlama(dakikaFarki)), eylemGoster_(eylemGoster),
      mesgul_(mesgul), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("rez-kart-%1").arg(r_.id));
    // Makes Qt repaint the card when the pointer enters or leaves, which the underMouse()
    // background in paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // The 58 extra pixels hold the bar: its dividing line falls at 196 - 58 = 138, just where a
    // card without actions ends.
    setFixedHeight(eylemGoster_ ? 196 : 138);
    setMinimumWidth(260);
    setMaximumWidth(480);
    // The bar starts empty, since its buttons depend on a width that is first known in
    // resizeEvent. Without actions there is no bar, and both resizeEvent and paintEvent skip it.
    if (eylemGoster_) {
        cubuk_ = new QWidget(this);
        cubuk_->setObjectName(QStringLiteral("rez-kart-cubuk-%1").arg(r_.id));
        dpxYatayDuzen(cubuk_, 8);
    }
}

void RezKarti::resizeEvent(QResizeEvent *) {
    if (!cubuk_)
        return;
    const qreal sol = 5 + kSaatSutunu + 12;
    cubuk_->setGeometry(int(sol), height() - 44 - 8, int(width() - sol - 10), 44);
    // Buttons are rebuilt just when the bar's width differs from the one they were built for. A
    // card 400 wide gives a bar of 400 - 109 - 10 = 281.
    if (cubuk_->width() != kurulanGenislik_)
        cubuguKur();
}

// Empties the layout and builds the bar anew for the current width, following the choice made by
// kafeRezKartCubugu. The width is stored first, so resizeEvent can tell whether the bar still
// matches.
void RezKarti::cubuguKur() {
    kurulanGenislik_ = cubuk_->width();
    auto *d = static_cast<QHBoxLayout *>(cubuk_->layout());
    dpxDuzeniBosalt(d);
    const KafeRezKartCubugu c = kafeRezKartCubugu(r_, cubuk_->width());
    for (qsizetype i = 0; i < c.eylemler.size(); ++i) {
        const KafeRezKartEylemi e = c.eylemler.at(i);
        // An arrived guest is shown as a badge with nothing to press, so the loop moves on before
        // a button is made. Its case in the switch below does nothing for the same reason.
        if (e == KafeRezKartEylemi::misafirGeldi) {
            d->addWidget(new KfRozet({.metin = eylemEtiketi(e), .ton = kfTonBasari, .simge = eylemIkonu(e)}));
            continue;
        }
        // While the card is busy this stays empty, so the button gets no action to run.
        std::function<void()> eylem;
        if (!mesgul_)
            switch (e) {
            case KafeRezKartEylemi::masaAc:
                eylem = eylemler_.masaAc;
                break;
            case KafeRezKartEylemi::onayla:
                // The lambda holds a copy of the callback and not the card, so running it does not
                // go through this.
                eylem = [f = eylemler_.durum] {
                    f(KafeRezDurum::onaylandi);
                };
                break;
            case KafeRezKartEylemi::geldi:
                eylem = [f = eylemler_.durum] {
                    f(KafeRezDurum::geldi);
                };
                break;
            case KafeRezKartEylemi::geriAl:
                eylem = [f = eylemler_.durum] {
                    f(KafeRezDurum::bekliyor);
                };
                break;
            case KafeRezKartEylemi::misafirGeldi:
                break;
            }
        QWidget *w = nullptr;
        // Just the first action can shrink to its icon; later ones were admitted only if their
        // full width fitted.
        if (i == 0 && c.ilkKompakt) {
            w = new KfIkonDugme(
                {.simge = eylemIkonu(e), .ipucu = eylemEtiketi(e), .eylem = eylem, .kenarli = true});
        } else {
            w = new KfDugme(
                {.etiket = eylemEtiketi(e),
                 .simge = eylemIkonu(e),
                 .eylem = eylem,
                 .tur = e == KafeRezKartEylemi::masaAc ? KfDugmeTuru::birincil : KfDugmeTuru::ikincil,
                 .mesgul = mesgul_ && e == KafeRezKartEylemi::masaAc});
        }
        // The name carries the enum's number, for example rez-kart-eylem-0 for masaAc, so
        // reordering KafeRezKartEylemi changes the names.
        w->setObjectName(QStringLiteral("rez-kart-eylem-%1").arg(int(e)));
        d->addWidget(w);
    }
    // The stretch pushes edit, cancel and "Tüm işlemler" to the right edge.
    d->addStretch(1);
    if (c.duzenle) {
        auto *b = new KfIkonDugme({.simge = Ikon{0xF304},
                                   .ipucu = QStringLiteral("Düzenle"),
                                   .eylem = mesgul_ ? std::function<void()>() : eylemler_.duzenle});
        b->setObjectName(QStringLiteral("rez-kart-duzenle"));
        d->addWidget(b);
    }
    if (c.iptal) {
        auto f = eylemler_.durum;
        auto *b =
            new KfIkonDugme({.simge = Ikon{0xF05E},
                             .ipucu = QStringLiteral("İptal et"),
                             .eylem = mesgul_ ? std::function<void()>() : [f] { f(KafeRezDurum::iptal); },
                             .renk = kfTonTehlike.on});
        b->setObjectName(QStringLiteral("rez-kart-iptal"));
        d->addWidget(b);
    }
    // Keeps its action while the card is busy, unlike the others. Its 44 pixels were set aside
    // before any other button was fitted.
    auto *tum = new KfIkonDugme(
        {.simge = Ikon{0xF142}, .ipucu = QStringLiteral("Tüm işlemler"), .eylem = eylemler_.detay});
    tum->setObjectName(QStringLiteral("rez-kart-tum"));
    d->addWidget(tum);
}

void RezKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Cancelled reservations and guests who did not come are drawn faded, with the name struck
    // out. The opacity holds for everything painted until it is reset for the bar's line.
    const bool soluk = r_.durum == KafeRezDurum::iptal || r_.durum == KafeRezDurum::gelmedi;
    if (soluk)
        p.setOpacity(0.62);
    const KfTon ton = kafeRezTon(r_.durum);
    // Half a pixel inwards on each side, so the one pixel outline is not cut off at the widget's
    // edge.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(alan, 16, 16);
    p.setPen(QPen(kfRenk(zamanlama_ && zamanlama_->gecikti ? kfTonTehlike.kenar : kCizgi), 1));
    p.setBrush(kfRenk(underMouse() ? KfPalet::uzerinde : KfPalet::beyaz));
    p.drawPath(yol);
    // The clip makes the strip and the time column follow the rounded corners. It is undone before
    // the texts are drawn.
    p.save();
    p.setClipPath(yol);
    p.fillRect(QRectF(0, 0, 5, height()), kfRenk(ton.on));
    p.fillRect(QRectF(5, 0, kSaatSutunu, height()), kfRenk(ton.zemin));
    p.setPen(QPen(kfRenk(ton.kenar), 1));
    p.drawLine(QPointF(5 + kSaatSutunu, 0), QPointF(5 + kSaatSutunu, height()));
    p.restore();
    // The time column.
    QFont saat = dpxYazi(20, QFont::Bold);
    p.setFont(saat);
    p.setPen(kfRenk(ton.on));
    p.drawText(QRectF(5, 14, kSaatSutunu, 28), Qt::AlignHCenter | Qt::AlignVCenter, r_.saat);
    p.setFont(dpxYazi(12));
    p.setPen(kfRenk(KfPalet::soluk));
    p.drawText(QRectF(5, 44, kSaatSutunu, 18), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("%1 kişi").arg(r_.kisi));
    if (zamanlama_) {
        p.setFont(dpxYazi(11.5, QFont::DemiBold));
        p.setPen(kfRenk(zamanlama_->gecikti ? kfTonTehlike.on : kfTonMarka.on));
        p.drawText(QRectF(5, 64, kSaatSutunu, 18), Qt::AlignHCenter | Qt::AlignVCenter, zamanlama_->metin);
    }
    // The main column.
    const qreal x = 5 + kSaatSutunu + 12, gen = width() - x - 12;
    const QFont etiketYazisi = dpxYazi(11.5, QFont::DemiBold);
    const QString etiket = r_.durumEtiketi();
    // The badge is measured first because the name gets what is left. On a card 400 wide the main
    // column has 279; a label of 60 makes a badge of 78 and leaves 279 - 78 - 8 = 193 for the
    // name, which is shortened to fit.
    const qreal rozetG = QFontMetricsF(etiketYazisi).horizontalAdvance(etiket) + 18;
    QFont ad = dpxYazi(15, QFont::Bold);
    ad.setStrikeOut(soluk);
    p.setFont(ad);
    p.setPen(kfRenk(KfPalet::murekkep));
    const qreal adGen = gen - rozetG - 8;
    p.drawText(QRectF(x, 12, adGen, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(ad).elidedText(r_.ad, Qt::ElideRight, adGen));
    const QRectF rozet(x + gen - rozetG, 13, rozetG, 20);
    p.setPen(QPen(kfRenk(ton.kenar), 1));
    p.setBrush(kfRenk(ton.zemin));
    p.drawRoundedRect(rozet, 10, 10);
    p.setFont(etiketYazisi);
    p.setPen(kfRenk(ton.on));
    p.drawText(rozet, Qt::AlignCenter, etiket);
    struct Bilgi {
        Ikon ikon;
        QString metin;
        bool silik = false, guclu = false, vurgu = false;
    };
    QList<Bilgi> bilgiler;
    if (r_.masa)
        bilgiler << Bilgi{Ikon{0xF3C5}, r_.yerMetni(), false, true};
    else
        bilgiler << Bilgi{Ikon{0xF3C5},
                          r_.salonAdi.isEmpty() ? QStringLiteral("Masa atanmadı")
                                                : r_.salonAdi + QStringLiteral(" · masa atanmadı"),
                          true};
    bilgiler << (r_.telefon.isEmpty() ? Bilgi{Ikon{0xF095}, QStringLiteral("Telefon yok"), true}
                                      : Bilgi{Ikon{0xF095}, r_.telefon});
    if (!r_.not_.isEmpty())
        bilgiler << Bilgi{Ikon{0xF249}, r_.not_, false, false, true};
    // Two or three lines follow, at 42, 64 and 86. The third ends at 106, so the note still fits
    // above the bar.
    qreal y = 42;
    for (const Bilgi &b : bilgiler) {
        // The note's warning colour comes before the pale one used for missing data.
        const QRgb renk = b.vurgu ? kfTonUyari.on : b.silik ? KfPalet::silik : KfPalet::soluk;
        ikonCiz(p, QRectF(x, y + 4, 11, 11), b.ikon, 11, kfRenk(renk));
        const QFont f = dpxYazi(12.5, b.guclu ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(kfRenk(b.guclu ? KfPalet::murekkep : renk));
        p.drawText(QRectF(x + 18, y, gen - 18, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(f).elidedText(b.metin, Qt::ElideRight, gen - 18));
        y += 22;
    }
    // Full opacity again, so the dividing line is not faded. The buttons are child widgets that
    // paint themselves, so they stay clear as well.
    if (cubuk_) {
        p.setOpacity(1);
        p.setPen(QPen(kfRenk(kCizgi), 1));
        p.drawLine(QPointF(x, height() - 44 - 14), QPointF(width() - 12, height() - 44 - 14));
    }
}

// The release must still lie inside the card: pressing, dragging out and letting go opens nothing.
void RezKarti::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylemler_.detay) {
        // The copy keeps the function alive if the call deletes this card.
        const auto f = eylemler_.detay;
        f();
    }
}

// ---- The day chart ----

Cizelge::Cizelge(QList<KafeSalon> salonlar, QList<KafeRezervasyon> rezervasyonlar, std::optional<int> simdiDk,
                 std::function<void(const KafeRezervasyon &)> tikla, QWidget *ust)
    : QWidget(ust), salonlar_(std::move(salonlar)), rezervasyonlar_(std::move(rezervasyonlar)),
      simdi_(simdiDk), tikla_(std::move(tikla)) {
    setObjectName(QStringLiteral("rez-cizelge"));
    // Without tracking, Qt reports moves only while a button is held, and the cursor would not
    // change over a block.
    setMouseTracking(true);
    // One range for the whole day, so all rows share the same time axis.
    aralik_ = kafeRezCizelgeAraligi(rezervasyonlar_);
    // Ids of the tables that get a row. A reservation whose table is not among them goes to the
    // last row; otherwise it would not appear at all.
    QSet<qint64> bilinen;
    for (const KafeSalon &s : salonlar_)
        for (const KafeMasa &m : s.masalar)
            bilinen.insert(m.id);
    // Completes a row and appends it. The lanes run parallel to the row's reservations, so entry j
    // of one belongs to entry j of the other. Each lane is 56 high and an empty row still counts
    // one: two overlapping reservations give 112.
    const auto satirKur = [this](Satir s) {
        QList<KafeRezervasyon> l;
        for (int i : s.rezervasyonlar)
            l << rezervasyonlar_.at(i);
        s.seritler = kafeRezSeritler(l);
        int serit = 1;
        for (int v : s.seritler)
            serit = std::max(serit, v + 1);
        s.yukseklik = 56 * serit;
        satirlar_ << s;
    };
    for (const KafeSalon &s : salonlar_) {
        satirlar_ << Satir{.tur = Satir::salon, .ad = s.ad.toUpper(), .yukseklik = kSalonBandi};
        for (const KafeMasa &m : s.masalar) {
            Satir satir{.tur = Satir::masa,
                        .ad = m.ad,
                        .alt = m.kapasite >= 1 ? QStringLiteral("%1 kişilik").arg(m.kapasite) : QString(),
                        .masaId = m.id};
            // Rows store indexes into rezervasyonlar_, so that list must not be reordered or
            // shortened once the rows are built.
            for (qsizetype i = 0; i < rezervasyonlar_.size(); ++i)
                if (rezervasyonlar_.at(i).masa && rezervasyonlar_.at(i).masa->id == m.id)
                    satir.rezervasyonlar << int(i);
            satirKur(satir);
        }
    }
    Satir atanmamis{.tur = Satir::atanmamis, .ad = QStringLiteral("Masa atanmamış")};
    for (qsizetype i = 0; i < rezervasyonlar_.size(); ++i)
        if (!rezervasyonlar_.at(i).masa || !bilinen.contains(rezervasyonlar_.at(i).masa->id))
            atanmamis.rezervasyonlar << int(i);
    if (!atanmamis.rezervasyonlar.isEmpty()) {
        atanmamis.alt = QStringLiteral("%1 rezervasyon").arg(atanmamis.rezervasyonlar.size());
        satirKur(atanmamis);
    }
    // A provisional width, so the chart has a size and an hour width before the scroll area
    // reports its own.
    genislikAyarla(800);
}

// Spreads the hours over the given width but not below 84 each. For 14 hours, width 1176 would
// give 72, so 84 is used and the chart becomes 14 * 84 + 168 = 1344 wide and scrolls; width 1600
// gives about 102. The lower limit of 1 on h prevents a division by zero.
void Cizelge::genislikAyarla(int genislik) {
    const int h = std::max(1, aralik_.saatSayisi());
    saat_ = std::max<qreal>(84, (genislik - kEtiket) / h);
    int yukseklik = int(kBaslik) + 1;
    for (const Satir &s : satirlar_)
        yukseklik += s.yukseklik;
    setFixedSize(int(std::ceil(h * saat_ + kEtiket)), yukseklik);
    // The cached images were drawn for the old hour width and would have the wrong size.
    bloklar_.clear();
    update();
}

// With the range starting at 600 and hours 84 wide, 11:30 (690) lies at 90 / 60 * 84 + 168 = 294.
qreal Cizelge::x(int dakika) const {
    return (dakika - aralik_.bas) / 60.0 * saat_ + kEtiket;
}

// Finds a block by walking the rows from the top with the same measures as paintEvent; change both
// together or clicks will miss what is drawn. A block spans two hours less 4 pixels and is 44 high
// in its lane of 56. An unknown id gives an empty rectangle, which contains no point.
QRectF Cizelge::blokAlani(qint64 id) const {
    qreal y = kBaslik + 1;
    for (const Satir &s : satirlar_) {
        for (qsizetype j = 0; j < s.rezervasyonlar.size(); ++j) {
            const KafeRezervasyon &r = rezervasyonlar_.at(s.rezervasyonlar.at(j));
            if (r.id == id)
                return QRectF(x(r.dakika()) + 2, y + 6 + 56 * s.seritler.at(j), 2 * saat_ - 4, 44);
        }
        y += s.yukseklik;
    }
    return {};
}

// Points on the header are refused first, because rows scroll beneath it and a hidden block would
// answer. The returned pointer leads into rezervasyonlar_ and lives no longer than that list.
const KafeRezervasyon *Cizelge::blokta(const QPointF &nokta) const {
    if (nokta.y() < baslikUstu() + kBaslik + 1)
        return nullptr;
    for (const KafeRezervasyon &r : rezervasyonlar_)
        if (blokAlani(r.id).contains(nokta))
            return &r;
    return nullptr;
}

// Later layers cover earlier ones: rows with their blocks, then the line of the present moment,
// then the header. Rows and blocks outside the area to be repainted are skipped.
void Cizelge::paintEvent(QPaintEvent *olay) {
    QPainter p(this);
    const QRect gorunen = olay->rect();
    p.fillRect(rect(), kfRenk(KfPalet::beyaz));
    const int h = aralik_.saatSayisi();
    const IzgaraBoyaci izgara{saat_, h};
    qreal y = kBaslik + 1;
    for (const Satir &s : satirlar_) {
        const QRectF satir(0, y, width(), s.yukseklik);
        // Moves on before any skip; otherwise the rows after a skipped one would be drawn too
        // high.
        y += s.yukseklik;
        if (!satir.intersects(gorunen))
            continue;
        if (s.tur == Satir::salon) {
            p.fillRect(satir, kfRenk(KfPalet::zemin));
            p.setFont(dpxYazi(11.5, QFont::Bold));
            p.setPen(kfRenk(KfPalet::soluk));
            p.drawText(satir.adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, s.ad);
            p.setPen(QPen(kfRenk(kCizgi), 1));
            p.drawLine(QPointF(0, satir.bottom() - 0.5), QPointF(width(), satir.bottom() - 0.5));
            continue;
        }
        // The grid and the labels are drawn relative to the row. The shift ends before the blocks,
        // whose positions are in widget coordinates.
        p.save();
        p.translate(0, satir.top());
        izgara.ciz(p, satir.size());
        p.setPen(QPen(kfRenk(kCizgi), 1));
        p.drawLine(QPointF(kEtiket - 0.5, 0), QPointF(kEtiket - 0.5, s.yukseklik));
        p.setFont(dpxYazi(13, QFont::DemiBold));
        p.setPen(kfRenk(KfPalet::murekkep));
        const QFontMetricsF fm(p.font());
        p.drawText(QRectF(12, 8, kEtiket - 20, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(s.ad, Qt::ElideRight, kEtiket - 20));
        if (!s.alt.isEmpty()) {
            p.setFont(dpxYazi(11.5));
            p.setPen(kfRenk(KfPalet::silik));
            p.drawText(QRectF(12, 28, kEtiket - 20, 16), Qt::AlignLeft | Qt::AlignVCenter, s.alt);
        }
        p.restore();
        for (qsizetype j = 0; j < s.rezervasyonlar.size(); ++j) {
            const KafeRezervasyon &r = rezervasyonlar_.at(s.rezervasyonlar.at(j));
            const QRectF blok(x(r.dakika()) + 2, satir.top() + 6 + 56 * s.seritler.at(j), 2 * saat_ - 4, 44);
            if (!blok.intersects(gorunen))
                continue;
            // Each block is drawn once into an image stored under the reservation's id, and later
            // repaints just copy it.
            auto it = bloklar_.find(r.id);
            if (it == bloklar_.end()) {
                const qreal oran = devicePixelRatioF();
                // The image is made in device pixels and then told its ratio: at ratio 2 a block
                // of 164 by 44 becomes 328 by 88 and stays sharp at the same size on screen.
                QPixmap resim(blok.size().toSize() * oran);
                resim.setDevicePixelRatio(oran);
                resim.fill(Qt::transparent);
                QPainter rp(&resim);
                Blok::ciz(rp, QRectF(QPointF(0, 0), blok.size()), r);
                it = bloklar_.insert(r.id, resim);
            }
            p.drawPixmap(blok.topLeft(), *it);
        }
    }
    // The line appears only if the present minute lies within the chart's range, both ends
    // included.
    if (simdi_ && *simdi_ >= aralik_.bas && *simdi_ <= aralik_.bit)
        p.fillRect(QRectF(x(*simdi_) - 1, 0, 2, height()), kfRenk(kfTonTehlike.on));
    // The header stays at the top of what is in sight while the rows scroll under it.
    const qreal ust = baslikUstu();
    const QRectF baslik(0, ust, width(), kBaslik + 1);
    if (!baslik.intersects(gorunen))
        return;
    p.fillRect(baslik, kfRenk(KfPalet::beyaz));
    p.setFont(dpxYazi(11.5, QFont::Bold));
    p.setPen(kfRenk(KfPalet::silik));
    p.drawText(QRectF(12, ust, kEtiket - 12, kBaslik), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("MASA"));
    p.setPen(kfRenk(KfPalet::soluk));
    // Each label stands inside the hour it opens, so the end of the range gets none.
    for (int dk = aralik_.bas; dk < aralik_.bit; dk += 60)
        p.drawText(QRectF(x(dk) + 4, ust, saat_, kBaslik), Qt::AlignLeft | Qt::AlignVCenter,
                   kfDakikaSaat(dk));
    p.setPen(QPen(kfRenk(kCizgi), 1));
    p.drawLine(QPointF(0, ust + kBaslik + 0.5), QPointF(width(), ust + kBaslik + 0.5));
}

// Scrolled down by 120, pos().y() is -120 and the header starts at 120. A widget placed at or
// below its parent's top gives 0.
qreal Cizelge::baslikUstu() const {
    // Inside a scroller the widget moves up as it scrolls: the header follows the top edge.
    return std::max<qreal>(0, -pos().y());
}

void Cizelge::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::LeftButton || !tikla_)
        return;
    if (const KafeRezervasyon *r = blokta(olay->position())) {
        // The record and the callback are copied, so both stay valid if the call replaces or
        // deletes the chart.
        const KafeRezervasyon kopya = *r;
        const auto t = tikla_;
        t(kopya);
    }
}

// Blocks are painted and not widgets, so their tooltips and the hand cursor have to be found by
// position here. Over empty ground an open tooltip is hidden. Moves still go on to QWidget::event.
bool Cizelge::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *ipucu = static_cast<QHelpEvent *>(olay);
        if (const KafeRezervasyon *r = blokta(ipucu->pos()))
            QToolTip::showText(ipucu->globalPos(), duzIpucu(Blok::ipucuMetni(*r)), this);
        else
            QToolTip::hideText();
        return true;
    }
    if (olay->type() == QEvent::MouseMove) {
        auto *m = static_cast<QMouseEvent *>(olay);
        setCursor(blokta(m->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QWidget::event(olay);
}

// setWidget makes the scroll area the chart's owner. The chart is not made resizable, so it keeps
// the fixed size set by genislikAyarla and scrolls when that is larger.
CizelgeAlani::CizelgeAlani(Cizelge *cizelge, QWidget *ust) : QScrollArea(ust), cizelge_(cizelge) {
    setObjectName(QStringLiteral("rez-cizelge-alani"));
    setFrameShape(QFrame::NoFrame);
    setWidget(cizelge_);
    // A scroll moves the painted rows; the header is painted again where it now stands.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, cizelge_, [c = cizelge_] { c->update(); });
}

void CizelgeAlani::resizeEvent(QResizeEvent *olay) {
    QScrollArea::resizeEvent(olay);
    // The viewport's width leaves out a vertical scroll bar, so the hours are fitted to what can
    // really be seen.
    cizelge_->genislikAyarla(viewport()->width());
}

} // namespace tarvix::kafe
