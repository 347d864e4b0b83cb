/*
 * Fetches the warehouse dashboard and the detail of one warehouse, and turns their JSON replies
 * into typed records. Control starts in panel() or detay(), which await the reply, take its "data"
 * and pass it to the matching fromJson. That one reads the outer object and leaves the nested
 * parts to the smaller readers, with kayitlar building the lists. The JSON keys are spelled out
 * only in these readers, so a renamed key is changed here and the records keep their field names.
 */
#include "app/ekranlar/depo/panel/depo_paneli_verisi.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// Built outside the coroutine: GCC 12 cannot compile string literals in braced lists there.
DepoIstemci::Alanlar detaySorgusu(const DepoDetayAnahtari &a) {
    // The id is sent in every case: the key (12, "vida") gives id=12 and q=vida, while (12, "")
    // gives id=12 alone. The search is not trimmed here, so one of blanks only still goes out as
    // q.
    DepoIstemci::Alanlar sorgu{{QStringLiteral("id"), QString::number(a.first)}};
    if (!a.second.isEmpty())
        sorgu.append({QStringLiteral("q"), a.second});
    return sorgu;
}

} // namespace

DepoKpi DepoKpi::fromJson(const Json &j) {
    // Designated initializers must follow the order in which the struct declares its fields, so
    // moving a field in the header means moving its line here too.
    return {.toplamKart = i(azAlan(j, "toplam_kart")),
            .kritik = i(azAlan(j, "kritik")),
            .stoktaYok = i(azAlan(j, "stokta_yok")),
            .toplamDeger = d(azAlan(j, "toplam_deger")),
            .bugunHareket = i(azAlan(j, "bugun_hareket")),
            .acikTransfer = i(azAlan(j, "acik_transfer")),
            .aktifZimmet = i(azAlan(j, "aktif_zimmet"))};
}

DepoSatiri DepoSatiri::fromJson(const Json &j) {
    DepoSatiri r;
    r.id = i(azAlan(j, "id"));
    r.ad = s(azAlan(j, "ad"));
    r.kod = s(azAlan(j, "kod"));
    r.sehir = s(azAlan(j, "sehir"));
    r.ilce = s(azAlan(j, "ilce"));
    r.adres = s(azAlan(j, "adres"));
    r.sorumluKisi = s(azAlan(j, "sorumlu_kisi"));
    r.telefon = s(azAlan(j, "telefon"));
    r.aktif = bayrak(azAlan(j, "aktif"));
    // The optional keeps a warehouse without a stated capacity apart from one whose capacity is 0.
    r.kapasiteAdet = in(azAlan(j, "kapasite_adet"));
    r.kartSayisi = i(azAlan(j, "kart_sayisi"));
    r.negatifSayisi = i(azAlan(j, "negatif_sayisi"));
    r.toplamMiktar = d(azAlan(j, "toplam_miktar"));
    r.stokDegeri = d(azAlan(j, "stok_degeri"));
    // Optional for the same reason: the capacity cell draws its bar for a number and one grey line
    // for none.
    r.doluluk = dnBos(azAlan(j, "doluluk"));
    r.dolulukSinif = s(azAlan(j, "doluluk_sinif"));
    return r;
}

DepoToplam DepoToplam::fromJson(const Json &j) {
    return {.kartSayisi = i(azAlan(j, "kart_sayisi")),
            .toplamMiktar = d(azAlan(j, "toplam_miktar")),
            .stokDegeri = d(azAlan(j, "stok_degeri")),
            .doluluk = dnBos(azAlan(j, "doluluk")),
            .dolulukSinif = s(azAlan(j, "doluluk_sinif"))};
}

DagilimDilimi DagilimDilimi::fromJson(const Json &j) {
    // The values are taken as sent, without rounding. Slices are compared field by field with the
    // defaulted ==, so even a tiny change in a share makes them differ.
    return {.ad = s(azAlan(j, "ad")), .deger = d(azAlan(j, "deger")), .pay = d(azAlan(j, "pay"))};
}

KritikUrun KritikUrun::fromJson(const Json &j) {
    return {.id = i(azAlan(j, "id")),
            .ad = s(azAlan(j, "ad")),
            .kod = s(azAlan(j, "kod")),
            .birim = s(azAlan(j, "birim")),
            .depoAd = s(azAlan(j, "depo_ad")),
            .mevcutMiktar = d(azAlan(j, "mevcut_miktar")),
            .minStok = d(azAlan(j, "min_stok")),
            .eksik = d(azAlan(j, "eksik"))};
}

BakiyeSapmasi BakiyeSapmasi::fromJson(const Json &j) {
    return {.adet = i(azAlan(j, "adet")), .kart = d(azAlan(j, "kart")), .fark = d(azAlan(j, "fark"))};
}

DepoPanelVerisi DepoPanelVerisi::fromJson(const Json &data) {
    // The parts below are read from this local object, which lives until the function returns, so
    // references to its fields stay valid.
    const Json j = m(data);
    DepoPanelVerisi v;
    v.kpi = DepoKpi::fromJson(m(azAlan(j, "kpi")));
    v.depolar = kayitlar<DepoSatiri>(azAlan(j, "depolar"));
    v.depoToplam = DepoToplam::fromJson(m(azAlan(j, "depo_toplam")));
    const Json &dagilim = azAlan(j, "dagilim");
    v.dagilimToplam = d(azAlan(dagilim, "toplam"));
    v.dilimler = kayitlar<DagilimDilimi>(azAlan(dagilim, "dilimler"));
    // The list of products. The same key inside "kpi" is a counter, read by DepoKpi.
    v.kritik = kayitlar<KritikUrun>(azAlan(j, "kritik"));
    // The check decides whether there is a drift at all: null or a missing key leaves the optional
    // empty, while an object, even one without fields, sets it.
    if (const Json &sapma = azAlan(j, "bakiye_sapmasi"); sapma.is_object())
        v.bakiyeSapmasi = BakiyeSapmasi::fromJson(sapma);
    v.sonHareketler = kayitlar<DepoHareketi>(azAlan(j, "son_hareketler"));
    v.yazabilir = bayrak(azAlan(j, "yazabilir"));
    return v;
}

DepoDetayStok DepoDetayStok::fromJson(const Json &j) {
    return {.id = i(azAlan(j, "id")),
            .ad = s(azAlan(j, "ad")),
            .kod = s(azAlan(j, "kod")),
            .barkod = s(azAlan(j, "barkod")),
            .birim = s(azAlan(j, "birim")),
            .minStok = d(azAlan(j, "min_stok")),
            .genelToplam = d(azAlan(j, "genel_toplam")),
            .miktar = d(azAlan(j, "miktar"))};
}

DepoDetayVerisi DepoDetayVerisi::fromJson(const Json &data) {
    const Json j = m(data);
    // The reply has three levels: the warehouse itself in "depo", its sums in "ozet", and the
    // write permission and both lists beside them.
    const Json depo = m(azAlan(j, "depo"));
    const Json ozet = m(azAlan(j, "ozet"));
    DepoDetayVerisi v;
    v.id = i(azAlan(depo, "id"));
    v.ad = s(azAlan(depo, "ad"));
    v.kod = s(azAlan(depo, "kod"));
    v.sehir = s(azAlan(depo, "sehir"));
    v.ilce = s(azAlan(depo, "ilce"));
    v.adres = s(azAlan(depo, "adres"));
    v.sorumluKisi = s(azAlan(depo, "sorumlu_kisi"));
    v.telefon = s(azAlan(depo, "telefon"));
    v.aktif = bayrak(azAlan(depo, "aktif"));
    v.yazabilir = bayrak(azAlan(j, "yazabilir"));
    v.kartSayisi = i(azAlan(ozet, "kart_sayisi"));
    v.toplamMiktar = d(azAlan(ozet, "toplam_miktar"));
    v.negatifSayisi = i(azAlan(ozet, "negatif_sayisi"));
    v.stoklar = kayitlar<DepoDetayStok>(azAlan(j, "stoklar"));
    v.hareketler = kayitlar<DepoHareketi>(azAlan(j, "hareketler"));
    return v;
}

QString DepoDetayVerisi::konum() const {
    QStringList parcalar;
    // Trimming comes before the test, so a field of blanks leaves no stray comma: " Kadıköy " and
    // "İstanbul" give "Kadıköy, İstanbul", and "  " and "İstanbul" give "İstanbul".
    for (const QString &p : {ilce.trimmed(), sehir.trimmed()})
        if (!p.isEmpty())
            parcalar << p;
    return parcalar.join(QStringLiteral(", "));
}

DepoPaneliIstemci::DepoPaneliIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}

DepoPaneliIstemci &depoPaneliIstemciProvider(Kapsayici &kapsayici) {
    // Handed out by reference, which the loads of both provider families capture and use for every
    // later call.
    return kapsayici.al<DepoPaneliIstemci>();
}

QCoro::Task<DepoPanelVerisi> DepoPaneliIstemci::panel() {
    QString yol = QStringLiteral("/depo/panel");
    // A failure leaves the coroutine here as an exception, so no half-read record is returned.
    const Json zarf = co_await al(std::move(yol));
    co_return DepoPanelVerisi::fromJson(azAlan(zarf, "data"));
}

QCoro::Task<DepoDetayVerisi> DepoPaneliIstemci::detay(DepoDetayAnahtari anahtar) {
    QString yol = QStringLiteral("/depo/detay");
    // The key is a by-value parameter, so the coroutine owns its search text, and the query is
    // complete before the first suspension.
    Alanlar sorgu = detaySorgusu(anahtar);
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return DepoDetayVerisi::fromJson(azAlan(zarf, "data"));
}

} // namespace tarvix
