/*
 * Turns the server's JSON for product cards, code resolution, sales and the card detail into plain
 * structs. The outer readers call the inner ones and hand taban down to them, because picture
 * fields pass through depoGorselUrl, which needs the API host to judge an address. Lists go
 * through kayitlar, which skips elements that are no objects. hareketKarti leads from the full
 * card back to the compact one.
 */
#include "app/ekranlar/depo/depo_karti.h"

#include "app/ekranlar/depo/depo_kayit_listesi.h"
#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// A card is passive only when its "durum" is false or reads as the number 0; a missing, empty or
// unreadable state leaves it active: a card is never hidden on a value nobody could read.
bool pasifMi(const Json &j) {
    const Json &durum = azAlan(j, "durum");
    if (durum.is_boolean())
        return !durum.get<bool>();
    if (durum.is_null())
        return false;
    // A text state of "0", " 0 " or "0.0" parses to 0 and marks the card passive; an empty text or
    // "abc" leaves tamam false, so the card stays active.
    bool tamam = false;
    const double d = azS(durum).trimmed().toDouble(&tamam);
    return tamam && d == 0;
}

QString paraBirimiOku(const Json &j) {
    const Json &pb = azAlan(j, "para_birimi");
    return pb.is_null() ? QStringLiteral("TRY") : s(pb);
}

// The optional lets a caller tell "no value" from a stored 0, which a plain double could not show.
std::optional<double> secimli(const Json &j, const char *alan) {
    return dnBos(azAlan(j, alan));
}

} // namespace

std::optional<QUrl> depoGorselUrl(const Json &deger, const QUrl &taban) {
    const QString metin = s(deger).trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    if (metin.startsWith(QStringLiteral("http"))) {
        const QUrl adres(metin);
        // Host, scheme and port must all agree. With a plain-http base on port 8080, a picture on
        // the same host and port passes, while one on port 9000 does not count as the API host and
        // is refused for lacking https.
        const bool apiHost = taban.isValid() &&
                             adres.host().compare(taban.host(), Qt::CaseInsensitive) == 0 &&
                             adres.scheme() == taban.scheme() && adres.port() == taban.port();
        // An address with a user name or password in it is refused even on the API host. A
        // relative name that happens to begin with "http" ends here too, since it parses without a
        // host.
        if (!adres.isValid() || !adres.userInfo().isEmpty() || adres.host().isEmpty() ||
            (adres.scheme() != u"https" && !apiHost))
            return std::nullopt;
        return adres;
    }
    QString yol = metin;
    // All leading slashes go, not just one: "//x/a.png" becomes "x/a.png" and later "/x/a.png", a
    // path on our host. Left as it was, it would resolve to the host "x".
    while (yol.startsWith(u'/'))
        yol.remove(0, 1);
    // With no base, as when fromJson is called with its default taban, the result is a relative
    // URL and the caller has to resolve it.
    if (!taban.isValid())
        return QUrl(yol);
    // The path hangs from the root of the host, not from the base's own path: a base ending in
    // /api and "img/a.png" give /img/a.png. Query and fragment of the base are dropped.
    QUrl kok = taban;
    kok.setPath(QStringLiteral("/"));
    kok.setQuery(QString());
    kok.setFragment(QString());
    const QUrl adres = kok.resolved(QUrl(QStringLiteral("/") + yol));
    // A path that turns into another host ("//x", "http:…" tricks) is not a path of ours.
    if (!adres.isValid() || adres.host() != taban.host())
        return std::nullopt;
    return adres;
}

KartDepoBakiyesi KartDepoBakiyesi::fromJson(const Json &json) {
    return {.depoId = i(azAlan(json, "depo_id")),
            .depoAd = s(azAlan(json, "depo_ad")),
            .miktar = d(azAlan(json, "miktar"))};
}

DepoKarti DepoKarti::fromJson(const Json &json, const QUrl &taban) {
    DepoKarti kart;
    // Anything but an object gives the default card with id 0, so callers can tell an unread card
    // by its id.
    if (!json.is_object())
        return kart;
    kart.id = i(azAlan(json, "id"));
    kart.ad = s(azAlan(json, "ad"));
    kart.kod = s(azAlan(json, "kod"));
    kart.barkod = s(azAlan(json, "barkod"));
    kart.birim = s(azAlan(json, "birim"));
    kart.paraBirimi = paraBirimiOku(json);
    kart.mevcutMiktar = d(azAlan(json, "mevcut_miktar"));
    kart.birimMaliyet = d(azAlan(json, "birim_maliyet"));
    kart.kdvOrani = d(azAlan(json, "kdv_orani"));
    kart.pasif = pasifMi(json);
    kart.gorsel = depoGorselUrl(azAlan(json, "gorsel"), taban);
    kart.depolar = kayitlar<KartDepoBakiyesi>(azAlan(json, "depolar"));
    return kart;
}

double DepoKarti::depodaki(qint64 depoId) const {
    for (const KartDepoBakiyesi &b : depolar)
        if (b.depoId == depoId)
            return b.miktar;
    return 0;
}

KartCozumu KartCozumu::fromJson(const Json &data, const QUrl &taban) {
    KartCozumu cozum;
    const Json &item = azAlan(data, "item");
    if (bayrak(azAlan(data, "bulundu")) && item.is_object())
        cozum.kart = DepoKarti::fromJson(item, taban);
    // Read independently of "bulundu", so kart and adaylar may both be filled. If "coklu" is true
    // but the list holds no objects, adaylar stays empty and coklu() answers false.
    if (bayrak(azAlan(data, "coklu")))
        for (const Json &aday : l(azAlan(data, "adaylar")))
            cozum.adaylar.append(DepoKarti::fromJson(aday, taban));
    return cozum;
}

DepoSatisFaturasi DepoSatisFaturasi::fromJson(const Json &j) {
    DepoSatisFaturasi f;
    f.faturaId = i(azAlan(j, "fatura_id"));
    f.tarih = s(azAlan(j, "tarih"));
    f.faturaNo = s(azAlan(j, "fatura_no"));
    f.musteri = s(azAlan(j, "musteri"));
    f.kanal = s(azAlan(j, "kanal"));
    f.siparisNo = s(azAlan(j, "siparis_no"));
    f.siparisDurum = s(azAlan(j, "siparis_durum"));
    // Kept as the server's text: faturaVar() compares it, and tahmini() compares esleme, letter
    // for letter, so another spelling counts as no match.
    f.durum = s(azAlan(j, "durum"));
    f.esleme = s(azAlan(j, "esleme"));
    f.adet = d(azAlan(j, "adet"));
    return f;
}

UrunKarti UrunKarti::fromJson(const Json &j, const QUrl &taban) {
    UrunKarti k;
    k.id = i(azAlan(j, "id"));
    k.durum = i(azAlan(j, "durum"));
    k.ad = s(azAlan(j, "ad"));
    k.kod = s(azAlan(j, "kod"));
    k.barkod = s(azAlan(j, "barkod"));
    k.stokTipi = s(azAlan(j, "stok_tipi"));
    k.birim = s(azAlan(j, "birim"));
    k.paraBirimi = paraBirimiOku(j);
    k.aciklama = s(azAlan(j, "aciklama"));
    k.marka = s(azAlan(j, "marka"));
    k.kategori = s(azAlan(j, "kategori"));
    k.satisParaBirimi = s(azAlan(j, "satis_para_birimi"));
    k.gorsel = depoGorselUrl(azAlan(j, "gorsel"), taban);
    k.mevcutMiktar = d(azAlan(j, "mevcut_miktar"));
    k.minStok = d(azAlan(j, "min_stok"));
    k.birimMaliyet = d(azAlan(j, "birim_maliyet"));
    k.kdvOrani = d(azAlan(j, "kdv_orani"));
    // The measures and the two prices below stay empty when unreadable, unlike the quantities
    // above, which fall back to 0.
    k.enCm = secimli(j, "en_cm");
    k.boyCm = secimli(j, "boy_cm");
    k.yukseklikCm = secimli(j, "yukseklik_cm");
    k.agirlikKg = secimli(j, "agirlik_kg");
    k.desi = secimli(j, "desi");
    k.desiManuel = bayrak(azAlan(j, "desi_manuel"));
    k.satisFiyatiDoviz = secimli(j, "satis_fiyati_doviz");
    k.dovizTlFiyat = secimli(j, "doviz_tl_fiyat");
    return k;
}

DepoKarti UrunKarti::hareketKarti() const {
    // Fields not copied keep DepoKarti's defaults: currency "TRY", cost and tax 0, pasif false, no
    // picture and no balances. depodaki() on this card therefore gives 0 for every warehouse, and
    // a passive card does not show as passive.
    DepoKarti kart;
    kart.id = id;
    kart.ad = ad;
    kart.kod = kod;
    kart.barkod = barkod;
    kart.birim = birim;
    kart.mevcutMiktar = mevcutMiktar;
    return kart;
}

UrunKartiDetayi UrunKartiDetayi::fromJson(const Json &data, const QUrl &taban) {
    UrunKartiDetayi detay;
    detay.kart = UrunKarti::fromJson(m(azAlan(data, "kart")), taban);
    detay.depolar = kayitlar<KartDepoBakiyesi>(azAlan(data, "depolar"));
    detay.hareketler = kayitlar<DepoHareketi>(azAlan(data, "hareketler"));
    // The server's own count, read apart from hareketler; do not take the length of that list for
    // it.
    detay.hareketToplam = i(azAlan(data, "hareket_toplam"));
    detay.satisFaturalari = kayitlar<DepoSatisFaturasi>(azAlan(data, "satis_faturalari"));
    detay.yazabilir = bayrak(azAlan(data, "yazabilir"));
    const Json &secenekler = azAlan(data, "secenekler");
    detay.kategoriler = metinler(azAlan(secenekler, "kategoriler"));
    detay.markalar = metinler(azAlan(secenekler, "markalar"));
    return detay;
}

} // namespace tarvix
