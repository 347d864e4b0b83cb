#pragma once

#include "app/kit/dpx_sayi.h"

// The desi price table as the shipping-management screen reads it: columns, rows, cells, and the
// texts a cell is shown and typed in. No widgets.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace tarvix {

struct KySutun {
    QString kod; // "sutun_kodu", the column's key in every request
    QString ad;
    bool aktif = false;  // shown only for 1 (number or text)
    bool sitede = false; // offered on the web store
    QString kaynak;      // "geliver", or a column added by hand

    bool geliverden() const { return kaynak == u"geliver"; }
};

struct KyHucre {
    double t = 0;         // price including VAT
    bool kilitli = false; // entered by hand: a Geliver pull leaves it
};

// The table document: GET "/kargo-yonetim", or a write reply's "tablo" with its "yazabilir".
class KyTablo {
public:
    static KyTablo fromJson(const Json &belge);
    KyTablo copyWith(bool yazabilir) const;

    bool yazabilir() const { return yazabilir_; }
    bool geliverKurulu() const { return geliverKurulu_; }
    const QList<KySutun> &sutunlar() const { return sutunlar_; }
    QList<KySutun> gorunenler() const;
    QList<KySutun> gizliler() const;
    const KySutun *sutun(const QString &kod) const;
    const QList<int> &desiler() const { return desiler_; }
    std::optional<KyHucre> hucre(const QString &kod, int desi) const;
    // The rows shown: the table's desi with those added on the screen, once each, ascending.
    QList<int> satirlar(const QSet<int> &ekDesiler) const;

private:
    bool yazabilir_ = false;
    bool geliverKurulu_ = false;
    QList<KySutun> sutunlar_;
    QList<int> desiler_;
    Json hucreler_ = Json::object();
};

// "<sutun_kodu>|<desi>"
QString kyHucreAnahtari(const QString &kod, int desi);
// The server's value as the cell's edit text: two decimals, a comma, no thousands separator
// ("12,50", "1234,00"); empty for an empty cell.
QString kySunucuDegeri(const std::optional<KyHucre> &h);
// A typed price by the kit's one reader, the table's own reading of a point before one or two
// digits kept (dropped as a thousands point): "1.250,5" → 1250.5, "12.50" → 1250; none for a text
// the reader refuses (a negative one, "1,2,3", "1.23.4", a third decimal).
DpxSayiKurali kyFiyatKurali();
std::optional<double> kyFiyatOku(const QString &metin);
// A typed price whose only "." stands before exactly two digits ("12.50"): kyFiyatOku reads it as
// thousands (1250), though the user may have meant the decimals; it is asked before it is saved.
bool kyNoktaliKurus(const QString &metin);
// What a typed price will be saved as, in the Turkish money form ("1.250,00 ₺"); the reader's
// sentence for a text kyFiyatOku refuses.
QString kyKaydedilecek(const QString &metin);
// A desi typed for a new row: a whole number from 1 to 1000.
std::optional<int> kyDesiOku(const QString &metin);

} // namespace tarvix
