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

// The program's 24-hour time picker: an hour column (00–23) and a minute column in steps of
// adimDk (1–60; a step that does not divide the hour still starts each hour at :00). Opens at
// baslangic, its minute taken down to the step. The picked time, or none when dismissed.
QCoro::Task<std::optional<QTime>> dpxSaatSor(QWidget *baglam, QTime baslangic, int adimDk = 5,
                                             QString vazgec = QStringLiteral("Vazgeç"),
                                             QString sec = QStringLiteral("Seç"));

// The minutes the time picker offers for a step, and the one it opens at for a minute.
QList<int> dpxSaatDakikalari(int adimDk);
int dpxSaatAcilisDakikasi(int dakika, int adimDk);

} // namespace tarvix
