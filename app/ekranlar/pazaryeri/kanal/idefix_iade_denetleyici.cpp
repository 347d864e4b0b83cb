/*
 * Runs the writes of the idefix returns tab on top of KanalFiltreliSekme, which gets the list
 * path, the key prefix and the text for open outcomes from the constructor. yaz and ayniyiGonder
 * first make sure that the tab is free, then start the write and hand its task to bitir.
 * pencereYaz goes around both the lock and bitir and returns the bare result to its caller.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

// Puts the reason on the first line and the advice on the next; the tab and idfAkisGonderimi both
// pass this function on as their text for an open outcome.
QString idfBelirsizMetni(const std::exception_ptr &e, const QString &oneri) {
    return idfIadeBelirsizNeden(e) + u'\n' + oneri;
}

std::function<QCoro::Task<Json>(QString)> idfAkisGonderimi(const KanalIstemci &istemci, const QString &yol,
                                                           const Json &govde, const QString &oneri,
                                                           std::optional<std::chrono::milliseconds> alim) {
    return kanalAkisGonderimi(istemci, yol, govde, oneri, alim, idfBelirsizMetni);
}

IdefixIadeDenetleyici::IdefixIadeDenetleyici(Kapsayici &oturum, QObject *ust,
                                             std::shared_ptr<BekleyenYazmalar> bekleyen)
    : KanalFiltreliSekme(oturum,
                         {.listeYolu = QStringLiteral("/kanal-idefix/iadeler"),
                          .onek = QStringLiteral("idfi:"),
                          .bekleyenAnahtari = "bekleyen",
                          .belirsizMetni = idfBelirsizMetni},
                         std::move(bekleyen), ust) {
    bekleyenleriAl();
}

QList<IdfIade> IdefixIadeDenetleyici::iadeler() const {
    return listeSatirlari<IdfIade>("iadeler");
}

// The key is ignored: whether a write took effect is judged from its path and body against the
// returns currently in the list.
bool IdefixIadeDenetleyici::listedeYapildi(const QString &, const QString &yol, const Json &govde) const {
    return idfIadeYazimiYapildi(yol, govde, iadeler());
}

// A write without a flow key goes out plainly; one with a key goes through the flow under that
// key.
QCoro::Task<KanalYazimSonucu> IdefixIadeDenetleyici::isi(const IdfIadeYazimi &y) {
    if (y.yazim.stokFiyatAnahtari.isEmpty())
        return duzYaz(y.yazim.yol, y.yazim.yol, y.yazim.govde, y.oneri, y.yazim.alim);
    return akistaYaz({.anahtar = y.yazim.stokFiyatAnahtari,
                      .yol = y.yazim.yol,
                      .govde = y.yazim.govde,
                      .oneri = y.oneri,
                      .alim = y.yazim.alim});
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixIadeDenetleyici::yaz(IdfIadeYazimi yazim) {
    // When the lock is not to be had, nothing is sent and the caller gets no result.
    if (!kilitAl())
        co_return std::nullopt;
    // isi takes the write by reference, which holds because the parameter is a copy living in this
    // coroutine until it ends.
    QCoro::Task<KanalYazimSonucu> is = isi(yazim);
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::acikta, kTamamlandi, yazim.yazim.stokFiyatAnahtari);
    co_return co_await std::move(son);
}

QCoro::Task<KanalYazimSonucu> IdefixIadeDenetleyici::pencereYaz(IdfIadeYazimi yazim) {
    QCoro::Task<KanalYazimSonucu> is =
        duzYaz(yazim.yazim.yol, yazim.yazim.yol, yazim.yazim.govde, yazim.oneri, yazim.yazim.alim);
    KanalYazimSonucu s = co_await std::move(is);
    // A success without a text of its own gets the standard one; other outcomes keep their text as
    // it is.
    if (s.sonuc == KanalSonuc::tamam && s.metin.isEmpty())
        s.metin = kTamamlandi;
    co_return s;
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixIadeDenetleyici::ayniyiGonder(QString anahtar) {
    // Both conditions are tested before the lock is taken, so a refused repeat leaves it
    // untouched. No await lies between the test and the lock, so nothing else on this thread's
    // event loop can start in between.
    if (mesgul() || !acikMi(anahtar))
        co_return std::nullopt;
    kilitAl();
    QCoro::Task<KanalYazimSonucu> is = akistaTekrar(anahtar);
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::acikta, kTamamlandi, anahtar);
    co_return co_await std::move(son);
}

} // namespace tarvix
