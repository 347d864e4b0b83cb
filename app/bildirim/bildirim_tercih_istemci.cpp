/*
 * Reads and saves the sound choices over HTTP. Both calls judge the reply with the same test and
 * parse its "data" the same way, but they part on failure: a read logs and falls back to the
 * defaults, a save throws an error with text for the user. Transport errors arrive as exceptions,
 * bad statuses as ordinary replies, so each call handles both.
 */
#include "app/bildirim/bildirim_tercih_istemci.h"

#include "app/bildirim/bildirim_tercih_hatasi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>

namespace tarvix {

namespace {

const QString kKaydedilemedi = QStringLiteral("Bildirim sesi kaydedilemedi.");

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[bildirim-tercih] ") + metin;
}

// There is no default label, so a compiler can point out an enumerator that is added later. The
// last return serves bilinmeyen and any value outside the enum.
QString hataTuruAdi(HttpHataTuru tur) {
    switch (tur) {
    case HttpHataTuru::baglantiZamanAsimi:
        return QStringLiteral("baglantiZamanAsimi");
    case HttpHataTuru::gonderimZamanAsimi:
        return QStringLiteral("gonderimZamanAsimi");
    case HttpHataTuru::alimZamanAsimi:
        return QStringLiteral("alimZamanAsimi");
    case HttpHataTuru::gecersizSertifika:
        return QStringLiteral("gecersizSertifika");
    case HttpHataTuru::gecersizYanit:
        return QStringLiteral("gecersizYanit");
    case HttpHataTuru::iptal:
        return QStringLiteral("iptal");
    case HttpHataTuru::baglantiHatasi:
        return QStringLiteral("baglantiHatasi");
    case HttpHataTuru::yanitsizKoptu:
        return QStringLiteral("yanitsizKoptu");
    case HttpHataTuru::bilinmeyen:
        break;
    }
    return QStringLiteral("bilinmeyen");
}

// A 200 whose body is an object that does not say "success": false.
bool kabul(const HttpYanit &yanit) {
    if (yanit.durum != 200 || !yanit.govde.is_object())
        return false;
    // Only a literal false refuses: a missing "success" or the string "false" still counts as
    // accepted.
    const Json &basari = azAlan(yanit.govde, "success");
    return !(basari.is_boolean() && !basari.get<bool>());
}

// Picks the text by status. 404 and 5xx replace the server's message, 401 and 422 replace it only
// when it is empty, and other statuses keep it when it has 1 to 300 characters. So a 400 with 301
// characters shows kKaydedilemedi, while a 200 with "success": false and a short message shows
// that message.
BildirimTercihHatasi kayitHatasi(const HttpYanit &yanit) {
    const int durum = yanit.durum;
    QString mesaj = yanit.govde.is_object() ? azS(azAlan(yanit.govde, "message")).trimmed() : QString();
    if (durum == 404)
        mesaj = QStringLiteral("Bildirim sesi seçimi sunucuda henüz etkin değil.");
    else if (durum == 401 && mesaj.isEmpty())
        mesaj = QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
    else if (durum == 422 && mesaj.isEmpty())
        mesaj = QStringLiteral("Geçersiz ses seçimi.");
    else if (durum >= 500)
        mesaj = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    else if (durum != 401 && durum != 422 && (mesaj.isEmpty() || mesaj.size() > 300))
        mesaj = kKaydedilemedi;
    return BildirimTercihHatasi(mesaj, durum, durumTuru(durum));
}

} // namespace

// Only a reference is kept, so the HttpClient must outlive this object.
BildirimTercihIstemci::BildirimTercihIstemci(Kapsayici &kapsayici) : client_(kapsayici.al<HttpClient>()) {}

QCoro::Task<BildirimTercihleri> BildirimTercihIstemci::oku() {
    try {
        HttpIstek istek{.yol = kYol};
        const HttpYanit yanit = co_await client_.gonder(std::move(istek));
        if (kabul(yanit))
            co_return BildirimTercihleri::json(azAlan(yanit.govde, "data"));
        if (yanit.durum == 404)
            logla(QStringLiteral("uç sunucuda yok (404): varsayılan ses"));
        else
            logla(QStringLiteral("okunamadı (HTTP ") + QString::number(yanit.durum) +
                  QStringLiteral("): varsayılan ses"));
    } catch (const HttpHatasi &hata) {
        logla(QStringLiteral("okunamadı (") + hataTuruAdi(hata.tur()) + QStringLiteral("): varsayılan ses"));
    } catch (const std::exception &hata) {
        // Also catches what parsing the reply may throw, not just what the request throws.
        logla(QStringLiteral("okunamadı: ") + QString::fromUtf8(hata.what()));
    }
    // Every failed read ends here. sunucudan stays false, which tells these defaults from the same
    // values sent by the server.
    co_return BildirimTercihleri{};
}

// The strings are taken by value because the coroutine can outlive the caller's arguments; its
// frame then owns them.
QCoro::Task<BildirimTercihleri> BildirimTercihIstemci::kaydet(QString tur, QString kod) {
    HttpYanit yanit;
    try {
        Json govde = Json::object();
        // The kind is the field name: "siparis_sesi" with "zil" sends {"siparis_sesi": "zil"}.
        govde[tur.toStdString()] = kod.toStdString();
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = kYol, .govde = std::move(govde)};
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw BildirimTercihHatasi(api_hata::fromHttpError(hata, kKaydedilemedi));
    }
    if (!kabul(yanit))
        throw kayitHatasi(yanit);
    // The result comes from the reply and not from tur and kod, so it also carries the other kinds
    // as the server holds them.
    co_return BildirimTercihleri::json(azAlan(yanit.govde, "data"));
}

BildirimTercihIstemci &bildirimTercihIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<BildirimTercihIstemci>();
}

} // namespace tarvix
