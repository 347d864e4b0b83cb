/*
 * Builds the JSON body of an add-line request from a draft: optional texts are left out when
 * empty, and quantity, price, tax and period are written just for the types that tklTutarsizTip
 * does not exclude.
 */
#include "app/ekranlar/teklif/tkl_taslak.h"

#include "app/ekranlar/teklif/tkl_okuyucular.h"

namespace tarvix {

Json KalemTaslagi::govde(const QString &anahtar) const {
    const QString tip = tklKalemTipNormal(kalemTipi);
    const QString adi = ad.trimmed();
    Json g = Json::object();
    g["kalem_tipi"] = tip.toStdString();
    // urun_adi is cut to 300 characters, while a "metin" line also sends its whole text: 500
    // characters go out as 300 here and 500 in serbest_metin.
    g["urun_adi"] = adi.left(300).toStdString();
    if (tip == QLatin1String("metin"))
        g["serbest_metin"] = adi.toStdString();
    g["urun_kaynak"] = urunKaynak.toStdString();
    if (kaynakId > 0)
        g["kaynak_id"] = kaynakId;
    if (!urunKodu.isEmpty())
        g["urun_kodu"] = urunKodu.toStdString();
    if (!barkod.isEmpty())
        g["barkod"] = barkod.toStdString();
    if (!aciklama.isEmpty())
        g["aciklama"] = aciklama.toStdString();
    if (!tklTutarsizTip(tip)) {
        g["miktar"] = miktar;
        const QString b = birim.trimmed();
        g["birim"] = (b.isEmpty() ? QStringLiteral("Adet") : b).toStdString();
        // The key is left out instead of sent as 0, which would read as a real price of nothing.
        if (!fiyatYok)
            g["fiyat"] = fiyat;
        g["alis_fiyati"] = alisFiyati;
        g["kdv_orani"] = kdvOrani;
        g["iskonto_orani"] = iskontoOrani;
        const QString para = tklParaNormal(paraBirimi);
        const bool bilinen =
            para == QLatin1String("TRY") || para == QLatin1String("USD") || para == QLatin1String("EUR");
        g["para_birimi"] = (bilinen ? para : QStringLiteral("TRY")).toStdString();
        const bool hizmet = tip == QLatin1String("hizmet");
        const QString per = hizmet ? tklPeriyotNormal(periyot) : QStringLiteral("tek_seferlik");
        g["periyot"] = per.toStdString();
        // A count above 0 is kept for a recurring service alone: 3 on a product, or with
        // "tek_seferlik", goes out as 1.0.
        g["periyot_adet"] =
            hizmet && per != QLatin1String("tek_seferlik") && periyotAdet > 0 ? periyotAdet : 1.0;
        g["opsiyonel"] = 0;
        g["vergi_dahil"] = 0;
    }
    g["istemci_anahtari"] = anahtar.toStdString();
    return g;
}

} // namespace tarvix
