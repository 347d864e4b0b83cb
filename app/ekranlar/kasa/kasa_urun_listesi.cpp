/*
 * Resolves each entry by the sign of its number: zero or above is a place in the block, below zero
 * one of the products held whole. Sublists take over the block and the whole products unchanged
 * and pick only numbers, so a number means the same as in the source list. Single reads branch
 * through tek(), while comparison looks at both lists' numbers itself.
 */
#include "app/ekranlar/kasa/kasa_urun_listesi.h"

#include "app/ekranlar/kasa/kasa_urun_blogu.h"

namespace tarvix {

// Nothing is checked here: a number of zero or above needs a block, and -1 - k needs a k-th entry
// in tekler.
KasaUrunListesi::KasaUrunListesi(std::shared_ptr<const KasaUrunBlogu> blok, QList<qint32> yerler,
                                 QList<Tutamak> tekler)
    : blok_(std::move(blok)), yerler_(std::move(yerler)), tekler_(std::move(tekler)) {}

KasaUrunListesi KasaUrunListesi::kopyala(const QList<KasaUrun> &urunler) {
    KasaUrunListesi l;
    l.yerler_.reserve(urunler.size());
    l.tekler_.reserve(urunler.size());
    for (const KasaUrun &u : urunler) {
        // Numbered before the append, so the first product gets -1 and the second -2.
        l.yerler_.append(-1 - qint32(l.tekler_.size()));
        l.tekler_.append(Tutamak{u});
    }
    return l;
}

KasaUrunListesi KasaUrunListesi::secim(const QList<qsizetype> &yerler) const {
    KasaUrunListesi l;
    l.blok_ = blok_;
    // Kept whole even when few entries are chosen: negative numbers index into it, and dropping
    // one would shift the rest.
    l.tekler_ = tekler_;
    l.yerler_.reserve(yerler.size());
    for (const qsizetype i : yerler)
        l.yerler_.append(yerler_.at(i));
    return l;
}

KasaUrunListesi KasaUrunListesi::mid(qsizetype bas, qsizetype n) const {
    KasaUrunListesi l;
    l.blok_ = blok_;
    l.tekler_ = tekler_;
    l.yerler_ = yerler_.mid(bas, n);
    return l;
}

KasaUrun KasaUrunListesi::at(qsizetype i) const {
    if (const KasaUrun *u = tek(i))
        return *u;
    return blok_->urun(yerler_.at(i));
}

qint64 KasaUrunListesi::id(qsizetype i) const {
    const KasaUrun *u = tek(i);
    return u ? u->id : blok_->id(yerler_.at(i));
}

bool KasaUrunListesi::favori(qsizetype i) const {
    const KasaUrun *u = tek(i);
    return u ? u->favori : blok_->favori(yerler_.at(i));
}

int KasaUrunListesi::favSira(qsizetype i) const {
    const KasaUrun *u = tek(i);
    return u ? u->favSira : blok_->favSira(yerler_.at(i));
}

QString KasaUrunListesi::kategori(qsizetype i) const {
    const KasaUrun *u = tek(i);
    return u ? u->kategori : blok_->kategori(yerler_.at(i));
}

bool KasaUrunListesi::gorselVar(qsizetype i) const {
    const KasaUrun *u = tek(i);
    return u ? !u->gorsel.isEmpty() : blok_->gorselVar(yerler_.at(i));
}

bool KasaUrunListesi::operator==(const KasaUrunListesi &diger) const {
    if (isSharedWith(diger))
        return true;
    if (size() != diger.size())
        return false;
    for (qsizetype i = 0; i < size(); ++i) {
        const qint32 a = yerler_.at(i);
        const qint32 b = diger.yerler_.at(i);
        if (a >= 0 && b >= 0) {
            // The same place in the same block needs no look; two different places may still hold
            // equal products, so esit decides.
            if ((blok_ != diger.blok_ || a != b) && !blok_->esit(a, *diger.blok_, b))
                return false;
        } else if (a < 0 && b < 0) {
            const Tutamak &x = tekler_.at(-1 - a);
            const Tutamak &y = diger.tekler_.at(-1 - b);
            if (!x.isSharedWith(y) && x.constFirst() != y.constFirst())
                return false;
        } else if (a >= 0 ? !blok_->esit(a, diger.tekler_.at(-1 - b).constFirst())
                          : !diger.blok_->esit(b, tekler_.at(-1 - a).constFirst())) {
            // One side is in a block, the other whole: the block compares, whichever list it
            // belongs to.
            return false;
        }
    }
    return true;
}

QList<KasaUrun> KasaUrunListesi::liste() const {
    QList<KasaUrun> l;
    l.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        l.append(at(i));
    return l;
}

} // namespace tarvix
