#pragma once

#include "app/ekranlar/kasa/istatistik/kasa_istatistik.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class KasaAktarim;

// The till statistics' call over the till's transport. Its call uses the object only until its
// first wait, so one made for a single call will do; the transport must outlive the call.
class KasaIstatistikIstemci {
public:
    explicit KasaIstatistikIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

    // GET "/kasa/istatistik" over the dates (yyyy-MM-dd; each sent only when not empty).
    QCoro::Task<KasaIstatistik> istatistik(QString bas, QString bit);

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix
