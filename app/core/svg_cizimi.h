#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace tarvix::svg {

// Qt's SVG module lives in data/svg_cizici.so, loaded by the first of these calls: the login
// screen and the rest of start-up draw no SVG, and the module (with its relocations) stays out of
// the way to the first frame. Safe to call from any thread, as the module is.

// The document's own size (zero when it states none), or nothing when it cannot be read or the
// library cannot be loaded.
std::optional<QSizeF> boyut(const QByteArray &belge);

// Draws the document into alan of the painter (with an empty alan, where the document's own
// view box says); false, having drawn nothing, when it cannot be read or the library cannot be
// loaded.
bool ciz(const QByteArray &belge, QPainter &ressam, const QRectF &alan = {});

} // namespace tarvix::svg
