#pragma once

// How the cafe's per-computer files ("kafe_ayar.json", "kafe_kds_ayar.json") are read and written:
// in the application-data folder only, read whole as one JSON object, and written whole one after
// another through one queue for every file, each to a fresh 0600 file beside it renamed over the
// name, so a link put in its place is replaced, never written through.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QObject;

namespace tarvix {

// The file's object; none for a missing file, and, with the line "<etiket>okunamadı: …" in the
// log, for one that cannot be read or holds anything but a JSON object.
std::optional<Json> kafeDosyasiniOku(const QString &yol, const QString &etiket);

// Writes the object with two-space indentation once every write asked for before it has ended,
// whatever their outcome. A failure is logged ("<etiket>yazılamadı: …") and thrown as
// std::runtime_error.
QCoro::Task<> kafeDosyasiniYaz(QString yol, Json nesne, QString etiket);

// Awaits a settings record's write and keeps in yazilamadi, while sahip lives, whether it failed:
// the file then still holds the older record, and saving the same one again must not be skipped.
// A failure is thrown on.
QCoro::Task<> kafeAyarYazimi(QObject *sahip, bool &yazilamadi, QCoro::Task<> yazma);

} // namespace tarvix
