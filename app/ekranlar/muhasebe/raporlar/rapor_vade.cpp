/*
 * Reads the ageing report's JSON into plain records and derives what the server left out:
 * balances, limit excess, overdue sums and the "not defined" flags. RpVade::json drives the
 * reading and hands the totals, account rows and payables to the json functions of RpKova,
 * RpVadeSatiri and RpBorcSatiri. Bucket labels, colours and amounts are tied together only by
 * their index, 0 to 5. The remaining functions work on records already read, filtering the rows or
 * wording them for display.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_vade.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rp_grafik_hesap.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <cmath>

namespace tarvix {

namespace {

// Gives the readers an object whatever came in, so a list, a number or null reads like an empty
// record. An object is returned by reference, not copied, so the result must not outlive the
// argument.
const Json &vadeNesne(const Json &v) {
    static const Json kBos = Json::object();
    return v.is_object() ? v : kBos;
}

// A value the key holds, "present and not null".
bool dolu(const Json &m, const char *anahtar) {
    // The order counts: the key is looked up only after m is known to be an object that contains
    // it.
    return m.is_object() && m.contains(anahtar) && !m[anahtar].is_null();
}

// The flag of a "_tanimsiz"/"_tanimli" pair in one object; none when neither key is there.
std::optional<bool> tanimsizBayragi(const Json &m, const char *tanimsiz, const char *tanimli) {
    // The negative key wins when both are filled. The positive one is inverted: a count of 0 gives
    // true, a count of 3 or a plain true gives false.
    if (dolu(m, tanimsiz))
        return crB(m[tanimsiz]);
    if (dolu(m, tanimli)) {
        const Json &v = m[tanimli];
        // A count of the accounts that have one, or a plain yes/no.
        return v.is_boolean() ? !v.get<bool>() : crI(v) < 1;
    }
    return std::nullopt;
}

} // namespace

// The alternative keys fill the same bucket. Note that "b0" is the 1–30 day bucket, not the one
// for amounts not yet due.
RpKova RpKova::json(const Json &deger) {
    const Json &m = vadeNesne(deger);
    return {.gelmemis = rpD(m, {"gelmemis", "vadesi_gelmemis"}),
            .g1_30 = rpD(m, {"g1_30", "b0", "gun1_30"}),
            .g31_60 = rpD(m, {"g31_60", "b31"}),
            .g61_90 = rpD(m, {"g61_90", "b61"}),
            .g90_arti = rpD(m, {"g90_arti", "g90_ustu", "b90"}),
            .tarihsiz = rpD(m, {"tarihsiz", "belirsiz"})};
}

QString rpKovaEtiketi(int i) {
    static const char *const kEtiketler[] = {"Vadesi Gelmemiş", "1–30 Gün", "31–60 Gün",
                                             "61–90 Gün",       "90+ Gün",  "Tarihsiz (açılış)"};
    // An index outside 0…5 gives an empty text here and an invalid colour in rpKovaRengi, never a
    // read past the array.
    return i >= 0 && i < 6 ? QString::fromUtf8(kEtiketler[i]) : QString();
}

QColor rpKovaRengi(int i) {
    static const QRgb kRenkler[] = {Tema::Palet::gok700,     Tema::Palet::amber600,   Tema::Palet::turuncu600,
                                    Tema::Palet::kirmizi600, Tema::Palet::kirmizi800, Tema::Palet::gri500};
    return i >= 0 && i < 6 ? QColor::fromRgba(kRenkler[i]) : QColor();
}

QList<RpDilim> rpKovaDilimleri(const RpKova &kova) {
    QList<RpDilim> l;
    const QList<double> d = kova.degerler();
    // Needs degerler() to hold six amounts in the order of the labels and colours. Empty buckets
    // keep their slice, so a slice's position always names its bucket.
    for (int i = 0; i < 6; ++i)
        l.append(RpDilim{.deger = d[i], .etiket = rpKovaEtiketi(i), .renk = rpKovaRengi(i)});
    return l;
}

RpVadeSatiri RpVadeSatiri::json(const Json &deger) {
    const Json &m = vadeNesne(deger);
    RpVadeSatiri s;
    s.id = rpI(m, {"id", "cari_id"});
    s.ad = rpS(m, {"ad", "unvan", "baslik", "cari"});
    s.tip = rpS(m, {"tip", "cari_tipi"});
    s.bakiye = rpD(m, {"bakiye"});
    s.limit = rpD(m, {"limit", "risk_limiti"});
    const Json *kova = rpAl(m, {"kova", "kovalar", "yaslandirma"});
    // The buckets may be nested or lie flat in the row itself; without a nested value the row is
    // read as its own bucket object.
    s.kova = RpKova::json(kova ? *kova : m);
    // A given excess is taken as it is. Otherwise it comes from the balance and limit read above:
    // 1200 against 1000 gives 200, and a limit of 0 or less gives 0.
    if (rpVar(m, {"asim", "limit_asimi"}))
        s.asim = rpD(m, {"asim", "limit_asimi"});
    else
        s.asim = s.limit > 0 && s.bakiye > s.limit ? s.bakiye - s.limit : 0;
    // The fallback sums the four overdue buckets, so s.kova must be filled first; undated and not
    // yet due amounts stay out.
    s.vadesiGecen =
        rpVar(m, {"vadesi_gecen", "gecikmis"}) ? rpD(m, {"vadesi_gecen", "gecikmis"}) : s.kova.vadesiGecen();
    s.vadeGun = rpI(m, {"vade_gun"});
    s.enEskiGun = rpI(m, {"en_eski_gun", "en_eski_gecikme", "max_gecikme"});
    return s;
}

RpBorcSatiri RpBorcSatiri::json(const Json &deger) {
    const Json &m = vadeNesne(deger);
    RpBorcSatiri b;
    b.id = rpI(m, {"id", "cari_id"});
    b.ad = rpS(m, {"ad", "unvan", "baslik"});
    b.tip = rpS(m, {"tip", "cari_tipi"});
    // The sign is dropped so that a payable sent as -500 is held as 500.
    b.tutar = std::abs(dolu(m, "tutar") ? rpD(m, {"tutar"}) : rpD(m, {"bakiye"}));
    // Unlike RpVadeSatiri, buckets lying flat in the row are not looked at here.
    b.vadesiGecen =
        dolu(m, "vadesi_gecen") ? rpD(m, {"vadesi_gecen"}) : RpKova::json(azAlan(m, "kova")).vadesiGecen();
    b.enEskiGun = rpI(m, {"en_eski_gun"});
    return b;
}

RpVade RpVade::json(const Json &veri) {
    const Json &d = vadeNesne(veri);
    const Json &bilgi = vadeNesne(azAlan(d, "bilgi"));
    const Json &toplam = vadeNesne(azAlan(d, "toplam"));
    const Json &borcToplam = vadeNesne(azAlan(d, "borc_toplam"));
    RpVade v;
    v.tarih = rpS(d, {"tarih", "itibariyle"});
    v.kova = RpKova::json(toplam);
    v.borcKova = RpKova::json(borcToplam);
    // The total's own balance goes before the sum of the buckets, which includes the undated
    // amounts.
    v.bakiye = dolu(toplam, "bakiye") ? rpD(toplam, {"bakiye"}) : v.kova.toplam();
    v.borcBakiye = dolu(borcToplam, "bakiye") ? std::abs(rpD(borcToplam, {"bakiye"})) : v.borcKova.toplam();
    // Either a list, whose length counts, or the number itself; with neither the field stays 0.
    if (const Json *la = rpAl(d, {"limit_asan", "limit_asan_sayisi"}))
        v.limitAsan = la->is_array() ? qint64(la->size()) : crI(*la);
    if (const Json *l = rpAl(d, {"satirlar", "cariler", "items"}))
        for (const Json &m : crL(*l))
            if (RpVadeSatiri s = RpVadeSatiri::json(m); s.id > 0 || !s.ad.isEmpty())
                v.satirlar.append(std::move(s));
    for (const Json &m : crL(azAlan(d, "borclar")))
        v.borclar.append(RpBorcSatiri::json(m));
    // Three sources in falling order: the "bilgi" object, the top level of the report, and last
    // the rows themselves.
    std::optional<bool> vade = tanimsizBayragi(bilgi, "vade_tanimsiz", "vade_tanimli");
    if (!vade)
        vade = tanimsizBayragi(d, "vade_tanimsiz", "vade_tanimli");
    std::optional<bool> limit = tanimsizBayragi(bilgi, "limit_tanimsiz", "limit_tanimli");
    if (!limit)
        limit = tanimsizBayragi(d, "limit_tanimsiz", "limit_tanimli");
    // all_of is true for an empty list, so without this guard a report with no rows would claim
    // that no terms or limits are defined. The rows must be read before this point.
    const bool satirVar = !v.satirlar.isEmpty();
    v.vadeTanimsiz = vade ? *vade
                          : satirVar && std::all_of(v.satirlar.begin(), v.satirlar.end(),
                                                    [](const auto &s) { return s.vadeGun < 1; });
    v.limitTanimsiz = limit ? *limit
                            : satirVar && std::all_of(v.satirlar.begin(), v.satirlar.end(),
                                                      [](const auto &s) { return s.limit <= 0; });
    if (rpVar(bilgi, {"aktif_cari", "cari_sayisi"}))
        v.cariSayisi = rpI(bilgi, {"aktif_cari", "cari_sayisi"});
    else
        v.cariSayisi = rpI(toplam, {"cari_sayisi"});
    v.kural = rpS(d, {"kural"});
    v.uyarilar = rpUyarilar(azAlan(d, "uyarilar"));
    v.izinler = RpIzinler::json(azAlan(d, "izinler"));
    return v;
}

double RpVade::gecikmeOrani() const {
    // 250 overdue of a balance of 1000 gives 25. The lower bound keeps a zero, negative or
    // rounding-residue balance out of the division. The result is not capped at 100.
    return bakiye > 0.004 ? kova.vadesiGecen() / bakiye * 100 : 0;
}

QList<RpVadeSatiri> suz(const QList<RpVadeSatiri> &satirlar, const QString &arama, bool yalnizGeciken) {
    const QString sorgu = crKucuk(arama.trimmed());
    if (sorgu.isEmpty() && !yalnizGeciken)
        return satirlar;
    QList<RpVadeSatiri> l;
    // Both conditions must hold when both are set. The 0.004 bound leaves out residues that would
    // show as 0,00.
    for (const RpVadeSatiri &s : satirlar)
        if ((sorgu.isEmpty() || crKucuk(s.ad).contains(sorgu)) && (!yalnizGeciken || s.vadesiGecen > 0.004))
            l.append(s);
    return l;
}

QString rpLimitIpucu(const RpVadeSatiri &s) {
    const double kullanim = s.limit > 0 ? s.bakiye / s.limit * 100 : 0;
    QString t = QStringLiteral("Limit ") + crPara(s.limit) + QStringLiteral(" · kullanım ") +
                rpYuzde(std::round(kullanim));
    if (s.limitAsildi())
        t += QStringLiteral("\nAşım: ") + crPara(std::max(s.asim, s.bakiye - s.limit));
    return t;
}

QString cariTipAdi(const QString &tip) {
    // Plain toLower is needed for these ASCII keys: it turns "TEDARIKCI" into "tedarikci", whereas
    // Turkish rules would make a dotless ı and miss the match. An unknown type comes back in its
    // original case.
    const QString k = tip.toLower();
    if (k == u"tedarikci" || k == u"tedarikcisi")
        return QStringLiteral("Tedarikçi");
    if (k == u"her_ikisi" || k == u"herikisi")
        return QStringLiteral("Her İkisi");
    if (k == u"musteri" || k == u"musterisi")
        return QStringLiteral("Müşteri");
    return tip;
}

} // namespace tarvix
