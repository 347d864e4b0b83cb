#pragma once

// What the staff dashboard reads out of its summary, apart from the widgets: the note on the
// people left out of the head counts, the approval row's detail and buttons, a record's status
// label and the week the leave box asks the calendar for.

#include "app/ekranlar/personel/personel_kayit.h"
#include "app/ekranlar/personel/personel_listeler.h"
#include "app/ekranlar/personel/personel_sorgulari.h"
#include "app/ekranlar/personel/personel_veri.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tarvix {

// "Personel sayılarına dahil edilmeyenler: firma sahibi (2), askıdaki hesap (1)."; empty when
// nobody is left out.
QString panelHaricNotu(const PanelKpi &kpi);
// The record's type: the options' by its code ("leave" for none), else the built-in one.
KayitTuru panelKayitTuru(const PersonelSecenekleri &secenekler, const KayitSatiri &kayit);
// A queued record's detail: the amount ("•••" when hidden) for a type with amounts, else the start
// day and, when it ends on another day, " – " and the end.
QString panelOnayDetayi(const KayitSatiri &kayit, const KayitTuru &tur);
// The changes a queued record offers on the dashboard: the approver's ones among what the row may
// offer, leaving out those that need an account (a payout is made on the record screens).
QList<KayitGecisi> panelGecisleri(const KayitTuru &tur, const KayitSatiri &kayit,
                                  const PersonelIzinleri &izin);
// A target that turns a request down (rejected, cancelled), shown in the cancelling style.
bool panelRetHedefi(const QString &hedef);
// The record's own label, else its type's, else the code, "—" for none.
QString panelDurumEtiketi(const KayitSatiri &kayit, const KayitTuru &tur);
// The record screen a latest record's title leads to; empty for none (no type, or an asset line).
QString panelKayitRotasi(const QString &tur);
// Monday to Sunday of the week that holds the day, leave only.
TakvimSorgusu panelHaftaSorgusu(const QDate &bugun);
// The week's people on leave out of the calendar: approved, completed or running leave only.
QList<IzinliPersonel> panelHaftaIzinlileri(const QList<TakvimOlayi> &olaylar);

} // namespace tarvix
