#pragma once

// The cafe's customer receipts as the till's receipt record: the pre-bill of an open ticket and
// the receipt of a paid and closed one. The till lays them out and prints them with this
// computer's receipt printer settings.

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QDateTime>
#include <QList>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class Kapsayici;

// The bill shown to the table before it pays: its lines, totals and the payments already taken;
// no fiscal value.
KasaFis kafeOnHesapFisi(const KafeAdisyon &adisyon, const QDateTime &simdi = QDateTime::currentDateTime());

// The server's receipt when the close result carries one; else the pre-bill's lines with the
// close's number, total and change and the payments as they were sent.
KasaFis kafeKapanisFisi(const KafeKapatSonucu &sonuc, const KafeAdisyon &adisyon,
                        const QList<KafeOdeme> &odemeler,
                        const QDateTime &simdi = QDateTime::currentDateTime());

// Prints the pre-bill on this computer's receipt printer; the toast says how it went.
QCoro::Task<> kafeOnHesapBas(QWidget *baglam, Kapsayici &oturum, KafeAdisyon adisyon);

} // namespace tarvix
