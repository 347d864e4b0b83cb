/*
 * Reads a product from JSON that may use several key names, writes it back under one fixed set,
 * and derives barcodes, unit price and picture address from the stored fields. Reading goes
 * through the small helpers wherever the choice of key or the meaning of a value needs more than
 * the first name found. Writing leaves out optional fields that hold their default, which reading
 * then restores. The two directions must change together, since the catalogue file depends on a
 * product surviving the round trip.
 */
#include "app/ekranlar/kasa/kasa_urun.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// The object test comes first, so the helpers can call this on any JSON value and use at() once it
// returns true.
bool var(const Json &m, const char *anahtar) {
    return m.is_object() && m.contains(anahtar);
}

// "barcodes", or "barkodlar" when that is absent: trimmed texts, the empty ones and the main
// barcode left out; repeats among the rest stay as the server sent them.
QStringList ekBarkodlar(const Json &m, const QString &barkod) {
    // The last branch is a temporary, so the whole conditional yields a value, and binding it to
    // the reference keeps it alive to the end of the function.
    const Json &liste = var(m, "barcodes")    ? m.at("barcodes")
                        : var(m, "barkodlar") ? m.at("barkodlar")
                                              : Json();
    QStringList sonuc;
    if (!liste.is_array())
        return sonuc;
    for (const Json &oge : liste) {
        const QString b = ksS(oge);
        if (!b.isEmpty() && b != barkod)
            sonuc.append(b);
    }
    return sonuc;
}

// The first key present decides, even if its value is null. The value may be plain text or an
// object, whose "ad" is preferred to its "name".
QString kategoriOku(const Json &m) {
    Json deger;
    if (var(m, "kategori"))
        deger = m.at("kategori");
    else if (var(m, "category"))
        deger = m.at("category");
    else if (var(m, "kategori_adi"))
        deger = m.at("kategori_adi");
    if (deger.is_object())
        deger = deger.contains("ad") ? deger.at("ad") : deger.value("name", Json());
    return ksS(deger);
}

// "satisa_acik" outranks "active", and a product with neither key counts as open. A non-boolean
// "active" closes the product only when its text is "0" or "false"; an empty text leaves it open.
bool satisaAcikOku(const Json &m) {
    if (var(m, "satisa_acik"))
        return ksB(m.at("satisa_acik"));
    if (!var(m, "active"))
        return true;
    const Json &aktif = m.at("active");
    if (aktif.is_boolean())
        return aktif.get<bool>();
    const QString metin = ksS(aktif);
    return metin != QLatin1String("0") && metin != QLatin1String("false");
}

} // namespace

KasaUrun KasaUrun::json(const Json &deger) {
    const Json m = azM(deger);
    KasaUrun u;
    u.id = ksI(ksIlk(m, {"id", "product_id", "stok_kart_id"}));
    const QString ad = ksS(ksIlk(m, {"title", "ad", "name"}));
    // An empty title must not overwrite the default name set by the struct; the unit below is
    // guarded in the same way.
    if (!ad.isEmpty())
        u.ad = ad;
    u.barkod = ksS(ksIlk(m, {"barcode", "barkod"}));
    u.barkodlar = ekBarkodlar(m, u.barkod);
    u.fiyat = ksD(ksIlk(m, {"price", "fiyat", "kasa_fiyati"}));
    // Without the key, a price above zero counts as a defined one, so a price of 0 is then
    // undefined.
    u.fiyatTanimli = var(m, "fiyat_tanimli") ? ksB(m.at("fiyat_tanimli")) : u.fiyat > 0;
    u.kdv = ksD(ksIlk(m, {"kdv", "kdv_orani", "tax_rate"}));
    u.stok = ksD(ksIlk(m, {"stock", "stok"}));
    const QString birim = ksS(ksIlk(m, {"unit", "birim"}));
    if (!birim.isEmpty())
        u.birim = birim;
    u.satisBirimi = ksS(ksIlk(m, {"sale_unit", "satis_birim", "satis_birimi"}));
    u.tartili = ksB(ksIlk(m, {"weighted", "tartili", "tartilarak_satilir"}));
    u.favori = ksB(ksIlk(m, {"fav", "favori", "is_favori"}));
    u.favSira = int(ksI(ksIlk(m, {"fav_sira", "favori_sira"})));
    u.gorsel = ksS(ksIlk(m, {"gorsel", "image", "image_url"}));
    u.kasadaDegil = ksB(m.value("kasada_degil", Json()));
    // A product kept out of the till is closed whatever the sale keys say, so kasadaDegil has to
    // be read before this line.
    u.satisaAcik = satisaAcikOku(m) && !u.kasadaDegil;
    u.kategori = kategoriOku(m);
    u.kategoriId = ksI(ksIlk(m, {"kategori_id", "category_id"}));
    return u;
}

Json KasaUrun::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["title"] = ad.toStdString();
    j["barcode"] = barkod.toStdString();
    if (!barkodlar.isEmpty()) {
        Json liste = Json::array();
        for (const QString &b : barkodlar)
            liste.push_back(b.toStdString());
        j["barcodes"] = std::move(liste);
    }
    j["price"] = fiyat;
    j["fiyat_tanimli"] = fiyatTanimli;
    j["kdv"] = kdv;
    j["stock"] = stok;
    j["unit"] = birim.toStdString();
    if (!satisBirimi.isEmpty())
        j["sale_unit"] = satisBirimi.toStdString();
    j["weighted"] = tartili;
    j["fav"] = favori;
    if (favSira != 0)
        j["fav_sira"] = favSira;
    if (!gorsel.isEmpty())
        j["gorsel"] = gorsel.toStdString();
    j["satisa_acik"] = satisaAcik;
    // Stricter than satisaAcik: an open product priced 0 is written with "satisa_acik" true and
    // "active" false. Reading still gives an open product, because "satisa_acik" is looked at
    // first; dropping that key would break the round trip.
    j["active"] = satisaAcik && fiyatTanimli && fiyat > 0;
    if (kasadaDegil)
        j["kasada_degil"] = true;
    if (!kategori.isEmpty())
        j["kategori"] = kategori.toStdString();
    if (kategoriId != 0)
        j["kategori_id"] = kategoriId;
    return j;
}

QStringList KasaUrun::tumBarkodlar() const {
    QStringList hepsi;
    if (!barkod.isEmpty())
        hepsi.append(barkod);
    hepsi.append(barkodlar);
    return hepsi;
}

// fiyat is per birim, so it is converted to the unit of sale; with satisBirimi empty, both units
// passed are the same.
double KasaUrun::birimFiyat() const {
    return ksFiyatCevir(birim, gecerliBirim(), fiyat);
}

QString KasaUrun::gorselUrl() const {
    return ksGorselAdresi(gorsel, webPanelAdresi());
}

QString ksGorselAdresi(const QString &gorsel, const QUrl &webKoku) {
    const QString yol = gorsel.trimmed();
    if (yol.isEmpty())
        return {};
    if (yol.startsWith(QLatin1String("http://")) || yol.startsWith(QLatin1String("https://")))
        return yol;
    // "//host/x" names a host; "///x" has none and is a path like "/x".
    if (yol.startsWith(QLatin1String("//")) && !yol.startsWith(QLatin1String("///")))
        return QStringLiteral("https:") + yol;
    static const QRegularExpression bastakiEgikler(QStringLiteral("^/+"));
    // Any path of webKoku is dropped, so pictures hang from the root of the host. Slashes are
    // stripped on both sides and a single one is put between: "///img/1.png" ends as "/img/1.png"
    // under the host.
    QString kok = webKoku.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (kok.endsWith(QLatin1Char('/')))
        kok.chop(1);
    return kok + QLatin1Char('/') + QString(yol).remove(bastakiEgikler);
}

} // namespace tarvix
