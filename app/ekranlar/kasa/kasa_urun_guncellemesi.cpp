#include "app/ekranlar/kasa/kasa_urun_guncellemesi.h"

#include "app/ekranlar/kasa/kasa_urun_blogu.h"

#include <QSet>
#include <QThreadPool>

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

QThreadPool *ksSayfaHavuzu() {
    static TekIsci isci;
    return &isci.havuz;
}

QThreadPool *ksKatalogHavuzu() {
    static TekIsci isci;
    return &isci.havuz;
}

KasaUrunGuncellemeSonucu ksUrunGuncelle(const KasaUrunGuncellemesi &g) {
    // Where each product is now: a place in the block, or a product held whole.
    struct Kaynak {
        qsizetype blokYeri = -1;
        const KasaUrun *urun = nullptr;
        bool var = true;
    };
    std::vector<Kaynak> kaynaklar;
    QHash<qint64, size_t> yer;
    const qsizetype blokAdedi = g.blok ? g.blok->size() : 0;
    kaynaklar.reserve(size_t(blokAdedi + g.ek.size() + g.gelenler.size()));
    yer.reserve(blokAdedi + g.ek.size());
    for (qsizetype i = 0; i < blokAdedi; ++i)
        if (!g.blokDisi[size_t(i)]) {
            yer.insert(g.blok->id(i), kaynaklar.size());
            kaynaklar.push_back({i, nullptr, true});
        }
    for (auto it = g.ek.cbegin(); it != g.ek.cend(); ++it) {
        yer.insert(it.key(), kaynaklar.size());
        kaynaklar.push_back({-1, &it->constFirst(), true});
    }

    bool degisti = false;
    const auto koy = [&](const KasaUrun &u) {
        const auto it = yer.constFind(u.id);
        if (it == yer.cend()) {
            yer.insert(u.id, kaynaklar.size());
            kaynaklar.push_back({-1, &u, true});
            degisti = true;
            return;
        }
        Kaynak &k = kaynaklar[*it];
        if (k.var && (k.urun ? *k.urun == u : g.blok->esit(k.blokYeri, u)))
            return;
        k = {-1, &u, true};
        degisti = true;
    };
    const auto kaldir = [&](qint64 id) {
        const auto it = yer.constFind(id);
        if (it != yer.cend() && kaynaklar[*it].var) {
            kaynaklar[*it].var = false;
            degisti = true;
        }
    };

    KasaUrunGuncellemeSonucu sonuc;
    if (g.tamListe) {
        QSet<qint64> gorulen, tutulan;
        for (const KasaUrun &u : g.gelenler) {
            if (u.id < 1)
                continue;
            gorulen.insert(u.id);
            if (u.satisaAcik) {
                tutulan.insert(u.id);
                koy(u);
            } else {
                kaldir(u.id);
            }
        }
        sonuc.tamamMi = g.bitti && (g.sayfaAdedi == 1 ||
                                    (g.toplamlarEsit && g.ilkToplam && *g.ilkToplam == gorulen.size()));
        if (sonuc.tamamMi)
            for (auto it = yer.cbegin(); it != yer.cend(); ++it)
                if (!tutulan.contains(it.key()))
                    kaldir(it.key());
    } else {
        for (const KasaUrun &u : g.gelenler) {
            if (u.id < 1)
                continue;
            if (u.satisaAcik)
                koy(u);
            else
                kaldir(u.id);
        }
    }
    for (const qint64 id : g.silinenler)
        kaldir(id);

    sonuc.degisti = degisti;
    if (degisti || g.birlestir) {
        QList<KasaUrun> hepsi;
        hepsi.reserve(qsizetype(kaynaklar.size()));
        for (const Kaynak &k : kaynaklar)
            if (k.var)
                hepsi.append(k.urun ? *k.urun : g.blok->urun(k.blokYeri));
        sonuc.blok = std::make_shared<const KasaUrunBlogu>(hepsi);
    }
    return sonuc;
}

} // namespace tarvix
