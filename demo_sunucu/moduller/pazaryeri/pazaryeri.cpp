// The marketplace hub of the stand-in (GET/POST under "/pazaryeri/" and "/orders/"): the channel
// registry (veri/pazaryeri/yetenekler.json), operations summaries, orders with filters, sort and
// pages, an order's detail, extras, repeat-customer history, invoice preview and issue, common
// labels, item cost edits, order pulls, İşleme Al, questions, product listings and product sales.
// Writes that carry "X-Istek-Kimligi" are carried out once per id (tekrarsizYaz): the same id
// answers its first result marked "tekrar", another body under a used id is refused with 409
// "istek_kimligi_cakisma". Rights as a server checks them: owners and super administrators hold
// all; profit, cost and finance blocks only with "marketplace.finance". --pazaryeri-eski-sunucu or
// POST "/_demo/pazaryeri" {"eski_sunucu": true} answers every hub path as a server without the
// hub (an HTML 404).
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/moduller.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_urun.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_iade.h"
#include "demo_sunucu/moduller/pazaryeri/trendyol_iade.h"
#include "demo_sunucu/moduller/pazaryeri/kanal_siparis.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <memory>

namespace tarvix::demo::pazaryeri {

namespace {

using D = std::shared_ptr<Durum>;
using Isleyici = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// The rule tekrarsizYaz follows for the routes made with yazma. They share this one document of
// records, and yazma reaches into it by the same belge name to drop a record whose answer is not
// final, so both must go on using this constant. govdeyleKarsilastir is what lets a used id with
// another body be told from a plain resend.
const TekrarKurali kIstekler{.belge = QStringLiteral("pazaryeri/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

std::string s8(const QString &s) {
    return s.toStdString();
}

// Rounds to two decimals, halves away from zero: 79.984 becomes 7998.4, then 7998, then 79.98, and
// -1.238 becomes -1.24. Sums in this code are kept unrounded and passed through here when they are
// written into an answer, so the rounding of single lines does not add up in them.
double yuvarla(double v) {
    return std::round(v * 100) / 100;
}

// Gives a reference and not a pointer, so callers need no null check: without a user object or an
// "access" object they get an empty one, on which value() falls back to its defaults. The result
// points either at the static object or into the request, so it must not be kept longer than the
// request.
const Json &erisim(const DemoIstek &i) {
    static const Json kBos = Json::object();
    if (!i.kullanici.is_object())
        return kBos;
    const auto it = i.kullanici.find("access");
    return it != i.kullanici.end() && it->is_object() ? *it : kBos;
}

// A flag that is missing counts as false, so a request without access data is nobody's owner.
bool yonetici(const DemoIstek &i) {
    const Json &e = erisim(i);
    return e.value("is_owner", false) || e.value("is_super_admin", false);
}

// Owners and super administrators pass before the key is looked at; for others demoYetkili
// decides. karGor does not come through here: it reads the permission list itself.
bool yetkili(const DemoIstek &i, const char *anahtar) {
    return yonetici(i) || demoYetkili(i, anahtar);
}

// Profit and cost: owners, super administrators and a granular "marketplace.finance" only.
bool karGor(const DemoIstek &i) {
    if (yonetici(i))
        return true;
    const Json &e = erisim(i);
    // Access data of another version, or with no version (read as 0), gives no finance right, even
    // if its list happens to hold the key.
    if (e.value("version", 0) != 2)
        return false;
    const Json izinler = e.value("permissions", Json::array());
    // Compares whole Json values, so an entry that is not a string simply does not match. A
    // missing list was read as an empty array and gives false.
    return std::find(izinler.begin(), izinler.end(), Json("marketplace.finance")) != izinler.end();
}

// The requester's rights as flags, sent along with several read answers. They are worked out by
// the same yetkili and karGor that guard the routes, so a flag and the refusal of the matching
// write agree; a right renamed in a route has to be renamed here too.
Json izinler(const DemoIstek &i) {
    return Json{{"goruntule", yetkili(i, "marketplace.view")},
                {"siparis_goruntule", yetkili(i, "orders.view")},
                {"siparis_duzenle", yetkili(i, "orders.edit")},
                {"pazaryeri_duzenle", yetkili(i, "marketplace.edit")},
                {"kar_gor", karGor(i)},
                {"fatura_kes", yetkili(i, "invoices.create")},
                {"sahip", yonetici(i)}};
}

// Names the right that was lacking in data.yetenek, so a caller can tell which one to ask for. hub
// answers with it, and so do the handlers that ask for the finance right on top of their route's
// own right.
DemoYanit yetkiYok(const char *anahtar) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                    Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", anahtar}}}});
}

// Puts the given object under "data", where its "kod" tells refusals with the same status apart:
// an order pull answers 409 while another runs, and a common label answers 409 for three different
// codes.
DemoYanit kodlu(int durum, const QString &mesaj, Json veri) {
    return zarfHata(durum, mesaj, Json{{"data", std::move(veri)}});
}

// Every hub path: the old-server switch, the data made on first use, the channel key, the right.
DemoIsleyici hub(D d, const char *yetki, Isleyici is) {
    // The shared pointer is captured by value, so the state lives as long as a registered handler
    // does. The order of the steps below matters: the old-server answer comes before the data is
    // made, the channel is checked before the right, and the inner handler runs last with its
    // preconditions met.
    return [d, yetki, is](const DemoIstek &i) {
        if (d->eskiSunucu)
            return DemoYanit::ham(
                QByteArrayLiteral("<!doctype html><html><body><h1>404 Not Found</h1></body></html>"),
                "text/html; charset=utf-8", 404);
        // Called on each request and not once at registration, because a reload empties the state
        // and the next request has to find it filled again.
        d->hazirla();
        // A path without ":kanal", such as "/pazaryeri/yetenekler", has no such parameter and
        // skips the check. With one, an unknown channel ends here with 422; the handlers index
        // d.siparisler with this key and take its position in kKanallar without testing it again.
        const QString kanal = i.parametre(QStringLiteral("kanal"));
        if (i.parametreler.contains(QStringLiteral("kanal")) && !kKanallar.contains(kanal))
            return kodlu(422, QStringLiteral("Geçersiz pazaryeri."), Json{{"kod", "gecersiz_kanal"}});
        // A null yetki means that the route asks for no right of its own. The pointer is kept in
        // the handler, so it must point at text that outlives the registration, as a string
        // literal does.
        if (yetki && !yetkili(i, yetki))
            return yetkiYok(yetki);
        return is(*d, i);
    };
}

// Tells a repeated answer from a first one by the "tekrar" mark in its data. Each level is tested
// first, since a body need not be an object and "data" may be missing or of another type, where
// reading on would throw.
bool tekrarliMi(const DemoYanit &y) {
    return y.govde.is_object() && y.govde.contains("data") && y.govde["data"].is_object() &&
           y.govde["data"].value("tekrar", false) == true;
}

// A write under its request id, carried out once per id.
DemoIsleyici yazma(D d, const char *yetki, const QString &tur, Isleyici is) {
    // Built on hub, so the old-server switch, the channel and the right are checked before the
    // request id is read, and a request refused there leaves no record under its id. The Durum
    // argument is not needed: d is captured because the record store is reached through d->sunucu.
    return hub(d, yetki, [d, tur, is](Durum &, const DemoIstek &i) {
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id a resend could not be recognised, so the handler is not run at all. An id
        // of blanks was trimmed and counts as missing.
        if (id.isEmpty())
            return kodlu(422, QStringLiteral("İstek kimliği eksik."), Json{{"kod", "istek_kimligi_gerekli"}});
        // Names the write by kind, channel and target, so that the same id on another route or
        // product is not taken for the same write. An answer to question 15 on trendyol gives
        // "cevap:trendyol:15", a line edit "kalem:trendyol:". The write routes registered here
        // have at most one of "no" and "id", which is why the two are joined without a separator.
        const QString anahtar = tur + u':' + i.parametre(QStringLiteral("kanal")) + u':' +
                                i.parametre(QStringLiteral("no")) + i.parametre(QStringLiteral("id"));
        // The one place where the inner handler is called. It is handed over as a function so that
        // tekrarsizYaz can answer from its record without running it; work placed before this call
        // would be done again for each resend.
        DemoYanit y =
            tekrarsizYaz(d->sunucu->veri(), kIstekler, anahtar, id, i, QString(), [&] { return is(*d, i); });
        // The conflict answer is given the same data.kod shape as the refusals made by kodlu, so a
        // caller reads the code in one place for both.
        if (y.durum == 409 && y.govde.is_object() &&
            y.govde.value("code", std::string()) == "istek_kimligi_cakisma")
            y.govde["data"] = Json{{"kod", "istek_kimligi_cakisma"}};
        // An answer with failures that may succeed later is not final: the same id sent again
        // tries those orders once more instead of repeating the first answer.
        if (y.durum == 200 && !tekrarliMi(y)) {
            // Reads the failures out of the answer itself, so a handler takes part by filling
            // "hatali" and needs no other signal. Answers without that list give an empty array.
            // Both branches make a temporary, which the const reference keeps alive to the end of
            // the block.
            const Json &hatali =
                y.govde.is_object() && y.govde.contains("data") && y.govde["data"].is_object()
                    ? y.govde["data"].value("hatali", Json::array())
                    : Json::array();
            // One failure marked as worth retrying is enough to make the answer not final. İşleme
            // Al marks an unknown order number with false, so an answer with such failures alone
            // stays recorded; an empty list gives false as well.
            const bool gecici = std::any_of(hatali.begin(), hatali.end(), [](const Json &h) {
                return h.is_object() && h.value("tekrar_denenebilir", false) == true;
            });
            // Erases the record by the bare id, the key it is kept under in this document. A
            // replay does not get this far, because tekrarliMi has sorted it out above.
            if (gecici)
                if (Json &kayitlar = d->sunucu->veri().belge(kIstekler.belge); kayitlar.is_object())
                    kayitlar.erase(id.toStdString());
        }
        return y;
    });
}

// Connected in the channel table (a data folder without the table counts every channel connected).
bool bagli(const Durum &d, const QString &kanal) {
    // A state with no server set counts as connected too, which also keeps the null pointer from
    // being followed here.
    if (!d.sunucu || demoKanallar(d.sunucu->veri()).isEmpty())
        return true;
    return demoKanal(d.sunucu->veri(), kanal).bagli();
}

// An empty or malformed text gives an invalid date. siparisSayfasi tests isValid before using a
// limit, so such a text means no limit on that side and not an error.
QDate gunOku(const QString &t) {
    return QDate::fromString(t, Qt::ISODate);
}

// Filters first, then sorts, then cuts the page, and makes Json for that page's rows alone. What
// is gathered are pointers to the orders, so nothing may add or remove orders between the
// gathering and the last satirJson call.
Json siparisSayfasi(const Durum &d, const DemoIstek &i) {
    const QString kanal = i.parametre(QStringLiteral("kanal"));
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
    const QDate bas = gunOku(i.sorguDegeri(QStringLiteral("bas"))),
                bit = gunOku(i.sorguDegeri(QStringLiteral("bit")));
    const QString fatura = i.sorguDegeri(QStringLiteral("fatura"));
    const bool bekleyen = i.sorguDegeri(QStringLiteral("bekleyen")) == u"1";
    const QString sirala = i.sorguDegeri(QStringLiteral("sirala"));
    // Text that is no number reads as 0, so a missing, zero or negative page becomes page 1.
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    int adet = i.sorguDegeri(QStringLiteral("adet")).toInt();
    // A size outside 1 to 100 is replaced by 100, not moved to the nearer end: 0 and 500 both give
    // 100. The size in use is sent back as per_page.
    if (adet < 1 || adet > 100)
        adet = 100;
    const QDate bugun = demoBugun();
    std::vector<const Siparis *> secilen;
    for (const Siparis &s : d.kanalSiparisleri(kanal)) {
        if (!durum.isEmpty() && s.durum != durum)
            continue;
        // The first day is included and the end day is not: bas on 1 March and bit on 1 April
        // gives the whole of March and nothing of April. Callers must send the day after the last
        // one they want.
        if (bas.isValid() && s.tarih.date() < bas)
            continue;
        if (bit.isValid() && s.tarih.date() >= bit)
            continue;
        // Works together with the status filter, not instead of it: asked for along with another
        // status than "yeni", it leaves an empty list.
        if (bekleyen && s.durum != u"yeni")
            continue;
        // Two values of this filter are not stored on the order: "son_gun" and "gecikmis" are
        // worked out from today by faturaGecikme. Other values are compared with the order's own
        // fatura. The or binds tighter than the question mark, so both names lead to the first
        // comparison.
        if (!fatura.isEmpty()) {
            const QString g = faturaGecikme(s, bugun);
            if (fatura == u"son_gun" || fatura == u"gecikmis" ? g != fatura : s.fatura != fatura)
                continue;
        }
        // Finds the text in the order number or the buyer's name, both sides lowered in the same
        // way. It stands last so that the buyer is looked up just for orders that passed the other
        // filters.
        if (!q.isEmpty() && !s.no.toLower().contains(q) && !d.alici(s).ad.toLower().contains(q))
            continue;
        secilen.push_back(&s);
    }
    // The sorts are stable: orders with equal keys keep the order of the channel's list, so the
    // same request gives the same sequence and no row jumps between two pages. An unknown or empty
    // value of "sirala" ends in the last branch, newest first.
    if (sirala == u"tarih_artan")
        std::stable_sort(secilen.begin(), secilen.end(),
                         [](auto *a, auto *b) { return a->tarih < b->tarih; });
    else if (sirala == u"tutar_azalan") {
        // Each order's amount once, beside it: a comparison that sums the lines of both orders
        // costs most of a request over 20,000 orders.
        std::vector<std::pair<double, const Siparis *>> tutarli;
        tutarli.reserve(secilen.size());
        for (const Siparis *s : secilen)
            tutarli.emplace_back(s->tutar(), s);
        std::stable_sort(tutarli.begin(), tutarli.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        // Writes the sorted pointers back over the same places; both vectors have the same length,
        // so secilen holds the same orders in their new order.
        for (size_t k = 0; k < tutarli.size(); ++k)
            secilen[k] = tutarli[k].second;
    } else
        std::stable_sort(secilen.begin(), secilen.end(),
                         [](auto *a, auto *b) { return a->tarih > b->tarih; });
    const bool kar = karGor(i);
    Json items = Json::array();
    // Reckoned in size_t because the page number comes from the request and a large one times the
    // page size could overflow an int.
    const size_t bas0 = size_t(sayfa - 1) * size_t(adet);
    // With 250 matches, a size of 100 and page 3, bas0 is 200: rows 200 to 249 are made and
    // has_more is false, as 300 is not below 250. A page past the end gives no rows but still the
    // full total.
    for (size_t k = bas0; k < secilen.size() && k < bas0 + size_t(adet); ++k)
        items.push_back(satirJson(d, *secilen[k], kar));
    // Moved, not copied: a copy of the page's hundred orders cost about as much as making them.
    return Json{{"items", std::move(items)},
                {"total", secilen.size()},
                {"page", sayfa},
                {"per_page", adet},
                {"has_more", bas0 + size_t(adet) < secilen.size()},
                {"kirpilan_kanallar", d.kirp ? Json::array({s8(kanal)}) : Json::array()},
                {"izinler", izinler(i)}};
}

// Status, carrier and tracking number belong to the order and are repeated on each of its lines,
// so a reader of one line needs nothing from the order around it.
Json detayKalemleri(const Siparis &s) {
    Json l = Json::array();
    for (const Kalem &k : s.kalemler)
        l.push_back(Json{{"baslik", s8(k.baslik)},
                         {"barkod", s8(k.barkod)},
                         {"adet", k.adet},
                         {"gorsel_url", s8(k.gorsel)},
                         {"fiyat", k.fiyat},
                         {"toplam", yuvarla(k.tutar())},
                         {"status_label", s8(durumEtiketi(s.durum))},
                         {"cargo_company_name", s8(s.kargo)},
                         {"cargo_tracking_number", s8(s.takip)}});
    return l;
}

Json ekJson(const Siparis &s, const DemoIstek &i, const Durum &d) {
    // The row is made for its invoice delay and its actions alone, so that these match what the
    // order list shows. It is asked for without profit, since the finance block is decided
    // separately below.
    const Json satir = satirJson(d, s, false);
    Json paketler = Json::array();
    // An order has one package, and that only once it has a tracking number. The package id is the
    // last eight characters of that number: "71800000000" gives "00000000", so ids can repeat and
    // the full number is the better key.
    if (!s.takip.isEmpty())
        paketler.push_back(Json{{"paket_id", s8(s.takip.right(8))}, {"satir_sayisi", s.kalemler.size()}});
    Json iadeler = Json::array();
    // Return records are not stored but made from the lines of an order whose status is "iade",
    // one for each line, dated five days after the order and shown as already accepted.
    if (s.durum == u"iade")
        for (const Kalem &k : s.kalemler)
            iadeler.push_back(Json{{"baslik", s8(k.baslik)},
                                   {"durum_kod", "Accepted"},
                                   {"sebep", "Ürün beklentimi karşılamadı."},
                                   {"tarih", s8(s.tarih.addDays(5).toString(Qt::ISODate))},
                                   {"fiyat", yuvarla(k.tutar())},
                                   {"onaylandi", true},
                                   {"acik", false}});
    Json j{{"fatura_gecikme", satir["fatura_gecikme"]},
           {"aksiyonlar", satir["aksiyonlar"]},
           {"etiket", {{"basildi", s.etiketSayisi}, {"son", s8(s.etiketSon)}}},
           {"paketler", paketler},
           {"iade_kalemleri", iadeler},
           {"izinler", izinler(i)}};
    // The answer holds either "finans" or "finans_neden", not both, so a missing block comes with
    // its reason.
    if (karGor(i))
        j["finans"] = siparisFinansJson(s);
    else
        j["finans_neden"] = "Kâr ve maliyet bilgileri için yetkiniz yok.";
    return j;
}

Json soruJson(const Soru &q) {
    static const QHash<QString, QString> kEtiket{
        {QStringLiteral("WAITING_FOR_ANSWER"), QStringLiteral("Cevap bekliyor")},
        {QStringLiteral("ANSWERED"), QStringLiteral("Cevaplandı")},
        {QStringLiteral("REJECTED"), QStringLiteral("Reddedildi")}};
    // Time left of the 48 hours for an answer, in seconds. Asked five and a half hours ago, 172800
    // less 19800 leaves 153000, and the whole division shows "42 sa". In the last hour it shows "0
    // sa"; after the time has run out, or once the question no longer waits, the field is empty.
    const qint64 kalan = 48 * 3600 - q.tarih.secsTo(demoSimdi());
    return Json{{"soru_id", q.id},
                {"soru", s8(q.metin)},
                {"durum", s8(q.durum)},
                {"durum_etiket", s8(kEtiket.value(q.durum))},
                {"urun_adi", s8(q.urun)},
                {"urun_gorsel", ""},
                {"urun_url", ""},
                {"musteri_ad", s8(q.musteri)},
                {"soru_tarihi", s8(q.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                {"kalan", q.durum == u"WAITING_FOR_ANSWER" && kalan > 0
                              ? s8(QStringLiteral("%1 sa").arg(kalan / 3600))
                              : ""},
                {"cevap", s8(q.cevap)},
                {"cevap_kaynagi", s8(q.kaynak)},
                {"red_sebep", s8(q.redSebep)},
                {"red_cevap", q.durum == u"REJECTED" ? s8(q.cevap) : ""},
                {"bekliyor", q.durum == u"WAITING_FOR_ANSWER"},
                {"gecikti", q.gecikti()}};
}

// The channel must match as well as the id, so a question cannot be reached through another
// channel's path. The pointer leads into d.sorular, which lets the answer route change the
// question in place; it must not be held across a change of that list.
Soru *soruBul(Durum &d, const QString &kanal, qint64 id) {
    for (Soru &q : d.sorular)
        if (q.id == id && q.kanal == kanal)
            return &q;
    return nullptr;
}

// The listings' page of the hub holds 20 rows.
constexpr int kUrunSayfasi = 20;

// Looks among the product cards alone. The plain listings that urunler adds for ilanSayisi are not
// cards, so they do not count here.
bool kartVar(const Durum &d, qint64 id) {
    return std::any_of(d.kartlar.begin(), d.kartlar.end(),
                       [id](const Json &k) { return k.value("id", qint64(0)) == id; });
}

DemoYanit bulunamadi() {
    return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
}

// The read routes. They go through hub and not yazma, so no request id is needed. The inner
// functions capture nothing and get the state at call time, which is why they see fresh data after
// a reload although they were registered once.
void okumalar(DemoSunucu &s, D d) {
    s.yol("GET", "/pazaryeri/yetenekler", hub(d, "marketplace.view", [](Durum &d, const DemoIstek &i) {
              // Works on a copy, so the connection state written in below stays in this answer and
              // does not get into the stored document. Reading through as_const keeps the lookup
              // from making a document that is not there.
              Json veri = std::as_const(d.sunucu->veri()).belge(QStringLiteral("pazaryeri/yetenekler"));
              if (!veri.is_object())
                  veri = Json::object();
              // Each channel's last pull: a pull by hand, else the one that made the orders; a channel
              // the table does not hold connected pulls nothing.
              if (veri.contains("kanallar") && veri["kanallar"].is_array())
                  for (Json &k : veri["kanallar"]) {
                      // A channel entry without an integration block is left exactly as the
                      // document has it.
                      if (!k.is_object() || !k.contains("entegrasyon") || !k["entegrasyon"].is_object())
                          continue;
                      const QString kod = QString::fromStdString(k.value("kod", std::string()));
                      const bool acik = bagli(d, kod);
                      // A connected channel without a pull of its own shows the moment the orders
                      // were made; one not connected gets an invalid time, which is sent as an
                      // empty text below.
                      const QDateTime son = acik ? d.sonCekim.value(kod, d.uretimAni) : QDateTime();
                      k["entegrasyon"]["aktif"] = acik;
                      // Being connected does not turn automatic pulls on: the document's own false
                      // stays false, and a channel not connected gets false whatever the document
                      // says.
                      k["entegrasyon"]["otomatik_cekim"] =
                          acik && k["entegrasyon"].value("otomatik_cekim", false);
                      k["entegrasyon"]["son_senkron"] =
                          son.isValid() ? s8(son.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : "";
                      // Turns off the pull action for a channel that is not connected, in line
                      // with the "baglanti_yok" refusal of the pull route. The action is changed
                      // where the document has it, not added.
                      if (!acik && k.contains("eylemler") && k["eylemler"].is_object() &&
                          k["eylemler"].contains("siparis_cek") && k["eylemler"]["siparis_cek"].is_object()) {
                          k["eylemler"]["siparis_cek"]["destek"] = false;
                          k["eylemler"]["siparis_cek"]["neden"] = "Bu pazaryerinin bağlantısı kapalı.";
                      }
                  }
              veri["izinler"] = izinler(i);
              return zarfBasari(veri);
          }));
    s.yol("GET", "/pazaryeri/:kanal/operasyon", hub(d, "orders.view", [](Durum &d, const DemoIstek &i) {
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              Json yeniHazir = Json::array(), kargoda = Json::array();
              int nYeni = 0, nKargo = 0;
              const auto &liste = d.siparisler[kanal];
              // Goes through the channel's list from its end to its start, so the 50 rows kept of
              // each group are those nearest the end.
              for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
                  if (it->durum == u"yeni" || it->durum == u"hazirlaniyor") {
                      // The counter goes on after the fiftieth row while the array stops: with 73
                      // open orders the answer holds 50 rows and a total of 73. Rows are made
                      // without profit, whatever right the reader has.
                      if (++nYeni <= 50)
                          yeniHazir.push_back(satirJson(d, *it, false));
                  } else if (it->durum == u"kargoda") {
                      if (++nKargo <= 50)
                          kargoda.push_back(satirJson(d, *it, false));
                  }
              }
              // Without a default here, unlike the channel registry: no recorded pull gives an
              // invalid time, sent as null in "son_elle" and as an empty text for the next allowed
              // pull. The 60 seconds added below must match the wait that the pull route keeps.
              const QDateTime son = d.sonCekim.value(kanal);
              return zarfBasari(
                  Json{{"yeni_hazir", yeniHazir},
                       {"kargoda", kargoda},
                       {"toplam", {{"yeni_hazir", nYeni}, {"kargoda", nKargo}}},
                       {"sinir", 50},
                       {"senkron",
                        {{"son", s8(d.uretimAni.toString(Qt::ISODate))},
                         {"son_elle", son.isValid() ? Json(s8(son.toString(Qt::ISODate))) : Json()},
                         {"otomatik_cekim", true},
                         {"sonraki_elle_izin",
                          son.isValid() ? Json(s8(son.addSecs(60).toString(Qt::ISODate))) : Json("")}}},
                       {"izinler", izinler(i)}});
          }));
    s.yol("GET", "/pazaryeri/:kanal/ana-sayfa-ozeti", hub(d, "orders.view", [](Durum &d, const DemoIstek &i) {
              return zarfBasari(anaSayfaOzeti(d, i.parametre(QStringLiteral("kanal")),
                                              i.sorguDegeri(QStringLiteral("ay")), karGor(i)));
          }));
    s.yol("GET", "/pazaryeri/:kanal/siparis-ozeti", hub(d, "orders.view", [](Durum &d, const DemoIstek &i) {
              return zarfBasari(siparisOzeti(
                  d, i.parametre(QStringLiteral("kanal")), i.sorguDegeri(QStringLiteral("ay")),
                  i.sorguDegeri(QStringLiteral("q")), i.sorguDegeri(QStringLiteral("durum")), karGor(i)));
          }));
    s.yol("GET", "/pazaryeri/:kanal/siparisler", hub(d, "orders.view", [](Durum &d, const DemoIstek &i) {
              return zarfBasari(siparisSayfasi(d, i));
          }));
    s.yol("GET", "/pazaryeri/:kanal/siparis/:no", hub(d, "orders.view", [](Durum &d, const DemoIstek &i) {
              const Siparis *sp =
                  d.bul(i.parametre(QStringLiteral("kanal")), i.parametre(QStringLiteral("no")));
              return sp ? zarfBasari(ekJson(*sp, i, d)) : bulunamadi();
          }));
    s.yol("GET", "/pazaryeri/:kanal/siparis/:no/musteri-gecmisi",
          hub(d, "orders.view", [](Durum &d, const DemoIstek &i) {
              const Siparis *sp =
                  d.bul(i.parametre(QStringLiteral("kanal")), i.parametre(QStringLiteral("no")));
              if (!sp)
                  return bulunamadi();
              // A returning customer is known by name, district and province, all three equal,
              // because the comparison has to work across channels. The search runs over the
              // channels in kKanallar, not just the one in the path.
              const Alici &a = d.alici(*sp);
              Json onceki = Json::array();
              for (const QString &kanal : kKanallar)
                  for (const Siparis &o : d.siparisler[kanal]) {
                      const Alici &b = d.alici(o);
                      // Leaves out the order itself, by address, and those placed after it, so the
                      // history shows what was known when this order came; one with the very same
                      // time is kept. Comparing addresses works as long as bul hands out pointers
                      // into d.siparisler and not copies.
                      if (&o == sp || b.ad != a.ad || b.ilce != a.ilce || b.il != a.il || o.tarih > sp->tarih)
                          continue;
                      Json kalemler = Json::array();
                      for (const Kalem &k : o.kalemler)
                          kalemler.push_back(Json{{"baslik", s8(k.baslik)},
                                                  {"barkod", s8(k.barkod)},
                                                  {"gorsel", s8(k.gorsel)},
                                                  {"adet", k.adet}});
                      onceki.push_back(Json{{"pazaryeri", s8(kanal)},
                                            {"kanal_adi", s8(kanal)},
                                            {"siparis_no", s8(o.no)},
                                            {"tarih", s8(o.tarih.toString(Qt::ISODate))},
                                            {"durum_etiket", s8(durumEtiketi(o.durum))},
                                            {"iptal", o.durum == u"iptal"},
                                            {"iade", o.durum == u"iade"},
                                            {"kalemler", kalemler}});
                  }
              return zarfBasari(Json{{"acik", true},
                                     {"alici", s8(a.ad)},
                                     {"ilce_il", s8(a.ilce + QStringLiteral(" / ") + a.il)},
                                     {"toplam", onceki.size()},
                                     {"siparisler", onceki}});
          }));
    s.yol("GET", "/orders/:kanal/:no", hub(d, "orders.view", [](Durum &d, const DemoIstek &i) {
              const Siparis *sp =
                  d.bul(i.parametre(QStringLiteral("kanal")), i.parametre(QStringLiteral("no")));
              if (!sp)
                  return bulunamadi();
              // The list row is the base and the lines and the invoice are added to it, so fields
              // shared with the order list have the same names and values in both places. The
              // invoice block is told whether this reader may issue one.
              Json j = satirJson(d, *sp, karGor(i));
              j["items"] = detayKalemleri(*sp);
              j["invoice"] = faturaJson(d, *sp, yetkili(i, "invoices.create"));
              return zarfBasari(j);
          }));
}

void yazmalar(DemoSunucu &s, D d) {
    // Goes through hub and needs no request id: it builds a label from the order and changes
    // nothing, so asking twice does no harm. The checks run from lasting reasons to passing ones,
    // and the first that applies gives the answer.
    s.yol("POST", "/pazaryeri/:kanal/siparis/:no/ortak-etiket",
          hub(d, "orders.edit", [](Durum &d, const DemoIstek &i) {
              Siparis *sp = d.bul(i.parametre(QStringLiteral("kanal")), i.parametre(QStringLiteral("no")));
              if (!sp)
                  return bulunamadi();
              // One code stands for two cases, another channel than trendyol and the
              // ortakEtiketYok switch, as the caller can do the same about both: use another
              // label.
              if (sp->kanal != u"trendyol" || d.ortakEtiketYok)
                  return kodlu(409, QStringLiteral("Ortak etiket bu pazaryerinde yok."),
                               Json{{"kod", "ortak_etiket_yetkisi_yok"}});
              // Stands before the next checks so that a cancelled order is not answered with
              // advice to process it or to wait for the carrier.
              if (sp->durum == u"iptal" || sp->durum == u"iade")
                  return kodlu(409, QStringLiteral("İptal ya da iade edilen siparişin ortak etiketi yok."),
                               Json{{"kod", "ortak_etiket_yetkisi_yok"}});
              // A new order has yet to go through İşleme Al, the step that gives it a tracking
              // number if it has none; the label needs that number.
              if (sp->durum == u"yeni")
                  return kodlu(409, QStringLiteral("Önce işleme alın."), Json{{"kod", "once_isleme_al"}});
              // No tracking number yet: the carrier has not made the label; worth asking again soon.
              if (sp->takip.isEmpty())
                  return kodlu(409, QStringLiteral("Kargo etiketi henüz hazır değil."),
                               Json{{"kod", "etiket_hazir_degil"}, {"bekle_sn", 5}});
              // The print is counted when the program reports it ("/kargo-etiket/basildi").
              const QString zpl =
                  QStringLiteral("^XA^CF0,40^FO40,40^FD%1^FS^FO40,100^BCN,120,Y,N,N^FD%2^FS^XZ")
                      .arg(d.alici(*sp).ad, sp->takip);
              // Name and tracking number were filled in by one arg call with two arguments, which
              // replaces both places in a single pass, so a "%2" inside a name is printed as it
              // stands. Two chained calls would expand it.
              return zarfBasari(Json{{"etiketler", Json::array({s8(zpl)})}});
          }));
    s.yol("POST", "/pazaryeri/:kanal/siparis-kalem",
          yazma(d, "marketplace.edit", QStringLiteral("kalem"), [](Durum &d, const DemoIstek &i) {
              // A missing or non-numeric id becomes 0 and goes on to the search below, which ends
              // in a 404 when no line has it.
              const qint64 id = i.alan("kalem_id").is_number() ? i.alan("kalem_id").get<qint64>() : 0;
              // An amount that is sent must be a number of zero or more: nothing is written otherwise.
              for (const char *a : {"maliyet", "kargo", "hizmet"})
                  if (const Json v = i.alan(a); !v.is_null() && (!v.is_number() || v.get<double>() < 0))
                      return kodlu(422, QStringLiteral("Tutarlar sıfır ya da artı bir sayı olmalı."),
                                   Json{{"kod", "gecersiz_tutar"}, {"alan", a}});
              // Line ids are looked for across the whole channel, as the path names no order. The
              // first match is changed and ends the search.
              for (Siparis &sp : d.siparisler[i.parametre(QStringLiteral("kanal"))])
                  for (Kalem &k : sp.kalemler) {
                      if (k.id != id)
                          continue;
                      // Writes a field just when a number was sent for it, so leaving one out or
                      // sending null keeps its value. The amounts were checked together before the
                      // search, so a bad third amount cannot leave the first two written.
                      const auto sayi = [&i](const char *a, double &alan) {
                          if (const Json v = i.alan(a); v.is_number())
                              alan = v.get<double>();
                      };
                      // This is the cost of one piece: the sales report multiplies it by the
                      // quantity, while the shipping and service amounts count once for the line.
                      sayi("maliyet", k.birimMaliyet);
                      sayi("kargo", k.kargo);
                      sayi("hizmet", k.hizmet);
                      // Editing costs takes the edit right and seeing profit takes the finance
                      // right. Someone with the first alone gets the change carried out and a null
                      // in place of the figures.
                      return zarfBasari(Json{{"finans", karGor(i) ? siparisFinansJson(sp) : Json()}},
                                        QStringLiteral("Kalem güncellendi."));
                  }
              return zarfHata(404, QStringLiteral("Kalem bulunamadı."));
          }));
    s.yol("POST", "/pazaryeri/:kanal/siparis-cek",
          yazma(d, "orders.edit", QStringLiteral("cek"), [](Durum &d, const DemoIstek &i) {
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              // Checked before times are looked at or written, so a refused pull on a closed
              // channel does not start the 60 second wait.
              if (!bagli(d, kanal))
                  return kodlu(
                      422,
                      QStringLiteral(
                          "Bu pazaryerinin bağlantısı kapalı; önce E-Ticaret Ayarları'ndan bağlayın."),
                      Json{{"kod", "baglanti_yok"}});
              const QDateTime simdi = demoSimdi();
              // Tested before the 60 second limit, as both hold at first during a long pull: for
              // the first 20 seconds the caller hears that a pull is running, and after that,
              // until the minute is over, that it asks too often.
              if (const QDateTime bitis = d.cekimBitis.value(kanal); bitis.isValid() && simdi < bitis)
                  return kodlu(409, QStringLiteral("Bu pazaryeri için sipariş çekimi zaten sürüyor."),
                               Json{{"kod", "senkron_suruyor"}});
              const QDateTime son = d.sonCekim.value(kanal);
              if (son.isValid() && son.secsTo(simdi) < 60) {
                  // The rest of the wait: a pull 45 seconds ago leaves 15. Since the difference is
                  // below 60 here, the number is at least 1 and a caller who waits that long gets
                  // through.
                  const qint64 kalan = 60 - son.secsTo(simdi);
                  return kodlu(429, QStringLiteral("Çok sık istek."),
                               Json{{"kod", "cok_sik"},
                                    {"bekle_sn", kalan},
                                    {"sonraki_elle_izin", s8(son.addSecs(60).toString(Qt::ISODate))}});
              }
              // Set once the refusals are behind, so a caller who asks too early does not push the
              // next allowed pull further away.
              d.sonCekim[kanal] = simdi;
              if (d.uzunCekim) {
                  // The pull runs in the background for 20 s; its orders arrive when it ends.
                  d.cekimBitis[kanal] = simdi.addSecs(20);
                  return zarfBasari(Json{{"cekilen", 0},
                                         {"yeni", 0},
                                         {"guncellenen", 0},
                                         {"sirada", true},
                                         {"son_elle", s8(simdi.toString(Qt::ISODate))},
                                         {"sonraki_elle_izin", s8(simdi.addSecs(60).toString(Qt::ISODate))}},
                                    QStringLiteral("Çekim sıraya alındı."));
              }
              // Between one and three new orders, in a fixed cycle: the counter is raised first,
              // so the pulls bring 2, 3, 1, 2 and so on. A repeatable number keeps test runs
              // comparable.
              const int yeni = 1 + (++d.cekimSayaci % 3);
              // The number given to yeniSiparis differs from pull to pull: the first passes 10 and
              // 11, the second 20, 21 and 22, the third 30. As k stays below 3, the tens of two
              // pulls cannot meet.
              for (int k = 0; k < yeni; ++k)
                  d.yeniSiparis(kanal, d.cekimSayaci * 10 + k);
              return zarfBasari(Json{{"cekilen", yeni + 2},
                                     {"yeni", yeni},
                                     {"guncellenen", 2},
                                     {"sirada", false},
                                     {"son_elle", s8(simdi.toString(Qt::ISODate))},
                                     {"sonraki_elle_izin", s8(simdi.addSecs(60).toString(Qt::ISODate))}},
                                QStringLiteral("%1 yeni sipariş çekildi.").arg(yeni));
          }));
    s.yol("POST", "/pazaryeri/:kanal/siparis/isleme-al",
          yazma(d, "orders.edit", QStringLiteral("isleme-al"), [](Durum &d, const DemoIstek &i) {
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              // Stands before the body is read, so another channel gets 501 even for an empty
              // list.
              if (kanal != u"trendyol" && kanal != u"pazarama")
                  return zarfHata(501, QStringLiteral("Bu işlem bu pazaryerinde henüz desteklenmiyor."));
              const Json nolar = i.alan("siparis_nolar");
              if (!nolar.is_array() || nolar.empty())
                  return kodlu(422, QStringLiteral("Sipariş seçilmedi."), Json{{"kod", "siparis_yok"}});
              // Counted on the raw list, before repeated or unknown numbers are sorted out, and
              // refused as a whole: no order is processed from a list that is too long.
              if (nolar.size() > 100)
                  return kodlu(422, QStringLiteral("Çok fazla sipariş."),
                               Json{{"kod", "cok_fazla"}, {"azami", 100}});
              // Each number sent ends up in exactly one of these three lists, and one that fails
              // does not stop the others; the answer is a 200 even if none was processed.
              Json islenen = Json::array(), atlanan = Json::array(), hatali = Json::array();
              for (const Json &n : nolar) {
                  // An entry that is not text becomes an empty number and is reported as not found
                  // instead of ending the request.
                  const QString no =
                      n.is_string() ? QString::fromStdString(n.get<std::string>()).trimmed() : QString();
                  // The orders are changed while the list is walked. A number sent twice is
                  // therefore processed the first time and skipped the second, when its status is
                  // no longer "yeni".
                  Siparis *sp = d.bul(kanal, no);
                  if (!sp) {
                      hatali.push_back(Json{
                          {"no", s8(no)}, {"mesaj", "Sipariş bulunamadı."}, {"tekrar_denenebilir", false}});
                  } else if (sp->durum != u"yeni") {
                      atlanan.push_back(
                          Json{{"no", s8(no)}, {"durum", s8(sp->durum)}, {"mesaj", "Sipariş yeni değil."}});
                  } else {
                      // The one status change in this route. From here on the order is no longer
                      // counted as waiting in the order list, and the common label route lets it
                      // pass its "once_isleme_al" check.
                      sp->durum = QStringLiteral("hazirlaniyor");
                      // Makes a tracking number from the order's time and keeps one that is
                      // already there. The remainder is below 900000000, so adding 1000000000
                      // gives ten digits and the leading 7 makes eleven. For 1700000000 seconds
                      // the remainder is 800000000 and the number "71800000000".
                      if (sp->takip.isEmpty())
                          sp->takip = QStringLiteral("7%1").arg(
                              1000000000 + qint64(sp->tarih.toSecsSinceEpoch() % 900000000));
                      islenen.push_back(s8(no));
                  }
              }
              return zarfBasari(Json{{"islenen", islenen}, {"atlanan", atlanan}, {"hatali", hatali}},
                                QStringLiteral("%1 sipariş işleme alındı.").arg(islenen.size()));
          }));
}

void sorular(DemoSunucu &s, D d) {
    s.yol("GET", "/pazaryeri/:kanal/sorular", hub(d, "marketplace.view", [](Durum &d, const DemoIstek &i) {
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              const QString durum = i.sorguDegeri(QStringLiteral("durum"));
              const QString arama = i.sorguDegeri(QStringLiteral("arama")).trimmed().toLower();
              const bool geciken = i.sorguDegeri(QStringLiteral("geciken")) == u"1";
              const bool red = i.sorguDegeri(QStringLiteral("red")) == u"1";
              const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
              int adet = i.sorguDegeri(QStringLiteral("adet")).toInt();
              // Same rule as in the order list but with 20 as the fallback, so leaving the size
              // out gives a shorter page here.
              if (adet < 1 || adet > 100)
                  adet = 20;
              Json liste = Json::array();
              qint64 toplam = 0, bekleyen = 0, cevaplanan = 0, gecikenSay = 0, reddedilen = 0, eslesen = 0;
              // Walks the questions of the channels in one list from the end, counts for the
              // figures, filters, and keeps the rows of the page, in a single pass.
              for (auto it = d.sorular.rbegin(); it != d.sorular.rend(); ++it) {
                  const Soru &q = *it;
                  if (q.kanal != kanal)
                      continue;
                  // The counts are taken before the filters, so the figures beside the filter
                  // choices stay the same whichever one is set. Moving them below the filters
                  // would make them follow the choice.
                  ++toplam;
                  bekleyen += q.durum == u"WAITING_FOR_ANSWER";
                  cevaplanan += q.durum == u"ANSWERED";
                  gecikenSay += q.gecikti();
                  reddedilen += q.durum == u"REJECTED";
                  // The three filters add up: a status, "geciken" and "red" must hold together
                  // when they are sent together.
                  if ((!durum.isEmpty() && q.durum != durum) || (geciken && !q.gecikti()) ||
                      (red && q.durum != u"REJECTED"))
                      continue;
                  if (!arama.isEmpty() && !q.metin.toLower().contains(arama) &&
                      !q.urun.toLower().contains(arama) && !q.musteri.toLower().contains(arama))
                      continue;
                  // eslesen still holds the number of matches before this one, so it is a place
                  // counted from zero: page 2 with size 20 takes places 20 to 39. The products are
                  // made in qint64 because the page number comes from the request.
                  if (eslesen >= qint64(sayfa - 1) * adet && eslesen < qint64(sayfa) * adet)
                      liste.push_back(soruJson(q));
                  // Goes on past the page, since the number of pages needs the full count of
                  // matches.
                  ++eslesen;
              }
              // The two totals differ on purpose: the one inside "sayilar" is the channel's
              // questions, the outer one those that match. Pages are rounded up, so 41 matches by
              // 20 give (41 + 19) / 20 = 3, and no match still gives one page.
              return zarfBasari(Json{{"sorular", liste},
                                     {"sayilar",
                                      {{"toplam", toplam},
                                       {"WAITING_FOR_ANSWER", bekleyen},
                                       {"ANSWERED", cevaplanan},
                                       {"geciken", gecikenSay},
                                       {"red_cevap", reddedilen},
                                       {"UNANSWERED", bekleyen}}},
                                     {"sayfa", sayfa},
                                     {"sayfa_sayisi", std::max<qint64>(1, (eslesen + adet - 1) / adet)},
                                     {"toplam", eslesen}});
          }));
    s.yol("GET", "/pazaryeri/:kanal/soru/:id", hub(d, "marketplace.view", [](Durum &d, const DemoIstek &i) {
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              const Soru *q = soruBul(d, kanal, i.parametre(QStringLiteral("id")).toLongLong());
              if (!q)
                  return zarfHata(404, QStringLiteral("Soru bulunamadı."));
              Json siparisler = Json::array();
              double harcama = 0;
              for (const Siparis &sp : d.siparisler[kanal]) {
                  // A question carries no order number, so the customer's orders are found by the
                  // buyer's name on the same channel.
                  if (d.alici(sp).ad != q->musteri)
                      continue;
                  bool buUrun = false;
                  Json kalemler = Json::array();
                  for (const Kalem &k : sp.kalemler) {
                      // One line with the asked product's barcode marks the whole order, which
                      // shows whether the customer has bought what they ask about.
                      buUrun = buUrun || k.barkod == q->barkod;
                      kalemler.push_back(Json{{"baslik", s8(k.baslik)}, {"adet", k.adet}});
                  }
                  // Sums the unrounded amounts and is rounded once at the end. Status is not
                  // looked at, so cancelled and returned orders are in this sum as well.
                  harcama += sp.tutar();
                  siparisler.push_back(Json{{"siparis_no", s8(sp.no)},
                                            {"tarih", s8(sp.tarih.toString(Qt::ISODate))},
                                            {"para_birimi", "TRY"},
                                            {"toplam", sp.tutar()},
                                            {"bu_urun", buUrun},
                                            {"kalemler", kalemler}});
              }
              // The limits sent in "sinir" are the ones the answer route tests. They are written
              // out in both places, so a change to one needs the same change in the other.
              return zarfBasari(Json{
                  {"soru", soruJson(*q)},
                  {"siparisler", siparisler},
                  {"ozet", {{"siparis_sayisi", siparisler.size()}, {"toplam_harcama", yuvarla(harcama)}}},
                  {"sinir", {{"min", 10}, {"max", 2000}}}});
          }));
    s.yol("POST", "/pazaryeri/:kanal/soru/:id/cevapla",
          yazma(d, "marketplace.edit", QStringLiteral("cevap"), [](Durum &d, const DemoIstek &i) {
              Soru *q = soruBul(d, i.parametre(QStringLiteral("kanal")),
                                i.parametre(QStringLiteral("id")).toLongLong());
              if (!q)
                  return zarfHata(404, QStringLiteral("Soru bulunamadı."));
              const Json c = i.alan("cevap");
              // Missing or non-text input becomes an empty text and fails the length check below,
              // so one message covers these cases. Trimming comes first, so blanks do not help to
              // reach the minimum.
              const QString cevap =
                  c.is_string() ? QString::fromStdString(c.get<std::string>()).trimmed() : QString();
              if (cevap.size() < 10 || cevap.size() > 2000)
                  return zarfHata(422, QStringLiteral("Cevap 10 ile 2000 karakter arasında olmalı."));
              // The question is changed in place through the pointer, and the answer is then made
              // from the changed question, so the caller gets the new state back. Its former
              // status is not consulted: a question already answered takes the new text.
              q->durum = QStringLiteral("ANSWERED");
              q->cevap = cevap;
              // Just the exact text "ai" is kept as a source; a missing or other value is recorded
              // as "panel".
              q->kaynak = i.alan("kaynak") == Json("ai") ? QStringLiteral("ai") : QStringLiteral("panel");
              return zarfBasari(Json{{"soru", soruJson(*q)}}, QStringLiteral("Cevap gönderildi."));
          }));
    // Goes through hub, without a request id: the draft is sent back and not stored, and the
    // question stays as it is until the answer route is called.
    s.yol("POST", "/pazaryeri/:kanal/soru/:id/ai-oner",
          hub(d, "marketplace.edit", [](Durum &d, const DemoIstek &i) {
              const Soru *q = soruBul(d, i.parametre(QStringLiteral("kanal")),
                                      i.parametre(QStringLiteral("id")).toLongLong());
              if (!q)
                  return zarfHata(404, QStringLiteral("Soru bulunamadı."));
              // A few templates, chosen by the question, so that drafts differ as a real model's would.
              static const QStringList kSablonlar{
                  QStringLiteral(
                      "Merhaba, sorunuz için teşekkürler. %1 hakkında: ürünümüz açıklamadaki özelliklere "
                      "sahiptir ve aynı gün kargoya verilir."),
                  QStringLiteral(
                      "Merhaba, %1 stoklarımızda mevcuttur; saat 15.00'e kadar verilen siparişler aynı gün "
                      "kargolanır. İyi alışverişler dileriz."),
                  QStringLiteral("Merhaba, %1 orijinal ve faturalıdır. Ürün sayfasındaki ölçüler ambalajsız "
                                 "ölçülerdir; başka sorunuz olursa yardımcı oluruz.")};
              // The remainder of the question's id picks the template, so one question gets the
              // same draft each time: id 7 with three templates gives 1, the second. Question ids
              // must not be negative, since the remainder is used as an index.
              return zarfBasari(
                  Json{{"cevap", s8(kSablonlar.at(int(q->id % kSablonlar.size())).arg(q->urun))}});
          }));
    s.yol("POST", "/pazaryeri/:kanal/sorular/senkron",
          hub(d, "marketplace.edit", [](Durum &, const DemoIstek &) {
              return zarfBasari(Json::object(), QStringLiteral("Sorular güncellendi; yeni soru yok."));
          }));
}

void urunler(DemoSunucu &s, D d) {
    s.yol("GET", "/pazaryeri/:kanal/urunler", hub(d, "marketplace.view", [](Durum &d, const DemoIstek &i) {
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
              const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
              // The channel's place, counted from 1. It goes into ids, stock and sale state below,
              // so that one card looks different on each channel without anything being stored for
              // it.
              const qint64 tohum = kKanallar.indexOf(kanal) + 1;
              Json items = Json::array();
              qint64 toplam = 0;
              for (const Json &k : d.kartlar) {
                  const QString ad = QString::fromStdString(k.value("ad", std::string()));
                  const QString barkod = QString::fromStdString(k.value("barkod", std::string()));
                  if (!q.isEmpty() && !ad.toLower().contains(q) && !barkod.contains(q))
                      continue;
                  ++toplam;
                  // toplam has already been raised for this listing, so it counts from 1: page 2
                  // shows listings 21 to 40. Later ones are still counted, as the answer carries
                  // the full total.
                  if (toplam <= (sayfa - 1) * kUrunSayfasi || toplam > sayfa * kUrunSayfasi)
                      continue;
                  const qint64 id = k.value("id", qint64(0));
                  const double maliyet = k.value("birim_maliyet", 50.0);
                  // Uses the key that the two write routes build, channel, colon and card id; the
                  // three must stay alike or edits would not show. Without an entry a default one
                  // comes back, and its empty fields let the value_or calls fall back to the
                  // made-up figures.
                  const UrunDegisimi dg = d.urunDegisimleri.value(kanal + u':' + QString::number(id));
                  // Until it is switched by hand, a listing is off sale when its id plus the
                  // channel number divides by nine: card 8 on the first channel is off, card 9 is
                  // on.
                  const bool aktif = dg.aktif.value_or((id + tohum) % 9 != 0);
                  // "id" is the listing's own number: card 12 on the first channel gives 121. The
                  // write routes take the card id instead, which is sent as mapping_id. The price
                  // falls back to 1.6 times the cost, so a cost of 50 shows 80.
                  items.push_back(
                      Json{{"id", id * 10 + tohum},
                           {"baslik", s8(ad)},
                           {"barkod", s8(barkod)},
                           {"stok_kodu", k.value("kod", std::string())},
                           {"gorsel_url", ""},
                           {"durum_etiket", aktif ? "Satışta" : "Satışa kapalı"},
                           {"satis_fiyat", dg.fiyat.value_or(yuvarla(maliyet * 1.6))},
                           {"buybox_fiyat", (id % 4 == 0) ? Json(yuvarla(maliyet * 1.55)) : Json()},
                           {"depo_stok", k.value("mevcut", 0.0)},
                           {"stok", dg.stok.value_or((id * 7 + tohum) % 40)},
                           {"mapping_id", id},
                           {"aktif", aktif}});
              }
              // The plain listings after the cards, when the benchmark asked for more.
              for (qint64 k = qint64(d.kartlar.size()) + 1; k <= d.ilanSayisi; ++k) {
                  const QString ad = QStringLiteral("Demo ilan %1").arg(k);
                  // Pads the number to nine digits, so the 25th gives "8699000000025" and the
                  // barcodes of these listings have the same length.
                  const QString barkod = QStringLiteral("8699%1").arg(k, 9, 10, QLatin1Char('0'));
                  if (!q.isEmpty() && !ad.toLower().contains(q) && !barkod.contains(q))
                      continue;
                  ++toplam;
                  // The count runs on from the cards, so a page can begin with the last cards and
                  // end with the first of these listings.
                  if (toplam <= (sayfa - 1) * kUrunSayfasi || toplam > sayfa * kUrunSayfasi)
                      continue;
                  // The 100000 added here sets these ids apart from small card numbers. The
                  // figures are fixed or follow from k, so nothing about these rows has to be kept
                  // between requests.
                  items.push_back(Json{{"id", (100000 + k) * 10 + tohum},
                                       {"baslik", s8(ad)},
                                       {"barkod", s8(barkod)},
                                       {"stok_kodu", s8(QStringLiteral("DI-%1").arg(k))},
                                       {"gorsel_url", ""},
                                       {"durum_etiket", "Satışta"},
                                       {"satis_fiyat", 99.9},
                                       {"stok", k % 40},
                                       {"mapping_id", 100000 + k},
                                       {"aktif", true}});
              }
              return zarfBasari(Json{{"items", items}, {"toplam", toplam}, {"sayfa", sayfa}});
          }));
    s.yol("POST", "/pazaryeri/:kanal/urun/:id/stok-fiyat",
          yazma(d, "marketplace.edit", QStringLiteral("urun"), [](Durum &d, const DemoIstek &i) {
              const qint64 m = i.parametre(QStringLiteral("id")).toLongLong();
              // The id in the path is the card's, the mapping_id of the list and not its "id".
              // This test comes before the entry is made below, so unknown ids leave nothing in
              // urunDegisimleri.
              if (!kartVar(d, m))
                  return zarfHata(404, QStringLiteral("Ürün eşleşmesi bulunamadı."));
              const Json stok = i.alan("stok"), fiyat = i.alan("fiyat");
              // Null stands for not sent. One of the two is enough, and the other then keeps what
              // it had.
              if (stok.is_null() && fiyat.is_null())
                  return zarfHata(422, QStringLiteral("Stok ya da fiyat gönderin."));
              // Both values are checked before either is written, so a bad price does not leave
              // the new stock behind. A stock of 0 is allowed, a price of 0 is not, and a stock
              // with a fraction is refused.
              if (!stok.is_null() && (!stok.is_number_integer() || stok.get<qint64>() < 0))
                  return zarfHata(422, QStringLiteral("Stok 0 ya da daha büyük bir tam sayı olmalı."));
              if (!fiyat.is_null() && (!fiyat.is_number() || fiyat.get<double>() <= 0))
                  return zarfHata(422, QStringLiteral("Fiyat sıfırdan büyük olmalı."));
              // The index operator makes the entry if there is none. The reference leads into the
              // container, so the assignments below are the stored change itself.
              UrunDegisimi &dg =
                  d.urunDegisimleri[i.parametre(QStringLiteral("kanal")) + u':' + QString::number(m)];
              Json veri = Json::object();
              QStringList mesaj;
              if (!stok.is_null()) {
                  dg.stok = stok.get<qint64>();
                  veri["stok"] = Json{{"ok", true}};
                  mesaj << QStringLiteral("Stok gönderildi.");
              }
              if (!fiyat.is_null()) {
                  // With the switch on, the price is turned down while the stock of the same
                  // request stays written: the answer is a 200 in which "stok" says ok and "fiyat"
                  // does not. Callers have to read the two parts and not just the status.
                  if (d.fiyatHatasi) {
                      veri["fiyat"] =
                          Json{{"ok", false}, {"mesaj", "Pazaryeri fiyatı reddetti: fiyat aralığı dışında."}};
                      mesaj << QStringLiteral("Fiyat reddedildi: fiyat aralığı dışında.");
                  } else {
                      // Stored rounded, so the list shows the same price as is kept.
                      dg.fiyat = yuvarla(fiyat.get<double>());
                      veri["fiyat"] = Json{{"ok", true}};
                      mesaj << QStringLiteral("Fiyat gönderildi.");
                  }
              }
              return zarfBasari(std::move(veri), mesaj.join(u' '));
          }));
    s.yol("POST", "/pazaryeri/:kanal/urun/:id/durum",
          yazma(d, "marketplace.edit", QStringLiteral("urun-durum"), [](Durum &d, const DemoIstek &i) {
              const qint64 m = i.parametre(QStringLiteral("id")).toLongLong();
              if (!kartVar(d, m))
                  return zarfHata(404, QStringLiteral("Ürün eşleşmesi bulunamadı."));
              const Json aktif = i.alan("aktif"), stok = i.alan("stok");
              // Needs a real true or false: a missing value or a text is refused instead of being
              // read as off.
              if (!aktif.is_boolean())
                  return zarfHata(422, QStringLiteral("İstenen durum eksik."));
              // Opening with nothing to sell makes no sense, hence at least 1 here where the stock
              // route allows 0. The check runs for closing as well, although a stock sent then has
              // no effect.
              if (!stok.is_null() && (!stok.is_number_integer() || stok.get<qint64>() < 1))
                  return zarfHata(422, QStringLiteral("Açılış stoğu 0'dan büyük olmalı."));
              UrunDegisimi &dg =
                  d.urunDegisimleri[i.parametre(QStringLiteral("kanal")) + u':' + QString::number(m)];
              dg.aktif = aktif.get<bool>();
              if (*dg.aktif && !stok.is_null())
                  dg.stok = stok.get<qint64>();
              // Closing sets the stock to 0 and not just the flag, so the list shows a closed
              // listing with nothing to sell. The stock it had before is not kept anywhere.
              if (!*dg.aktif)
                  dg.stok = 0;
              return zarfBasari(Json{{"aktif", *dg.aktif}, {"stok", *dg.stok}},
                                *dg.aktif
                                    ? QStringLiteral("Ürün satışa açıldı; stok %1 gönderildi.").arg(*dg.stok)
                                    : QStringLiteral("Ürün satışa kapatıldı; stok 0 gönderildi."));
          }));
    s.yol("POST", "/pazaryeri/:kanal/senkron",
          yazma(d, "marketplace.edit", QStringLiteral("senkron"), [](Durum &d, const DemoIstek &) {
              DemoYanit y =
                  zarfBasari(Json{{"urun_sayisi", d.kartlar.size()}},
                             QStringLiteral("%1 ürün pazaryerinden yeniden çekildi.").arg(d.kartlar.size()));
              // The wait is put on the answer and set by "senkron_ms" of the demo route, which
              // lets a slow run be tried out. The work itself is a count of the cards and changes
              // nothing.
              y.gecikmeMs = d.senkronMs;
              return y;
          }));
    s.yol("GET", "/pazaryeri/:kanal/urun-satis", hub(d, "marketplace.view", [](Durum &d, const DemoIstek &i) {
              // Sales per product are finance: only with the finance right.
              if (!karGor(i))
                  return yetkiYok("marketplace.finance");
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              const QDate bugun = demoBugun();
              QString ay = i.sorguDegeri(QStringLiteral("ay"));
              // Adding a first day turns the month into a date that can be checked: "2024-13"
              // fails and the current month is used in its place. The month in use is sent back as
              // "ay".
              if (!QDate::fromString(ay + QStringLiteral("-01"), Qt::ISODate).isValid())
                  ay = bugun.toString(QStringLiteral("yyyy-MM"));
              const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
              const QString no = i.sorguDegeri(QStringLiteral("siparis_no")).trimmed();
              const bool kar = karGor(i);
              // One product's sums. k is a copy of the first line seen for the barcode and gives
              // the title, sku and picture, so a title changed in later orders does not show.
              struct Top {
                  Kalem k;
                  qint64 siparis = 0, satilan = 0, iade = 0, iptal = 0;
                  double brut = 0, indirim = 0, komisyon = 0, kargo = 0, hizmet = 0, kdv = 0, stopaj = 0,
                         maliyet = 0, iadeZarar = 0, iptalZarar = 0;
              };
              double iadeZararToplam = 0, iptalZararToplam = 0;
              QList<Top> toplar;
              qint64 toplam = 0, teslim = 0, iadeS = 0, iptalS = 0;
              for (const Siparis &sp : d.siparisler[kanal]) {
                  // Compares the month as text, year included, so ay must have the form that the
                  // fallback above makes. A given order number narrows the report to that order,
                  // the risk figures too.
                  if (sp.tarih.toString(QStringLiteral("yyyy-MM")) != ay || (!no.isEmpty() && sp.no != no))
                      continue;
                  // The order counts are taken before the product search below, so the return and
                  // cancellation rates cover the month's orders even when the search shows one
                  // product.
                  ++toplam;
                  teslim += sp.durum == u"teslim_edildi";
                  iadeS += sp.durum == u"iade";
                  iptalS += sp.durum == u"iptal";
                  for (const Kalem &k : sp.kalemler) {
                      if (!q.isEmpty() && !k.baslik.toLower().contains(q) && !k.barkod.contains(q))
                          continue;
                      // Lines are put together by barcode alone. Products keep the order in which
                      // they first turn up.
                      auto it = std::find_if(toplar.begin(), toplar.end(),
                                             [&k](const Top &t) { return t.k.barkod == k.barkod; });
                      if (it == toplar.end()) {
                          toplar.append(Top{.k = k});
                          // Appending can move the list's elements, which makes the old iterator
                          // unusable, so it is taken anew.
                          it = toplar.end() - 1;
                      }
                      ++it->siparis;
                      (sp.durum == u"iade"    ? it->iade
                       : sp.durum == u"iptal" ? it->iptal
                                              : it->satilan) += k.adet;
                      // Returns cost their shipping and service; cancellations a penalty; only
                      // delivered orders count in the money.
                      if (sp.durum == u"iade") {
                          // A returned line adds to the loss and then leaves the loop: its amount,
                          // commission and cost do not enter the sales sums, though its pieces
                          // were counted above.
                          it->iadeZarar += k.kargo + k.hizmet;
                          iadeZararToplam += k.kargo + k.hizmet;
                          continue;
                      }
                      if (sp.durum == u"iptal") {
                          // The penalty is five percent of the line's amount, so a cancelled line
                          // of 200 costs 10.
                          it->iptalZarar += k.tutar() * 0.05;
                          iptalZararToplam += k.tutar() * 0.05;
                          continue;
                      }
                      // Orders on their way or still new have had their pieces counted as sold
                      // above, but bring no money into the sums until they are delivered.
                      if (sp.durum != u"teslim_edildi")
                          continue;
                      it->brut += k.tutar();
                      it->komisyon += k.tutar() * k.komisyonOran;
                      it->kargo += k.kargo;
                      it->hizmet += k.hizmet;
                      it->indirim += k.indirim;
                      // Prices hold 20 percent tax, so the share inside is the amount less the
                      // amount divided by 1.2: for 120 that is 120 - 100 = 20.
                      it->kdv += k.tutar() - k.tutar() / 1.2;
                      // One percent of the amount without tax: 1 for a line of 120.
                      it->stopaj += k.tutar() / 1.2 * 0.01;
                      it->maliyet += k.birimMaliyet * k.adet;
                  }
              }
              Json urunler = Json::array();
              double brut = 0, netToplam = 0, maliyetToplam = 0, brutKarToplam = 0;
              qint64 satilanToplam = 0;
              for (const Top &t : toplar) {
                  // Before tax: sales less commission, shipping, service and cost; net also less
                  // the withholding.
                  const double araKar = t.brut - t.komisyon - t.kargo - t.hizmet - t.maliyet;
                  // With sales of 120, commission 24, shipping 10, service 6 and cost 50, araKar
                  // is 30; a withholding of 1 leaves a net of 29 and a margin of 29 / 120, shown
                  // as 24.17. Tax and discount are reported beside these figures but not taken off
                  // here.
                  const double net = araKar - t.stopaj;
                  brut += t.brut;
                  netToplam += net;
                  brutKarToplam += araKar;
                  maliyetToplam += t.maliyet;
                  satilanToplam += t.satilan;
                  Json u{{"baslik", s8(t.k.baslik)},
                         {"barkod", s8(t.k.barkod)},
                         {"sku", s8(t.k.sku)},
                         {"gorsel", s8(t.k.gorsel)},
                         {"siparis_adet", t.siparis},
                         {"satilan_adet", t.satilan},
                         {"iade_adet", t.iade},
                         {"iptal_adet", t.iptal},
                         {"brut_satis", yuvarla(t.brut)},
                         {"komisyon", yuvarla(t.komisyon)},
                         {"kargo", yuvarla(t.kargo)},
                         {"indirim", yuvarla(t.indirim)},
                         {"hizmet", yuvarla(t.hizmet)},
                         {"kdv", yuvarla(t.kdv)},
                         {"stopaj", yuvarla(t.stopaj)},
                         {"iade_zarari", yuvarla(t.iadeZarar)},
                         {"iptal_zarari", yuvarla(t.iptalZarar)}};
                  if (kar) {
                      u["maliyet"] = yuvarla(t.maliyet);
                      u["brut_kar"] = yuvarla(araKar);
                      u["net_kar"] = yuvarla(net);
                      // Null and not 0 when the product has no delivered sales, since a margin
                      // cannot be worked out then.
                      u["marj"] = t.brut > 0 ? Json(yuvarla(net / t.brut * 100)) : Json();
                  }
                  urunler.push_back(std::move(u));
              }
              Json aylar = Json::array();
              for (int k = 0; k < 3; ++k) {
                  // The current month and the two before it. addMonths moves to the last day of a
                  // shorter month, so going back from the 31st does not skip one.
                  const QDate a = bugun.addMonths(-k);
                  aylar.push_back(Json{
                      {"ay", s8(a.toString(QStringLiteral("yyyy-MM")))},
                      {"etiket", s8(QLocale(QLocale::Turkish).toString(a, QStringLiteral("MMMM yyyy")))}});
              }
              Json ozet{{"urun_sayisi", toplar.size()},
                        {"satilan_adet", satilanToplam},
                        {"brut_satis", yuvarla(brut)}};
              if (kar) {
                  ozet["net_kar"] = yuvarla(netToplam);
                  ozet["brut_kar"] = yuvarla(brutKarToplam);
                  ozet["maliyet"] = yuvarla(maliyetToplam);
              }
              // Percent of the month's orders: 3 of 40 gives 7.5. A month without orders gives 0
              // instead of dividing by zero.
              const auto oran = [toplam](qint64 n) {
                  return toplam ? yuvarla(100.0 * double(n) / double(toplam)) : 0.0;
              };
              return zarfBasari(Json{
                  {"ay", s8(ay)},
                  {"ay_etiket", s8(QLocale(QLocale::Turkish)
                                       .toString(QDate::fromString(ay + QStringLiteral("-01"), Qt::ISODate),
                                                 QStringLiteral("MMMM yyyy")))},
                  {"aylar", aylar},
                  {"kirpildi", false},
                  {"sinir", 500},
                  {"ozet", ozet},
                  {"risk",
                   {{"toplam_siparis", toplam},
                    {"teslim_siparis", teslim},
                    {"iade_siparis", iadeS},
                    {"iptal_siparis", iptalS},
                    {"iade_oran", oran(iadeS)},
                    {"iptal_oran", oran(iptalS)},
                    {"iptal_iade_oran", oran(iadeS + iptalS)},
                    {"iade_zarari", yuvarla(iadeZararToplam)},
                    {"iptal_zarari", yuvarla(iptalZararToplam)}}},
                  {"urunler", urunler}});
          }));
}

// The ad reports: a file is read as CSV ("urun_adi;barkod;harcama;ciro;adet;tiklama" rows, with
// optional "Kampanya: …" and "Dönem: YYYY-MM-DD - YYYY-MM-DD" lines before them), previewed,
// saved as an import (once per request id; a file it cannot read is answered ok false and that
// answer is kept for the id), deleted, and the analysis computed from the stored imports.
struct OkunanRapor {
    // Starts as false and is set in one place, after a product row was found. While it is false,
    // hata holds the message for the user; the campaign name and days may be filled in all the
    // same.
    bool ok = false;
    QString hata, kampanya;
    QDate bas, bit;
    std::vector<KampanyaSatiri> satirlar;
};

OkunanRapor raporOku(const QByteArray &veri) {
    OkunanRapor r;
    const QString metin = QString::fromUtf8(veri);
    // Decoding turns bytes that are no UTF-8 into the replacement character, so its presence, or a
    // zero byte, shows that this is a spreadsheet or other binary file and not text. Such a file
    // is refused before rows are looked for.
    if (veri.isEmpty() || metin.contains(QChar::ReplacementCharacter) || veri.contains('\0')) {
        r.hata = QStringLiteral("Dosya okunamadı: reklam ürün raporu bekleniyordu.");
        return r;
    }
    for (QString satir : metin.split(u'\n')) {
        // Trimming also takes off the carriage return, so files with Windows line ends read the
        // same.
        satir = satir.trimmed();
        if (satir.isEmpty())
            continue;
        if (satir.startsWith(u"Kampanya:", Qt::CaseInsensitive)) {
            // The 9 is the length of "Kampanya:"; the two must change together, as must the 6 and
            // "Dönem:" below.
            r.kampanya = satir.mid(9).trimmed();
            continue;
        }
        if (satir.startsWith(u"Dönem:", Qt::CaseInsensitive)) {
            // Split at blanks, "2024-01-01 - 2024-01-31" gives three parts, of which the first and
            // the last are the days. With fewer parts, or without this line, the days stay
            // invalid.
            const QStringList g = satir.mid(6).split(u' ', Qt::SkipEmptyParts);
            if (g.size() >= 3) {
                r.bas = QDate::fromString(g.first(), Qt::ISODate);
                r.bit = QDate::fromString(g.last(), Qt::ISODate);
            }
            continue;
        }
        // The separator is chosen for each line: semicolon if the line has one, else comma.
        // Numbers with a decimal comma therefore need the semicolon form.
        const QStringList a = satir.split(satir.contains(u';') ? u';' : u',');
        // The heading row and lines with fewer than six fields are passed over without a message,
        // so free text between the rows does not spoil the file.
        if (a.size() < 6 || a.at(0).compare(u"urun_adi", Qt::CaseInsensitive) == 0)
            continue;
        KampanyaSatiri k{a.at(0).trimmed(), a.at(1).trimmed()};
        // Accepts a decimal comma, so "12,50" reads as 12.5. A field that cannot be read as a
        // number counts as 0 and the row is kept.
        k.harcama = a.at(2).trimmed().replace(u',', u'.').toDouble();
        k.ciro = a.at(3).trimmed().replace(u',', u'.').toDouble();
        k.adet = a.at(4).trimmed().toDouble();
        k.tiklama = a.at(5).trimmed().toDouble();
        r.satirlar.push_back(std::move(k));
    }
    if (r.satirlar.empty()) {
        r.hata = QStringLiteral("Dosyada ürün satırı bulunamadı.");
        return r;
    }
    r.ok = true;
    return r;
}

// The first card with the barcode, or null. The pointer leads into d.kartlar and is used within
// the request.
const Json *kartBarkodla(const Durum &d, const QString &barkod) {
    for (const Json &k : d.kartlar)
        if (QString::fromStdString(k.value("barkod", std::string())) == barkod)
            return &k;
    return nullptr;
}

// The first uploaded part that has a file name; further files in the same request are not looked
// at. Nothing comes back when the body has no parts or none of them is a file.
std::optional<DemoParca> raporParcasi(const DemoIstek &i) {
    const std::optional<QList<DemoParca>> parcalar = cokParca(i);
    if (parcalar)
        for (const DemoParca &p : *parcalar)
            if (p.dosyaAdi)
                return p;
    return std::nullopt;
}

// The text of a plain form field. Parts with a file name are left out, so a file sent under the
// same name is not taken for the field; a missing field reads as empty.
QString alanDegeri(const DemoIstek &i, const QString &ad) {
    if (const std::optional<QList<DemoParca>> parcalar = cokParca(i))
        for (const DemoParca &p : *parcalar)
            if (!p.dosyaAdi && p.ad == ad)
                return QString::fromUtf8(p.veri);
    return {};
}

// A product's figures from its rows: profit before the spend from the card's cost and an 18 %
// commission, the decision by the net after the spend.
Json urunMetrigi(const Durum &d, const QString &ad, const QString &barkod, double harcama, double ciro,
                 double adet, double tiklama) {
    // Without a card the cost is unknown. That is kept apart from a cost of zero by bilinmiyor,
    // which sets the profit before spend to 0 and leaves out the figures that would rest on it. A
    // card that has no cost of its own counts 50.
    const Json *kart = kartBarkodla(d, barkod);
    const double maliyet = kart ? kart->value("birim_maliyet", 50.0) : 0;
    const bool bilinmiyor = kart == nullptr;
    // Sales of 1000 from 5 pieces costing 82 each give 1000 - 410 - 180 = 410 before the spend.
    // With a spend of 200 the net is 210, the return 2.05 and the sales per unit of spend 5, above
    // the break-even of 1 / 0.41, shown as 2.44.
    const double karOncesi = bilinmiyor ? 0 : ciro - adet * maliyet - ciro * 0.18;
    const double net = karOncesi - harcama;
    const double marj = ciro > 0 ? karOncesi / ciro : 0;
    // The order of the tests matters. An unknown cost comes first, as its net says nothing, then
    // no sales, which would else show as a plain loss. For the 410 above, a spend of 200 is
    // "karli", 400 leaves 10, below a tenth of the spend, and is "sinirda", and 500 leaves -90 and
    // is "zararda".
    QString karar = QStringLiteral("karli");
    if (bilinmiyor)
        karar = QStringLiteral("belirsiz");
    else if (ciro <= 0)
        karar = QStringLiteral("satissiz");
    else if (net < 0)
        karar = QStringLiteral("zararda");
    else if (net < harcama * 0.1)
        karar = QStringLiteral("sinirda");
    // Ratios are null where their divisor is zero or below, so a reader can tell no value from a
    // value of 0. "acos" is a fraction of the sales and not a percentage, and it is sent
    // unrounded.
    Json u{{"urun_adi", s8(ad)},
           {"barkod", s8(barkod)},
           {"karar", s8(karar)},
           {"harcama", yuvarla(harcama)},
           {"ciro", yuvarla(ciro)},
           {"adet", adet},
           {"tiklama", tiklama},
           {"roas", harcama > 0 ? Json(yuvarla(ciro / harcama)) : Json()},
           {"acos", ciro > 0 ? Json(harcama / ciro) : Json()},
           {"tbm", tiklama > 0 ? Json(yuvarla(harcama / tiklama)) : Json()},
           {"kar_oncesi", yuvarla(karOncesi)},
           {"net", yuvarla(net)},
           {"getiri", harcama > 0 && !bilinmiyor ? Json(yuvarla(karOncesi / harcama)) : Json()},
           {"basabas", marj > 0 ? Json(yuvarla(1 / marj)) : Json()},
           {"basabas_sonsuz", !bilinmiyor && ciro > 0 && marj <= 0},
           {"bilinmiyor", bilinmiyor},
           {"roas_iyi", marj > 0 && harcama > 0 && ciro / harcama >= 1 / marj}};
    return u;
}

// Describes one import twice over: the totals at the top are those of the whole file, while
// "gorunen" holds the part that counts for the days asked for, as the caller worked it out. An
// empty net is sent as null, which marks an import that was left out.
Json aktarimJson(const KampanyaAktarimi &a, double oran, bool disinda, double harcama, double ciro,
                 std::optional<double> net) {
    double toplamH = 0, toplamC = 0;
    for (const KampanyaSatiri &s : a.satirlar)
        toplamH += s.harcama, toplamC += s.ciro;
    return Json{{"id", a.id},
                {"kampanya", s8(a.kampanya)},
                {"satir_sayisi", a.satirlar.size()},
                {"dosya_adi", s8(a.dosya)},
                {"donem_bas", s8(a.bas.toString(Qt::ISODate))},
                {"donem_bit", s8(a.bit.toString(Qt::ISODate))},
                {"aktaran", s8(a.aktaran)},
                {"created_at", s8(a.olusturma)},
                {"harcama_kdv_dahil", a.kdvDahil},
                {"toplam_harcama", yuvarla(toplamH)},
                {"toplam_ciro", yuvarla(toplamC)},
                {"gorunen",
                 {{"filtre_disi", disinda},
                  {"oran", oran},
                  {"harcama", yuvarla(harcama)},
                  {"ciro", yuvarla(ciro)},
                  {"roas", harcama > 0 ? Json(yuvarla(ciro / harcama)) : Json()},
                  {"net", net ? Json(yuvarla(*net)) : Json()}}}};
}

// Computes the analysis anew from the stored imports of the channel on each request; nothing is
// kept, so a deleted import is gone from the next answer. The first loop spreads the rows over
// products and describes the imports, the second judges the products and gathers the totals.
Json kampanyaAnalizi(const Durum &d, const QString &kanal, qint64 secilen, const QDate &bas,
                     const QDate &bit) {
    struct Toplam {
        QString ad, barkod;
        double harcama = 0, ciro = 0, adet = 0, tiklama = 0;
        QStringList kampanyalar;
    };
    QList<Toplam> urunler;
    Json aktarimlar = Json::array();
    qint64 secili = 0, oransal = 0;
    QDate ilk, son;
    for (const KampanyaAktarimi &a : d.kampanyalar) {
        if (a.kanal != kanal)
            continue;
        // The share of the report inside the days asked for, by days.
        const QDate ab = bas.isValid() ? std::max(bas, a.bas) : a.bas;
        // An open end falls back to the report's own day, so without limits the overlap is the
        // whole report.
        const QDate ae = bit.isValid() ? std::min(bit, a.bit) : a.bit;
        const qint64 gun = std::max<qint64>(1, a.bas.daysTo(a.bit) + 1);
        // Both ends count. A report for 1 to 10 March seen from 6 to 20 March shares 6 to 10
        // March, 5 days of 10, so oran is 0.5 and half of each amount is used. This takes the
        // spend to be spread evenly over the days.
        const qint64 ortak = ab <= ae ? ab.daysTo(ae) + 1 : 0;
        const double oran = double(ortak) / double(gun);
        // An import is left out when another one is selected or when no day is shared. It still
        // gets its entry in the list, with zero amounts, so the user can see and choose it.
        const bool disinda = (secilen > 0 && a.id != secilen) || ortak == 0;
        double h = 0, c = 0, n = 0;
        if (!disinda) {
            ++secili;
            if (oran < 1)
                ++oransal;
            // Widens the period to what the counted imports really cover inside the limits, which
            // can be shorter than the days asked for.
            ilk = !ilk.isValid() || ab < ilk ? ab : ilk;
            son = !son.isValid() || ae > son ? ae : son;
            for (const KampanyaSatiri &s : a.satirlar) {
                // A product is the pair of barcode and name, so the same barcode under two names
                // makes two rows. The same pair in several campaigns adds up in one row, which
                // keeps the campaign names, each once.
                auto it = std::find_if(urunler.begin(), urunler.end(), [&s](const Toplam &t) {
                    return t.barkod == s.barkod && t.ad == s.urun;
                });
                if (it == urunler.end()) {
                    urunler.append(Toplam{s.urun, s.barkod});
                    it = urunler.end() - 1;
                }
                it->harcama += s.harcama * oran;
                it->ciro += s.ciro * oran;
                it->adet += s.adet * oran;
                it->tiklama += s.tiklama * oran;
                if (!it->kampanyalar.contains(a.kampanya))
                    it->kampanyalar << a.kampanya;
                h += s.harcama * oran;
                c += s.ciro * oran;
                // The import's net is the sum over its rows, found with the same function that
                // judges the products. Clicks are passed as 0 because the net does not depend on
                // them. A row without a card adds its spend as a loss, as its profit is 0.
                n +=
                    urunMetrigi(d, s.urun, s.barkod, s.harcama * oran, s.ciro * oran, s.adet * oran, 0)["net"]
                        .get<double>();
            }
        }
        aktarimlar.push_back(aktarimJson(a, oran, disinda, h, c, disinda ? std::nullopt : std::optional(n)));
    }
    Json satirlar = Json::array(), oneriler = Json::array();
    double th = 0, tc = 0, ta = 0, tt = 0, tk = 0, satisliH = 0, satissizH = 0, satisliN = 0;
    qint64 satissiz = 0;
    // Judged on the summed figures and not per import, so a product that loses in one campaign and
    // earns in another gets one decision.
    for (const Toplam &t : urunler) {
        Json u = urunMetrigi(d, t.ad, t.barkod, t.harcama, t.ciro, t.adet, t.tiklama);
        Json k = Json::array();
        for (const QString &ad : t.kampanyalar)
            k.push_back(s8(ad));
        u["kampanyalar"] = k;
        th += t.harcama, tc += t.ciro, ta += t.adet, tt += t.tiklama, tk += u["kar_oncesi"].get<double>();
        // Divides the spend into that of products with sales and that of products without, so the
        // user sees how much went to ads that sold nothing.
        if (t.ciro > 0)
            satisliH += t.harcama, satisliN += u["net"].get<double>();
        else
            satissizH += t.harcama, ++satissiz;
        // Three of the five decisions give a suggestion. "sinirda" and "belirsiz" give none, but
        // the products are still in the list with their decision.
        const std::string karar = u["karar"].get<std::string>();
        if (karar == "zararda")
            oneriler.push_back(Json{
                {"metin",
                 s8(QStringLiteral("%1 reklamda zarar ediyor; teklifi düşürün ya da durdurun.").arg(t.ad))},
                {"tur", "zararda"},
                {"urun", s8(t.ad)}});
        else if (karar == "satissiz")
            oneriler.push_back(
                Json{{"metin",
                      s8(QStringLiteral("%1 harcama yaptı ama hiç satmadı; reklamı durdurun.").arg(t.ad))},
                     {"tur", "satissiz"},
                     {"urun", s8(t.ad)}});
        else if (karar == "karli")
            oneriler.push_back(
                Json{{"metin", s8(QStringLiteral("%1 kârlı; bütçeyi artırmayı düşünün.").arg(t.ad))},
                     {"tur", "karli"},
                     {"urun", s8(t.ad)}});
        satirlar.push_back(std::move(u));
    }
    Json veri{
        {"aktarimlar", aktarimlar},
        {"secili_say", secili},
        {"oransal_rapor", oransal},
        {"harcama_dagilimi",
         {{"satisli_harcama", yuvarla(satisliH)},
          {"satissiz_harcama", yuvarla(satissizH)},
          {"satisli_net", yuvarla(satisliN)},
          {"satissiz_urun", satissiz}}},
        {"donem", {{"bas", s8(ilk.toString(Qt::ISODate))}, {"bit", s8(son.toString(Qt::ISODate))}}},
        {"oneriler", oneriler},
        {"urunler", satirlar},
        {"sabitler",
         {{"kararlar",
           {{"zararda", {{"ad", "Zararda"}}},
            {"satissiz", {{"ad", "Satışsız"}}},
            {"sinirda", {{"ad", "Sınırda"}}},
            {"karli", {{"ad", "Kârlı"}}},
            {"belirsiz", {{"ad", "Belirsiz"}}}}},
          {"karar_sira", {{"zararda", 1}, {"satissiz", 2}, {"sinirda", 3}, {"karli", 4}, {"belirsiz", 5}}}}},
        {"limitler", {{"maks_dosya", 20}, {"maks_bayt", 5 * 1024 * 1024}}}};
    // Without a counted import the "toplam" key is missing altogether, which tells an empty
    // analysis from one whose sums are 0. Pieces and clicks can have fractions here, as the share
    // of a report is applied to them too.
    if (secili > 0)
        veri["toplam"] = Json{{"harcama", yuvarla(th)},
                              {"ciro", yuvarla(tc)},
                              {"adet", ta},
                              {"tiklama", tt},
                              {"roas", th > 0 ? Json(yuvarla(tc / th)) : Json()},
                              {"acos", tc > 0 ? Json(th / tc) : Json()},
                              {"kar_oncesi", yuvarla(tk)},
                              {"net", yuvarla(tk - th)},
                              {"getiri", th > 0 ? Json(yuvarla(tk / th)) : Json()}};
    return veri;
}

void kampanya(DemoSunucu &s, D d) {
    s.yol("GET", "/pazaryeri/:kanal/kampanya-analizi",
          hub(d, "marketplace.view", [](Durum &d, const DemoIstek &i) {
              // The analysis shows revenue and profit: only with the finance right.
              if (!karGor(i))
                  return yetkiYok("marketplace.finance");
              return zarfBasari(
                  kampanyaAnalizi(d, i.parametre(QStringLiteral("kanal")),
                                  i.sorguDegeri(QStringLiteral("aktarim")).toLongLong(),
                                  QDate::fromString(i.sorguDegeri(QStringLiteral("bas")), Qt::ISODate),
                                  QDate::fromString(i.sorguDegeri(QStringLiteral("bit")), Qt::ISODate)));
          }));
    s.yol("POST", "/pazaryeri/:kanal/kampanya-analizi/onizle",
          hub(d, "marketplace.edit", [](Durum &d, const DemoIstek &i) {
              const std::optional<DemoParca> dosya = raporParcasi(i);
              if (!dosya)
                  return zarfHata(422, QStringLiteral("Rapor dosyası eksik."));
              // A preview reads the file and stores nothing, so it needs no request id. A file
              // that cannot be read is still a 200, with ok false and the reason; its row list is
              // empty, so the sums below are 0.
              const OkunanRapor r = raporOku(dosya->veri);
              Json p{{"ok", r.ok},
                     {"hata", s8(r.hata)},
                     {"kampanya", s8(r.kampanya)},
                     {"donem_bas", s8(r.bas.toString(Qt::ISODate))},
                     {"donem_bit", s8(r.bit.toString(Qt::ISODate))}};
              double h = 0, c = 0, a = 0, t = 0;
              qint64 eslesmeyen = 0;
              Json ornek = Json::array();
              for (const KampanyaSatiri &k : r.satirlar) {
                  h += k.harcama, c += k.ciro, a += k.adet, t += k.tiklama;
                  // Rows without a card are counted and warned about but not dropped: once saved
                  // they show up in the analysis as "belirsiz".
                  const bool eslesti = kartBarkodla(d, k.barkod) != nullptr;
                  eslesmeyen += eslesti ? 0 : 1;
                  // Five rows are enough for the user to see whether the columns were read
                  // rightly; the sums and counts cover the whole file.
                  if (ornek.size() < 5)
                      ornek.push_back(Json{{"urun_adi", s8(k.urun)},
                                           {"eslesti", eslesti},
                                           {"harcama", k.harcama},
                                           {"ciro", k.ciro},
                                           {"adet", k.adet}});
              }
              Json cakisan = Json::array();
              // Two periods overlap when each begins no later than the other ends, a shared single
              // day included. The check looks at the same channel and warns about spend that may
              // be counted twice; it does not prevent saving. A file without a period line gives
              // no overlaps.
              for (const KampanyaAktarimi &k : d.kampanyalar)
                  if (k.kanal == i.parametre(QStringLiteral("kanal")) && r.bas.isValid() && k.bas <= r.bit &&
                      r.bas <= k.bit)
                      cakisan.push_back(Json{{"kampanya", s8(k.kampanya)},
                                             {"donem_bas", s8(k.bas.toString(Qt::ISODate))},
                                             {"donem_bit", s8(k.bit.toString(Qt::ISODate))}});
              p["satir"] = r.satirlar.size();
              p["eslesmeyen"] = eslesmeyen;
              p["toplam"] = Json{{"harcama", yuvarla(h)}, {"ciro", yuvarla(c)}, {"adet", a}, {"tiklama", t}};
              p["baska_harcama"] = 0;
              p["uyarilar"] =
                  eslesmeyen > 0
                      ? Json::array({s8(QStringLiteral("%1 satır hiçbir ürünle eşleşmedi.").arg(eslesmeyen))})
                      : Json::array();
              p["cakisan"] = cakisan;
              p["ornek"] = ornek;
              return zarfBasari(Json{{"dosyalar", Json::array({p})}});
          }));
    s.yol("POST", "/pazaryeri/:kanal/kampanya-analizi/kaydet",
          yazma(d, "marketplace.edit", QStringLiteral("kampanya"), [](Durum &d, const DemoIstek &i) {
              const std::optional<DemoParca> dosya = raporParcasi(i);
              if (!dosya)
                  return zarfHata(422, QStringLiteral("Rapor dosyası eksik."));
              OkunanRapor r = raporOku(dosya->veri);
              // Parsed with exceptions turned off: broken or missing text gives a discarded value,
              // which is no array, so the line below falls back to an empty object and the request
              // ends in a refusal with a message.
              const Json meta =
                  Json::parse(alanDegeri(i, QStringLiteral("meta")).toStdString(), nullptr, false);
              // The first element belongs to the one file that is read. Campaign name and days are
              // taken from here and not from the file, so what the user corrected after the
              // preview is what gets saved.
              const Json m =
                  meta.is_array() && !meta.empty() && meta[0].is_object() ? meta[0] : Json::object();
              const QString kampanya = QString::fromStdString(m.value("kampanya", std::string())).trimmed();
              const QDate bas =
                  QDate::fromString(QString::fromStdString(m.value("bas", std::string())), Qt::ISODate);
              const QDate bit =
                  QDate::fromString(QString::fromStdString(m.value("bit", std::string())), Qt::ISODate);
              // A refusal is an answer too: kept for the id like a success, so a resend repeats it.
              const auto ret = [](const QString &metin) {
                  return zarfBasari(
                      Json{{"mesajlar", Json::array({Json{{"ok", false}, {"metin", s8(metin)}}})}});
              };
              // The file, the name and the days are checked in this order and the first failure
              // gives the message. Nothing has been changed up to here, so a refusal uses up no
              // import id.
              if (!r.ok)
                  return ret(r.hata);
              if (kampanya.isEmpty())
                  return ret(QStringLiteral("Kampanya adı gerekli."));
              if (!bas.isValid() || !bit.isValid() || bit < bas)
                  return ret(QStringLiteral("Dönem geçersiz."));
              // The braces are filled from left to right by position, so the order must match the
              // fields of the type. The id is raised first and starts at 1 in a fresh state, which
              // fits the analysis, where a selected id of 0 means no selection.
              KampanyaAktarimi a{++d.sonKampanyaId,
                                 i.parametre(QStringLiteral("kanal")),
                                 kampanya,
                                 dosya->dosyaAdi.value_or(QString()),
                                 QString::fromStdString(i.kullanici.value("name", std::string())),
                                 demoSimdi().toString(Qt::ISODate),
                                 bas,
                                 bit,
                                 alanDegeri(i, QStringLiteral("kdv_dahil")) == u"1",
                                 std::move(r.satirlar)};
              // Taken before the import is moved into the list; afterwards its rows are gone from
              // a and the message would have no count.
              const qsizetype adet = qsizetype(a.satirlar.size());
              d.kampanyalar.push_back(std::move(a));
              return zarfBasari(Json{
                  {"mesajlar",
                   Json::array(
                       {Json{{"ok", true},
                             {"metin", s8(QStringLiteral("%1: %2 satır aktarıldı.").arg(kampanya).arg(adet))},
                             {"id", d.sonKampanyaId}}})}});
          }));
    s.yol("POST", "/pazaryeri/:kanal/kampanya-analizi/:id/sil",
          yazma(d, "marketplace.edit", QStringLiteral("kampanya-sil"), [](Durum &d, const DemoIstek &i) {
              const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
              const QString kanal = i.parametre(QStringLiteral("kanal"));
              // The channel has to match as well as the id, so an import cannot be deleted through
              // another channel's path.
              const auto it =
                  std::find_if(d.kampanyalar.begin(), d.kampanyalar.end(),
                               [&](const KampanyaAktarimi &a) { return a.id == id && a.kanal == kanal; });
              if (it == d.kampanyalar.end())
                  return zarfHata(404, QStringLiteral("Aktarım bulunamadı."));
              // The id counter is not lowered, so the id of a deleted import is not given to a
              // later one and an old link to it finds nothing.
              d.kampanyalar.erase(it);
              return zarfBasari(Json::object(), QStringLiteral("Aktarım silindi."));
          }));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // One state shared by the handlers registered below. They hold this pointer, so the state is
    // later emptied and refilled in place and not replaced by a new object.
    auto d = std::make_shared<Durum>();
    d->sunucu = &sunucu;
    d->eskiSunucu = sunucu.ayarlar().pazaryeriEskiSunucu;
    d->siparisSayisi = sunucu.ayarlar().pazaryeriSiparisSayisi;
    // Every load starts from the files again: the data is made anew at the next hub request.
    sunucu.yuklenince([d](DemoVeri &veri) {
        // The switches are kept over a reload, while orders, questions, imports and edits go. A
        // new setting that should outlast a reload must be read here and written back below, else
        // the assignment of a fresh state resets it.
        const bool eski = d->eskiSunucu, uzun = d->uzunCekim, fiyatHatasi = d->fiyatHatasi;
        const int senkronMs = d->senkronMs, ilanSayisi = d->ilanSayisi;
        const int sayi = d->siparisSayisi;
        DemoSunucu *s = d->sunucu;
        *d = Durum{};
        // Put back before anything else uses the state: the write routes reach their records
        // through this pointer.
        d->sunucu = s;
        d->eskiSunucu = eski;
        d->uzunCekim = uzun;
        d->fiyatHatasi = fiyatHatasi;
        d->senkronMs = senkronMs;
        d->ilanSayisi = ilanSayisi;
        d->siparisSayisi = sayi;
        // Read without making the document: a data folder without it stays as it is.
        d->kelimeler = std::as_const(veri).belge(QStringLiteral("pazaryeri/kelimeler"));
    });
    // Making 20,000 orders a channel takes seconds: the program's stand-in makes them before it
    // listens (ertelenenleriHazirla), so a channel's first page answers as fast as the next. No
    // route waits on this step, so a stand-in in a test still makes them at its first hub request.
    {
        // Works through its lifetime: the step registered inside these braces is registered while
        // it exists, and it ends with them. Moving the call out of the block, or dropping the
        // block, would change how that step or the later ones are treated.
        const DemoSunucu::IlkIstekte ilkIstekte(sunucu);
        sunucu.yuklenince([d](DemoVeri &) { d->hazirla(); });
    }
    sunucu.satislarEkle(satislar(
        [d]() -> Durum * {
            // This path does not pass through hub, so it makes the same two checks itself: null
            // for a server without the hub, and the data made before the state is handed out.
            if (d->eskiSunucu)
                return nullptr;
            d->hazirla();
            return d.get();
        },
        kKanallar, false, QStringLiteral("/pazaryeri/%1/siparisler"),
        [](Durum &d, const QString &kanal) {
            // An empty order number says that no order was made, as a channel that is not
            // connected receives none.
            if (!bagli(d, kanal))
                return QString();
            // A sale made this way counts as a pull of the channel: the registry shows the new
            // time, and a pull by hand within the next 60 seconds is refused as too frequent.
            d.sonCekim[kanal] = demoSimdi();
            // The number of orders so far is the number passed on, so it grows with each sale of
            // the channel.
            return d.yeniSiparis(kanal, int(d.siparisler[kanal].size())).no;
        }));
    okumalar(sunucu, d);
    yazmalar(sunucu, d);
    sorular(sunucu, d);
    urunler(sunucu, d);
    kanalKaydet(sunucu);
    kampanya(sunucu, d);
    // The finance routes get the wrapper as a function with the view right already set, plus
    // karGor to decide what to show. They thereby follow the old-server switch and the channel
    // check without knowing of hub.
    finansKaydet(
        sunucu, [d](Isleyici is) { return hub(d, "marketplace.view", std::move(is)); }, karGor);
    // The invoice routes choose a right for each route, and their writes a kind as well, so both
    // wrappers are passed. Their writes then share the record document of request ids with the
    // ones here and need distinct kinds.
    faturaKaydet(
        sunucu, d, [d](const char *yetki, Isleyici is) { return hub(d, yetki, std::move(is)); },
        [d](const char *yetki, const QString &tur, Isleyici is) {
            return yazma(d, yetki, tur, std::move(is));
        },
        [](const DemoIstek &i) { return yetkili(i, "invoices.create"); });
    idefixUrunKaydet(sunucu);
    idefixIadeKaydet(sunucu);
    trendyolIadeKaydet(sunucu);
    etiketBasimKaydet(sunucu, d);
    sunucu.yol(
        "POST", "/_demo/pazaryeri",
        [d](const DemoIstek &i) {
            // A field changes its switch when it has the right type; missing ones keep theirs. An
            // empty body thus changes nothing and reads the present settings from the answer.
            if (i.alan("eski_sunucu").is_boolean())
                d->eskiSunucu = i.alan("eski_sunucu") == Json(true);
            if (i.alan("uzun_cekim").is_boolean())
                d->uzunCekim = i.alan("uzun_cekim") == Json(true);
            if (i.alan("kirp").is_boolean())
                d->kirp = i.alan("kirp") == Json(true);
            if (i.alan("fiyat_hatasi").is_boolean())
                d->fiyatHatasi = i.alan("fiyat_hatasi") == Json(true);
            // Out of range values are moved to the nearer end instead of being refused: 90000
            // becomes 60000. The answer below shows the value in use.
            if (i.alan("senkron_ms").is_number_integer())
                d->senkronMs = std::clamp(i.alan("senkron_ms").get<int>(), 0, 60000);
            // Takes effect with the next listing request, as these rows are made for each request
            // and not stored. The number is a total that includes the cards: with 30 cards, 100
            // adds 70 plain listings and 20 adds none.
            if (i.alan("ilan_sayisi").is_number_integer())
                d->ilanSayisi = std::clamp(i.alan("ilan_sayisi").get<int>(), 0, 20000);
            return zarfBasari({{"eski_sunucu", d->eskiSunucu},
                               {"uzun_cekim", d->uzunCekim},
                               {"kirp", d->kirp},
                               {"fiyat_hatasi", d->fiyatHatasi},
                               {"senkron_ms", d->senkronMs},
                               {"ilan_sayisi", d->ilanSayisi}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::pazaryeri
