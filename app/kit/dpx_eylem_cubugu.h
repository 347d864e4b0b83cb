#pragma once

class QWidget;

namespace tarvix {

// Marks w as an action bar of its window (a form's save row, the till's pay button): the toasts
// shown in that window stand above it rather than over its buttons, while it is visible.
void dpxEylemCubuguIsaretle(QWidget *w);
bool dpxEylemCubuguMu(const QWidget *w);

} // namespace tarvix
