// Until the product dialogs are built, the view's buttons open nothing and report no change.
// The dialogs' own files define these functions and take this file's place in CMakeLists.txt.
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_pencereleri.h"

namespace tarvix {

QCoro::Task<bool> ksUrunDuzenleAc(QWidget *, Kapsayici &, KasaYonetimUrun, QString, bool) {
    co_return false;
}

QCoro::Task<bool> ksHizliUrunAc(QWidget *, Kapsayici &) {
    co_return false;
}

QCoro::Task<> ksHizliAyarAc(QWidget *, Kapsayici &) {
    co_return;
}

} // namespace tarvix
