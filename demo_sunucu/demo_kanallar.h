#pragma once

// The demo company's sales channels and how each stands, from veri/kanallar.json: the one table
// the menu, the top bar's connection map, the home page, E-Ticaret Ayarları, the web store's
// overview and the marketplace hub read, so that every screen shows a channel the same way.

#include <QList>
#include <QString>

namespace tarvix::demo {

class DemoVeri;

enum class DemoKanalDurumu {
    Bagli,          // connected: its orders come in
    Pasif,          // set up once and turned off: its old orders stay, no new ones come
    Kurulmadi,      // not set up
    KurulumGerekli, // not set up, and the menu keeps its entry closed until it is
};

struct DemoKanal {
    QString kod;          // "trendyol"; "web" for the company's own store
    QString ad;           // as the settings list it
    QString menuAnahtari; // its sub-entry of the menu ("et-trendyol"); empty for the web store
    DemoKanalDurumu durum = DemoKanalDurumu::Kurulmadi;
    int pasifGun = 0; // a passive one: the days since it was turned off

    bool bagli() const { return durum == DemoKanalDurumu::Bagli; }
    // Set up at some time (connected or passive).
    bool kurulu() const { return durum == DemoKanalDurumu::Bagli || durum == DemoKanalDurumu::Pasif; }
};

// The channels in the table's order; a channel the table lacks counts as not set up.
QList<DemoKanal> demoKanallar(const DemoVeri &veri);
DemoKanal demoKanal(const DemoVeri &veri, const QString &kod);

} // namespace tarvix::demo
