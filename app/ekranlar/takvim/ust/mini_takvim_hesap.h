#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// A day's key: yyyy-MM-dd. It keys the month data, names the grid cells and is the calendar
// route's "tarih".
QString gunAnahtari(const QDate &gun);

// The grid's first cell: the Monday on or before the month's first day.
QDate ilkHucre(const QDate &ay);
// The first day of the month delta months away, across year ends.
QDate ayKaydir(const QDate &ay, int delta);

// "Ocak" … "Aralık" (1–12) and "Pt" … "Pz".
QString ayAdi(int ay);
const QStringList &haftaGunleri();
// "Mart 2025".
QString ayBasligi(const QDate &ay);
// "5 Mart".
QString gunVeAy(const QDate &gun);

// The button's badge: nothing at 0, the number up to 9, "9+" above.
QString miniTakvimRozetMetni(int adet);

// The days an event covers, as the month data needs them.
struct EtkinlikGunleri {
    bool iptal = false;
    std::optional<QDate> ilk{}; // none: the event is shown nowhere
    std::optional<QDate> son{}; // none or before ilk: only ilk
};

// For each of the 42 days from ilk that some event covers, the indexes of those events in their
// given order. Cancelled events and events without a first day add nothing.
QMap<QString, QList<int>> gunlereDagit(const QList<EtkinlikGunleri> &etkinlikler, const QDate &ilk);

// A quick-add kind: its code, chip label, colour and the title field's hint.
struct HizliTur {
    QString kod;
    QString etiket;
    QRgb renk;
    QString ipucu;
};
const QList<HizliTur> &hizliTurler();
const HizliTur &hizliTur(const QString &kod); // the first kind for an unknown code
// The time chips: "" (all day), "09:00", "12:00", "15:00", "18:00".
const QStringList &hizliSaatler();

// "#rrggbb", lower case, without alpha.
QString renkHex(QRgb renk);

// The quick add's body, keys in the order the server reads them.
Json hizliEkleGovdesi(const QString &baslik, const QDate &gun, const QString &tur, const QString &saat);

} // namespace tarvix
