/*
 * Turns the history's JSON replies into records, builds the request's query pairs and makes a
 * reprint out of a receipt already read. Fields are looked up under several key names, so replies
 * with different spellings fill the same record. The page reader and the full-receipt reader both
 * pass receipt heads to the same row reader, which keeps type and number alike in the list and in
 * the detail.
 */
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

QString metinOku(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    return ksS(ksIlk(m, anahtarlar));
}

double tutarOku(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    return ksD(ksIlk(m, anahtarlar));
}

} // namespace

QList<std::pair<QString, QString>> KasaGecmisSorgusu::parametreler() const {
    QList<std::pair<QString, QString>> p;
    doluAlanlariEkle(
        p, {{"tarih1", ilkGun}, {"tarih2", sonGun}, {"q", arama.trimmed()}, {"fis_no", fisNo.trimmed()}});
    if (kullanici > 0)
        p.append({QStringLiteral("kullanici"), QString::number(kullanici)});
    if (!tur.isEmpty())
        p.append({QStringLiteral("tip"), tur});
    p.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    return p;
}

// Covers the same fields as operator==, so equal queries hash alike. The texts are hashed
// untrimmed: "ab" and "ab " are different keys although both send the same "q".
size_t qHash(const KasaGecmisSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.ilkGun, s.sonGun, s.arama, s.fisNo, s.kullanici, s.tur, s.sayfa);
}

KasaGecmisSatiri KasaGecmisSatiri::json(const Json &deger) {
    const Json m = azM(deger);
    KasaGecmisSatiri s;
    s.satisId = ksI(ksIlk(m, {"id", "sale_id", "satis_id"}));
    s.fisNo = metinOku(m, {"sale_no", "satis_no", "fis_no"});
    s.toplam = tutarOku(m, {"total", "toplam", "genel_toplam"});
    s.odemeYontemi = metinOku(m, {"payment_method", "odeme_yontemi"});
    s.tarih = metinOku(m, {"created_at", "tarih"});
    s.kasiyer = metinOku(m, {"kullanici_adi", "kasiyer", "user_name", "cashier"});
    // A type other than "iade" or "refund", a missing one included, becomes "normal", so iadeMi()
    // needs a single comparison.
    const QString tur = ksAramaAnahtari(metinOku(m, {"satis_tipi", "type", "tip"}));
    s.tur = tur == QLatin1String("iade") || tur == QLatin1String("refund") ? QStringLiteral("iade")
                                                                           : QStringLiteral("normal");
    return s;
}

KasaGecmisSayfasi KasaGecmisSayfasi::json(const Json &veri) {
    KasaGecmisSayfasi p;
    // A bare list carries no paging data: the total is its row count, and page and page count keep
    // their default of 1.
    if (veri.is_array()) {
        for (const Json &m : ksL(veri))
            p.satirlar.append(KasaGecmisSatiri::json(m));
        p.toplam = p.satirlar.size();
        return p;
    }
    const Json m = azM(veri);
    for (const Json &s : ksL(ksIlk(m, {"items", "satirlar"})))
        p.satirlar.append(KasaGecmisSatiri::json(s));
    p.toplam = ksI(ksIlk(m, {"toplam", "total_count", "count"}), p.satirlar.size());
    p.sayfaBoyutu = ksI(ksIlk(m, {"sayfa_boyutu", "adet", "page_size"}));
    qint64 sayfaSayisi = ksI(ksIlk(m, {"sayfa_sayisi", "page_count"}));
    // A sent page count of at least 1 wins; otherwise it is the total divided by the page size,
    // rounded up: 41 rows at 20 a page give (41 + 19) / 20 = 3. A page size below 1 gives one page
    // and avoids dividing by zero.
    if (sayfaSayisi < 1)
        sayfaSayisi = p.sayfaBoyutu >= 1 ? (p.toplam + p.sayfaBoyutu - 1) / p.sayfaBoyutu : 1;
    // An empty history computes to 0 pages, (0 + 19) / 20, and is raised to 1. This has to be
    // settled before the page number is read, which takes it as an argument.
    p.sayfaSayisi = std::max<qint64>(1, sayfaSayisi);
    p.sayfa = azSayfa(ksIlk(m, {"sayfa", "page"}), 1, p.sayfaSayisi);
    p.kapsam = metinOku(m, {"kapsam"});
    return p;
}

KasaFisSatiri KasaFisSatiri::json(const Json &deger) {
    const Json m = azM(deger);
    KasaFisSatiri s;
    s.miktar = ksD(ksIlk(m, {"quantity", "miktar", "adet", "qty"}));
    s.urunId = ksI(ksIlk(m, {"stok_kart_id", "product_id", "urun_id"}));
    s.satirId = ksI(ksIlk(m, {"line_id", "satir_id"}));
    if (m.contains("elle"))
        s.elle = ksB(m["elle"]);
    else
        s.elle = s.urunId <= 0 && s.satirId > 0;
    // Optional, to tell a sent 0 from a missing value. A sent 0 means nothing is left to refund;
    // when missing, it is sold minus refunded: 5 sold and 2 refunded leave 3, and a negative rest
    // becomes 0.
    std::optional<double> iadeEdilebilir;
    if (s.elle) {
        s.iadeEdilen = tutarOku(m, {"iade_edilen_miktar", "iade_edilen", "refunded"});
        iadeEdilebilir = ksDn(ksIlk(m, {"iade_edilebilir_miktar", "iade_edilebilir", "refundable"}));
        s.iadeEdilebilirTutar = ksDn(ksIlk(m, {"iade_edilebilir_tutar"}));
    } else {
        s.iadeEdilen = tutarOku(m, {"iade_edilen_stok", "iade_edilen", "refunded"});
        iadeEdilebilir = ksDn(ksIlk(m, {"iade_edilebilir_stok", "iade_edilebilir", "refundable"}));
    }
    // Rounded to the till's three decimals, so 3 − 2.9 leaves 0.1 and not its binary noise.
    s.iadeEdilebilir = std::max(0.0, ksYuvarla(iadeEdilebilir.value_or(s.miktar - s.iadeEdilen), 3));
    s.ad = metinOku(m, {"name", "title", "ad", "urun_adi"});
    // The fallback name depends on s.elle, which must be decided by now.
    if (s.ad.isEmpty())
        s.ad = s.elle ? QStringLiteral("Elle satış") : QStringLiteral("Ürün");
    s.birim = metinOku(m, {"unit", "birim"});
    if (s.birim.isEmpty())
        s.birim = QStringLiteral("Adet");
    s.tabanBirim = metinOku(m, {"taban_birim"});
    s.birimFiyat = tutarOku(m, {"price", "unit_price", "birim_fiyat"});
    s.tutar = tutarOku(m, {"total", "line_total", "tutar", "satir_toplam"});
    return s;
}

KasaFisDetayi KasaFisDetayi::json(const Json &deger) {
    const Json veri = azM(deger);
    const Json &saleAlani = azAlan(veri, "sale");
    const Json &satisAlani = azAlan(veri, "satis");
    // The receipt's head may sit under "sale", under "satis" or directly in the data. This is a
    // reference, so veri must stay alive and unchanged while it is used; lines and payments are
    // read from veri itself.
    const Json &satis = saleAlani.is_object() ? saleAlani : satisAlani.is_object() ? satisAlani : veri;

    KasaFisDetayi d;
    d.fis = azM(ksIlk(veri, {"fis", "receipt"}));
    d.satir = KasaGecmisSatiri::json(satis);
    d.araToplam = tutarOku(satis, {"subtotal", "ara_toplam"});
    d.indirim = tutarOku(satis, {"discount", "indirim", "indirim_toplam"});
    d.kdv = tutarOku(satis, {"tax", "kdv", "kdv_toplam"});
    // A copy, so d.fis stays as the server sent it. The head's fields overwrite equal keys of the
    // receipt object; change given only in the receipt object is still found.
    Json ortusen = d.fis;
    for (const auto &[anahtar, deger2] : satis.items())
        ortusen[anahtar] = deger2;
    d.paraUstu = tutarOku(ortusen, {"change", "para_ustu"});
    d.not_ = metinOku(satis, {"notlar", "note", "not"});
    for (const Json &s : ksL(ksIlk(veri, {"lines", "satirlar", "items"})))
        d.satirlar.append(KasaFisSatiri::json(s));
    for (const Json &o : ksL(ksIlk(veri, {"payments", "odemeler"})))
        if (const std::optional<KasaOdeme> odeme = KasaOdeme::json(o))
            d.odemeler.append(*odeme);
    return d;
}

// Works from the parsed fields and does not look at d.fis, so the caller chooses between the two.
KasaFis ksYenidenBasimFisi(const KasaFisDetayi &d) {
    KasaFis f;
    f.tur = d.satir.iadeMi() ? QStringLiteral("iade") : QStringLiteral("satis");
    f.baslik = KasaFis::kFirmaBasligi;
    f.ustSatirlar = {QStringLiteral("*** YENİDEN BASIM ***")};
    f.fisNo = d.satir.fisNo;
    f.tarih = d.satir.tarih;
    f.kasiyer = d.satir.kasiyer;
    for (const KasaFisSatiri &s : d.satirlar)
        f.kalemler.append(
            {.ad = s.ad, .miktar = s.miktar, .birim = s.birim, .birimFiyat = s.birimFiyat, .tutar = s.tutar});
    // Subtotal, discount and change are set just when above 0; tax and total are set even at 0.
    if (d.araToplam > 0)
        f.araToplam = d.araToplam;
    if (d.indirim > 0)
        f.indirim = d.indirim;
    f.kdvToplam = d.kdv;
    f.toplam = d.satir.toplam;
    if (d.paraUstu > 0)
        f.paraUstu = d.paraUstu;
    for (const KasaOdeme &o : d.odemeler)
        f.odemeler.append({.etiket = o.tip.etiket(), .tutar = o.tutar, .alinan = o.alinan});
    f.altSatirlar = {KasaFis::kMaliDegeriYok};
    return f;
}

} // namespace tarvix
