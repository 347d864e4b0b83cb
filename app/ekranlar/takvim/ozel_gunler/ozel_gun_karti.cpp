/*
 * Works out the texts and colours of a special day and paints them as one card. The constructor
 * derives the range, weekday, days-left line and pills once from the day and the given date, and
 * paintEvent then only lays out these stored values from top to bottom. The badge is the one part
 * that depends on the width, so painting and the tooltip both ask rozetAlani for its place. The
 * static helpers hold no state and also serve callers that show the same day without a card.
 */
#include "app/ekranlar/takvim/ozel_gunler/ozel_gun_karti.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include "app/core/duz_metin.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QLabel *etiket(const QString &m, qreal boyut, QRgb renk, QFont::Weight agirlik = QFont::Normal) {
    auto *e = dpxDuzEtiket(m);
    e->setTextFormat(Qt::PlainText);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return e;
}

} // namespace

QRgb tkOzelGunRengi(const TkOzelGun &g) {
    if (const std::optional<quint32> r = tkRenk(g.renkHam()))
        return *r;
    return tkTatilTurRengi(g.tur());
}

QString tkOzelGunHaftaGunu(const TkOzelGun &g) {
    const std::optional<QDateTime> b = g.baslangic();
    return b ? buyukHarf(tkGunAdi(b->date().dayOfWeek())) : QString();
}

QString OzelGunKarti::_aralik(const TkOzelGun &g) {
    const std::optional<QDateTime> b = g.baslangic();
    if (!b) {
        // A day of year 0000 is the server's way of writing none.
        const QString t = g.tarih().trimmed();
        return t.isEmpty() || t.startsWith(QLatin1String("0000")) ? QStringLiteral("—") : tkTarih(t);
    }
    // From here the range takes its shortest form. An end that is missing or not after the start
    // gives a single date, even for a day marked as lasting several.
    const QDate bas = b->date();
    const std::optional<QDateTime> s = g.bitis();
    const QDate bit = s ? s->date() : bas;
    if (!g.cokGunlu() || bit <= bas)
        return tkKisaTarihYil(bas);
    // The years are compared before the months, since May 2024 to May 2025 has equal months and
    // would otherwise lose its first year.
    if (bas.year() != bit.year())
        return tkKisaTarihYil(bas) + QStringLiteral(" – ") + tkKisaTarihYil(bit);
    if (bas.month() == bit.month())
        return QString::number(bas.day()) + QStringLiteral("–") + tkKisaTarihYil(bit);
    // The second word of the short date is the month's name, so the start is written without its
    // year: "30 Nis – 2 May 2024".
    return QString::number(bas.day()) + u' ' + tkKisaTarihYil(bas).section(u' ', 1, 1) +
           QStringLiteral(" – ") + tkKisaTarihYil(bit);
}

// The start decides while it lies ahead or is today; after that the end does. For 5–7 May, 4 May
// still counts down, 5 May is "Bugün", 6 May gives d = -1 and e = 1, so "Devam ediyor", 8 May
// gives e = -1, so "Dün", and 10 May "3 gün önce".
std::pair<QString, QRgb> OzelGunKarti::_kalan(const TkOzelGun &g, const QDate &bugun) {
    const std::optional<QDateTime> b = g.baslangic();
    if (!b)
        return {QString(), gri400};
    const qint64 d = bugun.daysTo(b->date());
    if (d > 0)
        return {tkKalanMetni(d), mavi600};
    if (d == 0)
        return {QStringLiteral("Bugün"), yesil700};
    const std::optional<QDateTime> s = g.bitis();
    const qint64 e = bugun.daysTo(s ? s->date() : b->date());
    if (e >= 0)
        return {QStringLiteral("Devam ediyor"), yesil700};
    if (e == -1)
        return {QStringLiteral("Dün"), gri400};
    return {QString::number(-e) + QStringLiteral(" gün önce"), gri400};
}

UlkeRozeti::UlkeRozeti(const QString &kod, const std::optional<QString> &ad, QWidget *ust) : QWidget(ust) {
    auto *d = dpxYatayDuzen(this);
    QLabel *e = etiket(kod.isEmpty() ? QStringLiteral("—") : kod, 11, gri600, QFont::Bold);
    e->setContentsMargins(7, 2, 7, 2);
    // Appended to the sheet etiket() has set, because setStyleSheet replaces the whole sheet and
    // the text colour would be lost.
    e->setStyleSheet(e->styleSheet() +
                     QStringLiteral("background: %1; border-radius: 6px;").arg(Tema::stilRengi(gri100)));
    d->addWidget(e);
    if (ad && !ad->isEmpty())
        setToolTip(*ad);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// bugun is used up here and not kept, so the days-left line stays as it was built; a new day needs
// a new card.
OzelGunKarti::OzelGunKarti(const TkOzelGun &g, const std::optional<QString> &ulkeAdi, const QDate &bugun,
                           QWidget *ust)
    : QWidget(ust), gun_(g), ulkeAdi_(ulkeAdi), renk_(tkOzelGunRengi(g)), aralik_(_aralik(g)),
      haftaGunu_(tkOzelGunHaftaGunu(g)), kalan_(_kalan(g, bugun)) {
    setObjectName(QStringLiteral("tk-ozel-gun-karti"));
    piller_ << tkTatilTurPili(g.tur()) << tkKaynakPili(g.kaynak());
    if (g.yillikTekrar())
        piller_ << DpxPill::Veri{.metin = QStringLiteral("Yıllık"),
                                 .arka = QColor::fromRgba(Tema::saydam(zumrut500, 0x1A)),
                                 .yazi = QColor::fromRgba(zumrut500),
                                 .ikon = Ikon{0xf01e}};
    if (!g.aktif())
        piller_ << DpxPill::Veri{.metin = QStringLiteral("Pasif"),
                                 .arka = QColor::fromRgba(gri100),
                                 .yazi = QColor::fromRgba(gri400)};
    setMinimumHeight(158);
}

QStringList OzelGunKarti::metinler() const {
    QStringList l{aralik_, haftaGunu_, gun_.ulke().isEmpty() ? QStringLiteral("—") : gun_.ulke(),
                  gun_.baslik().isEmpty() ? QStringLiteral("—") : gun_.baslik(), gun_.ingilizce()};
    for (const DpxPill::Veri &p : piller_)
        l << p.metin;
    l << kalan_.first;
    // A null QString equals an empty one, so this drops the empty texts as well, such as a missing
    // weekday or English name.
    l.removeAll(QString());
    return l;
}

// The code's width plus 7 px on each side, ending 12 px from the right edge. The font must be the
// one paintEvent draws the badge with, or the text no longer fits the box.
QRectF OzelGunKarti::rozetAlani() const {
    QFont f = dpxYazi(11, QFont::Bold);
    const QString kod = gun_.ulke().isEmpty() ? QStringLiteral("—") : gun_.ulke();
    const qreal w = QFontMetricsF(f).horizontalAdvance(kod) + 14;
    return QRectF(width() - 12 - w, 12, w, 20);
}

// The badge is only painted, not a child widget, so its tooltip is found by testing the pointer's
// position against the painted area.
bool OzelGunKarti::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *y = static_cast<QHelpEvent *>(olay);
        if (ulkeAdi_ && !ulkeAdi_->isEmpty() && rozetAlani().contains(y->pos()))
            QToolTip::showText(y->globalPos(), duzIpucu(*ulkeAdi_), this);
        else
            QToolTip::hideText();
        // Handled even when there is nothing to show; QWidget::event would ignore the event and it
        // would go on to the parent widget.
        return true;
    }
    return QWidget::event(olay);
}

void OzelGunKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the 1 px border on pixel centres, so it is drawn sharp and stays
    // inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(r, 12, 12);
    p.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 1));
    p.setBrush(QColor::fromRgba(beyaz));
    p.drawPath(yol);
    p.save();
    // The clip rounds the colour strip's left corners with the card's. It is undone by restore()
    // before the texts are drawn.
    p.setClipPath(yol);
    p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), QColor::fromRgba(renk_));
    p.restore();

    const qreal x = 16;
    const qreal sag = width() - 12;
    const QRectF rozet = rozetAlani();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(gri100));
    p.drawRoundedRect(rozet, 6, 6);
    p.setFont(dpxYazi(11, QFont::Bold));
    p.setPen(QColor::fromRgba(gri600));
    p.drawText(rozet, Qt::AlignCenter, gun_.ulke().isEmpty() ? QStringLiteral("—") : gun_.ulke());

    qreal y = 12;
    // Draws one text in at most satirSayisi lines and moves y below them, so the order of the
    // calls is the order on the card. The last line allowed is cut with an ellipsis, and an empty
    // text draws nothing and takes no height.
    const auto satir = [&](const QString &m, const QFont &f, QRgb renk, qreal genislik, int satirSayisi = 1) {
        p.setFont(f);
        p.setPen(QColor::fromRgba(renk));
        const QFontMetricsF fm(f);
        QString kalan = m;
        for (int n = 0; n < satirSayisi && !kalan.isEmpty(); ++n) {
            QString parca = kalan;
            if (n + 1 < satirSayisi && fm.horizontalAdvance(kalan) > genislik) {
                // Wrap at the last blank that fits; the rest goes on the next line.
                int kes = int(kalan.size());
                while (kes > 0 && fm.horizontalAdvance(kalan.left(kes)) > genislik)
                    kes = int(kalan.lastIndexOf(u' ', kes - 1));
                // No blank leaves a part that fits, so the whole text goes on this line and is cut
                // with an ellipsis.
                if (kes <= 0)
                    kes = int(kalan.size());
                parca = kalan.left(kes);
                kalan = kalan.mid(kes).trimmed();
            } else {
                kalan.clear();
            }
            p.drawText(QRectF(x, y, genislik, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(parca, Qt::ElideRight, genislik));
            y += fm.lineSpacing();
        }
    };
    // The lines beside the badge stop 8 px before it.
    satir(aralik_, dpxYazi(13, QFont::Bold), gri900, rozet.left() - x - 8);
    if (!haftaGunu_.isEmpty())
        satir(haftaGunu_, dpxYazi(10.4, QFont::Bold), gri400, rozet.left() - x - 8);
    y += 4;
    satir(gun_.baslik().isEmpty() ? QStringLiteral("—") : gun_.baslik(), dpxYazi(13.2, QFont::Bold), gri900,
          sag - x, 2);
    if (!gun_.ingilizce().isEmpty())
        satir(gun_.ingilizce(), dpxYazi(11), gri400, sag - x);
    y += 4;
    qreal px = x;
    for (const DpxPill::Veri &v : piller_) {
        const QSizeF b = DpxPill::boyut(v);
        // A pill that does not fit starts a new row, unless it is the first of its row: one wider
        // than the card would only leave an empty row above it.
        if (px + b.width() > sag && px > x) {
            px = x;
            y += DpxPill::yukseklik() + 6;
        }
        DpxPill::ciz(p, QPointF(px, y), v);
        px += b.width() + 6;
    }
    y += DpxPill::yukseklik() + 6;
    if (!kalan_.first.isEmpty()) {
        const QColor renk = QColor::fromRgba(kalan_.second);
        ikonCiz(p, QRectF(x, y, 12, 16), Ikon{0xf017}, 10.5, renk);
        p.setFont(dpxYazi(11.5, QFont::DemiBold));
        p.setPen(renk);
        p.drawText(QRectF(x + 17, y, sag - x - 17, 16), Qt::AlignLeft | Qt::AlignVCenter, kalan_.first);
    }
}

} // namespace tarvix
