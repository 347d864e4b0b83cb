#pragma once

// The settings endpoints' shared right rule: the owner holds every right; anyone else needs
// "settings.manage_users", else the answer is 403 "yetki_yok" naming it.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_yanit.h"

namespace tarvix::demo {
class DemoSunucu;
}

namespace tarvix::demo::ayarlar {

bool sahip(const DemoIstek &i);
bool yetkili(const DemoIstek &i);
DemoYanit yetkiYok();

// The users' list and its writes: GET "/settings/users", POST "/settings/user/deactivate",
// "/settings/user/remove" and "/settings/user/password"; the groups, GET "/settings/groups" and
// POST "/settings/roles/delete".
void kullaniciYollari(DemoSunucu &s);

} // namespace tarvix::demo::ayarlar
