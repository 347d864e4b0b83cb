#pragma once

// The clauses of a contract as cards in contract order: each labelled "MADDE n" (a sub-clause
// "—", not counted), framed white when approved and pale red when not; while the contract is
// editable each card has a grip, the arrows, approve, edit and delete. The list is reordered only
// by a card's grip: a drop reports the card's old index and the index it is to have after the
// move (its place among the other cards where it was let go); a drop where it started reports
// nothing. The list is as tall as its cards and does not scroll by itself. A long contract shows
// its first cards at once and makes the rest a batch per turn of the event loop, below them.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tarvix {

class SzMaddeListesi : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(int from, int to)> tasi;
        std::function<void(const Json &madde)> onayla;
        std::function<void(const Json &madde)> duzenle;
        std::function<void(const Json &madde)> sil;
    };

    explicit SzMaddeListesi(QWidget *ust = nullptr);

    // The clauses again; editable shows the grips and buttons, mesgul disables the buttons.
    void ayarla(const QList<Json> &maddeler, bool duzenlenebilir, bool mesgul, Eylemler eylemler);

    // The same clauses in another order (a move): the cards are put in that order, their labels
    // and arrows follow, nothing is made anew. False, changing nothing, when the clauses differ.
    bool yenidenSirala(const QList<Json> &maddeler);

    // While a write runs the buttons are disabled; the cards stay as they are.
    void mesgulAyarla(bool mesgul);
    // The labels in order: "MADDE 1", "—", …
    static QStringList etiketler(const QList<Json> &maddeler);
    // The index a card dragged from `from` takes when let go at y (in the list's coordinates).
    int hedefSira(int from, int y) const;
    // A card not made yet is made, with all before it, when asked for.
    QWidget *kart(int sira) const;
    QWidget *tutamak(int sira) const;
    // The clauses shown, and of them the cards made so far.
    int adet() const { return int(maddeler_.size()); }
    int kurulanKart() const { return int(kartlar_.size()); }
    // Cards made at once, and then per turn.
    static constexpr int kIlk = 12;
    static constexpr int kParti = 12;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    QWidget *kartKur(const Json &madde, const QString &etiket, int sira, int adet, bool duzenlenebilir,
                     bool mesgul);
    // The next cards up to bitis, made while the list is hidden and shown with it at once.
    void partiKur(int bitis);
    void zinciriBaslat(int nesil);
    void devamEt(int nesil);
    void tamamla();
    // A card's place in the list.
    QRect kartAlani(int sira) const;

    QVBoxLayout *dizi_;
    QList<QWidget *> kartlar_;
    QList<QWidget *> tutamaklar_;
    // Each clause button with whether it may act at all (the first has no "Yukarı").
    QList<std::pair<QPointer<QWidget>, bool>> dugmeler_;
    // Each card's "Yukarı" and "Aşağı", by card: whether they may act follows the card's place.
    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> oklar_;
    void oklariAyarla();
    int siraBul(qint64 id) const;
    QList<Json> maddeler_;
    QStringList etiketler_;
    bool duzenlenebilir_ = false;
    bool mesgul_ = false;
    // Steps with every ayarla: the batches of an earlier set of cards stop.
    int cizimNesli_ = 0;
    int cizimZinciri_ = -1; // the cards' making whose batches run
    Eylemler eylemler_;
    int surukle_ = -1;  // the card being dragged, -1 when none
    int birakmaY_ = -1; // where the drop line is drawn
};

} // namespace tarvix
