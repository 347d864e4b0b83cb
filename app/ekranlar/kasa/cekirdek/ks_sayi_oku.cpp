/*
 * Reads typed numbers and writes times for the till screens: one rule built by ksSayiKurali serves
 * both ksSayiOku and ksSayiHatasi, so a text is read and refused on the same terms.
 */
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"

namespace tarvix {

DpxSayiKurali ksSayiKurali(int ondalik, QString birim, std::optional<double> enCok) {
    DpxSayiKurali k;
    k.ondalik = ondalik;
    k.birim = std::move(birim);
    // Tests k.birim, because birim has just been moved from. Only the lira sign sets sabitOndalik;
    // any other unit leaves it false.
    k.sabitOndalik = k.birim == u"₺";
    k.nokta = DpxNokta::ondalik;
    if (enCok) {
        k.enCok = *enCok;
        k.enCokDahil = true;
    }
    return k;
}

std::optional<double> ksSayiOku(const QString &metin, const DpxSayiKurali &kural) {
    return dpxSayiOku(metin, kural);
}

std::optional<QString> ksSayiHatasi(const QString &metin, const DpxSayiKurali &kural) {
    return dpxSayiHatasi(metin, kural);
}

QString ksSaat(const QDateTime &zaman) {
    const QTime s = zaman.time();
    return QStringLiteral("%1:%2")
        .arg(s.hour(), 2, 10, QLatin1Char('0'))
        .arg(s.minute(), 2, 10, QLatin1Char('0'));
}

QString ksGunTr(const QDateTime &zaman) {
    const QDate g = zaman.date();
    // Day and month are padded to two digits, the year is not.
    return QStringLiteral("%1.%2.%3")
        .arg(g.day(), 2, 10, QLatin1Char('0'))
        .arg(g.month(), 2, 10, QLatin1Char('0'))
        .arg(g.year());
}

} // namespace tarvix
