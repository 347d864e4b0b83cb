/*
 * Turns the amounts typed for a quote's lines into price, VAT, withholding and net figures. The
 * settings are built from the field texts first, with percents turned into fractions. netBrutDagit
 * then sums the amounts, has nbFiyatBul convert that sum to a single price, splits the price over
 * the lines in whole kuruş and passes each share to nbDokum. No state is kept between calls.
 */
#include "app/asistan/araclar/araclar_net.h"

#include "app/asistan/araclar/araclar_hesap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarvix::araclar {

namespace {

// Refused text counts as 0. The cap of 95 keeps the divisors 1 - pay and 1 - stopaj at 0.05 or
// more, so nbFiyatBul never divides by zero.
double oran95(const QString &metin) {
    return std::clamp(aracOku(metin, aracOranKurali()).value_or(0), 0.0, 95.0) / 100;
}

} // namespace

NbAyar NbAyar::metinlerden(const QString &belge, const QString &girdi, const QString &payYontemi,
                           const QString &kdvMetni, const QString &payMetni, const QString &stopajMetni) {
    NbAyar a;
    a.belge = belge == QLatin1String("smm") ? belge : QStringLiteral("fatura");
    a.pay = oran95(payMetni);
    a.stopaj = oran95(stopajMetni);
    // Needs no upper cap: VAT only ever makes a divisor larger.
    a.kdv = std::max(0.0, aracOku(kdvMetni, aracOranKurali()).value_or(0)) / 100;
    a.payYontemi = payYontemi == QLatin1String("net") ? payYontemi : QStringLiteral("brut");
    a.girdi =
        girdi == QLatin1String("fiyat") || girdi == QLatin1String("toplam") ? girdi : QStringLiteral("net");
    return a;
}

NbDokum NbDokum::operator+(const NbDokum &o) const {
    return {r2(fiyat + o.fiyat),   r2(kdv + o.kdv), r2(toplam + o.toplam), r2(stopaj + o.stopaj),
            r2(tahsil + o.tahsil), r2(net + o.net), r2(pay + o.pay)};
}

double nbFiyatBul(const NbAyar &ayar, double tutar) {
    const double t = _n(tutar);
    if (ayar.girdi == QLatin1String("fiyat"))
        return t;
    // On a receipt the typed total is what is collected, price + VAT - withholding; on an invoice
    // it is price + VAT, so 1200 at 20 % VAT gives 1000.
    if (ayar.girdi == QLatin1String("toplam"))
        return ayar.makbuz() ? t / (1 - ayar.stopaj + ayar.kdv) : t / (1 + ayar.kdv);
    if (ayar.makbuz())
        return t / (1 - ayar.stopaj);
    // For a net of 800 and a share of 0.20, "net" gives 960 and "brut" gives 1000; nbDokum undoes
    // the same step to get back to 800.
    return ayar.payYontemi == QLatin1String("net") ? t * (1 + ayar.pay) : t / (1 - ayar.pay);
}

NbDokum nbDokum(const NbAyar &ayar, double fiyat) {
    NbDokum d;
    const double x = r2(fiyat);
    d.fiyat = x;
    d.kdv = r2(ayar.kdv * x);
    double kalan = 0;
    if (ayar.makbuz()) {
        d.stopaj = r2(ayar.stopaj * x);
        kalan = x - d.stopaj;
    } else {
        kalan = ayar.payYontemi == QLatin1String("net") ? x / (1 + ayar.pay) : (1 - ayar.pay) * x;
    }
    d.net = r2(kalan);
    d.toplam = r2(x + d.kdv);
    d.tahsil = r2(x + d.kdv - d.stopaj);
    // Taken as the remainder, not from the rate, so net and pay add up to the price after
    // rounding.
    d.pay = r2(x - d.net);
    return d;
}

NbSonuc netBrutDagit(const QList<double> &tutarlar, const NbAyar &ayar) {
    QList<double> v;
    v.reserve(tutarlar.size());
    for (double t : tutarlar)
        v.append(std::max(0.0, _n(t)));
    const double T = std::accumulate(v.begin(), v.end(), 0.0);
    const double H = jsRound(nbFiyatBul(ayar, T) * 100 + 0.0000001);
    QList<double> b(v.size()), kesir(v.size());
    double dagitilan = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        // Three net amounts of 10 at a "brut" share of 0.05 give H = 3158 kuruş, or 1052.67 a
        // line. The floors add up to 3156, and the 2 left over go to the first two lines: 1053,
        // 1053, 1052. A zero sum gives zero shares instead of 0 / 0.
        const double p = T > 0 ? v.at(i) * H / T : 0;
        // The small addition stops a whole share that floating point left just below its integer
        // from losing a kuruş.
        b[i] = std::floor(p + 0.000001);
        kesir[i] = p - b.at(i);
        dagitilan += b.at(i);
    }
    const double kalan = H - dagitilan;
    QList<qsizetype> sira(v.size());
    std::iota(sira.begin(), sira.end(), 0);
    // Stable, so among equal remainders the earlier line gets the extra kuruş.
    std::stable_sort(sira.begin(), sira.end(),
                     [&](qsizetype x, qsizetype y) { return kesir.at(x) > kesir.at(y); });
    for (qsizetype i = 0; i < sira.size() && i < static_cast<qsizetype>(kalan); ++i)
        b[sira.at(i)] += 1;
    NbSonuc s;
    for (double kurus : b) {
        s.satirlar.append(nbDokum(ayar, kurus / 100));
        // Adds the rounded lines, so each total matches its column; its VAT can differ by some
        // kuruş from VAT worked out on the whole price.
        s.toplam = s.toplam + s.satirlar.last();
    }
    return s;
}

} // namespace tarvix::araclar
