// The quotes (moduller/teklif): the detail, the document and line writes, the keyed creations
// (a new quote, a copy, a revision, a new line: the same "istemci_anahtari" within the company
// answers what it made the first time, with "mukerrer" true), the new-quote wizard's data. Every
// route needs its right ("quotes.view", "quotes.create", "quotes.edit", "quotes.delete",
// "quotes.send", "quotes.settings", "quotes.approve"; the owner holds all), else 403 naming it.
// A sent quote answers edits with 409 {"kilit": true}; a quote awaiting approval refuses a status
// past approval with 409 "onay_bekliyor". Other writes with "X-Istek-Kimligi" are carried out
// once per id. POST "/_demo/teklif" {"eski_sunucu": true} makes every quote path an HTML 404, as
// on a server without the module (so does "--teklif-eski-sunucu"); the list with its counts,
// preparers and rights, a quote's revision chain and its PDF (drawn here, 25 lines a page) are
// read here too, the send centre's routes are framed here over teklif_gonderim.cpp (its switches
// "baglanti_yok", also "--teklif-baglantisiz", and "wa_baska_host" of "/_demo/teklif"); "--teklif-sayisi" and
// "--teklif-kalem" size the generated data for the benchmarks.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_teklif.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <algorithm>
#include <memory>

namespace tarvix::demo::teklif {

namespace {

using DurumP = std::shared_ptr<Durum>;

// The document, line and link writes all pass this one rule to tekrarsizYaz. What differs is the
// scope string given with it, such as "alan:12", "kalem:40" or "link-iptal:7", so a new write
// needs a scope name of its own.
const TekrarKurali kIstekler{.belge = QStringLiteral("teklif/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

// These are the rights reported to the client by izinler. A right can be enforced without being
// listed: the catalogue search asks for "depo.view", which is left out here, so a client does not
// learn of it from "izinler".
const std::array<const char *, 7> kHaklar{"quotes.view", "quotes.create",   "quotes.edit",   "quotes.delete",
                                          "quotes.send", "quotes.settings", "quotes.approve"};

// The ownership flags sit under "access" in the user record. A request without a user object, or
// with an "access" that is no object, counts as not the owner instead of failing.
bool sahip(const DemoIstek &i) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
}

// Ownership is tried first, so an owner passes even when the single right is missing from the
// user's own list.
bool yetkili(const DemoIstek &i, const char *hak) {
    return sahip(i) || demoYetkili(i, hak);
}

// The missing right goes out twice: in the message for a person and as "yetenek" for the client,
// which should not have to parse the text.
DemoYanit yetkiYok(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (%1).").arg(QLatin1String(hak)),
                    Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", hak}}}});
}

DemoYanit bulunamadi() {
    return zarfHata(404, QStringLiteral("Teklif bulunamadı."));
}

// The message is empty on purpose of the format: a client recognises this answer by "kilit" or
// "kod" and has to supply its own wording.
DemoYanit kilitli() {
    return zarfHata(409, QString(), Json{{"data", {{"kilit", true}, {"kod", "kilit"}}}});
}

// Reads ids from paths and queries. Text that is not wholly a number, such as "12a" or "12.5", and
// a number too large for 64 bits both give 0, which callers then look up like any other id.
qint64 tam(const QString &s) {
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok ? v : 0;
}

// Body ids may arrive as numbers or as text: 12, 12.7 and " 12 " all give 12, while "12.7", true
// and null give 0. Integers are tested first so that large ones do not pass through a double,
// which is exact only up to 2^53.
qint64 tamJson(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number())
        return qint64(v.get<double>());
    if (v.is_string())
        return tam(QString::fromStdString(v.get<std::string>()).trimmed());
    return 0;
}

// Forms the company part of the creation keys, so equal keys from two companies do not meet. A
// user without a company falls under "0".
QString firma(const DemoIstek &i) {
    return QString::number(i.kullanici.is_object() ? i.kullanici.value("company_id", 0) : 0);
}

// Asks the same yetkili that guards the routes, so the rights a client is shown and the 403
// answers cannot drift apart.
Json izinler(const DemoIstek &i) {
    Json m = Json::object();
    for (const char *h : kHaklar)
        m[h] = yetkili(i, h);
    return m;
}

// A trashed document is still found, because "silindi" is not looked at here; the restore route
// depends on that. A null result means the id is not held at all.
Json *belgeBul(Durum &d, qint64 id) {
    const auto it = d.belgeler.find(id);
    return it == d.belgeler.end() ? nullptr : &it->second;
}

// Indexing the map creates an empty list for an id that has none, so callers can read or append
// without a check. That is also why even reading lines needs a Durum that is not const.
std::vector<Json> &kalemleri(Durum &d, qint64 id) {
    return d.kalemler[id];
}

// The line and the document it belongs to.
std::pair<Json *, Json *> kalemBul(Durum &d, qint64 kalemId) {
    // Line ids are searched across all documents, so they must be unique in the whole store and
    // not just within one quote. The first pointer reaches into a vector and goes stale once that
    // list grows or shrinks. The second can be null on its own, when lines are held for an id with
    // no document, which is why callers test both.
    for (auto &[belgeId, l] : d.kalemler)
        for (Json &k : l)
            if (k.value("id", 0) == kalemId)
                return {&k, belgeBul(d, belgeId)};
    return {nullptr, nullptr};
}

// A copy is sorted, so the stored order and pointers into the stored list stay as they were. Lines
// with the same "sira" keep their stored order, and one without it counts as 0 and comes first.
Json kalemListesi(const std::vector<Json> &l) {
    std::vector<Json> sirali = l;
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const Json &a, const Json &b) { return a.value("sira", 0) < b.value("sira", 0); });
    Json j = Json::array();
    for (const Json &k : sirali)
        j.push_back(kalemSunumu(k));
    return j;
}

// Builds the full answer for the editor. Approval, newer version and view are stored inside the
// document but sent beside it, so they are taken out of the copied header and the stored document
// is left alone.
Json detay(Durum &d, const Json &b, const DemoIstek &i) {
    const qint64 id = b.value("id", 0);
    const std::vector<Json> &l = kalemleri(d, id);
    Json baslik = b;
    baslik.erase("onay");
    baslik.erase("yeni_surum");
    baslik.erase("gorunum");
    Json sonuc{{"belge", baslik},
               {"kalemler", kalemListesi(l)},
               {"hesap", hesapla(l)},
               {"gorunum", b.value("gorunum", d.varsayilanGorunum)},
               {"secenekler", d.secenekler},
               {"durum", {{"kod", b.value("durum_kod", "hazirlik")}}},
               {"izinler", izinler(i)},
               {"sablon", {{"sablon_id", b.value("sablon_id", 0)}, {"motor", b.value("motor", 1)}}}};
    // Left out rather than sent as null when absent, so a client has to test for the key. The same
    // holds for "yeni_surum".
    if (b.contains("onay"))
        sonuc["onay"] = b["onay"];
    if (b.contains("yeni_surum"))
        sonuc["yeni_surum"] = b["yeni_surum"];
    return sonuc;
}

// What a line write answers: the saved line, every line and the new totals; an edit as the
// switch "kalem_yaniti" says, so that each form a server may send can be tried.
DemoYanit kalemYaniti(Durum &d, qint64 belgeId, const Json *kalem, bool mukerrer = false,
                      bool duzenleme = false) {
    const std::vector<Json> &l = kalemleri(d, belgeId);
    // Only edits follow the switch; adding, deleting and reordering get the full form whatever it
    // says.
    const QString bicim = duzenleme ? d.kalemYanitBicimi : QString();
    Json v{{"hesap", hesapla(l)}};
    // The totals are sent in every form. "liste" adds the lines, "satir" adds the one line, the
    // empty form adds both, and "toplam" matches neither test and leaves the totals alone.
    if (bicim.isEmpty() || bicim == u"liste")
        v["kalemler"] = kalemListesi(l);
    if (kalem && (bicim.isEmpty() || bicim == u"satir"))
        v["kalem"] = kalemSunumu(*kalem);
    // Present only on a repeat, unlike the creation answer for documents, which carries the flag
    // both ways.
    if (mukerrer)
        v["mukerrer"] = true;
    return zarfBasari(v);
}

// Document 120 becomes "TKL-", the current year and "-120", or "SZL-" for a contract. The number
// is unique through the id; there is no count that restarts with the year.
std::string yeniNo(qint64 id, bool sozlesme) {
    return (sozlesme ? "SZL-" : "TKL-") + std::to_string(demoBugun().year()) + "-" + std::to_string(id);
}

// The date must stay in the first ten characters in this form: the account list cuts them off and
// parses them to work out a quote's age.
std::string simdi() {
    return std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// A new document from a model: a fresh id and number, "hazirlik", unlocked.
Json yeniBelge(Durum &d, const Json &model, const DemoIstek &i) {
    // Starts from everything the model holds, so a copy keeps its source's customer, texts,
    // template and view, and only the fields set below are fresh. The result is returned and not
    // stored; anahtarli puts it into the map.
    Json b = model;
    const qint64 id = ++d.sonBelgeId;
    b["id"] = id;
    // A new document is the root of its own chain with revision 0. The revision route overwrites
    // both afterwards to join the source's chain.
    b["kok_id"] = id;
    b["revizyon_no"] = 0;
    b["teklif_no"] = yeniNo(id, b.value("belge_turu", "") == "sozlesme");
    b["durum_kod"] = "hazirlik";
    b["kilit"] = false;
    b["silindi"] = false;
    b["hazirlayan"] = i.kullanici.is_object() ? i.kullanici.value("name", "") : "";
    b["olusturma_tarihi"] = simdi();
    b["guncelleme_tarihi"] = simdi();
    // These two belong to the source: its approval does not carry over to the copy, and its link
    // to a newer version would point away from the wrong document.
    b.erase("onay");
    b.erase("yeni_surum");
    return b;
}

// Line ids are looked up across the whole store, so each copied line needs a fresh one; with the
// old id, an edit of the copy could reach the original. "sira" is kept, and with it the order.
void kalemleriKopyala(Durum &d, qint64 kaynak, qint64 hedef) {
    std::vector<Json> kopya = kalemleri(d, kaynak);
    for (Json &k : kopya) {
        k["id"] = ++d.sonKalemId;
        k["teklif_id"] = hedef;
    }
    d.kalemler[hedef] = std::move(kopya);
}

// Answers a first creation and a repeat in the same shape, so a client that retries after a lost
// answer can go on with the id without treating the case apart.
DemoYanit yeniBelgeYaniti(const Json &b, bool mukerrer) {
    return zarfBasari(
        {{"id", b.value("id", 0)}, {"teklif_no", b.value("teklif_no", "")}, {"mukerrer", mukerrer}},
        mukerrer ? QStringLiteral("Bu istek daha önce işlendi.") : QStringLiteral("Teklif oluşturuldu."));
}

// A keyed creation: the key used before in the company answers its first document again.
DemoYanit anahtarli(Durum &d, const DemoIstek &i, const std::function<Json()> &olustur) {
    // A key that is missing, not text or only spaces becomes empty, which turns the protection
    // against repeats off.
    const QString anahtar = QString::fromStdString(i.alan("istemci_anahtari").is_string()
                                                       ? i.alan("istemci_anahtari").get<std::string>()
                                                       : std::string())
                                .trimmed();
    // Company 3 with the key "abc" gives "3|abc". New quotes, copies and revisions share this one
    // map, so a client must use a different key for each creation, whichever of those routes it
    // calls.
    const QString k = firma(i) + u'|' + anahtar;
    // On a repeat olustur is not run at all, so a revision does not change its source a second
    // time. If the document made first has since been deleted for good, the lookup fails and the
    // key creates and records a new one.
    if (!anahtar.isEmpty())
        if (const auto it = d.belgeAnahtarlari.constFind(k); it != d.belgeAnahtarlari.constEnd())
            if (const Json *b = belgeBul(d, *it))
                return yeniBelgeYaniti(*b, true);
    // The callback may change other state, such as the source of a revision, so it is called only
    // once the repeat has been ruled out.
    Json b = olustur();
    // Null is the callback's way of saying that no customer matched. Only the new-quote route
    // returns it; copies and revisions have checked their source beforehand.
    if (b.is_null())
        return zarfHata(422, QStringLiteral("Müşteri seçin."),
                        Json{{"data", {{"hatalar", {{"cari_id", "Müşteri seçin."}}}}}});
    const qint64 id = b.value("id", 0);
    d.belgeler[id] = b;
    // Without this entry the quote would exist but be absent from the account module's quote tab.
    d.cariListesinde.insert(id);
    // Recorded only after the document is stored, so a refused creation does not use up its key
    // and can be sent again once corrected.
    if (!anahtar.isEmpty())
        d.belgeAnahtarlari.insert(k, id);
    return yeniBelgeYaniti(b, false);
}

// Copied into each handler. The state is shared through the pointer, so all routes see the same
// data and the last handler keeps it alive; the server is a bare pointer and must outlive its
// routes.
struct Baglam {
    DemoSunucu *sunucu;
    DurumP d;
};

// The frame of every quote route: the old-server switch, the generated documents, the right.
DemoIsleyici rota(Baglam b, const char *hak, std::function<DemoYanit(Durum &, const DemoIstek &)> is) {
    // The handler keeps "hak" as a bare pointer for as long as the route exists, so callers should
    // pass a string literal and not a temporary's text.
    return [b, hak, is](const DemoIstek &i) {
        // Comes ahead of the rights check, so a user without the right also sees the plain 404
        // page. The body is HTML and not the usual JSON envelope, which is what a client must cope
        // with on such a server.
        if (b.d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        // Registration only sets the sizes; the documents are asked for here, before any handler
        // looks one up.
        uret(*b.d, b.sunucu->veri());
        if (!yetkili(i, hak))
            return yetkiYok(hak);
        // The list version goes up before the handler runs, and so also when the write is then
        // refused or, as with the "kontrol" route, is only a check.
        if (i.yontem != u"GET")
            ++b.d->listeSurumu;
        return is(*b.d, i);
    };
}

// A write on one document: found, its right, not locked when it edits, and carried out once per
// request id when the request carries one.
using BelgeIsi = std::function<DemoYanit(Durum &, Json &, const DemoIstek &)>;
DemoIsleyici belgeYazma(Baglam b, const QString &tur, const char *hak, bool duzenleme, BelgeIsi is) {
    return rota(b, hak, [b, tur, duzenleme, is](Durum &d, const DemoIstek &i) {
        // The document is looked up once and handed on by reference, so the individual writes need
        // no "not found" branch of their own.
        Json *belge = belgeBul(d, tam(i.parametre(QStringLiteral("id"))));
        if (!belge)
            return bulunamadi();
        // Only writes registered as edits stop at the lock. The note, status, delete, restore and
        // send routes pass false, because they must still work on a quote that has been sent.
        if (duzenleme && belge->value("kilit", false))
            return kilitli();
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(d, *belge, i);
        // The write name and the document id form the scope, for instance "sil:12". The callback
        // borrows locals by reference, so it must be run before this handler returns and not kept
        // for later.
        return tekrarsizYaz(b.sunucu->veri(), kIstekler, tur + u':' + i.parametre(QStringLiteral("id")),
                            kimlik, i, QString(), [&] { return is(d, *belge, i); });
    });
}

using KalemIsi = std::function<DemoYanit(Durum &, Json &, Json &, const DemoIstek &)>;
DemoIsleyici kalemYazma(Baglam b, const QString &tur, KalemIsi is) {
    return rota(b, "quotes.edit", [b, tur, is](Durum &d, const DemoIstek &i) {
        // The path names only the line; its document is found through the list that holds it,
        // which gives the lock to test and the date to update.
        auto [kalem, belge] = kalemBul(d, tam(i.parametre(QStringLiteral("kid"))));
        if (!kalem || !belge)
            return zarfHata(404, QStringLiteral("Kalem bulunamadı."));
        // Line writes have no way round the lock, unlike document writes, where each route
        // chooses.
        if (belge->value("kilit", false))
            return kilitli();
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(d, *kalem, *belge, i);
        // Plain pointers stand in for the structured bindings because a C++17 lambda cannot
        // capture those.
        Json *k = kalem, *bl = belge;
        return tekrarsizYaz(b.sunucu->veri(), kIstekler, tur + u':' + i.parametre(QStringLiteral("kid")),
                            kimlik, i, QString(), [&] { return is(d, *k, *bl, i); });
    });
}

// Called by each write after its checks, so a refused request leaves the date alone. The creation
// date, from which the account tab counts days, is not affected.
void dokun(Json &belge) {
    belge["guncelleme_tarihi"] = simdi();
}

// Statuses a quote awaiting a manager's approval may still take.
bool onayBeklerkenSerbest(const std::string &kod) {
    // From "onay_bekliyor" a quote can be approved, taken back to "hazirlik", cancelled or left
    // waiting. A jump to "gonderildi", for example, is refused.
    return kod == "onay_bekliyor" || kod == "onaylandi" || kod == "hazirlik" || kod == "iptal";
}

// A status outside this list is answered with 422. A new code also needs a label in cariEtiketi,
// which otherwise shows "Taslak". The size must match the entries: too few would leave null
// pointers for the std::string comparison to meet.
const std::array<const char *, 17> kDurumKodlari{
    "hazirlik",   "hazir",         "kazanildi",  "potansiyel", "ertelendi",    "kaybedildi",
    "iptal",      "onay_bekliyor", "onaylandi",  "gonderildi", "goruntulendi", "revizyon",
    "reddedildi", "suresi_doldu",  "sozlesmeye", "imzalandi",  "arsiv"};

// The header fields the "alan" route may write, all stored as text. Status, lock, number, ids and
// currency are kept out because their own routes check them or change other data along with them.
// The size must match the entries here too.
const std::array<const char *, 22> kMetinAlanlari{
    "baslik",        "giris",        "ic_not",     "odeme_plani",       "teslim_sekli",
    "gecerlilik",    "ticari_kosul", "notlar",     "gecerlilik_tarihi", "unvan",
    "teklif_baslik", "giris_yazisi", "tarih",      "gecerlilik_bitis",  "cari_kisi",
    "cari_mail",     "cari_tel",     "cari_adres", "banka_baslik",      "tl_iban",
    "euro_iban",     "dolar_iban"};

// The labels the account module's quote tab shows.
const char *cariEtiketi(const std::string &kod) {
    static const std::map<std::string, const char *> kEtiketler{{"hazirlik", "Taslak"},
                                                                {"hazir", "Hazır"},
                                                                {"kazanildi", "Kazanıldı"},
                                                                {"potansiyel", "Potansiyel"},
                                                                {"ertelendi", "Ertelendi"},
                                                                {"kaybedildi", "Kaybedildi"},
                                                                {"iptal", "İptal"},
                                                                {"onay_bekliyor", "Onay bekliyor"},
                                                                {"onaylandi", "Onaylandı"},
                                                                {"gonderildi", "Gönderildi"},
                                                                {"goruntulendi", "Görüntülendi"},
                                                                {"revizyon", "Revizyon"},
                                                                {"reddedildi", "Reddedildi"},
                                                                {"suresi_doldu", "Süresi doldu"},
                                                                {"sozlesmeye", "Sözleşmeye döndü"},
                                                                {"imzalandi", "İmzalandı"},
                                                                {"arsiv", "Arşiv"}};
    // An unknown or empty code falls back to the draft label, so the tab has text to show for
    // every quote.
    const auto it = kEtiketler.find(kod);
    return it == kEtiketler.end() ? "Taslak" : it->second;
}

// What the account module lists of an account's quotes: those of its own list and those made
// since, trashed ones aside, each with its total in its currency.
class CariTeklifleri final : public DemoTeklifler {
public:
    // Gives the account module its view of the same state the routes use, so a quote created or
    // changed there appears without any copying between modules.
    explicit CariTeklifleri(Baglam b) : b_(std::move(b)) {}
    QList<Json> cariTeklifleri(qint64 cariId) override {
        Durum &d = *b_.d;
        // This call comes straight from another module and not through rota, so it has to see to
        // the generated documents itself. Rights are not checked here.
        uret(d, b_.sunucu->veri());
        QList<Json> l;
        for (const qint64 id : d.cariListesinde) {
            const Json *t = belgeBul(d, id);
            // The null test is needed because permanent deletion removes the document but leaves
            // its id in cariListesinde.
            if (!t || t->value("cari_id", 0) != cariId || t->value("silindi", false))
                continue;
            const std::string para = t->value("para_birimi", "TRY");
            // Totals come per currency and the quote's own is picked; with no total in that
            // currency, as for a quote without lines, the amount is 0.
            const Json toplam = hesapla(kalemleri(d, id))["para"].value(para, Json::object());
            // Only the date part is parsed, so a quote made late yesterday counts as one day old
            // today whatever the hour.
            const QDate gun =
                QDate::fromString(QString::fromStdString(t->value("olusturma_tarihi", "")).left(10),
                                  QStringLiteral("yyyy-MM-dd"));
            // "gun_once" is held at 0 for a creation date in the future or one that cannot be
            // read: three days ago gives 3, tomorrow gives 0.
            l << Json{{"id", id},
                      {"cari_id", cariId},
                      {"teklif_no", t->value("teklif_no", "")},
                      {"baslik", t->value("baslik", "")},
                      {"gun_once", gun.isValid() ? std::max<qint64>(0, gun.daysTo(demoBugun())) : 0},
                      {"durum", cariEtiketi(t->value("durum_kod", ""))},
                      {"para_birimi", para},
                      {"tutar", toplam.value("toplam", 0.0)}};
        }
        return l;
    }

private:
    Baglam b_;
};

} // namespace

// Offers the frame above beyond the anonymous namespace, so routes registered with the same state
// also obey the old-server switch, the rights and the list version.
DemoIsleyici teklifRotasi(DemoSunucu &s, std::shared_ptr<Durum> d, const char *hak,
                          std::function<DemoYanit(Durum &, const DemoIstek &)> is) {
    return rota(Baglam{&s, std::move(d)}, hak, std::move(is));
}

bool teklifYetkili(const DemoIstek &i, const char *hak) {
    return yetkili(i, hak);
}

// One state object is made here and shared by every route, the sub-registrations and the account
// provider. The start-up settings are copied into it first, before anything that could be called
// exists.
void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    d->uretilecek = s.ayarlar().teklifSayisi;
    // Zero or less keeps the defaults Durum comes with. A given contract count also enlarges the
    // library, so the two are measured at size together.
    if (s.ayarlar().teklifSozlesme > 0) {
        d->sozlesmeSayisi = s.ayarlar().teklifSozlesme;
        d->kutuphaneAdedi = 2000;
    }
    d->ekKalem = s.ayarlar().teklifKalem;
    d->katalog.adet = s.ayarlar().teklifKatalog;
    d->eskiSunucu = s.ayarlar().teklifEskiSunucu;
    d->baglantiYok = s.ayarlar().teklifBaglantisiz;
    const Baglam b{&s, d};
    // The provider holds the same Baglam as the routes, so the account tab and the quote pages
    // read one set of documents.
    s.teklifKoy(std::make_shared<CariTeklifleri>(b));
    // These get the same shared state, so a change made through their routes is seen by the ones
    // below and the other way round.
    sozlesmeleriKaydet(s, d);
    sablonlariKaydet(s, d);
    tanimlariKaydet(s, d);
    katalogEkraniniKaydet(s, d);

    // The user records are passed along for the preparers, and the rights travel in the same
    // answer, so the list page needs no second request.
    s.yol("GET", "/teklif/belgeler", rota(b, "quotes.view", [b](Durum &d, const DemoIstek &i) {
              return zarfBasari(listeSayfasi(
                  d, i.sorgu, b.sunucu->veri().belge(QStringLiteral("kullanicilar")), izinler(i)));
          }));
    // Success is the bare PDF, failure the usual JSON envelope, so a client has to look at the
    // status or type before saving the body.
    s.yol("GET", "/teklif/belgeler/:id/pdf", rota(b, "quotes.view", [](Durum &d, const DemoIstek &i) {
              const Json *belge = belgeBul(d, tam(i.parametre(QStringLiteral("id"))));
              return belge ? DemoYanit::ham(pdfCiz(d, *belge), "application/pdf") : bulunamadi();
          }));
    // A null chain stands for an unknown document; it becomes a 404 here so that an empty success
    // is not mistaken for a quote without revisions.
    s.yol("GET", "/teklif/belgeler/:id/revizyonlar", rota(b, "quotes.view", [](Durum &d, const DemoIstek &i) {
              const Json zincir = revizyonZinciri(d, tam(i.parametre(QStringLiteral("id"))));
              return zincir.is_null() ? bulunamadi() : zarfBasari(zincir);
          }));
    s.yol("GET", "/teklif/belgeler/:id", rota(b, "quotes.view", [](Durum &d, const DemoIstek &i) {
              const Json *belge = belgeBul(d, tam(i.parametre(QStringLiteral("id"))));
              return belge ? zarfBasari(detay(d, *belge, i)) : bulunamadi();
          }));

    // Also answers without a customer: an absent or unknown "cari_id" gives a null "cari" and
    // empty lists, while document types and defaults are still filled in.
    s.yol("GET", "/teklif/sihirbaz", rota(b, "quotes.create", [b](Durum &d, const DemoIstek &i) {
              const qint64 cariId = tam(i.sorguDegeri(QStringLiteral("cari_id")));
              Json cari = nullptr;
              for (const Json &c : b.sunucu->veri().belge(QStringLiteral("cariler")))
                  if (c.value("id", 0) == cariId)
                      cari = c;
              Json kisiler = Json::array(), adresler = Json::array();
              if (cari.is_object()) {
                  kisiler = cari.value("iletisim_kisileri", Json::array());
                  // Address ids are derived and not stored: customer 12 has 1200 for the head
                  // office and 1201, 1202 and so on for its branches. The scheme leaves room for
                  // 99 branches before the next customer's range.
                  adresler.push_back({{"id", cariId * 100},
                                      {"baslik", "Merkez"},
                                      {"adres", cari.value("adres", "")},
                                      {"ilce", cari.value("ilce", "")},
                                      {"sehir", cari.value("sehir", "")}});
                  int n = 1;
                  for (const Json &sube : cari.value("subeler", Json::array())) {
                      // The branch is copied before its id is set, so the stored customer record
                      // keeps its own.
                      Json a = sube;
                      a["id"] = cariId * 100 + n++;
                      adresler.push_back(a);
                  }
              }
              Json turler = Json::array();
              // Contracts are a document type too but are not offered here, since this wizard
              // makes quotes.
              for (const Json &t : d.secenekler.value("belge_turleri", Json::array()))
                  if (t.value("kod", "") != "sozlesme")
                      turler.push_back(t);
              Json varsayilan = Json::object();
              // Only the title of the entry marked as default is sent for each field. A field
              // without such an entry is left out, and with several marked the last one wins.
              for (const char *alan : {"odeme_plani", "teslim_sekli", "gecerlilik", "ticari_kosul"})
                  for (const Json &sec : d.secenekler.value(alan, Json::array()))
                      if (sec.value("varsayilan", false))
                          varsayilan[alan] = {{"baslik", sec.value("baslik", "")}};
              return zarfBasari({{"cari", cari.is_object() ? Json{{"id", cariId},
                                                                  {"unvan", cari.value("unvan", "")},
                                                                  {"baslik", cari.value("baslik", "")}}
                                                           : Json(nullptr)},
                                 {"kisiler", kisiler},
                                 {"adresler", adresler},
                                 {"belge_turleri", turler},
                                 {"varsayilanlar", varsayilan}});
          }));

    s.yol("POST", "/teklif/belgeler", rota(b, "quotes.create", [b](Durum &d, const DemoIstek &i) {
              return anahtarli(d, i, [&]() -> Json {
                  // Accepts the id as a number or as text; anything unreadable becomes 0 and ends
                  // in the same answer as an unknown customer.
                  const qint64 cariId = tamJson(i.alan("cari_id"));
                  const Json *cari = nullptr;
                  for (const Json &c : b.sunucu->veri().belge(QStringLiteral("cariler")))
                      if (c.value("id", 0) == cariId)
                          cari = &c;
                  // Returning before yeniBelge is called means a refused request uses up no
                  // document id, so no gap appears in the numbers.
                  if (!cari)
                      return nullptr;
                  // Defaults first, then the request's values over them. The customer's name comes
                  // from the record, and neither it nor "cari_id" is in the list copied below, so
                  // the body cannot make the two disagree.
                  Json model{{"belge_turu", "urun_teklifi"},
                             {"cari_id", cariId},
                             {"unvan", cari->value("unvan", "")},
                             {"baslik", ""},
                             {"giris", ""},
                             {"ic_not", ""},
                             {"para_birimi", "TRY"},
                             {"kdv_modu", "haric"},
                             {"sablon_id", 61},
                             {"motor", 1},
                             {"banner_id", 51}};
                  // A null or missing field leaves the default in place. An empty string is a
                  // value and does replace it.
                  for (const char *alan :
                       {"belge_turu", "baslik", "giris", "para_birimi", "kisi_id", "adres_id", "odeme_plani",
                        "teslim_sekli", "gecerlilik", "ticari_kosul", "ic_not"})
                      if (!i.alan(alan).is_null())
                          model[alan] = i.alan(alan);
                  // The wizard's names of the same fields.
                  for (const auto &[wizard, alan] :
                       {std::pair{"teklif_baslik", "baslik"}, std::pair{"cari_kisi_id", "kisi_id"},
                        std::pair{"cari_adres_id", "adres_id"}})
                      if (!i.alan(wizard).is_null())
                          model[alan] = i.alan(wizard);
                  // The editor reads the header under its own keys (as the seeded documents hold
                  // them): the title, the date and the end of the validity, 15 days by default.
                  model["teklif_baslik"] = model["baslik"].is_string() ? model["baslik"] : Json("");
                  // The date of issue and the end of validity are set by the server and replace
                  // whatever the model held.
                  model["tarih"] = std8(demoBugun().toString(Qt::ISODate));
                  model["gecerlilik_bitis"] = std8(demoBugun().addDays(15).toString(Qt::ISODate));
                  // This text and the 15 days added above describe the same default, so they have
                  // to be changed together.
                  if (!model.contains("gecerlilik"))
                      model["gecerlilik"] = "15 gün";
                  return yeniBelge(d, model, i);
              });
          }));

    // Both routes copy a document and its lines; the revision does the same and then ties the two
    // together. The flag is captured by value because the handlers outlive the loop.
    for (const char *islem : {"kopyala", "revizyon"}) {
        const bool revizyon = std::string_view(islem) == "revizyon";
        s.yol("POST", QStringLiteral("/teklif/belgeler/:id/%1").arg(QLatin1String(islem)),
              rota(b, "quotes.create", [revizyon](Durum &d, const DemoIstek &i) {
                  const qint64 kaynakId = tam(i.parametre(QStringLiteral("id")));
                  Json *kaynak = belgeBul(d, kaynakId);
                  if (!kaynak)
                      return bulunamadi();
                  // Contracts are refused with a code and no message. The source's lock is not
                  // tested, so a sent quote can still be copied or revised.
                  if (kaynak->value("belge_turu", "") == "sozlesme")
                      return zarfHata(409, QString(), Json{{"data", {{"kod", "sozlesme_kapsam_disi"}}}});
                  return anahtarli(d, i, [&]() -> Json {
                      // The source pointer stays good throughout, as the new document enters the
                      // map only after this callback has returned.
                      Json yeni = yeniBelge(d, *kaynak, i);
                      const qint64 yeniId = yeni.value("id", 0);
                      // Besides naming the new version, a revision retires the old one: it is
                      // locked, gets the status "revizyon" and points to its successor. A plain
                      // copy leaves the source unchanged.
                      if (revizyon) {
                          const qint64 no = kaynak->value("revizyon_no", 0) + 1;
                          std::string temel = kaynak->value("teklif_no", "");
                          // An earlier suffix is cut before the new one is added, so suffixes do
                          // not pile up: a number ending "-120" becomes "-120-R1", and revising
                          // that gives "-120-R2", not "-120-R1-R2".
                          if (const auto r = temel.rfind("-R"); r != std::string::npos)
                              temel.resize(r);
                          yeni["revizyon_no"] = no;
                          // The root is inherited and not set to the source, so all versions of a
                          // quote share one "kok_id" however long the chain grows.
                          yeni["kok_id"] = kaynak->value("kok_id", kaynakId);
                          yeni["teklif_no"] = temel + "-R" + std::to_string(no);
                          (*kaynak)["kilit"] = true;
                          (*kaynak)["durum_kod"] = "revizyon";
                          (*kaynak)["yeni_surum"] = {{"id", yeniId}, {"teklif_no", yeni["teklif_no"]}};
                      }
                      kalemleriKopyala(d, kaynakId, yeniId);
                      return yeni;
                  });
              }));
    }

    // A new line, keyed: the same key answers the line it made first.
    s.yol("POST", "/teklif/belgeler/:id/kalemler", rota(b, "quotes.edit", [](Durum &d, const DemoIstek &i) {
              // Uses rota directly and not belgeYazma, because repeats are caught by the key in
              // the body and not by the request id header.
              const qint64 id = tam(i.parametre(QStringLiteral("id")));
              Json *belge = belgeBul(d, id);
              if (!belge)
                  return bulunamadi();
              if (belge->value("kilit", false))
                  return kilitli();
              const Json a = i.alan("istemci_anahtari");
              const QString anahtar =
                  a.is_string() ? QString::fromStdString(a.get<std::string>()).trimmed() : QString();
              const QString k = firma(i) + u'|' + anahtar;
              // A repeat answers with the document that really holds the line, even if the path
              // names another. When the line has since been deleted, the search comes back empty
              // and a new line is made under the same key.
              if (!anahtar.isEmpty())
                  if (const auto it = d.kalemAnahtarlari.constFind(k); it != d.kalemAnahtarlari.constEnd())
                      if (auto [kalem, sahibi] = kalemBul(d, *it); kalem && sahibi)
                          return kalemYaniti(d, sahibi->value("id", 0), kalem, true);
              Json kalem = yeniKalem(d, id, i.govdeJson);
              // The id is read before the line is moved into the list, after which "kalem" may no
              // longer be used.
              const qint64 kalemId = kalem.value("id", 0);
              kalemleri(d, id).push_back(std::move(kalem));
              if (!anahtar.isEmpty())
                  d.kalemAnahtarlari.insert(k, kalemId);
              dokun(*belge);
              // The answer is given the stored line, taken again from the list, since appending
              // may have moved the earlier entries.
              return kalemYaniti(d, id, &kalemleri(d, id).back());
          }));

    s.yol("POST", "/teklif/kalemler/:kid",
          kalemYazma(b, QStringLiteral("kalem"), [](Durum &d, Json &k, Json &belge, const DemoIstek &i) {
              // Any field sent is written as it is, so a partial body changes just what it names.
              // "id" and "teklif_id" are skipped because they tie the line to its document. A body
              // that is no object changes nothing but the date.
              if (i.govdeJson.is_object())
                  for (auto it = i.govdeJson.begin(); it != i.govdeJson.end(); ++it)
                      if (it.key() != "id" && it.key() != "teklif_id")
                          k[it.key()] = it.value();
              dokun(belge);
              // The last argument marks this as an edit, the one case in which the "kalem_yaniti"
              // switch shapes the answer.
              return kalemYaniti(d, belge.value("id", 0), &k, false, true);
          }));
    s.yol("POST", "/teklif/kalemler/:kid/sil",
          kalemYazma(b, QStringLiteral("kalem-sil"), [](Durum &d, Json &k, Json &belge, const DemoIstek &) {
              // Both ids are copied out first: the line passed in lives in the list being erased
              // from, and its reference means nothing afterwards.
              const qint64 kalemId = k.value("id", 0), belgeId = belge.value("id", 0);
              std::vector<Json> &l = kalemleri(d, belgeId);
              l.erase(std::remove_if(l.begin(), l.end(),
                                     [&](const Json &x) { return x.value("id", 0) == kalemId; }),
                      l.end());
              dokun(belge);
              // No single line is left to report, so the answer has the lines and the totals. The
              // remaining "sira" values keep their gap, which does not disturb the sorting.
              return kalemYaniti(d, belgeId, nullptr);
          }));
    // A picture: a multipart "gorsel" (PNG, JPEG or WEBP by its bytes, at most 5 MiB) kept here
    // under a new name, so a line's address changes with each upload; {"islem": "kaldir"} removes
    // it and "otomatik" goes back to the card's picture.
    s.yol(
        "POST", "/teklif/kalemler/:kid/gorsel",
        kalemYazma(b, QStringLiteral("kalem-gorsel"), [](Durum &d, Json &k, Json &belge, const DemoIstek &i) {
            const std::string islem = i.alan("islem").is_string() ? i.alan("islem").get<std::string>() : "";
            const std::string kimlik = std::to_string(k.value("id", 0));
            // The flag records that the picture was taken away deliberately, which two empty
            // addresses alone would not tell.
            if (islem == "kaldir") {
                k["gorsel_url"] = "";
                k["res_url"] = "";
                k["res_kaldirildi"] = true;
            } else if (islem == "otomatik") {
                // The address is built from the product code, so a line with code "ABC" gets
                // "ABC.png". A line without one uses its own id, as in "kalem-45.png".
                const std::string kod = k.value("urun_kodu", "");
                k["gorsel_url"] = "/demo/teklif-gorsel/" + (kod.empty() ? "kalem-" + kimlik : kod) + ".png";
                k["res_url"] = "";
                k["res_kaldirildi"] = false;
            } else {
                // A body that is not multipart gives no parts and ends in the same 422 as a
                // missing file. A part counts only with a file name, so a plain form field called
                // "gorsel" is not taken for a picture.
                const std::optional<QList<DemoParca>> parcalar = cokParca(i);
                const DemoParca *dosya = nullptr;
                for (const DemoParca &p : parcalar ? *parcalar : QList<DemoParca>())
                    if (p.ad == u"gorsel" && p.dosyaAdi)
                        dosya = &p;
                if (!dosya)
                    return zarfHata(422, QStringLiteral("Görsel dosyası gönderilmedi."));
                const QByteArray tur = resimTuru(dosya->veri);
                // GIF is recognised by its bytes but not accepted, so it needs a test of its own
                // beside the unknown types.
                if (tur.isEmpty() || tur == "image/gif")
                    return zarfHata(422, QStringLiteral("Görsel JPG, PNG ya da WEBP olmalı."));
                // The limit is 5,242,880 bytes, and a file of exactly that size still passes.
                if (dosya->veri.size() > 5 * 1024 * 1024)
                    return zarfHata(422, QStringLiteral("Görsel en fazla 5 MB olabilir."));
                const QString ad =
                    QStringLiteral("y%1-%2.%3")
                        .arg(QString::fromStdString(kimlik))
                        .arg(++d.sonGorsel)
                        .arg(tur == "image/jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(tur.mid(6)));
                // Pictures replaced earlier stay in the map, so an address handed out before goes
                // on working.
                d.gorseller.insert(ad, dosya->veri);
                k["res_url"] = "/demo/teklif-gorsel/" + std8(ad);
                k["res_kaldirildi"] = false;
            }
            dokun(belge);
            // An uploaded picture takes precedence over the automatic one. After a removal both
            // are empty, and so is the address returned.
            const Json adres = k.value("res_url", "").empty() ? k["gorsel_url"] : k["res_url"];
            return zarfBasari({{"res_url", adres}, {"res_kaldirildi", k["res_kaldirildi"]}});
        }));
    // The pictures by the relative addresses the lines carry, open as a web server's files are.
    s.kokYol("GET", "/demo/teklif-gorsel/:ad", [b](const DemoIstek &i) {
        const QString ad = i.parametre(QStringLiteral("ad"));
        const auto it = b.d->gorseller.constFind(ad);
        // The type follows from the extension, which the upload chose from the bytes; JPEG is what
        // remains after the other two.
        if (it != b.d->gorseller.constEnd())
            return DemoYanit::ham(*it, ad.endsWith(u".png")    ? "image/png"
                                       : ad.endsWith(u".webp") ? "image/webp"
                                                               : "image/jpeg");
        // Names starting with "y" belong to uploads, so one that is not held is gone and gets a
        // 404. Other ".png" names are drawn on request and need no stored file.
        if (!ad.endsWith(u".png") || ad.startsWith(u'y'))
            return DemoYanit::ham("yok", "text/plain", 404);
        return DemoYanit::ham(otomatikGorsel(ad), "image/png");
    });
    // The warehouse right does not decide whether the search runs; it is passed on as a flag for
    // katalogAra to act on.
    s.yol("GET", "/teklif/katalog/ara", rota(b, "quotes.view", [b](Durum &d, const DemoIstek &i) {
              return katalogAra(d, b.sunucu->stok(), i, yetkili(i, "depo.view"));
          }));

    s.yol("POST", "/teklif/belgeler/:id/kalemler/sirala",
          belgeYazma(b, QStringLiteral("sirala"), "quotes.edit", true,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         const qint64 id = belge.value("id", 0);
                         int n = 0;
                         for (const Json &kid : i.alan("sira").is_array() ? i.alan("sira") : Json::array()) {
                             ++n;
                             for (Json &k : kalemleri(d, id))
                                 if (k.value("id", 0) == tamJson(kid))
                                     k["sira"] = n;
                         }
                         dokun(belge);
                         return kalemYaniti(d, id, nullptr);
                     }));
    s.yol("POST", "/teklif/belgeler/:id/kalemler/para",
          belgeYazma(b, QStringLiteral("para"), "quotes.edit", true,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         const Json p = i.alan("para_birimi");
                         // A missing, empty or non-text currency means "TRY".
                         const std::string para =
                             p.is_string() && !p.get<std::string>().empty() ? p.get<std::string>() : "TRY";
                         // Lines and header change together, because the account tab looks for the
                         // total under the header's currency. Only the code is replaced; prices
                         // are not converted.
                         for (Json &k : kalemleri(d, belge.value("id", 0)))
                             k["para_birimi"] = para;
                         belge["para_birimi"] = para;
                         dokun(belge);
                         return kalemYaniti(d, belge.value("id", 0), nullptr);
                     }));
    s.yol("POST", "/teklif/belgeler/:id/kalemler/kdv",
          belgeYazma(b, QStringLiteral("kdv"), "quotes.edit", true,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         // Only a JSON true counts; the text "true" or the number 1 means tax
                         // excluded. The choice is written to each line and to the header, so the
                         // two agree.
                         const bool dahil = i.alan("dahil") == Json(true);
                         for (Json &k : kalemleri(d, belge.value("id", 0)))
                             k["vergi_dahil"] = dahil;
                         belge["kdv_modu"] = dahil ? "dahil" : "haric";
                         dokun(belge);
                         return kalemYaniti(d, belge.value("id", 0), nullptr);
                     }));

    s.yol("POST", "/teklif/belgeler/:id/alan",
          belgeYazma(
              b, QStringLiteral("alan"), "quotes.edit", true, [](Durum &, Json &belge, const DemoIstek &i) {
                  const std::string alan =
                      i.alan("alan").is_string() ? i.alan("alan").get<std::string>() : "";
                  // The name is checked before anything is written, so this route cannot reach the
                  // lock, the status or an id.
                  if (std::find(kMetinAlanlari.begin(), kMetinAlanlari.end(), alan) == kMetinAlanlari.end())
                      return zarfHata(422, QStringLiteral("Bu alan değiştirilemez."));
                  // A value that is not text empties the field, so null is a way to clear it. Text
                  // is trimmed, and the answer carries what was stored, for the editor to take
                  // over.
                  const Json deger = i.alan("deger");
                  belge[alan] = deger.is_string()
                                    ? QString::fromStdString(deger.get<std::string>()).trimmed().toStdString()
                                    : std::string();
                  // The list shows "baslik", the editor edits "teklif_baslik": one title.
                  if (alan == "teklif_baslik")
                      belge["baslik"] = belge[alan];
                  else if (alan == "baslik")
                      belge["teklif_baslik"] = belge[alan];
                  dokun(belge);
                  return zarfBasari({{"alan", alan}, {"deger", belge[alan]}});
              }));
    // Open on a locked quote as well, since it is registered as no edit. The same "ic_not" sent
    // through the "alan" route does stop at the lock.
    s.yol("POST", "/teklif/belgeler/:id/not",
          belgeYazma(b, QStringLiteral("not"), "quotes.edit", false,
                     [](Durum &, Json &belge, const DemoIstek &i) {
                         belge["ic_not"] = i.alan("not").is_string() ? i.alan("not") : Json("");
                         dokun(belge);
                         return zarfBasari({{"ic_not", belge["ic_not"]}});
                     }));
    // The right of a status change is decided by its target: approval needs "quotes.approve".
    s.yol("POST", "/teklif/belgeler/:id/durum",
          belgeYazma(
              b, QStringLiteral("durum"), "quotes.edit", false, [](Durum &, Json &belge, const DemoIstek &i) {
                  // The tests run from the code itself to the right and then to the present
                  // status, so an unknown code is a 422 whatever the user may do.
                  const std::string kod =
                      i.alan("durum_kod").is_string() ? i.alan("durum_kod").get<std::string>() : "";
                  if (std::find(kDurumKodlari.begin(), kDurumKodlari.end(), kod) == kDurumKodlari.end())
                      return zarfHata(422, QStringLiteral("Geçersiz durum."));
                  // Comes on top of "quotes.edit", which the frame has already demanded; both are
                  // needed to approve.
                  if (kod == "onaylandi" && !yetkili(i, "quotes.approve"))
                      return yetkiYok("quotes.approve");
                  if (belge.value("durum_kod", "") == "onay_bekliyor" && !onayBeklerkenSerbest(kod))
                      return zarfHata(409, QString(), Json{{"data", {{"kod", "onay_bekliyor"}}}});
                  // Only the status changes here; the lock is left as it was, whichever status is
                  // chosen.
                  belge["durum_kod"] = kod;
                  // The approval record is marked only where one exists, because indexing a
                  // document without it would create one.
                  if (kod == "onaylandi" && belge.contains("onay"))
                      belge["onay"]["onayli"] = true;
                  dokun(belge);
                  return zarfBasari({{"durum_kod", kod}});
              }));
    s.yol("POST", "/teklif/belgeler/:id/sablon",
          belgeYazma(b, QStringLiteral("sablon"), "quotes.edit", true,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         // The id is stored even when no template in the options has it; then the
                         // texts simply stay as they are. A template that does match overwrites
                         // texts already edited in the quote.
                         belge["sablon_id"] = tamJson(i.alan("sablon_id"));
                         // A template that carries its own introduction and notes replaces them.
                         for (const Json &s : d.secenekler.value("sablonlar", Json::array()))
                             if (s.value("id", Json()) == belge["sablon_id"])
                                 for (const char *alan : {"giris_yazisi", "notlar"})
                                     if (s.contains(alan))
                                         belge[alan] = s[alan];
                         dokun(belge);
                         return zarfBasari({{"sablon_id", belge["sablon_id"]}});
                     }));
    s.yol("POST", "/teklif/belgeler/:id/ust-bilgi",
          belgeYazma(b, QStringLiteral("ust-bilgi"), "quotes.edit", true,
                     [](Durum &, Json &belge, const DemoIstek &i) {
                         // A missing or unreadable id is stored as 0 and not refused.
                         belge["banner_id"] = tamJson(i.alan("banner_id"));
                         dokun(belge);
                         return zarfBasari({{"banner_id", belge["banner_id"]}});
                     }));
    // Saving the view as the company's default needs "quotes.settings" as well.
    s.yol("POST", "/teklif/belgeler/:id/gorunum",
          belgeYazma(b, QStringLiteral("gorunum"), "quotes.edit", true,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         const bool varsayilan = i.alan("varsayilan") == Json(true);
                         // Checked before the first write, so a user without the right does not
                         // end up with the view saved on the document and only the default
                         // refused.
                         if (varsayilan && !yetkili(i, "quotes.settings"))
                             return yetkiYok("quotes.settings");
                         // Anything but an object is stored as an empty view. That still counts as
                         // the document's own, so the company default no longer applies to it.
                         const Json g = i.alan("gorunum").is_object() ? i.alan("gorunum") : Json::object();
                         belge["gorunum"] = g;
                         // The view is saved on this document in any case; as the default it also
                         // reaches those that have none of their own.
                         if (varsayilan)
                             d.varsayilanGorunum = g;
                         dokun(belge);
                         return zarfBasari({{"gorunum", g}, {"varsayilan", varsayilan}});
                     }));
    s.yol("POST", "/teklif/belgeler/:id/banka",
          belgeYazma(b, QStringLiteral("banka"), "quotes.edit", true,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         const Json id = i.alan("banka_id");
                         // Bank ids are text in the options, so a number sent by a client is
                         // turned into text first: 3 matches "3".
                         const std::string bankaId =
                             id.is_string() ? id.get<std::string>() : std::to_string(tamJson(id));
                         for (const Json &bk : d.secenekler.value("bankalar", Json::array()))
                             if (bk.value("id", "") == bankaId) {
                                 // The account's details are copied into the quote and not
                                 // referred to, so a later change to the options does not alter a
                                 // quote already made out.
                                 belge["banka_baslik"] = bk.value("baslik", "");
                                 belge["tl_iban"] = bk.value("tl_iban", "");
                                 belge["euro_iban"] = bk.value("euro_iban", "");
                                 belge["dolar_iban"] = bk.value("dolar_iban", "");
                                 dokun(belge);
                                 return zarfBasari({{"banka_id", bankaId}});
                             }
                         // Reached only when no account matched, so the quote keeps its former
                         // bank details and date.
                         return zarfHata(422, QStringLiteral("Banka hesabı bulunamadı."));
                     }));
    // A POST that asks only for "quotes.view" and ignores the lock: it reports findings on the
    // quote and does not edit it.
    s.yol("POST", "/teklif/belgeler/:id/kontrol",
          belgeYazma(b, QStringLiteral("kontrol"), "quotes.view", false,
                     [b](Durum &d, Json &belge, const DemoIstek &) {
                         return zarfBasari(
                             kontrolBulgulari(d, belge, b.sunucu->veri().belge(QStringLiteral("cariler"))));
                     }));
    s.yol("POST", "/teklif/belgeler/:id/sil",
          belgeYazma(b, QStringLiteral("sil"), "quotes.delete", false,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         // Only a JSON true deletes for good; anything else moves the quote to the
                         // trash, from where it can be restored.
                         if (i.alan("kalici") == Json(true)) {
                             // The id is copied out because erasing the document ends the life of
                             // the "belge" reference, which may not be touched after that.
                             const qint64 id = belge.value("id", 0);
                             d.kalemler.erase(id);
                             d.belgeler.erase(id);
                             return zarfBasari(Json::object(),
                                               QStringLiteral("Belge kalıcı olarak silindi."));
                         }
                         // The lines stay in place, so a restore has only this flag to clear.
                         belge["silindi"] = true;
                         dokun(belge);
                         return zarfBasari(Json::object(), QStringLiteral("Belge çöp kutusuna taşındı."));
                     }));
    // Restoring asks for the same right as deleting, so whoever can trash a quote can also undo
    // it.
    s.yol("POST", "/teklif/belgeler/:id/geri-al",
          belgeYazma(b, QStringLiteral("geri-al"), "quotes.delete", false,
                     [](Durum &, Json &belge, const DemoIstek &) {
                         belge["silindi"] = false;
                         dokun(belge);
                         return zarfBasari(Json::object(), QStringLiteral("Belge geri alındı."));
                     }));
    s.yol("GET", "/teklif/belgeler/:id/gonderim", rota(b, "quotes.view", [b](Durum &d, const DemoIstek &i) {
              const Json *belge = belgeBul(d, tam(i.parametre(QStringLiteral("id"))));
              return belge ? gonderimVerisi(d, *belge, b.sunucu->veri().belge(QStringLiteral("cariler")))
                           : bulunamadi();
          }));
    // Whether the user may approve is passed along and not demanded here, so the decision about a
    // quote still awaiting approval stays with gonder.
    s.yol("POST", "/teklif/belgeler/:id/gonder",
          belgeYazma(b, QStringLiteral("gonder"), "quotes.send", false,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         return gonder(d, belge, i, yetkili(i, "quotes.approve"));
                     }));
    s.yol("POST", "/teklif/belgeler/:id/link",
          belgeYazma(b, QStringLiteral("link"), "quotes.send", false,
                     [](Durum &d, Json &belge, const DemoIstek &i) {
                         return linkOlustur(d, belge, i, yetkili(i, "quotes.approve"));
                     }));
    s.yol("POST", "/teklif/belgeler/:id/pdf/arsivle",
          belgeYazma(b, QStringLiteral("arsivle"), "quotes.send", false,
                     [](Durum &d, Json &belge, const DemoIstek &) { return pdfArsivle(d, belge); }));
    s.yol("GET", "/teklif/arsiv/:a", rota(b, "quotes.view", [](Durum &d, const DemoIstek &i) {
              return arsivPdf(d, tam(i.parametre(QStringLiteral("a"))));
          }));
    // The path names a link and no document, so belgeYazma does not fit, and the handling of the
    // request id is repeated here for the link.
    s.yol("POST", "/teklif/linkler/:l/iptal", rota(b, "quotes.send", [b](Durum &d, const DemoIstek &i) {
              const QString l = i.parametre(QStringLiteral("l"));
              const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
              // Without a request id each call is carried out afresh; with one, the scope includes
              // the link's id.
              if (kimlik.isEmpty())
                  return linkIptal(d, tam(l));
              return tekrarsizYaz(b.sunucu->veri(), kIstekler, QStringLiteral("link-iptal:") + l, kimlik, i,
                                  QString(), [&] { return linkIptal(d, tam(l)); });
          }));
    s.yol("GET", "/teklif-ek/rapor",
          rota(b, "quotes.view", [](Durum &d, const DemoIstek &) { return zarfBasari(raporVerisi(d)); }));
    s.yol("GET", "/teklif/gonderimler", rota(b, "quotes.view", [](Durum &d, const DemoIstek &i) {
              return zarfBasari(gonderimGecmisi(d, i.sorgu));
          }));
    s.yol("POST", "/teklif/gonderimler/:gid/wa-onayla",
          rota(b, "quotes.send", [](Durum &d, const DemoIstek &i) {
              return waOnayla(d, tam(i.parametre(QStringLiteral("gid"))));
          }));

    // Registered without rota, so the switches can still be reached while "eski_sunucu" is on;
    // otherwise it could not be turned off again through here.
    s.yol(
        "POST", "/_demo/teklif",
        [d](const DemoIstek &i) {
            // A switch left out of the body keeps its state, so each can be set alone. One that is
            // sent turns on only with a JSON true, and any other value turns it off.
            if (!i.alan("eski_sunucu").is_null())
                d->eskiSunucu = i.alan("eski_sunucu") == Json(true);
            if (!i.alan("baglanti_yok").is_null())
                d->baglantiYok = i.alan("baglanti_yok") == Json(true);
            if (!i.alan("rapor_eksik").is_null())
                d->raporEksik = i.alan("rapor_eksik") == Json(true);
            if (!i.alan("wa_baska_host").is_null())
                d->waBaskaHost = i.alan("wa_baska_host") == Json(true);
            if (const Json &b = i.alan("kalem_yaniti"); b.is_string()) {
                const QString t = QString::fromStdString(b.get<std::string>());
                // An unknown form is refused because kalemYaniti would treat it like "toplam" and
                // quietly send nothing but the totals.
                if (!t.isEmpty() && t != u"satir" && t != u"toplam" && t != u"liste")
                    return zarfHata(400,
                                    QStringLiteral("kalem_yaniti \"\", satir, toplam ya da liste olmalı."));
                d->kalemYanitBicimi = t;
            }
            return zarfBasari({{"eski_sunucu", d->eskiSunucu},
                               {"kalem_yaniti", std8(d->kalemYanitBicimi)},
                               {"baglanti_yok", d->baglantiYok},
                               {"wa_baska_host", d->waBaskaHost}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::teklif
