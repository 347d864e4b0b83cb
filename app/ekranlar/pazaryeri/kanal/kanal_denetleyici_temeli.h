#pragma once

// What the channel controllers that show one read and run one action at a time share: the
// numbered reads of which only the latest counts (the last data kept under a failing one, the
// failure to show, whether one runs) and the one lock an action holds to its end. Each change is
// told by degisti.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/tarvix_shared/core/json.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class KanalDenetleyiciTemeli : public QObject {
    Q_OBJECT
public:
    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }

    // false while another action holds the lock (the new one is dropped).
    bool kilitAl();
    void kilidiBirak();

Q_SIGNALS:
    void degisti();

protected:
    explicit KanalDenetleyiciTemeli(QObject *ust) : QObject(ust) {}

    // One numbered read: the flag up and the failure cleared, told at once. True when it is still
    // the latest once answered: its data kept, or its failure over the last data, the flag down;
    // the caller finishes and tells. False when the controller went or a newer read has started:
    // nothing changed.
    QCoro::Task<bool> sonOku(KanalIstemci istemci, QString yol, AzSorgu sorgu);

private:
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    int okumaNo_ = 0;
};

} // namespace tarvix
