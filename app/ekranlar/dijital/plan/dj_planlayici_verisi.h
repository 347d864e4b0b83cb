#pragma once

// The planner's rules without a window: the initial month, the sort order, the overdue test, a
// plan's display name, the status counts and chips with the effective status filter, the default
// day of a new plan and the routes to the calendar and the composer.

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tarvix {

// The route's month when it is a month key (normalised to two digits), else this month.
QString djPlanlayiciAyi(const QString &ay, const QDate &bugun = {});
// Day text, then hour, then id ascending; a plan without a day sorts first.
bool djPlanOnce(const DjPlan &a, const DjPlan &b);
// The day is readable, before today, and the plan is neither published, reported nor cancelled.
bool djPlanGecikti(const DjPlan &p, const QDate &bugun = {});
// "(Başlıksız plan)" or the title · the day as dd.MM.yyyy · the client, the empty parts left out.
QString djPlanAdi(const DjPlan &p);
// A new plan's day: the shown month's first day, today when that is not after today.
QDate djYeniPlanGunu(const QString &ay, const QDate &bugun = {});

struct DjDurumCipi {
    QString kod; // empty: "Tümü"
    QString etiket;
    int sayi = 0;
};
// The chosen status when a plan of the list has it, else empty (all).
QString djEtkinDurum(const QString &secilen, const QList<DjPlan> &planlar);
// "Tümü" with the total, then each status with plans: the dictionary's order, then the others in
// order of first appearance.
QList<DjDurumCipi> djDurumCipleri(const QList<DjPlan> &planlar, const DjSozluk &durumlar);
QString djPlanDurumEtiketi(const QString &kod, const DjSozluk &durumlar);

// "/dijital-operasyonlar/takvim?ay=…[&cari_id=…]".
QString djPlanTakvimRotasi(const QString &ay, qint64 cariId);
// "/dijital-operasyonlar/gonderi-hazirla?[cari_id=…&]tarih=…".
QString djPlanGonderiRotasi(const DjPlan &p, const QDate &gun);

} // namespace tarvix
