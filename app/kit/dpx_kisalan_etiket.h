#pragma once

#include "app/kit/kesilen_etiket.h"

#include <QFont>
#include <QRgb>

namespace tarvix {

// A plain-text label on one line that ends in "…" when the width it gets is short; the whole text
// is its tooltip. It gives way in a row (its width is the layout's to choose) and cuts again when
// it is resized or its font or style changes.
class DpxKisalanEtiket : public KesilenEtiket {
public:
    explicit DpxKisalanEtiket(QString metin, QWidget *ust = nullptr);

protected:
    QString kesik(const QString &tam) const override;
};

// The same label in its own widget font at a whole pixel size and weight, in the given colour.
DpxKisalanEtiket *dpxKisalanPikselEtiketi(QString metin, int piksel, QFont::Weight agirlik, QRgb renk,
                                          QWidget *ust);

} // namespace tarvix
