/*
 * Turns the JSON of the asset calls into the plain records that the screen draws. Each fromJson
 * looks its fields up with azAlan and converts them with the short readers of depo_oku.
 * ZimmetSayfasi::fromJson and ZimmetAramaSonucu::fromJson read whole answers and build the smaller
 * records for the lists and objects nested in them. A nested object that is absent stays an empty
 * optional, so the screen can tell "not sent" from a record full of zeros.
 */
#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

using namespace depo_oku;

// Designated initialisers must follow the order of the struct's fields, so a field moved in the
// header has to move here too.
ZimmetKpi ZimmetKpi::fromJson(const Json &j) {
    return {.aktif = i(azAlan(j, "aktif")),
            .iadeBekleyen = i(azAlan(j, "iade_bekleyen")),
            .gecikmis = i(azAlan(j, "gecikmis")),
            .kisiSayisi = i(azAlan(j, "kisi_sayisi")),
            .toplamDeger = d(azAlan(j, "toplam_deger"))};
}

ZimmetKisisi ZimmetKisisi::fromJson(const Json &j) {
    ZimmetKisisi k;
    k.kisiAnahtar = s(azAlan(j, "kisi_anahtar"));
    k.kisiAdi = s(azAlan(j, "kisi_adi"));
    k.departman = s(azAlan(j, "departman"));
    k.enEski = s(azAlan(j, "en_eski"));
    k.enYakinIade = s(azAlan(j, "en_yakin_iade"));
    k.userId = in(azAlan(j, "user_id"));
    k.kalem = i(azAlan(j, "kalem"));
    // Needs k.kalem already read. With "kalem" 5 and no "aktif_kalem" the result is 5, while an
    // "aktif_kalem" of 0 stays 0 and does not fall back.
    const Json aktif = azAlan(j, "aktif_kalem");
    k.aktifKalem = aktif.is_null() ? k.kalem : i(aktif);
    k.gecikmis = i(azAlan(j, "gecikmis"));
    k.toplamAdet = d(azAlan(j, "toplam_adet"));
    k.toplamDeger = d(azAlan(j, "toplam_deger"));
    return k;
}

// The header has no "kalem" of its own, so "aktif_kalem" gets no fallback here as it does for
// ZimmetKisisi.
ZimmetKisiOzeti ZimmetKisiOzeti::fromJson(const Json &j) {
    ZimmetKisiOzeti k;
    k.ad = s(azAlan(j, "ad"));
    k.departman = s(azAlan(j, "departman"));
    k.userId = in(azAlan(j, "user_id"));
    k.aktifKalem = i(azAlan(j, "aktif_kalem"));
    k.gecikmis = i(azAlan(j, "gecikmis"));
    k.toplamDeger = d(azAlan(j, "toplam_deger"));
    return k;
}

Personel Personel::fromJson(const Json &j) {
    return {.id = i(azAlan(j, "id")), .ad = s(azAlan(j, "ad")), .departman = s(azAlan(j, "departman"))};
}

ZimmetSatiri ZimmetSatiri::fromJson(const Json &j) {
    ZimmetSatiri z;
    z.id = i(azAlan(j, "id"));
    z.zimmetNo = s(azAlan(j, "zimmet_no"));
    z.durum = s(azAlan(j, "durum"));
    z.kisiAdi = s(azAlan(j, "kisi_adi"));
    z.kisiAnahtar = s(azAlan(j, "kisi_anahtar"));
    z.kartAd = s(azAlan(j, "kart_ad"));
    z.kartKod = s(azAlan(j, "kart_kod"));
    z.barkod = s(azAlan(j, "barkod"));
    z.birim = s(azAlan(j, "birim"));
    z.depoAd = s(azAlan(j, "depo_ad"));
    z.depoId = in(azAlan(j, "depo_id"));
    z.zimmetTarihi = s(azAlan(j, "zimmet_tarihi"));
    z.beklenenIade = s(azAlan(j, "beklenen_iade"));
    z.iadeTarihi = s(azAlan(j, "iade_tarihi"));
    // Stays optional: the return date's cell counts none as 0 days and then writes no delay.
    z.gecikmeGun = in(azAlan(j, "gecikme_gun"));
    z.miktar = d(azAlan(j, "miktar"));
    z.birimMaliyet = d(azAlan(j, "birim_maliyet"));
    z.gecikmis = bayrak(azAlan(j, "gecikmis"));
    return z;
}

ZimmetSayfasi ZimmetSayfasi::fromJson(const Json &data) {
    ZimmetSayfasi sayfa;
    sayfa.kisiler = kayitlar<ZimmetKisisi>(azAlan(data, "kisiler"));
    sayfa.zimmetler = kayitlar<ZimmetSatiri>(azAlan(data, "zimmetler"));
    // Set only from an object. Without it the detail panel draws a dash for the name, zeros in the
    // boxes and no button to take everything back.
    if (const Json secili = azAlan(data, "secili_kisi"); secili.is_object())
        sayfa.seciliKisi = ZimmetKisiOzeti::fromJson(secili);
    // When this stays empty, ZimmetGovdesi::ayarla hides the whole row of counters.
    if (const Json kpi = azAlan(data, "kpi"); kpi.is_object())
        sayfa.kpi = ZimmetKpi::fromJson(kpi);
    sayfa.personeller = kayitlar<Personel>(azAlan(data, "personeller"));
    sayfa.depolar = IdAd::liste(azAlan(data, "depolar"));
    sayfa.yazabilir = bayrak(azAlan(data, "yazabilir"));
    sayfa.toplam = i(azAlan(data, "toplam"));
    // Counted from 0, as the query sends it; an unreadable one is the first.
    sayfa.sayfa = azSayfa(azAlan(data, "sayfa"), 0) - 1;
    // Lines per page as the server counts them; zimmetSayfaBoyutu puts 25 in place of 0 or less,
    // so the page count never divides by zero.
    sayfa.adet = i(azAlan(data, "adet"));
    return sayfa;
}

// Reads the same field names as ZimmetSatiri but no "durum", since the record stands for a line
// still held.
AktifZimmet AktifZimmet::fromJson(const Json &j) {
    AktifZimmet z;
    z.id = i(azAlan(j, "id"));
    z.zimmetNo = s(azAlan(j, "zimmet_no"));
    z.kisiAdi = s(azAlan(j, "kisi_adi"));
    z.birim = s(azAlan(j, "birim"));
    z.depoAd = s(azAlan(j, "depo_ad"));
    z.beklenenIade = s(azAlan(j, "beklenen_iade"));
    z.depoId = in(azAlan(j, "depo_id"));
    z.miktar = d(azAlan(j, "miktar"));
    z.gecikmis = bayrak(azAlan(j, "gecikmis"));
    return z;
}

// The flags, the product and the held lines are read independently of each other, so a caller must
// test the one it needs. The base address taban is used for the product card only.
ZimmetAramaSonucu ZimmetAramaSonucu::fromJson(const Json &data, const QUrl &taban) {
    ZimmetAramaSonucu sonuc;
    sonuc.bulundu = bayrak(azAlan(data, "bulundu"));
    sonuc.coklu = bayrak(azAlan(data, "coklu"));
    if (const Json item = azAlan(data, "item"); item.is_object())
        sonuc.item = DepoKarti::fromJson(item, taban);
    sonuc.aktifZimmetler = kayitlar<AktifZimmet>(azAlan(data, "aktif_zimmetler"));
    return sonuc;
}

} // namespace tarvix
