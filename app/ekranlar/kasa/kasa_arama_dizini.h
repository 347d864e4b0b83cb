#pragma once

#include "app/ekranlar/kasa/kasa_urun_listesi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

namespace tarvix {

// The till's search index over a list of products in name order: every folded title in one
// text with where each begins, and every barcode sorted with its product's place in the list.
// Immutable once made, so a worker makes it over a snapshot of the list while the UI thread goes
// on, and the first key typed after a load finds it ready.
class KasaAramaDizini {
public:
    // anahtarlar: the folded title of each product of liste, in its order.
    KasaAramaDizini(const KasaUrunListesi &liste, const QList<QString> &anahtarlar);

    struct Isabetler {
        QList<qsizetype> barkodla; // places in the list, in name order
        QList<qsizetype> adla;
    };
    // The walk over the name order, product by product, without walking: a product whose barcode
    // begins with ham is a barcode hit, else one whose folded title holds every word of kelimeler
    // is a title hit; the walk ends after durak hits. The barcode hits come from the sorted
    // barcodes, the title candidates from one search of the longest word through all titles.
    Isabetler ara(const QString &ham, QStringList kelimeler, qsizetype durak) const;

    qsizetype size() const { return qsizetype(baslar_.size()); }
    // The folded title of the i-th product.
    QStringView anahtar(qsizetype i) const;

private:
    QString metin_; // every folded title, "\n" after each
    std::vector<qsizetype> baslar_;
    std::vector<std::pair<QString, qsizetype>> barkodlar_;
};

} // namespace tarvix
