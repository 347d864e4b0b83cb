#pragma once

#include <QList>
#include <QString>

namespace tarvix {

// Code 128 (ISO/IEC 15417) for shipping-label tracking numbers, in code sets B and C only. The
// text is encoded byte by byte in UTF-8; a byte outside 32..126 becomes a space. No quiet zone
// belongs to the symbol: the label's margins leave the white space around it.
class Code128 {
public:
    struct Cubuk {
        int bas; // first module
        int son; // end module, exclusive
        bool operator==(const Cubuk &) const = default;
    };

    static constexpr int kStartB = 104;
    static constexpr int kStartC = 105;
    static constexpr int kStop = 106;
    static constexpr int kKodB = 100; // inside code set C: switch to code set B

    // Start, data, check and stop values. Numeric texts of even length, or odd length of at
    // least 7, use code set C (an odd last digit goes in code set B); everything else code set B.
    static QList<int> kodlar(const QString &metin);
    // Element widths of the whole symbol, bar first, alternating bar and space.
    static QList<int> moduller(const QString &metin);
    static int toplamModul(const QList<int> &moduller);
    static QList<Cubuk> cubuklar(const QList<int> &moduller);
    // Drops space, tab, line feed, carriage return, NUL and vertical tab from both ends; no
    // other character counts as blank.
    static QString phpTrim(const QString &metin);

    // The element widths of one code value (six, seven for Stop); empty outside 0..106.
    static QList<int> desen(int deger);
};

} // namespace tarvix
