// The web store (moduller/eticaret): the month's order panel with its tabs, statuses, search and
// pages, each order's detail and action data, and the order writes: status (the buyer's SMS,
// e-mail and notification are recorded as sent, nothing leaves the machine), cancel and undo,
// notes, line states, re-shipments and the shipping expense. Reads need "ecommerce.view", writes
// "ecommerce.edit" (403 naming the right; the owner holds both). Writes with "X-Istek-Kimligi" are
// carried out once per id: the same id answers the first data again with "tekrar", another body
// under it gets 409 "istek_kimligi_cakisma". The data is made on the first request of one of
// these routes. POST "/_demo/eticaret" {"site_kurulu": false} answers the panel as a store not set
// up (so does "--eticaret-kurulu-degil"); GET "/_demo/eticaret" gives the notifications sent.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::eticaret {

namespace {

using DurumP = std::shared_ptr<Durum>;

// All writes wrapped by yazma share this one rule, so the tur text passed beside the id is what
// names the operation and its target.
const TekrarKurali kIstekler{.belge = QStringLiteral("eticaret/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

// Indexed by month number minus one; panel reads kAylar[a - 1], so a must stay within 1 to 12.
const char *const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// A missing, null or non-object "access" counts as no ownership, and the caller then falls back to
// the single right it needs.
bool sahip(const DemoIstek &i) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
}

// The right goes both into the sentence and into data.yetenek, so a client can react to it without
// parsing the message.
DemoYanit yetkiYok(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (%1).").arg(QLatin1String(hak)),
                    Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", hak}}}});
}

// Booleans, null, arrays and objects come back as an empty string, which callers treat as "not
// given". Text is trimmed, so a field of blanks is empty too.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

// Numbers are cut toward zero (2.9 gives 2), while text must be a whole integer: "12" gives 12,
// but "12.5", "abc" and an empty field give 0. Callers therefore cannot tell an unreadable value
// from a real zero and use 0 as "default" or "no match".
qint64 tam(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    bool ok = false;
    const qint64 n = metin(v).toLongLong(&ok);
    return ok ? n : 0;
}

// Takes 1, "1" and true. The second test is needed because tam gives 0 for a JSON boolean; the
// text "true" does not count as set.
bool bir(const Json &v) {
    return tam(v) == 1 || v == Json(true);
}

// An amount as typed: Turkish ("12,50", "1.250,00") and dotted ("12.5") alike; none when unreadable.
std::optional<double> tutarOku(const Json &v) {
    // JSON numbers pass through with their sign, so each caller refuses negative amounts itself.
    if (v.is_number())
        return v.get<double>();
    QString s = metin(v).remove(u' ').remove(QStringLiteral("₺"));
    // An empty field reads as 0.0, not as unreadable. A caller that must tell "left blank" from a
    // typed zero has to test metin(...).isEmpty() as well.
    if (s.isEmpty())
        return 0.0;
    // Dots are thousands marks only when a comma is present: "1.250,00" becomes "1250,00", then
    // "1250.00". The dots must go before the comma turns into one, or the decimal point would be
    // removed with them.
    if (s.contains(u',')) {
        s.remove(u'.');
        s.replace(u',', u'.');
    }
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Copied by value into each route's handler. The shared pointer keeps the store's state alive as
// long as a handler holds it; the server pointer is not owned and must outlive the handlers.
struct Baglam {
    DemoSunucu *sunucu;
    DurumP d;
};

using Is = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// Wraps a read so that its body can count on the data being there and the right being held; uret
// runs before either check, so even a refused request can cause the data to be made.
DemoIsleyici okuma(Baglam b, Is is) {
    return [b, is](const DemoIstek &i) {
        uret(*b.d, *b.sunucu);
        if (!sahip(i) && !demoYetkili(i, "ecommerce.view"))
            return yetkiYok("ecommerce.view");
        return is(*b.d, i);
    };
}

// A write: its right, then once per request id (tur names the thing written).
DemoIsleyici yazma(Baglam b, std::function<QString(const DemoIstek &)> tur, Is is) {
    return [b, tur, is](const DemoIstek &i) {
        uret(*b.d, *b.sunucu);
        // The right is tested before the request id is looked at, so a repeated id from a user
        // without the right gets the 403 and not the stored answer.
        if (!sahip(i) && !demoYetkili(i, "ecommerce.edit"))
            return yetkiYok("ecommerce.edit");
        // The header is optional: without it the write runs directly, and sending the same request
        // twice carries it out twice.
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(*b.d, i);
        return tekrarsizYaz(b.sunucu->veri(), kIstekler, tur(i), kimlik, i, QString(),
                            [&] { return is(*b.d, i); });
    };
}

// numaralar holds positions in siparisler, not orders, so the two must change together. The
// pointer leads into the container itself: edits through it are lasting, but it must not be kept
// across anything that adds or removes orders.
Siparis *bul(Durum &d, const QString &no) {
    const auto it = d.numaralar.constFind(no);
    return it == d.numaralar.constEnd() ? nullptr : &d.siparisler[size_t(*it)];
}

DemoYanit siparisYok() {
    return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
}

// Searches every order, since the re-shipment routes may be given just the re-shipment's id; ids
// come from the one counter sonYgId for the whole store. Both pointers are set or both are null,
// so callers test only the second.
std::pair<Siparis *, YenidenGonderim *> ygBul(Durum &d, qint64 id) {
    for (Siparis &s : d.siparisler)
        for (YenidenGonderim &y : s.yg)
            if (y.id == id)
                return {&s, &y};
    return {nullptr, nullptr};
}

// A Geliver re-shipment counts as having a bought label once it is shipped or delivered. The
// manual edit and the cancel route both refuse it then; while it is still being prepared they
// accept it.
bool geliverEtiketli(const YenidenGonderim &y) {
    return y.yontem == u"geliver" && (y.durum == u"kargoda" || y.durum == u"teslim");
}

// Returns the display names, which go unchanged into the stored records and the answers. A channel
// missing from the request counts as not wanted.
QStringList kanallar(const DemoIstek &i) {
    QStringList l;
    if (bir(i.alan("sms")))
        l << QStringLiteral("SMS");
    if (bir(i.alan("eposta")))
        l << QStringLiteral("E-posta");
    if (bir(i.alan("bildirim")))
        l << QStringLiteral("Site içi bildirim");
    return l;
}

// Records what the buyer was "told"; nothing leaves the machine.
Json bildir(Durum &d, const QString &no, const QString &durum, const QStringList &kanal) {
    // Writes one record per channel and returns the channel names. With no channels nothing is
    // recorded and the array is empty, which the order status route uses to choose its message.
    Json gonderilen = Json::array();
    for (const QString &k : kanal) {
        Json g{{"siparis", std8(no)},
               {"kanal", std8(k)},
               {"durum", std8(durum)},
               {"tarih", std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}};
        d.gonderilenler.push_back(g);
        gonderilen.push_back(std8(k));
    }
    return gonderilen;
}

// One pass over the month feeds three results with different filters: the summary ignores all of
// them, the tab counts follow the search alone, and the rows follow search, tab and status
// together. The place of each "continue" in the loop decides this.
DemoYanit panel(Durum &d, const DemoIstek &i) {
    // Sent with HTTP 200 and "ayarli" false, so a client can show a "not set up" page instead of
    // treating it as a failed request.
    if (!d.kurulu)
        return zarfHata(200, QStringLiteral("E-Ticaret sitesi bağlantısı ayarlanmamış."),
                        Json{{"data", {{"ayarli", false}}}});
    const QDate bugun = demoBugun();
    // 0 stands for "no month given": a missing, unreadable or negative value ends at 0 and means
    // the current month below, while 13 is held at 12.
    const int ay = std::clamp(int(tam(Json(std8(i.sorguDegeri(QStringLiteral("ay")))))), 0, 12);
    const int yil = int(tam(Json(std8(i.sorguDegeri(QStringLiteral("yil"))))));
    const int a = ay >= 1 ? ay : bugun.month();
    // Month and year fall back separately, so asking for month 3 without a year gives March of the
    // current year.
    const int y = yil > 0 ? yil : bugun.year();
    // Raised to 1 at least but not held to the last page; a page past the end is answered with its
    // own number and no rows.
    const int sayfa = std::max<int>(1, int(tam(Json(std8(i.sorguDegeri(QStringLiteral("sayfa")))))));
    int adet = int(tam(Json(std8(i.sorguDegeri(QStringLiteral("adet"))))));
    // Anything below 1, a missing value included, gives 30 rows; larger requests stop at 200.
    adet = adet < 1 ? 30 : std::min(adet, 200);
    const QString sekme = i.sorguDegeri(QStringLiteral("sekme")).trimmed();
    const QString durum = i.sorguDegeri(QStringLiteral("durum")).trimmed();
    const QString arama = i.sorguDegeri(QStringLiteral("arama")).trimmed();

    static const std::vector<int> kBos;
    // Months are keyed as year * 100 + month, so March 2025 is 202503. The lists hold positions in
    // siparisler. find is used rather than [] so that asking for an empty month does not add an
    // entry.
    const auto it = d.aylar.find(y * 100 + a);
    const std::vector<int> &ayinki = it == d.aylar.end() ? kBos : it->second;
    // Beyond kSatirSiniri orders the rest of the month is not looked at, so the summary, the tab
    // counts and the pages all cover just the first part; "kesildi" tells the client so.
    const bool kesildi = int(ayinki.size()) > kSatirSiniri;
    const size_t sinir = std::min(ayinki.size(), size_t(kSatirSiniri));

    Json sayilar = Json::object();
    // Set to zero first so that these keys are in the answer even when no order falls under them.
    for (const char *k : {"yeni", "hazirlaniyor", "kargoda", "teslim", "iptal", "iade", "bekleyen"})
        sayilar[k] = 0;
    double ciro = 0, komisyon = 0, odenen = 0, iade = 0;
    qint64 aktif = 0, iptal = 0, iadeli = 0, oransiz = 0, tumu = 0;
    std::vector<int> eslesen;
    for (size_t n = 0; n < sinir; ++n) {
        const Siparis &s = d.siparisler[size_t(ayinki[n])];
        if (!s.iptal) {
            ++aktif;
            ciro += s.toplam;
        } else {
            ++iptal;
        }
        // Counted apart from the cancel flag, so one order can be in both the cancelled and the
        // returned figure.
        if (s.durumId == 6 || s.durumId == 7)
            ++iadeli;
        // Orders without a recorded card payment leave the payment sums alone. Cancelled orders
        // that have one are still counted here, unlike in the turnover.
        if (s.posOdenen) {
            odenen += *s.posOdenen;
            iade += s.posIade;
            // The rate is a percentage: 1000 paid at 2.5 adds 25. A payment without a rate adds no
            // commission but is counted in oransiz, which shows that the total is incomplete. A
            // fully refunded payment adds no commission either, though its amounts stay in odenen
            // and iade.
            if (s.posOran <= 0)
                ++oransiz;
            else if (!s.posTamIade)
                komisyon += *s.posOdenen * s.posOran / 100;
        }
        // Must stay below the sums above: moved up, typing a search would change the month's
        // summary.
        if (!arama.isEmpty() && !eslesir(s.aramaMetni, arama))
            continue;
        const QString sk = sekmesi(s);
        // Counted before the tab and status filters, so the other tabs keep their numbers while
        // one is open. The default of 0 also covers a tab name not set up beforehand.
        sayilar[std8(sk)] = sayilar.value(std8(sk), 0) + 1;
        ++tumu;
        if (!sekme.isEmpty() && sk != sekme)
            continue;
        if (!durum.isEmpty() && QString::number(s.durumId) != durum)
            continue;
        eslesen.push_back(ayinki[n]);
    }
    // Each order that passes the search adds one to tumu and one to a single tab, so this equals
    // the sum of the tab counts.
    sayilar[""] = tumu;
    const int toplam = int(eslesen.size());
    // Rounds up: 61 rows at 30 a page give (61 + 29) / 30 = 3 pages. An empty result still has one
    // page.
    const int sayfaSayisi = std::max(1, (toplam + adet - 1) / adet);
    Json satirlar = Json::array();
    // Page 3 of 61 rows at 30 runs from 60 to min(61, 90) and yields one row. Past the last page
    // the start is already beyond the end and the loop does not run.
    for (int n = (sayfa - 1) * adet; n < std::min(toplam, sayfa * adet); ++n)
        satirlar.push_back(panelSatiri(d.siparisler[size_t(eslesen[size_t(n)])]));
    Json ds = Json::array();
    // Ids are sent as text, the form in which the "durum" filter above compares them.
    for (const DurumTanimi &t : durumlar())
        ds.push_back({{"id", std::to_string(t.id)}, {"ad", t.ad}});
    // Applied only to the finished sums; rounding each order would let the small differences add
    // up.
    const auto yuvarla = [](double x) {
        return std::round(x * 100) / 100;
    };
    // The average basket divides the turnover by the orders not cancelled, the same orders that
    // make up ciro, and is 0.0 when there are none, which avoids dividing by zero.
    return zarfBasari(
        {{"ayarli", true},
         {"kesildi", kesildi},
         {"toplam", toplam},
         {"sayfa", sayfa},
         {"sayfa_sayisi", sayfaSayisi},
         {"ay_etiket", std8(QStringLiteral("%1 %2").arg(QString::fromUtf8(kAylar[a - 1])).arg(y))},
         {"site_url", "https://magaza.tarvix.local"},
         {"ozet",
          {{"toplam_siparis", aktif},
           {"iptal_siparis", iptal},
           {"iade_siparis", iadeli},
           {"komisyon_oransiz", oransiz},
           {"toplam_ciro", yuvarla(ciro)},
           {"ortalama_sepet", aktif ? yuvarla(ciro / double(aktif)) : 0.0},
           {"toplam_pos_komisyon", yuvarla(komisyon)},
           {"toplam_odenen", yuvarla(odenen)},
           {"toplam_iade", yuvarla(iade)}}},
         {"sekme_sayilari", sayilar},
         {"durumlar", ds},
         {"satirlar", satirlar}});
}

// Gives for example "iptal:1001". The order number is part of the path, so it is put into the type
// to tie a request id to one order as well as to one operation.
QString noTuru(const char *tur, const DemoIstek &i) {
    return QString::fromLatin1(tur) + u':' + i.parametre(QStringLiteral("no"));
}

void siparisYazmalari(DemoSunucu &s, Baglam b) {
    // Looks up the order for the route bodies and answers 404 if it is missing, so they receive a
    // valid reference. It runs inside yazma, after the check of the right. The returned function
    // holds its own copy of the body and can outlive this local helper.
    const auto siparisli = [](std::function<DemoYanit(Durum &, Siparis &, const DemoIstek &)> is) {
        return [is](Durum &d, const DemoIstek &i) {
            Siparis *sp = bul(d, i.parametre(QStringLiteral("no")));
            return sp ? is(d, *sp, i) : siparisYok();
        };
    };
    s.yol("POST", "/eticaret/siparis/:no/durum",
          yazma(
              b, [](const DemoIstek &i) { return noTuru("durum", i); },
              siparisli([](Durum &d, Siparis &sp, const DemoIstek &i) {
                  // The status must be one of the defined ones; the check comes first, so a
                  // refused request changes nothing and records no notification.
                  const DurumTanimi *t = durumTanimi(int(tam(i.alan("durum"))));
                  if (!t)
                      return zarfHata(422, QStringLiteral("Geçersiz sipariş durumu."));
                  sp.durumId = t->id;
                  // Overwritten on each status change: a request that leaves the field out clears
                  // a flag set earlier.
                  sp.iptalAksiyon = bir(i.alan("iptal_aksiyon"));
                  // Read back through GET "/_demo/eticaret"; it counts accepted requests, also
                  // when the new status equals the old one.
                  ++d.durumDegisikligi;
                  const Json gonderilen = bildir(d, sp.no, QString::fromUtf8(t->ad), kanallar(i));
                  return zarfBasari(
                      {{"gonderilen", gonderilen}},
                      gonderilen.empty()
                          ? QStringLiteral("Sipariş durumu güncellendi.")
                          : QStringLiteral("Sipariş durumu güncellendi; müşteriye bildirildi."));
              })));
    s.yol("POST", "/eticaret/siparis/:no/iptal",
          yazma(
              b, [](const DemoIstek &i) { return noTuru("iptal", i); },
              siparisli([](Durum &, Siparis &sp, const DemoIstek &i) {
                  // Cancel and undo share this route, and a body without "iptal" means active.
                  // Only the flag moves; durumId keeps its value, so an undone cancel returns to
                  // the status the order had.
                  sp.iptal = bir(i.alan("iptal"));
                  return zarfBasari({{"iptal", sp.iptal}},
                                    sp.iptal ? QStringLiteral("Sipariş sitede iptal edildi.")
                                             : QStringLiteral("Sipariş yeniden aktif."));
              })));
    s.yol("POST", "/eticaret/siparis/:no/not-ekle",
          yazma(
              b, [](const DemoIstek &i) { return noTuru("not", i); },
              siparisli([](Durum &d, Siparis &sp, const DemoIstek &i) {
                  const QString icerik = metin(i.alan("icerik"));
                  // metin has trimmed the text, so a note of blanks is refused here too, before a
                  // note id is used up.
                  if (icerik.isEmpty())
                      return zarfHata(422, QStringLiteral("Not boş olamaz."));
                  // Ids come from one counter for all orders, so no two notes added here share
                  // one. The text is cut at 2000 UTF-16 units without an error, and the note is
                  // visible to the customer only if that was asked for.
                  Not n{.id = ++d.sonNotId,
                        .icerik = icerik.left(2000),
                        .yazan = i.kullanici.is_object()
                                     ? QString::fromStdString(i.kullanici.value("name", ""))
                                     : QString(),
                        .tarih = Json(std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))),
                        .acik = bir(i.alan("musteri_gorebilir"))};
                  sp.notlar.push_back(n);
                  return zarfBasari({{"id", n.id}}, QStringLiteral("Not eklendi."));
              })));
    s.yol("POST", "/eticaret/siparis/:no/not-sil",
          yazma(
              b, [](const DemoIstek &i) { return noTuru("not-sil", i); },
              siparisli([](Durum &, Siparis &sp, const DemoIstek &i) {
                  const qint64 id = tam(i.alan("not_id"));
                  // Only this order's notes are searched, so the id of a note on another order
                  // gives 404.
                  const auto it = std::find_if(sp.notlar.begin(), sp.notlar.end(),
                                               [id](const Not &n) { return n.id == id; });
                  if (it == sp.notlar.end())
                      return zarfHata(404, QStringLiteral("Not bulunamadı."));
                  sp.notlar.erase(it);
                  return zarfBasari({{"id", id}}, QStringLiteral("Not silindi."));
              })));
    s.yol("POST", "/eticaret/siparis/:no/kalem",
          yazma(
              b, [](const DemoIstek &i) { return noTuru("kalem", i); },
              siparisli([](Durum &, Siparis &sp, const DemoIstek &i) {
                  const QString durum = metin(i.alan("durum"));
                  // No "kalem_id" means every line of the order. It is tested for null and not
                  // through tam, which would turn both a missing and an unreadable id into 0.
                  const bool toplu = i.alan("kalem_id").is_null();
                  const qint64 id = tam(i.alan("kalem_id"));
                  int degisen = 0;
                  for (Kalem &k : sp.kalemler) {
                      if (!toplu && k.id != id)
                          continue;
                      // A bulk change passes over lines already returned or cancelled, so that
                      // moving the rest of the order on does not bring them back. Naming such a
                      // line by its id does change it.
                      if (!durum.isEmpty() && !(toplu && (k.durum == u"iade" || k.durum == u"iptal")))
                          k.durum = durum;
                      // Touched only when the field is sent, so a plain status change leaves the
                      // lock as it was. In bulk it also reaches returned and cancelled lines.
                      if (!i.alan("iade_kilit").is_null())
                          k.iadeKilit = bir(i.alan("iade_kilit"));
                      // Counts the lines reached, not the values that differ: a bulk status change
                      // over three lines, one of them returned, alters two and answers 3.
                      ++degisen;
                  }
                  // Only a named line can be missing; a bulk change on an order without lines
                  // succeeds with 0.
                  if (!toplu && degisen == 0)
                      return zarfHata(404, QStringLiteral("Kalem bulunamadı."));
                  return zarfBasari({{"degisen", degisen}},
                                    QStringLiteral("%1 kalem güncellendi.").arg(degisen));
              })));
}

void ygYazmalari(DemoSunucu &s, Baglam b) {
    // These routes carry the order number or re-shipment id in the body, so the type is built from
    // there; a field not sent leaves its part blank, as in "yg-iptal::7". The lambda keeps just
    // the pointer tur, so it must be given a string literal.
    const auto govdeTuru = [](const char *tur) {
        return [tur](const DemoIstek &i) {
            return QString::fromLatin1(tur) + u':' + metin(i.alan("no")) + u':' + metin(i.alan("id"));
        };
    };
    s.yol("POST", "/eticaret/site-yg/olustur",
          yazma(b, govdeTuru("yg-olustur"), [](Durum &d, const DemoIstek &i) {
              Siparis *sp = bul(d, metin(i.alan("no")));
              if (!sp)
                  return siparisYok();
              // Maps order line ids, as text keys, to quantities. Anything but an object leaves
              // the list empty and ends in the 422 below.
              const Json secim = i.alan("secim");
              YenidenGonderim y;
              if (secim.is_object())
                  for (auto it = secim.begin(); it != secim.end(); ++it) {
                      const qint64 kid = QString::fromStdString(it.key()).toLongLong();
                      const int adet = int(tam(it.value()));
                      // Quantities are held to what was ordered: asking for 5 of a line with 2
                      // sends 2. Zero or negative quantities and ids not on this order are passed
                      // over without an error.
                      for (const Kalem &k : sp->kalemler)
                          if (k.id == kid && adet > 0)
                              y.kalemler.push_back({k.baslik, std::min(adet, k.adet)});
                  }
              if (y.kalemler.empty())
                  return zarfHata(422, QStringLiteral("Yeniden gönderilecek en az bir ürün seçin."));
              // Taken before the shipping cost is checked, so a request refused there leaves a gap
              // in the numbering. The reference pads to five digits: 42 becomes YG-00042, and
              // longer numbers are not cut.
              y.id = ++d.sonYgId;
              y.ref = QStringLiteral("YG-%1").arg(y.id, 5, 10, QChar(u'0'));
              static const std::map<QString, QString> kSebepler{
                  {QStringLiteral("hasarli"), QStringLiteral("Kırık / Hasarlı")},
                  {QStringLiteral("ariza"), QStringLiteral("Arızalı")},
                  {QStringLiteral("eksik"), QStringLiteral("Eksik ürün")},
                  {QStringLiteral("yanlis"), QStringLiteral("Yanlış ürün")},
                  {QStringLiteral("kayip"), QStringLiteral("Kargoda kayboldu")}};
              const auto sb = kSebepler.find(metin(i.alan("sebep")));
              // An unknown or missing reason code is accepted under the catch-all text.
              y.sebep = sb == kSebepler.end() ? QStringLiteral("Diğer") : sb->second;
              // Carrier, tracking number and cost are read only for the manual method; otherwise y
              // keeps its initial values and these fields of the request are ignored.
              if (metin(i.alan("yontem")) == u"elle") {
                  const std::optional<double> bedel = tutarOku(i.alan("kargo_bedeli"));
                  if (!bedel || *bedel < 0)
                      return zarfHata(422, QStringLiteral("Kargo bedeli okunamadı."));
                  y.yontem = QStringLiteral("elle");
                  y.kargoFirma = metin(i.alan("kargo_firma"));
                  y.kargoTakip = metin(i.alan("kargo_takip"));
                  // A blank cost is not stored, although tutarOku reads it as 0.0, so "not known"
                  // stays apart from a typed 0.
                  if (!metin(i.alan("kargo_bedeli")).isEmpty())
                      y.bedel = *bedel;
              }
              // Added last, after all the refusals, so a failed request leaves no half-filled
              // re-shipment on the order.
              sp->yg.push_back(y);
              return zarfBasari({{"id", y.id}, {"ref", std8(y.ref)}},
                                QStringLiteral("Yeniden gönderim oluşturuldu."));
          }));
    s.yol("POST", "/eticaret/site-yg/elle", yazma(b, govdeTuru("yg-elle"), [](Durum &d, const DemoIstek &i) {
              auto [sp, y] = ygBul(d, tam(i.alan("id")));
              if (!y)
                  return zarfHata(404, QStringLiteral("Yeniden gönderim bulunamadı."));
              // A bought label or a cancelled re-shipment is closed to manual edits. A Geliver one
              // still being prepared passes and becomes a manual one below.
              if (geliverEtiketli(*y) || y->durum == u"iptal")
                  return zarfHata(409, QStringLiteral("Bu yeniden gönderim elle değiştirilemez."));
              const std::optional<double> bedel = tutarOku(i.alan("kargo_bedeli"));
              if (!bedel || *bedel < 0)
                  return zarfHata(422, QStringLiteral("Kargo bedeli okunamadı."));
              y->yontem = QStringLiteral("elle");
              y->kargoFirma = metin(i.alan("kargo_firma"));
              y->kargoTakip = metin(i.alan("kargo_takip"));
              // All the manual fields are replaced, not merged: a blank cost removes an earlier
              // one, while "0" stores zero.
              y->bedel = metin(i.alan("kargo_bedeli")).isEmpty() ? std::nullopt : bedel;
              return zarfBasari({{"id", y->id}}, QStringLiteral("Kargo bilgisi kaydedildi."));
          }));
    s.yol("POST", "/eticaret/site-yg/durum",
          yazma(b, govdeTuru("yg-durum"), [](Durum &d, const DemoIstek &i) {
              auto [sp, y] = ygBul(d, tam(i.alan("id")));
              if (!y)
                  return zarfHata(404, QStringLiteral("Yeniden gönderim bulunamadı."));
              const QString durum = metin(i.alan("durum"));
              // Cancelling is not accepted here, because the cancel route has its own check for
              // bought labels that this one would bypass.
              if (durum != u"hazirlaniyor" && durum != u"kargoda" && durum != u"teslim")
                  return zarfHata(422, QStringLiteral("Geçersiz durum."));
              // For a Geliver re-shipment, moving to "kargoda" or "teslim" makes geliverEtiketli
              // true, which closes manual edits and cancelling from then on.
              y->durum = durum;
              const QStringList kanal = kanallar(i);
              bildir(d, sp->no, durum, kanal);
              Json kanalJson = Json::array();
              for (const QString &k : kanal)
                  kanalJson.push_back(std8(k));
              // An entry is added even when no channel was chosen, with an empty list, so the
              // history shows each status change and not just the announced ones.
              y->bildirimler.push_back(
                  {{"tarih", std8(demoSimdi().toString(QStringLiteral("dd.MM.yyyy HH:mm")))},
                   {"durum", std8(durum)},
                   {"kanallar", kanalJson}});
              const QString bildirim =
                  kanal.isEmpty() ? QStringLiteral("Bildirim gönderilmedi.")
                                  : kanal.join(QStringLiteral(", ")) + QStringLiteral(" gönderildi.");
              return zarfBasari({{"bildirim", std8(bildirim)}}, QStringLiteral("Durum kaydedildi."));
          }));
    s.yol(
        "POST", "/eticaret/site-yg/iptal", yazma(b, govdeTuru("yg-iptal"), [](Durum &d, const DemoIstek &i) {
            auto [sp, y] = ygBul(d, tam(i.alan("id")));
            if (!y)
                return zarfHata(404, QStringLiteral("Yeniden gönderim bulunamadı."));
            if (geliverEtiketli(*y))
                return zarfHata(409, QStringLiteral("Satın alınmış Geliver etiketi buradan iptal edilmez."));
            // Only the status changes; the entry stays on the order, and cancelling it again
            // succeeds as well.
            y->durum = QStringLiteral("iptal");
            return zarfBasari({{"id", y->id}}, QStringLiteral("Yeniden gönderim iptal edildi."));
        }));
    s.yol("POST", "/eticaret/site-yg/gider-kaydet",
          yazma(b, govdeTuru("gider"), [](Durum &d, const DemoIstek &i) {
              Siparis *sp = bul(d, metin(i.alan("no")));
              if (!sp)
                  return siparisYok();
              const std::optional<double> tutar = tutarOku(i.alan("tutar"));
              // A blank amount is refused explicitly, since tutarOku would read it as 0 and store
              // an expense nobody entered.
              if (!tutar || *tutar < 0 || metin(i.alan("tutar")).isEmpty())
                  return zarfHata(422, QStringLiteral("Tutar okunamadı."));
              // An order holds one manual expense, so saving again replaces the earlier one.
              sp->elleGider = *tutar;
              sp->elleFirma = metin(i.alan("firma"));
              sp->elleAciklama = metin(i.alan("aciklama"));
              return zarfBasari({{"tutar", *tutar}}, QStringLiteral("Kargo gideri kaydedildi."));
          }));
    s.yol("POST", "/eticaret/site-yg/gider-sil",
          yazma(b, govdeTuru("gider-sil"), [](Durum &d, const DemoIstek &i) {
              Siparis *sp = bul(d, metin(i.alan("no")));
              if (!sp)
                  return siparisYok();
              // Clears the optional, which differs from storing 0; deleting where there is no
              // expense succeeds too.
              sp->elleGider.reset();
              return zarfBasari(nullptr, QStringLiteral("Kargo gideri silindi."));
          }));
}

// The store's orders as the home page adds them up: the month's turnover and orders as the order
// panel's summary counts them (every order but the cancelled), and today's, the waiting (new or
// being prepared) and the last 30 days' orders of the "web" channel; and the reports' order
// turnover of the channel. The profit board counts the same orders less the returned ones (full or
// partial), with each order's costs as its detail's profit estimate counts them.
class SiteSatislari final : public DemoSatislar {
public:
    // Holds the same Durum as the routes, so a cancel or status change shows in these sums at the
    // next call. The server is kept by reference and must outlive this object.
    SiteSatislari(DemoSunucu &s, std::shared_ptr<Durum> d) : s_(s), d_(std::move(d)) {}

    // The orders of the order panel's new, preparing, shipped and delivered tabs: the cancelled,
    // the returned and those still waiting for their payment left out.
    std::optional<DemoToplam> siparisCirosu(const QString &kanal, const QDate &bas,
                                            const QDate &bit) override {
        // No value means "not this channel" or "store not set up", as opposed to a total of zero.
        // The channel is compared first, so asking about another one does not cause the orders to
        // be made.
        if (kanal != u"web" || !hazir())
            return std::nullopt;
        DemoToplam t;
        for (const Siparis &o : d_->siparisler) {
            const QDate gun = o.tarih.date();
            const QString sekme = sekmesi(o);
            // Both end dates are included. Tabs are named one by one, so an order under any other
            // tab stays out of this turnover.
            if (gun < bas || gun > bit ||
                (sekme != u"yeni" && sekme != u"hazirlaniyor" && sekme != u"kargoda" && sekme != u"teslim"))
                continue;
            t.tutar += o.toplam;
            ++t.adet;
        }
        return t;
    }

    QString siparisYolu(const QString &kanal) const override {
        return kanal == u"web" ? QStringLiteral("/eticaret/siparis-paneli") : QString();
    }

    // Counts by order date and leaves out just the cancelled, so returned orders stay in, unlike
    // in siparisCirosu and karSatislari. A store not set up gives zeros.
    DemoToplam donem(const QDate &bas, const QDate &bit) override {
        DemoToplam t;
        if (!hazir())
            return t;
        for (const Siparis &o : d_->siparisler) {
            const QDate gun = o.tarih.date();
            if (o.iptal || gun < bas || gun > bit)
                continue;
            t.tutar += o.toplam;
            ++t.adet;
        }
        return t;
    }

    QList<std::pair<QString, DemoKanalSayilari>> kanallar() override {
        if (!hazir())
            return {};
        // The clock is read once, so the day and the waiting times agree even if midnight passes
        // during the loop.
        const QDateTime simdi = demoSimdi();
        const QDate bugun = simdi.date();
        DemoKanalSayilari k;
        for (const Siparis &o : d_->siparisler) {
            const QDate gun = o.tarih.date();
            // The comparison adds 0 or 1. There is no cancel test here, so today's and the 30-day
            // count include cancelled orders.
            k.bugun += gun == bugun;
            // Today is one of the 30 days: on 31 March the lower bound is 1 March, itself
            // excluded, which leaves the 2nd to the 31st.
            k.son30 += gun > bugun.addDays(-30) && gun <= bugun;
            const QString sekme = sekmesi(o);
            if (sekme == u"yeni" || sekme == u"hazirlaniyor") {
                ++k.bekleyen;
                // Critical means waiting for more than 48 hours; exactly 48 hours does not count
                // yet.
                k.kritik += o.tarih.secsTo(simdi) > 48 * 3600;
            }
        }
        k.buAy = donem(QDate(bugun.year(), bugun.month(), 1), bugun);
        // The moment the data was made stands in for a last synchronisation; it does not move with
        // later writes.
        k.sonSenkron = d_->uretimAni.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return {{QStringLiteral("web"), k}};
    }

    QList<DemoKarSatisi> karSatislari(const QDate &bas, const QDate &bit) override {
        QList<DemoKarSatisi> l;
        if (!hazir())
            return l;
        for (const Siparis &o : d_->siparisler) {
            const QDate gun = o.tarih.date();
            // The cancel flag and the tab are tested separately, because the returned tab depends
            // on more than the flag.
            if (o.iptal || gun < bas || gun > bit || sekmesi(o) == u"iade")
                continue;
            const KarTahmini t = karTahmini(o);
            DemoKarSatisi k;
            k.gun = gun;
            k.kanal = QStringLiteral("web");
            k.ciro = o.toplam;
            k.komisyon = t.komisyon;
            // The order's own shipping and that of its re-shipments are added together, as are the
            // goods' costs on the next line.
            k.kargo = t.kargoGider + t.ygKargo;
            k.maliyet = t.maliyet + t.ygMaliyet;
            // The sale's VAT less the VAT inside the goods' cost (20 %: a sixth of it).
            k.kdvFarki = o.kdv - t.maliyet / 6;
            k.stopaj = t.stopaj;
            // A sale with lines of unknown cost is still listed but marked, since its cost is too
            // low and its profit would look too high.
            k.maliyetEksik = t.maliyetsiz > 0;
            l.append(k);
        }
        return l;
    }

private:
    // Must be called before siparisler is read: totals can be asked for before any store route has
    // run, and then this is what makes the data. The setup flag is read on each call, so switching
    // it takes effect at once.
    bool hazir() {
        if (!d_->kurulu)
            return false;
        uret(*d_, s_);
        return true;
    }

    DemoSunucu &s_;
    std::shared_ptr<Durum> d_;
};

} // namespace

void kaydet(DemoSunucu &s) {
    const DemoSunucu::IlkIstekte ilkIstekte(s);
    auto d = std::make_shared<Durum>();
    // Both settings have to be in place before the first request, since uret works on this state.
    d->hedef = s.ayarlar().eticaretSiparisSayisi;
    d->kurulu = !s.ayarlar().eticaretKuruluDegil;
    const Baglam b{&s, d};
    // Given the same state object as the routes, so totals and order panel rest on one set of
    // orders.
    s.satislarEkle(std::make_shared<SiteSatislari>(s, d));
    s.yol("GET", "/eticaret/siparis-paneli", okuma(b, panel));
    s.yol("GET", "/eticaret/siparis/:no", okuma(b, [](Durum &d, const DemoIstek &i) {
              const Siparis *sp = bul(d, i.parametre(QStringLiteral("no")));
              return sp ? zarfBasari(detay(*sp)) : siparisYok();
          }));
    s.yol("GET", "/eticaret/siparis/:no/islem", okuma(b, [](Durum &d, const DemoIstek &i) {
              const Siparis *sp = bul(d, i.parametre(QStringLiteral("no")));
              return sp ? zarfBasari(islem(*sp)) : siparisYok();
          }));
    siparisYazmalari(s, b);
    ygYazmalari(s, b);
    ssy::kaydet(s);
    fiyat::kaydet(s);
    // These modules hand back a function that applies their own test settings; the POST route
    // below keeps and calls them.
    const auto katalogAyari = katalog::kaydet(s);
    const auto kampanyaAyari = kampanya::kaydet(s, d);
    const auto genelAyari = genel::kaydet(s, d);
    s.yol(
        "POST", "/_demo/eticaret",
        [d, katalogAyari, kampanyaAyari, genelAyari](const DemoIstek &i) {
            // Without the field the switch stays as it is, so the other settings can be changed
            // alone. Only a JSON false turns the store off.
            if (!i.alan("site_kurulu").is_null())
                d->kurulu = i.alan("site_kurulu") != Json(false);
            Json cevap{{"site_kurulu", d->kurulu}};
            // Each module reads the same request and its answer is merged in; if two used the same
            // key, the later one would replace the earlier.
            cevap.update(katalogAyari(i));
            cevap.update(kampanyaAyari(i));
            cevap.update(genelAyari(i));
            return zarfBasari(cevap);
        },
        Yetki::Acik);
    // Reads the state without calling uret, so looking at the counters does not itself make the
    // orders.
    s.yol(
        "GET", "/_demo/eticaret",
        [d](const DemoIstek &) {
            return zarfBasari({{"site_kurulu", d->kurulu},
                               {"durum_degisikligi", d->durumDegisikligi},
                               {"gonderilenler", d->gonderilenler}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::eticaret
