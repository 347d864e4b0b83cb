#pragma once

// A sent notification in full: its event, the delivery, the recipient, the text as sent, the
// delivery error and its snoozes, read by id behind a spinner (a failure with "Tekrar dene" in
// the body); "Etkinliği aç" closes it and opens the event.

#include "app/ekranlar/takvim/tk_kayitlar.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;

// The body of a loaded detail; two columns from 620 px when the second group has something.
class TkBildirimDetayGovdesi : public QWidget {
    Q_OBJECT
public:
    explicit TkBildirimDetayGovdesi(const TkBildirimDetayi &detay, QWidget *ust = nullptr);
    // The sections' titles and their rows (caption, text) as shown, for a look without a window.
    static QList<std::pair<QString, QList<std::pair<QString, QString>>>>
    bolumler(const TkBildirimDetayi &detay);
};

// Opens the detail of notification id over baglam's window; with "Etkinliği aç" the event's detail
// follows. Completes when the last of them closed.
QCoro::Task<> bildirimDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id);

} // namespace tarvix
