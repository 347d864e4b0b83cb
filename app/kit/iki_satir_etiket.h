#pragma once

#include "app/kit/kesilen_etiket.h"

namespace tarvix {

// What a two-line label of genislik pixels shows: the text itself when it fits (the label wraps
// it), else its first line as it wraps and the rest on the second, ending in "…".
QString ikiSatiraSigdir(const QString &metin, const QFont &yazi, int genislik);

// A wrapping label of at most two lines: a longer text ends in "…" on the second line, and the
// whole text is its tooltip.
class IkiSatirEtiket : public KesilenEtiket {
    Q_OBJECT
public:
    explicit IkiSatirEtiket(QString metin, QWidget *ust = nullptr);

protected:
    QString kesik(const QString &tam) const override;
};

} // namespace tarvix
