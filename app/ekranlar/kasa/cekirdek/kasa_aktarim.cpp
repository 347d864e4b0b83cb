/*
 * Builds the till's GET and POST requests, hands them to one ModulAktarim and turns each answer
 * into data or a thrown KsHata. The write kind travels inside the request as a plain integer, so
 * the error reader can pick the rule table for it when a request fails. Answers that do arrive
 * pass through _zarf, which decides success; _veri, idempotentYaz and islemDurumu all build on it.
 * Transaction ids are checked before a request is built.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <stdexcept>

namespace tarvix {

namespace {

// The session-expired handler: the token goes first, so the sign-out the signal starts finds
// none to send again.
QCoro::Task<> oturumuBitir(TokenStorage *tokenlar, UnauthorizedSignal *sinyal) {
    co_await tokenlar->clearToken();
    sinyal->bump();
}

// A request's kind is its KsYazma: the table and the till's own readings follow it.
class KsHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &istek) const override {
        return KsHata::kurallar(KsYazma(istek.tur));
    }
    // Without an answer only the base error and the write kind are known. With one, its status and
    // body complete the error, and status 0 is passed on as no status at all.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        const KsYazma yazma = KsYazma(b.istek.tur);
        if (!b.yanit)
            return std::make_exception_ptr(KsHata(std::move(temel), yazma));
        const HttpYanit &y = *b.yanit;
        return std::make_exception_ptr(KsHata::tamamla(
            std::move(temel), y.durum ? std::optional<int>(y.durum) : std::nullopt, y.govde, yazma));
    }
};

// The reader holds no state, so one const instance, made on first use, serves every transport
// built here, including those from istemciIcin.
ModulAktarim::Ayar ksAyar() {
    static const auto okuyucu = std::make_shared<const KsHataOkuyucu>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::basariSart};
}

} // namespace

// Returns its argument so a caller can check and assign in one step. Inside the coroutines here
// the throw is kept in the task and reaches the caller at its co_await.
QString KasaAktarim::islemIdDenetle(const QString &islemId) {
    if (!ksIslemIdGecerli(islemId))
        throw std::invalid_argument((QStringLiteral("Geçersiz islem_id: ") + islemId).toStdString());
    return islemId;
}

// The init captures look the services up now, not when the handlers run. The lambdas keep raw
// pointers, so the container's TokenStorage and UnauthorizedSignal must outlive this object and
// any copy of its handlers.
KasaAktarim::KasaAktarim(Kapsayici &kapsayici)
    : KasaAktarim(
          kapsayici.al<HttpClient>(),
          [tokenlar = &kapsayici.al<TokenStorage>()]() { return tokenlar->readToken(); },
          [tokenlar = &kapsayici.al<TokenStorage>(), sinyal = &kapsayici.al<UnauthorizedSignal>()]() {
              return oturumuBitir(tokenlar, sinyal);
          }) {}

// aktarim_ receives neither handler; they are stored and handed out by tokenOku() and
// oturumBitti(). Both default to an empty std::function, which throws when called, so test them
// first.
KasaAktarim::KasaAktarim(HttpClient &client, TokenOkuyucu tokenOku, OturumBittiIsleyici oturumBitti)
    : aktarim_(client, ksAyar()), tokenOku_(std::move(tokenOku)), oturumBitti_(std::move(oturumBitti)) {}

ModulAktarim KasaAktarim::istemciIcin(HttpClient &client) {
    return ModulAktarim(client, ksAyar());
}

QCoro::Task<HttpYanit> KasaAktarim::_get(QString yol, Sorgu sorgu,
                                         std::optional<std::chrono::milliseconds> sure) {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    // sure replaces the reply limit alone; without it a read waits 30000 ms.
    istek.sureler.alim = sure.value_or(kOkumaSuresi);
    return aktarim_.ham(std::move(istek));
}

QCoro::Task<HttpYanit> KasaAktarim::_getBayt(QString yol, Sorgu sorgu,
                                             std::optional<std::chrono::milliseconds> sure) {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu), .yanitTuru = HttpYanitTuru::bayt};
    istek.sureler.alim = sure.value_or(kOkumaSuresi);
    return aktarim_.ham(std::move(istek));
}

QCoro::Task<HttpYanit> KasaAktarim::_post(QString yol, Json govde, QString anahtar,
                                          std::optional<std::chrono::milliseconds> sure, KsYazma yazma) {
    // The back office's ordinary writes (KsYazma::yok) set values again: their failures are
    // read as a read's.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(anahtar),
                      .tur = int(yazma),
                      .yazmaMi = yazma != KsYazma::yok};
    // The sending limit stays fixed whatever the caller passes. With the defaults, an idempotent
    // write has 15000 ms to send and 30000 ms for the reply, an ordinary one 15000 and 20000.
    istek.sureler.gonderim = kYazmaGonderimSuresi;
    istek.sureler.alim = sure.value_or(kYazmaAlimSuresi);
    return aktarim_.ham(std::move(istek));
}

Json KasaAktarim::_zarf(const HttpYanit &yanit, KsYazma yazma) {
    const Json &govde = yanit.govde;
    // The order of the tests matters: looking up a missing key in a const Json is undefined, and
    // get<bool> throws on a non-boolean. So a 200 answer with "success": 1 counts as a failure and
    // ends in KsHata, not in a JSON type error.
    const bool basari = yanit.durum < 400 && govde.is_object() && govde.contains("success") &&
                        govde["success"].is_boolean() && govde["success"].get<bool>();
    if (!basari)
        throw KsHata::yanittan(yanit.durum == 0 ? std::nullopt : std::optional<int>(yanit.durum), govde,
                               yazma);
    return azM(govde);
}

Json KasaAktarim::_veri(const HttpYanit &yanit, KsYazma yazma) {
    // The envelope is a temporary that lives until the end of this statement; to split the
    // expression, first store the envelope by value.
    return azM(azAlan(_zarf(yanit, yazma), "data"));
}

QCoro::Task<KasaHamYanit> KasaAktarim::idempotentYaz(QString yol, Json govde, KsYazma yazma) {
    // Must stay before the next line, which moves govde away: the id is read out of the body, so
    // header and body carry the same one.
    const QString islemId = islemIdDenetle(ksS(azAlan(govde, "islem_id")));
    const HttpYanit yanit = co_await _post(std::move(yol), std::move(govde), islemId, idempotentSure_, yazma);
    // Kept by value because both the data and the message are read from it. A refused write throws
    // here, under its own kind.
    const Json zarf = _zarf(yanit, yazma);
    KasaHamYanit sonuc{.veri = azM(azAlan(zarf, "data")), .mesaj = ksS(azAlan(zarf, "message"))};
    co_return sonuc;
}

QCoro::Task<KasaIslemDurumu> KasaAktarim::islemDurumu(QString islemId) {
    islemIdDenetle(islemId);
    Sorgu sorgu{{QStringLiteral("islem_id"), islemId}};
    // Asks with its own 15000 ms limit instead of the usual 30000 ms of a read.
    const HttpYanit yanit =
        co_await _get(QStringLiteral("/kasa/islem"), std::move(sorgu), kIslemDurumuSuresi);
    co_return KasaIslemDurumu::json(_veri(yanit));
}

KasaAktarim &kasaAktarimProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaAktarim>();
}

} // namespace tarvix
