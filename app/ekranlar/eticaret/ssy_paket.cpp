/*
 * Fills a packed list in a fixed order: yerAyir when there is a list to compare with, ekle once
 * per record, then bitir. While filling, yaz decides record by record whether the texts still
 * match the earlier list's buffer or must be written out. Only bitir sets tampon_, through which
 * metin and anahtar read, so bul and the two unpacking functions depend on it having run.
 */
#include "app/ekranlar/eticaret/ssy_paket.h"

#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json.h"

#include <QHashFunctions>

#include <algorithm>

namespace tarvix::ssy {

// The marketplace id seeds the hash of the product id, and that result seeds the variant's.
// Different keys may still share a digest, so bul compares the whole key as well.
quint64 anahtarOzeti(const PaketAnahtar &a) {
    const size_t u = qHash(QByteArrayView(a.urun.data(), qsizetype(a.urun.size())), size_t(a.pazaryeri));
    return quint64(qHash(QByteArrayView(a.varyant.data(), qsizetype(a.varyant.size())), u));
}

QString metinAc(std::string_view v) {
    // An empty text comes back as a null QString.
    return v.empty() ? QString() : QString::fromUtf8(v.data(), qsizetype(v.size()));
}

quint32 metinYaz(std::string &tampon, const Json &v) {
    if (v.is_string()) {
        const std::string &m = v.get_ref<const std::string &>();
        if (m.empty())
            return 0;
        // The parser checked the text is UTF-8; ASCII ends that are no space leave nothing to trim.
        const auto duz = [](unsigned char c) {
            // A byte of 0x80 or above may belong to a non-ASCII space, so "Ürün" goes through crS
            // while "Kalem" is copied directly.
            return c < 0x80 && c != ' ' && (c < 0x09 || c > 0x0d);
        };
        if (duz(static_cast<unsigned char>(m.front())) && duz(static_cast<unsigned char>(m.back()))) {
            tampon.append(m);
            return quint32(m.size());
        }
    }
    const QByteArray b = crS(v).toUtf8();
    tampon.append(b.constData(), size_t(b.size()));
    return quint32(b.size());
}

namespace {
// What yerAyir adds to the list it takes after: a list grown by as much still fits.
template <typename T> T paketPayli(T n) {
    // For 100000 records this gives 103125; below 32 it adds nothing.
    return n + n / 32;
}
// Slack past that is given back.
template <class Kap> void paketBosunuBirak(Kap &k) {
    if (k.capacity() > paketPayli(k.size()) + 64)
        k.shrink_to_fit();
}
} // namespace

template <class Kayit> quint32 PaketListe<Kayit>::yaz(std::string_view metinler) {
    if (!ayrildi_) {
        const std::size_t bas = esasla_;
        if (esas_ && esas_->size() - bas >= metinler.size() &&
            std::string_view(*esas_).substr(bas, metinler.size()) == metinler) {
            esasla_ += metinler.size();
            return quint32(bas);
        }
        // The first text that differs: what was the same is written, and the rest as it comes.
        ayrildi_ = true;
        // Offsets already handed out point into the matching start of esas_. Copying those bytes
        // to the front of yazilan_ keeps them right: with "AB1CD2" before, and "AB1" then "CX"
        // now, the second record starts at 3 and the buffer becomes "AB1CX".
        if (esas_)
            yazilan_.reserve(paketPayli(esas_->size()));
        yazilan_.assign(esas_ ? esas_->data() : "", esasla_);
    }
    const auto bas = quint32(yazilan_.size());
    yazilan_.append(metinler);
    return bas;
}

// degerler must hold kMetinSayisi valid pointers in enum order, since only lengths are stored and
// metin finds a text by adding up those before it.
template <class Kayit> void PaketListe<Kayit>::ekle(Kayit k, const Json *const *degerler) {
    kayitMetinleri_.clear();
    for (int i = 0; i < Kayit::kMetinSayisi; ++i)
        k.metinler.uzunluk[i] = metinYaz(kayitMetinleri_, *degerler[i]);
    k.metinler.bas = yaz(kayitMetinleri_);
    kayitlar_.push_back(k);
}

template <class Kayit> void PaketListe<Kayit>::yerAyir(const PaketListe &gibi) {
    kayitlar_.reserve(paketPayli(gibi.kayitlar_.size()));
    // Sharing ownership keeps the old texts alive even if gibi goes away during the read.
    esas_ = gibi.tampon_;
}

template <class Kayit> void PaketListe<Kayit>::bitir() {
    paketBosunuBirak(kayitlar_);
    if (ayrildi_) {
        paketBosunuBirak(yazilan_);
        tampon_ = std::make_shared<const std::string>(std::move(yazilan_));
    } else if (esas_ && esasla_ == esas_->size()) {
        tampon_ = esas_;
    } else {
        // Reached when the texts stopped short of the old buffer's end, or when there was no list
        // before and no text was written.
        tampon_ = std::make_shared<const std::string>(esas_ ? esas_->substr(0, esasla_) : std::string());
    }
    esas_.reset();
    // Assigning a new string lets go of the capacity, which clear would keep.
    yazilan_ = std::string();
    kayitMetinleri_ = std::string();
    esasla_ = 0;
    ayrildi_ = false;
    dizin_.clear();
    dizin_.reserve(kayitlar_.size());
    // The keys are read through tampon_, so the index can only be built once that is settled.
    for (size_t i = 0; i < kayitlar_.size(); ++i)
        dizin_.emplace_back(anahtarOzeti(anahtar(qsizetype(i))), quint32(i));
    std::sort(dizin_.begin(), dizin_.end());
}

template <class Kayit> qsizetype PaketListe<Kayit>::bul(const PaketAnahtar &a) const {
    const quint64 ozet = anahtarOzeti(a);
    // UINT32_MAX places the search just past the digest's run. With (7,2), (7,5), (9,0) and digest
    // 7 it lands on (9,0), and the first step back tries record 5.
    auto it = std::upper_bound(dizin_.begin(), dizin_.end(), std::pair<quint64, quint32>(ozet, UINT32_MAX));
    // The latest equal key is the last of its digest's run that compares equal.
    while (it != dizin_.begin()) {
        --it;
        if (it->first != ozet)
            break;
        if (anahtar(qsizetype(it->second)) == a)
            return qsizetype(it->second);
    }
    return -1;
}

// The member bodies are visible only here, so another record type needs its own instantiation.
template class PaketListe<PaketUrun>;
template class PaketListe<PaketEsleme>;

// i must be a valid index, as nothing checks it. A stock of 0 stays distinct from an absent one
// through platformStokVar.
SsyKatalogUrunu urunAc(const PaketListe<PaketUrun> &l, qsizetype i) {
    const PaketUrun &k = l[i];
    const auto m = [&](PaketUrun::Metin hangi) {
        return metinAc(l.metin(i, hangi));
    };
    return {.pazaryeriId = k.pazaryeriId,
            .onerilenDepoUrunId = k.onerilenDepoUrunId,
            .disUrunId = m(PaketUrun::disUrunId),
            .disVaryantId = m(PaketUrun::disVaryantId),
            .ad = m(PaketUrun::ad),
            .barkod = m(PaketUrun::barkod),
            .sku = m(PaketUrun::sku),
            .disSku = m(PaketUrun::disSku),
            .erpBarkod = m(PaketUrun::erpBarkod),
            .eslesmeDurumu = m(PaketUrun::eslesmeDurumu),
            .satisFiyati = k.satisFiyati,
            .platformStok = k.platformStokVar ? std::optional<qint64>(k.platformStok) : std::nullopt};
}

SsyEsleme eslemeAc(const PaketListe<PaketEsleme> &l, qsizetype i) {
    const PaketEsleme &k = l[i];
    const auto m = [&](PaketEsleme::Metin hangi) {
        return metinAc(l.metin(i, hangi));
    };
    return {.id = k.id,
            .pazaryeriId = k.pazaryeriId,
            .depoUrunId = k.depoUrunId,
            .disUrunId = m(PaketEsleme::disUrunId),
            .disVaryantId = m(PaketEsleme::disVaryantId),
            .barkod = m(PaketEsleme::barkod),
            .sku = m(PaketEsleme::sku),
            .sonSenkronDurumu = m(PaketEsleme::sonSenkronDurumu),
            .sonSenkronMesaji = m(PaketEsleme::sonSenkronMesaji),
            .aktif = k.aktif,
            .stokSenkron = k.stokSenkron,
            .stokGonder = k.stokGonder,
            .fiyatSenkron = k.fiyatSenkron,
            .minStok = k.minStok,
            .emniyetStogu = k.emniyetStogu,
            .fiyatCarpani = k.fiyatCarpani,
            .kaynak = m(PaketEsleme::kaynak),
            .shopierDurum = m(PaketEsleme::shopierDurum),
            .shopierUrl = m(PaketEsleme::shopierUrl),
            .saltOkunur = k.saltOkunur};
}

} // namespace tarvix::ssy
