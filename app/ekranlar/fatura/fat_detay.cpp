/*
 * Turns the server's JSON for an invoice's detail and for the invoice options into plain values.
 * FatDetay::json accepts two shapes, nested blocks such as "taraflar" and "tutarlar" or flat keys
 * such as "sender_title" and "tax_amount", and hands the inner blocks to the small readers above
 * it. It settles the direction and the response first, because the sides, the validity and the
 * approval or cancellation block depend on them. FatSecenekler::json fills gaps with built-in
 * lists and limits, so screens have choices even when the answer is sparse.
 */
#include "app/ekranlar/fatura/fat_detay.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/fatura/fat_durum.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// Gives a reference rather than a copy, so use the result only while m is alive. The readers nest
// calls to it to reach inner keys.
const Json &al(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

// True also for a key whose value is null, which is how the readers tell a key that was sent from
// one left out.
bool varMi(const Json &m, const char *k) {
    return m.is_object() && m.contains(k);
}

QList<FatKodEtiket> liste(std::initializer_list<std::pair<const char *, const char16_t *>> satirlar) {
    QList<FatKodEtiket> l;
    for (const auto &[kod, etiket] : satirlar)
        l.append({QString::fromLatin1(kod), QString::fromUtf16(etiket)});
    return l;
}

} // namespace

FatKalem FatKalem::json(const Json &v) {
    FatKalem k;
    k.sira = crI(al(v, "sira"));
    k.stokKartId = crI(al(v, "stok_kart_id"));
    k.ad = crS(al(v, "ad"));
    k.birim = crS(al(v, "birim"));
    k.miktar = crD(al(v, "miktar"));
    k.birimFiyat = crD(al(v, "birim_fiyat"));
    k.iskontoOrani = crD(al(v, "iskonto_orani"));
    k.iskontoTutari = crD(al(v, "iskonto_tutari"));
    k.kdvOrani = crD(al(v, "kdv_orani"));
    k.kdvTutari = crD(al(v, "kdv_tutari"));
    k.satirNet = crD(al(v, "satir_net"));
    return k;
}

FatStokKarti FatStokKarti::json(const Json &v) {
    return {crI(al(v, "id")),    crS(al(v, "ad")),        crS(al(v, "kod")),   crS(al(v, "barkod")),
            crD(al(v, "tutar")), crD(al(v, "kdv_orani")), crD(al(v, "miktar"))};
}

FatBelgeler FatBelgeler::json(const Json &v) {
    const Json d = azM(v);
    FatBelgeler b;
    b.pdf = crB(al(al(d, "pdf"), "var"));
    b.xml = crB(al(al(d, "xml"), "var"));
    b.ubl = crB(al(al(d, "ubl"), "var"));
    b.html = crB(al(al(d, "html"), "var"));
    const Json &csv = al(d, "csv");
    // Without a "csv" object, CSV counts as available as soon as the block has any entry: a block
    // holding only "pdf" gives true, an empty one false. A "csv" object without "var" also gives
    // true.
    b.csv = csv.is_object() ? crB(al(csv, "var"), true) : !d.empty();
    b.pdfKaynak = crS(al(al(d, "pdf"), "kaynak"));
    b.anahtar = crS(al(d, "anahtar"));
    return b;
}

// The order is fixed here and does not follow the order of the keys in the answer.
QStringList FatBelgeler::bicimler() const {
    QStringList l;
    if (pdf)
        l << QStringLiteral("pdf");
    if (xml)
        l << QStringLiteral("xml");
    if (ubl)
        l << QStringLiteral("ubl");
    if (html)
        l << QStringLiteral("html");
    if (csv)
        l << QStringLiteral("csv");
    return l;
}

FatCariBlogu FatCariBlogu::json(const Json &v) {
    FatCariBlogu c;
    const Json &b = al(v, "bagli");
    // An id that is missing, zero or negative means no linked account, so bagli stays empty. A
    // linked account without "erisim" counts as accessible.
    if (crI(al(b, "id")) >= 1)
        c.bagli =
            FatCariBagli{crI(al(b, "id")), crS(al(b, "ad")), crS(al(b, "tip")), crB(al(b, "erisim"), true)};
    c.eslesen = FatAd::oku(al(v, "eslesen"));
    // A missing key means the user may manage the account; only a key that was sent can take that
    // away.
    c.yonetebilir = varMi(v, "yonetebilir") ? crB(al(v, "yonetebilir")) : true;
    return c;
}

// Empty for anything but an object, which keeps "no cancellation information" apart from
// "cancellation not possible" (uygun false).
std::optional<FatIptalBilgisi> FatIptalBilgisi::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    return FatIptalBilgisi{crB(al(v, "uygun")), crS(al(v, "neden")), crS(al(v, "web_yolu")),
                           fatIn(al(v, "kalan_gun"))};
}

std::optional<FatAkis> FatAkis::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    FatAkis a;
    // Upper case first, because both the label lookup below and aktif() work on this code. The
    // server's own label wins when it is not empty.
    a.durum = crS(al(v, "durum")).toUpper();
    const QString etiket = crS(al(v, "etiket"));
    a.etiket = etiket.isEmpty() ? fatAkisEtiketi(a.durum) : etiket;
    a.redNedeni = crS(al(v, "red_nedeni"));
    a.atanan = FatAd::oku(al(v, "atanan"));
    a.sanal = crB(al(v, "sanal"));
    return a;
}

bool FatAkis::aktif() const {
    return fatAkisAktif(durum);
}

FatGibYanit FatGibYanit::json(const Json &v) {
    return {crB(al(v, "gerekli")), crB(al(v, "suresi_doldu")), crS(al(v, "son_tarih")),
            fatIn(al(v, "kalan_gun"))};
}

FatGecmisSatiri FatGecmisSatiri::json(const Json &v) {
    return {crS(al(v, "zaman")),   crS(al(v, "aktor_ad")), crS(al(v, "eylem")),         crS(al(v, "onceki")),
            crS(al(v, "sonraki")), crS(al(v, "not")),      crS(al(v, "sonraki_etiket"))};
}

// Empty when the answer has no approval block. Inside a block, akis can still be empty on its own
// while the history and the response deadline are filled.
std::optional<FatOnayBlogu> FatOnayBlogu::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    FatOnayBlogu o;
    o.akis = FatAkis::oku(al(v, "akis"));
    for (const Json &g : crL(al(v, "gecmis")))
        o.gecmis.append(FatGecmisSatiri::json(g));
    o.gibYanit = FatGibYanit::json(al(v, "gib_yanit"));
    o.eylemNeden = crS(al(al(v, "eylemler"), "neden"));
    o.eylemWebYolu = crS(al(al(v, "eylemler"), "web_yolu"));
    return o;
}

FatDetay FatDetay::json(const Json &a) {
    FatDetay d;
    d.id = crI(al(a, "id"));
    d.yon = fatYon(crYoksa(a, "yon", "direction"));
    // Decides which side is the other party, and which of the approval and cancellation blocks is
    // read.
    const bool giden = d.yon == u"giden";
    const QString durumKodu = crS(al(a, "status_code"));
    const Json &teknikNesnesi = al(a, "teknik");
    // The response can stand in three places, tried in this order. The one value found serves the
    // invalid reason, the status and the technical block, so the three cannot disagree.
    const QString yanit =
        crIlk({&al(teknikNesnesi, "yanit"), &al(al(a, "durum"), "yanit"), &al(a, "response_status")});
    const std::optional<QString> neden = fatGecersizNeden(durumKodu, yanit);
    const Json &gecersiz = al(a, "gecersiz");
    // Three forms are accepted: an object with "deger", a bare value, or no key at all. Only in
    // the last case do the status code and response decide; a key sent as null still takes the
    // second branch.
    if (gecersiz.is_object())
        d.gecersiz = crB(al(gecersiz, "deger"));
    else if (varMi(a, "gecersiz"))
        d.gecersiz = crB(gecersiz);
    else
        d.gecersiz = neden.has_value();
    if (d.gecersiz) {
        const QString n = crS(al(gecersiz, "neden"));
        // Only "iptal" and "red" are taken from the server. Any other text falls back to the
        // reason derived from the status, and then to "iptal", so an invalid invoice always has a
        // reason.
        d.gecersizNeden = n == u"iptal" || n == u"red" ? n : neden.value_or(QStringLiteral("iptal"));
    }
    const Json &taraflar = al(a, "taraflar");
    // An empty object is treated like a missing one. The flat shape carries only the other party's
    // tax number, so it goes to the receiver of an outgoing invoice or the sender of an incoming
    // one, and the remaining side's number stays blank.
    if (!taraflar.is_object() || taraflar.empty()) {
        d.gonderen = {crS(al(a, "sender_title")), giden ? QString() : crS(al(a, "karsi_vkn"))};
        d.alici = {crS(al(a, "receiver_title")), giden ? crS(al(a, "karsi_vkn")) : QString()};
    } else {
        d.gonderen = FatKisi::json(al(taraflar, "gonderen"));
        d.alici = FatKisi::json(al(taraflar, "alici"));
    }
    const Json &t = al(a, "tutarlar");
    // The amounts come from one shape as a whole: if the nested block has "toplam" but no "kdv",
    // the flat "tax_amount" is not consulted. The currency is the exception and falls back by
    // itself.
    const bool ic = t.is_object() && !t.empty();
    d.tutarlar.paraBirimi =
        fatParaBirimi(Json(crIlk({&al(t, "para_birimi"), &al(a, "currency_code")}).toStdString()));
    d.tutarlar.matrah = crD(ic ? al(t, "matrah") : al(a, "tax_excluded_amount"));
    d.tutarlar.kdv = crD(ic ? al(t, "kdv") : al(a, "tax_amount"));
    d.tutarlar.toplam = crD(ic ? al(t, "toplam") : al(a, "total_amount"));
    d.tutarlar.odenecek = crD(ic ? al(t, "odenecek") : al(a, "payable_amount"));
    // The flat shape has no counterpart for the discount total and the VAT breakdown, so there
    // they keep their defaults.
    if (ic) {
        d.tutarlar.iskontoToplam = fatDn(al(t, "iskonto_toplam"));
        for (const Json &k : crL(al(t, "kdv_dokumu")))
            d.tutarlar.kdvDokumu.append({crD(al(k, "oran")), crD(al(k, "matrah")), crD(al(k, "kdv"))});
    }
    d.faturaNo = crIlk(a, {"invoice_number", "fatura_no"});
    d.tarih = crIlk(a, {"issue_date", "tarih"});
    d.senaryo = crS(al(a, "scenario"));
    d.tip = crS(al(a, "invoice_type"));
    // Must come after both sides are filled, since the other party's side is passed in.
    const FatKisi karsi = FatKisi::karsiTaraf(a, giden ? d.alici : d.gonderen);
    d.karsiTaraf = karsi.ad;
    d.karsiVkn = karsi.vkn;
    d.durumAciklamasi = crS(al(a, "status_description"));
    d.notlar = crS(crYoksa(a, "notes", "notlar"));
    // The mere presence of a "belgeler" object marks the shape, even when it is empty.
    d.yeniBicim = al(a, "belgeler").is_object();
    d.durum = FatDurumu::json(al(a, "durum"), durumKodu, yanit, crS(al(a, "gib_status_code")));
    for (const Json &k : crL(al(a, "satirlar")))
        d.kalemler.append(FatKalem::json(k));
    for (const Json &k : crL(al(a, "stok_kartlari")))
        d.stokKartlari.append(FatStokKarti::json(k));
    // One block per direction: an approval sent with an outgoing invoice, or a cancellation sent
    // with an incoming one, is ignored.
    if (!giden)
        d.onay = FatOnayBlogu::oku(al(a, "onay"));
    else
        d.iptal = FatIptalBilgisi::oku(al(a, "iptal"));
    d.cari = FatCariBlogu::json(al(a, "cari"));
    d.belgeler = FatBelgeler::json(al(a, "belgeler"));
    const Json &T = teknikNesnesi;
    d.teknik.uuid = crIlk({&al(T, "uuid"), &al(a, "invoice_uuid")});
    d.teknik.zarf = crS(al(T, "zarf"));
    d.teknik.saglayici = crIlk({&al(T, "saglayici"), &al(a, "provider"), &al(a, "integration_provider")});
    // Without a label the provider's code is shown instead, so the label is blank only when no
    // provider is given either.
    d.teknik.saglayiciEtiket = crIlk({&al(T, "saglayici_etiket"), &al(T, "saglayici"), &al(a, "provider"),
                                      &al(a, "integration_provider")});
    d.teknik.kaynak = crIlk({&al(T, "kaynak"), &al(a, "source")}).toUpper();
    d.teknik.gibDurumKodu = crIlk({&al(T, "gib_durum_kodu"), &al(a, "gib_status_code")});
    d.teknik.gibDurumAciklama = crIlk({&al(T, "gib_durum_aciklama"), &al(a, "gib_status_description")});
    d.teknik.yanit = yanit;
    d.teknik.olusturma = crIlk({&al(T, "olusturma"), &al(a, "created_at")});
    d.teknik.guncelleme = crIlk({&al(T, "guncelleme"), &al(a, "updated_at")});
    d.otomatikPazaryeri = crS(al(al(a, "otomatik"), "pazaryeri"));
    d.izinler = FatIzinler::json(al(a, "izinler"));
    // Left untouched when the key is missing, so a missing stock type is not written over with an
    // empty text.
    if (varMi(a, "stok_tipi"))
        d.stokTipi = crS(al(a, "stok_tipi"));
    return d;
}

FatLimitler FatLimitler::json(const Json &v) {
    // A limit below 1 is replaced by the default: "zip" of 0 or -5 gives 200, while 50 stays 50.
    const auto sinir = [&v](const char *k, qint64 yedek) {
        const qint64 d = crI(al(v, k));
        return d < 1 ? yedek : d;
    };
    return {sinir("zip", 200), sinir("toplu_sil", 500), sinir("not", 5000)};
}

FatEntegrasyon FatEntegrasyon::json(const Json &v) {
    return {crB(al(v, "var")), crB(al(v, "kontor_destegi"))};
}

FatSecenekler FatSecenekler::json(const Json &o) {
    FatSecenekler s;
    const Json &web = al(o, "web");
    if (web.is_object())
        for (auto it = web.begin(); it != web.end(); ++it)
            s.web.append({QString::fromStdString(it.key()), crS(it.value())});
    // Keeps the server's order but only the three known codes, once each: "pending", "PENDING",
    // "DRAFT" leaves just PENDING. The labels sent are not used here.
    for (const FatKodEtiket &k : fatKodEtiketOku(al(o, "onay_durumlari"), {})) {
        const QString kod = k.kod.toUpper();
        if ((kod == u"PENDING" || kod == u"APPROVED" || kod == u"REJECTED") && !s.onayDurumlari.contains(kod))
            s.onayDurumlari << kod;
    }
    // If nothing usable is left, all three are offered rather than an empty choice.
    if (s.onayDurumlari.isEmpty())
        s.onayDurumlari = {QStringLiteral("PENDING"), QStringLiteral("APPROVED"), QStringLiteral("REJECTED")};
    s.surum = crI(al(o, "surum"));
    // The table passed along is the fallback list; its codes are text, since "MANUEL" stands among
    // the numbers.
    s.durumlar = fatKodEtiketOku(al(o, "durumlar"), liste({{"10", u"İşleniyor"},
                                                           {"20", u"Dok. Hazırlanıyor"},
                                                           {"29", u"Dok. Hatası"},
                                                           {"30", u"Oluşturuldu"},
                                                           {"40", u"GİB'e Gönderildi"},
                                                           {"50", u"Yanıt Bekleniyor"},
                                                           {"100", u"Reddediliyor"},
                                                           {"105", u"Reddedildi"},
                                                           {"200", u"Onaylanıyor"},
                                                           {"205", u"Onaylandı"},
                                                           {"305", u"İptal Edildi"},
                                                           {"405", u"Hatalı"},
                                                           {"MANUEL", u"Manuel Yüklenen"}}));
    s.senaryolar = fatKodEtiketOku(
        al(o, "senaryolar"),
        liste({{"TEMELFATURA", u"Temel"}, {"TICARIFATURA", u"Ticari"}, {"EARSIVFATURA", u"e-Arşiv"}}));
    s.tipler = fatKodEtiketOku(
        al(o, "tipler"),
        liste({{"SATIS", u"Satış"}, {"IADE", u"İade"}, {"TEVKIFAT", u"Tevkifat"}, {"ISTISNA", u"İstisna"}}));
    s.kaynaklar =
        fatKodEtiketOku(al(o, "kaynaklar"), liste({{"INTEGRATION", u"Entegrasyon"}, {"MANUAL", u"Manuel"}}));
    QList<FatKodEtiket> stok;
    for (const auto &[kod, ad] : fatStokTipleri())
        stok.append({kod, ad});
    s.stokTipleri = fatKodEtiketOku(al(o, "stok_tipleri"), stok);
    s.limitler = FatLimitler::json(al(o, "limitler"));
    s.entegrasyon = FatEntegrasyon::json(al(o, "entegrasyon"));
    s.otomatikSutun = crB(al(o, "otomatik_sutun"));
    s.izinler = FatIzinler::json(al(o, "izinler"));
    return s;
}

// The first entry with the key decides. Its path is used only when it starts with "/"; an empty
// path or "fatura/5" gives yedek, as does an unknown key.
QString FatSecenekler::webYolu(const QString &anahtar, const QString &yedek) const {
    for (const auto &[k, yol] : web)
        if (k == anahtar)
            return yol.startsWith(u'/') ? yol : yedek;
    return yedek;
}

QStringList fatIptalSatirlari(const QString &metin) {
    static const QRegularExpression kSatir(QStringLiteral("\r?\n"));
    QStringList sonuc;
    // Leading blanks are ignored for the test only; the line is returned with them. Both "\r\n"
    // and "\n" end a line, so no carriage return is left at the end of a result.
    for (const QString &satir : metin.split(kSatir))
        if (satir.trimmed().startsWith(QStringLiteral("[İptal]")))
            sonuc << satir;
    return sonuc;
}

} // namespace tarvix
