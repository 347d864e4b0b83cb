#pragma once

#include <QImage>
#include <QString>

namespace tarvix {

// Reads one of the program's own PNG pictures (a resource path) with Qt's built-in PNG reader.
// An ordinary load first asks every image plugin on the system whether it reads "png", which
// loads them all (and the libraries they need) on the way to the first frame.
QImage gomuluPng(const QString &yol);

} // namespace tarvix
