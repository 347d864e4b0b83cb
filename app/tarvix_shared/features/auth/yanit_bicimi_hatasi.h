#pragma once

#include <QString>

#include <stdexcept>

namespace tarvix {

// A reply of the session endpoints whose shape is not what the client reads (no "data" object, a
// user without a numeric id, a token that is no text). The text names the field, never its value:
// the value may be a secret.
class YanitBicimiHatasi : public std::runtime_error {
public:
    explicit YanitBicimiHatasi(const QString &neden) : std::runtime_error(neden.toStdString()) {}
};

} // namespace tarvix
