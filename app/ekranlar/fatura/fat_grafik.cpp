/*
 * Prepares and draws the card that compares incoming and outgoing invoices month by month.
 * FatAylikGrafik holds the months and the count/amount choice; a change of either ends in ciz,
 * which turns the months into number pairs, hands them to FatCubukCizer and rebuilds the month
 * labels beneath. The painter keeps just the pairs and works out bar and label places on each
 * paint from its current size. The free functions hold the arithmetic, and those that read months
 * go through fatGrafikAylari, so bars, labels and note cover the same months.
 */
#include "app/ekranlar/fatura/fat_grafik.h"

#include <cmath>

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

namespace {

constexpr QRgb kGelen = mavi500;
constexpr QRgb kGiden = zumrut500;
constexpr qreal kUstBosluk = 16;

// Takes the first "TRY" entry. A month without one counts as 0, so it keeps its place in the chart
// but gets no bar.
double tryTutari(const FatParaHaritasi<double> &para) {
    for (const auto &[kod, tutar] : para)
        if (kod == u"TRY")
            return tutar;
    return 0;
}

// A bar with rounded top corners and a square foot.
QPainterPath cubukYolu(const QRectF &r) {
    QPainterPath p;
    // The radius is held to half the shorter side: a bar 2 px high gets 1 px corners. With a fixed
    // 4 the curves would start below the bar's foot.
    const qreal k = std::min<qreal>(4, std::min(r.width(), r.height()) / 2);
    p.moveTo(r.left(), r.bottom());
    p.lineTo(r.left(), r.top() + k);
    p.quadTo(r.left(), r.top(), r.left() + k, r.top());
    p.lineTo(r.right() - k, r.top());
    p.quadTo(r.right(), r.top(), r.right(), r.top() + k);
    p.lineTo(r.right(), r.bottom());
    p.closeSubpath();
    return p;
}

} // namespace

QList<FatAylik> fatGrafikAylari(const QList<FatAylik> &aylar) {
    // Eight months give mid(2), the third to the eighth; six or fewer come back whole.
    return aylar.size() > 6 ? aylar.mid(aylar.size() - 6) : aylar;
}

QList<std::pair<double, double>> fatGrafikDegerleri(const QList<FatAylik> &aylar, bool tutar) {
    QList<std::pair<double, double>> l;
    for (const FatAylik &a : fatGrafikAylari(aylar))
        l << (tutar ? std::pair{tryTutari(a.gelenTutar), tryTutari(a.gidenTutar)}
                    : std::pair{double(a.gelen), double(a.giden)});
    return l;
}

// An entry in another currency counts by being there, even when its amount is 0.
bool fatGrafikDovizVar(const QList<FatAylik> &aylar) {
    for (const FatAylik &a : fatGrafikAylari(aylar))
        for (const auto *para : {&a.gelenTutar, &a.gidenTutar})
            for (const auto &[kod, tutar] : *para)
                if (kod != u"TRY")
                    return true;
    return false;
}

QString fatGrafikEtiketi(double deger, bool tutar) {
    if (deger <= 0)
        return {};
    // The million test has to come first, since such amounts also pass the thousand test. 1500000
    // is written as 1.5 with "Mn", 2500 as 2.5 with "B". Counts are not shortened: 2500 invoices
    // stay the whole number.
    if (tutar && deger >= 1000000)
        return crSayi(deger / 1000000, 1) + QStringLiteral(" Mn");
    if (tutar && deger >= 1000)
        return crSayi(deger / 1000, 1) + QStringLiteral(" B");
    return crSayi(deger, 0);
}

// An area of 600 x 170 with six months gives groups of 100 px and 154 px for the bars. The first
// group's middle is 50, so its bars span 26 to 48 and 52 to 74. If the largest value is 20, a
// value of 10 becomes 77 px high.
QList<FatCubukCizimi> fatCubukYerleri(const QList<std::pair<double, double>> &degerler, const QSizeF &alan) {
    QList<FatCubukCizimi> l;
    if (degerler.isEmpty())
        return l;
    double enBuyuk = 0;
    for (const auto &[a, b] : degerler)
        enBuyuk = std::max({enBuyuk, a, b});
    const qreal cizim = alan.height() - kUstBosluk;
    // One scale serves both series, so heights compare across months. With no value above 0 it is
    // 0, which avoids a division by zero and leaves the bars flat.
    const qreal olcek = enBuyuk > 0 ? cizim / enBuyuk : 0;
    const qreal grup = alan.width() / degerler.size();
    // Groups narrower than about 70 px shrink their bars: a 50 px group gets bars of 15.6 px, and
    // the pair with its gap still fits.
    const qreal genislik = std::min<qreal>(22, grup / 3.2);
    for (qsizetype i = 0; i < degerler.size(); ++i) {
        const qreal orta = i * grup + grup / 2;
        // A negative value is drawn as 0; otherwise its rectangle would have a negative height.
        const qreal hg = std::max(0.0, degerler[i].first) * olcek;
        const qreal hc = std::max(0.0, degerler[i].second) * olcek;
        l << FatCubukCizimi{QRectF(orta - 2 - genislik, alan.height() - hg, genislik, hg),
                            QRectF(orta + 2, alan.height() - hc, genislik, hc)};
    }
    return l;
}

std::pair<qreal, qreal> fatEtiketYerleri(const FatCubukCizimi &cubuklar, qreal gelenGenislik,
                                         qreal gidenGenislik, qreal yukseklik) {
    qreal gelenSol = cubuklar.gelen.center().x() - gelenGenislik / 2;
    qreal gidenSol = cubuklar.giden.center().x() - gidenGenislik / 2;
    // The shorter bar's label, wider than its bar, would reach over the taller one beside it and
    // be read on its colour: it leans away, ending (or starting) a pixel short of that bar.
    const QRectF &gelen = cubuklar.gelen;
    const QRectF &giden = cubuklar.giden;
    // A smaller top means a taller bar, and a difference of up to 1 px counts as equal. With bars
    // at 26 to 48 and 52 to 74 and the incoming one shorter, a 40 px label centred at 37 would
    // reach 57; it moves to 11 and ends at 51.
    if (gelenGenislik > 0 && giden.top() < gelen.top() - 1 && gelenSol + gelenGenislik > giden.left() - 1)
        gelenSol = giden.left() - 1 - gelenGenislik;
    if (gidenGenislik > 0 && gelen.top() < giden.top() - 1 && gidenSol < gelen.right() + 1)
        gidenSol = gelen.right() + 1;
    // Both tests use the places after any leaning. Labels collide when they overlap sideways and
    // their bars' tops lie closer than one text height.
    const bool yanYana = gelenSol + gelenGenislik > gidenSol;
    const bool ayniBoy = std::abs(cubuklar.gelen.top() - cubuklar.giden.top()) < yukseklik;
    if (gelenGenislik <= 0 || gidenGenislik <= 0 || !yanYana || !ayniBoy)
        return {gelenSol, gidenSol};
    const qreal orta = (cubuklar.gelen.right() + cubuklar.giden.left()) / 2;
    // For the bars above the gap's middle is 50: one label ends at 49 and the other starts at 51.
    return {orta - 1 - gelenGenislik, orta + 1};
}

FatCubukCizer::FatCubukCizer(QWidget *ust) : QWidget(ust) {
    setFixedHeight(kYukseklik);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FatCubukCizer::ayarla(QList<std::pair<double, double>> degerler, bool tutar) {
    // Equal input causes no repaint. The mode is compared too, because the same numbers may need
    // other labels.
    if (degerler == degerler_ && tutar == tutar_)
        return;
    degerler_ = std::move(degerler);
    tutar_ = tutar;
    update();
}

void FatCubukCizer::paintEvent(QPaintEvent *) {
    if (degerler_.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cizim = height() - kUstBosluk;
    p.setPen(QPen(QColor(gri100), 1));
    for (int i = 0; i <= 3; ++i) {
        // At a height of 170 the lines fall at 16, 67.3, 118.7 and 169.5. The last would be at
        // 170, on the widget's edge, and is pulled half a pixel inside.
        const qreal y = std::min<qreal>(kUstBosluk + i * cizim / 3, height() - 0.5);
        p.drawLine(QPointF(0, y), QPointF(width(), y));
    }
    const QFont yazi = dpxYazi(9.5, QFont::DemiBold);
    p.setFont(yazi);
    const QFontMetricsF olcu(yazi);
    const QList<FatCubukCizimi> yerler = fatCubukYerleri(degerler_, size());
    for (qsizetype i = 0; i < yerler.size(); ++i) {
        const std::pair<QRectF, double> cubuklar[] = {{yerler[i].gelen, degerler_[i].first},
                                                      {yerler[i].giden, degerler_[i].second}};
        QString etiketler[2];
        qreal genislikler[2] = {0, 0};
        // Both bars are painted and both labels measured before a label is placed, as each place
        // depends on the other label's width. Texts come last so that no bar of the pair covers
        // them.
        for (int j = 0; j < 2; ++j) {
            const auto &[r, deger] = cubuklar[j];
            if (r.height() > 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(j == 0 ? kGelen : kGiden));
                p.drawPath(cubukYolu(r));
            }
            etiketler[j] = fatGrafikEtiketi(deger, tutar_);
            // Width 0 tells fatEtiketYerleri that this side has no label to make room for.
            genislikler[j] = etiketler[j].isEmpty() ? 0 : olcu.horizontalAdvance(etiketler[j]);
        }
        const auto [gelenX, gidenX] =
            fatEtiketYerleri(yerler[i], genislikler[0], genislikler[1], olcu.height());
        const qreal xler[2] = {gelenX, gidenX};
        p.setPen(QColor(gri500));
        for (int j = 0; j < 2; ++j) {
            // The y given to drawText is the baseline; taking off the descent keeps letters that
            // hang below it 1 px clear of the bar.
            if (!etiketler[j].isEmpty())
                p.drawText(QPointF(xler[j], cubuklar[j].first.top() - 1 - olcu.descent()), etiketler[j]);
        }
    }
}

// Builds the widgets once; later changes go through ciz, which is called last because it uses all
// of them.
FatAylikGrafik::FatAylikGrafik(QList<FatAylik> aylar, QWidget *ust) : QWidget(ust), aylar_(std::move(aylar)) {
    setObjectName(QStringLiteral("fat-aylik-grafik"));
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8, {16, 12, 16, 14});
    auto *bos = new QLabel(QStringLiteral("Grafik verisi yok."), govde);
    bos->setAlignment(Qt::AlignCenter);
    bos->setFont(dpxYazi(12.5));
    bos->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri400)));
    bos->setMinimumHeight(80);
    bos_ = bos;
    dizi->addWidget(bos_);
    icerik_ = new QWidget(govde);
    auto *ic = dpxDikeyDuzen(icerik_, 6);
    auto *ustSatir = new QHBoxLayout;
    ustSatir->setSpacing(14);
    ustSatir->addWidget(new FatLejant(kGelen, QStringLiteral("Gelen"), icerik_));
    ustSatir->addWidget(new FatLejant(kGiden, QStringLiteral("Giden"), icerik_));
    ustSatir->addStretch(1);
    // Starts at false like tutar_, so selector and chart agree before the first choice.
    secim_ = new DpxMiniSecim<bool>(
        false, {{false, QStringLiteral("Adet")}, {true, QStringLiteral("Tutar (₺)")}},
        [this](const bool &t) { tutarGosterAyarla(t); }, icerik_);
    ustSatir->addWidget(secim_);
    ic->addLayout(ustSatir);
    cizer_ = new FatCubukCizer(icerik_);
    ic->addWidget(cizer_);
    etiketler_ = new QWidget(icerik_);
    dpxYatayDuzen(etiketler_, 0);
    ic->addWidget(etiketler_);
    auto *n =
        new QLabel(QStringLiteral("Tutar görünümü yalnız TRY faturaları içerir; döviz cinsinden tutarlar bu "
                                  "grafikte yer almaz."),
                   icerik_);
    n->setWordWrap(true);
    n->setFont(dpxYazi(11));
    n->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri500)));
    not_ = n;
    ic->addWidget(not_);
    dizi->addWidget(icerik_);
    auto *kart = new DpxKart(
        new DpxKartBasligi(Ikon{0xf080}, QColor(mavi600), QStringLiteral("Aylık karşılaştırma — son 6 ay")),
        govde);
    auto *dis = dpxDikeyDuzen(this);
    dis->addWidget(kart);
    ciz();
}

void FatAylikGrafik::aylarAyarla(QList<FatAylik> aylar) {
    aylar_ = std::move(aylar);
    ciz();
}

// Runs from the selector's callback and from calls in code; writing the value back keeps the
// selector right in the second case.
void FatAylikGrafik::tutarGosterAyarla(bool tutar) {
    tutar_ = tutar;
    secim_->setDeger(tutar);
    ciz();
}

QStringList FatAylikGrafik::ayEtiketleri() const {
    QStringList l;
    for (const FatAylik &a : fatGrafikAylari(aylar_))
        l << ayEtiketi(a.ay);
    return l;
}

QString FatAylikGrafik::dovizNotu() const {
    // isVisibleTo asks whether the note would show if the card did, so the answer is also right
    // before the card is on screen, and empty when the surrounding content is hidden.
    return not_->isVisibleTo(this) ? not_->text() : QString();
}

// Brings the widgets in line with aylar_ and tutar_. The empty text and the content exclude each
// other.
void FatAylikGrafik::ciz() {
    bos_->setVisible(aylar_.isEmpty());
    icerik_->setVisible(!aylar_.isEmpty());
    cizer_->ayarla(fatGrafikDegerleri(aylar_, tutar_), tutar_);
    QLayout *e = etiketler_->layout();
    dpxDuzeniBosalt(e);
    for (const QString &etiket : ayEtiketleri()) {
        auto *l = new QLabel(etiket, etiketler_);
        // The month comes from the server: shown as it stands, never read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignHCenter);
        l->setFont(dpxYazi(11));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri500)));
        // Equal stretch gives each month the same share of the row, which puts its label under the
        // group of bars.
        static_cast<QHBoxLayout *>(e)->addWidget(l, 1);
    }
    // The note matters just in the amount view; counts include invoices of every currency.
    not_->setVisible(tutar_ && fatGrafikDovizVar(aylar_));
}

} // namespace tarvix
