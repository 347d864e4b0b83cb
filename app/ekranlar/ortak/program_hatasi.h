#pragma once

#include <exception>

namespace tarvix {

// A fault in the program rather than a failed request (a logic error, a bad cast, a JSON type
// error …): trying the request again cannot help, so the modules' retry rules stop at it.
bool programHatasi(const std::exception &hata);

} // namespace tarvix
