#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

// Changed only by sayaciGuncelle, on the UI thread.
int gMesgul = 0;

} // namespace

KsIslemAkisiTemel::KsIslemAkisiTemel(Kalicilik kalicilik, KsYazma yazma, KsAkisAyari ayar, QObject *ust)
    : QObject(ust), kalicilik_(std::move(kalicilik)), yazma_(yazma), ayar_(ayar),
      bekleme_([](std::chrono::milliseconds sure) { return QCoro::sleepFor(sure); }) {}

KsIslemAkisiTemel::~KsIslemAkisiTemel() {
    kapat();
}

bool KsIslemAkisiTemel::yeniIslemeAcik() const {
    return asama_ != KsAkisAsamasi::gonderiliyor && asama_ != KsAkisAsamasi::belirsiz && !sorguluyor_;
}

void KsIslemAkisiTemel::kapat() {
    if (kapatildi_)
        return;
    kapatildi_ = true;
    sayaciGuncelle();
    disconnect(this, &KsIslemAkisiTemel::degisti, nullptr, nullptr);
}

int KsIslemAkisiTemel::mesgulSayisi() {
    return gMesgul;
}

void KsIslemAkisiTemel::sayaciGuncelle() {
    const bool mesgul = (asama_ == KsAkisAsamasi::gonderiliyor || sorguluyor_) && !kapatildi_;
    if (mesgul == sayildi_)
        return;
    sayildi_ = mesgul;
    gMesgul += mesgul ? 1 : -1;
}

void KsIslemAkisiTemel::bildir() {
    sayaciGuncelle();
    if (!kapatildi_)
        Q_EMIT degisti();
}

QCoro::Task<> KsIslemAkisiTemel::kaydiSil() {
    if (!kayitli_ || kapatildi_)
        co_return;
    kayitli_ = false;
    try {
        Kalicilik kalicilik = kalicilik_;
        if (kalicilik) {
            const std::optional<QString> yok;
            co_await kalicilik(yok);
        }
    } catch (...) {
        // The record stays on disk; the next start finds it and asks the server again.
    }
}

KsHata KsIslemAkisiTemel::geriYuklemeHatasi() const {
    return KsHata(ksBelirsizMetni(yazma_), std::nullopt, ApiErrorKind::unknown, Json::object(), QString(),
                  /*belirsiz=*/true, /*ucYok=*/false, yazma_);
}

KsHata KsIslemAkisiTemel::siniflandir(std::exception_ptr hata) const {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const KsHata &h) {
        if (h.sunucuKodu() == u"ISLEM_ID_CAKISMA")
            return h.belirsizOlarak(kCakisma);
        if (!h.belirsiz() && oncedenGonderildi_ && !h.yazilmadiginaKanit())
            return h.belirsizOlarak();
        return h;
    } catch (...) {
    }
    // Anything else broke while sending or reading the answer: nobody knows what the server did.
    return KsHata(ksBelirsizMetni(yazma_), std::nullopt, ApiErrorKind::invalidResponse, Json::object(),
                  QString(), /*belirsiz=*/true, /*ucYok=*/false, yazma_);
}

QCoro::Task<bool> KsIslemAkisiTemel::kaydiYaz(QString islemId) {
    try {
        Kalicilik kalicilik = kalicilik_;
        if (kalicilik) {
            const std::optional<QString> id = islemId;
            co_await kalicilik(id);
        }
    } catch (...) {
        co_return false;
    }
    co_return true;
}

void KsIslemAkisiTemel::kayitsizBitir() {
    // Nothing went out: a plain failure, and a new write may start at once.
    asama_ = KsAkisAsamasi::hata;
    islemId_.reset();
    hata_ = KsHata(kKayitYazilamadi, std::nullopt, ApiErrorKind::unknown, Json::object(), QString(),
                   /*belirsiz=*/false, /*ucYok=*/false, yazma_);
    bildir();
}

void KsIslemAkisiTemel::baslatilabilir() const {
    if (asama_ == KsAkisAsamasi::gonderiliyor || asama_ == KsAkisAsamasi::belirsiz || sorguluyor_)
        throw std::logic_error(kSurenIslem.toStdString());
}

QCoro::Task<std::optional<Json>> ksIslemSonucuSor(KasaAktarim &aktarim, QString islemId, QString tur) {
    const KasaIslemDurumu durum = co_await aktarim.islemDurumu(std::move(islemId));
    if (!durum.tamamlandiMi(tur))
        co_return std::nullopt;
    co_return durum.yanit;
}

const KsAkisAyari &kasaAkisAyariProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KsAkisAyari>();
}

} // namespace tarvix
