/*
 * Sets a strong focus policy once, then takes the keyboard after the base handler on every show.
 */
#include "app/ekranlar/dijital/dj_liste_ekrani.h"

namespace tarvix {

DjListeEkrani::DjListeEkrani(QWidget *ust) : DpxListeEkrani(ust) {
    setFocusPolicy(Qt::StrongFocus);
}

void DjListeEkrani::showEvent(QShowEvent *olay) {
    DpxListeEkrani::showEvent(olay);
    setFocus();
}

} // namespace tarvix
