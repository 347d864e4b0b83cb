/*
 * Wraps the client's reads in two shapes: one returns a failure as text in its result, the other
 * lets it throw, so that the paged list can keep the exception and have its text asked for later.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"

namespace tarvix {

namespace {

// The client and the path by value: the read outlives nothing it refers to.
QCoro::Task<Json> yolOku(KanalIstemci istemci, QString yol, AzSorgu sorgu) {
    QCoro::Task<Json> okuma = istemci.oku(std::move(yol), std::move(sorgu));
    co_return co_await std::move(okuma);
}

} // namespace

std::optional<QString> kanalListeHatasi(const KanalListesi &liste) {
    const std::exception_ptr h = liste.yuklemeHatasi();
    // An error kept from an earlier read stays hidden while a new read runs.
    if (liste.yukleniyor() || !h)
        return std::nullopt;
    return kanalHataMetni(h);
}

std::function<QCoro::Task<Json>(AzSorgu)> kanalListeYukleyici(KanalIstemci istemci, QString yol) {
    // The lambda is no coroutine itself: a suspended one would reach its captures through the
    // closure, which may be gone by then. yolOku gets its own copies instead.
    return [istemci = std::move(istemci), yol = std::move(yol)](AzSorgu sorgu) {
        return yolOku(istemci, yol, std::move(sorgu));
    };
}

void kanalSorguyaEkle(AzSorgu &sorgu, const QString &ad, const QString &deger) {
    if (!deger.isEmpty())
        sorgu.append({ad, deger});
}

QCoro::Task<KanalOkumasi> kanalOku(KanalIstemci istemci, QString yol, AzSorgu sorgu,
                                   std::optional<std::chrono::milliseconds> alim) {
    KanalOkumasi sonuc;
    try {
        QCoro::Task<Json> okuma = istemci.oku(std::move(yol), std::move(sorgu), alim);
        sonuc.veri = co_await std::move(okuma);
    } catch (...) {
        sonuc.hata = kanalHataMetni(std::current_exception());
    }
    co_return sonuc;
}

} // namespace tarvix
