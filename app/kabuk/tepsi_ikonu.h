#pragma once

#include <QIcon>
#include <QImage>

namespace tarvix {

// The tray's pictures, made from the program's icon: the plain one, and the attention one with a
// red dot over its top right corner. Drawn for each size the tray asks for, so the dot stays a
// clean circle at 16 pixels too.
QImage tepsiResmi(bool dikkat, int boyut);
QIcon tepsiIkonu(bool dikkat);

} // namespace tarvix
