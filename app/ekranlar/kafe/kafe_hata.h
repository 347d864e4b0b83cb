#pragma once

#include "app/ekranlar/kafe/kafe_hata_metni.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// The cafe's one error record, thrown by KafeIstemci and the write flows, with a Turkish message
// fit to show as it is. belirsiz: a write may have been stored although no clear answer came; it
// may go again only with the same request id. ucYok: the cafe's desktop endpoints are not live on
// this server.
class KafeHata : public ModulHatasi {
public:
    static inline const QString kBelirsiz =
        QStringLiteral("Sunucudan kesin yanıt alınamadı; işlem kaydedilmiş olabilir. Aynı işlem numarasıyla "
                       "tekrar deneyin — çift kayıt oluşmaz.");
    static inline const QString kUcYok =
        QStringLiteral("Zelpa Kafe masaüstü uçları sunucuda henüz etkin değil.");
    static inline const QString kOncekiBelirsiz =
        QStringLiteral("Önceki denemenin sonucu hâlâ belirsiz: aynı işlem numarasıyla tekrar deneyin — çift "
                       "kayıt oluşmaz.");

    KafeHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
             QString sunucuKodu = {}, bool belirsiz = false, bool ucYok = false);
    explicit KafeHata(ModulHatasi temel);

    // The cafe's table of transport failures and of when a write stays open (the answers' texts
    // are the cafe's own, yanittan).
    static const ModulHataKurallari &kurallar();

    const QString &mesaj() const { return message(); }
    ApiErrorKind tur() const { return kind(); }
    bool ucYok() const { return ucYok_; }

    // The code (compared in upper case) is the server code or the data's "sebep".
    bool kodMu(const QString &kod) const;
    bool adisyonKapali() const;
    bool durumDegisti() const;
    bool kasaPaylasimli() const;
    bool kasaAyariGerekli() const;
    // The data's "toplam", else its "kalan", as a number; none when neither reads as one.
    std::optional<double> sunucuToplami() const;
    // The refusal proves that the write was not stored, so an id sent before with an unclear
    // outcome may be settled as not written.
    bool yazilmadiginaKanit() const;
    // The same failure marked uncertain, its message followed by the earlier-attempt sentence.
    KafeHata belirsizOlarak() const;

    // A transport failure of the shared client; an attached reply is read as a reply.
    static KafeHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // A reply that was no success: status (none when it had none) and decoded body.
    static KafeHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    // Any caught error: a KafeHata as it is, a transport failure as a read, another API error
    // with its text, status and kind, anything else "Sunucudan beklenmeyen bir yanıt alındı.".
    static KafeHata den(const std::exception &hata);
    static KafeHata den(std::exception_ptr hata);
    // The error of one failed send of a write: a KafeHata as it is, anything else uncertain (a
    // reply that could not be read may still have been stored); after an earlier uncertain send
    // of the same id, a failure that does not prove the write absent stays uncertain.
    static KafeHata gonderimHatasi(std::exception_ptr hata, bool oncekiBelirsiz);

private:
    bool ucYok_ = false;
};
} // namespace tarvix
