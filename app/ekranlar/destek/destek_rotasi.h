#pragma once

#include <QString>

#include <optional>

namespace tarvix {

// Whether a route lies in the support centre: its path is "/destek" or below "/destek/".
// "/destekler" is not.
bool destekRotasi(const std::optional<QString> &rota);

} // namespace tarvix
