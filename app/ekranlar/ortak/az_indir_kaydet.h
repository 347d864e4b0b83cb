#pragma once

#include "app/ekranlar/ortak/az_istemci.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

// Where the user saves a download: the chosen path, none when cancelled. The program asks with
// the system's save dialog; tests put in their own.
using KayitYeriSorusu = std::function<std::optional<QString>(QWidget *baglam, const QString &onerilenAd)>;
KayitYeriSorusu sistemKayitYeriSorusu();

// Downloads path with the query through the envelope client (long receive limit), then asks
// where to save it and writes it there, replacing a file of that name: the saved path, or none
// when the user cancelled (nothing is written). Failures reach the caller as ApiException; it
// shows nothing itself.
QCoro::Task<std::optional<QString>> azIndirVeKaydet(AzIstemci &istemci, QString yol, AzSorgu sorgu,
                                                    QString onerilenAd, QWidget *baglam,
                                                    KayitYeriSorusu soru = sistemKayitYeriSorusu());

} // namespace tarvix
