#pragma once

// What module screens do with the links and texts they show: open an application path where it
// lives, and copy a text with a toast.

#include <QString>

class QWidget;

namespace tarvix {

class Kapsayici;

// Opens an application path (path and query) from a screen: a path the desktop never has opens
// in the web panel through siteyiAc; any other, a module's stand-in included, becomes the
// selected route. Reports nothing.
void tklBaglantiAc(Kapsayici &kapsayici, const QString &yol);

// Puts metin on the clipboard and shows the toast bildirim with the copied text under it.
void tklKopyala(QWidget *baglam, const QString &metin,
                const QString &bildirim = QStringLiteral("Kopyalandı"));

} // namespace tarvix
