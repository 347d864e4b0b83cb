#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

QCoro::Task<Json> DepoFiyatIstemci::gonderFiyat(QString yol, Json govde, bool kalici) {
    const QString anahtar = yol + u'\n' + QString::fromStdString(govde.dump());
    const std::shared_ptr<QHash<QString, QString>> kimlikler = fiyatIslemKimlikleri_;
    QString islemId = kalici ? kimlikler->value(anahtar) : QString();
    if (islemId.isEmpty())
        islemId = depoIslemIdUret();
    if (kalici)
        kimlikler->insert(anahtar, islemId);
    std::exception_ptr hata;
    Json zarf;
    try {
        zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId), DepoYazma::fiyat);
    } catch (...) {
        hata = std::current_exception();
    }
    // Once the outcome is known, whatever the answer said, the id is spent.
    if (!depoBelirsiz(hata))
        kimlikler->remove(anahtar);
    if (hata)
        std::rethrow_exception(hata);
    co_return zarf;
}

QCoro::Task<FiyatOnizleme> DepoFiyatIstemci::fiyatOnizle(Json degisiklik) {
    Json govde{{"degisiklik", fiyatDegisiklikMetni(degisiklik).toStdString()}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/onizle"), std::move(govde));
    co_return FiyatOnizleme::zarftan(zarf);
}

QCoro::Task<FiyatSonucu> DepoFiyatIstemci::fiyatUygula(Json degisiklik, QString imza,
                                                       std::optional<qint64> onayAdet) {
    Json govde{{"degisiklik", fiyatDegisiklikMetni(degisiklik).toStdString()}, {"imza", imza.toStdString()}};
    if (onayAdet)
        govde["onay_adet"] = *onayAdet;
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/uygula"), std::move(govde), true);
    co_return FiyatSonucu::zarftan(zarf);
}

QCoro::Task<FiyatGeriAlOnizleme> DepoFiyatIstemci::fiyatGeriAlOnizle(qint64 islemId) {
    Json govde{{"islem_id", islemId}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/geri-al-onizle"), std::move(govde));
    co_return FiyatGeriAlOnizleme::zarftan(zarf);
}

QCoro::Task<FiyatSonucu> DepoFiyatIstemci::fiyatGeriAl(qint64 islemId, QString imza) {
    Json govde{{"islem_id", islemId}, {"imza", imza.toStdString()}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/geri-al"), std::move(govde), true);
    co_return FiyatSonucu::zarftan(zarf);
}

QCoro::Task<FiyatSayfasi> DepoFiyatIstemci::fiyatSayfa() {
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat"));
    co_return FiyatSayfasi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

QCoro::Task<FiyatGecmisi> DepoFiyatIstemci::fiyatGecmis(int sayfa) {
    Alanlar sorgu;
    if (sayfa > 1)
        sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat/gecmis"), std::move(sorgu));
    co_return FiyatGecmisi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

QCoro::Task<FiyatKartBilgisi> DepoFiyatIstemci::fiyatKart(qint64 kartId) {
    Alanlar sorgu{{QStringLiteral("id"), QString::number(kartId)}};
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat/kart"), std::move(sorgu));
    co_return FiyatKartBilgisi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

DepoFiyatIstemci &depoFiyatIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoFiyatIstemci>();
}

} // namespace tarvix
