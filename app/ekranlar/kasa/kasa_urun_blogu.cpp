#include "app/ekranlar/kasa/kasa_urun_blogu.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_arama_dizini.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace tarvix {

KasaUrunBlogu::KasaUrunBlogu(const QList<KasaUrun> &urunler) {
    // Name order first: the records, the texts and the index are laid out in it.
    QList<QString> anahtarlar;
    anahtarlar.reserve(urunler.size());
    for (const KasaUrun &u : urunler)
        anahtarlar.append(ksAramaAnahtari(u.ad));
    std::vector<quint32> sira(size_t(urunler.size()));
    std::iota(sira.begin(), sira.end(), 0u);
    std::sort(sira.begin(), sira.end(), [&](quint32 a, quint32 b) {
        const int k = QString::compare(anahtarlar.at(a), anahtarlar.at(b), Qt::CaseSensitive);
        return k != 0 ? k < 0 : urunler.at(a).id < urunler.at(b).id;
    });

    qsizetype uzunluk = 0;
    qsizetype barkodAdedi = 0;
    for (const KasaUrun &u : urunler) {
        uzunluk += u.ad.size() + u.gorsel.size() + u.barkod.size();
        barkodAdedi += (u.barkod.isEmpty() ? 0 : 1) + u.barkodlar.size();
        for (const QString &b : u.barkodlar)
            uzunluk += b.size();
    }
    metin_.reserve(uzunluk);
    kayitlar_.reserve(size_t(urunler.size()));
    barkodlar_.reserve(size_t(barkodAdedi));
    QHash<QString, quint32> ortakYer;
    const auto ortak = [&](const QString &m) {
        auto it = ortakYer.constFind(m);
        if (it == ortakYer.cend()) {
            it = ortakYer.insert(m, quint32(ortak_.size()));
            ortak_.append(m);
        }
        return *it;
    };
    const auto ekle = [this](const QString &m) {
        const Metin yer{quint32(metin_.size()), quint32(m.size())};
        metin_.append(m);
        return yer;
    };
    std::vector<KasaAramaDizini::Barkod> dizinBarkodlari;
    dizinBarkodlari.reserve(size_t(barkodAdedi));
    QList<QString> siraliAnahtarlar;
    siraliAnahtarlar.reserve(urunler.size());
    for (const quint32 s : sira) {
        const KasaUrun &u = urunler.at(s);
        const quint32 yer = quint32(kayitlar_.size());
        Kayit k{};
        k.id = u.id;
        k.kategoriId = u.kategoriId;
        k.fiyat = u.fiyat;
        k.kdv = u.kdv;
        k.stok = u.stok;
        k.ad = ekle(u.ad);
        k.gorsel = ekle(u.gorsel);
        k.barkodBas = quint32(barkodlar_.size());
        const auto barkodEkle = [&](const QString &b) {
            const Metin m = ekle(b);
            barkodlar_.push_back(m);
            dizinBarkodlari.push_back({m.bas, m.uzunluk, yer});
        };
        if (!u.barkod.isEmpty())
            barkodEkle(u.barkod);
        for (const QString &b : u.barkodlar)
            barkodEkle(b);
        k.barkodAdet = quint32(barkodlar_.size()) - k.barkodBas;
        k.birim = ortak(u.birim);
        k.satisBirimi = ortak(u.satisBirimi);
        k.kategori = ortak(u.kategori);
        k.favSira = u.favSira;
        k.bayrak = quint8((u.fiyatTanimli ? kFiyatTanimli : 0) | (u.tartili ? kTartili : 0) |
                          (u.favori ? kFavori : 0) | (u.satisaAcik ? kSatisaAcik : 0) |
                          (u.kasadaDegil ? kKasadaDegil : 0) | (u.barkod.isEmpty() ? 0 : kAnaBarkod));
        kayitlar_.push_back(k);
        siraliAnahtarlar.append(anahtarlar.at(s));
    }
    anahtarlar = {};
    idSirasi_.resize(kayitlar_.size());
    std::iota(idSirasi_.begin(), idSirasi_.end(), 0u);
    std::sort(idSirasi_.begin(), idSirasi_.end(),
              [this](quint32 a, quint32 b) { return kayitlar_[a].id < kayitlar_[b].id; });
    dizin_ = std::make_unique<const KasaAramaDizini>(siraliAnahtarlar, metin_, std::move(dizinBarkodlari));
}

KasaUrunBlogu::~KasaUrunBlogu() = default;

QStringList KasaUrunBlogu::barkodlar(const Kayit &k) const {
    QStringList l;
    const quint32 bas = k.barkodBas + ((k.bayrak & kAnaBarkod) ? 1 : 0);
    l.reserve(qsizetype(k.barkodBas + k.barkodAdet - bas));
    for (quint32 i = bas; i < k.barkodBas + k.barkodAdet; ++i)
        l.append(yazi(barkodlar_[i]));
    return l;
}

KasaUrun KasaUrunBlogu::urun(qsizetype i) const {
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

bool KasaUrunBlogu::esit(qsizetype i, const KasaUrun &u) const {
    const Kayit &k = kayitlar_[size_t(i)];
    const quint8 bayrak = quint8((u.fiyatTanimli ? kFiyatTanimli : 0) | (u.tartili ? kTartili : 0) |
                                 (u.favori ? kFavori : 0) | (u.satisaAcik ? kSatisaAcik : 0) |
                                 (u.kasadaDegil ? kKasadaDegil : 0) | (u.barkod.isEmpty() ? 0 : kAnaBarkod));
    if (k.id != u.id || k.kategoriId != u.kategoriId || k.fiyat != u.fiyat || k.kdv != u.kdv ||
        k.stok != u.stok || k.favSira != u.favSira || k.bayrak != bayrak || parca(k.ad) != u.ad ||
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

bool KasaUrunBlogu::esit(qsizetype i, const KasaUrunBlogu &diger, qsizetype j) const {
    const Kayit &a = kayitlar_[size_t(i)];
    const Kayit &b = diger.kayitlar_[size_t(j)];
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

qsizetype KasaUrunBlogu::bul(qint64 id) const {
    const auto it =
        std::lower_bound(idSirasi_.cbegin(), idSirasi_.cend(), id,
                         [this](quint32 yer, qint64 aranan) { return kayitlar_[yer].id < aranan; });
    return it != idSirasi_.cend() && kayitlar_[*it].id == id ? qsizetype(*it) : -1;
}

} // namespace tarvix
