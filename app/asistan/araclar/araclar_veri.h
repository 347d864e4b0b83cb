#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix::araclar {

// One rate of the central bank's bulletin; the rates are in TRY for `birim` units.
struct AracKur {
    QString kod;
    double birim = 0;
    std::optional<double> dovizAlis, dovizSatis, efektifAlis, efektifSatis;
    QString bultenTarihi;

    static AracKur json(const Json &m);
    // "doviz_alis", "doviz_satis", "efektif_alis", "efektif_satis"; any other type: none.
    std::optional<double> deger(const QString &tip) const;
};

// The company's commission settings for one marketplace (or the server's defaults: ayarVar false).
struct AracPazaryeri {
    bool ayarVar = false;
    double komisyonOran = 0, kargoTutari = 0, giderKdvOrani = 0, stopajOrani = 0;
    QString komisyonTabani = QStringLiteral("dahil"); // "dahil", "kdv_haric" or "net"

    static AracPazaryeri json(const Json &m);
};

// What the calculators need of the server: the bulletin's rates and the marketplace settings.
struct AraclarVeri {
    QList<AracKur> kurlar;
    QMap<QString, AracPazaryeri> pazaryerleri;
    QDateTime alinma; // when the record was made: the panel fetches again 600 s later

    // Both collections empty (what a failed fetch leaves).
    static AraclarVeri bos(QDateTime alinma);
    // From the reply's "data"; parts that are not what they should be are skipped.
    static AraclarVeri json(const Json &veri, QDateTime alinma);

    // The value in TRY of one unit of kod at the rate type; "TRY" is 1; none when the bulletin has
    // no positive rate of that type for the code (the last entry of a code counts).
    std::optional<double> tlKuru(const QString &kod, const QString &tip) const;
};

// The lenient readers: a number, true/false as 1/0, else the text parsed as a decimal number
// (empty text 0); none for a missing value or text that is no number. okuSayi0 gives 0 for none.
std::optional<double> okuSayi(const Json &v);
double okuSayi0(const Json &v);
bool okuBayrak(const Json &v);

} // namespace tarvix::araclar
