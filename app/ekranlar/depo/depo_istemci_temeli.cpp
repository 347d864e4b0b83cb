/*
 * Builds warehouse requests as ModulIstegi values and sends them through aktarim_, a transport set
 * up with an error reader that answers in DepoHata. Writes pass through istek(), which gives them
 * an operation id and stores their DepoYazma kind in tur; the reader later casts tur back to pick
 * the error rules. al, gonder and gonderDosyali leave the judging of the envelope to the
 * transport, while gonderHam inspects the raw answer itself.
 */
#include "app/ekranlar/depo/depo_istemci_temeli.h"

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <chrono>

namespace tarvix {

namespace {

constexpr std::chrono::milliseconds kDosyaGonderimSuresi{180000};

class DepoHataOkuyucu final : public ModulHataOkuyucu {
public:
    // Reverses the int(yazma) cast made in istek(). al() leaves tur at its default, and that value
    // goes through the same cast.
    const ModulHataKurallari &kurallar(const ModulIstegi &istek) const override {
        return DepoHata::kurallar(DepoYazma(istek.tur));
    }
    // With transport details present, aktarimdan also learns whether the request was a write;
    // without them the error is only wrapped. Both branches give a DepoHata, so a caller needs one
    // catch type.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (b.aktarim)
            return std::make_exception_ptr(
                DepoHata::aktarimdan(std::move(temel), *b.aktarim, b.istek.yazma()));
        return std::make_exception_ptr(DepoHata(std::move(temel)));
    }
};

ModulAktarim::Ayar depoAyari() {
    // Built on the first call and then shared by the clients; it has no fields, so they cannot
    // affect each other through it.
    static const auto okuyucu = std::make_shared<const DepoHataOkuyucu>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
}

} // namespace

DepoIstemciTemeli::DepoIstemciTemeli(Kapsayici &kapsayici) : DepoIstemciTemeli(kapsayici.al<HttpClient>()) {}

DepoIstemciTemeli::DepoIstemciTemeli(HttpClient &client) : aktarim_(client, depoAyari()) {}

ModulIstegi DepoIstemciTemeli::istek(QByteArray yontem, QString yol, HttpGovde govde, QString islemId,
                                     DepoYazma yazma) const {
    // An empty islemId gets a fresh id, so a retry has to pass the id of its first try.
    ModulIstegi i{.yontem = std::move(yontem),
                  .yol = std::move(yol),
                  .govde = std::move(govde),
                  .kimlik = islemId.isEmpty() ? depoIslemIdUret() : std::move(islemId),
                  .sureler = sureler_,
                  .tur = int(yazma)};
    return i;
}

QCoro::Task<Json> DepoIstemciTemeli::al(QString yol, Alanlar sorgu) {
    ModulIstegi i{.yol = std::move(yol), .sorgu = std::move(sorgu), .sureler = sureler_};
    return aktarim_.zarf(std::move(i));
}

QCoro::Task<Json> DepoIstemciTemeli::gonder(QString yol, HttpGovde govde, QString islemId, DepoYazma yazma) {
    ModulIstegi i =
        istek(QByteArrayLiteral("POST"), std::move(yol), std::move(govde), std::move(islemId), yazma);
    return aktarim_.zarf(std::move(i));
}

QCoro::Task<Json> DepoIstemciTemeli::gonderHam(QString yol, Json govde, QString islemId) {
    ModulIstegi i = istek(QByteArrayLiteral("POST"), std::move(yol), std::move(govde), std::move(islemId),
                          DepoYazma::ham);
    // Copied into the coroutine's frame because this object may be gone when the answer arrives;
    // after the wait only locals are used.
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi giden = i;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    // A body that is no object keeps the shared client's text, marked open as the table says;
    // open, it says where to look instead, as every open write does.
    if (!yanit.govde.is_object()) {
        const ModulHataKurallari &kurallar = DepoHata::kurallar(DepoYazma::ham);
        const bool belirsiz = ModulHatasi::yazmaBelirsiz(kurallar, yanit.durum, yanit.govde);
        throw DepoHata(ModulHatasi(belirsiz ? kurallar.belirsiz : api_hata::kGecersizYanit, yanit.durum,
                                   ApiErrorKind::unknown, Json::object(), {}, belirsiz));
    }
    Json ham = yanit.govde;
    // An answer {"success": false} with status 409 thus returns with "_kod": 409 added and no
    // exception; a "_kod" sent by the server is overwritten.
    ham["_kod"] = yanit.durum;
    co_return ham;
}

QCoro::Task<Json> DepoIstemciTemeli::gonderDosyali(QString yol, Alanlar alanlar, QString dosyaAlani,
                                                   YuklenecekGorseller dosyalar, QString islemId) {
    HttpCokParca form;
    for (const auto &[ad, deger] : alanlar)
        form.parcalar.append(HttpParca::alan(ad, deger));
    for (const YuklenecekGorsel &dosya : dosyalar)
        form.parcalar.append(HttpParca::dosya(dosyaAlani, dosya.ad, dosya.icerik));
    ModulIstegi i = istek(QByteArrayLiteral("POST"), std::move(yol), std::move(form), std::move(islemId),
                          DepoYazma::hareket);
    // Changes this request's copy only; sureler_ and the other limits stay as they were.
    i.sureler.gonderim = kDosyaGonderimSuresi;
    return aktarim_.zarf(std::move(i));
}

} // namespace tarvix
