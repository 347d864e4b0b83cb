#pragma once

class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace tarvix {

// A column or a row with no margin of its own, on w (none: a layout to nest in another), its items
// aralik pixels apart (below zero: the style's spacing). Most layouts of a screen are these: the
// margins belong to the card or the page around them.
QVBoxLayout *dpxDikeyDuzen(QWidget *w = nullptr, int aralik = -1);
QHBoxLayout *dpxYatayDuzen(QWidget *w = nullptr, int aralik = -1);

// Deletes at once what duzen holds (its widgets and spacers), before it is filled again.
void dpxDuzeniBosalt(QLayout *duzen);

} // namespace tarvix
