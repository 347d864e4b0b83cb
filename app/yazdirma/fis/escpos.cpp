#include "app/yazdirma/fis/escpos.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvix {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kGs = 0x1D;
constexpr char kLf = 0x0A;

// The code points above 127 that code page 857 holds, and their bytes.
constexpr std::array<std::pair<char32_t, unsigned char>, 41> kCp857{{
    {0xC7, 0x80}, {0xFC, 0x81}, {0xE9, 0x82},  {0xE2, 0x83},  {0xE4, 0x84},  {0xE0, 0x85}, {0xE5, 0x86},
    {0xE7, 0x87}, {0xEA, 0x88}, {0xEB, 0x89},  {0xE8, 0x8A},  {0xEF, 0x8B},  {0xEE, 0x8C}, {0x131, 0x8D},
    {0xC4, 0x8E}, {0xC5, 0x8F}, {0xC9, 0x90},  {0xE6, 0x91},  {0xC6, 0x92},  {0xF4, 0x93}, {0xF6, 0x94},
    {0xF2, 0x95}, {0xFB, 0x96}, {0xF9, 0x97},  {0x130, 0x98}, {0xD6, 0x99},  {0xDC, 0x9A}, {0xF8, 0x9B},
    {0xA3, 0x9C}, {0xD8, 0x9D}, {0x15E, 0x9E}, {0x15F, 0x9F}, {0xE1, 0xA0},  {0xED, 0xA1}, {0xF3, 0xA2},
    {0xFA, 0xA3}, {0xF1, 0xA4}, {0xD1, 0xA5},  {0x11E, 0xA6}, {0x11F, 0xA7}, {0xB0, 0xF8},
}};

void komut(QByteArray &b, char a, char c, int n) {
    b.append(a);
    b.append(c);
    b.append(static_cast<char>(n & 0xFF));
}

} // namespace

QByteArray ksCp857(const QString &metin) {
    QString t = metin;
    t.replace(QChar(0x20BA), QStringLiteral("TL"));
    QByteArray sonuc;
    sonuc.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        char32_t kod = t[i].unicode();
        if (QChar::isHighSurrogate(kod) && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(t[i], t[i + 1]);
            ++i;
        }
        if (kod < 0x20 || kod == 0x7F)
            continue;
        if (kod <= 0x7F) {
            sonuc.append(static_cast<char>(kod));
            continue;
        }
        const auto it =
            std::find_if(kCp857.begin(), kCp857.end(), [kod](const auto &e) { return e.first == kod; });
        sonuc.append(it == kCp857.end() ? '?' : static_cast<char>(it->second));
    }
    return sonuc;
}

QByteArray EscPos::satirlar(const QList<KsFisSatiri> &satirlar, int sutun, bool kesim, int kodSayfasi) {
    QByteArray b;
    b.reserve(2048);
    b.append(kEsc).append('@');
    komut(b, kEsc, 't', std::clamp(kodSayfasi, 0, 255));
    for (const KsFisSatiri &satir : satirlar) {
        const bool degerli = !satir.deger.isEmpty();
        komut(b, kEsc, 'a', satir.cizgi || degerli ? 0 : static_cast<int>(satir.hiza));
        komut(b, kEsc, 'E', satir.kalin ? 1 : 0);
        komut(b, kGs, '!', satir.buyukSigar(sutun) ? 0x11 : 0);
        const bool ortala = satir.hiza == KsHiza::orta && !degerli;
        for (const QString &parca : satir.metin(sutun)) {
            // The printer centres by itself; the layout's blanks would push the text off centre.
            if (ortala) {
                qsizetype bas = 0;
                while (bas < parca.size() && parca[bas].isSpace())
                    ++bas;
                b.append(ksCp857(parca.mid(bas)));
            } else {
                b.append(ksCp857(parca));
            }
            b.append(kLf);
        }
    }
    komut(b, kEsc, 'E', 0);
    komut(b, kGs, '!', 0);
    komut(b, kEsc, 'a', 0);
    komut(b, kEsc, 'd', 4);
    if (kesim) {
        b.append(kGs).append('V').append('B').append('\0');
    }
    return b;
}

QByteArray EscPos::kes() {
    QByteArray b;
    b.append(kEsc).append('@');
    komut(b, kEsc, 'd', 3);
    b.append(kGs).append('V').append('B').append('\0');
    return b;
}

} // namespace tarvix
