#pragma once

#include "motor/yontem_kanali.h"

#include <QObject>
#include <QString>

class QVBoxLayout;

namespace tarvix {

class MotorBaglami;

// The small application of the native notification window: draws the cards of the state the
// runner relays and reports the size of its content, 0 high when there is no card.
class BildirimPenceresiUygulamasi : public QObject {
    Q_OBJECT
public:
    static constexpr int kGenislik = 372;

    explicit BildirimPenceresiUygulamasi(MotorBaglami &baglam);

private:
    void ciz(const QString &durumMetni);
    void boyutBildir();

    QWidget *kok_;
    QVBoxLayout *kartlar_;
    YontemKanali kanal_;
    int sonYukseklik_ = -1;
};

} // namespace tarvix
