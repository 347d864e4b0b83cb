#pragma once

// For benches that time a step by running it again and again (a drawing, a layout, a parse): its
// median, 95th percentile and longest over the runs after a warm-up, and the line it is reported
// on against its aim.

#include <QElapsedTimer>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <vector>

namespace tarvix::bench {

struct TekrarOlcumu {
    double ortanca = 0;
    double p95 = 0;
    double enCok = 0;
};

// is run once to warm up (fonts, caches), then tekrar times, each timed alone.
inline TekrarOlcumu tekrarla(int tekrar, const std::function<void()> &is) {
    is();
    std::vector<double> sureler;
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer saat;
        saat.start();
        is();
        sureler.push_back(double(saat.nsecsElapsed()) / 1e6);
    }
    std::sort(sureler.begin(), sureler.end());
    if (sureler.empty())
        return {};
    return {sureler[sureler.size() / 2], sureler[std::size_t(double(sureler.size() - 1) * 0.95)],
            sureler.back()};
}

// Prints the step's line, median and longest, with its aim for the median when it has one (a
// negative aim: a figure shown for reading, a yardstick or a part of a measured step); whether
// the aim is met.
[[nodiscard]] inline bool tekrarSatiriYaz(const char *ad, const TekrarOlcumu &o, double hedef = -1) {
    const bool tamam = hedef < 0 || o.ortanca <= hedef;
    std::printf("%-44s ortanca %7.2f ms  en_cok %7.2f", ad, o.ortanca, o.enCok);
    if (hedef >= 0)
        std::printf("  hedef ≤ %.2f%s", hedef, tamam ? "" : "  KAÇTI");
    std::printf("\n");
    return tamam;
}

// A figure's line with no aim: a yardstick or a part of a measured step, shown for reading.
inline void tekrarYaz(const char *ad, const TekrarOlcumu &o) {
    (void)tekrarSatiriYaz(ad, o);
}

} // namespace tarvix::bench
