#pragma once

#include "app/kit/dpx_hucre.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

namespace tarvix {

// One column of a table: a fixed width, or without one a share of the width the fixed columns
// leave over.
struct DpxSutun {
    QString baslik;
    std::optional<qreal> genislik;
    int pay = 1;
    // Right-aligned: a column of figures. Shared, it is never narrower than its widest cell (a
    // wrapping text aside) in a table of listed rows, so no amount is drawn cut.
    bool sagaYasli = false;
    // The least width, as its caption's longest word is: a shared column never gets less of the
    // free width (a text that must be read whole, measured), a fixed one widens to it.
    qreal enAz = 0;
    // A column that gives way to the others: its caption's longest word is no least width (the
    // caption is shortened when the column is narrower), only enAz is.
    bool baslikKisalir = false;
    // A fixed column's least width when it gives way (what its cells were measured to need): while the shared
    // columns' cells are drawn shortened, it gives them its room down to this much. None: it
    // keeps its width.
    std::optional<qreal> verirEnAz;

    DpxSutun(QString baslik = {}, std::optional<qreal> genislik = std::nullopt, int pay = 1,
             bool sagaYasli = false)
        : baslik(std::move(baslik)), genislik(genislik), pay(pay), sagaYasli(sagaYasli) {}
    static DpxSutun sabit(QString baslik, qreal genislik, bool sagaYasli = false) {
        return {std::move(baslik), genislik, 1, sagaYasli};
    }
    static DpxSutun esnek(QString baslik, int pay = 1, bool sagaYasli = false) {
        return {std::move(baslik), std::nullopt, pay, sagaYasli};
    }
    // The same fixed column giving its room down to verirEnAz (see verirEnAz).
    DpxSutun verirEnAzIle(qreal enAzGenislik) const {
        DpxSutun s = *this;
        s.verirEnAz = enAzGenislik;
        return s;
    }
};

// The least width of a table that is not to scroll sideways in a window 1100 px wide: there a
// list's or a detail's page gives its card's table about 836 px. Below its least width a table
// scrolls sideways, and its row actions' column, pinned at the right edge, then covers the columns
// (and captions) scrolled under it; a table whose columns fit this width takes it as its least.
inline constexpr qreal kDpxDarPencereTabloGenisligi = 780;

using DpxSatir = QList<DpxHucre>;

// Makes the cells of one row from the screen's own record of it. A long list gives the table
// its records' count and this function instead of the cells: the text of a row is then made
// and measured only when the row is first shown.
using DpxSatirKurucu = std::function<DpxSatir(int satir)>;

// The rows of a kit table. The footer, when there is one, is the model's last row.
class DpxTabloModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Rol {
        HucreRolu = Qt::UserRole + 1, // DpxHucre
        AltSatirRolu,                 // bool: the footer row
        OpaklikRolu,                  // double: the row's opacity
        ZeminRolu,                    // QColor: the row's own background, invalid for none
    };

    explicit DpxTabloModeli(QObject *ust = nullptr);

    void sutunlariAyarla(QList<DpxSutun> sutunlar);
    const QList<DpxSutun> &sutunlar() const { return sutunlar_; }
    // One column's least width, in place: the rows and what the views hold of them stay.
    void sutunEnAziAyarla(int sutun, qreal enAz);

    // opakliklar: one per row; rows past the end of the list are fully opaque.
    void satirlariAyarla(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt = std::nullopt,
                         QList<double> opakliklar = {});
    // adet rows made by kurucu when they are first asked for; the rows made last are kept (a
    // few screens' worth), the others made again when needed.
    void satirKurucuAyarla(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt = std::nullopt,
                           QList<double> opakliklar = {});
    // The same rows again with new cells (the same records read again): no reset, so what the
    // views hold of the rows (the row under the mouse, the current row) stays. False, and
    // nothing changes, when the count or the footer's presence differs or the rows come from a
    // kurucu: those are set anew.
    bool satirlariYerindeDegistir(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt = std::nullopt,
                                  QList<double> opakliklar = {});
    // The same count of rows again from a new kurucu (a long list read again): no reset, as
    // satirlariYerindeDegistir; the rows kept are made anew when next asked for. False, and
    // nothing changes, when the count or the footer's presence differs or the rows come from a
    // list.
    bool kurucuyuYerindeDegistir(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt = std::nullopt,
                                 QList<double> opakliklar = {});
    // The rows come from a kurucu rather than a list.
    bool kurulanSatirlar() const { return static_cast<bool>(kurucu_); }
    int veriSatiriSayisi() const { return kurucu_ ? adet_ : static_cast<int>(satirlar_.size()); }
    bool altVar() const { return alt_.has_value(); }
    bool altSatirMi(int satir) const { return alt_ && satir == veriSatiriSayisi(); }

    // The cell at (satir, sutun): the row's element at that index, or an empty cell when the row
    // is shorter. Elements past the last column are never asked for. The reference holds until
    // the next call for a row made by a kurucu.
    const DpxHucre &hucre(int satir, int sutun) const;
    double opaklik(int satir) const;
    // zeminler: one per row, an invalid colour for none (a selected row's tint); rows past the end
    // of the list have none. Kept until set again, whatever rows come meanwhile.
    void zeminleriAyarla(QList<QColor> zeminler);
    QColor zemin(int satir) const;
    // Any cell with text that may wrap: its row height depends on the column widths. Rows made
    // by a kurucu are not known before they are made: they count as such.
    bool cokSatirliVar() const { return cokSatirli_; }

    int rowCount(const QModelIndex &ust = {}) const override;
    int columnCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;
    // Captions upper-cased by the UI language.
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indeks) const override;

    // Rows made by a kurucu that are kept at a time.
    static constexpr int kSaklananSatir = 512;

private:
    const DpxSatir *satir(int satir) const;
    void satirlariKoy(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt, QList<double> opakliklar);

    QList<DpxSutun> sutunlar_;
    QList<DpxSatir> satirlar_;
    DpxSatirKurucu kurucu_;
    int adet_ = 0;
    // The rows made last, each in the slot of its number modulo the size: the rows of one view
    // (consecutive, far fewer than the slots) never push each other out.
    struct Saklanan {
        int satir = -1;
        DpxSatir hucreler;
    };
    mutable std::vector<Saklanan> saklanan_;
    std::optional<DpxSatir> alt_;
    QList<double> opakliklar_;
    QList<QColor> zeminler_;
    bool cokSatirli_ = false;
};

} // namespace tarvix
