#pragma once

// Turkish text formats of numbers, money, dates, names and CSV, shared by every module that
// shows account-like data. Free functions without state; none fails.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// 1234.5 → "1.234,50": rounded on the exact stored value, exact halves away from zero; a negative
// amount that rounds to zero shows no sign.
QString crSayi(double x, int ondalik = 2);
// crSayi with 2 decimals, a space and the currency's symbol.
QString crPara(double x, const QString &birim = QStringLiteral("TRY"));
// "", TRY, TL → ₺; USD → $; EUR → €; GBP → £; any other code upper-cased.
QString paraSimgesi(const QString &birim);
// "" and TL → TRY; any other code upper-cased.
QString paraBirimiNormal(const QString &birim);
// For an input field: 0 → ""; otherwise 2 decimals without trailing zeros, a decimal comma and no
// thousands separator (19.9 → "19,9").
QString crSayiGirdisi(double x);
// What a user typed: Turkish form ("1.250,00"), a dotted thousands form ("1.500") or a decimal
// point ("1.5"); blanks and "₺" ignored; empty → 0; unreadable → none.
std::optional<double> crSayiOku(const QString &metin);

// An ISO 8601 date or date-time of the server ("2024-02-29", "2024-02-29 10:00:00", "…+03:00").
// Without a zone the parts are taken as written (local time); with one, the UTC parts. Values
// out of range roll over. Empty, "0000…" or unreadable → none.
std::optional<QDateTime> crTarihOku(const QString &metin);
// dd.MM.yyyy; "—" for an empty or zero date; any other unreadable text as given.
QString crTarih(const QString &metin);
// As crTarih, with " HH:mm" unless the time is exactly midnight.
QString crTarihSaat(const QString &metin);
// yyyy-MM-dd, for request parameters.
QString crGun(const QDate &tarih);
// "2024-03" → "Mar 24"; anything that is no year-month is returned as given.
QString ayEtiketi(const QString &metin);

// Turkish lower case, for search keys: "I" → "ı", "İ" → "i" first.
QString crKucuk(const QString &metin);
QString yalnizRakam(const QString &metin);
QString ibanNormal(const QString &metin);
// Groups of four: "TR12 0006 2000 12".
QString ibanGoster(const QString &metin);
// "musteri", "tedarikci" or "her_ikisi", from the spellings the server has used.
QString cariTipNormal(const QString &metin);
QString cariTipEtiketi(const QString &metin);
// A server table's Turkish name, for the records that block a delete.
QString tabloEtiketi(const QString &anahtar);

// One quoted CSV cell. A text a spreadsheet would run as a formula gets an apostrophe in front;
// with sayi a Turkish-form number ("-12,50", "1.234") is left as it is so that it stays a number,
// but any other text in a numeric column is still guarded.
QString crCsvHucre(const QString &metin, bool sayi = false);
// The byte-order mark, the header line and the rows, ";" between cells, CR LF after each line.
QString crCsvMetni(const QStringList &basliklar, const QList<QStringList> &satirlar,
                   const QSet<int> &sayiSutunlari = {});

// The account tile's initials live apart: the top bar's avatar has its own rule under the same
// name in tarvix.
namespace cari {
// Up to two initials, "#" for a blank name.
QString basHarfler(const QString &ad);
} // namespace cari

} // namespace tarvix
