#pragma once

#include "app/ekranlar/tepsi_katkisi.h"

#include <functional>

namespace tarvix {

class Kapsayici;

// The team messages' share of the tray, which the shell hosts itself: while messages are unread, a
// tooltip line and a row ("teams") that opens the team panel through teamsAc; attention then.
TepsiKatkisi teamsTepsiKatkisi(qint64 okunmamis, std::function<void()> teamsAc);

// The session's share: the team workspace's unread count (its record's badge "teamsDugmesi"),
// and the shell's right-hand panel.
TepsiKatkisi teamsTepsiKatkisi(Kapsayici &oturum);

} // namespace tarvix
