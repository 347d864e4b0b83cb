#pragma once

// The state's two long lists (the marketplaces' products and the mappings, over a hundred
// thousand records with 50,000 warehouse products) held packed: each record's numbers and flags
// in a small fixed record, its texts as UTF-8 back to back in one buffer of the list. A record
// with its texts as separate QStrings cost over three times the answer's bytes; packed they cost
// about what the answer's values do. A record is unpacked into its public form (SsyKatalogUrunu,
// SsyEsleme) only when asked for: the drawn cells, a window, a write.

#include "app/ekranlar/eticaret/ssy_veri.h"

#include <QtGlobal>

#include <memory>

#include <string>
#include <string_view>
#include <vector>

namespace tarvix::ssy {

// Where a record's texts lie in its list's buffer: from bas, each text's length in order.
template <int N> struct PaketMetinleri {
    quint32 bas = 0;
    quint32 uzunluk[N] = {};

    std::string_view metin(const std::string &tampon, int i) const {
        quint32 konum = bas;
        for (int k = 0; k < i; ++k)
            konum += uzunluk[k];
        return {tampon.data() + konum, uzunluk[i]};
    }
};

struct PaketUrun {
    enum Metin { disUrunId, disVaryantId, ad, barkod, sku, disSku, erpBarkod, eslesmeDurumu, kMetinSayisi };
    qint64 pazaryeriId = 0;
    qint64 onerilenDepoUrunId = 0;
    double satisFiyati = 0;
    qint64 platformStok = 0;
    bool platformStokVar = false;
    bool kontrol = false;
    PaketMetinleri<kMetinSayisi> metinler;
};

struct PaketEsleme {
    enum Metin {
        disUrunId,
        disVaryantId,
        barkod,
        sku,
        sonSenkronDurumu,
        sonSenkronMesaji,
        kaynak,
        shopierDurum,
        shopierUrl,
        kMetinSayisi
    };
    qint64 id = 0;
    qint64 pazaryeriId = 0;
    qint64 depoUrunId = 0;
    qint64 minStok = 0;
    qint64 emniyetStogu = 0;
    double fiyatCarpani = 1.0;
    bool aktif = true;
    bool stokSenkron = false;
    bool stokGonder = false;
    bool fiyatSenkron = false;
    bool saltOkunur = false;
    bool basarisiz = false; // last_sync_status "failed"
    PaketMetinleri<kMetinSayisi> metinler;
};

// A (marketplace, product id, variant id) key as the packed lists compare it.
struct PaketAnahtar {
    qint64 pazaryeri = 0;
    std::string_view urun;
    std::string_view varyant;
    bool operator==(const PaketAnahtar &) const = default;
};

quint64 anahtarOzeti(const PaketAnahtar &a);

// One packed list: its records, their texts' buffer, and the index of its keys (a later record
// with the same key replaces an earlier one, as the document's indexes do).
template <class Kayit> class PaketListe {
public:
    qsizetype size() const { return qsizetype(kayitlar_.size()); }
    const Kayit &operator[](qsizetype i) const { return kayitlar_[size_t(i)]; }
    std::string_view metin(qsizetype i, int hangi) const {
        return kayitlar_[size_t(i)].metinler.metin(*tampon_, hangi);
    }
    PaketAnahtar anahtar(qsizetype i) const {
        return {kayitlar_[size_t(i)].pazaryeriId, metin(i, Kayit::disUrunId), metin(i, Kayit::disVaryantId)};
    }

    void temizle() {
        kayitlar_.clear();
        yazilan_.clear();
        esasla_ = 0;
        ayrildi_ = false;
        dizin_.clear();
    }
    // The record with its texts (in the order of Kayit::Metin) as JSON values, each read as crS
    // reads it (metinYaz).
    void ekle(Kayit k, const Json *const *degerler);
    // Room for about as many records as gibi holds, taken before the first record: a reload's
    // lists then do not grow by doubling, each step copying the list beside its double while the
    // state before is still whole, nor copy it once more to shed the slack. And gibi's texts are
    // the ones this list's texts are first held against: while they are the same byte for byte
    // none is written, and a list whose texts all came the same shares gibi's buffer (a reload
    // mostly brings the same names, codes and ids: only what changed costs memory again).
    void yerAyir(const PaketListe &gibi);
    // Frees the slack the lists grew with (a little left over from yerAyir stays), settles the
    // texts' buffer and sorts the key index. The texts are read only after it.
    void bitir();
    // The index of the record under the key, the latest of equal keys; -1 when none.
    qsizetype bul(const PaketAnahtar &a) const;
    // Whether record i is the one its key leads to (not replaced by a later one).
    bool kazanan(qsizetype i) const { return bul(anahtar(i)) == i; }

private:
    // Appends a record's texts, or only counts them while they are those of the list before.
    quint32 yaz(std::string_view metinler);

    std::vector<Kayit> kayitlar_;
    // The texts, once the list is done; shared with the list before when they came the same.
    std::shared_ptr<const std::string> tampon_ = std::make_shared<const std::string>();
    // While the list is read: the texts of the list before held against (esas_, the first esasla_
    // bytes of it the same so far and nothing written), and once they differ, the texts written.
    std::shared_ptr<const std::string> esas_;
    std::size_t esasla_ = 0;
    bool ayrildi_ = false;
    std::string yazilan_;
    std::string kayitMetinleri_;
    // (key digest, record) sorted: equal digests in record order.
    std::vector<std::pair<quint64, quint32>> dizin_;
};

QString metinAc(std::string_view v);
// Appends the value's text as crS reads it (trimmed; a number or flag as its text) in UTF-8, and
// gives its length: a parsed text that has nothing to trim goes over as it is.
quint32 metinYaz(std::string &tampon, const Json &v);

SsyKatalogUrunu urunAc(const PaketListe<PaketUrun> &l, qsizetype i);
SsyEsleme eslemeAc(const PaketListe<PaketEsleme> &l, qsizetype i);

extern template class PaketListe<PaketUrun>;
extern template class PaketListe<PaketEsleme>;

} // namespace tarvix::ssy
