#pragma once

// Text pasted from a spreadsheet: the tab-separated table, and the numbers in it, which may be
// written with a decimal comma or a decimal point. The grid's single-cell paste and the paste
// window read numbers through the same functions, so one notation reads the same in both.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QRegularExpression;

namespace tarvix {

// Rows of cells as a spreadsheet copies them: tabs between cells, line ends between rows, a cell
// opened by a double quote keeps tabs and line ends until its closing quote ("" is one quote).
// Trailing rows of blank cells are dropped, so a text of blank cells gives no rows.
QList<QStringList> tklTsvAyristir(const QString &metin);
// More than one row, or one row of two cells or more. One copied cell with its line end is one.
bool tklCokHucreliMi(const QString &metin);

// The cell trimmed, without the currency and percent marks and any white space (no-break ones
// too), without a leading run of "-", "+" and "(" and one trailing ")".
QString _sayiCekirdegi(const QString &metin);
// English notation strictly (commas are thousands, the point the decimal) when ingilizce, else
// the module's lenient reader tklSayiOku (Turkish first).
std::optional<double> _sayiOku(const QString &metin, bool ingilizce);
// One to three digits without a leading zero, one point or comma, exactly three digits: 1.234,
// 12,500. Such a number is a thousand times larger in one notation than in the other.
const QRegularExpression &_belirsizSayi();
// The (Turkish, English) readings of a number whose notation changes its value; none otherwise.
std::optional<std::pair<double, double>> tklOndalikYorumlari(const QString &metin);

} // namespace tarvix
