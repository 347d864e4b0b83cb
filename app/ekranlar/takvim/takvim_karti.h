#pragma once

// The white card of the calendar page's columns (the month grid's, the side column's), with the
// grey outline and round corners.

#include <QString>

class QWidget;

namespace tarvix {

// Named ad: its style sheet keys on the name, so a child widget keeps its own look.
QWidget *tkSayfaKarti(const QString &ad, QWidget *ust);

} // namespace tarvix
