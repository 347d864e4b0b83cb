#include "app/ekranlar/ortak/form_penceresi.h"

#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QPointer>

namespace tarvix {

FormBekcisi *formPenceresiBekcisi(QWidget *pencere, std::function<bool()> kirli, FormPenceresiAyari ayar) {
    // The window stands over its screen, which keeps the route: only its own ways out are guarded.
    auto *bekci = new FormBekcisi(nullptr, pencere, pencere);
    if (!ayar.soruMetni.isEmpty())
        bekci->metinAyarla(ayar.soruMetni);
    if (ayar.soru)
        bekci->soruAyarla(std::move(ayar.soru));
    bekci->kirliIslevAyarla(std::move(kirli));
    return bekci;
}

QCoro::Task<QVariant> formPenceresiAc(QWidget *baglam, DpxFormPenceresi *pencere, FormPenceresiAyari ayar) {
    const QPointer<DpxFormPenceresi> p(pencere);
    const bool escKapatir = ayar.escKapatir;
    FormBekcisi *bekci = formPenceresiBekcisi(
        pencere, [p] { return p && p->kirli(); }, std::move(ayar));
    pencere->kapatmaBekcisiAyarla(
        [bekci](std::function<void()> kapat) { return bekci->kapatmaIzni(std::move(kapat)); });
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.escKapatir = escKapatir;
    diyalog.kapatmaIzni = [p] {
        return !p || p->kapatmaIzni();
    };
    co_return co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
}

} // namespace tarvix
