#include "app/ekranlar/cari/cari_hata.h"

#include "app/ekranlar/cari/cari_okuyucular.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace tarvix {

namespace {

const QString kSunucu = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");

bool belirsizDurum(int durum) {
    return durum == 502 || durum == 503 || durum == 504 || durum == 522 || durum == 524;
}

// A fault in the program rather than a failed request: trying again cannot help.
bool programHatasi(const std::exception &e) {
    return dynamic_cast<const std::logic_error *>(&e) || dynamic_cast<const std::bad_cast *>(&e) ||
           dynamic_cast<const std::bad_typeid *>(&e) || dynamic_cast<const std::bad_optional_access *>(&e) ||
           dynamic_cast<const std::bad_variant_access *>(&e) ||
           dynamic_cast<const std::bad_function_call *>(&e) || dynamic_cast<const Json::type_error *>(&e) ||
           dynamic_cast<const Json::invalid_iterator *>(&e) || dynamic_cast<const Json::out_of_range *>(&e);
}

} // namespace

const CariHata &CariHata::zamanAsimi() {
    static const CariHata k(QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin."),
                            std::nullopt, ApiErrorKind::timeout);
    return k;
}

const CariHata &CariHata::baglanti() {
    static const CariHata k(QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."),
                            std::nullopt, ApiErrorKind::network);
    return k;
}

const CariHata &CariHata::iptal() {
    static const CariHata k(QStringLiteral("İstek iptal edildi."), std::nullopt, ApiErrorKind::cancelled);
    return k;
}

const CariHata &CariHata::beklenmeyen() {
    static const CariHata k(QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."), std::nullopt,
                            ApiErrorKind::invalidResponse);
    return k;
}

CariHata::CariHata(QString message, std::optional<int> kod, ApiErrorKind kind, Json veri, bool belirsiz,
                   bool yetkiReddi)
    : ApiException(std::move(message), kod, kind), veri_(veri.is_object() ? std::move(veri) : Json::object()),
      belirsiz_(belirsiz), yetkiReddi_(yetkiReddi) {}

bool CariHata::guvenli(const QString &mesaj, int enFazla) {
    return !mesaj.isEmpty() && mesaj.size() <= enFazla && !mesaj.contains(QStringLiteral("SQLSTATE"));
}

CariHata CariHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    const bool nesne = govde.is_object();
    const Json &m = nesne ? govde : Json::object();
    const QString mesaj = crS(azAlan(m, "message"));
    Json veri = azM(azAlan(m, "data"));
    if (const Json &kok = azAlan(m, "hatalar"); kok.is_object())
        veri["_kok_hatalar"] = kok;
    const int d = durum.value_or(0);
    const ApiErrorKind kind = durumTuru(durum);

    if (yazma && d >= 500 && (belirsizDurum(d) || !nesne))
        return CariHata(kBelirsiz, durum, ApiErrorKind::server, std::move(veri), true, false);

    QString metin;
    const bool durumYokYaDaAlti = !durum || d < 500;
    if (d == 401)
        metin = mesaj.isEmpty() ? QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.") : mesaj;
    else if (d == 403)
        metin = guvenli(mesaj, 300) ? mesaj : kYetkiYok;
    else if (d == 404 && !nesne)
        metin = QStringLiteral("Bu özellik sunucuda henüz etkin değil.");
    else if (d == 404)
        metin = mesaj.isEmpty() ? QStringLiteral("Cari bulunamadı ya da görüntüleme yetkiniz yok.") : mesaj;
    else if (d == 409)
        metin = mesaj.isEmpty()
                    ? QStringLiteral("İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin.")
                    : mesaj;
    else if (d == 422)
        metin = mesaj.isEmpty() ? QStringLiteral("Girilen bilgileri kontrol edin.") : mesaj;
    else if (durumYokYaDaAlti && !nesne)
        metin = ApiException::kGecersizYanit;
    else if (durumYokYaDaAlti && !mesaj.isEmpty())
        metin = mesaj;
    else if (d == 429)
        metin = QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
    else if (durumYokYaDaAlti)
        metin = ApiException::kIslemTamamlanamadi;
    else
        metin = guvenli(mesaj, 200) ? mesaj : kSunucu;

    const ApiErrorKind sonTur = (!nesne && (!durum || d < 400)) ? ApiErrorKind::invalidResponse : kind;
    const bool ret = d == 403 && (mesaj.isEmpty() || mesaj == kYetkiYok);
    return CariHata(metin, durum, sonTur, std::move(veri), false, ret);
}

CariHata CariHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum, yanit->govde, yazma);
    ApiErrorKind tur = ApiErrorKind::network;
    switch (hata.tur()) {
    case HttpHataTuru::baglantiZamanAsimi:
        return zamanAsimi();
    case HttpHataTuru::gecersizSertifika:
    case HttpHataTuru::baglantiHatasi:
        return baglanti();
    case HttpHataTuru::iptal:
        return iptal();
    case HttpHataTuru::gonderimZamanAsimi:
    case HttpHataTuru::alimZamanAsimi:
        tur = ApiErrorKind::timeout;
        break;
    // The request went out and the connection was lost before a whole answer came: for a write
    // this is the uncertain case below, never "could not connect".
    case HttpHataTuru::yanitsizKoptu:
    case HttpHataTuru::gecersizYanit:
    case HttpHataTuru::bilinmeyen:
        break;
    }
    if (yazma)
        return CariHata(kBelirsiz, std::nullopt, tur, Json::object(), true);
    return CariHata(kYanitYok, std::nullopt, tur);
}

CariHata CariHata::den(const std::exception &hata) {
    if (const auto *cari = dynamic_cast<const CariHata *>(&hata))
        return *cari;
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return CariHata(api->message(), api->kod(), api->kind());
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return aktarimdan(*http);
    return beklenmeyen();
}

CariHata CariHata::den(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return den(e);
    } catch (...) {
    }
    return beklenmeyen();
}

QMap<QString, QString> CariHata::hatalar() const {
    const Json &ic = azAlan(veri_, "hatalar");
    const Json kaynak = azM(ic.is_object() ? ic : azAlan(veri_, "_kok_hatalar"));
    QMap<QString, QString> sonuc;
    for (auto it = kaynak.begin(); it != kaynak.end(); ++it)
        if (const QString t = crS(it.value()); !t.isEmpty())
            sonuc.insert(QString::fromStdString(it.key()), t);
    return sonuc;
}

std::optional<SilmeEngelleri> CariHata::engeller() const {
    if (kod() != 409 || !(veri_.contains("fatura") || veri_.contains("silinebilir")))
        return std::nullopt;
    return SilmeEngelleri::oku(veri_);
}

QString cariHataMetni(std::exception_ptr hata) {
    return CariHata::den(hata).message();
}

QString cariHataMetni(const std::exception &hata) {
    return CariHata::den(hata).message();
}

std::optional<std::chrono::milliseconds> crYenidenDene(int deneme, std::exception_ptr hata) {
    if (deneme >= 2)
        return std::nullopt;
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        if ((e.kod() && *e.kod() < 500) || e.kind() == ApiErrorKind::cancelled ||
            e.kind() == ApiErrorKind::invalidResponse)
            return std::nullopt;
    } catch (const HttpHatasi &e) {
        const CariHata c = CariHata::aktarimdan(e);
        if ((c.kod() && *c.kod() < 500) || c.kind() == ApiErrorKind::cancelled ||
            c.kind() == ApiErrorKind::invalidResponse)
            return std::nullopt;
    } catch (const std::exception &e) {
        if (programHatasi(e))
            return std::nullopt;
    } catch (...) {
    }
    return std::chrono::milliseconds(1000 << deneme);
}

} // namespace tarvix
