/*
 * Builds the customer receipts of a cafe ticket as plain values, and prints the pre-bill. The
 * closing receipt uses the server's record when there is one; otherwise it borrows lines, info
 * rows and subtotals from a freshly built pre-bill, so a change to the pre-bill changes that
 * fallback too. Totals are copied from the ticket or the close result, not summed from the lines.
 */
#include "app/ekranlar/kafe/kafe_musteri_fisleri.h"

#include "app/ekranlar/kafe/kafe_fis_bas.h"

#include <QStringList>

namespace tarvix {

namespace {

// Joins name, variant and treat mark with spaces: "Latte" with variant "Büyük", given as a treat,
// prints as "Latte (Büyük) [İKRAM]".
KasaFisKalemi fisKalemi(const KafeKalem &k) {
    QStringList ad{k.ad};
    if (!k.varyant.isEmpty())
        ad << QLatin1Char('(') + k.varyant + QLatin1Char(')');
    if (k.ikram)
        ad << QStringLiteral("[İKRAM]");
    return KasaFisKalemi{
        .ad = ad.join(QLatin1Char(' ')), .miktar = k.adet, .birimFiyat = k.birimFiyat, .tutar = k.tutar};
}

QString masaMetni(const KafeAdisyon &a) {
    QStringList p;
    for (const QString &s : {a.masaAdi, a.salonAdi})
        if (!s.isEmpty())
            p << s;
    return p.join(QStringLiteral(" · "));
}

} // namespace

KasaFis kafeOnHesapFisi(const KafeAdisyon &adisyon, const QDateTime &simdi) {
    KasaFis f;
    f.tur = QStringLiteral("satis");
    f.baslik = QStringLiteral("ÖN HESAP");
    f.fisNo = adisyon.no;
    f.tarih = simdi.toString(Qt::ISODate);
    f.bilgiler << KsEtiketliMetin{QStringLiteral("Masa"), masaMetni(adisyon)};
    if (!adisyon.garson.isEmpty())
        f.bilgiler << KsEtiketliMetin{QStringLiteral("Garson"), adisyon.garson};
    // Cancelled lines are left off the paper, while treats stay on it with their mark.
    for (const KafeKalem &k : adisyon.kalemler)
        if (!k.iptal)
            f.kalemler << fisKalemi(k);
    if (adisyon.brut > 0)
        f.araToplam = adisyon.brut;
    // Discount and treats share one row: 20 off and a treat of 15 give 35. At zero the field stays
    // unset, as with the other optional amounts.
    if (adisyon.indirim + adisyon.ikram > 0)
        f.indirim = adisyon.indirim + adisyon.ikram;
    if (adisyon.kdv > 0)
        f.kdvToplam = adisyon.kdv;
    f.toplam = adisyon.toplam;
    for (const KafeAdisyonOdemesi &o : adisyon.odemeler) {
        // A label of spaces only counts as missing, so the payment method's name is printed
        // instead.
        const QString etiket =
            o.etiket && !o.etiket->trimmed().isEmpty() ? *o.etiket : kafeOdemeYontemiEtiketi(o.yontem);
        f.odemeler << KasaFisOdemesi{.etiket = etiket, .tutar = o.tutar};
    }
    f.altSatirlar = {QStringLiteral("Bu bir ön hesap fişidir."), KasaFis::kMaliDegeriYok};
    return f;
}

KasaFis kafeKapanisFisi(const KafeKapatSonucu &sonuc, const KafeAdisyon &adisyon,
                        const QList<KafeOdeme> &odemeler, const QDateTime &simdi) {
    // An empty object counts as no receipt and takes the fallback below.
    if (sonuc.fis.is_object() && !sonuc.fis.empty())
        return KasaFis::json(sonuc.fis);
    const KasaFis on = kafeOnHesapFisi(adisyon, simdi);
    KasaFis f;
    f.tur = QStringLiteral("satis");
    f.baslik = QStringLiteral("ZELPA KAFE");
    f.fisNo = sonuc.odemeNo;
    f.tarih = on.tarih;
    f.bilgiler = on.bilgiler;
    f.kalemler = on.kalemler;
    f.araToplam = on.araToplam;
    f.indirim = on.indirim;
    f.kdvToplam = on.kdvToplam;
    f.toplam = sonuc.toplam > 0 ? sonuc.toplam : adisyon.toplam;
    if (sonuc.paraUstu > 0)
        f.paraUstu = sonuc.paraUstu;
    // These payments come from the caller and not from the pre-bill, because they also carry the
    // amount handed over.
    for (const KafeOdeme &o : odemeler)
        f.odemeler << KasaFisOdemesi{
            .etiket = kafeOdemeYontemiEtiketi(o.yontem), .tutar = o.tutar, .alinan = o.alinan};
    f.altSatirlar = {KasaFis::kMaliDegeriYok};
    return f;
}

QCoro::Task<> kafeOnHesapBas(QWidget *baglam, Kapsayici &oturum, KafeAdisyon adisyon) {
    KasaFis fis = kafeOnHesapFisi(adisyon);
    co_await kafeFisBas(baglam, oturum, std::move(fis), std::nullopt, QStringLiteral("Ön hesap yazdırıldı."));
}

} // namespace tarvix
