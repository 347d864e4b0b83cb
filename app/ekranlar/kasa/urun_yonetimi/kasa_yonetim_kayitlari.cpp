#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

#include "app/ekranlar/kasa/kasa_veri.h"

#include <algorithm>

namespace tarvix {

namespace {

// The flags of a row hold only for the JSON value true: a "1" from an older server must not
// open a product for sale on the screen that the server keeps closed.
bool dogru(const Json &m, std::string_view anahtar) {
    const Json &v = ksAlan(m, anahtar);
    return v.is_boolean() && v.get<bool>();
}

// A list counts its elements; anything else is a number.
qint64 sayim(const Json &v) {
    return v.is_array() ? qint64(v.size()) : ksI(v);
}

} // namespace

double KasaYonetimUrun::etkinStok() const {
    return satisStokMiktar ? std::min(*satisStokMiktar, anaStok) : anaStok;
}

bool KasaYonetimUrun::stokDusuk() const {
    return satisaAcik && dusukStokLimiti && etkinStok() <= *dusukStokLimiti;
}

KasaYonetimUrun KasaYonetimUrun::json(const Json &m) {
    KasaYonetimUrun u;
    u.stokKartId = ksI(ksAlan(m, "stok_kart_id"));
    u.ad = ksS(ksAlan(m, "ad"));
    u.kod = ksS(ksAlan(m, "kod"));
    u.barkod = ksS(ksAlan(m, "barkod"));
    if (const QString birim = ksS(ksAlan(m, "birim")); !birim.isEmpty())
        u.birim = birim;
    u.satisBirim = ksS(ksAlan(m, "satis_birim"));
    u.anaStok = ksD(ksAlan(m, "ana_stok"));
    u.kartKdv = ksD(ksAlan(m, "kart_kdv"), 20);
    u.kasaFiyati = ksDn(ksAlan(m, "kasa_fiyati"));
    u.kasaKdvOrani = ksDn(ksAlan(m, "kasa_kdv_orani"));
    u.satisStokMiktar = ksDn(ksAlan(m, "satis_stok_miktar"));
    u.dusukStokLimiti = ksDn(ksAlan(m, "dusuk_stok_limiti"));
    u.satisaAcik = dogru(m, "satisa_acik");
    u.fiyatTanimli = dogru(m, "fiyat_tanimli");
    u.tartilarakSatilir = dogru(m, "tartilarak_satilir");
    u.isFavori = dogru(m, "is_favori");
    return u;
}

KasaYonetimKpi KasaYonetimKpi::json(const Json &m) {
    return KasaYonetimKpi{.toplam = ksI(ksAlan(m, "toplam")),
                          .acik = ksI(ksAlan(m, "acik")),
                          .acilacak = ksI(ksAlan(m, "acilacak")),
                          .fiyatsizAcik = ksI(ksAlan(m, "fiyatsiz_acik")),
                          .dusuk = ksI(ksAlan(m, "dusuk"))};
}

qint64 KasaYonetimSayfasi::sayfaSayisi() const {
    if (toplam < 1 || sayfaBoyutu < 1)
        return 1;
    return (toplam + sayfaBoyutu - 1) / sayfaBoyutu;
}

KasaYonetimSayfasi KasaYonetimSayfasi::json(const Json &veri) {
    KasaYonetimSayfasi s;
    for (const Json &m : ksL(ksAlan(veri, "items")))
        s.urunler.append(KasaYonetimUrun::json(m));
    s.sayfa = ksI(ksAlan(veri, "sayfa"), 1);
    s.sayfaBoyutu = ksI(ksAlan(veri, "sayfa_boyutu"), 100);
    s.toplam = ksI(ksAlan(veri, "toplam"));
    s.kpi = KasaYonetimKpi::json(ksM(ksAlan(veri, "kpi")));
    return s;
}

const QList<KasaYonetimDurumu> &ksYonetimDurumlari() {
    static const QList<KasaYonetimDurumu> kDurumlar{
        {QStringLiteral("tum"), QStringLiteral("Tümü")},
        {QStringLiteral("acik"), QStringLiteral("Satışta")},
        {QStringLiteral("kapali"), QStringLiteral("Kapalı")},
        {QStringLiteral("fiyatsiz"), QStringLiteral("Fiyatsız")},
        {QStringLiteral("dusuk"), QStringLiteral("Düşük stok")},
        {QStringLiteral("stokta"), QStringLiteral("Stokta")},
    };
    return kDurumlar;
}

QList<std::pair<QString, QString>> KasaYonetimSorgusu::parametreler() const {
    QList<std::pair<QString, QString>> p;
    if (const QString q = arama.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    p.append({QStringLiteral("durum"), durum});
    p.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    p.append({QStringLiteral("adet"), QString::number(adet)});
    return p;
}

KasaSatisaAcSonucu KasaSatisaAcSonucu::json(const Json &veri) {
    return KasaSatisaAcSonucu{.acilan = sayim(ksAlan(veri, "acilan")),
                              .kapatilan = sayim(ksAlan(veri, "kapatilan")),
                              .atlananFiyatsiz = sayim(ksAlan(veri, "atlanan_fiyatsiz"))};
}

} // namespace tarvix
