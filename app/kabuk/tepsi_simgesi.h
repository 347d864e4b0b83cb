#pragma once

#include "app/kabuk/tepsi_menusu.h"

#include <QObject>

namespace tarvix {

// The icon in the desktop's tray, as the tray controller drives it: the program's is a
// QSystemTrayIcon with its context menu, tests record the calls.
class TepsiSimgesi : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kIkon = "tepsi";
    static constexpr const char *kDikkatIkonu = "tepsi_bildirim";

    using QObject::QObject;

    // Puts the icon into the tray; false when the desktop has no tray to put it in.
    virtual bool goster() = 0;
    // kIkon or kDikkatIkonu.
    virtual void ikonAyarla(const QString &ad) = 0;
    virtual void ipucuAyarla(const QString &metin) = 0;
    virtual void menuAyarla(const QList<TepsiOgesi> &ogeler) = 0;
    // Takes the icon out of the tray for good.
    virtual void kaldir() = 0;

Q_SIGNALS:
    // The primary button on the icon.
    void tiklandi();
    // A menu row was chosen.
    void ogeSecildi(const QString &anahtar);
};

} // namespace tarvix
