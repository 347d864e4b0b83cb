#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class KasaAktarim;
struct KasaSatisaAcSonucu;
struct KasaYonetimSayfasi;
struct KasaYonetimSorgusu;

// Till product management's calls over the till's transport. Its calls use the object only
// until their first wait, so one made for a single call will do; the transport must outlive the
// call.
class KasaUrunYonetimiIstemci {
public:
    explicit KasaUrunYonetimiIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

    // One page of the list.
    QCoro::Task<KasaYonetimSayfasi> urunYonetimi(KasaYonetimSorgusu sorgu);
    // Opens or closes products for sale.
    QCoro::Task<KasaSatisaAcSonucu> urunSatisaAc(QList<qint64> idler, bool acik);
    // The till fields of a product, in the caller's order.
    QCoro::Task<> urunAlanKaydet(qint64 stokKartId, Json alanlar);
    // A product's barcode; the one saved back.
    QCoro::Task<QString> urunBarkodKaydet(qint64 stokKartId, QString barkod = {}, bool otomatik = false);
    // The favourite products in the wanted order; the server's count of favourites.
    QCoro::Task<qint64> favorilerKaydet(QList<qint64> idler);

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix
