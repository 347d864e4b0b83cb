#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <exception>
#include <utility>

namespace tarvix {

class ModulHatasi;

// The field errors a refused save brings in the module error's data: the object under "errors"
// (or "hatalar"), field key → a text or a list of texts (its first non-empty one), in the
// answer's order, empty texts left out. What a form frame places under its fields
// (DpxFormCercevesi::alanHatalariAyarla).
QList<std::pair<QString, QString>> modulAlanHatalari(const ModulHatasi &hata);
// The same of a caught error; none when it is no module error.
QList<std::pair<QString, QString>> modulAlanHatalari(std::exception_ptr hata);

// An error record's data for a server that may put a refused save's field errors at the body's
// top: a copy of "data", with the body's "errors" object beside it when "data" has none of its
// own (a table's `ModulHataKurallari::veriOku`).
Json modulHataVerisi(const Json &govde);

} // namespace tarvix
