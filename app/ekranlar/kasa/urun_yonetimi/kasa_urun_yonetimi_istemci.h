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
    // The text of a row write whose outcome stayed open.
    static inline const QString kBelirsiz =
        QStringLiteral("Sunucudan kesin yanıt alınamadı; değişiklik kaydedilmiş olabilir.");

    // Opens or closes products for sale. With kimlik (in "X-Istek-Kimligi") it is read as a write
    // the server recognises when it comes again: a lost reply, a 5xx or an unreadable success
    // leaves it open (KsHata::belirsiz, kBelirsiz), to be sent again under the same id.
    QCoro::Task<KasaSatisaAcSonucu> urunSatisaAc(QList<qint64> idler, bool acik, QString kimlik = {});
    // The till fields of a product, in the caller's order; kimlik as above.
    QCoro::Task<> urunAlanKaydet(qint64 stokKartId, Json alanlar, QString kimlik = {});
    // A product's barcode; the one saved back.
    QCoro::Task<QString> urunBarkodKaydet(qint64 stokKartId, QString barkod = {}, bool otomatik = false);
    // The favourite products in the wanted order; the server's count of favourites.
    QCoro::Task<qint64> favorilerKaydet(QList<qint64> idler);

private:
    // The POST; with kimlik it goes under that id, its failures read as a write's.
    QCoro::Task<Json> yaz(QString yol, Json govde, QString kimlik);

    KasaAktarim &aktarim_;
};

} // namespace tarvix
