#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hatasi.h"

#include <exception>
#include <utility>

namespace tarvix {

// The reader of a module whose type needs nothing but its table: T::kurallar() and a constructor
// from the base. Apart from the transport's header, whose many users need no error record whole.
template <typename T> class ModulHatalari final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return T::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &) const override {
        return std::make_exception_ptr(T(std::move(temel)));
    }
};

} // namespace tarvix
