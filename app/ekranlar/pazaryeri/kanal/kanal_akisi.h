#pragma once

// The channel screens' writes on the module's uncertain-write flow: how a failed send is read
// (the channel screens' outcome rule decides what is refused for certain; an open one carries the
// screen's text), the flow's send of one body under its id, and the outcome a screen shows.

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"

#include <QPointer>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>

namespace tarvix {

using KanalAkisi = YazmaAkisi<Json, PzmHata>;
// The text of an open outcome from the failure and the write's advice.
using KanalBelirsizMetni = QString (*)(const std::exception_ptr &hata, const QString &oneri);

// The hub's record of a failed send: refused as the channel rule says, else open with the text.
PzmHata kanalAkisHatasi(const std::exception_ptr &hata, const QString &belirsizMetin);
// The flow's send of govde to yol under the id it is given.
KanalAkisi::Gonderim kanalAkisGonderimi(const KanalIstemci &istemci, const QString &yol, const Json &govde,
                                        const QString &oneri, std::optional<std::chrono::milliseconds> alim,
                                        KanalBelirsizMetni metin);
// What the screen shows of a flow's send: done with the server's text, open, or refused.
KanalYazimSonucu kanalAkisSonucu(const std::optional<Json> &zarf, const QPointer<KanalAkisi> &akis);

} // namespace tarvix
