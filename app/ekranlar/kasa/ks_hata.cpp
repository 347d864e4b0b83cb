/*
 * Turns failed requests, server answers and other exceptions into one KsHata with a text for the
 * user. aktarimdan hands over to yanittan when the server did answer, and den sorts out an
 * exception of unknown type. yazma decides much of the result: a write without a clear answer is
 * marked belirsiz, since the record may exist. yazilmadiginaKanit is the opposite test, telling
 * when an answer shows that nothing was written.
 */
#include "app/ekranlar/kasa/ks_hata.h"

#include "app/ekranlar/kasa/kasa_veri.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

namespace {

const QString kZamanAsimi = QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı).");
const QString kYanitYok = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
const QString kBaglanti = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");

// A server message may stand in for a fixed text only when it is short and leaks no database
// error.
bool guvenli(const QString &mesaj, int sinir) {
    return !mesaj.isEmpty() && mesaj.size() <= sinir && !mesaj.contains(QLatin1String("SQLSTATE"));
}

QString guvenliVeya(const QString &mesaj, int sinir, const QString &yedek) {
    return guvenli(mesaj, sinir) ? mesaj : yedek;
}

QString doluVeya(const QString &mesaj, const QString &yedek) {
    return mesaj.isEmpty() ? yedek : mesaj;
}

} // namespace

KsHata::KsHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, QString sunucuKodu,
               bool belirsiz, bool ucYok, KsYazma yazma)
    : ApiException(std::move(mesaj), kod, tur), veri_(azM(veri)), sunucuKodu_(std::move(sunucuKodu)),
      belirsiz_(belirsiz), ucYok_(ucYok), yazma_(yazma) {}

QString KsHata::sebep() const {
    return sunucuKodu_.isEmpty() ? ksS(azAlan(veri_, "sebep")) : sunucuKodu_;
}

// In doubt the answer is false: a status is required, and belirsiz_ overrules any code, so a 422
// stops being proof after belirsizOlarak. A 409 counts with FIYAT_DEGISTI but not with
// ISLEM_SURUYOR.
bool KsHata::yazilmadiginaKanit() const {
    if (belirsiz_ || ucYok_ || !kod())
        return false;
    const int d = *kod();
    if (d == 409)
        return sunucuKodu_ == u"TUTAR_DEGISTI" || sunucuKodu_ == u"FIYAT_DEGISTI";
    // The list works the other way round here: a 422 is proof unless its code is one of these
    // three, so an empty code counts too.
    if (d == 422)
        return sunucuKodu_ != u"ONAY_GEREKLI" && sunucuKodu_ != u"ONAY_KULLANICI_YOK" &&
               sunucuKodu_ != u"ELLE_SATIS_KAPALI";
    return d == 404 && !sunucuKodu_.isEmpty();
}

// Returns a copy that keeps status, kind, data and server code. Without mesaj the old text gets
// kOncekiBelirsiz on a new line; an empty mesaj is taken as it is.
KsHata KsHata::belirsizOlarak(std::optional<QString> mesaj) const {
    QString metin = mesaj ? *mesaj : message() + QLatin1Char('\n') + kOncekiBelirsiz;
    return KsHata(std::move(metin), kod(), kind(), veri_, sunucuKodu_, true, ucYok_, yazma_);
}

QString ksBelirsizMetni(KsYazma yazma) {
    switch (yazma) {
    case KsYazma::iade:
        return QStringLiteral("Sunucudan kesin yanıt alınamadı; iade kaydedilmiş olabilir. Aynı işlem "
                              "numarasıyla tekrar deneyin — çift iade oluşmaz.");
    case KsYazma::kapanis:
        return QStringLiteral("Sunucudan kesin yanıt alınamadı; gün sonu kapanışı kaydedilmiş olabilir. Aynı "
                              "işlem numarasıyla tekrar deneyin — çift kapanış oluşmaz.");
    case KsYazma::yok:
    case KsYazma::satis:
        break;
    }
    return QStringLiteral("Sunucudan kesin yanıt alınamadı; satış kaydedilmiş olabilir. Aynı işlem "
                          "numarasıyla tekrar deneyin — çift satış oluşmaz.");
}

KsHata KsHata::aktarimdan(const HttpHatasi &hata, KsYazma yazma) {
    if (hata.yanit())
        return yanittan(hata.yanit()->durum, hata.yanit()->govde, yazma);
    // Comes before the write check, so a cancelled write is reported as cancelled and not as
    // belirsiz.
    if (hata.tur() == HttpHataTuru::iptal)
        return KsHata(kIptal, std::nullopt, ApiErrorKind::cancelled, Json::object(), {}, false, false, yazma);
    const bool zamanAsimi = hata.tur() == HttpHataTuru::baglantiZamanAsimi ||
                            hata.tur() == HttpHataTuru::gonderimZamanAsimi ||
                            hata.tur() == HttpHataTuru::alimZamanAsimi;
    const ApiErrorKind tur = zamanAsimi ? ApiErrorKind::timeout : ApiErrorKind::network;
    // No answer came, so a write may or may not have been recorded; even a connection timeout is
    // treated so.
    if (yazma != KsYazma::yok)
        return KsHata(ksBelirsizMetni(yazma), std::nullopt, tur, Json::object(), {}, true, false, yazma);
    // From here on it is a read. All three timeouts have the kind timeout, but only the one while
    // connecting gets its own text; sending and receiving keep kYanitYok.
    QString mesaj = kYanitYok;
    switch (hata.tur()) {
    case HttpHataTuru::baglantiZamanAsimi:
        mesaj = kZamanAsimi;
        break;
    case HttpHataTuru::gecersizSertifika:
    case HttpHataTuru::baglantiHatasi:
        mesaj = kBaglanti;
        break;
    default:
        break;
    }
    return KsHata(mesaj, std::nullopt, tur);
}

KsHata KsHata::yanittan(std::optional<int> durum, const Json &govde, KsYazma yazma) {
    const bool nesne = govde.is_object();
    const Json zarf = azM(govde);
    const QString sunucu = ksS(azAlan(zarf, "message"));
    const Json veri = azM(azAlan(zarf, "data"));
    const QString kod = ksS(azAlan(zarf, "code"));
    const int d = durum.value_or(0);
    ApiErrorKind tur = durum ? durumTuru(durum) : ApiErrorKind::unknown;

    // Such a 404 stands for a missing endpoint, not a missing record. It must be caught before the
    // write check, which would call a body that is no object belirsiz. A 404 object with another
    // message goes on to the checks below.
    if (d == 404 &&
        (!nesne || sunucu.startsWith(QStringLiteral("404 -")) || sunucu.startsWith(QStringLiteral("404 –"))))
        return KsHata(kUcYok, 404, ApiErrorKind::notFound, Json::object(), {}, false, true, yazma);

    if (yazma != KsYazma::yok) {
        const bool suruyor = (d == 409 && (kod == u"ISLEM_SURUYOR" || kod == u"KILIT_BEKLEME")) ||
                             ksS(azAlan(veri, "sebep")) == u"devam_ediyor";
        // A 200 with an HTML page in place of JSON lands here as well: the sale may be saved
        // although its answer cannot be read.
        if (!durum || d >= 500 || !nesne || suruyor) {
            QString mesaj;
            if (suruyor && guvenli(sunucu, 300))
                mesaj = sunucu;
            else if (d >= 500 && veri.contains("yazildi") && !ksB(veri["yazildi"]))
                mesaj = kBuyukOlasilikla;
            else
                mesaj = ksBelirsizMetni(yazma);
            return KsHata(mesaj, durum, tur, veri, kod, true, false, yazma);
        }
    }

    QString mesaj;
    switch (d) {
    case 401:
        mesaj = doluVeya(sunucu, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."));
        break;
    case 403:
        mesaj = guvenliVeya(sunucu, 300, QStringLiteral("Bu işlem için yetkiniz yok."));
        break;
    case 404:
        mesaj = guvenliVeya(sunucu, 300, QStringLiteral("Kayıt bulunamadı."));
        break;
    case 409:
        mesaj = guvenliVeya(sunucu, 300, QStringLiteral("İşlem mevcut kayıtla çakışıyor."));
        break;
    case 422:
        mesaj = guvenliVeya(sunucu, 300, QStringLiteral("Girilen bilgileri kontrol edin."));
        break;
    case 423:
        mesaj = guvenliVeya(sunucu, 300,
                            QStringLiteral("Çok fazla hatalı deneme. Bir süre sonra tekrar deneyin."));
        break;
    case 426:
        mesaj = doluVeya(sunucu, QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı."));
        break;
    case 429:
        mesaj =
            guvenliVeya(sunucu, 300, QStringLiteral("Çok sık istek gönderildi. Biraz sonra tekrar deneyin."));
        break;
    default:
        if (d >= 500)
            mesaj = guvenliVeya(
                sunucu, 200, QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."));
        else if (!nesne)
            mesaj = ApiException::kGecersizYanit;
        else
            mesaj = doluVeya(sunucu, ApiException::kIslemTamamlanamadi);
    }
    // A body that is no object, below 400 or with no status, is an invalid response whatever
    // durumTuru gave; from 400 on the status decides the kind.
    if (!nesne && d < 400)
        tur = ApiErrorKind::invalidResponse;
    return KsHata(mesaj, durum, tur, veri, kod, false, false, yazma);
}

KsHata KsHata::den(const std::exception &hata) {
    // KsHata is itself an ApiException, so it must be tried first; the last cast would drop its
    // data, server code and belirsiz flag.
    if (const auto *ks = dynamic_cast<const KsHata *>(&hata))
        return *ks;
    // Nothing here tells whether it was a write, so a caller that wants the uncertain text must
    // use aktarimdan with its own yazma.
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return aktarimdan(*http, KsYazma::yok);
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return KsHata(api->message(), api->kod(), api->kind());
    return KsHata(kBeklenmeyen, std::nullopt, ApiErrorKind::invalidResponse);
}

KsHata KsHata::den(std::exception_ptr hata) {
    try {
        // A null pointer must not be rethrown, so it skips the throw and ends in the return at the
        // bottom, as does anything not derived from std::exception.
        if (hata)
            std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return den(e);
    } catch (...) {
    }
    return KsHata(kBeklenmeyen, std::nullopt, ApiErrorKind::invalidResponse);
}

QString ksHataMetni(const std::exception &hata) {
    return KsHata::den(hata).mesaj();
}

QString ksHataMetni(std::exception_ptr hata) {
    return KsHata::den(std::move(hata)).mesaj();
}

} // namespace tarvix
