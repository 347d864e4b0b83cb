/*
 * Reads quote rows, totals, invoices and revisions out of JSON. The page reader walks the entries
 * where they lie, skips those without a positive id and passes the rest to the row reader, which
 * in turn calls the readers for totals and invoice; the revision chain works the same way. Two
 * lookup helpers return references into the answer or to a shared null, so the JSON must stay
 * alive while a reader runs. Where a field may come under two names, the order of the names is the
 * order of preference.
 */
#include "app/ekranlar/teklif/liste/teklif_liste.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// Lookups return a reference to this null when there is nothing to point at, so it has to live as
// long as the program.
const Json kYok = nullptr;

// The value of key a unless it is missing or null, then that of key b.
const Json &yoksa(const Json &m, const char *a, const char *b) {
    // The checks matter because find() on a const value needs no key to exist, while operator[]
    // would. If a is missing or null, b is returned as it stands, null included.
    if (!m.is_object())
        return kYok;
    const auto it = m.find(a);
    if (it != m.end() && !it->is_null())
        return *it;
    const auto jt = m.find(b);
    return jt != m.end() ? *jt : kYok;
}

const Json &alan(const Json &m, const char *a) {
    if (!m.is_object())
        return kYok;
    const auto it = m.find(a);
    return it != m.end() ? *it : kYok;
}

// The objects of a list (or of an object's values), as tklL gives them, visited where they lie:
// tklL copies each one, which for a page of a hundred quotes was a second tree of the answer.
template <class Islev> void nesneler(const Json &v, Islev islev) {
    // Iterating a JSON object visits its values, so a map keyed by id reads like a list; entries
    // that are not objects are passed over.
    if (v.is_array() || v.is_object())
        for (const Json &e : v)
            if (e.is_object())
                islev(e);
}

// Clamped instead of cast: 3000000000 becomes 2147483647, where a plain cast would wrap to a
// negative number.
int tam(const Json &v) {
    const qint64 x = crI(v);
    return int(std::clamp<qint64>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The status colour serves twice: when no colour was sent, and as the fallback handed to the
// colour reader.
QRgb renkOku(const Json &m, const QString &kod) {
    const QString renk = tklS(alan(m, "renk"));
    return renk.isEmpty() ? tklDurumRengi(kod) : tklRenkOku(renk, tklDurumRengi(kod));
}

} // namespace

TeklifToplam TeklifToplam::json(const Json &m) {
    TeklifToplam t;
    t.para = tklParaNormal(tklS(alan(m, "para")));
    t.net = tklD(alan(m, "net"));
    t.kdv = tklD(alan(m, "kdv"));
    t.toplam = tklD(alan(m, "toplam"));
    return t;
}

QList<TeklifToplam> TeklifToplam::liste(const Json &v) {
    QList<TeklifToplam> l;
    // An object with its own "para" is a single totals map and is not taken for a currency map.
    // One value that is not an object also rules the map out, and the result is then empty.
    if (v.is_object() && !v.empty() && !v.contains("para")) {
        bool hepsiHarita = true;
        for (const auto &[k, ic] : v.items())
            hepsiHarita = hepsiHarita && ic.is_object();
        if (hepsiHarita) {
            for (const auto &[k, ic] : v.items()) {
                // The currency moves from the key into the map: "TRY" with {"net": 100, "toplam":
                // 120} is read as {"para": "TRY", "net": 100, "toplam": 120}. An inner "para"
                // would overwrite the key, since the inner entries are copied after it.
                Json m{{"para", k}};
                for (const auto &[ik, deger] : ic.items())
                    m[ik] = deger;
                l.append(json(m));
            }
            return l;
        }
    }
    if (v.is_array())
        nesneler(v, [&l](const Json &m) { l.append(json(m)); });
    return l;
}

TeklifFatura TeklifFatura::json(const Json &fatura, const Json &faturaOlustur) {
    TeklifFatura f;
    if (fatura.is_object()) {
        f.id = crI(yoksa(fatura, "fatura_id", "id"));
        f.no = tklIlk(fatura, {"fatura_no", "no"});
        // The invoice's own flag wins, even when it is false; the separate value counts only if
        // that flag is missing or null.
        const Json &o = yoksa(fatura, "olusturulabilir", "olustur");
        f.olusturulabilir = tklB(o.is_null() ? faturaOlustur : o);
    } else {
        f.olusturulabilir = tklB(faturaOlustur);
    }
    return f;
}

TeklifSatiri TeklifSatiri::json(const Json &m) {
    TeklifSatiri s;
    // The status code comes first because the label, the colour and the fallback list of next
    // statuses below are derived from it.
    s.durumKod = tklIlk(m, {"durum_kod"});
    if (s.durumKod.isEmpty())
        s.durumKod = QStringLiteral("hazirlik");
    s.id = crI(alan(m, "id"));
    s.revizyon = tam(yoksa(m, "revizyon", "revizyon_no"));
    s.no = tklIlk(m, {"no", "teklif_no"});
    s.baslik = tklIlk(m, {"baslik", "teklif_baslik", "konu"});
    s.unvan = tklIlk(m, {"unvan", "cari_unvan"});
    s.hazirlayan = tklIlk(m, {"hazirlayan", "hazirlayan_ad"});
    s.durum = tklIlk(m, {"durum"});
    if (s.durum.isEmpty())
        s.durum = tklDurumEtiketi(s.durumKod);
    s.belgeTuru = tklIlk(m, {"belge_turu"});
    if (s.belgeTuru.isEmpty())
        s.belgeTuru = QStringLiteral("urun_teklifi");
    s.tarih = tklS(alan(m, "tarih"));
    s.gonderimTarih = tklS(alan(m, "gonderim_tarih"));
    s.gecerlilikBitis = tklS(alan(m, "gecerlilik_bitis"));
    s.icNot = tklS(alan(m, "ic_not"));
    s.renk = renkOku(m, s.durumKod);
    // A "sonraki" that was sent is used even if it is empty; the fallback is for a missing key
    // only. The contains() check also guards the const operator[], which must not be given a
    // missing key.
    s.sonraki = m.is_object() && m.contains("sonraki") ? TeklifDurumSecenegi::liste(m["sonraki"])
                                                       : tklYedekSonrakiler(s.durumKod);
    s.kilit = tklB(alan(m, "kilit"));
    s.silindi = tklB(yoksa(m, "silindi", "silinme"));
    s.toplamlar = TeklifToplam::liste(alan(m, "toplamlar"));
    s.fatura = TeklifFatura::json(alan(m, "fatura"), alan(m, "fatura_olustur"));
    return s;
}

TeklifListe TeklifListe::json(const Json &m, int istenenBoyut) {
    TeklifListe l;
    nesneler(yoksa(m, "items", "kayitlar"), [&l](const Json &r) {
        if (crI(alan(r, "id")) > 0)
            l.satirlar.append(TeklifSatiri::json(r));
    });
    // A size of zero or less, as from a missing key, gives way to the size asked for.
    const int boyut = tam(yoksa(m, "boyut", "sayfa_boyutu"));
    l.boyut = boyut > 0 ? boyut : istenenBoyut;
    l.sayfa = azSayfa(alan(m, "sayfa"));
    // Without a total the rows kept above are counted, so entries dropped for their id are not in
    // it.
    l.toplam = m.is_object() && m.contains("toplam") ? tam(m["toplam"]) : int(l.satirlar.size());
    if (const Json &s = alan(m, "sayac"); s.is_object())
        for (const auto &[k, v] : s.items())
            l.sayac.insert(QString::fromStdString(k), tam(v));
    nesneler(alan(m, "hazirlayanlar"), [&l](const Json &h) {
        if (const qint64 id = crI(alan(h, "id")); id > 0)
            l.hazirlayanlar.append({id, tklIlk(h, {"ad", "name", "ad_soyad"})});
    });
    l.izinler = TeklifIzinleri::json(alan(m, "izinler"));
    return l;
}

// Counts of 3 and 2 give 5, whatever the total says.
int TeklifListe::sayacToplami() const {
    if (sayac.isEmpty())
        return toplam;
    int n = 0;
    for (const int v : sayac)
        n += v;
    return n;
}

TeklifRevizyon TeklifRevizyon::json(const Json &m) {
    TeklifRevizyon r;
    // The code is not stored in the revision; it only supplies the label and the colour when the
    // answer lacks them.
    QString kod = tklIlk(m, {"durum_kod"});
    if (kod.isEmpty())
        kod = QStringLiteral("hazirlik");
    r.id = crI(alan(m, "id"));
    r.revizyon = tam(yoksa(m, "revizyon_no", "revizyon"));
    r.no = tklIlk(m, {"teklif_no", "no"});
    r.durum = tklIlk(m, {"durum"});
    if (r.durum.isEmpty())
        r.durum = tklDurumEtiketi(kod);
    r.tarih = tklIlk(m, {"tarih", "created_at"});
    r.renk = renkOku(m, kod);
    r.kilit = tklB(alan(m, "kilit"));
    // Three names in order: "aktif", "bu_belge", then "secili". A false under one of the first two
    // is an answer and stops the search.
    const Json &bu = yoksa(m, "aktif", "bu_belge");
    r.buBelge = tklB(bu.is_null() ? alan(m, "secili") : bu);
    r.silindi = tklB(yoksa(m, "silindi", "silinme"));
    r.toplamlar = TeklifToplam::liste(alan(m, "toplamlar"));
    return r;
}

QList<TeklifRevizyon> TeklifRevizyon::liste(const Json &icerik) {
    QList<TeklifRevizyon> l;
    nesneler(yoksa(icerik, "zincir", "items"), [&l](const Json &m) {
        if (crI(alan(m, "id")) > 0)
            l.append(TeklifRevizyon::json(m));
    });
    return l;
}

QString tklToplamMetni(const TeklifToplam &t) {
    return prSayi(t.toplam) + u' ' + paraSimgesi(t.para);
}

} // namespace tarvix
