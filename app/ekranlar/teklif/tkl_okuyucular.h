#pragma once

// The quote module's lenient readers. The quote server sends loosely typed JSON (numbers as
// Turkish or English texts, flags as numbers or words, one field under several keys), so every
// value is read through these; none of them throws. Where the rule is the core's (text, flag,
// integer, first non-empty text, dates) the core's reader serves under the module's name.

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QRgb>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

class QRegularExpression;

namespace tarvix {

// An object as it is; anything else an empty object.
Json tklM(const Json &v);
// The object items of a list, or the object values of an object; every other item is dropped.
QList<Json> tklL(const Json &v);
// The first value whose trimmed text is not empty, trimmed; "" when none.
inline QString tklIlk(std::initializer_list<const Json *> degerler) {
    return crIlk(degerler);
}
inline QString tklIlk(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    return crIlk(m, anahtarlar);
}
// The trimmed text form; "" for null.
inline QString tklS(const Json &v) {
    return crS(v);
}
// Null → varsayilan; a flag itself; a number not 0; else the trimmed lower-cased text: "1",
// "true", "evet", "on", "yes" → true, empty → varsayilan, anything else false.
inline bool tklB(const Json &v, bool varsayilan = false) {
    return crB(v, varsayilan);
}
// A number unchanged; else the trimmed text read as a plain decimal ("1.234" is 1.234), else by
// tklSayiOku ("1.234,5" is 1234.5); 0 when neither reads.
double tklD(const Json &v);

// The currency signs and the percent sign tklSayiOku drops, letter case ignored; TRY is matched
// before TL, so it goes whole.
const QRegularExpression &tklParaIsaretleri();
// A number's text trimmed, without those marks and without any white space (no-break ones too):
// what is left to read.
QString tklSadeSayiMetni(const QString &metin);

// An amount as a user or a spreadsheet writes it, Turkish or English: "1.234,56 TL", "1,234.56",
// "(1.250,00 ₺)" (negative), "%18", "12 500". A lone "." before exactly three digits of a number of
// one to three digits is a thousands separator ("1.234" is 1234). None when it is no number.
std::optional<double> tklSayiOku(const QString &metin);
// Takes the sign off a number's text: the accounting form "(…)" around it, then a leading "-" or
// "+"; true when what is left is to be read as negative.
bool tklIsaretAyir(QString &t);

// A short Turkish number: rounded to at most enCok decimals, trailing zeros dropped (1234 →
// "1.234", 1234.5 → "1.234,5", 0.00004 → "0").
QString tklSayiKisa(double x, int enCok = 4);

// Line types: "urun", "hizmet", "metin" and "baslik"; anything else is "urun". Compared exactly.
QString tklKalemTipNormal(const QString &kod);
QString tklKalemTipEtiketi(const QString &kod);
// The four types, (code, label) in order.
const QList<std::pair<QString, QString>> &tklKalemTipleri();
// Lines without quantity, price or amounts: text and heading lines.
bool tklTutarsizTip(const QString &tip);

// Periods: "tek_seferlik", "saatlik", "gunluk", "haftalik", "aylik", "ceyreklik", "yillik";
// anything else is "tek_seferlik". Compared exactly.
QString tklPeriyotNormal(const QString &kod);
QString tklPeriyotEtiketi(const QString &kod);
const QList<std::pair<QString, QString>> &tklPeriyotlar();

// A currency code trimmed and upper-cased; empty, "TL" and "₺" are "TRY".
QString tklParaNormal(const QString &kod);

// A colour written as "#rgb" or "#rrggbb" (the "#" optional), opaque; anything else yedek.
QRgb tklRenkOku(const QString &metin, QRgb yedek);

// The module's dates: "05.03.2024", with " 14:07" unless the time is 00:00; a text that is no
// date comes back unchanged, an empty or "0000…" one as "—". A picked day as "2024-03-05".
inline QString tklTarih(const QString &metin) {
    return crTarih(metin);
}
inline QString tklTarihSaat(const QString &metin) {
    return crTarihSaat(metin);
}
inline QString tklGun(const QDate &tarih) {
    return crGun(tarih);
}

// The label of a document type; an unknown code as it is, the empty code "Ürün Teklifi".
QString tklBelgeTuruEtiketi(const QString &kod);
// The five types, (code, label) in order.
const QList<std::pair<QString, QString>> &tklBelgeTurleri();

} // namespace tarvix
