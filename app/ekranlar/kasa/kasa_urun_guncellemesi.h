#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/ekranlar/kasa/kasa_urun_blogu.h"
#include "app/ekranlar/kasa/kasa_urun_listesi.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QThreadPool;

namespace tarvix {

// The till's catalogue work runs on two workers of one thread each: ksSayfaHavuzu decodes the
// product pages as they arrive, ksKatalogHavuzu reads them into the compact form and makes the
// blocks. A large catalogue passes through the heap several times over; on a thread of its own
// each step's heap is one arena, which gives its freed pages back, where pages decoded on many
// threads each left an arena of their own behind (a third more memory held for the same
// catalogue). One thread also runs a listing's pages one after another in the order they came,
// which the reading relies on.
QThreadPool *ksSayfaHavuzu();
QThreadPool *ksKatalogHavuzu();

// A sync's pages taken into the till's copy off the UI thread: the copy as it was when the last
// page arrived, the listing's products in order and the ids it removed. Everything here is a
// value or immutable, so a worker may read it while the copy goes on answering scans.
struct KasaUrunGuncellemesi {
    std::shared_ptr<const KasaUrunBlogu> blok;
    std::vector<bool> blokDisi;                 // places of blok replaced or removed since it was made
    QHash<qint64, KasaUrunListesi::Tutamak> ek; // products put since
    // The listing's products with an id, open and closed, in the order they came: the last of an
    // id is the one that counts.
    KasaUrunBlogu::Yapici gelenler;
    QList<qint64> silinenler;
    bool tamListe = false;
    // Whether a full listing proved whole: it ended, in one page or in pages agreeing on a
    // count that matches the products seen.
    bool bitti = false;
    int sayfaAdedi = 0;
    bool toplamlarEsit = true;
    std::optional<qint64> ilkToplam;
    // A new block even when nothing changed, to take the products put since into it.
    bool birlestir = false;
};

// The copy's views of a block with nothing beside it: all products in name order, the favourites
// and the category names. Made on the worker with the block, so the UI thread that takes a large
// block in does not walk it again.
struct KasaBlokGorunumleri {
    KasaUrunListesi tumu;
    KasaUrunListesi favoriler;
    QStringList kategoriler;
};

struct KasaUrunGuncellemeSonucu {
    std::shared_ptr<const KasaUrunBlogu> blok; // empty when the copy stays as it is
    KasaBlokGorunumleri gorunumler;            // the new block's, when there is one
    bool degisti = false;
    bool tamamMi = false; // a full listing proved whole: what it lacked is gone
};

// Reads a page's product records into the builder in order, those without an id left out. The
// listing's total, when the page gives one, makes room for all of it at the first page.
void ksSayfayiOku(KasaUrunBlogu::Yapici &yapici, const QList<Json> &urunler,
                  std::optional<qint64> toplam = {});

// Applies the listing as the copy would, product by product (open ones put, closed ones and
// removed ids dropped; after a whole full listing, what it lacked dropped), and makes the new
// block when anything changed: from the listing's own compact records, with what the copy keeps
// beside them.
KasaUrunGuncellemeSonucu ksUrunGuncelle(KasaUrunGuncellemesi g);

KasaBlokGorunumleri ksBlokGorunumleri(const std::shared_ptr<const KasaUrunBlogu> &blok);
// The favourites of a list by their position, those without one (0) first, then in its order.
KasaUrunListesi ksFavoriSecimi(const KasaUrunListesi &hepsi);
// The category names of the block's places still in it (all when blokDisi is null) and of the
// products held beside it, by their folded form.
QStringList ksKategoriAdlari(const KasaUrunBlogu *blok, const std::vector<bool> *blokDisi,
                             const QHash<qint64, KasaUrunListesi::Tutamak> &ek);

// Hands the heap freed by a large catalogue's work back to the system, as a job of the catalogue
// worker, so the UI thread never waits for it.
void ksBosBellegiBirak();

} // namespace tarvix
