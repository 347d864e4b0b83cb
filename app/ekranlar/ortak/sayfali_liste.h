#pragma once

// The paged list without a window, as every list of the modules has it: the query (seeded from
// the route, which the list never writes back), the search pause, the page of the query read
// through a family of cached reads (numbered loads: an answer for a query no longer shown, or
// overtaken by a reload, lands nowhere; the module's retry rule), the last page received kept on
// screen while the next one loads and after a reload failed, the selection by row id across
// reloads, the page arithmetic and the reload of F5. A module's list controller derives from it
// with its query and page types:
//
//   class HareketlerDenetleyici : public SayfaliListe<HareketSorgusu, HareketListesi> { … };
//
// What the base asks of the two types it reads through virtual functions whose defaults follow
// the modules' common shape: a query with a search text "q" and copies through kopya({.q = …})
// and kopya({.sayfa = …}); a page with its rows in "items" (each with an "id") and "toplam",
// "sayfa", "adet". A list whose types differ overrides the few that differ.

#include "app/kit/dpx_sayfa_hesabi.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace tarvix {

// The defaults both modes read a query and a page by (the common shape described above).
namespace sayfali_liste_varsayilan {
template <class Sorgu> QString aramaMetni(const Sorgu &s) {
    if constexpr (requires { QString(s.q); })
        return s.q;
    else
        return {};
}
template <class Sorgu> Sorgu aramayla(const Sorgu &s, const QString &metin) {
    if constexpr (requires { s.kopya({.q = metin}); })
        return s.kopya({.q = metin});
    else
        return s;
}
template <class Sayfa> qsizetype satirSayisi(const Sayfa &p) {
    if constexpr (requires { p.items.size(); })
        return p.items.size();
    else
        return 0;
}
template <class Sayfa> QList<qint64> kimlikler(const Sayfa &p) {
    QList<qint64> l;
    if constexpr (requires { p.items.front().id; })
        for (const auto &satir : p.items)
            l.append(qint64(satir.id));
    return l;
}
} // namespace sayfali_liste_varsayilan

// What does not depend on the two types: the signals, the search pause and the selection.
class SayfaliListeTemeli : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{300};

    // The search box's text: a search with it kAramaBeklemesi after the last change, when it
    // differs (trimmed) from the query's. A text typed and taken back within the pause sends
    // nothing.
    void aramaDegisti(const QString &metin);
    bool aramaBekliyor() const { return arama_.isActive(); }
    // A list whose module waits another span after the last key (the quotes' 350 ms).
    void aramaBeklemesiAyarla(std::chrono::milliseconds sure) { arama_.setInterval(sure); }
    std::chrono::milliseconds aramaBeklemesi() const { return arama_.intervalAsDuration(); }
    // The text waiting in the pause goes now (Enter in the box); nothing when none waits.
    void aramayiHemenUygula();

    // The selected row's id: it stays while the pages that come show that row, and goes with the
    // first page that does not.
    const std::optional<qint64> &secili() const { return secili_; }
    void sec(std::optional<qint64> id);

    // The list's one action lock: an action that writes holds it to its end, the reload after it
    // included, and one asked for meanwhile is dropped (kilitAl false). Each change is told.
    bool mesgul() const { return mesgul_; }
    bool kilitAl();
    void kilidiBirak();

Q_SIGNALS:
    // Anything the view shows changed: the page, its load, its failure, the query.
    void degisti();
    // The search box is to show this text (the filters were cleared).
    void aramaMetni(const QString &metin);
    void seciliDegisti();

protected:
    explicit SayfaliListeTemeli(QObject *ust);

    // The current query's search text, and a search with another one.
    virtual QString arananMetin() const = 0;
    virtual void aramayiUygula(const QString &metin) = 0;
    // A page arrived with the rows of these ids.
    void satirlarGeldi(const QList<qint64> &kimlikler);
    void aramayiDurdur() { arama_.stop(); }

private:
    QTimer arama_;
    QString bekleyenArama_;
    std::optional<qint64> secili_;
    bool mesgul_ = false;
};

// How a list shows its rows: numbered pages (the pager); the next page's rows appended to the ones
// shown (the load-more mode); or the whole list in one read (a list the server sends whole, or one
// record read as a list is). The last two: sayfali_liste_daha.h.
enum class SayfaliListeModu { sayfalar, dahaYukle, tumu };

template <class Sorgu, class Sayfa, SayfaliListeModu Mod = SayfaliListeModu::sayfalar>
class SayfaliListe : public SayfaliListeTemeli {
public:
    using Aile = SaglayiciAilesi<Sorgu, Sayfa>;

    // Over the session's family of the list's pages: reloads asked for elsewhere (a write that
    // changed the rows) show here too.
    SayfaliListe(Aile &aile, Sorgu sorgu, QObject *ust = nullptr)
        : SayfaliListeTemeli(ust), aile_(&aile), sorgu_(std::move(sorgu)) {
        izle();
    }
    // Over a family of its own, made from the load and the module's retry rule.
    SayfaliListe(typename Aile::Yukleyici yukleyici, YenidenDenemeKurali kural, Sorgu sorgu,
                 QObject *ust = nullptr)
        : SayfaliListeTemeli(ust), kendi_(std::make_unique<Aile>(std::move(yukleyici), std::move(kural))),
          aile_(kendi_.get()), sorgu_(std::move(sorgu)) {
        izle();
    }

    const Sorgu &sorgu() const { return sorgu_; }
    // The last page received: the current query's, or while that one loads or failed, the one
    // before it.
    const std::optional<Sayfa> &sonSayfa() const { return sonSayfa_; }
    // The page shown is the current query's.
    bool guncel() const { return sayfa_.durum().deger.has_value(); }
    // The current query's page is on its way.
    bool yukleniyor() const { return sayfa_.durum().yukleniyor; }
    // The first load, with nothing on screen yet.
    bool ilkYukleme() const { return yukleniyor() && !sonSayfa_; }
    // The failure of the current query's page while no page is on screen.
    std::exception_ptr hata() const { return sonSayfa_ ? nullptr : sayfa_.durum().hata; }
    // The failure of the current query's last load while an earlier page stays on screen.
    std::exception_ptr yenilemeHatasi() const { return sonSayfa_ ? sayfa_.durum().hata : nullptr; }
    // The arithmetic of the page shown (one empty page before any).
    DpxSayfaHesabi hesap() const { return sonSayfa_ ? hesapla(*sonSayfa_) : DpxSayfaHesabi{}; }
    // The page shown has no rows.
    bool bos() const { return sonSayfa_ && satirSayisi(*sonSayfa_) == 0; }

    // Another query (its page included); the same one changes nothing.
    void filtrele(const Sorgu &sorgu) {
        aramayiDurdur();
        if (sorgu == sorgu_)
            return;
        sorgu_ = sorgu;
        izle();
    }
    // Page n of the current query.
    void sayfayaGit(int sayfa) { filtrele(sayfayla(sorgu_, sayfa)); }
    // F5, "Tekrar dene": the current query's page is read again; the rows stay meanwhile. A list
    // that shows more than the page (filter options, a header) reads that again too.
    virtual void tazele() { aile_->yenile(sorgu_); }
    // Every page of the family is read again at the next turn (a write changed the rows).
    void tumSayfalariTazele() { aile_->yenile(); }

protected:
    Aile &aile() const { return *aile_; }

    // The query's side: its search text, a copy with another one (page 1), a copy on page n.
    virtual QString aramaMetniOku(const Sorgu &s) const { return sayfali_liste_varsayilan::aramaMetni(s); }
    virtual Sorgu aramayla(const Sorgu &s, const QString &metin) const {
        return sayfali_liste_varsayilan::aramayla(s, metin);
    }
    virtual Sorgu sayfayla(const Sorgu &s, int sayfa) const {
        if constexpr (std::is_integral_v<Sorgu>) {
            // A list whose query is its page number alone.
            Q_UNUSED(s)
            return Sorgu(sayfa);
        } else if constexpr (requires { s.kopya({.sayfa = sayfa}); }) {
            return s.kopya({.sayfa = sayfa});
        } else {
            return s;
        }
    }
    // A page to draw has come (before the change is told): a finished load, or the first page of a
    // query that another view had read already.
    virtual void sayfaGeldi() {}
    // A failure after which the rows shown may not stay (the right to see them was refused); by
    // default every failure keeps them under its note.
    virtual bool satirlariDusurur(std::exception_ptr hata) const {
        Q_UNUSED(hata)
        return false;
    }
    // The page's side: its rows' count, their ids (the selection) and its arithmetic.
    virtual qsizetype satirSayisi(const Sayfa &p) const { return sayfali_liste_varsayilan::satirSayisi(p); }
    virtual QList<qint64> kimlikler(const Sayfa &p) const { return sayfali_liste_varsayilan::kimlikler(p); }
    virtual DpxSayfaHesabi hesapla(const Sayfa &p) const {
        if constexpr (requires {
                          p.toplam;
                          p.sayfa;
                          p.adet;
                      })
            return DpxSayfaHesabi::hesapla(p.sayfa, p.toplam, p.adet);
        else
            return {};
    }

private:
    QString arananMetin() const final { return aramaMetniOku(sorgu_); }
    void aramayiUygula(const QString &metin) final { filtrele(aramayla(sorgu_, metin)); }

    void izle() {
        // The old entry is let go only after the new one is watched, so an equal query reuses its
        // page; the old entry's answers reach nothing once its signal is let go.
        typename Aile::Izleme yeni = aile_->izle(sorgu_);
        QObject::disconnect(bag_);
        sayfa_ = std::move(yeni);
        bag_ = QObject::connect(&sayfa_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { geldi(); });
        geldi();
    }

    void geldi() {
        const SaglayiciDurumu<Sayfa> &d = sayfa_.durum();
        const bool yeniSayfa = d.deger.has_value();
        // A finished load, or the first page of a query another view had read already.
        const bool cizilecek = yeniSayfa && ((!d.yukleniyor && !d.hata) || !sonSayfa_);
        if (d.hata && !d.yukleniyor && satirlariDusurur(d.hata))
            sonSayfa_.reset();
        else if (yeniSayfa)
            sonSayfa_ = d.deger;
        if (cizilecek && sonSayfa_)
            sayfaGeldi();
        Q_EMIT degisti();
        // Read again: a listener may have moved to another query meanwhile.
        if (yeniSayfa && sonSayfa_ && !sayfa_.durum().yukleniyor)
            satirlarGeldi(kimlikler(*sonSayfa_));
    }

    std::unique_ptr<Aile> kendi_;
    Aile *aile_;
    Sorgu sorgu_;
    std::optional<Sayfa> sonSayfa_;
    typename Aile::Izleme sayfa_;
    QMetaObject::Connection bag_;
};

} // namespace tarvix
