// The QR menu's settings and the table codes, for a user with the QR right (403 otherwise, also
// for the reads: the settings hold the guest Wi-Fi password). The settings live in "kafe/qr"
// under "ayarlar"; a save changes only the keys it sends and answers the whole record. Every
// table has one code, made on first sight from the halls, with its status, scan count and last
// scan in "kafe/qr" under "kodlar"; a renewal gives the table a new address. The ordering mode
// is also "kafe/qr"'s "mod", which the point of sale's queue read answers.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include <QUuid>

namespace tarvix::demo::kafe {

namespace {

const char *const kAnahtarlar[] = {"qr_siparis_modu",  "qr_menu_aktif", "fiyat_goster", "stoksuzlari_gizle",
                                   "tema_rengi",       "logo_url",      "kapak_url",    "isletme_adi",
                                   "calisma_saatleri", "wifi_adi",      "wifi_sifre",   "instagram_url"};

Json &ayarlar(Kafe &k) {
    Json &qr = k.qr();
    if (!qr.contains("ayarlar") || !qr["ayarlar"].is_object())
        qr["ayarlar"] = Json{{"qr_siparis_modu", "garson_onayli"},
                             {"qr_menu_aktif", true},
                             {"fiyat_goster", true},
                             {"stoksuzlari_gizle", false},
                             {"tema_rengi", "#A65520"},
                             {"logo_url", ""},
                             {"kapak_url", ""},
                             {"isletme_adi", "Tarvix Demo Kafe"},
                             {"calisma_saatleri", "08:00–23:00"},
                             {"wifi_adi", "TarvixKafe_Misafir"},
                             {"wifi_sifre", "kahve2026"},
                             {"instagram_url", "https://instagram.com/tarvixdemokafe"}};
    return qr["ayarlar"];
}

// The ordering mode is the queue's "mod" too, which the point of sale reads with its orders: one
// value for both.
Json ayarYaniti(Kafe &k) {
    Json &a = ayarlar(k);
    if (k.qr().contains("mod") && k.qr()["mod"].is_string())
        a["qr_siparis_modu"] = k.qr()["mod"];
    return Json{{"ayarlar", a},
                {"qr_siparis_notu",
                 "QR siparişler Kasa ekranındaki QR kuyruğuna düşer; mutfağa gönderim garson onayından "
                 "sonra olur."}};
}

// The seeded look of the codes: a few passive, one revoked, one without a code, scans spread
// over the last days.
Json tohumKod(qint64 masaId, qint64 sira) {
    const char *durum = sira % 9 == 4    ? "passive"
                        : sira % 13 == 7 ? "revoked"
                        : sira == 11     ? "yok"
                                         : "active";
    const qint64 okutma = (masaId * 7) % 53;
    Json kod{{"durum", durum}, {"okutma", okutma}, {"surum", 1}};
    if (okutma > 0)
        kod["son_okutma"] =
            demoSimdi().addSecs(-60 * ((masaId * 97) % (60 * 24 * 9))).toString(Qt::ISODate).toStdString();
    return kod;
}

Json &kodDurumlari(Kafe &k) {
    Json &qr = k.qr();
    if (!qr.contains("kodlar") || !qr["kodlar"].is_object())
        qr["kodlar"] = Json::object();
    Json &kodlar = qr["kodlar"];
    qint64 sira = 0;
    for (const Json &s : k.salonlar())
        for (const Json &m : s.value("masalar", Json::array())) {
            const std::string id = std::to_string(tam(m.value("id", Json())));
            if (!kodlar.contains(id))
                kodlar[id] = tohumKod(tam(m.value("id", Json())), sira);
            ++sira;
        }
    return kodlar;
}

Json kodlarJson(Kafe &k) {
    Json &durumlar = kodDurumlari(k);
    Json liste = Json::array();
    const QString taban = k.sunucu->adres().toString(QUrl::StripTrailingSlash);
    for (const Json &s : k.salonlar())
        for (const Json &m : s.value("masalar", Json::array())) {
            const qint64 id = tam(m.value("id", Json()));
            const Json &d = durumlar[std::to_string(id)];
            const bool var = metin(d.value("durum", Json())) != u"yok";
            Json kod{{"masa_id", id},
                     {"masa", m.value("ad", Json(""))},
                     {"salon_id", s.value("id", Json(0))},
                     {"salon", s.value("ad", Json(""))},
                     {"url", var ? QStringLiteral("%1/qr/m/%2?v=%3")
                                       .arg(taban)
                                       .arg(id)
                                       .arg(tam(d.value("surum", Json(1))))
                                       .toStdString()
                                 : std::string()},
                     {"durum", d.value("durum", Json("active"))},
                     {"okutma", d.value("okutma", Json(0))}};
            if (d.contains("son_okutma"))
                kod["son_okutma"] = d["son_okutma"];
            liste.push_back(kod);
        }
    return liste;
}

} // namespace

void qrAyarYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    sunucu.yol("GET", "/kafe/qr/ayarlar",
               okuma(
                   k, [](Kafe &k, const DemoIstek &) { return zarfBasari(ayarYaniti(k)); }, Hak::qrYonetici));
    sunucu.yol(
        "POST", "/kafe/qr/ayarlar",
        yazma(k, QStringLiteral("qr-ayar"), sabit(Hak::qrYonetici), [](Kafe &k, const DemoIstek &istek) {
            Json &a = ayarlar(k);
            // Only what was sent changes.
            for (const char *anahtar : kAnahtarlar)
                if (istek.govdeJson.is_object() && istek.govdeJson.contains(anahtar))
                    a[anahtar] = istek.alan(anahtar);
            k.qr()["mod"] = a.value("qr_siparis_modu", Json("garson_onayli"));
            return zarfBasari(ayarYaniti(k));
        }));
    sunucu.yol("GET", "/kafe/qr/kodlar",
               okuma(
                   k,
                   [](Kafe &k, const DemoIstek &) {
                       return zarfBasari(Json{{"kodlar", kodlarJson(k)}});
                   },
                   Hak::qrYonetici));
    sunucu.yol(
        "POST", "/kafe/qr/kod/:id/durum",
        yazma(k, QStringLiteral("qr-kod-durum"), sabit(Hak::qrYonetici), [](Kafe &k, const DemoIstek &istek) {
            Json &d = kodDurumlari(k);
            const std::string id = std::to_string(parametre(istek));
            const QString yeni = metin(istek.alan("durum"));
            if (!d.contains(id))
                return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
            if (yeni != u"active" && yeni != u"passive")
                return zarfHata(422, QStringLiteral("Geçersiz QR durumu."));
            if (metin(d[id].value("durum", Json())) == u"yok")
                return zarfHata(409, QStringLiteral("Bu masanın QR kodu yok; önce yenileyin."));
            d[id]["durum"] = yeni.toStdString();
            return zarfBasari(Json::object());
        }));
    sunucu.yol(
        "POST", "/kafe/qr/kod/:id/yenile",
        yazma(k, QStringLiteral("qr-kod-yenile"), sabit(Hak::qrYonetici),
              [](Kafe &k, const DemoIstek &istek) {
                  Json &d = kodDurumlari(k);
                  const std::string id = std::to_string(parametre(istek));
                  if (!d.contains(id))
                      return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
                  d[id]["surum"] = tam(d[id].value("surum", Json(1))) + 1;
                  d[id]["durum"] = "active";
                  d[id]["okutma"] = 0;
                  d[id].erase("son_okutma");
                  return zarfBasari(Json::object());
              }));
}

} // namespace tarvix::demo::kafe
