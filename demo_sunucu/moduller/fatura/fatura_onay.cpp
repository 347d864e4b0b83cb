// The approval box of incoming invoices: an invoice goes from accounting ("PENDING_ACCOUNTING")
// through an employee ("PENDING_EMPLOYEE") to the company owner ("PENDING_OWNER") and is then
// approved; a rejection at any step ends it. A user with "invoices.approve" who is not the owner
// moves an invoice one step on, only from the first two; the owner approves any active one for good.
// Only the owner sends the answer of a commercial invoice to GİB ("gib_onay", "gib_red"), and only
// while it waits for one; anyone else asking for it gets 403. The counter counts what the user may
// decide on now.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

#include <QDateTime>

#include <algorithm>

namespace tarvix::demo::fatura {

namespace {

using Durum = std::shared_ptr<FaturaDurumu>;

// A user or an "access" that is not an object counts as not the owner. The checks come first
// because value() throws on anything but an object.
bool sahip(const DemoIstek &i) {
    const Json &e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && e.value("is_owner", false);
}

// "durum" stays "PENDING" through all three steps while "akis" moves on; karar changes it only
// with a final decision. So this holds at accounting, employee and owner alike, and for incoming
// invoices alone.
bool bekliyor(const Json &f) {
    return f.value("yon", "") == "gelen" && f.contains("onay") && f["onay"].value("durum", "") == "PENDING";
}

// The user may decide on it now: the owner on every active step, anyone else with the right on
// the first two.
bool islemYapabilir(const DemoIstek &i, const Json &f) {
    // The right is asked of the owner too: being the owner widens the steps, it does not replace
    // "invoices.approve".
    if (!bekliyor(f) || !faturaYetkili(i, "invoices.approve"))
        return false;
    return sahip(i) || f["onay"].value("akis", "") != "PENDING_OWNER";
}

// A commercial invoice waits for its GİB answer until one was sent; the deadline is eight days
// after the invoice's date.
bool gibGerekli(const Json &f) {
    // karar fills "yanit" when an answer is sent, which turns this false, so a second answer is
    // refused.
    return f.value("senaryo", "") == "TICARIFATURA" && f.value("yanit", "").empty();
}

} // namespace

// An invoice of the 1st has the 9th as its last day. On the 7th "kalan_gun" is 2, on the 9th it is
// 0 and the time has not run out; on the 10th the difference is -1, so "suresi_doldu" is true and
// "kalan_gun" is left out.
Json gibYanit(const QDate &bugun, const Json &f) {
    if (!gibGerekli(f))
        return {{"gerekli", false}, {"suresi_doldu", false}};
    const QDate sonGun = QDate::fromString(fMetin(f, "tarih"), Qt::ISODate).addDays(8);
    // An unreadable invoice date gives no deadline: the rest counts as 0 days, so it never shows
    // as expired, and "son_tarih" is empty.
    const qint64 kalan = sonGun.isValid() ? bugun.daysTo(sonGun) : 0;
    Json g{{"gerekli", true}, {"suresi_doldu", kalan < 0}, {"son_tarih", std8(sonGun.toString(Qt::ISODate))}};
    if (kalan >= 0)
        g["kalan_gun"] = kalan;
    return g;
}

// Two results from one pass: "karar" counts the waiting invoices this user may decide on,
// "sonNolar" takes the newest waiting numbers whether or not the user may decide. The two can
// differ for a user who is not the owner.
DemoFaturalar::Onaylar onayOzeti(const DemoVeri &veri, const DemoIstek &istek, int enFazla) {
    DemoFaturalar::Onaylar o;
    std::vector<const Json *> bekleyenler;
    for (const Json &f : veri.belge(QString::fromLatin1(kBelge))) {
        if (!bekliyor(f))
            continue;
        // Pointers are sorted instead of the invoices, so the document keeps its own order.
        bekleyenler.push_back(&f);
        o.karar += islemYapabilir(istek, f) ? 1 : 0;
    }
    // ISO dates sort as text in the order of time, so ">" puts the newest first; invoices of the
    // same day stay in the list's order.
    std::stable_sort(bekleyenler.begin(), bekleyenler.end(),
                     [](const Json *a, const Json *b) { return fMetin(*a, "tarih") > fMetin(*b, "tarih"); });
    for (const Json *f : bekleyenler)
        if (o.sonNolar.size() < enFazla)
            o.sonNolar << fMetin(*f, "no");
    return o;
}

namespace {

// The accounting label is the fallback, so an empty or unknown step reads as being with
// accounting.
const char *etiket(const std::string &akis) {
    if (akis == "PENDING_EMPLOYEE")
        return "Personel onayında";
    if (akis == "PENDING_OWNER")
        return "Firma sahibi onayında";
    if (akis == "APPROVED")
        return "Nihai onaylandı";
    if (akis == "REJECTED")
        return "Reddedildi";
    return "Muhasebe incelemesinde";
}

// Every waiting invoice is listed, also those the user can only watch. With the right but not as
// owner, an invoice at "PENDING_OWNER" has "onay_yetkisi" true and "islem_yapabilir" false.
Json gorevler(const FaturaDurumu &d, DemoVeri &veri, const DemoIstek &i) {
    Json liste = Json::array();
    const bool yetkili = faturaYetkili(i, "invoices.approve");
    for (const Json &f : veri.belge(QString::fromLatin1(kBelge)))
        if (bekliyor(f))
            liste.push_back({{"fatura_id", f["id"]},
                             {"fatura_no", f["no"]},
                             {"tarih", f["tarih"]},
                             {"para_birimi", f["para_birimi"]},
                             {"durum", f["onay"]["akis"]},
                             {"gonderen", f["karsi"]},
                             {"odenecek", f["tutar"]},
                             {"gib_yanit", gibYanit(d.bugun, f)},
                             {"islem_yapabilir", islemYapabilir(i, f)},
                             {"atanmis", true},
                             {"onay_yetkisi", yetkili},
                             {"gecmis", f["onay"].value("gecmis", Json::array())}});
    return liste;
}

// Call it before "akis" is changed: the step left behind is read from the invoice itself, and
// afterwards "onceki" would equal "sonraki".
void gecmiseYaz(Json &f, const DemoIstek &i, const char *eylem, const std::string &sonraki,
                const QString &notu) {
    // The operator creates a missing "gecmis" as null, which the check below turns into an empty
    // list before anything is appended.
    Json &gecmis = f["onay"]["gecmis"];
    if (!gecmis.is_array())
        gecmis = Json::array();
    const std::string onceki = f["onay"].value("akis", "");
    gecmis.push_back({{"zaman", std8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                      {"aktor_ad", i.kullanici.is_object() ? i.kullanici.value("name", "") : ""},
                      {"eylem", eylem},
                      {"onceki", onceki},
                      {"sonraki", sonraki},
                      {"sonraki_etiket", etiket(sonraki)},
                      {"not", std8(notu)}});
}

// All refusals come before the first write, so a refused request leaves the invoice and its
// history as they were. The order decides which answer is given: not found, not waiting, not this
// user's step, then the fields of the request.
DemoYanit karar(Durum d, DemoVeri &veri, const DemoIstek &i, bool onay) {
    Json *f = faturaBul(veri, i.parametre(QStringLiteral("id")).toLongLong());
    if (!f)
        return zarfHata(404, QStringLiteral("Fatura bulunamadı."), Json{{"data", {{"kod", "bulunamadi"}}}});
    if (!bekliyor(*f))
        return zarfHata(409, QStringLiteral("Bu fatura onay beklemiyor."),
                        Json{{"data", {{"kod", "onay_beklemiyor"}}}});
    if (!islemYapabilir(i, *f))
        return zarfHata(403, QStringLiteral("Bu fatura firma sahibinin onayında."),
                        Json{{"data", {{"yetenek", "invoices.approve"}}}});
    // Each route reads its own field: "gib_red" sent with an approval has no effect, nor has
    // "gib_onay" with a rejection.
    const bool gib = jsonMetni(i.alan(onay ? "gib_onay" : "gib_red")) == u"1";
    if (gib && !sahip(i))
        return zarfHata(403, QStringLiteral("GİB yanıtını yalnızca firma sahibi gönderebilir."),
                        Json{{"data", {{"yetenek", "invoices.approve"}}}});
    if (gib && !gibGerekli(*f))
        return zarfHata(422, QStringLiteral("Bu fatura GİB yanıtı beklemiyor."));
    const QString neden = jsonMetni(i.alan("neden")).trimmed();
    // The text is trimmed first, so a reason of blanks is no reason. An approval may carry a text
    // too, and it goes into the history as the note.
    if (!onay && neden.isEmpty())
        return zarfHata(422, QStringLiteral("Red nedeni yazın."),
                        Json{{"errors", {{"neden", {"Red nedeni zorunludur."}}}}});
    if (neden.size() > 500)
        return zarfHata(422, QStringLiteral("Red nedeni en çok 500 karakter olabilir."));
    const std::string akis = (*f)["onay"].value("akis", "");
    std::string sonraki;
    // The owner goes from any step straight to "APPROVED". For others "PENDING_ACCOUNTING" leads
    // to "PENDING_EMPLOYEE", and what remains is the employee step, since islemYapabilir has
    // refused "PENDING_OWNER" above.
    if (!onay)
        sonraki = "REJECTED";
    else if (sahip(i))
        sonraki = "APPROVED";
    else
        sonraki = akis == "PENDING_ACCOUNTING" ? "PENDING_EMPLOYEE" : "PENDING_OWNER";
    gecmiseYaz(*f, i, onay ? "onay" : "red", sonraki, neden);
    (*f)["onay"]["akis"] = sonraki;
    // Only a final step closes the invoice; after a middle one "durum" stays "PENDING", which
    // keeps it in the lists and the counter.
    if (sonraki == "APPROVED" || sonraki == "REJECTED")
        (*f)["onay"]["durum"] = sonraki;
    if (gib)
        (*f)["yanit"] = onay ? "ACCEPTED" : "REJECTED";
    QString mesaj;
    if (!onay)
        mesaj = gib ? QStringLiteral("Fatura reddedildi; GİB'e ret yanıtı gönderildi.")
                    : QStringLiteral("Fatura reddedildi.");
    else if (sonraki == "APPROVED")
        mesaj = gib ? QStringLiteral("Fatura onaylandı; GİB'e kabul yanıtı gönderildi.")
                    : QStringLiteral("Fatura onaylandı.");
    else
        mesaj = QStringLiteral("Onayınız kaydedildi; fatura bir sonraki onaya gönderildi.");
    Q_UNUSED(d);
    return zarfBasari({{"durum", sonraki}}, mesaj);
}

} // namespace

// The handlers keep a plain pointer to the server's data and a share of d, so the data must live
// as long as the routes.
void onayKaydet(DemoSunucu &s, std::shared_ptr<FaturaDurumu> d) {
    DemoVeri *veri = &s.veri();
    // With eskiSunucu set, the routes answer with an HTML page instead of the JSON envelope. The
    // flag is read at each request, before any right, so switching it takes effect at once.
    const auto eski = [d] {
        return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>", "text/html; charset=utf-8",
                              404);
    };
    s.yol("GET", "/faturalar/onaylarim", [d, veri, eski](const DemoIstek &i) {
        if (d->eskiSunucu)
            return eski();
        // Either right opens the list; who may decide is told per invoice.
        if (!faturaYetkili(i, "notifications.view") && !faturaYetkili(i, "invoices.approve"))
            return yetkiYok("notifications.view");
        return zarfBasari({{"gorevler", gorevler(*d, *veri, i)},
                           {"sahip", sahip(i)},
                           {"onay_yetkisi", faturaYetkili(i, "invoices.approve")}});
    });
    s.yol("GET", "/faturalar/onaylarim/sayac", [d, veri, eski](const DemoIstek &i) {
        if (d->eskiSunucu)
            return eski();
        if (!faturaYetkili(i, "notifications.view") && !faturaYetkili(i, "invoices.approve"))
            return yetkiYok("notifications.view");
        // A limit of 0 collects no numbers; just the count is used.
        return zarfBasari({{"bekleyen", onayOzeti(*veri, i, 0).karar}});
    });
    // Both routes share karar, with "onay" captured by value for each. The old-server check stands
    // outside the write wrapper, so its 404 comes before whatever the wrapper checks.
    for (const bool onay : {true, false})
        s.yol("POST",
              onay ? QStringLiteral("/faturalar/:id/onayla") : QStringLiteral("/faturalar/:id/reddet"),
              [d, veri, eski, onay,
               yaz = faturaYazma(d, "invoices.approve", [d, veri, onay](const DemoIstek &i) {
                   return karar(d, *veri, i, onay);
               })](const DemoIstek &i) { return d->eskiSunucu ? eski() : yaz(i); });
}

} // namespace tarvix::demo::fatura
