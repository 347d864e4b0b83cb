// The payment's rules: quick amounts, the payments of each mode, the check against an amount that
// is far too high to have been handed over, and the words of the POS warning.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_denetleyici.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Half a kuruş and a little less: amounts this close count as equal.
constexpr double kPay = 0.004;

} // namespace

std::optional<double> KasaOdemeDenetleyici::deger(const QString &metin) {
    return ksSayiOku(metin);
}

// Offers the exact amount, then the next multiple of each step, five entries at most. 87.50 gives
// 87.50, 90, 100, 200 and 500, with the second 100 skipped as a duplicate. 7.50 gives 10, 50, 100
// and 200 and stops before the 500 step.
QList<double> KasaOdemeDenetleyici::hizliTutarlar(double tutar) {
    QList<double> l{tutar};
    for (const double adim : {10.0, 50.0, 100.0, 200.0, 500.0}) {
        if (l.size() >= 5)
            break;
        const double yuvarlak = std::ceil(tutar / adim) * adim;
        // A multiple that equals the amount due adds nothing, so a due amount of 0 offers only
        // itself.
        if (yuvarlak > tutar + kPay && !l.contains(yuvarlak))
            l << yuvarlak;
    }
    return l;
}

double KasaOdemeDenetleyici::alinan() const {
    // An unreadable text also falls back to the amount due here; odemeler refuses such a text
    // before it relies on this value.
    return deger(alinan_).value_or(tutar_);
}

bool KasaOdemeDenetleyici::yuksekMi(double x) {
    // The larger bound wins: 100 due allows up to 5100, 400 due up to 8000. The fixed part keeps
    // small sales from asking about ordinary banknotes.
    const double sinir = std::max(20 * tutar_, tutar_ + 5000);
    if (x <= sinir)
        return false;
    // An approval holds for exactly one value; any other high amount is asked about again.
    if (yuksekOnayli_ && *yuksekOnayli_ == x)
        return false;
    // Besides answering, this leaves the amount and the question behind for durum() and
    // yuksekOnayla.
    yuksekBekleyen_ = x;
    mesaj_ = QStringLiteral("Alınan para (") + ksPara(x) + QStringLiteral(") ödenecek tutara (") +
             ksPara(tutar_) +
             QStringLiteral(") göre olağan dışı yüksek — okutulmuş barkod ya da fazladan sıfır olabilir. "
                            "Tutar doğruysa \"Tutar doğru, tamamla\"ya basın.");
    return true;
}

KasaOdemeDenetleyici::Karar KasaOdemeDenetleyici::odemeler() {
    const double due = tutar_;
    // A typed amount that does not read is said, never taken as empty (the whole due amount).
    const bool nakitKipi = kip_ == KasaOdemeKipi::nakit, parcali = kip_ == KasaOdemeKipi::parcali;
    // Only the fields of the current mode are checked, so a bad text left in another mode's field
    // does not block the sale.
    for (const QString *metin : {&alinan_, &nakit_, &kart_}) {
        if ((metin == &alinan_ && !nakitKipi) || (metin != &alinan_ && !parcali))
            continue;
        if (const std::optional<QString> red = ksSayiHatasi(*metin))
            return {{}, *red};
    }
    switch (kip_) {
    case KasaOdemeKipi::nakit: {
        const double r = alinan();
        if (due > r + kPay)
            return {{},
                    QStringLiteral("Alınan para (") + ksPara(r) + QStringLiteral(") ödenecek tutardan az.")};
        if (yuksekMi(r))
            return {{}, mesaj_};
        // The payment is booked at the amount due, with the cash handed over beside it: 87.50 due
        // and 100 received gives 87.50 and 100.
        return {{KasaOdeme{KsOdemeTipi::nakit, due, r}}, {}};
    }
    case KasaOdemeKipi::kart:
        return {{KasaOdeme{KsOdemeTipi::kart, due, std::nullopt}}, {}};
    case KasaOdemeKipi::yemek:
        return {{KasaOdeme{KsOdemeTipi::yemekKarti, due, std::nullopt}}, {}};
    case KasaOdemeKipi::havale:
        return {{KasaOdeme{KsOdemeTipi::havale, due, std::nullopt}}, {}};
    case KasaOdemeKipi::diger:
        return {{KasaOdeme{KsOdemeTipi::diger, due, std::nullopt}}, {}};
    case KasaOdemeKipi::parcali: {
        const double c = deger(nakit_).value_or(0);
        // An empty card part means the rest after the cash, never below 0.
        const double k = deger(kart_).value_or(std::max(0.0, ksYuvarla(due - c)));
        if (c < 0 || k < 0 || (c == 0 && k == 0))
            return {{}, QStringLiteral("Nakit ve kart tutarlarını girin.")};
        if (k > due + kPay)
            return {{},
                    QStringLiteral("Kart tutarı (") + ksPara(k) +
                        QStringLiteral(") ödenecek tutarı aşamaz; para üstü yalnız nakitte verilir.")};
        if (c + k + kPay < due)
            return {{},
                    QStringLiteral("Parçaların toplamı (") + ksPara(c + k) +
                        QStringLiteral(") ödenecek tutardan az.")};
        // Only the cash needs this question, as the card part is already held to the amount due.
        if (yuksekMi(c))
            return {{}, mesaj_};
        // The cash is booked as what the card leaves open, not as what was handed over. With 100
        // due, 50 in cash and 70 by card, 30 is booked as cash with 50 received. A part that comes
        // to nothing gets no payment line.
        const double p = ksYuvarla(due - k);
        QList<KasaOdeme> l;
        if (p > kPay)
            l << KasaOdeme{KsOdemeTipi::nakit, p, c};
        if (k > 0)
            l << KasaOdeme{KsOdemeTipi::kart, k, std::nullopt};
        return {l, {}};
    }
    }
    return {};
}

std::optional<KasaOdemePosUyarisi> KasaOdemeDenetleyici::posUyarisi() const {
    if (!posUyarisiGorunur())
        return std::nullopt;
    const KasaPosNotu n = *pos();
    KasaOdemePosUyarisi u;
    u.baslik = QStringLiteral("Tutar değişti: ") + ksPara(n.cekilen) + QStringLiteral(" → ") +
               ksPara(tutar_) + QStringLiteral(" — POS'u kontrol edin");
    // A split note holds only the card part, so its distance from the total says nothing about a
    // charge or refund, and the text names both amounts instead.
    if (n.parcali) {
        u.metin =
            n.etiket + QStringLiteral(" olarak POS'tan ") + ksPara(n.cekilen) +
            QStringLiteral(" çekildiyse formdaki kart tutarı bununla AYNI olmalı; değiştirdiyseniz POS'ta "
                           "farkı düzeltin. Güncel toplam ") +
            ksPara(tutar_) + QStringLiteral("; kalanı nakit alınır.");
    } else {
        // The sign picks the advice and the text shows the size: 100 charged and 105 due asks for
        // a further charge of 5, 95 due for a refund of 5.
        const double fark = ksYuvarla(tutar_ - n.cekilen);
        u.metin = QStringLiteral("POS'tan ") + ksPara(n.cekilen) + QStringLiteral(" çekildiyse: fark ") +
                  ksPara(std::abs(fark)) + QStringLiteral(" için ") +
                  (fark > 0 ? QStringLiteral("ek çekim") : QStringLiteral("iade")) +
                  QStringLiteral(" yapın ya da POS işlemini iptal edip ") + ksPara(tutar_) +
                  QStringLiteral(" çekin. Müşteriden iki kez çekmeyin.");
    }
    return u;
}

} // namespace tarvix
