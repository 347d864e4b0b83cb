#pragma once

#include "app/yazdirma/oto/otomatik_baski_durumu.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;
class OtomatikBaskiServisi;

// What the label screens, the backlog dialog and the top-bar badge read and ask of the automatic
// print service: its state (a stopped one while no service runs) and its actions. The session's
// follows the service the main shell keeps, rebuilt as it is; a test puts one over a service it
// runs by hand, or one that records the calls.
class OtoBaskiBaglantisi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit OtoBaskiBaglantisi(Kapsayici &oturum);
    // Over one given service (tests); none reads as a stopped one.
    explicit OtoBaskiBaglantisi(OtomatikBaskiServisi *servis, QObject *ust = nullptr);
    ~OtoBaskiBaglantisi() override;

    virtual OtomatikBaskiDurumu durum() const;
    virtual void yoklaSimdi();
    virtual void yaziciyiYenidenDene();
    virtual void birikmisiYazdir();
    // The server's count of skipped orders; the failure of the request reaches the caller.
    virtual QCoro::Task<qint64> birikmisiAtla();
    virtual void sonraSor();

Q_SIGNALS:
    void degisti();

protected:
    OtoBaskiBaglantisi() = default;

private:
    OtomatikBaskiServisi *servis() const;
    void servisiBagla();

    Kapsayici *oturum_ = nullptr;
    QPointer<OtomatikBaskiServisi> sabit_;
    bool sabitVar_ = false;
};

OtoBaskiBaglantisi &otoBaskiBaglantisi(Kapsayici &oturum);

} // namespace tarvix
