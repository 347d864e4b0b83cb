#pragma once

// What the notification sections of the calendar settings share: the amber note, the row of a
// sample card's button with its note, and showing the sample card.

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tarvix {

class BildirimMerkezi;
struct ZelpaBildirim;

// A wrapped note in the amber of a warning (a right missing, a preference that could not be read).
void tkAyarNotuBicimle(QLabel *etiket);

// Adds the row under a section: the sample card's button (the caller connects it) and, beside
// it, a wrapped note; the button comes back.
QPushButton *tkOrnekSirasiEkle(QVBoxLayout *dizi, QWidget *sahibi, const QString &etiket,
                               const QString &nesneAdi, const QString &not_);

// Shows the sample card; when its window could not open, a toast under baslik on the page's
// window says so (nothing once the page is gone).
QCoro::Task<> tkOrnekBildirimGoster(QPointer<QWidget> sayfa, BildirimMerkezi *merkez, ZelpaBildirim kart,
                                    QString baslik);

} // namespace tarvix
