/*
 * Finds products by words in their folded title or by barcode without visiting each product. The
 * constructor joins the titles into one text with start offsets and sorts the barcodes; the
 * searches only read these. ara gathers barcode hits as sorted places, looks up title hits one at
 * a time and merges both in place order. A place indexes the title list, so each yer must be below
 * its size.
 */
#include "app/ekranlar/kasa/kasa_arama_dizini.h"

#include <QStringMatcher>

#include <algorithm>

namespace tarvix {

KasaAramaDizini::KasaAramaDizini(const QList<QString> &anahtarlar, QString metin,
                                 std::vector<Barkod> barkodlar)
    : metin_(std::move(metin)), barkodlar_(std::move(barkodlar)) {
    baslar_.reserve(size_t(anahtarlar.size()));
    qsizetype uzunluk = 0;
    for (const QString &k : anahtarlar)
        uzunluk += k.size() + 1;
    anahtarlar_.reserve(uzunluk);
    for (const QString &k : anahtarlar) {
        // Titles "su" and "cay" give starts 0 and 3, as the newline counts too. Offsets are
        // 32-bit, so the joined text must stay below 2^32 characters.
        baslar_.push_back(quint32(anahtarlar_.size()));
        anahtarlar_.append(k);
        anahtarlar_.append(QLatin1Char('\n'));
    }
    std::sort(barkodlar_.begin(), barkodlar_.end(), [this](const Barkod &a, const Barkod &b) {
        const int k = barkod(a).compare(barkod(b));
        return k != 0 ? k < 0 : a.yer < b.yer;
    });
}

// i must be in 0..size()-1. The extra 1 drops the newline: starts 0 and 3 give the first title
// length 2.
QStringView KasaAramaDizini::anahtar(qsizetype i) const {
    const qsizetype bas = baslar_[size_t(i)];
    const qsizetype son =
        size_t(i + 1) < baslar_.size() ? qsizetype(baslar_[size_t(i + 1)]) : anahtarlar_.size();
    return QStringView(anahtarlar_).mid(bas, son - bas - 1);
}

QList<qsizetype> KasaAramaDizini::barkodla(QStringView aranan) const {
    const auto [ilk, son] = std::equal_range(
        barkodlar_.cbegin(), barkodlar_.cend(), aranan, [this](const auto &a, const auto &b) {
            // equal_range passes the element on either side, so the type tells which argument is
            // the Barkod.
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Barkod>)
                return barkod(a).compare(b) < 0;
            else
                return a.compare(barkod(b)) < 0;
        });
    QList<qsizetype> yerler;
    // Equal barcodes are sorted by place, so a product listed twice under one barcode gives
    // neighbours and comparing with the last suffices.
    for (auto it = ilk; it != son; ++it)
        if (yerler.isEmpty() || yerler.last() != qsizetype(it->yer))
            yerler.append(it->yer);
    return yerler;
}

QList<KasaAramaDizini::Isabet> KasaAramaDizini::ara(const QString &ham, QStringList kelimeler,
                                                    qsizetype durak,
                                                    const std::vector<bool> *dislanan) const {
    QList<Isabet> sonuc;
    // No words means no hits, even when ham begins a barcode; kelimeler.first() below relies on
    // this.
    if (baslar_.empty() || kelimeler.isEmpty())
        return sonuc;
    const auto disarida = [dislanan](qsizetype i) {
        return dislanan && (*dislanan)[size_t(i)];
    };
    std::vector<qsizetype> barkodla;
    for (auto it = std::partition_point(barkodlar_.cbegin(), barkodlar_.cend(),
                                        [&](const Barkod &b) { return barkod(b).compare(ham) < 0; });
         it != barkodlar_.cend() && barkod(*it).startsWith(ham); ++it)
        if (!disarida(it->yer))
            barkodla.push_back(it->yer);
    if (qsizetype(barkodla.size()) > durak) {
        // A short prefix ("8") matches nearly every barcode; only the first durak products in
        // name order can be reached before the walk stops.
        std::vector<char> gorulen(baslar_.size(), 0);
        // Duplicates go before the cut: with durak 2, cutting 1, 1, 1, 7 straight away would keep
        // 1, 1 and lose place 7.
        barkodla.erase(
            std::remove_if(barkodla.begin(), barkodla.end(),
                           [&gorulen](qsizetype i) { return std::exchange(gorulen[size_t(i)], 1) != 0; }),
            barkodla.end());
        if (qsizetype(barkodla.size()) > durak) {
            std::nth_element(barkodla.begin(), barkodla.begin() + durak, barkodla.end());
            barkodla.resize(size_t(durak));
        }
    }
    std::sort(barkodla.begin(), barkodla.end());
    barkodla.erase(std::unique(barkodla.begin(), barkodla.end()), barkodla.end());

    // The longest word narrows the most; the others are checked on its candidates.
    std::stable_sort(kelimeler.begin(), kelimeler.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    const QStringMatcher arayici(kelimeler.first());
    const QStringView metin(anahtarlar_);
    qsizetype konum = 0;
    // The next product, in name order, whose title holds every word; -1 when none is left.
    const auto sonrakiAd = [&]() -> qsizetype {
        while (konum < metin.size()) {
            const qsizetype yer = arayici.indexIn(metin, konum);
            if (yer < 0)
                return -1;
            // The match belongs to the last title starting at or before it: with starts 0 and 3, a
            // match at 4 gives i = 1. The search then resumes at the next title, so none is
            // returned twice.
            const auto ust = std::upper_bound(baslar_.cbegin(), baslar_.cend(), quint32(yer));
            const qsizetype i = (ust - baslar_.cbegin()) - 1;
            konum = size_t(i + 1) < baslar_.size() ? qsizetype(baslar_[size_t(i + 1)]) : metin.size();
            const QStringView k = anahtar(i);
            if (!disarida(i) && std::all_of(kelimeler.cbegin() + 1, kelimeler.cend(),
                                            [k](const QString &w) { return k.contains(w); }))
                return i;
        }
        return -1;
    };

    size_t b = 0;
    // Merges the two ordered sources: barcode places 1, 4 and title hits 2, 4 give 1 (barcode), 2
    // (title), 4 (barcode), so a product found both ways is added once.
    while (sonuc.size() < durak) {
        const qsizetype i = sonrakiAd();
        while (b < barkodla.size() && (i < 0 || barkodla[b] < i) && sonuc.size() < durak)
            sonuc.append({barkodla[b++], true});
        if (i < 0 || sonuc.size() >= durak)
            break;
        if (b < barkodla.size() && barkodla[b] == i)
            sonuc.append({barkodla[b++], true});
        else
            sonuc.append({i, false});
    }
    return sonuc;
}

} // namespace tarvix
