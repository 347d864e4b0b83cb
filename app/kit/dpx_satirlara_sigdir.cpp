#include "app/kit/dpx_satirlara_sigdir.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace tarvix {

DpxSigan dpxSatirlaraSigdir(const QString &metin, const QFont &yazi, qreal genislik, int enFazlaSatir,
                            qreal sonPay) {
    DpxSigan sonuc;
    if (metin.isEmpty() || genislik <= 0)
        return sonuc;
    const int enFazla = std::max(1, enFazlaSatir);
    QTextLayout duzen(metin, yazi);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    int sonBaslangic = -1; // where the last allowed line begins
    while (true) {
        QTextLine satir = duzen.createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        if (sonBaslangic >= 0) {
            sonuc.kesik = true;
            break;
        }
        if (sonuc.satirlar.size() == enFazla - 1)
            sonBaslangic = satir.textStart();
        QString parca = metin.mid(satir.textStart(), satir.textLength());
        while (!parca.isEmpty() && parca.back().isSpace())
            parca.chop(1);
        sonuc.satirlar << parca;
    }
    duzen.endLayout();
    if (sonuc.kesik) {
        QString kalan = metin.mid(sonBaslangic);
        kalan.replace(QLatin1Char('\n'), QLatin1Char(' '));
        sonuc.satirlar.last() = QFontMetricsF(yazi).elidedText(kalan, Qt::ElideRight, genislik - sonPay);
    }
    return sonuc;
}

} // namespace tarvix
