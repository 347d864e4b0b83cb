/*
 * Turns the server's JSON answers into plain records and supplies the names, colours and glyphs of
 * the status groups. Each json function reads its keys through the short helpers at the top and
 * fills gaps with defaults, and larger records are built from smaller ones: GlDetay from GlSatir
 * and GlTeklif, GlOzet from GlBakiye and GlGrup. Entries without an id or code are dropped from
 * address, group, row and offer lists. The kGruplar table is the one source for built-in groups,
 * and its order matters. GlSatinAlmaSonucu::detaydan works on a parsed GlDetay instead of JSON and
 * decides whether the shipment shows a purchase.
 */
#include "app/ekranlar/geliver/geliver_veri.h"

#include "app/core/tema.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

// The Geliver web panel of this deployment; the server normally sends the whole links.
const QString kPanel = QStringLiteral("https://app.geliver.io");

// Hands back a reference, so nested blocks can be read without copying, as in s(a(m, "senkron"),
// "son").
const Json &a(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

QString s(const Json &m, std::string_view k) {
    return glS(a(m, k));
}

// The first of the keys that is present (not null), as text.
QString ilk(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    // The first key that is present and not null ends the search, even if its text is empty: with
    // "ad" empty and "name" filled, the result is empty. The contains test must come before the []
    // on a const object, which cannot add a key.
    for (std::string_view k : anahtarlar)
        if (m.is_object() && m.contains(k) && !m[std::string(k)].is_null())
            return glS(m[std::string(k)]);
    return {};
}

QString httpsYaDa(const QString &url, const QString &yol) {
    return url.startsWith(QLatin1String("https://")) ? url : kPanel + yol;
}

namespace P = Tema::Palet;

// Holds raw literals, so the table needs no QString built at start-up; adi and gomulu convert them
// on use.
struct GomuluGrup {
    const char16_t *kod;
    const char16_t *ad;
    GlRenkler renk;
    GlGrupIkonu ikon;
};

// The order is part of the behaviour: gomulu lists the groups this way, and renk falls back to the
// first entry. A new group can go after it without changing that fallback.
const GomuluGrup kGruplar[] = {
    {u"teklif", u"Teklif Alındı", {P::gri100, P::gri600, P::gri500}, {0xF02C, false}},
    {u"kod", u"Kod Alındı", {P::turkuaz50, P::turkuaz700, P::turkuaz600}, {0xF02A, false}},
    {u"yolda", u"Yolda", {P::mavi50, P::mavi700, P::mavi600}, {0xF48B, false}},
    {u"teslim", u"Teslim Edildi", {P::yesil50, P::yesil700, P::yesil600}, {0xF058, true}},
    {u"iade", u"İade Edildi", {P::turuncu50, P::amber700, P::amber600}, {0xF0E2, false}},
    {u"iptal", u"İptal Edildi", {P::kirmizi50, P::kirmizi700, P::kirmizi600}, {0xF057, true}},
    {u"sorunlu", u"Sorunlu", {P::kirmizi50, P::kirmizi700, P::kirmizi600}, {0xF071, false}},
};

// The pointer goes into the static table and stays valid; an unknown code gives nullptr, which
// every caller turns into its own fallback.
const GomuluGrup *gomuluGrup(const QString &kod) {
    for (const GomuluGrup &g : kGruplar)
        if (kod == QStringView(g.kod))
            return &g;
    return nullptr;
}

} // namespace

GlAyarKayitSonucu GlAyarKayitSonucu::json(const Json &m) {
    return {.baglantiOk = glB(a(m, "baglanti_ok")), .mesaj = s(m, "mesaj")};
}

// City and district are joined first, so the dash appears only between a name and a place. With
// just a city set, the label is the city alone; with all parts empty, it is empty.
QString GlAdres::etiket() const {
    QStringList yer;
    for (const QString &p : {sehir, ilce})
        if (!p.isEmpty())
            yer << p;
    QStringList parcalar;
    if (!ad.isEmpty())
        parcalar << ad;
    if (!yer.isEmpty())
        parcalar << yer.join(u' ');
    return parcalar.join(QStringLiteral(" — "));
}

GlAdres GlAdres::json(const Json &m) {
    return {.id = s(m, "id"), .ad = ilk(m, {"ad", "name"}), .sehir = s(m, "sehir"), .ilce = s(m, "ilce")};
}

GlAyarlar GlAyarlar::json(const Json &m) {
    GlAyarlar g;
    g.tokenVar = glB(a(m, "token_var"));
    g.orgId = s(m, "org_id");
    g.senderAddressId = s(m, "sender_address_id");
    // Either sign is enough: a "status" of 1 or a true "kurulu".
    g.kurulu = glI(a(m, "status")) == 1 || glB(a(m, "kurulu"));
    g.lastTestAt = s(m, "last_test_at");
    g.lastTestStatus = s(m, "last_test_status");
    // An address without an id is left out, however complete its other fields are.
    for (const Json &o : glL(a(m, "adresler")))
        if (GlAdres ad = GlAdres::json(o); !ad.id.isEmpty())
            g.adresler << ad;
    g.adresHata = s(m, "adres_hata");
    g.tokenUrl = httpsYaDa(s(m, "token_url"), QStringLiteral("/apitokens"));
    return g;
}

std::optional<GlBakiye> GlBakiye::json(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    // An unreadable amount gives no balance at all, so callers can tell an unknown balance from
    // one of 0.
    const std::optional<double> tutar = glDn(a(v, "tutar"));
    if (!tutar)
        return std::nullopt;
    GlBakiye b;
    b.tutar = *tutar;
    b.borc = glD(a(v, "borc"));
    // An empty currency leaves the record's default in place instead of overwriting it.
    if (const QString p = s(v, "para"); !p.isEmpty())
        b.para = p;
    b.zaman = s(v, "zaman");
    b.bayat = glB(a(v, "bayat"));
    return b;
}

const QList<GlGrup> &GlGrup::gomulu() {
    // Built once on the first call and shared afterwards, which is why a reference can be
    // returned.
    static const QList<GlGrup> liste = [] {
        QList<GlGrup> l;
        for (const GomuluGrup &g : kGruplar)
            l << GlGrup{QString::fromUtf16(g.kod), QString::fromUtf16(g.ad)};
        return l;
    }();
    return liste;
}

// An unknown code is shown as its own name, so a group added on the server still has a label.
QString GlGrup::adi(const QString &kod) {
    const GomuluGrup *g = gomuluGrup(kod);
    return g ? QString::fromUtf16(g->ad) : kod;
}

// An unknown code takes the colours of "teklif", the table's first entry.
GlRenkler GlGrup::renk(const QString &kod) {
    const GomuluGrup *g = gomuluGrup(kod);
    return g ? g->renk : kGruplar[0].renk;
}

GlGrupIkonu glGrupIkonu(const QString &kod) {
    // The empty code has its own glyph and is tested before the lookup; otherwise it would get the
    // one for unknown codes.
    if (kod.isEmpty())
        return {0xF5FD, false};
    const GomuluGrup *g = gomuluGrup(kod);
    return g ? g->ikon : GlGrupIkonu{0xF111, true};
}

GlOzet GlOzet::json(const Json &m, const GlYetki &yedek) {
    GlOzet o;
    o.kurulu = glB(a(m, "kurulu"));
    o.bakiye = GlBakiye::json(a(m, "bakiye"));
    o.sonSenkron = s(a(m, "senkron"), "son");
    o.senkronDurumu = s(a(m, "senkron"), "durum");
    o.grupSayilari = glSayilar(a(m, "grup_sayilari"));
    for (const Json &g : glL(a(m, "gruplar"))) {
        const QString kod = s(g, "kod");
        // A group without a code is skipped, since names, colours and glyphs are all looked up by
        // it.
        if (kod.isEmpty())
            continue;
        const QString ad = s(g, "ad");
        // The server's name wins; the built-in name fills in only when it is empty. The server's
        // order is kept.
        o.gruplar << GlGrup{kod, ad.isEmpty() ? GlGrup::adi(kod) : ad};
    }
    // With no usable group in the answer, the built-in list stands in, so gruplar is never empty.
    if (o.gruplar.isEmpty())
        o.gruplar = GlGrup::gomulu();
    const Json &y = a(m, "yetki");
    // The fallback works for each right separately. If "yetki" holds only "duzenle", that one
    // comes from the server and the other two from yedek. A key that is present counts even when
    // its value is null.
    const auto hak = [&y](std::string_view k, bool yedekDeger) {
        return y.is_object() && y.contains(k) ? glB(y[std::string(k)]) : yedekDeger;
    };
    o.yetki = {.duzenle = hak("duzenle", yedek.duzenle),
               .satinAl = hak("satin_al", yedek.satinAl),
               .ayar = hak("ayar", yedek.ayar)};
    o.bakiyeYukleUrl = httpsYaDa(s(m, "bakiye_yukle_url"), QStringLiteral("/balance"));
    return o;
}

QString GlSatir::ayrinti() const {
    // The first text that is not empty decides, and the loop does not go on after a match with the
    // group. With takipDetay empty and both durumAd and grupAdi "Yolda", the result is empty even
    // if statusCode has a value.
    for (const QString &t : {takipDetay, durumAd, statusCode})
        if (!t.isEmpty())
            return t == grupAdi ? QString() : t;
    return {};
}

GlSatir GlSatir::json(const Json &m) {
    GlSatir r;
    r.providerId = s(m, "provider_id");
    r.orderNo = s(m, "order_no");
    r.siparisRef = s(m, "siparis_ref");
    r.statusCode = s(m, "status_code");
    r.durumAd = s(m, "durum_ad");
    r.grup = s(m, "status_group");
    // Settled before the name below, which is looked up from grup when the server sends none.
    if (r.grup.isEmpty())
        r.grup = QStringLiteral("teklif");
    r.grupAdi = s(m, "grup_ad");
    if (r.grupAdi.isEmpty())
        r.grupAdi = GlGrup::adi(r.grup);
    r.takipDetay = s(m, "takip_detay");
    r.alici = s(m, "alici");
    r.sehir = s(m, "sehir");
    r.takipKodu = s(m, "takip_kodu");
    r.takipUrl = s(m, "takip_url");
    r.firma = s(m, "firma");
    r.etiketUrl = s(m, "etiket_url");
    r.barkod = s(m, "barkod");
    r.tutar = glD(a(m, "tutar"));
    r.iade = glB(a(m, "iade"));
    r.hataMesaj = s(m, "hata_mesaj");
    r.olusturma = s(m, "olusturma");
    r.senkron = s(m, "senkron");
    r.iptalEdilebilir = glB(a(m, "iptal_edilebilir"));
    return r;
}

GlSayfa GlSayfa::json(const Json &m) {
    GlSayfa p;
    for (const Json &o : glL(a(m, "satirlar")))
        if (GlSatir r = GlSatir::json(o); !r.providerId.isEmpty())
            p.satirlar << r;
    // Read after the loop because the default is the number of rows kept: three rows, one without
    // provider_id, give 2 when "toplam" is missing.
    p.toplam = glI(a(m, "toplam"), p.satirlar.size());
    p.adet = glI(a(m, "adet"), 30);
    // A zero or negative page size is replaced as well, so adet is positive in every parsed page.
    if (p.adet <= 0)
        p.adet = 30;
    p.grupSayilari = glSayilar(a(m, "grup_sayilari"));
    return p;
}

QString GlTeklif::firmaServis() const {
    QStringList p;
    for (const QString &t : {saglayici, servis})
        if (!t.isEmpty())
            p << t;
    return p.join(QStringLiteral(" · "));
}

GlTeklif GlTeklif::json(const Json &m, const QString &enUcuzId) {
    GlTeklif t;
    t.id = s(m, "id");
    t.saglayici = s(m, "saglayici");
    t.servis = s(m, "servis");
    if (const QString p = s(m, "para"); !p.isEmpty())
        t.para = p;
    t.sure = s(m, "sure");
    // The three amounts are read in this order because each later default needs the earlier ones.
    // A total of 120 with 100 before tax and no "kdv" gives a tax of 20; with only the total
    // known, the net equals it and the tax is 0. The max keeps a net above the total from giving a
    // negative tax.
    t.toplam = glDn(a(m, "toplam")).value_or(0.0);
    t.kdvHaric = glDn(a(m, "tutar_kdv_haric")).value_or(t.toplam);
    t.kdv = glDn(a(m, "kdv")).value_or(std::max(0.0, t.toplam - t.kdvHaric));
    // The id comparison counts only when an id was passed in, so an offer with no id does not
    // match an empty enUcuzId.
    t.enUcuz = glB(a(m, "en_ucuz")) || (!enUcuzId.isEmpty() && enUcuzId == t.id);
    const Json &yeterli = a(m, "bakiye_yeterli");
    // Silence from the server is taken as enough balance; only a value that is present can say
    // otherwise.
    t.bakiyeYeterli = glS(yeterli).isEmpty() ? true : glB(yeterli);
    return t;
}

QList<GlTeklif> GlTeklif::liste(const Json &v, const QString &enUcuzId) {
    QList<GlTeklif> l;
    for (const Json &o : glL(v))
        if (GlTeklif t = GlTeklif::json(o, enUcuzId); !t.id.isEmpty())
            l << t;
    // Offers with equal totals keep the order in which the server sent them.
    std::stable_sort(l.begin(), l.end(),
                     [](const GlTeklif &x, const GlTeklif &y) { return x.toplam < y.toplam; });
    return l;
}

GlDetay GlDetay::json(const Json &m) {
    const Json &gonderi = a(m, "gonderi");
    // The shipment may be wrapped in "gonderi" or be the answer itself; everything below reads
    // from g, so both shapes give the same record.
    const Json &g = gonderi.is_object() ? gonderi : m;
    GlDetay d;
    d.satir = GlSatir::json(g);
    const Json &adres = a(g, "adres");
    // The address comes either as an object, built here into lines with empty parts left out, or
    // as ready text, taken as it is.
    if (adres.is_object()) {
        QStringList satirlar;
        const auto ekle = [&satirlar](const QString &t) {
            if (!t.isEmpty())
                satirlar << t;
        };
        ekle(s(adres, "ad"));
        // The presence of "adres1" decides, not its content: when it is there but empty, "adres"
        // is not tried.
        ekle(adres.contains("adres1") ? s(adres, "adres1") : s(adres, "adres"));
        ekle(s(adres, "adres2"));
        QStringList yer;
        for (const QString &p : {s(adres, "ilce"), s(adres, "sehir")})
            if (!p.isEmpty())
                yer << p;
        ekle(yer.join(QStringLiteral(" / ")));
        ekle(s(adres, "posta_kodu"));
        d.adres = satirlar.join(u'\n');
    } else {
        d.adres = glS(adres);
    }
    d.telefon = s(adres, "telefon");
    // The address block is asked first and the shipment second, which also covers an address that
    // is plain text and has no such key. The e-mail below follows the same order.
    if (d.telefon.isEmpty())
        d.telefon = s(g, "telefon");
    d.eposta = s(adres, "eposta");
    if (d.eposta.isEmpty())
        d.eposta = s(g, "eposta");
    for (const Json &u : glL(a(g, "urunler"))) {
        GlUrun urun{.ad = ilk(u, {"ad", "title"}), .sku = s(u, "sku")};
        if (urun.ad.isEmpty())
            continue;
        // A null "adet" counts as missing, so "quantity" is tried then too.
        const Json &adet = u.contains("adet") && !u["adet"].is_null() ? u["adet"] : a(u, "quantity");
        // The quantity is at least 1: a 0, a negative number or a missing value all give 1.
        urun.adet = std::max<qint64>(1, glI(adet, 1));
        d.urunler << urun;
    }
    for (const Json &o : glL(a(g, "takip_olaylari"))) {
        // The main code and the sub-code share one text, joined by a slash only when both are
        // there. Unlike products, an event with empty fields is still kept.
        QStringList kodlar;
        const QString k = ilk(o, {"durum", "kod", "status"});
        if (!k.isEmpty())
            kodlar << k;
        if (const QString alt = s(o, "alt_kod"); !alt.isEmpty())
            kodlar << alt;
        d.olaylar << GlTakipOlayi{.zaman = ilk(o, {"zaman", "tarih", "date"}),
                                  .kod = kodlar.join(QStringLiteral(" / ")),
                                  .aciklama = ilk(o, {"aciklama", "description"}),
                                  .konum = ilk(o, {"konum", "location"})};
    }
    const Json &ham = a(g, "ham_durum");
    // An object is flattened to "key: value" pairs without the empty values; any other value is
    // taken as text.
    if (ham.is_object()) {
        QStringList p;
        for (auto it = ham.begin(); it != ham.end(); ++it)
            if (const QString t = glS(it.value()); !t.isEmpty())
                p << QString::fromStdString(it.key()) + QStringLiteral(": ") + t;
        d.hamDurum = p.join(QStringLiteral(" · "));
    } else {
        d.hamDurum = glS(ham);
    }
    d.teklifler = GlTeklif::liste(a(g, "teklifler"), s(g, "en_ucuz_id"));
    // An offer without an id is not kept. detaydan depends on this, because there the mere
    // presence of teklif counts as a sign of a purchase.
    if (const Json &t = a(g, "teklif"); t.is_object() && !s(t, "id").isEmpty())
        d.teklif = GlTeklif::json(t);
    return d;
}

GlTaslakSonucu GlTaslakSonucu::json(const Json &m) {
    return {.shipmentId = s(m, "shipment_id"),
            .teklifler = GlTeklif::liste(a(m, "teklifler"), s(m, "en_ucuz_id")),
            .bakiye = GlBakiye::json(a(m, "bakiye"))};
}

GlSenkronSonucu GlSenkronSonucu::json(const Json &m) {
    return {.aynalanan = glI(a(m, "aynalanan")),
            .tazelenen = glI(a(m, "tazelenen")),
            .eslesen = glI(a(m, "eslesen")),
            .kisildi = glB(a(m, "kisildi")),
            .sonSenkron = s(m, "son_senkron")};
}

// The result of the purchase call itself, so dogrulandi is false; only detaydan sets it. The
// amounts are optional, which keeps an amount the server did not give apart from 0. zatenAlinmis
// is the caller's knowledge and is not read from the answer.
GlSatinAlmaSonucu GlSatinAlmaSonucu::json(const Json &m, bool zatenAlinmis) {
    return {.barkod = s(m, "barkod"),
            .etiketUrl = s(m, "etiket_url"),
            .takipKodu = s(m, "takip_kodu"),
            .firma = s(m, "firma"),
            .odenen = glDn(a(m, "odenen")),
            .bakiyeSonra = glDn(a(m, "bakiye_sonra")),
            .tekrar = glB(a(m, "tekrar")),
            .dogrulandi = false,
            .zatenAlinmis = zatenAlinmis};
}

std::optional<GlSatinAlmaSonucu> GlSatinAlmaSonucu::detaydan(const GlDetay &d) {
    const GlSatir &r = d.satir;
    // Groups that on their own prove a purchase. "teklif", "iptal" and "sorunlu" are not among
    // them, so such a shipment needs another sign, such as a barcode.
    static const QStringList kAlinmis = {QStringLiteral("kod"), QStringLiteral("yolda"),
                                         QStringLiteral("teslim"), QStringLiteral("iade")};
    // One sign is enough: a barcode, a label link, a tracking code, a chosen offer or one of the
    // groups above. An empty result is what the purchase flow treats as "not bought" and may lead
    // to a new attempt, so a change here affects whether a label can be paid for again.
    if (r.barkod.isEmpty() && !r.etiketVar() && r.takipKodu.isEmpty() && !d.teklif &&
        !kAlinmis.contains(r.grup))
        return std::nullopt;
    GlSatinAlmaSonucu s;
    s.barkod = r.barkod;
    s.etiketUrl = r.etiketUrl;
    s.takipKodu = r.takipKodu;
    // The carrier of the row comes first; the chosen offer's provider fills in only when the row
    // names none.
    s.firma = !r.firma.isEmpty() ? r.firma : (d.teklif ? d.teklif->saglayici : QString());
    // An unreadable total is stored as 0 in the offer, so only a positive one is reported as paid.
    // bakiyeSonra stays unset, since the shipment's detail is not read for a balance.
    if (d.teklif && d.teklif->toplam > 0)
        s.odenen = d.teklif->toplam;
    s.dogrulandi = true;
    return s;
}

} // namespace tarvix
