/*
 * Carries out what a user does on one product card: switching tabs, following links, opening edit
 * dialogs and writing status or settings. Dialogs come from arayuz_ and end in pencereyiBekle; the
 * two direct writes go through kartYazmasiniBekle, which sorts the result into done, refused or
 * unanswered. The controller may be destroyed during a wait, so code after one tests a guarded
 * pointer before touching members. Successful and unanswered writes refresh the warehouse data and
 * this card, and degisti_ remembers that for kapat().
 */
#include "app/ekranlar/depo/kart/urun_karti_denetleyici.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/depo/depo_tazeleme.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/kart/kart_duzenle_pencereleri.h"
#include "app/ekranlar/depo/kart/kart_fiyat_penceresi.h"
#include "app/ekranlar/depo/kart/kart_kurallari.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_sayi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QWidget>

namespace tarvix {

namespace {

// The four openers in this namespace give the dialogs the signatures Arayuz expects. They are
// plain functions that return the dialog's task, not coroutines of their own.
QCoro::Task<bool> bilgiAc(QWidget *baglam, Kapsayici &oturum, UrunKartiDetayi detay,
                          std::function<void()> belirsiz) {
    return kartBilgiPenceresi(baglam, oturum, std::move(detay), std::move(belirsiz));
}

QCoro::Task<bool> gorselAc(QWidget *baglam, Kapsayici &oturum, UrunKarti kart,
                           std::function<void()> belirsiz) {
    return kapakGorseliPenceresi(baglam, oturum, std::move(kart), std::move(belirsiz));
}

QCoro::Task<bool> fiyatAc(QWidget *baglam, Kapsayici &oturum, FiyatKartBilgisi bilgi) {
    return kartFiyatPenceresi(baglam, depoFiyatIstemciProvider(oturum), std::move(bilgi));
}

QCoro::Task<bool> hareketAc(QWidget *baglam, Kapsayici &oturum, DepoKarti kart) {
    return stokHareketiPenceresi(baglam, oturum, std::move(kart));
}

} // namespace

// Exactly one of three outcomes results: a value sets tamam and mesaj, an error that depoBelirsiz
// accepts sets yanitsiz with a fixed text, and any other error is a refusal with its own text. It
// uses no controller, so it can finish after the card is closed.
QCoro::Task<KartYazmasi> kartYazmasiniBekle(QCoro::Task<QString> yazma) {
    QCoro::Task<IstekYaniti<QString>> gorev = yanitiBekle(std::move(yazma));
    const IstekYaniti<QString> yanit = co_await std::move(gorev);
    KartYazmasi sonuc;
    if (yanit.deger) {
        sonuc.mesaj = *yanit.deger;
        sonuc.tamam = true;
        co_return sonuc;
    }
    sonuc.yanitsiz = depoBelirsiz(yanit.hata);
    sonuc.hata = sonuc.yanitsiz ? UrunKartiDenetleyici::kYanitsizKart : depoHataMetni(yanit.hata);
    // Field errors are read only from a refusal; an unanswered write says nothing about the
    // fields.
    if (!sonuc.yanitsiz)
        sonuc.alanHatalari = modulAlanHatalari(yanit.hata);
    co_return sonuc;
}

// The static instance lives to the end of the program, so the controller can keep a bare pointer
// to it.
const UrunKartiDenetleyici::Arayuz &UrunKartiDenetleyici::Arayuz::program() {
    static const Arayuz a{.bilgi = bilgiAc, .gorsel = gorselAc, .fiyat = fiyatAc, .hareket = hareketAc};
    return a;
}

const FiyatArayuzu &UrunKartiDenetleyici::Arayuz::sozler() const {
    return soz ? *soz : FiyatArayuzu::program();
}

// A null arayuz selects the program's own dialogs. One that is passed in is kept by pointer, not
// copied, and must outlive the controller. oturumGozu_ watches the same session as oturum_, but
// can be tested for null after a wait, which the reference cannot.
UrunKartiDenetleyici::UrunKartiDenetleyici(Kapsayici &oturum, qint64 kartId, const Arayuz *arayuz,
                                           QObject *ust)
    : QObject(ust), oturum_(oturum), kartId_(kartId), arayuz_(arayuz ? arayuz : &Arayuz::program()),
      kart_(urunKartiProvider(oturum).izle(kartId)), fiyat_(fiyatKartProvider(oturum).izle(kartId)),
      oturumGozu_(&oturum) {
    connect(&kart_.sinyal(), &SaglayiciSinyali::degisti, this, &UrunKartiDenetleyici::guncellendi);
}

UrunKartiDenetleyici::~UrunKartiDenetleyici() = default;

// The pointer leads into the watched state and is null until the card has been read. A refresh may
// replace that value, so copy what is needed before a co_await.
const UrunKartiDetayi *UrunKartiDenetleyici::detay() const {
    const auto &d = kart_.durum();
    return d.deger ? &*d.deger : nullptr;
}

bool UrunKartiDenetleyici::yazabilir() const {
    const UrunKartiDetayi *d = detay();
    return d && d->yazabilir;
}

// Relies on ozet being the lowest and pazaryeri the highest tab value. Choosing the current tab
// emits nothing.
void UrunKartiDenetleyici::sekmeSec(int sekme) {
    if (sekme == sekme_ || sekme < ozet || sekme > pazaryeri)
        return;
    sekme_ = sekme;
    Q_EMIT guncellendi();
}

// Reads card and price again without setting degisti_, for cases where nothing is known to have
// been written.
void UrunKartiDenetleyici::sessizTazele() {
    urunKartiProvider(oturum_).yenile(kartId_);
    fiyatKartProvider(oturum_).yenile(kartId_);
}

// degisti_ is only set here and is not cleared afterwards, so kapat() reports a change even if
// later actions fail.
void UrunKartiDenetleyici::tazele() {
    degisti_ = true;
    sessizTazele();
    Q_EMIT guncellendi();
}

void UrunKartiDenetleyici::yazildi() {
    depoTazele(oturum_);
    tazele();
}

void UrunKartiDenetleyici::kapat() {
    Q_EMIT kapatIstendi(degisti_);
}

void UrunKartiDenetleyici::faturayiAc(qint64 faturaId) {
    if (faturaId <= 0)
        return;
    ekranaGit(oturum_, faturaRotasi(faturaId));
    kapat();
}

// The route is built from d->kart before kapat(), while the card data is still there to read.
void UrunKartiDenetleyici::tumHareketler() {
    const UrunKartiDetayi *d = detay();
    if (!d)
        return;
    ekranaGit(oturum_, tumHareketlerRotasi(d->kart));
    kapat();
}

void UrunKartiDenetleyici::paneldeAc(const QString &sekme) const {
    siteyiAc(panelYolu(kartId_, sekme));
}

// A saved dialog runs the full refresh through the controller, or just the warehouse refresh if
// the card is gone but the session is not. An unsaved one is followed by a silent read when
// sessizOku is set. The guarded pointers are parameters by value, so they live in the coroutine
// and not in the controller.
QCoro::Task<> UrunKartiDenetleyici::pencereyiBekle(QPointer<UrunKartiDenetleyici> ben,
                                                   QPointer<Kapsayici> oturum, QCoro::Task<bool> pencere,
                                                   bool sessizOku) {
    const bool kaydedildi = co_await std::move(pencere);
    if (!ben) {
        if (kaydedildi && oturum)
            depoTazele(*oturum);
        co_return;
    }
    if (kaydedildi)
        ben->yazildi();
    else if (sessizOku)
        ben->sessizTazele();
}

QCoro::Task<> UrunKartiDenetleyici::bilgiDuzenle(QWidget *baglam) {
    const UrunKartiDetayi *d = detay();
    if (!d || !d->yazabilir)
        co_return;
    QPointer<UrunKartiDenetleyici> ben(this);
    // belirsiz runs the same refresh as a save, whatever the dialog returns later. That is why
    // pencereyiBekle gets false here and does no silent read.
    std::function<void()> belirsiz = [ben] {
        if (ben)
            ben->yazildi();
    };
    QCoro::Task<bool> pencere = arayuz_->bilgi(baglam, oturum_, *d, std::move(belirsiz));
    QCoro::Task<> bekleme = pencereyiBekle(ben, oturumGozu_, std::move(pencere), false);
    co_await std::move(bekleme);
}

QCoro::Task<> UrunKartiDenetleyici::gorselDuzenle(QWidget *baglam) {
    const UrunKartiDetayi *d = detay();
    // mesgul_ is set while a status write is under way, and this dialog does not open during it.
    if (!d || !d->yazabilir || mesgul_)
        co_return;
    QPointer<UrunKartiDenetleyici> ben(this);
    std::function<void()> belirsiz = [ben] {
        if (ben)
            ben->yazildi();
    };
    QCoro::Task<bool> pencere = arayuz_->gorsel(baglam, oturum_, d->kart, std::move(belirsiz));
    QCoro::Task<> bekleme = pencereyiBekle(ben, oturumGozu_, std::move(pencere), false);
    co_await std::move(bekleme);
}

// A price whose apply, or a movement whose save, lost its answer may have gone through: the card
// is read again when their dialog closes without one.
QCoro::Task<> UrunKartiDenetleyici::fiyatDuzenle(QWidget *baglam, FiyatKartBilgisi bilgi) {
    QCoro::Task<bool> pencere = arayuz_->fiyat(baglam, oturum_, std::move(bilgi));
    QCoro::Task<> bekleme = pencereyiBekle(this, oturumGozu_, std::move(pencere), true);
    co_await std::move(bekleme);
}

QCoro::Task<> UrunKartiDenetleyici::stokHareketi(QWidget *baglam) {
    const UrunKartiDetayi *d = detay();
    if (!d || !d->yazabilir || mesgul_)
        co_return;
    // This dialog takes no belirsiz callback, so true asks for a silent read when it closes
    // unsaved.
    QCoro::Task<bool> pencere = arayuz_->hareket(baglam, oturum_, d->kart.hareketKarti());
    QCoro::Task<> bekleme = pencereyiBekle(this, oturumGozu_, std::move(pencere), true);
    co_await std::move(bekleme);
}

QCoro::Task<> UrunKartiDenetleyici::durumDegistir(QWidget *baglam) {
    QPointer<UrunKartiDenetleyici> ben(this);
    QPointer<QWidget> yer(baglam);
    const UrunKartiDetayi *d = detay();
    if (!d || !d->yazabilir || mesgul_)
        co_return;
    // Copied because the question below may stay open through a refresh, which would leave d
    // dangling.
    const UrunKarti kart = d->kart;
    const KartSorusu soru = durumSorusu(kart);
    DpxOnayAyari ayar{.metin = soru.metin, .maddeler = soru.maddeler, .tehlike = soru.tehlike};
    QCoro::Task<bool> sor = arayuz_->sozler().onay(baglam, soru.baslik, soru.onay, std::move(ayar));
    const bool evet = co_await std::move(sor);
    // mesgul_ is tested again since another status write may have started while the question was
    // open.
    if (!ben || !evet || mesgul_)
        co_return;
    const bool aktif = kart.durum == 0;
    const QString anahtar = QString::number(kartId_) + (aktif ? QStringLiteral("|1") : QStringLiteral("|0"));
    // For card 57 with durum 0 the key is "57|1". If the last unanswered write had the same key,
    // its operation id is sent again; any other key gets a new id.
    const QString islemId = belirsizDurum_ == anahtar ? belirsizDurumId_ : depoIslemIdUret();
    const qint64 id = kartId_;
    // A local copy, because oturumGozu_ goes away with the controller and is needed after the
    // write.
    QPointer<Kapsayici> oturum = oturumGozu_;
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    mesgul_ = true;
    Q_EMIT guncellendi();
    QCoro::Task<QString> yazma = istemci.kartDurumu(aktif, id, islemId);
    const KartYazmasi sonuc = co_await kartYazmasiniBekle(std::move(yazma));
    // This comes before the test of ben: the write counts for the other warehouse screens even
    // when the card has been closed. A refusal changed nothing and refreshes nothing.
    if ((sonuc.tamam || sonuc.yanitsiz) && oturum)
        depoTazele(*oturum);
    // Closed meanwhile (Esc works while busy): the result is not shown.
    if (!ben)
        co_return;
    mesgul_ = false;
    if (sonuc.tamam) {
        belirsizDurum_.clear();
        arayuz_->sozler().bildirim(
            yer, aktif ? QStringLiteral("Ürün aktife alındı") : QStringLiteral("Ürün pasife alındı"),
            QString());
        tazele();
        co_return;
    }
    // The card is read again because the write may have gone through. If it did, durum is now
    // different, the next key becomes "57|0" and a fresh id is used.
    if (sonuc.yanitsiz) {
        belirsizDurum_ = anahtar;
        belirsizDurumId_ = islemId;
        tazele();
    } else {
        Q_EMIT guncellendi();
    }
    // The box comes last, with state and signals settled, so no member is touched after this wait.
    QCoro::Task<> kutu = arayuz_->sozler().hata(yer, sonuc.hata, QString());
    co_await std::move(kutu);
}

// Returns true only for a confirmed write. Invalid input, a refusal and a lost answer all show a
// message and return false, so the caller can keep the entered values.
QCoro::Task<bool> UrunKartiDenetleyici::ayarlariKaydet(QWidget *baglam, AyarGirdisi girdi) {
    QPointer<UrunKartiDenetleyici> ben(this);
    QPointer<QWidget> yer(baglam);
    if (const std::optional<KartHatasi> h = ayarHatasi(girdi.maliyet, girdi.minStok)) {
        QCoro::Task<> kutu = arayuz_->sozler().hata(baglam, h->baslik, h->metin);
        co_await std::move(kutu);
        co_return false;
    }
    // Both optionals are dereferenced unchecked, which holds only because ayarHatasi has already
    // turned away texts that do not parse.
    const QString maliyet = dpxSayiMetni(*dpxSayiOku(girdi.maliyet, depoFiyatKurali()));
    const QString minStok = dpxSayiMetni(*dpxSayiOku(girdi.minStok, depoMiktarKurali()));
    // All four settings are in the key, so changing kdv from 10 to 20 after a lost answer makes a
    // new operation, while saving the same values again reuses the id.
    const QString anahtar = maliyet + u'|' + minStok + u'|' + QString::number(girdi.kdv) + u'|' + girdi.pb;
    const QString islemId = belirsizAyar_ == anahtar ? belirsizAyarId_ : depoIslemIdUret();
    const qint64 id = kartId_;
    QPointer<Kapsayici> oturum = oturumGozu_;
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QCoro::Task<QString> yazma =
        istemci.kartAyarlarKaydet(maliyet, id, girdi.kdv, minStok, girdi.pb, islemId);
    const KartYazmasi sonuc = co_await kartYazmasiniBekle(std::move(yazma));
    if ((sonuc.tamam || sonuc.yanitsiz) && oturum)
        depoTazele(*oturum);
    // With the card gone nothing can be shown, but the caller still learns whether the write
    // succeeded.
    if (!ben)
        co_return sonuc.tamam;
    if (sonuc.tamam) {
        belirsizAyar_.clear();
        arayuz_->sozler().bildirim(
            yer, sonuc.mesaj.isEmpty() ? QStringLiteral("Fiyat & stok ayarları güncellendi") : sonuc.mesaj,
            QString());
        tazele();
        co_return true;
    }
    if (sonuc.yanitsiz) {
        belirsizAyar_ = anahtar;
        belirsizAyarId_ = islemId;
        tazele();
    }
    QCoro::Task<> kutu = arayuz_->sozler().hata(yer, sonuc.hata, QString());
    co_await std::move(kutu);
    co_return false;
}

} // namespace tarvix
