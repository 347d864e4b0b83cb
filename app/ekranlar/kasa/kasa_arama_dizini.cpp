#include "app/ekranlar/kasa/kasa_arama_dizini.h"

#include <QStringMatcher>

#include <algorithm>

namespace tarvix {

KasaAramaDizini::KasaAramaDizini(const KasaUrunListesi &liste, const QList<QString> &anahtarlar) {
    baslar_.reserve(size_t(anahtarlar.size()));
    qsizetype uzunluk = 0;
    for (const QString &k : anahtarlar)
        uzunluk += k.size() + 1;
    metin_.reserve(uzunluk);
    for (const QString &k : anahtarlar) {
        baslar_.push_back(metin_.size());
        metin_.append(k);
        metin_.append(QLatin1Char('\n'));
    }
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const KasaUrun &u = liste.at(i);
        if (!u.barkod.isEmpty())
            barkodlar_.emplace_back(u.barkod, i);
        for (const QString &b : u.barkodlar)
            barkodlar_.emplace_back(b, i);
    }
    std::sort(barkodlar_.begin(), barkodlar_.end());
}

QStringView KasaAramaDizini::anahtar(qsizetype i) const {
    const qsizetype bas = baslar_[size_t(i)];
    const qsizetype son = size_t(i + 1) < baslar_.size() ? baslar_[size_t(i + 1)] : metin_.size();
    return QStringView(metin_).mid(bas, son - bas - 1);
}

KasaAramaDizini::Isabetler KasaAramaDizini::ara(const QString &ham, QStringList kelimeler,
                                                qsizetype durak) const {
    Isabetler sonuc;
    if (baslar_.empty() || kelimeler.isEmpty())
        return sonuc;
    std::vector<qsizetype> barkodla;
    for (auto it =
             std::lower_bound(barkodlar_.cbegin(), barkodlar_.cend(), std::pair<QString, qsizetype>(ham, -1));
         it != barkodlar_.cend() && it->first.startsWith(ham); ++it)
        barkodla.push_back(it->second);
    if (qsizetype(barkodla.size()) > durak) {
        // A short prefix ("8") matches nearly every barcode; only the first durak products in
        // name order can be reached before the walk stops.
        std::vector<char> gorulen(baslar_.size(), 0);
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
    const QStringView metin(metin_);
    qsizetype konum = 0;
    // The next product, in name order, whose title holds every word; -1 when none is left.
    const auto sonrakiAd = [&]() -> qsizetype {
        while (konum < metin.size()) {
            const qsizetype yer = arayici.indexIn(metin, konum);
            if (yer < 0)
                return -1;
            const auto ust = std::upper_bound(baslar_.cbegin(), baslar_.cend(), yer);
            const qsizetype i = (ust - baslar_.cbegin()) - 1;
            konum = size_t(i + 1) < baslar_.size() ? baslar_[size_t(i + 1)] : metin.size();
            const QStringView k = anahtar(i);
            if (std::all_of(kelimeler.cbegin() + 1, kelimeler.cend(),
                            [k](const QString &w) { return k.contains(w); }))
                return i;
        }
        return -1;
    };

    const auto sayi = [&] {
        return sonuc.barkodla.size() + sonuc.adla.size();
    };
    size_t b = 0;
    while (sayi() < durak) {
        const qsizetype i = sonrakiAd();
        while (b < barkodla.size() && (i < 0 || barkodla[b] < i) && sayi() < durak)
            sonuc.barkodla.append(barkodla[b++]);
        if (i < 0 || sayi() >= durak)
            break;
        if (b < barkodla.size() && barkodla[b] == i)
            sonuc.barkodla.append(barkodla[b++]);
        else
            sonuc.adla.append(i);
    }
    return sonuc;
}

} // namespace tarvix
