#pragma once

#include "app/ekranlar/kasa/ks_tarama_bekcisi.h"

#include <QString>

#include <functional>
#include <limits>

namespace tarvix {

// The digits 0-9 of the text before its first ","; of the whole text when it has none. Dots and
// anything else do not count.
int ksTamHane(const QString &metin);

// Keeps a barcode scanner's digits out of an amount field. A scanner types a code as a burst of
// keys a few milliseconds apart, often into whatever field has the focus; taken as an amount, a
// 13-digit code would charge the customer a fortune. An insertion is refused when it is the
// third in a row that came less than 40 ms after the one before, when the integer part grows
// beyond `sinir` digits, or when the text grows beyond azamiUzunluk characters. A refusal empties
// the field, calls the warning and swallows every further insertion until 300 ms after the
// latest one, so the rest of the code and the Enter that ends it take no effect.
struct KsOkuyucuSuzgeciAyari {
    int azamiUzunluk = 20;
    KsAnSaati saat{}; // none: the steady clock
};

class KsOkuyucuSuzgeci {
public:
    static constexpr qint64 kHizliAralik = 40;
    static constexpr qint64 kSusma = 300;

    using Ayar = KsOkuyucuSuzgeciAyari;

    KsOkuyucuSuzgeci(int sinir, std::function<void()> uyar, Ayar ayar = {});

    // The text the field is to hold after an edit from eski to yeni.
    QString duzenle(const QString &eski, const QString &yeni);
    // Input is being swallowed now.
    bool bastiriyor() const;

private:
    int sinir_;
    std::function<void()> uyar_;
    int azamiUzunluk_;
    KsAnSaati saat_;
    // Long ago: the first edit never counts as part of a burst, whatever the clock's origin.
    qint64 sonDuzenleme_ = std::numeric_limits<qint64>::min() / 2;
    qint64 susmaBitisi_ = std::numeric_limits<qint64>::min() / 2;
    int dizi_ = 0;
};

} // namespace tarvix
