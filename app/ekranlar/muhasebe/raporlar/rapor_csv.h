#pragma once

// The CSV export a report's button runs, without a window: download the server's bytes, ask
// where to save them, write them through a QSaveFile (a failed write leaves the old file). The
// save dialog and "today" are handed in, so tests record the one and fix the other.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class RaporIstemci;

// "rapor-kdv-20250305.csv" when the server named none.
QString rpCsvOnerilenAd(const QString &sunucununAdi, const QString &rapor, const QDate &bugun);
// The chosen path with ".csv" when it has no such ending (any case).
QString rpCsvUzantili(const QString &yol);
// Writes the bytes unchanged; the error's text when it failed (the old file stays).
std::optional<QString> rpCsvYaz(const QString &yol, const QByteArray &baytlar);

struct RpCsvOrtam {
    // The save dialog: the chosen path, empty when cancelled.
    std::function<QString(const QString &onerilenAd)> yolSor;
    std::function<QDate()> bugun;
};

struct RpCsvSonucu {
    enum class Tur { iptal, kaydedildi, indirilemedi, kaydedilemedi };
    Tur tur = Tur::iptal;
    QString yol;    // the written path
    QString baslik; // the toast, or the error dialog's title
    QString metin;  // the toast's second line, or the error's text
};

// Runs one export. It stops silently (iptal) when bekci is gone after a wait.
QCoro::Task<RpCsvSonucu> rpCsvAktar(const RaporIstemci &istemci, QString rapor, Json sorgu, RpCsvOrtam ortam,
                                    QPointer<QObject> bekci);

} // namespace tarvix
