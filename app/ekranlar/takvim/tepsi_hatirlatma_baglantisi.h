#pragma once

class QObject;

namespace tarvix {

class Kapsayici;

// Feeds the tray's reminder share (TepsiHatirlatmalari) from the reminder inbox and the reminder
// service, and lets the tray's reminder rows act through them, for as long as kabuk lives.
void tepsiHatirlatmalariniBagla(Kapsayici &oturum, QObject *kabuk);

} // namespace tarvix
