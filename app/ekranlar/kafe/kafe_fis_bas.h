#pragma once

// The cafe's receipt printing with its user messages: the pre-bill, the closing receipt, the X and
// Z reports all print through it on this computer's receipt printer.

#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

// Prints the receipt with ayar, else with the receipt printer of this computer's cafe settings,
// through the till's printer. While baglam is still shown a toast tells the outcome: basari with
// the printer's remark under it, or "Fiş yazdırılamadı" with the error in the error style. True
// when it printed; a failure is reported, never thrown.
QCoro::Task<bool> kafeFisBas(QWidget *baglam, Kapsayici &ref, KasaFis fis,
                             std::optional<KasaAyar> ayar = std::nullopt,
                             QString basari = QStringLiteral("Fiş yazdırıldı."));

} // namespace tarvix
