#pragma once

// The module's private file of pending writes, shared by the declarations' payments and the
// marketplace expenses' writes.

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"

#include <memory>

namespace tarvix {

class Kapsayici;

// The pending accounting writes of the session's user and company; none while nobody is signed in.
std::shared_ptr<BekleyenYazmalar> mhBekleyenYazmalar(Kapsayici &oturum);

} // namespace tarvix
