#pragma once

#include <QString>

namespace tarvix {

// The generation of an invoice endpoint: yeni (added by the newer server), eski (served by older
// servers as well: the list, the detail and the summary), yeniOturum (the approval box).
enum class FatUc { yeni, eski, yeniOturum };

// "FatUc." followed by the value's name.
QString fatUcMetni(FatUc uc);

} // namespace tarvix
