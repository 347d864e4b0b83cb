/*
 * Draws the calendar's list view, a heading for each day with its events in rows below, and opens
 * the window that lists one day's events. girdiAyarla stores the input and derives gunler_, the
 * days that have events, from it. Boya keeps no copy of either: it reads them when painting,
 * measuring and finding the row under the mouse. Rows are placed by satirAlani for both painting
 * and hit testing, so the two agree. The rows hold pointers, so the events must stay alive as long
 * as the view shows them.
 */
#include "app/ekranlar/takvim/takvim_liste_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/ekranlar/takvim/ortak/tk_cizim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/ekranlar/takvim/ortak/tk_parcalar.h"
#include "app/ekranlar/takvim/tk_diyalog_alti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// fromRgba keeps the alpha, which QColor's own QRgb constructor ignores; the holiday pills'
// see-through backgrounds depend on it.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

} // namespace

// The text is for one day, not for the whole event: an event with an end, or one over several
// days, shows the range that takvimGunParcasi gives for gun. Without an end only the start is
// shown, and an event with no part on that day falls back to its own time text.
QString tkListeSaati(const TkEtkinlik &e, const QDate &gun) {
    if (takvimTumGunMu(e))
        return QStringLiteral("Tüm gün");
    const auto parca = takvimGunParcasi(e, gun);
    if (!parca)
        return tkEtkinlikSaatMetni(e);
    if (e.bitisVar() || e.cokGunlu())
        return takvimDakikaMetni(parca->first) + QStringLiteral(" – ") + takvimDakikaMetni(parca->second);
    return takvimDakikaMetni(parca->first);
}

// Sorts by where each event starts on this day. All-day events get -1 to come before a start of 0,
// and an event without a part on the day gets 0: keys 540, -1, 0 come out as -1, 0, 540.
QList<const TkEtkinlik *> tkListeSirasi(const QList<const TkEtkinlik *> &liste, const QDate &gun) {
    QList<std::pair<int, const TkEtkinlik *>> anahtarli;
    for (const TkEtkinlik *e : liste) {
        const auto parca = takvimGunParcasi(*e, gun);
        anahtarli.append({takvimTumGunMu(*e) ? -1 : parca ? parca->first : 0, e});
    }
    // The day's list comes in takvimSirala's order already: a stable sort keeps it for equal keys.
    std::stable_sort(anahtarli.begin(), anahtarli.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<const TkEtkinlik *> sonuc;
    for (const auto &[_, e] : anahtarli)
        sonuc << e;
    return sonuc;
}

namespace takvim_liste {

// The painted surface of the list. It finds rows by index pairs (day, row) into the view's gunler_
// and passes clicks to the input's action.
class Boya : public QWidget {
public:
    explicit Boya(TakvimListeGorunumu *g) : QWidget(g), g_(g) {
        // Without tracking, move events come only while a button is held, and the hover would not
        // work.
        setMouseTracking(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Adds up headings and rows the same way as satirAlani, plus 2 pixels at the end. Two days
    // with 3 and 1 events need two headings, four rows and 2. A change to the row layout must be
    // made in both.
    int yukseklik() const {
        int h = 0;
        for (const auto &gun : g_->gunler_)
            h += TakvimListeGorunumu::kBaslikYuksekligi +
                 int(gun.satirlar.size()) * TakvimListeGorunumu::kSatirYuksekligi;
        return h + 2;
    }
    // Walks the rows until one holds the point. Headings belong to no row, so they give nullopt.
    std::optional<std::pair<int, int>> satirAltinda(const QPointF &n) const {
        for (qsizetype i = 0; i < g_->gunler_.size(); ++i)
            for (qsizetype k = 0; k < g_->gunler_.at(i).satirlar.size(); ++k)
                if (g_->satirAlani(int(i), int(k)).contains(n))
                    return std::pair{int(i), int(k)};
        return std::nullopt;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Moved in by half a pixel so that the one-pixel outline falls on whole pixels.
        const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath yol;
        yol.addRoundedRect(kutu, 10, 10);
        p.fillPath(yol, renk(P::beyaz));
        p.save();
        // Keeps the square fills of headings and rows inside the round corners. The outline is
        // drawn after the restore, or the rows would cover it.
        p.setClipPath(yol);
        const TkListeGirdisi &g = g_->girdi_;
        qreal y = 0;
        for (qsizetype i = 0; i < g_->gunler_.size(); ++i) {
            const auto &gun = g_->gunler_.at(i);
            const QRectF baslik(0, y, width(), TakvimListeGorunumu::kBaslikYuksekligi);
            p.fillRect(baslik, renk(TkPalet::ayDisiZemin));
            p.fillRect(QRectF(0, baslik.bottom() - 1, width(), 1), renk(TkPalet::izgaraCizgisi));
            const QFont kalin = dpxYazi(13.5, QFont::Bold);
            p.setFont(kalin);
            p.setPen(renk(gun.gun == g.bugun ? P::mavi600 : P::gri900));
            const QString ad = trGunAdi(gun.gun.dayOfWeek());
            p.drawText(baslik.adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, ad);
            qreal x = 16 + QFontMetricsF(kalin).horizontalAdvance(ad) + 10;
            const QList<TkTatil> tatiller = g.tatiller.value(tkGunMetni(gun.gun));
            // The heading has room for two holidays at most; further ones are not drawn.
            for (qsizetype t = 0; t < std::min<qsizetype>(2, tatiller.size()); ++t) {
                const QRgb r = takvimTatilRengi(tatiller.at(t), g.ozelRenkler);
                const DpxPill::Veri v{
                    .metin = tatiller.at(t).baslik(), .arka = renk(Tema::saydam(r, 0x1F)), .yazi = renk(r)};
                DpxPill::ciz(p, QPointF(x, baslik.center().y() - DpxPill::yukseklik() / 2), v);
                x += DpxPill::boyut(v).width() + 6;
            }
            p.setFont(dpxYazi(12.5));
            p.setPen(renk(P::gri500));
            p.drawText(baslik.adjusted(0, 0, -16, 0), Qt::AlignVCenter | Qt::AlignRight,
                       QStringLiteral("%1 %2 %3")
                           .arg(gun.gun.day())
                           .arg(trAyAdi(gun.gun.month()))
                           .arg(gun.gun.year()));
            // y only places the headings; the rows take their place from satirAlani, and both must
            // advance by the same heights.
            y = baslik.bottom();
            for (qsizetype k = 0; k < gun.satirlar.size(); ++k) {
                satirCiz(p, g_->satirAlani(int(i), int(k)), *gun.satirlar.at(k), gun.gun,
                         uzerinde_ && *uzerinde_ == std::pair{int(i), int(k)});
                y += TakvimListeGorunumu::kSatirYuksekligi;
            }
        }
        p.restore();
        p.setPen(renk(P::gri200));
        p.setBrush(Qt::NoBrush);
        p.drawPath(yol);
    }

    // Lays a row out from both ends: 16 of margin, 118 for the time, the dot, then the title from
    // 152, with the type pill against the right margin. The title gets what is left between, less
    // a gap of 12. In a row 600 wide with a pill of 60 that is 512 - 152 = 360.
    void satirCiz(QPainter &p, const QRectF &r, const TkEtkinlik &e, const QDate &gun, bool uzerinde) const {
        p.fillRect(r, renk(uzerinde ? P::gri50 : P::beyaz));
        p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), renk(P::gri100));
        p.setFont(dpxYazi(12.5, QFont::Medium));
        p.setPen(renk(P::gri500));
        p.drawText(QRectF(r.left() + 16, r.top(), 118, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   tkListeSaati(e, gun));
        const TkEtkinlikPaleti palet = takvimEtkinlikPaleti(e, g_->girdi_.ozelRenkler);
        p.setPen(Qt::NoPen);
        p.setBrush(renk(palet.vurgu));
        p.drawEllipse(QPointF(r.left() + 16 + 118 + 4.5, r.center().y()), 4.5, 4.5);
        const DpxPill::Veri tur = tkTurPili(e.tur());
        const QSizeF pilBoyu = DpxPill::boyut(tur);
        DpxPill::ciz(p, QPointF(r.right() - 16 - pilBoyu.width(), r.center().y() - pilBoyu.height() / 2),
                     tur);
        const qreal x = r.left() + 16 + 118 + 18;
        // In a narrow row the pill can reach past the title's start; the width then stops at 0.
        const QRectF yazi(x, r.top(), std::max<qreal>(0, r.right() - 16 - pilBoyu.width() - 12 - x),
                          r.height());
        QFont baslik = dpxYazi(13, QFont::DemiBold);
        // A cancelled event is struck out. This is set before the font is measured, so the
        // measured and the drawn font are the same.
        baslik.setStrikeOut(e.iptal());
        const QFontMetricsF bo(baslik);
        const QString b = bo.elidedText(tkBaslikMetni(e), Qt::ElideRight, yazi.width());
        p.setFont(baslik);
        p.setPen(renk(P::gri900));
        p.drawText(yazi, Qt::AlignVCenter | Qt::AlignLeft, b);
        const QString konum = e.konum().trimmed();
        const qreal kalan = yazi.width() - bo.horizontalAdvance(b);
        // The place follows the title only if more than 30 pixels remain: a title of 320 in 360
        // leaves 40 and shows it, one of 335 does not.
        if (!konum.isEmpty() && kalan > 30) {
            const QFont ince = dpxYazi(12.5);
            p.setFont(ince);
            p.setPen(renk(P::gri400));
            p.drawText(
                QRectF(yazi.left() + bo.horizontalAdvance(b), r.top(), kalan, r.height()),
                Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetricsF(ince).elidedText(QStringLiteral("  ·  ") + konum, Qt::ElideRight, kalan));
        }
    }

    void mouseMoveEvent(QMouseEvent *e) override {
        const auto s = satirAltinda(e->position());
        setCursor(s ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Repaints only when the row changes, not at each mouse move.
        if (s != uzerinde_) {
            uzerinde_ = s;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() != Qt::LeftButton)
            return;
        // The row is looked up afresh from the release point, and an input without an action makes
        // the click do nothing.
        if (const auto s = satirAltinda(e->position()); s && g_->girdi_.etkinlikEylemi)
            g_->girdi_.etkinlikEylemi(*g_->gunler_.at(s->first).satirlar.at(s->second));
    }
    bool event(QEvent *e) override {
        if (e->type() == QEvent::ToolTip) {
            const auto *h = static_cast<QHelpEvent *>(e);
            const auto s = satirAltinda(h->pos());
            // Off the rows an empty text is passed, so no event's tip is given there.
            tkDuzIpucuGoster(
                h->globalPos(),
                s ? tkEtkinlikIpucu(*g_->gunler_.at(s->first).satirlar.at(s->second)) : QString(), this);
            return true;
        }
        // Clears the hover when the mouse goes, as no further move event would. The event still
        // goes on to QWidget.
        if (e->type() == QEvent::Leave && uzerinde_) {
            uzerinde_.reset();
            update();
        }
        return QWidget::event(e);
    }

private:
    TakvimListeGorunumu *g_;
    // Only compared with the row being painted, never used to index gunler_.
    std::optional<std::pair<int, int>> uzerinde_;
};

} // namespace takvim_liste

TakvimListeGorunumu::TakvimListeGorunumu(QWidget *ust)
    : QWidget(ust),
      bosDurum_(new DpxBos(Ikon{0xf133}, QStringLiteral("Bu aralıkta gösterilecek etkinlik yok."), this)),
      boya_(new takvim_liste::Boya(this)) {
    auto *yerlesim = dpxDikeyDuzen(this);
    yerlesim->addWidget(bosDurum_);
    yerlesim->addWidget(boya_);
    // Comes last because it uses both child widgets; it starts the view in its empty state.
    girdiAyarla({});
}

// Replaces the whole input and rebuilds the rows in the order of girdi_.gunler. A day without
// events is left out even if it has a holiday, since holidays are drawn only in the heading of a
// listed day.
void TakvimListeGorunumu::girdiAyarla(TkListeGirdisi girdi) {
    girdi_ = std::move(girdi);
    gunler_.clear();
    for (const QDate &gun : girdi_.gunler) {
        const auto it = girdi_.etkinlikler.constFind(tkGunMetni(gun));
        if (it != girdi_.etkinlikler.cend() && !it.value().isEmpty())
            gunler_ << Gun{gun, tkListeSirasi(it.value(), gun)};
    }
    // Exactly one of the two widgets is shown.
    bosDurum_->setVisible(gunler_.isEmpty());
    boya_->setVisible(!gunler_.isEmpty());
    // Must follow the rebuild of gunler_, from which the height is counted.
    boya_->setFixedHeight(boya_->yukseklik());
    boya_->update();
}

// Adds the full height of the days before, then this day's heading. If day 0 has 3 rows, row 0 of
// day 1 starts after two headings and three rows. gun must not exceed the number of days, as the
// earlier ones are read by index.
QRectF TakvimListeGorunumu::satirAlani(int gun, int satir) const {
    qreal y = 0;
    for (int i = 0; i < gun; ++i)
        y += kBaslikYuksekligi + gunler_.at(i).satirlar.size() * kSatirYuksekligi;
    return QRectF(0, y + kBaslikYuksekligi + satir * kSatirYuksekligi, boya_->width(), kSatirYuksekligi);
}

QWidget *TakvimListeGorunumu::boya() const {
    return boya_;
}

// Shows the day's holidays and events in a dialog and waits for a choice. The list is taken by
// value and so lives in the coroutine until the dialog closes, which the index in the answer
// relies on.
QCoro::Task<TkGunListesiSonucu> takvimGunListesiPenceresi(QWidget *baglam, QList<TkEtkinlik> etkinlikler,
                                                          QDate gun, TkOzelRenkler ozel,
                                                          QList<TkTatil> tatiller) {
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("takvimGunListesi"));
    kutu->setAttribute(Qt::WA_StyledBackground);
    kutu->setStyleSheet(QStringLiteral("#takvimGunListesi { background: %1; border-radius: 16px; }")
                            .arg(Tema::stilRengi(P::beyaz)));
    kutu->setMaximumSize(420, 560);
    kutu->setMinimumWidth(360);
    auto *dikey = dpxDikeyDuzen(kutu, -1, {20, 16, 20, 16});
    auto *ust = new QHBoxLayout;
    auto *baslik = new QLabel(gunBasligi(gun), kutu);
    baslik->setTextFormat(Qt::PlainText);
    baslik->setFont(dpxYazi(16, QFont::Bold));
    ust->addWidget(baslik, 1);
    auto *kapat = new DpxKapatDugmesi({}, kutu);
    QObject::connect(kapat, &QAbstractButton::clicked, kutu, [kutu] { dpxDiyalogKapat(kutu); });
    ust->addWidget(kapat);
    dikey->addLayout(ust);

    auto *govde = new QWidget;
    auto *liste = dpxDikeyDuzen(govde, 2);
    if (!tatiller.isEmpty())
        liste->addWidget(new TakvimTatilRozeti(tatiller, ozel, govde));
    // Each chip closes the dialog with its index, which finds the event again after the wait.
    for (qsizetype i = 0; i < etkinlikler.size(); ++i)
        liste->addWidget(new TakvimEtkinlikCipi(
            etkinlikler.at(i), ozel, true,
            [kutu, i](const TkEtkinlik &) { dpxDiyalogKapat(kutu, QVariant(int(i))); }, govde));
    // Keeps a short list at the top and takes up the spare height.
    liste->addStretch();
    auto *kaydirma = dpxKaydirmaAlani(kutu);
    kaydirma->setWidget(govde);
    // 22 for each event plus 30, up to 360: 3 events ask for 96, and from 15 events on it stays at
    // 360 and the rest scrolls.
    kaydirma->setMinimumHeight(std::min<int>(360, int(etkinlikler.size()) * 22 + 30));
    dikey->addWidget(kaydirma, 1);

    dikey->addLayout(tkDiyalogAltSirasi(
        kutu, QStringLiteral("Kapat"),
        {.etiket = QStringLiteral("Gün görünümünde aç"), .simge = Ikon{0xf783}, .eylem = [kutu] {
             dpxDiyalogKapat(kutu, QStringLiteral("gun"));
         }}));

    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu);
    TkGunListesiSonucu s;
    // The type is checked first because toInt gives 0 for a text or an empty answer, which would
    // pick the first event. An answer that is neither an index nor "gun", as after a plain close,
    // leaves the result at its defaults.
    if (sonuc.typeId() == QMetaType::Int && sonuc.toInt() >= 0 && sonuc.toInt() < etkinlikler.size())
        s.etkinlik = etkinlikler.at(sonuc.toInt());
    else if (sonuc.toString() == u"gun")
        s.gunGorunumu = true;
    co_return s;
}

} // namespace tarvix
