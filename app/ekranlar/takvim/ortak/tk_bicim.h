#pragma once

// How the calendar writes dates, times and ranges in Turkish, how a month or a week grid is laid
// out, and the small coloured labels (pills) of its statuses, channels, types and special days.
// Pure functions: the calendar's screens, its reports and other modules' calendars draw with them.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/kit/dpx_pill.h"

#include <QDateTime>
#include <QRgb>
#include <QString>

#include <utility>

namespace tarvix {

// "Ocak" … "Aralık", "Oca" … "Ara" (1–12); "Pazartesi" … "Pazar", "Pzt" … "Paz" (1 Monday – 7).
QString tkAyAdi(int ay);
QString tkKisaAyAdi(int ay);
QString tkGunAdi(int haftaGunu);
QString tkKisaGunAdi(int haftaGunu);

// dd.MM.yyyy with the time (HH:mm) after it when the value carries one: a date-time always does,
// a text when it is longer than a day and holds a time. An unreadable text as tkTarih gives it.
QString tkTarihSaat(const QDateTime &an);
QString tkTarihSaat(const QString &metin);
QString tkSaat(const QDateTime &an);      // HH:mm
QString tkKisaTarih(const QDateTime &an); // "5 Haz"
QString tkAyBasligi(const QDateTime &an); // "Haziran 2024"
// "Devam ediyor" while running; else "Bugün" (0 or fewer days), "Yarın", "12 gün sonra".
QString tkKalanMetni(qint64 gun, bool devamEdiyor = false);

// Midnight of the first day of the week that holds the day: ilk 0 starts weeks on Sunday, any
// other value on Monday.
QDateTime tkHaftaBasi(const QDateTime &an, int ilk = 1);
// The six whole weeks of the month grid of that day's month: the first shown day and the day
// after the last.
std::pair<QDateTime, QDateTime> tkAyIzgarasi(const QDateTime &an, int ilk = 1);

// "Tüm gün", the start time alone, or "09:00 – 10:00".
QString tkEtkinlikSaatMetni(const TkEtkinlik &e);
// "Pazartesi, 3 Haziran 2024", "3 Haziran – 5 Haziran 2024", "30 Aralık 2024 – 2 Ocak 2025", "—".
QString tkEtkinlikTarihMetni(const TkEtkinlik &e);

// The pills. Unknown values show themselves ("—" for none) in the table's grey.
QString tkBildirimDurumAdi(const QString &durum);
QRgb tkBildirimDurumRengi(const QString &durum);
DpxPill::Veri tkBildirimDurumPili(const QString &durum);
QString tkKanalAdi(const QString &kanal);
DpxPill::Veri tkKanalPili(const QString &kanal);
DpxPill::Veri tkTurPili(const QString &tur);
DpxPill::Veri tkOncelikPili(const QString &oncelik);
DpxPill::Veri tkEtkinlikDurumPili(const QString &durum);
DpxPill::Veri tkKaynakPili(const QString &kaynak);
QString tkTatilTurAdi(const QString &tur);
QRgb tkTatilTurRengi(const QString &tur);
DpxPill::Veri tkTatilTurPili(const QString &tur);

// The accent, text and background of an event's chip, block and row.
struct TkEtkinlikPaleti {
    QRgb vurgu = 0;
    QRgb yazi = 0;
    QRgb zemin = 0;

    bool operator==(const TkEtkinlikPaleti &) const = default;
};
// From a colour text and a type: the base colour (tkRenkVeyaTur) picks one of seven fixed triples;
// any other base keeps itself as accent over slate.
TkEtkinlikPaleti tkEtkinlikPaleti(const QString &renk, const QString &tur);

} // namespace tarvix
