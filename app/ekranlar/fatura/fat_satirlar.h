#pragma once

#include "app/ekranlar/fatura/fat_veri.h"

#include <QList>

#include <iterator>
#include <memory>

namespace tarvix {

// The rows a list has loaded, kept small: each row packed into one byte array (texts that repeat
// from row to row, such as the party, the currency, the type or the status label, stored once for
// all), and a row unpacked into its FatSatir only when it is asked for (the rows in view, kept
// for a while). Tens of thousands of loaded rows then cost a few hundred bytes each.
//
// A handle: copies share the rows, and what one adds the others see; temizle starts a new set and
// leaves the copies their old one.
class FatSatirlar {
public:
    FatSatirlar();

    void ekle(const FatSatir &satir);
    void temizle();

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    FatSatir at(qsizetype i) const;
    FatSatir first() const { return at(0); }
    qint64 id(qsizetype i) const;
    // The position of the row with this id, or -1.
    qsizetype indeks(qint64 id) const;
    bool icerir(qint64 id) const { return indeks(id) >= 0; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FatSatir;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = FatSatir;
        const_iterator(const FatSatirlar *s, qsizetype i) : s_(s), i_(i) {}
        FatSatir operator*() const { return s_->at(i_); }
        const_iterator &operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return i_ == o.i_; }

    private:
        const FatSatirlar *s_;
        qsizetype i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // What packing costs and keeps, for the tests and the benchmark.
    static QByteArray paketle(const FatSatir &satir, QStringList &tablo);

private:
    struct Ic;
    std::shared_ptr<Ic> ic_;
};

} // namespace tarvix
