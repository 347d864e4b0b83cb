#pragma once

#include "app/kit/dpx_durum_karti.h"

#include <exception>
#include <functional>

namespace tarvix {

// What an agency view that is no list shows while it has no data: the busy bar while the first
// load runs (no error), else the failure: a refused right as the lock, a server without the
// agency as "not on this server yet", any other as its text in red ("Veri alınamadı." for a
// failure that is no server error), each with "Tekrar dene" when a retry is given. The list
// screens show these states in their own card (DpxListeKarti).
class DjDurumKarti : public DpxDurumKarti {
    Q_OBJECT
public:
    explicit DjDurumKarti(std::exception_ptr hata, std::function<void()> tekrar = {},
                          Cerceve cerceve = Cerceve::kart, QWidget *ust = nullptr);

    static Ayar ayari(std::exception_ptr hata, std::function<void()> tekrar, Cerceve cerceve);
};

} // namespace tarvix
