#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

// What a date field hands the program's date picker. Every date field opens the same picker:
// a Turkish calendar (tr_TR month and weekday names, Monday first) in the kit's window, only the
// days from enAz to enFazla selectable.
struct DpxTarihSorusu {
    QDate baslangic; // the day shown first; outside the range: its nearest end
    QDate enAz;      // the first selectable day (invalid: no lower bound)
    QDate enFazla;   // the last selectable day (invalid: no upper bound)
    QString yardim;  // the window's title line; empty: "Tarih seçin"
    QString vazgec = QStringLiteral("Vazgeç");
    QString sec = QStringLiteral("Seç");
    // Object names, so a screen's tests find its picker.
    QString takvimAdi = QStringLiteral("dpx-takvim");
    QString pencereAdi = QStringLiteral("dpx-tarih-penceresi");
};

// The picked day (a double click or Enter picks too), or none when the picker is dismissed
// ("Vazgeç", Esc, a click outside): the caller then keeps its value.
QCoro::Task<std::optional<QDate>> dpxTarihSor(QWidget *baglam, DpxTarihSorusu soru);
QCoro::Task<std::optional<QDate>> dpxTarihSor(QWidget *baglam, QDate baslangic, QDate enAz, QDate enFazla,
                                              QString yardim = {}, QString vazgec = QStringLiteral("Vazgeç"),
                                              QString sec = QStringLiteral("Seç"));

// The day the picker opens at: baslangic moved into enAz … enFazla, today when it is invalid.
QDate dpxTarihAcilisGunu(const QDate &baslangic, const QDate &enAz, const QDate &enFazla, const QDate &bugun);

// The program's 24-hour time picker: a field for the time typed as "HH:MM" (focused at open,
// keyboard entry first) over an hour column (00–23) and a minute column in steps of adimDk (1–60;
// a step that does not divide the hour still starts each hour at :00) for picking by pointer.
// Any minute can be typed and is kept: a time off the step (09:12) opens as it is, its minute
// added to the column in its place. The picked time, or none when dismissed.
QCoro::Task<std::optional<QTime>> dpxSaatSor(QWidget *baglam, QTime baslangic, int adimDk = 5,
                                             QString vazgec = QStringLiteral("Vazgeç"),
                                             QString sec = QStringLiteral("Seç"));

// The minutes the time picker's column offers for a step, with dahil among them in its order
// when it is a minute (0–59) off the step.
QList<int> dpxSaatDakikalari(int adimDk, int dahil = -1);
// A typed time: "9", "09", "9:5", "09:12", "0912", "912"; none for anything else or out of range.
std::optional<QTime> dpxSaatOku(const QString &metin);

} // namespace tarvix
