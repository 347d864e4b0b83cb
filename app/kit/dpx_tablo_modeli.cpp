/*
 * Holds a table's columns, rows, optional footer, opacities and row backgrounds, and answers the
 * view's questions about them. Data rows come either from a stored list or from a function that
 * makes them on demand into a fixed ring of slots; whether kurucu_ is set decides which source is
 * read. Reads of cells pass through hucre() and satir(), which hide that difference and place the
 * footer just after the last data row. Setters either reset the model or, when the row count and
 * footer presence are unchanged, swap the contents and emit dataChanged.
 */
#include "dpx_tablo_modeli.h"

#include "app/core/metin.h"

#include <algorithm>

namespace tarvix {

namespace {
// Lets hucre() return a reference even when the column, the row or the cell does not exist.
const DpxHucre kBosHucre;
}

DpxTabloModeli::DpxTabloModeli(QObject *ust) : QAbstractTableModel(ust) {}

void DpxTabloModeli::sutunlariAyarla(QList<DpxSutun> sutunlar) {
    beginResetModel();
    sutunlar_ = std::move(sutunlar);
    endResetModel();
}

void DpxTabloModeli::sutunEnAziAyarla(int sutun, qreal enAz) {
    if (sutun < 0 || sutun >= sutunlar_.size() || sutunlar_[sutun].enAz == enAz)
        return;
    sutunlar_[sutun].enAz = enAz;
    // Only the header signal is emitted, since no cell changes with a column's least width.
    Q_EMIT headerDataChanged(Qt::Horizontal, sutun, sutun);
}

void DpxTabloModeli::satirlariAyarla(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt,
                                     QList<double> opakliklar) {
    beginResetModel();
    satirlariKoy(std::move(satirlar), std::move(alt), std::move(opakliklar));
    endResetModel();
}

bool DpxTabloModeli::satirlariYerindeDegistir(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt,
                                              QList<double> opakliklar) {
    // Without a reset the row count must not move under the views, so everything that makes it up
    // is compared before any member is touched.
    if (kurucu_ || satirlar.size() != satirlar_.size() || alt.has_value() != alt_.has_value())
        return false;
    satirlariKoy(std::move(satirlar), std::move(alt), std::move(opakliklar));
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return true;
}

bool DpxTabloModeli::kurucuyuYerindeDegistir(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt,
                                             QList<double> opakliklar) {
    if (!kurucu_ || !kurucu || adet != adet_ || alt.has_value() != alt_.has_value())
        return false;
    kurucu_ = std::move(kurucu);
    // A slot's row number goes back to -1, which matches no row, so satir() calls the new kurucu
    // instead of handing out cells made by the old one.
    for (Saklanan &yer : saklanan_)
        yer = Saklanan();
    alt_ = std::move(alt);
    opakliklar_ = std::move(opakliklar);
    cokSatirli_ = adet_ > 0;
    if (alt_ && !cokSatirli_)
        for (const DpxHucre &h : *alt_)
            cokSatirli_ = cokSatirli_ || h.cokSatirliVar();
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return true;
}

// Emits nothing itself: the caller must wrap it in a model reset or emit dataChanged afterwards.
void DpxTabloModeli::satirlariKoy(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt,
                                  QList<double> opakliklar) {
    satirlar_ = std::move(satirlar);
    // Clearing kurucu_ turns satir() and veriSatiriSayisi() back to the list.
    kurucu_ = nullptr;
    adet_ = 0;
    saklanan_.clear();
    alt_ = std::move(alt);
    opakliklar_ = std::move(opakliklar);
    cokSatirli_ = false;
    const auto tara = [this](const DpxSatir &satir) {
        for (const DpxHucre &h : satir) {
            if (h.cokSatirliVar()) {
                cokSatirli_ = true;
                return;
            }
        }
    };
    // One wrapping cell settles the flag, so the scan stops at the first; the footer is looked at
    // only when no data row had one.
    for (const DpxSatir &satir : std::as_const(satirlar_)) {
        tara(satir);
        if (cokSatirli_)
            break;
    }
    if (alt_ && !cokSatirli_)
        tara(*alt_);
}

void DpxTabloModeli::satirKurucuAyarla(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt,
                                       QList<double> opakliklar) {
    beginResetModel();
    satirlar_.clear();
    // An empty kurucu is replaced by one that makes rows without cells, so kurucu_ can be called
    // and the rows still count as made ones.
    kurucu_ = kurucu ? std::move(kurucu) : [](int) {
        return DpxSatir();
    };
    adet_ = std::max(0, adet);
    // With 40 rows there are 40 slots and each row keeps its own; with 2000 there are 512, so row
    // 700 lands in slot 188 and replaces row 188 if that was there.
    saklanan_.assign(size_t(std::min(adet_, kSaklananSatir)), Saklanan());
    alt_ = std::move(alt);
    opakliklar_ = std::move(opakliklar);
    // Any data row sets the flag unseen, so the footer's cells decide it only when there are no
    // data rows.
    cokSatirli_ = adet_ > 0;
    if (alt_ && !cokSatirli_)
        for (const DpxHucre &h : *alt_)
            cokSatirli_ = cokSatirli_ || h.cokSatirliVar();
    endResetModel();
}

const DpxSatir *DpxTabloModeli::satir(int satir) const {
    if (satir < 0)
        return nullptr;
    if (kurucu_) {
        // This check also comes before the modulo because with no data rows saklanan_ is empty and
        // its size would be a zero divisor.
        if (satir >= adet_)
            return altSatirMi(satir) ? &*alt_ : nullptr;
        Saklanan &yer = saklanan_[size_t(satir) % saklanan_.size()];
        // A slot may hold another row with the same remainder, so the stored number is compared
        // before its cells are used.
        if (yer.satir != satir) {
            yer.hucreler = kurucu_(satir);
            yer.satir = satir;
        }
        return &yer.hucreler;
    }
    if (satir < satirlar_.size())
        return &satirlar_[satir];
    return altSatirMi(satir) ? &*alt_ : nullptr;
}

const DpxHucre &DpxTabloModeli::hucre(int satir, int sutun) const {
    if (sutun < 0 || sutun >= sutunlar_.size())
        return kBosHucre;
    const DpxSatir *s = this->satir(satir);
    if (!s || sutun >= s->size())
        return kBosHucre;
    return (*s)[sutun];
}

double DpxTabloModeli::opaklik(int satir) const {
    // The footer is ruled out by itself because a list longer than the data rows would reach it:
    // with 3 rows and 4 opacities, row 3 is the footer and stays at 1.0.
    if (satir < 0 || satir >= opakliklar_.size() || altSatirMi(satir))
        return 1.0;
    return opakliklar_[satir];
}

void DpxTabloModeli::zeminleriAyarla(QList<QColor> zeminler) {
    if (zeminler == zeminler_)
        return;
    zeminler_ = std::move(zeminler);
    // Naming the one role tells views that the cells' contents, and so their heights, did not
    // change.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, std::max(0, columnCount() - 1)), {ZeminRolu});
}

QColor DpxTabloModeli::zemin(int satir) const {
    if (satir < 0 || satir >= zeminler_.size() || altSatirMi(satir))
        return {};
    return zeminler_[satir];
}

int DpxTabloModeli::rowCount(const QModelIndex &ust) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (ust.isValid())
        return 0;
    return veriSatiriSayisi() + (alt_ ? 1 : 0);
}

int DpxTabloModeli::columnCount(const QModelIndex &ust) const {
    return ust.isValid() ? 0 : static_cast<int>(sutunlar_.size());
}

QVariant DpxTabloModeli::data(const QModelIndex &indeks, int rol) const {
    if (!indeks.isValid())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return hucre(indeks.row(), indeks.column()).metinHali();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignVCenter) |
                                   (sutunlar_[indeks.column()].sagaYasli ? Qt::AlignRight : Qt::AlignLeft));
    case HucreRolu:
        // The variant holds its own copy of the cell, so it outlasts the slot the row was made in.
        return QVariant::fromValue(hucre(indeks.row(), indeks.column()));
    case AltSatirRolu:
        return altSatirMi(indeks.row());
    case OpaklikRolu:
        return opaklik(indeks.row());
    case ZeminRolu:
        return zemin(indeks.row());
    default:
        return {};
    }
}

QVariant DpxTabloModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= sutunlar_.size())
        return {};
    if (rol == Qt::DisplayRole)
        return buyukHarf(sutunlar_[bolum].baslik);
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignVCenter) |
                                   (sutunlar_[bolum].sagaYasli ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

Qt::ItemFlags DpxTabloModeli::flags(const QModelIndex &indeks) const {
    // Rows are not selectable: cells carry their own controls.
    return indeks.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace tarvix
