/*
 * Turns a text into the bars of a barcode in steps: kodlar picks the code set and adds start,
 * check and stop values, desen looks up the element widths of one value, moduller joins them, and
 * cubuklar turns the widths into bar positions. Positions are counted in modules, and the caller
 * scales them to pixels. The functions keep no state between calls.
 */
#include "app/yazdirma/etiket/code128.h"

#include <array>

namespace tarvix {

namespace {

// The symbol character patterns in value order: bar, space, bar, space, bar, space widths.
constexpr std::array<const char *, 107> kDesenler = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213",  "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122",  "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221",  "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313",  "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321",  "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121",  "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421",  "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114",  "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212",  "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311",  "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

bool rakamMi(char c) {
    return c >= '0' && c <= '9';
}

int bDegeri(unsigned char bayt) {
    return bayt >= 32 && bayt <= 126 ? bayt - 32 : 0;
}

bool kirpilirMi(QChar c) {
    const char16_t k = c.unicode();
    return k == u' ' || k == u'\t' || k == u'\n' || k == u'\r' || k == u'\0' || k == u'\v';
}

} // namespace

QList<int> Code128::kodlar(const QString &metin) {
    const QByteArray bayt = metin.toUtf8();
    const qsizetype n = bayt.size();
    bool sayisal = n >= 1;
    for (const char c : bayt) {
        if (!rakamMi(c)) {
            sayisal = false;
            break;
        }
    }

    QList<int> sonuc;
    // "1234567" gives 105, 12, 34, 56, then 100 to switch sets and 23 for the last '7'. An empty
    // text takes the other branch and still yields a start, a check and a stop value.
    if (sayisal && (n % 2 == 0 || n >= 7)) {
        sonuc.append(kStartC);
        qsizetype i = 0;
        for (; i + 1 < n; i += 2)
            sonuc.append((bayt.at(i) - '0') * 10 + (bayt.at(i + 1) - '0'));
        if (i < n) {
            sonuc.append(kKodB);
            sonuc.append(bDegeri(static_cast<unsigned char>(bayt.at(i))));
        }
    } else {
        sonuc.append(kStartB);
        for (const char c : bayt)
            sonuc.append(bDegeri(static_cast<unsigned char>(c)));
    }

    // The start value counts once and each later value is weighted by its position. "1234" gives
    // 105 + 1·12 + 2·34 = 185, and 185 % 103 = 82 is the check value. Reducing each product first
    // keeps the sum small.
    long long toplam = sonuc.first();
    for (qsizetype i = 1; i < sonuc.size(); ++i)
        toplam += (long long)(i)*sonuc.at(i) % 103;
    sonuc.append(int(toplam % 103));
    sonuc.append(kStop);
    return sonuc;
}

QList<int> Code128::desen(int deger) {
    QList<int> sonuc;
    if (deger < 0 || deger >= int(kDesenler.size()))
        return sonuc;
    for (const char *c = kDesenler[std::size_t(deger)]; *c; ++c)
        sonuc.append(*c - '0');
    return sonuc;
}

QList<int> Code128::moduller(const QString &metin) {
    QList<int> sonuc;
    for (const int deger : kodlar(metin))
        sonuc.append(desen(deger));
    return sonuc;
}

// Each value takes 11 modules and Stop 13, so "1234" (start, two pairs, check, stop) is 4 · 11 +
// 13 = 57 wide.
int Code128::toplamModul(const QList<int> &moduller) {
    int toplam = 0;
    for (const int genislik : moduller)
        toplam += genislik;
    return toplam;
}

QList<Code128::Cubuk> Code128::cubuklar(const QList<int> &moduller) {
    QList<Cubuk> sonuc;
    int konum = 0;
    for (qsizetype i = 0; i < moduller.size(); ++i) {
        // Even positions are bars, which holds across symbols because those before Stop have six
        // elements. Widths 2, 1, 1, 2 give bars 0..2 and 3..4, ends exclusive.
        if (i % 2 == 0)
            sonuc.append({konum, konum + moduller.at(i)});
        konum += moduller.at(i);
    }
    return sonuc;
}

QString Code128::phpTrim(const QString &metin) {
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && kirpilirMi(metin.at(bas)))
        ++bas;
    while (son > bas && kirpilirMi(metin.at(son - 1)))
        --son;
    return metin.mid(bas, son - bas);
}

} // namespace tarvix
