/*
 * Keeps the registered step in an atomic and runs it through one process-wide once flag; callers
 * arriving during the first run wait until it has finished.
 */
#include "app/tarvix_shared/core/api/tls_hazirligi.h"

#include <QUrl>

#include <atomic>
#include <mutex>

namespace tarvix {

namespace {

std::atomic<TlsAdimi> kayitliAdim{nullptr};
std::once_flag calisti;

} // namespace

void tlsHazirligiKaydet(TlsAdimi adim) {
    kayitliAdim.store(adim);
}

void tlsHazirla() {
    const TlsAdimi adim = kayitliAdim.load();
    // Returns before touching the flag, so a step registered later can still run.
    if (!adim)
        return;
    std::call_once(calisti, adim);
}

void tlsHazirla(const QUrl &adres) {
    if (adres.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        tlsHazirla();
}

} // namespace tarvix
