#pragma once

#include <QString>

namespace tarvix {

// The kind of keyboard layout the user types with now.
enum class KlavyeDuzeni {
    turkceQ,     // Turkish Q
    turkceDiger, // another Turkish layout, such as Turkish F
    diger,       // any other language
    bilinmiyor,  // it could not be read (Wayland, no display, a failure)
};

// The layout of the keyboard group in use on the X11 display, read on every call; bilinmiyor
// anywhere else.
KlavyeDuzeni klavyeDuzeni();

// The layout of group grup (from 0) in an XKB symbols name such as "pc+tr+us:2+inet(evdev)":
// "tr" is Turkish Q, "tr(f)" and other "tr(…)" variants another Turkish layout.
KlavyeDuzeni xkbDuzeni(const QString &semboller, int grup);

} // namespace tarvix
