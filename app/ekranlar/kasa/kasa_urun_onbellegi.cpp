#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"

#include "app/core/is_havuzlari.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_arama_dizini.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvix {

namespace {

// From this many products on, taking a catalogue in or writing it out goes through several times
// its size in short-lived records (pages, their JSON, the file's JSON), and glibc keeps the freed
// heap for the process: it is handed back once the work is done.
constexpr int kBuyukKatalog = 10000;

void bosBellegiBirak() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Not waited for by the copy, which may be gone when the write ends.
QCoro::Task<> yazVeBellegiBirak(QCoro::Task<> yazma) {
    co_await std::move(yazma);
    bosBellegiBirak();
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

std::optional<KasaUrun> KasaUrunOnbellegi::urun(qint64 id) const {
    const auto it = urunler_.constFind(id);
    if (it == urunler_.constEnd())
        return std::nullopt;
    return it->first();
}

QList<KasaUrun> KasaUrunOnbellegi::barkodAdaylari(const QString &barkod) const {
    const auto it = barkodlar_.constFind(barkod.trimmed());
    return it == barkodlar_.constEnd() ? QList<KasaUrun>() : *it;
}

QCoro::Task<> KasaUrunOnbellegi::senkron(bool tam) {
    if (kapatildi_)
        co_return;
    if (senkronda_) {
        co_await qCoro(this, &KasaUrunOnbellegi::senkronBitti);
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
    QList<KasaUrun> gelenler;
    QList<qint64> silinenler;
    QString yeniSurum;
    bool tamListe = !delta;
    bool bitti = false;
    int sayfaAdedi = 0;
    bool toplamlarEsit = true;
    std::optional<qint64> ilkToplam;
    std::optional<KsHata> hata;
    try {
        for (int sayfa = 1; sayfa <= ayarlar_.enFazlaSayfa; ++sayfa) {
            SayfaGetir getir = sayfaGetir_;
            const KasaUrunSayfasi s = co_await getir(degisenSonra, sayfa);
            if (!ben || kapatildi_)
                break;
            ++sayfaAdedi;
            for (const Json &u : s.urunler)
                gelenler.append(KasaUrun::json(u));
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
    } catch (...) {
        hata = KsHata::den(std::current_exception());
    }
    if (!ben)
        co_return;
    if (kapatildi_) {
        senkronda_ = false;
        Q_EMIT senkronBitti();
        co_return;
    }

    if (hata) {
        // Pages are applied only when all have arrived: a failure leaves the copy as it was.
        hata_ = std::move(hata);
    } else {
        bool degisti = false;
        if (tamListe) {
            QSet<qint64> gorulen, tutulan;
            for (const KasaUrun &u : std::as_const(gelenler)) {
                if (u.id < 1)
                    continue;
                gorulen.insert(u.id);
                if (u.satisaAcik) {
                    tutulan.insert(u.id);
                    degisti = koy(u) || degisti;
                } else {
                    degisti = kaldir(u.id) || degisti;
                }
            }
            // Products missing from the listing are dropped only when it is certain the
            // listing was whole: one page, or every page agreeing on a count that matches.
            const bool tamamMi =
                bitti && (sayfaAdedi == 1 || (toplamlarEsit && ilkToplam && *ilkToplam == gorulen.size()));
            if (tamamMi) {
                const QList<qint64> idler = urunler_.keys();
                for (qint64 id : idler)
                    if (!tutulan.contains(id))
                        degisti = kaldir(id) || degisti;
                sonTam_ = simdi();
                tamGerekli_ = false;
                diskKirli_ = true;
            } else {
                tamGerekli_ = true;
            }
        } else {
            for (const KasaUrun &u : std::as_const(gelenler)) {
                if (u.id < 1)
                    continue;
                degisti = (u.satisaAcik ? koy(u) : kaldir(u.id)) || degisti;
            }
        }
        for (qint64 id : std::as_const(silinenler))
            degisti = kaldir(id) || degisti;
        surum_ = yeniSurum;
        hata_.reset();
        sonBasari_ = simdi();
        if (degisti)
            degistiIsaretle();
        else if (diskKirli_)
            diskPlanla();
    }
    const bool buyuk = gelenler.size() >= kBuyukKatalog;
    gelenler = {};
    if (buyuk)
        bosBellegiBirak();
    senkronda_ = false;
    bildir();
    Q_EMIT senkronBitti();
}

bool KasaUrunOnbellegi::koy(const KasaUrun &gelen) {
    const auto it = urunler_.constFind(gelen.id);
    const bool vardi = it != urunler_.constEnd();
    if (vardi && it->first() == gelen)
        return false;
    KasaUrun urun = gelen;
    urun.birim = ortakMetin(urun.birim);
    urun.satisBirimi = ortakMetin(urun.satisBirimi);
    urun.kategori = ortakMetin(urun.kategori);
    const bool adDegisti = !vardi || it->first().ad != urun.ad;
    if (vardi)
        barkodlariSil(it->first());
    urunler_.insert(urun.id, KasaUrunListesi::Tutamak{urun});
    if (!vardi)
        sira_.insert(urun.id, ++sonSira_);
    if (adDegisti)
        anahtarlar_.insert(urun.id, ksAramaAnahtari(urun.ad));
    for (const QString &b : urun.tumBarkodlar()) {
        QList<qint64> idler = barkodIdleri(b);
        if (idler.contains(urun.id))
            continue;
        idler.insert(std::lower_bound(idler.begin(), idler.end(), urun.id), urun.id);
        barkodYaz(b, idler);
    }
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
    const auto it = urunler_.constFind(id);
    if (it == urunler_.constEnd())
        return false;
    const KasaUrun eski = it->first();
    urunler_.erase(it);
    sira_.remove(id);
    anahtarlar_.remove(id);
    barkodlariSil(eski);
    return true;
}

void KasaUrunOnbellegi::barkodlariSil(const KasaUrun &urun) {
    for (const QString &b : urun.tumBarkodlar()) {
        QList<qint64> idler = barkodIdleri(b);
        if (idler.removeAll(urun.id) > 0)
            barkodYaz(b, idler);
    }
}

QList<qint64> KasaUrunOnbellegi::barkodIdleri(const QString &barkod) const {
    QList<qint64> idler;
    for (const KasaUrun &u : barkodlar_.value(barkod))
        idler.append(u.id);
    return idler;
}

void KasaUrunOnbellegi::barkodYaz(const QString &barkod, const QList<qint64> &idler) {
    if (idler.isEmpty()) {
        barkodlar_.remove(barkod);
    } else if (idler.size() == 1) {
        barkodlar_.insert(barkod, urunler_.value(idler.first()));
    } else {
        QList<KasaUrun> adaylar;
        adaylar.reserve(idler.size());
        for (const qint64 id : idler)
            adaylar.append(urunler_.value(id).first());
        barkodlar_.insert(barkod, adaylar);
    }
}

QString KasaUrunOnbellegi::anahtar(const KasaUrun &urun) const {
    auto it = anahtarlar_.constFind(urun.id);
    if (it == anahtarlar_.constEnd())
        it = anahtarlar_.insert(urun.id, ksAramaAnahtari(urun.ad));
    return *it;
}

const KasaUrunListesi &KasaUrunOnbellegi::tumu() const {
    if (!tumu_) {
        // Sorted by the folded titles once looked up, not one lookup per comparison.
        struct Sira {
            QString anahtar;
            qint64 id;
            const KasaUrunListesi::Tutamak *tek;
        };
        std::vector<Sira> sira;
        sira.reserve(size_t(urunler_.size()));
        for (auto it = urunler_.cbegin(); it != urunler_.cend(); ++it)
            sira.push_back(Sira{anahtar(it->constFirst()), it.key(), &it.value()});
        std::sort(sira.begin(), sira.end(), [](const Sira &a, const Sira &b) {
            const int k = QString::compare(a.anahtar, b.anahtar, Qt::CaseSensitive);
            return k != 0 ? k < 0 : a.id < b.id;
        });
        KasaUrunListesi liste;
        liste.reserve(qsizetype(sira.size()));
        tumuAnahtar_.clear();
        tumuAnahtar_.reserve(qsizetype(sira.size()));
        for (const Sira &s : sira) {
            liste.append(*s.tek);
            tumuAnahtar_.append(s.anahtar);
        }
        tumu_ = std::move(liste);
    }
    return *tumu_;
}

const KasaUrunListesi &KasaUrunOnbellegi::favoriler() const {
    if (!favoriler_) {
        const KasaUrunListesi &hepsi = tumu();
        QList<qsizetype> yerler;
        for (qsizetype i = 0; i < hepsi.size(); ++i)
            if (hepsi.at(i).favori)
                yerler.append(i);
        std::stable_sort(yerler.begin(), yerler.end(), [&hepsi](qsizetype a, qsizetype b) {
            return hepsi.at(a).favSira < hepsi.at(b).favSira;
        });
        KasaUrunListesi liste;
        liste.reserve(yerler.size());
        for (qsizetype i : std::as_const(yerler))
            liste.append(hepsi.tutamak(i));
        favoriler_ = std::move(liste);
    }
    return *favoriler_;
}

QCoro::Task<> KasaUrunOnbellegi::dosyadanAc() {
    QPointer<KasaUrunOnbellegi> ben(this);
    const KasaUrunDosyasi dosya = co_await yerel_.urunOku(firma_);
    if (!ben || kapatildi_ || !urunler_.isEmpty())
        co_return;
    for (const KasaUrun &u : dosya.urunler)
        if (u.id > 0 && u.satisaAcik)
            koy(u);
    surum_ = dosya.surum;
    sonTam_ = dosya.sonTam;
    memolariBirak();
    bildir();
}

void KasaUrunOnbellegi::memolariBirak() {
    tumu_.reset();
    favoriler_.reset();
    tumuAnahtar_.clear();
    dizin_.reset();
    ++nesil_;
    kategoriler_.reset();
    kategoriListeleri_.clear();
    dizinPlanla();
}

void KasaUrunOnbellegi::dizinPlanla() {
    // One build for the changes of one turn of the event loop.
    if (dizinPlanli_ || kapatildi_)
        return;
    dizinPlanli_ = true;
    QTimer::singleShot(0, this, [this] {
        dizinPlanli_ = false;
        dizinKur();
    });
}

QCoro::Task<> KasaUrunOnbellegi::dizinKur() {
    if (kapatildi_ || dizin_ || urunler_.isEmpty())
        co_return;
    QPointer<KasaUrunOnbellegi> ben(this);
    const quint64 nesil = nesil_;
    // Copies share the products and titles, which nothing changes: a change makes new ones.
    QFuture<std::shared_ptr<const KasaAramaDizini>> is =
        QtConcurrent::run(arkaPlanHavuzu(), [liste = tumu(), anahtarlar = tumuAnahtar_] {
            return std::make_shared<const KasaAramaDizini>(liste, anahtarlar);
        });
    std::shared_ptr<const KasaAramaDizini> dizin = co_await is;
    if (!ben || kapatildi_ || nesil != nesil_ || dizin_)
        co_return;
    dizin_ = std::move(dizin);
}

const KasaAramaDizini &KasaUrunOnbellegi::dizin() const {
    if (!dizin_) {
        const KasaUrunListesi &liste = tumu();
        dizin_ = std::make_shared<const KasaAramaDizini>(liste, tumuAnahtar_);
    }
    return *dizin_;
}

void KasaUrunOnbellegi::degistiIsaretle() {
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
    QList<qint64> idler = urunler_.keys();
    std::sort(idler.begin(), idler.end(),
              [this](qint64 a, qint64 b) { return sira_.value(a) < sira_.value(b); });
    QList<KasaUrun> liste;
    liste.reserve(idler.size());
    for (qint64 id : idler)
        liste.append(urunler_.value(id).constFirst());
    // Not waited for: the store chains it before any later write or read of the file.
    const bool buyuk = liste.size() >= kBuyukKatalog;
    QCoro::Task<> yazma = yerel_.urunYaz(firma_, surum_, std::move(liste), sonTam_);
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
    if (aranan.isEmpty())
        return {};
    const QStringList kelimeler = aranan.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const KasaUrunListesi &liste = tumu();
    if (liste.isEmpty())
        return {};
    const KasaAramaDizini::Isabetler isabet = dizin().ara(metin.trimmed(), kelimeler, kAramaDurak);
    QList<KasaUrun> sonuc;
    sonuc.reserve(kAramaSonuc);
    for (const QList<qsizetype> *grup : {&isabet.barkodla, &isabet.adla})
        for (qsizetype i : *grup) {
            if (sonuc.size() >= kAramaSonuc)
                return sonuc;
            sonuc.append(liste.at(i));
        }
    return sonuc;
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
    if (!kategoriler_) {
        QHash<QString, QString> katlanmis; // name → folded
        for (const KasaUrunListesi::Tutamak &tek : urunler_) {
            const KasaUrun &u = tek.constFirst();
            if (!u.kategori.isEmpty() && !katlanmis.contains(u.kategori))
                katlanmis.insert(u.kategori, ksAramaAnahtari(u.kategori));
        }
        QStringList adlar = katlanmis.keys();
        std::sort(adlar.begin(), adlar.end(), [&katlanmis](const QString &a, const QString &b) {
            return katlanmis.value(a) < katlanmis.value(b);
        });
        kategoriler_ = std::move(adlar);
    }
    return *kategoriler_;
}

const KasaUrunListesi &KasaUrunOnbellegi::kategoride(const QString &ad) const {
    auto it = kategoriListeleri_.find(ad);
    if (it == kategoriListeleri_.end()) {
        const KasaUrunListesi &hepsi = tumu();
        KasaUrunListesi liste;
        for (qsizetype i = 0; i < hepsi.size(); ++i)
            if (hepsi.at(i).kategori == ad)
                liste.append(hepsi.tutamak(i));
        it = kategoriListeleri_.insert(ad, std::move(liste));
    }
    return *it;
}

} // namespace tarvix
