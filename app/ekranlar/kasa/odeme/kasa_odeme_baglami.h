#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"
#include "app/ekranlar/kasa/kasa_pos_notu.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/kasa_ses.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace tarvix {

// What the sale screen hands the payment window. The flow, the print status and the card note
// stay the screen's; the window reads them, follows the flow and sets the note.
struct KasaOdemeBaglami {
    // The sale screen's write flow; it must outlive the window.
    KsIslemAkisi<KasaSatisSonucu> *akis = nullptr;
    // The amount due as the screen estimates it (or the expected total of an unclear sale).
    double toplam = 0;
    // Sends the sale with the payments and the total shown to the cashier.
    std::function<QCoro::Task<>(QList<KasaOdeme> odemeler, double beklenenToplam)> gonder;
    // Prints the receipt of the last sale.
    std::function<QCoro::Task<>()> yazdir;
    // Opens the receipt history; called after the window has closed.
    std::function<QCoro::Task<>()> gecmisAc;
    // The receipt's print status: empty, a progress text, or "!" and the failure.
    std::function<QString()> baskiDurumu;
    // The card note, read and set by the window.
    std::function<std::optional<KasaPosNotu>()> pos;
    std::function<void(std::optional<KasaPosNotu> not_)> posAyarla;
    // Calls degisti in alici's context whenever the print status or the card note changes; the
    // connection ends with alici. Empty: the window reads them only when it redraws for itself.
    std::function<QMetaObject::Connection(QObject *alici, std::function<void()> degisti)> izle;
    // The till's sounds (the warning on a scan or a changed amount); empty: silent.
    std::function<void(KasaSes ses)> ses;
};

// Shows the payment window as a modal box over baglam's window (a click outside does not close
// it) and finishes when it closes: with the printable character typed on the result view, which
// the sale screen takes as the start of the next scan, else none.
QCoro::Task<std::optional<QString>> ksOdemeAl(QWidget *baglam, KasaOdemeBaglami b);

} // namespace tarvix
