#include "app/ekranlar/ortak/sayi_tr.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

QString sayiTr(double sayi, int ondalik) {
    ondalik = std::clamp(ondalik, 0, 12);
    const double mutlak = std::abs(sayi);
    const double olcek = std::pow(10.0, ondalik);
    // Rounding is done on the scaled value so that an exact half goes up, as people expect.
    const double yuvarlak = std::floor(mutlak * olcek + 0.5);
    QString rakamlar = QString::number(yuvarlak, 'f', 0);
    if (rakamlar.size() <= ondalik)
        rakamlar = QString(ondalik - rakamlar.size() + 1, u'0') + rakamlar;
    const QString tam = rakamlar.left(rakamlar.size() - ondalik);
    const QString kesir = rakamlar.right(ondalik);
    QString gruplu;
    for (qsizetype k = 0; k < tam.size(); ++k) {
        if (k > 0 && (tam.size() - k) % 3 == 0)
            gruplu += u'.';
        gruplu += tam[k];
    }
    if (ondalik > 0)
        gruplu += u',' + kesir;
    return sayi < 0 ? u'-' + gruplu : gruplu;
}

} // namespace tarvix
