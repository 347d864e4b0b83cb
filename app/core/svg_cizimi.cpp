/*
 * Forwards SVG measuring and drawing to C functions looked up by name in a separately loaded
 * library, turning their int results into an optional or a bool.
 */
#include "app/core/svg_cizimi.h"

#include "platform/yan_kutuphane.h"

namespace tarvix::svg {

namespace {

QFunctionPointer sembol(const char *ad) {
    return yanKutuphaneSembolu(reinterpret_cast<const void *>(&sembol), QStringLiteral("svg_cizici.so"), ad,
                               "svg");
}

} // namespace

std::optional<QSizeF> boyut(const QByteArray &belge) {
    using Boyut = int (*)(const char *, long, double *, double *);
    // Looked up once per process, and a null result is kept too, so a failed load is not retried.
    // The cast hides any mismatch with the exported signature.
    static const auto oku = reinterpret_cast<Boyut>(sembol("tarvix_svg_boyut"));
    double genislik = 0, yukseklik = 0;
    if (!oku || oku(belge.constData(), long(belge.size()), &genislik, &yukseklik) != 1)
        return std::nullopt;
    return QSizeF(genislik, yukseklik);
}

bool ciz(const QByteArray &belge, QPainter &ressam, const QRectF &alan) {
    using Ciz = int (*)(const char *, long, QPainter *, const QRectF *);
    static const auto cizici = reinterpret_cast<Ciz>(sembol("tarvix_svg_ciz"));
    // A 0 by 20 area counts as empty and is passed as null.
    return cizici &&
           cizici(belge.constData(), long(belge.size()), &ressam, alan.isEmpty() ? nullptr : &alan) == 1;
}

} // namespace tarvix::svg
