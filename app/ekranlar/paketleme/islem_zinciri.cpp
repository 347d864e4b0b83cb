#include "app/ekranlar/paketleme/islem_zinciri.h"

#include "app/tarvix_shared/core/utils/sonraki_turda.h"

namespace tarvix {

IslemZinciri::Sira::~Sira() {
    if (!durum_)
        return;
    if (durum_->bekleyenler.empty() || durum_->bitti) {
        durum_->mesgul = false;
        return;
    }
    // The turn passes straight to the next waiter, so nothing that asks meanwhile overtakes it.
    std::coroutine_handle<> h = durum_->bekleyenler.front();
    durum_->bekleyenler.pop_front();
    sonrakiTurdaDevamEt(h);
}

IslemZinciri::Sira IslemZinciri::Bekleme::await_resume() {
    if (durum_->bitti)
        return Sira();
    durum_->mesgul = true;
    return Sira(durum_);
}

IslemZinciri::~IslemZinciri() {
    durum_->bitti = true;
    for (std::coroutine_handle<> h : durum_->bekleyenler)
        sonrakiTurdaDevamEt(h);
    durum_->bekleyenler.clear();
}

} // namespace tarvix
