/*
 * Talks to the server for the bulk price screen: it fetches a page of the list, sends new prices,
 * saves a channel's commission and shipping, and asks for a re-read of the site's prices. Each
 * call builds an HttpIstek, sends it through iste, which turns transport errors into API errors
 * with a text fitting the call, and then reads the answer's envelope. The two static body builders
 * and topluYanitiOku do no network work themselves. Failures reach the caller as exceptions thrown
 * from the awaited task.
 */
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_repository.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <chrono>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// istek and yedek are taken by value so that they live in the coroutine across the suspension;
// client is a reference and must outlive the task. Only HttpHatasi is translated, other exceptions
// pass through unchanged.
QCoro::Task<HttpYanit> iste(HttpClient &client, HttpIstek istek, QString yedek) {
    try {
        HttpYanit yanit = co_await client.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        throw api_hata::fromHttpError(hata, yedek);
    }
}

// The envelope's "data" when it is an object, else null.
const Json *veriNesnesi(const HttpYanit &yanit) {
    if (!yanit.govde.is_object())
        return nullptr;
    // The returned pointer leads into yanit.govde, so the response must stay alive while it is
    // used.
    const auto veri = yanit.govde.find("data");
    return veri != yanit.govde.end() && veri->is_object() ? &*veri : nullptr;
}

} // namespace

TopluFiyatRepository::TopluFiyatRepository(Kapsayici &kapsayici)
    : TopluFiyatRepository(kapsayici.al<HttpClient>()) {}

QCoro::Task<FiyatListe> TopluFiyatRepository::liste(QString filtre, QString arama, int sayfa) {
    HttpIstek istek{.yol = kListeYolu};
    arama = arama.trimmed();
    // A search of nothing but spaces is empty after trimming, and q is then left out, just as an
    // empty filtre is.
    if (!arama.isEmpty())
        istek.sorgu.append({QStringLiteral("q"), arama});
    istek.sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    istek.sorgu.append({QStringLiteral("adet"), QString::number(kSayfaAdedi)});
    if (!filtre.isEmpty())
        istek.sorgu.append({QStringLiteral("filtre"), filtre});
    istek.sorgu.append({QStringLiteral("web"), QStringLiteral("1")});
    const HttpYanit yanit = co_await iste(client_, std::move(istek), kListeAlinamadi);
    const Json zarf = unwrapOrThrow(yanit);
    // veri points into zarf, which therefore has to stay a named local until fromJson is done.
    const auto veri = zarf.find("data");
    if (veri == zarf.end() || !veri->is_object())
        throw ApiException(kListeCozulemedi, std::nullopt, ApiErrorKind::invalidResponse);
    co_return FiyatListe::fromJson(*veri);
}

Json TopluFiyatRepository::topluGovdesi(const QList<FiyatKalemi> &kalemler, const QSet<qint64> &webUrunleri) {
    Json items = Json::array();
    for (const FiyatKalemi &k : kalemler) {
        Json kalem{{"urun_id", k.urunId}, {"fiyat", k.fiyat}};
        // The web key is present only for products in webUrunleri; the others go without it rather
        // than with a 0. Product 7 at 99.5 gives {"urun_id": 7, "fiyat": 99.5}, plus "web": 1 when
        // 7 is in the set.
        if (webUrunleri.contains(k.urunId))
            kalem["web"] = 1;
        items.push_back(std::move(kalem));
    }
    return Json{{"items", std::move(items)}};
}

TopluSonuc TopluFiyatRepository::topluYanitiOku(const HttpYanit &yanit) {
    // An answer that carries a sonuclar array is read as a result before unwrapOrThrow can judge
    // the envelope. The errors of single products thus reach the caller in TopluUrunSonuc::hatalar
    // and not as an exception.
    if (const Json *veri = veriNesnesi(yanit)) {
        const auto sonuclar = veri->find("sonuclar");
        if (sonuclar != veri->end() && sonuclar->is_array())
            return TopluSonuc::fromJson(*veri);
    }
    // Gives an error envelope the chance to throw its own exception; if it does not, the answer
    // still lacks results and is reported as invalid.
    unwrapOrThrow(yanit);
    throw ApiException(kBeklenmeyen, yanit.durum, ApiErrorKind::invalidResponse);
}

QCoro::Task<TopluSonuc> TopluFiyatRepository::gonder(QList<FiyatKalemi> kalemler, QSet<qint64> webUrunleri,
                                                     QString istekKimligi) {
    HttpIstek istek{
        .yontem = QByteArrayLiteral("POST"), .yol = kTopluYolu, .govde = topluGovdesi(kalemler, webUrunleri)};
    // The request id comes from the caller and is not made here, so the caller decides whether a
    // repeated send carries the same one.
    istek.baslikKoy(QByteArrayLiteral("X-Istek-Kimligi"), istekKimligi.toUtf8());
    const HttpYanit yanit = co_await iste(client_, std::move(istek), kGonderilemedi);
    co_return topluYanitiOku(yanit);
}

Json TopluFiyatRepository::ayarGovdesi(const QString &kod, std::optional<double> komisyon,
                                       std::optional<double> kargo) {
    Json govde{{"kod", kod.toStdString()}};
    // A value that is none is left out of the body, while a 0 is sent: "n11" with commission 12
    // and no shipping gives only kod and komisyon.
    if (komisyon)
        govde["komisyon"] = *komisyon;
    if (kargo)
        govde["kargo"] = *kargo;
    return govde;
}

QCoro::Task<void> TopluFiyatRepository::ayarKaydet(QString kod, std::optional<double> komisyon,
                                                   std::optional<double> kargo, QString istekKimligi) {
    HttpIstek istek{
        .yontem = QByteArrayLiteral("POST"), .yol = kAyarYolu, .govde = ayarGovdesi(kod, komisyon, kargo)};
    istek.baslikKoy(QByteArrayLiteral("X-Istek-Kimligi"), istekKimligi.toUtf8());
    const HttpYanit yanit = co_await iste(client_, std::move(istek), kAyarKaydedilemedi);
    // Called only for its exception; the envelope it returns is not needed.
    unwrapOrThrow(yanit);
}

QCoro::Task<FiyatTazelemeSonucu> TopluFiyatRepository::webTazele(bool zorla) {
    HttpIstek istek{.yol = kWebTazeleYolu};
    if (zorla)
        istek.sorgu.append({QStringLiteral("zorla"), QStringLiteral("1")});
    // Sets a limit of 180 seconds for this request alone, and has to happen before istek is moved
    // into iste.
    istek.sureler.alim = 180s;
    const HttpYanit yanit = co_await iste(client_, std::move(istek), kSiteAlinamadi);
    if (const Json *veri = veriNesnesi(yanit)) {
        // Without a "message" the reference binds to a temporary null value, whose life it extends
        // to the end of this block. A message that is no text becomes an empty fallback, since
        // get<std::string> would throw on it.
        const Json &mesaj = yanit.govde.contains("message") ? yanit.govde.at("message") : Json();
        co_return FiyatTazelemeSonucu::fromJson(
            *veri, mesaj.is_string() ? QString::fromStdString(mesaj.get<std::string>()) : QString());
    }
    // Reached only when the answer has no data object, so the call ends in an exception either
    // way.
    unwrapOrThrow(yanit);
    throw ApiException(kBeklenmeyen, yanit.durum, ApiErrorKind::invalidResponse);
}

} // namespace tarvix
