#pragma once

// What the departments and positions views share: their icon buttons, the row buttons of the row
// being edited, the staff count cell, the add card beside (or over) the list, and the request id a
// create keeps while its input is unchanged.

#include "app/kit/ikon.h"

#include <QRgb>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace tarvix {

inline constexpr Ikon kOrgArti{0xF067};
inline constexpr Ikon kOrgKalem{0xF304};
inline constexpr Ikon kOrgCop{0xF1F8};
inline constexpr Ikon kOrgKilit{0xF023};
inline constexpr Ikon kOrgTik{0xF00C};
inline constexpr Ikon kOrgCarpi{0xF00D};
inline constexpr Ikon kOrgBina{0xF1AD};
inline constexpr Ikon kOrgCanta{0xF0B1};

// A compact icon button with its tooltip; without an action it is disabled and pale grey, with
// one in the given colour (slate grey when 0).
QWidget *prIkonDugme(Ikon simge, const QString &ipucu, std::function<void()> eylem, QRgb renk = 0,
                     QWidget *ust = nullptr);
// "Kaydet" and "Vazgeç" of the row being edited; both without action while it saves.
QWidget *satirDuzenDugmeleri(bool mesgul, std::function<void()> kaydet, std::function<void()> vazgec,
                             QWidget *ust = nullptr);
// The active count in bold, then " +N pasif" in grey when some are passive.
QWidget *prPersonelSayisi(qint64 aktif, qint64 pasif, QWidget *ust = nullptr);
// The add card and the list card: side by side from 1100 wide (the add card 340 wide on the left),
// else the add card on top; the list alone without an add card.
QWidget *orgIkiSutun(QWidget *ekleKarti, QWidget *listeKarti, QWidget *ust = nullptr);

// Empties a holder's layout; its widgets go at the next turn.
void orgBosalt(QWidget *w);
// A table cell cut with an ellipsis, and a column's upper-cased grey caption.
QLabel *orgHucre(const QString &metin, QWidget *ust, bool kalin = false, bool sag = false);
QLabel *orgBaslikHucresi(const QString &metin, QWidget *ust, bool sag = false);

// The request id of one write, kept while the write's input stays the same: a second press after
// a lost answer goes under the first id, so the server stores it once; a changed input is a new
// write with a new id. Dropped once the write is known stored.
class PrIstekKimligi {
public:
    QString al(const QString &girdi);
    void bitti() { kimlik_.clear(); }

private:
    QString girdi_;
    QString kimlik_;
};

} // namespace tarvix
