#pragma once

#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"

#include <QList>

namespace tarvix {

// The page images of one print job are raw 32-bit pixels at the printer's resolution: a job holds
// as many labels as fit in 96 MiB, at least 5 and at most 50 (a dpi below 1 counts as 203).
int isBasinaEtiket(int dpi, double enMm, double boyMm);
// Whole orders in order, a job closed before an order that would take it past the limit; an order
// with more labels than the limit is a job of its own.
QList<QList<SiparisEtiketleri>> baskiIslerineBol(const QList<SiparisEtiketleri> &siparisler, int isBasina);
// The report items of the orders, in order: without a number skipped, a repeated key once.
QList<SiparisAnahtari> basildiOgeleri(const QList<SiparisEtiketleri> &siparisler);

} // namespace tarvix
