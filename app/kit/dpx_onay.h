#pragma once

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

class QWidget;

namespace tarvix {

struct DpxOnayAyari {
    QString metin;        // description under the title
    QStringList maddeler; // bullet lines in a panel
    bool tehlike = false; // red warning look for destructive actions
};

// Asks the user to confirm; true only when the confirm button was used ("Vazgeç", Escape and a
// click outside give false). The confirm button has the focus, so Enter confirms.
QCoro::Task<bool> dpxOnay(QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar = {});

} // namespace tarvix
