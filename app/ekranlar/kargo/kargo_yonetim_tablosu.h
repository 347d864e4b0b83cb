#pragma once

// The desi price table's grid: one model and one view, every cell drawn by the kit's cell painter
// and edited in place by one line field at a time, so a table of a thousand rows and eight
// carriers is no thousands of widgets. The first column is the desi, then one per shown carrier,
// then in write mode the row's delete mark. A click on a carrier's header opens its menu.

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>

namespace tarvix {

class KargoYonetimDenetleyici;

class KyTabloModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit KyTabloModeli(KargoYonetimDenetleyici &d, QObject *ust = nullptr);

    // The table or its rows changed: laid out again.
    void yenile();
    // Only the pending edits changed: the cells are drawn again.
    void bekleyenleriCiz();

    int rowCount(const QModelIndex &ust = {}) const override;
    int columnCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    bool setData(const QModelIndex &i, const QVariant &deger, int rol) override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override;

    // The carrier of a header section, the desi of a row; empty and 0 outside them.
    QString sutunKodu(int sutun) const;
    int desi(int satir) const;
    bool silmeSutunu(int sutun) const;

private:
    KargoYonetimDenetleyici &d_;
    QList<int> satirlar_;
    QStringList kodlar_;
    QStringList basliklar_;
    bool yazabilir_ = false;
};

class KyFiyatTablosu : public QTableView {
    Q_OBJECT
public:
    struct Geri {
        std::function<void(const QString &kod, const QPoint &yer)> menu;
        std::function<void(int desi)> satirSil;
    };
    KyFiyatTablosu(KargoYonetimDenetleyici &d, Geri geri, QWidget *ust = nullptr);

    KyTabloModeli *modeli() const { return model_; }
    // As tall as all its rows (the page scrolls), as wide as its columns.
    QSize sizeHint() const override;

private:
    KyTabloModeli *model_;
    Geri geri_;
};

} // namespace tarvix
