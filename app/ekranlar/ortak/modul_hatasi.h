#pragma once

#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// What every module's error record holds: the Turkish text and kind of ApiException, the answer's
// "data" object and "code", whether a write may have been carried out although no clear answer
// came (belirsiz), and whether the server refused the user's right itself (reddedildi). A module
// derives its own type (KsHata, CariHata …) and describes its rules in a ModulHataKurallari
// table (modul_hata_kurallari.h); the functions here apply it. What only one module knows stays in
// its type.
class ModulHatasi : public ApiException {
public:
    static inline const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");
    static inline const QString kIptal = QStringLiteral("İstek iptal edildi.");
    static inline const QString kYanitYok = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
    static inline const QString kBelirsiz =
        QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
    static inline const QString kBeklenmeyen = QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı.");

    ModulHatasi(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
                QString sunucuKodu = {}, bool belirsiz = false, bool reddedildi = false,
                bool yazilmadi = false);

    // The answer's "data" object (a module's table may add to it); empty when there was none.
    const Json &veri() const { return veri_; }
    // The answer's "code", trimmed; empty when there was none.
    const QString &sunucuKodu() const { return sunucuKodu_; }
    bool belirsiz() const { return belirsiz_; }
    bool reddedildi() const { return reddedildi_; }
    // The body of a write's answer said that nothing was written (the table's yazilmadi hook).
    bool yazilmadigiSoylendi() const { return yazilmadi_; }

    // The same failure marked uncertain, with that text.
    ModulHatasi belirsizKopyasi(QString mesaj) const;

    // Whether a server text may be shown: not empty, at most enFazla UTF-16 units, free of
    // "SQLSTATE". Every module's error record decides with this test.
    static bool guvenli(const QString &mesaj, int enFazla);

    // Whether a write's answer that was no success leaves its outcome open, by the table's
    // BelirsizYazma: a success status whose body is no object always does.
    static bool yazmaBelirsiz(const ModulHataKurallari &kurallar, std::optional<int> durum,
                              const Json &govde);
    // An answer that was no success: its status (none when it had none) and decoded body; yazma:
    // the request was a write.
    static ModulHatasi yanittan(const ModulHataKurallari &kurallar, std::optional<int> durum,
                                const Json &govde, bool yazma);
    // A transport failure without an answer (a module that reads an attached answer does so
    // before it asks here).
    static ModulHatasi aktarimdan(const ModulHataKurallari &kurallar, const HttpHatasi &hata, bool yazma);
    // A caught error that is neither the module's own nor a transport failure: an ApiException
    // keeps its text, status and kind, anything else is the table's unexpected failure.
    static ModulHatasi den(const ModulHataKurallari &kurallar, const std::exception &hata);
    static ModulHatasi beklenmeyen(const ModulHataKurallari &kurallar);

    // T::den of whatever the pointer holds; T's unexpected failure for nothing or a non-standard
    // exception. T needs den(const std::exception &), kurallar() and a constructor from the base.
    template <typename T> static T yakala(std::exception_ptr hata) {
        try {
            if (hata)
                std::rethrow_exception(hata);
        } catch (const std::exception &e) {
            return T::den(e);
        } catch (...) {
        }
        return T(beklenmeyen(T::kurallar()));
    }

private:
    Json veri_;
    QString sunucuKodu_;
    bool belirsiz_ = false;
    bool reddedildi_ = false;
    bool yazilmadi_ = false;
};

} // namespace tarvix
