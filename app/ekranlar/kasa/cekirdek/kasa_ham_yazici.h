#pragma once

#include "app/yazdirma/fis/ham_yazici.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>

namespace tarvix {

// The till's raw receipt job: the printing layer's raw sender under the till's document name.
class KasaHamYazici {
public:
    KasaHamYazici() = delete;

    // The printer name is used trimmed, also in the failure texts. Empty bytes send nothing.
    // Every failure is a YaziciHatasi with a Turkish text that names the printer.
    static QCoro::Task<> gonder(QString yazici, QByteArray bytes,
                                QString belgeAdi = QStringLiteral("Kasa fişi")) {
        return HamYazici::gonder(std::move(yazici), std::move(bytes), std::move(belgeAdi));
    }
};

} // namespace tarvix
