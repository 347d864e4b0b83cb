#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace tarvix {

class KasaAktarim;

// The company settings' and quick products' calls over the till's transport. Its calls use the
// object only until their first wait, so one made for a single call will do; the transport must
// outlive the call.
class KasaFirmaAyarIstemci {
public:
    explicit KasaFirmaAyarIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

    // Saves the settings of a kind ("fis", "barkod", "hizli") whole; the server's stored map back.
    QCoro::Task<Json> ayarKaydet(QString tur, Json degerler);
    // The label logo: uploaded as the multipart file part "logo"; the stored path back.
    QCoro::Task<QString> barkodLogoYukle(QString dosyaAdi, QByteArray icerik);
    QCoro::Task<> barkodLogoSil();
    // A quick product, multipart: the text parts in order, then "islem_id", then the image as
    // "gorsel" when there is one. The same islemId (also in "X-Istek-Kimligi") brings back the
    // product it made first, so a retry after a lost reply makes no second product; an unclear
    // outcome fails with kHizliUrunBelirsiz.
    static inline const QString kHizliUrunBelirsiz =
        QStringLiteral("Ürün oluşturulmuş olabilir; listeyi yenileyip kontrol edin.");
    QCoro::Task<> urunHizliOlustur(QList<std::pair<QString, QString>> alanlar, QString islemId,
                                   std::optional<QString> gorselAdi = {},
                                   std::optional<QByteArray> gorsel = {});

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix
