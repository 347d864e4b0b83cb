#pragma once

#include "app/ekranlar/fatura/fat_hata_metni.h"
#include "app/ekranlar/fatura/fat_uc.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// The failure every invoice operation throws and every invoice screen shows. Besides the Turkish
// text, status and kind it tells whether a write's outcome is open (belirsiz), whether the server
// is too old to know the endpoint (etkinDegil) and which right a 403 named (yetenek). The server's
// code (sunucuKodu) is "data"."kod" or the body's "kod", lower-cased.
class FatHata : public ModulHatasi {
public:
    static inline const QString kEtkinDegil = QStringLiteral(
        "Bu özellik sunucuda henüz etkin değil. Sunucu güncellendikten sonra yeniden deneyin; o "
        "zamana kadar web panelini kullanabilirsiniz.");
    static inline const QString kBelirsiz = QStringLiteral(
        "Sunucudan yanıt alınamadı; işlemin yapılıp yapılmadığı belirsiz. Yeniden göndermeden önce "
        "durumu kontrol edin.");

    FatHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
            QString sunucuKodu = {}, QString yetenek = {}, bool belirsiz = false, bool etkinDegil = false);
    explicit FatHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    const QString &yetenek() const { return yetenek_; }
    bool etkinDegil() const { return etkinDegil_; }

    // The rule table of transport failures (the answers follow rules of their own, yanittan).
    static const ModulHataKurallari &kurallar();

    // A failure of the shared HTTP client; an attached answer is read by yanittan.
    static FatHata aktarimdan(const HttpHatasi &hata, bool f1Canli = false, FatUc uc = FatUc::yeni,
                              bool yazma = false);
    // An answer the client refused (status 0: none).
    static FatHata yanittan(std::optional<int> durum, const Json &govde, bool f1Canli, bool yazma = false,
                            FatUc uc = FatUc::yeni);
    static FatHata den(const std::exception &hata);
    static FatHata den(std::exception_ptr hata);

    // The fixed failures of a download that brought no file.
    static const FatHata &bosDosya();
    static const FatHata &dosyaYerine();

    static std::optional<QString> kodMetni(const QString &kod, const Json &veri);
    static QString yetkiMetni(const QString &anahtar);

    bool webdeAcilir() const;
    QStringList alternatifler() const;
    bool belgeYok() const;
    bool guncelDegil() const;
    bool bulunamadi() const;
    // A refusal that proves that nothing was written, also after an earlier send of the same id
    // was left open: an issue's preview token the server no longer holds or that has run out
    // (an issued token answers its first result, whatever its age).
    bool yazilmadiginaKanit() const;
    // Field name → its first message, in the answer's order; blank ones left out.
    QList<std::pair<QString, QString>> hatalar() const;
    QList<qint64> eksikIdler() const;

private:
    QString yetenek_;
    bool etkinDegil_ = false;
};
} // namespace tarvix
