#pragma once

#include <QMargins>

class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace tarvix {

// A column or a row on w (none: a layout to nest in another), its items aralik pixels apart (below
// zero: the style's spacing), inside the margins kenar. None by default: most margins belong to the
// card or the page around the layout.
QVBoxLayout *dpxDikeyDuzen(QWidget *w = nullptr, int aralik = -1, QMargins kenar = {});
QHBoxLayout *dpxYatayDuzen(QWidget *w = nullptr, int aralik = -1, QMargins kenar = {});

// Deletes at once what duzen holds (its widgets and spacers), before it is filled again.
void dpxDuzeniBosalt(QLayout *duzen);

} // namespace tarvix
