#pragma once

// A row's or a card's second line: its parts that are not empty, joined with " · ".

#include <QString>
#include <QStringList>

namespace tarvix {

QString noktaliBirlesik(const QStringList &parcalar);

} // namespace tarvix
