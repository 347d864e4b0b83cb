/*
 * Turns a slot length into a pixel scale, and one day's timed events into blocks that each know
 * their column. tkGununBloklari cuts the events to the minutes that fall on the day and hands the
 * blocks to tkBloklariYerlestir, which sorts them, splits them into overlap groups and fills the
 * columns group by group. Overlap is judged by the placed end, which can lie after the real one.
 */
#include "app/ekranlar/takvim/ortak/tk_zaman_yerlesimi.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

TkZamanOlcegi tkZamanOlcegi(int dilimDk) {
    TkZamanOlcegi o;
    o.dilim = dilimDk == 15 || dilimDk == 60 ? dilimDk : 30;
    const qreal pxDilim = o.dilim == 15 ? 20 : o.dilim == 30 ? 24 : 42;
    // A slot of 30 gives 24 / 30 = 0.8 px a minute, so 18 px take 22.5 minutes, rounded up to 23.
    o.pxDk = pxDilim / o.dilim;
    // A block is never drawn under 18 px, so it is placed at least that long.
    o.enKisaDk = int(std::ceil(18 / o.pxDk - 1e-9));
    o.ilkKaydirma = int(std::lround(360 * o.pxDk));
    return o;
}

QList<TkZamanBlogu> tkGununBloklari(const QList<const TkEtkinlik *> &liste, const QDate &gun,
                                    const TkZamanOlcegi &olcek) {
    QList<TkZamanBlogu> bloklar;
    for (const TkEtkinlik *e : liste) {
        if (takvimTumGunMu(*e))
            continue;
        const auto parca = takvimGunParcasi(*e, gun);
        if (!parca)
            continue;
        bloklar << TkZamanBlogu{.etkinlik = e,
                                .bas = parca->first,
                                .son = parca->second,
                                .yerlesimSonu = std::max(parca->second, parca->first + olcek.enKisaDk)};
    }
    return tkBloklariYerlestir(std::move(bloklar));
}

QList<TkZamanBlogu> tkBloklariYerlestir(QList<TkZamanBlogu> bloklar) {
    std::stable_sort(bloklar.begin(), bloklar.end(), [](const TkZamanBlogu &a, const TkZamanBlogu &b) {
        return a.bas != b.bas ? a.bas < b.bas : a.son > b.son;
    });
    const auto kapat = [&](qsizetype ilk, qsizetype son) {
        // Holds the placed end of the last block in each column. Blocks 0–60, 30–90 and 60–120 get
        // columns 0, 1 and 0, and all three get sutunSayisi 2.
        QList<int> sutunSonlari;
        for (qsizetype i = ilk; i < son; ++i) {
            TkZamanBlogu &b = bloklar[i];
            const auto bos = std::find_if(sutunSonlari.begin(), sutunSonlari.end(),
                                          [&](int bitis) { return bitis <= b.bas; });
            if (bos == sutunSonlari.end()) {
                b.sutun = int(sutunSonlari.size());
                sutunSonlari << b.yerlesimSonu;
            } else {
                b.sutun = int(bos - sutunSonlari.begin());
                *bos = b.yerlesimSonu;
            }
        }
        for (qsizetype i = ilk; i < son; ++i)
            bloklar[i].sutunSayisi = int(sutunSonlari.size());
    };
    qsizetype grupBasi = 0;
    int erisim = -1;
    for (qsizetype i = 0; i < bloklar.size(); ++i) {
        // Touching is not overlapping: a block that starts exactly at the furthest placed end
        // opens a new group.
        if (i > grupBasi && bloklar.at(i).bas >= erisim) {
            kapat(grupBasi, i);
            grupBasi = i;
            erisim = -1;
        }
        erisim = std::max(erisim, bloklar.at(i).yerlesimSonu);
    }
    if (!bloklar.isEmpty())
        kapat(grupBasi, bloklar.size());
    return bloklar;
}

} // namespace tarvix
