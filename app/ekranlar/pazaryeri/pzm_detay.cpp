/*
 * Turns the server's JSON answers into the plain value types of the order detail, its extras, the
 * invoice and the operations summary. Keys are looked up by azAlan, here mostly through alan(),
 * and converted by shared small readers; the outer readers call the inner ones, so an order's
 * extras build its finance record, which builds its totals and lines. No state is kept between
 * calls. A default declared in a struct other than zero, false or empty survives only where the
 * reader tests the value before assigning it.
 */
#include "app/ekranlar/pazaryeri/pzm_detay.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

namespace tarvix {

namespace {

// Hands back a reference, so readers that look several times into an azM() value first keep that
// value in a named local.
const Json &alan(const Json &o, const char *a) {
    return azAlan(o, a);
}

QList<PzmIadeKalemi> iadeler(const Json &v) {
    QList<PzmIadeKalemi> l;
    for (const Json &o : crL(v))
        l << PzmIadeKalemi::json(o);
    return l;
}

} // namespace

PzmFatura PzmFatura::json(const Json &v) {
    if (!v.is_object())
        return {};
    // Filled by position: five flags, four texts, then the id, in the order the struct declares
    // them. The neighbouring flags share one type, so a swapped pair would still compile.
    return {crB(alan(v, "has_invoice")), crB(alan(v, "uploaded")),    crB(alan(v, "upload_supported")),
            crB(alan(v, "can_issue")),   crB(alan(v, "can_upload")),  crS(alan(v, "invoice_number")),
            crS(alan(v, "pdf_url")),     crS(alan(v, "upload_hint")), crS(alan(v, "hint")),
            crI(alan(v, "invoice_id"))};
}

PzmFaturaOnizleme PzmFaturaOnizleme::json(const Json &o) {
    PzmFaturaOnizleme p;
    p.tip = crS(alan(o, "tip"));
    p.tipEtiket = crS(alan(o, "tip_etiket"));
    p.belgeOnek = crS(alan(o, "belge_onek"));
    p.ortam = crS(alan(o, "ortam"));
    p.alici = azM(alan(o, "alici"));
    p.kalemler = crL(alan(o, "kalemler"));
    const Json &t = alan(o, "toplam");
    p.matrah = crD(alan(t, "matrah"));
    p.kdv = crD(alan(t, "kdv"));
    p.genel = crD(alan(t, "genel"));
    p.uyarilar = pzmMetinler(alan(o, "uyarilar"));
    p.bilgiler = pzmMetinler(alan(o, "bilgiler"));
    p.uploadSupported = crB(alan(o, "upload_supported"));
    p.uploadHint = crS(alan(o, "upload_hint"));
    return p;
}

PzmKalem PzmKalem::json(const Json &o) {
    PzmKalem k;
    k.baslik = crS(alan(o, "baslik"));
    k.barkod = crS(alan(o, "barkod"));
    // The count is kept as text and replaced only by a non-empty value; otherwise the struct's "1"
    // stays.
    if (const QString a = crIlk(o, {"adet"}); !a.isEmpty())
        k.adet = a;
    k.gorselUrl = crS(alan(o, "gorsel_url"));
    k.fiyat = crD(alan(o, "fiyat"));
    k.toplam = crD(alan(o, "toplam"));
    k.durumEtiket = crS(alan(o, "status_label"));
    k.kargoFirma = crS(alan(o, "cargo_company_name"));
    k.kargoTakip = crS(alan(o, "cargo_tracking_number"));
    return k;
}

PzmSiparisDetayi PzmSiparisDetayi::json(const Json &v) {
    PzmSiparisDetayi d;
    // The row reader gets the whole answer, since the row's fields sit beside the lines and the
    // "invoice" object.
    d.satir = PzmSiparisSatiri::json(v);
    for (const Json &o : crL(crYoksa(v, "items", "kalemler")))
        d.kalemler << PzmKalem::json(o);
    d.fatura = PzmFatura::json(alan(v, "invoice"));
    return d;
}

PzmIadeKalemi PzmIadeKalemi::json(const Json &o) {
    // Positional as well. The price goes into an optional, so a missing one can be told from 0.
    return {crS(alan(o, "baslik")),  crS(alan(o, "durum_kod")), crS(alan(o, "sebep")), crS(alan(o, "tarih")),
            pzmDn(alan(o, "fiyat")), crB(alan(o, "onaylandi")), crB(alan(o, "acik"))};
}

PzmFinansKalemi PzmFinansKalemi::json(const Json &o) {
    PzmFinansKalemi k;
    k.id = crI(alan(o, "id"));
    k.adet = crI(alan(o, "adet"));
    k.karAdet = crI(alan(o, "kar_adet"));
    k.baslik = crS(alan(o, "baslik"));
    k.birimFiyat = crD(alan(o, "birim_fiyat"));
    k.komisyonOran = crD(alan(o, "komisyon_oran"));
    k.birimMaliyet = crD(alan(o, "birim_maliyet"));
    k.kargo = crD(alan(o, "kargo"));
    k.hizmet = crD(alan(o, "hizmet"));
    k.netKar = crD(alan(o, "net_kar"));
    k.komisyonTahmini = crB(alan(o, "komisyon_tahmini"));
    k.komisyonYok = crB(alan(o, "komisyon_yok"));
    // An empty source must not overwrite the default "yok".
    if (const QString m = crS(alan(o, "maliyet_kaynak")); !m.isEmpty())
        k.maliyetKaynak = m;
    return k;
}

PzmFinansToplami PzmFinansToplami::json(const Json &v) {
    PzmFinansToplami t;
    // Target fields for the loop below, paired by index with kAnahtarlar: entry 6 is digerMasraf
    // and takes "diger_masraf". Both tables hold 17 entries and must grow together and in the same
    // order, because the loop runs by the number of keys alone.
    double *sayilar[] = {&t.siparisFiyati, &t.karFiyati,      &t.indirim, &t.komisyon, &t.kargo,
                         &t.hizmet,        &t.digerMasraf,    &t.maliyet, &t.kdv,      &t.stopaj,
                         &t.iadeCeza,      &t.iadeTutari,     &t.araKar,  &t.netKar,   &t.karMarji,
                         &t.hbIndirim,     &t.hbFaturalanacak};
    static constexpr const char *kAnahtarlar[] = {
        "siparis_fiyati", "kar_fiyati", "indirim",   "komisyon",   "kargo",           "hizmet",
        "diger_masraf",   "maliyet",    "kdv",       "stopaj",     "iade_ceza",       "iade_tutari",
        "ara_kar",        "net_kar",    "kar_marji", "hb_indirim", "hb_faturalanacak"};
    for (size_t i = 0; i < std::size(kAnahtarlar); ++i)
        *sayilar[i] = crD(alan(v, kAnahtarlar[i]));
    // Null leaves musteriOdedi without a value, which is not the same as a customer who paid 0.
    if (const Json &m = alan(v, "musteri_odedi"); !m.is_null())
        t.musteriOdedi = crD(m);
    t.kdvDokumu = PzmKdvDokumu::oku(alan(v, "kdv_dokumu"));
    t.toplamAdet = crI(alan(v, "toplam_adet"));
    t.iadeAdet = crI(alan(v, "iade_adet"));
    t.acikIadeAdet = crI(alan(v, "acik_iade_adet"));
    return t;
}

std::optional<PzmSiparisFinansi> PzmSiparisFinansi::oku(const Json &v) {
    // An empty object counts as no finance at all, so the caller sees none instead of a record
    // full of zeros.
    if (!v.is_object() || v.empty())
        return std::nullopt;
    PzmSiparisFinansi f;
    if (const QString q = crS(alan(v, "kar_kalitesi")); !q.isEmpty())
        f.karKalitesi = q;
    f.durumNotu = crS(alan(v, "durum_notu"));
    f.karDisi = crB(alan(v, "kar_disi"));
    f.toplam = PzmFinansToplami::json(azM(alan(v, "toplam")));
    for (const Json &o : crL(alan(v, "kalemler")))
        f.kalemler << PzmFinansKalemi::json(o);
    f.iadeKalemleri = iadeler(alan(v, "iade_kalemleri"));
    f.uyarilar = pzmMetinler(alan(v, "uyarilar"));
    return f;
}

PzmSiparisEki PzmSiparisEki::json(const Json &v, const PzmIzinler &yedek) {
    PzmSiparisEki e;
    e.faturaGecikme = crS(alan(v, "fatura_gecikme"));
    e.aksiyonlar = PzmAksiyonlar::json(alan(v, "aksiyonlar"));
    // Held by value because basildi on the next line is a reference used further down.
    const Json etiket = azM(alan(v, "etiket"));
    const Json &basildi = alan(etiket, "basildi");
    qint64 sayi = 0;
    // "basildi" may be a count or a flag. A number is the count itself, cut to a whole one;
    // otherwise "sayi" decides if present, and only then the flag. So 3 gives 3, true with "sayi"
    // 2 gives 2, and true alone gives 1.
    if (basildi.is_number())
        sayi = qint64(basildi.get<double>());
    else if (!alan(etiket, "sayi").is_null())
        sayi = crI(alan(etiket, "sayi"));
    else
        sayi = crB(basildi) ? 1 : 0;
    // A print time without a count still makes a record, with sayi 0; with neither, etiket stays
    // none.
    if (const QString son = crS(alan(etiket, "son")); sayi > 0 || !son.isEmpty())
        e.etiket = PzmBasim{sayi, son};
    // Packages whose id is blank after trimming are dropped, as nothing could refer to them.
    for (const Json &p : crL(alan(v, "paketler")))
        if (const QString id = crMetin(alan(p, "paket_id")).trimmed(); !id.isEmpty())
            e.paketler << PzmPaket{id, crI(alan(p, "satir_sayisi"))};
    e.iadeKalemleri = iadeler(alan(v, "iade_kalemleri"));
    e.finans = PzmSiparisFinansi::oku(alan(v, "finans"));
    e.finansNeden = crS(alan(v, "finans_neden"));
    e.izinler = pzmIzinOku(v, yedek);
    return e;
}

PzmOrtakEtiket PzmOrtakEtiket::json(const Json &v) {
    PzmOrtakEtiket e;
    // Trimming only decides whether a document is blank; the text stored keeps its own spaces and
    // line ends. Entries that are not strings are skipped.
    if (const Json &l = alan(v, "etiketler"); l.is_array())
        for (const Json &t : l)
            if (t.is_string())
                if (const QString s = QString::fromStdString(t.get<std::string>()); !s.trimmed().isEmpty())
                    e.etiketler << s;
    return e;
}

PzmFaturaAdimi PzmFaturaAdimi::json(const Json &o) {
    const Json &k = alan(o, "kanit");
    // Evidence sent as an object or array is not fit for a line of text and becomes empty.
    return {crS(alan(o, "adim")), crS(alan(o, "message")), k.is_object() || k.is_array() ? QString() : crS(k),
            crB(alan(o, "success"))};
}

PzmFaturaSonucu PzmFaturaSonucu::zarftan(const Json &z) {
    PzmFaturaSonucu s;
    // Only a real JSON true counts as success: the text "true" or the number 1 compares unequal.
    // "queued" below is read as strictly.
    s.basarili = alan(z, "success") == Json(true);
    s.mesaj = crS(alan(z, "message"));
    const Json veri = azM(alan(z, "data"));
    const Json &fatura = alan(veri, "invoice");
    // The invoice may be nested under "invoice" or be the data object itself.
    s.fatura = PzmFatura::json(fatura.is_object() ? fatura : veri);
    for (const Json &o : crL(alan(veri, "steps")))
        s.adimlar << PzmFaturaAdimi::json(o);
    s.kuyrukta = alan(veri, "queued") == Json(true);
    return s;
}

PzmSenkronBilgisi PzmSenkronBilgisi::json(const Json &v) {
    PzmSenkronBilgisi s;
    s.son = crS(alan(v, "son"));
    s.sonElle = crS(alan(v, "son_elle"));
    // Records that the key exists even when its value is null, so "no manual pull yet" differs
    // from an answer that does not tell.
    s.sonElleVar = v.is_object() && v.contains("son_elle");
    s.otomatikCekim = pzmBn(alan(v, "otomatik_cekim"));
    s.sonrakiElleIzin = crS(alan(v, "sonraki_elle_izin"));
    return s;
}

PzmOperasyon PzmOperasyon::json(const Json &v, const PzmIzinler &yedek) {
    PzmOperasyon o;
    o.yeniHazir = pzmSatirlarOku(alan(v, "yeni_hazir"));
    o.kargoda = pzmSatirlarOku(alan(v, "kargoda"));
    const Json &t = alan(v, "toplam");
    // The server's total wins over the list's length, as the list may be cut: a total of 120
    // beside 50 rows gives 120. The contains() test must come first, since operator[] on a const
    // Json needs the key to exist.
    o.yeniHazirSayisi = t.is_object() && t.contains("yeni_hazir") ? crI(t["yeni_hazir"]) : o.yeniHazir.size();
    o.kargodaSayisi = t.is_object() && t.contains("kargoda") ? crI(t["kargoda"]) : o.kargoda.size();
    // A missing limit or one below 1 leaves the default of 50.
    if (const qint64 s = crI(alan(v, "sinir")); s >= 1)
        o.sinir = s;
    o.senkron = PzmSenkronBilgisi::json(alan(v, "senkron"));
    o.izinler = pzmIzinOku(v, yedek);
    return o;
}

} // namespace tarvix

namespace tarvix {

PzmCekimSonucu PzmCekimSonucu::json(const Json &v) {
    // Positional again: three counts, then the two flags, as declared.
    return {crI(azAlan(v, "cekilen")), crI(azAlan(v, "yeni")), crI(azAlan(v, "guncellenen")),
            crB(azAlan(v, "tekrar")), crB(azAlan(v, "sirada"))};
}

PzmIslemeAlSonucu PzmIslemeAlSonucu::json(const Json &v) {
    PzmIslemeAlSonucu s;
    s.islenen = pzmMetinler(azAlan(v, "islenen"));
    // Skipped and failed orders are both looked up by "no" and "siparis_no"; only a failed one
    // carries the flag that says whether a retry makes sense.
    for (const Json &o : crL(azAlan(v, "atlanan")))
        s.atlanan << PzmAtlanan{crIlk(o, {"no", "siparis_no"}), crS(azAlan(o, "durum")),
                                crS(azAlan(o, "mesaj"))};
    for (const Json &o : crL(azAlan(v, "hatali")))
        s.hatali << PzmHatali{crIlk(o, {"no", "siparis_no"}), crS(azAlan(o, "mesaj")),
                              crB(azAlan(o, "tekrar_denenebilir"))};
    s.tekrar = crB(azAlan(v, "tekrar"));
    return s;
}

} // namespace tarvix
