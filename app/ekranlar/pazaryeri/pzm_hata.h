#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/pazaryeri/pzm_hata_metni.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// The one failure of the marketplace hub: the Turkish text the user sees, the status and kind, and
// what only the hub knows: whether a write's outcome is open (sonucBelirsiz, only for writes),
// whether the server lacks the endpoint (rotaYok, an older server), which right a refusal named
// (yetenek). The server's code (sunucuKodu) is "data"."kod", else the body's "kod", lower-cased.
class PzmHata : public ModulHatasi {
public:
    static inline const QString kRotaYok = QStringLiteral(
        "Bu özellik sunucuda henüz etkin değil. Sunucu güncellendikten sonra yeniden deneyin; o "
        "zamana kadar web panelini kullanabilirsiniz.");
    static inline const QString kBelirsiz = QStringLiteral(
        "Sunucudan yanıt alınamadı; işlemin yapılıp yapılmadığı belirsiz. Yeniden göndermeden önce "
        "durumu sorgulayın.");

    PzmHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
            QString sunucuKodu = {}, QString yetenek = {}, bool sonucBelirsiz = false, bool rotaYok = false);
    explicit PzmHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    // The transport failures' texts (the answers follow rules of their own, yanittan).
    static const ModulHataKurallari &kurallar();

    // A failure of the shared HTTP client; an attached answer is read by yanittan.
    static PzmHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // An answer the client refused: its status (none: it had none) and decoded body.
    static PzmHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    static PzmHata den(const std::exception &hata);
    static PzmHata den(std::exception_ptr hata);

    // The text of a server code, or none.
    static std::optional<QString> kodMetni(const QString &kod, const Json &veri);
    // The refusal text of a right's key.
    static QString yetkiMetni(const QString &anahtar);

    bool sonucBelirsiz() const { return belirsiz(); }
    bool rotaYok() const { return rotaYok_; }
    const QString &yetenek() const { return yetenek_; }
    // Seconds to wait before another attempt: "bekle_sn", else "tekrar_sn" of the data; 0 when none.
    qint64 bekleSn() const;
    // A later attempt may succeed.
    bool gecici() const;
    // A 403 that names the profit right (the user may not see profit and cost).
    bool karYetkisiYok() const;

private:
    QString yetenek_;
    bool rotaYok_ = false;
};
} // namespace tarvix
