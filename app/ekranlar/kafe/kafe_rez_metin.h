#pragma once

// The reservation book's texts: the Turkish words of the server's refusals, the field messages
// of a form refusal, whether a refusal may be forced, and the day and clock texts.

#include <QDate>
#include <QMap>
#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class KafeHata;

// The Turkish text of a reservation failure, for any thrown object; never fails.
QString kfRezHataMetni(std::exception_ptr hata);
QString kfRezHataMetni(const KafeHata &hata);
// "Bu masada 120 dakika içinde başka rezervasyon var: 19:00 Ayşe (4 kişi)."
QString kfRezCakismaMetni(const KafeHata &hata);
// The data's "errors" as field key → message, in the server's order ("ad", "telefon", "saat"…).
QList<std::pair<QString, QString>> kfRezAlanHatalari(std::exception_ptr hata);
// A 409 capacity or conflict refusal the server does not mark as binding.
bool kfRezZorlanabilir(const KafeHata &hata);

// "2025-03-05".
QString kfRezGun(const QDate &gun);
// The date of a text that begins "2025-03-05"; month and day past their end roll over.
std::optional<QDate> kfRezGunOku(const QString &metin);
// "5 Mart Çarşamba"; a text that is no date comes back unchanged.
QString kfRezGunUzun(const QString &metin);
// "5 Mar", "12 Ağu".
QString kfRezGunKisa(const QDate &gun);
// A typed time as "09:05": "19.30", "19,30", "930", "1930", "7"; none when it reads as no time.
std::optional<QString> kfSaatNormalle(const QString &metin);
// Minutes since midnight of a text that begins "H:MM" or "HH:MM"; none otherwise.
std::optional<int> kfSaatDakika(const QString &metin);
// "01:00" for 1500: hours modulo 24, both parts two digits.
QString kfDakikaSaat(int dakika);

} // namespace tarvix
