#pragma once

#include <QString>

namespace tarvix {

// True when the text, trimmed, is something@something.something with no white space and no
// further "@".
bool epostaGecerli(const QString &metin);

} // namespace tarvix
