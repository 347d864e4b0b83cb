/*
 * Turns the server's campaign JSON into plain records and formats the figures for display.
 * PzmKampanyaAnalizi::json is the entry for the whole analysis and calls the readers of the
 * imports and product rows, while PzmKaOnizleme::json stands alone for a file preview. Missing or
 * wrongly typed parts leave defaults or empty optionals in place instead of failing the read. The
 * totals and product rows keep their raw object in a PzmKaMetrik and are read by key when asked.
 * The functions at the end share no state and only map a value to a text or colour.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

const Json &al(const Json &o, const char *anahtar) {
    return azAlan(o, anahtar);
}

// Tells an absent key from a present one. A key that holds null counts as present, so the
// fallbacks that depend on this test are not taken for it.
bool var(const Json &o, const char *anahtar) {
    return o.is_object() && o.contains(anahtar);
}

// An overlapping import may come as an object or as ready text. An object with "Bahar",
// "2025-03-01" and "2025-03-31" becomes "Bahar (2025-03-01 – 2025-03-31)", with the dates left as
// sent.
QString cakisanMetni(const Json &v) {
    if (v.is_object())
        return crS(al(v, "kampanya")) + QStringLiteral(" (") + crS(al(v, "donem_bas")) +
               QStringLiteral(" – ") + crS(al(v, "donem_bit")) + u')';
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    return crMetin(v);
}

} // namespace

PzmKaAktarim PzmKaAktarim::json(const Json &o) {
    PzmKaAktarim a;
    a.id = crI(al(o, "id"));
    a.kampanya = crS(al(o, "kampanya"));
    a.satirSayisi = crI(al(o, "satir_sayisi"));
    a.dosyaAdi = crS(al(o, "dosya_adi"));
    a.donemBas = crS(al(o, "donem_bas"));
    a.donemBit = crS(al(o, "donem_bit"));
    a.aktaran = crS(al(o, "aktaran"));
    a.olusturma = crS(al(o, "created_at"));
    a.harcamaKdvDahil = crB(al(o, "harcama_kdv_dahil"));
    // "gorunen" holds the figures under the current filter and wins over the import's own totals,
    // key by key. With toplam_harcama 100 and gorunen.harcama 40 the record shows 40. Without
    // "gorunen" it shows 100 at a ratio of 1.
    const Json &g = al(o, "gorunen");
    const bool nesne = g.is_object();
    a.filtreDisi = nesne && crB(al(g, "filtre_disi"));
    a.oran = nesne && var(g, "oran") ? crD(al(g, "oran")) : 1.0;
    a.harcama = nesne && var(g, "harcama") ? crD(al(g, "harcama")) : crD(al(o, "toplam_harcama"));
    a.ciro = nesne && var(g, "ciro") ? crD(al(g, "ciro")) : crD(al(o, "toplam_ciro"));
    // These two have no unfiltered counterpart, so without "gorunen" they stay empty rather than
    // becoming 0.
    if (nesne) {
        a.roas = pzmDn(al(g, "roas"));
        a.net = pzmDn(al(g, "net"));
    }
    return a;
}

PzmKaOnizleme PzmKaOnizleme::json(const Json &o) {
    PzmKaOnizleme p;
    p.ok = crB(al(o, "ok"));
    p.hata = crS(al(o, "hata"));
    p.kampanya = crS(al(o, "kampanya"));
    p.donemBas = crS(al(o, "donem_bas"));
    p.donemBit = crS(al(o, "donem_bit"));
    p.satir = crI(al(o, "satir"));
    p.eslesmeyen = crI(al(o, "eslesmeyen"));
    const Json &t = al(o, "toplam");
    p.harcama = crD(al(t, "harcama"));
    p.ciro = crD(al(t, "ciro"));
    p.adet = crD(al(t, "adet"));
    p.tiklama = crD(al(t, "tiklama"));
    p.baskaHarcama = crD(al(o, "baska_harcama"));
    p.uyarilar = pzmMetinler(al(o, "uyarilar"));
    // Anything but an array leaves the list empty.
    if (const Json &c = al(o, "cakisan"); c.is_array())
        for (const Json &v : c)
            p.cakisan << cakisanMetni(v);
    for (const Json &r : crL(al(o, "ornek")))
        p.ornek << Ornek{crS(al(r, "urun_adi")), crB(al(r, "eslesti")), crD(al(r, "harcama")),
                         crD(al(r, "ciro")), crD(al(r, "adet"))};
    return p;
}

double PzmKaMetrik::d(const char *anahtar) const {
    return crD(azAlan(ham_, anahtar));
}

// The optional form lets a caller keep "no value" apart from 0, and pzmKaKat shows the empty case
// as a dash.
std::optional<double> PzmKaMetrik::dn(const char *anahtar) const {
    return pzmDn(azAlan(ham_, anahtar));
}

bool PzmKaMetrik::b(const char *anahtar) const {
    return crB(azAlan(ham_, anahtar));
}

PzmKaUrun PzmKaUrun::json(const Json &o) {
    PzmKaUrun u;
    // The whole row is kept, so figures without a field of their own stay readable by key. A row
    // that is not an object becomes an empty one.
    u.metrik = PzmKaMetrik(o.is_object() ? o : Json::object());
    u.ad = crS(al(o, "urun_adi"));
    // A product without a name is shown by its content id, such as "#1234".
    if (u.ad.isEmpty())
        u.ad = u'#' + crS(al(o, "content_id"));
    u.barkod = crS(al(o, "barkod"));
    // An empty decision keeps the default "belirsiz", so karar always holds a key.
    if (const QString k = crS(al(o, "karar")); !k.isEmpty())
        u.karar = k;
    // The prefix also matches "https". Other texts, such as a relative path, leave the product
    // without an image.
    if (const QString g = crS(al(o, "gorsel")); g.startsWith(u"http"))
        u.gorsel = g;
    u.kampanyalar = pzmMetinler(al(o, "kampanyalar"));
    u.notlar = pzmMetinler(al(o, "notlar"));
    u.roasIyi = crB(al(o, "roas_iyi"));
    return u;
}

PzmKampanyaAnalizi PzmKampanyaAnalizi::json(const Json &v) {
    PzmKampanyaAnalizi a;
    for (const Json &o : crL(al(v, "aktarimlar")))
        a.aktarimlar << PzmKaAktarim::json(o);
    a.seciliSay = crI(al(v, "secili_say"));
    a.oransalRapor = crI(al(v, "oransal_rapor"));
    // Without a totals object the optional stays empty, which differs from totals that are all 0.
    if (const Json &t = al(v, "toplam"); t.is_object())
        a.toplam = PzmKaMetrik(t);
    const Json &h = al(v, "harcama_dagilimi");
    a.satisliHarcama = crD(al(h, "satisli_harcama"));
    a.satissizHarcama = crD(al(h, "satissiz_harcama"));
    a.satisliNet = crD(al(h, "satisli_net"));
    a.satissizUrun = crI(al(h, "satissiz_urun"));
    a.donemBas = crS(al(al(v, "donem"), "bas"));
    a.donemBit = crS(al(al(v, "donem"), "bit"));
    for (const Json &o : crL(al(v, "oneriler")))
        a.oneriler << PzmKaOneri{crS(al(o, "metin")), crS(al(o, "tur")), crS(al(o, "urun"))};
    for (const Json &o : crL(al(v, "urunler")))
        a.urunler << PzmKaUrun::json(o);
    const Json &s = al(v, "sabitler");
    // QMap sorts by key, so the order in which the keys were met is kept separately in
    // kararSirasi. An entry that is not an object still gets its key, with an empty name.
    if (const Json &k = al(s, "kararlar"); k.is_object())
        for (auto it = k.begin(); it != k.end(); ++it) {
            const QString anahtar = QString::fromStdString(it.key());
            a.kararlar.insert(anahtar, it->is_object() ? crS(al(*it, "ad")) : QString());
            a.kararSirasi << anahtar;
        }
    if (const Json &k = al(s, "karar_sira"); k.is_object())
        for (auto it = k.begin(); it != k.end(); ++it)
            a.kararSira.insert(QString::fromStdString(it.key()), crI(*it));
    const Json &l = al(v, "limitler");
    // A limit that is missing, 0 or negative keeps the default of 20 files, and likewise 5 MB
    // (5242880 bytes) below.
    if (const qint64 n = crI(al(l, "maks_dosya")); n > 0)
        a.maksDosya = n;
    if (const qint64 n = crI(al(l, "maks_bayt")); n > 0)
        a.maksBayt = n;
    return a;
}

std::pair<QColor, QColor> pzmKaKararRengi(const QString &karar) {
    const auto c = [](QRgb r) {
        return QColor::fromRgba(r);
    };
    if (karar == u"zararda")
        return {c(P::kirmizi600), c(P::kirmizi50)};
    // The one pair with the light colour first: a pill for "satissiz" has white text on dark grey.
    if (karar == u"satissiz")
        return {c(P::beyaz), c(P::gri700)};
    if (karar == u"sinirda")
        return {c(P::amber600), c(P::turuncu50)};
    if (karar == u"karli")
        return {c(P::yesil700), c(P::yesil50)};
    // "belirsiz" and keys unknown to this client end here in grey.
    return {c(P::gri500), c(P::gri50)};
}

QString pzmKaTarih(const QString &metin) {
    // The length is tested first because at(4) needs an index inside the text.
    if (metin.size() <= 9 || metin.at(4) != u'-')
        return metin;
    const QString g = metin.left(10);
    return g.mid(8, 2) + u'.' + g.mid(5, 2) + u'.' + g.left(4);
}

QString pzmKaKat(std::optional<double> deger, bool sonsuz) {
    // The flag wins over the number, so a value passed along with it is ignored. NaN and infinite
    // values fall to the dash below.
    if (sonsuz)
        return QStringLiteral("∞");
    if (!deger || !std::isfinite(*deger))
        return QStringLiteral("—");
    return crSayi(*deger, 2);
}

QString pzmKaAdet(double deger) {
    // The tolerance absorbs floating point remainders: 2.9999999999 is 1e-10 away from 3 and shows
    // no decimals, while 2.5 shows one.
    return crSayi(deger, std::abs(deger - std::round(deger)) < 1e-9 ? 0 : 1);
}

QColor pzmKaIsaretRengi(double deger) {
    // The band around 0 keeps tiny remainders neutral: -0.003, which is 0.00 at two decimals, is
    // not painted red.
    if (deger < -0.004)
        return QColor::fromRgba(P::kirmizi600);
    if (deger > 0.004)
        return QColor::fromRgba(P::yesil700);
    return QColor::fromRgba(P::gri900);
}

} // namespace tarvix
