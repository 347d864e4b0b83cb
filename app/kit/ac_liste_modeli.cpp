#include "ac_liste_modeli.h"

namespace tarvix {

int AcListeModeli::rowCount(const QModelIndex &ust) const {
    return ust.isValid() ? 0 : static_cast<int>(satirlar_.size());
}

QVariant AcListeModeli::data(const QModelIndex &sira, int rol) const {
    if (!sira.isValid() || sira.row() >= satirlar_.size())
        return {};
    const DpxAcSatiri &satir = satirlar_.at(sira.row());
    switch (rol) {
    case Qt::DisplayRole:
        return satir.baslik;
    case AltBaslikRolu:
        return satir.altBaslik;
    case KalinlikRolu:
        return static_cast<int>(satir.kalinlik);
    case VurguluRolu:
        return sira.row() == vurgulu_;
    default:
        return {};
    }
}

void AcListeModeli::satirlariKur(QList<DpxAcSatiri> satirlar) {
    beginResetModel();
    satirlar_ = std::move(satirlar);
    vurgulu_ = 0;
    endResetModel();
}

void AcListeModeli::temizle() {
    satirlariKur({});
}

void AcListeModeli::setVurgulu(int sira) {
    if (sira == vurgulu_)
        return;
    const int eski = vurgulu_;
    vurgulu_ = sira;
    for (const int r : {eski, sira})
        if (r >= 0 && r < satirlar_.size())
            Q_EMIT dataChanged(index(r), index(r), {VurguluRolu});
}

} // namespace tarvix
