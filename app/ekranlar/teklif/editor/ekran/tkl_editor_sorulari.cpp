/*
 * Binds the question set's three hooks to real dialogs and the toast. The two questions return the
 * dialog's own task, so the caller awaits the answer directly, while the toast hook returns
 * nothing to wait for.
 */
#include "app/ekranlar/teklif/editor/ekran/tkl_editor_sorulari.h"

#include "app/ekranlar/teklif/liste/tkl_metin_penceresi.h"
#include "app/kit/dpx_bildirim.h"

namespace tarvix {

TklEditorSorulari TklEditorSorulari::varsayilan() {
    TklEditorSorulari s;
    s.onay = [](QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar) {
        return dpxOnay(baglam, std::move(baslik), std::move(onayEtiketi), std::move(ayar));
    };
    s.durumNotu = [](QWidget *baglam, QString eski, QString yeni) {
        return tklDurumNotuSor(baglam, std::move(eski), std::move(yeni));
    };
    s.bildirim = [](QWidget *baglam, QString mesaj, QString alt, bool hata) {
        dpxBildirim(baglam, mesaj, {.alt = alt, .hata = hata});
    };
    return s;
}

} // namespace tarvix
