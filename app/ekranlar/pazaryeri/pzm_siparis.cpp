/*
 * Turns the server's JSON into order, line and finance values, and holds the small text rules for
 * status, invoice, waiting time and search that go with them. PzmSiparisListesi::json reads a page
 * and hands its items to pzmSatirlarOku, which builds each order through PzmSiparisSatiri::json
 * and, below that, its lines, finance blocks and actions. Blocks that may be absent become
 * std::optional, so callers can tell "not sent" from zero. Nothing here keeps state between calls.
 */
#include "app/ekranlar/pazaryeri/pzm_siparis.h"

#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

namespace tarvix {

namespace {

const Json &alan(const Json &o, const char *a) {
    return azAlan(o, a);
}

// An empty object counts as no block at all, so a finance or profit field sent as {} doesn't turn
// into a block of zeros.
bool doluNesne(const Json &v) {
    return v.is_object() && !v.empty();
}

// A's value unless it is missing or null, else B's.
const Json &yoksa(const Json &o, const char *a, const char *b) {
    return crYoksa(o, a, b);
}

} // namespace

// gonderildi is set only when an object arrived. It separates an action that was sent as closed
// from one that wasn't sent, which the web list's label button treats as open.
PzmAksiyon PzmAksiyon::json(const Json &v) {
    if (!v.is_object())
        return {};
    return {.acik = crB(alan(v, "acik")),
            .neden = crS(alan(v, "neden")),
            .tur = crS(alan(v, "tur")),
            .gonderildi = true};
}

PzmAksiyonlar PzmAksiyonlar::json(const Json &v) {
    const Json o = azM(v);
    return {PzmAksiyon::json(alan(o, "isleme_al")), PzmAksiyon::json(alan(o, "etiket")),
            PzmAksiyon::json(alan(o, "fatura"))};
}

// Unlike the finance block, an empty object is accepted here, because only the type is tested.
std::optional<PzmKdvDokumu> PzmKdvDokumu::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    return PzmKdvDokumu{crD(alan(v, "satis")), crD(alan(v, "alis")), crD(alan(v, "komisyon")),
                        crD(alan(v, "kargo")), crD(alan(v, "hizmet"))};
}

std::optional<PzmKalemFinans> PzmKalemFinans::oku(const Json &v) {
    if (!doluNesne(v))
        return std::nullopt;
    PzmKalemFinans f;
    f.adet = crI(alan(v, "adet"));
    f.karAdet = crI(alan(v, "kar_adet"));
    f.iadeAdet = crI(alan(v, "iade_adet"));
    f.acikAdet = crI(alan(v, "acik_adet"));
    f.siparisFiyati = crD(alan(v, "siparis_fiyati"));
    f.komisyon = crD(alan(v, "komisyon"));
    f.komisyonOran = crD(alan(v, "komisyon_oran"));
    f.birimMaliyet = crD(alan(v, "birim_maliyet"));
    f.maliyet = crD(alan(v, "maliyet"));
    f.kdvOrani = crD(alan(v, "kdv_orani"));
    f.kdv = crD(alan(v, "kdv"));
    f.kargo = crD(alan(v, "kargo"));
    f.stopaj = crD(alan(v, "stopaj"));
    f.araKar = crD(alan(v, "ara_kar"));
    f.netKar = crD(alan(v, "net_kar"));
    // These two stay optional: the list shows their columns only if some line has a value, which a
    // plain zero couldn't express.
    f.hizmet = pzmDn(alan(v, "hizmet"));
    f.digerMasraf = pzmDn(alan(v, "diger_masraf"));
    f.komisyonTahmini = crB(alan(v, "komisyon_tahmini"));
    f.komisyonYok = crB(alan(v, "komisyon_yok"));
    f.komisyonOranTahmini = crB(alan(v, "komisyon_oran_tahmini"));
    f.kargoTahmini = crB(alan(v, "kargo_tahmini"));
    f.pazaryeriIndirim = crD(alan(v, "pazaryeri_indirim"));
    // An empty text leaves the field at its default, so a reader can test for presence instead of
    // comparing with an empty string.
    if (const QString e = crS(alan(v, "pazaryeri_indirim_etiket")); !e.isEmpty())
        f.pazaryeriIndirimEtiket = e;
    if (const QString m = crS(alan(v, "maliyet_kaynak")); !m.isEmpty())
        f.maliyetKaynak = m;
    f.kdvDokumu = PzmKdvDokumu::oku(alan(v, "kdv_dokumu"));
    return f;
}

PzmSiparisKalemi PzmSiparisKalemi::json(const Json &o) {
    PzmSiparisKalemi k;
    // A line stands for at least one piece: a quantity of 0 or below becomes 1. The order's total,
    // when it has to be summed, is built on this corrected value.
    k.adet = std::max<qint64>(1, crI(alan(o, "adet")));
    k.baslik = crS(alan(o, "baslik"));
    k.barkod = crS(alan(o, "barkod"));
    k.sku = crS(alan(o, "sku"));
    k.gorselUrl = crS(alan(o, "gorsel_url"));
    k.fiyat = crD(alan(o, "fiyat"));
    k.indirim = crD(alan(o, "indirim"));
    k.tutar = crD(alan(o, "tutar"));
    k.finans = PzmKalemFinans::oku(alan(o, "finans"));
    return k;
}

std::optional<PzmSatirKari> PzmSatirKari::oku(const Json &v) {
    if (!doluNesne(v))
        return std::nullopt;
    PzmSatirKari k;
    k.netKar = crD(alan(v, "net_kar"));
    k.araKar = crD(alan(v, "ara_kar"));
    k.karMarji = crD(alan(v, "kar_marji"));
    if (const QString q = crS(alan(v, "kar_kalitesi")); !q.isEmpty())
        k.karKalitesi = q;
    k.karDisi = crB(alan(v, "kar_disi"));
    k.uyariVar = crB(alan(v, "uyari_var"));
    k.uyari = crS(alan(v, "uyari"));
    return k;
}

std::optional<PzmBasim> PzmBasim::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    PzmBasim b{crI(alan(v, "sayi")), crS(alan(v, "son"))};
    // A count of 0 with no last time means nothing was printed, so it's the same as no block.
    // Either one alone is enough to keep it.
    if (b.sayi <= 0 && b.son.isEmpty())
        return std::nullopt;
    return b;
}

// Most fields are looked up under two names, the first being preferred, so both spellings of the
// data give the same order. The order of steps matters: durum has to be read before the label and
// the group that are derived from it, and the lines before the total quantity.
PzmSiparisSatiri PzmSiparisSatiri::json(const Json &o) {
    PzmSiparisSatiri s;
    s.siparisNo = crIlk(o, {"siparis_no", "no"});
    s.tarih = crIlk(o, {"tarih", "order_date"});
    s.musteri = crIlk(o, {"musteri", "customer_name"});
    // An empty status keeps the field's default instead of overwriting it; the currency below is
    // handled the same way.
    if (const QString d = crIlk(o, {"durum", "status_normalized"}); !d.isEmpty())
        s.durum = d;
    s.durumEtiket = crIlk(o, {"durum_etiket", "status_label"});
    if (s.durumEtiket.isEmpty())
        s.durumEtiket = pzmDurumEtiketi(s.durum);
    s.durumHam = crIlk(o, {"durum_ham", "status_raw"});
    s.tutar = crD(yoksa(o, "tutar", "total_amount"));
    if (const QString p = crIlk(o, {"para_birimi", "currency"}); !p.isEmpty())
        s.paraBirimi = p;
    s.kargoFirma = crIlk(o, {"kargo_firma", "cargo_company_name"});
    s.kargoTakip = crIlk(o, {"kargo_takip", "cargo_tracking_number"});
    s.kargoUrl = crIlk(o, {"kargo_url", "cargo_tracking_url"});
    s.il = crIlk(o, {"il", "shipping_city"});
    s.ilce = crIlk(o, {"ilce", "shipping_district"});
    s.bekliyor = crB(yoksa(o, "bekliyor", "is_pending"));
    s.kritik = crB(yoksa(o, "kritik", "is_pending_critical"));
    s.faturaDurumu = crS(alan(o, "fatura_durumu"));
    s.faturaGecikme = crS(alan(o, "fatura_gecikme"));
    s.etiketBasildi = PzmBasim::oku(alan(o, "etiket_basildi"));
    s.aksiyonlar = PzmAksiyonlar::json(alan(o, "aksiyonlar"));
    s.kar = PzmSatirKari::oku(alan(o, "kar"));
    s.durumGrubu = pzmDurumGrubuCoz(crS(alan(o, "durum_grubu")), s.durum);
    for (const Json &k : crL(alan(o, "kalemler")))
        s.kalemler << PzmSiparisKalemi::json(k);
    // A total that was sent wins, even if it differs from the lines. Otherwise the lines are added
    // up: quantities 0 and 3 give 1 + 3 = 4, because the 0 was raised to 1.
    if (const std::optional<qint64> t = pzmIn(alan(o, "toplam_adet"))) {
        s.toplamAdet = *t;
    } else {
        for (const PzmSiparisKalemi &k : s.kalemler)
            s.toplamAdet += k.adet;
    }
    if (const Json &t = alan(o, "tekrar_musteri"); t.is_object())
        if (const std::optional<qint64> n = pzmIn(alan(t, "onceki_siparis")); n && *n >= 1)
            s.oncekiSiparis = n;
    return s;
}

// Takes the first text that isn't empty: the order's label, the label of the known status, then
// the raw status. The fixed text at the end means the status pill is never blank.
QString PzmSiparisSatiri::durumMetni() const {
    for (const QString &t : {durumEtiket, pzmDurumEtiketi(durum), durumHam})
        if (!t.isEmpty())
            return t;
    return QStringLiteral("Bilinmiyor");
}

QString PzmSiparisSatiri::faturaGorunum() const {
    return pzmFaturaGorunum(faturaDurumu, faturaGecikme);
}

// All or nothing: if one line has no finance block, there is no total, since a partial sum would
// look like the full shipping cost.
std::optional<double> PzmSiparisSatiri::kalemKargoToplami() const {
    if (kalemler.isEmpty())
        return std::nullopt;
    double toplam = 0.0;
    for (const PzmSiparisKalemi &k : kalemler) {
        if (!k.finans)
            return std::nullopt;
        toplam += k.finans->kargo;
    }
    return toplam;
}

QString PzmSiparisSatiri::konum() const {
    QStringList parcalar;
    for (const QString &t : {ilce, il})
        if (!t.isEmpty())
            parcalar << t;
    return parcalar.join(QStringLiteral(" / "));
}

PzmSiparisListesi PzmSiparisListesi::json(const Json &v, const PzmIzinler &yedek) {
    PzmSiparisListesi l;
    l.satirlar = pzmSatirlarOku(alan(v, "items"));
    l.sayfa = std::max<qint64>(1, crI(yoksa(v, "page", "sayfa")));
    qint64 boy = crI(yoksa(v, "per_page", "adet"));
    // The key is tested before it is indexed. Without a total the number of rows read stands in,
    // so a first page then reports nothing more to load unless has_more says otherwise.
    if (v.is_object() && v.contains("total"))
        l.toplam = crI(v["total"]);
    else
        l.toplam = l.satirlar.size();
    if (const Json &d = alan(v, "has_more"); d.is_boolean()) {
        l.dahaVar = d.get<bool>();
    } else {
        if (boy < 1)
            boy = 100;
        // Rows of the earlier pages plus this one are compared with the total. With 50 a page and
        // a total of 120, page 2 gives 50 + 50 = 100, so more follow; page 3 with 20 rows gives
        // 120, so none do.
        l.dahaVar = boy * (l.sayfa - 1) + l.satirlar.size() < l.toplam;
    }
    l.kirpilanKanallar = pzmMetinler(alan(v, "kirpilan_kanallar"));
    l.izinler = pzmIzinOku(v, yedek);
    return l;
}

// Returns an empty text for an unknown status, which durumMetni relies on to move on to its next
// choice.
QString pzmDurumEtiketi(const QString &durum) {
    for (const auto &[k, e] : pzmDurumSecenekleri())
        if (k == durum)
            return e;
    return {};
}

// A known group is taken as sent; otherwise it's derived from the status. Only "teslim_edildi"
// changes its name, to "teslim"; a status outside the list falls into "diger", so the result is
// always one of the seven groups.
QString pzmDurumGrubuCoz(const QString &grup, const QString &durum) {
    static const QStringList kGruplar{QStringLiteral("yeni"),    QStringLiteral("hazirlaniyor"),
                                      QStringLiteral("kargoda"), QStringLiteral("teslim"),
                                      QStringLiteral("iptal"),   QStringLiteral("iade"),
                                      QStringLiteral("diger")};
    if (kGruplar.contains(grup))
        return grup;
    if (durum == u"teslim_edildi")
        return QStringLiteral("teslim");
    if (durum == u"yeni" || durum == u"hazirlaniyor" || durum == u"kargoda" || durum == u"iptal" ||
        durum == u"iade")
        return durum;
    return QStringLiteral("diger");
}

// Lateness matters only while the invoice is waiting: "bekliyor" with "gecikmis" shows "gecikmis",
// but any other status is returned unchanged whatever the lateness says.
QString pzmFaturaGorunum(const QString &durum, const QString &gecikme) {
    if (durum == u"bekliyor" && (gecikme == u"son_gun" || gecikme == u"gecikmis"))
        return gecikme;
    return durum;
}

QList<PzmSiparisSatiri> pzmSatirlarOku(const Json &v) {
    QList<PzmSiparisSatiri> sonuc;
    for (const Json &o : crL(v))
        if (!crIlk(o, {"siparis_no", "no"}).isEmpty())
            sonuc << PzmSiparisSatiri::json(o);
    return sonuc;
}

QString pzmBeklemeMetni(const QString &tarih, const QDateTime &simdi) {
    const std::optional<QDateTime> t = crTarihOku(tarih);
    if (!t)
        return {};
    const qint64 sn = t->secsTo(simdi);
    // A date that can't be read and one later than simdi both give an empty text, not a negative
    // time.
    if (sn < 0)
        return {};
    const qint64 saat = sn / 3600;
    if (saat < 1)
        return QString::number(sn / 60) + QStringLiteral(" dk");
    if (saat < 24)
        return QString::number(saat) + QStringLiteral(" sa");
    // All divisions round down. 90000 seconds are 25 hours, so one day with 1 hour left, "1 g 1
    // sa"; 172800 seconds are exactly "2 g"; 59 seconds show as "0 dk".
    const qint64 gun = sn / 86400, kalan = saat - 24 * gun;
    return kalan == 0 ? QString::number(gun) + QStringLiteral(" g")
                      : QString::number(gun) + QStringLiteral(" g ") + QString::number(kalan) +
                            QStringLiteral(" sa");
}

// Falls back to the channel's order list when the channel is unknown or has no detail path for
// this order.
QString pzmWebDetayYolu(const QString &kanal, const QString &siparisNo) {
    if (const PyKanal *k = pyKanal(kanal))
        if (const QString y = pyDetayYolu(*k, siparisNo); !y.isEmpty())
            return y;
    return pzmSiparislerWebYolu(kanal);
}

// Cuts to at most 100 characters, counting a surrogate pair as one so that it is never split. A
// text of 120 emoji of two units each is cut at unit 200, not 100; a lone surrogate counts as one.
QString pzmAramaKirp(const QString &metin) {
    qsizetype i = 0;
    for (int n = 0; n < 100 && i < metin.size(); ++n)
        i +=
            metin.at(i).isHighSurrogate() && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate() ? 2 : 1;
    return metin.left(i);
}

} // namespace tarvix
