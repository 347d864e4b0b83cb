/*
 * Turns the server's JSON into the plain records used by the question, product and sales tabs.
 * Each json() looks its fields up through alan() and converts them with the shared readers, and
 * the page and detail readers call the row readers for their nested lists. Where an empty text or
 * a zero would be of no use, such as a currency, a length limit or a page number, a default takes
 * its place. PzmSoruSorgusu works in the other direction: it becomes request parameters, and its
 * hash lets it serve as a key.
 */
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

namespace tarvix {

namespace {

// Gives a reference, so the result must be used while the JSON it was looked up in is still alive.
const Json &alan(const Json &o, const char *a) {
    return azAlan(o, a);
}

// An id as an integer, or none for a text that is no number.
std::optional<qint64> kimlik(const Json &o) {
    const Json &v = crYoksa(o, "soru_id", "id");
    if (v.is_number_integer() || v.is_number_unsigned())
        return v.get<qint64>();
    // The fraction is cut off: 12.0 and 12.9 both give 12.
    if (v.is_number_float())
        return qint64(v.get<double>());
    // The whole text must be a number once outer blanks are gone: " 42 " gives 42, "42a" gives
    // none.
    if (v.is_string()) {
        bool tamam = false;
        const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&tamam);
        if (tamam)
            return n;
    }
    // Null, booleans, lists and objects end here as well.
    return std::nullopt;
}

} // namespace

PzmSoru PzmSoru::json(const Json &o) {
    PzmSoru s;
    // 0 stands for an id that could not be read. PzmSoruSayfasi::json() leaves such entries out
    // before they get this far.
    s.id = kimlik(o).value_or(0);
    s.soru = crS(alan(o, "soru"));
    s.durum = crS(alan(o, "durum"));
    s.durumEtiket = crS(alan(o, "durum_etiket"));
    s.urunAdi = crS(alan(o, "urun_adi"));
    s.urunGorsel = crS(alan(o, "urun_gorsel"));
    s.urunUrl = crS(alan(o, "urun_url"));
    s.musteriAd = crS(alan(o, "musteri_ad"));
    s.soruTarihi = crS(alan(o, "soru_tarihi"));
    s.kalan = crS(alan(o, "kalan"));
    s.cevap = crS(alan(o, "cevap"));
    s.cevapKaynagi = crS(alan(o, "cevap_kaynagi"));
    s.redSebep = crS(alan(o, "red_sebep"));
    s.redCevap = crS(alan(o, "red_cevap"));
    s.bekliyor = crB(alan(o, "bekliyor"));
    s.gecikti = crB(alan(o, "gecikti"));
    return s;
}

// Filters that are not set are left out, while the page and the page size are always sent. The
// status ANSWERED on page 2 gives durum=ANSWERED, sayfa=2, adet=20.
QList<std::pair<QString, QString>> PzmSoruSorgusu::sorgu() const {
    QList<std::pair<QString, QString>> p;
    if (!durum.isEmpty())
        p.append({QStringLiteral("durum"), durum});
    if (!arama.isEmpty())
        p.append({QStringLiteral("arama"), arama});
    if (geciken)
        p.append({QStringLiteral("geciken"), QStringLiteral("1")});
    if (red)
        p.append({QStringLiteral("red"), QStringLiteral("1")});
    p.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    // The page size must match the 20 that PzmSorularSekmesi::ciz() hands to the pager.
    p.append({QStringLiteral("adet"), QStringLiteral("20")});
    return p;
}

size_t qHash(const PzmSoruSorgusu &s, size_t seed) noexcept {
    // Covers the same fields as operator==. A new field should be added here too, or queries that
    // differ only in it will share one hash.
    return qHashMulti(seed, s.durum, s.arama, s.geciken, s.red, s.sayfa);
}

PzmSoruSayilari PzmSoruSayilari::json(const Json &o) {
    // Filled by position: the order must follow the fields of PzmSoruSayilari, or counts end up
    // under the wrong chip without a compile error.
    return {crI(alan(o, "toplam")),  crI(alan(o, "WAITING_FOR_ANSWER")), crI(alan(o, "ANSWERED")),
            crI(alan(o, "geciken")), crI(alan(o, "red_cevap")),          crI(alan(o, "UNANSWERED"))};
}

PzmSoruSayfasi PzmSoruSayfasi::json(const Json &v) {
    PzmSoruSayfasi s;
    // Entries without a positive id are dropped, as the id is what selects a row and opens its
    // detail.
    for (const Json &o : crL(alan(v, "sorular")))
        if (const std::optional<qint64> id = kimlik(o); id && *id > 0)
            s.sorular << PzmSoru::json(o);
    s.sayilar = PzmSoruSayilari::json(alan(v, "sayilar"));
    // Pages count from 1, so a 0 or a negative number is raised to 1; the page count is treated
    // likewise.
    s.sayfa = std::max<qint64>(1, crI(alan(v, "sayfa")));
    s.sayfaSayisi = std::max<qint64>(1, crI(alan(v, "sayfa_sayisi")));
    s.toplam = crI(alan(v, "toplam"));
    return s;
}

PzmSoruMusteriSiparisi PzmSoruMusteriSiparisi::json(const Json &o) {
    PzmSoruMusteriSiparisi s;
    s.siparisNo = crS(alan(o, "siparis_no"));
    s.tarih = crS(alan(o, "tarih"));
    // An empty currency leaves the record's default, TRY, in place.
    if (const QString p = crS(alan(o, "para_birimi")); !p.isEmpty())
        s.paraBirimi = p;
    s.toplam = crD(alan(o, "toplam"));
    s.buUrun = crB(alan(o, "bu_urun"));
    for (const Json &k : crL(alan(o, "kalemler"))) {
        // The quantity is added from two upwards: three of "Kupa" give "Kupa x3", a single one
        // just "Kupa".
        const qint64 adet = crI(alan(k, "adet"));
        s.kalemler << crS(alan(k, "baslik")) +
                          (adet >= 2 ? QStringLiteral(" x") + QString::number(adet) : QString());
    }
    return s;
}

PzmSoruDetayi PzmSoruDetayi::json(const Json &v) {
    PzmSoruDetayi d;
    d.soru = PzmSoru::json(azM(alan(v, "soru")));
    for (const Json &o : crL(alan(v, "siparisler")))
        d.siparisler << PzmSoruMusteriSiparisi::json(o);
    const Json &ozet = alan(v, "ozet");
    d.siparisSayisi = crI(alan(ozet, "siparis_sayisi"));
    d.toplamHarcama = crD(alan(ozet, "toplam_harcama"));
    const Json &sinir = alan(v, "sinir");
    // Limits below 1 are ignored and the defaults stay: a min of 0 with a max of 500 gives 10 and
    // 500.
    if (const qint64 n = crI(alan(sinir, "min")); n >= 1)
        d.enAz = n;
    if (const qint64 n = crI(alan(sinir, "max")); n >= 1)
        d.enCok = n;
    return d;
}

PzmUrun PzmUrun::json(const Json &o) {
    PzmUrun u;
    u.id = crI(alan(o, "id"));
    u.baslik = crS(alan(o, "baslik"));
    u.barkod = crS(alan(o, "barkod"));
    u.stokKodu = crS(alan(o, "stok_kodu"));
    u.gorselUrl = crS(alan(o, "gorsel_url"));
    u.durumEtiket = crS(alan(o, "durum_etiket"));
    // These readers fill optional fields, so a price or stock without a value stays distinct from
    // a real 0.
    u.satisFiyat = pzmDn(alan(o, "satis_fiyat"));
    u.buyboxFiyat = pzmDn(alan(o, "buybox_fiyat"));
    u.depoStok = pzmDn(alan(o, "depo_stok"));
    u.stok = pzmIn(alan(o, "stok"));
    u.mappingId = pzmIn(alan(o, "mapping_id"));
    u.aktif = crB(alan(o, "aktif"));
    return u;
}

PzmUrunSayfasi PzmUrunSayfasi::json(const Json &v) {
    PzmUrunSayfasi s;
    for (const Json &o : crL(alan(v, "items")))
        s.urunler << PzmUrun::json(o);
    // Falls back to the number of rows read when the answer has no total of its own.
    s.toplam = v.is_object() && v.contains("toplam") ? crI(v["toplam"]) : s.urunler.size();
    s.sayfa = std::max<qint64>(1, crI(alan(v, "sayfa")));
    return s;
}

PzmUrunSatisSatiri PzmUrunSatisSatiri::json(const Json &o) {
    PzmUrunSatisSatiri s;
    s.baslik = crS(alan(o, "baslik"));
    if (s.baslik.isEmpty())
        s.baslik = QStringLiteral("İsimsiz Ürün");
    s.barkod = crS(alan(o, "barkod"));
    s.sku = crS(alan(o, "sku"));
    // Set only for a text that is not empty, so a value in gorsel means there is an image to load.
    if (const QString g = crS(alan(o, "gorsel")); !g.isEmpty())
        s.gorsel = g;
    s.siparisAdet = crI(alan(o, "siparis_adet"));
    s.satilanAdet = crI(alan(o, "satilan_adet"));
    s.iadeAdet = crI(alan(o, "iade_adet"));
    s.iptalAdet = crI(alan(o, "iptal_adet"));
    // Paired by position with kAnahtarlar: the ninth pointer, brutKar, takes "brut_kar". Both
    // lists must grow together and in the same order, because the loop counts the keys and would
    // run past a shorter pointer list.
    double *sayilar[] = {&s.brutSatis, &s.indirim, &s.komisyon, &s.kargo,  &s.hizmet,     &s.kdv,
                         &s.stopaj,    &s.maliyet, &s.brutKar,  &s.netKar, &s.iadeZarari, &s.iptalZarari};
    static constexpr const char *kAnahtarlar[] = {"brut_satis", "indirim", "komisyon",    "kargo",
                                                  "hizmet",     "kdv",     "stopaj",      "maliyet",
                                                  "brut_kar",   "net_kar", "iade_zarari", "iptal_zarari"};
    for (size_t i = 0; i < std::size(kAnahtarlar); ++i)
        *sayilar[i] = crD(alan(o, kAnahtarlar[i]));
    s.marj = pzmDn(alan(o, "marj"));
    return s;
}

PzmUrunSatisRiski PzmUrunSatisRiski::json(const Json &o) {
    // Positional too: four counts, three rates and two losses, in the order the struct declares
    // them.
    return {crI(alan(o, "toplam_siparis")),  crI(alan(o, "teslim_siparis")), crI(alan(o, "iade_siparis")),
            crI(alan(o, "iptal_siparis")),   crD(alan(o, "iade_oran")),      crD(alan(o, "iptal_oran")),
            crD(alan(o, "iptal_iade_oran")), crD(alan(o, "iade_zarari")),    crD(alan(o, "iptal_zarari"))};
}

PzmUrunSatisOzeti PzmUrunSatisOzeti::json(const Json &o) {
    // The two counts come first, then the amounts, as declared in PzmUrunSatisOzeti.
    return {crI(alan(o, "urun_sayisi")), crI(alan(o, "satilan_adet")), crD(alan(o, "brut_satis")),
            crD(alan(o, "brut_kar")),    crD(alan(o, "net_kar")),      crD(alan(o, "maliyet"))};
}

PzmUrunSatis PzmUrunSatis::json(const Json &v) {
    PzmUrunSatis s;
    s.ay = crS(alan(v, "ay"));
    s.ayEtiket = crS(alan(v, "ay_etiket"));
    // A month without a key is skipped, since it could not be asked for; one without a label shows
    // its key.
    for (const Json &a : crL(alan(v, "aylar")))
        if (const QString ay = crS(alan(a, "ay")); !ay.isEmpty()) {
            const QString e = crS(alan(a, "etiket"));
            s.aylar.append({ay, e.isEmpty() ? ay : e});
        }
    s.kirpildi = crB(alan(v, "kirpildi"));
    // A 0 keeps the default limit of 500.
    if (const qint64 n = crI(alan(v, "sinir")); n != 0)
        s.sinir = n;
    s.ozet = PzmUrunSatisOzeti::json(alan(v, "ozet"));
    s.risk = PzmUrunSatisRiski::json(alan(v, "risk"));
    for (const Json &o : crL(alan(v, "urunler")))
        s.urunler << PzmUrunSatisSatiri::json(o);
    return s;
}

} // namespace tarvix
