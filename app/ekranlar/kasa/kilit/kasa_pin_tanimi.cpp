#include "app/ekranlar/kasa/kilit/kasa_pin_tanimi.h"

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_istemci.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/kit/dpx_form_durumu.h"

#include <QPointer>

namespace tarvix {

namespace {

using PinKaydi = FormKaydi<bool, KsHata>;

// The request as the save's write: its answer carries nothing but that it went through.
QCoro::Task<std::optional<bool>> pinGonder(KasaAktarim *aktarim, QString pin) {
    KasaKilitIstemci istemci(*aktarim);
    co_await istemci.pinTanimla(std::move(pin));
    co_return true;
}

} // namespace

QCoro::Task<> KasaPinTanimi::tanimla(DpxFormDurumu &durum, QString yeni, QString tekrar) {
    if (durum.mesgul())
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
    Q_EMIT hataDegisti(QString());
    QPointer<KasaPinTanimi> ben(this);
    KasaAktarim *aktarim = &aktarim_;
    PinKaydi::Yazma yazma = [aktarim, pin] {
        return pinGonder(aktarim, pin);
    };
    // The refusal's text goes on the dialog's own error line; the two entries take no field error.
    PinKaydi::Ayar ayar{.reddet = [ben](const QString &metin, const std::optional<KsHata> &) {
        if (ben)
            Q_EMIT ben->hataDegisti(metin);
    }};
    QCoro::Task<PinKaydi::Sonuc> kayit = PinKaydi::kaydet(durum, std::move(yazma), std::move(ayar));
    const PinKaydi::Sonuc s = co_await std::move(kayit);
    if (ben && s.sonuc)
        Q_EMIT ben->tanimlandi();
}

} // namespace tarvix
