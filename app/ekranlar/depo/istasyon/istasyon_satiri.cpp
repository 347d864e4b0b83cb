/*
 * Holds the state of the station's current line and tells the window of changes through degisti().
 * goster, adaylariGoster, bulunamadi and temizle move it between the four results and drop the
 * product or candidates of the result before; of these, only goster also resets quantity and
 * price. The quantity is kept both as text and as a value, while the price stays text and is read
 * when needed. fiyatNotu and stokSatiri only derive display texts.
 */
#include "app/ekranlar/depo/istasyon/istasyon_satiri.h"

#include "app/ekranlar/depo/istasyon/istasyon_basligi.h"
#include "app/kit/dpx_sayi.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <algorithm>

namespace tarvix {

void IstasyonSatiri::goster(const DepoKarti &kart) {
    adaylar_.clear();
    uyariTemizle();
    urun_ = kart;
    sonuc_ = Sonuc::bulundu;
    miktar_ = 1;
    miktarMetni_ = QStringLiteral("1");
    fiyatMetni_ = kart.birimMaliyet > 0 ? dpxSayiYaz(kart.birimMaliyet) : QString();
    Q_EMIT degisti();
}

void IstasyonSatiri::adaylariGoster(const QList<DepoKarti> &adaylar) {
    urun_.reset();
    uyariTemizle();
    adaylar_ = adaylar;
    sonuc_ = Sonuc::coklu;
    Q_EMIT degisti();
}

void IstasyonSatiri::bulunamadi(const QString &metin) {
    urun_.reset();
    adaylar_.clear();
    uyariTemizle();
    bulunamayan_ = metin;
    sonuc_ = Sonuc::bulunamadi;
    Q_EMIT degisti();
}

// Quantity, price and the tax choice keep their values here. goster sets the first two again for
// the next product; the tax choice carries over.
void IstasyonSatiri::temizle() {
    urun_.reset();
    adaylar_.clear();
    sonuc_ = Sonuc::yok;
    uyariTemizle();
    Q_EMIT degisti();
}

void IstasyonSatiri::miktarAyarla(double miktar) {
    miktar_ = std::max(0.0, miktar);
    miktarMetni_ = dpxSayiYaz(miktar_);
    uyariTemizle();
    Q_EMIT degisti();
}

void IstasyonSatiri::miktarMetniDegisti(const QString &metin) {
    miktarMetni_ = metin;
    // Text that does not read as a number counts as 0, which the station's save refuses.
    miktar_ = dpxSayiOku(metin, depoMiktarKurali()).value_or(0);
    uyariTemizle();
    Q_EMIT degisti();
}

void IstasyonSatiri::fiyatMetniDegisti(const QString &metin) {
    fiyatMetni_ = metin;
    Q_EMIT degisti();
}

void IstasyonSatiri::kdvDahilAyarla(bool dahil) {
    kdvDahil_ = dahil;
    Q_EMIT degisti();
}

void IstasyonSatiri::uyariGoster(const QString &metin) {
    uyariGosterildi_ = true;
    uyari_ = metin;
    Q_EMIT degisti();
}

// Emits nothing itself: the methods here that call it emit degisti() once their other changes are
// made.
void IstasyonSatiri::uyariTemizle() {
    uyariGosterildi_ = false;
    uyari_.reset();
}

std::optional<IstasyonSatiri::FiyatNotu> IstasyonSatiri::fiyatNotu() const {
    if (!urun_)
        return std::nullopt;
    const double oran = urun_->kdvOrani;
    const double fiyat = dpxSayiOku(fiyatMetni_, depoFiyatKurali()).value_or(0);
    if (fiyat == 0) {
        if (oran > 0)
            return FiyatNotu{QStringLiteral("Ürün KDV oranı: %") + dpxSay(oran), {}, {}};
        return std::nullopt;
    }
    // With tax included, 120 at a rate of 20 gives 120 / 1.2 = 100 net; without it, 120 stays 120.
    const double net = kdvDahil_ && oran > 0 ? fiyat / (1 + oran / 100) : fiyat;
    return FiyatNotu{QStringLiteral("KDV %") + dpxSay(oran) + QStringLiteral(" · "),
                     QStringLiteral("net ") + dpxSay(net),
                     (kdvDahil_ ? QStringLiteral(" (girilen KDV dahil)") : QString()) +
                         QStringLiteral(" — karta bu değer yazılır")};
}

QString IstasyonSatiri::stokSatiri(const IstasyonBasligi &baslik) const {
    if (!urun_)
        return {};
    const QString etiket =
        baslik.transfer() ? QStringLiteral("Çıkış deposunda") : QStringLiteral("Bu depoda");
    const std::optional<qint64> depo = baslik.stokDeposu();
    const double burada = depo ? urun_->depodaki(*depo) : 0;
    const QString birim = urun_->birim;
    // The total appears only from two warehouses up: balances of 3 here and 5 elsewhere show 3 and
    // a total of 8.
    if (urun_->depolar.size() < 2)
        return etiket + QStringLiteral(": ") + dpxSay(burada) + u' ' + birim;
    double toplam = 0;
    for (const KartDepoBakiyesi &b : urun_->depolar)
        toplam += b.miktar;
    return etiket + QStringLiteral(": ") + dpxSay(burada) + QStringLiteral(" · ") +
           QString::number(urun_->depolar.size()) + QStringLiteral(" depoda toplam: ") + dpxSay(toplam) +
           u' ' + birim;
}

} // namespace tarvix
