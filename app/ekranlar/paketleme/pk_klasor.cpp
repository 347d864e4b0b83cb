#include "app/ekranlar/paketleme/pk_klasor.h"

#include "app/core/uygulama_veri_klasoru.h"

namespace tarvix {

QString paketlemeKlasoru() {
    return uygulamaVeriKlasoru() + QStringLiteral("/paketleme");
}

QString varsayilanVideoKlasoru() {
    return paketlemeKlasoru() + QStringLiteral("/paketleme_video");
}

} // namespace tarvix
