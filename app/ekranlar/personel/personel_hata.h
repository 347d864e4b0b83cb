#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/personel/personel_hata_metni.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

class HttpHatasi;

// A failure of a staff request, with one Turkish text fit to show. Every server text passes
// ModulHatasi::guvenli before it is shown, whatever the status; a write whose outcome is open
// says so with belirsiz, and rotaYok tells that this server has no staff endpoint at all.
class PersonelHata : public ModulHatasi {
public:
    static inline const QString kRotaYok =
        QStringLiteral("Personel Yönetimi masaüstü uçları sunucuda henüz etkin değil.");
    static inline const QString kBelirsizMetin = QStringLiteral(
        "Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini listeden kontrol edin.");
    // The second line under an uncertain outcome's text.
    static inline const QString kListeyiYenile = QStringLiteral("Listeyi yenileyip kontrol edin.");

    explicit PersonelHata(ModulHatasi temel, bool rotaYok = false);

    bool rotaYok() const { return rotaYok_; }
    // Field key → its message (a list's texts joined by a blank), from the data's "errors" (else
    // "hatalar"), in the server's order; empty texts left out.
    QList<std::pair<QString, QString>> hatalar() const;

    // The staff module's rule table.
    static const ModulHataKurallari &kurallar();
    // An answer the envelope check refused (status 0 or none for an answer without one).
    static PersonelHata yanittan(std::optional<int> durum, const Json &govde, bool yazma);
    // A transport failure without an answer.
    static PersonelHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // Anything a staff operation can throw.
    static PersonelHata den(const std::exception &hata);
    static PersonelHata den(std::exception_ptr hata);

private:
    bool rotaYok_ = false;
};
} // namespace tarvix
