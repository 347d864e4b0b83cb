/*
 * Sends the warehouse client's price calls and maps the answers to records. Writes pass kalici to
 * gonderFiyat, which remembers their operation id in fiyatIslemKimlikleri_ until an answer comes,
 * so repeating the same write after a lost answer reuses the id. Previews get a new id on each
 * call, and reads use al.
 */
#include "app/ekranlar/depo/depo_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/tarvix_shared/core/api/http_client.h"

namespace tarvix {

// With kalici, a lost answer leaves the id stored. For example, an apply that times out under id A
// goes out under A again when path and body are unchanged; once a 200 or 409 arrives, A is dropped
// and the next identical apply gets a new id.
QCoro::Task<Json> DepoIstemci::gonderFiyat(QString yol, Json govde, bool kalici) {
    // Built first, because yol and govde are moved into the request below.
    const QString anahtar = yol + u'\n' + QString::fromStdString(govde.dump());
    QString islemId = kalici ? fiyatIslemKimlikleri_.value(anahtar) : QString();
    if (islemId.isEmpty())
        islemId = depoIslemIdUret();
    // Stored before sending, so that a failure without an answer still finds it next time.
    if (kalici)
        fiyatIslemKimlikleri_.insert(anahtar, islemId);
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(yol), .govde = std::move(govde)};
    istek.baslikKoy(QByteArrayLiteral("X-Istek-Kimligi"), islemId.toUtf8());
    istek.sureler = sureler_;
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        // No response means the outcome is unknown: the id stays, and the error carries no status.
        if (!hata.yanit())
            throw ApiException(kYanitsizFiyat, std::nullopt, ApiErrorKind::network);
        // An error status is still an answer, so the id goes. For a preview there is nothing
        // stored and the removal does nothing.
        fiyatIslemKimlikleri_.remove(anahtar);
        const int durum = hata.yanit()->durum;
        throw ApiException(hata.apiException().message(), durum, durumTuru(durum));
    }
    // An answer came: whatever it says, the outcome is known and the id is spent.
    fiyatIslemKimlikleri_.remove(anahtar);
    // Runs after the removal, so a throw here cannot leave a spent id behind.
    co_return unwrapOrThrow(yanit);
}

QCoro::Task<FiyatOnizleme> DepoIstemci::fiyatOnizle(Json degisiklik) {
    Json govde{{"degisiklik", fiyatDegisiklikMetni(degisiklik).toStdString()}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/onizle"), std::move(govde));
    co_return FiyatOnizleme::zarftan(zarf);
}

QCoro::Task<FiyatSonucu> DepoIstemci::fiyatUygula(Json degisiklik, QString imza,
                                                  std::optional<qint64> onayAdet) {
    Json govde{{"degisiklik", fiyatDegisiklikMetni(degisiklik).toStdString()}, {"imza", imza.toStdString()}};
    // The count is added only when given; 0 is still sent.
    if (onayAdet)
        govde["onay_adet"] = *onayAdet;
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/uygula"), std::move(govde), true);
    co_return FiyatSonucu::zarftan(zarf);
}

QCoro::Task<FiyatGeriAlOnizleme> DepoIstemci::fiyatGeriAlOnizle(qint64 islemId) {
    Json govde{{"islem_id", islemId}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/geri-al-onizle"), std::move(govde));
    co_return FiyatGeriAlOnizleme::zarftan(zarf);
}

QCoro::Task<FiyatSonucu> DepoIstemci::fiyatGeriAl(qint64 islemId, QString imza) {
    Json govde{{"islem_id", islemId}, {"imza", imza.toStdString()}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/geri-al"), std::move(govde), true);
    co_return FiyatSonucu::zarftan(zarf);
}

QCoro::Task<FiyatSayfasi> DepoIstemci::fiyatSayfa() {
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat"));
    co_return FiyatSayfasi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

QCoro::Task<FiyatGecmisi> DepoIstemci::fiyatGecmis(int sayfa) {
    Alanlar sorgu;
    // Page 1 and anything below it go out without the parameter.
    if (sayfa > 1)
        sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat/gecmis"), std::move(sorgu));
    co_return FiyatGecmisi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

QCoro::Task<FiyatKartBilgisi> DepoIstemci::fiyatKart(qint64 kartId) {
    Alanlar sorgu{{QStringLiteral("id"), QString::number(kartId)}};
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat/kart"), std::move(sorgu));
    co_return FiyatKartBilgisi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

} // namespace tarvix
