#pragma once

#include "app/kit/dpx_ac_satiri.h"

#include <QAbstractListModel>
#include <QList>

namespace tarvix {

// The rows of an autocomplete list and which of them carries the keyboard highlight.
class AcListeModeli : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rol { AltBaslikRolu = Qt::UserRole + 1, KalinlikRolu, VurguluRolu };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &sira, int rol = Qt::DisplayRole) const override;

    void satirlariKur(QList<DpxAcSatiri> satirlar);
    void temizle();
    int vurgulu() const { return vurgulu_; }
    void setVurgulu(int sira);

private:
    QList<DpxAcSatiri> satirlar_;
    int vurgulu_ = 0;
};

} // namespace tarvix
