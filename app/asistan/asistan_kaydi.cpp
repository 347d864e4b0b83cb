#include "app/asistan/asistan_durumu.h"
#include "app/asistan/asistan_paneli_acici.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/ortak/asistana_sor.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

ModulKaydi asistanKaydi() {
    return {.ad = QStringLiteral("asistan"), .oturumHizmetleri = [](Kapsayici &oturum) {
                // Other modules ask the assistant through the seam: the panel opens and the
                // question goes into the session's conversation, unless one is being answered.
                asistanaSor(oturum) = AsistanaSor([o = &oturum](const QString &soru) {
                    AsistanSohbet &sohbet = asistanSohbetProvider(*o);
                    if (sohbet.mesgul())
                        return false;
                    const QString metin = soru.trimmed();
                    if (metin.isEmpty())
                        return false;
                    o->al<AsistanPaneliAcici>().ac();
                    (void)sohbet.gonder(metin);
                    return true;
                });
            }};
}

} // namespace tarvix
