/*
 * Keeps the receipt history's query, chosen receipt and reprint on top of the paged list base.
 * Every query is built by gecmisSorgusu, which turns the chosen range into calendar days at that
 * moment. Opening a receipt and printing are coroutines that publish their state before waiting
 * and check afterwards that the controller still exists. Changes of the detail go out through
 * detayDegistir, which tells the detail panel and the list's view alike.
 */
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

// The functions keep a pointer to the container, so the session must outlive the context. The user
// is looked up at each call, so a later query sees the user of that moment.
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

// The query is a parameter by value and the client a local, so both live in the coroutine's frame
// while the answer is awaited.
QCoro::Task<KasaGecmisSayfasi> gecmisOku(KasaIstemci *istemci, KasaGecmisSorgusu sorgu) {
    KasaGecmisIstemci gecmisIstemci(istemci->aktarim());
    co_return co_await gecmisIstemci.gecmis(sorgu);
}

KasaGecmisAraligi ilkAralik(const QString &ilkArama) {
    return ilkArama.isEmpty() ? KasaGecmisAraligi::bugun : KasaGecmisAraligi::otuz;
}

// The query of a load: the range's days from the clock now, the user's own receipts when asked.
KasaGecmisSorgusu gecmisSorgusu(const KasaGecmisBaglami &baglam, KasaGecmisAraligi aralik, bool yalnizBenim,
                                const QString &arama, int sayfa) {
    const QDateTime simdi = baglam.simdi ? baglam.simdi() : QDateTime::currentDateTime();
    // Days back on the calendar: a day with a change of the clock is not 86,400 s long.
    int geri = 0;
    // Today counts as one of the days: "yedi" goes back 6, so on 10 March it runs from 4 to 10
    // March.
    switch (aralik) {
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
    // Yesterday is a single day, so its first day is also its last; the other ranges end today.
    s.sonGun = aralik == KasaGecmisAraligi::dun ? ilk : crGun(simdi.date());
    s.arama = arama;
    s.kullanici = yalnizBenim && baglam.kullanici ? baglam.kullanici() : 0;
    s.sayfa = sayfa;
    return s;
}

} // namespace

// The base is built before the members, so the first query is made from the parameters: sorguKur
// would read baglam_ and aralik_ before they exist. The move into baglam_ comes after the last use
// of the parameter.
KasaGecmisDenetleyici::KasaGecmisDenetleyici(KasaGecmisBaglami baglam, QString ilkArama, QObject *ust)
    : SayfaliListe(
          [istemci = baglam.istemci](KasaGecmisSorgusu s) { return gecmisOku(istemci, std::move(s)); },
          YenidenDenemeKurali{}, gecmisSorgusu(baglam, ilkAralik(ilkArama), false, ilkArama, 1), ust),
      baglam_(std::move(baglam)), aralik_(ilkAralik(ilkArama)) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemesiMs));
}

// A failed load is looked at first, then a failed refresh.
std::optional<KsHata> KasaGecmisDenetleyici::sonHata() const {
    const std::exception_ptr h = hata() ? hata() : yenilemeHatasi();
    return h ? std::optional<KsHata>(KsHata::den(h)) : std::nullopt;
}

KasaGecmisSorgusu KasaGecmisDenetleyici::aramayla(const KasaGecmisSorgusu &, const QString &metin) const {
    return sorguKur(metin, 1);
}

// Keeps the search text but takes the days anew, so a page turned after midnight asks for the new
// day.
KasaGecmisSorgusu KasaGecmisDenetleyici::sayfayla(const KasaGecmisSorgusu &s, int sayfa) const {
    return sorguKur(s.arama, sayfa);
}

// The size used is at least 1: a sent size of 0 with 20 rows counts as 20, and with no rows as 1.
DpxSayfaHesabi KasaGecmisDenetleyici::hesapla(const KasaGecmisSayfasi &s) const {
    // The server's page size places the rows; its page count stands as it sent it.
    const qint64 boyut = s.sayfaBoyutu >= 1 ? s.sayfaBoyutu : std::max<qsizetype>(1, s.satirlar.size());
    DpxSayfaHesabi h = DpxSayfaHesabi::hesapla(int(s.sayfa), s.toplam, int(boyut));
    h.sayfaSayisi = int(s.sayfaSayisi);
    return h;
}

QList<qint64> KasaGecmisDenetleyici::kimlikler(const KasaGecmisSayfasi &s) const {
    QList<qint64> l;
    for (const KasaGecmisSatiri &r : s.satirlar)
        l.append(r.satisId);
    return l;
}

KasaGecmisSorgusu KasaGecmisDenetleyici::sorguKur(const QString &arama, int sayfa) const {
    return gecmisSorgusu(baglam_, aralik_, yalnizBenim_, arama, sayfa);
}

// Choosing today's range again gives an equal query and a refresh; after midnight its days differ,
// so the same choice goes through filtrele.
void KasaGecmisDenetleyici::sorguyaGec(const KasaGecmisSorgusu &s) {
    // The page shown stays until the answer replaces it.
    if (s == sorgu())
        tazele();
    else
        filtrele(s);
}

// The range is stored first because sorguKur reads it.
void KasaGecmisDenetleyici::araligiSec(KasaGecmisAraligi aralik) {
    aralik_ = aralik;
    sorguyaGec(sorguKur(arama(), 1));
}

void KasaGecmisDenetleyici::yalnizBenimSec(bool acik) {
    yalnizBenim_ = acik;
    sorguyaGec(sorguKur(arama(), 1));
}

void KasaGecmisDenetleyici::aramaYazildi(const QString &metin) {
    aramaDegisti(metin);
}

void KasaGecmisDenetleyici::listeyiOku() {
    sorguyaGec(sorguKur(arama(), sorgu().sayfa));
}

// Closes the open receipt when the new page has no row for it. The page must already be stored, as
// yuklenen() is dereferenced without a check.
void KasaGecmisDenetleyici::sayfaGeldi() {
    if (!acikFis_)
        return;
    const qint64 id = acikFis_->satisId;
    const auto &satirlar = yuklenen()->satirlar;
    if (std::none_of(satirlar.begin(), satirlar.end(),
                     [id](const KasaGecmisSatiri &s) { return s.satisId == id; }))
        secimiBirak();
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

// detayNo_ numbers the openings: with receipt A as 1 and B as 2, A's late answer finds 2 and is
// dropped. The number also tells a retry from an earlier read of the same receipt, which the id
// alone could not.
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
    // ben is tested first, since the other conditions read members of an object that may be gone.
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
    // A copy, because another receipt may be chosen while this one prints; the closing notice
    // still names the printed one.
    const KasaFisDetayi detay = *detay_;
    // The server's own receipt goes out as it made it; only one built here says it is a copy.
    KasaFis fis = detay.fis.empty() ? ksYenidenBasimFisi(detay) : KasaFis::json(detay.fis);
    // A local copy keeps the callable alive in the coroutine's frame even if the controller is
    // destroyed during the print.
    const auto yazdirici = baglam_.yazdir;
    const KsBaskiSonucu sonuc = co_await yazdirici(std::move(fis));
    if (!ben)
        co_return;
    yazdiriliyor_ = false;
    detayDegistir();
    // On success, a warning from the printer takes the place of the receipt number in the notice.
    if (sonuc.hata)
        Q_EMIT bildirim(QStringLiteral("Fiş yazdırılamadı"), *sonuc.hata, true);
    else
        Q_EMIT bildirim(QStringLiteral("Fiş yazıcıya gönderildi"), sonuc.uyari.value_or(detay.satir.fisNo),
                        false);
}

} // namespace tarvix
