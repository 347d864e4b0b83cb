/*
 * Turns the server's JSON into the warehouse's plain records and works out the page count of a
 * movement list. Each reader takes one Json value and fills a fresh record field by field, with
 * the JSON names in snake_case and the members in camelCase. Larger records are put together from
 * smaller ones: a page reads its rows as DepoHareketi, and the option lists read theirs as IdAd.
 * Most readers expect the inner "data" part of an answer, but DepoHareketSonucu needs the whole
 * envelope because its message lies outside "data".
 */
#include "app/ekranlar/depo/depo_hareketi.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

using namespace depo_oku;

QList<IdAd> IdAd::liste(const Json &v) {
    return kayitlar<IdAd>(v, &IdAd::json);
}

IdAd IdAd::json(const Json &j) {
    return {.id = i(azAlan(j, "id")), .ad = s(azAlan(j, "ad"))};
}

DepoHareketi DepoHareketi::fromJson(const Json &j) {
    DepoHareketi h;
    h.hareketTipi = s(azAlan(j, "hareket_tipi"));
    h.miktar = d(azAlan(j, "miktar"));
    h.oncekiMiktar = dnBos(azAlan(j, "onceki_miktar"));
    h.sonrakiMiktar = dnBos(azAlan(j, "sonraki_miktar"));
    h.createdAt = s(azAlan(j, "created_at"));
    h.kartAd = s(azAlan(j, "kart_ad"));
    h.kartKod = s(azAlan(j, "kart_kod"));
    h.birim = s(azAlan(j, "birim"));
    h.depoAd = s(azAlan(j, "depo_ad"));
    h.kaynakDepoAd = s(azAlan(j, "kaynak_depo_ad"));
    h.hedefDepoAd = s(azAlan(j, "hedef_depo_ad"));
    h.kullanici = s(azAlan(j, "kullanici"));
    h.kimeVerildi = s(azAlan(j, "kime_verildi"));
    h.teslimAlan = s(azAlan(j, "teslim_alan"));
    h.verilisNedeni = s(azAlan(j, "verilis_nedeni"));
    h.kaynakEtiketi = s(azAlan(j, "kaynak_etiketi"));
    h.kaynakReferans = s(azAlan(j, "kaynak_referans"));
    h.aciklama = s(azAlan(j, "aciklama"));
    h.projeAd = s(azAlan(j, "proje_ad"));
    h.faturaNo = s(azAlan(j, "fatura_no"));
    // The nested "anlam" object is flattened: its "etiket" and "ton" become two members of the
    // movement itself.
    const Json &anlam = azAlan(j, "anlam");
    h.anlamEtiket = s(azAlan(anlam, "etiket"));
    h.anlamTon = s(azAlan(anlam, "ton"));
    return h;
}

HareketListesi HareketListesi::fromJson(const Json &data) {
    HareketListesi liste;
    liste.items = kayitlar<DepoHareketi>(azAlan(data, "items"));
    liste.toplam = i(azAlan(data, "toplam"));
    liste.sayfa = azSayfa(azAlan(data, "sayfa"));
    liste.adet = int(i(azAlan(data, "adet")));
    return liste;
}

// The division is rounded up by counting from the last row: with 50 a page, 100 rows give 99 / 50
// + 1 = 2 pages and 101 rows give 100 / 50 + 1 = 3.
int HareketListesi::sayfaSayisi() const {
    if (toplam <= 0)
        return 1;
    // Keeps the divisor from being zero or negative, and keeps the division in 64 bits like
    // toplam.
    const qint64 a = adet < 1 ? 50 : adet;
    return int((toplam - 1) / a + 1);
}

HareketSecenekleri HareketSecenekleri::fromJson(const Json &data) {
    // Named with an underscore because a local called s would hide the reader s() that the loop
    // below calls.
    HareketSecenekleri s_;
    const Json &secenekler = azAlan(data, "secenekler");
    s_.depolar = IdAd::liste(azAlan(secenekler, "depolar"));
    for (const Json &k : l(azAlan(secenekler, "kaynaklar")))
        s_.kaynaklar.append({.deger = s(azAlan(k, "deger")), .etiket = s(azAlan(k, "etiket"))});
    s_.yazabilir = bayrak(azAlan(data, "yazabilir"));
    return s_;
}

KayitliHareket KayitliHareket::fromJson(const Json &j) {
    return {.saat = s(azAlan(j, "saat")),
            .tip = s(azAlan(j, "tip")),
            .kartAd = s(azAlan(j, "kart_ad")),
            .miktar = d(azAlan(j, "miktar"))};
}

DepoHareketSonucu DepoHareketSonucu::fromJson(const Json &zarf) {
    // "message" stands at the top of the envelope, while the movement is two levels down, under
    // "data" and then "hareket".
    return {.mesaj = s(azAlan(zarf, "message")),
            .hareket = KayitliHareket::fromJson(m(azAlan(m(azAlan(zarf, "data")), "hareket")))};
}

IstasyonListeleri IstasyonListeleri::fromJson(const Json &data) {
    return {.depolar = IdAd::liste(azAlan(data, "depolar")),
            .projeler = IdAd::liste(azAlan(data, "projeler")),
            .verilisYerleri = IdAd::liste(azAlan(data, "verilis_yerleri"))};
}

CariSecenegi CariSecenegi::fromJson(const Json &j) {
    return {.id = i(azAlan(j, "id")), .ad = s(azAlan(j, "ad")), .cariTipi = s(azAlan(j, "cari_tipi"))};
}

FaturaSecenegi FaturaSecenegi::fromJson(const Json &j) {
    return {.id = i(azAlan(j, "id")),
            .faturaNo = s(azAlan(j, "fatura_no")),
            .issueDate = s(azAlan(j, "issue_date")),
            .cariAd = s(azAlan(j, "cari_ad")),
            .cariId = in(azAlan(j, "cari_id"))};
}

} // namespace tarvix
