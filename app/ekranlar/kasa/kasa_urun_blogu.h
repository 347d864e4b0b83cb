#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tarvix {

class KasaAramaDizini;

// The till's products held compactly: each product's numbers in one small record, every title,
// picture path and barcode in one shared text, units and categories as places in a table of the
// texts that recur. A product is made whole only when asked for (the tiles a screen draws, a
// scan's candidates). Immutable once made, so a worker makes it while the UI thread goes on; in
// name order (folded title, then id), with the search index over that order.
class KasaUrunBlogu {
public:
    // Products with distinct ids, in any order.
    explicit KasaUrunBlogu(const QList<KasaUrun> &urunler);
    ~KasaUrunBlogu();
    KasaUrunBlogu(const KasaUrunBlogu &) = delete;
    KasaUrunBlogu &operator=(const KasaUrunBlogu &) = delete;

    qsizetype size() const { return qsizetype(kayitlar_.size()); }
    KasaUrun urun(qsizetype i) const;
    qint64 id(qsizetype i) const { return kayitlar_[size_t(i)].id; }
    bool favori(qsizetype i) const { return kayitlar_[size_t(i)].bayrak & kFavori; }
    int favSira(qsizetype i) const { return kayitlar_[size_t(i)].favSira; }
    const QString &kategori(qsizetype i) const { return ortak_.at(kayitlar_[size_t(i)].kategori); }
    bool gorselVar(qsizetype i) const { return kayitlar_[size_t(i)].gorsel.uzunluk > 0; }
    // Whether the i-th product equals u, without making it whole.
    bool esit(qsizetype i, const KasaUrun &u) const;
    // Whether the i-th product equals the j-th of diger.
    bool esit(qsizetype i, const KasaUrunBlogu &diger, qsizetype j) const;
    // The place of the product with that id; -1 for none.
    qsizetype bul(qint64 id) const;
    const KasaAramaDizini &dizin() const { return *dizin_; }

private:
    enum Bayrak : quint8 {
        kFiyatTanimli = 1,
        kTartili = 2,
        kFavori = 4,
        kSatisaAcik = 8,
        kKasadaDegil = 16,
        kAnaBarkod = 32, // the first of its barcodes is barkod, not one of barkodlar
    };
    struct Metin {
        quint32 bas = 0;
        quint32 uzunluk = 0;
    };
    struct Kayit {
        qint64 id;
        qint64 kategoriId;
        double fiyat;
        double kdv;
        double stok;
        Metin ad;
        Metin gorsel;
        quint32 barkodBas; // its barcodes in barkodlar_
        quint32 barkodAdet;
        quint32 birim; // places in ortak_
        quint32 satisBirimi;
        quint32 kategori;
        qint32 favSira;
        quint8 bayrak;
    };

    QStringView parca(const Metin &m) const { return QStringView(metin_).mid(m.bas, m.uzunluk); }
    QString yazi(const Metin &m) const { return m.uzunluk ? parca(m).toString() : QString(); }
    QStringList barkodlar(const Kayit &k) const;

    std::vector<Kayit> kayitlar_;
    QString metin_;
    QStringList ortak_;
    std::vector<Metin> barkodlar_;
    std::vector<quint32> idSirasi_; // places by id
    std::unique_ptr<const KasaAramaDizini> dizin_;
};

} // namespace tarvix
