#include "app/tarvix_shared/features/auth/device_info_helper.h"

#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHostInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUuid>

#include <array>
#include <stdexcept>

namespace tarvix {

DeviceInfoHelper::DeviceInfoHelper(Kapsayici &kapsayici) : DeviceInfoHelper(kapsayici.al<TokenStorage>()) {}

DeviceInfoHelper::DeviceInfoHelper(TokenStorage &tokenlar, QObject *ust)
    : QObject(ust), tokenlar_(tokenlar) {}

QCoro::Task<DeviceInfoSnapshot> DeviceInfoHelper::load() {
    QPointer<DeviceInfoHelper> self(this);
    std::optional<QString> kimlik = co_await tokenlar_.readDeviceUid();
    if (!self)
        throw std::runtime_error("cihaz bilgisi okunurken uygulama kapandı");
    if (!kimlik || kimlik->isEmpty()) {
        if (!self->yeniKimlik_)
            self->yeniKimlik_ = yeniCihazKimligi();
        kimlik = self->yeniKimlik_;
        co_await self->tokenlar_.saveDeviceUid(*kimlik);
    }
    co_return DeviceInfoSnapshot{
        .deviceUid = *kimlik,
        .deviceName = cihazAdi(),
        .platform = kPlatform,
        .appVersion = uygulamaSurumu(QStringLiteral(TARVIX_SURUM)),
    };
}

QString DeviceInfoHelper::yeniCihazKimligi() {
    std::array<quint32, 4> rastgele{};
    QRandomGenerator::system()->fillRange(rastgele.data(), rastgele.size());
    QByteArray bayt(reinterpret_cast<const char *>(rastgele.data()), sizeof(rastgele));
    bayt[6] = char((bayt[6] & 0x0F) | 0x40); // version 4
    bayt[8] = char((bayt[8] & 0x3F) | 0x80); // RFC 4122 variant
    return QUuid::fromRfc4122(bayt).toString(QUuid::WithoutBraces);
}

QString DeviceInfoHelper::cihazAdi() {
    QString ad = QSysInfo::machineHostName().trimmed();
    const QString alan = QHostInfo::localDomainName().trimmed();
    if (!ad.isEmpty() && !ad.contains(QLatin1Char('.')) && !alan.isEmpty())
        ad += QLatin1Char('.') + alan;
    return ad.isEmpty() ? kVarsayilanCihazAdi : ad;
}

QString DeviceInfoHelper::uygulamaSurumu(const QString &surum) {
    const QString kisa = surum.section(QLatin1Char('+'), 0, 0).trimmed();
    return kisa.isEmpty() ? kVarsayilanSurum : kisa;
}

} // namespace tarvix
