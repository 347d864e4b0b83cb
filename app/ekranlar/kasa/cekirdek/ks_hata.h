#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata_metni.h"
#include "app/ekranlar/kasa/cekirdek/ks_yazma.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// Every failure that reaches the till's screens, with a Turkish message fit to show as it is.
// Thrown as an exception. belirsiz: the write may have been recorded although no clear answer
// came; it may be sent again only with the same transaction id. ucYok: the server has no such
// till endpoint.
class KsHata : public ModulHatasi {
public:
    static inline const QString kUcYok =
        QStringLiteral("Zelpa Market masaüstü uçları sunucuda henüz etkin değil.");
    static inline const QString kOncekiBelirsiz =
        QStringLiteral("Önceki denemenin sonucu hâlâ belirsiz (kaydedilmiş olabilir): aynı işlem "
                       "numarasıyla tekrar deneyin — çift kayıt oluşmaz.");
    static inline const QString kBuyukOlasilikla = QStringLiteral(
        "Sunucu geçici bir hata verdi; işlem büyük olasılıkla kaydedilmedi. Emin olmak için aynı "
        "işlem numarasıyla tekrar deneyin — çift kayıt oluşmaz.");

    KsHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
           QString sunucuKodu = {}, bool belirsiz = false, bool ucYok = false, KsYazma yazma = KsYazma::yok);
    // The base's record as the till's, for that write.
    explicit KsHata(ModulHatasi temel, KsYazma yazma = KsYazma::yok, bool ucYok = false);

    const QString &mesaj() const { return message(); }
    ApiErrorKind tur() const { return kind(); }
    bool ucYok() const { return ucYok_; }
    // The write this failure belongs to; yok for a read.
    KsYazma yazma() const { return yazma_; }
    // The server code, else the data's "sebep".
    QString sebep() const;

    // The refusal shows that the server wrote nothing under the id: a changed amount or price,
    // a validation failure other than a pending approval, an unknown record. Only then may an
    // id that was sent before with an unclear outcome be settled as not recorded.
    bool yazilmadiginaKanit() const;
    // The same failure marked unclear, with mesaj, or by default the old message followed by a
    // line saying that an earlier attempt may have been recorded.
    KsHata belirsizOlarak(std::optional<QString> mesaj = std::nullopt) const;

    // The till's rule table; a write's kind names itself in the uncertain texts.
    static const ModulHataKurallari &kurallar(KsYazma yazma = KsYazma::yok);
    // Any caught error. A transport failure counts as a read; anything that is neither a till,
    // HTTP nor API error (an argument error, a programming error) gives kBeklenmeyen.
    static KsHata den(const std::exception &hata);
    static KsHata den(std::exception_ptr hata);
    // A transport failure of the shared client.
    static KsHata aktarimdan(const HttpHatasi &hata, KsYazma yazma = KsYazma::yok);
    // A reply that was no success: status (none when it had none) and decoded body.
    static KsHata yanittan(std::optional<int> durum, const Json &govde, KsYazma yazma = KsYazma::yok);
    // The till's record of that reply from the base record its table gave: a missing endpoint,
    // and a write the server says is still being written, are the till's own.
    static KsHata tamamla(ModulHatasi temel, std::optional<int> durum, const Json &govde, KsYazma yazma);

private:
    bool ucYok_ = false;
    KsYazma yazma_ = KsYazma::yok;
};
} // namespace tarvix
