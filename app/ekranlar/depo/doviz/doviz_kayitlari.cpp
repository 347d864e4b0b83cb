/*
 * Turns the JSON of the currency page and of the price update preview into plain value records.
 * DovizSayfasi::fromJson reads the page from the top and hands the nested parts to the fromJson of
 * their own types, while DovizOnizleme reads the preview. KurHaritasi holds code and rate pairs
 * and serves the current rates, the manual rates, the bulletin rows and the history alike. A value
 * that may be absent goes through secimli or sayiMi and stays an empty optional, so that it is not
 * mistaken for a real 0.
 */
#include "app/ekranlar/depo/doviz/doviz_kayitlari.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// Only null gives no value here. Text that is no number still counts as a value and reads 0,
// unlike in sayiMi.
std::optional<double> secimli(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    return d(v);
}

// A value read as text and parsed; none when it is missing or no number.
std::optional<double> sayiMi(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    bool tamam = false;
    const double x = s(v).trimmed().toDouble(&tamam);
    return tamam ? std::optional<double>(x) : std::nullopt;
}

} // namespace

KurHaritasi KurHaritasi::oku(const Json &v) {
    KurHaritasi h;
    if (!v.is_object())
        return h;
    // A code with a null value is kept as an entry without a rate, which is how var can be true
    // while kur gives none.
    for (auto it = v.begin(); it != v.end(); ++it)
        h.ogeler_.append({QString::fromStdString(it.key()), secimli(it.value())});
    return h;
}

bool KurHaritasi::var(const QString &kod) const {
    for (const Oge &o : ogeler_)
        if (o.first == kod)
            return true;
    return false;
}

// An empty result has two causes, a missing code or a null rate; var tells them apart.
std::optional<double> KurHaritasi::kur(const QString &kod) const {
    for (const Oge &o : ogeler_)
        if (o.first == kod)
            return o.second;
    return std::nullopt;
}

// USD at 41.25 and EUR without a rate give "USD=41.25,EUR=null". The order of the entries counts,
// and rates that differ only after the twelfth significant digit give the same text.
QString KurHaritasi::anahtar() const {
    QStringList parcalar;
    for (const Oge &o : ogeler_)
        parcalar << o.first + u'=' +
                        (o.second ? QString::number(*o.second, 'g', 12) : QStringLiteral("null"));
    return parcalar.join(u',');
}

DovizSecenegi DovizSecenegi::fromJson(const Json &j) {
    return {.deger = s(azAlan(j, "deger")), .ad = s(azAlan(j, "ad"))};
}

DovizAyari DovizAyari::fromJson(const Json &j) {
    DovizAyari a;
    a.kurTuru = s(azAlan(j, "kur_turu"));
    a.yuvarlama = s(azAlan(j, "yuvarlama"));
    a.frenDurumu = s(azAlan(j, "fren_durumu"));
    a.sonSenkronAt = s(azAlan(j, "son_senkron_at"));
    a.sonSenkronOzet = s(azAlan(j, "son_senkron_ozet"));
    a.marjYuzde = d(azAlan(j, "marj_yuzde"));
    a.frenEsikYuzde = d(azAlan(j, "fren_esik_yuzde"));
    a.elleKurlar = KurHaritasi::oku(azAlan(j, "elle_kurlar"));
    a.otomatik = bayrak(azAlan(j, "otomatik"));
    // The object is keyed by currency code, so each key becomes the record's kod. The three
    // numbers go through sayiMi because a broken one has to stay empty, not show as a change from
    // or to 0.
    if (const Json &detay = azAlan(j, "fren_detay"); detay.is_object())
        for (auto it = detay.begin(); it != detay.end(); ++it) {
            const Json o = m(it.value());
            a.frenDetay.append({.kod = QString::fromStdString(it.key()),
                                .eski = sayiMi(azAlan(o, "eski")),
                                .yeni = sayiMi(azAlan(o, "yeni")),
                                .degisim = sayiMi(azAlan(o, "degisim"))});
        }
    return a;
}

BultenSatiri BultenSatiri::fromJson(const Json &j) {
    return {.tur = s(azAlan(j, "tur")),
            .ad = s(azAlan(j, "ad")),
            .kurlar = KurHaritasi::oku(azAlan(j, "kurlar"))};
}

DovizliUrun DovizliUrun::fromJson(const Json &j) {
    DovizliUrun u;
    u.id = i(azAlan(j, "id"));
    u.ad = s(azAlan(j, "ad"));
    u.kod = s(azAlan(j, "kod"));
    u.barkod = s(azAlan(j, "barkod"));
    u.paraBirimi = s(azAlan(j, "para_birimi"));
    u.senkronAt = s(azAlan(j, "senkron_at"));
    u.senkronHata = s(azAlan(j, "senkron_hata"));
    u.durum = s(azAlan(j, "durum"));
    u.liste = d(azAlan(j, "liste"));
    u.kdvOrani = d(azAlan(j, "kdv_orani"));
    u.indirimli = secimli(azAlan(j, "indirimli"));
    u.hesapFiyat = secimli(azAlan(j, "hesap_fiyat"));
    u.hesapEski = secimli(azAlan(j, "hesap_eski"));
    u.sitede = secimli(azAlan(j, "sitede"));
    u.kdvDahil = bayrak(azAlan(j, "kdv_dahil"));
    return u;
}

DovizGecmisi DovizGecmisi::fromJson(const Json &j) {
    DovizGecmisi g;
    g.tarih = s(azAlan(j, "tarih"));
    // The rates lie beside the date in the same object, so they are gathered without it first:
    // {"tarih": "2025-03-05", "USD": 36.4} leaves one entry, USD at 36.4. Left in, the date would
    // pass for a currency code.
    Json kurlar = Json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "tarih")
            kurlar[it.key()] = it.value();
    g.kurlar = KurHaritasi::oku(kurlar);
    return g;
}

DovizSayfasi DovizSayfasi::fromJson(const Json &data) {
    const Json j = m(data);
    DovizSayfasi p;
    if (const Json &kodlar = azAlan(j, "kodlar"); kodlar.is_array())
        for (const Json &k : kodlar)
            p.kodlar << s(k);
    p.kurTurleri = kayitlar<DovizSecenegi>(azAlan(j, "kur_turleri"));
    p.yuvarlamalar = kayitlar<DovizSecenegi>(azAlan(j, "yuvarlamalar"));
    p.ayar = DovizAyari::fromJson(m(azAlan(j, "ayar")));
    p.kurlar = KurHaritasi::oku(azAlan(j, "kurlar"));
    p.tcmbSon = KurHaritasi::oku(azAlan(j, "tcmb_son"));
    p.tcmbOnce = KurHaritasi::oku(azAlan(j, "tcmb_once"));
    // The bulletin's date, number and rows come from the nested "bulten" object, as the three
    // source fields below come from "kaynak".
    const Json &bulten = azAlan(j, "bulten");
    p.bultenTarih = s(azAlan(bulten, "tarih"));
    p.bultenNo = s(azAlan(bulten, "bulten_no"));
    p.bulten = kayitlar<BultenSatiri>(azAlan(bulten, "turler"));
    p.ozet = m(azAlan(j, "ozet"));
    p.satirlar = kayitlar<DovizliUrun>(azAlan(j, "satirlar"));
    p.toplam = i(azAlan(j, "toplam"));
    p.sayfa = azSayfa(azAlan(j, "sayfa"));
    p.adet = int(i(azAlan(j, "adet")));
    p.gecmis = kayitlar<DovizGecmisi>(azAlan(j, "gecmis"));
    const Json &kaynak = azAlan(j, "kaynak");
    p.sonBasari = s(azAlan(kaynak, "son_basari"));
    p.sonHata = s(azAlan(kaynak, "son_hata"));
    p.sonDeneme = s(azAlan(kaynak, "son_deneme"));
    p.yazabilir = bayrak(azAlan(j, "yazabilir"));
    return p;
}

qint64 DovizSayfasi::ozetSayi(const char *anahtar) const {
    return i(azAlan(ozet, anahtar));
}

// Two lookups in a row: with "ozet" holding {"kod": {"USD": 12}}, "USD" gives 12.
qint64 DovizSayfasi::kodSayisi(const QString &kod) const {
    return i(azAlan(azAlan(ozet, "kod"), kod.toStdString()));
}

// The first kind with the value wins if several share it.
QString DovizSayfasi::kurTuruAdi(const QString &deger) const {
    for (const DovizSecenegi &t : kurTurleri)
        if (t.deger == deger)
            return t.ad;
    return deger;
}

DovizOnizleme DovizOnizleme::fromJson(const Json &data) {
    const Json j = m(data);
    DovizOnizleme o;
    o.degisecek = i(azAlan(j, "degisecek"));
    o.fren = bayrak(azAlan(j, "fren"));
    for (const Json &r : l(azAlan(j, "ornek")))
        o.ornek.append(
            {.ad = s(azAlan(r, "ad")), .eski = secimli(azAlan(r, "eski")), .yeni = d(azAlan(r, "yeni"))});
    return o;
}

} // namespace tarvix
