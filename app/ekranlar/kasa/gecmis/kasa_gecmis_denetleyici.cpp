#include "app/ekranlar/kasa/gecmis/kasa_gecmis_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

KasaGecmisBaglami KasaGecmisBaglami::oturumdan(Kapsayici &oturum) {
    KasaGecmisBaglami b;
    b.istemci = &kasaIstemciProvider(oturum);
    b.kullanici = [o = &oturum] {
        return kasaOturumProvider(*o).deger().kullanici;
    };
    b.yazdir = [o = &oturum](KasaFis fis) {
        return ksFisYazdir(*o, std::move(fis));
    };
    return b;
}

namespace {

QCoro::Task<KasaGecmisSayfasi> gecmisOku(KasaIstemci *istemci, KasaGecmisSorgusu sorgu) {
    KasaGecmisIstemci gecmisIstemci(istemci->aktarim());
    co_return co_await gecmisIstemci.gecmis(sorgu);
}

} // namespace

KasaGecmisDenetleyici::KasaGecmisDenetleyici(KasaGecmisBaglami baglam, QString ilkArama, QObject *ust)
    : SayfaliListe(
          [istemci = baglam.istemci](KasaGecmisSorgusu s) { return gecmisOku(istemci, std::move(s)); },
          KasaGecmisSorgusu{.arama = ilkArama}, ust),
      baglam_(std::move(baglam)),
      aralik_(ilkArama.isEmpty() ? KasaGecmisAraligi::bugun : KasaGecmisAraligi::otuz) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemesiMs));
}

void KasaGecmisDenetleyici::aramaUygula(const QString &metin) {
    QCoro::Task<> t = sorguyuOku(metin, 1);
    Q_UNUSED(t)
}

QList<qint64> KasaGecmisDenetleyici::kimlikler(const KasaGecmisSayfasi &s) const {
    QList<qint64> l;
    for (const KasaGecmisSatiri &r : s.satirlar)
        l.append(r.satisId);
    return l;
}

KasaGecmisSorgusu KasaGecmisDenetleyici::sorguKur(const QString &arama, int sayfa) const {
    const QDateTime simdi = baglam_.simdi ? baglam_.simdi() : QDateTime::currentDateTime();
    // Days back on the calendar: a day with a change of the clock is not 86,400 s long.
    int geri = 0;
    switch (aralik_) {
    case KasaGecmisAraligi::bugun:
        break;
    case KasaGecmisAraligi::dun:
        geri = 1;
        break;
    case KasaGecmisAraligi::yedi:
        geri = 6;
        break;
    case KasaGecmisAraligi::otuz:
        geri = 29;
        break;
    }
    const QString ilk = crGun(simdi.date().addDays(-geri));
    KasaGecmisSorgusu s;
    s.ilkGun = ilk;
    s.sonGun = aralik_ == KasaGecmisAraligi::dun ? ilk : crGun(simdi.date());
    s.arama = arama;
    s.kullanici = yalnizBenim_ && baglam_.kullanici ? baglam_.kullanici() : 0;
    s.sayfa = sayfa;
    return s;
}

QCoro::Task<> KasaGecmisDenetleyici::sorguyuOku(const QString &arama, int sayfa) {
    yuklemeHatasi_.reset();
    // The page shown stays until the answer replaces it.
    return oku(sorguKur(arama, sayfa), true);
}

void KasaGecmisDenetleyici::araligiSec(KasaGecmisAraligi aralik) {
    aralik_ = aralik;
    QCoro::Task<> t = sorguyuOku(arama(), 1);
    Q_UNUSED(t)
}

void KasaGecmisDenetleyici::yalnizBenimSec(bool acik) {
    yalnizBenim_ = acik;
    QCoro::Task<> t = sorguyuOku(arama(), 1);
    Q_UNUSED(t)
}

void KasaGecmisDenetleyici::aramaYazildi(const QString &metin) {
    aramaDegisti(metin);
}

void KasaGecmisDenetleyici::oncekiSayfa() {
    if (istenenSayfa() < 2)
        return;
    QCoro::Task<> t = sorguyuOku(arama(), istenenSayfa() - 1);
    Q_UNUSED(t)
}

void KasaGecmisDenetleyici::sonrakiSayfa() {
    if (!yuklenen() || istenenSayfa() >= yuklenen()->sayfaSayisi)
        return;
    QCoro::Task<> t = sorguyuOku(arama(), istenenSayfa() + 1);
    Q_UNUSED(t)
}

QCoro::Task<> KasaGecmisDenetleyici::listeyiOku() {
    return sorguyuOku(arama(), istenenSayfa());
}

void KasaGecmisDenetleyici::ilkSayfaGeldi() {
    if (!acikFis_)
        return;
    const qint64 id = acikFis_->satisId;
    const auto &satirlar = yuklenen()->satirlar;
    if (std::none_of(satirlar.begin(), satirlar.end(),
                     [id](const KasaGecmisSatiri &s) { return s.satisId == id; }))
        secimiBirak();
}

void KasaGecmisDenetleyici::yuklenemedi(std::exception_ptr hata, bool, bool) {
    yuklemeHatasi_ = KsHata::den(hata);
}

void KasaGecmisDenetleyici::secimiBirak() {
    ++detayNo_; // a detail still on its way belongs to a row no longer chosen
    sec(std::nullopt);
    acikFis_.reset();
    detay_.reset();
    detayHatasi_.reset();
    detayYukleniyor_ = false;
    detayDegistir();
}

void KasaGecmisDenetleyici::detayDegistir() {
    ++detaySayaci_;
    Q_EMIT detayDegisti();
    Q_EMIT degisti();
}

QCoro::Task<> KasaGecmisDenetleyici::fisAc(KasaGecmisSatiri satir) {
    QPointer<KasaGecmisDenetleyici> ben(this);
    const int no = ++detayNo_;
    const qint64 id = satir.satisId;
    sec(id);
    acikFis_ = std::move(satir);
    detay_.reset();
    detayHatasi_.reset();
    detayYukleniyor_ = true;
    detayDegistir();
    KasaGecmisIstemci gecmisIstemci(baglam_.istemci->aktarim());
    std::optional<KasaFisDetayi> detay;
    std::optional<KsHata> hata;
    try {
        detay = co_await gecmisIstemci.fisDetay(id);
    } catch (...) {
        hata = KsHata::den(std::current_exception());
    }
    if (!ben || no != detayNo_ || !acikFis_ || acikFis_->satisId != id)
        co_return;
    if (detay)
        detay_ = std::move(detay);
    else
        detayHatasi_ = std::move(hata);
    detayYukleniyor_ = false;
    detayDegistir();
}

QCoro::Task<> KasaGecmisDenetleyici::yazdir() {
    if (yazdiriliyor_ || !detay_ || !baglam_.yazdir)
        co_return;
    QPointer<KasaGecmisDenetleyici> ben(this);
    yazdiriliyor_ = true;
    detayDegistir();
    const KasaFisDetayi detay = *detay_;
    // The server's own receipt goes out as it made it; only one built here says it is a copy.
    KasaFis fis = detay.fis.empty() ? ksYenidenBasimFisi(detay) : KasaFis::json(detay.fis);
    const auto yazdirici = baglam_.yazdir;
    const KsBaskiSonucu sonuc = co_await yazdirici(std::move(fis));
    if (!ben)
        co_return;
    yazdiriliyor_ = false;
    detayDegistir();
    if (sonuc.hata)
        Q_EMIT bildirim(QStringLiteral("Fiş yazdırılamadı"), *sonuc.hata, true);
    else
        Q_EMIT bildirim(QStringLiteral("Fiş yazıcıya gönderildi"), sonuc.uyari.value_or(detay.satir.fisNo),
                        false);
}

} // namespace tarvix
