#pragma once

namespace tarvix::demo {

class DemoSunucu;

// Every module of the stand-in server is one file in this folder with a `kaydet` that adds its
// routes (and, if it needs them, documents of its own under veri/). A new module declares its
// `kaydet` here and joins the list in moduller.cpp.
void modulleriKaydet(DemoSunucu &sunucu);

namespace saglik {
void kaydet(DemoSunucu &sunucu); // GET /saglik, GET /demo/ben
} // namespace saglik

namespace menu {
void kaydet(DemoSunucu &sunucu); // GET /menu
} // namespace menu

namespace auth {
void kaydet(DemoSunucu &sunucu); // POST /auth/login, GET /auth/me, POST /auth/logout
} // namespace auth

} // namespace tarvix::demo
