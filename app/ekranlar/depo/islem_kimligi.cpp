/*
 * Ties one operation id to one input, so a repeated send after an uncertain result carries the
 * same id.
 */
#include "app/ekranlar/depo/islem_kimligi.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"

namespace tarvix {

QString DepoIslemKimligi::al(const QString &girdi) {
    if (girdi != girdi_ || kimlik_.isEmpty()) {
        girdi_ = girdi;
        kimlik_ = depoIslemIdUret();
    }
    return kimlik_;
}

void DepoIslemKimligi::sonuc(const std::exception_ptr &hata) {
    // A clear failure ends the id just as success does.
    if (!hata || !DepoIstemci::belirsiz(hata))
        birak();
}

void DepoIslemKimligi::birak() {
    girdi_.clear();
    kimlik_.clear();
}

} // namespace tarvix
