#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;
class TokenStorage;

// What the sign-in tells the server about this computer.
struct DeviceInfoSnapshot {
    QString deviceUid;
    QString deviceName;
    QString platform;
    QString appVersion;

    bool operator==(const DeviceInfoSnapshot &) const = default;
};

// The device identity sent at sign-in (one per container). The device id is
// a UUID version 4 made once per installation and user profile and kept in the protected store
// across sign-ins.
class DeviceInfoHelper : public QObject {
    Q_OBJECT
public:
    // The server knows this desktop client by this platform name.
    static inline const QString kPlatform = QStringLiteral("windows");
    static inline const QString kVarsayilanCihazAdi = QStringLiteral("Windows PC");
    static inline const QString kVarsayilanSurum = QStringLiteral("0.1.0");

    explicit DeviceInfoHelper(Kapsayici &kapsayici); // over the container's TokenStorage
    explicit DeviceInfoHelper(TokenStorage &tokenlar, QObject *ust = nullptr);

    // A store failure throws KorumaliDepoHatasi.
    QCoro::Task<DeviceInfoSnapshot> load();

    // A new UUID version 4 in text form ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case), from
    // the system's secure random source.
    static QString yeniCihazKimligi();
    // The computer's fully qualified name, trimmed; "Windows PC" when it has none.
    static QString cihazAdi();
    // The version up to the first "+" (the build number after it is dropped); "0.1.0" when empty.
    static QString uygulamaSurumu(const QString &surum);

private:
    TokenStorage &tokenlar_;
    // The id this process made when the store had none: two sign-ins that overlap on a new
    // computer, or a retry after the store failed to keep it, use the same one.
    std::optional<QString> yeniKimlik_;
};

} // namespace tarvix

Q_DECLARE_METATYPE(tarvix::DeviceInfoSnapshot)
