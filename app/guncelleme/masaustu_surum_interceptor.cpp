/*
 * Puts the desktop version on outgoing requests and watches what comes back for a demand to
 * update. Answers and errors meet in bildir, which checks the status, then the body, and hands the
 * gate the "data" object.
 */
#include "app/guncelleme/masaustu_surum_interceptor.h"

#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json.h"

namespace tarvix {

namespace {

// The "data" object of a body that is an object, or a text that reads as one; null otherwise.
Json veriNesnesi(const Json &govde) {
    const Json *nesne = govde.is_object() ? &govde : nullptr;
    // Declared outside the if because nesne may point into it until the return, which copies the
    // found object out.
    Json cozulen;
    if (govde.is_string()) {
        cozulen = jsonOku(govde.get_ref<const std::string &>());
        if (cozulen.is_object())
            nesne = &cozulen;
    }
    if (!nesne)
        return nullptr;
    const auto data = nesne->find("data");
    return data != nesne->end() && data->is_object() ? *data : Json();
}

} // namespace

MasaustuSurumInterceptor::MasaustuSurumInterceptor(QUrl tabanUrl, GuncellemeKapisi *kapi)
    : tabanUrl_(std::move(tabanUrl)), kapi_(kapi) {}

std::unique_ptr<HttpInterceptor> MasaustuSurumInterceptor::kopya() const {
    return std::make_unique<MasaustuSurumInterceptor>(tabanUrl_, kapi_.data());
}

QCoro::Task<HttpIstek> MasaustuSurumInterceptor::onRequest(HttpIstek istek) {
    const QString istekHost = istek.adres(tabanUrl_).host();
    const QString apiHost = tabanUrl_.host();
    // Only the hosts are compared, so another port or scheme on the API host gets the header too.
    if (istekHost.isEmpty() || apiHost.isEmpty() || istekHost.compare(apiHost, Qt::CaseInsensitive) == 0)
        istek.baslikKoy(kBaslik, kSurum);
    co_return istek;
}

QCoro::Task<HttpYanit> MasaustuSurumInterceptor::onResponse(HttpYanit yanit) {
    bildir(yanit);
    co_return yanit;
}

QCoro::Task<HttpHatasi> MasaustuSurumInterceptor::onError(HttpHatasi hata) {
    if (hata.yanit())
        bildir(*hata.yanit());
    co_return hata;
}

void MasaustuSurumInterceptor::bildir(const HttpYanit &yanit) const {
    if (yanit.durum != 426 || !kapi_)
        return;
    const Json data = veriNesnesi(yanit.govde);
    if (!data.is_object())
        return;
    const auto gerekli = data.find("guncelleme_gerekli");
    // The type is checked first because get<bool> throws on a non-boolean: a 1 here does not count
    // as true, whereas min_version counts with any value, even null.
    const bool zorunlu = gerekli != data.end() && gerekli->is_boolean() && gerekli->get<bool>();
    if (zorunlu || data.contains("min_version"))
        kapi_->guncellemeGerekliBildir(data);
}

} // namespace tarvix
