/*
 * Turns text into numbers, rounds them and turns them back into text. Two routes lead to text and
 * may differ by a cent: jsToFixed cuts the exact binary expansion, and aracAlanMetni and
 * fiyatYukari build on it; sayi cuts the shortest decimal text from kisaRakamlar, and tl builds on
 * it. Both routes round on a digit string and leave the carry to birArtir.
 */
#include "app/asistan/araclar/araclar_hesap.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tarvix::araclar {

namespace {

// The white space parseFloat skips: ASCII space and controls, line and paragraph separators,
// no-break space, the byte order mark and every space separator.
bool jsBosluk(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x09 || u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x20 || u == 0xA0 ||
           u == 0xFEFF || u == 0x2028 || u == 0x2029 || c.category() == QChar::Separator_Space;
}

const QRegularExpression &jsSayiDeseni() {
    // Compiled at the first call and shared afterwards. The anchor ties the match to the start,
    // and what follows the number is left unread: "12abc" gives 12.
    static const QRegularExpression desen(
        QStringLiteral("^[+-]?(Infinity|(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    return desen;
}

// The digits of |x| as plain text without exponent, shortest round trip: integer part and fraction.
std::pair<QString, QString> kisaRakamlar(double x) {
    char tampon[64];
    const auto sonuc =
        std::to_chars(tampon, tampon + sizeof tampon, std::fabs(x), std::chars_format::scientific);
    const std::string metin(tampon, sonuc.ptr);
    const auto e = metin.find('e');
    std::string mantis = metin.substr(0, e);
    // stoi takes the sign to_chars writes in the exponent, so "+03" reads as 3 and "-02" as -2.
    const int us = std::stoi(metin.substr(e + 1));
    std::string rakam;
    for (char c : mantis)
        if (c != '.')
            rakam += c;
    // rakam = d1 d2 d3 …, value = d1.d2d3… × 10^us: the point stands after us + 1 digits.
    const int nokta = us + 1;
    // 1234.5 arrives as 1.2345e+03: digits 12345, point after 4, so "1234" and "5". 0.05 arrives
    // as 5e-02: the point falls at -1, so "0" and "05". 1000 has the single digit 1 and is filled
    // up with three zeros, its fraction left empty.
    std::string tam, kesir;
    if (nokta <= 0) {
        tam = "0";
        kesir = std::string(static_cast<size_t>(-nokta), '0') + rakam;
    } else if (nokta >= static_cast<int>(rakam.size())) {
        tam = rakam + std::string(static_cast<size_t>(nokta) - rakam.size(), '0');
    } else {
        tam = rakam.substr(0, static_cast<size_t>(nokta));
        kesir = rakam.substr(static_cast<size_t>(nokta));
    }
    return {QString::fromStdString(tam), QString::fromStdString(kesir)};
}

QString grupla(const QString &tam) {
    QString sonuc;
    const int uzunluk = static_cast<int>(tam.size());
    for (int i = 0; i < uzunluk; ++i) {
        // A point goes in where the digits still to come are a multiple of three: in 1234567
        // before the 2 and before the 5, giving 1.234.567. The digits must come without a sign.
        if (i > 0 && (uzunluk - i) % 3 == 0)
            sonuc += QLatin1Char('.');
        sonuc += tam.at(i);
    }
    return sonuc;
}

} // namespace

double jsParseFloat(const QString &metin) {
    int bas = 0;
    while (bas < metin.size() && jsBosluk(metin.at(bas)))
        ++bas;
    const QRegularExpressionMatch eslesme = jsSayiDeseni().match(metin.mid(bas));
    if (!eslesme.hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    QString s = eslesme.captured(0);
    const bool eksi = s.startsWith(QLatin1Char('-'));
    // from_chars refuses a leading plus, so the sign is taken off here and a minus is put back on
    // the result; "-0" therefore gives −0.
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')))
        s.remove(0, 1);
    if (s == QLatin1String("Infinity"))
        return eksi ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (s.startsWith(QLatin1Char('.')))
        s.prepend(QLatin1Char('0'));
    // An exponent straight after the point loses the point: "5.e3" becomes "5e3".
    s.replace(QLatin1String(".e"), QLatin1String("e")).replace(QLatin1String(".E"), QLatin1String("E"));
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    const std::string ascii = s.toStdString();
    double deger = 0;
    const auto sonuc = std::from_chars(ascii.data(), ascii.data() + ascii.size(), deger);
    if (sonuc.ec == std::errc::result_out_of_range) {
        // An exponent past the range: parseFloat gives Infinity or 0 there.
        const auto e = ascii.find_first_of("eE");
        // from_chars leaves deger untouched when out of range, so the result is chosen by the
        // exponent's sign: "1e-400" gives 0, "1e400" Infinity.
        const bool kucuk = e != std::string::npos && ascii[e + 1] == '-';
        deger = kucuk ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return eksi ? -deger : deger;
}

DpxSayiKurali aracTutarKurali(bool eksi) {
    DpxSayiKurali k;
    k.nokta = DpxNokta::ondalik;
    if (eksi)
        k.enAz = -1e12;
    return k;
}

DpxSayiKurali aracOranKurali(double enCok, bool eksi) {
    DpxSayiKurali k = DpxSayiKurali::oran();
    k.nokta = DpxNokta::ondalik;
    k.enCok = enCok;
    if (eksi)
        k.enAz = -enCok;
    return k;
}

std::optional<double> aracOku(const QString &metin, const DpxSayiKurali &kural) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kural);
    // Emptiness is asked first, so that a cleared field counts as 0 in the calculation and is not
    // taken for refused text.
    if (o.bos())
        return 0.0;
    return o.sayi();
}

QString aracAlanMetni(double x) {
    return jsToFixed(x).replace(QLatin1Char('.'), QLatin1Char(','));
}

double _n(double x) {
    return std::isfinite(x) ? x : 0.0;
}

double jsRound(double x) {
    if (!std::isfinite(x))
        return x;
    const double taban = std::floor(x);
    // The fraction is compared instead of flooring x + 0.5, because that sum can itself round up:
    // 0.49999999999999994 + 0.5 is 1 in double. For −2.5 the floor is −3 and the fraction 0.5,
    // which gives −2.
    const double sonuc = x - taban >= 0.5 ? taban + 1 : taban;
    // Math.round keeps the sign of a value that rounds to zero from below (−0.4 → −0).
    return sonuc == 0 && std::signbit(x) ? -0.0 : sonuc;
}

double r2(double x) {
    x = _n(x);
    const double isaret = x < 0 ? -1.0 : 1.0;
    // Working on the absolute value turns jsRound's half up into away from zero. The small addend
    // lifts products that land just under a tie: 1.005 × 100 is 100.49999999999999, which would
    // otherwise round to 100.
    return isaret * jsRound(std::fabs(x) * 100 + 0.0000001) / 100;
}

QString jsToFixed(double x) {
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (x == 0)
        x = 0; // −0 → 0
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (std::fabs(x) >= 1e21) {
        // toFixed gives the number's own text there.
        char tampon[64];
        const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, x);
        QString s = QString::fromLatin1(tampon, static_cast<int>(sonuc.ptr - tampon));
        if (s.contains(QLatin1Char('e')) && !s.contains(QLatin1String("e-")))
            s.replace(QLatin1Char('e'), QLatin1String("e+"));
        return s;
    }
    // The exact binary value: any value that rounds to a non-zero hundredth has its whole decimal
    // expansion within 80 fraction digits, so printf's digits there are the exact ones.
    char tampon[200];
    // Below 1e21 there are at most 21 digits before the point, so with the point and 80 decimals
    // the text fits the buffer.
    std::snprintf(tampon, sizeof tampon, "%.80f", std::fabs(x));
    const QString metin = QString::fromLatin1(tampon);
    const qsizetype nokta = metin.indexOf(QLatin1Char('.'));
    // The point is dropped so that a carry can run from the hundredths into the integer part:
    // 0.999 gives "099", its third decimal 9 raises that to "100", and the result is "1.00". Since
    // the digits are exact, the third decimal alone decides: 1.005 is stored slightly below
    // itself, has a 4 there and gives "1.00".
    QString rakamlar = metin.left(nokta) + metin.mid(nokta + 1, 2);
    if (metin.at(nokta + 3).digitValue() >= 5)
        rakamlar = birArtir(rakamlar);
    while (rakamlar.size() < 3)
        rakamlar.prepend(QLatin1Char('0'));
    // The sign is that of x before rounding, so −0.001 gives "-0.00", as toFixed does.
    return (x < 0 ? QStringLiteral("-") : QString()) + rakamlar.left(rakamlar.size() - 2) + QLatin1Char('.') +
           rakamlar.right(2);
}

QString fiyatYukari(double x) {
    return jsToFixed(std::ceil(x * 100) / 100);
}

QString birArtir(const QString &rakamlar) {
    QString s = rakamlar;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (s.at(i) == QLatin1Char('9')) {
            s[i] = QLatin1Char('0');
            continue;
        }
        s[i] = QChar(s.at(i).unicode() + 1);
        return s;
    }
    // Reached when every digit was a nine (or there was none), the one case where the text grows.
    // Callers count their decimals from the right, so the extra digit falls into the integer part.
    return QLatin1Char('1') + s;
}

QString sayi(double x, int basamak) {
    // NaN and the infinities are shown as zero, and −0 loses its sign.
    if (!std::isfinite(x) || x == 0)
        x = 0;
    basamak = std::max(0, basamak);
    auto [tam, kesir] =
        x == 0 ? std::pair<QString, QString>{QStringLiteral("0"), QString()} : kisaRakamlar(x);
    if (kesir.size() > basamak) {
        const bool yukari = kesir.at(basamak).digitValue() >= 5;
        kesir.truncate(basamak);
        if (yukari) {
            // Integer and fraction are raised as one number: 999.995 splits into "999" and "995",
            // is cut to "99999", becomes "100000" and splits again into "1000" and "00", shown as
            // 1.000,00.
            const QString artmis = birArtir(tam + kesir);
            tam = artmis.left(artmis.size() - basamak);
            kesir = artmis.right(basamak);
            if (basamak == 0)
                kesir.clear();
        }
    } else {
        kesir = kesir.leftJustified(basamak, QLatin1Char('0'));
    }
    while (tam.size() > 1 && tam.startsWith(QLatin1Char('0')))
        tam.remove(0, 1);
    QString sonuc = (x < 0 ? QStringLiteral("-") : QString()) + grupla(tam);
    if (basamak > 0)
        sonuc += QLatin1Char(',') + kesir;
    return sonuc;
}

QString tl(double x) {
    return sayi(x) + QStringLiteral(" ₺");
}

} // namespace tarvix::araclar
