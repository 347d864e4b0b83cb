/*
 * Turns the day's hourly figures into a bar chart with a one-line summary and a legend above it.
 * KafeSaatlikGrafik::ayarla stores the settings and builds hour-to-value maps; yenile then packs
 * the maps, hour range, focus and peak into a new SaatlikBoyaci, which replaces the old one. The
 * plot widget keeps no data: at paint time it borrows the current painter, which computes its
 * geometry in yerlesim and draws it in ciz. Pointer events on the plot come back through the
 * chart's event filter, pass through saatBul and odakla, and end in yenile again. The free
 * functions format numbers, lower-case Turkish text and pick payment colours.
 */
#include "app/ekranlar/kafe/kafe_rapor_grafik.h"

#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// Pads the hour to two digits for the axis: 9 gives "09", 14 stays "14".
QString ikiHane(int saat) {
    return QStringLiteral("%1").arg(saat, 2, 10, QLatin1Char('0'));
}

// A bar whose top corners are rounded.
QPainterPath ustuYuvarlak(const QRectF &r, qreal yaricap) {
    // The radius is held to half the width and the full height, so a bar 2 px high gets corners of
    // at most 2 px and the curve never dips below the base line.
    const qreal y = std::min({yaricap, r.width() / 2, r.height()});
    QPainterPath p;
    p.moveTo(r.bottomLeft());
    p.lineTo(r.left(), r.top() + y);
    p.quadTo(r.topLeft(), QPointF(r.left() + y, r.top()));
    p.lineTo(r.right() - y, r.top());
    p.quadTo(r.topRight(), QPointF(r.right(), r.top() + y));
    p.lineTo(r.bottomRight());
    p.closeSubpath();
    return p;
}

// A missing map and a missing hour both read as 0, so callers need no separate case for a day
// without comparison.
double degerAl(const KafeSaatDegerleri &m, int saat) {
    return m ? m->value(saat, 0.0) : 0.0;
}

// One line: the title in semi-bold, then the items after a faint separator, cut with "…".
class BilgiSeridi : public QWidget {
public:
    explicit BilgiSeridi(QWidget *ust) : QWidget(ust) {
        // The width policy ignores the text, so a long strip cannot push the card wider;
        // paintEvent cuts the text to the width it gets.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(22);
    }
    void ayarla(KafeSaatBilgisi bilgi) {
        bilgi_ = std::move(bilgi);
        // The object name changes with the state, so a lookup by name finds the strip in just the
        // state it asks for.
        setObjectName(bilgi_.anahtar);
        // The tooltip carries the whole text, since the painted line may be cut.
        QString ipucu = bilgi_.baslik;
        for (const auto &[m, r] : bilgi_.ogeler)
            ipucu += QStringLiteral(" · ") + m;
        setToolTip(ipucu);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFont baslik = dpxYazi(13, QFont::DemiBold);
        const QFont oge = dpxYazi(13, QFont::Medium);
        qreal x = 0;
        const qreal w = width();
        const auto parca = [&](const QString &metin, const QFont &yazi, QRgb renk) {
            if (x >= w)
                return;
            const QFontMetricsF fm(yazi);
            const QString kesik = fm.elidedText(metin, Qt::ElideRight, w - x);
            p.setFont(yazi);
            p.setPen(kfRenk(renk));
            p.drawText(QRectF(x, 0, w - x, height()), Qt::AlignVCenter | Qt::AlignLeft, kesik);
            // A cut part moves x on by the full width, so x reaches w and the parts after it
            // return at once. With w 300 and x 200, a text of 150 px is cut to 100 px and x
            // becomes 500.
            x += kesik == metin ? fm.horizontalAdvance(metin) : w;
        };
        parca(bilgi_.baslik, baslik, KfPalet::murekkep);
        for (const auto &[m, renk] : bilgi_.ogeler) {
            parca(QStringLiteral("   ·   "), oge, KfPalet::gucluCizgi);
            parca(m, oge, renk);
        }
    }

private:
    KafeSaatBilgisi bilgi_;
};

// A legend entry: a rounded swatch and its label.
class Lejant : public QWidget {
public:
    Lejant(QRgb renk, QString etiket, QWidget *ust) : QWidget(ust), renk_(renk), etiket_(std::move(etiket)) {
        // The size comes from the label's text, so etiket_ has to be set in the initialiser list
        // before this runs.
        setFixedSize(sizeHint());
    }
    QSize sizeHint() const override {
        // 16 is the 10 px swatch plus a gap of 6, the same offset at which paintEvent starts the
        // text. Rounding up keeps a fraction of a pixel from clipping the last letter.
        return {int(std::ceil(16 + QFontMetricsF(dpxYazi(12)).horizontalAdvance(etiket_))), 22};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(renk_));
        p.drawRoundedRect(QRectF(0, (height() - 10) / 2.0, 10, 10), 3, 3);
        p.setFont(dpxYazi(12));
        p.setPen(kfRenk(KfPalet::silik));
        p.drawText(QRectF(16, 0, width() - 16, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
    }

private:
    QRgb renk_;
    QString etiket_;
};

// The plot: paints with the chart's painter and reports the pointer to the chart.
class Cizim : public QWidget {
public:
    explicit Cizim(KafeSaatlikGrafik *grafik) : QWidget(grafik), grafik_(grafik) {
        // Without tracking, Qt sends mouse moves only while a button is held, and the focused hour
        // would not follow a hovering pointer.
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumHeight(120);
        setObjectName(QStringLiteral("kafe-rapor-saatlik-cizim"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // boyaci() dereferences the chart's painter. The chart's constructor ends in ayarla, which
        // creates it, so it exists before the event loop can deliver a first paint.
        grafik_->boyaci().ciz(p, size());
    }

private:
    KafeSaatlikGrafik *grafik_;
};

} // namespace

// The unit is chosen by the absolute value, so negative amounts shorten the same way. One decimal
// is requested and a ",0" is then dropped, which turns 2 000 from "2,0" into "2 B".
QString kafeKisaSayi(double x) {
    const double m = std::abs(x);
    if (m >= 1000000)
        return ksSayi(x / 1000000, 1).remove(QStringLiteral(",0")) + QStringLiteral(" Mn");
    if (m >= 1000)
        return ksSayi(x / 1000, 1).remove(QStringLiteral(",0")) + QStringLiteral(" B");
    return ksSayi(x, 0);
}

// QString::toLower ignores the locale: it would turn "I" into a dotted "i" and "İ" into "i" with a
// separate combining dot. Both letters are therefore replaced before it runs.
QString kafeRaporKucuk(const QString &metin) {
    QString s = metin;
    s.replace(QChar(0x130), QLatin1Char('i'));
    s.replace(QLatin1Char('I'), QChar(0x131));
    return s.toLower();
}

QRgb kafeOdemeRengi(const QString &tip) {
    if (tip == QLatin1String("nakit"))
        return kfTonBasari.on;
    if (tip == QLatin1String("kart"))
        return kfTonBilgi.on;
    if (tip == QLatin1String("yemek_karti"))
        return KfPalet::kupa;
    if (tip == QLatin1String("havale"))
        return kfTonLacivert.on;
    if (tip == QLatin1String("cari"))
        return KfPalet::marka;
    return KfPalet::silik;
}

namespace kafe {

double SaatlikBoyaci::tavan(double enBuyuk) {
    // Written as a negated test so that NaN is caught along with zero and negative values; the
    // axis then runs from 0 to 4 in steps of 1.
    if (!(enBuyuk > 0))
        return 4;
    // p is the power of ten at or below a quarter of the maximum. For 850 the quarter is 212.5 and
    // p is 100; factors 1 and 2 give tops of 400 and 800, too low, and 2.5 gives 1000, so the
    // steps are 250.
    const double p = std::pow(10.0, std::floor(std::log10(enBuyuk / 4)));
    for (const double k : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (k * p * 4 >= enBuyuk)
            return k * p * 4;
    // Reached only if rounding makes even the factor 10 fall short; it returns that same largest
    // top.
    return 40 * p;
}

SaatlikBoyaci::Stil SaatlikBoyaci::varsayilanStil() {
    return {KfPalet::silik, 11, false};
}

void SaatlikBoyaci::yaz(QPainter &ressam, const QString &metin, QPointF nokta, Qt::Alignment hiza,
                        const Stil &stil) {
    // A repaint writes some thirty labels: the fonts and their metrics are made once.
    struct Yazi {
        QFont yazi;
        QFontMetricsF olcu;
    };
    // The cache is shared by all painters, lives as long as the program and has no lock, so yaz
    // belongs on the GUI thread. The key is twice the pixel size plus one for bold: 11 px is 22
    // and 11 px bold is 23, so two styles never collide.
    static QHash<int, Yazi> yazilar;
    const int anahtar = stil.piksel * 2 + (stil.kalin ? 1 : 0);
    auto it = yazilar.find(anahtar);
    if (it == yazilar.end()) {
        const QFont f = dpxYazi(stil.piksel, stil.kalin ? QFont::Bold : QFont::Medium);
        it = yazilar.insert(anahtar, Yazi{f, QFontMetricsF(f)});
    }
    // These references point into the hash, so nothing may be inserted into it before the text is
    // drawn.
    const QFont &yazi = it->yazi;
    const QFontMetricsF &fm = it->olcu;
    const qreal w = fm.horizontalAdvance(metin);
    qreal x = nokta.x();
    if (hiza & Qt::AlignRight)
        x -= w;
    else if (hiza & Qt::AlignHCenter)
        x -= w / 2;
    ressam.setFont(yazi);
    ressam.setPen(kfRenk(stil.renk));
    ressam.drawText(QRectF(x, nokta.y() - fm.height() / 2, w + 1, fm.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, metin);
}

// Computes all geometry without painting. At 648 x 272 with the default margins and hours 9 to 22,
// the base lies at 248, the plot is 240 high and each of the 14 slices is about 42.9 px wide.
SaatlikBoyaci::Yerlesim SaatlikBoyaci::yerlesim(QSizeF boyut) const {
    Yerlesim y;
    const qreal genislik = boyut.width() - girdi_.solEksen;
    y.taban = boyut.height() - girdi_.altBant;
    y.cizimYuksekligi = y.taban - 8;
    // y still has bos set to true here, which tells ciz to draw nothing; the divisions below
    // therefore see a positive width and height.
    if (genislik <= 0 || y.cizimYuksekligi <= 0)
        return y;
    y.bos = false;
    double enBuyuk = 0;
    // Both days are measured for one common axis top, so their bars can be compared by height.
    for (const KafeSaatDegerleri &m : {girdi_.gun, girdi_.onceki})
        if (m)
            for (const double d : *m)
                enBuyuk = std::max(enBuyuk, d);
    y.ust = tavan(enBuyuk);
    const int n = girdi_.sonSaat - girdi_.ilkSaat + 1;
    y.dilim = genislik / n;
    const bool karsilastirma = bool(girdi_.onceki);
    // The bars take 70 % of the slice with a comparison and 56 % without. A slice of 42.9 px gives
    // a group of 30: 11.4 for the comparison, a gap of 3 and 15.6 for the day.
    const qreal grup = y.dilim * (karsilastirma ? 0.7 : 0.56);
    const qreal oncekiW = karsilastirma ? grup * 0.38 : 0;
    const qreal bosluk = karsilastirma ? 3 : 0;
    const qreal gunW = grup - oncekiW - bosluk;
    for (int h = girdi_.ilkSaat; h <= girdi_.sonSaat; ++h) {
        const qreal x0 = girdi_.solEksen + (h - girdi_.ilkSaat) * y.dilim;
        const qreal gx = x0 + (y.dilim - grup) / 2;
        const double onceki = degerAl(girdi_.onceki, h);
        if (karsilastirma && onceki > 0) {
            const qreal yuk = onceki * y.cizimYuksekligi / y.ust;
            y.oncekiCubuklari.insert(h, QRectF(gx, y.taban - yuk, oncekiW, yuk));
        }
        const double gun = degerAl(girdi_.gun, h);
        if (gun > 0) {
            // A day bar is at least 2 px high, so a small amount stays visible: 1 on an axis of
            // 1000 and 240 px would be 0.24 px. Hours at or below zero get no entry, and ciz skips
            // them.
            const qreal yuk = std::max<qreal>(2, gun * y.cizimYuksekligi / y.ust);
            y.gunCubuklari.insert(h, QRectF(gx + oncekiW + bosluk, y.taban - yuk, gunW, yuk));
        }
        // Slices under 30 px label every second hour counted from the first: 9, 11, 13 and so on.
        if (y.dilim >= 30 || (h - girdi_.ilkSaat) % 2 == 0)
            y.etiketliSaatler.append(h);
    }
    return y;
}

void SaatlikBoyaci::ciz(QPainter &ressam, QSizeF boyut) const {
    const Yerlesim y = yerlesim(boyut);
    if (y.bos)
        return;
    // Saved after the early return, so it pairs with the restore at the end; pens, brushes and
    // fonts changed in between do not leak to the caller.
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    const qreal W = boyut.width();
    const qreal sol = girdi_.solEksen;
    for (int i = 0; i <= 4; ++i) {
        const qreal cy = y.taban - y.cizimYuksekligi * i / 4;
        ressam.setPen(QPen(kfRenk(KfPalet::cizgi), 1));
        ressam.drawLine(QPointF(sol, cy), QPointF(W, cy));
        // Labels end at x 40, which leaves 8 px before the default axis at 48. With ust at 1000
        // they read 0, 250, 500, 750 and "1 B" from the base upwards.
        yaz(ressam, kafeKisaSayi(i * y.ust / 4), QPointF(40, cy), Qt::AlignRight, varsayilanStil());
    }
    for (int h = girdi_.ilkSaat; h <= girdi_.sonSaat; ++h) {
        const qreal x0 = sol + (h - girdi_.ilkSaat) * y.dilim;
        const bool odakta = girdi_.odak == h;
        // The focus band is drawn before the bars of its hour, otherwise it would cover them.
        if (odakta) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(kfRenk(KfPalet::uzerinde));
            ressam.drawRoundedRect(QRectF(x0 + 2, 8, y.dilim - 4, y.taban - 8), 6, 6);
        }
        if (const auto it = y.oncekiCubuklari.constFind(h); it != y.oncekiCubuklari.cend()) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(kfRenk(KfPalet::gucluCizgi));
            ressam.drawPath(ustuYuvarlak(*it, 3));
        }
        if (const auto it = y.gunCubuklari.constFind(h); it != y.gunCubuklari.cend()) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(kfRenk(odakta ? KfPalet::markaKoyu : KfPalet::marka));
            ressam.drawPath(ustuYuvarlak(*it, 4));
            // The peak's value gives way while any hour is focused, since the strip then shows
            // that hour's figures.
            if (girdi_.zirve == h && !girdi_.odak)
                yaz(ressam, kafeKisaSayi(degerAl(girdi_.gun, h)), QPointF(it->center().x(), it->top() - 10),
                    Qt::AlignHCenter, {KfPalet::markaKoyu, 11, true});
        }
        if (y.etiketliSaatler.contains(h))
            yaz(ressam, ikiHane(h), QPointF(x0 + y.dilim / 2, y.taban + 14), Qt::AlignHCenter,
                odakta ? Stil{KfPalet::murekkep, 11, true} : varsayilanStil());
    }
    // Drawn last so the stronger base line lies over the feet of the bars and the faint grid line
    // at the same height.
    ressam.setPen(QPen(kfRenk(KfPalet::gucluCizgi), 1));
    ressam.drawLine(QPointF(sol, y.taban), QPointF(W, y.taban));
    ressam.restore();
}

// ayarla makes new maps on each call, so new data always counts as a change, while a focus move
// costs a few comparisons. The two margins are not compared because yenile leaves them at their
// defaults.
bool SaatlikBoyaci::yenidenCizilmeli(const SaatlikBoyaci &onceki) const {
    const Girdi &o = onceki.girdi_;
    return o.ilkSaat != girdi_.ilkSaat || o.sonSaat != girdi_.sonSaat || o.odak != girdi_.odak ||
           o.zirve != girdi_.zirve || o.gun != girdi_.gun || o.onceki != girdi_.onceki;
}

} // namespace kafe

KafeSaatlikGrafik::KafeSaatlikGrafik(Ayar ayar, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-rapor-saatlik"));
    auto *kolon = dpxDikeyDuzen(this, 12);
    auto *ustSira = new QHBoxLayout;
    ustSira->setSpacing(12);
    serit_ = new BilgiSeridi(this);
    ustSira->addWidget(serit_, 1);
    lejant_ = new QWidget(this);
    dpxYatayDuzen(lejant_, 12);
    ustSira->addWidget(lejant_);
    kolon->addLayout(ustSira);
    cizim_ = new Cizim(this);
    cizim_->installEventFilter(this);
    kolon->addWidget(cizim_, 1);
    // Comes last because ayarla fills the strip, the legend's layout and the plot, which must all
    // exist by then.
    ayarla(std::move(ayar));
}

void KafeSaatlikGrafik::ayarla(Ayar ayar) {
    // Stored first, since deger reads the chosen measure from ayar_ while the maps are filled.
    ayar_ = std::move(ayar);
    auto gun = std::make_shared<QMap<int, double>>();
    for (const KafeRaporSaat &s : ayar_.saatlik)
        gun->insert(int(s.saat), deger(s));
    gunDegerleri_ = gun;
    // Cleared first, so a comparison from the previous settings does not stay on the chart when
    // the new ones have none.
    oncekiDegerleri_.reset();
    if (ayar_.onceki) {
        auto onceki = std::make_shared<QMap<int, double>>();
        for (const KafeRaporSaat &s : *ayar_.onceki)
            onceki->insert(int(s.saat), deger(s));
        oncekiDegerleri_ = onceki;
    }
    auto *l = static_cast<QHBoxLayout *>(lejant_->layout());
    dpxDuzeniBosalt(l);
    l->addWidget(new Lejant(KfPalet::marka, ayar_.gunEtiketi, lejant_));
    if (ayar_.onceki)
        l->addWidget(new Lejant(KfPalet::gucluCizgi, ayar_.karsilastirmaEtiketi, lejant_));
    yenile();
}

double KafeSaatlikGrafik::deger(const KafeRaporSaat &s) const {
    return ayar_.olcut == KafeGrafikOlcut::ciro ? s.ciro : double(s.adisyon);
}

QString KafeSaatlikGrafik::metin(double d) const {
    return ayar_.olcut == KafeGrafikOlcut::ciro ? kfPara(d)
                                                : QString::number(qRound64(d)) + QStringLiteral(" adisyon");
}

// Starts from 9 to 22 and only widens, for hours with revenue or bills on either day: a bill at 1
// gives 1 to 22, one at 23 gives 9 to 23. The first hour therefore never passes the last, and the
// clamp keeps both within a day.
std::pair<int, int> KafeSaatlikGrafik::aralik() const {
    int ilk = 9, son = 22;
    const auto tara = [&](const QList<KafeRaporSaat> &liste) {
        for (const KafeRaporSaat &s : liste)
            if (s.ciro != 0 || s.adisyon != 0) {
                ilk = std::min(ilk, int(s.saat));
                son = std::max(son, int(s.saat));
            }
    };
    tara(ayar_.saatlik);
    if (ayar_.onceki)
        tara(*ayar_.onceki);
    return {std::clamp(ilk, 0, 23), std::clamp(son, 0, 23)};
}

std::optional<int> KafeSaatlikGrafik::saatBul(qreal x, qreal w) const {
    const auto [ilk, son] = aralik();
    const int n = son - ilk + 1;
    // 48 repeats the default solEksen of the painter; the two must stay equal or the pointer picks
    // a neighbouring column.
    if (x < 48 || w - 48 <= 0)
        return std::nullopt;
    // With w 648 and 14 hours from 9, x 200 lies 152 px into the plot, in slice 3, which is hour
    // 12. The right edge itself gives index n and so no hour.
    const int i = int(std::floor((x - 48) / ((w - 48) / n)));
    if (i < 0 || i >= n)
        return std::nullopt;
    return ilk + i;
}

std::optional<int> KafeSaatlikGrafik::zirve() const {
    std::optional<int> z;
    double enBuyuk = 0;
    // The first row is taken whatever its value and later ones must be strictly larger, so ties go
    // to the earlier row. The result is empty just for an empty list; it can name an hour with 0,
    // which callers have to check.
    for (const KafeRaporSaat &s : ayar_.saatlik)
        if (!z || deger(s) > enBuyuk) {
            z = int(s.saat);
            enBuyuk = deger(s);
        }
    return z;
}

// Chooses among four states in this order: the focused hour, the peak if its value is above zero,
// rows without a positive value, and no rows at all.
KafeSaatBilgisi KafeSaatlikGrafik::bilgi() const {
    KafeSaatBilgisi b;
    const auto satir = [](const QList<KafeRaporSaat> &liste, int saat) {
        // An hour without a row yields zeros, so focusing an empty column still gives a full
        // strip.
        KafeRaporSaat bulunan{saat, 0, 0};
        for (const KafeRaporSaat &s : liste)
            if (s.saat == saat)
                bulunan = s; // the later of repeated hours
        return bulunan;
    };
    if (odak_) {
        const KafeRaporSaat s = satir(ayar_.saatlik, *odak_);
        b.anahtar = QStringLiteral("kafe-rapor-saat-odak");
        b.baslik = kafeSaatAraligi(*odak_);
        b.ogeler.append({kfPara(s.ciro), KfPalet::murekkep});
        b.ogeler.append({QString::number(s.adisyon) + QStringLiteral(" adisyon"), KfPalet::soluk});
        if (ayar_.onceki)
            b.ogeler.append({ayar_.karsilastirmaEtiketi + QStringLiteral(": ") +
                                 metin(deger(satir(*ayar_.onceki, *odak_))),
                             KfPalet::silik});
        return b;
    }
    double toplam = 0;
    for (const KafeRaporSaat &s : ayar_.saatlik)
        toplam += deger(s);
    const std::optional<int> z = zirve();
    const double zDeger = z ? deger(satir(ayar_.saatlik, *z)) : 0;
    if (z && zDeger > 0) {
        b.anahtar = QStringLiteral("kafe-rapor-saat-zirve");
        b.baslik = QStringLiteral("En yoğun saat ") + kafeSaatAraligi(*z);
        b.ogeler.append({metin(zDeger), KfPalet::murekkep});
        // The share is taken in the chosen measure: a peak of 300 in a day of 1200 reads "günün
        // %25'i".
        b.ogeler.append({QStringLiteral("günün %") +
                             (toplam > 0 ? ksSayi(zDeger / toplam * 100, 0) : QStringLiteral("0")) +
                             QStringLiteral("'i"),
                         KfPalet::soluk});
        // When bills are the measure, the first item is already the bill count, so it is added
        // just for revenue.
        if (ayar_.olcut == KafeGrafikOlcut::ciro)
            b.ogeler.append({QString::number(satir(ayar_.saatlik, *z).adisyon) + QStringLiteral(" adisyon"),
                             KfPalet::silik});
        return b;
    }
    if (!ayar_.saatlik.isEmpty()) {
        qint64 adisyon = 0;
        for (const KafeRaporSaat &s : ayar_.saatlik)
            adisyon += s.adisyon;
        b.anahtar = QStringLiteral("kafe-rapor-saat-sifir");
        b.baslik = QStringLiteral("Bu gün ciro yok");
        b.ogeler.append({QString::number(adisyon) + QStringLiteral(" adisyon · tutar 0"), KfPalet::soluk});
        return b;
    }
    b.anahtar = QStringLiteral("kafe-rapor-saat-bos");
    b.baslik = QStringLiteral("Bu gün kapanan adisyon yok");
    return b;
}

void KafeSaatlikGrafik::odakla(std::optional<int> saat) {
    // Moves within one column end here, without building a new painter for each mouse event.
    if (saat == odak_)
        return;
    odak_ = saat;
    yenile();
}

void KafeSaatlikGrafik::yenile() {
    const auto [ilk, son] = aralik();
    auto yeni = std::make_unique<kafe::SaatlikBoyaci>(kafe::SaatlikBoyaci::Girdi{.ilkSaat = ilk,
                                                                                 .sonSaat = son,
                                                                                 .gun = gunDegerleri_,
                                                                                 .onceki = oncekiDegerleri_,
                                                                                 .odak = odak_,
                                                                                 .zirve = zirve()});
    // Compared before the move below, while boyaci_ still holds the painter last shown. The strip
    // is refreshed regardless, since its text also depends on labels the painter does not know.
    const bool ciz = !boyaci_ || yeni->yenidenCizilmeli(*boyaci_);
    boyaci_ = std::move(yeni);
    static_cast<BilgiSeridi *>(serit_)->ayarla(bilgi());
    if (ciz)
        cizim_->update();
}

bool KafeSaatlikGrafik::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == cizim_) {
        switch (olay->type()) {
        case QEvent::MouseMove:
        // A press counts like a move, so a tap without a preceding move focuses an hour too. Over
        // the axis gutter saatBul returns none, which clears the focus.
        case QEvent::MouseButtonPress: {
            const auto *f = static_cast<QMouseEvent *>(olay);
            odakla(saatBul(f->position().x(), cizim_->width()));
            break;
        }
        case QEvent::Leave:
        // Both leave events may arrive for one exit; the second finds no focus and odakla returns
        // at once.
        case QEvent::HoverLeave:
            odakla(std::nullopt);
            break;
        default:
            break;
        }
    }
    // The filter only watches and passes on the base result, so the plot still receives its
    // events.
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
