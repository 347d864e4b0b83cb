#pragma once

// A list screen's filter row on the frame: the search field with the list's own pause (Enter
// searches at once), "Temizle" back to the query's defaults (shown only while clearing would change
// something), the pager's page size and page buttons going into the query, and the page kept after
// a write (liste_sorgusu.h). The screen declares what differs, from its query's fields; it puts the
// two widgets where its row wants them, beside its own filters:
//
//   suzgec_ = new ListeSuzgecleri<CsSorgusu, CsListesi>(
//       *denetleyici_, satir, {.arama = {.ipucu = QStringLiteral("No, banka, cari ara…"), .genislik = 240},
//                              .temiz = liste_sorgusu::kalanlar(&CsSorgusu::yon)});
//   duzen->addWidget(suzgec_->aramaAlani()); … duzen->addWidget(suzgec_->temizleDugmesi());
//   // and where the card is drawn: suzgec_->sayfalamaBagla(gorunum);
//
// The query's defaults are its default-constructed value; the page size is read and copied through
// its field "limit" (kopya({.limit})) or "boyut" (kopya({.boyut})), the page through kopya({.sayfa}),
// the search through "q" (kopya({.q})).

#include "app/ekranlar/ortak/liste_sorgusu.h"
#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/kit/dpx_liste_karti.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace tarvix {

class DpxDugme;
class DpxGirdi;

// What does not depend on the query: the two widgets and the signal.
class ListeSuzgecSatiri : public QObject {
    Q_OBJECT
public:
    struct Arama {
        QString ipucu{};
        int genislik = 220;
        QString ad = QStringLiteral("ara");
        // A leading element inside the field (the magnifier), taken over.
        QWidget *onEk = nullptr;
    };
    struct Temizleme {
        QString ad = QStringLiteral("temizle");
        // Its room is kept while hidden, so nothing after it in the row moves.
        bool yeriniKoru = false;
    };

    ~ListeSuzgecSatiri() override;

    DpxGirdi *aramaAlani() const { return ara_; }
    DpxDugme *temizleDugmesi() const { return temizle_; }
    // "Temizle": the search field emptied, the query back to its defaults.
    void temizle();

Q_SIGNALS:
    // After Temizle, for the screen's own fields that hold text of the query (a customer box).
    void temizlendi();

protected:
    // The widgets are made in yer (the row they go in), so they are never shown on their own.
    ListeSuzgecSatiri(SayfaliListeTemeli &liste, QWidget *yer, const Arama &arama,
                      const Temizleme &temizleme);

    // Enter in the search field: the trimmed text searched at once.
    virtual void hemenAra(const QString &metin) = 0;
    // The query Temizle goes to.
    virtual void temizeDon() = 0;
    // Temizle shows only while it would change something.
    virtual bool suzuluyor() const = 0;
    void temizleyiGoster();
    void aramaMetniniKoy(const QString &metin);

    DpxGirdi *ara_;
    DpxDugme *temizle_;
};

template <class Sorgu, class Sayfa> class ListeSuzgecleri final : public ListeSuzgecSatiri {
public:
    using Liste = SayfaliListe<Sorgu, Sayfa>;

    struct Ayar {
        Arama arama{};
        Temizleme temizleme{};
        // Temizle's query from the current one; none: the query's defaults with its page size
        // (liste_sorgusu::kalanlar keeps more fields).
        std::function<Sorgu(const Sorgu &)> temiz{};
    };

    ListeSuzgecleri(Liste &liste, QWidget *yer, Ayar ayar)
        : ListeSuzgecSatiri(liste, yer, ayar.arama, ayar.temizleme), liste_(liste),
          temiz_(ayar.temiz ? std::move(ayar.temiz)
                            : std::function<Sorgu(const Sorgu &)>(liste_sorgusu::varsayilan<Sorgu>)) {
        sayfadaKal(liste);
        aramaMetniniKoy(liste.sorgu().q);
        temizleyiGoster();
    }

    // The query Temizle goes to from this one.
    Sorgu temiz(const Sorgu &s) const { return temiz_(s); }

    // The card's pager, when it has one: its page size is the query's, and the size chosen and
    // the page pressed go into the query (a new size starts on page 1).
    void sayfalamaBagla(DpxListeKarti::Gorunum &g) const {
        if (!g.sayfalama)
            return;
        QPointer<SayfaliListeTemeli> bekci(&liste_);
        Liste *l = &liste_;
        g.sayfalama->boyut = liste_sorgusu::boyutOku(liste_.sorgu());
        g.sayfalama->boyutDegisti = [bekci, l](int b) {
            if (bekci)
                l->filtrele(liste_sorgusu::boyutla(l->sorgu(), b));
        };
        g.sayfalama->sayfaDegisti = [bekci, l](int p) {
            if (bekci)
                l->filtrele(l->sorgu().kopya({.sayfa = p}));
        };
    }

private:
    void hemenAra(const QString &metin) override { liste_.filtrele(liste_.sorgu().kopya({.q = metin})); }
    void temizeDon() override { liste_.filtrele(temiz(liste_.sorgu())); }
    bool suzuluyor() const override {
        const Sorgu &s = liste_.sorgu();
        return !(temiz(s) == s.kopya({.sayfa = 1}));
    }

    Liste &liste_;
    std::function<Sorgu(const Sorgu &)> temiz_;
};

} // namespace tarvix
