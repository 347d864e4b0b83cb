#pragma once

#include "app/kit/ikon_yazi_tipi.h"

#include <QWidget>

class QLabel;

namespace tarvix {

class IkonEtiketi;

// The empty-state block: a pale icon over a short grey text, centred, where a list or a panel has
// nothing to show.
class DpxBos : public QWidget {
    Q_OBJECT
public:
    DpxBos(Ikon simge, const QString &metin, QWidget *ust = nullptr);

    QString metin() const;
    void ayarla(Ikon simge, const QString &metin);

private:
    IkonEtiketi *simge_;
    QLabel *metin_;
};

} // namespace tarvix
