/*
 * Builds the send a write flow runs and turns its failures and end state into what a screen can
 * show. A failed send leaves as a PzmHata that is either refused or open, and kanalAkisSonucu
 * later reads that stored error back from the flow.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_akisi.h"

#include "app/tarvix_shared/core/api/api_hatasi.h"

namespace tarvix {

namespace {

// A plain coroutine function, never a lambda: the flow's send of one body under its id.
QCoro::Task<Json> akistaGonder(KanalIstemci istemci, QString yol, Json govde, QString kimlik, QString oneri,
                               std::optional<std::chrono::milliseconds> alim, KanalBelirsizMetni metin) {
    std::exception_ptr e;
    try {
        QCoro::Task<Json> t = istemci.yaz(std::move(yol), std::move(govde), std::move(kimlik), alim);
        co_return co_await std::move(t);
    } catch (...) {
        e = std::current_exception();
    }
    throw kanalAkisHatasi(e, metin(e, oneri));
}

} // namespace

PzmHata kanalAkisHatasi(const std::exception_ptr &e, const QString &belirsizMetin) {
    std::optional<int> kod;
    ApiErrorKind tur = ApiErrorKind::unknown;
    try {
        // Rethrown to learn its type: anything but an ApiException, null included, keeps no code
        // and the unknown kind.
        if (e)
            std::rethrow_exception(e);
    } catch (const ApiException &a) {
        kod = a.kod();
        tur = a.kind();
    } catch (...) {
    }
    PzmHata h(kanalHataMetni(e), kod, tur);
    if (kanalHataSonucu(e) == KanalSonuc::hata)
        return h;
    return PzmHata(h.belirsizKopyasi(belirsizMetin));
}

KanalAkisi::Gonderim kanalAkisGonderimi(const KanalIstemci &istemci, const QString &yol, const Json &govde,
                                        const QString &oneri, std::optional<std::chrono::milliseconds> alim,
                                        KanalBelirsizMetni metin) {
    // Captured by value and copied again into the coroutine, so a waiting send refers to neither
    // the caller's arguments nor this lambda.
    return [istemci, yol, govde, oneri, alim, metin](QString kimlik) {
        return akistaGonder(istemci, yol, govde, std::move(kimlik), oneri, alim, metin);
    };
}

KanalYazimSonucu kanalAkisSonucu(const std::optional<Json> &zarf, const QPointer<KanalAkisi> &akis) {
    if (zarf)
        return {KanalSonuc::tamam, kanalMesaj(*zarf)};
    const QString metin = akis && akis->hata() ? akis->hata()->message() : QString(kKanalGenelHata);
    // A destroyed flow cannot say the write was refused, so it counts as open, with the general
    // text.
    if (!akis || akis->asama() == YazmaAsamasi::belirsiz)
        return {KanalSonuc::belirsiz, metin};
    return {KanalSonuc::hata, metin};
}

} // namespace tarvix
