#pragma once

// The detail of one event, read fresh by its id: its rows, its reminders, and "Düzenle" (into the
// event form) and "Sil" as the user's rights and the event allow.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <utility>

class QWidget;

namespace tarvix {

class Kapsayici;

// The rows the detail shows below the heading, as (caption, text), in their order; rows whose
// value is missing are left out as the dialog leaves them out.
QList<std::pair<QString, QString>> tkDetaySatirlari(const TkEtkinlik &e);
// The reminders from the largest offset to the smallest: "<channel> · <offset>[ (erken)]".
QStringList tkDetayHatirlatmalari(const TkEtkinlik &e);

// Opens the detail over baglam's window and completes when it and the form it led to are closed.
QCoro::Task<> etkinlikDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 etkinlikId);

} // namespace tarvix
