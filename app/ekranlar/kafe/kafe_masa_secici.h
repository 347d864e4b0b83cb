#pragma once

// The table picker of a move or a merge, and the confirmation of a dropped table. Both answer
// the opener and write nothing.

#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace tarvix {

class KfDugme;

namespace kafe {

// The picker's content: the hall pills (two halls or more), the hall's tables as tiles and the
// summary of the pick. The pick stays when another hall is chosen.
class MasaSecici : public PencereIcerigi {
    Q_OBJECT
public:
    MasaSecici(MasaPlani plan, KafeMasa kaynak, MasaSuruklemeTuru tur, int pencereYuksekligi);

    qint64 salon() const { return salon_; }
    const std::optional<qint64> &secilen() const { return secilen_; }
    // Whether the table may be picked: not the source, and for a move empty, for a merge occupied.
    bool uygun(const KafeMasa &masa) const;
    // The move from the source to the pick, or the merge of the pick into the source; none
    // without a pick still on the plan.
    std::optional<MasaSurukleme> sonuc() const;

    void salonSec(qint64 salon);
    void masaSec(qint64 masa);
    QList<QWidget *> dugmeler() const;
    // The tables' box: 0.42 of the window's height, at most 360.
    static int kutuYuksekligi(int pencereYuksekligi);

private:
    void kur();

    MasaPlani plan_;
    KafeMasa kaynak_;
    MasaSuruklemeTuru tur_;
    int pencereYuksekligi_;
    qint64 salon_ = 0;
    std::optional<qint64> secilen_;
    QVBoxLayout *haplar_;
    QVBoxLayout *masalar_;
    QVBoxLayout *ozet_;
    KfDugme *vazgec_;
    KfDugme *tamam_;
};

} // namespace kafe

// Opens the picker for the selected table; its move or merge, or none.
QCoro::Task<std::optional<MasaSurukleme>> kafeMasaSeciciAc(QWidget *baglam, KafeMasa masa, MasaPlani plan,
                                                           MasaSuruklemeTuru tur);
// Asks before a dropped table is moved or merged: its title, its consequences, "Vazgeç" and
// "Taşı" or "Birleştir". True only when confirmed.
QCoro::Task<bool> kafeSuruklemeOnayi(QWidget *baglam, MasaSurukleme surukleme);

} // namespace tarvix
