#include "app/ekranlar/fatura/fs_istemci.h"

#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

// A write answered by a server error may have been carried out before the error: every 5xx leaves
// it open, not only the gateway statuses the other invoice writes count.
FatHata yazmaHatasi(FatHata hata) {
    if (hata.belirsiz() || !hata.kod() || *hata.kod() < 500)
        return hata;
    return FatHata(hata.belirsizKopyasi(FatHata::kBelirsiz));
}

// The accepted envelope, or the FatHata of the reply. These endpoints are no newer generation of
// the invoice endpoints: only a reply that is no object tells that a server lacks them.
Json zarf(const HttpYanit &yanit, bool yazma) {
    if (zarfKabul(yanit.durum, yanit.govde))
        return yanit.govde;
    const std::optional<int> durum = yanit.durum ? std::optional<int>(yanit.durum) : std::nullopt;
    FatHata hata = FatHata::yanittan(durum, yanit.govde, false, yazma, FatUc::eski);
    throw yazma ? yazmaHatasi(std::move(hata)) : hata;
}

} // namespace

FsIstemci::FsIstemci(Kapsayici &kapsayici) : FsIstemci(kapsayici.al<HttpClient>()) {}

QCoro::Task<Json> FsIstemci::al(QString yol, QList<std::pair<QString, QString>> sorgu) const {
    HttpIstek istek{.yol = yol, .sorgu = std::move(sorgu)};
    HttpYanit yanit;
    try {
        yanit = co_await istemci_->gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw FatHata::aktarimdan(hata, false, FatUc::eski, false);
    }
    co_return zarf(yanit, false);
}

QCoro::Task<Json> FsIstemci::yaz(QString yol, Json govde, QString kimlik) const {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = yol, .govde = std::move(govde)};
    istek.baslikKoy(QByteArrayLiteral("X-Istek-Kimligi"), kimlik.toUtf8());
    HttpYanit yanit;
    try {
        yanit = co_await istemci_->gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw yazmaHatasi(FatHata::aktarimdan(hata, false, FatUc::eski, true));
    }
    co_return zarf(yanit, true);
}

QCoro::Task<FsHazirlik> FsIstemci::hazirla(qint64 faturaId) const {
    QList<std::pair<QString, QString>> sorgu{{QStringLiteral("id"), QString::number(faturaId)}};
    const Json z = co_await al(QStringLiteral("/fatura-stok/hazirla"), std::move(sorgu));
    co_return FsHazirlik::json(azM(azAlan(z, "data")));
}

QCoro::Task<QList<FsKart>> FsIstemci::kartAra(QString metin) const {
    const QString q = metin.trimmed();
    QList<FsKart> kartlar;
    if (q.size() < 2)
        co_return kartlar;
    QList<std::pair<QString, QString>> sorgu{{QStringLiteral("q"), q}};
    const Json z = co_await al(QStringLiteral("/fatura-stok/kart-ara"), std::move(sorgu));
    for (const Json &k : fs::liste(azAlan(azAlan(z, "data"), "items")))
        kartlar.append(FsKart::json(k));
    co_return kartlar;
}

Json FsIstemci::isleGovdesi(qint64 depoId, qint64 faturaId, const QList<Json> &kalemler,
                            bool maliyetGuncelle) {
    Json liste = Json::array();
    for (const Json &k : kalemler)
        liste.push_back(k);
    return {{"fatura_id", faturaId},
            {"depo_id", depoId},
            {"maliyet_guncelle", maliyetGuncelle},
            {"kalemler", liste}};
}

QCoro::Task<FsSonuc> FsIstemci::isle(qint64 depoId, qint64 faturaId, QList<Json> kalemler,
                                     bool maliyetGuncelle, QString kimlik) const {
    Json govde = isleGovdesi(depoId, faturaId, kalemler, maliyetGuncelle);
    const Json z = co_await yaz(QStringLiteral("/fatura-stok/isle"), std::move(govde), std::move(kimlik));
    co_return FsSonuc::json(z);
}

QCoro::Task<QString> FsIstemci::geriAl(qint64 faturaId, QString kimlik) const {
    Json govde{{"fatura_id", faturaId}};
    const Json z = co_await yaz(QStringLiteral("/fatura-stok/geri-al"), std::move(govde), std::move(kimlik));
    co_return fs::metin(azAlan(z, "message"));
}

QCoro::Task<QString> FsIstemci::stokDisi(qint64 faturaId, QString kimlik) const {
    Json govde{{"fatura_id", faturaId}, {"tedarikci_hepsi", 0}};
    const Json z =
        co_await yaz(QStringLiteral("/fatura-stok/stok-disi"), std::move(govde), std::move(kimlik));
    co_return fs::metin(azAlan(z, "message"));
}

FsIstemci &fsIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FsIstemci>();
}

namespace {

// The load runs on a copy of the client kept in its own frame; a coroutine function, never a
// coroutine lambda.
QCoro::Task<FsHazirlik> hazirlikYukle(FsIstemci istemci, qint64 id) {
    co_return co_await istemci.hazirla(id);
}

} // namespace

FsHazirlikSaglayici::FsHazirlikSaglayici(Kapsayici &kapsayici)
    : SaglayiciAilesi(
          [istemci = fsIstemciProvider(kapsayici)](qint64 id) { return hazirlikYukle(istemci, id); },
          fatYenidenDene) {
    connect(&fatTazelemeProvider(kapsayici), &FatTazeleme::degisti, this, [this] { yenile(); });
}

FsHazirlikSaglayici &fsHazirlikProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FsHazirlikSaglayici>();
}

} // namespace tarvix
