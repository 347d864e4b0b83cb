#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace tarvix {

// The kit's seven tones. Each is a pair of one hue, a pale tint for backgrounds and a strong
// colour for icons and figures; wherever a tone is shown both colours come from here, so a
// screen that picks a tone always gets the same pair.
class DpxRenk {
public:
    enum Ton { mavi, amber, kirmizi, yesil, mor, camgobegi, gri };

    constexpr DpxRenk(Ton ton = mavi) : ton_(ton) {}

    // In their declared order.
    static constexpr std::array<Ton, 7> degerler{mavi, amber, kirmizi, yesil, mor, camgobegi, gri};

    constexpr Ton ton() const { return ton_; }
    QColor acik() const; // pale tint
    QColor koyu() const; // strong colour
    QString ad() const;  // "kirmizi"
    // "DpxRenk.kirmizi"
    QString toString() const;

    friend constexpr bool operator==(DpxRenk, DpxRenk) = default;

private:
    Ton ton_;
};

} // namespace tarvix
