#pragma once

#include <functional>

namespace tarvix::demo {
class DemoSunucu;
class DemoVeri;
} // namespace tarvix::demo

namespace tarvix::demo::cari {

// Adding, renaming and deleting the company's account classifications. A system-wide name is
// never changed; deleting a name that accounts still carry needs "onay" true (otherwise a 409
// with "onay_gerekli" and the number of accounts), and then clears it from them. A write with
// "X-Istek-Kimligi" is carried out once per id.
void siniflandirmaYazmalariniKaydet(DemoSunucu &sunucu, std::function<DemoVeri &()> hazirla);

} // namespace tarvix::demo::cari
