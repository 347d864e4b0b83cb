/*
 * Turns the server's JSON answers about product export and import into plain structs, and a job's
 * state key into its Turkish label. Each fromJson fetches its fields with azAlan and converts them
 * with a typed az reader, so code that uses the structs needs no Json. The small list readers are
 * shared between several structs, and AktarimIsi::fromJson serves the job list as well as the job
 * detail. Nothing here keeps state, so the calls may come in any order.
 */
#include "app/ekranlar/depo/aktarim/aktarim_kayitlari.h"

#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// The keys of the object are data themselves: {"tarih": "Tarih"} becomes one entry with anahtar
// "tarih" and etiket "Tarih".
QList<AnahtarEtiket> anahtarEtiketler(const Json &v) {
    QList<AnahtarEtiket> liste;
    const Json m = azM(v);
    for (auto it = m.begin(); it != m.end(); ++it)
        liste.append({QString::fromStdString(it.key()), azS(it.value())});
    return liste;
}

QList<IdAd> depoListesi(const Json &v) {
    QList<IdAd> liste;
    for (const Json &o : azL(v))
        liste.append({azI(azAlan(o, "id")), azS(azAlan(o, "ad"))});
    return liste;
}

// A value that is no array gives an empty list. Each element adds exactly one string, so positions
// are kept, which the preview needs to match cells to columns.
QStringList metinler(const Json &v) {
    QStringList liste;
    if (v.is_array())
        for (const Json &e : v)
            liste.append(azS(e));
    return liste;
}

} // namespace

AktarimSecimi AktarimSecimi::fromJson(const Json &data) {
    AktarimSecimi s;
    s.varsayilan = metinler(azAlan(data, "varsayilan"));
    s.gruplar = anahtarEtiketler(azAlan(data, "gruplar"));
    for (const Json &o : azL(azAlan(data, "katalog")))
        s.katalog.append({azS(azAlan(o, "anahtar")), azS(azAlan(o, "ad")), azS(azAlan(o, "grup"))});
    s.stokTipleri = anahtarEtiketler(azAlan(data, "stok_tipleri"));
    s.depolar = depoListesi(azAlan(data, "depolar"));
    s.siralar = anahtarEtiketler(azAlan(data, "siralar"));
    return s;
}

AktarimOnizlemesi AktarimOnizlemesi::fromJson(const Json &data) {
    AktarimOnizlemesi o;
    o.aktarilacak = azI(azAlan(data, "aktarilacak"));
    o.toplam = azI(azAlan(data, "toplam"));
    o.uyarilar = metinler(azAlan(data, "uyarilar"));
    // Only "e" is kept of a column, as its heading; the cells of a row belong to these by
    // position.
    for (const Json &k : azL(azAlan(data, "kolonlar")))
        o.kolonlar.append(azS(azAlan(k, "e")));
    const Json &satirlar = azAlan(data, "satirlar");
    if (satirlar.is_array())
        for (const Json &s : satirlar)
            o.satirlar.append(metinler(s));
    return o;
}

AktarimIsi AktarimIsi::fromJson(const Json &o) {
    return {azI(azAlan(o, "id")), azS(azAlan(o, "dosya_adi")), azS(azAlan(o, "durum")),
            azI(azAlan(o, "urun_sayisi")), azS(azAlan(o, "son_mesaj"))};
}

AktarimIsListesi AktarimIsListesi::fromJson(const Json &data) {
    AktarimIsListesi l;
    for (const Json &o : azL(azAlan(data, "isler")))
        l.isler.append(AktarimIsi::fromJson(o));
    // An empty object leaves aktif unset, and the list view then draws no card for a job under
    // way.
    const Json aktif = azM(azAlan(data, "aktif"));
    if (!aktif.empty())
        l.aktif = AktarimIsi::fromJson(aktif);
    const Json &yazabilir = azAlan(data, "yazabilir");
    // The flag is taken as a boolean or as a number: true and 1 allow writing, 0 and 2 do not.
    l.yazabilir = yazabilir.is_boolean() ? yazabilir.get<bool>() : azI(yazabilir) == 1;
    l.depolar = depoListesi(azAlan(data, "depolar"));
    return l;
}

AktarimIsDetayi AktarimIsDetayi::fromJson(const Json &data) {
    AktarimIsDetayi d;
    const Json is = azM(azAlan(data, "is"));
    d.is = AktarimIsi::fromJson(is);
    // Mode, counters and warnings hang below the job itself (is.ozet), while the progress lies
    // beside it (data.ilerleme).
    const Json ozet = azM(azAlan(is, "ozet"));
    d.kip = azS(azAlan(ozet, "kip"));
    const Json sayac = azM(azAlan(ozet, "sayac"));
    d.guncelle = azI(azAlan(sayac, "guncelle"));
    d.yeni = azI(azAlan(sayac, "yeni"));
    d.degismedi = azI(azAlan(sayac, "degismedi"));
    d.cakisma = azI(azAlan(sayac, "cakisma"));
    d.hata = azI(azAlan(sayac, "hata"));
    d.uyarilar = metinler(azAlan(ozet, "uyarilar"));
    const Json ilerleme = azM(azAlan(data, "ilerleme"));
    d.yuzde = azD(azAlan(ilerleme, "yuzde"));
    d.mesaj = azS(azAlan(ilerleme, "mesaj"));
    for (const Json &s : azL(azAlan(data, "satirlar")))
        d.satirlar.append({azI(azAlan(s, "sira")), azS(azAlan(s, "ad")), azS(azAlan(s, "durum")),
                           azS(azAlan(s, "mesaj")), metinler(azAlan(s, "degisimler"))});
    return d;
}

// For display only: the job view chooses its buttons by the raw key, not by this label.
QString aktarimDurumEtiketi(const QString &durum) {
    return tablodakiMetin(durum,
                          {{u"taslak", u"Önizleme"},
                           {u"kuyrukta", u"Sırada"},
                           {u"calisiyor", u"Çalışıyor"},
                           {u"duraklatildi", u"Duraklatıldı"},
                           {u"tamamlandi", u"Tamamlandı"},
                           {u"iptal", u"İptal"},
                           {u"hata", u"Hata"}},
                          durum);
}

} // namespace tarvix
