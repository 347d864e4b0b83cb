/*
 * Turns the failures of a marketplace request into PyHata values holding a text, a status and a
 * kind. Refused answers keep their HTTP status; transport failures take their text and kind from
 * the shared client's conversion. In the other direction, pyHataMetni draws a loggable text from a
 * caught exception.
 */
#include "app/bildirim/pazaryeri/py_hata.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

PyHata::PyHata(QString message, int kod, ApiErrorKind kind) : ModulHatasi(std::move(message), kod, kind) {}

// A status of 0 or below stands for no HTTP answer and is not handed to durumTuru.
ApiErrorKind pyHataTuru(int durum) {
    return durum > 0 ? durumTuru(durum) : ApiErrorKind::unknown;
}

PyHata PyHata::okumadan(const HttpYanit &yanit) {
    QString mesaj;
    if (yanit.govde.is_object())
        mesaj = azS(azAlan(yanit.govde, "message")).trimmed();
    // A message of 201 characters is replaced whole, not cut; with status 500 the text becomes
    // "Bildirimler alınamadı (HTTP 500).".
    if (mesaj.isEmpty() || mesaj.size() > 200)
        mesaj = QStringLiteral("Bildirimler alınamadı (HTTP ") + QString::number(yanit.durum) +
                QStringLiteral(").");
    return PyHata(mesaj, yanit.durum, pyHataTuru(yanit.durum));
}

PyHata PyHata::okundudan(const HttpYanit &yanit) {
    return PyHata(QStringLiteral("Okundu olarak işaretlenemedi (HTTP ") + QString::number(yanit.durum) +
                      QStringLiteral(")."),
                  yanit.durum, pyHataTuru(yanit.durum));
}

PyHata PyHata::aktarimdan(const HttpHatasi &hata, const QString &yedek) {
    const ApiException api = api_hata::fromHttpError(hata, yedek);
    return PyHata(api.message(), api.kod().value_or(0), api.kind());
}

QString pyHataMetni(std::exception_ptr hata) {
    try {
        // Rethrowing lets the handlers sort the error by type. The pointer must hold an exception;
        // rethrow_exception does not allow a null one.
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("bilinmeyen hata");
    }
}

} // namespace tarvix
