#pragma once

// A row action told by toasts alone, as the lists that never open a box for a row's write have it:
// a stored answer's notice (its message, else the action's title, with the answer's note or the
// row's name under it) and the failure's error toast (the action's failure title, the failure's
// text under it), both through the owner's toast (the kit's, or a controller's injected one).
//
//   SatirEylemiAyari a{…, .basarili = …, .hataBasligi = QStringLiteral("Stok gönderilemedi")};
//   a.bildirimAlti = urun.ad;                       // before: the notice keeps it
//   satirBildirimleriAyarla(a, satirKitBildirimi(this));

#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QString>

#include <functional>

class QWidget;

namespace tarvix {

// A toast: its title, its second line, whether it tells a failure.
using SatirBildirimi = std::function<void(QString baslik, QString alt, bool hata)>;

// The kit's toast on the window of baglam; nothing once it is gone.
SatirBildirimi satirKitBildirimi(QWidget *baglam);

// The notice and the failure's report of ayar through bildirim (ayar.bildirimAlti as it is now).
void satirBildirimleriAyarla(SatirEylemiAyari &ayar, SatirBildirimi bildirim);

} // namespace tarvix
