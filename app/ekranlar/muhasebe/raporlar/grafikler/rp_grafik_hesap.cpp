/*
 * Turns report series into chart geometry without painting. The scale comes first: rpSeriOlcegi
 * gathers the extremes of both series lists and rpOlcek rounds them to an axis. rpDegerY then maps
 * a value to a pixel height through that scale and an RpYerlesim, and bars and line points both go
 * through it, so they must be given the same scale to line up. The functions keep no state between
 * calls, and values that are not finite are skipped before they reach a sum or a coordinate.
 */
#include "app/ekranlar/muhasebe/raporlar/grafikler/rp_grafik_hesap.h"

#include "app/core/tr_bicim.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

bool sonlu(double v) {
    return std::isfinite(v);
}

std::optional<double> deger(const RpSeri &s, int i) {
    if (i < 0 || i >= s.degerler.size() || !sonlu(s.degerler.at(i)))
        return std::nullopt;
    return s.degerler.at(i);
}

} // namespace

RpOlcekDegeri rpOlcek(double enKucuk, double enBuyuk) {
    double alt = std::min(enKucuk, 0.0);
    double ust = std::max(enBuyuk, 0.0);
    if (!sonlu(alt) || !sonlu(ust)) {
        alt = 0;
        ust = 1;
    }
    // A flat range, such as a chart of zeros, is widened to 1; otherwise log10 below would get 0
    // and the step would not be finite.
    if (ust - alt < 1e-9)
        ust = alt + 1;
    // For 0 to 870 the raw step is 217.5, the power of ten is 100 and r is 2.175, so the step
    // becomes 2.5 × 100 = 250 and the top 1000.
    const double ham = (ust - alt) / 4;
    const double buyukluk = std::pow(10.0, std::floor(std::log10(ham)));
    const double r = ham / buyukluk;
    const double carpan = r <= 1 ? 1 : r <= 2 ? 2 : r <= 2.5 ? 2.5 : r <= 5 ? 5 : 10;
    const double adim = carpan * buyukluk;
    // The 1e-9 keeps a bound that is already a multiple of the step from being pushed one step
    // further by rounding error.
    return {.adim = adim,
            .alt = std::floor(alt / adim + 1e-9) * adim,
            .ust = std::ceil(ust / adim - 1e-9) * adim};
}

RpOlcekDegeri rpSeriOlcegi(const QList<RpSeri> &sutunlar, const QList<RpSeri> &cizgiler) {
    double enKucuk = 0, enBuyuk = 0;
    for (const QList<RpSeri> *liste : {&sutunlar, &cizgiler})
        for (const RpSeri &s : *liste)
            for (const double v : s.degerler)
                if (sonlu(v)) {
                    enKucuk = std::min(enKucuk, v);
                    enBuyuk = std::max(enBuyuk, v);
                }
    return rpOlcek(enKucuk, enBuyuk);
}

double rpDegerY(double v, const RpOlcekDegeri &o, const RpYerlesim &y) {
    // Pixels grow downwards: o.alt lands on the lower edge of the plot and o.ust 8 px below the
    // top of the chart.
    return y.alt() - (v - o.alt) / (o.ust - o.alt) * y.plotYuksekligi();
}

QList<double> rpIzgaraDegerleri(const RpOlcekDegeri &o) {
    QList<double> l;
    // Counting whole steps and multiplying keeps rounding errors from adding up or dropping the
    // last line.
    const int sayi = int(std::lround((o.ust - o.alt) / o.adim));
    for (int j = 0; j <= sayi; ++j) {
        double v = o.alt + j * o.adim;
        if (std::abs(v) < o.adim / 1000)
            v = 0;
        l.append(v);
    }
    return l;
}

double rpCubukGenisligi(double slot, int k) {
    if (k < 1)
        return 0;
    // The group takes 72 % of the slot, gaps included: a 50 px slot with two bars gives (36 − 2) /
    // 2 = 17 px each.
    double d = (0.72 * slot - 2.0 * (k - 1)) / k;
    d = std::min(d, 18.0);
    return std::max(d, 1.5);
}

std::optional<QRectF> rpCubuk(const RpYerlesim &y, const RpOlcekDegeri &o, int i, int s, int k, double v) {
    if (!sonlu(v) || std::abs(v) < 1e-9 || k < 1)
        return std::nullopt;
    const double w = y.slotGenisligi();
    const double d = rpCubukGenisligi(w, k);
    const double grup = y.slotBasi(i) + (w - (k * d + 2.0 * (k - 1))) / 2;
    const double x = grup + s * (d + 2);
    const double yv = rpDegerY(v, o, y);
    const double y0 = rpDegerY(0, o, y);
    // A small value still gets a bar 1 px high, growing away from the zero line on its own side.
    const double h = std::max(std::abs(yv - y0), 1.0);
    if (v >= 0) {
        const double taban = std::max(yv, y0);
        return QRectF(x, taban - h, d, h);
    }
    return QRectF(x, std::min(yv, y0), d, h);
}

QList<QPointF> rpCizgiNoktalari(const RpSeri &seri, const RpYerlesim &y, const RpOlcekDegeri &o) {
    QList<QPointF> l;
    for (int i = 0; i < y.n; ++i)
        if (const std::optional<double> v = deger(seri, i))
            l.append(QPointF(y.slotOrtasi(i), rpDegerY(*v, o, y)));
    return l;
}

int rpEtiketAdimi(double genislik, int n) {
    // The maximum keeps the divisor positive on very narrow charts. At 504 px ten labels fit, so
    // 24 slots give a step of 3.
    const double sigan = std::max((genislik - 64) / 44, 1.0);
    return std::max(int(std::ceil(n / sigan)), 1);
}

QList<int> rpGosterilenEtiketler(double genislik, int n) {
    QList<int> l;
    const int m = rpEtiketAdimi(genislik, n);
    for (int i = 0; i < n; i += m)
        l.append(i);
    return l;
}

QList<RpLejant> rpLejantlar(const QList<RpSeri> &sutunlar, const QList<RpSeri> &cizgiler) {
    QList<RpLejant> l;
    if (sutunlar.size() + cizgiler.size() < 2)
        return l;
    for (const RpSeri &s : sutunlar) {
        QColor r = s.renk;
        if (s.beklenen)
            r.setAlphaF(0.45f);
        l.append({r, s.ad, false});
    }
    for (const RpSeri &s : cizgiler)
        l.append({s.renk, s.ad, true});
    return l;
}

QString rpGrafikIpucu(int i, const QStringList &etiketler, const QList<RpSeri> &sutunlar,
                      const QList<RpSeri> &cizgiler) {
    QString metin = i >= 0 && i < etiketler.size() ? etiketler.at(i) : QString();
    for (const QList<RpSeri> *liste : {&sutunlar, &cizgiler})
        for (const RpSeri &s : *liste)
            if (const std::optional<double> v = deger(s, i))
                metin += u'\n' + s.ad + QStringLiteral(": ") + crPara(*v, QStringLiteral("TRY"));
    return metin;
}

bool rpGrafikBos(const QList<RpSeri> &sutunlar, const QList<RpSeri> &cizgiler) {
    for (const QList<RpSeri> *liste : {&sutunlar, &cizgiler})
        for (const RpSeri &s : *liste)
            for (const double v : s.degerler)
                if (sonlu(v) && std::abs(v) > 0.004)
                    return false;
    return true;
}

QList<RpYay> rpHalkaYaylari(const QList<RpDilim> &dilimler) {
    QList<RpYay> l;
    double toplam = 0;
    for (const RpDilim &d : dilimler)
        if (sonlu(d.deger))
            toplam += std::max(d.deger, 0.0);
    if (toplam <= 0.004)
        return l;
    double bas = 0;
    for (const RpDilim &d : dilimler) {
        if (!sonlu(d.deger) || d.deger <= 0)
            continue;
        // The total holds the same positive slices, so the arcs close the circle: 30 and 10 give
        // 270° from 0 and 90° from 270.
        const double aci = d.deger / toplam * 360;
        l.append({bas, aci, d.renk});
        bas += aci;
    }
    return l;
}

} // namespace tarvix
