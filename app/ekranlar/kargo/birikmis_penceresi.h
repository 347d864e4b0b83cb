#pragma once

#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace tarvix {

class DpxDugme;
class OtoBaskiBaglantisi;

enum class BirikmisKarar { yazdir, atla, sonra };

// The box that shows the backlog (orders from before automatic printing began) and takes the
// decision: print all, skip, or ask later. It shows what it was given when it opened.
class BirikmisPenceresi : public QWidget {
    Q_OBJECT
public:
    BirikmisPenceresi(QList<BekleyenSiparis> birikmis, qint64 toplam, bool basabilir, QString yazici,
                      QWidget *ust = nullptr);

    QString baslik() const { return baslik_; }
    QString altMetin() const { return altMetin_; }
    int satirSayisi() const { return satirSayisi_; }
    DpxDugme *dugme(BirikmisKarar karar) const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString baslik_;
    QString altMetin_;
    int satirSayisi_ = 0;
    DpxDugme *sonra_ = nullptr;
    DpxDugme *atla_ = nullptr;
    DpxDugme *yazdir_ = nullptr;
};

// Shows the backlog box over baglam's window and applies the decision through the service; at
// most one is open in the process (a request while one is open is dropped). Nothing shows while
// the backlog is empty or this computer may not print. What the box gives back is applied only
// while baglam is still shown.
QCoro::Task<> birikmisOnayPenceresi(QWidget *baglam, OtoBaskiBaglantisi &hizmet);
bool birikmisPenceresiAcik();

} // namespace tarvix
