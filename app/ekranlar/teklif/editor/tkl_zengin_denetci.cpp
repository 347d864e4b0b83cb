/*
 * Edits marked-up text held as a string with a selection, without touching any widget. sar and
 * listele rewrite metin_ and then move bas_ and son_ to fit the new text; while gecerli_ is false
 * they work at the end of the text. parcalar is separate from that state and only splits a given
 * line into markers and styled text.
 */
#include "app/ekranlar/teklif/editor/tkl_zengin_denetci.h"

#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tarvix {

// Takes the ends in either order and clamps them: in a text of 10 characters, 12 and 3 become 3 to
// 10.
void TklZenginDenetci::secimAyarla(int bas, int son) {
    const int n = int(metin_.size());
    bas_ = std::clamp(std::min(bas, son), 0, n);
    son_ = std::clamp(std::max(bas, son), 0, n);
    gecerli_ = true;
}

void TklZenginDenetci::sar(const QString &isaret) {
    const int m = int(isaret.size());
    if (!gecerli_) {
        metin_ += isaret + isaret;
        return;
    }
    const int s = bas_;
    const int e = son_;
    const QString once = metin_.left(s);
    const QString secili = metin_.mid(s, e - s);
    const QString sonra = metin_.mid(e);
    // The length test keeps the two markers from overlapping, as they would in a selected "***".
    // Selecting "cd" in "ab cd" gives "ab **cd**" with 3 to 9 selected, so a second call lands
    // here and restores the text.
    if (secili.size() >= 2 * m && secili.startsWith(isaret) && secili.endsWith(isaret)) {
        const QString ic = secili.mid(m, secili.size() - 2 * m);
        metin_ = once + ic + sonra;
        bas_ = s;
        son_ = s + int(ic.size());
        return;
    }
    metin_ = once + isaret + secili + isaret + sonra;
    if (e > s) {
        bas_ = s;
        son_ = e + 2 * m;
    } else {
        // With nothing selected the cursor goes between the two markers, ready for typing.
        bas_ = son_ = s + m;
    }
}

void TklZenginDenetci::listele(bool numarali) {
    const int n = int(metin_.size());
    const int s = gecerli_ ? bas_ : n;
    const int e = gecerli_ ? son_ : n;
    // Position 0 is handled apart because lastIndexOf takes -1 as the last character and would
    // search the whole text.
    const int blokBasi = s > 0 ? int(metin_.lastIndexOf(u'\n', s - 1)) + 1 : 0;
    int blokSonu = int(metin_.indexOf(u'\n', e));
    if (blokSonu < 0)
        blokSonu = n;
    QStringList satirlar = metin_.mid(blokBasi, blokSonu - blokBasi).split(u'\n');
    const QRegularExpression &tur = numarali ? tklzm::_numara() : tklzm::_madde();
    // Only when each touched line already has this kind of mark is it taken off; otherwise both
    // kinds are stripped and all lines marked anew, so "a" and "b" become "1. a" and "2. b".
    const bool hepsi = std::all_of(satirlar.cbegin(), satirlar.cend(),
                                   [&](const QString &s) { return tur.match(s).hasMatch(); });
    const auto ilkiniSil = [](QString &satir, const QRegularExpression &d) {
        const QRegularExpressionMatch m = d.match(satir);
        if (m.hasMatch())
            satir.remove(m.capturedStart(), m.capturedLength());
    };
    int sayac = 0;
    for (QString &satir : satirlar) {
        if (hepsi) {
            ilkiniSil(satir, tur);
            continue;
        }
        ilkiniSil(satir, tklzm::_madde());
        ilkiniSil(satir, tklzm::_numara());
        satir.prepend(numarali ? QStringLiteral("%1. ").arg(++sayac) : QStringLiteral("• "));
    }
    const QString blok = satirlar.join(u'\n');
    metin_ = metin_.left(blokBasi) + blok + metin_.mid(blokSonu);
    bas_ = son_ = blokBasi + int(blok.size());
    gecerli_ = true;
}

// Groups 1 to 3 are bold and 5 to 7 italic; group 4 is just the boundary before an underscore,
// which keeps snake_case plain. Matches don't nest, so "**_a_**" is bold only. "x _ab_ y" gives a
// marker at 2, italic at 3 for 2 characters and a marker at 5.
QList<TklZenginDenetci::Parca> TklZenginDenetci::parcalar(const QString &satir) {
    static const QRegularExpression desen(
        QStringLiteral("(\\*\\*)(.+?)(\\*\\*)|(^|(?<=[^\\w]))(_)(.+?)(_)(?=$|[^\\w])"),
        QRegularExpression::MultilineOption);
    QList<Parca> sonuc;
    auto it = desen.globalMatch(satir);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool kalin = m.capturedStart(1) >= 0;
        const int i1 = kalin ? 1 : 5;
        const int i2 = kalin ? 2 : 6;
        const int i3 = kalin ? 3 : 7;
        sonuc.append({int(m.capturedStart(i1)), int(m.capturedLength(i1)), Bicim::isaret});
        sonuc.append(
            {int(m.capturedStart(i2)), int(m.capturedLength(i2)), kalin ? Bicim::kalin : Bicim::italik});
        sonuc.append({int(m.capturedStart(i3)), int(m.capturedLength(i3)), Bicim::isaret});
    }
    return sonuc;
}

} // namespace tarvix
