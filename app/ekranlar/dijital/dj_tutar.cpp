/*
 * Reads typed amounts and counts through the kit's parser, with one rule for each kind. The value
 * and the refusal text come from the same rule, so a field's message and its saved value agree.
 */
#include "app/ekranlar/dijital/dj_tutar.h"

#include <cmath>

namespace tarvix {

namespace {

std::optional<QString> red(const QString &metin, const DpxSayiKurali &kural) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kural);
    if (o.tamam() || o.bos())
        return std::nullopt;
    return o.hata;
}

} // namespace

DpxSayiKurali djTutarKurali() {
    return {};
}

DpxSayiKurali djAdetKurali() {
    return DpxSayiKurali::miktar(0, {}, 1e9);
}

std::optional<double> djTutarOku(const QString &metin) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, djTutarKurali());
    // Blank is tested before the number is asked for, so an empty field gives 0 and not none.
    if (o.bos())
        return 0.0;
    return o.sayi();
}

std::optional<QString> djTutarRed(const QString &metin) {
    return red(metin, djTutarKurali());
}

QString djTutarOkunusu(const QString &metin) {
    return dpxKaydedilecek(dpxSayiCoz(metin, djTutarKurali()), djTutarKurali());
}

QString djTutarMetni(double tutar) {
    // Zero is written as an empty text, which djTutarOku reads back as 0.
    return tutar == 0 ? QString() : dpxSayiYaz(tutar);
}

std::optional<qint64> djAdetOku(const QString &metin) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, djAdetKurali());
    if (o.bos())
        return 0;
    if (!o.tamam())
        return std::nullopt;
    // Rounded, not truncated, since the parser delivers a double.
    return qint64(std::llround(o.deger));
}

std::optional<QString> djAdetRed(const QString &metin) {
    return red(metin, djAdetKurali());
}

} // namespace tarvix
