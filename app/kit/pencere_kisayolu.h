#pragma once

#include <QKeySequence>

class QShortcut;
class QWidget;

namespace tarvix {

// A key that works anywhere in ekran's window, gone with ekran: the shell keeps the focus where it
// likes, and a screen's F5 must work without a click into the screen first.
QShortcut *pencereKisayolu(QWidget *ekran, const QKeySequence &tus);

} // namespace tarvix
