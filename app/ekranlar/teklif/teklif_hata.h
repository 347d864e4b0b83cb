#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// The failure every quote operation throws and every quote screen shows. Besides the Turkish
// text, status and kind it carries the answer's content (veri(): the body's top-level keys other
// than "success", "message" and "data", with "data"'s entries over them) and tells what a screen
// does next: repeat under the same client key (belirsiz), reload (a 409, kilit for a sent
// document), go to the web panel (sunucudaYok), hide the action (yetkiReddi), offer sending
// without a share link (baglantiKapali). Every server text it shows passed ModulHatasi::guvenli.
class TeklifHata : public ModulHatasi {
public:
    static inline const QString kBelirsiz = QStringLiteral(
        "Sunucudan yanıt alınamadı; işlem kaydedilmiş olabilir. Tekrar denediğinizde çift kayıt oluşmaz.");
    static inline const QString kSunucudaYok =
        QStringLiteral("Bu özellik sunucuda henüz etkin değil. Web panelinden kullanabilirsiniz.");
    static inline const QString kBelgeYok =
        QStringLiteral("Belge bulunamadı ya da görüntüleme yetkiniz yok.");
    static inline const QString kKilitli =
        QStringLiteral("Bu belge gönderildiği için kilitli. Değişiklik için yeni revizyon oluşturun.");
    static inline const QString kCakisma =
        QStringLiteral("İşlem belgenin şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin.");
    static inline const QString kBaglantiYok =
        QStringLiteral("Paylaşım bağlantısı şu an oluşturulamıyor (sunucu bileşeni eksik). Bağlantısız "
                       "gönderim kullanılabilir.");
    static inline const QString kBelgeDonmedi = QStringLiteral("Sunucu belgeyi döndürmedi.");

    TeklifHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
               bool belirsiz = false, bool yetkiReddi = false);
    explicit TeklifHata(ModulHatasi temel);

    // The rule table: statuses, the transport's texts with the module's uncertain text, the
    // content as the record's data, which 403 refuses the right, which 5xx wrote nothing.
    static const ModulHataKurallari &kurallar();
    // The server codes of a 409 and their texts.
    static std::optional<QString> kodMetni(const QString &kod);

    // An answer that was not accepted (status none for no status); yazma: it answered a write.
    static TeklifHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    // A failure of the shared client; an attached answer is read by yanittan.
    static TeklifHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    static TeklifHata den(const std::exception &hata);
    static TeklifHata den(std::exception_ptr hata);
    // The failure of a creation whose accepted answer lacks the new document or line.
    static TeklifHata belirsizYazma();

    // The server's code is sunucuKodu(): the content's "kod", trimmed (kod() is the status, as
    // in every module's record).
    // A 403 whose code is "yetki_yok" or "onay_yetkisi_yok".
    bool yetkiReddi() const { return reddedildi(); }
    // A 404 whose body is no object: the route does not exist on this server.
    bool sunucudaYok() const;
    // A 409 of a sent document.
    bool kilit() const;
    // A 409 "onay_bekliyor" or "onay_gerekli": a manager's approval is missing.
    bool onayYetkisiYok() const;
    // "g0f_gerekli" with a 5xx: no share link can be made now.
    bool baglantiKapali() const;

    // The content of an answer body: its top-level keys other than "success", "message" and
    // "data", with the entries of "data" laid over them.
    static Json icerik(const Json &govde);
    // The same taken out of a body no longer needed: its values are moved, not copied.
    static Json icerik(Json &&govde);

private:
    bool sunucudaYok_ = false;
};
} // namespace tarvix
