#include "app/yazdirma/oto/baski_hata.h"

#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

namespace tarvix {

namespace {

bool guvenli(const QString &m, int sinir) {
    return !m.isEmpty() && m.size() <= sinir && !m.contains(QLatin1String("SQLSTATE"));
}

QString veya(const QString &m, const QString &yedek) {
    return m.isEmpty() ? yedek : m;
}

} // namespace

BaskiHata::BaskiHata(QString message, std::optional<int> kod, ApiErrorKind kind, Json veri, bool belirsiz,
                     bool yetkiReddedildi)
    : ApiException(std::move(message), kod, kind), veri_(veri.is_object() ? std::move(veri) : Json::object()),
      belirsiz_(belirsiz), yetkiReddedildi_(yetkiReddedildi) {}

QString BaskiHata::sebep() const {
    return azS(azAlan(veri_, "sebep")).trimmed();
}

bool BaskiHata::yetkiYok() const {
    return durum() == 403 && sebep() == QLatin1String("yetki_yok");
}

bool BaskiHata::cihazTanimsiz() const {
    return durum() == 409 && sebep() == QLatin1String("cihaz_tanimsiz");
}

BaskiHata BaskiHata::yanittan(int d, const Json &govde, bool yazma) {
    const bool nesne = govde.is_object();
    const QString m = nesne ? azS(azAlan(govde, "message")).trimmed() : QString();
    Json veri = nesne && azAlan(govde, "data").is_object() ? azAlan(govde, "data") : Json::object();
    if (nesne && !veri.contains("sebep") && !azAlan(govde, "sebep").is_null())
        veri["sebep"] = govde["sebep"];
    ApiErrorKind tur = durumTuru(d > 0 ? std::optional<int>(d) : std::nullopt);
    const std::optional<int> kod = d > 0 ? std::optional<int>(d) : std::nullopt;

    if (yazma && d >= 500 && (d == 502 || d == 503 || d == 504 || d == 522 || d == 524 || !nesne))
        return BaskiHata(kBelirsiz, kod, tur, std::move(veri), true);

    QString mesaj;
    if (d == 401)
        mesaj = veya(m, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."));
    else if (d == 403)
        mesaj = guvenli(m, 300) ? m : kYetkiYok;
    else if (d == 404 && !nesne)
        mesaj = QStringLiteral("Otomatik etiket yazdırma sunucuda henüz etkin değil.");
    else if (d == 404)
        mesaj = veya(m, QStringLiteral("Sipariş bulunamadı."));
    else if (d == 409)
        mesaj = veya(m, QStringLiteral("Siparişin durumu değişti; etiket basılmadı."));
    else if (d == 422)
        mesaj = veya(m, QStringLiteral("Girilen bilgiler geçersiz."));
    else if (d == 426)
        mesaj = veya(m, QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı."));
    else if (d < 500 && !nesne)
        mesaj = ApiException::kGecersizYanit;
    else if (d < 500 && !m.isEmpty())
        mesaj = m;
    else if (d == 429)
        mesaj = QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
    else if (d < 500)
        mesaj = ApiException::kIslemTamamlanamadi;
    else
        mesaj = guvenli(m, 200)
                    ? m
                    : QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");

    if (!nesne && d < 400)
        tur = ApiErrorKind::invalidResponse;
    const bool red = d == 403 && m == kYetkiYok && azS(azAlan(veri, "sebep")).trimmed().isEmpty();
    return BaskiHata(mesaj, kod, tur, std::move(veri), false, red);
}

BaskiHata BaskiHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    if (hata.yanit())
        return yanittan(hata.yanit()->durum, hata.yanit()->govde, yazma);
    switch (hata.tur()) {
    case HttpHataTuru::baglantiZamanAsimi:
        return BaskiHata(QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin."),
                         std::nullopt, ApiErrorKind::timeout);
    case HttpHataTuru::gecersizSertifika:
    case HttpHataTuru::baglantiHatasi:
        return BaskiHata(QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."),
                         std::nullopt, ApiErrorKind::network);
    case HttpHataTuru::iptal:
        return BaskiHata(QStringLiteral("İstek iptal edildi."), std::nullopt, ApiErrorKind::cancelled);
    default:
        break;
    }
    const ApiErrorKind tur =
        hata.tur() == HttpHataTuru::gonderimZamanAsimi || hata.tur() == HttpHataTuru::alimZamanAsimi
            ? ApiErrorKind::timeout
            : ApiErrorKind::network;
    if (yazma)
        return BaskiHata(kBelirsiz, std::nullopt, tur, Json::object(), true);
    return BaskiHata(QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin."), std::nullopt, tur);
}

BaskiHata BaskiHata::den(const std::exception &hata) {
    if (const auto *b = dynamic_cast<const BaskiHata *>(&hata))
        return *b;
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return BaskiHata(api->message(), api->kod(), api->kind());
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return aktarimdan(*http, false);
    return BaskiHata(kBeklenmeyen, std::nullopt, ApiErrorKind::invalidResponse);
}

BaskiHata BaskiHata::den(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return den(e);
    } catch (...) {
    }
    return BaskiHata(kBeklenmeyen, std::nullopt, ApiErrorKind::invalidResponse);
}

QString baskiHataMetni(std::exception_ptr hata) {
    return BaskiHata::den(std::move(hata)).message();
}

QString baskiHataMetni(const std::exception &hata) {
    return BaskiHata::den(hata).message();
}

} // namespace tarvix
