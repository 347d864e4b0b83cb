#pragma once

// The arithmetic of the week and day grid, without widgets: the scale a slot length gives, the
// blocks of one day's timed events, and their placement side by side where they overlap.

#include "app/ekranlar/takvim/ortak/tk_dagitim.h"

#include <QDate>
#include <QList>

namespace tarvix {

// The slot used (15, 30 or 60 minutes; any other length is 30) and what follows from it.
struct TkZamanOlcegi {
    int dilim = 30;
    qreal pxDk = 0.8;      // pixels per minute
    int enKisaDk = 23;     // the shortest length a block is placed with
    int ilkKaydirma = 288; // 06:00 at the top when the grid is first shown

    qreal yukseklik() const { return 1440 * pxDk; }
};
TkZamanOlcegi tkZamanOlcegi(int dilimDk);

// One timed event on one day: its minutes there, the end it is placed with, and its column among
// its overlap group's columns.
struct TkZamanBlogu {
    const TkEtkinlik *etkinlik = nullptr;
    int bas = 0;
    int son = 0;
    int yerlesimSonu = 0;
    int sutun = 0;
    int sutunSayisi = 1;
};

// The day's blocks in placed order: every item of the list that is not all-day and touches the
// day. Overlapping blocks (by their placed ends) form a group whose blocks share the column in
// equal columns, each block in the first column free at its start.
QList<TkZamanBlogu> tkGununBloklari(const QList<const TkEtkinlik *> &liste, const QDate &gun,
                                    const TkZamanOlcegi &olcek);
QList<TkZamanBlogu> tkBloklariYerlestir(QList<TkZamanBlogu> bloklar);

} // namespace tarvix
