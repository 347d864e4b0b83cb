#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

class QWidget;

namespace tarvix {

struct DpxSorAyari {
    QString metin;                                                // description under the title
    QString bosHata = QStringLiteral("Bu alan boş bırakılamaz."); // shown for a blank answer
    QString ilkMetin{};    // the field's text at first (a name to change)
    int enFazla = 0;       // the longest answer; 0: no limit
    bool bosGecer = false; // an optional answer: a blank one is given back as an empty text
    QString dugme{};       // the answer button's label; empty: "Kaydet"
};

// Asks for one line of text: the trimmed answer, or no value for "Vazgeç", Escape and a click
// outside. A blank answer is not accepted (the box shows bosHata and stays open) unless the
// answer is optional (bosGecer).
QCoro::Task<std::optional<QString>> dpxSor(QWidget *baglam, QString baslik, QString ipucu,
                                           DpxSorAyari ayar = {});

} // namespace tarvix
