#pragma once

// What the till's stand-in routes share, so each back-office area (history, returns, day end …)
// lives in a file of its own: the reading helpers, the idempotent-write rule and the till's
// records, all kept in the server's documents so every module of one server sees the same.
//
// Documents:
// - "kasa/islemler": object keyed by transaction id → {"tur", "yanit", "govde", "hazir_ms"}; what
//   GET "/kasa/islem" reports and what a repeated id answers.
// - "kasa/fisler": array of receipts, oldest first; the demo history (veri/kasa/fisler.json)
//   followed by every sale and return made. One receipt:
//   {"id", "sale_no", "tip" ("satis" | "iade"), "islem_id" (only when made through the API),
//    "kullanici", "kullanici_adi", "kasa_id", "created_at" ("yyyy-MM-dd HH:mm:ss"), "subtotal",
//    "discount", "tax", "total", "change", "payment_method", "notlar",
//    "lines": [{"line_id", "product_id" (0 for a manual line), "name", "quantity", "unit",
//               "taban_birim", "price", "total", "iade_edilen"}],
//    "payments": [{"type", "amount", "received"?}], "fis" (the receipt object printed)}
//   The seed rows of fisler.json carry "gun" (day offset from today, 0 or below) and "saat"
//   ("HH:mm") in place of "created_at", so the demo history always ends today; fisler() turns them
//   into "created_at" on first use (a time of today still ahead moves to just before now). Their
//   return numbers go up to the "iade" counter seeded in veri/kasa/sayaclar.json.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QString>

#include <functional>

namespace tarvix::demo {
class DemoSunucu;
}

namespace tarvix::demo::kasa {

bool islemIdGecerli(const QString &id);
QString metin(const Json &v);
double sayi(const Json &v);
double yuvarla(double x);
QString simdiMetni(); // the local time as "yyyy-MM-dd HH:mm:ss"

// The body without its "islem_id": the same id must bring the same write.
std::string kimliksiz(const Json &govde);

// The checks every idempotent write makes first: a valid "islem_id" that "X-Istek-Kimligi"
// repeats. None when both hold.
std::optional<DemoYanit> islemIdReddi(const DemoIstek &istek);

// The record of a transaction id, or nullptr.
Json *kayitliIslem(DemoSunucu &s, const QString &id);
void islemKaydet(DemoSunucu &s, const QString &id, const QString &tur, const Json &yanit,
                 const std::string &govde, qint64 hazirMs = 0);

Json &fisler(DemoSunucu &s);
// The receipt of that id, or nullptr.
Json *fisBul(DemoSunucu &s, qint64 id);
// The next free receipt id.
qint64 yeniFisId(DemoSunucu &s);
// The next number of a counter of "kasa/sayaclar" ("iade", "z" …), from 1.
qint64 sayacArtir(DemoSunucu &s, const char *ad);

// An idempotent write of that kind: the id is checked, a known id of the same kind answers its
// first data again (another kind: 409 "ISLEM_ID_CAKISMA"), else uret decides. When uret answers a
// success envelope its "data" is recorded under the id; a refusal records nothing.
using KasaUretici = std::function<DemoYanit(const DemoIstek &istek)>;
DemoIsleyici idempotent(DemoSunucu &s, QString tur, QString mesaj, KasaUretici uret);

} // namespace tarvix::demo::kasa
