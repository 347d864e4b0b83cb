/*
 * Turns return lines into the request body and reads the server's reply into a result. A line
 * gives its item through istek, and toJson places the items it was given beside the receipt,
 * payment and approval fields. The receipt-less test exists twice, on the request and on its JSON,
 * and the two must agree.
 */
#include "app/ekranlar/kasa/iade/kasa_iade_istegi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <algorithm>

namespace tarvix {

// A manual line is identified by its receipt line and carries no unit; a product line needs both
// product and unit. Quantities keep three decimals, so 1.2346 goes out as 1.235.
Json KasaIadeSatiri::istek() const {
    if (elle)
        return Json{{"line_id", satirId}, {"quantity", ksYuvarla(miktar, 3)}};
    return Json{{"product_id", urunId}, {"quantity", ksYuvarla(miktar, 3)}, {"unit", birim.toStdString()}};
}

KasaIadeSatiri KasaIadeSatiri::miktarla(double yeni) const {
    KasaIadeSatiri s = *this;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With enFazla 2.5, 4 becomes 2.5 and -1 becomes 0.
    s.miktar = std::clamp(yeni, 0.0, std::max(0.0, enFazla));
    return s;
}

QList<KasaIadeSatiri> ksIadeSecilen(const QList<KasaIadeSatiri> &satirlar) {
    QList<KasaIadeSatiri> secilen;
    for (const KasaIadeSatiri &s : satirlar)
        if (s.miktar > 0)
            secilen.append(s);
    return secilen;
}

double ksIadeTahmini(const QList<KasaIadeSatiri> &satirlar) {
    double toplam = 0;
    for (const KasaIadeSatiri &s : ksIadeSecilen(satirlar))
        toplam += s.birimFiyat * s.miktar;
    // Rounding once, on the sum, matters: three lines of 0.333 give 1.00, while rounding each
    // first would give 0.99.
    return ksYuvarla(toplam, 2);
}

bool KasaIadeIstegi::fissiz() const {
    return fisNo.trimmed().isEmpty() && satisId <= 0;
}

Json KasaIadeIstegi::toJson() const {
    Json j = Json::object();
    j["islem_id"] = islemId.toStdString();
    if (const QString no = fisNo.trimmed(); !no.isEmpty())
        j["fis_no"] = no.toStdString();
    if (satisId > 0)
        j["satis_id"] = satisId;
    Json liste = Json::array();
    for (const Json &k : kalemler)
        liste.push_back(k);
    j["items"] = std::move(liste);
    // Tested first, so a type chosen earlier has no effect without a receipt.
    if (fissiz())
        j["payment_method"] = "nakit";
    else if (odemeTipi)
        j["payment_method"] = odemeTipi->anahtar().toStdString();
    if (const QString onay = onayKullanici.trimmed(); !onay.isEmpty())
        j["onay_kullanici"] = onay.toStdString();
    if (!not_.isEmpty())
        j["note"] = not_.toStdString();
    if (kasaId > 0)
        j["kasa_id"] = kasaId;
    return j;
}

bool ksIadeGovdesiFissiz(const Json &govde) {
    return ksS(azAlan(govde, "fis_no")).isEmpty() && ksI(azAlan(govde, "satis_id")) <= 0;
}

KasaIadeSonucu KasaIadeSonucu::json(const Json &veri, std::optional<bool> tekrar) {
    const Json v = azM(veri);
    const Json iade = azM(azAlan(v, "iade"));
    KasaIadeSonucu s;
    s.iadeNo = ksS(ksIlk(iade, {"satis_no", "iade_no"}));
    if (s.iadeNo.isEmpty())
        s.iadeNo = ksS(azAlan(azAlan(v, "fis"), "fis_no"));
    const std::optional<double> toplam = ksDn(ksIlk(iade, {"toplam", "total"}));
    // The fallback applies only when no total could be read; a total of 0 stays 0.
    s.tutar = toplam ? *toplam : ksD(azAlan(v, "iade_tutari"));
    s.odemeTipiMetni = ksS(azAlan(iade, "odeme_tipi"));
    for (const Json &o : ksL(azAlan(iade, "odemeler"))) {
        if (ksD(ksIlk(o, {"tutar", "amount"})) == 0)
            continue;
        if (const std::optional<KasaOdeme> odeme = KasaOdeme::json(o))
            s.odemeler.append(*odeme);
    }
    s.nakitYerine = ksB(azAlan(iade, "nakit_yerine"));
    s.onaylayan = ksS(azAlan(azAlan(iade, "onay"), "ad"));
    s.tekrar = tekrar ? *tekrar : ksB(azAlan(v, "tekrar"));
    const Json &fis = azAlan(v, "fis");
    s.fis = fis.is_object() ? fis : azM(azAlan(v, "receipt"));
    return s;
}

} // namespace tarvix
