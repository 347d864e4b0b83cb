#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/ekranlar/kasa/cekirdek/ks_yazma.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The till's transport, over the modules' one (ModulAktarim): its time limits, the idempotency
// header of its writes, what counts as a success ("success" exactly true), and every failure as a
// KsHata read by the till's table for the write's kind. It never retries and never logs; a write
// without a valid transaction id is never sent. The sale's client and each back-office area's
// client put their calls on it.
class KasaAktarim {
public:
    using Sorgu = QList<std::pair<QString, QString>>;
    using TokenOkuyucu = std::function<QCoro::Task<std::optional<QString>>()>;
    using OturumBittiIsleyici = std::function<QCoro::Task<>()>;

    static constexpr std::chrono::milliseconds kOkumaSuresi{30000};
    static constexpr std::chrono::milliseconds kYazmaGonderimSuresi{15000};
    static constexpr std::chrono::milliseconds kYazmaAlimSuresi{20000};
    static constexpr std::chrono::milliseconds kIdempotentSure{30000};
    static constexpr std::chrono::milliseconds kIslemDurumuSuresi{15000};

    // Over the container's shared client, with the stored token as the token reader and, as the
    // session-expired handler, deleting that token and raising the unauthorised signal.
    explicit KasaAktarim(Kapsayici &kapsayici);
    explicit KasaAktarim(HttpClient &client, TokenOkuyucu tokenOku = {},
                         OturumBittiIsleyici oturumBitti = {});

    HttpClient &client() const { return aktarim_.client(); }
    // The modules' transport under the till's rules, for a request none of the calls below
    // makes (a multipart write); over another client (the PIN unlock's own) with istemciIcin.
    const ModulAktarim &modulAktarimi() const { return aktarim_; }
    static ModulAktarim istemciIcin(HttpClient &client);
    // The reply limit of the idempotent writes (kIdempotentSure); fault tests shorten it.
    void idempotentSureAyarla(std::chrono::milliseconds sure) { idempotentSure_ = sure; }
    // For requests that run on a client of their own (the PIN unlock).
    const TokenOkuyucu &tokenOku() const { return tokenOku_; }
    const OturumBittiIsleyici &oturumBitti() const { return oturumBitti_; }

    // A GET with the query; a transport failure becomes KsHata::aktarimdan as a read.
    QCoro::Task<HttpYanit> _get(QString yol, Sorgu sorgu = {},
                                std::optional<std::chrono::milliseconds> sure = {});
    // The same GET with the answer's body left as bytes (HttpYanit::bayt), for the caller to decode
    // off the UI thread with httpGovdesiniCoz; a failure is read as _get reads it.
    QCoro::Task<HttpYanit> _getBayt(QString yol, Sorgu sorgu = {},
                                    std::optional<std::chrono::milliseconds> sure = {});
    // A JSON POST; anahtar, when not empty, goes in "X-Istek-Kimligi".
    QCoro::Task<HttpYanit> _post(QString yol, Json govde, QString anahtar = {},
                                 std::optional<std::chrono::milliseconds> sure = {},
                                 KsYazma yazma = KsYazma::yok);
    // The envelope of a success (status below 400, an object whose "success" is true); anything
    // else throws KsHata::yanittan.
    static Json _zarf(const HttpYanit &yanit, KsYazma yazma = KsYazma::yok);
    // The envelope's "data" object of a success (an empty object when it has none).
    static Json _veri(const HttpYanit &yanit, KsYazma yazma = KsYazma::yok);
    // An idempotent write of that kind: the body goes unchanged, its "islem_id" also in
    // "X-Istek-Kimligi"; a body without a valid id fails at once with "Geçersiz islem_id: …" and
    // sends nothing.
    QCoro::Task<KasaHamYanit> idempotentYaz(QString yol, Json govde, KsYazma yazma);
    // What the server knows of an idempotent write. The id is checked before any request.
    QCoro::Task<KasaIslemDurumu> islemDurumu(QString islemId);

    // The transaction id of a write body; throws std::invalid_argument ("Geçersiz islem_id: …")
    // when it is not valid, before anything is sent.
    static QString islemIdDenetle(const QString &islemId);

private:
    ModulAktarim aktarim_;
    TokenOkuyucu tokenOku_;
    OturumBittiIsleyici oturumBitti_;
    std::chrono::milliseconds idempotentSure_ = kIdempotentSure;
};

// The process's till transport over the shared client.
KasaAktarim &kasaAktarimProvider(Kapsayici &kapsayici);

} // namespace tarvix
