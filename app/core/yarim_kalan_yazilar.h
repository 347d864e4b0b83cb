#pragma once

#include <QDateTime>
#include <QString>

namespace tarvix {

// Removes what a write through QSaveFile leaves behind when the program is killed in the middle
// of it: "<name>.json.XXXXXX" (and ".txt.XXXXXX") beside the file it was to replace, in klasor or
// one of its folders. Only plain files of this user, never through a link (a linked folder is not
// entered either), and only those last changed a minute or more before simdi: a write going on
// now is younger. Gives how many files went.
int yarimKalanYazilariSil(const QString &klasor, const QDateTime &simdi = QDateTime::currentDateTimeUtc());

} // namespace tarvix
