// data/svg_cizici.so: Qt's SVG renderer behind the plain functions app/core/svg_cizimi.cpp looks
// up by name on first use.
#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

extern "C" {

// 1 and the document's own size when it can be read, 0 otherwise.
Q_DECL_EXPORT int tarvix_svg_boyut(const char *veri, long uzunluk, double *genislik, double *yukseklik) {
    QSvgRenderer cizici(QByteArray::fromRawData(veri, qsizetype(uzunluk)));
    if (!cizici.isValid())
        return 0;
    const QSizeF boyut = cizici.defaultSize();
    *genislik = boyut.width();
    *yukseklik = boyut.height();
    return 1;
}

// 1 once the document is drawn into alan (its view box when null), 0 when it cannot be read.
Q_DECL_EXPORT int tarvix_svg_ciz(const char *veri, long uzunluk, QPainter *ressam, const QRectF *alan) {
    QSvgRenderer cizici(QByteArray::fromRawData(veri, qsizetype(uzunluk)));
    if (!cizici.isValid())
        return 0;
    if (alan)
        cizici.render(ressam, *alan);
    else
        cizici.render(ressam);
    return 1;
}

} // extern "C"
