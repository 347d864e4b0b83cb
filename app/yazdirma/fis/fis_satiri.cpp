#include "app/yazdirma/fis/fis_satiri.h"

#include <algorithm>

namespace tarvix {

namespace {

// Word wrap at width n: runs of white space become one blank; a word longer than a row is cut.
QStringList kaydir(const QString &metin, int n) {
    const QString temiz = metin.simplified();
    if (temiz.isEmpty())
        return {QString()};
    QStringList parcalar;
    QString simdiki;
    for (QString kelime : temiz.split(QLatin1Char(' '))) {
        while (kelime.size() > n) {
            if (!simdiki.isEmpty()) {
                parcalar.append(simdiki);
                simdiki.clear();
            }
            parcalar.append(kelime.left(n));
            kelime = kelime.mid(n);
        }
        if (!simdiki.isEmpty()) {
            if (simdiki.size() + kelime.size() + 1 > n) {
                parcalar.append(simdiki);
                simdiki = kelime;
            } else {
                simdiki += QLatin1Char(' ') + kelime;
            }
        } else {
            simdiki = kelime;
        }
    }
    if (!simdiki.isEmpty())
        parcalar.append(simdiki);
    return parcalar;
}

} // namespace

bool KsFisSatiri::buyukSigar(int genislik) const {
    return buyuk && (deger.isEmpty() || genislik / 2 >= yazi.trimmed().size() + deger.size() + 1);
}

QStringList KsFisSatiri::metin(int genislik) const {
    int w = std::max(genislik, 1);
    if (buyukSigar(w))
        w = std::max(w / 2, 8);
    if (cizgi)
        return {QString(w, QLatin1Char('-'))};
    const int r = int(deger.size());
    const QStringList parcalar = kaydir(yazi, r == 0 ? w : std::max(w - r - 1, 8));
    QStringList satirlar;
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        const QString &parca = parcalar[i];
        if (r > 0 && i == parcalar.size() - 1) {
            const int bosluk = w - int(parca.size()) - r;
            if (bosluk > 0) {
                satirlar.append(parca + QString(bosluk, QLatin1Char(' ')) + deger);
            } else {
                satirlar.append(parca);
                satirlar.append(deger.rightJustified(w, QLatin1Char(' ')));
            }
            continue;
        }
        switch (hiza) {
        case KsHiza::sag:
            satirlar.append(parca.rightJustified(w, QLatin1Char(' ')));
            break;
        case KsHiza::orta:
            satirlar.append(QString(std::max(0, (w - int(parca.size())) / 2), QLatin1Char(' ')) + parca);
            break;
        case KsHiza::sol:
            satirlar.append(parca);
            break;
        }
    }
    return satirlar;
}

} // namespace tarvix
