#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace tarvix {

// The pager bar under a table: the count text ("Toplam 2.350 kayıt · 51–75 arası"), the page
// size choice when the owner offers one, and the page buttons (first, previous, the numbers
// around the current page with gaps, next, last). It never changes the page itself: the owner
// decides and builds it anew.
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

        // The page arithmetic of a list of toplam records, sayfaBoyutu a page (at least 1): the
        // page count (at least 1) and the records the page shows.
        static Ayar hesapla(int sayfa, qint64 toplam, int sayfaBoyutu, std::function<void(int)> sayfaDegisti);
    };
    explicit DpxSayfalama(Ayar ayar, QWidget *ust = nullptr);

    // The page numbers to show around sayfa; std::nullopt stands for a gap.
    static QList<std::optional<int>> pencere(int sayfa, int sayfaSayisi);
    // The count text, as plain text.
    QString sayimMetni() const { return sayim_; }
    // The page buttons in order; a gap is a disabled "…". Empty with one page.
    QList<QAbstractButton *> dugmeler() const { return dugmeler_; }
    QWidget *boyutSecici() const { return boyutSecici_; }

private:
    QString sayim_;
    QList<QAbstractButton *> dugmeler_;
    QWidget *boyutSecici_ = nullptr;
};

} // namespace tarvix
