#include "app/ekranlar/depo/urunler/urunler_denetleyici.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_tazeleme.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

UrunlerDenetleyici::UrunlerDenetleyici(Kapsayici &oturum, UrunSorgusu sorgu, QObject *ust)
    : QObject(ust), oturum_(oturum), sorgu_(std::move(sorgu)), baslik_(urunBasligiProvider(oturum).izle(0)) {
    arama_.setSingleShot(true);
    arama_.setTimerType(Qt::PreciseTimer);
    arama_.setInterval(kAramaBeklemesi);
    connect(&arama_, &QTimer::timeout, this, [this] { filtrele(sorgu_.kopya({.q = bekleyenArama_})); });
    connect(&baslik_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        ++baslikSurumu_;
        Q_EMIT degisti();
    });
    sayfa_ = urunListesiProvider(oturum).izle(sorgu_);
    sayfaBagi_ =
        connect(&sayfa_.sinyal(), &SaglayiciSinyali::degisti, this, &UrunlerDenetleyici::sayfaDegisti);
    if (sayfa_.durum().deger)
        sonListe_ = sayfa_.durum().deger;
    // A card written anywhere (the card dialog too, whatever it told its opener) shows here.
    connect(&depoTazelemeProvider(oturum), &DepoTazeleme::degisti, this, &UrunlerDenetleyici::tumunuTazele);
}

UrunlerDenetleyici::~UrunlerDenetleyici() = default;

const UrunBasligi *UrunlerDenetleyici::baslik() const {
    const auto &d = baslik_.durum();
    return d.deger ? &*d.deger : nullptr;
}

bool UrunlerDenetleyici::baslikYukleniyor() const {
    return baslik_.durum().yukleniyor;
}

bool UrunlerDenetleyici::yazabilir() const {
    const UrunBasligi *b = baslik();
    return b && b->yazabilir;
}

bool UrunlerDenetleyici::yukleniyor() const {
    return sayfa_.durum().yukleniyor;
}

std::exception_ptr UrunlerDenetleyici::hata() const {
    return sonListe_ ? nullptr : sayfa_.durum().hata;
}

void UrunlerDenetleyici::sayfaDegisti() {
    if (sayfa_.durum().deger)
        sonListe_ = sayfa_.durum().deger;
    Q_EMIT degisti();
}

void UrunlerDenetleyici::filtrele(const UrunSorgusu &sorgu) {
    arama_.stop();
    if (sorgu == sorgu_)
        return;
    sorgu_ = sorgu;
    // The old entry is let go only after the new one is watched, so an equal query reuses its page.
    UrunListesiSaglayici::Izleme yeni = urunListesiProvider(oturum_).izle(sorgu_);
    disconnect(sayfaBagi_);
    sayfa_ = std::move(yeni);
    sayfaBagi_ =
        connect(&sayfa_.sinyal(), &SaglayiciSinyali::degisti, this, &UrunlerDenetleyici::sayfaDegisti);
    sayfaDegisti();
}

void UrunlerDenetleyici::temizle() {
    Q_EMIT aramaMetni(QString());
    UrunSorgusu bos;
    bos.adet = sorgu_.adet;
    filtrele(bos);
}

void UrunlerDenetleyici::gelismisCevir() {
    gelismisAcik_ = !gelismisAcik_;
    Q_EMIT degisti();
}

void UrunlerDenetleyici::tazele() {
    urunBasligiProvider(oturum_).yenile(0);
    sayfayiTazele();
}

void UrunlerDenetleyici::tumunuTazele() {
    urunBasligiProvider(oturum_).yenile(0);
    sayfalariTazele();
}

void UrunlerDenetleyici::sayfayiTazele() {
    urunListesiProvider(oturum_).yenile(sorgu_);
}

void UrunlerDenetleyici::sayfalariTazele() {
    urunListesiProvider(oturum_).yenile();
}

void UrunlerDenetleyici::aramaDegisti(const QString &metin) {
    arama_.stop();
    const QString kirpik = metin.trimmed();
    if (kirpik == sorgu_.q)
        return;
    bekleyenArama_ = kirpik;
    arama_.start();
}

QCoro::Task<> UrunlerDenetleyici::matrisAyarla(bool acik) {
    if (matrisMesgul_)
        co_return;
    QPointer<UrunlerDenetleyici> ben(this);
    matrisMesgul_ = true;
    Q_EMIT degisti();
    std::exception_ptr hata;
    bool belirsiz = false;
    try {
        co_await depoIstemciProvider(oturum_).pazaryeriMatrisi(acik);
    } catch (const ApiException &e) {
        belirsiz = DepoIstemci::belirsiz(e);
        hata = std::current_exception();
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    matrisMesgul_ = false;
    // Also after a lost answer: the setting may have changed.
    if (!hata || belirsiz)
        sayfalariTazele();
    Q_EMIT degisti();
    if (hata)
        std::rethrow_exception(hata);
}

} // namespace tarvix
