#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

// Hands finished printer bytes (an ESC/POS receipt or ticket, a cut command) to a printer as one
// raw job, past its driver, so they reach it unchanged. The blocking job runs on the background
// pool.
class HamYazici {
public:
    HamYazici() = delete;

    // The printer name is used trimmed, also in the failure texts. Empty bytes send nothing.
    // Every failure is a YaziciHatasi with a Turkish text that names the printer.
    static QCoro::Task<> gonder(QString yazici, QByteArray bytes, QString belgeAdi);
};

} // namespace tarvix
