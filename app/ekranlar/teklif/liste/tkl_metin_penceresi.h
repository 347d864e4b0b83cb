#pragma once

// The quote module's two small text dialogs, on one text window: the optional note of a status
// change and the internal note. Each gives the trimmed text on confirm, none on "Vazgeç"; a
// typed text is not dropped without asking.

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

// "Durum değişikliği": the current and the new status, and an optional note; an empty note is an
// answer too.
QCoro::Task<std::optional<QString>> tklDurumNotuSor(QWidget *baglam, QString eski, QString yeni);
// The internal note, which only the company's staff see.
QCoro::Task<std::optional<QString>> tklNotPenceresi(QWidget *baglam, QString mevcut, QString baslik);

} // namespace tarvix
