/*
 * Wraps dpxDiyalogAc with closing by outside clicks turned off, and hands the dialog's QVariant
 * result to the awaiting caller.
 */
#include "app/ekranlar/dijital/dj_diyalog.h"

#include "app/kit/dpx_diyalog.h"

namespace tarvix {

QCoro::Task<QVariant> djDiyalogAc(QWidget *baglam, QWidget *kutu, std::function<bool()> izin) {
    DpxDiyalogAyari ayar;
    ayar.disariTiklaKapatir = false;
    ayar.kapatmaIzni = std::move(izin);
    QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu, std::move(ayar));
    co_return sonuc;
}

} // namespace tarvix
