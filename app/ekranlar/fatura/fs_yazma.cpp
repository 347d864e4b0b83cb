#include "app/ekranlar/fatura/fs_yazma.h"

#include "app/ekranlar/fatura/fs_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QSet>

namespace tarvix {

namespace {

// The checks read the preparation anew; each is a plain coroutine function, never a lambda.
QCoro::Task<bool> kalemlerIslendi(FsIstemci istemci, qint64 faturaId, QSet<qint64> idler) {
    const FsHazirlik h = co_await istemci.hazirla(faturaId);
    for (const FsKalem &k : h.kalemler)
        if (idler.contains(k.id) && !k.islendi)
            co_return false;
    co_return true;
}

QCoro::Task<bool> durumBu(FsIstemci istemci, qint64 faturaId, QString durum) {
    const FsHazirlik h = co_await istemci.hazirla(faturaId);
    co_return h.durum == durum;
}

} // namespace

QCoro::Task<FatYazmaSonucu<FsSonuc>> fsIsleYaz(FsIstemci istemci, qint64 depoId, qint64 faturaId,
                                               QList<Json> kalemler, bool maliyetGuncelle, QString kimlik) {
    QSet<qint64> idler;
    for (const Json &k : kalemler)
        idler.insert(azI(azAlan(k, "kalem_id")));
    std::function<QCoro::Task<FsSonuc>(QString)> eylem = [istemci, depoId, faturaId, kalemler,
                                                          maliyetGuncelle](QString id) {
        return istemci.isle(depoId, faturaId, kalemler, maliyetGuncelle, std::move(id));
    };
    std::function<QCoro::Task<bool>()> dogrula = [istemci, faturaId, idler] {
        return kalemlerIslendi(istemci, faturaId, idler);
    };
    co_return co_await fatYazmaCalistir<FsSonuc>(std::move(eylem), std::move(kimlik), std::move(dogrula));
}

QCoro::Task<FatYazmaSonucu<QString>> fsGeriAlYaz(FsIstemci istemci, qint64 faturaId, QString kimlik) {
    std::function<QCoro::Task<QString>(QString)> eylem = [istemci, faturaId](QString id) {
        return istemci.geriAl(faturaId, std::move(id));
    };
    std::function<QCoro::Task<bool>()> dogrula = [istemci, faturaId] {
        return durumBu(istemci, faturaId, QStringLiteral("bekliyor"));
    };
    co_return co_await fatYazmaCalistir<QString>(std::move(eylem), std::move(kimlik), std::move(dogrula));
}

QCoro::Task<FatYazmaSonucu<QString>> fsStokDisiYaz(FsIstemci istemci, qint64 faturaId, QString kimlik) {
    std::function<QCoro::Task<QString>(QString)> eylem = [istemci, faturaId](QString id) {
        return istemci.stokDisi(faturaId, std::move(id));
    };
    std::function<QCoro::Task<bool>()> dogrula = [istemci, faturaId] {
        return durumBu(istemci, faturaId, QStringLiteral("stok_disi"));
    };
    co_return co_await fatYazmaCalistir<QString>(std::move(eylem), std::move(kimlik), std::move(dogrula));
}

} // namespace tarvix
