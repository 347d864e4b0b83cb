#pragma once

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

} // namespace tarvix
