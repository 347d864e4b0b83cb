#pragma once

// Whether a table reads whole in the room it is given (a narrow window's list or detail page).

#include "app/kit/dpx_tablo.h"

#include <QString>

namespace tarvix::test {

// Empty when the table does not scroll sideways, every column ends within the view and left of
// the pinned row actions' column, every cell of its fixed columns (and of the shared columns named
// in butunler, the footer's too) is drawn whole and every other shared column is at least
// esnekEnAz wide; else what fails.
inline QString tabloSigmiyor(const DpxTablo &t, qreal esnekEnAz, const QList<int> &butunler = {}) {
    if (t.yanaKayar())
        return QStringLiteral("yana kayıyor: %1 < %2").arg(t.viewport()->width()).arg(t.icerikGenisligi());
    const QList<QRectF> alan = t.sutunAlanlari();
    const QList<DpxSutun> &sutunlar = t.sutunlar();
    const int sabit = t.sagdaKalanSutun();
    const qreal sag = sabit >= 0 ? t.sagdaKalanAlan().left() : t.viewport()->width();
    const DpxTabloModeli &m = *t.tabloModeli();
    for (int c = 0; c < int(sutunlar.size()); ++c) {
        const QString ad = sutunlar[c].baslik;
        if (c != sabit && alan[c].right() > sag)
            return ad + QStringLiteral(": sağda kalan sütunun altında");
        if (alan[c].right() > t.viewport()->width())
            return ad + QStringLiteral(": görünenin dışında");
        if (!sutunlar[c].genislik && !butunler.contains(c)) {
            if (alan[c].width() < esnekEnAz)
                return ad + QStringLiteral(": %1 px").arg(alan[c].width());
            continue;
        }
        for (int r = 0; r < m.rowCount(); ++r)
            if (const qreal en = t.hucreGenisligi(m.hucre(r, c)); en > alan[c].width() + 0.5)
                return QStringLiteral("satır %1, %2: %3 > %4").arg(r).arg(ad).arg(en).arg(alan[c].width());
    }
    return {};
}

// Whether the table's header stands taller than one line of captions: a caption broken in two
// makes the whole header two lines tall.
inline bool basligiIkiSatir(const DpxTablo &t) {
    DpxTablo tek({DpxSutun::esnek(QStringLiteral("Ad"))});
    tek.resize(200, 100);
    tek.doItemsLayout();
    return t.baslikYuksekligi() > tek.baslikYuksekligi();
}

} // namespace tarvix::test
