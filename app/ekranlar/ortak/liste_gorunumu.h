#pragma once

// What a list card shows of a paged list: the state (first load, failure, missing right, an
// endpoint this server lacks, empty, rows), the note of a failed reload over the rows still
// shown, "Tekrar dene" and the pager, from the list controller's state and the module's texts.
//
//   kart->ayarla(listeGorunumu(denetleyici, {.hataMetni = depoHataMetni, .bos = {…}}));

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
};

namespace liste_gorunumu {
// The note over rows still shown after the current query's read failed.
QString yenilemeNotu(const QString &hataMetni);
} // namespace liste_gorunumu

template <class Sorgu, class Sayfa>
DpxListeKarti::Gorunum listeGorunumu(SayfaliListe<Sorgu, Sayfa> &liste, ListeGorunumAyari ayar) {
    using Hal = DpxListeKarti::Hal;
    DpxListeKarti::Gorunum g;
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
        return g;
    }
    if (!liste.sonSayfa())
        return g; // the first load
    if (std::exception_ptr h = liste.yenilemeHatasi())
        g.yenilemeHatasi = liste_gorunumu::yenilemeNotu(metin(h));
    if (liste.bos()) {
        g.hal = Hal::bos;
        g.bos = std::move(ayar.bos);
        g.bosAdi = std::move(ayar.bosAdi);
        return g;
    }
    g.hal = Hal::liste;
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
