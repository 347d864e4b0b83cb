/*
 * Maps a list's failure to the state its card shows and words the notes for failed reloads and
 * further pages.
 */
#include "app/ekranlar/ortak/liste_gorunumu.h"

#include "app/ekranlar/ortak/modul_hatasi.h"

namespace tarvix {

DpxListeKarti::Hal listeHataHali(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ModulHatasi &h) {
        // Caught ahead of ApiException, its base, because only this type can report a refusal that
        // came without a 403.
        return h.reddedildi() || h.kod() == 403 ? DpxListeKarti::Hal::yetkiYok : DpxListeKarti::Hal::hata;
    } catch (const ApiException &e) {
        return e.kod() == 403 ? DpxListeKarti::Hal::yetkiYok : DpxListeKarti::Hal::hata;
    } catch (...) {
    }
    // A null pointer and foreign exceptions end here too.
    return DpxListeKarti::Hal::hata;
}

namespace liste_gorunumu {

QString yenilemeNotu(const QString &hataMetni) {
    return QStringLiteral("Liste tazelenemedi: ") + hataMetni;
}

QString dahaNotu(const QString &hataMetni) {
    return QStringLiteral("Sonraki sayfa yüklenemedi: ") + hataMetni;
}

} // namespace liste_gorunumu

} // namespace tarvix
