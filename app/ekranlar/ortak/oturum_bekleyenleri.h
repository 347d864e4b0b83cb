#pragma once

// A module's file of pending writes for the user of the session's container (bekleyen_yazmalar.h).

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"

#include <QString>

#include <memory>

namespace tarvix {

class Kapsayici;

// For whoever is signed in now; none while nobody is.
std::shared_ptr<BekleyenYazmalar> oturumunBekleyenYazmalari(Kapsayici &oturum, const QString &modul);
// For the user the sign-in state holds, whatever its stage; with none, a store without a file.
std::shared_ptr<BekleyenYazmalar> kullanicininBekleyenYazmalari(Kapsayici &oturum, const QString &modul);

} // namespace tarvix
