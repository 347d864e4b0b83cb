#include "app/ekranlar/depo/hareketler_denetleyici.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

HareketlerDenetleyici::HareketlerDenetleyici(Kapsayici &oturum, HareketSorgusu sorgu, QObject *ust)
    : QObject(ust), oturum_(oturum), sorgu_(std::move(sorgu)),
      secenekler_(hareketSecenekleriProvider(oturum).izle(0)) {
    arama_.setSingleShot(true);
    arama_.setTimerType(Qt::PreciseTimer);
    arama_.setInterval(kAramaBeklemesi);
    connect(&arama_, &QTimer::timeout, this, [this] { filtrele(sorgu_.kopya({.q = bekleyenArama_})); });
    connect(&secenekler_.sinyal(), &SaglayiciSinyali::degisti, this, &HareketlerDenetleyici::degisti);
    sayfa_ = hareketListesiProvider(oturum).izle(sorgu_);
    sayfaBagi_ =
        connect(&sayfa_.sinyal(), &SaglayiciSinyali::degisti, this, &HareketlerDenetleyici::sayfaDegisti);
    if (sayfa_.durum().deger)
        sonListe_ = sayfa_.durum().deger;
}

HareketlerDenetleyici::~HareketlerDenetleyici() = default;

const HareketSecenekleri *HareketlerDenetleyici::secenekler() const {
    const auto &d = secenekler_.durum();
    return d.deger ? &*d.deger : nullptr;
}

bool HareketlerDenetleyici::yazabilir() const {
    const HareketSecenekleri *s = secenekler();
    return s && s->yazabilir;
}

bool HareketlerDenetleyici::yukleniyor() const {
    return sayfa_.durum().yukleniyor;
}

std::exception_ptr HareketlerDenetleyici::hata() const {
    return sonListe_ ? nullptr : sayfa_.durum().hata;
}

void HareketlerDenetleyici::sayfaDegisti() {
    if (sayfa_.durum().deger)
        sonListe_ = sayfa_.durum().deger;
    Q_EMIT degisti();
}

void HareketlerDenetleyici::filtrele(const HareketSorgusu &sorgu) {
    arama_.stop();
    if (sorgu == sorgu_)
        return;
    sorgu_ = sorgu;
    // The old entry is let go only after the new one is watched, so an equal query reuses its page.
    HareketListesiSaglayici::Izleme yeni = hareketListesiProvider(oturum_).izle(sorgu_);
    disconnect(sayfaBagi_);
    sayfa_ = std::move(yeni);
    sayfaBagi_ =
        connect(&sayfa_.sinyal(), &SaglayiciSinyali::degisti, this, &HareketlerDenetleyici::sayfaDegisti);
    sayfaDegisti();
}

void HareketlerDenetleyici::temizle() {
    Q_EMIT aramaMetni(QString());
    filtrele(HareketSorgusu());
}

void HareketlerDenetleyici::tazele() {
    hareketSecenekleriProvider(oturum_).yenile(0);
    hareketListesiProvider(oturum_).yenile(sorgu_);
}

void HareketlerDenetleyici::aramaDegisti(const QString &metin) {
    arama_.stop();
    const QString kirpik = metin.trimmed();
    if (kirpik == sorgu_.q)
        return;
    bekleyenArama_ = kirpik;
    arama_.start();
}

} // namespace tarvix
