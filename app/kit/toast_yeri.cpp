#include "app/kit/toast_yeri.h"

#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <variant>

namespace tarvix {

namespace {

// The part of w's rect (or of r, in w's coordinates) its ancestors up to pencere show.
QRect gorunenKisim(const QWidget *w, QRect r, const QWidget *pencere) {
    for (const QWidget *a = w; a && a != pencere; a = a->parentWidget()) {
        r = r.intersected(a->rect());
        if (r.isEmpty())
            return {};
        r.translate(a->pos());
    }
    return r;
}

bool ekrandaMi(const QWidget *w, const QWidget *kok) {
    return w->isVisible() && w->isEnabled() && (w == kok || kok->isAncestorOf(w));
}

// A cell that holds the kit's button with an action.
bool dugmeliHucre(const DpxHucre &hucre) {
    if (!hucre.etkilesimliVar() || !hucre.zenginSatirlar())
        return false;
    for (const DpxHucreSatiri &satir : *hucre.zenginSatirlar())
        for (const DpxParca &parca : satir)
            if (const auto *d = std::get_if<DpxParca::Dugme>(&parca.icerik); d && d->eylem)
                return true;
    return false;
}

// Where a table draws its rows' buttons, x and width in its view: the row actions' column, or
// (a list whose last columns are captioned "İşlem") every column whose first row holds a button.
// The first row is the one a list makes first, so asking for it makes nothing new.
QList<QRectF> dugmeliSutunlar(DpxTablo *t) {
    if (t->sagdaKalanSutun() >= 0)
        return {t->sagdaKalanAlan()};
    QList<QRectF> sonuc;
    const DpxTabloModeli *model = t->tabloModeli();
    if (model->veriSatiriSayisi() == 0)
        return sonuc;
    const QList<QRectF> alanlar = t->sutunAlanlari();
    const int kayma = t->horizontalScrollBar()->value();
    for (int c = 0; c < int(alanlar.size()) && c < model->columnCount(); ++c)
        if (dugmeliHucre(model->hucre(0, c)))
            sonuc << alanlar.at(c).translated(-kayma, 0);
    return sonuc;
}

qint64 ortusme(const QRect &a, const QList<QRect> &engeller) {
    qint64 toplam = 0;
    for (const QRect &e : engeller) {
        const QRect k = a.intersected(e);
        if (!k.isEmpty())
            toplam += qint64(k.width()) * k.height();
    }
    return toplam;
}

} // namespace

QList<QRect> toastTiklanirAlanlar(QWidget *kok, QWidget *pencere) {
    QList<QRect> alanlar;
    if (!kok || !pencere)
        return alanlar;
    for (QAbstractButton *d : kok->findChildren<QAbstractButton *>()) {
        if (!ekrandaMi(d, kok))
            continue;
        const QRect r = gorunenKisim(d, d->rect(), pencere);
        if (!r.isEmpty())
            alanlar << r;
    }
    // A table draws its rows' buttons in its cells: those columns, over the rows on view.
    for (DpxTablo *t : kok->findChildren<DpxTablo *>()) {
        if (!ekrandaMi(t, kok))
            continue;
        const QList<QRectF> sutunlar = dugmeliSutunlar(t);
        if (sutunlar.isEmpty())
            continue;
        QWidget *gorunum = t->viewport();
        const int ust = t->baslikYuksekligi();
        const int alt =
            std::min(gorunum->height(),
                     t->toplamYukseklik() - (t->kendiKaydirir() ? t->verticalScrollBar()->value() : 0));
        if (alt <= ust)
            continue;
        for (const QRectF &sutun : sutunlar) {
            const QRect r(int(sutun.left()), ust, int(std::ceil(sutun.width())), alt - ust);
            const QRect g = gorunenKisim(gorunum, r, pencere);
            if (!g.isEmpty())
                alanlar << g;
        }
    }
    return alanlar;
}

QRect toastYeriBul(const QRect &alan, const QSize &boyut, const QList<QRect> &engeller, int ara) {
    const int w = boyut.width();
    const int h = boyut.height();
    // Candidate right and bottom edges: the corner's, and those that clear an obstacle on any side.
    QList<int> saglar{alan.right() + 1};
    QList<int> altlar{alan.bottom() + 1};
    for (const QRect &e : engeller) {
        saglar << e.left() - ara << e.right() + 1 + ara + w;
        altlar << e.top() - ara << e.bottom() + 1 + ara + h;
    }
    struct Aday {
        int uzaklik;
        int sola;
        QRect yer;
    };
    QList<Aday> adaylar;
    for (int sag : std::as_const(saglar)) {
        for (int alt : std::as_const(altlar)) {
            const QRect yer(sag - w, alt - h, w, h);
            if (!alan.contains(yer))
                continue;
            const int sola = alan.right() + 1 - sag;
            adaylar.append({sola + (alan.bottom() + 1 - alt), sola, yer});
        }
    }
    // Nearest first; of two as near, the one that stays on the right (above the buttons' row).
    std::sort(adaylar.begin(), adaylar.end(), [](const Aday &a, const Aday &b) {
        return a.uzaklik != b.uzaklik ? a.uzaklik < b.uzaklik : a.sola < b.sola;
    });
    const QRect kose(alan.right() + 1 - w, alan.bottom() + 1 - h, w, h);
    if (adaylar.isEmpty())
        return kose;
    const Aday *enAz = nullptr;
    qint64 enAzOrtusme = 0;
    for (const Aday &a : std::as_const(adaylar)) {
        const qint64 o = ortusme(a.yer, engeller);
        if (o == 0)
            return a.yer;
        if (!enAz || o < enAzOrtusme) {
            enAz = &a;
            enAzOrtusme = o;
        }
    }
    return enAz->yer;
}

} // namespace tarvix
