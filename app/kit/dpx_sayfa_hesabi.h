#pragma once

#include <QtGlobal>

#include <algorithm>

namespace tarvix {

// The page arithmetic of a paged list, without a widget: which page of how many is shown, the
// records it holds (from 1) and where the arrows lead. A list controller computes it, the pager
// draws it.
struct DpxSayfaHesabi {
    int sayfa = 1;
    int sayfaSayisi = 1;
    qint64 toplam = 0;
    qint64 bas = 0; // the first and last record shown, from 1; 0 for none
    qint64 bit = 0;

    bool oncekiVar() const { return sayfa > 1; }
    bool sonrakiVar() const { return sayfa < sayfaSayisi; }

    // A list of toplam records, sayfaBoyutu a page (at least 1): the page count is at least 1.
    static DpxSayfaHesabi hesapla(int sayfa, qint64 toplam, int sayfaBoyutu) {
        const qint64 boyut = std::max(1, sayfaBoyutu);
        DpxSayfaHesabi h;
        h.sayfa = sayfa;
        h.sayfaSayisi = int(std::max<qint64>(1, (toplam + boyut - 1) / boyut));
        h.toplam = toplam;
        h.bas = toplam == 0 ? 0 : boyut * (sayfa - 1) + 1;
        h.bit = std::min<qint64>(qint64(sayfa) * boyut, toplam);
        return h;
    }

    // A server that tells no total but whether more rows follow: the pages known so far (this
    // one, and one more when dahaVar), the records from this page's rows.
    static DpxSayfaHesabi dahaVarIle(int sayfa, qint64 satirSayisi, int sayfaBoyutu, bool dahaVar) {
        const qint64 boyut = std::max(1, sayfaBoyutu);
        DpxSayfaHesabi h;
        h.sayfa = std::max(1, sayfa);
        h.sayfaSayisi = h.sayfa + (dahaVar ? 1 : 0);
        const qint64 once = boyut * (h.sayfa - 1);
        h.toplam = once + std::max<qint64>(0, satirSayisi);
        h.bas = satirSayisi > 0 ? once + 1 : 0;
        h.bit = satirSayisi > 0 ? once + satirSayisi : 0;
        return h;
    }

    bool operator==(const DpxSayfaHesabi &) const = default;
};

} // namespace tarvix
