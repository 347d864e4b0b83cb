#pragma once

// The statement, invoices and quotes tabs as the detail screen hosts them. Each tab is a widget
// built from the loaded detail and the session's container (its client and reads); the screen
// builds it when the tab is selected and again only when what it is given here changes, so the
// tab keeps its own search, filters and page meanwhile.

#include "app/ekranlar/cari/cari_veri.h"

#include <functional>

class QWidget;

namespace tarvix {

class Kapsayici;

struct CariEkstreSekmeAyari {
    int limit = 500;                     // rows asked of the statement read
    std::function<void()> tumunuYukle{}; // asks for 5000 rows
};

QWidget *cariEkstreSekmesiKur(Kapsayici &kapsayici, const CariDetay &detay, const CariEkstreSekmeAyari &ayar);
// gecersizAdet: invoices left out of the totals (cancelled and rejected).
QWidget *cariFaturaSekmesiKur(Kapsayici &kapsayici, const CariDetay &detay, qint64 gecersizAdet);
QWidget *cariTeklifSekmesiKur(Kapsayici &kapsayici, const CariDetay &detay);

} // namespace tarvix
