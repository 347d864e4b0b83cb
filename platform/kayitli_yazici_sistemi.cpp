/*
 * Answers printer calls from queues held in lists and turns submitted jobs into records a test can
 * read back. The setters prepare queues and failures, the job calls look the queue up by name and
 * then either return a failure or append a record, and the getters hand out copies of those
 * records. One mutex guards all of this state, so setters, jobs and getters may run on different
 * threads.
 */
#include "platform/kayitli_yazici_sistemi.h"

#include <QFile>

namespace tarvix {

void KayitliYaziciSistemi::yaziciEkle(const QString &ad, bool ag, int dpi) {
    QMutexLocker k(&kilit_);
    // A name added twice is kept twice: yazicilar() lists both, while lookups by name find the
    // first.
    kuyruklar_.append({{ad, ag}, dpi, {}});
}

void KayitliYaziciSistemi::varsayilaniAyarla(const QString &ad) {
    QMutexLocker k(&kilit_);
    varsayilan_ = ad;
}

void KayitliYaziciSistemi::durumAyarla(const QString &ad, const YaziciDurumBilgisi &durum) {
    QMutexLocker k(&kilit_);
    // Reaches all queues with this name; an unknown name changes nothing.
    for (Kuyruk &q : kuyruklar_) {
        if (q.kayit.ad == ad)
            q.durum = durum;
    }
}

void KayitliYaziciSistemi::listeHatasiAyarla(bool hata) {
    QMutexLocker k(&kilit_);
    listeHatasi_ = hata;
}

void KayitliYaziciSistemi::yanitsizAyarla(bool yanitsiz) {
    QMutexLocker k(&kilit_);
    yanitsiz_ = yanitsiz;
}

void KayitliYaziciSistemi::isSonucuAyarla(IsSonucu sonuc) {
    QMutexLocker k(&kilit_);
    isSonucu_ = sonuc;
}

QList<KayitliYaziciSistemi::HamKayit> KayitliYaziciSistemi::hamIsler() const {
    QMutexLocker k(&kilit_);
    return hamIsler_;
}

QList<KayitliYaziciSistemi::SayfaKaydi> KayitliYaziciSistemi::sayfaIsleri() const {
    QMutexLocker k(&kilit_);
    return sayfaIsleri_;
}

// The caller must already hold kilit_: the mutex is not recursive, so locking here would deadlock.
// The pointer is good only while that lock is held, as a later append may move the queues.
const KayitliYaziciSistemi::Kuyruk *KayitliYaziciSistemi::bul(const QString &ad) const {
    for (const Kuyruk &q : kuyruklar_) {
        if (q.kayit.ad == ad)
            return &q;
    }
    return nullptr;
}

std::optional<QList<YaziciKaydi>> KayitliYaziciSistemi::yazicilar() {
    QMutexLocker k(&kilit_);
    if (listeHatasi_)
        return std::nullopt;
    QList<YaziciKaydi> liste;
    for (const Kuyruk &q : kuyruklar_)
        liste.append(q.kayit);
    return liste;
}

QString KayitliYaziciSistemi::varsayilan() {
    QMutexLocker k(&kilit_);
    return varsayilan_;
}

YaziciBulma KayitliYaziciSistemi::durum(const QString &ad, YaziciDurumBilgisi *bilgi) {
    QMutexLocker k(&kilit_);
    // Comes before the lookup, so even an unknown name gets SistemYanitsiz.
    if (yanitsiz_)
        return YaziciBulma::SistemYanitsiz;
    const Kuyruk *q = bul(ad);
    if (!q)
        return YaziciBulma::Bulunamadi;
    // bilgi may be null, and is left untouched unless the queue is found.
    if (bilgi)
        *bilgi = q->durum;
    return YaziciBulma::Bulundu;
}

std::optional<int> KayitliYaziciSistemi::dpi(const QString &ad) {
    QMutexLocker k(&kilit_);
    const Kuyruk *q = bul(ad);
    if (!q)
        return std::nullopt;
    return q->dpi;
}

IsSonucu KayitliYaziciSistemi::hamIs(const QString &ad, const QString &belgeAdi, const QByteArray &veri) {
    QMutexLocker k(&kilit_);
    if (!bul(ad))
        return IsSonucu::Bulunamadi;
    if (isSonucu_ != IsSonucu::Tamam)
        return isSonucu_;
    hamIsler_.append({ad, belgeAdi, veri});
    return IsSonucu::Tamam;
}

IsSonucu KayitliYaziciSistemi::sayfaIsi(const QString &ad, const QString &belgeAdi, QSizeF olcuMm, int dpi,
                                        const QList<BaskiSayfasi> &sayfalar) {
    QMutexLocker k(&kilit_);
    if (!bul(ad))
        return IsSonucu::Bulunamadi;
    // Checked before the set outcome: dpi 0 on a known queue gives CozunurlukYok whatever
    // isSonucuAyarla chose.
    if (dpi < 1)
        return IsSonucu::CozunurlukYok;
    if (isSonucu_ != IsSonucu::Tamam)
        return isSonucu_;
    sayfaIsleri_.append({ad, belgeAdi, olcuMm, dpi, sayfalar});
    return IsSonucu::Tamam;
}

QList<KayitliYaziciSistemi::DosyaKaydi> KayitliYaziciSistemi::dosyaIsleri() const {
    QMutexLocker k(&kilit_);
    return dosyaIsleri_;
}

int KayitliYaziciSistemi::dosyaIsi(const QString &ad, const QString &belgeAdi, const QString &yol,
                                   const QByteArray &bicim) {
    // Read before the lock is taken, so a slow disk does not hold up other callers.
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray veri = dosya.readAll();
    QMutexLocker k(&kilit_);
    if (!bul(ad) || isSonucu_ != IsSonucu::Tamam)
        return 0;
    dosyaIsleri_.append({ad, belgeAdi, bicim, veri});
    // The job number is the count of jobs recorded so far, this one included: after two raw jobs
    // and one page job, the first file job gets 4. It is never 0, which means failure.
    return int(hamIsler_.size() + sayfaIsleri_.size() + dosyaIsleri_.size());
}

} // namespace tarvix
