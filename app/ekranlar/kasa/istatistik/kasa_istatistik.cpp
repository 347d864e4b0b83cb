/*
 * Reads the server's statistics answer into plain value structs. KasaIstatistik::json takes the
 * totals from one nested object and builds the user and product lists item by item, and each
 * struct picks its own fields by key.
 */
#include "app/ekranlar/kasa/istatistik/kasa_istatistik.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

namespace {

// Reads every fractional figure, so a product's quantity goes through it as well as money.
double tutar(const Json &m, std::string_view anahtar) {
    return ksD(azAlan(m, anahtar));
}

qint64 adet(const Json &m, std::string_view anahtar) {
    return ksI(azAlan(m, anahtar));
}

} // namespace

// The keys must match the server's names exactly, as a misspelt one would show as 0 and not as an
// error.
KasaIstatistikOzet KasaIstatistikOzet::json(const Json &m) {
    KasaIstatistikOzet o;
    o.satisAdedi = adet(m, "sale_count");
    o.iadeAdedi = adet(m, "refund_count");
    o.brutToplam = tutar(m, "gross_total");
    o.iadeToplam = tutar(m, "refund_total");
    o.netToplam = tutar(m, "net_total");
    o.kdvToplam = tutar(m, "tax_total");
    o.netCiro = tutar(m, "net_revenue");
    o.indirimToplam = tutar(m, "discount_total");
    o.tahminiKar = tutar(m, "estimated_profit");
    o.ortalamaSepet = tutar(m, "avg_ticket");
    return o;
}

KasaIstatistikKullanici KasaIstatistikKullanici::json(const Json &m) {
    KasaIstatistikKullanici k;
    k.ad = ksS(azAlan(m, "kullanici_adi"));
    k.satisAdedi = adet(m, "sale_count");
    k.iadeAdedi = adet(m, "refund_count");
    k.netToplam = tutar(m, "net_total");
    k.netCiro = tutar(m, "net_revenue");
    k.tahminiKar = tutar(m, "estimated_profit");
    return k;
}

// Product fields have Turkish keys where the totals and users have English ones: the profit is
// "tahmini_kar" here and "estimated_profit" there.
KasaIstatistikUrun KasaIstatistikUrun::json(const Json &m) {
    KasaIstatistikUrun u;
    u.ad = ksS(azAlan(m, "urun_adi"));
    u.barkod = ksS(azAlan(m, "barkod"));
    u.miktar = tutar(m, "miktar");
    u.ciro = tutar(m, "ciro");
    u.netCiro = tutar(m, "net_ciro");
    u.tahminiKar = tutar(m, "tahmini_kar");
    return u;
}

KasaIstatistik KasaIstatistik::json(const Json &m) {
    KasaIstatistik s;
    s.ozet = KasaIstatistikOzet::json(azM(azAlan(m, "summary")));
    // Appending one by one keeps the order the server sent.
    for (const Json &k : ksL(azAlan(m, "users")))
        s.kullanicilar.append(KasaIstatistikKullanici::json(k));
    for (const Json &u : ksL(azAlan(m, "top")))
        s.urunler.append(KasaIstatistikUrun::json(u));
    return s;
}

} // namespace tarvix
