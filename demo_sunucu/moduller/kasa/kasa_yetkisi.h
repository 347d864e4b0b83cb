#pragma once

#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <optional>

namespace tarvix::demo::kasa {

// The till rights of a demo user, decided here as the real server decides them: the client only
// hides what a user may not do, the server refuses it.
enum class KasaHakki {
    erisim, // open the till at all
    satis,
    iade,
    gunSonu,
    rapor,
    yonetim,
};

// Whether the signed-in user of the request holds the right. The owner and a super administrator
// hold all; cashier-only staff may open the till and sell; anyone else needs the right's key
// ("cash.sell", "kasa_satis.refund" …). A user without granular rights holds what the till
// offers such users: opening, selling and managing products.
bool kasaHakkiVar(const DemoIstek &istek, KasaHakki hak);

// 403 {"code": "KASA_YETKI"} when the user lacks the right, else none. Every till write and
// management endpoint asks this first.
std::optional<DemoYanit> kasaYetkiReddi(const DemoIstek &istek, KasaHakki hak);

// A route handler that runs only for users who hold the right.
DemoIsleyici kasaYetkili(KasaHakki hak, DemoIsleyici isleyici);

} // namespace tarvix::demo::kasa
