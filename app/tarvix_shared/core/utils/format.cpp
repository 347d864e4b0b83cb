#include "app/tarvix_shared/core/utils/format.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

QString binlikAyir(QStringView rakamlar) {
    QString sonuc;
    sonuc.reserve(rakamlar.size() + rakamlar.size() / 3);
    const qsizetype ilkGrup = rakamlar.size() % 3;
    for (qsizetype i = 0; i < rakamlar.size(); ++i) {
        if (i > 0 && (i - ilkGrup) % 3 == 0)
            sonuc += u'.';
        sonuc += rakamlar[i];
    }
    return sonuc;
}

} // namespace

QString formatMoney(double deger, int ondalik) {
    if (std::isnan(deger))
        return QStringLiteral("NaN");
    if (std::isinf(deger))
        return deger < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    ondalik = qBound(0, ondalik, 20);

    // Qt's fixed notation rounds the exact binary value half up, as the money fields expect
    // (0.125 → "0.13"), and never switches to an exponent.
    const QString sabit = QString::number(std::fabs(deger), 'f', ondalik);
    const qsizetype nokta = sabit.indexOf(u'.');
    const QStringView tam = nokta < 0 ? QStringView(sabit) : QStringView(sabit).left(nokta);

    QString sonuc = binlikAyir(tam);
    if (nokta >= 0) {
        sonuc += u',';
        sonuc += QStringView(sabit).mid(nokta + 1);
    }
    // -0.001 shown with two decimals is 0,00, not -0,00.
    const bool sifir =
        std::all_of(sabit.cbegin(), sabit.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    if (deger < 0 && !sifir)
        sonuc.prepend(u'-');
    return sonuc;
}

QString formatInt(qint64 deger) {
    // Through the unsigned magnitude: the most negative value has no positive counterpart.
    const quint64 mutlak = deger < 0 ? quint64(0) - quint64(deger) : quint64(deger);
    QString sonuc = binlikAyir(QString::number(mutlak));
    if (deger < 0)
        sonuc.prepend(u'-');
    return sonuc;
}

} // namespace tarvix
