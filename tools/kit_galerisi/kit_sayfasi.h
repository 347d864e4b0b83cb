#pragma once

#include <QImage>
#include <QWidget>

namespace tarvix {

// The gallery page: a sample of every kit element, section by section.
QWidget *kitSayfasi(QWidget *ust = nullptr);

// The message boxes and the dialog frame as they look open over a window, one picture each.
QList<QImage> diyalogResimleri(QSize sahne);

} // namespace tarvix
