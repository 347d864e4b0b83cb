#pragma once

#include <QString>

namespace tarvix::demo {

// Text folded for matching, as the company's server searches: Turkish letters lose their marks
// and case, so "şahin", "SAHİN" and "Sahin" find the same record.
QString katla(const QString &metin);

// Every blank-separated word of the folded query occurs in the folded text.
bool eslesir(const QString &metin, const QString &sorgu);

} // namespace tarvix::demo
