#include "app/ekranlar/kargo/oto_baski_baglantisi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"

namespace tarvix {

OtoBaskiBaglantisi::OtoBaskiBaglantisi(Kapsayici &oturum) : oturum_(&oturum) {
    // The source rebuilds the service when the user, company or rights change: follow the new one.
    connect(&oturum.al<OtomatikBaskiKaynagi>(), &OtomatikBaskiKaynagi::degisti, this, [this] {
        servisiBagla();
        Q_EMIT degisti();
    });
    servisiBagla();
}

OtoBaskiBaglantisi::OtoBaskiBaglantisi(OtomatikBaskiServisi *servis, QObject *ust)
    : QObject(ust), sabit_(servis), sabitVar_(true) {
    servisiBagla();
}

OtoBaskiBaglantisi::~OtoBaskiBaglantisi() = default;

OtomatikBaskiServisi *OtoBaskiBaglantisi::servis() const {
    if (sabitVar_)
        return sabit_.data();
    return oturum_ ? otomatikBaskiProvider(*oturum_) : nullptr;
}

void OtoBaskiBaglantisi::servisiBagla() {
    disconnect(servisBaglantisi_);
    if (OtomatikBaskiServisi *s = servis())
        servisBaglantisi_ = connect(s, &OtomatikBaskiServisi::degisti, this, [this] { Q_EMIT degisti(); });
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
