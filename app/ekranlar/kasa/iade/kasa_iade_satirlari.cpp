/*
 * Turns the lines of a sale receipt into the lines of a return in two passes. The first sums
 * amount and quantity per product and keeps the largest refundable quantity. The second walks the
 * receipt again in order, giving one line per product at its average price and one per manual
 * line.
 */
#include "app/ekranlar/kasa/iade/kasa_iade_satirlari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace tarvix {

namespace {

// A quantity moved from one unit to another when both are weight units and differ.
double miktarCevir(double miktar, const QString &kaynak, const QString &hedef) {
    const std::optional<QString> k = ksAgirlikTuru(kaynak);
    const std::optional<QString> h = ksAgirlikTuru(hedef);
    // An unknown unit, or the same one on both sides, leaves the quantity as it is.
    if (!k || !h || *k == *h)
        return miktar;
    // 1.5 kg gives 1500 gr, and 250 gr gives 0.25 kg.
    return *k == u"kg" ? miktar * 1000 : miktar / 1000;
}

QString tabanBirimi(const KasaIadeFisSatiri &s) {
    return s.tabanBirim.isEmpty() ? s.birim : s.tabanBirim;
}

struct UrunToplami {
    double tutar = 0;
    double miktar = 0; // in the base unit
    double enFazla = 0;
};

} // namespace

QList<KasaIadeSatiri> ksIadeSatirlari(const QList<KasaIadeFisSatiri> &fisSatirlari) {
    QHash<qint64, UrunToplami> urunler;
    for (const KasaIadeFisSatiri &s : fisSatirlari) {
        if (s.elle || s.urunId <= 0)
            continue;
        UrunToplami &t = urunler[s.urunId];
        // Lines with nothing left to return still count here: 2 pieces for 20 and 1 for 7 give a
        // unit price of 27 / 3 = 9.
        t.tutar += s.tutar;
        t.miktar += miktarCevir(s.miktar, s.birim, tabanBirimi(s));
        // The largest, not the sum: lines with 2 and 5 refundable allow 5.
        t.enFazla = std::max(t.enFazla, s.iadeEdilebilir);
    }

    QList<KasaIadeSatiri> satirlar;
    QSet<qint64> eklenen;
    for (const KasaIadeFisSatiri &s : fisSatirlari) {
        // Written as a negation so that NaN is skipped too.
        if (!(s.iadeEdilebilir > 0))
            continue;
        if (!s.elle && s.urunId > 0) {
            if (eklenen.contains(s.urunId))
                continue;
            eklenen.insert(s.urunId);
            const UrunToplami &t = urunler[s.urunId];
            KasaIadeSatiri r;
            r.urunId = s.urunId;
            r.ad = s.ad;
            r.birim = tabanBirimi(s);
            if (t.miktar > 0) {
                r.birimFiyat = t.tutar / t.miktar;
            } else {
                const double fiyat = s.birimFiyat > 0 ? s.birimFiyat : s.miktar > 0 ? s.tutar / s.miktar : 0;
                r.birimFiyat = ksFiyatCevir(s.birim, r.birim, fiyat);
            }
            r.enFazla = t.enFazla;
            satirlar.append(r);
        } else if (s.elle && s.satirId > 0) {
            KasaIadeSatiri r;
            r.elle = true;
            r.satirId = s.satirId;
            r.ad = s.ad;
            r.birim = s.birim;
            // The quantity is above 0 after the check at the top of the loop: 30 over 2 gives 15.
            if (s.iadeEdilebilirTutar)
                r.birimFiyat = *s.iadeEdilebilirTutar / s.iadeEdilebilir;
            else if (s.miktar > 0)
                r.birimFiyat = s.tutar / s.miktar;
            else
                r.birimFiyat = s.birimFiyat;
            r.enFazla = s.iadeEdilebilir;
            satirlar.append(r);
        }
    }
    return satirlar;
}

} // namespace tarvix
