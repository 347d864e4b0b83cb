#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"

#include <exception>

namespace tarvix {

struct ModulHataKurallari;

// The failure of a feedback request, read by the module's table.
class GbHata : public ModulHatasi {
public:
    explicit GbHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}
    static const ModulHataKurallari &kurallar();
    // Any caught failure as the module's record: its own as it is, anything else by the table.
    static GbHata den(const std::exception &hata) {
        if (const auto *kendi = dynamic_cast<const GbHata *>(&hata))
            return *kendi;
        return GbHata(ModulHatasi::den(kurallar(), hata));
    }
};

} // namespace tarvix
