/*
 * Packs products into small records that point into one shared text and a table of recurring
 * texts, and unpacks or compares them on request. The builder appends products, from whole ones or
 * from another block, and may drop some; the block's constructor then takes over its storage, lays
 * the records out by name and builds the indexes. A record's offsets and table places mean
 * something only next to the text and table of the object that holds it, so moving a record
 * elsewhere means rewriting them. The block looks products up by id through a second ordering and
 * leaves the records themselves in name order.
 */
#include "app/ekranlar/kasa/kasa_urun_blogu.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_arama_dizini.h"

#include <algorithm>
#include <numeric>

namespace tarvix {

// kAnaBarkod mirrors no flag of the product: it records whether the first barcode in the record's
// range is barkod, which the readers need to split the range again.
quint8 KasaUrunKayitlari::bayrak(const KasaUrun &u) {
    return quint8((u.fiyatTanimli ? kFiyatTanimli : 0) | (u.tartili ? kTartili : 0) |
                  (u.favori ? kFavori : 0) | (u.satisaAcik ? kSatisaAcik : 0) |
                  (u.kasadaDegil ? kKasadaDegil : 0) | (u.barkod.isEmpty() ? 0 : kAnaBarkod));
}

QStringList KasaUrunKayitlari::barkodlar(const Kayit &k) const {
    QStringList l;
    // With barkodBas 10, barkodAdet 3 and the flag set, entry 10 is the main barcode and 11 and 12
    // are returned.
    const quint32 bas = k.barkodBas + ((k.bayrak & kAnaBarkod) ? 1 : 0);
    l.reserve(qsizetype(k.barkodBas + k.barkodAdet - bas));
    for (quint32 i = bas; i < k.barkodBas + k.barkodAdet; ++i)
        l.append(yazi(barkodlar_[i]));
    return l;
}

// Titles, picture paths and barcodes are copied out of the shared text, while units and categories
// only share the table's implicitly shared strings.
KasaUrun KasaUrunKayitlari::urun(qsizetype i) const {
    const Kayit &k = kayitlar_[size_t(i)];
    KasaUrun u;
    u.id = k.id;
    u.ad = yazi(k.ad);
    u.barkod = (k.bayrak & kAnaBarkod) ? yazi(barkodlar_[k.barkodBas]) : QString();
    u.barkodlar = barkodlar(k);
    u.fiyat = k.fiyat;
    u.fiyatTanimli = k.bayrak & kFiyatTanimli;
    u.kdv = k.kdv;
    u.stok = k.stok;
    u.birim = ortak_.at(k.birim);
    u.satisBirimi = ortak_.at(k.satisBirimi);
    u.tartili = k.bayrak & kTartili;
    u.favori = k.bayrak & kFavori;
    u.favSira = k.favSira;
    u.gorsel = yazi(k.gorsel);
    u.satisaAcik = k.bayrak & kSatisaAcik;
    u.kasadaDegil = k.bayrak & kKasadaDegil;
    u.kategori = ortak_.at(k.kategori);
    u.kategoriId = k.kategoriId;
    return u;
}

bool KasaUrunKayitlari::esit(qsizetype i, const KasaUrun &u) const {
    const Kayit &k = kayitlar_[size_t(i)];
    // Numbers are compared before texts, so most differing products are told apart without reading
    // characters. Comparing the flags also settles whether both have a main barcode, which the
    // code below relies on.
    if (k.id != u.id || k.kategoriId != u.kategoriId || k.fiyat != u.fiyat || k.kdv != u.kdv ||
        k.stok != u.stok || k.favSira != u.favSira || k.bayrak != bayrak(u) || parca(k.ad) != u.ad ||
        parca(k.gorsel) != u.gorsel || ortak_.at(k.birim) != u.birim ||
        ortak_.at(k.satisBirimi) != u.satisBirimi || ortak_.at(k.kategori) != u.kategori)
        return false;
    const quint32 ana = (k.bayrak & kAnaBarkod) ? 1 : 0;
    if (k.barkodAdet - ana != quint32(u.barkodlar.size()))
        return false;
    if (ana && parca(barkodlar_[k.barkodBas]) != u.barkod)
        return false;
    for (qsizetype j = 0; j < u.barkodlar.size(); ++j)
        if (parca(barkodlar_[k.barkodBas + ana + quint32(j)]) != u.barkodlar.at(j))
            return false;
    return true;
}

bool KasaUrunKayitlari::esit(qsizetype i, const KasaUrunKayitlari &diger, qsizetype j) const {
    const Kayit &a = kayitlar_[size_t(i)];
    const Kayit &b = diger.kayitlar_[size_t(j)];
    // Places in ortak_ depend on the order in which each side met its texts, so the texts are
    // compared and not the places. Equal barkodAdet is required here because the loop below
    // indexes both ranges with one counter.
    if (a.id != b.id || a.kategoriId != b.kategoriId || a.fiyat != b.fiyat || a.kdv != b.kdv ||
        a.stok != b.stok || a.favSira != b.favSira || a.bayrak != b.bayrak || a.barkodAdet != b.barkodAdet ||
        parca(a.ad) != diger.parca(b.ad) || parca(a.gorsel) != diger.parca(b.gorsel) ||
        ortak_.at(a.birim) != diger.ortak_.at(b.birim) ||
        ortak_.at(a.satisBirimi) != diger.ortak_.at(b.satisBirimi) ||
        ortak_.at(a.kategori) != diger.ortak_.at(b.kategori))
        return false;
    for (quint32 n = 0; n < a.barkodAdet; ++n)
        if (parca(barkodlar_[a.barkodBas + n]) != diger.parca(diger.barkodlar_[b.barkodBas + n]))
            return false;
    return true;
}

// ---- The builder ----

quint32 KasaUrunBlogu::Yapici::ortak(const QString &m) {
    auto it = ortakYer_.constFind(m);
    if (it == ortakYer_.cend()) {
        // The place is the table's size before the append, so ortakYer_ and ortak_ must grow
        // together.
        it = ortakYer_.insert(m, quint32(ortak_.size()));
        ortak_.append(m);
    }
    return *it;
}

KasaUrunKayitlari::Metin KasaUrunBlogu::Yapici::ekle(QStringView m) {
    // The start is the length before the append. Places are 32-bit, so the whole shared text has
    // to stay below 2^32 characters.
    const Metin yer{quint32(metin_.size()), quint32(m.size())};
    metin_.append(m);
    return yer;
}

void KasaUrunBlogu::Yapici::ekle(const KasaUrun &u) {
    Kayit k{};
    k.id = u.id;
    k.kategoriId = u.kategoriId;
    k.fiyat = u.fiyat;
    k.kdv = u.kdv;
    k.stok = u.stok;
    k.ad = ekle(u.ad);
    k.gorsel = ekle(u.gorsel);
    // A product's barcodes must lie side by side with the main one first, since the record keeps
    // only a start and a count. The test for an empty barkod matches the one in bayrak, which
    // keeps flag and range in step.
    k.barkodBas = quint32(barkodlar_.size());
    if (!u.barkod.isEmpty())
        barkodlar_.push_back(ekle(u.barkod));
    for (const QString &b : u.barkodlar)
        barkodlar_.push_back(ekle(b));
    k.barkodAdet = quint32(barkodlar_.size()) - k.barkodBas;
    k.birim = ortak(u.birim);
    k.satisBirimi = ortak(u.satisBirimi);
    k.kategori = ortak(u.kategori);
    k.favSira = u.favSira;
    k.bayrak = bayrak(u);
    kayitlar_.push_back(k);
}

void KasaUrunBlogu::Yapici::ekle(const KasaUrunBlogu &blok, qsizetype j) {
    const Kayit &b = blok.kayitlar_[size_t(j)];
    // Numbers, flags and barkodAdet carry over as they are; every offset and table place refers to
    // the other block's storage and is replaced below.
    Kayit k = b;
    k.ad = ekle(blok.parca(b.ad));
    k.gorsel = ekle(blok.parca(b.gorsel));
    k.barkodBas = quint32(barkodlar_.size());
    for (quint32 n = 0; n < b.barkodAdet; ++n)
        barkodlar_.push_back(ekle(blok.parca(blok.barkodlar_[b.barkodBas + n])));
    k.birim = ortak(blok.ortak_.at(b.birim));
    k.satisBirimi = ortak(blok.ortak_.at(b.satisBirimi));
    k.kategori = ortak(blok.ortak_.at(b.kategori));
    kayitlar_.push_back(k);
}

// Only the records are dropped. Text and barcode entries stay where they are, so the offsets in
// the kept records remain valid; olu_ counts the characters no longer used, and the block's
// constructor decides from it whether to compact.
void KasaUrunBlogu::Yapici::tut(const std::vector<quint32> &yerler) {
    std::vector<Kayit> kalan;
    kalan.reserve(yerler.size());
    std::vector<bool> tutulan(kayitlar_.size(), false);
    for (const quint32 y : yerler) {
        kalan.push_back(kayitlar_[y]);
        tutulan[y] = true;
    }
    for (size_t i = 0; i < kayitlar_.size(); ++i)
        if (!tutulan[i]) {
            const Kayit &k = kayitlar_[i];
            olu_ += k.ad.uzunluk + k.gorsel.uzunluk;
            for (quint32 n = 0; n < k.barkodAdet; ++n)
                olu_ += barkodlar_[k.barkodBas + n].uzunluk;
        }
    kayitlar_ = std::move(kalan);
}

void KasaUrunBlogu::Yapici::ayir(qsizetype adet) {
    const qsizetype n = size();
    if (n == 0 || adet <= n)
        return;
    // The products gathered so far serve as the sample: with 100 of 2000 read, text and barcodes
    // get room for 20 × 1.05 = 21 times their present size. The record count is known, so it gets
    // no margin.
    const double kat = double(adet) / double(n) * 1.05;
    kayitlar_.reserve(size_t(adet));
    barkodlar_.reserve(size_t(double(barkodlar_.size()) * kat));
    metin_.reserve(qsizetype(double(metin_.size()) * kat));
}

// ---- The block ----

KasaUrunBlogu::KasaUrunBlogu(const QList<KasaUrun> &urunler)
    : KasaUrunBlogu([&urunler] {
          Yapici y;
          y.kayitlar_.reserve(size_t(urunler.size()));
          for (const KasaUrun &u : urunler)
              y.ekle(u);
          return y;
      }()) {}

KasaUrunBlogu::KasaUrunBlogu(Yapici &&yapici) {
    // Name order: the records and the index are laid out in it; the texts stay where they were
    // put, unless much of them belongs to products let go.
    const qsizetype n = yapici.size();
    // The folded keys are made once per product, not in each comparison of the sort, and are
    // reused for the index.
    std::vector<QString> anahtarlar(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        anahtarlar[size_t(i)] = ksAramaAnahtari(yapici.yazi(yapici.kayitlar_[size_t(i)].ad));
    std::vector<quint32> sira(static_cast<size_t>(n));
    std::iota(sira.begin(), sira.end(), 0u);
    std::sort(sira.begin(), sira.end(), [&](quint32 a, quint32 b) {
        const int k = QString::compare(anahtarlar[a], anahtarlar[b], Qt::CaseSensitive);
        // The id breaks ties between equal titles, so with distinct ids the order does not depend
        // on how the products arrived.
        return k != 0 ? k < 0 : yapici.kayitlar_[a].id < yapici.kayitlar_[b].id;
    });

    // Compacting starts once unused text exceeds an eighth: of 800 characters, 101 unused ones
    // trigger it and 100 do not.
    const bool sikistir = yapici.olu_ > yapici.metin_.size() / 8;
    ortak_ = std::move(yapici.ortak_);
    yapici.ortakYer_ = {};
    kayitlar_.reserve(size_t(n));
    QList<QString> siraliAnahtarlar;
    siraliAnahtarlar.reserve(n);
    std::vector<KasaAramaDizini::Barkod> dizinBarkodlari;
    if (sikistir)
        metin_.reserve(yapici.metin_.size() - yapici.olu_);
    else
        metin_ = std::move(yapici.metin_);
    // Without compacting, the text was moved over whole and the old offsets still hold; otherwise
    // each piece is appended to the new text and gets a new start.
    const auto tasi = [&](const Metin &m) {
        if (!sikistir)
            return m;
        const Metin yer{quint32(metin_.size()), m.uzunluk};
        metin_.append(yapici.parca(m));
        return yer;
    };
    for (const quint32 s : sira) {
        Kayit k = yapici.kayitlar_[s];
        const quint32 yer = quint32(kayitlar_.size());
        k.ad = tasi(k.ad);
        k.gorsel = tasi(k.gorsel);
        // The barcode list is rebuilt in either case, so entries of dropped products disappear and
        // each range follows the new record order.
        const quint32 barkodBas = quint32(barkodlar_.size());
        for (quint32 b = 0; b < k.barkodAdet; ++b) {
            const Metin m = tasi(yapici.barkodlar_[k.barkodBas + b]);
            barkodlar_.push_back(m);
            dizinBarkodlari.push_back({m.bas, m.uzunluk, yer});
        }
        k.barkodBas = barkodBas;
        kayitlar_.push_back(k);
        siraliAnahtarlar.append(std::move(anahtarlar[s]));
    }
    anahtarlar = {};
    // The builder is emptied before the index is built, so its records, and its old text when
    // compacting, are not held in memory at the same time as the index.
    yapici = Yapici{};
    idSirasi_.resize(kayitlar_.size());
    std::iota(idSirasi_.begin(), idSirasi_.end(), 0u);
    std::sort(idSirasi_.begin(), idSirasi_.end(),
              [this](quint32 a, quint32 b) { return kayitlar_[a].id < kayitlar_[b].id; });
    // Comes last because the keys must match the final record order and the barcode offsets must
    // point into the finished metin_.
    dizin_ = std::make_unique<const KasaAramaDizini>(siraliAnahtarlar, metin_, std::move(dizinBarkodlari));
}

// Defined here because the header only forward-declares KasaAramaDizini, and unique_ptr needs the
// complete type to delete it.
KasaUrunBlogu::~KasaUrunBlogu() = default;

// Binary search through idSirasi_, as the records are in name order and cannot be searched by id
// directly.
qsizetype KasaUrunBlogu::bul(qint64 id) const {
    const auto it =
        std::lower_bound(idSirasi_.cbegin(), idSirasi_.cend(), id,
                         [this](quint32 yer, qint64 aranan) { return kayitlar_[yer].id < aranan; });
    return it != idSirasi_.cend() && kayitlar_[*it].id == id ? qsizetype(*it) : -1;
}

} // namespace tarvix
