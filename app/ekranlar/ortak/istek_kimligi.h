#pragma once

#include <QString>
#include <QStringView>

namespace tarvix {

// A request id of a write that the server recognises when it comes again: the prefix ("fat-"), the
// time in milliseconds in base 36, "-" and 12 base-36 characters from the system's secure
// generator. Modules keep one while the input of a write stays unchanged.
QString istekKimligi(QStringView onek);

// Whether metin is what such an id has after its prefix: 1 to 13 base-36 characters, "-" and 12
// more, in lower case and nothing else (no trailing line break: it goes into a header).
bool istekKimligiSonekiGecerli(QStringView metin);

// A module's own prefixed id as a whole: a prefix of 1 to 8 lower-case letters and "-", then the
// part above ("sg-…").
bool onekliIstekKimligiGecerli(QStringView metin);

} // namespace tarvix
