#include "app/guncelleme/guncelleme_kapisi.h"

namespace tarvix {

void GuncellemeKapisi::guncellemeGerekliBildir(const Json &data) {
    Q_EMIT guncellemeGerekli(data);
}

} // namespace tarvix
