/*
 * Passes a short message to the shared toast host, addressed to the top-level window that holds
 * the given widget.
 */
#include "dpx_bildirim.h"

#include "app/kit/toast_yuvasi.h"

#include <QWidget>

namespace tarvix {

void dpxBildirim(QWidget *baglam, const QString &mesaj, const DpxBildirimAyari &ayar) {
    if (!baglam)
        return;
    ToastYuvasi::ornek().ekle(baglam->window(), {mesaj, ayar.alt, ayar.hata, 0});
}

} // namespace tarvix
