#pragma once

// The small rules and text helpers every support screen shares.

#include "app/ekranlar/destek/veri/destek_kayitlari.h"

#include "app/kit/ikon.h"

#include <QRgb>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// Each empty option list replaced by the built-in one; a list with options kept as it is.
DestekSozluk destekSozlukTamamla(const DestekSozluk &sozluk);
// A closed ticket takes no reply; any other status (an empty one too) does.
bool destekYanitlanabilir(const QString &durum);
// A ticket with a status, other than closed, can be closed.
bool destekKapatilabilir(const QString &durum);
// Changes whenever the ticket moved: its last message or its status.
QString destekTalepImzasi(const DestekTalep &talep);

// The number of Unicode code points, not of UTF-16 units: the support forms' limits count these.
qsizetype destekUzunluk(const QString &metin);
// The first n code points (a surrogate pair is never split).
QString destekIlkKodNoktalari(const QString &metin, qsizetype n);
// The search text as sent: trimmed, at most its first 80 code points, trimmed again.
QString destekAramaKirp(const QString &metin);
// The key for comparing person names: trimmed, inner white space one blank, every I-like letter
// "i", lower case.
QString destekAdAnahtari(const QString &ad);

// 1023 → "1023 B", 1536 → "2 KB", 1500000 → "1,4 MB".
QString destekBoyutMetni(qint64 bayt);
// "şimdi", "5 dk önce", "3 sa önce", "2 gün önce".
QString destekGoreceli(const QDateTime &once, const QDateTime &simdi);
// The server's "YYYY-MM-DD HH:MM:SS" (or ISO 8601) read as local time; a time with a zone is
// turned into the computer's local time. None when it does not parse.
std::optional<QDateTime> destekTarihOku(const QString &metin);
// "Bugün 14:05", "Dün 23:59", else destekTarih of the text; an unreadable text unchanged.
QString destekKisaTarih(const QString &metin, const QDateTime &simdi);

// A status badge's background and text colours.
std::pair<QRgb, QRgb> destekDurumRenkleri(const QString &durum);
// The icon of a category.
Ikon destekKategoriFaIkonu(const QString &kategori);

} // namespace tarvix
