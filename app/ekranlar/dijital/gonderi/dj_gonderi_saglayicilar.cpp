/*
 * Loads the two lists the post composer picks from, each through a provider family tied to the
 * session. The accounts come from a single read per client id. The brands come from the planner's
 * client list, with one page of client profiles as the fallback, and both sources pass through the
 * same filter for usable, distinct ids. The provider lambdas only start the coroutines, which own
 * their client object, so no read depends on a lambda's captures after it suspends.
 */
#include "app/ekranlar/dijital/gonderi/dj_gonderi_saglayicilar.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QSet>

namespace tarvix {

namespace {

QCoro::Task<DjHesapListesi> hesaplariOku(DijitalIstemci istemci, qint64 cariId) {
    co_return co_await istemci.hesaplar(cariId);
}

QCoro::Task<QList<DjCariSecenek>> markalariOku(DijitalIstemci istemci) {
    QCoro::Task<IstekYaniti<DjPlanMeta>> gorev = yanitiBekle(istemci.planlayiciMeta());
    // A failure arrives here as a stored exception instead of being thrown, which is what allows
    // the code to choose between rethrowing it and falling back.
    const IstekYaniti<DjPlanMeta> meta = co_await std::move(gorev);
    // Without an answer (the connection lost, or the session's client going away at sign-out)
    // the second read is not tried: it would go over the same connection, or a client that died.
    if (meta.hata && !DjHata::den(meta.hata).kod())
        std::rethrow_exception(meta.hata);
    // A failure that carries a code leaves no value, so it ends in the same empty list as an
    // answer without clients, and both go on to the second read.
    QList<DjCariSecenek> l = meta.deger ? djMarkaSecenekleri(meta.deger->musteriler) : QList<DjCariSecenek>();
    if (!l.isEmpty())
        co_return l;
    const QString q;
    const QString durum = QStringLiteral("aktif");
    // Nothing catches a failure of this read, so it reaches the provider as the outcome of the
    // whole load.
    const DjMusteriSayfasi s = co_await istemci.musteriler(q, 1, durum);
    for (const DjMusteriSatiri &m : s.satirlar)
        l << DjCariSecenek{m.cariId, m.cariAdi.trimmed()};
    co_return djMarkaSecenekleri(l);
}

} // namespace

QList<DjCariSecenek> djMarkaSecenekleri(const QList<DjCariSecenek> &l) {
    QList<DjCariSecenek> r;
    QSet<qint64> gorulen;
    for (const DjCariSecenek &c : l)
        if (c.id >= 1 && !gorulen.contains(c.id)) {
            gorulen.insert(c.id);
            r << c;
        }
    return r;
}

DjGonderiHesaplariSaglayici::DjGonderiHesaplariSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<qint64, DjHesapListesi>(
          [&oturum](qint64 cariId) { return hesaplariOku(dijitalIstemciProvider(oturum), cariId); },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DjGonderiHesaplariSaglayici, djGonderiHesaplariProvider)

DijitalMarkaSecenekleriSaglayici::DijitalMarkaSecenekleriSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<int, QList<DjCariSecenek>>(
          [&oturum](int) { return markalariOku(dijitalIstemciProvider(oturum)); }, &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalMarkaSecenekleriSaglayici, dijitalMarkaSecenekleriProvider)

} // namespace tarvix
