#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/okuma_tekrari.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// A downloaded file: its bytes, the name the server gave it (already a safe base name, empty
// without one) and its content type in lower case.
struct RpIndirme {
    QByteArray baytlar;
    QString dosyaAdi;
    QString icerikTuru;
};

// The one carrier of the report and accounting requests (per session, rpTasiyiciProvider), over
// the module transport. Reads take the shared client's limits; a write waits 120 s to send a
// multipart body and its own receive limit when given; a file waits 90 s. Every failure is an
// RpHata; a plain 403 reports the request's right (rpYetenekIcin) to the refused set before it
// is thrown. It repeats nothing: the read caches retry by rpYenidenDene.
class RpTasiyici {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kCokParcaGonderim{120000};
    static constexpr std::chrono::milliseconds kIndirmeSuresi{90000};
    // Told of every right the server refused; what it throws is swallowed.
    using RedBildir = std::function<void(const QString &anahtar)>;

    explicit RpTasiyici(Kapsayici &oturum);
    RpTasiyici(HttpClient &istemci, RedBildir redBildir);

    // The accepted envelope's "data" as an object (empty when it is none).
    QCoro::Task<Json> getir(QString yol, Json sorgu = nullptr) const;
    // The whole accepted envelope. kimlik goes in "X-Istek-Kimligi" (empty: none).
    QCoro::Task<Json> yaz(QString yol, HttpGovde govde, QString kimlik,
                          std::optional<std::chrono::milliseconds> zaman = std::nullopt) const;
    QCoro::Task<RpIndirme> indir(QString yol, Json sorgu = nullptr) const;

    // A query without its null and empty-text values, in order; values keep their type. Null
    // stays null.
    static Json temiz(const Json &sorgu);
    // The file name of a Content-Disposition header value, reduced to a safe base name.
    static QString dosyaAdiOku(const QString &baslik);

private:
    ModulAktarim aktarim_;
};

RpTasiyici &rpTasiyiciProvider(Kapsayici &oturum);

// The right key a request needs, empty when none is remembered for it ("/finans/hesaplar").
QString rpYetenekIcin(const QString &yol, const QString &yontem);

// The reports' and accounting's refresh counter: F5, "Yenile" and every accounting write step it.
class RpTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit RpTazeleme(Kapsayici &) {}
    RpTazeleme() = default;
};

RpTazeleme &rpTazelemeProvider(Kapsayici &oturum);
void rpTazele(Kapsayici &oturum);

// The retry rule of the report and accounting reads: 1 s, then 2 s; never after a programming
// fault, an answer below 500, a cancel or an unreadable answer.
std::optional<std::chrono::milliseconds> rpYenidenDene(int deneme, std::exception_ptr hata);

// How a retry waits; tests hand their own.
using RpBekleme = OkumaBekleme;
QCoro::Task<> rpTekrarBekle(std::chrono::milliseconds sure);

// Runs a read, retrying it by rpYenidenDene; the last failure is rethrown unchanged.
template <typename T>
QCoro::Task<T> rpOkumaTekrarli(std::function<QCoro::Task<T>()> eylem, RpBekleme bekle = rpTekrarBekle) {
    return okumaTekrarli<T>(std::move(eylem), rpYenidenDene, std::move(bekle));
}

} // namespace tarvix
