#include "app/ekranlar/takvim/tk_hata.h"

#include "app/ekranlar/takvim/tk_yardimcilar.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

const QString kZamanAsimi = QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin.");
const QString kBaglanti = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
const QString kIptal = QStringLiteral("İstek iptal edildi.");
const QString kYanitYok = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
const QString kReddedildi1 = QStringLiteral("Bu işlem için yetkiniz yok.");
const QString kReddedildi2 = QStringLiteral("Takvim ayarlarını değiştirme yetkiniz yok.");

bool guvenli(const QString &m, int sinir) {
    return !m.isEmpty() && m.size() <= sinir && !m.contains(QLatin1String("SQLSTATE"));
}

QString veya(const QString &m, const QString &yedek) {
    return m.isEmpty() ? yedek : m;
}

QMap<QString, QString> alanHatalariOku(const Json &govde) {
    QMap<QString, QString> sonuc;
    const Json &hatalar = azAlan(govde, "errors");
    if (!hatalar.is_object())
        return sonuc;
    for (auto it = hatalar.begin(); it != hatalar.end(); ++it) {
        const Json &v = it.value();
        QString ilk;
        if (v.is_array()) {
            for (const Json &e : v)
                if (ilk = tkMetin(e).trimmed(); !ilk.isEmpty())
                    break;
        } else {
            ilk = tkMetin(v).trimmed();
        }
        if (!ilk.isEmpty())
            sonuc.insert(QString::fromStdString(it.key()), ilk);
    }
    return sonuc;
}

} // namespace

TkHata::TkHata(QString message, std::optional<int> kod, ApiErrorKind kind,
               QMap<QString, QString> alanHatalari, bool belirsiz, bool reddedildi)
    : ApiException(std::move(message), kod, kind), alanHatalari_(std::move(alanHatalari)),
      belirsiz_(belirsiz), reddedildi_(reddedildi) {}

TkHata TkHata::yanittan(const HttpYanit &yanit, bool yazma) {
    const int d = yanit.durum;
    const bool nesne = yanit.govde.is_object();
    const QString sunucu = nesne ? tkMetin(azAlan(yanit.govde, "message")).trimmed() : QString();
    const ApiErrorKind tur = durumTuru(d);
    const QMap<QString, QString> alanlar = nesne ? alanHatalariOku(yanit.govde) : QMap<QString, QString>{};

    if (yazma && (d == 502 || d == 503 || d == 504 || d == 522 || d == 524 || (d >= 500 && !nesne)))
        return TkHata(kBelirsiz, d, tur, alanlar, true);
    QString mesaj;
    bool red = false;
    if (d == 401) {
        mesaj = veya(sunucu, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."));
    } else if (d == 403) {
        mesaj = guvenli(sunucu, 300) ? sunucu : kReddedildi1;
        red = sunucu == kReddedildi1 || sunucu == kReddedildi2;
    } else if (d == 404 && !nesne) {
        mesaj = QStringLiteral("Bu özellik sunucuda henüz etkin değil.");
    } else if (d == 404) {
        mesaj = veya(sunucu, QStringLiteral("Kayıt bulunamadı ya da artık görüntülenemiyor."));
    } else if (d == 409) {
        mesaj = veya(sunucu,
                     QStringLiteral("İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."));
    } else if (d == 422) {
        mesaj = veya(sunucu, QStringLiteral("Girilen bilgiler geçersiz."));
    } else if (d < 500) {
        if (!nesne)
            mesaj = ApiException::kGecersizYanit;
        else
            mesaj = veya(sunucu,
                         d == 429 ? QStringLiteral(
                                        "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.")
                                  : ApiException::kIslemTamamlanamadi);
    } else {
        mesaj = guvenli(sunucu, 200)
                    ? sunucu
                    : QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    }
    return TkHata(mesaj, d, tur, alanlar, false, red);
}

TkHata TkHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    switch (hata.tur()) {
    case HttpHataTuru::baglantiZamanAsimi:
        return TkHata(kZamanAsimi, std::nullopt, ApiErrorKind::timeout);
    case HttpHataTuru::gecersizSertifika:
    case HttpHataTuru::baglantiHatasi:
        return TkHata(kBaglanti, std::nullopt, ApiErrorKind::network);
    case HttpHataTuru::iptal:
        return TkHata(kIptal, std::nullopt, ApiErrorKind::cancelled);
    default:
        break;
    }
    const ApiErrorKind tur =
        hata.tur() == HttpHataTuru::gonderimZamanAsimi || hata.tur() == HttpHataTuru::alimZamanAsimi
            ? ApiErrorKind::timeout
            : ApiErrorKind::network;
    if (yazma)
        return TkHata(kBelirsiz, std::nullopt, tur, {}, true);
    return TkHata(kYanitYok, std::nullopt, tur);
}

TkHata TkHata::den(const std::exception &hata) {
    if (const auto *tk = dynamic_cast<const TkHata *>(&hata))
        return *tk;
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return TkHata(api->message(), api->kod(), api->kind());
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return aktarimdan(*http, false);
    return TkHata(kBeklenmeyen, std::nullopt, ApiErrorKind::unknown);
}

TkHata TkHata::den(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return den(e);
    } catch (...) {
    }
    return TkHata(kBeklenmeyen, std::nullopt, ApiErrorKind::unknown);
}

QString tkHataMetni(std::exception_ptr hata) {
    return TkHata::den(std::move(hata)).message();
}

QString tkHataMetni(const std::exception &hata) {
    return TkHata::den(hata).message();
}

} // namespace tarvix
