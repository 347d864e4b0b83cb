#include "app/ekranlar/kasa/urun_duzenle/kasa_urun_sayilari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/tarvix_shared/core/json.h"

#include <cmath>

namespace tarvix {

std::optional<double> ksUrunSayisi(const QString &metin) {
    return ksSayiOku(metin, ksSayiKurali(4));
}

QString ksIkiOndalik(double x) {
    return QString::number(ksYuvarla(x, 2), 'f', 2);
}

QString ksKisaOndalik(double x) {
    // The JSON writer gives the shortest text that reads back as the same number, with ".0" on a
    // whole one.
    return QString::fromStdString(Json(x).dump());
}

} // namespace tarvix
