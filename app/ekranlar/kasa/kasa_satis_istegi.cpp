/*
 * Turns a basket into the body of a sale request, reads the server's answer and builds a receipt
 * from it. sepetten copies the basket's content into a request that has no transaction id,
 * kimlikle returns a copy carrying one, and toJson writes the body. Amounts are rounded only when
 * the JSON is written. ksGovdeEsit compares two such bodies, and the parsed KasaSatisSonucu
 * supplies the totals for ksSatisFisi.
 */
#include "app/ekranlar/kasa/kasa_satis_istegi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QDateTime>

namespace tarvix {

Json KasaSepetSatiri::istek() const {
    Json j = Json::object();
    j["product_id"] = urun.id;
    // Quantities go out with three decimals, so 1.23456 is sent as 1.235. No price is included,
    // because the server sets it.
    j["quantity"] = ksYuvarla(miktar, 3);
    j["unit"] = birim.toStdString();
    if (!teraziBarkod.isEmpty())
        j["barcode"] = teraziBarkod.toStdString();
    return j;
}

KasaSatisIstegi KasaSatisIstegi::sepetten(const KasaSepet &sepet, QList<KasaOdeme> odemeler, qint64 kasaId,
                                          double beklenenToplam) {
    KasaSatisIstegi istek;
    istek.kasaId = kasaId;
    // Lines are turned into JSON here, so later basket changes do not reach the request.
    for (const KasaSepetSatiri &satir : sepet.satirlar)
        istek.kalemler.append(satir.istek());
    istek.odemeler = std::move(odemeler);
    istek.indirim = sepet.indirim;
    istek.not_ = sepet.not_;
    istek.beklenenToplam = beklenenToplam;
    return istek;
}

KasaSatisIstegi KasaSatisIstegi::kimlikle(QString yeniId) const {
    KasaSatisIstegi kopya = *this;
    kopya.islemId = std::move(yeniId);
    return kopya;
}

Json KasaSatisIstegi::toJson() const {
    Json j = Json::object();
    j["islem_id"] = islemId.toStdString();
    if (kasaId > 0)
        j["kasa_id"] = kasaId;
    Json kalemListesi = Json::array();
    for (const Json &kalem : kalemler)
        kalemListesi.push_back(kalem);
    j["items"] = std::move(kalemListesi);
    Json odemeListesi = Json::array();
    for (const KasaOdeme &odeme : odemeler)
        odemeListesi.push_back(odeme.toJson());
    j["payments"] = std::move(odemeListesi);
    // payment_method is written only for a single payment; a split sale is described by payments
    // alone.
    if (odemeler.size() == 1)
        j["payment_method"] = odemeler.front().tip.anahtar().toStdString();
    if (indirim > 0)
        j["discount"] = ksYuvarla(indirim, 2);
    if (!not_.isEmpty())
        j["note"] = not_.toStdString();
    j["expected_total"] = ksYuvarla(beklenenToplam, 2);
    return j;
}

// Drops islem_id from copies and compares the dumped text, so number types matter as well: 1 and
// 1.0 differ. Values that are not objects are compared whole, since erasing by key would throw on
// them.
bool ksGovdeEsit(const Json &a, const Json &b) {
    const auto kimliksiz = [](const Json &govde) {
        Json kopya = govde;
        if (kopya.is_object())
            kopya.erase("islem_id");
        return kopya.dump();
    };
    return kimliksiz(a) == kimliksiz(b);
}

KasaSatisSonucu KasaSatisSonucu::json(const Json &veri) {
    const Json d = azM(veri);
    Json bak = azM(azAlan(d, "satis"));
    // Later layers overwrite earlier ones: a total of 10 in "satis" and 12 at the top gives 12.
    for (const Json &ust : {azM(azAlan(d, "sale")), d})
        for (const auto &[anahtar, deger] : ust.items())
            bak[anahtar] = deger;

    KasaSatisSonucu s;
    s.satisId = ksI(ksIlk(bak, {"sale_id", "satis_id", "id"}));
    s.satisNo = ksS(ksIlk(bak, {"sale_no", "satis_no", "fis_no"}));
    s.toplam = ksD(ksIlk(bak, {"total", "toplam", "grand_total", "genel_toplam"}));
    s.kdv = ksD(ksIlk(bak, {"tax", "kdv", "kdv_toplam"}));
    s.indirim = ksD(ksIlk(bak, {"discount", "indirim"}));
    s.paraUstu = ksD(ksIlk(bak, {"change", "para_ustu"}));
    s.odemeYontemi = ksS(ksIlk(bak, {"payment_method", "odeme_yontemi"}));
    s.tarih = ksS(ksIlk(bak, {"created_at", "tarih"}));
    s.tekrar = ksB(ksIlk(bak, {"tekrar", "replay"}));
    const Json &fis = azAlan(d, "fis");
    s.fis = azM(fis.is_null() ? azAlan(d, "receipt") : fis);
    return s;
}

KasaFis ksSatisFisi(const KasaSatisSonucu &sonuc, const QString &kasaAdi, const QString &kasiyer,
                    const QList<KasaOdeme> &odemeler, const QList<KasaSepetSatiri> &satirlar) {
    KasaFis f;
    f.tur = QStringLiteral("satis");
    f.baslik = KasaFis::kFirmaBasligi;
    f.fisNo = sonuc.satisNo;
    // A blank server date is replaced by the till's local time in ISO form.
    f.tarih =
        sonuc.tarih.trimmed().isEmpty() ? QDateTime::currentDateTime().toString(Qt::ISODate) : sonuc.tarih;
    f.kasiyer = kasiyer;
    f.kasa = kasaAdi;
    for (const KasaSepetSatiri &s : satirlar)
        f.kalemler.append(KasaFisKalemi{
            .ad = s.urun.ad, .miktar = s.miktar, .birim = s.birim, .birimFiyat = 0, .tutar = -1});
    // Discount and change are set only when positive; otherwise the receipt keeps its defaults.
    if (sonuc.indirim > 0)
        f.indirim = sonuc.indirim;
    f.kdvToplam = sonuc.kdv;
    f.toplam = sonuc.toplam;
    if (sonuc.paraUstu > 0)
        f.paraUstu = sonuc.paraUstu;
    for (const KasaOdeme &o : odemeler)
        f.odemeler.append(KasaFisOdemesi{.etiket = o.tip.etiket(), .tutar = o.tutar, .alinan = o.alinan});
    f.altSatirlar = {KasaFis::kMaliDegeriYok};
    return f;
}

} // namespace tarvix
