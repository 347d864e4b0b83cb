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

namespace depo {
void kaydet(DemoSunucu &sunucu); // GET /depo/kart-ara
} // namespace depo

namespace arama {
void kaydet(DemoSunucu &sunucu); // GET /arama
} // namespace arama

namespace ust_cubuk {
void kaydet(DemoSunucu &sunucu); // GET /ust-cubuk
} // namespace ust_cubuk

namespace asistan {
void kaydet(DemoSunucu &sunucu); // GET /asistan/ozet
} // namespace asistan

namespace giris_sayfasi {
void kaydet(DemoSunucu &sunucu); // GET /login (the web panel's sign-in page, also at the root)
} // namespace giris_sayfasi

} // namespace tarvix::demo
