#pragma once

// Pieces the till's dialogs share: the error line under a field and the footer buttons.

#include "app/kit/kutu_dugmesi.h"

#include <QLabel>
#include <QString>

#include <functional>

namespace tarvix {

// The red line under a field; hidden while it has no text.
QLabel *ksHataSatiri(QWidget *ust);
void ksHataGoster(QLabel *satir, const QString &metin);

// A footer button: filled in dolgu, or outlined with an invalid colour.
KutuDugmesi *ksKutuDugmesi(const QString &etiket, QColor dolgu, QWidget *ust, std::function<void()> tik);

} // namespace tarvix
