#pragma once

class QWidget;

namespace tarvix {

class CariListeDenetleyici;
class Kapsayici;

// Wires the list's write actions to a new list screen, once, when the screen is made. They
// arrive through the controller's signals: satirEylemi (row menu keys "tahsilat", "odeme",
// "acik-kapat", "oto:<0|1|2>", "tip:<tip>", "pasif", "aktif", "kalici"), topluAcikKapat,
// topluOtoOdendi and otoFirmaIstendi. The handlers set and clear the busy row with
// mesgulSatirAyarla, drop a deleted account with secimdenCikar and show their dialogs over ekran.
void cariListeEylemleriniBagla(Kapsayici &kapsayici, CariListeDenetleyici &denetleyici, QWidget *ekran);

} // namespace tarvix
