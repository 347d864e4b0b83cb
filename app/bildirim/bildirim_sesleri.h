#pragma once

#include <QList>
#include <QString>

namespace tarvix {

// A built-in notification sound: its code and the name the settings show.
struct BildirimSesTanimi {
    QString kod;
    QString ad;

    bool operator==(const BildirimSesTanimi &) const = default;
};

// A kind of notification whose sound the user chooses ("takvim_sesi", …).
struct BildirimSesTuru {
    QString anahtar;
    QString etiket;
    QString aciklama;
};

inline const QString kVarsayilanBildirimSesi = QStringLiteral("nazik");
inline const QString kSessizBildirimSesi = QStringLiteral("sessiz");
// Stored for a kind that plays the calendar's sound.
inline const QString kSistemBildirimSesi = QStringLiteral("sistem");
inline const QString kTakvimSesiTuru = QStringLiteral("takvim_sesi");

// The 21 built-in sounds in their order, "sessiz" (silence, no file) last.
const QList<BildirimSesTanimi> &bildirimSesleri();
// The five kinds in their order, "takvim_sesi" first.
const QList<BildirimSesTuru> &bildirimSesTurleri();

// Whether the code is one of the built-in ones, "sessiz" included; exact comparison.
bool bildirimSesiGecerli(const QString &kod);
// The built-in name of the code, or the code itself.
QString bildirimSesiAdi(const QString &kod);

} // namespace tarvix
