/*
 * Works out from the "access" object of the request's user whether a till right is held, and turns
 * a refusal into a 403 reply. kasaYetkili wraps a route handler in kasaYetkiReddi, which asks
 * kasaHakkiVar about opening the till and then about the right itself. Nothing is remembered
 * between requests, and a missing or mistyped flag or list grants nothing.
 */
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"

#include <QString>

namespace tarvix::demo::kasa {

namespace {

// The result refers into the request or to a static empty object, so it must not outlive istek.
const Json &erisimi(const DemoIstek &istek) {
    static const Json kBos = Json::object();
    if (!istek.kullanici.is_object())
        return kBos;
    const auto it = istek.kullanici.find("access");
    return it != istek.kullanici.end() && it->is_object() ? *it : kBos;
}

// Only a JSON true counts; 1 or "true" reads as not set.
bool bayrak(const Json &erisim, const char *ad) {
    const auto it = erisim.find(ad);
    return it != erisim.end() && it->is_boolean() && it->get<bool>();
}

bool listede(const Json &erisim, const char *liste, const std::string &deger) {
    const auto it = erisim.find(liste);
    if (it == erisim.end() || !it->is_array())
        return false;
    for (const Json &e : *it)
        if (e.is_string() && e.get_ref<const std::string &>() == deger)
            return true;
    return false;
}

// One key under either prefix opens the till: "cash.refund" alone is enough, without a "modules"
// entry.
bool onekli(const Json &erisim) {
    const auto it = erisim.find("permissions");
    if (it == erisim.end() || !it->is_array())
        return false;
    for (const Json &e : *it)
        if (e.is_string()) {
            const auto &s = e.get_ref<const std::string &>();
            if (s.rfind("cash.", 0) == 0 || s.rfind("kasa_satis.", 0) == 0)
                return true;
        }
    return false;
}

bool izinli(const Json &erisim, const char *a, const char *b) {
    return listede(erisim, "permissions", a) || listede(erisim, "permissions", b);
}

} // namespace

bool kasaHakkiVar(const DemoIstek &istek, KasaHakki hak) {
    if (!istek.oturumVar())
        return false;
    const Json &erisim = erisimi(istek);
    if (bayrak(erisim, "is_owner") || bayrak(erisim, "is_super_admin"))
        return true;
    const bool kasiyer = bayrak(erisim, "is_kasa_personeli");
    // A missing version reads as 0, so a signed-in user without an access object may open, sell
    // and manage, but not refund, close the day or see reports.
    const bool ayrintili = erisim.value("version", 0) == 2;
    switch (hak) {
    case KasaHakki::erisim:
        return kasiyer || !ayrintili || listede(erisim, "modules", "cash") ||
               listede(erisim, "modules", "kasa_satis") || onekli(erisim);
    case KasaHakki::satis:
        return kasiyer || !ayrintili || izinli(erisim, "cash.sell", "kasa_satis.sell");
    // From here on the cashier flag no longer helps: a version 2 cashier needs the key itself.
    case KasaHakki::iade:
        return ayrintili && izinli(erisim, "cash.refund", "kasa_satis.refund");
    case KasaHakki::gunSonu:
        return ayrintili && izinli(erisim, "cash.day_close", "kasa_satis.day_close");
    case KasaHakki::rapor:
        return ayrintili && izinli(erisim, "cash.reports", "kasa_satis.view_reports");
    case KasaHakki::yonetim:
        return !ayrintili || izinli(erisim, "cash.manage", "kasa_satis.manage_products");
    }
    return false;
}

std::optional<DemoYanit> kasaYetkiReddi(const DemoIstek &istek, KasaHakki hak) {
    if (kasaHakkiVar(istek, KasaHakki::erisim) && kasaHakkiVar(istek, hak))
        return std::nullopt;
    return zarfHata(403, QStringLiteral("Bu işlem için kasa yetkiniz yok."), Json{{"code", "KASA_YETKI"}});
}

DemoIsleyici kasaYetkili(KasaHakki hak, DemoIsleyici isleyici) {
    // The closure owns the handler and checks the right anew on each request, before the handler
    // runs.
    return [hak, isleyici = std::move(isleyici)](const DemoIstek &istek) {
        if (auto ret = kasaYetkiReddi(istek, hak))
            return *ret;
        return isleyici(istek);
    };
}

} // namespace tarvix::demo::kasa
