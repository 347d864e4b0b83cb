#pragma once

// The settings endpoints' shared right rule: the owner holds every right; anyone else needs
// "settings.manage_users", else the answer is 403 "yetki_yok" naming it.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_yanit.h"

#include <functional>

namespace tarvix::demo {
class DemoSunucu;
}

namespace tarvix::demo::ayarlar {

bool sahip(const DemoIstek &i);
bool yetkili(const DemoIstek &i);
DemoYanit yetkiYok();
// The write of kind tur carried out once per "X-Istek-Kimligi": the same id with the same body
// answers its first result, with another body 409; without an id it simply runs.
DemoYanit tekrarsiz(DemoSunucu &s, const DemoIstek &i, const QString &tur,
                    const std::function<DemoYanit()> &is);

// The users' list and its writes: GET "/settings/users", POST "/settings/user/deactivate",
// "/settings/user/remove" and "/settings/user/password"; the groups, GET "/settings/groups" and
// POST "/settings/roles/delete".
void kullaniciYollari(DemoSunucu &s);
// The connections: GET "/settings/devices" and POST "/settings/devices/revoke".
void cihazYollari(DemoSunucu &s);
// The web service: GET "/web-servis" and its writes, the webhook endpoints, the agreement reset.
void webServisYollari(DemoSunucu &s);
// The AI connections ("/yapay-zeka"), moderation ("/moderasyon") and business partners
// ("/is-ortaklari").
void disErisimYollari(DemoSunucu &s);

} // namespace tarvix::demo::ayarlar
