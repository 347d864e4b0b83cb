#pragma once

// The product dialogs the product management view opens: editing a product's till fields, the
// quick product and the quick-product settings. Each is modal over baglam and completes when its
// dialog closes.

#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

#include <QString>

#include <functional>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class Kapsayici;

// The till fields of one product; aciklama, when not empty, is a notice over the form, and
// sonraAc asks for a till price and opens the product for sale with the save. True when saved.
QCoro::Task<bool> ksUrunDuzenleAc(QWidget *baglam, Kapsayici &kapsayici, KasaYonetimUrun urun,
                                  QString aciklama = {}, bool sonraAc = false);
// True when a product was created (and opened for sale). listeYenile runs while the dialog stays
// open when the outcome of a save is unclear, so the list shows whether the product was made.
QCoro::Task<bool> ksHizliUrunAc(QWidget *baglam, Kapsayici &kapsayici,
                                std::function<void()> listeYenile = {});
QCoro::Task<> ksHizliAyarAc(QWidget *baglam, Kapsayici &kapsayici);

} // namespace tarvix
