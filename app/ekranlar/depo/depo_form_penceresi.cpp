/*
 * Runs a form as a coroutine: it makes the frame, gives the body its three links, then waits for
 * the dialog's result.
 */
#include "app/ekranlar/depo/depo_form_penceresi.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_hata.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<QVariant> depoFormuAc(QWidget *baglam, DpxPencere::Ayar ayar,
                                  std::function<void(DepoFormBaglari)> bagla) {
    auto *pencere = new DpxPencere(std::move(ayar));
    // The links are std::functions the body may keep and call late, for instance when a request
    // ends after the frame is gone. The guarded pointers turn such calls into no-ops instead of
    // using a deleted widget.
    QPointer<DpxPencere> p(pencere);
    QPointer<QWidget> b(baglam);
    if (bagla)
        bagla({.hata =
                   [b](const QString &baslik, const QString &detay) {
                       if (b)
                           dpxHata(b, baslik, detay);
                   },
               .mesgul =
                   [p](bool m) {
                       if (p)
                           p->mesgulAyarla(m);
                   },
               .bitti =
                   [p](const QVariant &sonuc) {
                       if (p)
                           dpxDiyalogKapat(p, sonuc);
                   }});
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    // Refuses closing while the frame is busy; a frame already destroyed never blocks it.
    diyalog.kapatmaIzni = [p] {
        return !p || !p->mesgul();
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
    co_return sonuc;
}

} // namespace tarvix
