#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QString>

namespace tarvix {

// The drawing settings of a label template, read and clamped from the template screens' map or
// the template block of a print job. Immutable.
class EtiketSablonAyari {
public:
    // An empty (or non-object) map gives the defaults: 100 × 100 mm, 10 pt, bold, a 12 mm logo
    // at the top left, the barcode over 78 % of the width, postal code and telephone hidden.
    // A map without "alanlar" or "alanlar_json" shows every field.
    static EtiketSablonAyari oku(const Json &harita);

    double enMm() const { return enMm_; }     // 40..300, whole
    double boyMm() const { return boyMm_; }   // 40..300, whole
    double yaziPt() const { return yaziPt_; } // 6..16
    bool kalin() const { return kalin_; }
    double logoBoyMm() const { return logoBoyMm_; }         // 6..30, whole
    const QString &logoKonum() const { return logoKonum_; } // "sol_ust", "sag_ust" or "orta"
    int barkodEn() const { return barkodEn_; }              // percent of the usable width, 40..100
    const QHash<QString, bool> &alanlar() const { return alanlar_; }

    // Whether a field is shown: only a field the map names with a value other than true is not.
    bool acik(const QString &alan) const;

private:
    EtiketSablonAyari() = default;

    double enMm_ = 100;
    double boyMm_ = 100;
    double yaziPt_ = 10;
    bool kalin_ = true;
    double logoBoyMm_ = 12;
    QString logoKonum_ = QStringLiteral("sol_ust");
    int barkodEn_ = 78;
    QHash<QString, bool> alanlar_;
};

} // namespace tarvix
