#include "app/ekranlar/depo/depo_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <chrono>

namespace tarvix {

namespace {

const QByteArray kIstekKimligi = QByteArrayLiteral("X-Istek-Kimligi");
constexpr std::chrono::milliseconds kDosyaGonderimSuresi{180000};

HttpIstek yazmaIstegi(QString yol, HttpGovde govde, const QString &islemId) {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(yol), .govde = std::move(govde)};
    istek.baslikKoy(kIstekKimligi, (islemId.isEmpty() ? depoIslemIdUret() : islemId).toUtf8());
    return istek;
}

} // namespace

DepoIstemci::DepoIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici.al<HttpClient>()) {}

DepoIstemci &depoIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoIstemci>();
}

ApiException DepoIstemci::yazmaHatasi(const HttpHatasi &hata) {
    if (!hata.yanit())
        return ApiException(kYanitsizYazma, std::nullopt, ApiErrorKind::network);
    const int durum = hata.yanit()->durum;
    return ApiException(hata.apiException().message(), durum, durumTuru(durum));
}

bool DepoIstemci::belirsiz(const ApiException &hata) {
    return hata.kind() == ApiErrorKind::network && !hata.kod() &&
           (hata.message() == kYanitsizYazma || hata.message() == kYanitsizHam);
}

bool DepoIstemci::belirsiz(const std::exception_ptr &hata) {
    if (!hata)
        return false;
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return belirsiz(e);
    } catch (...) {
    }
    return false;
}

QCoro::Task<Json> DepoIstemci::al(QString yol, Alanlar sorgu) {
    HttpIstek istek{.yol = std::move(yol), .sorgu = std::move(sorgu), .sureler = sureler_};
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw hata.apiException();
    }
    co_return unwrapOrThrow(yanit);
}

QCoro::Task<Json> DepoIstemci::gonder(QString yol, HttpGovde govde, QString islemId) {
    HttpIstek istek = yazmaIstegi(std::move(yol), std::move(govde), islemId);
    istek.sureler = sureler_;
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw yazmaHatasi(hata);
    }
    co_return unwrapOrThrow(yanit);
}

QCoro::Task<Json> DepoIstemci::gonderHam(QString yol, Json govde, QString islemId) {
    HttpIstek istek = yazmaIstegi(std::move(yol), std::move(govde), islemId);
    istek.sureler = sureler_;
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        if (!hata.yanit())
            throw ApiException(kYanitsizHam, std::nullopt, ApiErrorKind::network);
        const int durum = hata.yanit()->durum;
        throw ApiException(hata.apiException().message(), durum, durumTuru(durum));
    }
    if (!yanit.govde.is_object())
        throw ApiException(ApiException::kGecersizYanit, yanit.durum, ApiErrorKind::unknown);
    Json ham = yanit.govde;
    ham["_kod"] = yanit.durum;
    co_return ham;
}

QCoro::Task<Json> DepoIstemci::gonderDosyali(QString yol, Alanlar alanlar, QString dosyaAlani,
                                             YuklenecekGorseller dosyalar, QString islemId) {
    HttpCokParca form;
    for (const auto &[ad, deger] : alanlar)
        form.parcalar.append(HttpParca::alan(ad, deger));
    for (const YuklenecekGorsel &dosya : dosyalar)
        form.parcalar.append(HttpParca::dosya(dosyaAlani, dosya.ad, dosya.icerik));
    HttpIstek istek = yazmaIstegi(std::move(yol), std::move(form), islemId);
    istek.sureler = sureler_;
    istek.sureler.gonderim = kDosyaGonderimSuresi;
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw yazmaHatasi(hata);
    }
    co_return unwrapOrThrow(yanit);
}

} // namespace tarvix
