#pragma once

#include "app/kit/dpx_sayi.h"

// The small shared routines of the finance screens: dates and days left, month keys and names,
// the Turkish amount reader, the account a picker preselects, the account type's label, the read
// retry rule and the result notice. Today comes through a clock tests set.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

struct FinHesapSecenegi;

// The clock of every "today" below; none: the system's.
void finSaatAyarla(std::function<QDateTime()> saat);
QDate finBugun();

std::optional<QDate> finGunOku(const QString &metin);
// Days from today to the date (negative in the past); none when unreadable.
std::optional<int> finKalanGun(const QString &metin);
// "Bugün", "Yarın", "3 gün geçti", "12 gün kaldı".
QString finKalanMetni(int gun);
// "2024-03" → "Mart 2024"; anything else as given.
QString finAyAdi(const QString &anahtar);
// The month keys ("2024-03") from this month back, newest first.
QStringList finSonAylar(int adet = 24);

// The finance amounts, read by the kit's one reader: two decimals below 10^12 ("1.250" is 1250,
// "1.250,00" too; "1,234.5" and a third decimal are refused); a point before one or two digits is
// the decimal point, as the finance screens have always read "1.23". eksi lets a minus through
// (an opening balance); birim is the unit the field's line shows.
DpxSayiKurali finTutarKurali(bool eksi = false, QString birim = QStringLiteral("₺"));
// What a user typed as an amount, by finTutarKurali(eksi); none when it is empty or refused.
std::optional<double> finTutarCoz(const QString &metin, bool eksi = false);
// The field error of an amount that does not read as one above zero (the reader's sentence for
// a refused text); none for a valid one.
std::optional<QString> finTutarHatasi(const QString &metin);
// The text an amount field opens with: empty for 0, else finTutarAlanMetni ("1.250,00").
QString finTutarGirdisi(double tutar);
// The text an amount field takes once left with an amount: two decimals, grouped ("1.250,00",
// "0,00"), which the reader reads back as the same amount.
QString finTutarAlanMetni(double tutar);

// The account to preselect: the default one, else the only one, else 0.
qint64 finVarsayilanHesap(const QList<FinHesapSecenegi> &hesaplar);
// "kasa" → "Kasa", "banka" → "Banka", "pos" → "POS", "kredi_karti" → "Kredi Kartı"; empty →
// "Kasa"; any other code as given.
QString finHesapTipEtiketi(const QString &tip);
// The balance line of a window whose write is open: the balance read since may already hold it,
// so no figure "after" the write is shown (it would read like a second posting).
QString finBelirsizBakiyeMetni(double bakiye);

// The retry rule of the finance cached reads (deneme counts the retries made, from 0): 1 s, then
// 2 s; never for an answer below 500, a cancelled or unreadable answer, an uncertain write or a
// programming fault.
std::optional<std::chrono::milliseconds> finYenidenDene(int deneme, std::exception_ptr hata);

// Whether a server message tells of a partial failure the user must acknowledge.
bool finUyariKritik(const QString &mesaj);
// After a write: a warning window for a partial failure, else a notice of baslik with the message
// (when it differs from the title) and alt joined by " · ".
QCoro::Task<> finSonucBildir(QWidget *baglam, QString baslik, QString mesaj, QString alt = {});
// Runs the action once after the current frame, while baglam lives.
void finSonra(QWidget *baglam, std::function<void()> eylem);

} // namespace tarvix
