/*
 * Signals changes of the calendar rights and sorts load failures by text and kind.
 */
#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"

#include <stdexcept>

namespace tarvix {

void MiniTakvimKaynagi::yetkiAyarla(bool gorebilir, bool ekleyebilir) {
    // Setting the same pair again emits nothing, so listeners run only on a real change.
    if (gorebilir == gorebilir_ && ekleyebilir == ekleyebilir_)
        return;
    gorebilir_ = gorebilir;
    ekleyebilir_ = ekleyebilir;
    Q_EMIT yetkiDegisti();
}

QString miniTakvimHataMetni(MiniTakvimKaynagi &kaynak, std::exception_ptr hata) {
    if (kaynak.hataMetni)
        return kaynak.hataMetni(hata);
    return QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı.");
}

bool miniKaynakEksik(std::exception_ptr hata) {
    if (!hata)
        return false;
    try {
        // Rethrowing is how the type behind an exception_ptr is found.
        std::rethrow_exception(hata);
    } catch (const std::logic_error &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace tarvix
