#include "app/guncelleme/guncelleme_kapisini_bagla.h"

#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/guncelleme/masaustu_surum_interceptor.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>

namespace tarvix {

void guncellemeKapisiniBagla(Kapsayici &kapsayici) {
    // The start must go on whatever happens here: without the link the program still works, it
    // only misses the server's demand for an update.
    try {
        HttpClient &client = kapsayici.al<HttpClient>();
        GuncellemeKapisi &kapi = kapsayici.al<GuncellemeKapisi>();
        if (!client.interceptorVar<MasaustuSurumInterceptor>())
            client.interceptorEkle(std::make_unique<MasaustuSurumInterceptor>(client.tabanUrl(), &kapi));
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[guncelleme] güncelleme kapısı bağlanamadı:"
                             << QString::fromUtf8(hata.what());
    }
}

} // namespace tarvix
