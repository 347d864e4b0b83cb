/*
 * Turns the server's JSON answers into the price records. The fromJson readers pick their keys
 * through small lookup helpers built on al, which gives a null value for a missing key or a
 * non-object, so a gap ends in a default. Larger records are put together from smaller ones: a
 * page from brands, groups, a summary and operations, a product's information from its card,
 * groups and two rates. The zarftan readers first step down through the envelope's "data" and then
 * read the same way. Nothing is kept between calls.
 */
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"

namespace tarvix {

namespace {

using namespace depo_oku;

// Gives a copy of the value under the key. Callers can't tell a missing key from an explicit null.
// As a null is itself no object, lookups can be nested: al(al(x, "data"), "sonuc") is null when
// "data" is absent.
Json al(const Json &o, const char *anahtar) {
    if (!o.is_object())
        return Json();
    const auto it = o.find(anahtar);
    return it == o.end() ? Json() : *it;
}

qint64 ti(const Json &o, const char *a) {
    return i(al(o, a));
}
QString ts(const Json &o, const char *a) {
    return s(al(o, a));
}
// The optional keeps "no value" apart from a real 0, a difference the price views rely on when
// they write "—" for none.
std::optional<double> tdn(const Json &o, const char *a) {
    return dn(al(o, a));
}
bool sikiBayrak(const Json &o, const char *a) {
    return bayrak(al(o, a));
}
// True for the JSON true, the number 1 and the text "1".
bool gevsekBayrak(const Json &v) {
    // The type is tested before each get, because get throws on a type it can't convert. The
    // number has to equal 1, so 1.0 is true and 2 is false; the text "true" is false too.
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1;
    return v.is_string() && v.get<std::string>() == "1";
}

template <typename T> QList<T> liste(const Json &o, const char *a) {
    return kayitlar<T>(al(o, a));
}

std::optional<FiyatGrubu> grupYaDaHic(const Json &v) {
    // An empty object still gives a group, one made of defaults; null or any other type means
    // there is no group.
    if (!v.is_object())
        return std::nullopt;
    return FiyatGrubu::fromJson(v);
}

} // namespace

FiyatOzeti FiyatOzeti::fromJson(const Json &j) {
    // Designated initialisers must follow the order in which the struct declares its fields, here
    // and in the readers below. Reordering fields in the header means reordering these lines.
    return {.kartToplam = ti(j, "kart_toplam"),
            .kuralaBagli = ti(j, "kurala_bagli"),
            .elle = ti(j, "elle"),
            .grupsuz = ti(j, "grupsuz"),
            .onaysiz = ti(j, "onaysiz"),
            .markaUyumsuz = ti(j, "marka_uyumsuz")};
}

FiyatMarkasi FiyatMarkasi::fromJson(const Json &j) {
    return {.markaId = ti(j, "marka_id"),
            .grupSayisi = ti(j, "grup_sayisi"),
            .kart = ti(j, "kart"),
            .kuralaBagli = ti(j, "kurala_bagli"),
            .alisGirilmemisGrup = ti(j, "alis_girilmemis_grup"),
            .ad = ts(j, "ad")};
}

FiyatGrubu FiyatGrubu::fromJson(const Json &j) {
    return {.id = ti(j, "id"),
            .markaId = ti(j, "marka_id"),
            .uye = ti(j, "uye"),
            .kuralaBagli = ti(j, "kurala_bagli"),
            .onaysiz = ti(j, "onaysiz"),
            .grupNo = ts(j, "grup_no"),
            .marka = ts(j, "marka"),
            .ad = ts(j, "ad"),
            .kod = ts(j, "kod"),
            .alisZincir = ts(j, "alis_zincir"),
            .tedarikci = ts(j, "tedarikci"),
            .notlar = ts(j, "notlar"),
            .varsayilan = gevsekBayrak(al(j, "varsayilan")),
            .alisIskonto = tdn(j, "alis_iskonto"),
            .satisIskonto = tdn(j, "satis_iskonto")};
}

FiyatIslemi FiyatIslemi::fromJson(const Json &j) {
    // istekVar tests for the key, not its value: "istek_id": null gives true, an answer without
    // the key gives false. The id text alone could not show that difference.
    return {.id = ti(j, "id"),
            .etkilenen = ti(j, "etkilenen"),
            .siteDegisecek = ti(j, "site_degisecek"),
            .tur = ts(j, "tur"),
            .ozet = ts(j, "ozet"),
            .durum = ts(j, "durum"),
            .kaynak = ts(j, "kaynak"),
            .createdAt = ts(j, "created_at"),
            .istekId = ts(j, "istek_id"),
            .istekVar = j.is_object() && j.contains("istek_id")};
}

FiyatSayfasi FiyatSayfasi::fromJson(const Json &j) {
    // The mode lies one level deeper than the rest of the page, under "ayar".
    return {.mod = ts(m(al(j, "ayar")), "mod"),
            .markalar = liste<FiyatMarkasi>(j, "markalar"),
            .gruplar = liste<FiyatGrubu>(j, "gruplar"),
            .ozet = FiyatOzeti::fromJson(m(al(j, "ozet"))),
            .gecmis = liste<FiyatIslemi>(j, "gecmis"),
            .kurFreni = sikiBayrak(j, "kur_freni"),
            .yazabilir = sikiBayrak(j, "yazabilir"),
            .sahip = sikiBayrak(j, "sahip")};
}

QList<FiyatGrubu> FiyatSayfasi::markaGruplari(qint64 markaId) const {
    // Keeps the order of gruplar; a brand with no groups gives an empty list.
    QList<FiyatGrubu> sonuc;
    for (const FiyatGrubu &g : gruplar)
        if (g.markaId == markaId)
            sonuc.append(g);
    return sonuc;
}

std::optional<FiyatGrubu> FiyatSayfasi::varsayilanGrup(qint64 markaId) const {
    // The first match in list order wins if several groups of the brand are marked as default.
    for (const FiyatGrubu &g : gruplar)
        if (g.markaId == markaId && g.varsayilan)
            return g;
    return std::nullopt;
}

FiyatGecmisi FiyatGecmisi::fromJson(const Json &j) {
    return {.kayitlar = liste<FiyatIslemi>(j, "kayitlar"), .toplam = ti(j, "toplam")};
}

FiyatOrani FiyatOrani::fromJson(const Json &j) {
    return {.oran = tdn(j, "oran"), .kaynak = ts(j, "kaynak")};
}

FiyatKarti FiyatKarti::fromJson(const Json &j) {
    FiyatKarti k;
    k.id = ti(j, "id");
    k.markaId = ti(j, "marka_id");
    // An id below 1 stands for no group and leaves the optional empty, so later code need not test
    // for 0.
    if (const qint64 grup = ti(j, "iskonto_grubu_id"); grup >= 1)
        k.iskontoGrubuId = grup;
    k.ad = ts(j, "ad");
    k.kod = ts(j, "kod");
    k.marka = ts(j, "marka");
    k.pb = ts(j, "pb");
    // Together with pb this decides erpFiyatli(): a price of 0 or an empty pb means the product
    // has no list price of its own.
    k.liste = d(al(j, "liste"));
    k.kdvOrani = d(al(j, "kdv_orani"));
    k.indirimli = tdn(j, "indirimli");
    k.alisOzel = tdn(j, "alis_ozel");
    k.satisOzel = tdn(j, "satis_ozel");
    k.beklenenAlis = tdn(j, "beklenen_alis");
    k.siteFiyat = tdn(j, "site_fiyat");
    k.siteEski = tdn(j, "site_eski");
    k.dovizTlFiyat = tdn(j, "doviz_tl_fiyat");
    k.kdvDahil = gevsekBayrak(al(j, "kdv_dahil"));
    k.fiyatKurali = gevsekBayrak(al(j, "fiyat_kurali"));
    // A missing or null "grup_onayli" counts as approved, in line with the field's default of
    // true. Passing it straight to gevsekBayrak would turn that gap into false. A present 0 gives
    // false.
    const Json onayli = al(j, "grup_onayli");
    k.grupOnayli = onayli.is_null() || gevsekBayrak(onayli);
    return k;
}

FiyatKartBilgisi FiyatKartBilgisi::fromJson(const Json &j) {
    return {.kart = FiyatKarti::fromJson(m(al(j, "kart"))),
            .grup = grupYaDaHic(al(j, "grup")),
            .varsayilan = grupYaDaHic(al(j, "varsayilan")),
            .markaGruplari = liste<FiyatGrubu>(j, "marka_gruplari"),
            .satis = FiyatOrani::fromJson(m(al(j, "satis"))),
            .alis = FiyatOrani::fromJson(m(al(j, "alis"))),
            .net = tdn(j, "net"),
            .marj = tdn(j, "marj"),
            .kur = tdn(j, "kur"),
            .yazabilir = sikiBayrak(j, "yazabilir"),
            .sahip = sikiBayrak(j, "sahip")};
}

FiyatOrnegi FiyatOrnegi::fromJson(const Json &j) {
    // A missing or null "durum" becomes 1, the field's own default; only a present value is
    // converted.
    const Json durum = al(j, "durum");
    return {.durum = durum.is_null() ? 1 : i(durum),
            .kod = ts(j, "kod"),
            .ad = ts(j, "ad"),
            .pb = ts(j, "pb"),
            .listeOnce = tdn(j, "liste_once"),
            .listeSonra = tdn(j, "liste_sonra"),
            .netOnce = tdn(j, "net_once"),
            .netSonra = tdn(j, "net_sonra"),
            .siteOnce = tdn(j, "site_once"),
            .siteSonra = tdn(j, "site_sonra"),
            .degisim = tdn(j, "degisim"),
            .marjOnce = tdn(j, "marj_once"),
            .marjSonra = tdn(j, "marj_sonra"),
            .zarar = sikiBayrak(j, "zarar")};
}

FiyatOnizleme FiyatOnizleme::zarftan(const Json &zarf) {
    const Json o = m(al(m(al(zarf, "data")), "onizleme"));
    return {.ozet = ts(o, "ozet"),
            .imza = ts(o, "imza"),
            .etkilenen = ti(o, "etkilenen"),
            .siteDegisecek = ti(o, "site_degisecek"),
            .artan = ti(o, "artan"),
            .azalan = ti(o, "azalan"),
            .zararSayisi = ti(o, "zarar_sayisi"),
            .pasifSayisi = ti(o, "pasif_sayisi"),
            .elleFiyatli = ti(o, "elle_fiyatli"),
            .markaUyumsuz = ti(o, "marka_uyumsuz"),
            .alisYok = ti(o, "alis_yok"),
            .ortDegisim = d(al(o, "ort_degisim")),
            .maxDegisim = d(al(o, "max_degisim")),
            .kurFreni = sikiBayrak(o, "kur_freni"),
            .ikinciOnay = sikiBayrak(o, "ikinci_onay"),
            .sahipGerekli = sikiBayrak(o, "sahip_gerekli"),
            .ikinciOnayNeden = metinler(al(o, "ikinci_onay_neden")),
            .ornek = liste<FiyatOrnegi>(o, "ornek")};
}

FiyatSonucu FiyatSonucu::zarftan(const Json &zarf) {
    const Json sonuc = m(al(m(al(zarf, "data")), "sonuc"));
    QString mesaj = ts(sonuc, "mesaj");
    // The text inside "sonuc" goes first; the envelope's "message" fills in when it is empty.
    if (mesaj.isEmpty())
        mesaj = ts(zarf, "message");
    return {.siteDegisecek = ti(sonuc, "site_degisecek"), .mesaj = mesaj};
}

FiyatGeriAlOnizleme FiyatGeriAlOnizleme::zarftan(const Json &zarf) {
    const Json o = m(al(m(al(zarf, "data")), "onizleme"));
    return {.geriAlinacak = ti(o, "geri_alinacak"),
            .sonradanDegisen = ti(o, "sonradan_degisen"),
            .yenidenHesaplanan = ti(o, "yeniden_hesaplanan"),
            .siteDegisecek = ti(o, "site_degisecek"),
            .sahipGerekli = sikiBayrak(o, "sahip_gerekli"),
            .imza = ts(o, "imza")};
}

QString fiyatPbEtiketi(const QString &pb) {
    // One money form across the program: "1.234,50 ₺".
    return pb == u"TRY" ? QStringLiteral("₺") : pb;
}

} // namespace tarvix
