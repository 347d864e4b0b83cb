#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// How long ago a card's event was, as its header shows it: "şimdi", "5 dk önce", "3 sa önce",
// then the event's own date (05.03.2025). A time in the future reads "şimdi"; no time, nothing.
QString bildirimGoreceliZaman(const std::optional<QDateTime> &zaman, const QDateTime &simdi);

} // namespace tarvix
