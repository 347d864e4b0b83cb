#pragma once

#include "app/kit/dpx_pill.h"

#include <QString>

namespace tarvix {

// The status badge of a cheque or note: the label given, else the status's own, in the status's
// tones (the list, the status window and the drawer show it).
class CsDurumRozeti : public DpxPill {
    Q_OBJECT
public:
    CsDurumRozeti(const QString &durum, const QString &etiket = {}, QWidget *ust = nullptr);
    static DpxPill::Veri veri(const QString &durum, const QString &etiket = {});
};

} // namespace tarvix
