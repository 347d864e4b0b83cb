#pragma once

// Kitchen printing warnings as persistent cards of the notification centre (source "kafe"), whose
// one action brings the main window to the front and opens the kitchen display.

#include "app/bildirim/zelpa_bildirim.h"
#include "app/ekranlar/kafe/kafe_yazici_durumu.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace tarvix {

class Kapsayici;

inline const QString kKafeBildirimKaynagi = QStringLiteral("kafe");
inline const QString kKafeMutfakRotasi = QStringLiteral("/zelpa-kafem/mutfak");

// Shows one warning and returns at once (the card is shown asynchronously); a warning that
// cannot be shown is logged and dropped.
using KafeUyarici = std::function<void(KafeUyari)>;

// Takes the card of a warning's key away once its cause has gone; nothing when none is shown.
using KafeUyariKaldirici = std::function<void(QString anahtar)>;

// The card of a warning: id "kafe:" + key, the title cut at 160 characters and the body at 240.
ZelpaBildirim kafeUyariKarti(const KafeUyari &uyari, const QDateTime &zaman);
// The text cut at n characters: its first n − 1 and "…".
QString kafeKisalt(const QString &metin, int n);

// The session's warning function: its cards act in this session while it lives.
KafeUyarici kafeUyariProvider(Kapsayici &oturum);
KafeUyariKaldirici kafeUyariKaldiriciProvider(Kapsayici &oturum);

} // namespace tarvix
