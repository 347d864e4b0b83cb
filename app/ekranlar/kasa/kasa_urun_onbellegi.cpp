#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"

#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_yerel.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <algorithm>

namespace tarvix {

KasaUrunOnbellegi::KasaUrunOnbellegi(qint64 firma, SayfaGetir sayfaGetir, KasaYerel &yerel, Ayarlar ayarlar,
                                     QObject *ust)
    : QObject(ust), firma_(firma), sayfaGetir_(std::move(sayfaGetir)), yerel_(yerel),
      ayarlar_(std::move(ayarlar)), sonDisk_(QDateTime::fromMSecsSinceEpoch(0)) {
    diskZamanlayici_ = new QTimer(this);
    diskZamanlayici_->setSingleShot(true);
    diskZamanlayici_->setTimerType(Qt::PreciseTimer);
    connect(diskZamanlayici_, &QTimer::timeout, this, [this] { diskeYaz(); });
}

KasaUrunOnbellegi::KasaUrunOnbellegi(qint64 firma, KasaIstemci &istemci, KasaYerel &yerel, QObject *ust)
    : KasaUrunOnbellegi(
          firma,
          [&istemci](QString degisenSonra, int sayfa) {
              return istemci.urunler(std::move(degisenSonra), sayfa);
          },
          yerel, Ayarlar{}, ust) {}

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
    return *it;
}

QList<KasaUrun> KasaUrunOnbellegi::barkodAdaylari(const QString &barkod) const {
    QList<KasaUrun> sonuc;
    for (qint64 id : barkodlar_.value(barkod.trimmed()))
        sonuc.append(urunler_.value(id));
    return sonuc;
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
                    degisti = cikar(u.id) || degisti;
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
                        degisti = cikar(id) || degisti;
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
                degisti = (u.satisaAcik ? koy(u) : cikar(u.id)) || degisti;
            }
        }
        for (qint64 id : std::as_const(silinenler))
            degisti = cikar(id) || degisti;
        surum_ = yeniSurum;
        hata_.reset();
        sonBasari_ = simdi();
        if (degisti)
            degistiIsaretle();
        else if (diskKirli_)
            diskPlanla();
    }
    senkronda_ = false;
    bildir();
    Q_EMIT senkronBitti();
}

bool KasaUrunOnbellegi::koy(const KasaUrun &urun) {
    const auto it = urunler_.constFind(urun.id);
    const bool vardi = it != urunler_.constEnd();
    if (vardi && *it == urun)
        return false;
    const bool adDegisti = !vardi || it->ad != urun.ad;
    if (vardi)
        barkodlariSil(*it);
    urunler_.insert(urun.id, urun);
    if (!vardi)
        sira_.insert(urun.id, ++sonSira_);
    if (adDegisti)
        anahtarlar_.insert(urun.id, ksAramaAnahtari(urun.ad));
    for (const QString &b : urun.tumBarkodlar()) {
        QList<qint64> &idler = barkodlar_[b];
        if (idler.contains(urun.id))
            continue;
        idler.insert(std::lower_bound(idler.begin(), idler.end(), urun.id), urun.id);
    }
    return true;
}

bool KasaUrunOnbellegi::cikar(qint64 id) {
    const auto it = urunler_.constFind(id);
    if (it == urunler_.constEnd())
        return false;
    const KasaUrun eski = *it;
    urunler_.erase(it);
    sira_.remove(id);
    anahtarlar_.remove(id);
    barkodlariSil(eski);
    return true;
}

void KasaUrunOnbellegi::barkodlariSil(const KasaUrun &urun) {
    for (const QString &b : urun.tumBarkodlar()) {
        const auto it = barkodlar_.find(b);
        if (it == barkodlar_.end())
            continue;
        it->removeAll(urun.id);
        if (it->isEmpty())
            barkodlar_.erase(it);
    }
}

QString KasaUrunOnbellegi::anahtar(const KasaUrun &urun) const {
    auto it = anahtarlar_.constFind(urun.id);
    if (it == anahtarlar_.constEnd())
        it = anahtarlar_.insert(urun.id, ksAramaAnahtari(urun.ad));
    return *it;
}

bool KasaUrunOnbellegi::adSirasi(const KasaUrun &a, const KasaUrun &b) const {
    const int k = QString::compare(anahtar(a), anahtar(b), Qt::CaseSensitive);
    return k != 0 ? k < 0 : a.id < b.id;
}

const QList<KasaUrun> &KasaUrunOnbellegi::tumu() const {
    if (!tumu_) {
        QList<KasaUrun> liste = urunler_.values();
        std::sort(liste.begin(), liste.end(),
                  [this](const KasaUrun &a, const KasaUrun &b) { return adSirasi(a, b); });
        tumu_ = std::move(liste);
    }
    return *tumu_;
}

const QList<KasaUrun> &KasaUrunOnbellegi::favoriler() const {
    if (!favoriler_) {
        QList<KasaUrun> liste;
        for (const KasaUrun &u : tumu())
            if (u.favori)
                liste.append(u);
        std::stable_sort(liste.begin(), liste.end(),
                         [](const KasaUrun &a, const KasaUrun &b) { return a.favSira < b.favSira; });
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
    tumu_.reset();
    favoriler_.reset();
    bildir();
}

void KasaUrunOnbellegi::degistiIsaretle() {
    tumu_.reset();
    favoriler_.reset();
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
        liste.append(urunler_.value(id));
    // Not waited for: the store chains it before any later write or read of the file.
    yerel_.urunYaz(firma_, surum_, std::move(liste), sonTam_);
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

} // namespace tarvix
