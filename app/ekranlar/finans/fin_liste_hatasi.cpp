/*
 * Both functions turn the caught exception into a FinHata and decide from it, so the card's state
 * and its sentence rest on the same reading of the failure.
 */
#include "app/ekranlar/finans/fin_liste_hatasi.h"

#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/ortak/modul_hatasi.h"

namespace tarvix {

DpxListeKarti::Hal finListeHataHali(std::exception_ptr hata) {
    const FinHata f = FinHata::den(hata);
    if (f.kod() == 403)
        return DpxListeKarti::Hal::yetkiYok;
    if (f.sunucudaYok())
        return DpxListeKarti::Hal::sunucudaYok;
    return DpxListeKarti::Hal::hata;
}

QString finListeHataMetni(std::exception_ptr hata) {
    const FinHata f = FinHata::den(hata);
    // A 403 with any other message keeps its own text; only the exact kYetkiYok sentence is
    // swapped.
    if (f.kod() == 403 && f.message() == ModulHatasi::kYetkiYok)
        return QStringLiteral(
            "Bu bölümü görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni isteyin.");
    return f.message();
}

} // namespace tarvix
