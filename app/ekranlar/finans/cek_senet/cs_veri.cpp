/*
 * Reads the server's JSON into plain structs, filling gaps with defaults or with values worked out
 * from fields read earlier, so the order of reads inside a reader matters. The list and the detail
 * build their records through CekSenet's reader, which settles label, days left and overdue state
 * once. CsOzet folds differently shaped status counts into one map by direction and status, which
 * sayi then queries.
 */
#include "app/ekranlar/finans/cek_senet/cs_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/cek_senet/cs_durum.h"
#include "app/ekranlar/finans/finans_yardim.h"

namespace tarvix {

namespace {

// A key that holds null counts as absent, so the caller falls back to its own calculation.
bool var(const Json &o, const char *anahtar) {
    return o.is_object() && o.contains(anahtar) && !o.at(anahtar).is_null();
}

// Anything but an array gives an empty list, and entries that read as empty text are dropped.
QStringList metinListesi(const Json &v) {
    QStringList l;
    if (!v.is_array())
        return l;
    for (const Json &x : v)
        if (const QString s = crS(x); !s.isEmpty())
            l.append(s);
    return l;
}

// Tries a, then b, then takes veri itself as the record, so a wrapped and a bare answer both work.
// The result can refer to veri, which must outlive it.
const Json &nesneYaDa(const Json &veri, const char *a, const char *b) {
    if (const Json &x = azAlan(veri, a); x.is_object())
        return x;
    if (const Json &x = azAlan(veri, b); x.is_object())
        return x;
    return veri;
}

} // namespace

CekSenet CekSenet::json(const Json &o) {
    CekSenet k;
    k.id = crI(azAlan(o, "id"));
    k.cariId = crI(azAlan(o, "cari_id"));
    k.hesapId = crI(azAlan(o, "hesap_id"));
    k.cariHareketId = crI(azAlan(o, "cari_hareket_id"));
    k.finansHareketId = crI(azAlan(o, "finans_hareket_id"));
    // Kind and direction are closed sets: an unknown text becomes "cek" or "alinan", so later
    // comparisons need to test one value only.
    k.tur = crS(azAlan(o, "tur")) == u"senet" ? QStringLiteral("senet") : QStringLiteral("cek");
    k.yon = crS(azAlan(o, "yon")) == u"verilen" ? QStringLiteral("verilen") : QStringLiteral("alinan");
    k.durum = crS(azAlan(o, "durum"));
    // Needs the direction read above: a record without a status takes the first one of its
    // direction, and the label below is then looked up from that status.
    if (k.durum.isEmpty())
        k.durum = k.yon == u"verilen" ? QStringLiteral("verildi") : QStringLiteral("portfoyde");
    k.durumEtiket = crS(azAlan(o, "durum_etiket"));
    if (k.durumEtiket.isEmpty())
        k.durumEtiket = csDurumEtiketi(k.durum);
    k.belgeNo = crS(azAlan(o, "belge_no"));
    k.bankaAdi = crS(azAlan(o, "banka_adi"));
    k.cariAdi = crS(azAlan(o, "cari_adi"));
    k.kesideci = crS(azAlan(o, "kesideci"));
    k.duzenlemeTarihi = crS(azAlan(o, "duzenleme_tarihi"));
    k.vadeTarihi = crS(azAlan(o, "vade_tarihi"));
    k.aciklama = crS(azAlan(o, "aciklama"));
    k.hesapAdi = crS(azAlan(o, "hesap_adi"));
    k.ciroCariAdi = crS(azAlan(o, "ciro_cari_adi"));
    k.tutar = crD(azAlan(o, "tutar"));
    // Without a usable count from the server, the days are worked out from the due date, which
    // must be read by now.
    if (var(o, "gun_kaldi"))
        k.gunKaldi = int(crI(azAlan(o, "gun_kaldi")));
    else
        k.gunKaldi = finKalanGun(k.vadeTarihi);
    // Here the key's presence decides, even when its value is null. The fallback needs status and
    // day count already set: an open record at -1 is overdue, at 0 it is not, and without a day
    // count it is not.
    if (o.is_object() && o.contains("vadesi_gecti"))
        k.vadesiGecti = crB(azAlan(o, "vadesi_gecti"));
    else
        k.vadesiGecti = k.acik() && k.gunKaldi && *k.gunKaldi < 0;
    // Stays unset unless an array came, so "not told" remains distinct from an empty list, which
    // permits no step.
    if (const Json &g = azAlan(o, "izinli_gecisler"); g.is_array())
        k.izinliGecisler = metinListesi(g);
    // Without the flag, a linked account movement (an id above 0) stands for being posted.
    if (o.is_object() && o.contains("deftere_islendi"))
        k.deftereIslendi = crB(azAlan(o, "deftere_islendi"));
    else
        k.deftereIslendi = k.cariHareketId > 0;
    if (o.is_object() && o.contains("muhasebe_modeli"))
        k.muhasebeModeli = int(crI(azAlan(o, "muhasebe_modeli")));
    return k;
}

QString CekSenet::kisi() const {
    if (!cariAdi.isEmpty())
        return cariAdi;
    if (!kesideci.isEmpty())
        return kesideci;
    return QStringLiteral("—");
}

QString CekSenet::turEtiketi() const {
    return tur == u"senet" ? QStringLiteral("Senet") : QStringLiteral("Çek");
}

bool CekSenet::acik() const {
    return csAcikDurum(durum);
}

// Seven days left still counts, eight does not; an unknown day count gives false.
bool CekSenet::vadesiYakin() const {
    return acik() && !vadesiGecti && gunKaldi && *gunKaldi <= 7;
}

bool CekSenet::ilkDurumda() const {
    return durum == (yon == u"verilen" ? u"verildi" : u"portfoyde");
}

CsOzet CsOzet::json(const Json &o) {
    CsOzet z;
    z.portfoyAdet = crI(azAlan(o, "portfoy_adet"));
    z.portfoyTutar = crD(azAlan(o, "portfoy_tutar"));
    z.verilenAdet = crI(azAlan(o, "verilen_adet"));
    z.verilenTutar = crD(azAlan(o, "verilen_tutar"));
    z.gecenAdet = crI(azAlan(o, "gecen_adet"));
    z.gecenTutar = crD(azAlan(o, "gecen_tutar"));
    z.karsiliksizAdet = crI(azAlan(o, "karsiliksiz_adet"));
    z.karsiliksizTutar = crD(azAlan(o, "karsiliksiz_tutar"));
    // Points into o rather than copying. The first name with a non-null value wins, even if that
    // value turns out not to be an object, in which case the counts stay empty.
    const Json *sayilar = nullptr;
    for (const char *a : {"durum_sayilari", "durum_adetleri", "durumlar"})
        if (const Json &x = azAlan(o, a); !x.is_null()) {
            sayilar = &x;
            break;
        }
    if (!sayilar || !sayilar->is_object() || sayilar->empty())
        return z;
    // A count may be a bare number or an object carrying it as "adet".
    const auto adet = [](const Json &v) {
        return v.is_object() ? crI(azAlan(v, "adet")) : crI(v);
    };
    // One object among the values is enough to read the whole map as nested by direction, as in
    // {"alinan": {"portfoyde": 3}}; plain values beside it are then skipped.
    bool icIce = false;
    for (const auto &[_, v] : sayilar->items())
        icIce = icIce || v.is_object();
    if (icIce) {
        for (const auto &[yon, v] : sayilar->items())
            if (v.is_object())
                for (const auto &[durum, s] : v.items())
                    z.durumSayilari[QString::fromStdString(yon)][QString::fromStdString(durum)] = adet(s);
        return z;
    }
    // Flat counts name no direction, so each is stored under both: {"portfoyde": 3} answers 3 for
    // "alinan" and for "verilen".
    for (const auto &[durum, s] : sayilar->items())
        for (const char *yon : {"alinan", "verilen"})
            z.durumSayilari[QLatin1String(yon)][QString::fromStdString(durum)] = adet(s);
    return z;
}

// The map comes first, then the summary totals that match a single status. nullopt means the count
// is unknown, which a caller must not take for zero.
std::optional<qint64> CsOzet::sayi(const QString &yon, const QString &durum) const {
    if (const auto y = durumSayilari.constFind(yon); y != durumSayilari.cend())
        if (const auto d = y->constFind(durum); d != y->cend())
            return *d;
    if (yon == u"alinan" && durum == u"karsiliksiz")
        return karsiliksizAdet;
    if (yon == u"verilen" && durum == u"verildi")
        return verilenAdet;
    return std::nullopt;
}

CsListesi CsListesi::json(const Json &veri, int limit) {
    CsListesi l;
    const Json &items = azAlan(veri, "items");
    // Falls back to "kayitlar" only when "items" is missing or null; an empty "items" stays empty.
    // Records without a positive id are dropped, and the page below is given the count of those
    // kept.
    for (const Json &o : crL(items.is_null() ? azAlan(veri, "kayitlar") : items))
        if (CekSenet k = CekSenet::json(o); k.id > 0)
            l.kayitlar.append(std::move(k));
    l.ozet = CsOzet::json(azAlan(veri, "ozet"));
    l.sayfa = FinSayfa::json(veri, l.kayitlar.size(), limit);
    l.izinler = azM(azAlan(veri, "izinler"));
    return l;
}

CsGecmisSatiri CsGecmisSatiri::json(const Json &o) {
    CsGecmisSatiri s;
    s.zaman = crIlk(o, {"zaman", "created_at", "tarih"});
    s.islemTarihi = crS(azAlan(o, "islem_tarihi"));
    s.yeniDurum = crIlk(o, {"yeni_durum", "durum"});
    // Without an old status the old label stays empty, even if the server sent one, so a first
    // entry shows no previous state.
    if (const QString eski = crS(azAlan(o, "eski_durum")); !eski.isEmpty()) {
        s.eskiEtiket = crS(azAlan(o, "eski_etiket"));
        if (s.eskiEtiket.isEmpty())
            s.eskiEtiket = csDurumEtiketi(eski);
    }
    s.yeniEtiket = crS(azAlan(o, "yeni_etiket"));
    if (s.yeniEtiket.isEmpty())
        s.yeniEtiket = csDurumEtiketi(s.yeniDurum);
    s.aciklama = crS(azAlan(o, "aciklama"));
    s.kullanici = crIlk(o, {"kullanici_adi", "kullanici"});
    s.hesapAdi = crS(azAlan(o, "hesap_adi"));
    s.geriAlindi = crB(azAlan(o, "geri_alindi"));
    return s;
}

CsDetay CsDetay::json(const Json &veri) {
    CsDetay d;
    const Json &kayit = nesneYaDa(veri, "kayit", "cek_senet");
    d.kayit = CekSenet::json(kayit);
    // The history beside the record wins; the one inside it is read only when the outer one is
    // missing or null.
    const Json &gecmis = azAlan(veri, "gecmis").is_null() ? azAlan(kayit, "gecmis") : azAlan(veri, "gecmis");
    for (const Json &o : crL(gecmis))
        d.gecmis.append(CsGecmisSatiri::json(o));
    return d;
}

CsFormSecenekleri CsFormSecenekleri::json(const Json &veri) {
    CsFormSecenekleri s;
    // A missing permission reads as granted. When it is refused, the accounts are not read even if
    // sent, and the default account below is chosen from that empty list.
    s.hesapYetkisi = crB(azAlan(veri, "hesap_yetkisi"), true);
    if (s.hesapYetkisi)
        s.hesaplar = finHesaplarOku(azAlan(veri, "hesaplar"));
    s.cariYetkisi = crB(azAlan(veri, "cari_yetkisi"), true);
    s.gecisler = csGecisTablosuOku(azAlan(veri, "gecisler"));
    s.varsayilanHesap = finVarsayilanHesap(s.hesaplar);
    return s;
}

CsDurumSonucu CsDurumSonucu::json(const Json &veri) {
    return {.durum = crS(azAlan(veri, "durum")),
            .mesaj = crS(azAlan(veri, "_mesaj")),
            .uyari = crS(azAlan(veri, "uyari"))};
}

CsKayitSonucu CsKayitSonucu::json(const Json &veri, qint64 verilenId) {
    const Json &kayit = azAlan(veri, "kayit");
    // The id is looked for inside "kayit" if that is an object, else at the top level. With
    // verilenId 12 and an answer naming no id, the result is 12.
    const qint64 id = crI(azAlan(kayit.is_object() ? kayit : veri, "id"));
    return {.id = id > 0 ? id : verilenId,
            .mesaj = crS(azAlan(veri, "_mesaj")),
            .uyari = crS(azAlan(veri, "uyari"))};
}

} // namespace tarvix
