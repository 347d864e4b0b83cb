/*
 * Turns the server's JSON into plain value structs and turns the panel query into request
 * parameters and a hash. Each oku takes one object, picks its fields by key through the shared
 * lenient readers, and hands nested objects and lists to the oku of their own type. SsPanel::oku
 * and SsDetay::oku are the outermost readers. Defaults, fallbacks and limits are settled here, so
 * users of the structs need not look at the JSON again. Nothing is shared between calls.
 */
#include "app/ekranlar/eticaret/site_siparis_veri.h"

#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHashFunctions>

namespace tarvix {

namespace {

using et::bayrak;
using et::metin;
using et::nesneler;
using et::reel;
using et::secimliReel;
using et::tam;

// Gives a reference, not a copy, so the object passed in must outlive its use. A temporary from
// nesne() is good only within the same full expression; code that reads several fields of a nested
// object first stores it in a local.
const Json &alan(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

// The object under a key, or an empty one.
Json nesne(const Json &m, std::string_view k) {
    return azM(azAlan(m, k));
}

// T needs a static oku(const Json &). The result keeps the order in which nesneler yields the
// elements, and is empty when it yields none.
template <typename T> QList<T> liste(const Json &m, std::string_view k) {
    QList<T> l;
    for (const Json &e : nesneler(alan(m, k)))
        l.push_back(T::oku(e));
    return l;
}

// Limits the count before narrowing it to int: 0 and -3 give 1, 42 stays 42, and 5,000,000,000
// gives 1,000,000,000 instead of a value that does not fit.
int enAzBir(qint64 n) {
    return n < 1 ? 1 : int(std::min<qint64>(n, 1'000'000'000));
}

} // namespace

// Sets only month, year and search text; the remaining fields keep the defaults of the struct.
SsPanelSorgu SsPanelSorgu::buAy(const QString &arama, QDate bugun) {
    SsPanelSorgu s;
    s.ay = bugun.month();
    s.yil = bugun.year();
    s.arama = arama;
    return s;
}

// An absent field keeps the old value, while a present empty text clears that filter. So passing
// an empty durum removes the status filter, and leaving durum out keeps it.
SsPanelSorgu SsPanelSorgu::kopya(const Degisiklik &d) const {
    SsPanelSorgu s = *this;
    s.ay = d.ay.value_or(ay);
    s.yil = d.yil.value_or(yil);
    s.sekme = d.sekme.value_or(sekme);
    s.durum = d.durum.value_or(durum);
    s.arama = d.arama.value_or(arama);
    s.adet = d.adet.value_or(adet);
    // The page is the one field that does not fall back on the old value. Page 4 of one tab may
    // not exist in another, so a changed filter starts at 1; paging itself must pass sayfa, as in
    // {.sayfa = 5}.
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

// Month, year, page and row count are sent even at their defaults; an empty filter is left out
// rather than sent as an empty parameter.
QList<QPair<QString, QString>> SsPanelSorgu::parametreler() const {
    QList<QPair<QString, QString>> p{{QStringLiteral("ay"), QString::number(ay)},
                                     {QStringLiteral("yil"), QString::number(yil)},
                                     {QStringLiteral("sayfa"), QString::number(sayfa)},
                                     {QStringLiteral("adet"), QString::number(adet)}};
    if (!sekme.isEmpty())
        p.push_back({QStringLiteral("sekme"), sekme});
    if (!durum.isEmpty())
        p.push_back({QStringLiteral("durum"), durum});
    // Trimming affects only what is sent, and a search of nothing but spaces sends no parameter.
    // The field itself stays as typed.
    if (const QString a = arama.trimmed(); !a.isEmpty())
        p.push_back({QStringLiteral("arama"), a});
    return p;
}

// Covers the same seven fields that the defaulted == compares, so equal queries share a hash. The
// search text goes in untrimmed, as == sees it.
size_t qHash(const SsPanelSorgu &s, size_t tohum) {
    return qHashMulti(tohum, s.ay, s.yil, s.sekme, s.durum, s.arama, s.sayfa, s.adet);
}

SsKargoBilgi SsKargoBilgi::oku(const Json &m) {
    // Designated initialisers must follow the declaration order of the struct; reordering its
    // fields in the header means reordering them here and in the other readers written this way.
    return {.secilen = metin(alan(m, "secilen")),
            .firma = metin(alan(m, "firma")),
            .firmaGoster = bayrak(alan(m, "firma_goster"))};
}

SsPanelYg SsPanelYg::oku(const Json &m) {
    return {.ref = metin(alan(m, "ref")),
            .sebepAd = metin(alan(m, "sebep_ad")),
            .durumAd = metin(alan(m, "durum_ad")),
            .renk = metin(alan(m, "renk")),
            .firma = metin(alan(m, "firma")),
            .takipUrl = metin(alan(m, "takip_url"))};
}

SsPanelOzet SsPanelOzet::oku(const Json &m) {
    return {.toplamSiparis = tam(alan(m, "toplam_siparis")),
            .iptalSiparis = tam(alan(m, "iptal_siparis")),
            .iadeSiparis = tam(alan(m, "iade_siparis")),
            .komisyonOransiz = tam(alan(m, "komisyon_oransiz")),
            .toplamCiro = reel(alan(m, "toplam_ciro")),
            .ortalamaSepet = reel(alan(m, "ortalama_sepet")),
            .toplamPosKomisyon = reel(alan(m, "toplam_pos_komisyon")),
            .toplamOdenen = reel(alan(m, "toplam_odenen")),
            .toplamIade = reel(alan(m, "toplam_iade"))};
}

SsPanelSatir SsPanelSatir::oku(const Json &m) {
    // Both are held by value because the alan() calls below return references into them.
    const Json durum = nesne(m, "durum");
    const Json pos = nesne(m, "pos");
    SsPanelSatir s;
    s.id = tam(alan(m, "id"));
    s.siparisNo = metin(alan(m, "siparis_no"));
    s.siparisTarih = metin(alan(m, "siparis_tarih"));
    s.musteri = metin(alan(m, "musteri"));
    s.eposta = metin(alan(m, "eposta"));
    s.telefon = metin(alan(m, "telefon"));
    s.sehir = metin(alan(m, "sehir"));
    s.ilce = metin(alan(m, "ilce"));
    s.odemeAd = metin(alan(m, "odeme_ad"));
    s.kargoTakip = metin(alan(m, "kargo_takip"));
    s.durumEtiket = metin(alan(durum, "etiket"));
    const QString tur = metin(alan(durum, "tur"));
    // Falls back on the same value as the field's default in the struct, so durumTur is not empty
    // after reading.
    s.durumTur = tur.isEmpty() ? QStringLiteral("approved") : tur;
    s.kargoDurum = metin(alan(m, "kargo_durum"));
    s.kargoBilgi = SsKargoBilgi::oku(nesne(m, "kargo_bilgi"));
    s.araTutar = reel(alan(m, "ara_tutar"));
    s.kdvTutar = reel(alan(m, "kdv_tutar"));
    s.kargoTutar = reel(alan(m, "kargo_tutar"));
    s.kargoGideri = reel(alan(m, "kargo_gideri"));
    s.ygKargoGideri = reel(alan(m, "yg_kargo_gideri"));
    s.indirimTutar = reel(alan(m, "indirim_tutar"));
    s.toplamTutar = reel(alan(m, "toplam_tutar"));
    // Kept optional, unlike the other card figures, so that no paid amount stays distinct from a
    // paid amount of 0.
    s.posOdenen = secimliReel(alan(pos, "odenen"));
    s.posIade = reel(alan(pos, "iade"));
    s.posKalan = reel(alan(pos, "kalan"));
    s.posKomisyon = reel(alan(pos, "komisyon"));
    s.posOran = reel(alan(pos, "oran"));
    s.posTamIade = bayrak(alan(pos, "tam_iade"));
    s.yenidenGonderimler = liste<SsPanelYg>(m, "yeniden_gonderimler");
    return s;
}

SsPanel SsPanel::oku(const Json &v) {
    SsPanel p;
    const Json &ayarli = alan(v, "ayarli");
    // This differs from the struct's own default: a default-built SsPanel has ayarli false, while
    // an answer without the key reads as true. An explicit false stays false.
    p.ayarli = ayarli.is_null() || bayrak(ayarli);
    p.kesildi = bayrak(alan(v, "kesildi"));
    p.toplam = tam(alan(v, "toplam"));
    // The page count has to be read before the page, because azSayfa is given it on the next line.
    p.sayfaSayisi = enAzBir(tam(alan(v, "sayfa_sayisi")));
    p.sayfa = azSayfa(alan(v, "sayfa"), 1, p.sayfaSayisi);
    p.ayEtiket = metin(alan(v, "ay_etiket"));
    p.siteUrl = metin(alan(v, "site_url"));
    p.ozet = SsPanelOzet::oku(nesne(v, "ozet"));
    // The local copy matters: begin() and end() must come from the same object, and it must live
    // through the loop. The tab keys are taken as the server names them, with no fixed list here.
    const Json sayilar = nesne(v, "sekme_sayilari");
    for (auto it = sayilar.begin(); it != sayilar.end(); ++it)
        p.sekmeSayilari.insert(QString::fromStdString(it.key()), tam(it.value()));
    for (const Json &d : nesneler(alan(v, "durumlar")))
        p.durumlar.push_back({metin(alan(d, "id")), metin(alan(d, "ad"))});
    p.satirlar = liste<SsPanelSatir>(v, "satirlar");
    return p;
}

SsKar SsKar::oku(const Json &m) {
    SsKar k;
    k.bilinir = bayrak(alan(m, "bilinir"));
    k.netKar = reel(alan(m, "net_kar"));
    k.karMarji = reel(alan(m, "kar_marji"));
    k.maliyet = reel(alan(m, "maliyet"));
    k.komisyon = reel(alan(m, "komisyon"));
    k.kargoGider = reel(alan(m, "kargo_gider"));
    k.maliyetiOlmayan = tam(alan(m, "maliyeti_olmayan"));
    k.komisyonOran = reel(alan(m, "komisyon_oran"));
    k.ygKargo = reel(alan(m, "yg_kargo"));
    k.ygMaliyet = reel(alan(m, "yg_maliyet"));
    k.stopaj = reel(alan(m, "stopaj"));
    k.stopajOran = reel(alan(m, "stopaj_oran"));
    k.komisyonTanimsiz = bayrak(alan(m, "komisyon_tanimsiz"));
    k.kargoGiderKaynak = metin(alan(m, "kargo_gider_kaynak"));
    k.ygAdet = tam(alan(m, "yg_adet"));
    // A present value is read by the real rule (an empty text gives 0); only a missing or null
    // one means "not computed".
    if (const Json &f = alan(m, "kdv_farki"); !f.is_null())
        k.kdvFarki = reel(f);
    return k;
}

SsKalem SsKalem::oku(const Json &m) {
    const qint64 adet = tam(alan(m, "adet"));
    // A quantity below 1 is read as 1, so 0 and -2 both become 1 and 3 stays 3.
    return {.id = tam(alan(m, "id")),
            .adet = adet < 1 ? 1 : adet,
            .baslik = metin(alan(m, "baslik")),
            .stokKodu = metin(alan(m, "stok_kodu")),
            .varyant = metin(alan(m, "varyant")),
            .tutar = reel(alan(m, "tutar"))};
}

SsYenidenGonderim SsYenidenGonderim::oku(const Json &m) {
    SsYenidenGonderim y;
    y.id = tam(alan(m, "id"));
    y.ref = metin(alan(m, "ref"));
    y.sebepAd = metin(alan(m, "sebep_ad"));
    y.yontem = metin(alan(m, "yontem"));
    const QString gl = metin(alan(m, "gl_firma"));
    // The gl_firma name wins, and kargo_firma is used only when that is empty.
    y.firma = gl.isEmpty() ? metin(alan(m, "kargo_firma")) : gl;
    y.kargoTakip = metin(alan(m, "kargo_takip"));
    y.durum = metin(alan(m, "durum"));
    const QString gorunen = metin(alan(nesne(m, "gorunen"), "ad"));
    // Only the label falls back. durum keeps the raw code, because geliverEtiketli() and iptal()
    // compare against it and would fail on a display text.
    y.durumAd = gorunen.isEmpty() ? y.durum : gorunen;
    const QString glTakip = metin(alan(m, "gl_takip_url"));
    // Without a gl_takip_url, takipUrl repeats kargoTakip; both are empty when neither was sent.
    y.takipUrl = glTakip.isEmpty() ? y.kargoTakip : glTakip;
    y.kargoBedeli = secimliReel(alan(m, "kargo_bedeli"));
    for (const Json &k : nesneler(alan(m, "kalemler")))
        y.kalemler.push_back({metin(alan(k, "baslik")), tam(alan(k, "adet"))});
    for (const Json &b : nesneler(alan(m, "bildirimler"))) {
        QStringList kanallar;
        // Anything but an array counts as no channels.
        if (const Json &k = alan(b, "kanallar"); k.is_array())
            for (const Json &e : k)
                kanallar.push_back(metin(e));
        // Each notification becomes one display line: date T, status "kargoda" and channels "sms"
        // and "mail" give "T · kargoda · sms, mail".
        y.bildirimler.push_back(
            QStringList{metin(alan(b, "tarih")), metin(alan(b, "durum")), kanallar.join(QStringLiteral(", "))}
                .join(QStringLiteral(" · ")));
    }
    return y;
}

SsSatir SsSatir::oku(const Json &m) {
    return {.siparisNo = metin(alan(m, "siparis_no")),
            .siparisTarih = metin(alan(m, "siparis_tarih")),
            .musteri = metin(alan(m, "musteri")),
            .sehir = metin(alan(m, "sehir")),
            .kargoTakip = metin(alan(m, "kargo_takip")),
            .durumAd = metin(alan(m, "durum_ad")),
            .odemeAd = metin(alan(m, "odeme_ad")),
            .sekme = metin(alan(m, "sekme")),
            .toplamTutar = reel(alan(m, "toplam_tutar")),
            .iptal = bayrak(alan(m, "iptal")),
            .kargoBilgi = SsKargoBilgi::oku(nesne(m, "kargo_bilgi"))};
}

SsDetay SsDetay::oku(const Json &v) {
    SsDetay d;
    // The row fields and the detail fields lie side by side in one object, so v itself is handed
    // on rather than a nested part.
    d.satir = SsSatir::oku(v);
    d.telefon = metin(alan(v, "telefon"));
    d.eposta = metin(alan(v, "eposta"));
    d.ilce = metin(alan(v, "ilce"));
    d.adres = metin(alan(v, "adres"));
    d.araTutar = reel(alan(v, "ara_tutar"));
    d.indirimTutar = reel(alan(v, "indirim_tutar"));
    d.kdvTutar = reel(alan(v, "kdv_tutar"));
    d.kargoTutar = reel(alan(v, "kargo_tutar"));
    d.kalemler = liste<SsKalem>(v, "kalemler");
    // Anything but an object leaves kar unset. That is a different state from a present SsKar
    // whose bilinir is false.
    if (const Json &k = alan(v, "kar"); k.is_object())
        d.kar = SsKar::oku(k);
    d.yenidenGonderimler = liste<SsYenidenGonderim>(v, "yeniden_gonderimler");
    return d;
}

} // namespace tarvix
