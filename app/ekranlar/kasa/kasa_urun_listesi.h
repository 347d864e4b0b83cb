#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"

#include <QList>

#include <iterator>
#include <memory>

namespace tarvix {

class KasaUrunBlogu;

// An ordered list of the till's products that shares them with the copy it came from: an entry
// is a place in the copy's compact block or a reference to a product held whole, not a copy of
// its fields, so the copy's views of a large catalogue (all products in name order, favourites, a
// category, the grid's rows) cost a few bytes per product. A product is made whole when read. A
// value: copies share the entries; it converts to a plain list.
class KasaUrunListesi {
public:
    // One product held whole: a list of exactly one, shared by whoever holds it.
    using Tutamak = QList<KasaUrun>;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = KasaUrun;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = KasaUrun;

        const_iterator() = default;
        const_iterator(const KasaUrunListesi *liste, qsizetype i) : liste_(liste), i_(i) {}
        KasaUrun operator*() const { return liste_->at(i_); }
        const_iterator &operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return const_iterator(liste_, i_++); }
        friend bool operator==(const_iterator a, const_iterator b) { return a.i_ == b.i_; }

    private:
        const KasaUrunListesi *liste_ = nullptr;
        qsizetype i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = KasaUrun;
    using size_type = qsizetype;

    KasaUrunListesi() = default;
    // Each product copied into an entry of its own (small lists: search hits).
    static KasaUrunListesi kopyala(const QList<KasaUrun> &urunler);
    // The places of a block in that order, and products held whole (negative entries: -1 - k is
    // the k-th of tekler).
    KasaUrunListesi(std::shared_ptr<const KasaUrunBlogu> blok, QList<qint32> yerler, QList<Tutamak> tekler);
    // The entries at those places of this list, in that order, sharing its products.
    KasaUrunListesi secim(const QList<qsizetype> &yerler) const;

    qsizetype size() const { return yerler_.size(); }
    qsizetype count() const { return yerler_.size(); }
    bool isEmpty() const { return yerler_.isEmpty(); }
    bool empty() const { return yerler_.isEmpty(); }
    KasaUrun at(qsizetype i) const;
    KasaUrun operator[](qsizetype i) const { return at(i); }
    KasaUrun first() const { return at(0); }
    KasaUrun last() const { return at(size() - 1); }
    KasaUrunListesi mid(qsizetype bas, qsizetype n = -1) const;

    // Fields of one product read without making it whole.
    qint64 id(qsizetype i) const;
    bool favori(qsizetype i) const;
    int favSira(qsizetype i) const;
    QString kategori(qsizetype i) const;
    bool gorselVar(qsizetype i) const;

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Whether both are the very same list (a copy of it), without looking at the products.
    bool isSharedWith(const KasaUrunListesi &diger) const {
        return yerler_.isSharedWith(diger.yerler_) && tekler_.isSharedWith(diger.tekler_) &&
               blok_ == diger.blok_;
    }
    // Equal products in the same order; a shared entry counts as equal without a look.
    bool operator==(const KasaUrunListesi &diger) const;

    QList<KasaUrun> liste() const;
    operator QList<KasaUrun>() const { return liste(); } // NOLINT: reads as the list it stands for

private:
    const KasaUrun *tek(qsizetype i) const {
        const qint32 y = yerler_.at(i);
        return y < 0 ? &tekler_.at(-1 - y).constFirst() : nullptr;
    }

    std::shared_ptr<const KasaUrunBlogu> blok_;
    QList<qint32> yerler_;
    QList<Tutamak> tekler_;
};

} // namespace tarvix
