#pragma once

#include "app/giris/giris_senaryosu.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace tarvix {

// A numeric character reference in the page that names no character (e.g. "&#x110000;").
class HtmlVarlikHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the slides out of the web panel's sign-in page: one per <article class="brand-slide…">
// block, in page order; empty when there is none. Matching follows the markup exactly as the
// panel writes it (case-sensitive, fixed attribute layout); a missing part of a block leaves its
// field at the default. Runs in time linear in the page size whatever the markup. Throws
// HtmlVarlikHatasi for a numeric entity that is not a character.
QList<GirisSenaryosu> senaryolariCoz(const QString &sayfa);

} // namespace tarvix
