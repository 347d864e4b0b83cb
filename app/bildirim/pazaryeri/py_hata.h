#pragma once

#include "app/bildirim/pazaryeri/py_hata_metni.h"
#include "app/ekranlar/ortak/modul_hatasi.h"

namespace tarvix {

class HttpHatasi;
struct HttpYanit;

// A failure of the marketplace alert client: the Turkish text, the status (0 when no answer
// came with one) and the kind. Its texts are its own (a status in the fallback, the shared
// client's transport texts), so it takes no rule table.
class PyHata : public ModulHatasi {
public:
    static inline const QString kOkumaYedegi = QStringLiteral("Bildirimler alınamadı.");
    static inline const QString kOkunduYedegi = QStringLiteral("Okundu olarak işaretlenemedi.");

    PyHata(QString message, int kod, ApiErrorKind kind);

    int durum() const { return kod().value_or(0); }

    // A read that was not accepted: the server's message of 1 to 200 characters, else
    // "Bildirimler alınamadı (HTTP <status>).".
    static PyHata okumadan(const HttpYanit &yanit);
    // A mark-read that was not accepted; the server's message is not used.
    static PyHata okundudan(const HttpYanit &yanit);
    // No answer: the shared client's text for the failure, with this client's fallback.
    static PyHata aktarimdan(const HttpHatasi &hata, const QString &yedek);
};

// The kind of a status: 401, 403, 404, 409, 422, 429 and 5xx have their own, the rest unknown.
ApiErrorKind pyHataTuru(int durum);

} // namespace tarvix
