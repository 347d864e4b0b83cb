#pragma once

// What the list frame reads of a list's query beside its search text and page (sayfali_liste.h):
// the page size, through the field "limit" (kopya({.limit})) or "boyut" (kopya({.boyut})); the
// query "Temizle" goes to, the query's default-constructed value with its page size and the
// fields the screen names kept; and the page a list stands on, kept after a write that changed
// its rows: the query (and its page) stays, so the reload shows the same page; when that page came
// back empty because its last rows went (deleted, moved out of the filter) while the list still
// holds records, the list goes to its last page instead, once, after the turn that brought the
// empty page.
//
//   sayfadaKal(*this); // in a list controller's constructor, or by the screen's filter row

#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace tarvix {

namespace liste_sorgusu {

template <class Sorgu> int boyutOku(const Sorgu &s) {
    if constexpr (requires { int(s.limit); })
        return s.limit;
    else
        return s.boyut;
}

template <class Sorgu> Sorgu boyutla(const Sorgu &s, int boyut) {
    if constexpr (requires { s.kopya({.limit = boyut}); })
        return s.kopya({.limit = boyut});
    else
        return s.kopya({.boyut = boyut});
}

// The query's defaults with its page size kept.
template <class Sorgu> Sorgu varsayilan(const Sorgu &s) {
    Sorgu t;
    if constexpr (requires { t.limit = s.limit; })
        t.limit = s.limit;
    else
        t.boyut = s.boyut;
    return t;
}

// Temizle's query that keeps these fields of the current one too (the direction of a tab, the
// document type), besides the page size.
template <class Sorgu, class... Tip> std::function<Sorgu(const Sorgu &)> kalanlar(Tip Sorgu::*...alan) {
    return [alan...](const Sorgu &s) {
        Sorgu t = varsayilan(s);
        ((t.*alan = s.*alan), ...);
        return t;
    };
}

} // namespace liste_sorgusu

template <class Sorgu, class Sayfa> void sayfadaKal(SayfaliListe<Sorgu, Sayfa> &liste) {
    auto bekliyor = std::make_shared<bool>(false);
    QPointer<SayfaliListeTemeli> bekci(&liste);
    auto *l = &liste;
    QObject::connect(&liste, &SayfaliListeTemeli::degisti, &liste, [bekci, l, bekliyor] {
        if (*bekliyor || !l->guncel() || l->yukleniyor() || !l->bos())
            return;
        const DpxSayfaHesabi h = l->hesap();
        int sayfa = h.sayfa;
        if constexpr (requires { int(l->sorgu().sayfa); })
            sayfa = l->sorgu().sayfa;
        if (h.toplam <= 0 || h.sayfaSayisi >= sayfa)
            return;
        *bekliyor = true;
        const int son = h.sayfaSayisi;
        // After this turn: the page is changed outside the signal that reported it.
        QTimer::singleShot(0, l, [bekci, l, bekliyor, son] {
            *bekliyor = false;
            if (bekci)
                l->sayfayaGit(son);
        });
    });
}

} // namespace tarvix
