// The digital agency's endpoints, as the stand-in plays them: the agency's client profiles,
// agreements and templates, payments, ad campaigns, reports, social accounts with their connect
// link, the overview, and the content side (posts and publishing, the content calendar, plans and
// bulk plans, tasks, files, media uploads, AI drafts, pictures and approvals). The data is made on
// the first request from a fixed seed (dijital_uretici.cpp).
//
// Every write is carried out once per "X-Istek-Kimligi" (the same id answers its first result
// marked "tekrar"; another body under it is refused with 409 "istek_kimligi_cakisma"). Rights:
// reads "dijital.view"; a removal "dijital.delete"; the social accounts' connections
// "dijital.manage"; a new record, a bulk plan, a publish, an upload or an AI generation
// "dijital.create"; the rest "dijital.edit"; the owner holds them all; a refusal is a 403 naming
// the right. GET "/dijital/yetkiler" answers the signed-in user's.
//
// POST "/_demo/dijital" {"eski_sunucu": true} (or --dijital-eski-sunucu) answers every agency path
// with an HTML 404; {"dis_baglanti": true} makes the connect link an https address of another
// host; {"ai_uzun": true} holds the AI answers for 200 s instead of 0.4 s; {"toplu_gecikme_ms": n}
// holds each bulk AI job's answer n ms (400 by default, so the wizard's live view shows; 0 at once).
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/dijital/dijital_ic.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <variant>

namespace tarvix::demo::dijital {

namespace {

// The rules that every route wrapped in yazma shares. The path and the request's id are handed
// over with each call, so this one object serves all of them.
const TekrarKurali kIstekler{.belge = QStringLiteral("dijital/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

constexpr int kAiGecikmeMs = 400;
constexpr int kAiUzunGecikmeMs = 200000;

using D = std::shared_ptr<Durum>;
using Is = std::function<DemoYanit(Durum &d, const DemoIstek &i)>;

// Json strings hold UTF-8, which is what toStdString gives, so Turkish letters pass unchanged.
std::string s8(const QString &t) {
    return t.toStdString();
}

// Reads a JSON value as text without throwing on its type: a string trimmed, a number in digits.
// Null, booleans, lists and objects all give an empty text, which the callers treat as not given.
QString q(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

qint64 tam(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    return q(v).toLongLong();
}

// Takes an amount with a decimal comma or point: "1250,50" gives 1250.5. Text must come without
// thousands separators, because only one point makes a number. Unreadable text gives 0.
double ondalik(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    return q(v).replace(u',', u'.').toDouble();
}

// The form every stored day has. It sorts as text in the order of the dates, and several
// comparisons here depend on that. An invalid date gives an empty text.
std::string gun(const QDate &g) {
    return s8(g.toString(QStringLiteral("yyyy-MM-dd")));
}

// A request without a signed-in user, or a user without access details, is not an owner.
bool sahip(const DemoIstek &i) {
    return i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
}

// The owner passes even when the right is not listed for that user.
bool yetkili(const DemoIstek &i, const char *yetki) {
    return demoYetkili(i, yetki) || sahip(i);
}

// The right a request needs; the desktop client names the same for its refused set.
const char *gerekenYetki(const DemoIstek &i) {
    const QString &y = i.yol;
    if (i.yontem == u"GET")
        return "dijital.view";
    // The first match decides, so the order counts. Removals are tested before the accounts'
    // prefix, and so "/dijital/hesaplar/sil" needs "dijital.delete", while
    // "/dijital/hesaplar/yenile" falls through to "dijital.manage".
    if (y.endsWith(u"/sil") || y.endsWith(u"/platformdan-kaldir"))
        return "dijital.delete";
    if (y.startsWith(u"/dijital/hesaplar/"))
        return "dijital.manage";
    // One save route serves both new and existing records, so the right depends on the body: an id
    // above 0 is an edit, no id or 0 a creation. This must agree with kayitKaydet and
    // musteriKaydet, which split the two cases in the same way.
    if (y.endsWith(u"/kaydet") && !y.endsWith(u"/toplu-kaydet"))
        return tam(i.alan("id")) > 0 ? "dijital.edit" : "dijital.create";
    if (y.endsWith(u"/toplu-kaydet") || y.endsWith(u"/toplu-onizleme") || y.endsWith(u"/yayinla") ||
        y.endsWith(u"/medya-yukle") || y.endsWith(u"/dosyalar/yukle") || y.endsWith(u"/link-ekle") ||
        y == u"/dijital/ai/taslak" || y == u"/dijital/ai/gorsel" || y == u"/dijital/ai/toplu-uret")
        return "dijital.create";
    // Whatever matched nothing above needs the edit right, a newly added POST route included. A
    // new route that creates or removes something must be listed above.
    return "dijital.edit";
}

// The refusal carries a fixed code and the right's name under "data", so a client can react to it
// without reading the message text.
DemoYanit yetkiYok(const char *yetki) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (%1).").arg(QLatin1String(yetki)),
                    Json{{"code", "yetki_yok"}, {"data", {{"yetki", yetki}}}});
}

// Refuses one field with a 422. The errors map the field's name to a list of messages, the shape
// form errors have elsewhere: "cari_id" to a list with the one text.
DemoYanit alanHatasi(const char *alan, const QString &mesaj) {
    // The field's error under "data" too, where the agency client reads a refusal's details.
    const Json hatalar{{alan, Json::array({s8(mesaj)})}};
    return zarfHata(422, mesaj, Json{{"errors", hatalar}, {"data", {{"errors", hatalar}}}});
}

// A flag as the client sends it: true, or a number other than 0 ("1" too).
bool bayrak(const Json &v) {
    // Booleans must be tested first, because tam reads a JSON true as 0. The text "true" counts as
    // off: it holds no number.
    if (v.is_boolean())
        return v.get<bool>();
    return tam(v) != 0;
}

// The dates of an agreement or a campaign: each blank or a day ("0000…" counts as blank), and the
// end not before the start.
std::optional<DemoYanit> tarihDenetle(const Json &g) {
    QDate gunler[2];
    const char *const alanlar[] = {"baslangic_tarihi", "bitis_tarihi"};
    for (int k = 0; k < 2; ++k) {
        const QString m = q(g.value(alanlar[k], Json())).trimmed();
        if (m.isEmpty() || m.startsWith(QLatin1String("0000")))
            continue;
        // Judges the first ten characters alone, so a date followed by a time passes as well. A
        // field that is absent reads as blank and leaves its entry invalid, which keeps it out of
        // the comparison below.
        gunler[k] = QDate::fromString(m.left(10), Qt::ISODate);
        if (!gunler[k].isValid())
            return alanHatasi(alanlar[k], QStringLiteral("Tarih okunamadı (YYYY-AA-GG)."));
    }
    // Compared when both days are given; the same day for start and end is allowed.
    if (gunler[0].isValid() && gunler[1].isValid() && gunler[1] < gunler[0])
        return alanHatasi("bitis_tarihi", QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));
    return std::nullopt;
}

// An amount that is not below 0 and a count that is a whole number not below 0, when given.
std::optional<DemoYanit> sayiDenetle(const Json &g, std::initializer_list<const char *> tutarlar,
                                     std::initializer_list<const char *> adetler) {
    // An absent, null or unreadable amount reads as 0 and passes; the check refuses negative
    // values. The first failing field ends the check, amounts before counts.
    for (const char *t : tutarlar)
        if (g.contains(t) && ondalik(g[t]) < 0)
            return alanHatasi(t, QStringLiteral("Tutar eksi olamaz."));
    for (const char *a : adetler) {
        if (!g.contains(a) || g[a].is_null())
            continue;
        // Read as a decimal so that a fraction can be noticed: 12.5 differs from its floor 12 and
        // is refused, where tam would have cut it to 12 in silence.
        const double n = ondalik(g[a]);
        if (n < 0 || n != std::floor(n))
            return alanHatasi(a, QStringLiteral("Tam sayı girin."));
    }
    return std::nullopt;
}

DemoYanit yok(const QString &ne) {
    return zarfHata(404, ne + QStringLiteral(" bulunamadı."));
}

// Wraps a handler with the steps every agency route shares. The copied pointer keeps the state
// alive as long as the route exists.
DemoIsleyici sar(D d, Is is) {
    return [d, is](const DemoIstek &i) {
        // Tested before anything else: an old server knows none of these paths, so neither the
        // data nor the user's rights may influence the answer. It is HTML, not the usual JSON
        // envelope.
        if (d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        uret(*d);
        // The right is checked before the handler runs, so a handler can take it as given and a
        // refused user learns nothing about which records exist.
        if (const char *yetki = gerekenYetki(i); !yetkili(i, yetki))
            return yetkiYok(yetki);
        return is(*d, i);
    };
}

// Wraps a handler that changes data. It goes through sar, so a request refused for its rights does
// not reach the store of finished request ids, and the same id can be used again once the right is
// given.
DemoIsleyici yazma(D d, Is is) {
    return sar(d, [is](Durum &dd, const DemoIstek &i) {
        // Any write may move or change a post: the calendar's index reads them again.
        ++dd.gonderiSurumu;
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is nothing to recognise a repeat by, so sending such a request twice
        // carries it out twice.
        if (kimlik.isEmpty())
            return is(dd, i);
        const DemoIstek k = tekrarKarsilastirmasi(i);
        // The handler is passed as a function, not as a result, so that a known id can be answered
        // without running it. Handlers therefore need not guard against a repeated id themselves.
        return tekrarsizYaz(dd.sunucu->veri(), kIstekler, i.yol, kimlik, k, QString(),
                            [&] { return is(dd, i); });
    });
}

// Returns the first profile of the account. An account may have several, one for each service
// type, so use this for what concerns the account as a whole. The pointer leads into the list; do
// not keep it past an insertion or removal there.
Json *profilCari(Durum &d, qint64 cariId) {
    for (Json &p : d.profiller)
        if (tam(p["cari_id"]) == cariId)
            return &p;
    return nullptr;
}

// The account's name from the company's list (an account made a moment ago too), else the name a
// profile of it carries.
QString cariAdi(Durum &d, qint64 cariId) {
    // The heading is preferred, and the formal name stands in when a record has no heading key.
    // The first record with the id decides.
    for (const Json &c : d.sunucu->veri().belge(QStringLiteral("cariler")))
        if (c.is_object() && tam(c.value("id", Json())) == cariId)
            return q(c.value("baslik", c.value("unvan", Json())));
    for (const Json &p : d.profiller)
        if (tam(p["cari_id"]) == cariId && !q(p["cari_adi"]).isEmpty())
            return q(p["cari_adi"]);
    // Also the answer for id 0, the agency's own brand, unless a record carries that id. Callers
    // store the empty text as it is.
    return {};
}

// Fields of the body written over a record; the id and the client's name stay the server's.
void ustuneYaz(Json &kayit, const Json &govde) {
    if (!govde.is_object())
        return;
    // A shallow merge: a key of the body replaces the whole stored value, a null included, and
    // keys the body leaves out stay as they were. A name sent by the client is written here too;
    // kayitKaydet and musteriKaydet look it up again afterwards, so that lookup must follow this
    // call.
    for (auto it = govde.begin(); it != govde.end(); ++it)
        if (it.key() != "id")
            kayit[it.key()] = it.value();
}

// A save of a list's record: a new one (id 0 or absent) or an existing one by id.
// A plan's names from its ids: the client's, the platform's with its colour, the responsible's.
void planAdlariniYaz(Durum &d, Json &p) {
    // The three tables run in parallel and are read at platform id minus 1, so id 2 gives
    // Facebook, its colour and its code. Their order must agree with the ids that
    // "/dijital/planlayici/meta" hands out.
    static const char *const kAd[] = {"Instagram", "Facebook", "LinkedIn"};
    static const char *const kRenk[] = {"#E1306C", "#1877F2", "#0A66C2"};
    static const char *const kKod[] = {"instagram", "facebook", "linkedin"};
    p["cari_adi"] = s8(cariAdi(d, tam(p.value("cari_id", Json()))));
    const qint64 platform = tam(p.value("platform_id", Json()));
    // Other ids would read outside the tables. For them the platform fields keep the values the
    // record already has.
    if (platform >= 1 && platform <= 3) {
        p["platform_adi"] = kAd[platform - 1];
        p["platform_renk"] = kRenk[platform - 1];
        p["platform"] = kKod[platform - 1];
    }
    const qint64 sorumlu = tam(p.value("sorumlu_personel_id", Json()));
    // Cleared first, so that a plan whose responsible person was taken off or is unknown does not
    // go on showing the earlier name.
    p["sorumlu_ad"] = "";
    for (const Json &k : d.sozluk.value("sorumlular", Json::array()))
        if (tam(k.value("id", Json())) == sorumlu && sorumlu > 0)
            p["sorumlu_ad"] = k.value("ad", Json(""));
}

// The bulk preview's days and hours: a weekly rule spreads its count over the days of each week
// (Monday first) that fall in the month, a monthly one over the whole month; the hours come from a
// fixed seed per day and type, so the same rules give the same rows every time.
Json topluOnizlemeSatirlari(const QDate &bas, const Json &kurallar) {
    static const char *const kSaatler[] = {"09:30", "10:00", "11:30", "13:00", "15:30", "18:00", "20:30"};
    Json satirlar = Json::array();
    // bas must be the first day of the month; both callers' formulas below count days from it.
    const int gunSayisi = bas.daysInMonth();
    const auto saat = [](const QDate &g, const std::string &tur, int n) {
        // The day, the type and the running number are hashed together, so two rows of the same
        // day can get different hours, and no state is carried from one row to the next.
        const size_t h = qHash(
            QString::number(g.toJulianDay()) + QString::fromStdString(tur) + QString::number(n), 20261229);
        return kSaatler[h % 7];
    };
    for (const Json &k : kurallar.is_array() ? kurallar : Json::array()) {
        const std::string tur = k.value("icerik_turu", std::string("post"));
        // The count comes from the request, so it is held between 0 and 31; a negative or huge
        // number cannot make the loops run long.
        const int adet = int(std::clamp<qint64>(tam(k.value("adet", Json())), 0, 31));
        const bool haftalik = k.value("siklik_tipi", std::string()) == "haftalik";
        if (haftalik) {
            // Starts on the Monday of the week that holds the first of the month, which may lie in
            // the month before: if the 1st is a Wednesday, the loop starts two days earlier. The
            // days outside the month are dropped below.
            for (QDate hafta = bas.addDays(1 - bas.dayOfWeek()); hafta < bas.addDays(gunSayisi);
                 hafta = hafta.addDays(7)) {
                QList<QDate> gunler;
                for (int g = 0; g < 7; ++g)
                    if (const QDate gun = hafta.addDays(g);
                        gun.month() == bas.month() && gun.year() == bas.year())
                        gunler << gun;
                // A week cut by the month's edge has fewer days than the rule may ask for. Capping
                // the count there keeps a type to one row a day within the week.
                const int bu = std::min<int>(adet, int(gunler.size()));
                for (int n = 0; n < bu; ++n) {
                    // Spreads the rows evenly over the days. Three in a full week take the indexes
                    // 0, 7 / 3 = 2 and 14 / 3 = 4, that is Monday, Wednesday and Friday.
                    const QDate gun = gunler.at(n * int(gunler.size()) / std::max(1, bu));
                    satirlar.push_back({{"icerik_turu", tur},
                                        {"planlanan_tarih", gun.toString(Qt::ISODate).toStdString()},
                                        {"planlanan_saat", saat(gun, tur, n)}});
                }
            }
        } else {
            for (int n = 0; n < adet; ++n) {
                // Cuts the month into equal parts and takes about the middle of each. Four in 30
                // days give the offsets 3, 10, 18 and 25, so the 4th, 11th, 19th and 26th. With
                // more rows than days the half part is 0, and the last offset still falls inside
                // the month.
                const QDate gun =
                    bas.addDays(n * gunSayisi / std::max(1, adet) + (gunSayisi / std::max(1, adet)) / 2);
                satirlar.push_back({{"icerik_turu", tur},
                                    {"planlanan_tarih", gun.toString(Qt::ISODate).toStdString()},
                                    {"planlanan_saat", saat(gun, tur, n)}});
            }
        }
    }
    return satirlar;
}

// Saves one record of any of the lists. The caller brings the checks of the body and, if needed, a
// step that completes the record. The steps run in a fixed order: check, find or add, merge,
// client's name, completion.
template <class Liste>
DemoYanit kayitKaydet(Durum &d, Liste &liste, const DemoIstek &i, const QString &ad,
                      const std::function<std::optional<DemoYanit>(const Json &govde)> &denetle,
                      const std::function<void(Json &)> &tamamla = {}) {
    const Json &g = i.govdeJson;
    // Checked before the list is touched, so a refused body leaves no half-made record behind. The
    // check sees the body and not the stored record, so an edit must send the required fields
    // again too.
    if (auto hata = denetle(g))
        return *hata;
    const qint64 id = tam(i.alan("id"));
    Json *k = nullptr;
    if (id > 0) {
        k = bul(liste, id);
        if (!k)
            return yok(ad);
    } else {
        // The new record starts with nothing but its id, from the counter the lists share.
        // ustuneYaz skips "id", so a client cannot choose or change one.
        liste.push_back(Json{{"id", d.sonrakiId++}});
        k = &liste.back();
    }
    ustuneYaz(*k, g);
    if (k->contains("cari_id"))
        (*k)["cari_adi"] = s8(cariAdi(d, tam((*k)["cari_id"])));
    // Runs last because it works on the merged record: it fills in defaults the body left out and
    // names derived from ids that the body or the stored record holds.
    if (tamamla)
        tamamla(*k);
    // Sends the complete record back with its id, so the client can show the derived fields
    // without another request.
    return zarfBasari(Json{{"id", (*k)["id"]}, {"kayit", *k}},
                      id > 0 ? QStringLiteral("Kaydedildi.") : QStringLiteral("Eklendi."));
}

// Removes the record with the request's id and answers with that id plus whatever the caller put
// in ek. Work that goes with a removal happens in the caller before this call, so a caller with
// such work must first make sure the record exists.
template <class Liste>
DemoYanit sil(Liste &liste, const DemoIstek &i, const QString &ad, Json ek = Json::object()) {
    const qint64 id = tam(i.alan("id"));
    const auto it =
        std::find_if(liste.begin(), liste.end(), [id](const Json &k) { return tam(k["id"]) == id; });
    if (it == liste.end())
        return yok(ad);
    liste.erase(it);
    ek["id"] = id;
    return zarfBasari(ek, QStringLiteral("Silindi."));
}

// An empty search matches every record, also one without the field. Otherwise the text may stand
// anywhere in the field, in either letter case.
bool iceriyor(const Json &k, const char *alan, const QString &aranan) {
    return aranan.isEmpty() || q(k.value(alan, Json())).contains(aranan, Qt::CaseInsensitive);
}

bool cariUyar(const Json &k, const DemoIstek &i) {
    // No id, 0 or unreadable text means no filter. Records of the agency's own brand, stored under
    // account 0, can therefore not be picked out this way; the account list has its "kapsam" for
    // that.
    const qint64 c = i.sorguDegeri(QStringLiteral("cari_id")).toLongLong();
    return c <= 0 || tam(k.value("cari_id", Json())) == c;
}

// A waiting payment is late once its due date has passed; one without a due date never is.
bool vadesiGecti(const QDate &vade, const QDate &bugun) {
    return vade.isValid() && vade < bugun;
}

// Lateness is worked out on each read and not stored, so it changes with the day without any
// write. A payment due on 10 March is still "bekliyor" on the 10th and "gecikti" on the 11th.
// Collected and cancelled payments keep their state however old they are.
QString efektifDurum(const Json &o) {
    const QString d = q(o["durum"]);
    if (d == u"bekliyor" && vadesiGecti(QDate::fromString(q(o["vade_tarihi"]), Qt::ISODate), demoBugun()))
        return QStringLiteral("gecikti");
    return d;
}

// Adds the state to a copy. The stored record must keep "bekliyor", or a later change of its due
// date could not make it current again.
Json odemeJson(const Json &o) {
    Json k = o;
    k["efektif_durum"] = s8(efektifDurum(o));
    return k;
}

// The company's ad platforms: Google and Meta in use, a third one no longer.
const Json &reklamPlatformlari() {
    static const Json l = Json::array(
        {{{"id", 1}, {"ad", "Google Ads"}, {"ikon", "G"}, {"renk", "#2563EB"}, {"aktif", true}},
         {{"id", 2}, {"ad", "Meta Reklamları"}, {"ikon", "M"}, {"renk", "#7C3AED"}, {"aktif", true}},
         {{"id", 3}, {"ad", "TikTok Ads"}, {"ikon", "T"}, {"renk", "#0F172A"}, {"aktif", false}}});
    return l;
}

Json musteriSecenekleri(const Durum &d) {
    Json l = Json::array();
    for (const Json &p : d.profiller)
        l.push_back({{"cari_id", p["cari_id"]}, {"cari_adi", p["cari_adi"]}});
    return l;
}

Json sosyalSayilari(const Durum &d, qint64 cariId) {
    // The three keys are there from the start, so the client finds a 0 and not a gap for a
    // platform without accounts. Accounts that are not connected do not count.
    Json s{{"instagram", 0}, {"facebook", 0}, {"linkedin", 0}};
    for (const Json &h : d.hesaplar)
        if (tam(h["cari_id"]) == cariId && h["durum"] == "bagli")
            s[h["platform"].get<std::string>()] = s.value(h["platform"].get<std::string>(), 0) + 1;
    return s;
}

bool buAy(const QString &tarih, const QDate &bugun) {
    // Compares the first seven characters, so it takes a day as well as a day with a time. An
    // empty text matches no month.
    return tarih.left(7) == bugun.toString(QStringLiteral("yyyy-MM"));
}

// Gathers the whole overview in one answer. It changes nothing in the lists, which is why it can
// hold pointers to their records while it sorts and cuts them.
DemoYanit dashboard(Durum &d, const DemoIstek &) {
    const QDate bugun = demoBugun();
    double ciro = 0, tahsil = 0, bekleyen = 0, geciken = 0;
    int aktif = 0;
    for (const Json &p : d.profiller)
        if (p["durum"] == "aktif") {
            ++aktif;
            ciro += ondalik(p["aylik_ucret"]);
        }
    // Collected money counts by the month it came in, while the waiting and late sums cover every
    // open payment whatever its date. The derived state is used, so no payment is in both sums.
    for (const Json &o : d.odemeler) {
        const QString e = efektifDurum(o);
        if (e == u"tahsil_edildi" && buAy(q(o["tahsilat_tarihi"]), bugun))
            tahsil += ondalik(o["tutar"]);
        else if (e == u"bekliyor")
            bekleyen += ondalik(o["tutar"]);
        else if (e == u"gecikti")
            geciken += ondalik(o["tutar"]);
    }
    Json sosyal = Json::object();
    int planlanan = 0, yayinlanan = 0, onayBekleyen = 0;
    // The counts cover the current month by planned time. "planlanan" takes in each post of the
    // month whatever became of it; "sosyal" splits the same posts by state.
    for (const Json &g : d.gonderiler) {
        if (!buAy(q(g["planlanan_zaman"]), bugun))
            continue;
        const std::string durum = g["durum"];
        sosyal[durum] = sosyal.value(durum, 0) + 1;
        ++planlanan;
        yayinlanan += durum == "yayinlandi";
        onayBekleyen += durum == "onay_bekliyor" || durum == "ai_onay_bekliyor";
    }
    int aktifReklam = 0, bagliHesap = 0, dolanHesap = 0;
    double aktifButce = 0, buAyButce = 0;
    for (const Json &r : d.reklamlar) {
        aktifReklam += r["durum"] == "aktif";
        if (r["durum"] == "aktif")
            aktifButce += ondalik(r["reklam_butcesi"]);
        if (buAy(q(r.value("baslangic_tarihi", Json())), bugun))
            buAyButce += ondalik(r["reklam_butcesi"]);
    }
    int gecikenIs = 0;
    // Days in this form compare as text in date order. Both ends are included, so on 1 March the
    // list reaches from the 1st to the 8th. A task without a day sorts before today and drops out.
    const QString haftaSonu = QString::fromStdString(gun(bugun.addDays(7)));
    const QString bugunMetni = QString::fromStdString(gun(bugun));
    std::vector<const Json *> yakinIsler;
    for (const Json &g : d.gorevler) {
        gecikenIs += g.value("gecikti", false) && !g.value("arsiv", false);
        const QString teslim = q(g["teslim_tarihi"]);
        if (g["durum"] != "onaylandi" && g["durum"] != "raporlandi" && g["durum"] != "iptal" &&
            teslim >= bugunMetni && teslim <= haftaSonu)
            yakinIsler.push_back(&g);
    }
    for (const Json &h : d.hesaplar) {
        bagliHesap += h["durum"] == "bagli";
        // Counts accounts with a week or less to go, which takes in those whose access has already
        // run out.
        dolanHesap += tam(h["kalan_gun"]) <= 7;
    }
    std::vector<const Json *> yakin;
    const QString simdi = demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The planned times have the same fixed form as simdi, so comparing the texts compares the
    // moments, down to the second.
    for (const Json &g : d.gonderiler)
        if (q(g["planlanan_zaman"]) >= simdi && g["durum"] != "iptal")
            yakin.push_back(&g);
    std::sort(yakin.begin(), yakin.end(), [](const Json *a, const Json *b) {
        return q((*a)["planlanan_zaman"]) < q((*b)["planlanan_zaman"]);
    });
    // The coming week: tasks due and posts planned, the posts with their id, platform and state
    // so the overview can open them.
    Json yaklasan = Json::array();
    // The first six tasks in the order of the list, not by date; the posts below are sorted before
    // they are cut to eight.
    for (size_t k = 0; k < std::min<size_t>(6, yakinIsler.size()); ++k)
        yaklasan.push_back({{"tip", "gorev"},
                            {"baslik", (*yakinIsler[k])["baslik"]},
                            {"tarih", (*yakinIsler[k])["teslim_tarihi"]},
                            {"cari_adi", (*yakinIsler[k])["cari_adi"]}});
    Json yaklasanGonderiler = Json::array();
    for (size_t k = 0; k < std::min<size_t>(8, yakin.size()); ++k)
        yaklasanGonderiler.push_back({{"id", (*yakin[k])["id"]},
                                      {"baslik", q((*yakin[k])["metin"]).left(60).toStdString()},
                                      {"zaman", (*yakin[k])["planlanan_zaman"]},
                                      {"cari_adi", (*yakin[k])["cari_adi"]},
                                      {"platform", (*yakin[k]).value("platform", Json())},
                                      {"durum", (*yakin[k])["durum"]}});
    // Each client's month and payment state in one walk over the posts and one over the payments,
    // so the big run's 20,000 posts are read once, not once a card.
    struct Kart {
        int tamam = 0;
        QString siradaki;
        // The starting value is the best state, and the walk over the payments can only worsen it.
        // A client without any open payment therefore shows as paid.
        QString odeme = QStringLiteral("tahsil_edildi");
    };
    QHash<qint64, Kart> kartlar;
    for (const Json &g : d.gonderiler) {
        Kart &k = kartlar[tam(g["cari_id"])];
        const QString z = q(g["planlanan_zaman"]);
        if (g["durum"] == "yayinlandi" && buAy(z, bugun))
            ++k.tamam;
        // Keeps the earliest planned time that is not past yet, so the posts may come in any
        // order.
        if (z >= simdi && (k.siradaki.isEmpty() || z < k.siradaki))
            k.siradaki = z;
    }
    for (const Json &o : d.odemeler) {
        const QString e = efektifDurum(o);
        if (e == u"tahsil_edildi" || e == u"iptal")
            continue;
        QString &odeme = kartlar[tam(o["cari_id"])].odeme;
        // The worst state wins and sticks: payments that are waiting, late and waiting again leave
        // the card at "gecikti". Paid and cancelled ones were skipped above.
        if (odeme != u"gecikti")
            odeme = e == u"gecikti" ? QStringLiteral("gecikti") : QStringLiteral("bekliyor");
    }
    Json kartListesi = Json::array();
    for (const Json &p : d.profiller) {
        // The big run lists every active client, as a large agency's overview would.
        if (p["durum"] != "aktif" || (!d.buyuk && kartListesi.size() >= 12))
            continue;
        // value gives a default card when the client has neither posts nor payments, and unlike
        // the index operator it adds nothing to the hash.
        const Kart k = kartlar.value(tam(p["cari_id"]));
        kartListesi.push_back({{"id", p["id"]},
                               {"cari_adi", p["cari_adi"]},
                               {"hizmet_tipi", p["hizmet_tipi"]},
                               {"hizmet_tipi_ad", p["hizmet_tipi_ad"]},
                               {"tamamlanan", k.tamam},
                               {"hedef", p["icerik_adedi"]},
                               {"siradaki_tarih", s8(k.siradaki)},
                               {"odeme_durumu", s8(k.odeme)}});
    }
    return zarfBasari(Json{{"counters",
                            {{"aktif_musteri", aktif},
                             {"aylik_ciro", ciro},
                             {"tahsil_edilen", tahsil},
                             {"bekleyen_tahsilat", bekleyen},
                             {"geciken_tahsilat", geciken},
                             {"aktif_reklam", aktifReklam},
                             {"aktif_kampanya", aktifReklam},
                             {"aktif_kampanya_butcesi", aktifButce},
                             {"bu_ay_reklam_butcesi", buAyButce},
                             {"geciken_is", gecikenIs},
                             {"bu_ay_planlanan", planlanan},
                             {"yayinlanan_icerik", yayinlanan},
                             {"bekleyen_onay", onayBekleyen},
                             {"bagli_hesap", bagliHesap},
                             {"suresi_dolan_hesap", dolanHesap}}},
                           {"sosyal", sosyal},
                           {"yaklasan", yaklasan},
                           {"yaklasan_gonderiler", yaklasanGonderiler},
                           {"musteri_kartlari", kartListesi},
                           {"gonderi_sayaclari",
                            {{"bu_ay_planlanan", planlanan},
                             {"bu_ay_yayinlanan", yayinlanan},
                             {"onay_bekleyen", onayBekleyen}}}});
}

// One page of the client profiles, 30 at a time. The summary at the end counts all profiles, not
// the filtered ones, so it stays the same while the user searches.
DemoYanit musteriler(Durum &d, const DemoIstek &i) {
    constexpr int kBoyut = 30;
    const QString aranan = i.sorguDegeri(QStringLiteral("q")).trimmed();
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    std::vector<const Json *> uyan;
    int aktif = 0;
    double ciro = 0;
    for (const Json &p : d.profiller) {
        if (p["durum"] == "aktif") {
            ++aktif;
            ciro += ondalik(p["aylik_ucret"]);
        }
        if (iceriyor(p, "cari_adi", aranan) && (durum.isEmpty() || q(p["durum"]) == durum))
            uyan.push_back(&p);
    }
    // An absent, unreadable or negative page number becomes page 1, which keeps the start index
    // below from going negative.
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    Json items = Json::array();
    // Page 3 starts at index 60. A page past the end gives an empty list, with the total still
    // right. The account counts walk all accounts, so they are made for the rows shown and not for
    // every match.
    for (size_t k = size_t(sayfa - 1) * kBoyut; k < uyan.size() && items.size() < size_t(kBoyut); ++k) {
        Json r = *uyan[k];
        r["sosyal_sayilari"] = sosyalSayilari(d, tam(r["cari_id"]));
        items.push_back(std::move(r));
    }
    return zarfBasari(
        Json{{"items", items},
             {"toplam", uyan.size()},
             {"sayfa", sayfa},
             {"sayfa_boyutu", kBoyut},
             {"ozet", {{"toplam", d.profiller.size()}, {"aktif", aktif}, {"aylik_ciro", ciro}}}});
}

DemoYanit musteriDetay(Durum &d, const DemoIstek &i) {
    Json *p = bul(d.profiller, i.parametre(QStringLiteral("id")).toLongLong());
    if (!p)
        return yok(QStringLiteral("Müşteri profili"));
    // Works on a copy: the accounts added to the answer must not end up stored inside the profile,
    // where they would go stale.
    Json r = *p;
    Json hesaplar = Json::array();
    for (const Json &h : d.hesaplar)
        if (tam(h["cari_id"]) == tam(r["cari_id"]))
            hesaplar.push_back(h);
    r["hesaplar"] = hesaplar;
    return zarfBasari(r);
}

// Creates or edits a client profile. The checks that can refuse a new profile come before it is
// appended, so a refusal leaves the list as it was.
DemoYanit musteriKaydet(Durum &d, const DemoIstek &i) {
    const qint64 cari = tam(i.alan("cari_id"));
    if (cari <= 0)
        return alanHatasi("cari_id", QStringLiteral("Cari hesap seçin."));
    const qint64 id = tam(i.alan("id"));
    // One profile per customer account and service type: an edit keeps its stored type unless
    // the body names another.
    const auto tipi = [](const Json &p) {
        const QString t = q(p.value("hizmet_tipi", Json()));
        return t.isEmpty() ? QStringLiteral("sosyal_medya") : t;
    };
    const Json *eski = id > 0 ? bul(d.profiller, id) : nullptr;
    // The type to test comes from the body, else from the stored profile, else the default
    // "sosyal_medya". An edit that sends no type is thus still compared under the type it really
    // has.
    const QString hizmet = !q(i.alan("hizmet_tipi")).isEmpty() ? q(i.alan("hizmet_tipi"))
                           : eski                              ? tipi(*eski)
                                                               : QStringLiteral("sosyal_medya");
    // The profile being edited is left out by its id, or it would clash with itself. The answer
    // names the profile already there, so the client can open that one.
    for (const Json &p : d.profiller)
        if (tam(p["cari_id"]) == cari && tam(p["id"]) != id && tipi(p) == hizmet)
            return zarfHata(409, QStringLiteral("Bu carinin aynı hizmet tipinde bir profili zaten var."),
                            Json{{"data", {{"mevcut_profil_id", p["id"]}}}});
    if (id <= 0) {
        // Profiles are numbered by the highest id in their own list plus one, not by the counter
        // the other lists use: with the highest at 40 the new one gets 41, and in an empty list 1.
        qint64 enBuyuk = 0;
        for (const Json &p : d.profiller)
            enBuyuk = std::max(enBuyuk, tam(p["id"]));
        // Defaults for a new profile; the merge below lets the body replace them. With
        // musteri_onayi_gerekli left on, yayinla sends every post for this client to approval
        // first.
        d.profiller.push_back(Json{{"id", enBuyuk + 1}, {"durum", "aktif"}, {"musteri_onayi_gerekli", true}});
    }
    Json *p = id > 0 ? bul(d.profiller, id) : &d.profiller.back();
    // Reached by an edit with an id that no profile has; a new profile was appended just above and
    // is found at the end of the list.
    if (!p)
        return yok(QStringLiteral("Müşteri profili"));
    ustuneYaz(*p, i.govdeJson);
    (*p)["cari_adi"] = s8(cariAdi(d, cari));
    // The label is stored beside the code, so each save has to renew it. A code the dictionary
    // lacks gets an empty label.
    const Json hizmetler = d.sozluk.value("hizmet_tipleri", Json::object());
    (*p)["hizmet_tipi_ad"] = hizmetler.value(p->value("hizmet_tipi", std::string()), std::string());
    return zarfBasari(Json{{"id", (*p)["id"]}}, id > 0 ? QStringLiteral("Müşteri profili güncellendi.")
                                                       : QStringLiteral("Müşteri profili oluşturuldu."));
}

// One page of payments, 25 at a time, with sums over the client's payments. It reads the light
// records of the index and touches the JSON for the rows of the page, which matters with a long
// list.
DemoYanit odemeler(Durum &d, const DemoIstek &i) {
    constexpr int kBoyut = 25;
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    const qint64 cari = i.sorguDegeri(QStringLiteral("cari_id")).toLongLong();
    const QDate bugun = demoBugun();
    const QString buAyMetni = bugun.toString(QStringLiteral("yyyy-MM"));
    // Newest first, over the index: the JSON of a record is read only for the page it shows.
    d.odemeDizini.guncelle(d.odemeler, d.odemeSurumu);
    const std::vector<OdemeKaydi> &kayitlar = d.odemeDizini.kayitlar();
    std::vector<quint32> uyan;
    double bekleyen = 0, geciken = 0, tahsil = 0;
    for (const quint32 yer : d.odemeDizini.sira(QString())) {
        const OdemeKaydi &k = kayitlar[yer];
        if (cari > 0 && k.cariId != cari)
            continue;
        // The same rule as efektifDurum, applied to the index's fields. The two must stay alike,
        // or the sums here and the state shown in each row would disagree.
        const QString e =
            k.durum == u"bekliyor" && vadesiGecti(k.vade, bugun) ? QStringLiteral("gecikti") : k.durum;
        // Summed before the status filter is applied, so the three figures stay put while the user
        // switches the filter. Only the choice of a client narrows them.
        if (e == u"bekliyor")
            bekleyen += k.tutar;
        else if (e == u"gecikti")
            geciken += k.tutar;
        else if (e == u"tahsil_edildi" && k.tahsilatAyi == buAyMetni)
            tahsil += k.tutar;
        if (durum.isEmpty() || e == durum)
            uyan.push_back(yer);
    }
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    Json items = Json::array();
    // The index gives places in d.odemeler. They hold for the version just read, which is why
    // every write to that list raises odemeSurumu.
    for (size_t k = size_t(sayfa - 1) * kBoyut; k < uyan.size() && items.size() < size_t(kBoyut); ++k)
        items.push_back(odemeJson(d.odemeler[uyan[k]]));
    // The page count is rounded up and at least 1: 51 payments give (51 + 24) / 25 = 3 pages, and
    // none still gives 1, so a client's pager has a page to stand on.
    return zarfBasari(
        Json{{"items", items},
             {"musteriler", musteriSecenekleri(d)},
             {"kalemler",
              {{"aylik_hizmet_bedeli", "Aylık Hizmet Bedeli"},
               {"reklam_butcesi", "Reklam Bütçesi"},
               {"yonetim_ucreti", "Yönetim Ücreti"},
               {"diger", "Diğer"}}},
             {"durumlar",
              {{"bekliyor", "Bekliyor"},
               {"tahsil_edildi", "Tahsil Edildi"},
               {"gecikti", "Gecikti"},
               {"iptal", "İptal"}}},
             {"toplam", {{"bekleyen", bekleyen}, {"geciken", geciken}, {"tahsil_edilen_bu_ay", tahsil}}},
             {"sayfa", sayfa},
             {"toplam_sayfa", std::max<size_t>(1, (uyan.size() + kBoyut - 1) / kBoyut)},
             {"kayit_sayisi", uyan.size()}});
}

std::optional<DemoYanit> odemeDenetle(const Json &g) {
    if (tam(g.value("cari_id", Json())) <= 0)
        return alanHatasi("cari_id", QStringLiteral("Müşteri seçin."));
    // Written as "not above 0" so that a value which is not a number is refused too, along with 0,
    // negative and unreadable amounts.
    if (!(ondalik(g.value("tutar", Json())) > 0))
        return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
    return std::nullopt;
}

// Each report type fills satirlar in its own way, and the rows go out under a key named after the
// type. Where sums make sense they go into toplamlar; for the other types that stays an empty
// object.
DemoYanit raporlar(Durum &d, const DemoIstek &i) {
    const QString tur = i.sorguDegeri(QStringLiteral("tur"));
    const QString ay = i.sorguDegeri(QStringLiteral("ay"));
    // The reports the server keeps over all time ignore the month they are asked with.
    const bool butun = ay.isEmpty() || tur == u"reklam" || tur == u"musteri" || tur == u"geciken";
    // Looks at the year and month in front, so it serves days and planned times alike. For the
    // types above, or when no month was asked for, it lets every record through.
    const auto ayda = [&](const Json &v) {
        return butun || q(v).left(7) == ay;
    };
    Json satirlar = Json::array();
    Json toplamlar = Json::object();
    if (tur == u"icerik") {
        QHash<QString, std::pair<int, int>> say;
        for (const Json &g : d.gonderiler)
            if (ayda(g["planlanan_zaman"])) {
                // Groups posts by client, platform and type through one joined key that is split
                // again below, so none of the three parts may hold the separator. The pair counts
                // all posts of the group first and the published ones second.
                auto &s = say[q(g["cari_adi"]) + u'|' + q(g["platform"]) + u'|' + q(g["icerik_turu"])];
                ++s.first;
                s.second += g["durum"] == "yayinlandi";
            }
        QStringList anahtarlar = say.keys();
        anahtarlar.sort(); // by client, then platform: the hash's order would change every run
        for (const QString &anahtar : anahtarlar) {
            const auto it = say.constFind(anahtar);
            const QStringList p = it.key().split(u'|');
            satirlar.push_back({{"cari_adi", s8(p[0])},
                                {"platform", s8(p[1])},
                                {"icerik_turu", s8(p[2])},
                                {"kaynak", "gonderi"},
                                {"adet", it->first},
                                {"yayinlanan", it->second}});
        }
    } else if (tur == u"reklam") {
        double butce = 0, harcanan = 0;
        for (const Json &r : d.reklamlar)
            if (ayda(r["baslangic_tarihi"])) {
                satirlar.push_back(r);
                butce += ondalik(r["reklam_butcesi"]);
                harcanan += ondalik(r["harcanan_butce"]);
            }
        toplamlar = {{"reklam_butcesi", butce}, {"harcanan_butce", harcanan}};
    } else if (tur == u"tamamlanan" || tur == u"geciken" || tur == u"personel") {
        // Three counts per person, side by side under the same name: all tasks of the month,
        // finished ones and overdue ones. Tasks without a responsible person gather under the
        // empty name.
        QHash<QString, int> personel, tamam, gec;
        for (const Json &g : d.gorevler) {
            if (!ayda(g["teslim_tarihi"]) && tur != u"geciken")
                continue;
            if (tur == u"tamamlanan" && (g["durum"] == "onaylandi" || g["durum"] == "raporlandi"))
                satirlar.push_back(Json{{"baslik", g["baslik"]},
                                        {"cari_adi", g["cari_adi"]},
                                        {"sorumlu_ad", g["sorumlu_ad"]},
                                        {"durum", g["durum"]},
                                        {"tamamlanma", g["teslim_tarihi"]}});
            else if (tur == u"geciken" && g.value("gecikti", false))
                satirlar.push_back(g);
            else if (tur == u"personel") {
                ++personel[q(g["sorumlu_ad"])];
                tamam[q(g["sorumlu_ad"])] += (g["durum"] == "onaylandi" || g["durum"] == "raporlandi");
                gec[q(g["sorumlu_ad"])] += g.value("gecikti", false);
            }
        }
        for (auto it = personel.begin(); it != personel.end(); ++it)
            satirlar.push_back({{"ad", s8(it.key())},
                                {"toplam", it.value()},
                                {"tamamlanan", tamam.value(it.key())},
                                {"geciken", gec.value(it.key())}});
    } else if (tur == u"tahsilat") {
        double toplam = 0, tahsil = 0;
        // The month goes by the due date here, not by the day the money came in. A payment due in
        // March and collected in April belongs to March's report, in both sums.
        for (const Json &o : d.odemeler)
            if (ayda(o["vade_tarihi"])) {
                satirlar.push_back(odemeJson(o));
                toplam += ondalik(o["tutar"]);
                tahsil += efektifDurum(o) == u"tahsil_edildi" ? ondalik(o["tutar"]) : 0;
            }
        toplamlar = {{"tutar", toplam}, {"tahsil_edilen", tahsil}};
    } else if (tur == u"musteri") {
        for (const Json &p : d.profiller)
            if (p["durum"] == "aktif")
                satirlar.push_back(p);
    } else {
        return alanHatasi("tur", QStringLiteral("Bilinmeyen rapor türü."));
    }
    return zarfBasari(
        Json{{s8(tur), satirlar},
             {"toplamlar", toplamlar},
             {"ay_bagimsiz", {{"reklam", true}, {"musteri", true}, {"geciken", true}, {"personel", false}}}});
}

// The posts an account still has waiting.
int bekleyenSayisi(const Durum &d, qint64 hesapId) {
    // The three waiting states are the same ones that removing an account cancels, so this number
    // tells the user beforehand how many posts a removal will take with it. A change to one place
    // needs the other.
    int n = 0;
    for (const Json &g : d.gonderiler)
        if (tam(g["hesap_id"]) == hesapId &&
            (g["durum"] == "beklemede" || g["durum"] == "onay_bekliyor" || g["durum"] == "ai_onay_bekliyor"))
            ++n;
    return n;
}

// Builds the detailed view of a post on a copy. What the platform would report, such as its own id
// and the permanent link, is put together from the stored fields and appears for published posts
// alone.
Json gonderiDetay(const Json &g) {
    Json r = g;
    if (g["durum"] == "yayinlandi") {
        r["platform_okuma"] = {{"post_id", g.value("provider_post_id", std::string())},
                               {"message", g["metin"]},
                               {"created_time", g["yayinlanma_at"]},
                               {"permalink", g.value("permalink", std::string())},
                               {"page_name", g["kullanici_adi"]}};
        r["platform_okuma_at"] = g["yayinlanma_at"];
    }
    Json p = g.value("parametreler", Json::object());
    // Sharing to the feed counts as on unless the post says otherwise, so an explicit false is
    // kept and a gap becomes true.
    if (!p.contains("share_to_feed"))
        p["share_to_feed"] = true;
    p["ai"] = g.value("ai", false);
    r["parametreler"] = p;
    return r;
}

// A post the request names whose action the server allows now; else the refusal.
std::variant<Json *, DemoYanit> izinliGonderi(Durum &d, const DemoIstek &i, const char *eylem) {
    Json *g = bul(d.gonderiler, tam(i.alan("id")));
    if (!g)
        return yok(QStringLiteral("Gönderi"));
    // What may be done is read from the "eylemler" stored with the post, not worked out here. A
    // post without that object allows nothing, so whoever sets a state must set the actions with
    // it; durumAyarla does both.
    const Json &izin = (*g).contains("eylemler") ? (*g)["eylemler"] : Json::object();
    if (!izin.is_object() || !izin.value(eylem, false))
        return zarfHata(409, QStringLiteral("Gönderinin şu anki durumunda bu işlem yapılamaz."));
    // On success the caller gets a pointer into the post list, to be used before that list grows
    // or shrinks. Callers test for the refusal first and return it as it is.
    return g;
}

// State and allowed actions change together. If the state alone were set, izinliGonderi would go
// on judging the post by the actions of its old state.
void durumAyarla(Json &g, const char *durum) {
    g["durum"] = durum;
    g["eylemler"] = eylemler(QString::fromLatin1(durum));
}

// The body's value under its key, else under the older key the stand-in's first clients sent.
Json alanVeya(const DemoIstek &i, const char *anahtar, const char *eski) {
    // A null counts as not sent, so an explicit null under the new key falls back to the old one
    // as well.
    const Json v = i.alan(anahtar);
    return v.is_null() ? i.alan(eski) : v;
}

// The planned time of a post body: "hemen" (or none) is now; "yyyy-MM-dd HH:mm" gets its seconds.
QString planlananZaman(const Json &v) {
    QString z = q(v).trimmed();
    if (z == u"hemen")
        return {};
    // Sixteen characters are a day and a time without seconds. The full form is needed because
    // planned times are compared as text: "14:30" would sort before "14:30:00" of the same minute.
    if (z.size() == 16)
        z += QStringLiteral(":00");
    return z;
}

// The advanced Instagram fields a post body carries, kept with the post.
Json gelismisAlanlar(const DemoIstek &i) {
    Json p = Json::object();
    // A field that was not sent, or was sent as null, is left out altogether, so gonderiDetay can
    // tell a choice from a gap.
    for (const char *k : {"alt_text", "user_tags", "location_id", "cover_url", "share_to_feed",
                          "collaborators", "also_story"})
        if (!i.alan(k).is_null())
            p[k] = i.alan(k);
    return p;
}

// The seed's account that every publish refuses with the platform's error (retried later): the
// agency's own LinkedIn page.
bool hepHataVerir(const Json &h) {
    return tam(h["cari_id"]) == 0 && h["platform"] == "linkedin";
}

// Makes one post for each chosen account, and every account gets its own result line. One that
// fails does not stop the others: their posts are stored even though the answer as a whole then
// says it failed.
DemoYanit yayinla(Durum &d, const DemoIstek &i) {
    const Json hesaplar = alanVeya(i, "hesap_ids", "hesap_idler");
    const QString metin = q(alanVeya(i, "caption", "metin")).trimmed();
    if (!hesaplar.is_array() || hesaplar.empty())
        return alanHatasi("hesap_ids", QStringLiteral("En az bir hesap seçin."));
    const Json medya = i.alan("medya");
    // Text or media is enough; a post with neither is refused.
    if (metin.isEmpty() && (!medya.is_array() || medya.empty()))
        return alanHatasi("caption", QStringLiteral("Gönderi metnini yazın."));
    const QString zaman = planlananZaman(alanVeya(i, "zamanlama", "planlanan_zaman"));
    const QString simdi = demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const bool ileri = !zaman.isEmpty() && zaman > simdi;
    // The flag must come as 1 or "1", since tam reads a JSON true as 0.
    const bool onayIstendi = tam(i.alan("onay_gerekli")) == 1;
    const Json tur = alanVeya(i, "tur", "icerik_turu");
    const QByteArray host = i.baslik("Host");
    Json sonuc = Json::array();
    bool hepsi = true, onayVar = false;
    QString onayLink;
    for (const Json &hid : hesaplar) {
        Json *h = bul(d.hesaplar, tam(hid));
        // Covers an unknown id as well as an account whose connection has lapsed. No post is
        // stored for either. The result line names the account when there is one, else repeats the
        // id that was sent.
        if (!h || (*h)["durum"] != "bagli") {
            hepsi = false;
            sonuc.push_back({{"ok", false},
                             {"msg", "Hesabın erişim süresi dolmuş; yeniden bağlayın."},
                             {"hesap", h ? (*h)["kullanici_adi"] : Json(q(hid).toStdString())}});
            continue;
        }
        const Json *profil = profilCari(d, tam((*h)["cari_id"]));
        // Approval is needed when the request asks for it or when the client's profile demands it,
        // so the sender cannot switch off what the profile requires.
        const bool onay = onayIstendi || (profil && profil->value("musteri_onayi_gerekli", false));
        // Approval comes before the planned time: a post for next week that needs approval is
        // "onay_bekliyor", not "beklemede". Without approval a future time gives "beklemede", and
        // a past or absent one publishes at once.
        const QString durum = onay ? QStringLiteral("onay_bekliyor")
                                   : (ileri ? QStringLiteral("beklemede") : QStringLiteral("yayinlandi"));
        const qint64 id = d.sonrakiId++;
        Json g{{"id", id},
               {"kaynak", "gonderi"},
               {"hesap_id", (*h)["id"]},
               {"cari_id", (*h)["cari_id"]},
               {"cari_adi", (*h)["cari_adi"]},
               {"platform", (*h)["platform"]},
               {"platform_renk", s8(platformRengi(q((*h)["platform"])))},
               {"kullanici_adi", (*h)["kullanici_adi"]},
               {"hesap_avatar", (*h)["avatar_url"]},
               {"icerik_turu", tur.is_string() ? tur : Json("post")},
               {"metin", s8(metin)},
               {"planlanan_zaman", s8(zaman.isEmpty() ? simdi : zaman)},
               {"medya", medya.is_array() ? medya : Json::array()},
               {"onay_gerekli", onay},
               {"parametreler", gelismisAlanlar(i)},
               {"durum", s8(durum)}};
        if (hepHataVerir(*h) && !onay) {
            // The platform refused: the post stays in the calendar as failed, to be retried.
            hepsi = false;
            g["durum"] = "hata";
            g["son_hata"] = "Platform hatası: medya biçimi desteklenmiyor";
            g["eylemler"] = eylemler(QStringLiteral("hata"));
            d.gonderiler.push_back(g);
            sonuc.push_back(
                {{"ok", false},
                 {"msg",
                  "Platform hatası: medya biçimi desteklenmiyor (birkaç dakika sonra yeniden denenecek)"},
                 {"hesap", (*h)["kullanici_adi"]},
                 {"gonderi_id", id}});
            continue;
        }
        if (durum == u"yayinlandi") {
            // A post sent with an earlier time counts as published at that time, because the
            // planned time is copied and not the present one.
            g["yayinlanma_at"] = g["planlanan_zaman"];
            g["permalink"] = "https://www.instagram.com/p/demo" + std::to_string(id) + "/";
        }
        if (onay) {
            onayVar = true;
            // Built on the host the request came to, so that the link opens on the same address
            // and port the client uses. Each post stores its own link, while the answer carries
            // the one made last.
            onayLink = QStringLiteral("http://%1/_demo/dijital/onay?gonderi=%2")
                           .arg(QString::fromLatin1(host.isEmpty() ? QByteArray("127.0.0.1") : host))
                           .arg(id);
            g["onay_link"] = s8(onayLink);
        }
        // Worked out from the final state; a failed post took the same step in its own branch
        // above. Without it the post could be neither edited, moved nor cancelled later.
        g["eylemler"] = eylemler(durum);
        d.gonderiler.push_back(g);
        sonuc.push_back({{"ok", true},
                         {"hesap", (*h)["kullanici_adi"]},
                         {"gonderi_id", id},
                         {"permalink", g.value("permalink", std::string())}});
    }
    const QString mesaj =
        hepsi ? QStringLiteral("Gönderi hazırlandı.") : QStringLiteral("Bazı hesaplarda gönderilemedi.");
    // "scheduled" tells the client that the posts wait for their time alone, so it stays false as
    // soon as one of them waits for approval.
    Json veri{{"sonuc", sonuc}, {"scheduled", ileri && !onayVar}, {"onay", onayVar}};
    if (!onayLink.isEmpty())
        veri["onay_link"] = s8(onayLink);
    // A partial failure is answered as an ordinary reply with success false and not as an HTTP
    // error, so the client still receives the result of each account under "data".
    if (!hepsi)
        return DemoYanit::json(Json{{"success", false}, {"message", s8(mesaj)}, {"data", veri}});
    return zarfBasari(veri, mesaj);
}

Json aiTaslagi(Durum &d, const QString &konu) {
    const Json &s = d.sozluk;
    const QString k = konu.isEmpty() ? QStringLiteral("yeni sezon") : konu;
    // The topic and the closing phrase are passed to one arg call, which fills both places at
    // once. In two calls, a topic that itself held a place marker would be filled by the second.
    return Json{
        {"caption", s8(QStringLiteral("Bu hafta %1 için hazırız! Size özel sürprizlerimizi kaçırmayın. %2")
                           .arg(k, QString::fromStdString(s["kapanislar"][0])))},
        {"hashtags", Json::array({"#yenisezon", "#kampanya", "#tarvix"})},
        {"visual_idea", s8(QStringLiteral("Gün ışığında, %1 temalı sade bir ürün fotoğrafı.").arg(k))},
        {"alt_text", s8(QStringLiteral("%1 temalı ürün görseli").arg(k))}};
}

DemoYanit aiYanit(const Durum &d, DemoYanit y) {
    // Replaces whatever delay the answer already had. The values are milliseconds.
    y.gecikmeMs = d.aiUzun ? kAiUzunGecikmeMs : kAiGecikmeMs;
    return y;
}

// Keeps an upload in memory and returns the name it is found under. The number makes names unique,
// so two uploads called foto.jpg do not overwrite each other. The "yukleme-" in front also matters
// later: the removal of a file record deletes stored bytes by that sign.
QString yuklemeKaydet(Durum &d, const DemoParca &p) {
    // The user's name lends nothing but its ending, in small letters and cut to five: "Logo.JPEG"
    // gives "jpeg". An empty ending becomes "bin".
    const QString uzanti = p.dosyaAdi.value_or(QString()).section(u'.', -1).toLower().left(5);
    const QString ad = QStringLiteral("yukleme-%1.%2")
                           .arg(d.sonrakiId++)
                           .arg(uzanti.isEmpty() ? QStringLiteral("bin") : uzanti);
    d.medya.insert(ad, p.veri);
    return ad;
}

// Splits an upload into the file and its other fields. The result is empty when the body cannot be
// read as a form or holds no file. If there are several files under "dosya", the last one is
// taken.
std::optional<DemoParca> dosyaParcasi(const DemoIstek &i, QHash<QString, QString> *alanlar = nullptr) {
    const auto parcalar = cokParca(i);
    if (!parcalar)
        return std::nullopt;
    std::optional<DemoParca> dosya;
    for (const DemoParca &p : *parcalar) {
        // A part named "dosya" counts as the file only with a file name; without one it is an
        // ordinary field. A returned file therefore has dosyaAdi set, and the upload handlers read
        // it without asking again.
        if (p.ad == u"dosya" && p.dosyaAdi)
            dosya = p;
        else if (alanlar)
            alanlar->insert(p.ad, QString::fromUtf8(p.veri));
    }
    return dosya;
}

// The task board's columns in their order; "raporlandi" and "iptal" are the archive's.
const std::pair<const char *, const char *> kGorevKolonlari[] = {
    {"bekliyor", "Bekliyor"},   {"devam", "Devam Ediyor"},    {"musteri_onayinda", "Müşteri Onayında"},
    {"onaylandi", "Onaylandı"}, {"raporlandi", "Raporlandı"}, {"iptal", "İptal"}};

// A task as the board reads it: overdue while it is open and its day has passed.
Json gorevGorunumu(const Json &g) {
    Json k = g;
    const QDate teslim = QDate::fromString(q(g.value("teslim_tarihi", Json())).left(10), Qt::ISODate);
    const std::string durum = g.value("durum", std::string());
    // Worked out at each reading and written over the stored flag in the copy, so a task that was
    // finished or given a later day stops being overdue at once. A task due today is not overdue
    // yet.
    k["gecikti"] = teslim.isValid() && teslim < demoBugun() && durum != "onaylandi" &&
                   durum != "raporlandi" && durum != "iptal";
    return k;
}

Json dosyaKategorileri() {
    return Json{{"gorsel", "Görsel"},
                {"video", "Video"},
                {"psd_ai_figma_link", "PSD/AI/Figma Linki"},
                {"pdf", "PDF"},
                {"reklam_gorseli", "Reklam Görseli"},
                {"logo", "Logo"},
                {"marka_kilavuzu", "Marka Kılavuzu"},
                {"sozlesme", "Sözleşme"},
                {"rapor", "Rapor"},
                {"diger", "Diğer"}};
}

// The client's limits by kind (0: a kind that is refused).
qint64 dosyaSiniri(const QString &uzanti) {
    // The extension must come in small letters and without its point, as the lists hold it. The
    // limits are bytes, so 8 * 1024 * 1024 is 8 MB.
    static const QStringList gorsel{"png", "jpg", "jpeg", "gif", "webp", "bmp"};
    static const QStringList video{"mp4", "webm", "ogg"};
    static const QStringList belge{"pdf", "doc", "docx"};
    if (gorsel.contains(uzanti))
        return 8 * 1024 * 1024;
    if (video.contains(uzanti))
        return 60 * 1024 * 1024;
    if (belge.contains(uzanti))
        return 15 * 1024 * 1024;
    return 0;
}

// A file record as the list answers it: its address signed for six hours on the stand-in
// ("/demo/dijital-dosya/…?son=<ms>"), which refuses it after that.
Json dosyaGorunumu(const Json &f) {
    Json k = f;
    // A link record already has the address the user entered, and that must not be replaced.
    if (!f.value("is_link", false)) {
        // Only the last part of the stored path is used: a record kept under
        // "/demo/dijital-medya/yukleme-7.pdf" is offered as "/demo/dijital-dosya/yukleme-7.pdf",
        // the route that checks the time. The address is not stored, so each listing gives a fresh
        // six hours, 21,600,000 ms.
        const QString ad = q(f.value("dosya_yolu", Json())).section(u'/', -1);
        k["url"] = s8(
            QStringLiteral("/demo/dijital-dosya/%1?son=%2").arg(ad).arg(demoSimdiMs() + 6LL * 3600 * 1000));
    }
    return k;
}

// Declared here because kaydet calls it, while its body follows in the second unnamed namespace
// below; within one source file the two are the same namespace.
void icerikYollari(DemoSunucu &s, const D &d);

} // namespace

// Registers the agency's routes. All of them share one Durum through copies of the pointer, so a
// change made by one request is seen by the next. Routes added with yol are wrapped in sar or
// yazma; those added with kokYol are not, so they check no right, and the ones that need the data
// call uret themselves.
void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    d->sunucu = &s;
    d->eskiSunucu = s.ayarlar().dijitalEskiSunucu;
    d->buyuk = s.ayarlar().dijitalBuyuk;
    d->aiBekleyen = s.ayarlar().dijitalAiBekleyen;
    // The agency's data is made before the first request that reaches one of these routes.
    const DemoSunucu::IlkIstekte ilkIstekte(s);
    s.yuklenince([d](DemoVeri &) { uret(*d); });

    // Answers each right by its short name, with an owner's counted as held. As a GET it needs
    // "dijital.view" itself, so a user without that gets the refusal and not a list of false
    // values.
    s.yol("GET", "/dijital/yetkiler", sar(d, [](Durum &, const DemoIstek &i) {
              Json y = Json::object();
              for (const char *k : {"view", "create", "edit", "delete", "manage"})
                  y[k] = yetkili(i, ("dijital." + std::string(k)).c_str());
              return zarfBasari(Json{{"yetkiler", y}});
          }));
    s.yol("GET", "/dijital/dashboard", sar(d, dashboard));
    s.yol("GET", "/dijital/musteriler", sar(d, musteriler));
    s.yol("GET", "/dijital/musteriler/:id", sar(d, musteriDetay));
    s.yol("POST", "/dijital/musteri/kaydet", yazma(d, musteriKaydet));
    s.yol("POST", "/dijital/musteri/sil", yazma(d, [](Durum &d, const DemoIstek &i) {
              return sil(d.profiller, i, QStringLiteral("Müşteri profili"));
          }));
    s.yol("GET", "/dijital/cari-ara", sar(d, [](Durum &d, const DemoIstek &i) {
              const QString aranan = i.sorguDegeri(QStringLiteral("q")).trimmed();
              Json l = Json::array();
              // Stops collecting at 20 rows, enough for a list of suggestions. The search looks in
              // the formal name and the heading; either is enough.
              for (const Json &c : d.sunucu->veri().belge(QStringLiteral("cariler")))
                  if (c.is_object() && l.size() < 20 &&
                      (iceriyor(c, "unvan", aranan) || iceriyor(c, "baslik", aranan)))
                      l.push_back({{"id", c["id"]},
                                   {"ad", c.value("baslik", c.value("unvan", Json()))},
                                   {"unvan", c.value("unvan", Json())},
                                   {"telefon", c.value("telefon", Json())}});
              return zarfBasari(Json{{"results", l}});
          }));
    s.yol("GET", "/dijital/personeller", sar(d, [](Durum &d, const DemoIstek &) {
              return zarfBasari(Json{{"personeller", d.sozluk.value("sorumlular", Json::array())}});
          }));

    s.yol("GET", "/dijital/paketler", sar(d, [](Durum &d, const DemoIstek &i) {
              Json paketler = Json::array(), sablonlar = Json::array();
              // Templates belong to no client, so the client filter applies to the agreements
              // alone and the templates come back in full every time.
              for (const Json &p : d.paketler)
                  if (bayrak(p.value("is_sablon", Json())))
                      sablonlar.push_back(p);
                  else if (cariUyar(p, i))
                      paketler.push_back(p);
              // The same agreements go out under two keys, and the clients as well, so readers of
              // either name are served; the two must stay equal.
              return zarfBasari(Json{{"items", paketler},
                                     {"anlasmalar", paketler},
                                     {"sablonlar", sablonlar},
                                     {"tahsilat_durumlari",
                                      {{"bekliyor", "Bekliyor"},
                                       {"kismi", "Kısmi"},
                                       {"tahsil_edildi", "Tahsil Edildi"},
                                       {"gecikti", "Gecikti"}}},
                                     {"musteriler", musteriSecenekleri(d)},
                                     {"cariler", musteriSecenekleri(d)}});
          }));
    // An agreement needs a name and a client; a template needs the name alone. The fee and the
    // post limit are checked for both.
    s.yol("POST", "/dijital/paketler/kaydet", yazma(d, [](Durum &d, const DemoIstek &i) {
              return kayitKaydet(d, d.paketler, i, QStringLiteral("Anlaşma"),
                                 [](const Json &g) -> std::optional<DemoYanit> {
                                     if (q(g.value("paket_adi", Json())).trimmed().isEmpty())
                                         return alanHatasi("paket_adi", QStringLiteral("Paket adını yazın."));
                                     const bool sablon = bayrak(g.value("is_sablon", Json()));
                                     if (!sablon && tam(g.value("cari_id", Json())) <= 0)
                                         return alanHatasi("cari_id", QStringLiteral("Müşteri seçin."));
                                     if (auto h = sayiDenetle(g, {"aylik_ucret"}, {"icerik_limiti"}))
                                         return h;
                                     // A template has no term of its own, so its dates are not
                                     // checked.
                                     return sablon ? std::nullopt : tarihDenetle(g);
                                 });
          }));
    s.yol("POST", "/dijital/paketler/sil", yazma(d, [](Durum &d, const DemoIstek &i) {
              // An agreement whose client has paid is part of the books: its record stays.
              const Json *p = bul(d.paketler, tam(i.alan("id")));
              // Payments are tied to a client and not to one agreement, so a single collected
              // payment keeps all agreements of that client from being removed. Templates skip the
              // test, and an unknown id falls through to the 404 of sil.
              if (p && !bayrak(p->value("is_sablon", Json())))
                  for (const Json &o : d.odemeler)
                      if (tam(o["cari_id"]) == tam((*p)["cari_id"]) && o["durum"] == "tahsil_edildi")
                          return zarfHata(409, QStringLiteral("Tahsilatı yapılmış ödemeleri olan anlaşma "
                                                              "silinemez; durumunu \"İptal\" yapın."));
              return sil(d.paketler, i, QStringLiteral("Anlaşma"));
          }));

    s.yol("GET", "/dijital/odemeler", sar(d, odemeler));
    s.yol("POST", "/dijital/odemeler/kaydet", yazma(d, [](Durum &d, const DemoIstek &i) {
              // odemeler reads the payments through an index that is rebuilt when this number
              // changes. Every write to the list has to raise it, or the list would go on showing
              // the earlier state. Raising it for a save that is then refused costs one needless
              // rebuild.
              ++d.odemeSurumu;
              return kayitKaydet(d, d.odemeler, i, QStringLiteral("Ödeme"), odemeDenetle, [](Json &k) {
                  // Runs on the merged record, so an edit that sends no state keeps the stored
                  // one; a new payment starts as waiting.
                  if (q(k.value("durum", Json())).isEmpty())
                      k["durum"] = "bekliyor";
              });
          }));
    // Marks a payment as collected. All refusals come before the first change, so a refused
    // request leaves the payment as it was.
    s.yol("POST", "/dijital/odemeler/durum", yazma(d, [](Durum &d, const DemoIstek &i) {
              Json *o = bul(d.odemeler, tam(i.alan("id")));
              if (!o)
                  return yok(QStringLiteral("Ödeme"));
              const QString tarih = q(i.alan("tahsilat_tarihi"));
              const QDate gunu = QDate::fromString(tarih, Qt::ISODate);
              // A blank day is allowed and means today; text that is there but is no date is
              // refused, so a typing error does not turn into today.
              if (!tarih.isEmpty() && !gunu.isValid())
                  return alanHatasi("tahsilat_tarihi", QStringLiteral("Tahsilat tarihi geçersiz."));
              // Money comes in once: a day still to come, a payment collected or cancelled before
              // are refused, and a repeat of the same request gets its first answer (tekrarsizYaz).
              if (gunu.isValid() && gunu > demoBugun())
                  return alanHatasi("tahsilat_tarihi",
                                    QStringLiteral("Tahsilat tarihi bugünden sonra olamaz."));
              if (q((*o)["durum"]) == u"tahsil_edildi")
                  return zarfHata(409, QStringLiteral("Bu ödeme zaten tahsil edilmiş."));
              if (q((*o)["durum"]) == u"iptal")
                  return zarfHata(409, QStringLiteral("İptal edilmiş ödeme tahsil edilemez."));
              // Raised after the checks, because a refused request changed nothing the index would
              // need to read again.
              ++d.odemeSurumu;
              (*o)["durum"] = "tahsil_edildi";
              (*o)["tahsilat_tarihi"] = tarih.isEmpty() ? gun(demoBugun()) : s8(tarih);
              return zarfBasari(Json{{"id", (*o)["id"]}, {"tahsilat_tarihi", (*o)["tahsilat_tarihi"]}},
                                QStringLiteral("Tahsil edildi."));
          }));
    s.yol("POST", "/dijital/odemeler/sil", yazma(d, [](Durum &d, const DemoIstek &i) {
              ++d.odemeSurumu;
              return sil(d.odemeler, i, QStringLiteral("Ödeme"));
          }));

    s.yol("GET", "/dijital/reklamlar", sar(d, [](Durum &d, const DemoIstek &i) {
              Json l = Json::array();
              double butce = 0, harcanan = 0;
              qint64 tik = 0, gosterim = 0;
              // The sums follow the client filter, so they match the rows of the same answer.
              for (const Json &r : d.reklamlar)
                  if (cariUyar(r, i)) {
                      l.push_back(r);
                      butce += ondalik(r["reklam_butcesi"]);
                      harcanan += ondalik(r["harcanan_butce"]);
                      tik += tam(r["tiklama"]);
                      gosterim += tam(r["gosterim"]);
                  }
              return zarfBasari(Json{{"items", l},
                                     {"kampanyalar", l},
                                     {"platformlar", reklamPlatformlari()},
                                     {"cariler", musteriSecenekleri(d)},
                                     {"musteriler", musteriSecenekleri(d)},
                                     {"toplam",
                                      {{"reklam_butcesi", butce},
                                       {"harcanan_butce", harcanan},
                                       {"tiklama", tik},
                                       {"gosterim", gosterim}}}});
          }));
    // Saves a campaign. The completion step copies the platform's name and colour into the record
    // by its id, so the lists need no lookup of their own.
    s.yol("POST", "/dijital/reklamlar/kaydet", yazma(d, [](Durum &d, const DemoIstek &i) {
              return kayitKaydet(
                  d, d.reklamlar, i, QStringLiteral("Reklam kaydı"),
                  [](const Json &g) -> std::optional<DemoYanit> {
                      if (tam(g.value("cari_id", Json())) <= 0)
                          return alanHatasi("cari_id", QStringLiteral("Müşteri seçin."));
                      if (q(g.value("kampanya_adi", Json())).trimmed().isEmpty())
                          return alanHatasi("kampanya_adi", QStringLiteral("Kampanya adını yazın."));
                      if (auto h = sayiDenetle(g, {"reklam_butcesi", "harcanan_butce", "yonetim_ucreti"},
                                               {"tiklama", "gosterim", "donusum"}))
                          return h;
                      return tarihDenetle(g);
                  },
                  [](Json &k) {
                      // A platform that is no longer in use still matches, so an old campaign
                      // keeps its name. An id that is not in the list, or none, leaves the fields
                      // as they are.
                      for (const Json &p : reklamPlatformlari())
                          if (tam(p["id"]) == tam(k["platform_id"])) {
                              k["platform_adi"] = p["ad"];
                              k["platform_renk"] = p["renk"];
                          }
                  });
          }));
    s.yol("POST", "/dijital/reklamlar/sil", yazma(d, [](Durum &d, const DemoIstek &i) {
              return sil(d.reklamlar, i, QStringLiteral("Reklam kaydı"));
          }));
    s.yol("GET", "/dijital/raporlar", sar(d, raporlar));

    s.yol("GET", "/dijital/hesaplar", sar(d, [](Durum &d, const DemoIstek &i) {
              // The own brand by its scope ("kendi"; older clients said "marka"), a client by id.
              const QString kapsam = i.sorguDegeri(QStringLiteral("kapsam"));
              const bool marka = kapsam == u"kendi" || kapsam == u"marka";
              const qint64 cari = i.sorguDegeri(QStringLiteral("cari_id")).toLongLong();
              Json l = Json::array();
              // "tum" (the bulk AI wizard's): the brand's own and the first six of the clients'.
              int musteriHesabi = 0;
              const bool tum = kapsam == u"tum";
              // With "tum" the counter rises for client accounts only, because the test for the
              // own brand comes first and ends the expression: 3 own accounts and 10 of clients
              // give 9 rows. Otherwise the own brand's scope gives account 0 alone, a client's id
              // that client, and neither gives every account.
              for (const Json &h : d.hesaplar)
                  if (tum ? (tam(h["cari_id"]) == 0 || musteriHesabi++ < 6)
                          : ((marka && tam(h["cari_id"]) == 0) ||
                             (!marka && (cari <= 0 || tam(h["cari_id"]) == cari))))
                      l.push_back(h);
              return zarfBasari(
                  Json{{"hesaplar", l},
                       {"config", {{"meta_configured", !d.metaYok}, {"linkedin_configured", true}}}});
          }));
    s.yol("GET", "/dijital/hesaplar/bekleyen", sar(d, [](Durum &d, const DemoIstek &i) {
              return zarfBasari(
                  Json{{"bekleyen", bekleyenSayisi(d, i.sorguDegeri(QStringLiteral("id")).toLongLong())}});
          }));
    // Removing a connection cancels the posts still waiting on that account.
    s.yol("POST", "/dijital/hesaplar/sil", yazma(d, [](Durum &d, const DemoIstek &i) {
              const qint64 id = tam(i.alan("id"));
              // Looked up before any post is cancelled. Otherwise an unknown id would cancel posts
              // still tied to it and then answer that there is no such account.
              if (!bul(d.hesaplar, id))
                  return yok(QStringLiteral("Hesap"));
              int iptal = 0;
              for (Json &g : d.gonderiler)
                  if (tam(g["hesap_id"]) == id &&
                      (g["durum"] == "beklemede" || g["durum"] == "onay_bekliyor" ||
                       g["durum"] == "ai_onay_bekliyor")) {
                      // Changed where they stand and not removed, so the posts stay in the
                      // calendar as cancelled. Published and failed posts are left alone. The
                      // number goes back to the client with the answer.
                      g["durum"] = "iptal";
                      g["eylemler"] = eylemler(QStringLiteral("iptal"));
                      ++iptal;
                  }
              if (iptal > 0)
                  ++d.gonderiSurumu;
              return sil(d.hesaplar, i, QStringLiteral("Hesap"), Json{{"iptal_edilen_gonderi", iptal}});
          }));
    // Renews an account's access for 60 days from today and clears its last error, which also
    // brings a lapsed account back to "bagli" so that yayinla accepts it again.
    s.yol("POST", "/dijital/hesaplar/yenile", yazma(d, [](Durum &d, const DemoIstek &i) {
              Json *h = bul(d.hesaplar, tam(i.alan("id")));
              if (!h)
                  return yok(QStringLiteral("Hesap"));
              // The end date and the days left are stored side by side, so both are set from the
              // same 60 days; the overview reads the second one.
              const std::string yeni = gun(demoBugun().addDays(60));
              (*h)["token_bitis"] = yeni;
              (*h)["kalan_gun"] = 60;
              (*h)["durum"] = "bagli";
              (*h)["son_hata"] = "";
              (*h)["son_yenileme_at"] = gun(demoBugun());
              // The platform's token exchange takes a moment.
              DemoYanit y = zarfBasari(Json{{"gecerlilik", yeni}}, QStringLiteral("Erişim yenilendi."));
              y.gecikmeMs = 1200;
              return y;
          }));
    s.yol("POST", "/dijital/hesaplar/oto-yenileme", yazma(d, [](Durum &d, const DemoIstek &i) {
              Json *h = bul(d.hesaplar, tam(i.alan("id")));
              if (!h)
                  return yok(QStringLiteral("Hesap"));
              (*h)["oto_yenileme"] = i.alan("aktif") == Json(true);
              // The switch is on for a JSON true alone; 1 or "true" turns it off. The answer
              // returns the stored value so the client can show what was really kept.
              return zarfBasari(Json{{"oto_yenileme", (*h)["oto_yenileme"]}});
          }));
    s.yol("GET", "/dijital/hesaplar/baglan-url", sar(d, [](Durum &d, const DemoIstek &i) {
              const QString platform = i.sorguDegeri(QStringLiteral("platform"));
              // Checked here because the name becomes part of the address and later the account's
              // platform, which other code uses as a key.
              if (platform != u"instagram" && platform != u"facebook" && platform != u"linkedin")
                  return alanHatasi("platform", QStringLiteral("Bilinmeyen platform."));
              QUrlQuery sorgu;
              sorgu.addQueryItem(QStringLiteral("platform"), platform);
              // An absent or negative client becomes 0, the agency's own brand, so the connected
              // account then belongs to the agency.
              sorgu.addQueryItem(
                  QStringLiteral("cari_id"),
                  QString::number(std::max(0LL, i.sorguDegeri(QStringLiteral("cari_id")).toLongLong())));
              const QString url = d.disBaglanti ? QStringLiteral("https://baglan.ornek-platform.com/oauth?") +
                                                      sorgu.toString(QUrl::FullyEncoded)
                                                : QStringLiteral("/_demo/dijital/baglan?") +
                                                      sorgu.toString(QUrl::FullyEncoded);
              return zarfBasari(Json{{"url", s8(url)}});
          }));
    // The web panel's page the browser opens: it connects the account.
    s.kokYol("GET", "/_demo/dijital/baglan", [d](const DemoIstek &i) {
        // A browser opens this page without passing through sar, so the data has to be made here.
        uret(*d);
        const QString platform = i.sorguDegeri(QStringLiteral("platform"));
        const qint64 cari = i.sorguDegeri(QStringLiteral("cari_id")).toLongLong();
        Json *h = nullptr;
        // Looks for an account of this client on this platform. When there is one it is connected
        // again, so opening the page twice does not leave two accounts.
        for (Json &k : d->hesaplar)
            if (tam(k["cari_id"]) == cari && q(k["platform"]) == platform)
                h = &k;
        if (!h) {
            const QString ad = cari > 0 ? cariAdi(*d, cari) : QStringLiteral("Tarvix Ajans");
            // Builds a plausible account from the client's name. The handle is the name in small
            // letters, without spaces and cut to 14 characters.
            d->hesaplar.push_back(
                Json{{"id", d->sonrakiId++},
                     {"cari_id", cari},
                     {"cari_adi", s8(ad)},
                     {"platform", s8(platform)},
                     {"kullanici_adi", s8(QStringLiteral("@") + ad.toLower().remove(u' ').left(14))},
                     {"ad", s8(ad)},
                     {"hesap_turu", "isletme"},
                     {"dis_hesap_id", std::to_string(180000000 + d->sonrakiId)},
                     {"avatar_url", "/demo/dijital-medya/avatar-0.png"}});
            // From here a new and a known account go the same way. The new record still lacks its
            // state, the days left, the end date and the last error; the lines below supply them,
            // and other handlers read those fields without asking whether they exist.
            h = &d->hesaplar.back();
        }
        (*h)["durum"] = "bagli";
        (*h)["kalan_gun"] = 60;
        (*h)["token_bitis"] = gun(demoBugun().addDays(60));
        (*h)["son_hata"] = "";
        return DemoYanit::ham(
            "<html><body><h1>Hesap bağlandı</h1><p>Bu pencereyi kapatabilirsiniz.</p></body></html>",
            "text/html; charset=utf-8");
    });
    // The client's approval page an approval link opens: the post waiting for it is approved.
    s.kokYol("GET", "/_demo/dijital/onay", [d](const DemoIstek &i) {
        uret(*d);
        Json *g = bul(d->gonderiler, i.sorguDegeri(QStringLiteral("gonderi")).toLongLong());
        // Works once: approving changes the state, so opening the link again gets the 404, as does
        // a post that was cancelled or edited out of approval meanwhile.
        if (!g || (*g)["durum"] != "onay_bekliyor")
            return DemoYanit::ham("<html><body><h1>Onay bağlantısı geçersiz</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        // The planned time may have passed while the post waited. Then the approval publishes it
        // at once; otherwise it goes on waiting for its hour.
        const bool ileri =
            q((*g)["planlanan_zaman"]) > demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        durumAyarla(*g, ileri ? "beklemede" : "yayinlandi");
        (*g)["onaylayan"] = "Müşteri";
        // This route is not wrapped in yazma, so the index's version has to be raised by hand, or
        // the calendar would keep its earlier order and records.
        ++d->gonderiSurumu;
        return DemoYanit::ham("<html><body><h1>Gönderi onaylandı</h1><p>Teşekkürler.</p></body></html>",
                              "text/html; charset=utf-8");
    });
    s.kokYol("GET", "/demo/dijital-medya/:ad", [d](const DemoIstek &i) {
        uret(*d);
        const QString ad = i.parametre(QStringLiteral("ad"));
        // The name is looked up among the pictures and uploads held in memory, so a path inside it
        // leads nowhere on disk.
        if (!d->medya.contains(ad))
            return DemoYanit::ham("yok", "text/plain", 404);
        return DemoYanit::ham(d->medya.value(ad),
                              ad.endsWith(u".png") ? "image/png" : "application/octet-stream");
    });

    s.kokYol("GET", "/demo/dijital-dosya/:ad", [d](const DemoIstek &i) {
        uret(*d);
        const QString ad = i.parametre(QStringLiteral("ad"));
        // The time limit is tested before the file is looked up. An address without "son" reads as
        // 0, which lies in the past, and is refused like an expired one.
        if (i.sorguDegeri(QStringLiteral("son")).toLongLong() < demoSimdiMs())
            return DemoYanit::ham("Bağlantının süresi doldu.", "text/plain; charset=utf-8", 403);
        if (!d->medya.contains(ad))
            return DemoYanit::ham("yok", "text/plain", 404);
        const QString u = ad.section(u'.', -1).toLower();
        const char *tur = u == u"png"   ? "image/png"
                          : u == u"pdf" ? "application/pdf"
                                        : "application/octet-stream";
        return DemoYanit::ham(d->medya.value(ad), tur);
    });

    s.kokYol("GET", "/uploads/dijital-ai/:ad", [d](const DemoIstek &i) {
        uret(*d);
        return aiResmi(*d, i.parametre(QStringLiteral("ad")));
    });

    icerikYollari(s, d);

    s.kokYol("POST", "/_demo/dijital", [d](const DemoIstek &i) {
        const Json g = jsonOku(i.govde);
        // Only the keys that are present change anything, so the switches can be set one by one.
        // The on-off ones go on for a JSON true and off for any other value.
        if (g.is_object()) {
            if (g.contains("eski_sunucu"))
                d->eskiSunucu = g["eski_sunucu"] == Json(true);
            if (g.contains("dis_baglanti"))
                d->disBaglanti = g["dis_baglanti"] == Json(true);
            if (g.contains("ai_uzun"))
                d->aiUzun = g["ai_uzun"] == Json(true);
            if (g.contains("meta_yok"))
                d->metaYok = g["meta_yok"] == Json(true);
            // Held between 0 and 600,000 ms, ten minutes at most. A value that is not a number is
            // ignored and the earlier delay stays.
            if (g.contains("toplu_gecikme_ms") && g["toplu_gecikme_ms"].is_number())
                d->topluGecikmeMs = std::clamp(int(g["toplu_gecikme_ms"].get<double>()), 0, 600000);
        }
        // Answers with all the switches, so an empty body is a way to read them without changing
        // any.
        return zarfBasari(Json{{"eski_sunucu", d->eskiSunucu},
                               {"dis_baglanti", d->disBaglanti},
                               {"ai_uzun", d->aiUzun},
                               {"meta_yok", d->metaYok},
                               {"toplu_gecikme_ms", d->topluGecikmeMs}});
    });
}

namespace {

// Registers the content side: posts, calendar, plans, tasks, files and AI. Each route is wrapped
// in sar or yazma, so the rights and the repeated requests are dealt with before these handlers
// run.
void icerikYollari(DemoSunucu &s, const D &d) {
    s.yol("GET", "/dijital/gonderi/:id", sar(d, [](Durum &d, const DemoIstek &i) {
              Json *g = bul(d.gonderiler, i.parametre(QStringLiteral("id")).toLongLong());
              if (!g)
                  return yok(QStringLiteral("Gönderi"));
              // The full address goes into the copy alone. The stored path stays as it is, since
              // the right host depends on who asks.
              Json r = gonderiDetay(*g);
              // A seeded post's approval link is a path: the stand-in's own approval page on its host.
              if (q(r.value("onay_link", Json())).startsWith(u'/')) {
                  const QByteArray host = i.baslik("Host");
                  r["onay_link"] =
                      s8(QStringLiteral("http://%1/_demo/dijital/onay?gonderi=%2")
                             .arg(QString::fromLatin1(host.isEmpty() ? QByteArray("127.0.0.1") : host))
                             .arg(tam(r["id"])));
              }
              return zarfBasari(r);
          }));
    s.yol("POST", "/dijital/gonderi/yayinla", yazma(d, yayinla));
    // Changes a post in place. Fields the body leaves out stay, and the answer has the same form
    // as that of yayinla, so a client can read both with the same code.
    s.yol("POST", "/dijital/gonderi/duzenle", yazma(d, [](Durum &d, const DemoIstek &i) {
              auto g = izinliGonderi(d, i, "duzenle");
              if (auto *y = std::get_if<DemoYanit>(&g))
                  return *y;
              Json &k = *std::get<Json *>(g);
              // Pairs the name a field has in the request with the name it is stored and was
              // formerly sent under: "caption" goes into "metin" and "tur" into "icerik_turu".
              for (const auto &[alan, eski] : {std::pair{"caption", "metin"}, std::pair{"medya", "medya"},
                                               std::pair{"tur", "icerik_turu"}}) {
                  const Json v = alanVeya(i, alan, eski);
                  if (!v.is_null())
                      k[eski] = v;
              }
              const Json zaman = alanVeya(i, "zamanlama", "planlanan_zaman");
              // An absent time leaves the plan untouched, while "hemen" or an empty text moves it
              // to now. The two must be told apart here, because planlananZaman gives an empty
              // text for both.
              if (!zaman.is_null()) {
                  const QString z = planlananZaman(zaman);
                  k["planlanan_zaman"] =
                      s8(z.isEmpty() ? demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : z);
              }
              // The time must be in place by now, because the state is worked out from it. With
              // approval asked for, the post waits for it. Without, a future time gives
              // "beklemede" and a past one "yayinlandi"; a post still waiting for the AI approval
              // keeps that state.
              if (!i.alan("onay_gerekli").is_null()) {
                  const bool onay = tam(i.alan("onay_gerekli")) == 1;
                  k["onay_gerekli"] = onay;
                  if (onay)
                      durumAyarla(k, "onay_bekliyor");
                  else if (q(k["durum"]) != u"ai_onay_bekliyor")
                      durumAyarla(k, q(k["planlanan_zaman"]) >
                                             demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                         ? "beklemede"
                                         : "yayinlandi");
              }
              // The text for the picture serves as the sign that the advanced fields were sent.
              // All of them are then replaced as a set, so those left out of the body are gone
              // afterwards.
              if (!i.alan("alt_text").is_null())
                  k["parametreler"] = gelismisAlanlar(i);
              const bool onay = k["durum"] == "onay_bekliyor";
              Json veri{
                  {"sonuc",
                   Json::array({{{"ok", true}, {"gonderi_id", k["id"]}, {"hesap", k["kullanici_adi"]}}})},
                  {"scheduled", !onay && k["durum"] == "beklemede"},
                  {"onay", onay}};
              // The link is made again for the host of this request and stored with the post, as
              // yayinla does for a new one.
              if (onay) {
                  const QByteArray host = i.baslik("Host");
                  k["onay_link"] =
                      s8(QStringLiteral("http://%1/_demo/dijital/onay?gonderi=%2")
                             .arg(QString::fromLatin1(host.isEmpty() ? QByteArray("127.0.0.1") : host))
                             .arg(tam(k["id"])));
                  veri["onay_link"] = k["onay_link"];
              }
              // A post that has a link keeps it, so the address of something already published
              // does not change with an edit.
              if (k["durum"] == "yayinlandi" && !k.contains("permalink"))
                  k["permalink"] = "https://www.instagram.com/p/demo" + std::to_string(tam(k["id"])) + "/";
              return zarfBasari(veri, QStringLiteral("Gönderi güncellendi."));
          }));
    s.yol("POST", "/dijital/gonderi/tasi", yazma(d, [](Durum &d, const DemoIstek &i) {
              auto g = izinliGonderi(d, i, "tasi");
              if (auto *y = std::get_if<DemoYanit>(&g))
                  return *y;
              const QString zaman = q(i.alan("planlanan_zaman"));
              // The ISO reading wants a T between day and time where the client sends a blank. The
              // copy alone is changed; the text stored below keeps its blank, as the comparisons
              // with other planned times need.
              const QDateTime yeni = QDateTime::fromString(QString(zaman).replace(u' ', u'T'), Qt::ISODate);
              if (!yeni.isValid())
                  return alanHatasi("planlanan_zaman", QStringLiteral("Tarih ve saat geçersiz."));
              // Compared as real moments. A time equal to now still passes; anything earlier is
              // refused.
              if (yeni < demoSimdi())
                  return alanHatasi("planlanan_zaman",
                                    QStringLiteral("Gönderi geçmiş bir zamana taşınamaz."));
              Json &k = *std::get<Json *>(g);
              k["planlanan_zaman"] = s8(zaman);
              // Position 11 is where the time starts after the day and the blank: "2026-03-05
              // 14:30:00" gives "14:30:00".
              k["planlanan_saat"] = s8(zaman.mid(11, 8));
              return zarfBasari(Json{{"planlanan_zaman", k["planlanan_zaman"]}},
                                QStringLiteral("Gönderi taşındı."));
          }));
    // Two routes with one body: they differ in the action the post must allow and, through their
    // paths, in the right they need. The handler copies the two pointers, which lead to string
    // literals, so they outlive the loop.
    for (const auto &[yol, eylem, durum] :
         {std::tuple{"/dijital/gonderi/iptal", "iptal", "iptal"},
          std::tuple{"/dijital/gonderi/platformdan-kaldir", "platformdan_kaldir", "iptal"}})
        s.yol("POST", QString::fromLatin1(yol), yazma(d, [eylem, durum](Durum &d, const DemoIstek &i) {
                  auto g = izinliGonderi(d, i, eylem);
                  if (auto *y = std::get_if<DemoYanit>(&g))
                      return *y;
                  durumAyarla(*std::get<Json *>(g), durum);
                  // Here this key holds the post's id. The removal of an account uses the same key
                  // for a count.
                  return zarfBasari(Json{{"iptal_edilen_gonderi", (*std::get<Json *>(g))["id"]}},
                                    QStringLiteral("Gönderi kaldırıldı."));
              }));
    s.yol("POST", "/dijital/gonderi/sil", yazma(d, [](Durum &d, const DemoIstek &i) {
              auto g = izinliGonderi(d, i, "sil");
              if (auto *y = std::get_if<DemoYanit>(&g))
                  return *y;
              // izinliGonderi has found the post already and seen that it may be removed; sil
              // looks it up once more by the same id and erases it.
              return sil(d.gonderiler, i, QStringLiteral("Gönderi"));
          }));
    s.yol("POST", "/dijital/gonderi/oku", yazma(d, [](Durum &d, const DemoIstek &i) {
              auto g = izinliGonderi(d, i, "oku");
              if (auto *y = std::get_if<DemoYanit>(&g))
                  return *y;
              // The reading is the part gonderiDetay builds for a published post; a post without
              // it gives an empty object. Nothing is written to the post.
              const Json r = gonderiDetay(*std::get<Json *>(g));
              // The platform's page answers after a while, as a real read does.
              DemoYanit y = zarfBasari(
                  Json{{"okuma", r.value("platform_okuma", Json::object())},
                       {"okuma_at", s8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}});
              y.gecikmeMs = 900;
              return y;
          }));
    s.yol("POST", "/dijital/medya-yukle", yazma(d, [](Durum &d, const DemoIstek &i) {
              const std::optional<DemoParca> p = dosyaParcasi(i);
              if (!p || p->veri.isEmpty())
                  return alanHatasi("dosya", QStringLiteral("Dosya seçin."));
              // A picture is recognised by its content, so a wrong ending does not matter. A video
              // is accepted by the ending of its name, in either letter case.
              if (resimTuru(p->veri).isEmpty() &&
                  !p->dosyaAdi->endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
                  return alanHatasi("dosya", QStringLiteral("Yalnız görsel ya da MP4 video yüklenebilir."));
              const QString ad = yuklemeKaydet(d, *p);
              return zarfBasari(
                  Json{{"url", s8(QStringLiteral("/demo/dijital-medya/") + ad)},
                       {"rel", s8(QStringLiteral("uploads/dijital/") + ad)},
                       {"type", p->dosyaAdi->endsWith(QLatin1String(".mp4")) ? "video" : "image"}});
          }));

    s.yol("GET", "/dijital/takvim", sar(d, [](Durum &d, const DemoIstek &i) {
              const QString ay = i.sorguDegeri(QStringLiteral("ay"));
              // Adding a first day turns the month into a date, which checks year and month
              // together; "2026-13" is refused.
              const QDate bas = QDate::fromString(ay + QStringLiteral("-01"), Qt::ISODate);
              if (!bas.isValid())
                  return alanHatasi("ay", QStringLiteral("Ay YYYY-AA biçiminde olmalı."));
              const QString durum = i.sorguDegeri(QStringLiteral("durum"));
              Json items = Json::array();
              // The month's posts are one run of the index's order by planned time.
              d.gonderiDizini.guncelle(d.gonderiler, d.gonderiSurumu);
              const std::vector<GonderiKaydi> &kayitlar = d.gonderiDizini.kayitlar();
              const std::vector<quint32> &sira = d.gonderiDizini.sira(QString());
              // Finds the month's first post by halving, since the index is ordered by time, and
              // the loop below stops at the first post of another month. With 20,000 posts just
              // the month's own are walked, not all of them.
              auto yer =
                  std::lower_bound(sira.begin(), sira.end(), ay, [&kayitlar](quint32 k, const QString &a) {
                      return QStringView(kayitlar[k].zaman).left(7) < a;
                  });
              for (; yer != sira.end() && kayitlar[*yer].zaman.startsWith(ay); ++yer) {
                  // The index holds pointers to the posts. They are good because guncelle ran just
                  // above and nothing changes the list until the loop ends.
                  const Json &g = *kayitlar[*yer].kayit;
                  if (cariUyar(g, i) && (durum.isEmpty() || q(g["durum"]) == durum))
                      items.push_back(g);
              }
              // A status filter speaks of post states, so tasks and plans join only when none is
              // set. "kaynak" tells the client which of the kinds a row is.
              if (durum.isEmpty())
                  for (const Json &t : d.gorevler)
                      if (q(t["teslim_tarihi"]).startsWith(ay) && cariUyar(t, i) &&
                          !t.value("arsiv", false)) {
                          Json k = t;
                          k["kaynak"] = "gorev";
                          items.push_back(std::move(k));
                      }
              if (durum.isEmpty())
                  for (const Json &p : d.planlar)
                      if (q(p["planlanan_tarih"]).startsWith(ay) && cariUyar(p, i)) {
                          Json k = p;
                          k["kaynak"] = "plan";
                          k["platform_renk"] = s8(platformRengi(q(p["platform"])));
                          items.push_back(std::move(k));
                      }
              Json ozel = Json::array();
              // A special day is stored as month and day without a year: "10-29" gives month 10,
              // and in 2026 becomes "2026-10-29". The same list therefore serves every year.
              for (const Json &o : d.sozluk.value("ozel_gunler", Json::array()))
                  if (q(o["gun"]).left(2).toInt() == bas.month())
                      ozel.push_back({{"tarih", s8(QStringLiteral("%1-%2").arg(bas.year()).arg(q(o["gun"])))},
                                      {"ad", o["ad"]}});
              return zarfBasari(Json{{"ay", s8(ay)}, {"items", items}, {"ozel_gunler", ozel}});
          }));
    // The month, client and platform filters all have to agree; each one left out lets everything
    // through.
    s.yol("GET", "/dijital/planlar", sar(d, [](Durum &d, const DemoIstek &i) {
              const QString ay = i.sorguDegeri(QStringLiteral("ay"));
              const qint64 platform = i.sorguDegeri(QStringLiteral("platform_id")).toLongLong();
              Json l = Json::array();
              for (const Json &p : d.planlar)
                  if ((ay.isEmpty() || q(p["planlanan_tarih"]).startsWith(ay)) && cariUyar(p, i) &&
                      (platform <= 0 || tam(p["platform_id"]) == platform))
                      l.push_back(p);
              return zarfBasari(Json{{"items", l}});
          }));
    s.yol(
        "GET", "/dijital/planlayici/meta", sar(d, [](Durum &d, const DemoIstek &) {
            // The platform ids 1 to 3 are the ones planAdlariniYaz turns into a name, colour and
            // code, so a platform added here needs an entry there.
            return zarfBasari(Json{
                {"musteriler", musteriSecenekleri(d)},
                {"platformlar",
                 Json::array({{{"id", 1}, {"ad", "Instagram"}, {"ikon", "instagram"}, {"aktif", true}},
                              {{"id", 2}, {"ad", "Facebook"}, {"ikon", "facebook"}, {"aktif", true}},
                              {{"id", 3}, {"ad", "LinkedIn"}, {"ikon", "linkedin"}, {"aktif", true}}})},
                {"icerik_turleri",
                 {{"post", "Gönderi"}, {"story", "Hikaye"}, {"reels", "Reels"}, {"carousel", "Kaydırmalı"}}},
                {"plan_durumlari",
                 {{"planlandi", "Planlandı"},
                  {"hazirlaniyor", "Hazırlanıyor"},
                  {"onaylandi", "Onaylandı"},
                  {"yayinlandi", "Yayınlandı"}}},
                {"gorev_durumlari",
                 {{"bekliyor", "Bekliyor"},
                  {"devam", "Devam Ediyor"},
                  {"musteri_onayinda", "Müşteri Onayında"},
                  {"onaylandi", "Onaylandı"},
                  {"raporlandi", "Raporlandı"},
                  {"iptal", "İptal"}}},
                {"oncelikler",
                 {{"dusuk", "Düşük"}, {"normal", "Normal"}, {"yuksek", "Yüksek"}, {"kritik", "Kritik"}}},
                {"personeller", d.sozluk.value("sorumlular", Json::array())}});
        }));
    s.yol("POST", "/dijital/plan/kaydet", yazma(d, [](Durum &d, const DemoIstek &i) {
              const Json &g = i.govdeJson;
              bool mukerrer = false;
              // Looks for another plan of the same client, platform, day and type. It runs before
              // the save and leaves out the plan's own id, so an edited plan does not report
              // itself.
              for (const Json &p : d.planlar)
                  if (tam(p["id"]) != tam(i.alan("id")) &&
                      tam(p["cari_id"]) == tam(g.value("cari_id", Json())) &&
                      p["platform_id"] == g.value("platform_id", Json()) &&
                      p["planlanan_tarih"] == g.value("planlanan_tarih", Json()) &&
                      p["icerik_turu"] == g.value("icerik_turu", Json()))
                      mukerrer = true;
              DemoYanit y = kayitKaydet(
                  d, d.planlar, i, QStringLiteral("Plan"),
                  [](const Json &g) -> std::optional<DemoYanit> {
                      if (tam(g.value("cari_id", Json())) <= 0)
                          return alanHatasi("cari_id", QStringLiteral("Müşteri seçin."));
                      if (tam(g.value("platform_id", Json())) <= 0)
                          return alanHatasi("platform_id", QStringLiteral("Platform seçin."));
                      if (!QDate::fromString(q(g.value("planlanan_tarih", Json())), Qt::ISODate).isValid())
                          return alanHatasi("planlanan_tarih", QStringLiteral("Plan tarihi geçersiz."));
                      if (q(g.value("baslik", Json())).size() > 255)
                          return alanHatasi("baslik",
                                            QStringLiteral("Başlık en fazla 255 karakter olabilir."));
                      return std::nullopt;
                  },
                  [&d](Json &k) { planAdlariniYaz(d, k); });
              // A duplicate is a warning and not a refusal: the plan is saved and the flag goes
              // with the answer. After a refusal there is nothing to warn about, so that answer is
              // left as it is.
              if (y.durum == 200)
                  y.govde["data"]["mukerrer_uyari"] = mukerrer;
              return y;
          }));
    // One handler for both lists, chosen through a pointer to the member of Durum. That works
    // because the two lists have the same type.
    for (const auto &[yol, liste] : {std::pair{"/dijital/plan/durum", &Durum::planlar},
                                     std::pair{"/dijital/gorev/durum", &Durum::gorevler}})
        s.yol("POST", QString::fromLatin1(yol), yazma(d, [liste](Durum &d, const DemoIstek &i) {
                  Json *k = bul(d.*liste, tam(i.alan("id")));
                  if (!k)
                      return yok(QStringLiteral("Kayıt"));
                  if (q(i.alan("durum")).isEmpty())
                      return alanHatasi("durum", QStringLiteral("Durum seçin."));
                  (*k)["durum"] = s8(q(i.alan("durum")));
                  return zarfBasari(Json{{"id", (*k)["id"]}}, QStringLiteral("Durum güncellendi."));
              }));
    s.yol("POST", "/dijital/plan/sil",
          yazma(d, [](Durum &d, const DemoIstek &i) { return sil(d.planlar, i, QStringLiteral("Plan")); }));
    s.yol("POST", "/dijital/plan/toplu-onizleme", yazma(d, [](Durum &, const DemoIstek &i) {
              const QDate bas = QDate::fromString(q(i.alan("ay")) + QStringLiteral("-01"), Qt::ISODate);
              if (!bas.isValid())
                  return alanHatasi("ay", QStringLiteral("Ay YYYY-AA biçiminde olmalı."));
              // Works out rows and stores nothing. The client shows them, lets the user change
              // them and sends the result to the bulk save.
              return zarfBasari(Json{{"satirlar", topluOnizlemeSatirlari(bas, i.alan("kurallar"))}});
          }));
    // Stores a whole month's rows as drafts for one client and platform. Each check covers the
    // full request before the first plan is added, so it is all or nothing.
    s.yol("POST", "/dijital/plan/toplu-kaydet", yazma(d, [](Durum &d, const DemoIstek &i) {
              const qint64 cari = tam(i.alan("cari_id"));
              const qint64 platform = tam(i.alan("platform_id"));
              if (cari <= 0)
                  return alanHatasi("cari_id", QStringLiteral("Müşteri seçin."));
              if (platform <= 0)
                  return alanHatasi("platform_id", QStringLiteral("Platform seçin."));
              const Json satirlar = i.alan("satirlar").is_array() ? i.alan("satirlar") : Json::array();
              if (satirlar.empty())
                  return alanHatasi("satirlar", QStringLiteral("Kaydedilecek satır yok."));
              if (satirlar.size() > 200)
                  return alanHatasi("satirlar",
                                    QStringLiteral("Tek seferde en fazla 200 plan kaydedilebilir."));
              // One row with an unreadable day refuses the whole request. Checking inside the loop
              // that adds would leave the rows before it stored.
              for (const Json &s : satirlar)
                  if (!QDate::fromString(q(s.value("planlanan_tarih", Json())), Qt::ISODate).isValid())
                      return alanHatasi("satirlar", QStringLiteral("Satırlardan birinin tarihi geçersiz."));
              // Duplicates: the rows whose day and type a stored plan of the client and platform has.
              std::set<std::string> mevcut;
              // Each stored plan becomes a key such as "2026-03-05|post", cut to the day so that a
              // time after it does not matter. Cancelled plans are left out: their place counts as
              // free.
              for (const Json &p : d.planlar)
                  if (tam(p["cari_id"]) == cari && tam(p["platform_id"]) == platform &&
                      p.value("durum", "") != "iptal")
                      mevcut.insert(p.value("planlanan_tarih", std::string()).substr(0, 10) + "|" +
                                    p.value("icerik_turu", std::string()));
              Json idler = Json::array();
              int mukerrer = 0;
              for (const Json &s : satirlar) {
                  // Counts against the plans stored before this request. The new rows are not
                  // added to the set, so two equal rows in one request do not count against each
                  // other. A duplicate is still saved; the number is a warning.
                  mukerrer += int(mevcut.count(s.value("planlanan_tarih", std::string()).substr(0, 10) + "|" +
                                               s.value("icerik_turu", std::string())));
                  Json p{{"id", d.sonrakiId++},
                         {"cari_id", cari},
                         {"platform_id", platform},
                         {"icerik_turu", s.value("icerik_turu", Json("post"))},
                         {"planlanan_tarih", s.value("planlanan_tarih", Json(""))},
                         {"planlanan_saat", s.value("planlanan_saat", Json(""))},
                         {"baslik", ""},
                         {"aciklama", ""},
                         {"hashtag", ""},
                         {"durum", "taslak"},
                         {"sorumlu_personel_id", nullptr},
                         {"notlar", ""}};
                  // Fills in the names before the plan is stored, so drafts made in bulk show the
                  // same fields as plans saved one at a time.
                  planAdlariniYaz(d, p);
                  idler.push_back(p["id"]);
                  d.planlar.push_back(std::move(p));
              }
              return zarfBasari(
                  Json{{"eklenen", idler.size()}, {"idler", idler}, {"mukerrer_uyari", mukerrer}},
                  QStringLiteral("%1 taslak plan eklendi.").arg(idler.size()));
          }));

    s.yol("GET", "/dijital/gorevler", sar(d, [](Durum &d, const DemoIstek &i) {
              // The six statuses of the board; the reported and cancelled tasks only with "arsiv".
              const bool arsiv = i.sorguDegeri(QStringLiteral("arsiv")) == u"true";
              Json kolonlar = Json::array();
              for (const auto &[kod, ad] : kGorevKolonlari) {
                  const bool arsivde =
                      std::string_view(kod) == "raporlandi" || std::string_view(kod) == "iptal";
                  Json items = Json::array();
                  // All six columns are answered either way; without "arsiv" the two archive ones
                  // come back empty, so the client can tell a hidden column from an unknown one.
                  if (arsiv || !arsivde)
                      for (const Json &g : d.gorevler)
                          if (g["durum"] == kod && cariUyar(g, i))
                              items.push_back(gorevGorunumu(g));
                  kolonlar.push_back({{"durum", kod}, {"label", ad}, {"items", items}});
              }
              return zarfBasari(Json{{"kolonlar", kolonlar}});
          }));
    s.yol("POST", "/dijital/gorev/kaydet", yazma(d, [](Durum &d, const DemoIstek &i) {
              return kayitKaydet(
                  d, d.gorevler, i, QStringLiteral("Görev"),
                  [](const Json &g) -> std::optional<DemoYanit> {
                      const QString baslik = q(g.value("baslik", Json())).trimmed();
                      if (baslik.isEmpty())
                          return alanHatasi("baslik", QStringLiteral("Görev başlığını yazın."));
                      if (baslik.size() > 255)
                          return alanHatasi("baslik",
                                            QStringLiteral("Başlık en fazla 255 karakter olabilir."));
                      const QString teslim = q(g.value("teslim_tarihi", Json()));
                      // The day is optional, but a given one must be readable. gorevGorunumu
                      // treats a task without a day as not overdue.
                      if (!teslim.isEmpty() && !QDate::fromString(teslim, Qt::ISODate).isValid())
                          return alanHatasi("teslim_tarihi", QStringLiteral("Teslim tarihi geçersiz."));
                      return std::nullopt;
                  },
                  [&d](Json &k) {
                      // A new task without a state goes to the board's first column. The board
                      // finds tasks by comparing the state with a column's code, so a task with an
                      // empty state would appear in none.
                      if (q(k.value("durum", Json())).isEmpty())
                          k["durum"] = "bekliyor";
                      const qint64 sorumlu = tam(k.value("sorumlu_personel_id", Json()));
                      // Cleared before the search, so that taking the responsible person off a
                      // task also takes the name off.
                      k["sorumlu_ad"] = "";
                      for (const Json &p : d.sozluk.value("sorumlular", Json::array()))
                          if (tam(p.value("id", Json())) == sorumlu && sorumlu > 0)
                              k["sorumlu_ad"] = p.value("ad", Json(""));
                  });
          }));
    s.yol("POST", "/dijital/gorev/sil",
          yazma(d, [](Durum &d, const DemoIstek &i) { return sil(d.gorevler, i, QStringLiteral("Görev")); }));

    s.yol("GET", "/dijital/dosyalar", sar(d, [](Durum &d, const DemoIstek &i) {
              const QString kategori = i.sorguDegeri(QStringLiteral("kategori"));
              Json l = Json::array();
              // Every listing gives each uploaded file an address with a new expiry; the stored
              // record has none, so a list opened hours ago has to be read again before its files
              // can be opened.
              for (const Json &f : d.dosyalar)
                  if (cariUyar(f, i) && (kategori.isEmpty() || q(f["dosya_kategorisi"]) == kategori))
                      l.push_back(dosyaGorunumu(f));
              return zarfBasari(Json{
                  {"dosyalar", l}, {"kategoriler", dosyaKategorileri()}, {"cariler", musteriSecenekleri(d)}});
          }));
    // Takes one file for a client. The file, the client, the type and the size are checked before
    // the bytes are kept, so a refused upload takes up no memory and no number.
    s.yol("POST", "/dijital/dosyalar/yukle", yazma(d, [](Durum &d, const DemoIstek &i) {
              QHash<QString, QString> alanlar;
              const std::optional<DemoParca> p = dosyaParcasi(i, &alanlar);
              if (!p || p->veri.isEmpty())
                  return alanHatasi("dosya", QStringLiteral("Dosya seçin."));
              const qint64 cari = alanlar.value(QStringLiteral("cari_id")).toLongLong();
              if (cari <= 0)
                  return alanHatasi("cari_id", QStringLiteral("Müşteri seçin."));
              // The client's limits, checked again: the server never trusts them.
              const QString uzanti = p->dosyaAdi->section(u'.', -1).toLower();
              const qint64 sinir = dosyaSiniri(uzanti);
              // The test for a point is needed because a name without one comes back whole from
              // section: a file called just "pdf" would pass as having that ending.
              if (!p->dosyaAdi->contains(u'.') || sinir == 0)
                  return alanHatasi("dosya", QStringLiteral("Bu dosya türü yüklenemez."));
              if (p->veri.size() > sinir)
                  return alanHatasi(
                      "dosya", QStringLiteral("Dosya %1 MB sınırını aşıyor.").arg(sinir / (1024 * 1024)));
              QString kategori = alanlar.value(QStringLiteral("dosya_kategorisi")).trimmed();
              // An unknown or empty category becomes "diger" and does not refuse the upload. The
              // category for design links is turned away as well, because it belongs to records
              // that have an address and no file.
              if (kategori.isEmpty() || kategori == u"psd_ai_figma_link" ||
                  !dosyaKategorileri().contains(s8(kategori)))
                  kategori = QStringLiteral("diger");
              const QString ad = yuklemeKaydet(d, *p);
              // The record holds the path of the stored bytes and no address to open;
              // dosyaGorunumu makes that one from the path, here for the answer and later for each
              // listing.
              d.dosyalar.push_back(
                  Json{{"id", d.sonrakiId++},
                       {"cari_id", cari},
                       {"cari_adi", s8(cariAdi(d, cari))},
                       {"dosya_kategorisi", s8(kategori)},
                       {"dosya_adi", s8(*p->dosyaAdi)},
                       {"is_link", false},
                       {"dosya_yolu", s8(QStringLiteral("/demo/dijital-medya/") + ad)},
                       {"dosya_boyutu", p->veri.size()},
                       {"yukleyen_ad", i.kullanici.value("name", std::string())},
                       {"created_at", s8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}});
              return zarfBasari(
                  Json{{"id", d.dosyalar.back()["id"]}, {"url", dosyaGorunumu(d.dosyalar.back())["url"]}},
                  QStringLiteral("Dosya yüklendi."));
          }));
    s.yol("POST", "/dijital/dosyalar/link-ekle", yazma(d, [](Durum &d, const DemoIstek &i) {
              const QString url = q(i.alan("url")).trimmed();
              const QUrl u(url, QUrl::StrictMode);
              // Strict reading refuses malformed addresses where Qt would otherwise mend them. The
              // scheme must be http or https, which shuts out local files and scripts, and a host
              // must be present.
              if (!u.isValid() || (u.scheme() != u"https" && u.scheme() != u"http") || u.host().isEmpty())
                  return alanHatasi("url", QStringLiteral("Bağlantı http:// ya da https:// ile başlamalı."));
              if (url.size() > 500)
                  return alanHatasi("url", QStringLiteral("Bağlantı en fazla 500 karakter olabilir."));
              const qint64 cari = tam(i.alan("cari_id"));
              if (cari <= 0)
                  return alanHatasi("cari_id", QStringLiteral("Müşteri seçin."));
              const QString ad = q(i.alan("dosya_adi")).trimmed();
              // A link record has no stored path, and "is_link" tells the others so: dosyaGorunumu
              // leaves its address alone and the removal looks for no bytes.
              d.dosyalar.push_back(
                  Json{{"id", d.sonrakiId++},
                       {"cari_id", cari},
                       {"cari_adi", s8(cariAdi(d, cari))},
                       {"dosya_kategorisi", "psd_ai_figma_link"},
                       {"dosya_adi", s8(ad.isEmpty() ? QStringLiteral("Harici Bağlantı") : ad)},
                       {"is_link", true},
                       {"url", s8(url)},
                       {"yukleyen_ad", i.kullanici.value("name", std::string())},
                       {"created_at", s8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}});
              return zarfBasari(Json{{"id", d.dosyalar.back()["id"]}}, QStringLiteral("Bağlantı eklendi."));
          }));
    s.yol("POST", "/dijital/dosyalar/sil", yazma(d, [](Durum &d, const DemoIstek &i) {
              const Json *f = bul(d.dosyalar, tam(i.alan("id")));
              if (!f)
                  return yok(QStringLiteral("Dosya"));
              // An uploaded file goes with its record; a generated record's picture is shared by
              // others and stays, though the record says it went. A record whose file was never
              // there says so ("fiziksel_silindi" false).
              bool fiziksel = false;
              if (!f->value("is_link", false)) {
                  const QString ad = q(f->value("dosya_yolu", Json())).section(u'/', -1);
                  // Asked before the bytes are removed, or the answer would say there had been no
                  // file. For a link the flag stays false.
                  fiziksel = d.medya.contains(ad);
                  if (ad.startsWith(QLatin1String("yukleme-")))
                      d.medya.remove(ad);
              }
              return sil(d.dosyalar, i, QStringLiteral("Dosya"), Json{{"fiziksel_silindi", fiziksel}});
          }));

    s.yol("GET", "/dijital/ai/urunler", sar(d, [](Durum &d, const DemoIstek &i) {
              const QString aranan = i.sorguDegeri(QStringLiteral("q")).trimmed();
              return zarfBasari(Json{{"results", aiUrunleri(d, aranan)}});
          }));
    s.yol("POST", "/dijital/ai/taslak", yazma(d, [](Durum &d, const DemoIstek &i) {
              return aiYanit(d, zarfBasari(aiTaslakVerisi(d, i), QStringLiteral("Taslak hazır.")));
          }));
    s.yol("POST", "/dijital/ai/gorsel", yazma(d, [](Durum &d, const DemoIstek &i) {
              return aiYanit(d, zarfBasari(aiGorselVerisi(d, i)));
          }));
    // Draws a new picture for a post and makes it both the cover and the only medium, so whatever
    // media the post had before are replaced. The picture is kept under a fresh name, which keeps
    // a client from showing the earlier one out of its cache.
    s.yol("POST", "/dijital/ai/gorsel-yenile", yazma(d, [](Durum &d, const DemoIstek &i) {
              Json *g = bul(d.gonderiler, tam(i.alan("gonderi_id")));
              if (!g)
                  return yok(QStringLiteral("Gönderi"));
              const QString ad = QStringLiteral("ai-%1.png").arg(d.sonrakiId++);
              d.medya.insert(ad, pngCiz(512, 512, int(d.sonrakiId * 53), QStringLiteral("Yeni görsel")));
              const std::string url = s8(QStringLiteral("/demo/dijital-medya/") + ad);
              (*g)["kapak"] = url;
              (*g)["medya"] = Json::array({{{"url", url}, {"type", "image"}}});
              return aiYanit(d, zarfBasari(Json{{"url", url}}));
          }));
    s.yol("POST", "/dijital/ai/toplu-uret", yazma(d, [](Durum &d, const DemoIstek &i) {
              // The bulk run receives the draft writer as a function, since aiTaslagi is visible
              // in this source file alone. It is given one product name at a time and returns the
              // caption, tags and picture idea for it.
              DemoYanit y = topluUret(d, i, [&d](const QString &urun) { return aiTaslagi(d, urun); });
              // With the long wait switched on, its 200 seconds replace the delay of the bulk
              // answer; otherwise the answer keeps the one it came with.
              return d.aiUzun ? aiYanit(d, std::move(y)) : y;
          }));
    s.yol("POST", "/dijital/ai/onay",
          yazma(d, [](Durum &d, const DemoIstek &i) { return aiOnayYaniti(d, i); }));
}

} // namespace

} // namespace tarvix::demo::dijital
