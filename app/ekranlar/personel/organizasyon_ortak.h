#pragma once

// What the departments and positions views share: their icon buttons, the row buttons of the row
// being edited, the staff count cell, the add card beside (or over) the list, and their writes on
// the staff write flow.

#include "app/ekranlar/personel/personel_istemci.h"
#include "app/kit/ikon.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <QRgb>
#include <QString>

#include <functional>

class QLabel;

namespace tarvix {

class Kapsayici;

inline constexpr Ikon kOrgArti{0xF067};
inline constexpr Ikon kOrgKalem{0xF304};
inline constexpr Ikon kOrgCop{0xF1F8};
inline constexpr Ikon kOrgKilit{0xF023};
inline constexpr Ikon kOrgTik{0xF00C};
inline constexpr Ikon kOrgCarpi{0xF00D};
inline constexpr Ikon kOrgBina{0xF1AD};
inline constexpr Ikon kOrgCanta{0xF0B1};

// A compact icon button with its tooltip (plain text); without an action it is disabled and pale grey, with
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

// The add card's create on the staff write flow (its request id kept while the same body goes
// again after an open outcome). Stored: the message to toast, after a reload of the staff reads.
// Refused: the text under the name field (the server's "ad" error, else the error's text). Open:
// the error's text with "Listeyi yenileyip kontrol edin.", after a reload of the lists, so the
// user sees whether it was stored before pressing again.
struct OrgEklemeSonucu {
    bool tamam = false;
    QString metin;
};
QCoro::Task<OrgEklemeSonucu> orgEkle(Kapsayici &oturum, PrYazim yazim);

} // namespace tarvix
