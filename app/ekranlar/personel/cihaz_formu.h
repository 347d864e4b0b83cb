#pragma once

// The device form's input apart from its widgets: the fields filled from a device, the checks
// made before anything is sent (a name, and an IP address that reads as IPv4 or IPv6, both
// reported at once), and the body that goes, its texts trimmed.

#include "app/ekranlar/personel/personel_listeler.h"

#include <QHash>
#include <QString>

#include <optional>

namespace tarvix {

struct CihazFormVerisi {
    std::optional<qint64> id; // none for a new device
    QString ad;
    QString tur = QStringLiteral("attendance");
    QString seriNo;
    QString ip;
    QString durum = QStringLiteral("active");
    QString notlar;

    static CihazFormVerisi doldur(const PersonelCihazi &cihaz);
    // The field errors by key ("ad", "ip"); empty when the input may go.
    QHash<QString, QString> dogrula() const;
    Json govde() const;
    bool operator==(const CihazFormVerisi &) const = default;
};

} // namespace tarvix
