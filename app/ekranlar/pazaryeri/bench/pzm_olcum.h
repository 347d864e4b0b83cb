#pragma once

// What the marketplace benches share over bench/olcum.h: the line a series is reported on, its
// median and worst against the aim for the worst.

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tarvix::bench {

// Prints the series' median and worst, the name padded to adGenisligi, with whether the worst
// stays within hedef (an aim of 0 or less: a figure shown for reading, no verdict); that answer.
[[nodiscard]] inline bool hedefSatiriYaz(const char *ad, std::vector<double> v, double hedef,
                                         int adGenisligi) {
    std::sort(v.begin(), v.end());
    const double o = v.empty() ? 0 : v[v.size() / 2], e = v.empty() ? 0 : v.back();
    std::printf("%-*s ortanca %7.2f ms  en kötü %7.2f ms  %s\n", adGenisligi, ad, o, e,
                hedef <= 0   ? ""
                : e <= hedef ? "(hedefte)"
                             : "(hedef aşıldı)");
    return hedef <= 0 || e <= hedef;
}

} // namespace tarvix::bench
