#pragma once

// The desktop cards of the support alerts: one per ticket with news, or one group card above
// three, and where a card's action leads.

#include "app/bildirim/zelpa_bildirim.h"
#include "app/ekranlar/destek/veri/destek_kayitlari.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

inline constexpr const char *kDestekKaynak = "destek";

QString destekKartId(qint64 id);
// The card of one ticket; ses only on the first of a row of cards.
ZelpaBildirim destekKart(const DestekTalep &talep, std::optional<QString> ses, const QDateTime &zaman);
ZelpaBildirim destekGrupKarti(const QList<DestekTalep> &talepler, std::optional<QString> ses,
                              const QDateTime &zaman);
// (application route, web-panel path): the ticket's own, or the support centre for the group.
std::pair<QString, QString> destekKartHedefi(const ZelpaBildirim &kart);

} // namespace tarvix
