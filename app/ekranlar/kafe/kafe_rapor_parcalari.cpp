/*
 * Builds the widgets of the day report: the revenue box with six figures beside it, the payment
 * split, the bar table, the card of an empty day and the buttons around them. Plain functions
 * first settle the numbers, such as the percentage change, chip tone, box width and payment
 * shares, and the widget builders then show them. The widgets take their data on construction and
 * have no setters here, so new data means building them again. Several sizes are shared by
 * agreement between separate pieces, such as the margins of table header and rows, and must change
 * together.
 */
#include "app/ekranlar/kafe/kafe_rapor_parcalari.h"

#include "app/ekranlar/kafe/kafe_rapor_grafik.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

const Ikon kFis{0xF543};
const Ikon kTerazi{0xF24E};
const Ikon kGrup{0xF0C0};
const Ikon kYuzde{0x25};
const Ikon kHediye{0xF06B};
const Ikon kYasak{0xF05E};
const Ikon kLira{0xE2BB};
const Ikon kSaat{0xF017};
const Ikon kYildiz{0xF005};
const Ikon kFincan{0xF0F4};
const Ikon kTakvim{0xF133};

KfYazi *yazi(const QString &metin, qreal piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust = nullptr) {
    return new KfYazi(metin, dpxYazi(piksel, agirlik), kfRenk(renk), ust);
}

// An icon in a rounded square of the tone.
class IkonKutusu : public QWidget {
public:
    // Besides icons on a tinted square, this file uses it with a transparent ground for a bare
    // icon and with an empty icon as a colour swatch.
    IkonKutusu(Ikon simge, QRgb zemin, QRgb renk, int boyut, QWidget *ust = nullptr)
        : QWidget(ust), simge_(simge), zemin_(zemin), renk_(renk) {
        setFixedSize(boyut, boyut);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(zemin_));
        // Qt limits the radius to half the side, so the 10 px swatch of the payment rows comes out
        // as a circle.
        p.drawRoundedRect(rect(), 8, 8);
        ikonCiz(p, QRectF(rect()), simge_, width() * 0.5, kfRenk(renk_));
    }

private:
    Ikon simge_;
    QRgb zemin_;
    QRgb renk_;
};

// The chip of a change: on light ground in the tone, on the dark revenue box white at 8 %.
QWidget *farkCipi(double yuzde, bool dusukIyi, bool koyu, const QString &anahtar) {
    const KafeFarkCipi c = kafeFarkCipi(yuzde, dusukIyi);
    QString metin = c.metin;
    // The arrow shows the direction and the tone shows whether it is welcome, so a rising discount
    // gets "▲" in the danger tone. An unchanged value has no arrow.
    if (c.yon != 0)
        metin = (c.yon > 0 ? QStringLiteral("▲ ") : QStringLiteral("▼ ")) + metin;
    KfTon ton = c.ton;
    // The light tones do not suit the dark box, so the chip keeps its tone there only through the
    // kenar colour, and an unchanged one takes koyuSoluk.
    if (koyu)
        ton = {KfPalet::saydamlik(KfPalet::beyaz, 20), c.yon == 0 ? KfPalet::koyuSoluk : c.ton.kenar,
               KfPalet::saydamlik(KfPalet::beyaz, 20)};
    auto *r = new KfRozet({.metin = metin, .ton = ton});
    r->setObjectName(anahtar);
    return r;
}

// Builds one figure box. The names of its parts derive from anahtar with "-deger", "-fark" and
// "-not" added, so each can be found on its own.
QWidget *kpiKutusu(const QString &etiket, const QString &deger, Ikon simge, const KfTon &ton,
                   std::optional<double> simdi, std::optional<double> onceki, bool dusukIyi,
                   const QString &not_, const QString &anahtar) {
    auto *govde = new QWidget;
    govde->setObjectName(anahtar);
    auto *d = dpxDikeyDuzen(govde, 8);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    ust->addWidget(new IkonKutusu(simge, ton.zemin, ton.on, 28));
    ust->addWidget(yazi(kafeDuzBuyukHarf(etiket), 11, QFont::Bold, KfPalet::silik), 1);
    d->addLayout(ust);
    auto *orta = new QHBoxLayout;
    orta->setSpacing(8);
    auto *degerYazi = yazi(deger, 26, QFont::ExtraBold, KfPalet::murekkep);
    degerYazi->setObjectName(anahtar + QStringLiteral("-deger"));
    orta->addWidget(degerYazi, 1);
    // The chip needs both values and a previous one that is not practically zero; otherwise
    // kafeRaporFark returns none and the value stands alone.
    if (simdi && onceki)
        if (const std::optional<double> f = kafeRaporFark(*simdi, *onceki))
            orta->addWidget(farkCipi(*f, dusukIyi, false, anahtar + QStringLiteral("-fark")));
    d->addLayout(orta);
    // The stretch pushes the note to the bottom, so the notes of boxes in one grid row line up.
    d->addStretch(1);
    // A dash keeps the note's line when there is nothing to say, so the box does not end up
    // shorter than its neighbours.
    auto *n = yazi(not_.isEmpty() ? QStringLiteral("—") : not_, 12, QFont::Normal, KfPalet::silik);
    n->setObjectName(anahtar + QStringLiteral("-not"));
    d->addWidget(n);
    return kafeRaporKart(govde, nullptr, {16, 14, 16, 14}, false);
}

// The dark revenue box.
class CiroKutusu : public QWidget {
public:
    CiroKutusu(const KafeGunRaporu &r, const std::optional<KafeGunRaporu> &onceki, const QString &etiket,
               bool farklar) {
        setObjectName(QStringLiteral("kafe-rapor-kpi-ciro"));
        auto *d = dpxDikeyDuzen(this, 10, {20, 18, 20, 18});
        auto *ust = new QHBoxLayout;
        ust->addWidget(new IkonKutusu(kLira, KfPalet::saydamlik(KfPalet::beyaz, 26), KfPalet::kupa, 32));
        ust->addWidget(yazi(QStringLiteral("CİRO · KDV DAHİL"), 11, QFont::Bold, KfPalet::koyuSoluk), 1);
        d->addLayout(ust);
        auto *ciro = yazi(kfPara(r.ozet.ciro), 36, QFont::ExtraBold, KfPalet::koyuYazi);
        ciro->setObjectName(QStringLiteral("kafe-rapor-kpi-ciro-deger"));
        d->addWidget(ciro);
        auto *kars = new QHBoxLayout;
        kars->setSpacing(8);
        // The previous amount and the percentage are switched separately: with farklar off the
        // amount still appears, without the chip.
        if (onceki) {
            if (farklar)
                if (const std::optional<double> f = kafeRaporFark(r.ozet.ciro, onceki->ozet.ciro))
                    kars->addWidget(farkCipi(*f, false, true, QStringLiteral("kafe-rapor-kpi-ciro-fark")));
            kars->addWidget(yazi(etiket + QLatin1Char(' ') + kfPara(onceki->ozet.ciro), 12, QFont::Normal,
                                 KfPalet::koyuSoluk),
                            1);
        } else {
            kars->addWidget(
                yazi(QStringLiteral("Önceki günle karşılaştırma yok"), 12, QFont::Normal, KfPalet::koyuSoluk),
                1);
        }
        d->addLayout(kars);
        d->addStretch(1);
        const auto vurgu = [&](Ikon simge, const QString &etiketi, const QString &deger) {
            auto *s = new QHBoxLayout;
            s->setSpacing(8);
            s->addWidget(new IkonKutusu(simge, KfPalet::saydam, KfPalet::kupa, 16));
            s->addWidget(yazi(etiketi, 12, QFont::Normal, KfPalet::koyuSoluk));
            auto *v = yazi(deger, 13, QFont::DemiBold, KfPalet::koyuYazi);
            v->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
            s->addWidget(v, 1);
            d->addLayout(s);
        };
        // A day whose peak hour took no money gets no line for it.
        if (const std::optional<KafeRaporSaat> z = r.zirve(); z && z->ciro > 0)
            vurgu(kSaat, QStringLiteral("En yoğun ") + kafeSaatAraligi(int(z->saat)), kfPara(z->ciro));
        // The first product is presented as the best seller, so r.urunler has to arrive sorted
        // with that one in front.
        if (!r.urunler.isEmpty())
            vurgu(kYildiz, QStringLiteral("En çok satan"), r.urunler.first().ad);
        auto *cizgi = new QWidget;
        cizgi->setFixedHeight(1);
        // With this set, Qt fills the widget with the palette's Window colour, so the line needs
        // no paintEvent of its own.
        cizgi->setAutoFillBackground(true);
        QPalette pal = cizgi->palette();
        pal.setColor(QPalette::Window, kfRenk(KfPalet::koyuCizgi));
        cizgi->setPalette(pal);
        d->addWidget(cizgi);
        auto *alt = new QHBoxLayout;
        for (const auto &[e, v] : {std::pair{QStringLiteral("NET (KDV HARİÇ)"), r.ozet.net},
                                   std::pair{QStringLiteral("KDV"), r.ozet.kdv}}) {
            auto *k = new QVBoxLayout;
            k->setSpacing(2);
            k->addWidget(yazi(e, 10, QFont::Bold, KfPalet::koyuSoluk));
            k->addWidget(yazi(kfPara(v), 14, QFont::Bold, KfPalet::koyuYazi));
            alt->addLayout(k, 1);
        }
        d->addLayout(alt);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(KfPalet::murekkep));
        p.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

// Lays the revenue box beside the figures from 1100 px, above them below.
class KpiSirasi : public QWidget {
public:
    KpiSirasi(QWidget *ciro, QWidget *kutular) : ciro_(ciro), kutular_(kutular) {
        setObjectName(QStringLiteral("kafe-rapor-kpi"));
        // The row becomes the parent and so the owner of both widgets. It has no layout;
        // resizeEvent places them by hand.
        ciro_->setParent(this);
        kutular_->setParent(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // A width of 0 is measured as 1200 px, which is the side-by-side arrangement.
    QSize sizeHint() const override { return {800, yukseklik(width() > 0 ? width() : 1200)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return yukseklik(w); }

protected:
    // Places both parts for the new width. At 1400 px the revenue box gets 420, and the figures
    // start at 432 with the remaining 968; the heights follow the same rule as yukseklik.
    void resizeEvent(QResizeEvent *) override {
        const int w = width();
        if (const std::optional<int> yan = kafeCiroKutusuGenisligi(w)) {
            const int h = yukseklik(w);
            ciro_->setGeometry(0, 0, *yan, h);
            kutular_->setGeometry(*yan + 12, 0, w - *yan - 12, h);
        } else {
            const int ch = ciro_->sizeHint().height();
            ciro_->setGeometry(0, 0, w, ch);
            kutular_->setGeometry(0, ch + 12, w, kutular_->sizeHint().height());
        }
        // This may trigger another resize, but the height depends on the width alone, so the
        // second pass sets the same value and it settles.
        setFixedHeight(yukseklik(w));
    }

private:
    // Side by side the taller part decides; stacked, both heights and the gap of 12 add up. A
    // change here has to be matched in resizeEvent, or the parts no longer fill the row.
    int yukseklik(int w) const {
        const int kh = kutular_->sizeHint().height();
        if (kafeCiroKutusuGenisligi(w))
            return std::max(kh, ciro_->sizeHint().height());
        return ciro_->sizeHint().height() + 12 + kh;
    }
    QWidget *ciro_;
    QWidget *kutular_;
};

// A row of the bar table: rank, initial, name over its bar, the value cells.
class CubukluSatir : public QWidget {
public:
    explicit CubukluSatir(KafeCubukluSatir s) : s_(std::move(s)) { setMinimumHeight(48); }

protected:
    // Paints the row from left to right with x as the running edge. Rank and initial take fixed
    // widths, and name and values divide the rest in proportion.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        qreal x = 16;
        const qreal w = width() - 32;
        const qreal cy = height() / 2.0;
        // A rank takes 36 px, the circle of 24 and a gap of 12, and the shared width below shrinks
        // by that much. The first three places are set in the brand colours.
        if (s_.sira) {
            const bool ilkUc = *s_.sira <= 3;
            p.setPen(Qt::NoPen);
            p.setBrush(kfRenk(ilkUc ? KfPalet::markaYumusak : KfPalet::yumusak));
            p.drawEllipse(QPointF(x + 12, cy), 12, 12);
            p.setFont(dpxYazi(11, ilkUc ? QFont::Bold : QFont::DemiBold));
            p.setPen(kfRenk(ilkUc ? KfPalet::marka : KfPalet::silik));
            p.drawText(QRectF(x, cy - 12, 24, 24), Qt::AlignCenter, QString::number(*s_.sira));
            x += 36;
        }
        int toplam = s_.adEsnekligi;
        for (const int e : s_.esneklikler)
            toplam += e;
        // One share of the width from x to the right margin. At 432 px without a rank, 400 px
        // remain; name weight 5 with values 1 and 2 makes a share 50 px, so the columns are 250,
        // 50 and 100. The lower limit of 1 avoids dividing by zero.
        const qreal birim = (16 + w - x) / std::max(1, toplam);
        const qreal adW = birim * s_.adEsnekligi;
        qreal adX = x;
        // The initial takes its 36 px out of the name column: adX moves while x stays, so the
        // value columns keep their place.
        if (!s_.bas.isEmpty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(kfRenk(KfPalet::markaYumusak));
            p.drawEllipse(QPointF(adX + 14, cy), 14, 14);
            p.setFont(dpxYazi(12, QFont::ExtraBold));
            p.setPen(kfRenk(KfPalet::marka));
            p.drawText(QRectF(adX, cy - 14, 28, 28), Qt::AlignCenter, s_.bas);
            adX += 36;
        }
        // Leaves 8 px before the first value; in a very narrow row the width stops at 0 instead of
        // turning negative.
        const qreal adGen = std::max<qreal>(0, x + adW - adX - 8);
        const QFont adYazi = dpxYazi(13, QFont::DemiBold);
        p.setFont(adYazi);
        p.setPen(kfRenk(KfPalet::murekkep));
        p.drawText(QRectF(adX, cy - 17, adGen, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(adYazi).elidedText(s_.ad, Qt::ElideRight, adGen));
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(KfPalet::yumusak));
        p.drawRoundedRect(QRectF(adX, cy + 8, adGen, 4), 2, 2);
        // Limited to 0 to 1 so the filled part cannot run past its track, which was drawn just
        // before at full width.
        const qreal oran = std::clamp(s_.oran, 0.0, 1.0);
        if (oran > 0) {
            p.setBrush(kfRenk(kfTonMarka.kenar));
            p.drawRoundedRect(QRectF(adX, cy + 8, adGen * oran, 4), 2, 2);
        }
        qreal dx = x + adW;
        p.setFont(dpxYazi(13, QFont::Bold));
        for (int i = 0; i < s_.degerler.size(); ++i) {
            // Each value needs its own entry in esneklikler, because toplam summed just the
            // entries present; the columns fill the row exactly when both lists have the same
            // length.
            const qreal dw = birim * s_.esneklikler.value(i, 1);
            // The last value is the row's main figure and gets the dark ink, while those before it
            // are muted.
            p.setPen(kfRenk(i == s_.degerler.size() - 1 ? KfPalet::murekkep : KfPalet::soluk));
            p.drawText(QRectF(dx, 0, dw, height()), Qt::AlignRight | Qt::AlignVCenter, s_.degerler[i]);
            dx += dw;
        }
    }

private:
    KafeCubukluSatir s_;
};

// The button with the report's date and weekday. The texts and icons are child widgets in a
// layout, and the class itself paints just the frame and the ground behind them.
class TarihDugmesi : public KfDokunmaYuzeyi {
public:
    TarihDugmesi(const QString &tarih, const QString &gun, bool bugun, std::function<void()> eylem)
        : KfDokunmaYuzeyi(std::move(eylem)) {
        setObjectName(QStringLiteral("kafe-rapor-tarih"));
        setToolTip(QStringLiteral("Takvimden gün seç"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(44);
        // Makes Qt repaint on entering and leaving, which the ground colour chosen in paintEvent
        // depends on.
        setAttribute(Qt::WA_Hover);
        auto *d = dpxYatayDuzen(this, 8, {12, 0, 12, 0});
        d->addWidget(new IkonKutusu(kTakvim, KfPalet::saydam, KfPalet::marka, 18));
        d->addWidget(yazi(tarih, 14, QFont::Bold, KfPalet::murekkep));
        d->addWidget(yazi(gun, 13, QFont::Normal, KfPalet::silik));
        // The badge is the one difference bugun makes; date and weekday are shown as passed in.
        if (bugun)
            d->addWidget(new KfRozet({.metin = QStringLiteral("Bugün"), .ton = kfTonBasari, .nokta = true}));
        d->addWidget(new IkonKutusu(Ikon{0xF078}, KfPalet::saydam, KfPalet::silik, 14));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(KfPalet::gucluCizgi), 1));
        p.setBrush(kfRenk(uzerinde() ? KfPalet::uzerinde : KfPalet::beyaz));
        // Moved in by half a pixel so the 1 px frame lies fully inside the widget and is not cut
        // at the edges.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

// Lays its parts in a row with the given weights and stacks them when it is narrower than esik. It
// keeps plain pointers to the parts and reads them in minimumSizeHint, so they must live as long
// as the row does.
class EsnekSira : public QWidget {
public:
    EsnekSira(QList<std::pair<QWidget *, int>> parcalar, int esik, int bosluk)
        : parcalar_(std::move(parcalar)), esik_(esik) {
        duzen_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        duzen_->setContentsMargins(0, 0, 0, 0);
        duzen_->setSpacing(bosluk);
        // The width it may shrink to is that of the parts stacked, so a narrow parent can stack them.
        duzen_->setSizeConstraint(QLayout::SetNoConstraint);
        for (const auto &[w, e] : parcalar_)
            duzen_->addWidget(w, e);
    }

    QSize minimumSizeHint() const override {
        // With a threshold of 0 or less the row never stacks, so the layout's own minimum is the
        // right one.
        if (esik_ <= 0)
            return duzen_->minimumSize();
        int w = 0;
        // Reports the widest part instead of the sum: parts of 300 and 400 px give 400, so the
        // parent can shrink the row below the threshold. With the sum it would stop too early and
        // the stacking might never happen.
        for (const auto &[p, e] : parcalar_)
            w = std::max(w, p->minimumSizeHint().width());
        return {w, duzen_->minimumSize().height()};
    }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        const bool yan = width() >= esik_;
        // Most resizes do not cross the threshold and end here, so the layout is rebuilt just when
        // the direction really changes.
        if (yan == (duzen_->direction() == QBoxLayout::LeftToRight))
            return;
        duzen_->setDirection(yan ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        // The weights describe widths. Stacked they would divide the height, so they are set to 0
        // there and restored from parcalar_ on the way back.
        for (int i = 0; i < parcalar_.size(); ++i)
            duzen_->setStretch(i, yan ? parcalar_[i].second : 0);
        // The minimum height depends on the direction, so the parent layout has to ask again.
        updateGeometry();
    }

private:
    QList<std::pair<QWidget *, int>> parcalar_;
    int esik_;
    QBoxLayout *duzen_;
};

// Only the height is fixed, so a layout can stretch it sideways; it serves as a separator line and
// as a segment of the payment strip.
QWidget *cizgiWidget(QRgb renk, int kalinlik) {
    auto *c = new QWidget;
    c->setFixedHeight(kalinlik);
    c->setAutoFillBackground(true);
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, kfRenk(renk));
    c->setPalette(pal);
    return c;
}

} // namespace

// The change in percent of the previous value: 1200 against 1000 is 20, 800 is -20. A previous
// value under half a hundredth counts as zero and gives none, as there is nothing to relate the
// change to.
std::optional<double> kafeRaporFark(double simdi, double onceki) {
    if (std::abs(onceki) < 0.005)
        return std::nullopt;
    return (simdi - onceki) / onceki * 100;
}

KafeFarkCipi kafeFarkCipi(double yuzde, bool dusukIyi) {
    const double m = std::abs(yuzde);
    // Below 0.05 the text would round to 0,0 with one decimal, so it reads "aynı" in the neutral
    // tone with no direction.
    if (m < 0.05)
        return {QStringLiteral("aynı"), kfTonNotr, 0};
    // dusukIyi turns round the tone and leaves the direction alone: a discount down by 12.34 gives
    // "%12,3", the success tone and -1.
    const bool iyi = dusukIyi ? yuzde < 0 : yuzde > 0;
    return {QStringLiteral("%") + ksSayi(m, 1), iyi ? kfTonBasari : kfTonTehlike, yuzde > 0 ? 1 : -1};
}

QString kafeRaporYuzde(double x) {
    return QStringLiteral("%") + ksSayi(x, 1);
}

// None means the parts are stacked; KpiSirasi asks here for both placement and height. From 1100
// px the box takes 30 %, held between 340 and 460: 1100 gives 330 and is raised to 340, 1200 gives
// 360, 1600 gives 480 and is cut to 460.
std::optional<int> kafeCiroKutusuGenisligi(int genislik) {
    if (genislik < 1100)
        return std::nullopt;
    return std::clamp(int(std::lround(0.3 * genislik)), 340, 460);
}

// Words a cash difference. Less than half a hundredth either way is "Tam", which absorbs rounding
// in sums of doubles; a surplus gets the warning tone and a shortage, written without its sign,
// the danger tone.
KafeFarkRozetMetni kafeFarkRozetMetni(double fark) {
    if (std::abs(fark) < 0.005)
        return {QStringLiteral("Tam"), kfTonBasari};
    if (fark > 0)
        return {QStringLiteral("+") + kfPara(fark) + QStringLiteral(" fazla"), kfTonUyari};
    return {kfPara(std::abs(fark)) + QStringLiteral(" açık"), kfTonTehlike};
}

QWidget *kafeFarkRozeti(double fark, QWidget *ust) {
    const KafeFarkRozetMetni m = kafeFarkRozetMetni(fark);
    // The tick uses the same limit as the text above and must keep it, so that it appears together
    // with "Tam".
    return new KfRozet(
        {.metin = m.metin, .ton = m.ton, .simge = std::abs(fark) < 0.005 ? Ikon{0xF00C} : Ikon{}}, ust);
}

// Prepares the payment types for the strip and the rows: types without an amount drop out, the
// rest are sorted from largest to smallest and given a stretch.
QList<KafeOdemeDilimi> kafeOdemeDilimleri(const QList<KafeRaporOdeme> &odemeler) {
    QList<KafeOdemeDilimi> dilimler;
    double toplam = 0;
    for (const KafeRaporOdeme &o : odemeler)
        if (o.tutar != 0) {
            dilimler.append({o, 1});
            toplam += o.tutar;
        }
    // Without a positive total no share can be computed, so the result is empty and the caller
    // shows "Tahsilat yok". A non-empty result therefore guarantees a total above zero.
    if (dilimler.isEmpty() || !(toplam > 0))
        return {};
    // The stable sort keeps types with equal amounts in the order they came.
    std::stable_sort(
        dilimler.begin(), dilimler.end(),
        [](const KafeOdemeDilimi &a, const KafeOdemeDilimi &b) { return a.odeme.tutar > b.odeme.tutar; });
    // The stretch is the share in thousandths and at least 1, so a tiny type keeps a sliver: 750,
    // 249.9 and 0.1 out of 1000 give 750, 250 and 1. A negative amount also ends at 1.
    for (KafeOdemeDilimi &d : dilimler)
        d.esneklik = std::max(int(std::lround(d.odeme.tutar / toplam * 1000)), 1);
    return dilimler;
}

// Shows the total with the number of payments, a coloured strip divided by share, and one row per
// type below it. Strip and rows go through the same sorted list, so their order matches.
QWidget *kafeOdemeDagilimi(const QList<KafeRaporOdeme> &odemeler, QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("kafe-rapor-odeme"));
    auto *d = dpxDikeyDuzen(w, 8);
    const QList<KafeOdemeDilimi> dilimler = kafeOdemeDilimleri(odemeler);
    if (dilimler.isEmpty()) {
        auto *y = yazi(QStringLiteral("Tahsilat yok"), 13, QFont::Normal, KfPalet::silik);
        y->hizaAyarla(Qt::AlignCenter);
        d->addWidget(y, 1);
        return w;
    }
    double toplam = 0;
    qint64 adet = 0;
    for (const KafeOdemeDilimi &o : dilimler) {
        toplam += o.odeme.tutar;
        adet += o.odeme.adet;
    }
    auto *ustSira = new QHBoxLayout;
    ustSira->addWidget(yazi(kfPara(toplam), 26, QFont::ExtraBold, KfPalet::murekkep));
    ustSira->addWidget(
        yazi(QString::number(adet) + QStringLiteral(" tahsilat"), 12, QFont::Normal, KfPalet::silik), 1,
        Qt::AlignBottom);
    d->addLayout(ustSira);
    auto *serit = new QHBoxLayout;
    serit->setSpacing(2);
    for (const KafeOdemeDilimi &o : dilimler)
        serit->addWidget(cizgiWidget(kafeOdemeRengi(o.odeme.tip), 12), o.esneklik);
    d->addLayout(serit);
    for (const KafeOdemeDilimi &o : dilimler) {
        auto *satir = new QWidget;
        // The name ends in the payment code, so the row of one type can be found directly.
        satir->setObjectName(QStringLiteral("kafe-rapor-odeme-") + o.odeme.tip);
        satir->setFixedHeight(40);
        auto *s = dpxYatayDuzen(satir, 8);
        s->addWidget(new IkonKutusu({}, kafeOdemeRengi(o.odeme.tip), kafeOdemeRengi(o.odeme.tip), 10));
        s->addWidget(yazi(o.odeme.etiket + QStringLiteral("  ") + QString::number(o.odeme.adet) +
                              QStringLiteral(" işlem"),
                          13, QFont::DemiBold, KfPalet::murekkep),
                     1);
        // toplam is above zero here, because kafeOdemeDilimleri returns an empty list otherwise
        // and that case has already left the function.
        auto *pay = yazi(kafeRaporYuzde(o.odeme.tutar / toplam * 100), 12, QFont::Normal, KfPalet::silik);
        pay->setFixedWidth(52);
        pay->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
        s->addWidget(pay);
        s->addWidget(yazi(kfPara(o.odeme.tutar), 13, QFont::Bold, KfPalet::murekkep));
        d->addWidget(satir);
    }
    d->addStretch(1);
    return w;
}

QWidget *kafeEsnekSira(QList<std::pair<QWidget *, int>> parcalar, int esik, int bosluk, QWidget *ust) {
    auto *w = new EsnekSira(std::move(parcalar), esik, bosluk);
    w->setParent(ust);
    return w;
}

QWidget *kafeIkonKutusu(Ikon simge, const KfTon &ton, int boyut, QWidget *ust) {
    auto *w = new IkonKutusu(simge, ton.zemin, ton.on, boyut, ust);
    // Clicks pass through to whatever lies beneath, so an icon placed on a button does not swallow
    // the press.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

KfKart *kafeRaporKart(QWidget *govde, KfBolumBasligi *baslik, QMargins dolgu, bool dolgu_) {
    // The names cross here: the margins dolgu become .dolguBosluk, while the flag dolgu_ becomes
    // .dolgu.
    return new KfKart({.govde = govde, .baslik = baslik, .dolguBosluk = dolgu, .dolgu = dolgu_});
}

KfBolumBasligi *kafeRaporBasligi(const QString &baslik, const QString &altBaslik, Ikon simge,
                                 QList<QWidget *> sondakiler) {
    auto *b = new KfBolumBasligi(
        {.baslik = baslik, .altBaslik = altBaslik, .simge = simge, .sondakiler = std::move(sondakiler)});
    // A card's title keeps its width; the subtitle gives way.
    b->baslik()->setMinimumWidth(b->baslik()->sizeHint().width());
    return b;
}

// Builds the revenue box and the six figure boxes and hands them to KpiSirasi, which arranges
// them. The previous day appears as a note under each figure, and farklar decides whether
// percentage chips are added as well.
QWidget *kafeKpiSirasi(const KafeGunRaporu &r, const std::optional<KafeGunRaporu> &onceki,
                       const QString &etiket, bool farklar, QWidget *ust) {
    const KafeRaporOzeti &o = r.ozet;
    // Points into onceki and is null without a previous day, so the lambdas and arguments below
    // test it before reading.
    const KafeRaporOzeti *p = onceki ? &onceki->ozet : nullptr;
    // Joins a box's own remarks with the previous day's figure, the latter at the end. With
    // neither the note is empty, and kpiKutusu puts a dash in its place.
    const auto notu = [&](QStringList parcalar, const QString &oncekiMetni) {
        if (p)
            parcalar << etiket + QLatin1Char(' ') + oncekiMetni;
        return parcalar.join(QStringLiteral(" · "));
    };
    const auto kars = [&](double v) {
        return farklar ? std::optional<double>(v) : std::nullopt;
    };
    // Without a previous day this returns none whatever it is given, so the 0 passed by the calls
    // below never reaches a comparison.
    const auto onc = [&](double v) {
        return p && farklar ? std::optional<double>(v) : std::nullopt;
    };
    QStringList misafirNotu, indirimNotu, iptalNotu;
    // The test keeps the division from running with 0 guests.
    if (o.misafir > 0)
        misafirNotu << QStringLiteral("Kişi başı ") + kfPara(o.ciro / double(o.misafir));
    // The discount is related to sales before it was taken off: revenue 900 with a discount of 100
    // reads as 10 %, not 11.
    if (o.ciro > 0 && o.indirim > 0)
        indirimNotu << QStringLiteral("Satışın ") + kafeRaporYuzde(o.indirim / (o.ciro + o.indirim) * 100) +
                           QStringLiteral(" kadarı");
    if (o.iptalAdisyonAdedi > 0)
        iptalNotu << QString::number(o.iptalAdisyonAdedi) + QStringLiteral(" adisyon iptal");
    // The list order is the order on screen. The first three figures count as better when they
    // rise; for discount, treats and cancellations the true argument makes a fall the good
    // direction.
    QList<QWidget *> kutular = {
        kpiKutusu(QStringLiteral("Adisyon"), QString::number(o.adisyonAdedi), kFis, kfTonMarka,
                  kars(o.adisyonAdedi), onc(p ? p->adisyonAdedi : 0), false,
                  notu({}, p ? QString::number(p->adisyonAdedi) : QString()),
                  QStringLiteral("kafe-rapor-kpi-adisyon")),
        kpiKutusu(QStringLiteral("Ortalama adisyon"), kfPara(o.ortalamaAdisyon), kTerazi, kfTonBilgi,
                  kars(o.ortalamaAdisyon), onc(p ? p->ortalamaAdisyon : 0), false,
                  notu({}, p ? kfPara(p->ortalamaAdisyon) : QString()),
                  QStringLiteral("kafe-rapor-kpi-ortalama")),
        kpiKutusu(QStringLiteral("Misafir"), QString::number(o.misafir), kGrup, kfTonLacivert,
                  kars(o.misafir), onc(p ? p->misafir : 0), false,
                  notu(misafirNotu, p ? QString::number(p->misafir) : QString()),
                  QStringLiteral("kafe-rapor-kpi-misafir")),
        kpiKutusu(QStringLiteral("İndirim"), kfPara(o.indirim), kYuzde, kfTonUyari, kars(o.indirim),
                  onc(p ? p->indirim : 0), true, notu(indirimNotu, p ? kfPara(p->indirim) : QString()),
                  QStringLiteral("kafe-rapor-kpi-indirim")),
        kpiKutusu(QStringLiteral("İkram"), kfPara(o.ikram), kHediye, kfTonBasari, kars(o.ikram),
                  onc(p ? p->ikram : 0), true, notu({}, p ? kfPara(p->ikram) : QString()),
                  QStringLiteral("kafe-rapor-kpi-ikram")),
        kpiKutusu(QStringLiteral("İptal"), kfPara(o.iptalKalemTutari), kYasak, kfTonTehlike,
                  kars(o.iptalKalemTutari), onc(p ? p->iptalKalemTutari : 0), true,
                  notu(iptalNotu, p ? kfPara(p->iptalKalemTutari) : QString()),
                  QStringLiteral("kafe-rapor-kpi-iptal")),
    };
    auto *izgara = new QWidget;
    auto *g = new QGridLayout(izgara);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(12);
    for (int i = 0; i < kutular.size(); ++i)
        g->addWidget(kutular[i], i / 3, i % 3);
    auto *sira = new KpiSirasi(new CiroKutusu(r, onceki, etiket, farklar), izgara);
    sira->setParent(ust);
    return sira;
}

// The card shown in place of the report when no bill was closed that day. It explains when reports
// appear and offers a way to another day.
QWidget *kafeBosGun(const QString &uzunTarih, const std::optional<KafeGunRaporu> &onceki,
                    std::function<void()> oncekiGun, std::function<void()> bugune, QWidget *ust) {
    QString metin =
        QStringLiteral("Raporlar adisyon kapandığında (ödeme alındığında) oluşur. Açık adisyonlar Kasa "
                       "ekranında görünür.");
    // The previous day is mentioned just when it had something to show, so the text never points
    // to another empty day.
    if (onceki && !onceki->bos())
        metin += QStringLiteral("\nÖnceki gün ") + QString::number(onceki->ozet.adisyonAdedi) +
                 QStringLiteral(" adisyon, ") + kfPara(onceki->ozet.ciro) + QStringLiteral(" ciro.");
    auto *eylemler = new QWidget;
    auto *e = dpxYatayDuzen(eylemler, 8);
    // This stretch and the one after the buttons keep them in the middle of the row.
    e->addStretch(1);
    auto *geri = new KfDugme({.etiket = QStringLiteral("Önceki güne bak"),
                              .simge = Ikon{0xF053},
                              .eylem = std::move(oncekiGun),
                              .tur = KfDugmeTuru::ikincil});
    geri->setObjectName(QStringLiteral("kafe-rapor-bos-onceki"));
    e->addWidget(geri);
    // An empty bugune leaves the button out, which suits a card that already shows today. The
    // button for the previous day is always there.
    if (bugune)
        e->addWidget(new KfDugme({.etiket = QStringLiteral("Bugüne dön"), .eylem = std::move(bugune)}));
    e->addStretch(1);
    auto *bos = new KfBos({.simge = kFincan,
                           .baslik = uzunTarih + QStringLiteral(" için kapanan adisyon yok"),
                           .aciklama = metin,
                           .eylem = eylemler});
    KfKart *kart = kafeRaporKart(bos);
    kart->setObjectName(QStringLiteral("kafe-rapor-bos"));
    kart->setFixedHeight(360);
    kart->setParent(ust);
    return kart;
}

// The header of the bar table. Its side margins of 16 px and its weights have to match those of
// CubukluSatir, which computes its own columns, or the titles drift away from the values.
QWidget *kafeTabloBasligi(const QList<KafeTabloSutunu> &sutunlar, QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setFixedHeight(36);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kfRenk(KfPalet::yumusak));
    w->setPalette(pal);
    auto *d = dpxYatayDuzen(w, 0, {16, 0, 16, 0});
    for (const KafeTabloSutunu &s : sutunlar) {
        auto *y =
            yazi(s.esneklik > 0 ? kafeDuzBuyukHarf(s.etiket) : s.etiket, 11, QFont::Bold, KfPalet::silik);
        y->hizaAyarla((s.sagda ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // Weight 0 marks the narrow rank column: 36 px wide, the space the rank takes in a row,
        // with its label left as written instead of capitalised.
        if (s.esneklik == 0) {
            y->setFixedWidth(36);
            d->addWidget(y);
        } else {
            // With the text's own width ignored, the weights alone divide the space, as they do in
            // the painted rows.
            y->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            d->addWidget(y, s.esneklik);
        }
    }
    return w;
}

QWidget *kafeCubukluSatir(const KafeCubukluSatir &satir, QWidget *ust) {
    auto *w = new CubukluSatir(satir);
    w->setObjectName(QStringLiteral("kafe-rapor-satir"));
    w->setParent(ust);
    // The name is cut when the column is narrow, so the tooltip gives it in full.
    w->setToolTip(satir.ad);
    return w;
}

QWidget *kafeBosSatir(const QString &metin, QWidget *ust) {
    auto *y = yazi(metin, 13, QFont::Normal, KfPalet::silik, ust);
    y->setContentsMargins(16, 12, 16, 12);
    y->setMinimumHeight(44);
    return y;
}

QWidget *kafeAyrac(QWidget *ust) {
    auto *c = new QWidget(ust);
    // The side margins start the line where the row's content starts; with a single item in the
    // layout the spacing has no effect.
    auto *d = dpxYatayDuzen(c, -1, {16, 0, 16, 0});
    d->addWidget(cizgiWidget(KfPalet::cizgi, 1));
    c->setFixedHeight(1);
    return c;
}

// Label and arrow are fixed when the button is built. It does not flip by itself, so degistir has
// to lead to a new button with the other value of acik.
QWidget *kafeDahaDugmesi(bool acik, int toplam, std::function<void()> degistir, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 0);
    d->addWidget(cizgiWidget(KfPalet::cizgi, 1));
    auto *b = new KfDugme(
        {.etiket = acik ? QStringLiteral("Daha az göster")
                        : QStringLiteral("Tümünü göster (") + QString::number(toplam) + QLatin1Char(')'),
         .simge = acik ? Ikon{0xF077} : Ikon{0xF078},
         .eylem = std::move(degistir),
         .tur = KfDugmeTuru::hayalet,
         .tamGenislik = true});
    b->setObjectName(QStringLiteral("kafe-rapor-daha"));
    d->addWidget(b);
    return w;
}

QWidget *kafeTarihDugmesi(const QString &tarih, const QString &gun, bool bugun, std::function<void()> eylem,
                          QWidget *ust) {
    auto *w = new TarihDugmesi(tarih, gun, bugun, std::move(eylem));
    w->setParent(ust);
    return w;
}

} // namespace tarvix
