#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/paketleme/pk_hata_metni.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of a packing request, with a Turkish text fit to show. belirsiz: a write whose outcome
// is not known (it may have been carried out); yolYok: the server answered 404 without an object,
// it lacks the route. The server's own error code is data."kod" (hataKodu).
class PaketlemeHata : public ModulHatasi {
public:
    static inline const QString kKayitAcilmadi = QStringLiteral("Sunucu paketleme kaydı açmadı.");
    static inline const QString kVideoAcilmadi = QStringLiteral("Sunucu video kaydı açmadı.");

    explicit PaketlemeHata(ModulHatasi temel, bool yolYok = false);
    // A failure of our own reading (no status, no data, flags off).
    PaketlemeHata(QString mesaj, ApiErrorKind tur);

    bool yolYok() const { return yolYok_; }
    // The trimmed text of data."kod", "" when absent (the status is ApiException::kod()).
    QString hataKodu() const;
    bool kameraKapali() const { return hataKodu() == QLatin1String("kamera_kapali"); }
    bool tabloYok() const { return hataKodu() == QLatin1String("tablo_yok"); }
    // A 413 with no code or the code "tavan", or data."tavan" true.
    bool tavan() const;
    // A failure that may pass: open outcome, no status, 5xx, 408, 429, no network, a time-out.
    bool gecici() const;

    static const ModulHataKurallari &kurallar();
    static PaketlemeHata yanittan(std::optional<int> durum, const Json &govde, bool yazma);
    static PaketlemeHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    static PaketlemeHata den(const std::exception &hata);
    static PaketlemeHata den(std::exception_ptr hata);

private:
    bool yolYok_ = false;
};
} // namespace tarvix
