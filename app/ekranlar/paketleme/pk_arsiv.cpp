/*
 * Reads the server's JSON into packing records, video parts and pages of records, and turns a
 * query into request parameters. PkKayitSayfasi::fromJson passes each list entry to
 * PaketlemeKaydi::fromJson, which passes each part to PaketVideo::fromJson, so a rule changed at
 * one level reaches whole pages. Where the server may send a value under two names, the preferred
 * one wins and the other is the fallback. No state is kept between calls.
 */
#include "app/ekranlar/paketleme/pk_arsiv.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

// True only for a key that is there and not null, so a caller can move on to its fallback key. The
// object test has to come first, because a key lookup needs an object. An empty text or a 0 still
// counts as filled.
bool varVeDolu(const Json &m, const char *anahtar) {
    return m.is_object() && m.contains(anahtar) && !m[anahtar].is_null();
}

} // namespace

PaketVideo PaketVideo::fromJson(const Json &m) {
    PaketVideo v{.id = pkI(azAlan(m, "id")),
                 .sira = pkI(azAlan(m, "sira"), 1),
                 .boyut = pkI(azAlan(m, "boyut")),
                 .sure_sn = pkI(azAlan(m, "sure_sn")),
                 .uzanti = pkMetin(m, "uzanti"),
                 .durum = pkMetin(m, "durum"),
                 .koru = glB(azAlan(m, "koru"))};
    // The reader has already replaced the member's own "mp4" default, so an empty result has to be
    // filled again here.
    if (v.uzanti.isEmpty())
        v.uzanti = QStringLiteral("mp4");
    return v;
}

// The texts are compared exactly, case included.
bool PaketVideo::izlenebilir() const {
    return durum.isEmpty() || durum == QLatin1String("tamam") || durum == QLatin1String("eksik");
}

PaketlemeKaydi PaketlemeKaydi::fromJson(const Json &girdi) {
    const Json m = pkM(girdi);
    PaketlemeKaydi k{.id = pkI(azAlan(m, "id")),
                     .pazaryeri = pkMetin(m, "pazaryeri"),
                     .siparis_no = pkMetin(m, "siparis_no"),
                     .alici = pkMetin(m, "alici"),
                     .barkod = pkMetin(m, "barkod"),
                     .kargo_firma = pkMetin(m, "kargo_firma"),
                     .durum = pkMetin(m, "durum"),
                     .sorun_nedeni = pkMetin(m, "sorun_nedeni"),
                     .created_at = pkMetin(m, "created_at"),
                     .bitis = pkMetin(m, "bitis"),
                     .isleme_al_sonuc = pkMetin(m, "isleme_al_sonuc")};

    // The user comes either as an object or as a plain value. An object's "ad" is used unless it
    // is missing or null, then "name"; an empty "ad" does not fall through to "name".
    const Json &kullanici = azAlan(m, "kullanici");
    if (kullanici.is_object())
        k.kullanici = pkMetin(kullanici, varVeDolu(kullanici, "ad") ? "ad" : "name");
    else
        k.kullanici = pkS(kullanici).trimmed();

    // A null or blank duration stays unset instead of becoming 0: sureMetni shows the unset one as
    // "—" and a real 0 as "0sn".
    if (const Json &sure = azAlan(m, "sure_sn"); !sure.is_null() && !pkS(sure).trimmed().isEmpty())
        k.sure_sn = pkI(sure);

    // A part needs a positive id to be kept; id 0 is left to the web-era video added below.
    for (const Json &e : pkL(azAlan(m, "videolar")))
        if (PaketVideo v = PaketVideo::fromJson(e); v.id > 0)
            k.videolar << v;
    // The stable sort keeps parts with the same "sira" in the order the server sent them. It runs
    // before the web-era video is put in front, so that one stays first whatever numbers the parts
    // carry.
    std::stable_sort(k.videolar.begin(), k.videolar.end(),
                     [](const PaketVideo &a, const PaketVideo &b) { return a.sira < b.sira; });
    const QString yol = pkMetin(m, "video_path");
    // Either a path or the "eski_video" flag is enough. With the flag alone the path is empty, so
    // the extension comes out as "webm".
    if (!yol.isEmpty() || glB(azAlan(m, "eski_video"))) {
        const Json &boyut =
            varVeDolu(m, "eski_video_boyut") ? m["eski_video_boyut"] : azAlan(m, "video_boyut");
        k.videolar.prepend(PaketVideo{.id = 0,
                                      .sira = 0,
                                      .boyut = pkI(boyut),
                                      .uzanti = yol.toLower().endsWith(QLatin1String(".mp4"))
                                                    ? QStringLiteral("mp4")
                                                    : QStringLiteral("webm"),
                                      .webDonemi = true});
    }

    k.sayac = sayacOku(varVeDolu(m, "sayac") ? m["sayac"] : azAlan(m, "urun_dogrulama_json"));
    // Only a missing key leaves the count unset, which keeps "not told" apart from a count of 0.
    if (m.contains("video_sayisi"))
        k.video_sayisi = pkI(m["video_sayisi"]);
    return k;
}

std::optional<QDateTime> PaketlemeKaydi::zaman() const {
    return crTarihOku(created_at);
}

QList<std::pair<QString, QString>> PkKayitSorgusu::parametreler() const {
    QList<std::pair<QString, QString>> p;
    if (const QString a = ara.trimmed(); !a.isEmpty())
        p.append({QStringLiteral("ara"), a});
    // Empty filters are left out of the request. Unlike the search text, these three are sent
    // untrimmed.
    for (const auto &[ad, deger] : {std::pair{"tarih1", &tarih1}, {"tarih2", &tarih2}, {"durum", &durum}})
        if (!deger->isEmpty())
            p.append({QString::fromLatin1(ad), *deger});
    if (videolu)
        p.append({QStringLiteral("videolu"), QStringLiteral("1")});
    // Page and size are sent with every request and forced into range: page 0 goes out as 1, a
    // size of 0 as 1 and a size of 500 as 100.
    p.append({QStringLiteral("sayfa"), QString::number(sayfa < 1 ? 1 : sayfa)});
    p.append({QStringLiteral("adet"), QString::number(std::clamp<qint64>(adet, 1, 100))});
    return p;
}

// Unset and empty differ here: an unset "durum" keeps the present filter, while one holding an
// empty text clears it, and parametreler then leaves it out.
PkKayitSorgusu PkKayitSorgusu::copyWith(qint64 yeniSayfa, const PkKayitSorgusuDegisimi &d) const {
    PkKayitSorgusu k = *this;
    k.sayfa = yeniSayfa;
    if (d.ara)
        k.ara = *d.ara;
    if (d.tarih1)
        k.tarih1 = *d.tarih1;
    if (d.tarih2)
        k.tarih2 = *d.tarih2;
    if (d.durum)
        k.durum = *d.durum;
    if (d.videolu)
        k.videolu = *d.videolu;
    return k;
}

PkKayitSayfasi PkKayitSayfasi::fromJson(const Json &veri, const PkKayitSorgusu &sorgu) {
    PkKayitSayfasi s;
    // "items" wins as soon as it is not null, even as an empty list; "kayitlar" is read only
    // without it.
    const Json &liste = varVeDolu(veri, "items") ? veri["items"] : azAlan(veri, "kayitlar");
    for (const Json &e : pkL(liste))
        s.kayitlar << PaketlemeKaydi::fromJson(e);
    const qint64 n = s.kayitlar.size();
    // The total is never below the rows in hand: a "toplam" of 3 with 5 rows gives 5, and without
    // the field the row count stands in.
    s.toplam = std::max(veri.is_object() && veri.contains("toplam") ? pkI(veri["toplam"]) : n, n);
    // Without one, the page asked for.
    s.sayfa =
        veri.is_object() && veri.contains("sayfa") ? azSayfa(veri["sayfa"]) : azSayfa(Json(sorgu.sayfa));
    // A missing, zero or negative size falls back to the one the query asked for.
    const qint64 adet = pkI(azAlan(veri, "adet"));
    s.adet = adet > 0 ? adet : sorgu.adet;
    return s;
}

Json kayitNesnesi(const Json &veri) {
    if (const Json &kayit = azAlan(veri, "kayit"); kayit.is_object()) {
        // A copy, so putting the outer videos in leaves the reply itself unchanged. A null or
        // missing outer "videolar" keeps the record's own list.
        Json k = kayit;
        if (varVeDolu(veri, "videolar"))
            k["videolar"] = veri["videolar"];
        return k;
    }
    return pkM(veri);
}

} // namespace tarvix
