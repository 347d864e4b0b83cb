#pragma once

// The point of sale's own small windows: the line to give away, and the question asked before a
// ticket with lines the kitchen has not seen is left or paid. They answer the opener and write
// nothing.

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class KfDugme;

// Which line is made complimentary: one row per line (quantity, name, kitchen badge, amount); a
// tap answers it, "Vazgeç" nothing.
QCoro::Task<std::optional<KafeKalem>> kafeIkramKalemiSec(QWidget *baglam, QList<KafeKalem> kalemler);
// "3×" for 3.0, "1.5×" for 1.5: the chooser's quantity.
QString kafeIkramAdetMetni(double adet);

// The unsent-lines question: "Vazgeç" ("vazgec"), "Göndermeden devam" ("gonderme") and, with the
// right to send, "Mutfağa gönder" ("gonder"); without it the line saying the waiter right is
// needed.
class KafeGonderilmemisPenceresi : public kafe::PencereIcerigi {
    Q_OBJECT
public:
    explicit KafeGonderilmemisPenceresi(bool gonderebilir);

    QList<QWidget *> dugmeler() const { return dugmeler_; }

private:
    QList<QWidget *> dugmeler_;
};

// Opens it; its answer, or none when dismissed.
QCoro::Task<std::optional<QString>> kafeGonderilmemisSor(QWidget *baglam, QString baslik, QString metin,
                                                         bool gonderebilir);

} // namespace tarvix
