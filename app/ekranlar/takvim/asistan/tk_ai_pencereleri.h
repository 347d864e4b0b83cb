#pragma once

// The two windows the calendar assistant opens while applying a suggestion: the new due date of an
// overdue task, and the events a conflict is about.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

// The last day the new-date window offers: 31 December of the earliest day's year plus five.
QDate tkAiSonTarih(const QDate &enErken);

// "Yeni Tarih Belirle": the task's title, its current end day when known, and a day from enErken
// on (it starts there, not at the current end). The chosen day, or none when cancelled.
QCoro::Task<std::optional<QDate>> tkAiYeniTarihPenceresi(QWidget *baglam, QString gorevAdi,
                                                         QString mevcutBitis, QDate enErken);

// "Çakışan Etkinlikler": one row per event; a row with an id opens the event's detail.
QCoro::Task<> tkAiCakismaPenceresi(QWidget *baglam, Kapsayici &oturum, QList<TkEtkinlik> etkinlikler);

} // namespace tarvix
