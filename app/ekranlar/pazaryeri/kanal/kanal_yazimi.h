#pragma once

// One write of the idefix and Shopier screens read through their outcome rule, for the
// controllers that keep their own request ids and busy states around it.

#include "app/ekranlar/pazaryeri/kanal/kanal_akisi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <optional>

namespace tarvix {

// What a write of the channel screens sends and what it shows: done with the envelope's message
// (tamamMetni when it has none), refused for certain with the server's text, or open with the
// text belirsiz makes of the failure and oneri.
struct KanalYazimi {
    QString yol;
    Json govde;
    QString kimlik;
    std::optional<std::chrono::milliseconds> alim;
    QString tamamMetni;
    KanalBelirsizMetni belirsiz = nullptr;
    QString oneri;
};

// An open outcome's text that is the write's own fixed text (passed as oneri).
QString kanalSabitBelirsizMetni(const std::exception_ptr &hata, const QString &metin);

// Sends the write and reads its outcome; zarf, when given, receives the accepted envelope (it
// stays as it was when the write failed).
QCoro::Task<KanalYazimSonucu> kanalYaz(KanalIstemci istemci, KanalYazimi yazim, Json *zarf = nullptr);

} // namespace tarvix
