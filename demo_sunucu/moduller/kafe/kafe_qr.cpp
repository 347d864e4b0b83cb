// The QR queue as the desktop reads it: GET "qr-siparisler" (the mode, the waiting and the recently
// decided orders, the open and seen calls, the server's clock) over veri/kafe/qr.json. New guest
// orders ("2 × Çay, 1 × Kaşarlı Tost" on Bahçe B4) and calls come from POST "/_demo/kafe/qr"
// {"tur": "siparis" | "garson" | "hesap"} and, with --kafe-qr-demo SN, every SN seconds. The
// writes on the queue are in kafe.cpp.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include <QTimer>

namespace tarvix::demo::kafe {

// Named, not anonymous: the unity build joins this file with others.
namespace kafeqrdemo {

// Any word other than the two tested here reads as approved.
std::string durumKelimesi(const std::string &d) {
    if (d == "bekliyor")
        return "pending_waiter";
    if (d == "reddedildi")
        return "cancelled";
    return "approved";
}

// The stored relative times become times once, as the server started.
void zamanla(Kafe &k) {
    // Runs before each queue read and each insert; the relative key is erased once converted, so a
    // later run finds nothing left to do.
    for (const char *liste : {"siparisler", "cagrilar"}) {
        Json &l = k.qr()[liste];
        if (!l.is_array())
            continue;
        for (Json &e : l)
            if (e.contains("olusturma_dk_once")) {
                // Counted from the server's start and not from now, so a late first read does not
                // shift the times: with a start at 12:00:00, a value of 5 gives 11:55:00.
                e["olusturma"] =
                    zamanMetni(k.acilis.addSecs(-60 * tam(e["olusturma_dk_once"]))).toStdString();
                e.erase("olusturma_dk_once");
            }
    }
}

// Returns the table and fills salonu with its hall. For an unknown table the id stays, with an
// empty name and an empty hall object, so the order or call is still listed.
Json masaJson(Kafe &k, qint64 masaId, Json *salonu) {
    Json *salon = nullptr;
    const Json *m = k.masa(masaId, &salon);
    *salonu = salon ? Json{{"id", (*salon)["id"]}, {"ad", salon->value("ad", Json(""))}} : Json::object();
    return m ? Json{{"id", masaId}, {"ad", m->value("ad", Json(""))}} : Json{{"id", masaId}, {"ad", ""}};
}

// Builds the client's view as a fresh document: the stored orders keep their own status words and
// gain no totals, while the answer carries translated states, table and hall names and computed
// sums.
Json kuyruk(Kafe &k) {
    zamanla(k);
    Json siparisler = Json::array();
    const Json &qr = k.qr();
    for (const Json &s : qr.value("siparisler", Json::array())) {
        Json salon;
        const Json masa = masaJson(k, tam(s.value("masa_id", Json())), &salon);
        double toplam = 0;
        Json kalemler = Json::array();
        for (const Json &kl : s.value("kalemler", Json::array())) {
            // A missing quantity counts as 1.
            const double tutar = sayi(kl.value("birim_fiyat", Json())) * sayi(kl.value("adet", Json(1)));
            // Adds the unrounded amounts and rounds the sum once below, so line roundings do not
            // pile up: 2 × 20 and 1 × 130 make 170.
            toplam += tutar;
            kalemler.push_back(Json{{"ad", kl.value("ad", Json(""))},
                                    {"adet", kl.value("adet", Json(1))},
                                    {"tutar", yuvarla(tutar)},
                                    {"secenek", kl.value("secenek", Json(""))},
                                    {"not", kl.value("not", Json(""))}});
        }
        // Translated first because the label below is chosen by the translated word. An order
        // without a status counts as waiting.
        const std::string durum = durumKelimesi(s.value("durum", std::string("bekliyor")));
        // Each stored order must have an "id": the entry is const here, and reading a missing key
        // with [] on a const object is not allowed.
        siparisler.push_back(Json{{"id", s["id"]},
                                  {"no", "QR-" + std::to_string(tam(s["id"]))},
                                  {"durum", durum},
                                  {"durum_etiket", durum == "pending_waiter" ? "Onay bekliyor"
                                                   : durum == "cancelled"    ? "Reddedildi"
                                                                             : "Onaylandı"},
                                  {"masa", masa},
                                  {"salon", salon},
                                  {"toplam", yuvarla(toplam)},
                                  {"not", s.value("not", Json(""))},
                                  {"kalemler", kalemler},
                                  {"olusturma", s.value("olusturma", Json(""))}});
    }
    Json cagrilar = Json::array();
    for (const Json &c : qr.value("cagrilar", Json::array())) {
        // Only closed calls are dropped. A call without a status stays and is reported as "acik".
        if (c.value("durum", std::string()) == "kapali")
            continue;
        Json salon;
        const Json masa = masaJson(k, tam(c.value("masa_id", Json())), &salon);
        cagrilar.push_back(Json{{"id", c["id"]},
                                {"tur", c.value("tur", Json("garson"))},
                                {"odeme_etiket", c.value("odeme_etiket", Json(""))},
                                {"not", c.value("not", Json(""))},
                                {"durum", c.value("durum", Json("acik"))},
                                {"masa", masa},
                                {"salon", salon},
                                {"olusturma", c.value("olusturma", Json(""))},
                                {"goren", c.value("goren", Json(""))}});
    }
    return Json{{"mod", qr.value("mod", Json("garson_onayli"))},
                {"siparisler", siparisler},
                {"cagrilar", cagrilar},
                {"sunucu_zamani", zamanMetni(demoSimdi()).toStdString()}};
}

// One above the highest id in the list: 3 and 7 give 8, an empty or missing list gives 1. No
// counter is stored, unlike Kafe::yeniId, so the number of a removed last entry can come back.
qint64 yeniId(const Json &liste) {
    qint64 id = 0;
    if (liste.is_array())
        for (const Json &e : liste)
            id = std::max(id, tam(e.value("id", Json())));
    return id + 1;
}

// A guest's order or call, as a phone would send it.
Json ekle(Kafe &k, const QString &tur) {
    zamanla(k);
    Json &qr = k.qr();
    const std::string simdi = zamanMetni(demoSimdi()).toStdString();
    // Any other word, known or not, falls through to the order below.
    if (tur == u"garson" || tur == u"hesap") {
        if (!qr["cagrilar"].is_array())
            qr["cagrilar"] = Json::array();
        const qint64 id = yeniId(qr["cagrilar"]);
        Json c{{"id", id},
               {"masa_id", 104},
               {"tur", tur.toStdString()},
               {"durum", "acik"},
               {"olusturma", simdi}};
        // Only a request for the bill names a way to pay; kuyruk fills in an empty label for the
        // rest.
        if (tur == u"hesap")
            c["odeme_etiket"] = "Kart";
        qr["cagrilar"].push_back(c);
        // Raised by hand, since neither the POST route nor the timer goes through yazma. Without
        // it revJson would report a new call under the old number.
        ++k.rev;
        // The entry as stored, not in the shape kuyruk gives it: "durum" is still "acik" here.
        return c;
    }
    if (!qr["siparisler"].is_array())
        qr["siparisler"] = Json::array();
    const qint64 id = yeniId(qr["siparisler"]);
    // "bekliyor" makes the order count in revJson's "qr_bekleyen" and show as "pending_waiter" in
    // the queue. Its two lines come to 2 × 20 + 130 = 170.
    Json s{{"id", id},
           {"masa_id", 104},
           {"durum", "bekliyor"},
           {"olusturma", simdi},
           {"not", ""},
           {"kalemler",
            Json::array(
                {Json{{"menu_urun_id", 2}, {"ad", "Çay"}, {"adet", 2}, {"birim_fiyat", 20}},
                 Json{{"menu_urun_id", 13}, {"ad", "Kaşarlı Tost"}, {"adet", 1}, {"birim_fiyat", 130}}})}};
    qr["siparisler"].push_back(s);
    ++k.rev;
    return s;
}

} // namespace kafeqrdemo

using namespace kafeqrdemo;

void qrKuyrukYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    // Takes okuma's default right, so any role that may view the cafe can read the queue.
    sunucu.yol("GET", "/kafe/qr-siparisler",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(kuyruk(k)); }));
    // Not wrapped in yazma: no istek_id is read, and each repeated POST adds another entry.
    sunucu.kokYol("POST", "/_demo/kafe/qr", [k](const DemoIstek &istek) {
        const Json govde = jsonOku(istek.govde);
        // A body that is not an object, or has no "tur", asks for an order.
        const QString tur =
            govde.is_object() ? metin(govde.value("tur", Json("siparis"))) : QStringLiteral("siparis");
        // Tested before ekle, which writes to the document without asking whether it exists.
        if (!k->sunucu->veri().belgeVar(QStringLiteral("kafe/qr")))
            return zarfHata(422, QStringLiteral("Kafe verisi yok."));
        return zarfBasari(ekle(*k, tur));
    });
    // Zero or a negative setting starts no timer.
    if (const int sn = sunucu.ayarlar().kafeQrDemoSn; sn > 0) {
        // The server is the timer's parent and deletes it, so nothing else needs to keep the
        // pointer.
        auto *zamanlayici = new QTimer(&sunucu);
        zamanlayici->setInterval(sn * 1000);
        // Held through a pointer because the lambda's own captures are const; the count lasts from
        // one tick to the next.
        auto sayac = std::make_shared<int>(0);
        QObject::connect(zamanlayici, &QTimer::timeout, &sunucu, [k, sayac] {
            // Orders mostly, now and then a call; not without end.
            if (!k->sunucu->veri().belgeVar(QStringLiteral("kafe/qr")) || k->qr()["siparisler"].size() > 300)
                return;
            // Counts only the ticks that add something. Past 300 stored orders the return above
            // stops the calls as well.
            const int n = (*sayac)++;
            // The waiter test comes first and wins where both match. Over n = 0 to 11, the waiter
            // is called at 3, 7 and 11, the bill is asked for at 5, and the other eight are
            // orders.
            ekle(*k, n % 4 == 3   ? QStringLiteral("garson")
                     : n % 6 == 5 ? QStringLiteral("hesap")
                                  : QStringLiteral("siparis"));
        });
        zamanlayici->start();
    }
}

} // namespace tarvix::demo::kafe
