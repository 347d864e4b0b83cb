#pragma once

// The clauses of a contract as cards in contract order: each labelled "MADDE n" (a sub-clause
// "—", not counted), framed white when approved and pale red when not; while the contract is
// editable each card has a grip, the arrows, approve, edit and delete. The list is reordered only
// by a card's grip: a drop reports the card's old index and the index it is to have after the
// move (its place among the other cards where it was let go); a drop where it started reports
// nothing. The list is as tall as its cards and does not scroll by itself.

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

    // While a write runs the buttons are disabled; the cards stay as they are.
    void mesgulAyarla(bool mesgul);
    // The labels in order: "MADDE 1", "—", …
    static QStringList etiketler(const QList<Json> &maddeler);
    // The index a card dragged from `from` takes when let go at y (in the list's coordinates).
    int hedefSira(int from, int y) const;
    QWidget *kart(int sira) const { return kartlar_.value(sira); }
    QWidget *tutamak(int sira) const { return tutamaklar_.value(sira); }
    int adet() const { return int(kartlar_.size()); }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    QWidget *kartKur(const Json &madde, const QString &etiket, int sira, int adet, bool duzenlenebilir,
                     bool mesgul);

    QVBoxLayout *dizi_;
    QList<QWidget *> kartlar_;
    QList<QWidget *> tutamaklar_;
    // Each clause button with whether it may act at all (the first has no "Yukarı").
    QList<std::pair<QPointer<QWidget>, bool>> dugmeler_;
    Eylemler eylemler_;
    int surukle_ = -1;  // the card being dragged, -1 when none
    int birakmaY_ = -1; // where the drop line is drawn
};

} // namespace tarvix
