#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QList>

namespace tarvix {

class Kapsayici;

// The social accounts the composer offers, per client (0: every client), per session, with the
// module's retry rule.
class DjGonderiHesaplariSaglayici : public SaglayiciAilesi<qint64, DjHesapListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DjGonderiHesaplariSaglayici(Kapsayici &oturum);
};
DjGonderiHesaplariSaglayici &djGonderiHesaplariProvider(Kapsayici &oturum);

// The clients offered as brands (watched under 0): the planner's client list, or, when that
// fails or is empty, the first page of active client profiles; ids from 1, each once, in order.
class DijitalMarkaSecenekleriSaglayici : public SaglayiciAilesi<int, QList<DjCariSecenek>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit DijitalMarkaSecenekleriSaglayici(Kapsayici &oturum);
};
DijitalMarkaSecenekleriSaglayici &dijitalMarkaSecenekleriProvider(Kapsayici &oturum);

// Ids below 1 dropped, each id kept once (the first), in order.
QList<DjCariSecenek> djMarkaSecenekleri(const QList<DjCariSecenek> &l);

} // namespace tarvix
