#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/ekranlar/kasa/ks_tarama_bekcisi.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tarvix {

// The till's small modal dialogs. Each finishes when its box closes; "Vazgeç", Esc, the close
// button and a click outside give no answer. A caller checks that it is still shown before it
// uses an answer.

struct KsSayiAyari {
    std::optional<double> baslangic; // shown at first, selected
    std::optional<double> enFazla;   // the largest accepted value
    bool sifirOlur = false;          // 0 is an answer
};

// Asks for a number: a weight, a quantity, a return quantity. ondalik is the answer's decimals
// (0 for pieces, 3 for weights); with fewer than 3, "1.500" reads as fifteen hundred, with 3 as
// one and a half. The answer is rounded to ondalik decimals.
QCoro::Task<std::optional<double>> ksSayiSor(QWidget *baglam, QString altBaslik, QString baslik,
                                             QString birim, int ondalik, KsSayiAyari ayar = {});

struct KsOnayAyari {
    QString metin;
    QStringList maddeler;
    QWidget *ek = nullptr; // the caller's own content under the points, taken over
    bool tehlike = false;
    KsAnSaati saat; // none: the steady clock
};

// Asks for a confirmation; true only by the confirming button. "Vazgeç" has the focus, and the
// Enter or Space of a scanner burst, or of the first 300 ms, is ignored.
QCoro::Task<bool> ksOnay(QWidget *baglam, QString baslik, QString evetMetni, KsOnayAyari ayar = {});

// Lets the cashier pick one of the products that share a scanned barcode: a click, Enter for
// the first or 1–9 for that row. A product that cannot be sold may be picked; the caller
// refuses it with its own message.
QCoro::Task<std::optional<KasaUrun>> ksUrunSec(QWidget *baglam, QList<KasaUrun> urunler, QString barkod,
                                               KsAnSaati saat = {});

// Asks for the basket discount as an amount or a percentage of araToplam; the answer is an
// amount in lira, 0 to remove the discount.
QCoro::Task<std::optional<double>> ksIndirimSor(QWidget *baglam, double araToplam, double mevcut);

} // namespace tarvix
