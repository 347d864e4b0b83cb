/*
 * Sends a screen's links to the browser or to the selected route by their route kind, and copies
 * texts with a toast.
 */
#include "app/ekranlar/baglanti_ac.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/rota_turu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvix {

void tklBaglantiAc(Kapsayici &kapsayici, const QString &yol) {
    if (rotaTuru(kapsayici, yol) == RotaTuru::tasinmadi)
        siteyiAc(yol);
    else
        ekranaGit(kapsayici, yol);
}

void tklKopyala(QWidget *baglam, const QString &metin, const QString &bildirim) {
    // Without a clipboard the copy is skipped, but the toast still appears.
    if (QClipboard *pano = QGuiApplication::clipboard())
        pano->setText(metin);
    dpxBildirim(baglam, bildirim, {.alt = metin});
}

} // namespace tarvix
