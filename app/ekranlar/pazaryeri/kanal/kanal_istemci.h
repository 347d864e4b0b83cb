#pragma once

// The client of the idefix and Shopier screens, whose server speaks its own envelope paths
// ("/kanal-siparis", "/kanal-idefix/", "/kanal-shopier/") instead of the hub's channel model, and
// the one outcome rule of their writes.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>

namespace tarvix {

class HttpClient;
class Kapsayici;

// How a write ended: done, refused for certain, or unknown (it may have reached the server or
// the marketplace).
enum class KanalSonuc { tamam, hata, belirsiz };

// One outcome of a write for the screen: the kind and the text to show.
struct KanalYazimSonucu {
    KanalSonuc sonuc = KanalSonuc::tamam;
    QString metin;
};

// A failed write is refused for certain only when the server answered with a status below 500
// and a readable envelope; a lost reply, a time-out, a 5xx, an unreadable answer or any other
// error leaves it open.
KanalSonuc kanalHataSonucu(const std::exception_ptr &hata);
// The text of a failure: the server's or the status's message, else the fixed text.
QString kanalHataMetni(const std::exception_ptr &hata);
inline const QString kKanalGenelHata = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");
// The dialog text of an open outcome, with the advice what to check first; a server text that
// differs from its status's fixed text follows after "Sunucu: ".
QString kanalBelirsizMetni(const std::exception_ptr &hata, const QString &oneri);
// "http://" or "https://" (any letter case) and at least one character, no white space anywhere.
bool kanalHttpMi(const QString &metin);

// Reads through the shared envelope rule ("success" true whatever the status); writes POST JSON
// with "X-Istek-Kimligi" (the caller keeps the id while the same input may go again) and a longer
// answer limit, never sent twice by the client.
class KanalIstemci {
public:
    static constexpr bool kOturumaAit = true;
    // The idefix operations and fetches may keep the server waiting on the marketplace.
    static constexpr std::chrono::milliseconds kIslemSuresi{130000};
    // Shopier's long work (a dated fetch, opening categories).
    static constexpr std::chrono::milliseconds kUzunSure{200000};

    explicit KanalIstemci(Kapsayici &kapsayici);
    explicit KanalIstemci(HttpClient &client);

    // The idefix reads the server may take long to answer (a preparation, a category's
    // attributes).
    static constexpr std::chrono::milliseconds kUzunOkuma{90000};

    // The envelope's "data" as an object (empty when it is none); alim unset: the client's
    // default limit.
    QCoro::Task<Json> oku(QString yol, AzSorgu sorgu = {},
                          std::optional<std::chrono::milliseconds> alim = std::nullopt) const;
    // The whole accepted envelope; alim unset: the client's default limit.
    QCoro::Task<Json> yaz(QString yol, Json govde, QString kimlik,
                          std::optional<std::chrono::milliseconds> alim = std::nullopt) const;

private:
    ModulAktarim aktarim_;
};

// The request id of one write, "pzm-" and the shared secure form: kept while the same input goes
// again after an open outcome (the server then answers as it did the first time), renewed for
// changed input and after a settled outcome.
class KanalKimligi {
public:
    QString al(const QString &girdi);
    void sonuc(KanalSonuc sonuc);
    const QString &kimlik() const { return kimlik_; }

private:
    QString girdi_, kimlik_;
};

// The envelope's "message" as text ("" when there is none).
QString kanalMesaj(const Json &zarf);

} // namespace tarvix
