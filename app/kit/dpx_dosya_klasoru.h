#pragma once

#include <QString>

class QWidget;

namespace tarvix {

// The folder a file dialog opens in: the folder of the file the user last chose in this run,
// else their documents folder (their home folder when there is none); never the working
// directory, which is wherever the program happened to be started.
QString dpxDosyaKlasoru();

// Remembers the folder of a file the user chose in a dialog.
void dpxDosyaKlasorunuHatirla(const QString &dosyaYolu);

// The system's save dialog for a CSV file, opening at the suggested name in that folder; the chosen
// path (its folder remembered), or empty when cancelled.
QString dpxCsvYoluSor(QWidget *ust, const QString &onerilenAd);

} // namespace tarvix
