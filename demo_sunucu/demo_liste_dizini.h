#pragma once

#include "demo_sunucu/demo_json.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace tarvix::demo {

// An index over one of the stand-in's large lists (a JSON array it filters, sorts and pages): each
// record read once into a compact Kayit of the module's own (what its filters, sorts and totals
// need: numbers, codes, views of the record's texts) and the orders it sorts by, made at their
// first use; all of it kept until the list changes. A page then walks one order over the compact
// records instead of reading every record's JSON, which at tens of thousands of records costs
// hundreds of milliseconds per request.
//
// The owner says when the list changed: a counter of its own that every write of the list moves
// on (a write route's wrapper is the place); a list grown, shrunk or moved in memory is read again
// in any case. A Kayit may hold pointers into the records: they stay valid until the next change,
// which reads them again.
template <class Kayit> class DemoListeDizini {
public:
    using Okuyucu = std::function<Kayit(const Json &)>;
    // An order by one key of the record, a text or a number, rising or falling; records of the
    // same key keep the list's order, as std::stable_sort would.
    struct Sira {
        std::function<QStringView(const Kayit &)> metin;
        std::function<double(const Kayit &)> sayi;
        bool azalan = false;
    };

    DemoListeDizini(Okuyucu oku, std::map<QString, Sira> siralar)
        : oku_(std::move(oku)), siralar_(std::move(siralar)) {}

    // Reads the list again when it changed since the last call.
    void guncelle(const Json &liste, qint64 surum) {
        static const Json kBos = Json::array();
        const Json &l = liste.is_array() ? liste : kBos;
        guncelleIc(l.begin(), l.end(), l.size(), surum);
    }
    // The same over records a module keeps in a vector of its own.
    void guncelle(const std::vector<Json> &liste, qint64 surum) {
        guncelleIc(liste.begin(), liste.end(), liste.size(), surum);
    }

    const std::vector<Kayit> &kayitlar() const { return kayitlar_; }

    // The places of the records in a named order; for a name it does not know, the order named by
    // the empty name, or the list's own order without one.
    const std::vector<quint32> &sira(const QString &ad) {
        auto bilinen = siralar_.find(ad);
        if (bilinen == siralar_.end())
            bilinen = siralar_.find(QString());
        const QString anahtar = bilinen == siralar_.end() ? QString() : bilinen->first;
        auto it = sirali_.find(anahtar);
        if (it == sirali_.end()) {
            std::vector<quint32> yerler(kayitlar_.size());
            std::iota(yerler.begin(), yerler.end(), 0u);
            if (bilinen != siralar_.end()) {
                const Sira &sira = bilinen->second;
                // The keys beside the places, so the sort compares them without reaching into
                // the records.
                if (sira.metin)
                    anahtarla(yerler, sira.azalan, [&sira](const Kayit &k) { return sira.metin(k); });
                else if (sira.sayi)
                    anahtarla(yerler, sira.azalan, [&sira](const Kayit &k) { return sira.sayi(k); });
            }
            it = sirali_.emplace(anahtar, std::move(yerler)).first;
        }
        return it->second;
    }

    // The places, in a named order, of the records that pass the test.
    std::vector<quint32> sec(const QString &siraAdi, const std::function<bool(const Kayit &)> &uyar) {
        std::vector<quint32> secilen;
        for (const quint32 yer : sira(siraAdi))
            if (uyar(kayitlar_[yer]))
                secilen.push_back(yer);
        return secilen;
    }

private:
    template <class It> void guncelleIc(It bas, It son, size_t adet, qint64 surum) {
        const Json *ilk = adet ? &*bas : nullptr;
        if (hazir_ && surum == surum_ && ilk == ilk_ && adet == kayitlar_.size())
            return;
        kayitlar_.clear();
        kayitlar_.reserve(adet);
        for (It it = bas; it != son; ++it)
            kayitlar_.push_back(oku_(*it));
        sirali_.clear();
        surum_ = surum;
        ilk_ = ilk;
        hazir_ = true;
    }

    template <class Al> void anahtarla(std::vector<quint32> &yerler, bool azalan, const Al &al) const {
        using Anahtar = decltype(al(kayitlar_.front()));
        std::vector<std::pair<Anahtar, quint32>> anahtarlar;
        anahtarlar.reserve(yerler.size());
        for (const quint32 yer : yerler)
            anahtarlar.emplace_back(al(kayitlar_[yer]), yer);
        std::stable_sort(anahtarlar.begin(), anahtarlar.end(), [azalan](const auto &a, const auto &b) {
            return azalan ? b.first < a.first : a.first < b.first;
        });
        for (size_t i = 0; i < yerler.size(); ++i)
            yerler[i] = anahtarlar[i].second;
    }

    Okuyucu oku_;
    std::map<QString, Sira> siralar_;
    std::vector<Kayit> kayitlar_;
    std::map<QString, std::vector<quint32>> sirali_;
    qint64 surum_ = 0;
    const Json *ilk_ = nullptr;
    bool hazir_ = false;
};

} // namespace tarvix::demo
