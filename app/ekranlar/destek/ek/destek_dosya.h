#pragma once

// The files of a ticket on this computer: the name a server attachment is written under, the
// private folder the viewer opens them from, and the mark that they came from the internet.

#include "app/ekranlar/destek/ek/destek_ek_secimi.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tarvix {

struct DestekEk;

// A safe base name from the server's "orijinal_ad" with the extension of the type the bytes
// showed ("bin" for none): no path parts, no control characters, at most 120 code points.
QString destekEkDosyaAdi(const DestekEk &ek, std::optional<DestekEkTuru> tur);
// A chosen save path completed with the type's extension unless it already ends in it (".jpeg"
// counts for "jpg"), compared without case.
QString destekKayitYolu(const QString &yol, const QString &uzanti);

// The opened attachments' folder: "Tarvix_destek" in this user's private temporary folder, mode
// 0700, made on first use (never the shared temporary folder, where another account could plant
// a file or a link first); empty when it cannot be made private.
QString destekGeciciKlasor();
// Writes the bytes afresh as <id>_<ad> in the folder (a fresh file renamed over the name: a file
// or link already there is replaced, never opened nor followed) and marks it; when that fails, once
// more under a time-stamped name. The path, or an empty text with the reason in hata.
QString destekGeciciyeYaz(const QString &klasor, qint64 id, const QString &ad, QByteArrayView bayt,
                          QString *hata = nullptr);
// Deletes the plain files directly in the folder whose last change is more than 7 days old (links
// and sub-folders are left alone), once per folder in the life of the process. The count deleted.
int destekGeciciTemizle(const QString &klasor);
// Marks a written file as downloaded from the internet where the file system keeps extended
// attributes ("user.xdg.origin.url"); never follows a link; failures are ignored.
void destekInternettenIsaretle(const QString &yol, const QString &kaynak = {});

} // namespace tarvix
