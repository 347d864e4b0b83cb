#pragma once

#include <QString>

class QWidget;

namespace tarvix {

struct DpxBildirimAyari {
    QString alt{};     // optional second line
    bool hata = false; // red accent, stays longer
};

// Reports a short outcome: a toast at the bottom right of baglam's window that goes away by
// itself (3.2 s, errors 6 s). Never blocks, needs no set-up; at most four are on screen, the
// oldest giving way. Without a context nothing is shown.
void dpxBildirim(QWidget *baglam, const QString &mesaj, const DpxBildirimAyari &ayar = {});

} // namespace tarvix
