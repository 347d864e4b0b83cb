#pragma once

// What a list card shows of a paged list: the state (first load, failure, missing right, an
// endpoint this server lacks, empty, rows), the note of a failed reload over the rows still
// shown, "Tekrar dene" and the pager, or for a load-more list the foot that loads its next rows,
// from the list controller's state and the module's texts.
//
//   kart->ayarla(listeGorunumu(denetleyici, {.hataMetni = depoHataMetni, .bos = {…}}));
//
// A list the module draws itself takes the foot alone (dahaGorunumu) for its DpxDahaYukle.

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/kit/dpx_liste_karti.h"

#include <QPointer>

#include <exception>
#include <functional>

namespace tarvix {

// The state of a failure: a refused right (a module error that says so, or a 403) is yetkiYok,
// anything else hata. A module whose error type knows an endpoint the server lacks gives its own.
DpxListeKarti::Hal listeHataHali(std::exception_ptr hata);

struct ListeGorunumAyari {
    // The module's text of a failure.
    std::function<QString(std::exception_ptr)> hataMetni;
    std::function<DpxListeKarti::Hal(std::exception_ptr)> hataHali = listeHataHali;
    DpxBos::Ayar bos{};
    QString bosAdi{};
    // The labelled pager ("‹ Önceki · Sayfa X / N · Sonraki ›"), else the numbered one.
    bool etiketli = true;
    // The pager's own text in place of the kit's (none: the kit's).
    std::function<QString(const DpxSayfaHesabi &)> sayfaMetni{};
    // A load-more list's foot label ("Daha fazla (30 / 75)"); none: the kit's.
    std::function<QString()> dahaMetni{};
};

namespace liste_gorunumu {
// The note over rows still shown after the current query's read failed.
QString yenilemeNotu(const QString &hataMetni);
// The load-more foot's line over its button after the next page failed.
QString dahaNotu(const QString &hataMetni);

// What both kinds of list card show before their rows: "Tekrar dene", a failure, the first load,
// the empty state, and over the rows the note of the failed reload (yenilemeHatasi). False when g
// is complete; true when the rows are shown and the caller adds the pager or the foot.
template <class Liste>
bool satirlarGorunur(Liste &liste, ListeGorunumAyari &ayar, std::exception_ptr yenilemeHatasi,
                     DpxListeKarti::Gorunum &g) {
    using Hal = DpxListeKarti::Hal;
    const QPointer<SayfaliListeTemeli> bekci(&liste);
    auto *l = &liste;
    g.tekrar = [bekci, l] {
        if (bekci)
            l->tazele();
    };
    const auto metin = [&ayar](std::exception_ptr h) {
        return ayar.hataMetni ? ayar.hataMetni(h) : QString();
    };
    if (std::exception_ptr h = liste.hata()) {
        g.hal = ayar.hataHali ? ayar.hataHali(h) : Hal::hata;
        g.metin = metin(h);
        return false;
    }
    if (!liste.sonSayfa())
        return false; // the first load
    if (yenilemeHatasi)
        g.yenilemeHatasi = yenilemeNotu(metin(yenilemeHatasi));
    if (liste.bos()) {
        g.hal = Hal::bos;
        g.bos = std::move(ayar.bos);
        g.bosAdi = std::move(ayar.bosAdi);
        return false;
    }
    g.hal = Hal::liste;
    return true;
}
} // namespace liste_gorunumu

// A load-more list's foot (sayfali_liste_daha.h): shown while the server has more rows or the next
// page failed (its failure over the button), busy while they come; none while the rows are not
// shown or the first page's reload failed (the card's note says it then).
template <class Sorgu, class Sayfa, SayfaliListeModu Mod>
requires(Mod == SayfaliListeModu::dahaYukle) std::optional<DpxDahaYukle::Ayar> dahaGorunumu(
    SayfaliListe<Sorgu, Sayfa, Mod> &liste, const std::function<QString(std::exception_ptr)> &hataMetni,
    const std::function<QString()> &etiket = {}) {
    const std::exception_ptr daha = liste.dahaHatasi();
    if (!liste.sonSayfa() || liste.yuklemeHatasi() || (!liste.dahaVar() && !daha))
        return std::nullopt;
    const QPointer<SayfaliListeTemeli> bekci(&liste);
    auto *l = &liste;
    DpxDahaYukle::Ayar a;
    if (etiket)
        a.etiket = etiket();
    a.mesgul = liste.dahaYukleniyor();
    if (daha)
        a.hata = liste_gorunumu::dahaNotu(hataMetni ? hataMetni(daha) : QString());
    a.eylem = [bekci, l] {
        if (bekci)
            l->dahaYukle();
    };
    return a;
}

// The card of a load-more list: its state as the numbered list's, the foot in place of the pager.
template <class Sorgu, class Sayfa, SayfaliListeModu Mod>
requires(Mod == SayfaliListeModu::dahaYukle) DpxListeKarti::Gorunum
    listeGorunumu(SayfaliListe<Sorgu, Sayfa, Mod> &liste, ListeGorunumAyari ayar) {
    DpxListeKarti::Gorunum g;
    if (!liste_gorunumu::satirlarGorunur(liste, ayar, liste.yuklemeHatasi(), g))
        return g;
    g.daha = dahaGorunumu(liste, ayar.hataMetni, ayar.dahaMetni);
    return g;
}

template <class Sorgu, class Sayfa>
DpxListeKarti::Gorunum listeGorunumu(SayfaliListe<Sorgu, Sayfa> &liste, ListeGorunumAyari ayar) {
    DpxListeKarti::Gorunum g;
    if (!liste_gorunumu::satirlarGorunur(liste, ayar, liste.yenilemeHatasi(), g))
        return g;
    const QPointer<SayfaliListeTemeli> bekci(&liste);
    auto *l = &liste;
    const DpxSayfaHesabi hesap = liste.hesap();
    if (hesap.sayfaSayisi > 1) {
        const auto git = [bekci, l](int n) {
            if (bekci)
                l->sayfayaGit(n);
        };
        g.sayfalama = ayar.etiketli ? DpxSayfalama::Ayar::etiketliHesaptan(hesap, git, liste.yukleniyor())
                                    : DpxSayfalama::Ayar::hesaptan(hesap, git);
        if (ayar.sayfaMetni)
            g.sayfalama->sayim = ayar.sayfaMetni(hesap);
    }
    return g;
}

} // namespace tarvix
