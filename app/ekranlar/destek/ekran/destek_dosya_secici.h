#pragma once

// Where the reply box and the new-ticket window get the files to attach: the file dialog (images
// and PDFs, opening in the folder last chosen) and the local files of a drop.

#include "app/ekranlar/destek/ek/destek_ek_secimi.h"

#include <QList>

class QMimeData;
class QWidget;

namespace tarvix {

// The files chosen in the dialog; none when it was cancelled.
QList<DestekSecilenDosya> destekDosyaSec(QWidget *ust);

// The local files among a drop's addresses.
QList<DestekSecilenDosya> destekBirakilanDosyalar(const QMimeData *veri);

} // namespace tarvix
