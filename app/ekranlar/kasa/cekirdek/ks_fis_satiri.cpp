/*
 * Turns a receipt record into a flat list of lines, section by section: heading, details, items,
 * summary, totals, payments and footer. Order of appending is print order, and separators are
 * added ahead of the sections. The receipt's type changes labels only; amounts are formatted as
 * given, and nothing is recalculated here.
 */
#include "app/ekranlar/kasa/cekirdek/ks_fis_satiri.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

namespace {

KsFisSatiri satir(QString yazi, QString deger = {}) {
    return KsFisSatiri{.yazi = std::move(yazi), .deger = std::move(deger)};
}

KsFisSatiri ortali(QString yazi, bool kalin = false, bool buyuk = false) {
    return KsFisSatiri{.yazi = std::move(yazi), .hiza = KsHiza::orta, .kalin = kalin, .buyuk = buyuk};
}

} // namespace

QList<KsFisSatiri> ksFisSatirlari(const KasaFis &fis) {
    const bool iade = fis.tur == u"iade";
    const bool z = fis.tur == u"z";
    QList<KsFisSatiri> s;
    if (!fis.baslik.isEmpty())
        s.append(ortali(fis.baslik, true, true));
    for (const QString &ust : fis.ustSatirlar)
        s.append(ortali(ust));
    s.append(KsFisSatiri::ayirici());
    if (iade)
        s.append(ortali(QStringLiteral("İADE FİŞİ"), true));
    if (!fis.fisNo.isEmpty())
        s.append(satir(iade ? QStringLiteral("İade No")
                       : z  ? QStringLiteral("Z No")
                            : QStringLiteral("Fiş No"),
                       fis.fisNo));
    if (!fis.tarih.isEmpty())
        s.append(satir(QStringLiteral("Tarih"), ksTarihSaat(fis.tarih)));
    if (!fis.kasa.isEmpty())
        s.append(satir(QStringLiteral("Kasa"), fis.kasa));
    if (!fis.kasiyer.isEmpty())
        s.append(satir(z ? QStringLiteral("Kapatan") : QStringLiteral("Kasiyer"), fis.kasiyer));
    for (const auto &[etiket, deger] : fis.bilgiler)
        s.append(satir(etiket, deger));

    if (!fis.kalemler.isEmpty()) {
        s.append(KsFisSatiri::ayirici());
        for (const KasaFisKalemi &k : fis.kalemler) {
            s.append(KsFisSatiri{.yazi = k.ad, .kalin = true});
            QString ayrinti = QStringLiteral("  ") + ksMiktar(k.miktar);
            // Pieces are the unmarked case, so "adet" is left out. Comparing the search key also
            // catches "ADET" and " Adet ".
            if (!k.birim.isEmpty() && ksAramaAnahtari(k.birim) != u"adet")
                ayrinti += QLatin1Char(' ') + k.birim;
            // A price of zero or less is left out. With one, 1.5 kg at 40 reads "  1,5 kg x 40,00"
            // and carries the item's amount beside it.
            if (k.birimFiyat > 0)
                ayrinti += QStringLiteral(" x ") + ksSayi(k.birimFiyat);
            // A negative amount leaves the value empty, while zero is printed as "0,00".
            s.append(satir(ayrinti, k.tutar >= 0 ? ksSayi(k.tutar) : QString()));
        }
    }

    if (!fis.ozet.isEmpty()) {
        s.append(KsFisSatiri::ayirici());
        for (const auto &[etiket, deger] : fis.ozet)
            s.append(satir(etiket, deger));
    }

    // Collected apart from the receipt, so the separator is added only when at least one total
    // line exists.
    QList<KsFisSatiri> toplamlar;
    const double indirim = fis.indirim.value_or(0);
    // A subtotal helps only next to a discount: 110,00 less 10,00 explains a total of 100,00.
    // Without a discount it is skipped even when present.
    if (fis.araToplam && indirim > 0)
        toplamlar.append(satir(QStringLiteral("Ara toplam"), ksSayi(*fis.araToplam)));
    if (indirim > 0)
        toplamlar.append(satir(QStringLiteral("İndirim"), QStringLiteral("-") + ksSayi(indirim)));
    for (const auto &[etiket, tutar] : fis.kdvDokumu)
        toplamlar.append(satir(QStringLiteral("KDV ") + etiket, ksSayi(tutar)));
    // The single tax line stands in for a missing breakdown. Printing it beside the breakdown
    // would show the same tax twice.
    if (fis.kdvDokumu.isEmpty() && fis.kdvToplam && *fis.kdvToplam > 0)
        toplamlar.append(satir(QStringLiteral("KDV (dahil)"), ksSayi(*fis.kdvToplam)));
    // Tested for presence, not size, so a total of zero is still printed.
    if (fis.toplam)
        toplamlar.append(KsFisSatiri{.yazi = iade ? QStringLiteral("İADE TOPLAM") : QStringLiteral("TOPLAM"),
                                     .deger = ksSayi(*fis.toplam),
                                     .kalin = true,
                                     .buyuk = true});
    if (!toplamlar.isEmpty()) {
        s.append(KsFisSatiri::ayirici());
        s.append(toplamlar);
    }

    if (!fis.odemeler.isEmpty() || fis.paraUstu) {
        s.append(KsFisSatiri::ayirici());
        for (const KasaFisOdemesi &o : fis.odemeler) {
            s.append(satir(o.etiket, ksSayi(o.tutar)));
            // The amount handed over is shown only when it exceeds the payment: 200 given for 150
            // prints both, 150 for 150 just the payment.
            if (o.alinan && *o.alinan > o.tutar)
                s.append(satir(QStringLiteral("  Alınan"), ksSayi(*o.alinan)));
        }
        if (fis.paraUstu && *fis.paraUstu > 0)
            s.append(KsFisSatiri{
                .yazi = QStringLiteral("Para üstü"), .deger = ksSayi(*fis.paraUstu), .kalin = true});
    }

    if (!fis.altSatirlar.isEmpty()) {
        s.append(KsFisSatiri::ayirici());
        for (const QString &alt : fis.altSatirlar)
            s.append(ortali(alt));
    }
    return s;
}

} // namespace tarvix
