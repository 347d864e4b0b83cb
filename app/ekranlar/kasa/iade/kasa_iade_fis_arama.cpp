// Finding the receipt a return is taken against, through the receipt history.
#include "app/ekranlar/kasa/iade/kasa_iade_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_istemci.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

#include <QDateTime>

namespace tarvix {

namespace {

// How many calendar days back a receipt may be found for a return.
constexpr int kAramaGunu = 90;

KasaIadeAdayi adaydan(const KasaGecmisSatiri &s) {
    return KasaIadeAdayi{
        .satisId = s.satisId, .fisNo = s.fisNo, .tarih = s.tarih, .kasiyer = s.kasiyer, .toplam = s.toplam};
}

} // namespace

// Runs one search at a time: it empties the form, asks the history for sales carrying the number,
// then either loads the single exact match through detayGetir, offers candidates in adaylar_, or
// leaves a reason in aramaMesaji_.
QCoro::Task<> KasaIadeDenetleyici::fisGetir() {
    const QString metin = fisNo_.trimmed();
    if (metin.isEmpty() || yukleniyor_ || mesgul())
        co_return;
    // The controller can be destroyed while the reply is awaited. The pointer then turns null, and
    // the coroutine leaves before it touches a member.
    QPointer<KasaIadeDenetleyici> ben(this);
    yukleniyor_ = true;
    aramaMesaji_.clear();
    // The previous receipt and its lines go before the request is sent, so a failed or empty
    // search cannot leave them on the form beside the new number.
    fis_.reset();
    adaylar_.clear();
    satirlar_.clear();
    bildir();

    const QDateTime simdi = QDateTime::currentDateTime();
    KasaGecmisSorgusu sorgu;
    sorgu.ilkGun = crGun(simdi.date().addDays(-kAramaGunu));
    sorgu.sonGun = crGun(simdi.date());
    sorgu.arama = metin;
    sorgu.fisNo = metin;
    sorgu.tur = QStringLiteral("satis");
    sorgu.sayfa = 1;
    KasaGecmisIstemci gecmisIstemci(istemci_->aktarim());
    std::optional<KasaGecmisSayfasi> sayfa;
    std::optional<KsHata> hata;
    // The outcome is kept in locals, reply or error, so that the one check of ben below covers
    // both before any member is written.
    try {
        KasaGecmisSayfasi alinan = co_await gecmisIstemci.gecmis(sorgu);
        sayfa = std::move(alinan);
    } catch (const std::exception &e) {
        hata = KsHata::den(e);
    }
    if (!ben)
        co_return;
    std::optional<KasaIadeAdayi> tek;
    if (hata) {
        aramaMesaji_ =
            hata->kod() == 403
                ? QStringLiteral("Fiş arama yetkiniz yok (sunucu fiş listesini yalnız satış ya da rapor "
                                 "yetkisine açıyor). Fişi \"Fiş geçmişi\"nden açtırın ya da yöneticinize "
                                 "başvurun.")
                : hata->mesaj();
    } else {
        // satislar holds each row that is not a return, tamEslesen only those whose number equals
        // the typed one. Trimming and upper case on both sides let " ab12 " match "AB12".
        QList<KasaIadeAdayi> satislar, tamEslesen;
        const QString aranan = metin.toUpper();
        for (const KasaGecmisSatiri &s : sayfa->satirlar) {
            // Returns are dropped here as well, although the query already asks for sales, because
            // a return must not become a candidate.
            if (s.tur == u"iade")
                continue;
            satislar.append(adaydan(s));
            if (s.fisNo.trimmed().toUpper() == aranan)
                tamEslesen.append(adaydan(s));
        }
        // With rows A12 and A123, typing A12 loads A12 directly. If only A123 comes back, it is
        // listed for the cashier to choose and is not loaded by itself, even as the sole row.
        if (tamEslesen.size() == 1) {
            tek = tamEslesen.first();
        } else if (tamEslesen.size() > 1) {
            adaylar_ = tamEslesen;
            aramaMesaji_ = QStringLiteral("Bu numarayla birden çok fiş var; iade edilecek fişi seçin.");
        } else if (!satislar.isEmpty()) {
            adaylar_ = satislar;
            aramaMesaji_ =
                QStringLiteral("Tam eşleşen fiş yok (numarayı eksiksiz okutun) — benzer fişlerden seçin.");
        } else if (sayfa->kapsam == u"kendi") {
            // In this scope an empty result does not prove that the receipt is missing, so the
            // message names the limits of the search.
            aramaMesaji_ =
                QStringLiteral("Bu numarayla satış fişi bulunamadı. Fiş araması yalnız kendi fişlerinizde "
                               "(son 48 saat) yapılabiliyor; başka kasiyerin ya da daha eski bir fiş için "
                               "rapor yetkisi gerekir.");
        } else {
            aramaMesaji_ = QStringLiteral("Bu numarayla satış fişi bulunamadı.");
        }
    }
    // The flag has to fall before the call below, since detayGetir returns at once while it is
    // set. That is why the match waits in tek instead of being loaded inside the branch above.
    yukleniyor_ = false;
    bildir();
    if (tek)
        co_await detayGetir(*tek);
}

// Loads the full receipt behind a candidate. The candidate is taken by value because the coroutine
// still reads it after the wait, when adaylar_ is cleared and a reference into that list would
// dangle.
QCoro::Task<> KasaIadeDenetleyici::detayGetir(KasaIadeAdayi aday) {
    if (yukleniyor_ || aday.satisId <= 0)
        co_return;
    QPointer<KasaIadeDenetleyici> ben(this);
    yukleniyor_ = true;
    aramaMesaji_.clear();
    bildir();
    KasaGecmisIstemci gecmisIstemci(istemci_->aktarim());
    std::optional<KasaFisDetayi> detay;
    QString hata;
    try {
        KasaFisDetayi alinan = co_await gecmisIstemci.fisDetay(aday.satisId);
        detay = std::move(alinan);
    } catch (const std::exception &e) {
        hata = ksHataMetni(e);
    }
    if (!ben)
        co_return;
    if (detay) {
        // The candidates go only once the detail has arrived; after a failed request they stay,
        // and the cashier can pick again.
        adaylar_.clear();
        fisYukle(*detay);
        // The number in the detail wins, and the candidate's fills in when that is empty. The
        // field and the loaded receipt are both completed, so they show the same number.
        fisNo_ = fis_ && !fis_->fisNo.isEmpty() ? fis_->fisNo : aday.fisNo;
        if (fis_ && fis_->fisNo.isEmpty())
            fis_->fisNo = aday.fisNo;
        if (satirlar_.isEmpty())
            aramaMesaji_ = QStringLiteral("Bu fişte iade edilebilecek kalem kalmamış.");
    } else {
        aramaMesaji_ = hata;
    }
    yukleniyor_ = false;
    bildir();
}

// Copies the history's types into the return's own and hands them to fisKoy, which therefore needs
// to know nothing of the history. It waits for nothing and leaves yukleniyor_ to its caller.
void KasaIadeDenetleyici::fisYukle(const KasaFisDetayi &detay) {
    KasaIadeFisi fis;
    fis.satisId = detay.satir.satisId;
    fis.fisNo = detay.satir.fisNo;
    fis.tarih = detay.satir.tarih;
    fis.toplam = detay.satir.toplam;
    fis.odemeler = detay.odemeler;
    QList<KasaIadeFisSatiri> satirlar;
    for (const KasaFisSatiri &s : detay.satirlar)
        satirlar.append(KasaIadeFisSatiri{.urunId = s.urunId,
                                          .satirId = s.satirId,
                                          .elle = s.elle,
                                          .ad = s.ad,
                                          .birim = s.birim,
                                          .tabanBirim = s.tabanBirim,
                                          .miktar = s.miktar,
                                          .iadeEdilebilir = s.iadeEdilebilir,
                                          .birimFiyat = s.birimFiyat,
                                          .tutar = s.tutar,
                                          .iadeEdilebilirTutar = s.iadeEdilebilirTutar});
    fisKoy(std::move(fis), satirlar);
}

} // namespace tarvix
