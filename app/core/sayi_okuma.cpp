#include "app/core/sayi_okuma.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tarvix {

namespace {

bool rakamMi(char c) {
    return c >= '0' && c <= '9';
}

// Whether a decimal text that std::from_chars found out of range was too large rather than too
// small: the decimal power of its first significant digit plus its exponent decides.
bool tasmaMi(const std::string &govde, std::size_t usNoktasi) {
    const std::string mantis = govde.substr(0, usNoktasi);
    const std::size_t nokta = mantis.find('.');
    const long long tamUzunluk = static_cast<long long>(nokta == std::string::npos ? mantis.size() : nokta);
    long long sira = 0;
    std::optional<long long> ilkKuvvet;
    for (const char c : mantis) {
        if (c == '.')
            continue;
        if (c != '0') {
            ilkKuvvet = tamUzunluk - 1 - sira;
            break;
        }
        ++sira;
    }
    if (!ilkKuvvet)
        return false;
    long long us = 0;
    bool eksi = false;
    std::size_t j = usNoktasi + 1;
    if (j < govde.size() && (govde[j] == '+' || govde[j] == '-'))
        eksi = govde[j++] == '-';
    for (; j < govde.size(); ++j)
        us = std::min<long long>(us * 10 + (govde[j] - '0'), 1'000'000'000LL);
    return *ilkKuvvet + (eksi ? -us : us) > 0;
}

// Reads the decimal grammar the number fields accept: optional sign, digits with an optional
// point (digits on at least one side), optional exponent; or NaN / Infinity with a sign.
std::optional<double> ondalikOku(const QString &metin) {
    std::string s = metin.toStdString();
    std::size_t i = 0;
    bool eksi = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        eksi = s[i++] == '-';
    const std::string govde = s.substr(i);
    if (govde == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (govde == "Infinity")
        return eksi ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    std::size_t j = 0;
    std::size_t rakam = 0;
    while (j < govde.size() && rakamMi(govde[j]))
        ++j, ++rakam;
    if (j < govde.size() && govde[j] == '.') {
        ++j;
        while (j < govde.size() && rakamMi(govde[j]))
            ++j, ++rakam;
    }
    if (rakam == 0)
        return std::nullopt;
    const std::size_t usNoktasi = j;
    if (j < govde.size() && (govde[j] == 'e' || govde[j] == 'E')) {
        ++j;
        if (j < govde.size() && (govde[j] == '+' || govde[j] == '-'))
            ++j;
        std::size_t usRakam = 0;
        while (j < govde.size() && rakamMi(govde[j]))
            ++j, ++usRakam;
        if (usRakam == 0)
            return std::nullopt;
    }
    if (j != govde.size())
        return std::nullopt;

    double deger = 0;
    const auto [son, hata] = std::from_chars(govde.data(), govde.data() + govde.size(), deger);
    if (hata == std::errc::result_out_of_range)
        deger = tasmaMi(govde, usNoktasi) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (hata != std::errc() || son != govde.data() + govde.size())
        return std::nullopt;
    return eksi ? -deger : deger;
}

QString yazilani(const char *bas, const char *son) {
    return QString::fromLatin1(bas, son - bas);
}

// Fixed notation without decimals; from 1e21 on, the shortest exponent form ("1e+21").
QString tamYaz(double sayi) {
    char tampon[400];
    const auto bicim = std::fabs(sayi) >= 1e21 ? std::chars_format::scientific : std::chars_format::fixed;
    const auto sonuc = bicim == std::chars_format::fixed
                           ? std::to_chars(tampon, tampon + sizeof tampon, sayi, bicim, 0)
                           : std::to_chars(tampon, tampon + sizeof tampon, sayi, bicim);
    return yazilani(tampon, sonuc.ptr);
}

// Adds one unit of the last digit to a decimal text of digits and one ".".
void sonBasamagiArtir(std::string &metin) {
    for (std::size_t i = metin.size(); i-- > 0;) {
        if (metin[i] == '.')
            continue;
        if (metin[i] != '9') {
            ++metin[i];
            return;
        }
        metin[i] = '0';
    }
    metin.insert(metin.begin(), '1');
}

// Exactly 4 decimals, the exact binary value rounded to the nearest text and an exact half away
// from zero (as the edit fields always wrote them).
QString dortOndalik(double sayi) {
    const double mutlak = std::fabs(sayi);
    char tampon[400];
    std::string metin;
    const double otuzIkiKat = mutlak * 32;
    if (otuzIkiKat == std::floor(otuzIkiKat) && otuzIkiKat / 2 != std::floor(otuzIkiKat / 2)) {
        // Exactly five binary fraction digits: the value ends in a 5 at the fifth decimal, a true
        // half. std::to_chars would round it to even.
        const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, mutlak, std::chars_format::fixed, 5);
        metin.assign(tampon, sonuc.ptr - 1);
        sonBasamagiArtir(metin);
    } else {
        const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, mutlak, std::chars_format::fixed, 4);
        metin.assign(tampon, sonuc.ptr);
    }
    if (std::signbit(sayi))
        metin.insert(metin.begin(), '-');
    return QString::fromStdString(metin);
}

} // namespace

std::optional<double> dpxSayiMetniOku(const QString &metin) {
    QString t = metin.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return ondalikOku(t);
}

QString dpxSayiMetni(double sayi) {
    if (std::isnan(sayi))
        return QStringLiteral("NaN");
    if (std::isinf(sayi))
        return sayi < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (sayi == std::round(sayi))
        return tamYaz(sayi);
    QString metin = dortOndalik(sayi);
    while (metin.endsWith(QLatin1Char('0')))
        metin.chop(1);
    if (metin.endsWith(QLatin1Char('.')))
        metin.chop(1);
    return metin;
}

QString dpxSayiYaz(double sayi) {
    QString metin = dpxSayiMetni(sayi);
    // The exponent form ("1e+21") keeps its point: no field takes such a value anyway.
    if (!metin.contains(QLatin1Char('e')))
        metin.replace(QLatin1Char('.'), QLatin1Char(','));
    return metin;
}

QString dpxSay(double sayi) {
    double yuvarlak = sayi;
    const double carpim = sayi * 10000;
    // Beyond the integer range the value has no fourth decimal left to round.
    if (std::isfinite(carpim) && std::fabs(carpim) < 9.2e18)
        yuvarlak = static_cast<double>(std::llround(carpim)) / 10000;

    QString metin = dpxSayiMetni(yuvarlak);
    const bool eksi = metin.startsWith(QLatin1Char('-'));
    if (eksi)
        metin.remove(0, 1);
    const qsizetype nokta = metin.indexOf(QLatin1Char('.'));
    const QString tam = nokta < 0 ? metin : metin.left(nokta);
    for (qsizetype i = 0; i < metin.size(); ++i)
        if (i != nokta && (metin[i] < QLatin1Char('0') || metin[i] > QLatin1Char('9')))
            return dpxSayiMetni(yuvarlak); // exponent form or not a number: nothing to group

    QString sonuc;
    sonuc.reserve(metin.size() + tam.size() / 3 + 1);
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            sonuc += QLatin1Char('.');
        sonuc += tam[i];
    }
    if (nokta >= 0)
        sonuc += QLatin1Char(',') + metin.mid(nokta + 1);
    return eksi ? QLatin1Char('-') + sonuc : sonuc;
}

} // namespace tarvix
