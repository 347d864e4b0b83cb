/*
 * Wraps the clients' throwing coroutines so that a failure comes back as a value instead of an
 * exception. Each method awaits one client call inside a try and fills either the success part or
 * the error of its result, so a view needs no try of its own.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_servisi.h"

#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

namespace tarvix {

// The calls touch this object only before their first wait: a view may go while one runs.

QCoro::Task<KasaFirmaAyarServisi::Okuma> KasaFirmaAyarServisi::oku(QString tur) {
    KasaIstemci *istemci = &istemci_;
    Okuma sonuc;
    try {
        sonuc.ayarlar = co_await istemci->ayarOku(std::move(tur));
    } catch (const std::exception &e) {
        // A load keeps the whole KsHata, where the writes below keep only its text.
        sonuc.hata = KsHata::den(e);
    }
    co_return sonuc;
}

QCoro::Task<KasaFirmaAyarServisi::Yazma> KasaFirmaAyarServisi::kaydet(QString tur, Json degerler) {
    // The client is a local of the coroutine, so it lasts until the task ends even if this service
    // goes during the wait.
    KasaFirmaAyarIstemci istemci(istemci_.aktarim());
    Yazma sonuc;
    try {
        sonuc.ayarlar = co_await istemci.ayarKaydet(std::move(tur), std::move(degerler));
    } catch (const std::exception &e) {
        sonuc.hata = ksHataMetni(e);
    }
    co_return sonuc;
}

QCoro::Task<KasaFirmaAyarServisi::LogoSonucu> KasaFirmaAyarServisi::logoYukle(QString dosyaAdi,
                                                                              QByteArray icerik) {
    KasaFirmaAyarIstemci istemci(istemci_.aktarim());
    LogoSonucu sonuc;
    try {
        sonuc.yol = co_await istemci.barkodLogoYukle(std::move(dosyaAdi), std::move(icerik));
        // Reached only when the upload did not throw, so tamam and hata are not both set.
        sonuc.tamam = true;
    } catch (const std::exception &e) {
        sonuc.hata = ksHataMetni(e);
    }
    co_return sonuc;
}

QCoro::Task<KasaFirmaAyarServisi::LogoSonucu> KasaFirmaAyarServisi::logoSil() {
    KasaFirmaAyarIstemci istemci(istemci_.aktarim());
    LogoSonucu sonuc;
    try {
        co_await istemci.barkodLogoSil();
        sonuc.tamam = true;
    } catch (const std::exception &e) {
        sonuc.hata = ksHataMetni(e);
    }
    co_return sonuc;
}

} // namespace tarvix
