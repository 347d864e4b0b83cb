/*
 * Computes the rates from a small table and the day alone, so the same currency and bulletin day
 * give the same figures on every call; the only state is the euro's jump day. A day is first moved
 * to its bulletin day, then the selling rate is built from growth, wave and jump, and the other
 * three rates follow from it.
 */
#include "demo_sunucu/demo_kur_bulteni.h"

#include <cmath>
#include <iterator>

namespace tarvix::demo {

namespace {

struct Taban {
    const char *kod;
    int birim;
    double satis; // the selling rate on the reference day
    double evre;  // where its wave stands on that day
};

// On 2026-12-28: the levels the demo's documents were written with.
constexpr Taban kTabanlar[] = {{"USD", 1, 41.3578, 0.4},
                               {"EUR", 1, 47.9875, 1.3},
                               {"GBP", 1, 55.4295, 2.1},
                               {"CHF", 1, 52.1140, 2.9},
                               {"JPY", 100, 26.5120, 3.7}};
constexpr qint64 kReferansGun = 2461403; // 2026-12-28 as a Julian day
constexpr double kYillikArtis = 0.25;
constexpr double kEuroSicramasi = 1.036;

double yuvarla4(double x) {
    return std::round(x * 10000.0) / 10000.0;
}

} // namespace

// Stored as a bulletin day because kur compares it with one: a Saturday given here raises the euro
// from Friday's bulletin on.
DemoKurBulteni::DemoKurBulteni(QDate sicramaGunu) : sicrama_(bultenGunu(sicramaGunu)) {}

QDate DemoKurBulteni::bultenGunu(QDate gun) {
    if (!gun.isValid())
        return {};
    while (gun.dayOfWeek() > 5)
        gun = gun.addDays(-1);
    return gun;
}

const QStringList &DemoKurBulteni::kodlar() {
    static const QStringList kKodlar = [] {
        QStringList l;
        for (const Taban &t : kTabanlar)
            l << QString::fromLatin1(t.kod);
        return l;
    }();
    return kKodlar;
}

std::optional<DemoKur> DemoKurBulteni::kur(const QString &kod, const QDate &gun) const {
    const QDate b = bultenGunu(gun);
    if (!b.isValid())
        return std::nullopt;
    const Taban *taban = nullptr;
    for (const Taban &t : kTabanlar)
        if (kod == QLatin1String(t.kod))
            taban = &t;
    if (!taban)
        return std::nullopt;
    const double gunFarki = double(b.toJulianDay() - kReferansGun);
    // Taking off the wave's value on the reference day makes it zero there, so the dollar sells at
    // exactly 41.3578 that day.
    const double dalga = 0.006 * (std::sin(gunFarki * 0.21 + taban->evre) - std::sin(taban->evre));
    double satis = taban->satis * std::pow(1 + kYillikArtis, gunFarki / 365.0) * (1 + dalga);
    if (kod == u"EUR" && sicrama_.isValid() && b >= sicrama_)
        satis *= kEuroSicramasi;
    DemoKur k;
    k.birim = taban->birim;
    k.dovizSatis = yuvarla4(satis);
    // Taken from the unrounded selling rate, so roundings do not add up: 41.3578 gives 41.2834.
    k.dovizAlis = yuvarla4(satis * 0.9982);
    k.efektifSatis = yuvarla4(satis * 1.0015);
    k.efektifAlis = yuvarla4(satis * 0.9968);
    return k;
}

} // namespace tarvix::demo
