#pragma once

#include "app/ekranlar/kasa/kasa_satis_sorulari.h"
#include "app/ekranlar/kasa/kasa_sepet.h"

#include <qcoro/qcorotask.h>

#include <QList>

#include <optional>

class QWidget;

namespace tarvix {

// The held-baskets window: one row per held basket with "Geri al" and a delete button. A tap on
// a row or "Geri al" gives ("al", id), the delete button ("sil", id); any other close gives none.
QCoro::Task<std::optional<KasaBekleyenSecimi>> ksBekleyenlerAc(QWidget *baglam,
                                                               QList<KasaBekleyenSepet> bekleyenler);

} // namespace tarvix
