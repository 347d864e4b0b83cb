#pragma once

// The bands under the point of sale's header and its QR button: the red band of a kitchen-ticket
// printer computer whose user may not print, the amber band of the tables' open calls, and the
// header button of the QR queue with its count.

#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_qr.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

// One call: the table (or "Masa"), "hesap istiyor" or "garson çağırıyor", " · " and the payment
// label when there is one; more calls: their count and the first four tables.
QString kafeCagriBandiMetni(const QList<KafeQrCagri> &cagrilar);

// The QR button: none while QR ordering is off with nothing waiting, no order in the queue and
// the panel closed; its count is the orders waiting for the waiter plus the open calls.
std::optional<KafeBaslikDugmesi::Ayar> kafeQrDugmeAyari(const KafeQrDurumu &durum,
                                                        std::function<void()> eylem);

namespace kafe {

class YaziciYetkiBandi : public QWidget {
    Q_OBJECT
public:
    explicit YaziciYetkiBandi(QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// Shown only while calls are open: "Gördüm" for a single call, "Göster" always.
class CagriBandi : public QWidget {
    Q_OBJECT
public:
    CagriBandi(QList<KafeQrCagri> cagrilar, std::function<void(const KafeQrCagri &)> gordum,
               std::function<void()> goster, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;
};

} // namespace kafe

} // namespace tarvix
