#pragma once

// The report charts' records and their layout maths, apart from the painters so that tests
// check the geometry without pixels: the value axis, the slots, the bars, the lines' points, the
// label thinning, the legend, the tooltips and the ring's arcs. NaN and infinite values mean "no
// value" everywhere.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

struct RpSeri {
    QString ad;
    QColor renk;
    QList<double> degerler; // one per slot; may be shorter than the slots
    bool beklenen = false;  // projected amounts: translucent bars with an outline
};

struct RpDilim {
    double deger = 0;
    QString etiket;
    QColor renk;
};

struct RpLejant {
    QColor renk;
    QString ad;
    bool cizgi = false;
    bool operator==(const RpLejant &) const = default;
};

struct RpOlcekDegeri {
    double adim = 1;
    double alt = 0;
    double ust = 1;
};

// The value axis for the smallest and the largest value: always holding zero, about four steps
// of 1, 2, 2.5, 5 or 10 times a power of ten.
RpOlcekDegeri rpOlcek(double enKucuk, double enBuyuk);

// The plot area of a chart W × H with n slots.
struct RpYerlesim {
    static constexpr double kSol = 56;
    static constexpr double kUst = 8;
    double genislik = 0;
    double yukseklik = 0;
    int n = 0;

    // Whether anything is painted at all.
    bool cizilir() const { return n > 0 && genislik > 68 && yukseklik > 34; }
    double sag() const { return genislik - 8; }
    double alt() const { return yukseklik - 22; }
    double plotYuksekligi() const { return yukseklik - 30; }
    double slotGenisligi() const { return n > 0 ? (genislik - 64) / n : 0; }
    double slotBasi(int i) const { return kSol + i * slotGenisligi(); }
    double slotOrtasi(int i) const { return slotBasi(i) + slotGenisligi() / 2; }
};

// The scale of every finite value of the series, starting from 0.
RpOlcekDegeri rpSeriOlcegi(const QList<RpSeri> &sutunlar, const QList<RpSeri> &cizgiler);
double rpDegerY(double v, const RpOlcekDegeri &o, const RpYerlesim &y);
// The grid's values from the lower to the upper bound, a value within step/1000 of 0 set to 0.
QList<double> rpIzgaraDegerleri(const RpOlcekDegeri &o);

// The width of each of k bars in a slot w wide (2 px apart, at most 18, at least 1.5).
double rpCubukGenisligi(double slot, int k);
// Bar s of slot i with value v: its rectangle, none when it draws nothing.
std::optional<QRectF> rpCubuk(const RpYerlesim &y, const RpOlcekDegeri &o, int i, int s, int k, double v);

// A line series' points at the slot centres of the slots with a value.
QList<QPointF> rpCizgiNoktalari(const RpSeri &seri, const RpYerlesim &y, const RpOlcekDegeri &o);
// Dots on the lines up to 24 slots.
inline bool rpNoktaliMi(int n) {
    return n <= 24;
}

// Every m-th slot label is drawn, from the first: at most one per 44 px of plot width.
int rpEtiketAdimi(double genislik, int n);
QList<int> rpGosterilenEtiketler(double genislik, int n);

// The legend entries: none for a single series; bars first.
QList<RpLejant> rpLejantlar(const QList<RpSeri> &sutunlar, const QList<RpSeri> &cizgiler);
// Slot i's tooltip: its label, then "ad: money" per series with a value there.
QString rpGrafikIpucu(int i, const QStringList &etiketler, const QList<RpSeri> &sutunlar,
                      const QList<RpSeri> &cizgiler);
// No series has a value above 0.004 in size: the empty message lies over the chart.
bool rpGrafikBos(const QList<RpSeri> &sutunlar, const QList<RpSeri> &cizgiler);

// One arc of the ring, in degrees from 12 o'clock, clockwise.
struct RpYay {
    double baslangic = 0;
    double aci = 0;
    QColor renk;
};
// The arcs of the slices above zero; empty when the total is none (a grey full ring).
QList<RpYay> rpHalkaYaylari(const QList<RpDilim> &dilimler);

} // namespace tarvix
