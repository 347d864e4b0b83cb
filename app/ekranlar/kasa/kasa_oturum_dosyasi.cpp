/*
 * Decides when the session is read and written, and asks the veri_ callback for the data at the
 * moment of a write, so a delayed save holds the newest state. Calls go in the order oku, okundu,
 * then any number of planla or kaydet, and bitir last.
 */
#include "app/ekranlar/kasa/kasa_oturum_dosyasi.h"

#include "app/ekranlar/kasa/kasa_oturum_verisi.h"
#include "app/ekranlar/kasa/kasa_satis_saati.h"
#include "app/ekranlar/kasa/kasa_yerel.h"

#include <QPointer>

namespace tarvix {

KasaOturumDosyasi::KasaOturumDosyasi(KasaYerel &yerel, qint64 firma, qint64 kullanici, KasaSatisSaati &saat,
                                     std::function<KasaOturumVerisi()> veri, QObject *ust)
    : QObject(ust), yerel_(yerel), firma_(firma), kullanici_(kullanici), zamanlayici_(saat.zamanlayici()),
      veri_(std::move(veri)) {}

// Defined here because the unique_ptr needs the full timer type, which the header only declares.
KasaOturumDosyasi::~KasaOturumDosyasi() = default;

QCoro::Task<KasaOturumVerisi> KasaOturumDosyasi::oku() {
    KasaYerel *yerel = &yerel_;
    const qint64 firma = firma_, kullanici = kullanici_;
    co_return co_await yerel->oturumOku(firma, kullanici);
}

void KasaOturumDosyasi::planla() {
    if (!okundu_ || bitti_)
        return;
    zamanlayici_->kur(std::chrono::milliseconds(kKaydetMs), [this] { kaydet(); });
}

// Everything the write needs is copied before the wait, since the object may be destroyed
// meanwhile. The caller still gets the result then; only the signal is left out.
QCoro::Task<bool> KasaOturumDosyasi::kaydet() {
    zamanlayici_->iptal();
    QPointer<KasaOturumDosyasi> ben(this);
    KasaYerel *yerel = &yerel_;
    const qint64 firma = firma_, kullanici = kullanici_;
    KasaOturumVerisi veri = veri_();
    const bool tamam = co_await yerel->oturumYaz(firma, kullanici, std::move(veri));
    if (ben)
        Q_EMIT yazildi();
    co_return tamam;
}

void KasaOturumDosyasi::iptal() {
    zamanlayici_->iptal();
}

void KasaOturumDosyasi::bitir() {
    if (bitti_)
        return;
    bitti_ = true;
    if (zamanlayici_->kurulu()) {
        zamanlayici_->iptal();
        // Without waiting: the store outlives the screen and keeps the order of the writes.
        yerel_.oturumYaz(firma_, kullanici_, veri_());
    }
}

} // namespace tarvix
