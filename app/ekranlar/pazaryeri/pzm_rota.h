#pragma once

// The hub's route grammar: the hub's paths are the web panel's, so a link from the panel, an alert
// card or another screen opens the channel's hub on the right tab with its order, day or question.

#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QString>

#include <optional>

namespace tarvix {

// What a hub route asks the hub screen to open.
struct PzmMerkezGirdisi {
    QString kanal{};
    QString sekme = QStringLiteral("anasayfa");
    QString siparis{};         // trimmed order number for the orders tab
    PzmSiparisSorgusu sorgu{}; // the orders tab's query from the route's parameters
    QString tarih{};           // YYYY-MM-DD for the finance tab, else empty
    qint64 soru = 0;           // a question of the questions tab, 0 for none

    bool operator==(const PzmMerkezGirdisi &) const = default;
};

// "/" + kanal, with "?sekme=" + the tab (encoded) when one is given.
QString pzmRota(const QString &kanal, const QString &sekme = {});

// The hub screen a route names, or none when it is no hub route.
std::optional<PzmMerkezGirdisi> pzmRotaCoz(const RotaParcalari &rota);

} // namespace tarvix
