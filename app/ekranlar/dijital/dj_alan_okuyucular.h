#pragma once

// The agency's lenient readers applied to one field of a record, under the short names the
// record readers use a field at a time (they open the namespace: `using namespace dj_alan;`).

#include "app/ekranlar/dijital/dj_okuyucular.h"

#include <initializer_list>
#include <string_view>

namespace tarvix::dj_alan {

inline const Json &al(const Json &o, std::string_view anahtar) {
    return azAlan(o, anahtar);
}

inline QString s(const Json &o, std::string_view anahtar) {
    return djS(al(o, anahtar));
}

inline qint64 i(const Json &o, std::string_view anahtar) {
    return djI(al(o, anahtar));
}

inline double d(const Json &o, std::string_view anahtar) {
    return crD(al(o, anahtar));
}

inline bool b(const Json &o, std::string_view anahtar, bool varsayilan = false) {
    return crB(al(o, anahtar), varsayilan);
}

inline const Json &ilk(const Json &o, std::initializer_list<std::string_view> anahtarlar) {
    return djIlk(o, anahtarlar);
}

} // namespace tarvix::dj_alan
