/*
 * Turns a transition value into a scale and an opacity for each half of the login screen, by
 * linear interpolation between keyframes. Both halves share one time mapping and differ only in
 * their keyframes.
 */
#include "app/giris/giris_cizimleri.h"

#include <algorithm>
#include <array>

namespace tarvix {

// The keyframes must be in ascending x; outside their range the nearest end's y holds. With
// authCikis's depths, x = 0.775 lies halfway between 139 and 252 and gives 195.5.
double parcali(std::span<const QPointF> kareler, double x) {
    if (kareler.empty())
        return 0;
    if (x <= kareler.front().x())
        return kareler.front().y();
    for (size_t i = 1; i < kareler.size(); ++i) {
        if (kareler[i].x() >= x) {
            const QPointF &a = kareler[i - 1], &b = kareler[i];
            const double aralik = b.x() - a.x();
            return aralik <= 0 ? b.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / aralik;
        }
    }
    return kareler.back().y();
}

namespace {

// Both halves recede during the first 720 ms of the 1550 ms transition, then hold.
CikisDegeri cikis(double t, std::span<const QPointF> derinlik, std::span<const QPointF> opaklik) {
    const double u = std::clamp(t * 1550.0 / 720.0, 0.0, 1.0);
    const double z = parcali(derinlik, u);
    // Perspective seen from a distance of 1400: z = 252 gives 1400 / 1148, about 1.22.
    return {1400.0 / (1400.0 - z), parcali(opaklik, u)};
}

} // namespace

CikisDegeri authCikis(double t) {
    static constexpr std::array<QPointF, 3> derinlik{{{0, 0}, {0.55, 139}, {1, 252}}};
    static constexpr std::array<QPointF, 3> opaklik{{{0, 1}, {0.55, 0.7}, {1, 0}}};
    return cikis(t, derinlik, opaklik);
}

CikisDegeri markaCikis(double t) {
    static constexpr std::array<QPointF, 3> derinlik{{{0, 0}, {0.55, 89}, {1, 161}}};
    static constexpr std::array<QPointF, 3> opaklik{{{0, 1}, {0.55, 0.72}, {1, 0}}};
    return cikis(t, derinlik, opaklik);
}

} // namespace tarvix
