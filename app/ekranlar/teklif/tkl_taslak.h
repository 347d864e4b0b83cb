#pragma once

// A line to be added, as the grid's draft row, the catalogue and the paste window build it.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>
#include <QtGlobal>

namespace tarvix {

struct KalemTaslagi {
    QString kalemTipi = QStringLiteral("urun"); // "urun", "hizmet", "metin" or "baslik"
    QString ad;                                 // the name, or the whole text of a text line
    QString urunKaynak = QStringLiteral("manuel");
    qint64 kaynakId = 0; // the catalogue or stock item, 0 for none
    QString urunKodu;
    QString barkod;
    QString aciklama;
    QString birim = QStringLiteral("Adet");
    QString paraBirimi = QStringLiteral("TRY");
    QString periyot = QStringLiteral("tek_seferlik");
    double miktar = 1;
    double fiyat = 0;
    double alisFiyati = 0;
    double kdvOrani = 20;
    double iskontoOrani = 0;
    double periyotAdet = 1;
    bool fiyatYok = false; // the server sets the price (a stock item)

    // The add request's body under the client key, keys in the server's order.
    Json govde(const QString &anahtar) const;
};

} // namespace tarvix
