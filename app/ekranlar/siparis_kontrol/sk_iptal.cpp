/*
 * Turns the cancellation list's JSON into a page of rows, the query into request parameters, and
 * the two together into the rows on show. SkIptalSayfasi::json reads the rows through
 * SkIptalSatiri::json and fills missing totals from them; SkListeGorunumu::hesapla then filters by
 * the query and, for a search or an unpaged answer, sorts and pages here. The search text stays
 * out of the request, which is why hesapla has to apply it.
 */
#include "app/ekranlar/siparis_kontrol/sk_iptal.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

// The page is a required argument because a changed filter makes the old page number meaningless;
// callers pass 1 then. An empty Degisim changes the page alone.
SkIptalSorgusu SkIptalSorgusu::kopya(const Degisim &d, int yeniSayfa) const {
    SkIptalSorgusu s = *this;
    if (d.gun)
        s.gun = *d.gun;
    if (d.pazaryeri)
        s.pazaryeri = *d.pazaryeri;
    if (d.q)
        s.q = *d.q;
    if (d.sadecePaketli)
        s.sadecePaketli = *d.sadecePaketli;
    s.sayfa = yeniSayfa;
    return s;
}

// Two queries with equal parameters need one load between them; the controller compares these
// lists to decide. So q shows up here just through aramali(), in the page and row count.
QList<std::pair<QString, QString>> SkIptalSorgusu::parametreler() const {
    static const QList<int> gunler{7, 15, 30, 60, 90};
    QList<std::pair<QString, QString>> p;
    p.append({QStringLiteral("gun"), QString::number(gunler.contains(gun) ? gun : 30)});
    if (!pazaryeri.isEmpty())
        p.append({QStringLiteral("pazaryeri"), pazaryeri});
    p.append({QStringLiteral("sadece_paketli"), sadecePaketli ? QStringLiteral("1") : QStringLiteral("0")});
    // During a search the page sent stays 1: moving from page 1 to 3 of the results leaves the
    // request unchanged.
    p.append({QStringLiteral("sayfa"), QString::number(aramali() ? 1 : std::max(1, sayfa))});
    p.append({QStringLiteral("adet"), QString::number(aramali() ? kAramaAdedi : kSayfaBoyu)});
    return p;
}

size_t qHash(const SkIptalSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.gun, s.pazaryeri, s.sadecePaketli, s.q, s.sayfa, s.sayfaBoyu);
}

SkIptalSatiri SkIptalSatiri::json(const Json &m) {
    SkIptalSatiri s;
    s.pazaryeri = skMetin(m, "pazaryeri");
    s.pazaryeriAdi = skMetin(m, "pazaryeri_adi");
    if (s.pazaryeriAdi.isEmpty())
        s.pazaryeriAdi = skPazaryeriAdi(s.pazaryeri);
    s.siparisNo = skMetin(m, "siparis_no");
    s.alici = skMetin(m, "alici");
    s.kargoTakip = skMetin(m, "kargo_takip");
    s.durumEtiket = skMetin(m, "durum_etiket");
    s.durumHam = skMetin(m, "durum_ham");
    s.tarih = skMetin(m, "tarih");
    s.paketlendi = glB(azAlan(m, "paketlendi"));
    s.paketDurum = skMetin(m, "paket_durum");
    s.paketBitis = skMetin(m, "paket_bitis");
    // An unpacked row whose packing state is "iptal" counts as back on the shelf even without the
    // flag.
    s.rafaDondu = glB(azAlan(m, "rafa_dondu")) || (!s.paketlendi && s.paketDurum == u"iptal");
    return s;
}

bool SkIptalSatiri::aramayaUyar(const QString &metin) const {
    const QString q = metin.trimmed().toLower();
    if (q.isEmpty())
        return true;
    return siparisNo.toLower().contains(q) || alici.toLower().contains(q) || kargoTakip.toLower().contains(q);
}

namespace {

// An integer of at least 1 (integers, truncated numbers, texts parsed as integers); none else.
std::optional<int> gunSecenegi(const Json &v) {
    if (!v.is_number() && !v.is_string())
        return std::nullopt;
    const qint64 n = skI(v, 0);
    // Text that is no number reads as 0 and falls out here; the upper bound keeps the cast to int
    // exact.
    if (n < 1 || n > 100000)
        return std::nullopt;
    return int(n);
}

} // namespace

SkIptalSayfasi SkIptalSayfasi::json(const Json &veriHam) {
    const Json veri = skM(veriHam);
    const Json ozet = skM(azAlan(veri, "ozet"));
    SkIptalSayfasi s;
    if (veri.contains("iptaller") && veri["iptaller"].is_array())
        for (const Json &e : veri["iptaller"])
            if (e.is_object()) {
                SkIptalSatiri satir = SkIptalSatiri::json(e);
                // A row without an order number is dropped, and so is missing from the fallback
                // counts below.
                if (!satir.siparisNo.isEmpty())
                    s.iptaller.append(std::move(satir));
            }
    const qint64 satirSayisi = s.iptaller.size();
    const qint64 paketliSayisi = std::count_if(s.iptaller.cbegin(), s.iptaller.cend(),
                                               [](const SkIptalSatiri &r) { return r.paketlendi; });
    s.toplam = skI(azAlan(ozet, "toplam"), satirSayisi);
    s.paketlenmis = skI(azAlan(ozet, "paketlenmis"), paketliSayisi);
    const Json kanallar = skM(azAlan(ozet, "kanal_sayilari"));
    for (auto it = kanallar.begin(); it != kanallar.end(); ++it)
        s.kanalSayilari.insert(QString::fromStdString(it.key()), skI(it.value(), 0));
    // The type is checked before [] is used, since veri is const and a missing key cannot be added
    // by reading it.
    for (const Json &e : azAlan(veri, "gun_secenekleri").is_array() ? veri["gun_secenekleri"] : Json::array())
        if (const std::optional<int> g = gunSecenegi(e))
            s.gunSecenekleri.append(*g);
    if (s.gunSecenekleri.isEmpty())
        s.gunSecenekleri = {7, 15, 30, 60, 90};
    for (const Json &e : azAlan(veri, "kapsam_disi").is_array() ? veri["kapsam_disi"] : Json::array()) {
        // An entry may be an object with its own name or code, or a bare text taken as the code.
        if (e.is_object()) {
            const QString ad = skMetin(e, "ad");
            s.kapsamDisi.append({ad.isEmpty() ? skPazaryeriAdi(skMetin(e, "kod")) : ad});
        } else if (const QString kod = skS(e); !kod.isEmpty()) {
            s.kapsamDisi.append({skPazaryeriAdi(kod)});
        }
    }
    // Either key is enough to treat the answer as one page of a longer list.
    s.sunucuSayfali = veri.contains("sayfa") || veri.contains("sayfa_sayisi");
    s.sayfa = azSayfa(azAlan(veri, "sayfa"));
    const Json &filtre = veri.contains("filtre_toplam") ? veri["filtre_toplam"] : azAlan(veri, "toplam");
    // Without a filtered total, a paged answer falls back to the summary's total, as its rows are
    // one page of the list; an unpaged one falls back to the number of rows read.
    s.filtreToplam = skI(filtre, s.sunucuSayfali ? s.toplam : satirSayisi);
    const qint64 adet = std::max<qint64>(1, skI(azAlan(veri, "adet"), 50));
    // Rounds up: 120 rows at 50 a page give (120 + 49) / 50 = 3. No rows give 0, which the clamp
    // below raises to 1.
    const qint64 hesap = (std::max<qint64>(0, s.filtreToplam) + adet - 1) / adet;
    s.sayfaSayisi = int(std::clamp<qint64>(skI(azAlan(veri, "sayfa_sayisi"), hesap), 1, 1000000));
    s.kesildi = glB(azAlan(veri, "kesildi"));
    for (const Json &e :
         azAlan(veri, "kesilen_kanallar").is_array() ? veri["kesilen_kanallar"] : Json::array())
        if (const QString kod = skS(e); !kod.isEmpty())
            s.kesilenKanallar << skPazaryeriAdi(kod);
    s.tavan = skI(azAlan(veri, "tavan"), 0);
    return s;
}

SkListeGorunumu SkListeGorunumu::hesapla(const SkIptalSayfasi &sayfa, const SkIptalSorgusu &sorgu) {
    QList<SkIptalSatiri> satirlar;
    for (const SkIptalSatiri &r : sayfa.iptaller)
        if (r.aramayaUyar(sorgu.q) && (!sorgu.sadecePaketli || r.paketlendi) &&
            (sorgu.pazaryeri.isEmpty() || r.pazaryeri == sorgu.pazaryeri))
            satirlar.append(r);
    SkListeGorunumu g;
    if (!sayfa.sunucuSayfali || sorgu.aramali()) {
        std::stable_sort(satirlar.begin(), satirlar.end(),
                         [](const SkIptalSatiri &a, const SkIptalSatiri &b) {
                             // Packed rows come first, then the later date, compared as text. The
                             // sort is stable, so equal rows keep the server's order.
                             if (a.paketlendi != b.paketlendi)
                                 return a.paketlendi;
                             return a.tarih > b.tarih;
                         });
        const int boy = SkIptalSorgusu::kSayfaBoyu;
        g.sayfaSayisi = std::max(1, int((satirlar.size() + boy - 1) / boy));
        // A page past the end falls back to the last: with 120 matches and page 5 asked, there are
        // 3 pages, page 3 is taken, and mid(100, 50) gives the last 20 rows.
        g.sayfa = std::clamp(sorgu.sayfa, 1, g.sayfaSayisi);
        g.satirlar = satirlar.mid((g.sayfa - 1) * boy, boy);
        g.toplam = satirlar.size();
        g.aramaKesik = sorgu.aramali() && sayfa.sunucuSayfali && sayfa.sayfaSayisi > 1;
        return g;
    }
    // The server has paged already, so its order, page numbers and total are used as they are.
    g.satirlar = std::move(satirlar);
    g.sayfa = sayfa.sayfa;
    g.sayfaSayisi = sayfa.sayfaSayisi;
    g.toplam = sayfa.filtreToplam;
    return g;
}

} // namespace tarvix
