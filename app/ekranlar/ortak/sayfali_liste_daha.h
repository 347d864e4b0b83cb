#pragma once

// The paged list's two modes over the owner's load, for a list that is not turned page by page:
//
//   class SiparislerDenetleyici
//       : public SayfaliListe<SiparisSorgusu, SiparisListesi, SayfaliListeModu::dahaYukle> { … };
//   class IadelerDenetleyici : public SayfaliListe<AzSorgu, Json, SayfaliListeModu::tumu> { … };
//
// The load-more mode (dahaYukle) is a long list whose next page's rows join the ones shown (a list
// scrolled down, with no pager); the whole-list mode (tumu) is a list the server sends in one
// answer, or one record read the way a list is: one read a query, never a next page.
//
// Both keep what the numbered mode keeps: the query (seeded by the caller), the search pause, the
// selection and the action lock of SayfaliListeTemeli, numbered loads (an answer of a load
// overtaken by a newer one, or of a next page asked before it, lands nowhere), the busy flags and
// the failure. A new query drops the rows and reads its first page; a reload (F5, a write
// elsewhere) reads the first page with the rows kept on screen until the answer replaces them; a
// failed reload or next page keeps the rows, with the failure as a note over them
// (yenilemeHatasi). The pages come from the owner's load, which keeps its own retry rule. The
// page's side is read through virtual functions whose defaults fit a page with "items" (rows with
// an "id"), "sayfa" and "dahaVar"; a list whose page differs overrides those that differ.

#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QPointer>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

template <class Sorgu, class Sayfa, SayfaliListeModu Mod>
requires(Mod != SayfaliListeModu::sayfalar) class SayfaliListe<Sorgu, Sayfa, Mod>
    : public SayfaliListeTemeli {
public:
    // Page n (from 1) of a query.
    using Yukleyici = std::function<QCoro::Task<Sayfa>(Sorgu sorgu, int sayfa)>;
    // The whole list of a query.
    using TumYukleyici = std::function<QCoro::Task<Sayfa>(Sorgu sorgu)>;

    // Nothing is read before the owner's first yukle() (it may read its settings first).
    SayfaliListe(Yukleyici yukleyici, Sorgu sorgu, QObject *ust = nullptr)
        : SayfaliListeTemeli(ust), yukleyici_(std::move(yukleyici)), sorgu_(std::move(sorgu)) {}
    SayfaliListe(TumYukleyici yukleyici, Sorgu sorgu,
                 QObject *ust = nullptr) requires(Mod == SayfaliListeModu::tumu)
        : SayfaliListe([y = std::move(yukleyici)](Sorgu s, int) { return y(std::move(s)); }, std::move(sorgu),
                       ust) {}

    const Sorgu &sorgu() const { return sorgu_; }
    // The rows shown as one page: the first page's with every next page's new rows appended, the
    // newest page's figures. None before the query's first answer.
    const std::optional<Sayfa> &sonSayfa() const { return sonSayfa_; }
    // The query's first page is on its way (a new query or a reload).
    bool yukleniyor() const { return yukleniyor_; }
    bool dahaYukleniyor() const { return dahaYukleniyor_; }
    bool ilkYukleme() const { return yukleniyor_ && !sonSayfa_; }
    // The failure of the query's first page while no rows are shown.
    std::exception_ptr hata() const { return sonSayfa_ ? nullptr : hata_; }
    // The failure of a reload or of the next page while the rows stay.
    std::exception_ptr yenilemeHatasi() const { return sonSayfa_ ? (hata_ ? hata_ : dahaHatasi_) : nullptr; }
    // The last first-page load's failure, rows shown or not.
    std::exception_ptr yuklemeHatasi() const { return hata_; }
    // The last next page's failure while the rows stay (none after a newer first page).
    std::exception_ptr dahaHatasi() const { return sonSayfa_ ? dahaHatasi_ : nullptr; }
    bool dahaVar() const { return sonSayfa_ && dahaVarMi(*sonSayfa_); }
    bool bos() const { return sonSayfa_ && satirSayisi(*sonSayfa_) == 0; }
    // Steps with every first-page load; a next page belongs to the load it was asked under.
    int nesil() const { return nesil_; }

    // Another query: the rows go and its first page is read; the same one changes nothing. A
    // search still waiting in its pause applies over the new query when the pause ends.
    void filtrele(const Sorgu &sorgu) {
        if (sorgu == sorgu_)
            return;
        sorgu_ = sorgu;
        sorguDegisti();
        yukle(false);
    }
    // F5, "Tekrar dene", a write elsewhere: the first page again with the rows kept meanwhile.
    virtual void tazele() { yukle(true); }
    // The current query's first page; koru: the rows shown stay until the answer replaces them.
    void yukle(bool koru = false) {
        QCoro::Task<> t = _yukle(koru);
        Q_UNUSED(t)
    }
    // This query's first page now, the one shown included (a filter chosen again), done when its
    // answer is in (or was overtaken by a newer load).
    QCoro::Task<> oku(Sorgu sorgu, bool koru = false) {
        if (!(sorgu == sorgu_)) {
            sorgu_ = std::move(sorgu);
            sorguDegisti();
        }
        return _yukle(koru);
    }
    // The next page; nothing while a load runs, without rows or when the server has no more.
    void dahaYukle() {
        if (!dahaVar() || yukleniyor_ || dahaYukleniyor_)
            return;
        QCoro::Task<> t = _dahaYukle();
        Q_UNUSED(t)
    }

    // Another query that reads nothing (too short a search): the rows go, and a read on its way
    // lands nowhere.
    void bosalt(Sorgu sorgu) {
        sorgu_ = std::move(sorgu);
        ++nesil_;
        yukleniyor_ = dahaYukleniyor_ = false;
        hata_ = dahaHatasi_ = nullptr;
        sonSayfa_.reset();
        Q_EMIT degisti();
    }
    // The rows shown changed by a write whose answer says how (a row's new state), without a read;
    // told. Nothing while no rows are shown.
    void satirlariGuncelle(const std::function<void(Sayfa &)> &degistir) {
        if (!sonSayfa_)
            return;
        degistir(*sonSayfa_);
        Q_EMIT degisti();
    }

protected:
    // Another query over the rows at hand, without a read (a list that filters or pages the rows
    // of one answer itself); told.
    void sorguyuKoy(Sorgu sorgu) {
        sorgu_ = std::move(sorgu);
        Q_EMIT degisti();
    }
    // The search pause ended with this text; by default the query with it. A list that keeps its
    // search text elsewhere applies it itself.
    virtual void aramaUygula(const QString &metin) { filtrele(aramayla(sorgu_, metin)); }
    // The query changed (before its first page is asked): a list drops what depended on the rows.
    virtual void sorguDegisti() {}
    // The query's first page replaced the rows.
    virtual void ilkSayfaGeldi() {}
    // A next page added rows from index ilk on.
    virtual void satirlarEkledi(int ilk) { Q_UNUSED(ilk) }
    // A load failed: daha for a next page; satirVar when rows stay on screen.
    virtual void yuklenemedi(std::exception_ptr hata, bool daha, bool satirVar) {
        Q_UNUSED(hata)
        Q_UNUSED(daha)
        Q_UNUSED(satirVar)
    }

    // The query's side, as in the numbered mode.
    virtual QString aramaMetniOku(const Sorgu &s) const { return sayfali_liste_varsayilan::aramaMetni(s); }
    virtual Sorgu aramayla(const Sorgu &s, const QString &metin) const {
        return sayfali_liste_varsayilan::aramayla(s, metin);
    }
    // The page's side: its rows' count, their ids (the selection), its number, whether more come,
    // and a next page joined to the rows shown (by default only rows whose id is not shown yet,
    // and the newest page's figures).
    virtual qsizetype satirSayisi(const Sayfa &p) const { return sayfali_liste_varsayilan::satirSayisi(p); }
    virtual QList<qint64> kimlikler(const Sayfa &p) const { return sayfali_liste_varsayilan::kimlikler(p); }
    virtual int sayfaNo(const Sayfa &p) const {
        if constexpr (requires { int(p.sayfa); })
            return int(p.sayfa);
        else
            return 1;
    }
    virtual bool dahaVarMi(const Sayfa &p) const {
        if constexpr (Mod == SayfaliListeModu::tumu) {
            Q_UNUSED(p)
            return false;
        } else if constexpr (requires { bool(p.dahaVar); })
            return p.dahaVar;
        else
            return false;
    }
    virtual void ekle(Sayfa &gosterilen, Sayfa &&yeni) const {
        if constexpr (requires { gosterilen.items.front().id; }) {
            const QList<qint64> olan = kimlikler(gosterilen);
            const QSet<qint64> var(olan.begin(), olan.end());
            auto satirlar = std::move(gosterilen.items);
            for (auto &satir : yeni.items)
                if (!var.contains(qint64(satir.id)))
                    satirlar.append(std::move(satir));
            gosterilen = std::move(yeni);
            gosterilen.items = std::move(satirlar);
        }
    }

private:
    QString arananMetin() const final { return aramaMetniOku(sorgu_); }
    void aramayiUygula(const QString &metin) final { aramaUygula(metin); }

    QCoro::Task<> _yukle(bool koru) {
        QPointer<SayfaliListeTemeli> ben(this);
        const int nesil = ++nesil_;
        yukleniyor_ = true;
        // A next page of the load before is dropped with it; its flag goes now.
        dahaYukleniyor_ = false;
        dahaHatasi_ = nullptr;
        if (!koru) {
            hata_ = nullptr;
            sonSayfa_.reset();
        }
        Q_EMIT degisti();
        std::optional<Sayfa> sayfa;
        std::exception_ptr hata;
        try {
            QCoro::Task<Sayfa> gorev = yukleyici_(sorgu_, 1);
            Sayfa p = co_await std::move(gorev);
            sayfa = std::move(p);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben || nesil_ != nesil)
            co_return;
        yukleniyor_ = false;
        if (sayfa) {
            hata_ = nullptr;
            sonSayfa_ = std::move(sayfa);
            ilkSayfaGeldi();
            // The hook may have started a newer load, which owns the rows from now on.
            if (nesil_ == nesil && sonSayfa_)
                satirlarGeldi(kimlikler(*sonSayfa_));
        } else {
            hata_ = hata;
            yuklenemedi(hata, false, sonSayfa_ && satirSayisi(*sonSayfa_) > 0);
        }
        Q_EMIT degisti();
    }

    QCoro::Task<> _dahaYukle() {
        QPointer<SayfaliListeTemeli> ben(this);
        const int nesil = nesil_;
        dahaYukleniyor_ = true;
        dahaHatasi_ = nullptr;
        Q_EMIT degisti();
        std::optional<Sayfa> sayfa;
        std::exception_ptr hata;
        try {
            QCoro::Task<Sayfa> gorev = yukleyici_(sorgu_, sayfaNo(*sonSayfa_) + 1);
            Sayfa p = co_await std::move(gorev);
            sayfa = std::move(p);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben || nesil_ != nesil || !sonSayfa_)
            co_return; // a first-page load started meanwhile and owns the flags
        dahaYukleniyor_ = false;
        if (sayfa) {
            const int ilk = int(satirSayisi(*sonSayfa_));
            ekle(*sonSayfa_, std::move(*sayfa));
            if (satirSayisi(*sonSayfa_) > ilk)
                satirlarEkledi(ilk);
        } else {
            dahaHatasi_ = hata;
            yuklenemedi(hata, true, true);
        }
        Q_EMIT degisti();
    }

    Yukleyici yukleyici_;
    Sorgu sorgu_;
    std::optional<Sayfa> sonSayfa_;
    bool yukleniyor_ = false, dahaYukleniyor_ = false;
    std::exception_ptr hata_, dahaHatasi_;
    int nesil_ = 0;
};

} // namespace tarvix
