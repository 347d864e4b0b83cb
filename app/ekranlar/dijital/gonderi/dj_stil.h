#pragma once

#include <QString>

namespace tarvix {

// A style sheet of the composer's pieces written with the theme's colours by name: "{gri500}" is
// Tema::Palet::gri500 as a style sheet writes it, "{beyaz@240}" white at that opacity (0…255).
// A name the table lacks stays as it is written.
QString djStil(const QString &sablon);

} // namespace tarvix
