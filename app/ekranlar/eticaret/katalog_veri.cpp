/*
 * Reads the shop catalogue from JSON into plain value types and sends edits back as JSON bodies.
 * Loading runs from KatalogIstemci::katalog through KtKatalog::json, which hands each nested part
 * to its own type's json reader. The category tree is not stored: agac() derives it from the flat
 * list on each call, and altAgac and ustSecenekleri walk that result. The writes build a body,
 * pass it through _zarf as a POST with an id supplied by the caller, and return the server's text
 * or a fallback. A channel override alone may instead end in KtOnayGerekli, which the caller
 * answers by sending it again with onay set.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/katalog_veri.h"
#include "app/ekranlar/eticaret/kt_onay_gerekli.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <algorithm>
#include <chrono>

namespace tarvix {

namespace {

// Ties a channel's code and shown name to the two category fields, id then name, that hold its
// match.
struct KanalAnahtari {
    const char *kod;
    const char *ad;
    const char *id;
    const char *isim;
};

// The field names follow no common pattern ("ty_kat" beside "hb_kat_id"), so they are listed
// rather than built from the code. Row order is also the order of KtKategori::kanallar.
constexpr KanalAnahtari kKanalAnahtarlari[] = {{"TY", "Trendyol", "ty_kat", "ty_kat_adi"},
                                               {"HB", "Hepsiburada", "hb_kat_id", "hb_kat_isim"},
                                               {"n11", "n11", "n11_kat_id", "n11_kat_isim"},
                                               {"PTT", "PTT AVM", "pttavm_kat_id", "pttavm_kat_isim"},
                                               {"TR", "Trendruum", "trendruum_kat_id", "trendruum_kat_isim"},
                                               {"PZ", "Pazarama", "pazarama_kat_id", "pazarama_kat_isim"}};

// Active unless the value says otherwise: absent, null or empty is active.
bool aktifMi(const Json &v) {
    // The emptiness test comes first so that a missing field is not read as a false flag; text of
    // blanks alone counts as empty too.
    return crMetin(v).trimmed().isEmpty() || crB(v);
}

// The fallback is read as UTF-8, so it may hold Turkish letters.
QString mesajYoksa(const Json &zarf, const char *yedek) {
    const QString m = crS(azAlan(zarf, "message"));
    return m.isEmpty() ? QString::fromUtf8(yedek) : m;
}

// JSON strings are held as UTF-8 std::string, which is what toStdString gives.
std::string std8(const QString &s) {
    return s.toStdString();
}

} // namespace

KtKategori KtKategori::json(const Json &j) {
    KtKategori k;
    k.id = crI(azAlan(j, "id"));
    k.ustId = crI(azAlan(j, "ust_id"));
    k.sira = crI(azAlan(j, "sira"));
    k.googleTaxonomyId = crI(azAlan(j, "google_taxonomy_id"));
    k.baslik = crS(azAlan(j, "baslik"));
    k.seoUrl = crS(azAlan(j, "seo_url"));
    k.durum = aktifMi(azAlan(j, "durum"));
    k.kanallar.reserve(std::size(kKanalAnahtarlari));
    // Each channel in the table gets an entry, matched or not, so the list has the same length and
    // order for every category. Use esliKanallar for the matched ones.
    for (const KanalAnahtari &a : kKanalAnahtarlari)
        k.kanallar.append({QString::fromLatin1(a.kod), QString::fromUtf8(a.ad), crS(azAlan(j, a.id)),
                           crS(azAlan(j, a.isim))});
    return k;
}

// Both an empty id and the text "0" mean no match: with TY "12", HB "0" and n11 empty, only TY is
// returned.
QList<KtKanalEslesme> KtKategori::esliKanallar() const {
    QList<KtKanalEslesme> l;
    for (const KtKanalEslesme &e : kanallar)
        if (!e.id.isEmpty() && e.id != u"0")
            l.append(e);
    return l;
}

KtMarka KtMarka::json(const Json &j) {
    KtMarka m;
    m.id = crI(azAlan(j, "id"));
    m.baslik = crS(azAlan(j, "baslik"));
    m.seoUrl = crS(azAlan(j, "seo_url"));
    const QString g = crS(azAlan(j, "gorsel_url"));
    // Any other text, such as a relative path, is dropped and gorselUrl keeps its initial value.
    if (g.startsWith(QLatin1String("http")))
        m.gorselUrl = g;
    m.durum = aktifMi(azAlan(j, "durum"));
    // Read only when the key is present, so a reply without it leaves the member at its initial
    // value instead of setting it to false.
    if (j.is_object() && j.contains("anasayfa"))
        m.anasayfa = crB(j["anasayfa"]);
    return m;
}

KtKanalDurum KtKanalDurum::json(const Json &j) {
    return {crS(azAlan(j, "durum")), crS(azAlan(j, "yol")), crS(azAlan(j, "zelpa_yol"))};
}

QString KtKanalDurum::etiketi(const QString &durum) {
    static const QHash<QString, QString> etiketler{
        {QStringLiteral("zelpa"), QStringLiteral("Zelpa varsayılanı")},
        {QStringLiteral("ozel"), QStringLiteral("Sizin seçiminiz")},
        {QStringLiteral("hazirlaniyor"), QStringLiteral("Zelpa hazırlıyor")},
        {QStringLiteral("karsiligi_yok"), QStringLiteral("Bu pazaryerinde karşılığı yok")},
        {QStringLiteral("kopuk"), QStringLiteral("Zelpa eşlemesi güncelleniyor")},
        {QStringLiteral("kontrol"), QStringLiteral("Kontrol gerekli")},
        {QStringLiteral("bagli_degil"), QStringLiteral("Bağlı değil")},
        {QString(), QStringLiteral("Bilinmiyor")}};
    // A state missing from the table is shown as its own code, so a new server state still gives a
    // readable label.
    return etiketler.value(durum, durum);
}

KtZelpaSatir KtZelpaSatir::json(const Json &j) {
    KtZelpaSatir s;
    s.kok = crB(azAlan(j, "kok"));
    s.grup = crB(azAlan(j, "grup"));
    s.bagGecersiz = crB(azAlan(j, "bag_gecersiz"));
    s.zelpaGrup = crB(azAlan(j, "zelpa_grup"));
    s.zelpaBagli = crB(azAlan(j, "zelpa_bagli"));
    s.zelpaId = crI(azAlan(j, "zelpa_id"));
    s.cocukSayisi = crI(azAlan(j, "cocuk_sayisi"));
    s.zelpaAd = crS(azAlan(j, "zelpa_ad"));
    s.zelpaYol = crS(azAlan(j, "zelpa_yol"));
    // Keyed by channel code. Anything but an object leaves the map empty.
    if (const Json &k = azAlan(j, "kanallar"); k.is_object())
        for (auto it = k.begin(); it != k.end(); ++it)
            s.kanallar.insert(QString::fromStdString(it.key()), KtKanalDurum::json(azM(it.value())));
    return s;
}

KtZelpaOzet KtZelpaOzet::json(const Json &j) {
    KtZelpaOzet o;
    for (const Json &k : crL(azAlan(j, "kanallar")))
        o.kanallar.append(
            {crS(azAlan(k, "kod")), crS(azAlan(k, "ad")), crS(azAlan(k, "kisa")), crB(azAlan(k, "kurulu"))});
    if (const Json &m = azAlan(j, "kategoriler"); m.is_object()) {
        o.kategoriler.reserve(qsizetype(m.size()));
        // Object keys are text, so the key is wrapped as a Json string for crI to turn it into the
        // number: "12" becomes 12.
        for (auto it = m.begin(); it != m.end(); ++it)
            o.kategoriler.insert(crI(Json(it.key())), KtZelpaSatir::json(azM(it.value())));
    }
    o.kokId = crI(azAlan(j, "kok_id"));
    return o;
}

QList<KtKanal> KtZelpaOzet::kurulular() const {
    QList<KtKanal> l;
    for (const KtKanal &k : kanallar)
        if (k.kurulu)
            l.append(k);
    return l;
}

// The pointer leads into kategoriler: it is good only while this summary lives and the hash is
// unchanged. Null when the category has no row.
const KtZelpaSatir *KtZelpaOzet::satir(qint64 kategoriId) const {
    const auto it = kategoriler.constFind(kategoriId);
    return it == kategoriler.constEnd() ? nullptr : &*it;
}

// The message comes first, then each note on its own line; without notes it is the message alone.
QString KtKayitSonucu::metin() const {
    return (QStringList{mesaj} + notlar).join(u'\n');
}

KtKatalog KtKatalog::json(const Json &j) {
    KtKatalog k;
    k.uyari = crS(azAlan(j, "uyari"));
    const QList<Json> kategoriler = crL(azAlan(j, "kategoriler"));
    k.kategoriler.reserve(kategoriler.size());
    for (const Json &e : kategoriler)
        k.kategoriler.append(KtKategori::json(e));
    for (const Json &e : crL(azAlan(j, "markalar")))
        k.markalar.append(KtMarka::json(e));
    // QString's < compares character codes, not Turkish alphabetical order, so "Çelik" comes after
    // "Zen". Equal names keep the server's order.
    std::stable_sort(k.markalar.begin(), k.markalar.end(),
                     [](const KtMarka &a, const KtMarka &b) { return a.baslik < b.baslik; });
    k.markaSerit = crB(azAlan(j, "marka_serit"));
    if (const Json &z = azAlan(j, "zelpa"); z.is_object())
        k.zelpa = KtZelpaOzet::json(z);
    return k;
}

// Groups categories by parent id, with top-level ones under key 0. A category without children has
// no key, so look up with a test for the end.
QHash<qint64, QList<KtKategori>> KtKatalog::agac() const {
    QSet<qint64> idler;
    idler.reserve(kategoriler.size());
    for (const KtKategori &k : kategoriler)
        idler.insert(k.id);
    QHash<qint64, QList<KtKategori>> a;
    for (const KtKategori &k : kategoriler) {
        // A category whose parent is absent from the list, or is itself, is moved to the top level
        // so it stays reachable: id 7 with parent 99 goes under 0 when no 99 exists.
        const qint64 ust = (k.ustId != k.id && idler.contains(k.ustId)) ? k.ustId : 0;
        a[ust].append(k);
    }
    for (QList<KtKategori> &l : a)
        std::stable_sort(l.begin(), l.end(), [](const KtKategori &x, const KtKategori &y) {
            return x.sira != y.sira ? x.sira < y.sira : x.baslik < y.baslik;
        });
    return a;
}

// The result contains the given id itself, even when it has no children.
QSet<qint64> KtKatalog::altAgac(qint64 id) const {
    const auto a = agac();
    QSet<qint64> sonuc{id};
    QList<qint64> yigin{id};
    while (!yigin.isEmpty()) {
        const qint64 u = yigin.takeLast();
        const auto it = a.constFind(u);
        if (it == a.constEnd())
            continue;
        // Testing against the result before pushing lets the loop end even if parents form a ring,
        // such as 3 under 4 and 4 under 3.
        for (const KtKategori &c : *it)
            if (!sonuc.contains(c.id)) {
                sonuc.insert(c.id);
                yigin.append(c.id);
            }
    }
    return sonuc;
}

std::optional<KtKategori> KtKatalog::kategori(qint64 id) const {
    for (const KtKategori &k : kategoriler)
        if (k.id == id)
            return k;
    return std::nullopt;
}

// Pairs of id and indented title. At depth 0 the title stands alone; at depth 2 it follows six
// spaces and the branch sign. A row at depth 30 is still listed, but the callback answers false
// for it, as it does for an excluded id.
QList<std::pair<qint64, QString>> KtKatalog::ustSecenekleri(const QSet<qint64> &dislanan) const {
    QList<std::pair<qint64, QString>> l;
    ktAgacGez(agac(), [&](const KtKategori &c, int d) {
        if (dislanan.contains(c.id))
            return false;
        l.append({c.id, QString(3 * d, u' ') + (d >= 1 ? QStringLiteral("└ ") : QString()) + c.baslik});
        return d < 30;
    });
    return l;
}

QString ktKimlikUret() {
    return istekKimligi(u"kt-");
}

KatalogIstemci::KatalogIstemci(Kapsayici &oturum) : KatalogIstemci(ssIstemciProvider(oturum).aktarim()) {}

// Only the address is kept, so the transport must outlive this client.
KatalogIstemci::KatalogIstemci(const EtAktarim &aktarim) : aktarim_(&aktarim) {}

QCoro::Task<KtKatalog> KatalogIstemci::katalog() const {
    const Json zarf = co_await aktarim_->al(kYol);
    co_return KtKatalog::json(azM(azAlan(zarf, "data")));
}

// The text is taken by value because the coroutine may suspend after the caller's string is gone.
// Entries without a positive id are dropped, and data that is not an array gives an empty list.
QCoro::Task<QList<KtZelpaDugum>> KatalogIstemci::zelpaAra(QString q) const {
    QList<std::pair<QString, QString>> sorgu{{QStringLiteral("kaynak"), QStringLiteral("zelpa")},
                                             {QStringLiteral("q"), q.trimmed()}};
    const Json zarf = co_await aktarim_->al(kYol + QStringLiteral("/ara"), std::move(sorgu));
    QList<KtZelpaDugum> l;
    if (const Json &v = azAlan(zarf, "data"); v.is_array())
        for (const Json &e : v) {
            if (!e.is_object())
                continue;
            const qint64 id = crI(azAlan(e, "id"));
            if (id > 0)
                l.append({id, crS(azAlan(e, "path"))});
        }
    co_return l;
}

// Works as zelpaAra does, but channel ids are text, so the test is for an empty id rather than a
// positive number.
QCoro::Task<QList<KtKanalKategori>> KatalogIstemci::kanalAra(QString kanal, QString q) const {
    QList<std::pair<QString, QString>> sorgu{{QStringLiteral("kanal"), kanal},
                                             {QStringLiteral("q"), q.trimmed()}};
    const Json zarf = co_await aktarim_->al(kYol + QStringLiteral("/kanal-ara"), std::move(sorgu));
    QList<KtKanalKategori> l;
    if (const Json &v = azAlan(zarf, "data"); v.is_array())
        for (const Json &e : v) {
            if (!e.is_object())
                continue;
            KtKanalKategori h{crS(azAlan(e, "ad")), crS(azAlan(e, "id")), crS(azAlan(e, "yol"))};
            if (!h.id.isEmpty())
                l.append(std::move(h));
        }
    co_return l;
}

// The path shared by all writes. The caller chooses kimlik, so a repeated attempt can carry the
// same id. Receiving is given 60 seconds.
QCoro::Task<Json> KatalogIstemci::_zarf(QString altYol, Json govde, QString kimlik) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kYol + altYol,
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .sureler = {.alim = std::chrono::seconds(60)}};
    co_return co_await aktarim_->zarf(std::move(istek));
}

// Booleans are sent as 1 or 0 and other values unchanged. Only the top level is converted; input
// that is not an object gives an empty body.
Json KatalogIstemci::kategoriGovdesi(const Json &alanlar) {
    Json g = Json::object();
    if (!alanlar.is_object())
        return g;
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
        g[it.key()] = it.value().is_boolean() ? Json(it.value().get<bool>() ? 1 : 0) : it.value();
    return g;
}

// A new brand is sent without an id: active, " Ak " and 0 give baslik "Ak" and durum 1 only.
Json KatalogIstemci::markaGovdesi(bool aktif, const QString &ad, qint64 id) {
    Json g = Json::object();
    if (id > 0)
        g["id"] = id;
    g["baslik"] = std8(ad.trimmed());
    g["durum"] = aktif ? 1 : 0;
    return g;
}

// Sends either the default flag or the chosen id and name, never both; with varsayilan set,
// mpKatId and yol are ignored.
Json KatalogIstemci::ezmeGovdesi(const Ezme &e) {
    Json g{{"kategori_id", e.kategoriId}, {"kanal", std8(e.kanal)}};
    if (e.varsayilan) {
        g["varsayilan"] = 1;
    } else {
        g["mp_kat_id"] = std8(e.mpKatId);
        g["mp_kat_isim"] = std8(e.yol);
    }
    if (e.onay)
        g["onay"] = 1;
    return g;
}

QCoro::Task<KtKayitSonucu> KatalogIstemci::kategoriKaydet(Json alanlar, QString kimlik) const {
    Json govde = kategoriGovdesi(alanlar);
    const Json zarf = co_await _zarf(QStringLiteral("/kategori"), std::move(govde), std::move(kimlik));
    KtKayitSonucu s{mesajYoksa(zarf, "Kategori kaydedildi."), {}};
    const Json &veri = azAlan(zarf, "data");
    for (const char *anahtar : {"zelpa_mesaj", "ust_bag_mesaj"})
        if (const QString n = crS(azAlan(veri, anahtar)); !n.isEmpty())
            s.notlar.append(n);
    // Compares with a JSON true exactly, so a number 1 does not add the note.
    if (azAlan(veri, "ust_bag_kaldirildi") == Json(true))
        s.notlar.append(kUstBagNotu);
    co_return s;
}

QCoro::Task<QString> KatalogIstemci::kategoriSil(qint64 id, QString kimlik) const {
    Json govde{{"id", id}};
    const Json zarf = co_await _zarf(QStringLiteral("/kategori-sil"), std::move(govde), std::move(kimlik));
    co_return mesajYoksa(zarf, "Kategori silindi.");
}

QCoro::Task<QString> KatalogIstemci::markaKaydet(bool aktif, QString ad, qint64 id, QString kimlik) const {
    Json govde = markaGovdesi(aktif, ad, id);
    const Json zarf = co_await _zarf(QStringLiteral("/marka"), std::move(govde), std::move(kimlik));
    co_return mesajYoksa(zarf, "Marka kaydedildi.");
}

QCoro::Task<QString> KatalogIstemci::markaSil(qint64 id, QString kimlik) const {
    Json govde{{"id", id}};
    const Json zarf = co_await _zarf(QStringLiteral("/marka-sil"), std::move(govde), std::move(kimlik));
    co_return mesajYoksa(zarf, "Marka silindi.");
}

QCoro::Task<QString> KatalogIstemci::kanalEzme(Ezme ezme, QString kimlik) const {
    Json govde = ezmeGovdesi(ezme);
    std::optional<EtHata> onayIste;
    try {
        const Json zarf = co_await _zarf(QStringLiteral("/kanal-ezme"), std::move(govde), std::move(kimlik));
        co_return mesajYoksa(zarf, "Kaydedildi.");
    } catch (const EtHata &h) {
        // Only a 409 to an unconfirmed request becomes a question. Once onay is set, a further 409
        // passes on as an ordinary error, so the user is not asked again.
        if (ezme.onay || h.kod() != 409)
            throw;
        // Copied out because the caught error ends with the handler, while the throw below needs
        // its contents.
        onayIste = h;
    }
    throw KtOnayGerekli(std::move(*onayIste));
}

KatalogIstemci &katalogIstemciProvider(Kapsayici &oturum) {
    return oturum.al<KatalogIstemci>();
}

// The family's int key is ignored: every key loads the same catalogue. The loader holds a
// reference to the client, which must therefore outlive it.
KatalogSaglayici::KatalogSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = katalogIstemciProvider(oturum)](int) { return c.katalog(); }, etYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(KatalogSaglayici, katalogProvider)

} // namespace tarvix
