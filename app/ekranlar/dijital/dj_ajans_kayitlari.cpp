/*
 * Turns the JSON data of agency answers into plain value records, and derives a few display values
 * from them. A page or list record reads its own fields and hands nested objects and arrays to the
 * row records' readers, so one call builds the whole tree. The web root travels down with the
 * accounts, because picture addresses are made absolute while reading. Records share no state and
 * the getters work on fields already read. Several records also keep their source map, so a screen
 * can reach keys that have no field.
 */
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"

#include "app/ekranlar/dijital/dj_alan_okuyucular.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/ortak/dj_mutlak_url.h"

namespace tarvix {

using namespace dj_alan;

namespace {

// An empty status counts as active, not just a missing one. Clients and agreements go through
// this; social accounts read their status directly.
QString durumu(const Json &o) {
    const QString t = s(o, "durum");
    return t.isEmpty() ? QStringLiteral("aktif") : t;
}

// A whole number whose default holds only for a missing or null key.
qint64 yoksa(const Json &o, std::string_view anahtar, qint64 varsayilan) {
    // A present value goes through djI even when it is odd, so a page size can come out as 0 here
    // instead of the default; toplamSayfa copes with that.
    const Json &v = al(o, anahtar);
    return v.is_null() ? varsayilan : djI(v);
}

} // namespace

// Designated initialisers must follow the order in which the struct declares its fields, so
// reordering the header means reordering these too.
DjSosyalSayilari DjSosyalSayilari::json(const Json &v) {
    return {.instagram = i(v, "instagram"), .facebook = i(v, "facebook"), .linkedin = i(v, "linkedin")};
}

DjMusteriSatiri DjMusteriSatiri::json(const Json &v) {
    DjMusteriSatiri r;
    r.id = i(v, "id");
    r.cariId = i(v, "cari_id");
    r.icerikAdedi = i(v, "icerik_adedi");
    r.storyAdedi = i(v, "story_adedi");
    r.reelsVideoAdedi = i(v, "reels_video_adedi");
    r.cariAdi = s(v, "cari_adi");
    r.hizmetTipi = s(v, "hizmet_tipi");
    r.hizmetTipiAd = s(v, "hizmet_tipi_ad");
    r.telefon = s(v, "telefon");
    r.eposta = s(v, "eposta");
    r.sorumluAd = s(v, "sorumlu_ad");
    r.durum = durumu(v);
    r.aylikUcret = d(v, "aylik_ucret");
    r.reklamButcesi = d(v, "reklam_butcesi");
    r.sosyalSayilari = DjSosyalSayilari::json(al(v, "sosyal_sayilari"));
    r.ham = djM(v);
    return r;
}

// Chained arg calls fill the lowest remaining marker first, and a number brings in no new marker,
// so the three counts keep their places.
QString DjMusteriSatiri::adetMetni() const {
    return QStringLiteral("%1 / %2 / %3").arg(icerikAdedi).arg(storyAdedi).arg(reelsVideoAdedi);
}

DjMusteriOzet DjMusteriOzet::json(const Json &v) {
    // var separates "no summary" from "all zero": {} leaves it false, while {"toplam": 0} sets it
    // though the numbers are the same.
    return {.toplam = i(v, "toplam"),
            .aktif = i(v, "aktif"),
            .aylikCiro = d(v, "aylik_ciro"),
            .var = v.is_object() && !v.empty()};
}

DjMusteriSayfasi DjMusteriSayfasi::json(const Json &veri) {
    DjMusteriSayfasi p;
    p.satirlar = djKayitlar<DjMusteriSatiri>(al(veri, "items"));
    p.toplam = i(veri, "toplam");
    p.sayfa = yoksa(veri, "sayfa", 1);
    p.sayfaBoyutu = yoksa(veri, "sayfa_boyutu", 30);
    p.ozet = DjMusteriOzet::json(al(veri, "ozet"));
    return p;
}

int DjMusteriSayfasi::toplamSayfa() const {
    // Guards the division below against a page size of zero or less.
    if (sayfaBoyutu < 1)
        return 1;
    // Rounds up, with at least one page even for an empty list. With 30 a page, 61 rows give 90 /
    // 30 = 3, 60 rows give 89 / 30 = 2, and 0 rows give 29 / 30 = 0, raised to 1.
    return int(std::max<qint64>(1, (toplam + sayfaBoyutu - 1) / sayfaBoyutu));
}

DjHesap DjHesap::json(const Json &v, const QUrl &webKoku) {
    DjHesap h;
    h.id = i(v, "id");
    h.cariId = i(v, "cari_id");
    h.platform = s(v, "platform");
    h.kullaniciAdi = s(v, "kullanici_adi");
    h.ad = s(v, "ad");
    h.hesapTuru = s(v, "hesap_turu");
    h.cariAdi = s(v, "cari_adi");
    // No default here: an account without a status stays empty, and bagli() is then false.
    h.durum = s(v, "durum");
    h.disHesapId = s(v, "dis_hesap_id");
    h.isletmePortfoyAd = s(v, "isletme_portfoy_ad");
    h.sonHata = s(v, "son_hata");
    h.sonYenilemeAt = s(v, "son_yenileme_at");
    h.avatarUrl = djMutlakUrl(s(v, "avatar_url"), webKoku);
    h.tokenBitis = djS(ilk(v, {"token_bitis", "token_gecerlilik_bitis"}));
    h.otoYenileme = b(v, "oto_yenileme");
    // Needs platform to be read already. The comparison is case-sensitive and only sets the
    // default of the two renewal flags; a value in the answer is still read from its key.
    const bool instagram = h.platform == u"instagram";
    h.yenilenebilir = b(v, "yenilenebilir", instagram);
    h.otoYenilemeDestekli = b(v, "oto_yenileme_destekli", instagram);
    h.onayGerekliFirma = b(v, "onay_gerekli_firma");
    // Optional, so that an unknown number of days is not mistaken for 0 days left.
    h.kalanGun = _iBos(al(v, "kalan_gun"));
    h.ham = djM(v);
    return h;
}

// Can still be empty when all three sources are.
QString DjHesap::gorunenAd() const {
    if (!kullaniciAdi.isEmpty())
        return kullaniciAdi;
    return ad.isEmpty() ? disHesapId : ad;
}

DjHesapConfig DjHesapConfig::json(const Json &v) {
    return {.metaConfigured = b(v, "meta_configured", true),
            .linkedinConfigured = b(v, "linkedin_configured", true)};
}

// Every platform other than "linkedin", an unknown or empty one included, follows the Meta flag.
bool DjHesapConfig::hazir(const QString &platform) const {
    return platform == u"linkedin" ? linkedinConfigured : metaConfigured;
}

DjHesapListesi DjHesapListesi::json(const Json &veri, const QUrl &webKoku) {
    DjHesapListesi l;
    l.hesaplar = djKayitlar<DjHesap>(ilk(veri, {"hesaplar", "items"}), webKoku);
    l.config = DjHesapConfig::json(al(veri, "config"));
    return l;
}

// Returns copies in the list's order; changing them leaves hesaplar as it was.
QList<DjHesap> DjHesapListesi::bagliHesaplar() const {
    QList<DjHesap> sonuc;
    for (const DjHesap &h : hesaplar)
        if (h.bagli())
            sonuc << h;
    return sonuc;
}

DjMusteriDetay DjMusteriDetay::json(const Json &v, const QUrl &webKoku) {
    DjMusteriDetay m;
    // sorumluPersonelId is 0 both for a missing key and for a null one; this flag keeps the two
    // apart.
    m.sorumluVar = v.is_object() && v.contains("sorumlu_personel_id");
    m.id = i(v, "id");
    m.cariId = i(v, "cari_id");
    m.sorumluPersonelId = i(v, "sorumlu_personel_id");
    m.icerikAdedi = i(v, "icerik_adedi");
    m.storyAdedi = i(v, "story_adedi");
    m.reelsVideoAdedi = i(v, "reels_video_adedi");
    m.raporlamaGunu = i(v, "raporlama_gunu");
    m.cariAdi = s(v, "cari_adi");
    m.cariUnvan = s(v, "cari_unvan");
    m.telefon = s(v, "telefon");
    m.eposta = s(v, "eposta");
    m.hizmetTipi = s(v, "hizmet_tipi");
    m.hizmetTipiAd = s(v, "hizmet_tipi_ad");
    m.baslangicTarihi = s(v, "baslangic_tarihi");
    m.bitisTarihi = s(v, "bitis_tarihi");
    m.notlar = s(v, "notlar");
    m.sorumluAd = s(v, "sorumlu_ad");
    m.durum = durumu(v);
    m.aylikUcret = d(v, "aylik_ucret");
    m.reklamButcesi = d(v, "reklam_butcesi");
    // Customer approval counts as required when the answer does not mention it.
    m.musteriOnayiGerekli = b(v, "musteri_onayi_gerekli", true);
    m.hesaplar = djKayitlar<DjHesap>(al(v, "hesaplar"), webKoku);
    return m;
}

DjCari DjCari::json(const Json &v) {
    // The title steps in for an empty name too, not just a missing one.
    const QString ad = s(v, "ad");
    return {.id = i(v, "id"), .ad = ad.isEmpty() ? s(v, "unvan") : ad, .telefon = s(v, "telefon")};
}

DjPaket DjPaket::json(const Json &v) {
    DjPaket p;
    p.id = i(v, "id");
    p.cariId = i(v, "cari_id");
    p.icerikLimiti = i(v, "icerik_limiti");
    p.isSablon = b(v, "is_sablon");
    p.reklamYonetimiDahil = b(v, "reklam_yonetimi_dahil");
    p.raporlamaDahil = b(v, "raporlama_dahil");
    p.otomatikYenilensin = b(v, "otomatik_yenilensin");
    p.cariAdi = s(v, "cari_adi");
    p.paketAdi = s(v, "paket_adi");
    p.baslangicTarihi = s(v, "baslangic_tarihi");
    p.bitisTarihi = s(v, "bitis_tarihi");
    p.tahsilatDurumu = s(v, "tahsilat_durumu");
    p.durum = durumu(v);
    p.aylikUcret = d(v, "aylik_ucret");
    return p;
}

DjRapor DjRapor::json(const Json &veri, const QString &tur) {
    DjRapor r;
    r.tur = tur;
    // The report type doubles as a key: it names the row list and picks this type's flag from the
    // "ay_bagimsiz" map. The other two row keys are tried after it, in order.
    const std::string anahtar = tur.toStdString();
    r.satirlar = djL(ilk(veri, {anahtar, "satirlar", "items"}));
    r.toplamlar = djM(al(veri, "toplamlar"));
    // The flag is per report type; a type the map does not list counts as month-dependent.
    r.ayBagimsiz = crB(azAlan(al(veri, "ay_bagimsiz"), anahtar), false);
    r.ham = djM(veri);
    return r;
}

DjYaklasan DjYaklasan::json(const Json &v) {
    return {
        .tip = s(v, "tip"), .baslik = s(v, "baslik"), .tarih = s(v, "tarih"), .cariAdi = s(v, "cari_adi")};
}

DjGonderiSayaclari DjGonderiSayaclari::json(const Json &v) {
    return {.buAyPlanlanan = i(v, "bu_ay_planlanan"),
            .buAyYayinlanan = i(v, "bu_ay_yayinlanan"),
            .onayBekleyen = i(v, "onay_bekleyen"),
            .var = v.is_object() && !v.empty()};
}

// The same value may come under several keys, and the order of each list decides: with "hedef" 12
// and "icerik_adedi" 20 the target is 12. Put a new alias where its priority belongs.
DjMusteriKarti DjMusteriKarti::json(const Json &v) {
    DjMusteriKarti k;
    k.id = djI(ilk(v, {"id", "profil_id"}));
    k.tamamlanan = djI(ilk(v, {"tamamlanan", "bu_ay_tamamlanan", "yayinlanan"}));
    k.hedef = djI(ilk(v, {"hedef", "hedef_adet", "icerik_adedi", "toplam_hedef"}));
    k.cariAdi = djS(ilk(v, {"cari_adi", "ad"}));
    k.hizmetTipi = s(v, "hizmet_tipi");
    k.hizmetTipiAd = s(v, "hizmet_tipi_ad");
    k.siradakiTarih = djS(ilk(v, {"siradaki_tarih", "siradaki", "sonraki_tarih", "sonraki_icerik"}));
    k.odemeDurumu = djS(ilk(v, {"odeme_durumu", "tahsilat_durumu", "odeme"}));
    k.ham = djM(v);
    return k;
}

DjDashboard DjDashboard::json(const Json &veri) {
    DjDashboard p;
    p.counters = djM(al(veri, "counters"));
    // Held in a local so that begin and end belong to the same object during the loop.
    const Json sosyal = djM(al(veri, "sosyal"));
    for (auto it = sosyal.begin(); it != sosyal.end(); ++it)
        p.sosyal.append({QString::fromStdString(it.key()), djI(it.value())});
    p.yaklasan = djKayitlar<DjYaklasan>(al(veri, "yaklasan"));
    p.musteriKartlari = djKayitlar<DjMusteriKarti>(al(veri, "musteri_kartlari"));
    p.gonderiSayaclari = DjGonderiSayaclari::json(al(veri, "gonderi_sayaclari"));
    p.ham = djM(veri);
    return p;
}

// Counters stay a raw map and are converted on request, so a mistyped key shows up as 0 and not as
// an error.
double DjDashboard::tutar(const char *anahtar) const {
    return crD(azAlan(counters, anahtar));
}

qint64 DjDashboard::sayac(const char *anahtar) const {
    return djI(azAlan(counters, anahtar));
}

} // namespace tarvix
