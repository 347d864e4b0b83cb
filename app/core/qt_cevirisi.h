#pragma once

#include <QString>

namespace tarvix {

// Qt's own texts (the standard dialogs' "Kaydet", "İptal", "Konum", the text fields' context
// menus …) in the interface language: "tr" loads the system's Turkish translation of Qt, any
// other code leaves Qt's own English. Called at start and again whenever the language changes;
// the same language again changes nothing. A missing translation leaves Qt's English.
void qtDiliniUygula(const QString &dil);

} // namespace tarvix
