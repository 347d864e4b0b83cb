#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_arama_dizini.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_urun_blogu.h"
#include "app/ekranlar/kasa/kasa_urun_guncellemesi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"

#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

#include <algorithm>

namespace tarvix {

namespace {

// From this many products on, taking a catalogue in or writing it out goes through several times
// its size in short-lived records (pages, their JSON, the products read one by one), and glibc
// keeps the freed heap for the process: it is handed back once the work is done.
constexpr int kBuyukKatalog = 10000;

// Not waited for by the copy, which may be gone when the write ends.
QCoro::Task<> yazVeBellegiBirak(QCoro::Task<> yazma) {
    co_await std::move(yazma);
    ksBosBellegiBirak();
}

} // namespace

KasaUrunOnbellegi::KasaUrunOnbellegi(qint64 firma, SayfaGetir sayfaGetir, KasaYerel &yerel, Ayarlar ayarlar,
                                     QObject *ust)
    : QObject(ust), firma_(firma), sayfaGetir_(std::move(sayfaGetir)), yerel_(yerel),
      ayarlar_(std::move(ayarlar)), sonDisk_(QDateTime::fromMSecsSinceEpoch(0)) {
    diskZamanlayici_ = new QTimer(this);
    diskZamanlayici_->setSingleShot(true);
    diskZamanlayici_->setTimerType(Qt::PreciseTimer);
    connect(diskZamanlayici_, &QTimer::timeout, this, [this] { diskeYaz(); });
}

KasaUrunOnbellegi::KasaUrunOnbellegi(qint64 firma, KasaIstemci &istemci, KasaYerel &yerel, Ayarlar ayarlar,
                                     BaslangicAlici baslangicAlici, QObject *ust)
    : KasaUrunOnbellegi(
          firma,
          [&istemci](QString degisenSonra, int sayfa) {
              return istemci.urunler(std::move(degisenSonra), sayfa);
          },
          yerel, std::move(ayarlar), ust) {
    baslangicGetir_ = [&istemci] {
        return istemci.baslangic();
    };
    tara_ = [&istemci](QString kod) {
        return istemci.tara(std::move(kod));
    };
    baslangicAlici_ = std::move(baslangicAlici);
}

KasaUrunOnbellegi::KasaUrunOnbellegi(qint64 firma, KasaIstemci &istemci, KasaYerel &yerel, QObject *ust)
    : KasaUrunOnbellegi(firma, istemci, yerel, Ayarlar{}, BaslangicAlici{}, ust) {}

KasaUrunOnbellegi::~KasaUrunOnbellegi() {
    kapat();
}

QDateTime KasaUrunOnbellegi::simdi() const {
    return ayarlar_.saat ? ayarlar_.saat() : QDateTime::currentDateTime();
}

bool KasaUrunOnbellegi::diskBekliyor() const {
    return diskZamanlayici_->isActive();
}

int KasaUrunOnbellegi::adet() const {
    return int((blok_ ? blok_->size() : 0) - blokDisiAdet_ + ek_.size());
}

std::optional<KasaUrun> KasaUrunOnbellegi::urun(qint64 id) const {
    const auto it = ek_.constFind(id);
    if (it != ek_.constEnd())
        return it->constFirst();
    const qsizetype yer = blok_ ? blok_->bul(id) : -1;
    if (!blokta(yer))
        return std::nullopt;
    return blok_->urun(yer);
}

QList<KasaUrun> KasaUrunOnbellegi::barkodAdaylari(const QString &barkod) const {
    const QString kod = barkod.trimmed();
    QList<KasaUrun> adaylar;
    if (blok_)
        for (const qsizetype yer : blok_->dizin().barkodla(kod))
            if (blokta(yer))
                adaylar.append(blok_->urun(yer));
    for (const qint64 id : ekBarkodlar_.value(kod))
        adaylar.append(ek_.value(id).constFirst());
    std::sort(adaylar.begin(), adaylar.end(),
              [](const KasaUrun &a, const KasaUrun &b) { return a.id < b.id; });
    return adaylar;
}

QCoro::Task<> KasaUrunOnbellegi::senkron(bool tam) {
    if (kapatildi_)
        co_return;
    if (senkronda_) {
        // Ends also when the cache goes first: qCoro's wait would then never end.
        co_await sinyalYaDaSon(this, &KasaUrunOnbellegi::senkronBitti);
        co_return;
    }
    co_await senkronYap(tam);
}

QCoro::Task<> KasaUrunOnbellegi::senkronYap(bool tam) {
    QPointer<KasaUrunOnbellegi> ben(this);
    senkronda_ = true;
    bildir();

    const bool delta = !tam && !tamGerekli_ && !surum_.isEmpty() && sonTam_ &&
                       sonTam_->secsTo(simdi()) < qint64(ayarlar_.tamYasi.count());
    const QString degisenSonra = delta ? surum_ : QString();
    QList<qint64> silinenler;
    QString yeniSurum;
    bool tamListe = !delta;
    bool bitti = false;
    int sayfaAdedi = 0;
    bool toplamlarEsit = true;
    std::optional<qint64> ilkToplam;
    std::optional<KsHata> hata;
    // Each page's products are read into the compact form by the catalogue worker while the next
    // page is asked for: the UI thread only waits for the answers, so scans go on at their pace
    // through a refresh, and no page is held longer than its reading takes. At most two pages wait
    // for the worker, so a slow worker slows the listing rather than piling pages up.
    auto okunan = std::make_shared<KasaUrunBlogu::Yapici>();
    QFuture<void> okuma, oncekiOkuma;
    try {
        for (int sayfa = 1; sayfa <= ayarlar_.enFazlaSayfa; ++sayfa) {
            SayfaGetir getir = sayfaGetir_;
            KasaUrunSayfasi s = co_await getir(degisenSonra, sayfa);
            if (!ben || kapatildi_)
                break;
            ++sayfaAdedi;
            if (!oncekiOkuma.isFinished()) {
                co_await oncekiOkuma;
                if (!ben || kapatildi_)
                    break;
            }
            oncekiOkuma = okuma;
            okuma = QtConcurrent::run(ksKatalogHavuzu(),
                                      [okunan, urunler = std::exchange(s.urunler, {}), toplam = s.toplam] {
                                          ksSayfayiOku(*okunan, urunler, toplam);
                                      });
            silinenler.append(s.silinen);
            if (yeniSurum.isEmpty())
                yeniSurum = s.surum;
            tamListe = tamListe || s.tam;
            if (!s.toplam)
                toplamlarEsit = false;
            else if (sayfa == 1)
                ilkToplam = s.toplam;
            else if (s.toplam != ilkToplam)
                toplamlarEsit = false;
            if (!s.devam) {
                bitti = true;
                break;
            }
        }
        if (ben && !kapatildi_ && sayfaAdedi > 0) {
            // From here the listing is in and only the worker is awaited: what changes meanwhile
            // is made again on what it brings, as while a block is made.
            aradakiler_.emplace();
            iscide_ = true;
            // The worker runs the pages in order: the last page's reading ends after the others'.
            co_await okuma;
        }
    } catch (...) {
        hata = KsHata::den(std::current_exception());
    }
    if (!ben)
        co_return;
    if (kapatildi_ || hata) {
        // What changed while the pages were read is in the copy already.
        aradakiler_.reset();
        iscide_ = false;
    }
    if (kapatildi_) {
        senkronda_ = false;
        Q_EMIT senkronBitti();
        co_return;
    }

    if (hata) {
        // Pages are applied only when all have arrived: a failure leaves the copy as it was.
        // The worker may still read a page into the records let go here.
        hata_ = std::move(hata);
    } else {
        KasaUrunBlogu::Yapici gelenler = std::move(*okunan);
        okunan.reset();
        bool degisti = false;
        bool tamamMi = false;
        // Whether the views the worker made with the new block still hold: nothing was made
        // again on it.
        bool gorunumlerGecerli = false;
        const bool buyuk = gelenler.size() >= kBuyukKatalog;
        if (!tamListe && gelenler.size() + silinenler.size() + ek_.size() <= kEkSiniri) {
            // A small delta: the products it brings are held whole beside the block, and what
            // changed while its pages were read is made again after them.
            const auto aradakiler = std::exchange(aradakiler_, std::nullopt);
            iscide_ = false;
            for (qsizetype i = 0; i < gelenler.size(); ++i) {
                const KasaUrun u = gelenler.urun(i);
                degisti = (u.satisaAcik ? koy(u) : kaldir(u.id)) || degisti;
            }
            for (qint64 id : std::as_const(silinenler))
                degisti = kaldir(id) || degisti;
            if (aradakiler)
                for (const auto &[id, urun] : *aradakiler)
                    degisti = (urun ? koy(*urun) : kaldir(id)) || degisti;
        } else {
            // Many products: a worker takes them into a new block while the copy as it was goes
            // on answering; what changes meanwhile is made again on the new block.
            KasaUrunGuncellemesi g;
            g.blok = blok_;
            g.blokDisi = blokDisi_;
            g.ek = ek_;
            g.gelenler = std::move(gelenler);
            g.silinenler = silinenler;
            g.tamListe = tamListe;
            g.bitti = bitti;
            g.sayfaAdedi = sayfaAdedi;
            g.toplamlarEsit = toplamlarEsit;
            g.ilkToplam = ilkToplam;
            g.birlestir = ek_.size() > kEkSiniri;
            // What changed while the pages were read stays among what is made again.
            if (!aradakiler_)
                aradakiler_.emplace();
            iscide_ = true;
            QFuture<KasaUrunGuncellemeSonucu> is = QtConcurrent::run(
                ksKatalogHavuzu(), [g = std::move(g)]() mutable { return ksUrunGuncelle(std::move(g)); });
            const KasaUrunGuncellemeSonucu sonuc = co_await is;
            if (!ben)
                co_return;
            iscide_ = false;
            auto aradakiler = std::exchange(aradakiler_, std::nullopt);
            if (kapatildi_) {
                senkronda_ = false;
                Q_EMIT senkronBitti();
                co_return;
            }
            tamamMi = sonuc.tamamMi;
            degisti = sonuc.degisti;
            if (sonuc.blok) {
                blokAyarla(sonuc.blok, &sonuc.gorunumler);
                gorunumlerGecerli = true;
                for (const auto &[id, urun] : std::as_const(*aradakiler))
                    if (urun ? koy(*urun) : kaldir(id)) {
                        degisti = true;
                        gorunumlerGecerli = false;
                    }
            }
        }
        if (tamListe) {
            if (tamamMi) {
                sonTam_ = simdi();
                tamGerekli_ = false;
                diskKirli_ = true;
            } else {
                tamGerekli_ = true;
            }
        }
        surum_ = yeniSurum;
        hata_.reset();
        sonBasari_ = simdi();
        if (degisti)
            degistiIsaretle(gorunumlerGecerli);
        else if (diskKirli_)
            diskPlanla();
        if (buyuk)
            ksBosBellegiBirak();
    }
    senkronda_ = false;
    bildir();
    Q_EMIT senkronBitti();
}

void KasaUrunOnbellegi::blokAyarla(std::shared_ptr<const KasaUrunBlogu> blok,
                                   const KasaBlokGorunumleri *gorunumler) {
    // The old block and its views are freed on the catalogue worker, a frame's worth of work at a
    // large catalogue; handed over in the next turn, once the grid has let go of its rows.
    if (blok_) {
        if (eskiler_.isEmpty())
            QTimer::singleShot(0, this, [this] { eskileriBirak(); });
        eskiBuyuk_ = eskiBuyuk_ || blok_->size() >= kBuyukKatalog;
        eskiler_.append(KasaUrunListesi(std::move(blok_), {}, {}));
        for (std::optional<KasaUrunListesi> *memo : {&tumu_, &favoriler_})
            if (*memo)
                eskiler_.append(**memo);
        eskiler_.append(kategoriListeleri_.values());
    }
    blok_ = std::move(blok);
    blokDisi_.assign(size_t(blok_ ? blok_->size() : 0), false);
    blokDisiAdet_ = 0;
    ek_.clear();
    ekBarkodlar_.clear();
    ekAnahtarlar_.clear();
    ortakMetinler_.clear();
    memolariBirak();
    if (gorunumler) {
        tumu_ = gorunumler->tumu;
        favoriler_ = gorunumler->favoriler;
        kategoriler_ = gorunumler->kategoriler;
    }
}

void KasaUrunOnbellegi::eskileriBirak() {
    // A large block's heap goes back to the system after it, as after the catalogue's work.
    const bool buyuk = std::exchange(eskiBuyuk_, false);
    ksKatalogHavuzu()->start([eskiler = std::exchange(eskiler_, {}), buyuk]() mutable {
        eskiler.clear();
        if (buyuk)
            ksBosBellegiBirak();
    });
}

bool KasaUrunOnbellegi::koy(const KasaUrun &gelen) {
    const auto it = ek_.constFind(gelen.id);
    if (it != ek_.constEnd()) {
        if (it->constFirst() == gelen)
            return false;
        ekBarkodlariSil(it->constFirst());
    } else if (const qsizetype yer = blok_ ? blok_->bul(gelen.id) : -1; blokta(yer)) {
        if (blok_->esit(yer, gelen))
            return false;
        blokDisi_[size_t(yer)] = true;
        ++blokDisiAdet_;
    }
    KasaUrun urun = gelen;
    urun.birim = ortakMetin(urun.birim);
    urun.satisBirimi = ortakMetin(urun.satisBirimi);
    urun.kategori = ortakMetin(urun.kategori);
    ek_.insert(urun.id, KasaUrunListesi::Tutamak{urun});
    ekAnahtarlar_.remove(urun.id);
    ekBarkodlariYaz(urun);
    if (aradakiler_)
        aradakiler_->append({urun.id, urun});
    return true;
}

QString KasaUrunOnbellegi::ortakMetin(const QString &metin) {
    if (metin.isEmpty())
        return metin;
    const auto it = ortakMetinler_.constFind(metin);
    if (it != ortakMetinler_.cend())
        return *it;
    return *ortakMetinler_.insert(metin);
}

bool KasaUrunOnbellegi::kaldir(qint64 id) {
    const auto it = ek_.find(id);
    if (it != ek_.end()) {
        ekBarkodlariSil(it->constFirst());
        ek_.erase(it);
        ekAnahtarlar_.remove(id);
    } else if (const qsizetype yer = blok_ ? blok_->bul(id) : -1; blokta(yer)) {
        blokDisi_[size_t(yer)] = true;
        ++blokDisiAdet_;
    } else {
        return false;
    }
    if (aradakiler_)
        aradakiler_->append({id, std::nullopt});
    return true;
}

void KasaUrunOnbellegi::ekBarkodlariSil(const KasaUrun &urun) {
    for (const QString &b : urun.tumBarkodlar()) {
        const auto it = ekBarkodlar_.find(b);
        if (it != ekBarkodlar_.end() && it->removeAll(urun.id) > 0 && it->isEmpty())
            ekBarkodlar_.erase(it);
    }
}

void KasaUrunOnbellegi::ekBarkodlariYaz(const KasaUrun &urun) {
    for (const QString &b : urun.tumBarkodlar()) {
        QList<qint64> &idler = ekBarkodlar_[b];
        if (!idler.contains(urun.id))
            idler.insert(std::lower_bound(idler.begin(), idler.end(), urun.id) - idler.begin(), urun.id);
    }
}

const QString &KasaUrunOnbellegi::ekAnahtari(const KasaUrun &urun) const {
    auto it = ekAnahtarlar_.constFind(urun.id);
    if (it == ekAnahtarlar_.constEnd())
        it = ekAnahtarlar_.insert(urun.id, ksAramaAnahtari(urun.ad));
    return *it;
}

const KasaUrunListesi &KasaUrunOnbellegi::tumu() const {
    if (!tumu_) {
        // The block's places still in it, in its name order, merged with the products held
        // whole beside it, by folded title (code value), then id.
        std::vector<std::pair<QString, qint64>> ekSira;
        ekSira.reserve(size_t(ek_.size()));
        for (const KasaUrunListesi::Tutamak &t : ek_)
            ekSira.emplace_back(ekAnahtari(t.constFirst()), t.constFirst().id);
        std::sort(ekSira.begin(), ekSira.end());
        QList<qint32> yerler;
        QList<KasaUrunListesi::Tutamak> tekler;
        yerler.reserve(adet());
        tekler.reserve(ek_.size());
        const qsizetype n = blok_ ? blok_->size() : 0;
        size_t e = 0;
        for (qsizetype i = 0; i <= n; ++i) {
            if (i < n && !blokta(i))
                continue;
            while (e < ekSira.size()) {
                if (i < n) {
                    const int k = blok_->dizin().anahtar(i).compare(ekSira[e].first);
                    if (k < 0 || (k == 0 && blok_->id(i) < ekSira[e].second))
                        break;
                }
                yerler.append(-1 - qint32(tekler.size()));
                tekler.append(ek_.value(ekSira[e].second));
                ++e;
            }
            if (i < n)
                yerler.append(qint32(i));
        }
        tumu_ = KasaUrunListesi(blok_, std::move(yerler), std::move(tekler));
    }
    return *tumu_;
}

const KasaUrunListesi &KasaUrunOnbellegi::favoriler() const {
    if (!favoriler_)
        favoriler_ = ksFavoriSecimi(tumu());
    return *favoriler_;
}

QCoro::Task<> KasaUrunOnbellegi::dosyadanAc() {
    QPointer<KasaUrunOnbellegi> ben(this);
    // Read product by product into the compact form on the catalogue worker, where the block is
    // made next: the file's text, its tree and the products whole are never held at once.
    auto okunan = std::make_shared<KasaUrunBlogu::Yapici>();
    std::function<void(KasaUrun)> urun = [okunan](KasaUrun u) {
        if (u.id > 0 && u.satisaAcik)
            okunan->ekle(u);
    };
    const std::optional<KasaUrunDosyasi> okuma =
        co_await yerel_.urunOkuParcali(firma_, std::move(urun), ksKatalogHavuzu());
    if (!ben || kapatildi_ || !bos())
        co_return;
    // A damaged file reads as an empty one, whatever of it was read.
    const KasaUrunDosyasi dosya = okuma.value_or(KasaUrunDosyasi{});
    KasaUrunGuncellemesi g;
    if (okuma)
        g.gelenler = std::move(*okunan);
    okunan.reset();
    const bool buyuk = g.gelenler.size() >= kBuyukKatalog;
    QFuture<KasaUrunGuncellemeSonucu> is = QtConcurrent::run(
        ksKatalogHavuzu(), [g = std::move(g)]() mutable { return ksUrunGuncelle(std::move(g)); });
    const KasaUrunGuncellemeSonucu sonuc = co_await is;
    if (buyuk)
        ksBosBellegiBirak();
    // A sync or a scan's answer that came first is newer than the file.
    if (!ben || kapatildi_ || !bos())
        co_return;
    if (sonuc.blok)
        blokAyarla(sonuc.blok, &sonuc.gorunumler);
    else
        memolariBirak();
    surum_ = dosya.surum;
    sonTam_ = dosya.sonTam;
    bildir();
}

void KasaUrunOnbellegi::memolariBirak() {
    tumu_.reset();
    favoriler_.reset();
    kategoriler_.reset();
    kategoriListeleri_.clear();
}

void KasaUrunOnbellegi::degistiIsaretle(bool gorunumlerGecerli) {
    if (!gorunumlerGecerli)
        memolariBirak();
    diskKirli_ = true;
    diskPlanla();
}

void KasaUrunOnbellegi::diskPlanla() {
    if (!diskKirli_ || kapatildi_ || diskZamanlayici_->isActive())
        return;
    const qint64 gecen = sonDisk_.msecsTo(simdi());
    const qint64 aralik = ayarlar_.diskAraligi.count();
    diskZamanlayici_->start(int(std::clamp<qint64>(aralik - gecen, 0, aralik)));
}

void KasaUrunOnbellegi::diskeYaz() {
    if (!diskKirli_)
        return;
    diskKirli_ = false;
    sonDisk_ = simdi();
    // Not waited for: the store chains it before any later write or read of the file. The
    // products are made whole where the file is encoded.
    const bool buyuk = adet() >= kBuyukKatalog;
    QCoro::Task<> yazma = yerel_.urunYaz(firma_, surum_, tumu(), sonTam_);
    if (buyuk)
        yazVeBellegiBirak(std::move(yazma));
}

void KasaUrunOnbellegi::bildir() {
    if (!kapatildi_)
        Q_EMIT degisti();
}

void KasaUrunOnbellegi::kapat() {
    if (kapatildi_)
        return;
    diskZamanlayici_->stop();
    if (diskKirli_)
        diskeYaz();
    kapatildi_ = true;
}

QCoro::Task<> KasaUrunOnbellegi::ac() {
    QPointer<KasaUrunOnbellegi> ben(this);
    co_await dosyadanAc();
    if (!ben || kapatildi_)
        co_return;
    // Both start before either is awaited.
    QCoro::Task<> baslangicIsi = baslangicYukle();
    QCoro::Task<> senkronIsi = senkron();
    co_await std::move(baslangicIsi);
    co_await std::move(senkronIsi);
}

QCoro::Task<> KasaUrunOnbellegi::baslangicYukle() {
    if (!baslangicGetir_ || kapatildi_)
        co_return;
    QPointer<KasaUrunOnbellegi> ben(this);
    std::optional<KasaBaslangic> gelen;
    std::optional<KsHata> hata;
    try {
        auto getir = baslangicGetir_;
        gelen = co_await getir();
    } catch (...) {
        hata = KsHata::den(std::current_exception());
    }
    if (!ben || kapatildi_)
        co_return;
    if (gelen)
        baslangic_ = gelen;
    if (baslangicAlici_)
        baslangicAlici_(gelen, hata);
    if (gelen)
        bildir();
}

QList<KasaUrun> KasaUrunOnbellegi::ara(const QString &metin) const {
    const QString aranan = ksAramaAnahtari(metin);
    if (aranan.isEmpty() || bos())
        return {};
    const QStringList kelimeler = aranan.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString ham = metin.trimmed();
    // The block's walk and the products held beside it, merged in name order.
    const QList<KasaAramaDizini::Isabet> bloktakiler =
        blok_ ? blok_->dizin().ara(ham, kelimeler, kAramaDurak, blokDisiAdet_ ? &blokDisi_ : nullptr)
              : QList<KasaAramaDizini::Isabet>();
    struct EkIsabet {
        const QString *anahtar;
        const KasaUrun *urun;
        bool barkodla;
    };
    std::vector<EkIsabet> ekte;
    for (const KasaUrunListesi::Tutamak &t : ek_) {
        const KasaUrun &u = t.constFirst();
        const QString &k = ekAnahtari(u);
        const QStringList barkodlar = u.tumBarkodlar();
        if (std::any_of(barkodlar.cbegin(), barkodlar.cend(),
                        [&ham](const QString &b) { return b.startsWith(ham); }))
            ekte.push_back({&k, &u, true});
        else if (std::all_of(kelimeler.cbegin(), kelimeler.cend(),
                             [&k](const QString &w) { return k.contains(w); }))
            ekte.push_back({&k, &u, false});
    }
    std::sort(ekte.begin(), ekte.end(), [](const EkIsabet &a, const EkIsabet &b) {
        const int k = QString::compare(*a.anahtar, *b.anahtar, Qt::CaseSensitive);
        return k != 0 ? k < 0 : a.urun->id < b.urun->id;
    });

    QList<KasaUrun> barkodla, adla;
    qsizetype b = 0;
    size_t e = 0;
    for (qsizetype sayi = 0; sayi < kAramaDurak && (b < bloktakiler.size() || e < ekte.size()); ++sayi) {
        bool ekOnce = e < ekte.size();
        if (ekOnce && b < bloktakiler.size()) {
            const qsizetype yer = bloktakiler.at(b).yer;
            const int k = blok_->dizin().anahtar(yer).compare(*ekte[e].anahtar);
            ekOnce = k > 0 || (k == 0 && blok_->id(yer) > ekte[e].urun->id);
        }
        QList<KasaUrun> &grup = (ekOnce ? ekte[e].barkodla : bloktakiler.at(b).barkodla) ? barkodla : adla;
        if (grup.size() < kAramaSonuc)
            grup.append(ekOnce ? *ekte[e].urun : blok_->urun(bloktakiler.at(b).yer));
        ekOnce ? ++e : ++b;
    }
    QList<KasaUrun> sonuc = barkodla;
    sonuc.append(adla.mid(0, kAramaSonuc - sonuc.size()));
    return sonuc.mid(0, kAramaSonuc);
}

void KasaUrunOnbellegi::isle(const KasaUrun &urun) {
    if (urun.id <= 0 || urun.kasadaDegil || kapatildi_)
        return;
    const bool degisti = urun.satisaAcik ? koy(urun) : kaldir(urun.id);
    if (!degisti)
        return;
    degistiIsaretle();
    bildir();
}

void KasaUrunOnbellegi::cikar(qint64 id) {
    if (kapatildi_ || !kaldir(id))
        return;
    degistiIsaretle();
    bildir();
}

QCoro::Task<> KasaUrunOnbellegi::urunTazele(qint64 id) {
    const std::optional<KasaUrun> eski = urun(id);
    if (!eski)
        co_return;
    const QStringList barkodlar = eski->tumBarkodlar();
    const QString kod = barkodlar.isEmpty() ? QString() : barkodlar.first();
    std::optional<KasaUrun> gelen;
    if (!kod.isEmpty()) {
        if (!tara_)
            co_return;
        QPointer<KasaUrunOnbellegi> ben(this);
        try {
            auto tara = tara_;
            const KasaTaramaSonucu sonuc = co_await tara(kod);
            gelen = sonuc.urun;
        } catch (...) {
            co_return; // a failed refresh changes nothing
        }
        if (!ben || kapatildi_)
            co_return;
    }
    if (gelen && gelen->id == id) {
        isle(*gelen);
        co_return;
    }
    if (gelen)
        isle(*gelen);
    cikar(id);
}

const QStringList &KasaUrunOnbellegi::kategoriler() const {
    if (!kategoriler_)
        kategoriler_ = ksKategoriAdlari(blok_.get(), &blokDisi_, ek_);
    return *kategoriler_;
}

const KasaUrunListesi &KasaUrunOnbellegi::kategoride(const QString &ad) const {
    auto it = kategoriListeleri_.find(ad);
    if (it == kategoriListeleri_.end()) {
        const KasaUrunListesi &hepsi = tumu();
        QList<qsizetype> yerler;
        for (qsizetype i = 0; i < hepsi.size(); ++i)
            if (hepsi.kategori(i) == ad)
                yerler.append(i);
        it = kategoriListeleri_.insert(ad, hepsi.secim(yerler));
    }
    return *it;
}

} // namespace tarvix
