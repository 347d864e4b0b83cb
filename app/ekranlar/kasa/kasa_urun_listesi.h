#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"

#include <QList>

#include <iterator>

namespace tarvix {

// An ordered list of the till's products that shares each product with the copy it came from:
// an entry is a reference to the product, not a copy of its fields, so the copy's views of a
// large catalogue (all products in name order, favourites, a category, the grid's rows) cost a
// few bytes per product. A value: copies share the entries; it converts to a plain list.
class KasaUrunListesi {
public:
    // One product held by reference: a list of exactly one, shared by whoever holds it.
    using Tutamak = QList<KasaUrun>;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = KasaUrun;
        using difference_type = qsizetype;
        using pointer = const KasaUrun *;
        using reference = const KasaUrun &;

        const_iterator() = default;
        explicit const_iterator(QList<Tutamak>::const_iterator i) : i_(i) {}
        reference operator*() const { return i_->constFirst(); }
        pointer operator->() const { return &i_->constFirst(); }
        reference operator[](difference_type n) const { return i_[n].constFirst(); }
        const_iterator &operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return const_iterator(i_++); }
        const_iterator &operator--() { return --i_, *this; }
        const_iterator operator--(int) { return const_iterator(i_--); }
        const_iterator &operator+=(difference_type n) { return i_ += n, *this; }
        const_iterator &operator-=(difference_type n) { return i_ -= n, *this; }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) { return a.i_ - b.i_; }
        friend bool operator==(const_iterator a, const_iterator b) { return a.i_ == b.i_; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return (a.i_ - b.i_) <=> 0; }

    private:
        QList<Tutamak>::const_iterator i_;
    };
    using iterator = const_iterator;
    using value_type = KasaUrun;
    using size_type = qsizetype;

    KasaUrunListesi() = default;
    // Each product copied into an entry of its own (small lists: search hits).
    static KasaUrunListesi kopyala(const QList<KasaUrun> &urunler);

    void reserve(qsizetype n) { ogeler_.reserve(n); }
    void append(const Tutamak &tek) { ogeler_.append(tek); }
    void append(const KasaUrunListesi &diger) { ogeler_.append(diger.ogeler_); }
    const Tutamak &tutamak(qsizetype i) const { return ogeler_.at(i); }

    qsizetype size() const { return ogeler_.size(); }
    qsizetype count() const { return ogeler_.size(); }
    bool isEmpty() const { return ogeler_.isEmpty(); }
    bool empty() const { return ogeler_.isEmpty(); }
    const KasaUrun &at(qsizetype i) const { return ogeler_.at(i).constFirst(); }
    const KasaUrun &operator[](qsizetype i) const { return at(i); }
    const KasaUrun &first() const { return at(0); }
    const KasaUrun &last() const { return at(size() - 1); }
    KasaUrunListesi mid(qsizetype bas, qsizetype n = -1) const;

    const_iterator begin() const { return const_iterator(ogeler_.cbegin()); }
    const_iterator end() const { return const_iterator(ogeler_.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Whether both are the very same list (a copy of it), without looking at the products.
    bool isSharedWith(const KasaUrunListesi &diger) const { return ogeler_.isSharedWith(diger.ogeler_); }
    // Equal products in the same order; a shared entry counts as equal without a look.
    bool operator==(const KasaUrunListesi &diger) const;

    QList<KasaUrun> liste() const;
    operator QList<KasaUrun>() const { return liste(); } // NOLINT: reads as the list it stands for

private:
    QList<Tutamak> ogeler_;
};

} // namespace tarvix
