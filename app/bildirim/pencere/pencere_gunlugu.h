#pragma once

class QString;

namespace tarvix {

// A line of the notification window's log, under its own tag.
void bildirimPenceresiYaz(const QString &satir);

} // namespace tarvix
