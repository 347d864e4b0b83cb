#pragma once

#include <QList>

#include <chrono>

namespace tarvix {

// When the session restore asks the server again after a failure, and after how many failures the
// login screen is shown while the retries go on. Tests pass short intervals.
struct OturumYenilemeTakvimi {
    // The waits after the first failures, in order; every later failure waits sonrakiAralik.
    QList<std::chrono::milliseconds> ilkAraliklar{std::chrono::seconds(1), std::chrono::seconds(2),
                                                  std::chrono::seconds(3), std::chrono::seconds(5)};
    std::chrono::milliseconds sonrakiAralik{std::chrono::seconds(15)};
    int girisEkraniHatasi = 5;

    // The wait after failure number i, counted from 0.
    std::chrono::milliseconds bekleme(int i) const {
        return i >= 0 && i < ilkAraliklar.size() ? ilkAraliklar[i] : sonrakiAralik;
    }
};

} // namespace tarvix
