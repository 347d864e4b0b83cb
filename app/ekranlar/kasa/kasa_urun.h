#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tarvix {

// A product the till may sell, read leniently from the server's product pages and from the
// catalogue file, under its Turkish and English key names. A value: two products are equal when
// every field is.
struct KasaUrun {
    qint64 id = 0;
    QString ad = QStringLiteral("Adsız ürün");
    QString barkod;
    QStringList barkodlar; // further barcodes, without barkod itself
    double fiyat = 0;
    bool fiyatTanimli = false;
    double kdv = 0; // VAT percentage
    double stok = 0;
    QString birim = QStringLiteral("Adet");
    QString satisBirimi;
    bool tartili = false; // sold by weight
    bool favori = false;
    int favSira = 0;
    QString gorsel;
    bool satisaAcik = true;
    bool kasadaDegil = false; // kept out of the till altogether
    QString kategori;
    qint64 kategoriId = 0;

    static KasaUrun json(const Json &deger);
    // The catalogue file's form; reading it back gives an equal product.
    Json toJson() const;

    // barkod (when not empty) followed by barkodlar.
    QStringList tumBarkodlar() const;
    // The unit the product is sold in: satisBirimi when set, else birim.
    QString gecerliBirim() const { return satisBirimi.isEmpty() ? birim : satisBirimi; }
    // The price per gecerliBirim.
    double birimFiyat() const;
    // The address of its picture (ksGorselAdresi under the web panel); empty for none.
    QString gorselUrl() const;

    bool operator==(const KasaUrun &) const = default;
};

// A picture path of the server as an address: empty when blank; a full http(s) address as it is;
// "//host/x" gains the secure scheme; anything else ("/x", "///x") is a path under webKoku.
QString ksGorselAdresi(const QString &gorsel, const QUrl &webKoku);

} // namespace tarvix
