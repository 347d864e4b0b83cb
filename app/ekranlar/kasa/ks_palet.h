#pragma once

#include "app/core/tema.h"

#include <QEvent>
#include <QRgb>
#include <QWidget>

namespace tarvix {

// The till's colours: a light and a dark set that the cashier switches between. Everything drawn
// inside the sale screen reads them through KsPalet::of at paint time; windows opened from it lie
// outside the scope and stay light. Two palettes are equal when their dark flags are: the colours
// never differ between two palettes of the same flag.
struct KsPalet {
    bool koyu = false;
    QRgb zemin;            // the whole sale screen
    QRgb yuzey;            // panels, cards, tiles, unselected basket lines
    QRgb altYuzey;         // the basket footer
    QRgb pasifKart;        // the tile of a product without a usable price
    QRgb kenar;            // borders of panels, tiles and image boxes
    QRgb ayrac;            // the divider under the basket header
    QRgb satirAyrac;       // the divider under each basket line
    QRgb metin;            // names, amounts, totals, titles
    QRgb ikincilMetin;     // secondary text, enabled small icons
    QRgb soluk;            // captions, hints, the note line, line details
    QRgb ikincilSoluk;     // "TOPLAM", row labels, the empty-basket line
    QRgb silik;            // faint icons: disabled small buttons, image placeholders
    QRgb pasifDugme;       // the disabled pay button
    QRgb seciliSatir;      // the selected basket line
    QRgb fiyat;            // the price on a product tile
    QRgb vurgu;            // accent
    QRgb tehlike;          // delete, clear, discount, "Fiyatsız"
    QRgb uyari;            // "Stok yok", cache errors
    QRgb gorselZemin;      // the product image box
    QRgb ustCubuk;         // top bar
    QRgb ustCubukKenar;    // top bar's bottom border
    QRgb ustCubukMetin;    // top bar's title
    QRgb ustDugme;         // icons and labels of the top-bar buttons
    QRgb okuyucuEtiket;    // small labels in the reader strip
    QRgb ustDugmeUzerinde; // a top-bar button under the mouse
    QRgb marka;            // the till icon, the reader's barcode icon
    QRgb okuyucuZemin;
    QRgb okuyucuKenar;
    QRgb okuyucuMetin;
    QRgb okuyucuIpucu;
    QRgb tusZemin; // a plain key cap
    QRgb tusKenar;
    QRgb tusMetin;

    static const KsPalet &acik();
    static const KsPalet &karanlik();
    static const KsPalet &sec(bool koyu) { return koyu ? karanlik() : acik(); }

    // The palette of the nearest KsPaletKapsami above w (w itself included); light without one.
    static const KsPalet &of(const QWidget *w);

    // The theme the views under the sale screen use: the light palette hands taban back as it
    // is, the dark one a dark copy built from its own colours.
    MasaustuTemasi tema(const MasaustuTemasi &taban) const;

    friend bool operator==(const KsPalet &a, const KsPalet &b) { return a.koyu == b.koyu; }
};

// A subtree that hands one palette down. Switching to the other palette applies its theme to the
// subtree and tells every widget under it (the event of ksPaletOlayi, then a repaint); a palette
// of the same flag changes nothing, so nothing under it is redrawn.
class KsPaletKapsami : public QWidget {
    Q_OBJECT
public:
    explicit KsPaletKapsami(const KsPalet &palet = KsPalet::acik(), QWidget *ust = nullptr);

    const KsPalet &palet() const { return *palet_; }
    void paletAyarla(const KsPalet &palet);

Q_SIGNALS:
    void paletDegisti();

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void temayiUygula();

    const KsPalet *palet_;
};

// The event every widget under a scope receives when the scope's palette turns light or dark;
// widgets that keep colours outside paintEvent (style sheets, labels) re-read them on it.
QEvent::Type ksPaletOlayi();

} // namespace tarvix
