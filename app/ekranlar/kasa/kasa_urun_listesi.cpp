#include "app/ekranlar/kasa/kasa_urun_listesi.h"

namespace tarvix {

KasaUrunListesi KasaUrunListesi::kopyala(const QList<KasaUrun> &urunler) {
    KasaUrunListesi l;
    l.reserve(urunler.size());
    for (const KasaUrun &u : urunler)
        l.append(Tutamak{u});
    return l;
}

KasaUrunListesi KasaUrunListesi::mid(qsizetype bas, qsizetype n) const {
    KasaUrunListesi l;
    l.ogeler_ = ogeler_.mid(bas, n);
    return l;
}

bool KasaUrunListesi::operator==(const KasaUrunListesi &diger) const {
    if (isSharedWith(diger))
        return true;
    if (size() != diger.size())
        return false;
    for (qsizetype i = 0; i < size(); ++i) {
        const Tutamak &a = ogeler_.at(i);
        const Tutamak &b = diger.ogeler_.at(i);
        if (!a.isSharedWith(b) && a.constFirst() != b.constFirst())
            return false;
    }
    return true;
}

QList<KasaUrun> KasaUrunListesi::liste() const {
    QList<KasaUrun> l;
    l.reserve(size());
    for (const Tutamak &t : ogeler_)
        l.append(t.constFirst());
    return l;
}

} // namespace tarvix
