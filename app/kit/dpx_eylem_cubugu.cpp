/*
 * Keeps the mark as a dynamic property on the widget itself.
 */
#include "app/kit/dpx_eylem_cubugu.h"

#include <QVariant>
#include <QWidget>

namespace tarvix {

namespace {

constexpr const char *kOzellik = "dpxEylemCubugu";

} // namespace

void dpxEylemCubuguIsaretle(QWidget *w) {
    if (w)
        w->setProperty(kOzellik, true);
}

bool dpxEylemCubuguMu(const QWidget *w) {
    // Without the property the QVariant is invalid and reads as false.
    return w && w->property(kOzellik).toBool();
}

} // namespace tarvix
