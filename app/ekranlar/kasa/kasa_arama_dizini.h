#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tarvix {

// The till's search index over products in name order: every folded title in one text with
// where each begins, and every barcode sorted with its product's place. Immutable once made, so
// a worker makes it with the products' compact copy while the UI thread goes on, and the first
// key typed after a load finds it ready.
class KasaAramaDizini {
public:
    // A barcode: where it is in the text the index was given, and its product's place.
    struct Barkod {
        quint32 bas;
        quint32 uzunluk;
        quint32 yer;
    };
    // anahtarlar: the folded title of each place, in order; metin holds the barcodes' texts.
    KasaAramaDizini(const QList<QString> &anahtarlar, QString metin, std::vector<Barkod> barkodlar);

    struct Isabet {
        qsizetype yer;
        bool barkodla; // its barcode begins with the text, else its title holds every word
    };
    // The walk over the name order, product by product, without walking: a product whose barcode
    // begins with ham is a barcode hit, else one whose folded title holds every word of kelimeler
    // is a title hit; places marked in dislanan (when given) are passed over, and the walk ends
    // after durak hits. The barcode hits come from the sorted barcodes, the title candidates from
    // one search of the longest word through all titles at once.
    QList<Isabet> ara(const QString &ham, QStringList kelimeler, qsizetype durak,
                      const std::vector<bool> *dislanan = nullptr) const;
    // The places whose product carries exactly that barcode, in order, each once.
    QList<qsizetype> barkodla(QStringView barkod) const;

    qsizetype size() const { return qsizetype(baslar_.size()); }
    // The folded title of the i-th product.
    QStringView anahtar(qsizetype i) const;

private:
    QStringView barkod(const Barkod &b) const { return QStringView(metin_).mid(b.bas, b.uzunluk); }

    QString anahtarlar_; // every folded title, "\n" after each
    std::vector<quint32> baslar_;
    QString metin_;
    std::vector<Barkod> barkodlar_; // by text, then place
};

} // namespace tarvix
