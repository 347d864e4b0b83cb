/*
 * Turns the server's JSON into the summary and credit structs. FatOzet::json drives most of it,
 * reading its counters itself and handing the array items to FatAylik and FatKisaFatura. FatKontor
 * is read separately. Fields are fetched by key through al and converted by the cr and fat
 * helpers.
 */
#include "app/ekranlar/fatura/fat_ozet.h"

#include "app/core/tr_okuyucular.h"

namespace tarvix {

namespace {

const Json &al(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

} // namespace

FatKisaFatura FatKisaFatura::json(const Json &v) {
    FatKisaFatura f;
    f.id = crI(al(v, "id"));
    // Where two keys are given, the Turkish name comes first and the English one second.
    f.faturaNo = crIlk(v, {"fatura_no", "invoice_number"});
    f.karsiTaraf = crIlk(v, {"taraf", "karsi_taraf"});
    f.tarih = crIlk(v, {"tarih", "issue_date"});
    // The chosen text is wrapped in a Json again because fatParaBirimi is called with a JSON
    // value.
    f.paraBirimi = fatParaBirimi(Json(crIlk(v, {"para_birimi", "currency_code"}).toStdString()));
    f.tutar = crD(crYoksa(v, "tutar", "total_amount"));
    f.durum = FatDurumu::json(al(v, "durum"), crS(al(v, "status_code")));
    return f;
}

FatAylik FatAylik::json(const Json &v) {
    // The values are matched to FatAylik's members by position. Swapping gelen and giden here or
    // in the struct would still compile, as their types are the same.
    return {crS(al(v, "ay")), crI(al(v, "gelen")), crI(al(v, "giden")), fatParaOku(al(v, "gelen_tutar")),
            fatParaOku(al(v, "giden_tutar"))};
}

FatOzet FatOzet::json(const Json &v) {
    FatOzet o;
    o.gelenToplam = crI(al(v, "gelen_toplam"));
    o.gidenToplam = crI(al(v, "giden_toplam"));
    o.gelenBuAy = crI(al(v, "gelen_bu_ay"));
    o.gidenBuAy = crI(al(v, "giden_bu_ay"));
    const Json &para = al(v, "para");
    // Recorded separately because empty amount maps alone could not tell a missing para object
    // from one without amounts.
    o.paraVar = para.is_object();
    o.gelenAy = fatParaOku(al(para, "gelen_ay"));
    o.gidenAy = fatParaOku(al(para, "giden_ay"));
    o.bekleyenAdet = crI(al(al(v, "bekleyen_onay"), "adet"));
    o.bekleyenTutar = fatParaOku(al(al(v, "bekleyen_onay"), "tutar"));
    for (const Json &a : crL(al(v, "aylik")))
        o.aylik.append(FatAylik::json(a));
    for (const Json &f : crL(al(v, "son_bekleyen_gelen")))
        o.sonBekleyenGelen.append(FatKisaFatura::json(f));
    for (const Json &f : crL(al(v, "son_giden")))
        o.sonGiden.append(FatKisaFatura::json(f));
    o.izinler = FatIzinler::json(al(v, "izinler"));
    return o;
}

FatKontor FatKontor::json(const Json &v) {
    FatKontor k;
    k.kalan = fatDn(al(v, "kalan"));
    k.kullanilan = fatDn(al(v, "kullanilan"));
    k.toplam = fatDn(al(v, "toplam"));
    k.sonKullanma = crS(al(v, "son_kullanma"));
    k.etiket = crIlk(v, {"etiket", "entegrator"});
    k.guncelleme = crS(al(v, "guncelleme"));
    k.onbellek = crB(al(v, "onbellek"));
    k.tazeleBekleSn = crI(al(v, "tazele_bekle_sn"));
    return k;
}

} // namespace tarvix
