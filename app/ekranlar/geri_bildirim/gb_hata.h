#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"

namespace tarvix {

struct ModulHataKurallari;

// The failure of a feedback request, read by the module's table.
class GbHata : public ModulHatasi {
public:
    explicit GbHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}
    static const ModulHataKurallari &kurallar();
};

} // namespace tarvix
