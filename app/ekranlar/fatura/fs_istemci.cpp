/*
 * Sends the requests that post an invoice to stock and turns the replies into the records of
 * fs_veri. Reads go through al and writes through yaz, and both hand a ModulIstegi to the one
 * transport the client holds. That transport carries the error reader defined first, which decides
 * when a failed write counts as uncertain. The cached preparation at the end calls hazirla on a
 * copy of the client and reloads when the invoice refresh signal fires.
 */
#include "app/ekranlar/fatura/fs_istemci.h"

#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

// These endpoints are no newer generation of the invoice endpoints: only a reply that is no object
// tells that a server lacks them. A write answered by a server error may have been carried out
// before the error: every 5xx leaves it open, not only the gateway statuses the other invoice
// writes count.
class FsHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return FatHata::kurallar(); }
    // With a reply, the error is built from its status and body, and a status of 0 is passed on as
    // no status. Without a reply, the transport's own error is wrapped as it came, so its
    // uncertainty is decided before this point.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        const bool yazma = b.istek.yazma();
        FatHata hata =
            b.yanit ? FatHata::yanittan(b.yanit->durum ? std::optional<int>(b.yanit->durum) : std::nullopt,
                                        b.yanit->govde, false, yazma, FatUc::eski)
                    : FatHata(std::move(temel));
        // A 500 to "/fatura-stok/isle" becomes an uncertain copy here, while a 500 to
        // "/fatura-stok/hazirla" stays a plain error, since a read leaves nothing half done. An
        // error that is already uncertain is kept, and kod() is tested before it is dereferenced
        // because it may be empty.
        if (yazma && !hata.belirsiz() && hata.kod() && *hata.kod() >= 500)
            hata = FatHata(hata.belirsizKopyasi(FatHata::kBelirsiz));
        return std::make_exception_ptr(std::move(hata));
    }
};

ModulAktarim fsAktarimi(HttpClient &istemci) {
    // The reader has no state, so one instance serves every client, and its static initialisation
    // is thread-safe.
    static const auto okuyucu = std::make_shared<const FsHataOkuyucu>();
    return ModulAktarim(istemci, {.hatalar = okuyucu});
}

} // namespace

FsIstemci::FsIstemci(Kapsayici &kapsayici) : FsIstemci(kapsayici.al<HttpClient>()) {}

FsIstemci::FsIstemci(HttpClient &istemci) : aktarim_(fsAktarimi(istemci)) {}

QCoro::Task<Json> FsIstemci::al(QString yol, QList<std::pair<QString, QString>> sorgu) const {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    return aktarim_.zarf(std::move(istek));
}

QCoro::Task<Json> FsIstemci::yaz(QString yol, Json govde, QString kimlik) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    return aktarim_.zarf(std::move(istek));
}

QCoro::Task<FsHazirlik> FsIstemci::hazirla(qint64 faturaId) const {
    QList<std::pair<QString, QString>> sorgu{{QStringLiteral("id"), QString::number(faturaId)}};
    const Json z = co_await al(QStringLiteral("/fatura-stok/hazirla"), std::move(sorgu));
    co_return FsHazirlik::json(azM(azAlan(z, "data")));
}

QCoro::Task<QList<FsKart>> FsIstemci::kartAra(QString metin) const {
    const QString q = metin.trimmed();
    QList<FsKart> kartlar;
    // The length is taken after trimming: " a " counts as 1 and gives an empty list without a
    // request.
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
    // Starts as an array so that an empty kalemler goes out as [] and not as null.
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
    // Builds the body before the task exists and passes it to the other overload, so a fresh
    // posting and one taken up again with a stored body go out the same way.
    return isle(isleGovdesi(depoId, faturaId, kalemler, maliyetGuncelle), std::move(kimlik));
}

QCoro::Task<FsSonuc> FsIstemci::isle(Json govde, QString kimlik) const {
    const Json z = co_await yaz(QStringLiteral("/fatura-stok/isle"), std::move(govde), std::move(kimlik));
    // The whole envelope is passed on, not just "data", because FsSonuc reads "message" from
    // beside it.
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

// The lambda captures the client by value, not the reference the provider returns, so it does not
// depend on the container's instance. It is no coroutine itself: it only calls hazirlikYukle,
// which takes a further copy.
FsHazirlikSaglayici::FsHazirlikSaglayici(Kapsayici &kapsayici)
    : SaglayiciAilesi(
          [istemci = fsIstemciProvider(kapsayici)](qint64 id) { return hazirlikYukle(istemci, id); },
          fatYenidenDene) {
    // With this as the context object, the connection ends together with the provider.
    connect(&fatTazelemeProvider(kapsayici), &FatTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FsHazirlikSaglayici, fsHazirlikProvider)

} // namespace tarvix
