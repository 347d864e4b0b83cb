/*
 * Turns the server's JSON for the transfer list and a transfer's detail into plain records.
 * TransferListesi and TransferDetayi are the outer ones and build their nested objects and rows
 * through the smaller records' fromJson. Fields are found by key with azAlan and converted by
 * small readers, so the key strings have to match the server's spelling exactly.
 */
#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

using namespace depo_oku;

// Designated initialisers must follow the order of the struct's fields, so reordering those in the
// header means reordering here. A field left out compiles and keeps its default of 0.
KalemOzeti KalemOzeti::fromJson(const Json &j) {
    return {.kalem = i(azAlan(j, "kalem")),
            .eksikli = i(azAlan(j, "eksikli")),
            .toplamAdet = d(azAlan(j, "toplam_adet")),
            .toplamDeger = d(azAlan(j, "toplam_deger"))};
}

EksikKalem EksikKalem::fromJson(const Json &j) {
    return {.ad = s(azAlan(j, "ad")), .istenen = d(azAlan(j, "istenen")), .mevcut = d(azAlan(j, "mevcut"))};
}

TransferOzeti TransferOzeti::fromJson(const Json &j) {
    return {.beklemede = i(azAlan(j, "beklemede")),
            .hazirlaniyor = i(azAlan(j, "hazirlaniyor")),
            .transferde = i(azAlan(j, "transferde")),
            .tamamlandiAy = i(azAlan(j, "tamamlandi_ay")),
            .yoldakiDeger = d(azAlan(j, "yoldaki_deger"))};
}

TransferSatiri TransferSatiri::fromJson(const Json &j) {
    TransferSatiri t;
    t.id = i(azAlan(j, "id"));
    t.cikisDepoId = i(azAlan(j, "cikis_depo_id"));
    t.kalem = i(azAlan(j, "kalem"));
    t.transferNo = s(azAlan(j, "transfer_no"));
    t.durum = s(azAlan(j, "durum"));
    t.cikisDepoAd = s(azAlan(j, "cikis_depo_ad"));
    t.hedefDepoAd = s(azAlan(j, "hedef_depo_ad"));
    t.aciklama = s(azAlan(j, "aciklama"));
    t.transferTarihi = s(azAlan(j, "transfer_tarihi"));
    t.olusturan = s(azAlan(j, "olusturan"));
    t.toplamAdet = d(azAlan(j, "toplam_adet"));
    t.toplamDeger = d(azAlan(j, "toplam_deger"));
    return t;
}

// The comparison is exact: "transferde" is open and "iptal_edildi" is not, while a different
// spelling of a closed state would count as open.
bool TransferSatiri::acik() const {
    return durum != u"tamamlandi" && durum != u"iptal_edildi";
}

// With id 42 an empty transferNo gives "#42"; otherwise the number is returned as it came.
QString TransferSatiri::no() const {
    return transferNo.isEmpty() ? u'#' + QString::number(id) : transferNo;
}

TransferListesi TransferListesi::fromJson(const Json &data) {
    TransferListesi liste;
    liste.items = kayitlar<TransferSatiri>(azAlan(data, "items"));
    liste.ozet = TransferOzeti::fromJson(m(azAlan(data, "ozet")));
    liste.depolar = IdAd::liste(azAlan(data, "depolar"));
    liste.depoYeterli = bayrak(azAlan(data, "depo_yeterli"));
    liste.yazabilir = bayrak(azAlan(data, "yazabilir"));
    return liste;
}

TransferKalemi TransferKalemi::fromJson(const Json &j) {
    TransferKalemi k;
    k.stokKartId = i(azAlan(j, "stok_kart_id"));
    k.kartAd = s(azAlan(j, "kart_ad"));
    k.kartKod = s(azAlan(j, "kart_kod"));
    k.barkod = s(azAlan(j, "barkod"));
    k.birim = s(azAlan(j, "birim"));
    // eksik() compares this with cikisBakiye: 5 against a balance of 3 is short, 5 against 5 is
    // not.
    k.miktar = d(azAlan(j, "miktar"));
    k.cikisBakiye = d(azAlan(j, "cikis_bakiye"));
    k.birimMaliyet = d(azAlan(j, "birim_maliyet"));
    return k;
}

TransferDetayi TransferDetayi::fromJson(const Json &data) {
    TransferDetayi detay;
    detay.transfer = TransferSatiri::fromJson(m(azAlan(data, "transfer")));
    detay.kalemler = kayitlar<TransferKalemi>(azAlan(data, "kalemler"));
    // The totals are read as the server sent them and not summed from kalemler, so changing the
    // lines locally would leave them behind.
    detay.ozet = KalemOzeti::fromJson(m(azAlan(data, "ozet")));
    detay.yazabilir = bayrak(azAlan(data, "yazabilir"));
    return detay;
}

} // namespace tarvix
