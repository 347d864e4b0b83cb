/*
 * Runs the content screens' three reads through the agency client and puts keyed caches over them.
 * A cache's loader calls the repository, which starts the client's request and wraps it in adli,
 * where a failure without a code gets the read's own opening words.
 */
#include "app/ekranlar/dijital/dijital_repository.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// A read that got no answer says which read it was.
template <class T> QCoro::Task<T> adli(QCoro::Task<T> okuma, QString onEk) {
    // Set only for a failure without a code. Success returns and other exceptions leave the
    // function, so it holds a value whenever the last line is reached.
    std::optional<ApiException> hata;
    try {
        co_return co_await std::move(okuma);
    } catch (const ApiException &e) {
        // With a code the original exception goes on unchanged. Without one, "X" becomes "Takvim
        // alınamadı: X"; the cause is kept and the kind is set to unknown.
        if (e.kod())
            throw;
        hata = ApiException(onEk + e.message(), std::nullopt, ApiErrorKind::unknown, e.cause());
    }
    throw *hata;
}

} // namespace

QCoro::Task<DjDashboard> DijitalRepository::fetchDashboard() const {
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    return adli(istemci.dashboard(), QStringLiteral("Dijital özet alınamadı: "));
}

QCoro::Task<DjTakvimAy> DijitalRepository::fetchTakvim(QString ay, qint64 cariId, QString durum) const {
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    return adli(istemci.takvim(std::move(ay), cariId, std::move(durum)),
                QStringLiteral("Takvim alınamadı: "));
}

QCoro::Task<DjGonderiDetay> DijitalRepository::fetchGonderi(qint64 id) const {
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    return adli(istemci.detay(id), QStringLiteral("Gönderi alınamadı: "));
}

DijitalRepository &dijitalRepositoryProvider(Kapsayici &oturum) {
    return oturum.al<DijitalRepository>();
}

DijitalDashboardSaglayici::DijitalDashboardSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<int, DjDashboard>(
          [&oturum](int) { return dijitalRepositoryProvider(oturum).fetchDashboard(); }, &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalDashboardSaglayici, dijitalDashboardProvider)

DijitalTakvimSaglayici::DijitalTakvimSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<TakvimFiltre, DjTakvimAy>(
          [&oturum](TakvimFiltre f) {
              // Month, client and status together form the key, so changing one of them leads to
              // another cache entry.
              return dijitalRepositoryProvider(oturum).fetchTakvim(f.ay, f.cariId, f.durum);
          },
          &djYenidenDene) {}

DijitalTakvimSaglayici::Izleme DijitalTakvimSaglayici::izleFiltreyle(Kapsayici &oturum) {
    // The filter is read once, at the call; after it changes, the caller has to call again to
    // watch the new key.
    return izle(dijitalTakvimFiltreProvider(oturum).filtre());
}

DijitalGonderiDetaySaglayici::DijitalGonderiDetaySaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<qint64, DjGonderiDetay>(
          [&oturum](qint64 id) { return dijitalRepositoryProvider(oturum).fetchGonderi(id); },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalGonderiDetaySaglayici, dijitalGonderiDetailProvider)

DijitalTakvimSaglayici &dijitalTakvimProvider(Kapsayici &oturum) {
    return oturum.al<DijitalTakvimSaglayici>();
}

} // namespace tarvix
