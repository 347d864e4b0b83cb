/*
 * Holds the current language in memory, starting from the stored one, and passes each change on to
 * the settings.
 */
#include "app/giris/dil_notifier.h"

#include "app/core/yerel_ayar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

std::unique_ptr<DilNotifier> DilNotifier::olustur(Kapsayici &) {
    return std::make_unique<DilNotifier>(YerelAyar::instance());
}

DilNotifier::DilNotifier(YerelAyar &ayar, QObject *ust) : QObject(ust), ayar_(ayar), kod_(ayar.dil()) {}

QCoro::Task<void> DilNotifier::sec(QString kod) {
    if (kod == kod_)
        co_return;
    // Set before the signal, so a handler that calls deger() or ingilizce() already gets the new
    // language.
    kod_ = kod;
    Q_EMIT degisti(kod_);
    co_await ayar_.dilAyarla(kod == u"en" ? QStringLiteral("en") : QStringLiteral("tr"));
}

DilNotifier &dilProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DilNotifier>();
}

} // namespace tarvix
