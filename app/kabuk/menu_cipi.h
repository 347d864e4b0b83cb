#pragma once

#include "app/kit/ikon.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

namespace tarvix {

// The small chip in front of a menu sub-entry: the logo of a known marketplace, or the glyph of
// a symbol name the server uses ("bi-truck"), 26 × 18 pixels.
class MenuCipi : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kBoyut{26, 18};

    MenuCipi(std::optional<QString> pazaryeri, QString ikon, QWidget *ust = nullptr);

    // Whether a chip is worth showing: a known marketplace, or any symbol name.
    static bool gosterilir(const std::optional<QString> &pazaryeri, const QString &ikon);
    // The six marketplaces that have a logo.
    static bool bilinenPazaryeri(const std::optional<QString> &pazaryeri);

    // What the chip shows: the logo (when it could be loaded), else this glyph.
    bool logoGosteriliyor() const { return !logo_.isNull(); }
    Ikon simge() const { return simge_; }

    QSize sizeHint() const override { return kBoyut; }

    // The glyph as it is drawn: in its own style when the icon font has it there, else in the
    // solid style (the free regular face lacks some glyphs, such as the truck).
    static Ikon cizilecek(Ikon simge);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    // The glyph of a symbol name; an unknown name gets a circle rather than an empty chip.
    static Ikon biKarsiligi(const QString &ikon);

    QPixmap logo_;
    Ikon simge_;
};

} // namespace tarvix
