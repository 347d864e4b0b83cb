#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

// Where the station wants the focus, and what it wants in view.
enum class IstasyonOdak { barkod, miktar, neden };
enum class IstasyonHedef { sonucKutusu, kaydetDugmesi };

// What the barcode station asks of its window; tests fill them with recordings.
struct IstasyonSorulari {
    std::function<void(const QString &mesaj, const QString &alt, bool hata)> bildirim;
    std::function<void(const QString &baslik, const QString &detay)> hata;
    std::function<QCoro::Task<std::optional<QString>>()> verilisYeriAdi;
    // The new-product window with the scanned barcode: the new card's id, none when closed.
    std::function<QCoro::Task<std::optional<qint64>>(QString barkod)> yeniUrun;
    // After each save, each line added to a transfer, a created product and a save whose
    // outcome is unknown: the host reloads what it shows.
    std::function<void()> kaydedildi;

    void bildir(const QString &mesaj, const QString &alt = {}, bool hataMi = false) const {
        if (bildirim)
            bildirim(mesaj, alt, hataMi);
    }
    void yenile() const {
        if (kaydedildi)
            kaydedildi();
    }
};

} // namespace tarvix
