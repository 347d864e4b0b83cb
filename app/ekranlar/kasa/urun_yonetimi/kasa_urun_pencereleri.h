#pragma once

// The product dialogs the product management view opens: editing a product's till fields, the
// quick product and the quick-product settings. Each is modal over baglam and completes when its
// dialog closes.

#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class Kapsayici;

// The till fields of one product; aciklama, when not empty, is a notice over the form, and
// sonraAc asks for a till price and opens the product for sale with the save. True when saved.
QCoro::Task<bool> ksUrunDuzenleAc(QWidget *baglam, Kapsayici &kapsayici, KasaYonetimUrun urun,
                                  QString aciklama = {}, bool sonraAc = false);
// True when a product was created (and opened for sale).
QCoro::Task<bool> ksHizliUrunAc(QWidget *baglam, Kapsayici &kapsayici);
QCoro::Task<> ksHizliAyarAc(QWidget *baglam, Kapsayici &kapsayici);

} // namespace tarvix
