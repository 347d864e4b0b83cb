#pragma once

// The home's monthly chart: for each of the last six months two bars side by side, incoming in
// blue and outgoing in green, as invoice counts or as Turkish lira amounts.

#include "app/ekranlar/fatura/fat_ozet.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <utility>

namespace tarvix {

template <class T> class DpxMiniSecim;

// The months drawn: the last six of those given, in their order.
QList<FatAylik> fatGrafikAylari(const QList<FatAylik> &aylar);
// One pair (incoming, outgoing) per month drawn: the counts, or the "TRY" amounts (other
// currencies are never converted or added).
QList<std::pair<double, double>> fatGrafikDegerleri(const QList<FatAylik> &aylar, bool tutar);
// Whether any month drawn has an amount in another currency than TRY.
bool fatGrafikDovizVar(const QList<FatAylik> &aylar);
// A bar's label: none at 0 or below; amounts of a million and more in "Mn", of a thousand in "B",
// one decimal; else the number without decimals.
QString fatGrafikEtiketi(double deger, bool tutar);

// Where the painter puts the bars of an area: the top 16 px for labels, groups of equal width, bars
// at most 22 wide with 4 px between them, standing on the bottom edge.
struct FatCubukCizimi {
    QRectF gelen, giden;
};
QList<FatCubukCizimi> fatCubukYerleri(const QList<std::pair<double, double>> &degerler, const QSizeF &alan);

// Where a pair's two labels start (their left edges), each written just above its own bar. A label
// is centred on its bar, but none is covered: the shorter bar's label, wider than its bar, leans
// away from the taller bar beside it rather than reaching over it; and labels wider than the bars
// that would overlap over the gap (the outgoing one, drawn last, hiding the incoming) where the two
// also share a height end and start at the gap's middle, each leaning outwards. `yukseklik` is the
// text's height.
std::pair<qreal, qreal> fatEtiketYerleri(const FatCubukCizimi &cubuklar, qreal gelenGenislik,
                                         qreal gidenGenislik, qreal yukseklik);

// The bar painter.
class FatCubukCizer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYukseklik = 170;
    explicit FatCubukCizer(QWidget *ust = nullptr);
    void ayarla(QList<std::pair<double, double>> degerler, bool tutar);
    const QList<std::pair<double, double>> &degerler() const { return degerler_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QList<std::pair<double, double>> degerler_;
    bool tutar_ = false;
};

// The card "Aylık karşılaştırma — son 6 ay". The count/amount choice starts at counts each time the
// card is made; new months keep it.
class FatAylikGrafik : public QWidget {
    Q_OBJECT
public:
    explicit FatAylikGrafik(QList<FatAylik> aylar, QWidget *ust = nullptr);

    void aylarAyarla(QList<FatAylik> aylar);
    bool tutarGoster() const { return tutar_; }
    void tutarGosterAyarla(bool tutar);
    FatCubukCizer *cizer() const { return cizer_; }
    QStringList ayEtiketleri() const;
    // The note about other currencies, when it shows.
    QString dovizNotu() const;

private:
    void ciz();

    QList<FatAylik> aylar_;
    bool tutar_ = false;
    QWidget *bos_;
    QWidget *icerik_;
    DpxMiniSecim<bool> *secim_;
    FatCubukCizer *cizer_;
    QWidget *etiketler_;
    class QLabel *not_;
};

} // namespace tarvix
