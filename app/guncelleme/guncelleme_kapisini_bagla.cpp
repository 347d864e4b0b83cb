#include "app/guncelleme/guncelleme_kapisini_bagla.h"

#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/guncelleme/guncelleme_servisi.h"
#include "app/guncelleme/masaustu_surum_interceptor.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>

namespace tarvix {

namespace {

QCoro::Task<GuncellemeBilgisi> servisleDenetle(QPointer<GuncellemeServisi> servis) {
    if (!servis)
        throw GuncellemeHatasi(QStringLiteral("Güncelleme servisi kapandı."));
    co_return co_await servis->denetle(true);
}

QCoro::Task<> servisleKur(QPointer<GuncellemeServisi> servis, GuncellemeBilgisi bilgi,
                          GuncellemeKapisi::IlerlemeBildirimi ilerleme) {
    if (!servis)
        throw GuncellemeHatasi(QStringLiteral("Güncelleme servisi kapandı."));
    co_await servis->indirVeKur(std::move(bilgi), std::move(ilerleme));
}

} // namespace

void guncellemeKapisiniBagla(Kapsayici &kapsayici, bool denetimleriBaslat) {
    // The start must go on whatever happens here: without the link the program still works, it
    // only misses the server's demand for an update.
    try {
        HttpClient &client = kapsayici.al<HttpClient>();
        GuncellemeKapisi &kapi = kapsayici.al<GuncellemeKapisi>();
        if (!client.interceptorVar<MasaustuSurumInterceptor>())
            client.interceptorEkle(std::make_unique<MasaustuSurumInterceptor>(client.tabanUrl(), &kapi));
        // The gate outlives the service in the container: each call finds out whether the
        // service is still there.
        QPointer<GuncellemeServisi> servis(&guncellemeServisiProvider(kapsayici));
        kapi.denetleyiciAyarla([servis] { return servisleDenetle(servis); });
        kapi.kurucuAyarla([servis](GuncellemeBilgisi bilgi, GuncellemeKapisi::IlerlemeBildirimi ilerleme) {
            return servisleKur(servis, std::move(bilgi), std::move(ilerleme));
        });
        if (denetimleriBaslat)
            kapi.baslat();
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[guncelleme] güncelleme kapısı bağlanamadı:"
                             << QString::fromUtf8(hata.what());
    }
}

void guncellemeDenetimleriniBaslat(Kapsayici &kapsayici) {
    try {
        kapsayici.al<GuncellemeKapisi>().baslat();
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[guncelleme] güncelleme denetimleri başlatılamadı:"
                             << QString::fromUtf8(hata.what());
    }
}

} // namespace tarvix
