#pragma once

#include "app/ekranlar/dijital/dj_hata_metni.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// The failure every agency operation throws and every agency screen shows (djHataMetni). Besides
// the Turkish text, status and kind it carries the answer's "data" (veri), whether a write may
// have been carried out although no clear answer came (belirsiz) and, for a refused profile save,
// the profile that already exists (mevcutId). Every server text it shows passed
// ModulHatasi::guvenli (300 characters, 200 for a 5xx); a 403 shows the server's own text only
// where the caller keeps it (the AI paths), else "Bu işlem için yetkiniz yok.".
class DjHata : public ModulHatasi {
public:
    static inline const QString kBelirsiz =
        QStringLiteral("Sunucudan yanıt alınamadı; kaydın düşüp düşmediğini kontrol edin.");
    static inline const QString kAiBelirsiz =
        QStringLiteral("Zelpa AI geç yanıt verdi; içeriğin üretilip üretilmediği belli değil. İçerik "
                       "takviminden kontrol edin.");
    static inline const QString kDosyaOkunamadi = QStringLiteral("Dosya okunamadı: ");

    DjHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
           bool belirsiz = false, bool reddedildi = false);
    explicit DjHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    // The statuses' texts, the transport's, the uncertain write's; every 403 refuses the right.
    static const ModulHataKurallari &kurallar();

    // An answer that was not accepted (status none for no status). ai: it answered one of the AI
    // generation writes (their wording for an open outcome, which counts as a write's);
    // kalici403: a 403 shows the server's safe text; yazma: it answered a write.
    static DjHata yanittan(std::optional<int> durum, const Json &govde, bool ai = false,
                           bool kalici403 = false, bool yazma = false);
    // A failure of the shared client; an attached answer is read by yanittan with ai for both
    // AI switches.
    static DjHata aktarimdan(const HttpHatasi &hata, bool ai = false, bool yazma = false);
    static DjHata den(const std::exception &hata);
    static DjHata den(std::exception_ptr hata);

    // The profile the refusal names: "mevcut_id", else "mevcut_profil_id", else "profil_id" of
    // veri; 0 when none.
    qint64 mevcutId() const;
};
} // namespace tarvix
