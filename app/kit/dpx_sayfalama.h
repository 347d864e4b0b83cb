#pragma once

#include "app/kit/dpx_sayfa_hesabi.h"

#include <QList>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;

namespace tarvix {

class DpxDugme;

// The pager under a table, in one of two forms. The numbered form: the count text ("Toplam 2.350
// kayıt · 51–75 arası"), the page size choice when the owner offers one, and the page buttons
// (first, previous, the numbers around the current page with gaps, next, last). The labelled form
// of the simple lists: "‹ Önceki", the page text ("Sayfa 3 / 7", or the owner's) and "Sonraki ›"
// at the right; an arrow that leads nowhere stays in its place, disabled, so nothing moves under
// the pointer, and both are disabled while a page loads; with one page only the text shows.
// It never changes the page itself: the owner decides and hands it the new settings (ayarla), or
// builds it anew.
class DpxSayfalama : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        int sayfa = 1;
        int sayfaSayisi = 1;
        qint64 toplam = 0;
        qint64 bas = 0; // the first and last record shown, from 1
        qint64 bit = 0;
        std::function<void(int)> sayfaDegisti{};
        std::optional<int> boyut{}; // the page size choice (10, 25, 50, 100) when given with its handler
        std::function<void(int)> boyutDegisti{};
        // An owner's own page window (a gap as std::nullopt) instead of pencere(), its own count
        // text, and only the previous and next arrows, each only where it leads somewhere.
        QList<std::optional<int>> sayfalar{};
        QString sayim{};
        bool yalinOklar = false;
        // The labelled form; sayim replaces its "Sayfa X / N". mesgul: a page is on its way.
        bool etiketli = false;
        bool mesgul = false;
        QMargins kenar{16, 10, 16, 10};

        // The page arithmetic of a list of toplam records, sayfaBoyutu a page (at least 1): the
        // page count (at least 1) and the records the page shows.
        static Ayar hesapla(int sayfa, qint64 toplam, int sayfaBoyutu, std::function<void(int)> sayfaDegisti);
        // The same from a page already worked out (DpxSayfaHesabi, a list controller's).
        static Ayar hesaptan(const DpxSayfaHesabi &hesap, std::function<void(int)> sayfaDegisti);
        // The labelled form of that page.
        static Ayar etiketliHesaptan(const DpxSayfaHesabi &hesap, std::function<void(int)> sayfaDegisti,
                                     bool mesgul = false);
    };
    explicit DpxSayfalama(Ayar ayar, QWidget *ust = nullptr);
    ~DpxSayfalama() override;

    // New settings: the labelled form changes its text and arrows in place (its widgets stay, so
    // a click that brought the change finishes on a living button); the numbered form is made anew.
    void ayarla(Ayar ayar);

    // The page numbers to show around sayfa; std::nullopt stands for a gap.
    static QList<std::optional<int>> pencere(int sayfa, int sayfaSayisi);
    // The labelled form's page text of that page: "Sayfa 3 / 7".
    static QString sayfaMetni(int sayfa, int sayfaSayisi);
    // The count text, as plain text (the labelled form's page text).
    QString sayimMetni() const { return sayim_; }
    // The numbered form's page buttons in order; a gap is a disabled "…". Empty with one page.
    QList<QAbstractButton *> dugmeler() const { return dugmeler_; }
    QWidget *boyutSecici() const { return boyutSecici_; }
    // The labelled form's text and arrows (null in the numbered form); the arrows are hidden with
    // one page and disabled where they lead nowhere.
    QLabel *sayimEtiketi() const { return etiket_; }
    DpxDugme *onceki() const { return onceki_; }
    DpxDugme *sonraki() const { return sonraki_; }
    // The labelled form's arrow only while it leads somewhere (shown, enabled); else null.
    DpxDugme *gidilenOnceki() const;
    DpxDugme *gidilenSonraki() const;

private:
    void numaraliKur();
    void etiketliKur();
    void temizle();

    Ayar ayar_;
    QString sayim_;
    QList<QAbstractButton *> dugmeler_;
    QWidget *boyutSecici_ = nullptr;
    QWidget *icerik_ = nullptr;
    QLabel *etiket_ = nullptr;
    DpxDugme *onceki_ = nullptr;
    DpxDugme *sonraki_ = nullptr;
};

} // namespace tarvix
