/*
 * Adds a menu entry through the kit's helper, with the key as its data and one colour chosen by
 * tehlike.
 */
#include "app/ekranlar/finans/ortak/fin_menu_ogesi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_menu_ogesi.h"

namespace tarvix {

QAction *finMenuOgesi(QMenu *menu, const QString &anahtar, Ikon simge, const QString &etiket, bool tehlike) {
    return dpxMenuOgesiEkle(
        menu, {.etiket = etiket,
               .simge = simge,
               .renk = QColor::fromRgba(tehlike ? Tema::Palet::kirmizi600 : Tema::Palet::gri600),
               .veri = anahtar});
}

} // namespace tarvix
