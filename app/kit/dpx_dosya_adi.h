#pragma once

#include "app/kit/kesilen_etiket.h"

#include <QString>

class QFontMetrics;

namespace tarvix {

// How every file list draws a file's name that came from outside (the server, a customer, a
// disk): as `gorunenAd` shows it (no character that turns its direction, one line), cut in the
// middle when it is long, so its start and its extension both stay in sight.
QString dpxDosyaAdiKes(const QFontMetrics &olcu, const QString &ad, int genislik);

// The same as a label of a row: it gives way to the row's other parts (a long name never pushes
// a picker or a button out of the window) and shows the whole shown name as its tooltip.
class DpxDosyaAdi : public KesilenEtiket {
public:
    explicit DpxDosyaAdi(const QString &ad, QWidget *ust = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString kesik(const QString &tam) const override;
};

} // namespace tarvix
