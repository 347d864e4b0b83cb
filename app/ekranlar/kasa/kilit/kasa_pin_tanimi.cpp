#include "app/ekranlar/kasa/kilit/kasa_pin_tanimi.h"

#include "app/ekranlar/kasa/cekirdek/ks_hata_metni.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_istemci.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<> KasaPinTanimi::tanimla(QString yeni, QString tekrar) {
    if (kaydediyor_)
        co_return;
    const QString pin = yeni.trimmed();
    if (pin.size() != 6) {
        Q_EMIT hataDegisti(QStringLiteral("PIN 6 rakam olmalı."));
        co_return;
    }
    if (tekrar.trimmed() != pin) {
        Q_EMIT hataDegisti(QStringLiteral("PIN tekrarı eşleşmiyor."));
        co_return;
    }
    kaydediyor_ = true;
    Q_EMIT kaydediyorDegisti(true);
    Q_EMIT hataDegisti(QString());
    QPointer<KasaPinTanimi> ben(this);
    QString hata;
    try {
        KasaKilitIstemci istemci(aktarim_);
        co_await istemci.pinTanimla(pin);
    } catch (const std::exception &h) {
        hata = ksHataMetni(h);
    }
    if (!ben)
        co_return;
    if (hata.isEmpty()) {
        Q_EMIT tanimlandi();
        co_return;
    }
    kaydediyor_ = false;
    Q_EMIT kaydediyorDegisti(false);
    Q_EMIT hataDegisti(hata);
}

} // namespace tarvix
