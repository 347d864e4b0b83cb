#pragma once

// What the catalogue search finds: the quote module's own products and the company's stock
// cards, and the line a picked item becomes. A stock item leaves the sales price to the user:
// its purchase price goes to the line's cost and the request carries no price.

#include "app/ekranlar/teklif/tkl_taslak.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

struct TeklifKatalogOgesi {
    QString kaynak = QStringLiteral("katalog"); // "katalog" or "stok"
    qint64 id = 0;
    QString ad;
    QString kod;
    QString barkod;
    QString birim = QStringLiteral("Adet");
    QString para = QStringLiteral("TRY");
    QString aciklama;
    QString stokBirim;
    QString etiket;
    double fiyat = 0;
    double iskonto = 0;
    double alis = 0;
    double kdv = 20;
    std::optional<double> stok;

    static TeklifKatalogOgesi json(const Json &m);
    // "stok:12": a stock card and a catalogue entry of the same id are two items.
    QString anahtar() const { return kaynak + u':' + QString::number(id); }
    bool stokMu() const { return kaynak == u"stok"; }
    KalemTaslagi taslak() const;
};

struct TeklifKatalogSonucu {
    QList<TeklifKatalogOgesi> ogeler;
    bool stokAtlandi = false; // stock cards were not searched (no warehouse right)
    bool kesildi = false;
    bool hata = false;

    static TeklifKatalogSonucu json(const Json &veri, const Json &zarf);
};

} // namespace tarvix
