#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarvix {

// Files the program hands to another program of this user (a print page for the browser, a
// document to open) live in one folder private to this user: "acilan" in the private temporary
// folder, mode 0700, made on first use. Never a fixed name in the shared temporary folder, where
// another local user could plant a link first or read what was written.

// The folder, made private on the way; empty when it cannot be.
QString ozelGeciciKlasorYolu();

// Writes icerik as the file ad (a bare name) in that folder with mode 0600, replacing whatever
// had that name: a link there is replaced, never followed. The new content goes to a fresh file
// beside it and is renamed over the name only once it is all written. Returns the path, or an
// empty text with the reason in hata.
QString ozelGeciciDosyaYaz(const QString &ad, QByteArrayView icerik, QString *hata = nullptr);

} // namespace tarvix
