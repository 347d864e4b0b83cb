/*
 * Turns the server's JSON answer to a scan into a decision with its colour, sound and texts.
 * SkSonuc::json settles the decision first, from the order's own state and the server's word, and
 * derives the rest from it through the table in sk_karar. The server can raise the colour and
 * sound above those of the decision but not lower them. bulunamadi and hata build the answers that
 * carry no order. The JSON kept in ham lets gecmisten build a stored answer again by the same
 * rules.
 */
#include "app/ekranlar/siparis_kontrol/sk_kayitlar.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>
#include <array>

namespace tarvix {

namespace sk_ses {

// Takes Turkish and English words in any case; for an unknown word the empty result makes
// SkSonuc::json keep the decision's own sound.
std::optional<SkSes> oku(const QString &metin) {
    const QString s = metin.trimmed().toLower();
    if (s == u"ok" || s == u"tamam")
        return SkSes::ok;
    if (s == u"bilgi" || s == u"info")
        return SkSes::bilgi;
    if (s == u"uyari" || s == u"warning")
        return SkSes::uyari;
    if (s == u"hata" || s == u"error")
        return SkSes::hata;
    return std::nullopt;
}

// Compares the enum values, so the enumerators of SkSes must stay in order of rising urgency.
SkSes enAz(SkSes a, SkSes b) {
    return int(b) > int(a) ? b : a;
}

} // namespace sk_ses

namespace P = Tema::Palet;

// The number after the name is the rank that enAz compares, from 4 here down to 0 for yesil. The
// object is built on the first call and shared after that, so the returned reference stays valid.
const SkRenk &SkRenk::kirmizi() {
    static const SkRenk r{
        QStringLiteral("kirmizi"), 4, P::kirmizi600, P::kirmizi700, P::beyaz, P::kirmizi100, P::kirmizi100};
    return r;
}
const SkRenk &SkRenk::amber() {
    static const SkRenk r{
        QStringLiteral("amber"), 3, P::amber400, P::amber500, P::amber950, P::amber900, P::amber100};
    return r;
}
const SkRenk &SkRenk::gri() {
    static const SkRenk r{QStringLiteral("gri"), 2, P::gri600, P::gri700, P::beyaz, P::gri200, P::gri200};
    return r;
}
const SkRenk &SkRenk::mavi() {
    static const SkRenk r{
        QStringLiteral("mavi"), 1, P::mavi600, P::mavi700, P::beyaz, P::mavi100, P::mavi100};
    return r;
}
const SkRenk &SkRenk::yesil() {
    static const SkRenk r{
        QStringLiteral("yesil"), 0, P::yesil600, P::yesil700, P::beyaz, P::yesil100, P::yesil100};
    return r;
}

std::optional<SkRenk> SkRenk::oku(const QString &metin) {
    const QString s = metin.trimmed().toLower();
    for (const SkRenk *r : {&kirmizi(), &amber(), &gri(), &mavi(), &yesil()})
        if (r->kod == s)
            return *r;
    return std::nullopt;
}

// A decision in yesil (0) with amber (3) from the server gives amber, while kirmizi (4) with yesil
// from the server stays kirmizi. On a tie the decision's colour stays.
const SkRenk &SkRenk::enAz(const SkRenk &karar, const SkRenk &sunucu) {
    return sunucu.derece > karar.derece ? sunucu : karar;
}

namespace sk_karar {

namespace {

struct Bilgi {
    const char *ad;
    const char *rozet;
    const char *baslik;
    // A function rather than a colour, so the table refers to the shared SkRenk objects instead of
    // copying them.
    const SkRenk &(*renk)();
    SkSes ses;
};

// The row position is the numeric value of SkKarar: bilgi indexes by it and addan casts the index
// back. A new or moved enumerator needs the same change here, or decisions get each other's texts
// and colours.
const std::array<Bilgi, 9> &tablo() {
    static const std::array<Bilgi, 9> t{{
        {"iptal", "İPTAL", "İPTAL EDİLDİ — KARGOYA VERMEYİN", &SkRenk::kirmizi, SkSes::hata},
        {"iade", "İADE", "İADE SÜRECİNDE — KONTROL EDİN", &SkRenk::amber, SkSes::hata},
        {"sorunlu", "KONTROL EDİN", "KONTROL EDİN — SİPARİŞ TAMAMLANMAMIŞ", &SkRenk::amber, SkSes::uyari},
        {"bilinmiyor", "KONTROL EDİN", "KONTROL EDİN — DURUM BİLİNMİYOR", &SkRenk::amber, SkSes::uyari},
        {"kargoda", "KARGODA", "KARGOYA VERİLMİŞ SİPARİŞ", &SkRenk::mavi, SkSes::bilgi},
        {"gecerli", "GEÇERLİ", "SİPARİŞ GEÇERLİ", &SkRenk::yesil, SkSes::ok},
        {"bulunamadi", "BULUNAMADI", "BULUNAMADI — KONTROL EDİN", &SkRenk::amber, SkSes::uyari},
        {"coklu", "ÇOKLU", "BİRDEN ÇOK SİPARİŞ EŞLEŞTİ — KONTROL EDİN", &SkRenk::amber, SkSes::uyari},
        {"hata", "HATA", "SORGULANAMADI — TEKRAR OKUTUN", &SkRenk::amber, SkSes::uyari},
    }};
    return t;
}

const Bilgi &bilgi(SkKarar k) {
    return tablo()[std::size_t(k)];
}

} // namespace

QString ad(SkKarar k) {
    return QString::fromLatin1(bilgi(k).ad);
}

// The exact inverse of ad, covering all nine names without trimming or changing case. oku below
// reads the server's words instead and does not accept bulunamadi, coklu or hata.
std::optional<SkKarar> addan(const QString &ad) {
    for (std::size_t i = 0; i < tablo().size(); ++i)
        if (ad == QLatin1String(tablo()[i].ad))
            return SkKarar(i);
    return std::nullopt;
}

QString rozet(SkKarar k) {
    return QString::fromUtf8(bilgi(k).rozet);
}

QString baslik(SkKarar k) {
    return QString::fromUtf8(bilgi(k).baslik);
}

const SkRenk &renk(SkKarar k) {
    return bilgi(k).renk();
}

SkSes ses(SkKarar k) {
    return bilgi(k).ses;
}

// Written by exclusion, so a decision added later counts as needing a look until it is listed
// here.
bool kontrol(SkKarar k) {
    return k != SkKarar::iptal && k != SkKarar::iade && k != SkKarar::gecerli && k != SkKarar::kargoda;
}

std::optional<SkKarar> oku(const QString &metin) {
    const QString s = metin.trimmed().toLower();
    if (s == u"iptal")
        return SkKarar::iptal;
    if (s == u"iade")
        return SkKarar::iade;
    // Two server words can share a decision: "kontrol" becomes sorunlu here and "teslim" becomes
    // kargoda below.
    if (s == u"sorunlu" || s == u"kontrol")
        return SkKarar::sorunlu;
    if (s == u"bilinmiyor")
        return SkKarar::bilinmiyor;
    if (s == u"kargoda" || s == u"teslim")
        return SkKarar::kargoda;
    if (s == u"gecerli")
        return SkKarar::gecerli;
    return std::nullopt;
}

} // namespace sk_karar

SkDurum SkDurum::json(const Json &v) {
    SkDurum d;
    if (!v.is_object())
        return d;
    const QString ortak = skMetin(v, "ortak");
    // A missing or empty text leaves the field at its default instead of overwriting it.
    if (!ortak.isEmpty())
        d.ortak = ortak;
    d.etiket = skMetin(v, "etiket");
    d.uyari = skMetin(v, "uyari");
    d.iptal = glB(azAlan(v, "iptal"));
    d.iade = glB(azAlan(v, "iade"));
    return d;
}

// The flags are tested along with the state word and the cancellation comes first, so an order
// with iptal set and "shipped" in ortak is still iptal. A word not listed here ends as bilinmiyor,
// not as gecerli.
SkKarar skOrtakKarari(const SkDurum &d) {
    const QString &o = d.ortak;
    if (d.iptal || o == u"cancelled")
        return SkKarar::iptal;
    if (d.iade || o == u"returned")
        return SkKarar::iade;
    if (o == u"failed" || o == u"awaiting_payment")
        return SkKarar::sorunlu;
    if (o == u"shipped" || o == u"delivered")
        return SkKarar::kargoda;
    if (o == u"new" || o == u"paid" || o == u"preparing" || o == u"packed")
        return SkKarar::gecerli;
    return SkKarar::bilinmiyor;
}

// Joins two opinions so that neither can hide a cancellation the other reports. A state of gecerli
// with "iptal" from the server gives iptal, and a cancelled state stays iptal whatever the server
// says.
SkKarar skKararCoz(const SkDurum &durum, const QString &sunucuKarari) {
    const SkKarar s = skOrtakKarari(durum);
    const std::optional<SkKarar> k = sk_karar::oku(sunucuKarari);
    if (s == SkKarar::iptal)
        return s;
    // An empty k also differs from iptal, so a return stands unless the server explicitly says
    // cancelled.
    if (s == SkKarar::iade && k != SkKarar::iptal)
        return s;
    if (!k)
        return s;
    // The server's "gecerli" cannot clear an unknown or unfinished state, but a more specific word
    // can: bilinmiyor with "kargoda" gives kargoda.
    if (*k == SkKarar::gecerli && (s == SkKarar::bilinmiyor || s == SkKarar::sorunlu))
        return s;
    return *k;
}

std::optional<SkOnceki> SkOnceki::json(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    return SkOnceki{skMetin(v, "durum"), skMetin(v, "bitis")};
}

// The quantity is at least 1: a missing, zero or negative adet becomes 1.
SkKalem SkKalem::json(const Json &m) {
    return SkKalem{.baslik = skMetin(m, "baslik"),
                   .barkod = skMetin(m, "barkod"),
                   .sku = skMetin(m, "sku"),
                   .gorsel = skMetin(m, "gorsel"),
                   .ek = skMetin(m, "ek"),
                   .adet = std::max<qint64>(1, skI(azAlan(m, "adet"), 1))};
}

SkSonuc SkSonuc::json(const QString &barkod, const Json &veriHam) {
    const Json veri = skM(veriHam);
    SkSonuc s;
    s.barkod = barkod;
    // The state must be read before the decision, and the decision before sound, colour, title and
    // badge, since each step uses the one before.
    s.durum = SkDurum::json(azAlan(veri, "durum"));
    const QString sunucuKarari = skMetin(veri, "karar");
    s.karar = skKararCoz(s.durum, sunucuKarari);
    const std::optional<SkOnceki> onceki = SkOnceki::json(azAlan(veri, "onceki"));
    const Json paket = skM(azAlan(veri, "paket"));

    const SkSes kararSesi = sk_karar::ses(s.karar);
    const std::optional<SkSes> sunucuSesi = sk_ses::oku(skMetin(veri, "ses"));
    s.ses = sunucuSesi ? sk_ses::enAz(kararSesi, *sunucuSesi) : kararSesi;
    const SkRenk &kararRengi = sk_karar::renk(s.karar);
    const std::optional<SkRenk> sunucuRengi = SkRenk::oku(skMetin(veri, "renk"));
    s.renk = sunucuRengi ? SkRenk::enAz(kararRengi, *sunucuRengi) : kararRengi;

    // The server's own title and badge speak only for the decision it asked for.
    const bool sunucununKarari = sk_karar::oku(sunucuKarari) == s.karar;
    const QString baslik = skMetin(veri, "baslik"), rozet = skMetin(veri, "rozet");
    s.baslik = sunucununKarari && !baslik.isEmpty() ? baslik : sk_karar::baslik(s.karar);
    s.rozet = sunucununKarari && !rozet.isEmpty() ? rozet : sk_karar::rozet(s.karar);
    const QString not_ = skMetin(veri, "not");
    // Without a note from the server, the warning of the order state takes its place.
    s.not_ = not_.isEmpty() ? s.durum.uyari : not_;

    bool paketli = false;
    // The package's own flag wins even when it is false; the earlier record is asked only if the
    // flag is absent.
    if (paket.contains("paketlendi"))
        paketli = glB(paket["paketlendi"]);
    else if (onceki)
        paketli = onceki->tamamlandi();
    // The server's value is taken as it is, true or false. Otherwise it is derived: a packed order
    // that is iptal or iade gives true, a packed one that is kargoda gives false.
    if (veri.contains("paketlenmis_iptal"))
        s.paketlenmisIptal = glB(veri["paketlenmis_iptal"]);
    else
        s.paketlenmisIptal = (s.karar == SkKarar::iptal || s.karar == SkKarar::iade) && paketli;

    s.pazaryeri = skMetin(veri, "pazaryeri");
    const QString pAdi = skMetin(veri, "pazaryeri_adi");
    s.pazaryeriAdi = pAdi.isEmpty() ? skPazaryeriAdi(s.pazaryeri) : pAdi;
    s.siparisNo = skMetin(veri, "siparis_no");
    s.alici = skMetin(veri, "alici");
    s.kargoTakip = skMetin(veri, "kargo_takip");
    s.siparisTarih = skMetin(veri, "siparis_tarih");
    s.hediyePaketi = glB(azAlan(veri, "hediye_paketi"));
    for (const Json &k : skL(azAlan(veri, "kalemler")))
        s.kalemler.append(SkKalem::json(k));
    s.rafaDondu = glB(azAlan(paket, "rafa_dondu"));
    const QString bitis = skMetin(paket, "paket_bitis");
    s.paketBitis = !bitis.isEmpty() ? bitis : (onceki ? onceki->bitis : QString());
    // Kept whole because gecmisten passes it to json again.
    s.ham = veri;
    return s;
}

SkSonuc SkSonuc::bulunamadi(const QString &barkod, const QString &mesaj, bool coklu) {
    SkSonuc s;
    s.karar = coklu ? SkKarar::coklu : SkKarar::bulunamadi;
    s.barkod = barkod;
    s.baslik = sk_karar::baslik(s.karar);
    s.rozet = sk_karar::rozet(s.karar);
    s.renk = sk_karar::renk(s.karar);
    s.ses = SkSes::uyari;
    const QString m = mesaj.trimmed();
    s.mesaj = !m.isEmpty() ? m
              : coklu ? QStringLiteral("Bu barkod birden çok siparişle eşleşti. Etiketin tamamını okutun ya "
                                       "da sipariş numarasıyla arayın.")
                      : QStringLiteral("Bu barkodla eşleşen sipariş yok.");
    // The marker in "sonuc" is what gecmisten recognises. The message is stored as received, so an
    // empty one leads to the default text again when the entry is rebuilt.
    s.ham = Json{{"sonuc", coklu ? "coklu" : "yok"}, {"message", mesaj.toStdString()}};
    return s;
}

// Sets no ham, so the message has to be stored apart from it; gecmisten takes it as its mesaj
// argument.
SkSonuc SkSonuc::hata(const QString &barkod, const QString &mesaj) {
    SkSonuc s;
    s.karar = SkKarar::hata;
    s.barkod = barkod;
    s.baslik = sk_karar::baslik(SkKarar::hata);
    s.rozet = sk_karar::rozet(SkKarar::hata);
    s.renk = SkRenk::amber();
    s.ses = SkSes::uyari;
    s.mesaj = mesaj;
    return s;
}

// The order of the tests matters: the marker is looked for first, an empty object then means a
// failed lookup, and only what remains is read as an order.
SkSonuc SkSonuc::gecmisten(const QString &barkod, const Json &hamHam, const QString &mesaj) {
    const Json ham = skM(hamHam);
    const QString sonuc = skMetin(ham, "sonuc");
    if (sonuc == u"yok" || sonuc == u"coklu")
        return bulunamadi(barkod, skMetin(ham, "message"), sonuc == u"coklu");
    if (ham.empty())
        return hata(barkod, mesaj);
    return json(barkod, ham);
}

// The marketplace is part of the key because two marketplaces may use the same order number; "x"
// and "42" give "x|42". Without an order number the key is empty, which SkIstasyon treats as no
// order at all.
QString SkSonuc::siparisAnahtari() const {
    return siparisNo.isEmpty() ? QString() : pazaryeri + QLatin1Char('|') + siparisNo;
}

QString SkSonuc::meta() const {
    QStringList parcalar;
    // Empty parts are dropped before joining, so no separator is left hanging; the "#" appears
    // only with an order number.
    for (const QString &p : {pazaryeriAdi, siparisNo.isEmpty() ? QString() : QLatin1Char('#') + siparisNo,
                             kargoTakip, durum.etiket})
        if (!p.isEmpty())
            parcalar << p;
    return parcalar.join(QStringLiteral("  ·  "));
}

SkRafaDonduSonucu SkRafaDonduSonucu::json(const Json &veri) {
    return {.tekrar = glB(azAlan(veri, "tekrar"))};
}

} // namespace tarvix
