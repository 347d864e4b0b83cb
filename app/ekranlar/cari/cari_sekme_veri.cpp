/*
 * Builds the records of the account's detail tabs from the server's JSON. Each static json
 * function reads one object key by key, and the readers of the strip and the statement call the
 * smaller ones for nested objects and rows. Several fields can come from a second key. The flags
 * of an invoice build on one another, so the order of those reads matters, and the predicates then
 * only combine stored fields.
 */
#include "app/ekranlar/cari/cari_sekme_veri.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

double d(const Json &m, std::string_view a) {
    return crD(azAlan(m, a));
}

qint64 i(const Json &m, std::string_view a) {
    return crI(azAlan(m, a));
}

QString s(const Json &m, std::string_view a) {
    return crS(azAlan(m, a));
}

} // namespace

CariAylik CariAylik::json(const Json &m) {
    const QString etiket = s(m, "etiket");
    // A label sent by the server wins; one is made from the month only when it is empty.
    return {.etiket = etiket.isEmpty() ? ayEtiketi(s(m, "ay")) : etiket,
            .borc = d(m, "borc"),
            .alacak = d(m, "alacak")};
}

CariYaslandirma CariYaslandirma::json(const Json &m) {
    CariYaslandirma y;
    y.gelmemis = d(m, "gelmemis");
    y.g1_30 = d(m, "g1_30");
    y.g31_60 = d(m, "g31_60");
    y.g61_90 = d(m, "g61_90");
    y.g90Ustu = crD(crYoksa(m, "g90_ustu", "g90_arti"));
    y.tarihsiz = d(m, "tarihsiz");
    y.enEskiGun = i(m, "en_eski_gun");
    y.vadeGun = i(m, "vade_gun");
    // The key is tested first because indexing a const object cannot add a missing one. Without
    // the key the field is -1, which keeps a real 0 apart from a value not sent.
    y.vadesiGecen = m.is_object() && m.contains("vadesi_gecen") ? crD(m["vadesi_gecen"]) : -1;
    return y;
}

CariFaturaOzeti CariFaturaOzeti::json(const Json &m) {
    return {.satisAdet = crI(crYoksa(m, "satis_adet", "outgoing_count")),
            .alisAdet = crI(crYoksa(m, "alis_adet", "incoming_count")),
            .iptalAdet = i(m, "iptal_adet"),
            .gecersizAdet = crI(crYoksa(m, "gecersiz_adet", "iptal_adet")),
            .satisToplam = crD(crYoksa(m, "satis_toplam", "outgoing_total")),
            .alisToplam = crD(crYoksa(m, "alis_toplam", "incoming_total"))};
}

CariSerit CariSerit::json(const Json &m) {
    CariSerit r;
    for (const Json &a : crL(azAlan(m, "aylik_ozet")))
        r.aylik << CariAylik::json(a);
    r.yaslandirma = CariYaslandirma::json(azM(azAlan(m, "yaslandirma")));
    r.bakiyeOzet = CariBakiyeOzet::oku(azAlan(m, "bakiye_ozet"));
    r.faturaOzeti = CariFaturaOzeti::json(azM(azAlan(m, "fatura_ozeti")));
    r.sonHareketTarihi = s(m, "son_hareket_tarihi");
    return r;
}

double CariSerit::grafikEnYuksek() const {
    // Starting from 0 means no months, or only negative amounts, give 0, so a caller that scales
    // by this must allow for it. Months of (100, 250) and (300, 50) give 300.
    double enYuksek = 0;
    for (const CariAylik &a : aylik)
        enYuksek = std::max({enYuksek, a.borc, a.alacak});
    return enYuksek;
}

EkstreSatiri EkstreSatiri::json(const Json &m) {
    return {.tarih = s(m, "tarih"),
            .tur = crIlk(m, {"tur_etiket", "tur"}),
            .belgeNo = s(m, "belge_no"),
            .aciklama = s(m, "aciklama"),
            .kaynak = s(m, "kaynak"),
            .borc = d(m, "borc"),
            .alacak = d(m, "alacak"),
            .bakiye = d(m, "bakiye"),
            .refId = i(m, "ref_id")};
}

bool EkstreSatiri::silinebilir() const {
    // The source is tested along with the id, so a row from another source is refused even when
    // its refId equals a movement's id.
    return kaynak == u"hareket" && refId > 0;
}

CariEkstre CariEkstre::json(const Json &m) {
    CariEkstre e;
    e.bakiyeOzet = CariBakiyeOzet::oku(azAlan(m, "bakiye_ozet"));
    for (const Json &r : crL(crYoksa(m, "satirlar", "ekstre")))
        e.satirlar << EkstreSatiri::json(r);
    // The settling of open deletions relies on this flag: a row absent from a cut statement is not
    // taken as deleted.
    e.kesildi = crB(azAlan(m, "kesildi"));
    return e;
}

CariFatura CariFatura::json(const Json &m) {
    CariFatura f;
    f.id = i(m, "id");
    const QString yon = crS(crYoksa(m, "yon", "direction")).toLower();
    // Three spellings mean incoming; any other text, an empty one included, becomes "giden".
    // toLower ignores the system locale, so "INCOMING" matches under Turkish settings too.
    f.yon = (yon == u"gelen" || yon == u"incoming" || yon == u"alis") ? QStringLiteral("gelen")
                                                                      : QStringLiteral("giden");
    f.faturaNo = crS(crYoksa(m, "fatura_no", "invoice_number"));
    f.tarih = crS(crYoksa(m, "tarih", "issue_date"));
    f.paraBirimi = paraBirimiNormal(crS(crYoksa(m, "para_birimi", "currency_code")));
    f.durumKodu = crS(crYoksa(m, "durum_kodu", "status_code"));
    f.durumEtiketi = crS(crYoksa(m, "durum_etiket", "durum"));
    f.tutar = d(m, "tutar");
    const bool iptalBayragi = crB(azAlan(m, "iptal"));
    f.iptal = iptalBayragi || f.durumKodu == u"305";
    // Must follow iptal: a cancelled invoice stays out of the balance even when the server's own
    // flag is not set.
    f.hesabaGirmez = crB(azAlan(m, "hesaba_girmez")) || f.iptal;
    f.odemeId = i(m, "odeme_id");
    // Needs odemeId read before it. A paid flag without a payment id counts as unpaid.
    f.odendi = crB(azAlan(m, "odendi")) && f.odemeId > 0;
    f.odemeTarihi = s(m, "odeme_tarihi");
    return f;
}

bool CariFatura::tlMi() const {
    return paraBirimi == u"TRY";
}

bool CariFatura::odendiIsaretlenebilir() const {
    // An unpaid TRY invoice of 1200 passes; the same one in another currency, cancelled or with
    // amount 0 does not.
    return !hesabaGirmez && tlMi() && !odendi && tutar > 0;
}

CariTeklif CariTeklif::json(const Json &m) {
    CariTeklif t;
    t.id = i(m, "id");
    t.teklifNo = s(m, "teklif_no");
    t.baslik = crIlk(m, {"baslik", "teklif_baslik"});
    t.tarih = crIlk(m, {"tarih", "created_at"});
    t.durum = crIlk(m, {"durum_etiket", "durum"});
    t.paraBirimi = paraBirimiNormal(s(m, "para_birimi"));
    t.tutar = d(m, "tutar");
    // Tells an amount of 0 from none: a tutar of 0 gives true, a null or missing one false.
    t.tutarVar = m.is_object() && m.contains("tutar") && !m["tutar"].is_null();
    return t;
}

} // namespace tarvix
