/*
 * Pairs each of two invoice writes with a check and hands both to fatYazmaCalistir. The action
 * receives the request id as its argument, and the check reads the preparation again and compares
 * its durum with the one the write leads to.
 */
#include "app/ekranlar/fatura/fs_yazma.h"

#include "app/ekranlar/fatura/fs_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// The checks read the preparation anew; each is a plain coroutine function, never a lambda.
QCoro::Task<bool> durumBu(FsIstemci istemci, qint64 faturaId, QString durum) {
    const FsHazirlik h = co_await istemci.hazirla(faturaId);
    co_return h.durum == durum;
}

} // namespace

QCoro::Task<FatYazmaSonucu<QString>> fsGeriAlYaz(FsIstemci istemci, qint64 faturaId, QString kimlik) {
    // geriAl is a member coroutine running on the client captured here, so the function object
    // must live until its task ends.
    std::function<QCoro::Task<QString>(QString)> eylem = [istemci, faturaId](QString id) {
        return istemci.geriAl(faturaId, std::move(id));
    };
    std::function<QCoro::Task<bool>()> dogrula = [istemci, faturaId] {
        // durumBu takes its own copies, so its task does not need the lambda's captures.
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
