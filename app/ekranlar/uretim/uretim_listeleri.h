#pragma once

// The recipe and order list tabs of the production screen, on the modules' paged-list frame: the
// state chips with the counts of the current query's reply, the search field (400 ms after the
// last key), the rows, the pager (from the reply's total and page size) and the button for a new
// recipe or order by the summary's rights. Each tab keeps its own query, starting empty; the
// route gives only the tab.

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/uretim/uretim_saglayicilar.h"

#include <QRgb>
#include <QWidget>

#include <chrono>
#include <functional>

namespace tarvix {

class Kapsayici;

// What the tabs open; the screen runs each window and refreshes when it changed something.
struct UrSekmeEylemleri {
    std::function<void(qint64)> receteAc;
    std::function<void(qint64)> emirAc;
    std::function<void()> yeniRecete;
    std::function<void()> yeniEmir;
};

// The badge colours of the recipe and order states.
QRgb urReceteRenk(const QString &durum);
QRgb urEmirRenk(const QString &durum);

// A list's page arithmetic: pages from 0 in the query, from 1 on the pager.
template <class T> class UrListeDenetleyici final : public SayfaliListe<UrSorgu, UrListe<T>> {
public:
    static constexpr std::chrono::milliseconds kBekleme{400};

    UrListeDenetleyici(SaglayiciAilesi<UrSorgu, UrListe<T>> &aile, QObject *ust = nullptr)
        : SayfaliListe<UrSorgu, UrListe<T>>(aile, UrSorgu{}, ust) {
        this->aramaBeklemesiAyarla(kBekleme);
    }

    // The state chip: the page goes back to the first, the search text stays.
    void durumSec(const QString &durum) { this->filtrele(this->sorgu().kopya(durum)); }

protected:
    QString aramaMetniOku(const UrSorgu &s) const override { return s.q; }
    UrSorgu aramayla(const UrSorgu &s, const QString &metin) const override {
        return s.kopya(std::nullopt, metin);
    }
    UrSorgu sayfayla(const UrSorgu &s, int sayfa) const override {
        return s.kopya(std::nullopt, std::nullopt, std::max(0, sayfa - 1));
    }
    qsizetype satirSayisi(const UrListe<T> &p) const override { return p.satirlar.size(); }
    QList<qint64> kimlikler(const UrListe<T> &p) const override {
        QList<qint64> l;
        for (const T &r : p.satirlar)
            l.append(r.id);
        return l;
    }
    DpxSayfaHesabi hesapla(const UrListe<T> &p) const override {
        return DpxSayfaHesabi::hesapla(p.sayfa + 1, p.toplam, p.adet);
    }
};

using UrRecetelerDenetleyici = UrListeDenetleyici<UrRecete>;
using UrEmirlerDenetleyici = UrListeDenetleyici<UrEmir>;

QWidget *urRecetelerSekmesi(Kapsayici &oturum, UrSekmeEylemleri eylemler);
QWidget *urEmirlerSekmesi(Kapsayici &oturum, UrSekmeEylemleri eylemler);

} // namespace tarvix
