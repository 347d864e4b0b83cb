/*
 * Reads the server's answers about the issue queue and the approval tasks into typed values, and
 * supplies the labels and tones shown for them. The page and detail parsers build on the smaller
 * ones: both use FatKuyrukOzet::json for a record, which in turn reads the permitted actions.
 * Fields are read leniently through the cr functions, and missing labels are derived from codes.
 * Queue states are kept in lower case and approval states in upper case, which the lookups and
 * comparisons on them rely on.
 */
#include "app/ekranlar/fatura/fat_kuyruk.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/ortak/metin_tablosu.h"

namespace tarvix {

namespace {

// Returns a reference and not a copy, so the result must not outlive the Json it was read from.
const Json &al(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

} // namespace

// Normalises before the lookup, so " HATA " gives "hata". A word that is not in the list gives
// "acik"; that includes "isleniyor", which is a record state but not a filter.
QString fatKuyrukSuzgec(const QString &deger) {
    static const QStringList kAnahtarlar{QStringLiteral("acik"),    QStringLiteral("bekliyor"),
                                         QStringLiteral("kontrol"), QStringLiteral("hata"),
                                         QStringLiteral("kesildi"), QStringLiteral("iptal"),
                                         QStringLiteral("tumu")};
    const QString k = deger.trimmed().toLower();
    return kAnahtarlar.contains(k) ? k : QStringLiteral("acik");
}

// A state missing from the table is shown as it came, so a new server state stays visible; only an
// empty one becomes a dash.
QString fatKuyrukDurumAdi(const QString &durum) {
    if (durum.isEmpty())
        return QStringLiteral("—");
    return tablodakiMetin(durum,
                          {{u"bekliyor", u"Bekliyor"},
                           {u"isleniyor", u"Gönderiliyor"},
                           {u"kontrol", u"Kontrol gerekli"},
                           {u"hata", u"Hata"},
                           {u"kesildi", u"Kesildi"},
                           {u"iptal", u"İptal"}},
                          durum);
}

FatKuyrukSayac FatKuyrukSayac::json(const Json &v) {
    FatKuyrukSayac s;
    s.bekliyor = crI(al(v, "bekliyor"));
    s.isleniyor = crI(al(v, "isleniyor"));
    s.kontrol = crI(al(v, "kontrol"));
    s.hata = crI(al(v, "hata"));
    const Json &acik = al(v, "acik");
    // The open count is derived only when the server sent none: 3 waiting, 1 in progress and 2 to
    // check give 6, with failed ones left out. A 0 that was sent stays 0.
    s.acik = acik.is_null() ? s.bekliyor + s.isleniyor + s.kontrol : crI(acik);
    return s;
}

// Filled by position, so the order iptal, dene, gonder, taslak must follow the order in which the
// struct declares its fields; all four are bools, and a swap would compile silently.
FatKuyrukEylemler FatKuyrukEylemler::json(const Json &v) {
    return {crB(al(v, "iptal")), crB(al(v, "dene")), crB(al(v, "gonder")), crB(al(v, "taslak"))};
}

// The order is fixed whatever the server sent, with cancelling last. The words are the ones
// FatIstemci::kuyrukIslem() accepts.
QStringList FatKuyrukEylemler::liste() const {
    QStringList l;
    if (dene)
        l << QStringLiteral("dene");
    if (gonder)
        l << QStringLiteral("gonder");
    if (taslak)
        l << QStringLiteral("taslak");
    if (iptal)
        l << QStringLiteral("iptal");
    return l;
}

FatKuyrukOzet FatKuyrukOzet::json(const Json &v) {
    FatKuyrukOzet o;
    o.id = crI(al(v, "id"));
    o.kaynak = crIlk(v, {"kaynak_ad", "kaynak"});
    o.belgeTipi = crS(al(v, "belge_tipi_ad"));
    // Without a ready-made name the code is translated: "earchive" becomes "e-Arşiv". An unknown
    // code is shown in upper case.
    if (o.belgeTipi.isEmpty()) {
        const QString kod = crS(al(v, "belge_tipi")).toUpper();
        o.belgeTipi = kod == u"EARCHIVE"   ? QStringLiteral("e-Arşiv")
                      : kod == u"EINVOICE" ? QStringLiteral("e-Fatura")
                                           : kod;
    }
    // Lower-cased before the label is looked up below, because the table's keys are lower case and
    // the match would otherwise fail.
    o.durum = crS(al(v, "durum")).toLower();
    o.durumAdi = crS(al(v, "durum_ad"));
    if (o.durumAdi.isEmpty())
        o.durumAdi = fatKuyrukDurumAdi(o.durum);
    o.gonderilmisOlabilir = crB(al(v, "gonderilmis_olabilir"));
    o.aliciVkn = crS(al(v, "alici_vkn"));
    o.aliciUnvan = crS(al(v, "alici_unvan"));
    o.faturaTarihi = crS(al(v, "fatura_tarihi"));
    o.paraBirimi = fatParaBirimi(al(v, "para_birimi"));
    o.tutar = crD(al(v, "tutar"));
    o.denemeSayisi = crI(al(v, "deneme_sayisi"));
    o.sonrakiDeneme = crS(al(v, "sonraki_deneme"));
    o.sonDeneme = crS(al(v, "son_deneme"));
    o.sonHata = crS(al(v, "son_hata"));
    o.faturaNo = crS(al(v, "fatura_no"));
    o.olusturma = crS(al(v, "olusturma"));
    // Ids below 1 mean there is no linked invoice, so the field keeps its unset default and does
    // not hold a 0 that looks like an id.
    if (const qint64 e = crI(al(v, "e_fatura_id")); e >= 1)
        o.eFaturaId = e;
    o.eylemler = FatKuyrukEylemler::json(al(v, "eylemler"));
    return o;
}

FatKuyrukKalem FatKuyrukKalem::json(const Json &v) {
    // Also filled by position: two texts, then five numbers in the order of the struct's fields.
    return {crS(al(v, "ad")),        crS(al(v, "birim")),   crD(al(v, "miktar")), crD(al(v, "birim_fiyat")),
            crD(al(v, "kdv_orani")), crD(al(v, "iskonto")), crD(al(v, "toplam"))};
}

FatKuyrukOlay FatKuyrukOlay::json(const Json &v) {
    return {crIlk(v, {"at", "zaman"}), crS(al(v, "olay")), crS(al(v, "mesaj"))};
}

QString FatKuyrukOlay::etiket() const {
    return fatKuyrukOlayEtiketi(olay);
}

// The tests run from the most serious down and the first match wins. An event named
// "kesilemedi_hata" contains both "hata" and "kesil" and must come out as "err", not "ok".
QString FatKuyrukOlay::ton() const {
    const QString k = olay.toLower();
    if (k.contains(u"hata"))
        return QStringLiteral("err");
    if (k.contains(u"kesil"))
        return QStringLiteral("ok");
    if (k.contains(u"kontrol") || k.contains(u"belirsiz"))
        return QStringLiteral("warn");
    if (k.contains(u"iptal") || k.contains(u"taslak"))
        return QStringLiteral("muted");
    return QStringLiteral("info");
}

// Records without a positive id are skipped, as no action could address them. The total is the
// server's own number and is not reduced for them.
FatKuyrukSayfa FatKuyrukSayfa::json(const Json &v) {
    FatKuyrukSayfa s;
    for (const Json &o : crL(al(v, "kayitlar")))
        if (crI(al(o, "id")) > 0)
            s.kayitlar.append(FatKuyrukOzet::json(o));
    s.toplam = crI(al(v, "toplam"));
    // A missing or zero page becomes 1. A limit below 1 becomes 50, the size FatIstemci::kuyruk()
    // asks for, so paging never divides by 0.
    s.sayfa = std::max<qint64>(1, crI(al(v, "sayfa")));
    s.limit = crI(al(v, "limit"));
    if (s.limit < 1)
        s.limit = 50;
    s.sayac = FatKuyrukSayac::json(al(v, "sayac"));
    return s;
}

bool FatKuyrukSayfa::suruyor() const {
    return std::any_of(kayitlar.begin(), kayitlar.end(), [](const FatKuyrukOzet &o) { return o.suruyor(); });
}

FatKuyrukDetay FatKuyrukDetay::json(const Json &v) {
    FatKuyrukDetay d;
    // The summary fields lie at the top level of the detail answer, so the same object is parsed
    // twice and not a nested one.
    d.ozet = FatKuyrukOzet::json(v);
    d.kullanici = crS(al(v, "kullanici"));
    d.senaryo = crS(al(v, "senaryo"));
    d.faturaTipi = crS(al(v, "fatura_tipi"));
    d.notu = crS(al(v, "not"));
    d.webSiparisNo = crS(al(v, "web_siparis_no"));
    d.teklifNo = crS(al(v, "teklif_no"));
    d.iptalNedeni = crS(al(v, "iptal_nedeni"));
    d.matrah = crD(al(v, "matrah"));
    d.kdv = crD(al(v, "kdv"));
    for (const Json &k : crL(al(v, "kalemler")))
        d.kalemler.append(FatKuyrukKalem::json(k));
    for (const Json &o : crL(al(v, "gecmis")))
        d.gecmis.append(FatKuyrukOlay::json(o));
    return d;
}

FatOnayGorevi FatOnayGorevi::json(const Json &v) {
    FatOnayGorevi g;
    g.faturaId = crI(al(v, "fatura_id"));
    g.faturaNo = crS(al(v, "fatura_no"));
    g.tarih = crS(al(v, "tarih"));
    g.paraBirimi = fatParaBirimi(al(v, "para_birimi"));
    // Upper-cased first, because both the label below and aktif() work from this value.
    g.durum = crS(al(v, "durum")).toUpper();
    g.durumEtiket = crS(al(v, "durum_etiket"));
    if (g.durumEtiket.isEmpty())
        g.durumEtiket = fatAkisEtiketi(g.durum);
    g.gonderen = FatKisi::json(al(v, "gonderen"));
    // The presence of "odenecek" decides, not its value: a payable amount of 0 is kept and does
    // not fall back to "tutar".
    g.tutar = crD(v.is_object() && v.contains("odenecek") ? al(v, "odenecek") : al(v, "tutar"));
    g.gibYanit = FatGibYanit::json(al(v, "gib_yanit"));
    g.islemYapabilir = crB(al(v, "islem_yapabilir"));
    g.atanmis = crB(al(v, "atanmis"));
    for (const Json &s : crL(al(v, "gecmis")))
        g.gecmis.append(FatGecmisSatiri::json(s));
    return g;
}

bool FatOnayGorevi::aktif() const {
    return fatAkisAktif(durum);
}

FatOnaylarim FatOnaylarim::json(const Json &v) {
    FatOnaylarim o;
    // Tasks are tied to an invoice, so one without a positive "fatura_id" is left out.
    for (const Json &g : crL(al(v, "gorevler")))
        if (crI(al(g, "fatura_id")) > 0)
            o.gorevler.append(FatOnayGorevi::json(g));
    o.sahip = crB(al(v, "sahip"));
    o.onayYetkisi = crB(al(v, "onay_yetkisi"));
    return o;
}

} // namespace tarvix
