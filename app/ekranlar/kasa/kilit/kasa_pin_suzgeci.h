#pragma once

#include "app/ekranlar/kasa/ks_tarama_bekcisi.h"

#include <QString>

namespace tarvix {

// Keeps a barcode scanner's digits out of a PIN field. A scanner types many characters a few
// milliseconds apart; a person does not. Every change of the field's text is measured: the third
// insertion in a row that comes less than 40 ms after the edit before it, more than sinir digits
// before a comma, or more than azamiUzunluk characters count as a scan. A scan empties the field
// and holds every further insertion (emptying again) until 300 ms after the latest one.
class KasaPinSuzgeci {
public:
    static constexpr qint64 kAralik = 40;
    static constexpr qint64 kSusma = 300;

    KasaPinSuzgeci(int sinir, int azamiUzunluk, KsAnSaati saat = {});

    enum class Sonuc { kabul, bastirildi, tarama };
    // One change from eski to yeni. kabul: keep it; otherwise the field must be emptied
    // (tarama: a scan was found just now).
    Sonuc degisti(const QString &eski, const QString &yeni);
    // Input is held now.
    bool bastiriyor() const;

private:
    int sinir_;
    int azami_;
    KsAnSaati saat_;
    qint64 sonDuzenleme_ = 0;
    qint64 susmaBitisi_ = 0;
    int dizi_ = 0;
};

// The digits 0–9 before the first comma (the whole text without one).
int ksPinTamHane(const QString &metin);

} // namespace tarvix
