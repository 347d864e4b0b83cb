#pragma once

class QWidget;

namespace tarvix {

// Draws w faded to opaklik (a passive record, one on its way, a list standing for another
// filter's data); at 1 or above w is left as it is.
void djSolgun(QWidget *w, double opaklik);

// Two form fields side by side, sharing the width, 12 px apart. A field that shows its error
// grows; its neighbour stays at the top.
QWidget *djIkili(QWidget *a, QWidget *b);

} // namespace tarvix
