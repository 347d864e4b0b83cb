#pragma once

// A code's text from a short table of (code, text): the labels of a module's kinds, channels and
// states.

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

namespace tarvix {

using MetinTablosu = std::initializer_list<std::pair<QStringView, QStringView>>;

// The text the table gives the code, compared exactly; yoksa when it gives none.
QString tablodakiMetin(const QString &kod, MetinTablosu tablo, const QString &yoksa);

} // namespace tarvix
