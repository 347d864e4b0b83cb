#pragma once

#include "app/ekranlar/depo/depo_yazma.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/yuklenecek_gorsel.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The warehouse clients' base, the warehouse's transport over the modules' one: every warehouse
// client is a thin area client on it (the cards and movements' DepoIstemci, the product list's,
// the price agreements', the transfers', the counts', the assets', the currencies', the locations'
// and the dashboard's).
// Every write carries an operation id in "X-Istek-Kimligi" (a fresh one unless the caller keeps
// one for a retry); every failure is a DepoHata. A write whose outcome is open is never sent again
// by the client. Its calls touch the object only until their first wait.
class DepoIstemciTemeli {
public:
    using Alanlar = QList<std::pair<QString, QString>>;

    explicit DepoIstemciTemeli(Kapsayici &kapsayici);
    explicit DepoIstemciTemeli(HttpClient &client);

    HttpClient &client() const { return aktarim_.client(); }

protected:
    // Each returns the whole accepted envelope ("success" exactly true).
    QCoro::Task<Json> al(QString yol, Alanlar sorgu = {});
    // A JSON body, or a URL-encoded form.
    QCoro::Task<Json> gonder(QString yol, HttpGovde govde, QString islemId = {},
                             DepoYazma yazma = DepoYazma::hareket);
    // The answer object with "_kod" (its status, 0 without one) whatever its status or "success";
    // a body that is no object is the answer's failure.
    QCoro::Task<Json> gonderHam(QString yol, Json govde, QString islemId = {});
    // Multipart: the text fields in order, then each file under dosyaAlani; 180 s to send.
    QCoro::Task<Json> gonderDosyali(QString yol, Alanlar alanlar, QString dosyaAlani,
                                    YuklenecekGorseller dosyalar, QString islemId = {});

    // Limits every request of this client starts from (the shared client's when unset).
    HttpSureleri sureler_{};

private:
    ModulIstegi istek(QByteArray yontem, QString yol, HttpGovde govde, QString islemId,
                      DepoYazma yazma) const;

    ModulAktarim aktarim_;
};

} // namespace tarvix
