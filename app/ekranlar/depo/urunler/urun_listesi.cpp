/*
 * Turns the JSON for the product list and its header into plain value types and derives a few
 * values from them. A page is read from the top down: the list reads its rows, each row reads its
 * depot balances and marketplace cells, and the matrix block is read beside the rows. The base URL
 * is passed along these calls until an image address has to be built. Missing or null input is
 * left to the shared readers, so there is hardly any branching here, and each parse fills a fresh
 * object with no state kept between calls.
 */
#include "app/ekranlar/depo/urunler/urun_listesi.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>

namespace tarvix {

using namespace depo_oku;

MatrisHucresi MatrisHucresi::fromJson(const Json &j) {
    MatrisHucresi h;
    h.marketplaceId = i(azAlan(j, "marketplace_id"));
    h.mappingId = i(azAlan(j, "mapping_id"));
    h.kod = s(azAlan(j, "kod"));
    h.ad = s(azAlan(j, "ad"));
    h.kisa = s(azAlan(j, "kisa"));
    h.externalProductId = s(azAlan(j, "external_product_id"));
    h.externalVariantId = s(azAlan(j, "external_variant_id"));
    h.senkron = s(azAlan(j, "senkron"));
    h.senkronEtiket = s(azAlan(j, "senkron_etiket"));
    h.satisEtiket = s(azAlan(j, "satis_etiket"));
    h.bagli = bayrak(azAlan(j, "bagli"));
    h.hizliStok = bayrak(azAlan(j, "hizli_stok"));
    // Unlike the ids above, this field is optional, so an unknown platform stock stays distinct
    // from a real stock of 0.
    h.platformStok = in(azAlan(j, "platform_stok"));
    return h;
}

UrunMatrisi UrunMatrisi::fromJson(const Json &j, const QUrl &taban) {
    UrunMatrisi m;
    m.kullanilabilir = bayrak(azAlan(j, "kullanilabilir"));
    m.acik = bayrak(azAlan(j, "acik"));
    // Columns keep the order of the JSON, and repeated codes are not merged.
    for (const Json &p : l(azAlan(j, "pazaryerleri")))
        m.pazaryerleri.append({.kod = s(azAlan(p, "kod")), .logo = depoGorselUrl(azAlan(p, "logo"), taban)});
    return m;
}

// An empty result has two meanings that the caller can't tell apart: no column has the code, or
// the first column with it has no logo. The codes are compared case-sensitively.
std::optional<QUrl> UrunMatrisi::logo(const QString &kod) const {
    for (const MatrisPazaryeri &p : pazaryerleri)
        if (p.kod == kod)
            return p.logo;
    return std::nullopt;
}

UrunSatiri UrunSatiri::fromJson(const Json &j, const QUrl &taban) {
    UrunSatiri u;
    u.id = i(azAlan(j, "id"));
    u.ad = s(azAlan(j, "ad"));
    u.kod = s(azAlan(j, "kod"));
    u.barkod = s(azAlan(j, "barkod"));
    u.birim = s(azAlan(j, "birim"));
    u.kategori = s(azAlan(j, "kategori"));
    u.marka = s(azAlan(j, "marka"));
    u.mevcutMiktar = d(azAlan(j, "mevcut_miktar"));
    u.minStok = d(azAlan(j, "min_stok"));
    u.birimMaliyet = d(azAlan(j, "birim_maliyet"));
    u.pasif = bayrak(azAlan(j, "pasif"));
    u.gorsel = depoGorselUrl(azAlan(j, "gorsel"), taban);
    u.depolar = kayitlar<KartDepoBakiyesi>(azAlan(j, "depolar"));
    // The null test has to come before the read: assigning any list, even an empty one, would fill
    // the optional and lose the difference between "no matrix data" and "no cells".
    const Json &pazar = azAlan(j, "pazaryerleri");
    if (!pazar.is_null())
        u.pazaryerleri = kayitlar<MatrisHucresi>(pazar);
    return u;
}

// Only the identifying fields and the unit are copied; the other fields of the card keep their
// defaults, so no quantity or cost should be read from it.
DepoKarti UrunSatiri::kart() const {
    DepoKarti k;
    k.id = id;
    k.ad = ad;
    k.kod = kod;
    k.barkod = barkod;
    k.birim = birim;
    return k;
}

std::optional<KartDepoBakiyesi> UrunSatiri::anaDepo() const {
    std::optional<KartDepoBakiyesi> ana;
    // The first balance is taken whatever its quantity, so a product with only negative balances
    // still gets a result: -3 and -1 give -1. The strict comparison keeps the earlier entry on a
    // tie: 5, 8, 8 gives the second one.
    for (const KartDepoBakiyesi &b : depolar)
        if (!ana || b.miktar > ana->miktar)
            ana = b;
    return ana;
}

qint64 urunAnaStok(double mevcutMiktar) {
    // Rounding NaN or an infinity to an integer has no defined value, so these are turned into 0
    // first. After that 2.5 becomes 3, while -0.4 and -7 both become 0.
    if (!std::isfinite(mevcutMiktar))
        return 0;
    return std::max<qint64>(0, std::llround(mevcutMiktar));
}

UrunListesi UrunListesi::fromJson(const Json &data, const QUrl &taban) {
    UrunListesi liste;
    const QList<Json> ogeler = l(azAlan(data, "items"));
    liste.items.reserve(ogeler.size());
    for (const Json &o : ogeler)
        liste.items.append(UrunSatiri::fromJson(o, taban));
    liste.toplam = i(azAlan(data, "toplam"));
    liste.sayfa = azSayfa(azAlan(data, "sayfa"));
    liste.adet = int(i(azAlan(data, "adet")));
    liste.matris = UrunMatrisi::fromJson(azAlan(data, "matris"), taban);
    return liste;
}

UrunBasligi UrunBasligi::fromJson(const Json &data) {
    UrunBasligi b;
    const Json &o = azAlan(data, "ozet");
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // reordering there has to be repeated here.
    b.ozet = {.toplamKart = i(azAlan(o, "toplam_kart")),
              .aktif = i(azAlan(o, "aktif")),
              .pasif = i(azAlan(o, "pasif")),
              .barkodlu = i(azAlan(o, "barkodlu")),
              .kritik = i(azAlan(o, "kritik"))};
    const Json &sd = azAlan(data, "stok_durum");
    b.stokDurum = {.yeterli = i(azAlan(sd, "yeterli")),
                   .dusuk = i(azAlan(sd, "dusuk")),
                   .kritik = i(azAlan(sd, "kritik")),
                   .yok = i(azAlan(sd, "yok"))};
    for (const Json &h : l(azAlan(data, "en_cok_hareket")))
        b.enCokHareket.append({.id = i(azAlan(h, "id")),
                               .ad = s(azAlan(h, "ad")),
                               .kod = s(azAlan(h, "kod")),
                               .toplam = i(azAlan(h, "toplam")),
                               .giris = i(azAlan(h, "giris")),
                               .cikis = i(azAlan(h, "cikis"))});
    // The filter options sit one level down in their own object, while the write right and the
    // station actions are read from the root.
    const Json &secenekler = azAlan(data, "secenekler");
    b.depolar = IdAd::liste(azAlan(secenekler, "depolar"));
    b.kategoriler = metinler(azAlan(secenekler, "kategoriler"));
    b.markalar = metinler(azAlan(secenekler, "markalar"));
    b.yazabilir = bayrak(azAlan(data, "yazabilir"));
    b.sonIstasyonIslemleri = kayitlar<DepoHareketi>(azAlan(data, "son_istasyon_islemleri"));
    return b;
}

} // namespace tarvix
