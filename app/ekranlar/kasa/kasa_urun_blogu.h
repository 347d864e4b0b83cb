#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tarvix {

class KasaAramaDizini;

// The till's products in their compact form: each product's numbers in one small record, every
// title, picture path and barcode in one shared text, units and categories as places in a table
// of the texts that recur. What the block and the builder that gathers it share.
class KasaUrunKayitlari {
public:
    qsizetype size() const { return qsizetype(kayitlar_.size()); }
    KasaUrun urun(qsizetype i) const;
    qint64 id(qsizetype i) const { return kayitlar_[size_t(i)].id; }
    bool satisaAcik(qsizetype i) const { return kayitlar_[size_t(i)].bayrak & kSatisaAcik; }
    // Whether the i-th product equals u, without making it whole.
    bool esit(qsizetype i, const KasaUrun &u) const;
    // Whether the i-th product equals the j-th of diger.
    bool esit(qsizetype i, const KasaUrunKayitlari &diger, qsizetype j) const;

protected:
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

    static quint8 bayrak(const KasaUrun &u);
    QStringView parca(const Metin &m) const { return QStringView(metin_).mid(m.bas, m.uzunluk); }
    QString yazi(const Metin &m) const { return m.uzunluk ? parca(m).toString() : QString(); }
    QStringList barkodlar(const Kayit &k) const;

    std::vector<Kayit> kayitlar_;
    QString metin_;
    QStringList ortak_;
    std::vector<Metin> barkodlar_;
};

// The till's products held compactly (KasaUrunKayitlari). A product is made whole only when asked
// for (the tiles a screen draws, a scan's candidates). Immutable once made, so a worker makes it
// while the UI thread goes on; in name order (folded title, then id), with the search index over
// that order.
class KasaUrunBlogu : public KasaUrunKayitlari {
public:
    // Gathers products one at a time into the compact form, so a catalogue is read page by page
    // (or item by item from its file) without its products ever being held whole; the block is
    // then made from it without copying them again.
    class Yapici : public KasaUrunKayitlari {
    public:
        void ekle(const KasaUrun &u);
        // The j-th product of a block, its texts copied.
        void ekle(const KasaUrunBlogu &blok, qsizetype j);
        // Keeps only the products at those places, in that order.
        void tut(const std::vector<quint32> &yerler);
        // Room for adet products like those gathered so far, so a listing whose size is known
        // grows its records and text once rather than by doubling (each doubling holds the old
        // and the new copy at once).
        void ayir(qsizetype adet);

    private:
        friend class KasaUrunBlogu;
        quint32 ortak(const QString &m);
        Metin ekle(QStringView m);
        QHash<QString, quint32> ortakYer_;
        qsizetype olu_ = 0; // text of the products let go, still in metin_
    };

    // Products with distinct ids, in any order.
    explicit KasaUrunBlogu(const QList<KasaUrun> &urunler);
    // What the builder gathered, with distinct ids; the builder is left empty.
    explicit KasaUrunBlogu(Yapici &&yapici);
    ~KasaUrunBlogu();
    KasaUrunBlogu(const KasaUrunBlogu &) = delete;
    KasaUrunBlogu &operator=(const KasaUrunBlogu &) = delete;

    bool favori(qsizetype i) const { return kayitlar_[size_t(i)].bayrak & kFavori; }
    int favSira(qsizetype i) const { return kayitlar_[size_t(i)].favSira; }
    const QString &kategori(qsizetype i) const { return ortak_.at(kayitlar_[size_t(i)].kategori); }
    // The category of the i-th product as a place in the table of recurring texts, so the
    // categories of a catalogue are gathered without a text compared per product.
    quint32 kategoriYeri(qsizetype i) const { return kayitlar_[size_t(i)].kategori; }
    qsizetype ortakAdedi() const { return ortak_.size(); }
    const QString &ortakMetin(quint32 yer) const { return ortak_.at(yer); }
    bool gorselVar(qsizetype i) const { return kayitlar_[size_t(i)].gorsel.uzunluk > 0; }
    // The place of the product with that id; -1 for none.
    qsizetype bul(qint64 id) const;
    const KasaAramaDizini &dizin() const { return *dizin_; }

private:
    std::vector<quint32> idSirasi_; // places by id
    std::unique_ptr<const KasaAramaDizini> dizin_;
};

} // namespace tarvix
