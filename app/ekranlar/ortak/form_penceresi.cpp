#include "app/ekranlar/ortak/form_penceresi.h"

#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<QVariant> formPenceresiAc(QWidget *baglam, DpxFormPenceresi *pencere, FormPenceresiAyari ayar) {
    // The window stands over its screen, which keeps the route: only its own ways out are guarded.
    auto *bekci = new FormBekcisi(nullptr, pencere, pencere);
    if (!ayar.soruMetni.isEmpty())
        bekci->metinAyarla(ayar.soruMetni);
    if (ayar.soru)
        bekci->soruAyarla(std::move(ayar.soru));
    const QPointer<DpxFormPenceresi> p(pencere);
    bekci->kirliIslevAyarla([p] { return p && p->kirli(); });
    pencere->kapatmaBekcisiAyarla(
        [bekci](std::function<void()> kapat) { return bekci->kapatmaIzni(std::move(kapat)); });
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.kapatmaIzni = [p] {
        return !p || p->kapatmaIzni();
    };
    co_return co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
}

} // namespace tarvix
