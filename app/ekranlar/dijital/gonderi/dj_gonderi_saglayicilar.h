#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QList>

namespace tarvix {

class Kapsayici;

// The social accounts the composer offers, per client (0: every client), per session, with the
// module's retry rule.
TARVIX_OTURUM_SAGLAYICISI(DjGonderiHesaplariSaglayici, djGonderiHesaplariProvider,
                          SaglayiciAilesi<qint64, DjHesapListesi>);

// The clients offered as brands (watched under 0): the planner's client list, or, when that
// fails or is empty, the first page of active client profiles; ids from 1, each once, in order.
TARVIX_OTURUM_SAGLAYICISI(DijitalMarkaSecenekleriSaglayici, dijitalMarkaSecenekleriProvider,
                          SaglayiciAilesi<int, QList<DjCariSecenek>>);

// Ids below 1 dropped, each id kept once (the first), in order.
QList<DjCariSecenek> djMarkaSecenekleri(const QList<DjCariSecenek> &l);

} // namespace tarvix
