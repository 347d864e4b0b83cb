#pragma once

#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

class KasaAktarim;

// The receipt history's calls over the till's transport. Its calls use the object only until
// their first wait, so one made for a single call will do; the transport must outlive the call.
class KasaGecmisIstemci {
public:
    explicit KasaGecmisIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

    // One page of the history, GET "/kasa/history" with the query's pairs.
    QCoro::Task<KasaGecmisSayfasi> gecmis(KasaGecmisSorgusu sorgu);
    // One receipt in full, GET "/kasa/history/{id}".
    QCoro::Task<KasaFisDetayi> fisDetay(qint64 satisId);

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix
