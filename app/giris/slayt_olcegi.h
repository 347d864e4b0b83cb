#pragma once

namespace tarvix {

// How large a slide is drawn: its size against the full one (1) and the lines its title may take.
// A long title in a narrow panel gets a fourth line rather than losing its end.
struct SlaytOlcegi {
    double oran = 1;
    int baslikSatiri = 3;

    bool operator==(const SlaytOlcegi &) const = default;
};

} // namespace tarvix
