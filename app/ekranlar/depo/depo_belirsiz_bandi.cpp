/*
 * Builds the button set and title of the warehouse band and hands them to BelirsizBant, which the
 * class only configures.
 */
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"

#include "app/ekranlar/depo/depo_yazma_akisi.h"

namespace tarvix {

namespace {

BelirsizBant::Ayar depoBandi(std::function<void()> kaydedilmis, std::function<void()> yenidenGonder,
                             QString yenidenEtiketi) {
    BelirsizBant::Ayar a{.ad = QStringLiteral("depoBelirsizBandi"),
                         .baslik = QStringLiteral("Sonuç belirsiz")};
    // The order is part of the contract: kaydedilmisDugmesi() takes the button at index 0 and
    // yenidenGonderDugmesi() the one at index 1. An empty yenidenEtiketi selects the full label
    // kDepoYenidenGonder.
    a.dugmeler = {{kDepoKaydedilmis, QStringLiteral("kaydedilmis"), std::move(kaydedilmis)},
                  {yenidenEtiketi.isEmpty() ? kDepoYenidenGonder : yenidenEtiketi,
                   QStringLiteral("yenidenGonder"), std::move(yenidenGonder), true, true}};
    return a;
}

} // namespace

DepoBelirsizBandi::DepoBelirsizBandi(std::function<void()> kaydedilmis, std::function<void()> yenidenGonder,
                                     QWidget *ust, QString yenidenEtiketi)
    : BelirsizBant(depoBandi(std::move(kaydedilmis), std::move(yenidenGonder), std::move(yenidenEtiketi)),
                   ust) {}

} // namespace tarvix
