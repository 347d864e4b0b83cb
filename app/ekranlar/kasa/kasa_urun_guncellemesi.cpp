/*
 * Merges a product listing from the server into the till's current copy and makes the views drawn
 * from the result. Pages are first gathered into a builder; the update then compares that listing
 * with the present block and the products held beside it, decides what stays, and makes a new
 * block only if something changed or a merge was asked for. Existing blocks are read and never
 * altered. The single-thread pools give such work a place to run one job at a time.
 */
#include "app/ekranlar/kasa/kasa_urun_guncellemesi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <numeric>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvix {

namespace {

// A pool of one thread that stays, and with it its arena; destroyed after main returns, once its
// last job is done.
struct TekIsci {
    QThreadPool havuz;
    TekIsci() {
        havuz.setMaxThreadCount(1);
        havuz.setExpiryTimeout(-1);
    }
};

} // namespace

// Made on first use. This pool and the catalogue pool have a thread each, so a long job in one
// does not hold up the other.
QThreadPool *ksSayfaHavuzu() {
    static TekIsci isci;
    return &isci.havuz;
}

QThreadPool *ksKatalogHavuzu() {
    static TekIsci isci;
    return &isci.havuz;
}

void ksBosBellegiBirak() {
#if defined(__GLIBC__)
    // Queued behind the jobs already waiting in this pool, so memory they free can be handed back
    // to the system too. Without glibc the function does nothing.
    ksKatalogHavuzu()->start([] { malloc_trim(0); });
#endif
}

void ksSayfayiOku(KasaUrunBlogu::Yapici &yapici, const QList<Json> &urunler, std::optional<qint64> toplam) {
    // Taken before the loop, because the loop fills the builder.
    const bool ilk = yapici.size() == 0;
    for (const Json &j : urunler) {
        const KasaUrun u = KasaUrun::json(j);
        if (u.id >= 1)
            yapici.ekle(u);
    }
    // A total far above any real catalogue is not taken at its word.
    constexpr qint64 kEnCok = 5'000'000;
    // Room is made after the first page, since ayir estimates text size from the products already
    // gathered. If that page gave no valid id, the builder is still empty and the next page counts
    // as the first.
    if (ilk && toplam && *toplam > 0 && *toplam <= kEnCok)
        yapici.ayir(qsizetype(*toplam));
}

KasaUrunGuncellemeSonucu ksUrunGuncelle(KasaUrunGuncellemesi g) {
    KasaUrunBlogu::Yapici &gelen = g.gelenler;
    const qsizetype n = gelen.size();
    // The last of each id in the listing, by id.
    std::vector<quint32> sonlar(static_cast<size_t>(n));
    std::iota(sonlar.begin(), sonlar.end(), 0u);
    // The sort must be stable: equal ids then keep listing order, and the pass below lets each
    // later one overwrite the earlier. Ids 5, 3, 5 sort to places 1, 0, 2 and end as 1, 2.
    std::stable_sort(sonlar.begin(), sonlar.end(),
                     [&gelen](quint32 a, quint32 b) { return gelen.id(a) < gelen.id(b); });
    {
        size_t yaz = 0;
        for (size_t i = 0; i < sonlar.size(); ++i) {
            if (yaz > 0 && gelen.id(sonlar[yaz - 1]) == gelen.id(sonlar[i]))
                --yaz;
            sonlar[yaz++] = sonlar[i];
        }
        sonlar.resize(yaz);
    }
    const auto listede = [&](qint64 id) -> qsizetype {
        const auto it =
            std::lower_bound(sonlar.cbegin(), sonlar.cend(), id,
                             [&gelen](quint32 yer, qint64 aranan) { return gelen.id(yer) < aranan; });
        return it != sonlar.cend() && gelen.id(*it) == id ? qsizetype(*it) : -1;
    };
    const QSet<qint64> silinen(g.silinenler.cbegin(), g.silinenler.cend());

    KasaUrunGuncellemeSonucu sonuc;
    // A listing of several pages proves whole only if the totals agreed and the first equals the
    // number of distinct ids. With a total of 250 and 249 ids found, nothing is removed merely for
    // being absent.
    sonuc.tamamMi =
        g.tamListe && g.bitti &&
        (g.sayfaAdedi == 1 || (g.toplamlarEsit && g.ilkToplam && *g.ilkToplam == qint64(sonlar.size())));
    const bool buda = sonuc.tamamMi; // what a whole full listing lacks goes

    // What the copy holds now, whether it stays, and whether the listing changes it.
    bool degisti = false;
    std::vector<quint32> tutulan;
    tutulan.reserve(sonlar.size());
    for (const quint32 i : sonlar) {
        const qint64 id = gelen.id(i);
        // A product listed as closed for sale leaves the copy just like a deleted one.
        const bool kalir = gelen.satisaAcik(i) && !silinen.contains(id);
        const auto ekte = g.ek.constFind(id);
        // A place marked in blokDisi no longer counts as the block's; where ek holds the id, its
        // version is the one compared.
        const qsizetype yer = g.blok ? g.blok->bul(id) : -1;
        const bool blokta = yer >= 0 && !g.blokDisi[size_t(yer)];
        const bool vardi = ekte != g.ek.cend() || blokta;
        if (kalir) {
            tutulan.push_back(i);
            if (!vardi ||
                !(ekte != g.ek.cend() ? gelen.esit(i, ekte->constFirst()) : gelen.esit(i, *g.blok, yer)))
                degisti = true;
        } else if (vardi) {
            degisti = true;
        }
    }
    // The products the listing did not name stay, unless it proved whole or removed them: they
    // join the listing's own records.
    std::vector<quint32> eklenecek;
    // Also sets degisti when it turns a product away, so it has to run for every product of the
    // copy, even when the result is not needed. Ids in the listing were already judged above.
    const auto kalan = [&](qint64 id) {
        if (listede(id) >= 0)
            return false;
        if (buda || silinen.contains(id)) {
            degisti = true;
            return false;
        }
        return true;
    };
    const qsizetype blokAdedi = g.blok ? g.blok->size() : 0;
    // An id held in ek must be marked in blokDisi if the block has it too; otherwise it would be
    // gathered twice, and a block needs distinct ids.
    for (qsizetype j = 0; j < blokAdedi; ++j)
        if (!g.blokDisi[size_t(j)] && kalan(g.blok->id(j)))
            eklenecek.push_back(quint32(j));
    QList<qint64> ekKalan;
    for (auto it = g.ek.cbegin(); it != g.ek.cend(); ++it)
        if (kalan(it.key()))
            ekKalan.append(it.key());

    sonuc.degisti = degisti;
    // If nothing changed and no merge was asked for, sonuc.blok stays null and the caller keeps
    // its present block.
    if (degisti || g.birlestir) {
        for (const quint32 j : eklenecek) {
            // The size before ekle is the place the new record will get.
            tutulan.push_back(quint32(gelen.size()));
            gelen.ekle(*g.blok, j);
        }
        for (const qint64 id : std::as_const(ekKalan)) {
            tutulan.push_back(quint32(gelen.size()));
            gelen.ekle(g.ek.value(id).constFirst());
        }
        // Drops superseded repeats and closed or deleted products from the listing before the
        // block is made.
        gelen.tut(tutulan);
        sonuc.blok = std::make_shared<const KasaUrunBlogu>(std::move(gelen));
        sonuc.gorunumler = ksBlokGorunumleri(sonuc.blok);
    }
    return sonuc;
}

KasaBlokGorunumleri ksBlokGorunumleri(const std::shared_ptr<const KasaUrunBlogu> &blok) {
    KasaBlokGorunumleri g;
    if (!blok)
        return g;
    QList<qint32> yerler(blok->size());
    // Places 0 to n-1 in order, which is the block's name order.
    std::iota(yerler.begin(), yerler.end(), 0);
    g.tumu = KasaUrunListesi(blok, std::move(yerler), {});
    g.favoriler = ksFavoriSecimi(g.tumu);
    g.kategoriler = ksKategoriAdlari(blok.get(), nullptr, {});
    return g;
}

KasaUrunListesi ksFavoriSecimi(const KasaUrunListesi &hepsi) {
    QList<qsizetype> yerler;
    for (qsizetype i = 0; i < hepsi.size(); ++i)
        if (hepsi.favori(i))
            yerler.append(i);
    // Favourites with the same favSira keep the order of hepsi: values 2, 0, 2 at places 1, 4, 6
    // give 4, 1, 6.
    std::stable_sort(yerler.begin(), yerler.end(),
                     [&hepsi](qsizetype a, qsizetype b) { return hepsi.favSira(a) < hepsi.favSira(b); });
    return hepsi.secim(yerler);
}

QStringList ksKategoriAdlari(const KasaUrunBlogu *blok, const std::vector<bool> *blokDisi,
                             const QHash<qint64, KasaUrunListesi::Tutamak> &ek) {
    // The block's categories by their place in its table (a hundred thousand products name a
    // few dozen), then those of the products held whole.
    QHash<QString, QString> katlanmis; // name → folded
    const auto ekle = [&katlanmis](const QString &kategori) {
        if (!kategori.isEmpty() && !katlanmis.contains(kategori))
            katlanmis.insert(kategori, ksAramaAnahtari(kategori));
    };
    if (blok) {
        // The table also holds units and may keep texts of dropped products, so only places that a
        // counted product uses as its category are marked.
        std::vector<bool> gorulen(size_t(blok->ortakAdedi()), false);
        for (qsizetype i = 0; i < blok->size(); ++i)
            if (!blokDisi || !(*blokDisi)[size_t(i)])
                gorulen[blok->kategoriYeri(i)] = true;
        for (size_t yer = 0; yer < gorulen.size(); ++yer)
            if (gorulen[yer])
                ekle(blok->ortakMetin(quint32(yer)));
    }
    for (const KasaUrunListesi::Tutamak &t : ek)
        ekle(t.constFirst().kategori);
    QStringList adlar = katlanmis.keys();
    std::sort(adlar.begin(), adlar.end(), [&katlanmis](const QString &a, const QString &b) {
        return katlanmis.value(a) < katlanmis.value(b);
    });
    return adlar;
}

} // namespace tarvix
