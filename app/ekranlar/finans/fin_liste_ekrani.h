#pragma once

// What the finance list screens (cash/bank movements, cheques and notes, expenses) share: the
// paged-list controller over a page with its rows and page counts, and the screen base with the
// blocking card's place, the header's export button and Ctrl+N, the export's run, the date pair
// of the filter row, the status chips and the card's look from the list and its filter row.

#include "app/ekranlar/finans/fin_dosya.h"
#include "app/ekranlar/finans/fin_liste_hatasi.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_liste_ekrani.h"

#include <QDate>
#include <QRgb>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <tuple>

#include <qcoro/qcorotask.h>

class QLayout;
class QVBoxLayout;
class QMenu;

namespace tarvix {

class DpxDugme;
class Kapsayici;

// A finance list: one page of the query through the session's family; Satirlar names the page's
// rows, each with its id, and the page holds its counts in `sayfa`.
template <class Sorgu, class Liste, auto Satirlar>
class FinListeDenetleyici : public SayfaliListe<Sorgu, Liste> {
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{350};

    FinListeDenetleyici(typename SayfaliListe<Sorgu, Liste>::Aile &aile, Sorgu sorgu, QObject *ust)
        : SayfaliListe<Sorgu, Liste>(aile, std::move(sorgu), ust) {
        this->aramaBeklemesiAyarla(kAramaBeklemesi);
    }

protected:
    qsizetype satirSayisi(const Liste &p) const override { return (p.*Satirlar).size(); }
    QList<qint64> kimlikler(const Liste &p) const override {
        QList<qint64> l;
        for (const auto &k : p.*Satirlar)
            l << k.id;
        return l;
    }
    DpxSayfaHesabi hesapla(const Liste &p) const override {
        return DpxSayfaHesabi::hesapla(p.sayfa.sayfa, p.sayfa.toplam, p.sayfa.boyut);
    }
};

// A table cell's text style: colour, weight (0: the table's) and size (0: the table's).
DpxYaziStili finHucreStili(QRgb renk, int agirlik = 0, qreal boyut = 0);

// The two day boxes of a filter row ("bas" and "bit").
struct FinTarihAraligi {
    std::optional<QDate> bas{}, bit{};
    QString basYerTutucu{}, basBaslik{}, bitYerTutucu{}, bitBaslik{};
    int genislik = 142;
    // A day picked in a box (sonu: the end box).
    std::function<void(bool sonu, const QDate &gun)> sec{};
    // A box emptied.
    std::function<void(bool sonu)> temizle{};
};

// A status chip of a filter row: its query value (empty: all), text, colour and count.
struct FinCipTanimi {
    QString kod;
    QString etiket;
    QRgb renk;
    std::optional<qint64> sayi{};
};

class FinListeEkrani : public DpxListeEkrani {
public:
    // The list as a CSV file of the current filter.
    virtual QCoro::Task<> disaAktar() = 0;

protected:
    FinListeEkrani(Kapsayici &oturum, QWidget *ust);

    void showEvent(QShowEvent *olay) override;

    // The header (its buttons follow the rights and the export's run).
    virtual void basligiKur() = 0;
    // Draws the screen from its reads.
    virtual void yenile() = 0;
    // The filter row over the card, made once by listeyiKur.
    virtual void filtreleriKur() = 0;
    // A record the route named, opened once the screen is shown (acilacak_).
    virtual void acilacakAc(qint64 id) { Q_UNUSED(id); }

    // The card with its filter row (filtreler_) under the places above, drawn again when the list
    // changes.
    void listeyiKur(SayfaliListeTemeli *liste, DpxListeKarti *kart);
    // The header and the blocking card follow the rights and the block (engel: its failure, or
    // none); while it blocks, the places given and the card are hidden. True while it blocks.
    bool engelCiz(const FinYetki &yetki, std::exception_ptr engel, const QString &gorunmezMetni,
                  const QList<QWidget *> &yerler);
    // A failure that leaves nothing to show: a 403 or a route the server lacks.
    static bool engelHatasi(std::exception_ptr hata);
    // The list failed that way before any page arrived.
    template <class Liste> static bool listeEngelli(const Liste &liste) {
        return !liste.sonSayfa() && engelHatasi(liste.hata());
    }
    // The rights of the list's last page.
    template <class Liste> FinYetki listeYetkisi(const Liste &liste) const {
        const auto &l = liste.sonSayfa();
        return finYetki(oturum_, l ? l->izinler : Json::object());
    }

    // A place above the card, stacked in the order made (the blocking card's is the first).
    QWidget *ustYeri(const QString &ad = QString());
    // The blocking card of a refusal or missing route in its place, or none.
    void engelKoy(std::exception_ptr hata, const QString &gorunmezMetni);
    bool engelVar() const;
    // The header's "Dışa Aktar", "Hazırlanıyor…" and disabled while an export runs.
    DpxDugme *disaAktarDugmesi(const QString &ipucu);
    // The header's primary "new" button.
    static DpxDugme *yeniDugmesi(const QString &etiket, const QString &ipucu, const QString &ad,
                                 std::function<void()> eylem);
    // The finance header on the tab anahtar with its buttons, and Ctrl+N to yeni while yeniVar.
    void basligiKoy(const QString &anahtar, const QString &altBaslik, QList<QWidget *> eylemler, bool yeniVar,
                    std::function<void()> yeni);
    // The filter row's holder (filtreler_), laid out top to bottom.
    QVBoxLayout *filtreKokuKur(const QMargins &kenar, int aralik);
    // An export's run: the header shows it, the file is asked where to save "<onek><today>.csv".
    QCoro::Task<> listeyiDisaAktar(std::function<QCoro::Task<FinDosya>()> indir, QString onek);
    // The date pair into the row's layout.
    static void tarihKutulariKoy(QLayout *satir, FinTarihAraligi aralik);
    // Chips after those already in yer; dokun gets the chip's value.
    static void cipleriKoy(QWidget *yer, const QList<FinCipTanimi> &cipler, const QString &secili,
                           const std::function<void(const QString &)> &dokun);
    // The marker a row's write runs with: while it runs the row (id) is the busy one in mesgul
    // (a member of the screen), and each change draws the screen again (only while it is shown,
    // yalnizGorunurken).
    std::function<void(bool)> satirIsareti(qint64 &mesgul, qint64 id, bool yalnizGorunurken = false);
    // The key of the entry picked in a row's menu; empty when none was or the screen went meanwhile.
    QString menuSecimi(QMenu &menu);
    // The summary tiles in yer drawn again only when what they show (imza) changed: true when
    // they were taken out and are to be made again.
    static bool kutularDegisti(QWidget *yer, QString &cizilenImza, const Json &imza);
    // The tiles as one row that wraps below enAzGenislik a tile.
    static void kutulariKoy(QWidget *yer, QList<QWidget *> kutular);
    // Takes every widget out of w's layout; they go at the next turn, hidden meanwhile.
    static void bosalt(QWidget *w);

    // The card's look: the list's state, the empty state, "Tekrar dene" reloading the finance reads
    // and the pager into the query.
    template <class Sorgu, class Liste>
    DpxListeKarti::Gorunum kartGorunumu(SayfaliListe<Sorgu, Liste> &liste,
                                        const ListeSuzgecleri<Sorgu, Liste> &suzgec, DpxBos::Ayar bos) {
        ListeGorunumAyari ayar{.hataMetni = finListeHataMetni, .hataHali = finListeHataHali};
        ayar.bos = std::move(bos);
        ayar.etiketli = false;
        DpxListeKarti::Gorunum g = listeGorunumu(liste, std::move(ayar));
        g.tekrar = [this] {
            tazeleFinans();
        };
        suzgec.sayfalamaBagla(g);
        return g;
    }

    Kapsayici &oturum_;
    bool disaAktariliyor_ = false;
    qint64 acilacak_ = 0;
    QWidget *filtreler_ = nullptr;

private:
    void tazeleFinans();

    QWidget *engelYeri_;
    QObject *kisayol_ = nullptr;
    std::optional<FinYetki> cizilenYetki_;
    std::optional<bool> cizilenEngel_;
};

} // namespace tarvix
