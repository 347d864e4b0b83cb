/*
 * Passes the screens' reads and requests on to the automatic print service that is current at the
 * moment of the call, and relays that service's change signal. The service is looked up again for
 * each call, either in the session or from the one fixed at construction. With no service running,
 * the state is a default one, a skip returns 0 and the other actions do nothing.
 */
#include "app/ekranlar/kargo/oto_baski_baglantisi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"

namespace tarvix {

// The source passes on every change of its service's state and tells when it rebuilt the
// service (another user, company or right), so following it follows whichever service runs.
OtoBaskiBaglantisi::OtoBaskiBaglantisi(Kapsayici &oturum) : oturum_(&oturum) {
    connect(&oturum.al<OtomatikBaskiKaynagi>(), &OtomatikBaskiKaynagi::degisti, this,
            &OtoBaskiBaglantisi::degisti);
}

OtoBaskiBaglantisi::OtoBaskiBaglantisi(OtomatikBaskiServisi *servis, QObject *ust)
    : QObject(ust), sabit_(servis), sabitVar_(true) {
    servisiBagla();
}

OtoBaskiBaglantisi::~OtoBaskiBaglantisi() = default;

OtomatikBaskiServisi *OtoBaskiBaglantisi::servis() const {
    // The flag, not the pointer, tells which mode applies: a fixed service that was given as null
    // or destroyed since reads as none, and the session is not consulted in its place.
    if (sabitVar_)
        return sabit_.data();
    return oturum_ ? otomatikBaskiProvider(*oturum_) : nullptr;
}

void OtoBaskiBaglantisi::servisiBagla() {
    if (OtomatikBaskiServisi *s = servis())
        connect(s, &OtomatikBaskiServisi::degisti, this, &OtoBaskiBaglantisi::degisti);
}

OtomatikBaskiDurumu OtoBaskiBaglantisi::durum() const {
    const OtomatikBaskiServisi *s = servis();
    return s ? s->durum() : OtomatikBaskiDurumu{};
}

void OtoBaskiBaglantisi::yoklaSimdi() {
    if (OtomatikBaskiServisi *s = servis())
        s->yoklaSimdi();
}

void OtoBaskiBaglantisi::yaziciyiYenidenDene() {
    if (OtomatikBaskiServisi *s = servis())
        s->yaziciyiYenidenDene();
}

void OtoBaskiBaglantisi::birikmisiYazdir() {
    if (OtomatikBaskiServisi *s = servis())
        s->birikmisiYazdir();
}

QCoro::Task<qint64> OtoBaskiBaglantisi::birikmisiAtla() {
    QPointer<OtomatikBaskiServisi> s(servis());
    if (!s)
        co_return 0;
    const qint64 n = co_await s->birikmisiAtla();
    co_return n;
}

void OtoBaskiBaglantisi::sonraSor() {
    if (OtomatikBaskiServisi *s = servis())
        s->sonraSor();
}

OtoBaskiBaglantisi &otoBaskiBaglantisi(Kapsayici &oturum) {
    return oturum.al<OtoBaskiBaglantisi>();
}

} // namespace tarvix
