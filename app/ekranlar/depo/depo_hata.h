#pragma once

#include "app/ekranlar/depo/depo_yazma.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// Every failure of the warehouse module, with the shared client's Turkish texts (the server's own
// message whatever its length, else the status's text). belirsiz: a write may have been carried
// out although no clear answer came (a reply lost after sending, 502/503/504/522/524, a 5xx or
// success status whose body cannot be read); it is never sent again by the client.
class DepoHata : public ModulHatasi {
public:
    static inline const QString kYanitsizYazma =
        QStringLiteral("Sunucudan yanıt alınamadı. Kaydın düşüp düşmediğini son hareketlerden kontrol edin.");
    static inline const QString kYanitsizHam =
        QStringLiteral("Sunucudan yanıt alınamadı. İşlemin geçip geçmediğini listeden kontrol edin.");
    static inline const QString kYanitsizFiyat = QStringLiteral(
        "Sunucudan yanıt alınamadı. Değişikliğin uygulanıp uygulanmadığını İşlem Geçmişi'nden kontrol edin.");

    explicit DepoHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    // The warehouse's table for a write of that kind.
    static const ModulHataKurallari &kurallar(DepoYazma yazma = DepoYazma::hareket);
    // An answer that was no success (status none when it had none); yazma: it answered a write.
    static DepoHata yanittan(std::optional<int> durum, const Json &govde, bool yazma,
                             DepoYazma tur = DepoYazma::hareket);
    // A transport failure: a read keeps the shared client's text (time-out, refused connection,
    // certificate, TLS); a write without an answer is uncertain, of kind network, whatever
    // stopped it.
    static DepoHata aktarimdan(ModulHatasi temel, const HttpHatasi &hata, bool yazma);
    // Any caught failure as the record an editor's save shows: the module's own as it is, any
    // other with the text the module's alerts give it.
    static DepoHata den(const std::exception &hata);
};

// Whether a caught failure left a write's outcome unknown.
bool depoBelirsiz(const std::exception_ptr &hata);
bool depoBelirsiz(const std::exception &hata);

} // namespace tarvix
