/*
 * Answers whether a route opens natively by running the one test held in the container's
 * PyYerliRota; a thrown std::exception is logged and counts as no.
 */
#include "app/bildirim/py_yerli_rota.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>

#include <exception>

namespace tarvix {

bool PyYerliRota::operator()(const QString &rota) const {
    // Calling an empty std::function would throw; this keeps the unregistered case silent.
    if (!test_)
        return false;
    try {
        return test_(rota);
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[bildirim] rota denetlenemedi:" << QString::fromUtf8(hata.what());
        return false;
    }
}

bool pyYerliRota(Kapsayici &kapsayici, const QString &rota) {
    return kapsayici.al<PyYerliRota>()(rota);
}

} // namespace tarvix
