/*
 * Provides the calendar month and single post reads as session providers, and the one call that
 * refreshes the module's views after a change. Months are cached by the whole filter and details
 * by post id. The refresh covers the calendar, dashboard and overview providers, then the details
 * of the posts named.
 */
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/genel/dj_genel_bakis.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// The filter is taken by value, so its texts live in the coroutine while the request is under way.
QCoro::Task<DjTakvimAy> ayOku(DijitalIstemci istemci, TakvimFiltre f) {
    co_return co_await istemci.takvim(f.ay, f.cariId, f.durum);
}

QCoro::Task<DjGonderiDetay> detayOku(DijitalIstemci istemci, qint64 id) {
    co_return co_await istemci.detay(id);
}

} // namespace

DjTakvimAySaglayici::DjTakvimAySaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<TakvimFiltre, DjTakvimAy>(
          [&oturum](TakvimFiltre f) { return ayOku(dijitalIstemciProvider(oturum), std::move(f)); },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DjTakvimAySaglayici, djTakvimAyProvider)

DjGonderiDetaySaglayici::DjGonderiDetaySaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<qint64, DjGonderiDetay>(
          [&oturum](qint64 id) { return detayOku(dijitalIstemciProvider(oturum), id); }, &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DjGonderiDetaySaglayici, djGonderiDetayProvider)

DijitalTazeleme &dijitalTazeleme(Kapsayici &oturum) {
    return oturum.al<DijitalTazeleme>();
}

void dijitalTakvimiTazele(Kapsayici &oturum, const QList<qint64> &idler) {
    djTakvimAyProvider(oturum).yenile();
    dijitalTakvimProvider(oturum).yenile();
    dijitalDashboardProvider(oturum).yenile();
    dijitalGenelBakisProvider(oturum).yenile();
    for (const qint64 id : idler) {
        // An id below 1 names no post, so it is skipped and callers may pass ids from results that
        // lack one.
        if (id < 1)
            continue;
        djGonderiDetayProvider(oturum).yenile(id);
        dijitalGonderiDetailProvider(oturum).yenile(id);
    }
    // Raised last, so whatever reacts to it finds the refreshes above already requested.
    dijitalTazeleme(oturum).artir();
}

} // namespace tarvix
