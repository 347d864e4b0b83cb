#pragma once

#include "app/kit/ikon.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>

class QWidget;

// The small kit the team workspace's views share: error texts, the message bar, the confirm and
// rename dialogs, date and time texts, the member colours, initials and file icons. The display
// elements are in teams_ogeler.h, the person picker in teams_kisi_secici.h.
namespace tarvix::teams {

// The text to show for a failure: an ApiException's (and so a TeamsHata's) message; anything
// else its own text without a leading "ApiException: " and "Exception: ".
QString hataMetni(const std::exception &hata);
QString hataMetni(const std::exception_ptr &hata);

// A message bar in baglam's window; one shown before by this function goes at once, so two in
// a row leave only the second. Without a context nothing is shown.
void bildir(QWidget *baglam, const QString &metin);

// Scrolls the form that holds an error text to it once laid out: a form taller than the window
// shows its error at its foot.
void hatayiGoster(QWidget *hata);

// Asks before a destructive action: true only for the red confirm button.
QCoro::Task<bool> onayIste(QWidget *baglam, QString baslik, QString mesaj, QString onayEtiketi);

// The rename dialog of a project, over the kit's question box: the trimmed new name, none for
// "Vazgeç", Escape or a click beside it; a blank name is not taken (the box says so and stays).
QCoro::Task<std::optional<QString>> metinSor(QWidget *baglam, QString ilkMetin);
inline constexpr int kProjeAdiEnFazla = 120;

// A server's date or date and time ("2024-03-05 09:07:00", with "T" or a blank, a zone read as
// UTC); none for a blank or unreadable text.
std::optional<QDateTime> tarihCoz(const std::optional<QString> &metin);
// "09:07" of such a text; "" when it does not read.
QString saatMetni(const std::optional<QString> &metin);

// The member colour of an id (a member, a conversation or a project): the same for n and -n.
QRgb teamsRenk(qint64 n);
// The capital initial of a name, Turkish dotted and dotless i kept; "?" for a blank name.
QString basHarf(const QString &ad);

enum class DosyaTuru { pdf, yazi, tablo, sunum, arsiv, metin, dosya };
// The kind of a file by its extension (the text after the last ".", any case).
DosyaTuru dosyaTuru(const QString &dosyaAdi);
Ikon dosyaIkonu(const QString &dosyaAdi);

// The presence dot of a status ("online", "busy", "working", anything else).
QRgb durumRengi(const QString &durum);

} // namespace tarvix::teams
