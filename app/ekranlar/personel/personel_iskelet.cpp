#include "app/ekranlar/personel/personel_iskelet.h"

#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/kit/dpx_modul_baslik.h"

namespace tarvix {

PersonelIskelet::PersonelIskelet(Kapsayici &oturum, const QString &sekme, QList<QWidget *> eylemler,
                                 QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum), sekme_(sekme),
      baslik_(tarvix::personelBasligi(oturum, sekme, std::move(eylemler))) {
    baslikKoy(baslik_);
    Kapsayici *k = &oturum;
    tazelemeAyarla([k] { prTazele(*k); });
}

void PersonelIskelet::eylemleriAyarla(QList<QWidget *> eylemler) {
    baslik_ = tarvix::personelBasligi(oturum_, sekme_, std::move(eylemler));
    baslikKoy(baslik_);
}

} // namespace tarvix
