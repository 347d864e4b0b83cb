/*
 * Reads the server's JSON answers into the packing records. The larger readers pass nested objects
 * on to the smaller ones: the summary to settings, statistics and video limits, the order to its
 * lines, status and earlier packing. Settings and limits that have a range are clamped while being
 * read, so later code can rely on it. The summary's optional rights are kept apart until
 * PaketlemeYetki::ozetle lays them over the user's own.
 */
#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr qint64 kMiB = 1048576;

bool bayrak(const Json &m, const char *anahtar) {
    return glB(azAlan(m, anahtar));
}

qint64 tam(const Json &m, const char *anahtar, qint64 varsayilan = 0) {
    return pkI(azAlan(m, anahtar), varsayilan);
}

// Tells an absent key from one that is there as null: the null counts as present, so it does not
// bring in the fallback key or default of its caller.
bool var(const Json &m, const char *anahtar) {
    return m.is_object() && m.contains(anahtar);
}

// A flag that is true when its key is absent, but false when it is there as null.
bool yoksaAcik(const Json &m, const char *anahtar) {
    return var(m, anahtar) ? bayrak(m, anahtar) : true;
}

} // namespace

// Out-of-range values move to the nearest end: 0 days becomes 3, 400 becomes 365.
qint64 PaketlemeAyarlari::saklamaSiniri(qint64 gun) {
    return std::clamp<qint64>(gun, 3, 365);
}

qint64 PaketlemeAyarlari::kotaSiniri(qint64 gb) {
    return std::clamp<qint64>(gb, 1, 500);
}

PaketlemeAyarlari PaketlemeAyarlari::fromJson(const Json &m) {
    // "kota_gb" wins; "video_kota_gb" is read only when the first is absent or null, and 50 is
    // used when the chosen one gives no number.
    const Json &kota = azAlan(m, "kota_gb");
    return {.urunDogrulama = bayrak(m, "urun_dogrulama"),
            .kameraKayit = bayrak(m, "kamera_kayit"),
            .videoSaklamaGun = saklamaSiniri(tam(m, "video_saklama_gun", 30)),
            .otoIslemeAl = yoksaAcik(m, "oto_isleme_al"),
            .kotaGb = kotaSiniri(pkI(kota.is_null() ? azAlan(m, "video_kota_gb") : kota, 50)),
            .tekrarMusteri = yoksaAcik(m, "tekrar_musteri")};
}

PaketlemeKalem PaketlemeKalem::fromJson(const Json &m) {
    const qint64 adet = tam(m, "adet", 1);
    return {.baslik = pkMetin(m, "baslik"),
            .barkod = pkMetin(m, "barkod"),
            .sku = pkMetin(m, "sku"),
            .gorsel = pkMetin(m, "gorsel"),
            .adet = adet > 0 ? adet : 1};
}

SiparisDurumu SiparisDurumu::fromJson(const Json &m) {
    return {.ham = pkMetin(m, "ham"),
            .ortak = pkMetin(m, "ortak"),
            .etiket = pkMetin(m, "etiket"),
            .uyari = pkMetin(m, "uyari"),
            .iptal = bayrak(m, "iptal"),
            .iade = bayrak(m, "iade"),
            .haritaVar = bayrak(m, "harita_var")};
}

std::optional<OncekiPaketleme> OncekiPaketleme::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    OncekiPaketleme o{.durum = pkMetin(v, "durum"), .bitis = pkMetin(v, "bitis")};
    if (o.durum.isEmpty())
        return std::nullopt;
    return o;
}

PaketlemeSiparis PaketlemeSiparis::fromJson(const Json &veri, const QString &kod) {
    PaketlemeSiparis s{.pazaryeri = pkMetin(veri, "pazaryeri"),
                       .siparisNo = pkMetin(veri, "siparis_no"),
                       .alici = pkMetin(veri, "alici"),
                       .kargoFirma = pkMetin(veri, "kargo_firma"),
                       .kargoTakip = pkMetin(veri, "kargo_takip"),
                       .siparisTarih = pkMetin(veri, "siparis_tarih"),
                       .hediyePaketi = bayrak(veri, "hediye_paketi"),
                       .yurtDisi = bayrak(veri, "yurt_disi"),
                       .yurtDisiUlke = pkMetin(veri, "yurt_disi_ulke")};
    // The first occurrence keeps its place, so the scanned code must be added before the list: "
    // A1 " with a list of A1 and B2 gives A1, B2.
    const auto ekle = [&s](const QString &t) {
        if (!t.isEmpty() && !s.tanimlayicilar.contains(t))
            s.tanimlayicilar << t;
    };
    ekle(kod.trimmed());
    if (const Json &liste = azAlan(veri, "tanimlayicilar"); liste.is_array())
        for (const Json &e : liste)
            ekle(pkS(e).trimmed());
    if (const Json &kalemler = azAlan(veri, "kalemler"); kalemler.is_array())
        for (const Json &e : kalemler)
            s.kalemler << PaketlemeKalem::fromJson(pkM(e));
    s.durum = SiparisDurumu::fromJson(pkM(azAlan(veri, "durum")));
    s.onceki = OncekiPaketleme::oku(azAlan(veri, "onceki"));
    return s;
}

// Two lines with the key 111 and quantities 2 and 1 give a single entry of 3.
PkSayac PaketlemeSiparis::gerekliAnahtarlar() const {
    PkSayac sonuc;
    for (const PaketlemeKalem &k : kalemler)
        if (const QString a = k.anahtar(); !a.isEmpty())
            sonuc[a] += k.adet;
    return sonuc;
}

// Can be larger than the sum of gerekliAnahtarlar: with 3 pieces under keys and 1 without, this
// gives 4.
qint64 PaketlemeSiparis::gerekliToplam() const {
    qint64 toplam = 0;
    for (const PaketlemeKalem &k : kalemler)
        toplam += k.adet;
    return toplam;
}

BaslatSonucu BaslatSonucu::fromJson(const Json &veri) {
    // The counters come from "sayac", or from "urun_dogrulama" when that is absent or null.
    // zatenTamam and mesaj are not read here and keep their defaults.
    const Json &sayac = azAlan(veri, "sayac");
    return {.kayitId = tam(veri, "kayit_id"),
            .devam = bayrak(veri, "devam"),
            .sayac = sayacOku(sayac.is_null() ? azAlan(veri, "urun_dogrulama") : sayac),
            .videolarSayisi = tam(veri, "videolar_sayisi")};
}

UrunOkutSonucu UrunOkutSonucu::fromJson(const Json &veri, const QString &mesaj) {
    return {.dogru = bayrak(veri, "dogru"),
            .fazla = bayrak(veri, "fazla"),
            .anahtar = pkMetin(veri, "anahtar"),
            .okutulan = tam(veri, "okutulan"),
            .mesaj = mesaj.trimmed()};
}

IslemeAlSonucu IslemeAlSonucu::fromJson(const Json &m) {
    return {.durum = pkMetin(m, "durum"), .mesaj = pkMetin(m, "mesaj")};
}

VideoSinirlari VideoSinirlari::fromJson(const Json &videoGirdi, const Json &kota) {
    // A copy, because the usage from kota may be added to it below; 3 MB become 3145728 bytes. The
    // key is checked first, as indexing a const object by a missing key is undefined.
    Json video = pkM(videoGirdi);
    if (!video.contains("kullanim_bayt") && kota.is_object() && kota.contains("kullanilan_mb"))
        video["kullanim_bayt"] = pkI(kota["kullanilan_mb"]) * kMiB;

    VideoSinirlari s;
    // The key in bytes goes before the one in megabytes. A ceiling of 0 or less means the default
    // of 2 GiB, not the minimum; others are held between 16 MiB and 1 TiB, so 5 MB become 16 MiB.
    const qint64 tavan =
        var(video, "tavan_bayt") ? tam(video, "tavan_bayt") : tam(video, "tavan_mb", 2048) * kMiB;
    s.tavanBayt = tavan <= 0 ? 2147483648LL : std::clamp<qint64>(tavan, 16777216LL, 1099511627776LL);

    // Megabytes may be fractional here, hence the rounding: 1.5 gives 1572864. That is also the
    // upper limit, so the server can only make parts smaller, down to 262144 bytes.
    const qint64 parca = var(video, "parca_bayt")
                             ? tam(video, "parca_bayt")
                             : qint64(std::llround(pkD(azAlan(video, "parca_mb"), 1.5) * double(kMiB)));
    s.parcaBayt = parca <= 0 ? 1572864 : std::clamp<qint64>(parca, 262144, 1572864);

    // Minutes are turned into seconds before the limits apply: 90 minutes are 5400 seconds, cut to
    // 3600, while 0 gives 900.
    const qint64 sn = var(video, "azami_sn") ? tam(video, "azami_sn") : tam(video, "max_dk", 15) * 60;
    s.azamiSn = sn <= 0 ? 900 : std::clamp<qint64>(sn, 60, 3600);

    // Usage and quota stay empty when unknown, which keeps them apart from a real 0.
    if (var(video, "kullanim_bayt"))
        s.kullanimBayt = tam(video, "kullanim_bayt");
    if (var(video, "kota_bayt"))
        s.kotaBayt = tam(video, "kota_bayt");
    s.hazir = var(video, "hazir") ? bayrak(video, "hazir") : true;
    return s;
}

PaketlemeIstatistik PaketlemeIstatistik::fromJson(const Json &m) {
    return {.bugun = tam(m, "bugun"), .ortSure = tam(m, "ort_sure"), .sorunlu = tam(m, "sorunlu")};
}

PaketlemeOzet PaketlemeOzet::fromJson(const Json &veri) {
    const Json yetki = pkM(azAlan(veri, "yetki"));
    // pkBn leaves a right empty when the server does not state it, so that ozetle can tell "no
    // override" from a refusal.
    return {.ayarlar = PaketlemeAyarlari::fromJson(pkM(azAlan(veri, "ayarlar"))),
            .istatistik = PaketlemeIstatistik::fromJson(pkM(azAlan(veri, "istatistik"))),
            .sinirlar = VideoSinirlari::fromJson(azAlan(veri, "video"), pkM(azAlan(veri, "kota"))),
            .paketle = pkBn(yetki, "paketle"),
            .ayarYaz = pkBn(yetki, "ayar_yaz"),
            .videoIzle = pkBn(yetki, "video_izle")};
}

// Returns a changed copy; statistics, limits and rights stay as they were.
PaketlemeOzet PaketlemeOzet::ayarlarla(PaketlemeAyarlari yeni) const {
    PaketlemeOzet o = *this;
    o.ayarlar = yeni;
    return o;
}

// An override can grant or take away: if the summary only says ayarYaz is false, that right is
// lost and the other two stay the user's own.
PaketlemeYetki PaketlemeYetki::ozetle(const std::optional<PaketlemeOzet> &ozet) const {
    if (!ozet)
        return *this;
    return {.paketle = ozet->paketle.value_or(paketle),
            .ayarYaz = ozet->ayarYaz.value_or(ayarYaz),
            .videoIzle = ozet->videoIzle.value_or(videoIzle)};
}

} // namespace tarvix
