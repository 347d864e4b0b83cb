/*
 * Turns the server's JSON for the stock-count page and for single count lines into plain records,
 * and derives the few values the screen needs from them. SayimSayfasi::fromJson builds the whole
 * page by handing its parts to the other records' readers, while SayimOkutma is filled separately
 * from the answer to one line. The records hold no link to the server, so a new state means
 * reading a new page.
 */
#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

using namespace depo_oku;

SayimBasligi SayimBasligi::fromJson(const Json &j) {
    SayimBasligi b;
    b.id = i(azAlan(j, "id"));
    b.sayilanUrun = i(azAlan(j, "sayilan_urun"));
    b.farkli = i(azAlan(j, "farkli"));
    b.sayimNo = s(azAlan(j, "sayim_no"));
    b.sayimAdi = s(azAlan(j, "sayim_adi"));
    b.durum = s(azAlan(j, "durum"));
    b.depoAd = s(azAlan(j, "depo_ad"));
    b.sayimTarihi = s(azAlan(j, "sayim_tarihi"));
    b.tamamlanmaNotu = s(azAlan(j, "tamamlanma_notu"));
    return b;
}

SayimSatiri SayimSatiri::fromJson(const Json &j) {
    SayimSatiri st;
    st.stokKartId = i(azAlan(j, "stok_kart_id"));
    st.kartAd = s(azAlan(j, "kart_ad"));
    st.kartKod = s(azAlan(j, "kart_kod"));
    st.barkod = s(azAlan(j, "barkod"));
    st.birim = s(azAlan(j, "birim"));
    st.sistemStogu = d(azAlan(j, "sistem_stogu"));
    st.sayilan = d(azAlan(j, "sayilan"));
    st.fark = d(azAlan(j, "fark"));
    return st;
}

bool SayimSatiri::farkli() const {
    // The tolerance absorbs rounding in doubles: 0.00005 counts as equal, while -0.5 differs,
    // since the sign is dropped first.
    return std::abs(fark) > 0.0001;
}

SayimOzeti SayimOzeti::fromJson(const Json &j) {
    // The named initialisers must follow the order in which the fields are declared, or this does
    // not compile.
    return {.sayilanUrun = i(azAlan(j, "sayilan_urun")),
            .farkli = i(azAlan(j, "farkli")),
            .eksik = i(azAlan(j, "eksik")),
            .fazla = i(azAlan(j, "fazla")),
            .eslesen = i(azAlan(j, "eslesen"))};
}

SayimTopFark SayimTopFark::fromJson(const Json &j) {
    return {.kartAd = s(azAlan(j, "kart_ad")), .fark = d(azAlan(j, "fark"))};
}

SayimSayfasi SayimSayfasi::fromJson(const Json &data) {
    SayimSayfasi sf;
    sf.sayimlar = kayitlar<SayimBasligi>(azAlan(data, "sayimlar"));
    // Null or any other type leaves the optional empty, which the controller takes as no count
    // shown, so no line or ending can be sent.
    if (const Json &aktif = azAlan(data, "aktif"); aktif.is_object())
        sf.aktif = SayimBasligi::fromJson(aktif);
    sf.satirlar = kayitlar<SayimSatiri>(azAlan(data, "satirlar"));
    sf.ozet = SayimOzeti::fromJson(m(azAlan(data, "ozet")));
    sf.topFark = kayitlar<SayimTopFark>(azAlan(data, "top_fark"));
    sf.depolar = IdAd::liste(azAlan(data, "depolar"));
    sf.depoKalem = i(azAlan(data, "depo_kalem"));
    sf.yazabilir = bayrak(azAlan(data, "yazabilir"));
    return sf;
}

// Gives a whole percentage for the progress display.
int SayimSayfasi::oran() const {
    // Also keeps the division below from meeting a zero.
    if (depoKalem < 1)
        return ozet.sayilanUrun < 1 ? 0 : 100;
    // 45 of 120 is 37.5 and becomes 38; 12 of 10 is 120 and is clamped to 100.
    const double yuzde = std::round(double(ozet.sayilanUrun) * 100.0 / double(depoKalem));
    return int(std::clamp(yuzde, 0.0, 100.0));
}

// The codes that come back as results instead of exceptions. The list is built once, so the
// returned reference stays valid.
const QStringList &SayimOkutma::bilinenKodlar() {
    static const QStringList kKodlar{QStringLiteral("COKLU"), QStringLiteral("URUN_YOK"),
                                     QStringLiteral("SAYIM_KAPALI"), QStringLiteral("SAYIM_YOK")};
    return kKodlar;
}

// The refusal code stays empty here. The JSON key "kod" is the product's code in this object and
// goes to urunKodu, not to the field named kod.
SayimOkutma SayimOkutma::kabul(const Json &satir, QString mesaj) {
    SayimOkutma o;
    o.basarili = true;
    o.mesaj = std::move(mesaj);
    o.kartId = i(azAlan(satir, "kart_id"));
    o.ad = s(azAlan(satir, "ad"));
    o.urunKodu = s(azAlan(satir, "kod"));
    o.barkod = s(azAlan(satir, "barkod"));
    o.birim = s(azAlan(satir, "birim"));
    o.sistemStogu = d(azAlan(satir, "sistem_stogu"));
    o.sayilan = d(azAlan(satir, "sayilan"));
    return o;
}

} // namespace tarvix
