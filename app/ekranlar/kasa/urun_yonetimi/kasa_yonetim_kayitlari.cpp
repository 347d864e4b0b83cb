/*
 * Turns the server's JSON into the list's records and a query into its request parameters.
 * KasaYonetimSayfasi::json reads a whole page: it hands each element of "items" to the row reader
 * and "kpi" to the counts reader. The stock rules and the page count are worked out from the
 * stored fields on each call, so they follow later changes to a record.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

// The flags of a row hold only for the JSON value true: a "1" from an older server must not
// open a product for sale on the screen that the server keeps closed.
bool dogru(const Json &m, std::string_view anahtar) {
    const Json &v = azAlan(m, anahtar);
    return v.is_boolean() && v.get<bool>();
}

// A list counts its elements; anything else is a number.
qint64 sayim(const Json &v) {
    // [4, 9] gives 2, and a plain 7 gives 7.
    return v.is_array() ? qint64(v.size()) : ksI(v);
}

} // namespace

double KasaYonetimUrun::etkinStok() const {
    // Own stock 12 with 5 in the warehouse gives 5. An own stock of 0 is a set value and gives 0;
    // only an empty one falls back to the warehouse.
    return satisStokMiktar ? std::min(*satisStokMiktar, anaStok) : anaStok;
}

bool KasaYonetimUrun::stokDusuk() const {
    // The limit is tested for being set, not for being above zero: with a limit of 0 a product
    // counts as low once its stock reaches 0. A closed product is never low.
    return satisaAcik && dusukStokLimiti && etkinStok() <= *dusukStokLimiti;
}

KasaYonetimUrun KasaYonetimUrun::json(const Json &m) {
    KasaYonetimUrun u;
    u.stokKartId = ksI(azAlan(m, "stok_kart_id"));
    u.ad = ksS(azAlan(m, "ad"));
    u.kod = ksS(azAlan(m, "kod"));
    u.barkod = ksS(azAlan(m, "barkod"));
    // An empty unit leaves the member's default, "Adet", in place.
    if (const QString birim = ksS(azAlan(m, "birim")); !birim.isEmpty())
        u.birim = birim;
    u.satisBirim = ksS(azAlan(m, "satis_birim"));
    u.anaStok = ksD(azAlan(m, "ana_stok"));
    // The fallback repeats the member's initial value in the header; change both together.
    u.kartKdv = ksD(azAlan(m, "kart_kdv"), 20);
    // These four stay optional so that "not set" differs from 0: kdv() takes the card's rate only
    // when the till's is empty, and a till rate of 0 stands.
    u.kasaFiyati = ksDn(azAlan(m, "kasa_fiyati"));
    u.kasaKdvOrani = ksDn(azAlan(m, "kasa_kdv_orani"));
    u.satisStokMiktar = ksDn(azAlan(m, "satis_stok_miktar"));
    u.dusukStokLimiti = ksDn(azAlan(m, "dusuk_stok_limiti"));
    u.satisaAcik = dogru(m, "satisa_acik");
    u.fiyatTanimli = dogru(m, "fiyat_tanimli");
    u.tartilarakSatilir = dogru(m, "tartilarak_satilir");
    u.isFavori = dogru(m, "is_favori");
    return u;
}

KasaYonetimKpi KasaYonetimKpi::json(const Json &m) {
    return KasaYonetimKpi{.toplam = ksI(azAlan(m, "toplam")),
                          .acik = ksI(azAlan(m, "acik")),
                          .acilacak = ksI(azAlan(m, "acilacak")),
                          .fiyatsizAcik = ksI(azAlan(m, "fiyatsiz_acik")),
                          .dusuk = ksI(azAlan(m, "dusuk"))};
}

qint64 KasaYonetimSayfasi::sayfaSayisi() const {
    // An empty list still has its one page, and a page size of 0 never reaches the division.
    if (toplam < 1 || sayfaBoyutu < 1)
        return 1;
    // Rounds up: 201 rows at 100 a page give (201 + 99) / 100 = 3, and 200 give 2.
    return (toplam + sayfaBoyutu - 1) / sayfaBoyutu;
}

KasaYonetimSayfasi KasaYonetimSayfasi::json(const Json &veri) {
    KasaYonetimSayfasi s;
    for (const Json &m : ksL(azAlan(veri, "items")))
        s.urunler.append(KasaYonetimUrun::json(m));
    s.sayfa = azSayfa(azAlan(veri, "sayfa"));
    s.sayfaBoyutu = ksI(azAlan(veri, "sayfa_boyutu"), 100);
    s.toplam = ksI(azAlan(veri, "toplam"));
    s.kpi = KasaYonetimKpi::json(azM(azAlan(veri, "kpi")));
    return s;
}

const QList<KasaYonetimDurumu> &ksYonetimDurumlari() {
    static const QList<KasaYonetimDurumu> kDurumlar{
        {QStringLiteral("tum"), QStringLiteral("Tümü")},
        {QStringLiteral("acik"), QStringLiteral("Satışta")},
        {QStringLiteral("kapali"), QStringLiteral("Kapalı")},
        {QStringLiteral("fiyatsiz"), QStringLiteral("Fiyatsız")},
        {QStringLiteral("dusuk"), QStringLiteral("Düşük stok")},
        {QStringLiteral("stokta"), QStringLiteral("Stokta")},
    };
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    return kDurumlar;
}

size_t qHash(const KasaYonetimSorgusu &s, size_t tohum) {
    // Must cover no field that operator== ignores, or equal queries would hash apart. The search
    // text goes in untrimmed: "su" and " su" are different queries although they send the same
    // parameters.
    return qHashMulti(tohum, s.arama, s.durum, s.sayfa, s.adet);
}

QList<std::pair<QString, QString>> KasaYonetimSorgusu::parametreler() const {
    QList<std::pair<QString, QString>> p;
    if (const QString q = arama.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    p.append({QStringLiteral("durum"), durum});
    p.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    p.append({QStringLiteral("adet"), QString::number(adet)});
    return p;
}

KasaSatisaAcSonucu KasaSatisaAcSonucu::json(const Json &veri) {
    // sayim takes either form here, a list of the products concerned or their number.
    return KasaSatisaAcSonucu{.acilan = sayim(azAlan(veri, "acilan")),
                              .kapatilan = sayim(azAlan(veri, "kapatilan")),
                              .atlananFiyatsiz = sayim(azAlan(veri, "atlanan_fiyatsiz"))};
}

} // namespace tarvix
