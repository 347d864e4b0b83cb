#pragma once

// The contract screens' text functions: dates between the display form and the server's, whole
// numbers against a limit, Turkish folding for search, clause HTML as plain text, the HTML a
// clause window sends back, a server colour. Pure; the screens and windows of this folder share
// them.

#include <QColor>
#include <QString>

#include <optional>

namespace tarvix {

class TklZenginDenetci;

namespace sz {

// A text that begins with YYYY-MM-DD as DD.MM.YYYY (what follows the date is dropped); otherwise
// the empty text.
QString ekranTarihi(const QString &metin);
// A typed date: the empty text for a blank one, YYYY-MM-DD for a real day typed as D.M.YYYY,
// none for anything else.
std::optional<QString> isoTarih(const QString &metin);
// Blank, or a whole decimal number from 0 to sinir.
bool sayiGecerli(const QString &metin, int sinir);
// A clause's stored HTML as plain text: the quote markup without its bold and italic marks.
QString duzMetin(const QString &html);
// Turkish lower case: "İ" → "i", "I" → "ı", then every other letter.
QString kucult(const QString &metin);
// More Unicode code points than adet (a character outside the basic plane counts once).
bool uzun(const QString &metin, int adet);
// The HTML a clause window saves: the stored HTML unchanged when the text was not touched and
// there was one, else the editor's markup as HTML.
QString htmlSonucu(const TklZenginDenetci &denetci, const QString &acilisIsaretlemesi,
                   const QString &acilisHtml);
QString htmlSonucu(const QString &metin, const QString &acilisIsaretlemesi, const QString &acilisHtml);
// A server colour "#RRGGBB" (the "#" optional) as an opaque colour; anything else neutral grey.
QColor renk(const QString &metin);
QColor notrGri();
// A contract value: money without the currency sign ("1.234,56", "-5,00").
QString bedelMetni(double tutar);

} // namespace sz
} // namespace tarvix
