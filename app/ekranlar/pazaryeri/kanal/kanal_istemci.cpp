#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

class KanalHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return AzIstemci::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        return AzIstemci::hata(std::move(temel), b);
    }
};

ModulAktarim::Ayar kanalAktarimAyari() {
    static const auto okuyucu = std::make_shared<const KanalHataOkuyucu>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
}

QString kanalDurumMetni(int durum) {
    if (durum >= 500)
        return QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    switch (durum) {
    case 401:
        return QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
    case 403:
        return QStringLiteral("Bu işlem için yetkiniz bulunmuyor.");
    case 404:
        return QStringLiteral("İstenen kayıt bulunamadı.");
    case 409:
        return QStringLiteral("İşlem mevcut verilerle çakışıyor.");
    case 422:
        return QStringLiteral("Girilen bilgileri kontrol edin.");
    case 429:
        return QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
    default:
        return QStringLiteral("İşlem tamamlanamadı.");
    }
}

std::optional<ApiException> kanalApiHatasi(const std::exception_ptr &hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

KanalSonuc kanalHataSonucu(const std::exception_ptr &hata) {
    const std::optional<ApiException> e = kanalApiHatasi(hata);
    if (e && e->kod() && *e->kod() < 500 && e->kind() != ApiErrorKind::invalidResponse)
        return KanalSonuc::hata;
    return KanalSonuc::belirsiz;
}

QString kanalHataMetni(const std::exception_ptr &hata) {
    const std::optional<ApiException> e = kanalApiHatasi(hata);
    return e ? e->message() : kKanalGenelHata;
}

QString kanalBelirsizMetni(const std::exception_ptr &hata, const QString &oneri) {
    QString metin = QStringLiteral("İşlemin uygulanıp uygulanmadığı bilinmiyor; otomatik tekrar yapılmadı.") +
                    QStringLiteral(" Tekrar denemeden önce ") + oneri + u'.';
    const std::optional<ApiException> e = kanalApiHatasi(hata);
    if (e && e->kod() && e->message() != kanalDurumMetni(*e->kod()))
        metin += QStringLiteral("\nSunucu: ") + e->message();
    return metin;
}

bool kanalHttpMi(const QString &metin) {
    static const QRegularExpression kDesen(QStringLiteral("^https?://\\S+$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return kDesen.match(metin).hasMatch();
}

QString KanalKimligi::al(const QString &girdi) {
    if (kimlik_.isEmpty() || girdi != girdi_) {
        kimlik_ = istekKimligi(u"pzm-");
        girdi_ = girdi;
    }
    return kimlik_;
}

void KanalKimligi::sonuc(KanalSonuc sonuc) {
    if (sonuc != KanalSonuc::belirsiz)
        kimlik_.clear();
}

QString kanalMesaj(const Json &zarf) {
    return azS(azAlan(zarf, "message"));
}

KanalIstemci::KanalIstemci(Kapsayici &kapsayici) : KanalIstemci(kapsayici.al<HttpClient>()) {}

KanalIstemci::KanalIstemci(HttpClient &client) : aktarim_(client, kanalAktarimAyari()) {}

QCoro::Task<Json> KanalIstemci::oku(QString yol, AzSorgu sorgu,
                                    std::optional<std::chrono::milliseconds> alim) const {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    istek.sureler.alim = alim;
    return aktarim_.veri(std::move(istek));
}

QCoro::Task<Json> KanalIstemci::yaz(QString yol, Json govde, QString kimlik,
                                    std::optional<std::chrono::milliseconds> alim) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    istek.sureler.alim = alim;
    return aktarim_.zarf(std::move(istek));
}

} // namespace tarvix
